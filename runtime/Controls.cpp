/*
 * Implements the behaviour of the scene controls: their names, how they report changes, their
 * setters, and how they return to their design values. Each constructor registers the control with
 * its scene. Each visual control's setter returns early when the scene is not loaded or the value
 * is unchanged; otherwise it stores the value and calls changed(). reset() restores the value
 * captured at construction. Timers go through the runtime's arm and disarm instead, so their state
 * stays in step with the runtime's timer queue.
 */
#include "runtime/Controls.h"

#include "runtime/Runtime.h"

namespace zorb {

namespace {

// Gives the stem of a control's name; name() appends the number, so a CommandButton numbered 2 is
// "Command2".
const char* prefix(ControlKind kind) {
    switch (kind) {
        case ControlKind::Image: return "Image";
        case ControlKind::Label: return "Label";
        case ControlKind::CommandButton: return "Command";
        case ControlKind::TextBox: return "Text";
        case ControlKind::Timer: return "Timer";
        case ControlKind::Line: return "Line";
    }
    // Reached only for a value outside the six enumerators.
    return "";
}

}  // namespace

Control::Control(Scene& scene, ControlKind kind, int number)
    : scene_(scene), kind_(kind), number_(number) {
    // Runs in the base constructor, so the scene receives a pointer to a control whose derived
    // members are not yet constructed.
    scene_.add(this);
}

std::string Control::name() const { return prefix(kind_) + std::to_string(number_); }

// Every change is reported to the runtime, but touch() bumps the revision only for a visible
// scene, since a hidden scene shows nothing a player could see.
void Control::changed() const {
    Runtime& runtime = scene_.runtime();
    runtime.changed();
    if (scene_.visible()) runtime.touch();
}

void VisualControl::setVisible(bool visible) {
    if (!live() || visible_ == visible) return;
    visible_ = visible;
    changed();
}

// --- Image -------------------------------------------------------------------

Image::Image(Scene& scene, int number, Rect rect, std::string picture, Visibility visible,
             std::function<void()> onClick)
    : VisualControl(scene, ControlKind::Image, number, rect, visible, std::move(onClick)),
      designPicture_(picture),
      left_(static_cast<float>(rect.left)),
      top_(static_cast<float>(rect.top)),
      picture_(std::move(picture)) {}

void Image::reset() {
    VisualControl::reset();
    // Position comes back from the design rect, undoing any setLeft or setTop.
    left_ = static_cast<float>(rect().left);
    top_ = static_cast<float>(rect().top);
    picture_ = designPicture_;
}

void Image::setLeft(float left) {
    if (!live() || left_ == left) return;
    left_ = left;
    changed();
}

void Image::setTop(float top) {
    if (!live() || top_ == top) return;
    top_ = top;
    changed();
}

void Image::setPicture(const std::string& picture) {
    if (!live() || picture_ == picture) return;
    picture_ = picture;
    changed();
}

// --- Label -------------------------------------------------------------------

Label::Label(Scene& scene, int number, Rect rect, std::string caption, LabelStyle style,
             std::function<void()> onClick)
    : VisualControl(scene, ControlKind::Label, number, rect, style.visible, std::move(onClick)),
      designCaption_(caption),
      caption_(std::move(caption)),
      style_(std::move(style)) {}

void Label::reset() {
    VisualControl::reset();
    caption_ = designCaption_;
}

void Label::setCaption(const std::string& caption) {
    if (!live() || caption_ == caption) return;
    caption_ = caption;
    changed();
}

// --- CommandButton -----------------------------------------------------------

CommandButton::CommandButton(Scene& scene, int number, Rect rect, std::string caption,
                             ButtonStyle style, std::function<void()> onClick)
    : VisualControl(scene, ControlKind::CommandButton, number, rect, style.visible,
                    std::move(onClick)),
      designCaption_(caption),
      caption_(std::move(caption)),
      style_(std::move(style)) {}

void CommandButton::reset() {
    VisualControl::reset();
    caption_ = designCaption_;
}

void CommandButton::setCaption(const std::string& caption) {
    if (!live() || caption_ == caption) return;
    caption_ = caption;
    changed();
}

// --- TextBox -----------------------------------------------------------------

TextBox::TextBox(Scene& scene, int number, Rect rect, std::string text, Visibility visible)
    : VisualControl(scene, ControlKind::TextBox, number, rect, visible, {}),
      designText_(text),
      text_(std::move(text)) {}

void TextBox::reset() {
    VisualControl::reset();
    text_ = designText_;
}

void TextBox::setText(const std::string& text) {
    if (!live() || text_ == text) return;
    text_ = text;
    changed();
}

// --- Timer -------------------------------------------------------------------

Timer::Timer(Scene& scene, int number, int interval, std::function<void()> onTimer)
    : Control(scene, ControlKind::Timer, number),
      designInterval_(interval),
      onTimer_(std::move(onTimer)) {}

void Timer::reset() {
    // Zeroing and disarming first makes setInterval start from a stopped timer. With a design
    // interval of 0 no change is reported; with 500 a change is reported and the tick is due at
    // now + 500.
    interval_ = 0;
    scene().runtime().disarm(*this);
    setInterval(designInterval_);
}

void Timer::setInterval(int interval) {
    if (!live()) return;
    // A negative interval is clamped, so setInterval(-5) stops the timer just as 0 does.
    if (interval < 0) interval = 0;
    Runtime& runtime = scene().runtime();
    // Stopping a stopped timer changes nothing; any (re)start moves its tick.
    if (interval > 0 || interval_ != 0 || armed_) runtime.changed();
    interval_ = interval;
    if (interval > 0) {
        // arm also restarts a running timer: it is due at now + interval, and its generation is
        // bumped, so advanceTo does not re-arm it after a handler that set the interval itself.
        runtime.arm(*this);
    } else {
        runtime.disarm(*this);
    }
}

}  // namespace zorb
