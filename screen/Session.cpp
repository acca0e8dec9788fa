#include "screen/Session.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "runtime/Controls.h"
#include "runtime/SaveState.h"
#include "runtime/Scene.h"
#include "screen/OwnTexts.h"

namespace zorb::screen {

namespace {

// Where the player dragged a window, kept in a save beside the game.
constexpr const char* kWindowKey = "window.";

}  // namespace

Session::Session(Runtime& runtime, Painter& painter, Backend& backend)
    : runtime_(runtime), painter_(painter), backend_(backend) {}

// --- the clock --------------------------------------------------------------

void Session::rebase() {
    anchorWall_ = backend_.wallNow();
    anchorGame_ = runtime_.now();
}

GameTime Session::gameNow() { return anchorGame_ + static_cast<GameTime>(backend_.wallNow() - anchorWall_); }

// The game clock catches up with the wall clock, delivering every tick that
// fell due, so that an input is handled at the moment it was made however
// long the game sat idle before it. Nothing moves while a box is open.
void Session::catchUp() {
    if (runtime_.messageBoxOpen()) return;
    GameTime target = gameNow();
    if (holdAt_) target = std::min(target, *holdAt_);
    if (target > runtime_.now()) runtime_.advanceTo(target);
}

bool Session::beforeInput() {
    const std::uint64_t before = boxesOpened_;
    catchUp();
    // A box that opened in the time caught up was on the screen, in game
    // time, before this input: the input went to the box and is spent.
    return boxesOpened_ == before;
}

void Session::keepCheckpoint() {
    if (checkpointDue_ && !runtime_.messageBoxOpen()) takeCheckpoint();
}

int Session::timeout() {
    // At a fixed point (every timer only ticks over, changing nothing) the
    // game sleeps until the player does something: no wake-up at all.
    std::optional<GameTime> due = runtime_.nextWake();
    if (holdAt_) due = due ? std::min(*due, *holdAt_) : *holdAt_;
    if (heldArrow_ != KeyAction::None && lastWalkPress_) {
        const GameTime next = *lastWalkPress_ + (walkSteps_ <= 1 ? kWalkDelayMs : kWalkPaceMs);
        due = due ? std::min(*due, next) : next;
    }
    const int noteWait = noteTimeout();
    if (!due) return noteWait;
    const GameTime wait = *due - gameNow();
    const int timerWait = static_cast<int>(std::clamp<GameTime>(wait, kBatchMs, 1000 * 60 * 60));
    return noteWait < 0 ? timerWait : std::min(timerWait, std::max(noteWait, kBatchMs));
}

int Session::noteTimeout() {
    if (!note_) return -1;
    const std::uint64_t now = backend_.wallNow();
    return static_cast<int>(noteUntil_ > now ? noteUntil_ - now : 0);
}

// --- the focus --------------------------------------------------------------

// The focus follows the front window (see Focus). GAME OVER's only button
// ends the game, so there the focus starts on nothing: an Enter too many
// through the defeat's messages must not close the game before the player
// has even seen how to go back.
void Session::updateFocus() {
    const std::vector<Scene*> windows = layout_.windows(runtime_);
    Scene* front = windows.empty() ? nullptr : windows.front();
    const bool over = front && front->name() == gameOverScene_;
    if (focus_.follow(front, runtime_.now(), over)) dirty_ = true;
}

// Moving the focus is intent: the next Space or Enter presses what it is on.
void Session::moveFocus(int direction) {
    updateFocus();
    focus_.move(direction);
    mashQuietUntil_.reset();
    dirty_ = true;
}

bool Session::onGameOver() const {
    if (gameOverScene_.empty()) return false;
    const Scene* over = runtime_.findScene(gameOverScene_);
    return over && over->loaded();
}

// Space, Enter or A on the focused control, as a click. Held back while the
// player is still mashing through boxes (see kMashQuietMs).
void Session::pressFocused() {
    if (replaying_ || pressed_ || runtime_.messageBoxOpen()) return;
    if (mashQuietUntil_) {
        const std::uint64_t now = backend_.wallNow();
        if (now <= *mashQuietUntil_) {
            mashQuietUntil_ = now + kMashQuietMs;
            return;
        }
        mashQuietUntil_.reset();
    }
    updateFocus();
    if (VisualControl* control = focus_.control()) deliver(*control);
}

// --- the pointer ------------------------------------------------------------

bool Session::okAt(float x, float y) { return painter_.messageBoxShape(runtime_.messageBoxText()).ok.contains(x, y); }

void Session::pointerDown(float px, float py) {
    float x = 0, y = 0;
    painter_.view().toLogical(px, py, x, y);
    mouseDown(x, y);
}

void Session::pointerMove(float px, float py) {
    float x = 0, y = 0;
    painter_.view().toLogical(px, py, x, y);
    mouseMove(x, y);
}

void Session::pointerUp(float px, float py) {
    float x = 0, y = 0;
    painter_.view().toLogical(px, py, x, y);
    mouseUp(x, y);
}

void Session::mouseDown(float x, float y) {
    if (runtime_.messageBoxOpen()) {
        // Only the box answers while it is open.
        if (okAt(x, y)) {
            okArmed_ = true;
            okHeld_ = true;
            dirty_ = true;
        }
        return;
    }
    const Hit hit = hitTest(runtime_, layout_, painter_.pictureSize(), x, y, reach_ / painter_.view().scale);
    if (!hit.scene) return;
    runtime_.bringToFront(*hit.scene);
    if (hit.where == Hit::Where::Title) {
        const Box f = layout_.frame(*hit.scene);
        dragging_ = hit.scene;
        grabX_ = x - f.x;
        grabY_ = y - f.y;
        return;
    }
    if (hit.control && !replaying_) {
        pressed_ = hit.control;
        pressedInside_ = true;
        dirty_ = true;
    }
}

void Session::mouseMove(float x, float y) {
    if (dragging_) {
        layout_.moveTo(*dragging_, x - grabX_, y - grabY_);
        dirty_ = true;
        return;
    }
    if (pressed_) {
        const Hit hit = hitTest(runtime_, layout_, painter_.pictureSize(), x, y, reach_ / painter_.view().scale);
        const bool inside = hit.control == pressed_;
        if (inside != pressedInside_) {
            pressedInside_ = inside;
            dirty_ = true;
        }
    }
    if (okArmed_ && runtime_.messageBoxOpen()) {
        // OK looks pressed only while the pointer is on it.
        const bool on = okAt(x, y);
        if (okHeld_ != on) {
            okHeld_ = on;
            dirty_ = true;
        }
    }
}

void Session::mouseUp(float x, float y) {
    dragging_ = nullptr;
    if (runtime_.messageBoxOpen()) {
        if (okArmed_ && okAt(x, y) && !replaying_) okDone_ = true;
        okArmed_ = false;
        okHeld_ = false;
        dirty_ = true;
        return;
    }
    Control* target = pressed_;
    pressed_ = nullptr;
    if (!target) return;
    dirty_ = true;
    const Hit hit = hitTest(runtime_, layout_, painter_.pictureSize(), x, y, reach_ / painter_.view().scale);
    if (hit.control == target) {
        mashQuietUntil_.reset();  // a click is aimed
        deliver(*target);
    }
}

void Session::deliver(Control& control) {
    // A control with no click handler takes the click and does nothing.
    if (control.kind() == ControlKind::Timer || control.kind() == ControlKind::Line) return;
    if (!static_cast<VisualControl&>(control).hasClickHandler()) return;
    backend_.clicking(control);
    runtime_.click(control);
    backend_.clicked();
    dirty_ = true;
}

// --- keys and buttons -------------------------------------------------------

void Session::key(Key key, int modifiers, bool down, bool repeat) {
    const KeyAction action = keyAction(key, modifiers, runtime_.messageBoxOpen());
    if (!down) {
        if (isArrow(action)) arrowReleased(action);
        return;
    }
    // A held key repeats by walking (arrows) or not at all.
    if (!repeat) act(action);
}

void Session::pad(PadButton button, bool down) {
    const KeyAction action = padAction(button, runtime_.messageBoxOpen());
    if (!down) {
        if (isArrow(action)) arrowReleased(action);
        return;
    }
    act(action);
}

void Session::stick(int x, int y) {
    KeyAction arrow = KeyAction::None;
    if (std::abs(x) >= std::abs(y) && std::abs(x) > kStickDeadZone) {
        arrow = x > 0 ? KeyAction::Right : KeyAction::Left;
    } else if (std::abs(y) > kStickDeadZone) {
        arrow = y > 0 ? KeyAction::Down : KeyAction::Up;
    }
    if (arrow == stickArrow_) return;
    if (stickArrow_ != KeyAction::None) arrowReleased(stickArrow_);
    stickArrow_ = arrow;
    if (arrow != KeyAction::None && !runtime_.messageBoxOpen()) arrowPressed(arrow);
}

void Session::act(KeyAction action) {
    switch (action) {
        case KeyAction::None: break;
        case KeyAction::Fullscreen: backend_.toggleFullscreen(); break;
        case KeyAction::Screenshot: backend_.screenshot(); break;
        case KeyAction::Ok:
            if (!replaying_ && runtime_.messageBoxOpen()) {
                okDone_ = true;
                okByKey_ = true;
            }
            break;
        case KeyAction::Press: pressFocused(); break;
        case KeyAction::QuickSave: quickSave(); break;
        case KeyAction::QuickLoad: load(Slot::Quick); break;
        case KeyAction::CheckpointLoad: load(Slot::Checkpoint); break;
        case KeyAction::Language: {
            const Language other =
                painter_.language() == Language::Japanese ? Language::English : Language::Japanese;
            setLanguage(other);
            backend_.languageChosen(other);
            break;
        }
        case KeyAction::NextFocus: moveFocus(+1); break;
        case KeyAction::PreviousFocus: moveFocus(-1); break;
        case KeyAction::Up:
        case KeyAction::Right:
        case KeyAction::Down:
        case KeyAction::Left:
            // A window without arrow buttons (GAME OVER, the mini-games):
            // the arrows move the focus, as in any dialog.
            if (!hasArrowButtons()) {
                moveFocus(action == KeyAction::Right || action == KeyAction::Down ? +1 : -1);
            } else {
                arrowPressed(action);
            }
            break;
    }
}

bool Session::hasArrowButtons() const {
    const std::vector<Scene*> windows = layout_.windows(runtime_);
    if (windows.empty()) return false;
    for (Control* c : windows.front()->controls()) {
        if (c->kind() != ControlKind::CommandButton) continue;
        const std::string& caption = static_cast<CommandButton*>(c)->caption();
        if (caption == "↑" || caption == "→" || caption == "↓" || caption == "←") return true;
    }
    return false;
}

// An arrow held down walks: its button is pressed again once the step it
// started has run its whole check chain and the arrows are back, at a
// walking pace; a message box ends the walk until the arrow is pressed anew.
void Session::arrowPressed(KeyAction arrow) {
    heldArrow_ = arrow;
    walkBoxes_ = boxesOpened_;
    lastWalkPress_.reset();
    walkSteps_ = 0;
    walk();
}

void Session::arrowReleased(KeyAction arrow) {
    if (heldArrow_ == arrow) heldArrow_ = KeyAction::None;
}

void Session::walk() {
    if (heldArrow_ == KeyAction::None) return;
    if (boxesOpened_ != walkBoxes_) {
        heldArrow_ = KeyAction::None;
        return;
    }
    if (replaying_ || pressed_ || runtime_.messageBoxOpen()) return;
    // The first step at once, the second after the auto-repeat delay, then
    // at a walking pace: by then the step pressed last has long started.
    const GameTime wait = walkSteps_ <= 1 ? kWalkDelayMs : kWalkPaceMs;
    if (lastWalkPress_ && runtime_.now() < *lastWalkPress_ + wait) return;
    CommandButton* button = arrowButton(runtime_, layout_, heldArrow_);
    if (!button) return;
    lastWalkPress_ = runtime_.now();
    ++walkSteps_;
    deliver(*button);
}

// --- the message box ----------------------------------------------------------

void Session::boxOpened() {
    ++boxesOpened_;
    ++boxesShowing_;  // not taken back when the game ends inside the box
    pressed_ = nullptr;
    dragging_ = nullptr;
    okHeld_ = false;
    okArmed_ = false;
    okDone_ = false;
    okByKey_ = false;
    dirty_ = true;
}

void Session::boxClosed() {
    okDone_ = false;
    okHeld_ = false;
    okArmed_ = false;
    if (okByKey_) mashQuietUntil_ = backend_.wallNow() + kMashQuietMs;
    okByKey_ = false;
    dirty_ = true;
    --boxesShowing_;
    // The game clock stood still while the box was open.
    rebase();
}

// --- what the runtime tells ---------------------------------------------------

void Session::sceneShown(Scene& scene) {
    if (std::find(checkpointScenes_.begin(), checkpointScenes_.end(), scene.name()) != checkpointScenes_.end()) {
        checkpointDue_ = true;
    }
}

// Its window is gone: shown again later it opens centred again and takes
// the focus afresh, and nothing the pointer was doing with it goes on.
void Session::sceneUnloaded(Scene& scene) {
    layout_.forget(scene);
    if (pressed_ && &pressed_->scene() == &scene) pressed_ = nullptr;
    if (dragging_ == &scene) dragging_ = nullptr;
    focus_.forget(scene);
}

// --- save states ----------------------------------------------------------------

SaveState Session::snapshot() const {
    SaveState save = SaveState::capture(runtime_);
    for (const auto& [scene, at] : layout_.moved()) {
        std::ostringstream where;
        where << at.first << ' ' << at.second;
        save.setHostValue(kWindowKey + scene->name(), where.str());
    }
    save.check(runtime_);  // never a save that would be refused on loading
    return save;
}

std::string Session::saveText() const { return snapshot().text(); }

bool Session::onCheckpointScene() const {
    for (const std::string& name : checkpointScenes_) {
        const Scene* scene = runtime_.findScene(name);
        if (scene && scene->loaded()) return true;
    }
    return false;
}

// F5: the game as it is. A handler waiting in a message box cannot be saved
// half-run.
//
// Not on GAME OVER: a save there could only ever load GAME OVER again, and
// it would take the place of the save the player needs to go back with.
void Session::quickSave() {
    if (runtime_.messageBoxOpen()) {
        showNote(texts::kCloseMessageFirst);
        return;
    }
    if (onGameOver()) {
        showNote(texts::kNoSaveOnGameOver);
        return;
    }
    try {
        backend_.writeSlot(Slot::Quick, snapshot().text());
    } catch (const std::exception& e) {
        showNote(texts::kNotSaved, e.what());
        return;
    }
    keptRevision_ = runtime_.revision();
    showNote(texts::kSaved);
}

// Every time a map is entered a checkpoint is kept, once the handler that
// entered it has run its course (between two events, as a save is).
void Session::takeCheckpoint() {
    checkpointDue_ = false;
    if (onGameOver()) return;  // the map was left for GAME OVER meanwhile
    try {
        backend_.writeSlot(Slot::Checkpoint, snapshot().text());
    } catch (const std::exception& e) {
        showNote(texts::kCheckpointNotKept, e.what());
        return;
    }
    played_ = true;
    keptRevision_ = runtime_.revision();
}

AutoSave Session::autoSave() {
    if (!played_) return AutoSave::Nothing;
    if (runtime_.messageBoxOpen()) return AutoSave::BoxOpen;
    if (!gameOverScene_.empty()) {
        const Scene* over = runtime_.findScene(gameOverScene_);
        if (over && over->loaded()) return AutoSave::Nothing;
    }
    try {
        backend_.writeSlot(Slot::Auto, snapshot().text());
    } catch (const std::exception&) {
        return AutoSave::Refused;
    }
    keptRevision_ = runtime_.revision();
    return AutoSave::Saved;
}

bool Session::unsaved() const { return played_ && keptRevision_ != runtime_.revision(); }

// F9: back to the save, or to the last map's checkpoint while there is no
// save (that is the last save there is); Shift+F9 to the checkpoint.
void Session::load(Slot slot) {
    // A load in the middle of a replay would put it out of step with the
    // rest of the recording.
    if (replaying_) {
        showNote(texts::kNoLoadInReplay);
        return;
    }
    if (runtime_.messageBoxOpen()) {
        showNote(texts::kCloseMessageFirst);
        return;
    }
    std::optional<std::string> text;
    Slot from = slot;
    try {
        text = backend_.readSlot(slot);
        if (!text && slot == Slot::Quick) {
            from = Slot::Checkpoint;
            text = backend_.readSlot(from);
        }
    } catch (const std::exception& e) {
        showNote(texts::kNotLoaded, e.what());
        return;
    }
    if (!text) {
        showNote(slot == Slot::Checkpoint ? texts::kNoCheckpointYet : texts::kNoSaveYet);
        return;
    }
    restore(*text, from);
}

std::string Session::restore(const std::string& text, std::optional<Slot> from) {
    try {
        const SaveState save = SaveState::parse(text, runtime_);
        // A load is a way back; one that lands on GAME OVER (a save kept by
        // an older version) is none.
        if (!gameOverScene_.empty() && save.hasLoaded(gameOverScene_)) {
            throw std::runtime_error("that save is on GAME OVER");
        }
        backend_.loading(from, save.text());
        save.restore(runtime_);
        backend_.loaded();
        afterLoad(save);
    } catch (const std::exception& e) {
        showNote(texts::kNotLoaded, e.what());
        return e.what();
    }
    played_ = true;
    keptRevision_ = runtime_.revision();
    showNote(texts::kLoaded);
    return {};
}

void Session::afterLoad(const SaveState& save) {
    layout_.forgetAll();
    for (const auto& [key, value] : save.hostValues()) {
        if (key.rfind(kWindowKey, 0) != 0) continue;
        Scene* scene = runtime_.findScene(key.substr(std::string(kWindowKey).size()));
        std::istringstream in(value);
        float x = 0, y = 0;
        // A scene with a place of its own (the store, off the screen) stays there.
        if (scene && !scene->style().placed && (in >> x >> y)) layout_.moveTo(*scene, x, y);
    }
    pressed_ = nullptr;
    dragging_ = nullptr;
    focus_.clear();
    heldArrow_ = KeyAction::None;
    mashQuietUntil_.reset();
    checkpointHere();
    rebase();
    dirty_ = true;
    runtime_.touch();
}

// --- the screen -------------------------------------------------------------------

void Session::showNote(const char* text, const std::string& detail) {
    note_ = text;
    noteDetail_ = detail;
    noteUntil_ = backend_.wallNow() + kNoteMs;
    dirty_ = true;
}

std::string Session::note() const { return note_ ? say(note_, noteDetail_) : std::string(); }

// --- the language ---------------------------------------------------------------

void Session::setCatalogue(Catalogue english) {
    english_ = std::move(english);
    painter_.setLanguage(painter_.language(), &english_);
    dirty_ = true;
}

void Session::setLanguage(Language language) {
    painter_.setLanguage(language, &english_);
    dirty_ = true;
}

std::string Session::say(const char* text, const std::string& detail) const {
    std::string said = painter_.shown(text);
    if (const std::size_t at = said.find("%s"); at != std::string::npos) said.replace(at, 2, detail);
    return said;
}

void Session::setView(const View& view) {
    painter_.setView(view);
    dirty_ = true;
}

Interaction Session::interaction() const {
    Interaction i;
    if (pressed_ && pressedInside_) i.pressed = pressed_;
    i.okPressed = okHeld_;
    i.focused = focus_.control();
    i.note = note();
    if (!gameOverScene_.empty()) {
        const Scene* over = runtime_.findScene(gameOverScene_);
        if (over && over->visible()) i.hint = say(texts::kGameOverHint);
    }
    return i;
}

bool Session::needsPaint() {
    if (note_ && backend_.wallNow() >= noteUntil_) {
        note_ = nullptr;
        dirty_ = true;
    }
    return dirty_ || paintedRevision_ != runtime_.revision();
}

void Session::paint(bool plain) {
    updateFocus();  // the focus changes only with what is on the screen
    paintedRevision_ = runtime_.revision();
    dirty_ = false;
    Interaction i = interaction();
    if (plain) i.note.clear();
    painter_.paint(runtime_, layout_, i);
}

}  // namespace zorb::screen
