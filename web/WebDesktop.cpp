#include "web/WebDesktop.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <emscripten.h>

#include "runtime/Controls.h"
#include "runtime/Scene.h"
#include "runtime/Value.h"

namespace zorb::web {

using screen::Key;
using screen::Slot;

namespace {

const char* slotName(Slot slot) {
    switch (slot) {
        case Slot::Quick: return "quick";
        case Slot::Checkpoint: return "checkpoint";
        case Slot::Auto: return "auto";
    }
    return "quick";
}

// How long the view takes to pan to a window that came to the front.
constexpr double kPanMs = 280;

// On a small screen the front window fills it when the whole desktop would
// draw it smaller than this share of the screen's shorter side.
constexpr float kSmallShare = 0.7f;

bool operator==(const screen::Box& a, const screen::Box& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The desktop the game would be played on, whole.
constexpr screen::Box kDesktop{0, 0, screen::kScreenWidth, screen::kScreenHeight};

// The one page playing now, for the page's calls when it is hidden or closed.
WebDesktop* playing = nullptr;

}  // namespace

// The page calls these while the game waits for it: between two events, or
// with a message box open (then nothing is kept, the game being half-run).
extern "C" {
EMSCRIPTEN_KEEPALIVE int zorb_leaving() { return playing && playing->leaving() ? 1 : 0; }
}

WebDesktop::WebDesktop(const screen::PictureSize& pictureSize, std::set<std::string> englishPictures)
    : canvas_(pictureSize, std::move(englishPictures)), painter_(log_, canvas_) {}

void WebDesktop::setLanguage(screen::Language language, screen::Catalogue english) {
    session_->setCatalogue(std::move(english));
    session_->setLanguage(language);
}

void WebDesktop::languageChosen(screen::Language language) {
    page::languageChosen(std::string(screen::languageCode(language)));
}

void WebDesktop::attach(Runtime& runtime) {
    runtime_ = &runtime;
    session_ = std::make_unique<screen::Session>(runtime, painter_, *this);
    playing = this;
}

bool WebDesktop::leaving() {
    if (!session_) return false;
    const screen::AutoSave kept = session_->autoSave();
    return kept != screen::AutoSave::Saved && session_->unsaved();
}

void WebDesktop::setCheckpointScenes(std::vector<std::string> names) { session_->setCheckpointScenes(std::move(names)); }

void WebDesktop::setGameOverScene(std::string name) { session_->setGameOverScene(std::move(name)); }

// --- what the session asks of the page ---------------------------------------

std::uint64_t WebDesktop::wallNow() { return static_cast<std::uint64_t>(std::floor(page::now())); }

void WebDesktop::writeSlot(Slot slot, const std::string& text) {
    if (std::string refused = page::store(slotName(slot), text); !refused.empty()) throw std::runtime_error(refused);
    // Every save kept is also where the player left off, for the next
    // visit's offer to continue; a refusal here leaves the older one.
    if (slot != Slot::Auto) page::store(slotName(Slot::Auto), text);
}

std::optional<std::string> WebDesktop::readSlot(Slot slot) {
    std::string text = page::stored(slotName(slot));
    if (text.empty()) return std::nullopt;
    return text;
}

// --- drawing ----------------------------------------------------------------

// The part of the desktop to show: the whole of it, unless the screen is
// small and would draw the front window (with its message box) too small.
screen::Box WebDesktop::wantedView() {
    if (!smallScreen_) return kDesktop;
    int w = 0, h = 0;
    page::outputSize(w, h);
    w = std::max(1, w);
    h = std::max(1, h);
    const auto windows = session_->layout().windows(*runtime_);
    if (windows.empty()) return kDesktop;
    screen::Box front = session_->layout().frame(*windows.front());
    if (runtime_->messageBoxOpen()) {
        const screen::Box box = painter_.messageBoxShape(runtime_->messageBoxText()).frame;
        const float x0 = std::min(front.x, box.x), y0 = std::min(front.y, box.y);
        const float x1 = std::max(front.x + front.w, box.x + box.w);
        const float y1 = std::max(front.y + front.h, box.y + box.h);
        front = {x0, y0, x1 - x0, y1 - y0};
    }
    const float wholeScale = screen::View::fit(w, h).scale;
    // The window's extent across the screen's shorter side.
    const float across = (w < h ? front.w : front.h) * wholeScale;
    if (across >= kSmallShare * static_cast<float>(std::min(w, h))) return kDesktop;
    return front;
}

void WebDesktop::updateView() {
    int w = 0, h = 0;
    page::outputSize(w, h);
    // A new size (a turned phone) is laid out at once, without a pan.
    shownBox_ = panFrom_ = panTo_ = wantedView();
    panStart_ = -1;
    session_->setView(screen::View::fitBox(std::max(1, w), std::max(1, h), shownBox_));
}

// Follows the front window as it changes, panning there smoothly.
void WebDesktop::followFront() {
    const screen::Box wanted = wantedView();
    const double now = page::now();
    if (!(wanted == panTo_)) {
        panFrom_ = shownBox_;
        panTo_ = wanted;
        panStart_ = now;
    }
    if (panStart_ < 0) return;
    const double t = std::min(1.0, (now - panStart_) / kPanMs);
    const float e = static_cast<float>(t * t * (3 - 2 * t));  // eased in and out
    auto mix = [e](float a, float b) { return a + (b - a) * e; };
    shownBox_ = {mix(panFrom_.x, panTo_.x), mix(panFrom_.y, panTo_.y), mix(panFrom_.w, panTo_.w),
                 mix(panFrom_.h, panTo_.h)};
    if (t >= 1) panStart_ = -1;
    int w = 0, h = 0;
    page::outputSize(w, h);
    session_->setView(screen::View::fitBox(std::max(1, w), std::max(1, h), shownBox_));
}

// A pan under way wants the next frame soon.
int WebDesktop::frameTimeout(int timeout) const {
    if (panStart_ < 0) return timeout;
    return timeout < 0 ? screen::kBatchMs : std::min(timeout, screen::kBatchMs);
}

void WebDesktop::present() {
    if (session_->needsPaint()) {
        session_->paint();
        page::endFrame();
        if (log_.writing()) page::canvasLog(log_.frame());
    }
    // A screen reader hears the note the screen shows.
    if (session_->note() != shownNote_) {
        shownNote_ = session_->note();
        page::note(shownNote_);
    }
}

// --- input ------------------------------------------------------------------

void WebDesktop::handle(const page::Event& e) {
    using page::EventType;
    const bool input = e.type == EventType::PointerDown || e.type == EventType::PointerUp ||
                       e.type == EventType::KeyDown;
    if (input && !session_->beforeInput()) return;
    switch (e.type) {
        case EventType::Resize:
            smallScreen_ = e.key == 1;
            updateView();
            break;
        case EventType::Repaint: session_->invalidate(); break;
        case EventType::PointerDown:
            session_->setPointerReach(static_cast<float>(e.key));
            session_->pointerDown(e.x, e.y);
            break;
        case EventType::PointerMove: session_->pointerMove(e.x, e.y); break;
        case EventType::PointerUp: session_->pointerUp(e.x, e.y); break;
        case EventType::KeyDown:
        case EventType::KeyUp:
            session_->key(static_cast<Key>(e.key), e.modifiers, e.type == EventType::KeyDown);
            break;
        case EventType::FixDraw: runtime_->fixNextDraw(e.key); break;
        case EventType::Dump: page::answer(e.key, dump(page::question(e.key))); break;
        case EventType::Continue: session_->load(Slot::Auto); break;
        case EventType::None: break;
    }
}

// --- the loops ------------------------------------------------------------------

void WebDesktop::step() {
    session_->keepCheckpoint();
    session_->catchUp();
    session_->walk();
    followFront();
    present();
    page::wait(frameTimeout(session_->timeout()));
    page::Event e;
    while (page::next(e)) handle(e);
}

bool WebDesktop::loadCheckpoint() {
    std::optional<std::string> text;
    try {
        text = readSlot(Slot::Checkpoint);
    } catch (const std::exception&) {
        return false;
    }
    return text && session_->restore(*text, Slot::Checkpoint).empty();
}

void WebDesktop::run(const std::function<void()>& start) {
    updateView();
    session_->rebase();
    start();
    // Start-up (a box at the title, say) may have taken wall time.
    session_->rebase();
    // What the player chose before the game began (to continue) comes
    // before its first frame.
    page::Event e;
    while (page::next(e)) handle(e);
    for (;;) step();
}

void WebDesktop::messageBox(const std::string&) {
    session_->boxOpened();
    while (!session_->boxAnswered()) {
        followFront();
        present();
        page::wait(frameTimeout(session_->noteTimeout()));
        page::Event e;
        while (!session_->boxAnswered() && page::next(e)) handle(e);
    }
    session_->boxClosed();
}

// What a test asks of a control ("Form3.Text1"): its value as the script's
// dump gives it, the properties of its kind joined by spaces.
//
// "Form2@screen" and "Form2.Command1@screen" ask instead where a window's
// frame or a control stands on the canvas, "x y w h" in its pixels.
std::string WebDesktop::dump(const std::string& question) const {
    const std::size_t at = question.find("@screen");
    if (at != std::string::npos) return whereOnScreen(question.substr(0, at));
    const std::string& name = question;
    const std::size_t dot = name.find('.');
    Scene* scene = runtime_->findScene(name.substr(0, dot));
    if (!scene) return "no such scene";
    if (dot == std::string::npos) return scene->loaded() ? (scene->visible() ? "shown" : "hidden") : "not loaded";
    const Control* c = scene->findControl(name.substr(dot + 1));
    if (!c) return "no such control";
    auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
    switch (c->kind()) {
        case ControlKind::Image: {
            const auto& i = static_cast<const Image&>(*c);
            return toText(i.left()) + " " + toText(i.top()) + " " + flag(i.visible()) + " " + i.picture();
        }
        case ControlKind::Label: {
            const auto& l = static_cast<const Label&>(*c);
            return l.caption() + " " + flag(l.visible());
        }
        case ControlKind::CommandButton: {
            const auto& b = static_cast<const CommandButton&>(*c);
            return b.caption() + " " + flag(b.visible());
        }
        case ControlKind::TextBox: return static_cast<const TextBox&>(*c).text();
        case ControlKind::Timer: return std::to_string(static_cast<const Timer&>(*c).interval());
        case ControlKind::Line: break;
    }
    return "";
}

std::string WebDesktop::whereOnScreen(const std::string& name) const {
    const std::size_t dot = name.find('.');
    Scene* scene = runtime_->findScene(name.substr(0, dot));
    if (!scene || !scene->loaded()) return "not loaded";
    screen::Box box = session_->layout().frame(*scene);
    if (dot != std::string::npos) {
        const Control* c = scene->findControl(name.substr(dot + 1));
        if (!c) return "no such control";
        const screen::Box client = session_->layout().client(*scene);
        box = screen::controlBox(*c, canvas_.natural());
        box.x += client.x;
        box.y += client.y;
    }
    const screen::View& v = painter_.view();
    return toText(v.offsetX + box.x * v.scale) + " " + toText(v.offsetY + box.y * v.scale) + " " +
           toText(box.w * v.scale) + " " + toText(box.h * v.scale);
}

void WebDesktop::beep() { page::beep(); }

void WebDesktop::log(GameTime time, const std::string& event) { page::log(time, event); }

}  // namespace zorb::web
