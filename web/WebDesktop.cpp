#include "web/WebDesktop.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/Controls.h"
#include "runtime/Scene.h"
#include "runtime/Value.h"

namespace zorb::web {

using screen::Key;
using screen::Slot;

namespace {

const char* slotName(Slot slot) { return slot == Slot::Quick ? "quick" : "checkpoint"; }

}  // namespace

WebDesktop::WebDesktop(const screen::PictureSize& pictureSize) : canvas_(pictureSize), painter_(log_, canvas_) {}

void WebDesktop::attach(Runtime& runtime) {
    runtime_ = &runtime;
    session_ = std::make_unique<screen::Session>(runtime, painter_, *this);
}

void WebDesktop::setCheckpointScenes(std::vector<std::string> names) { session_->setCheckpointScenes(std::move(names)); }

void WebDesktop::setGameOverScene(std::string name) { session_->setGameOverScene(std::move(name)); }

// --- what the session asks of the page ---------------------------------------

std::uint64_t WebDesktop::wallNow() { return static_cast<std::uint64_t>(std::floor(page::now())); }

void WebDesktop::writeSlot(Slot slot, const std::string& text) {
    if (std::string refused = page::store(slotName(slot), text); !refused.empty()) throw std::runtime_error(refused);
}

std::optional<std::string> WebDesktop::readSlot(Slot slot) {
    std::string text = page::stored(slotName(slot));
    if (text.empty()) return std::nullopt;
    return text;
}

// --- drawing ----------------------------------------------------------------

void WebDesktop::updateView() {
    int w = 0, h = 0;
    page::outputSize(w, h);
    session_->setView(screen::View::fit(std::max(1, w), std::max(1, h)));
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
        case EventType::Resize: updateView(); break;
        case EventType::Repaint: session_->invalidate(); break;
        case EventType::PointerDown: session_->pointerDown(e.x, e.y); break;
        case EventType::PointerMove: session_->pointerMove(e.x, e.y); break;
        case EventType::PointerUp: session_->pointerUp(e.x, e.y); break;
        case EventType::KeyDown:
        case EventType::KeyUp:
            session_->key(static_cast<Key>(e.key), e.modifiers, e.type == EventType::KeyDown);
            break;
        case EventType::FixDraw: runtime_->fixNextDraw(e.key); break;
        case EventType::Dump: page::answer(e.key, dump(page::question(e.key))); break;
        case EventType::None: break;
    }
}

// --- the loops ------------------------------------------------------------------

void WebDesktop::step() {
    session_->keepCheckpoint();
    session_->catchUp();
    session_->walk();
    present();
    page::wait(session_->timeout());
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
    for (;;) step();
}

void WebDesktop::messageBox(const std::string&) {
    session_->boxOpened();
    while (!session_->boxAnswered()) {
        present();
        page::wait(session_->noteTimeout());
        page::Event e;
        while (!session_->boxAnswered() && page::next(e)) handle(e);
    }
    session_->boxClosed();
}

// What a test asks of a control ("Form3.Text1"): its value as the script's
// dump gives it, the properties of its kind joined by spaces.
std::string WebDesktop::dump(const std::string& name) const {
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

void WebDesktop::beep() { page::beep(); }

void WebDesktop::log(GameTime time, const std::string& event) { page::log(time, event); }

}  // namespace zorb::web
