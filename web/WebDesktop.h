#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Host.h"
#include "runtime/Runtime.h"
#include "screen/CanvasLog.h"
#include "screen/Painter.h"
#include "screen/Session.h"
#include "web/Bridge.h"
#include "web/WebCanvas.h"

namespace zorb::web {

// The game in the browser: the page's canvas is the desktop on which every
// scene is a framed window, and the game clock follows the page's clock.
// What the pointer, the keys, saves and notes do is the session's, as in
// the window; this turns the page's events into calls of it, waits, and
// keeps the saves in the browser's local storage. A message box waits for
// its OK in a loop of its own, the handler that opened it put aside
// (Asyncify) until then.
class WebDesktop final : public Host, public screen::Backend {
public:
    WebDesktop(const screen::PictureSize& pictureSize, std::set<std::string> englishPictures);
    void attach(Runtime& runtime);
    // Entering one of these scenes (the maps) keeps a checkpoint; after the
    // game-over scene the way back is hinted.
    void setCheckpointScenes(std::vector<std::string> names);
    void setGameOverScene(std::string name);

    // For tests: every frame's canvas commands go to the page, to be compared
    // with the window's; and the game clock stands still at the start.
    void logCanvas() { log_.setWriting(true); }
    void holdClock() { session_->holdClockAt(0); }
    // Starts the game on the last map's checkpoint; false when there is none
    // that loads.
    bool loadCheckpoint();

    // Starts the game at game time 0 and plays it until it ends: throws Exit.
    [[noreturn]] void run(const std::function<void()>& start);

    // Host
    void messageBox(const std::string& text) override;
    void beep() override;
    void log(GameTime time, const std::string& event) override;
    void sceneShown(Scene& scene) override { session_->sceneShown(scene); }
    void sceneUnloaded(Scene& scene) override { session_->sceneUnloaded(scene); }

    // The page is being hidden or closed: the game as it stands is kept
    // where the next visit continues from. Whether the player would lose
    // anything by leaving now (it could not be kept).
    bool leaving();

    // screen::Backend
    std::uint64_t wallNow() override;
    void writeSlot(screen::Slot slot, const std::string& text) override;
    std::optional<std::string> readSlot(screen::Slot slot) override;
    void languageChosen(screen::Language language) override;

    // One of the page's own texts in the language drawn in.
    std::string say(const char* text, const std::string& detail = {}) const { return session_->say(text, detail); }

    // Draws in `language`, English from `english`.
    void setLanguage(screen::Language language, screen::Catalogue english);

private:
    void step();
    void present();
    void updateView();
    screen::Box wantedView();
    void followFront();
    int frameTimeout(int timeout) const;
    void handle(const page::Event& event);
    std::string dump(const std::string& question) const;
    std::string whereOnScreen(const std::string& name) const;

    Runtime* runtime_ = nullptr;
    WebCanvas canvas_;
    screen::CanvasLog log_{canvas_, false};
    screen::Painter painter_;
    std::unique_ptr<screen::Session> session_;
    std::string shownNote_;  // what the page was last told of the note

    // What the view shows: the whole desktop, or on a small screen the
    // front window, panning from one to the next rather than jumping.
    bool smallScreen_ = false;
    screen::Box shownBox_;  // the part of the desktop the view fits now
    screen::Box panFrom_, panTo_;
    double panStart_ = -1;  // page time the pan began; < 0: none under way
};

}  // namespace zorb::web
