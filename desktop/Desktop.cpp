#include "desktop/Desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <time.h>
#include <unistd.h>

#include "desktop/Beeper.h"
#include "desktop/Clock.h"
#include "desktop/Face.h"
#include "desktop/Languages.h"
#include "desktop/Pictures.h"
#include "desktop/PngFile.h"
#include "desktop/Recorder.h"
#include "desktop/Replay.h"
#include "desktop/SaveSlots.h"
#include "desktop/files/SaveFile.h"
#include "desktop/ScreenshotFiles.h"
#include "desktop/SdlCanvas.h"
#include "desktop/WindowSize.h"
#include "desktop/XErrors.h"
#include "runtime/Controls.h"
#include "runtime/Runtime.h"
#include "runtime/SaveState.h"
#include "runtime/Scene.h"
#include "screen/Look.h"
#include "screen/OwnTexts.h"
#include "screen/Session.h"

namespace zorb::desktop {

using screen::Key;
using screen::PadButton;
using screen::Slot;

namespace {

// How long a replay leaves each message box on the screen before it presses
// OK: the recording keeps only game time, which stands still in a box.
constexpr std::uint64_t kReplayBoxPauseMs = 1500;

bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* v = std::getenv(name);
        if (v && *v) return true;
    }
    return false;
}

bool isInput(const SDL_Event& e) {
    return e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_KEYDOWN ||
           e.type == SDL_CONTROLLERBUTTONDOWN || e.type == SDL_CONTROLLERAXISMOTION;
}

Key keyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP: return Key::Up;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_F2: return Key::F2;
        case SDLK_F5: return Key::F5;
        case SDLK_F9: return Key::F9;
        case SDLK_F11: return Key::F11;
        case SDLK_F12: return Key::F12;
        default: return Key::None;
    }
}

int modifiersOf(Uint16 mod) {
    return ((mod & KMOD_SHIFT) ? screen::Shift : 0) | ((mod & KMOD_ALT) ? screen::Alt : 0);
}

PadButton buttonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        default: return PadButton::None;
    }
}

}  // namespace

// The SDL side of the window: the display, the renderer, the events, the
// clock, the recording and its replay, the save files. What the keys, the
// pointer, the focus, saves and notes do is the session's.
class Desktop::Window final : public screen::Backend {
public:
    Window(DesktopOptions o, Clock* c)
        : options(std::move(o)), clock(c ? *c : systemClock), slots(options.saveDirectory) {}
    ~Window() override;

    DesktopOptions options;
    SystemClock systemClock;
    Clock& clock;
    Runtime* runtime = nullptr;

    bool sdlStarted = false;
    bool padsStarted = false;
    SDL_Window* window = nullptr;
    int windowedW = 0, windowedH = 0;  // the window's size out of fullscreen
    SDL_Rect usable{};                  // the display's usable area at opening
    bool placedByFrame = false;         // moved once the frame was known
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Pictures> pictures;
    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<Fonts> latinFonts;
    std::unique_ptr<SdlPainter> drawing;
    screen::Catalogue english;
    std::unique_ptr<screen::Session> session;
    Beeper beeper;
    SaveSlots slots;

    std::ofstream recordFile;
    std::unique_ptr<Recorder> recorder;
    bool recordingFailed = false;
    std::vector<ReplayStep> replay;
    std::size_t replayAt = 0;
    std::optional<GameTime> replayWaitEnd;
    // The saves this session's recording holds, by the name it keeps them
    // under (quick, checkpoint, start). A load of the very save kept last
    // under its name is recorded as `restore NAME`; any other is carried in
    // the recording, so that a replay never reads a file that may have
    // changed since. A replay restores from here.
    std::map<std::string, std::string> kept;
    // What the load about to happen is, for the recording and the
    // transcript: a kept save's name, or (a `load FILE` of an older
    // recording, replayed) the file.
    std::string loadingName;
    std::string loadingFile;

    std::function<void(GameTime, const std::string&)> transcript;

    std::vector<SDL_GameController*> pads;
    int stickX = 0, stickY = 0;

    bool firstFrame = true;
    bool exitAfterFirstFrame = false;
    bool ended = false;  // the game ended itself (End)

    void open();
    void placeByFrame();
    void makeSession();
    void loop();
    void step();
    int timeout();
    void checkRecordingWritable() const;
    void startVideo();
    void startRecording();
    void record(const std::string& line);
    void settleRecording();
    void checkRecording();
    void present(bool force = false);
    void updateView();
    void handle(const SDL_Event& event);
    void pointer(const SDL_Event& event);
    void pad(const SDL_Event& event);
    void keepSave(const std::string& name, const std::string& text, bool carried);
    void loadAtStart();
    void replaySave(const ReplayStep& step);
    std::string replayLoad(const ReplayStep& step);
    void stopReplay(const ReplayStep& step, const std::string& why);
    void runReplay();
    void runReplayInBox(std::uint64_t boxOpened);
    void stopReplayIfDone();
    void holdClock();
    void messageBox();
    void finish();

    // screen::Backend
    std::uint64_t wallNow() override { return clock.now(); }
    void writeSlot(Slot slot, const std::string& text) override {
        slots.write(slot, text);
        // A replay keeps what its recording's own keep lines say.
        if (!session->replaying()) keepSave(slotName(slot), text, false);
    }
    std::optional<std::string> readSlot(Slot slot) override { return slots.read(slot); }
    void toggleFullscreen() override;
    void screenshot() override;
    void languageChosen(screen::Language language) override;
    void clicking(const Control& control) override {
        record("click " + control.scene().name() + "." + control.name());
    }
    void clicked() override { settleRecording(); }
    void loading(std::optional<Slot> slot, const std::string& text) override {
        if (slot) {
            loadingName = slotName(*slot);
            loadingFile.clear();
        }
        if (loadingName.empty()) {
            record("load " + loadingFile);
            return;
        }
        const auto it = kept.find(loadingName);
        if (it == kept.end() || it->second != text) keepSave(loadingName, text, true);
        record("restore " + loadingName);
        settleRecording();
    }
    void loaded() override {
        if (recorder) recorder->restartAt(runtime->now());
        // The line the headless driver writes for the same recording line.
        runtime->host().log(runtime->now(),
                            loadingName.empty() ? "loaded " + loadingFile : "restored " + loadingName);
    }
    static const char* slotName(Slot slot) { return slot == Slot::Quick ? "quick" : "checkpoint"; }
};

Desktop::Window::~Window() {
    session.reset();
    drawing.reset();
    latinFonts.reset();
    fonts.reset();
    pictures.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    for (SDL_GameController* c : pads) SDL_GameControllerClose(c);
    if (padsStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (sdlStarted) {
        takeOverXErrors(nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// A window manager applies the position asked for at opening to its frame,
// not to the window inside it, and says how thick the frame is only once the
// window is up: then the window moves, once, so that the whole frame sits in
// the usable area as meant. With no window manager there is no frame and the
// window stays exactly where it opened.
void Desktop::Window::placeByFrame() {
    if (placedByFrame || !window) return;
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return;
    FrameExtents frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return;
    if (frame.none()) return;
    placedByFrame = true;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const SDL_Point at = framedPlace(usable, w, h, frame);
    SDL_SetWindowPosition(window, at.x, at.y);
}

void Desktop::Window::open() {
    // Everything is checked before the recording is created, so a session
    // that never starts never wipes a file.
    if (!options.record.empty()) checkRecordingWritable();
    if (!options.replay.empty()) {
        try {
            // Every click is checked against the game when it is attached.
            replay = readRecording(options.replay, runtime);
        } catch (const ReplayError& e) {
            throw DesktopError(e.what());
        }
    }
    if (const char* v = std::getenv("ZORBLAND_EXIT_AFTER_FIRST_FRAME"); v && *v) {
        exitAfterFirstFrame = true;
    }

    if (!hasDisplay()) throw DesktopError("no display: set DISPLAY or use --headless");
    // The screen is drawn with SDL's software renderer straight into the
    // window's framebuffer: a frame at scale 2 takes a couple of
    // milliseconds and is drawn only when something changed, while bringing
    // up OpenGL (which SDL otherwise probes for, even for the software
    // renderer) costs a quarter of a second and tens of megabytes.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    startVideo();
    // Hang-up and quit from the terminal end the game as SIGTERM does (SDL
    // turns that into closing the window), the recording complete.
    for (int sig : {SIGHUP, SIGQUIT}) std::signal(sig, [](int) { std::raise(SIGTERM); });

    try {
        fonts = std::make_unique<Fonts>(findFace());
    } catch (const NoFace& e) {
        throw DesktopError(e.what());
    } catch (const std::runtime_error& e) {
        throw DesktopError(e.what());
    }
    pictures = std::make_unique<Pictures>(options.assets.empty() ? Pictures::defaultDirectory()
                                                                 : options.assets);

    usable = {0, 0, screen::kScreenWidth + kFrameAllowanceW, screen::kScreenHeight + kFrameAllowanceH};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float scale = options.scale > 0 ? options.scale : fittingScale(usable);
    const int w = static_cast<int>(std::lround(screen::kScreenWidth * scale));
    const int h = static_cast<int>(std::lround(screen::kScreenHeight * scale));
    const SDL_Point at = windowPlace(usable, w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow("ZORBLAND", at.x, at.y, w, h, flags);
    windowedW = w;
    windowedH = h;
    if (!window) throw DesktopError(std::string("cannot open a window: ") + SDL_GetError());
    // The taskbar and Alt-Tab show the same face as the installed desktop icon
    // (both are drawn from icon.svg), at 2× so it stays sharp there.
    SDL_SetWindowIcon(window, pictures->get("icon", true).surface);
    // English in the Latin face from its catalogue; without either the game
    // still plays, in what it has.
    if (const auto latin = findLatinFace()) latinFonts = std::make_unique<Fonts>(*latin);
    try {
        english = englishCatalogue(pictures->directory());
    } catch (const std::exception& e) {
        if (options.language == screen::Language::English) {
            std::cerr << "zorbland: no English: " << e.what() << "\n";
        }
    }
    SDL_SetWindowMinimumSize(window, screen::kScreenWidth / 2, screen::kScreenHeight / 2);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) throw DesktopError(std::string("cannot draw in the window: ") + SDL_GetError());
    drawing = std::make_unique<SdlPainter>(renderer, *pictures, *fonts, latinFonts.get());
    makeSession();
}

// The session needs the game and the painter: made once both are there,
// whichever came first.
void Desktop::Window::makeSession() {
    if (session || !runtime || !drawing) return;
    session = std::make_unique<screen::Session>(*runtime, drawing->painter, *this);
    session->setCheckpointScenes(options.checkpointScenes);
    session->setGameOverScene(options.gameOverScene);
    session->setReplaying(!replay.empty());
    session->setCatalogue(english);
    session->setLanguage(options.language);
    updateView();
}

void Desktop::Window::checkRecordingWritable() const {
    namespace fs = std::filesystem;
    const fs::path file(options.record);
    std::error_code ec;
    if (!options.replay.empty() &&
        (fs::equivalent(file, options.replay, ec) ||
         fs::weakly_canonical(file, ec) == fs::weakly_canonical(options.replay, ec))) {
        throw DesktopError("--record and --replay name the same file " + options.record +
                           ": the recording would wipe what is played");
    }
    if (fs::is_directory(file, ec)) throw DesktopError("cannot write the recording " + options.record + ": it is a directory");
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const bool exists = fs::exists(file, ec);
    if (::access(exists ? file.c_str() : dir.c_str(), W_OK) != 0) {
        throw DesktopError("cannot write the recording " + options.record + ": " + std::strerror(errno));
    }
}

void Desktop::Window::startRecording() {
    if (options.record.empty()) return;
    recordFile.open(options.record, std::ios::out | std::ios::trunc);
    if (!recordFile) {
        throw DesktopError("cannot write the recording " + options.record + ": " + std::strerror(errno));
    }
    recorder = std::make_unique<Recorder>(recordFile);
}

void Desktop::Window::record(const std::string& line) {
    if (!recorder) return;
    recorder->command(line, runtime->now());
    checkRecording();
}

void Desktop::Window::settleRecording() {
    if (!recorder) return;
    recorder->settle();
    checkRecording();
}

// A recording that cannot be written (a full disk) is said once, at once;
// the game plays on unrecorded and the program ends with status 1.
void Desktop::Window::checkRecording() {
    if (recordFile) return;
    const int error = errno;
    std::cerr << "zorbland: cannot write the recording " << options.record << ": "
              << std::strerror(error ? error : EIO) << "\n";
    recorder.reset();
    recordingFailed = true;
}

// Only the drivers that show a window, for the displays the environment
// names: left to itself SDL falls back to one that draws nowhere, and the
// player would wait for a window that never comes. A test may still ask
// for another driver through SDL_VIDEODRIVER.
void Desktop::Window::startVideo() {
    std::string drivers, display;
    if (const char* v = std::getenv("WAYLAND_DISPLAY"); v && *v) {
        drivers = "wayland";
        display = v;
    }
    if (const char* v = std::getenv("DISPLAY"); v && *v) {
        drivers += drivers.empty() ? "x11" : ",x11";
        display = v;  // X is what the error names when both are set
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        sdlStarted = true;
        if (std::string(SDL_GetCurrentVideoDriver()) == "x11") {
            // The recording keeps what was played.
            takeOverXErrors([this](const char*) { finish(); });
        }
        // Gamepads come and go while the game runs; without them it plays on.
        padsStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        return;
    }
    std::string reason = SDL_GetError();
    if (reason.size() >= 13 && reason.compare(reason.size() - 13, 13, "not available") == 0) {
        reason = "nothing answers there";
    }
    throw DesktopError("cannot open the display " + (display.empty() ? std::string("(none)") : display) + ": " +
                       reason + "; set DISPLAY or use --headless");
}

void Desktop::Window::updateView() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (session) session->setView(screen::View::fit(w, h));
}

void Desktop::Window::present(bool force) {
    if (!session->needsPaint() && !force) return;
    session->paint();
    SDL_RenderPresent(renderer);
    if (firstFrame) {
        firstFrame = false;
        if (exitAfterFirstFrame) {
            timespec ts{};
            clock_gettime(CLOCK_MONOTONIC, &ts);
            std::cerr << "first frame " << (ts.tv_sec * 1000000LL + ts.tv_nsec / 1000) << "\n";
            throw Exit{0};
        }
    }
}

void Desktop::Window::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!full) SDL_GetWindowSize(window, &windowedW, &windowedH);
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // With no window manager to send the new size, the window comes back
    // from fullscreen at its old size only when asked to.
    if (full) SDL_SetWindowSize(window, windowedW, windowedH);
    updateView();
}

void Desktop::Window::languageChosen(screen::Language language) {
    try {
        rememberLanguage(language);
    } catch (const std::exception& e) {
        std::cerr << "zorbland: the language chosen is not remembered: " << e.what() << "\n";
    }
}

// F12: the screen as the player sees it (no note on it) into the pictures
// directory; a note says where it went, or why it did not.
void Desktop::Window::screenshot() {
    session->paint(true);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    std::string error;
    if (!shot || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        error = SDL_GetError();
    }
    const std::filesystem::path dir = screenshotDirectory();
    std::filesystem::path file;
    if (error.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) error = "cannot make " + dir.string() + ": " + ec.message();
    }
    if (error.empty()) {
        file = newScreenshotPath(dir);
        error = savePng(shot, file.string());
    }
    if (shot) SDL_FreeSurface(shot);
    if (error.empty()) {
        std::cerr << "zorbland: screenshot " << file.string() << "\n";
        session->showNote(screen::texts::kScreenshotSaved, file.string());
    } else {
        std::cerr << "zorbland: screenshot not saved in " << dir.string() << ": " << error << "\n";
        session->showNote(screen::texts::kScreenshotNotSaved, error);
    }
    present(true);
}

// --- input ------------------------------------------------------------------

void Desktop::Window::handle(const SDL_Event& e) {
    if (isInput(e)) {
        const bool counts = session->beforeInput();
        settleRecording();
        if (!counts) return;
    }
    switch (e.type) {
        case SDL_QUIT: throw Exit{0};
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateView();
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) session->invalidate();
            placeByFrame();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: pointer(e); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            session->key(keyOf(e.key.keysym.sym), modifiersOf(e.key.keysym.mod), e.type == SDL_KEYDOWN,
                         e.key.repeat != 0);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: pad(e); break;
        default: break;
    }
}

void Desktop::Window::pointer(const SDL_Event& e) {
    float px = 0, py = 0;
    if (e.type == SDL_MOUSEMOTION) {
        px = static_cast<float>(e.motion.x);
        py = static_cast<float>(e.motion.y);
    } else {
        if (e.button.button != SDL_BUTTON_LEFT) return;
        px = static_cast<float>(e.button.x);
        py = static_cast<float>(e.button.y);
    }
    // The pointer arrives in window coordinates; the output may have more
    // pixels than that on a high-density screen.
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    px = px * ow / std::max(1, ww);
    py = py * oh / std::max(1, wh);
    if (e.type == SDL_MOUSEBUTTONDOWN) session->pointerDown(px, py);
    if (e.type == SDL_MOUSEBUTTONUP) session->pointerUp(px, py);
    if (e.type == SDL_MOUSEMOTION) session->pointerMove(px, py);
}

// Gamepads: the D-pad and the left stick are the arrows, the buttons are
// the keys they stand for.
void Desktop::Window::pad(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) pads.push_back(c);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (auto it = pads.begin(); it != pads.end(); ++it) {
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == e.cdevice.which) {
                    SDL_GameControllerClose(*it);
                    pads.erase(it);
                    break;
                }
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            session->pad(buttonOf(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) break;
            (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? stickX : stickY) = e.caxis.value;
            session->stick(stickX, stickY);
            break;
        default: break;
    }
}

// --- saves in the recording ------------------------------------------------------

// Keeps `text` under `name`, in memory and in the recording, as the
// headless driver's `keep` does; a `carried` save is written out whole.
// The line goes to the recording at once: a save holds the draws queued
// when it was taken, so no draw made after it may be written before it.
void Desktop::Window::keepSave(const std::string& name, const std::string& text, bool carried) {
    kept[name] = text;
    std::string line = "keep " + name;
    if (carried) {
        line += " <<\n";
        line.append(text, 0, !text.empty() && text.back() == '\n' ? text.size() - 1 : text.size());
    }
    record(line);
    settleRecording();
    runtime->host().log(runtime->now(), "kept " + name);
}

// --load: the game starts where the save left it, and the recording
// starts with the save itself.
void Desktop::Window::loadAtStart() {
    loadingName = "start";
    loadingFile.clear();
    const std::string why = session->restore(options.loadedSave);
    if (!why.empty()) throw DesktopError("cannot load the save: " + why);
}

// --- replay -------------------------------------------------------------------

// A recorded keep, restore or load. One that cannot be carried out leaves
// the game other than the recording goes on from: the replay stops there.
void Desktop::Window::replaySave(const ReplayStep& s) {
    std::string why;
    if (s.kind == ReplayStep::Kind::Keep) {
        std::string text;
        try {
            // A carried save is checked as the headless driver checks it.
            text = s.save.empty() ? session->saveText() : SaveState::parse(s.save, *runtime).text();
        } catch (const std::exception& e) {
            return stopReplay(s, "cannot keep " + s.target + ": " + e.what());
        }
        keepSave(s.target, text, !s.save.empty());
        return;
    }
    if (s.kind == ReplayStep::Kind::Load) {
        why = replayLoad(s);
        if (!why.empty()) stopReplay(s, "cannot load " + s.target + ": " + why);
        return;
    }
    const auto it = kept.find(s.target);
    if (it == kept.end()) {
        why = "nothing was kept as " + s.target;
    } else if (runtime->messageBoxOpen()) {
        why = "message box open";
    } else {
        const std::string text = it->second;
        loadingName = s.target;
        loadingFile.clear();
        why = session->restore(text);
    }
    if (!why.empty()) stopReplay(s, "cannot restore " + s.target + ": " + why);
}

// `load FILE` of an older recording: the file as it is now.
std::string Desktop::Window::replayLoad(const ReplayStep& s) {
    std::string text;
    try {
        text = files::readSaveFile(s.target);
    } catch (const std::exception& e) {
        return e.what();
    }
    if (runtime->messageBoxOpen()) return "message box open";
    loadingName.clear();
    loadingFile = s.target;
    return session->restore(text);
}

// Whatever the recording goes on with was played on another game: the
// player takes over here, told why, rather than watch it play out of step.
void Desktop::Window::stopReplay(const ReplayStep& s, const std::string& why) {
    std::cerr << "zorbland: " << options.replay << ":" << s.line << ": replay stopped: " << why << "\n";
    replayAt = replay.size();
    stopReplayIfDone();
    session->showNote(screen::texts::kReplayStopped, why);
}

void Desktop::Window::holdClock() { session->holdClockAt(replayWaitEnd); }

void Desktop::Window::runReplay() {
    while (session->replaying() && replayAt < replay.size()) {
        const ReplayStep& s = replay[replayAt];
        if (s.kind == ReplayStep::Kind::Wait) {
            if (!replayWaitEnd) replayWaitEnd = runtime->now() + s.ms;
            holdClock();
            if (runtime->now() < *replayWaitEnd) return;
            replayWaitEnd.reset();
            holdClock();
            ++replayAt;
        } else if (s.kind == ReplayStep::Kind::Draw) {
            runtime->fixNextDraw(s.outcome);
            ++replayAt;
        } else if (s.kind == ReplayStep::Kind::Ok) {
            ++replayAt;  // no box is open: nothing to press
        } else if (s.kind == ReplayStep::Kind::Keep || s.kind == ReplayStep::Kind::Restore ||
                   s.kind == ReplayStep::Kind::Load) {
            ++replayAt;
            replaySave(s);
        } else {
            ++replayAt;
            Scene* scene = runtime->findScene(s.target.substr(0, s.target.find('.')));
            Control* c = scene ? scene->findControl(s.target.substr(s.target.find('.') + 1)) : nullptr;
            if (c && c->clickable()) {
                record("click " + s.target);
                runtime->click(*c);
                settleRecording();
                session->invalidate();
            }
        }
    }
    stopReplayIfDone();
}

void Desktop::Window::runReplayInBox(std::uint64_t boxOpened) {
    while (session->replaying() && replayAt < replay.size()) {
        const ReplayStep& s = replay[replayAt];
        if (s.kind == ReplayStep::Kind::Draw) {
            runtime->fixNextDraw(s.outcome);
            ++replayAt;
        } else if (s.kind == ReplayStep::Kind::Ok) {
            if (clock.now() - boxOpened < kReplayBoxPauseMs) return;
            ++replayAt;
            session->answerBox();
            return;
        } else if (s.kind == ReplayStep::Kind::Keep || s.kind == ReplayStep::Kind::Restore ||
                   s.kind == ReplayStep::Kind::Load) {
            // Never recorded in a box: carried out as the headless driver
            // would, which refuses all but a carried keep there.
            ++replayAt;
            replaySave(s);
        } else {
            // The wait that was running when the box opened ended with it (a
            // recording writes the box's OK at the game time it opened);
            // clicks go nowhere while a box is open.
            replayWaitEnd.reset();
            holdClock();
            ++replayAt;
        }
    }
    stopReplayIfDone();
}

void Desktop::Window::stopReplayIfDone() {
    if (replayAt < replay.size()) return;
    // The player takes over, with the clock running from here.
    session->setReplaying(false);
    replayWaitEnd.reset();
    holdClock();
}

// --- the loops ------------------------------------------------------------------

int Desktop::Window::timeout() {
    if (session->replaying() && replayAt < replay.size() && replay[replayAt].kind != ReplayStep::Kind::Wait) return 0;
    return session->timeout();
}

void Desktop::Window::step() {
    session->keepCheckpoint();
    runReplay();
    session->catchUp();
    settleRecording();
    runReplay();
    session->walk();
    present();
    SDL_Event e;
    if (clock.wait(e, timeout())) {
        handle(e);
        while (clock.poll(e)) handle(e);
    }
}

void Desktop::Window::loop() {
    for (;;) step();
}

void Desktop::Window::messageBox() {
    session->boxOpened();
    settleRecording();  // the handler waits here: what led to the box is on disk
    const std::uint64_t opened = clock.now();
    while (!session->boxAnswered()) {
        runReplayInBox(opened);
        if (session->boxAnswered()) break;
        present();
        int wait = session->noteTimeout();
        if (session->replaying() && replayAt < replay.size() && replay[replayAt].kind == ReplayStep::Kind::Ok) {
            const std::uint64_t shown = clock.now() - opened;
            const int pause = shown >= kReplayBoxPauseMs ? 0 : static_cast<int>(kReplayBoxPauseMs - shown);
            wait = wait < 0 ? pause : std::min(wait, pause);
        }
        SDL_Event e;
        if (clock.wait(e, wait)) {
            handle(e);
            while (!session->boxAnswered() && clock.poll(e)) handle(e);
        }
    }
    session->boxClosed();
    record("ok");
}

void Desktop::Window::finish() {
    if (!recorder) return;
    // The session ends now on the game clock: the player watched the screen
    // until then, though no tick was due. A tick due in the last few
    // milliseconds was never delivered, so the recording stops short of it.
    GameTime end = runtime->now();
    if (!ended && session && session->boxesShowing() == 0) {
        GameTime wall = session->gameNow();
        if (const auto due = runtime->nextDue()) wall = std::min(wall, *due - 1);
        end = std::max(end, wall);
    }
    recorder->finish(end);
    checkRecording();
}

// --- Desktop ------------------------------------------------------------------

Desktop::Desktop(DesktopOptions options, Clock* clock)
    : window_(std::make_unique<Window>(std::move(options), clock)) {}

Desktop::~Desktop() = default;

void Desktop::open() { window_->open(); }

void Desktop::attach(Runtime& runtime) {
    window_->runtime = &runtime;
    window_->makeSession();
}

DesktopOptions& Desktop::options() { return window_->options; }

screen::Session& Desktop::session() { return *window_->session; }

SDL_Window* Desktop::window() { return window_->window; }

bool Desktop::upToDate() { return !window_->session->needsPaint(); }

void Desktop::run(const std::function<void()>& start) {
    Window& w = *window_;
    try {
        w.startRecording();
        w.session->rebase();
        start();
        if (!w.options.loadedSave.empty()) w.loadAtStart();
        // Start-up (a box at the title, say) may have taken wall time.
        w.session->rebase();
        w.loop();
    } catch (const Exit& exit) {
        // The recording keeps what was played, however the game ended.
        w.finish();
        throw Exit{w.recordingFailed ? 1 : exit.status};
    } catch (...) {
        w.finish();
        throw;
    }
    throw Exit{0};
}

void Desktop::messageBox(const std::string&) { window_->messageBox(); }

void Desktop::beep() { window_->beeper.beep(); }

void Desktop::log(GameTime time, const std::string& event) {
    if (window_->transcript) window_->transcript(time, event);
}

void Desktop::sceneShown(Scene& scene) {
    if (window_->session) window_->session->sceneShown(scene);
}

void Desktop::sceneUnloaded(Scene& scene) {
    if (window_->session) window_->session->sceneUnloaded(scene);
}

void Desktop::drawMade(int outcome) {
    if (window_->recorder) window_->recorder->drawn(outcome);
}

void Desktop::gameEnded() { window_->ended = true; }

void Desktop::setTranscript(std::function<void(GameTime, const std::string&)> listener) {
    window_->transcript = std::move(listener);
}

}  // namespace zorb::desktop
