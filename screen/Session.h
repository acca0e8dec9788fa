#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Runtime.h"
#include "screen/Catalogue.h"
#include "screen/Focus.h"
#include "screen/Keys.h"
#include "screen/Layout.h"
#include "screen/Painter.h"

namespace zorb {
class SaveState;
}

namespace zorb::screen {

// The shortest sleep between two wake-ups while timers run: one frame at
// 60 Hz, as often as a change could be seen anyway. The game's 1-ms timers
// are then delivered in batches, in order and on the game clock, instead of
// waking the machine a thousand times a second. Input wakes it at once.
inline constexpr int kBatchMs = 16;

// A held arrow walks one cell at most this often (game time): each step
// still runs its whole check chain first, and the player can stop on the
// cell he wants.
inline constexpr GameTime kWalkPaceMs = 120;

// A held arrow starts walking on only this long after its first step, as a
// keyboard's own auto-repeat waits: a tap, even a slow one, is one step.
inline constexpr GameTime kWalkDelayMs = 280;

// After a key closed a message box, Space, Enter and the pad's A press
// nothing until the player has let the keys rest this long (wall clock)
// since the box closed or since the last press so ignored, or has moved the
// focus. Reading a box and then choosing takes longer than this; mashing,
// even at two presses a second, never gets through, so hurrying through a
// chain of boxes never buys, walks or ends anything.
inline constexpr std::uint64_t kMashQuietMs = 500;

// How long a note ("saved") stays up, in wall-clock milliseconds.
inline constexpr std::uint64_t kNoteMs = 2000;

// How far the left stick must lean before it walks (of 32767).
inline constexpr int kStickDeadZone = 16000;

// The save states a player has: F5/F9's quick save, the checkpoint kept
// each time a map is entered, and where he left off (kept by a backend
// whose game can be closed under it without a word, the page, when it is
// hidden or closed).
enum class Slot { Quick, Checkpoint, Auto };

// What became of an autosave.
enum class AutoSave {
    Saved,
    Nothing,     // no progress to keep (before the first map, after GAME OVER)
    BoxOpen,     // a handler waits in a message box: the game cannot be kept half-run
    Refused,     // the backend could not keep it (storage blocked or full)
};

// What a window system does for the session: its clock, its storage, and
// what only it can do (fullscreen, screenshots) or wants to hear of (a
// recording).
class Backend {
public:
    virtual ~Backend() = default;
    // Wall-clock milliseconds, from any fixed start.
    virtual std::uint64_t wallNow() = 0;

    // Keeps `text` as the slot's save. Throws std::exception saying why not.
    virtual void writeSlot(Slot slot, const std::string& text) = 0;
    // The slot's save; nothing when there is none. Throws when there is one
    // that cannot be read.
    virtual std::optional<std::string> readSlot(Slot slot) = 0;

    virtual void toggleFullscreen() {}
    virtual void screenshot() {}
    // The player chose another language (F2): to be remembered.
    virtual void languageChosen(Language) {}

    // A control is about to be clicked for the player, and its handler has
    // run (the whole chain of what it started, boxes included).
    virtual void clicking(const Control&) {}
    virtual void clicked() {}
    // A save is about to replace the game (from a slot, or from elsewhere:
    // a replayed load), and has. `text` is the save as it is applied, so
    // that a recording can carry it whole.
    virtual void loading(std::optional<Slot>, const std::string& /*text*/) {}
    virtual void loaded() {}
};

// Everything the window and the page decide alike: the game clock against
// the wall clock, the pointer, the keys and gamepad buttons, the focus, the
// held-arrow walk, the message box's OK, the save states and the notes, and
// what a scene's showing or unloading means for them. A backend turns its
// events into calls of this, waits as timeout() says, paints when
// needsPaint() and answers a message box with the box loop below.
class Session {
public:
    Session(Runtime& runtime, Painter& painter, Backend& backend);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Scenes whose entering keeps a checkpoint (the maps), and the scene
    // after which the way back is hinted (the game over).
    void setCheckpointScenes(std::vector<std::string> names) { checkpointScenes_ = std::move(names); }
    void setGameOverScene(std::string name) { gameOverScene_ = std::move(name); }

    Runtime& runtime() { return runtime_; }
    const Layout& layout() const { return layout_; }
    Layout& layout() { return layout_; }
    const Focus& focus() const { return focus_; }
    Painter& painter() { return painter_; }

    // --- the clock -----------------------------------------------------------
    // The game clock runs with the wall clock from now on.
    void rebase();
    GameTime gameNow();
    // The game clock catches up with the wall clock (never past `holdAt`).
    void catchUp();
    // Called before every input: catches up, and says whether the input
    // still counts (a box that opened meanwhile took it).
    bool beforeInput();
    // A replay holds the game clock at the end of its wait.
    void holdClockAt(std::optional<GameTime> at) { holdAt_ = at; }
    // While true, nothing the player does reaches the game (a replay plays).
    void setReplaying(bool replaying) { replaying_ = replaying; }
    bool replaying() const { return replaying_; }

    // Between two events, with no box open: a checkpoint that fell due,
    // the clock caught up, the held arrow walked.
    void keepCheckpoint();
    void walk();
    // How long the backend may wait for input (-1: until some comes), and
    // inside a message box, where no timer runs, until the note goes.
    int timeout();
    int noteTimeout();

    // --- input ------------------------------------------------------------------
    // How far from a control a press still hits it, in output pixels: a
    // finger's width for a touch, 0 (exact) for a mouse. Set by the backend
    // before a press, for the kind of pointer it comes from.
    void setPointerReach(float outputPixels) { reach_ = outputPixels; }
    // The pointer, in output pixels.
    void pointerDown(float px, float py);
    void pointerMove(float px, float py);
    void pointerUp(float px, float py);
    void key(Key key, int modifiers, bool down, bool repeat = false);
    void pad(PadButton button, bool down);
    // The left stick's axes, each -32768 … 32767.
    void stick(int x, int y);
    void act(KeyAction action);
    // Clicks a control as the player's pointer would.
    void deliver(Control& control);

    // --- the message box ---------------------------------------------------------
    // The backend's box loop: boxOpened(), then wait and hand events to the
    // session until boxAnswered(), then boxClosed().
    void boxOpened();
    bool boxAnswered() const { return okDone_; }
    // OK pressed for a replay.
    void answerBox() { okDone_ = true; }
    void boxClosed();
    std::uint64_t boxesOpened() const { return boxesOpened_; }
    int boxesShowing() const { return boxesShowing_; }

    // --- what the runtime tells ---------------------------------------------
    void sceneShown(Scene& scene);
    void sceneUnloaded(Scene& scene);

    // --- save states ----------------------------------------------------------
    void quickSave();
    void load(Slot slot);
    // Keeps the game as it stands in Slot::Auto, quietly: the player is
    // leaving. Only a game that has been played (a map reached, or a save
    // loaded) is kept.
    AutoSave autoSave();
    // Whether the game has changed since it was last kept in a slot.
    bool unsaved() const;
    // The game as it is now, as a save would keep it. Throws SaveError
    // where no save can be taken (a message box open, GAME OVER).
    std::string saveText() const;
    // Restores a save's text (a replayed load). Returns what went wrong, or "".
    std::string restore(const std::string& text, std::optional<Slot> from = std::nullopt);
    // The game jumped to `save`: the clock runs on from its time, the
    // windows stand where they stood, nothing the player was doing carries over.
    void afterLoad(const SaveState& save);
    // A map the game stands on counts as entered (after a load, and at the
    // start of a loaded game): a checkpoint is kept there.
    bool onCheckpointScene() const;
    void checkpointHere() { checkpointDue_ = onCheckpointScene(); }

    // --- the language -----------------------------------------------------------
    // The English catalogue (empty: English is drawn as Japanese).
    void setCatalogue(Catalogue english);
    void setLanguage(Language language);
    Language language() const { return painter_.language(); }
    // A text of the screen's own (screen/OwnTexts.h) in the language drawn
    // in, its %s filled with `detail`.
    std::string say(const char* text, const std::string& detail = {}) const;

    // --- the screen ---------------------------------------------------------------
    // A note over the desktop: one of the screen's own texts, its %s filled
    // with `detail`; drawn in the language of the moment.
    void showNote(const char* text, const std::string& detail = {});
    std::string note() const;
    void setView(const View& view);
    // Something the runtime does not know of changed the screen.
    void invalidate() { dirty_ = true; }
    bool needsPaint();
    // Paints the screen as it stands (without the note when `plain`).
    void paint(bool plain = false);
    Interaction interaction() const;

private:
    SaveState snapshot() const;
    void updateFocus();
    void moveFocus(int direction);
    bool onGameOver() const;
    bool hasArrowButtons() const;
    void pressFocused();
    void arrowPressed(KeyAction arrow);
    void arrowReleased(KeyAction arrow);
    void takeCheckpoint();
    bool okAt(float x, float y);
    void mouseDown(float x, float y);
    void mouseMove(float x, float y);
    void mouseUp(float x, float y);

    Runtime& runtime_;
    Painter& painter_;
    Backend& backend_;
    Layout layout_;
    Focus focus_;
    std::vector<std::string> checkpointScenes_;
    std::string gameOverScene_;

    std::uint64_t anchorWall_ = 0;
    GameTime anchorGame_ = 0;
    std::optional<GameTime> holdAt_;
    bool replaying_ = false;

    // The pointer.
    Control* pressed_ = nullptr;  // the control the button went down on
    bool pressedInside_ = false;  // and the pointer is still on it
    Scene* dragging_ = nullptr;
    float grabX_ = 0, grabY_ = 0;
    bool okArmed_ = false;  // the button went down on OK
    bool okHeld_ = false;   // and the pointer is still on it
    bool okDone_ = false;
    bool okByKey_ = false;  // the box's OK came from a key or the pad

    // Mashing through boxes (see kMashQuietMs): presses by key are held back
    // until the player rests the keys until this wall-clock time.
    std::optional<std::uint64_t> mashQuietUntil_;

    std::uint64_t boxesOpened_ = 0;  // message boxes shown so far
    int boxesShowing_ = 0;           // and open now

    // Walking with a held arrow (a key, the D-pad or the stick).
    KeyAction heldArrow_ = KeyAction::None;
    std::uint64_t walkBoxes_ = 0;  // boxes opened when the walk began
    std::optional<GameTime> lastWalkPress_;
    int walkSteps_ = 0;  // steps of this walk so far
    KeyAction stickArrow_ = KeyAction::None;

    Catalogue english_;
    const char* note_ = nullptr;
    std::string noteDetail_;
    std::uint64_t noteUntil_ = 0;

    bool checkpointDue_ = false;
    bool played_ = false;                  // a map reached or a save loaded
    std::uint64_t keptRevision_ = ~0ull;   // the game as last kept in a slot
    float reach_ = 0;
    std::uint64_t paintedRevision_ = ~0ull;
    bool dirty_ = true;
};

}  // namespace zorb::screen
