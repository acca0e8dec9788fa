// Save states: the snapshot of the whole game and its text. Reading one
// is SaveReader.cpp; the pieces of a line, SaveText.cpp.
//
// The file, version 1
// -------------------
// Plain UTF-8 text, one value a line, every line "KEY VALUE" (the value is
// all that follows the first space). A save written by the game looks like:
//
//   zorbland-save 1             the format and its version; always the first line
//   clock 72000                 game time, in milliseconds
//   arm-counter 812             how many times timers have been armed so far
//   draw 3                      a draw fixed in advance (1..4); one line each, in queue order
//   order Form5                 the loaded scenes, front first; one line each
//   Form3.State visible         unloaded, hidden or visible; one for every scene
//   Form5.Caller Form3          the scene that called it (only when it has one)
//   Form3.Image1.Left 1200      Image: Left and Top (twips, single precision),
//   Form3.Image1.Top 3600              Visible, Picture
//   Form3.Image1.Visible True
//   Form3.Image1.Picture hero_down
//   Form3.Label1.Caption 100    Label and CommandButton: Caption, Visible
//   Form3.Label1.Visible False
//   Form4.Text1.Text 100        TextBox: Text, Visible
//   Form4.Text1.Visible False
//   Form3.Timer1.Interval 50    Timer: Interval; when it is armed also Due (the
//   Form3.Timer1.Due 72030      game time of its next tick) and Order (its place
//   Form3.Timer1.Order 805       in the arming order, which breaks ties of Due)
//   host window.Form3 120 40    a line of the window system's own
//   end                         always the last line: without it the file was cut short
//
// Every scene and every control of the game has its lines (lines, the drawn
// kind, have none), loaded or not: an unloaded scene's controls keep their
// last values, and other scenes may still read them. Between the first line
// and `end` the lines may come in any order, each once; the reader checks
// them all before anything is applied, and refuses the file with the first
// thing wrong in it.
//
// Numbers are plain decimals; positions are written in the fewest digits
// that read back as the same single-precision number. Flags are True/False.
// Texts (pictures, captions, value fields, host values) escape `\` as `\\`,
// newline, carriage return and tab as `\n`, `\r`, `\t`, and every other
// control character as `\xHH`, so a value never spills onto a second line.
//
// What a save may hold, checked on every value after its escapes are decoded
// and on the game as a whole, before anything is applied:
//   - a text is valid UTF-8 with no control character, except a line break
//     in a caption or text whose design value has one (the game's texts have
//     none today), and at most 1,024 bytes long. The longest text the game
//     itself puts in a control is a 147-byte line of a townsman (49
//     characters), its numbers at most 24 characters: the bound leaves
//     seven times that, and keeps every caption quick to lay out;
//   - a picture is one an image of the game is designed with;
//   - the clock of a save that is loaded is at most 10^15 ms (31,000
//     years); the game saves up to 10^18, so a game loaded at the latest
//     clock it takes is always saved again. Due times are at most one
//     interval past the clock, arming orders at most 10^18; positions are
//     within ±10^9 twips (a pixel count an int holds at any scale); at
//     most 10,000 draws are queued and 1,000 host lines kept;
//   - the game's own rules (runtime/SaveRules.h, told by the game): the
//     store loaded from the opening on, never the only scene shown, never
//     hidden; one map at a time; the game over alone; a called scene holds
//     one of its return codes and, where its caller stays beneath it, has
//     that caller; at least one scene shown.
// A save holding anything else is refused with the first thing wrong in it.
//
// Not kept: the open message box (a save is never taken with one open, so
// no handler is ever half-run), the timers' generations (they only tell,
// within one tick, whether its handler re-armed the timer itself), and the
// design values (they come from the scenes themselves).
//
// Versions. The version counts the layout, not the game: raise it when a
// line changes its meaning or a line is added that an older build would
// misread, and the older build then refuses the save by its version instead
// of loading something else. A save names every scene and control, so a
// build whose scenes gained or lost a control refuses an older save as
// incomplete or as naming an unknown control, with no version change: a
// snapshot is exact or it is nothing.
#include "runtime/SaveState.h"

#include <algorithm>

#include "runtime/Controls.h"
#include "runtime/Runtime.h"
#include "runtime/SaveText.h"
#include "runtime/Scene.h"

namespace zorb {

namespace {

using namespace savetext;

const char* flag(bool value) { return value ? "True" : "False"; }

const char* loadName(int load) {
    static const char* const names[] = {"unloaded", "hidden", "visible"};
    return names[load];
}

int indexOf(const std::vector<Scene*>& scenes, const Scene* scene) {
    const auto it = std::find(scenes.begin(), scenes.end(), scene);
    return it == scenes.end() ? -1 : static_cast<int>(it - scenes.begin());
}

}  // namespace

// --- taking a snapshot -------------------------------------------------------

SaveState SaveState::capture(const Runtime& runtime) {
    if (runtime.messageBoxOpen()) throw SaveError("message box open");
    SaveState s;
    s.clock_ = runtime.now_;
    s.armCounter_ = runtime.armCounter_;
    s.draws_.assign(runtime.fixedDraws_.begin(), runtime.fixedDraws_.end());
    const auto& scenes = runtime.scenes();
    for (const Scene* scene : runtime.zOrder()) s.order_.push_back(indexOf(scenes, scene));
    for (const Scene* scene : scenes) {
        SceneState& ss = s.scenes_.emplace_back();
        ss.name = scene->name();
        ss.load = !scene->loaded() ? Load::Unloaded : scene->visible() ? Load::Visible : Load::Hidden;
        ss.caller = scene->caller() ? indexOf(scenes, scene->caller()) : -1;
        for (const Control* c : scene->controls()) {
            ControlState& cs = ss.controls.emplace_back();
            cs.name = c->name();
            cs.kind = c->kind();
            cs.visible = c->visible();
            switch (c->kind()) {
                case ControlKind::Image: {
                    const auto& image = static_cast<const Image&>(*c);
                    cs.left = image.left();
                    cs.top = image.top();
                    cs.text = image.picture();
                    break;
                }
                case ControlKind::Label: cs.text = static_cast<const Label&>(*c).caption(); break;
                case ControlKind::CommandButton: cs.text = static_cast<const CommandButton&>(*c).caption(); break;
                case ControlKind::TextBox: cs.text = static_cast<const TextBox&>(*c).text(); break;
                case ControlKind::Timer: {
                    const auto& timer = static_cast<const Timer&>(*c);
                    cs.interval = timer.interval_;
                    cs.armed = timer.armed_;
                    cs.due = timer.due_;
                    cs.armOrder = timer.armOrder_;
                    break;
                }
                case ControlKind::Line: break;
            }
        }
    }
    return s;
}

bool SaveState::hasLoaded(std::string_view scene) const {
    for (const SceneState& s : scenes_) {
        if (s.name == scene) return s.load != Load::Unloaded;
    }
    return false;
}

std::string SaveState::text() const {
    std::string out;
    auto line = [&out](std::string_view key, std::string_view value) {
        out.append(key).append(" ").append(value).append("\n");
    };
    out.append(kHeader).append("\n");
    line("clock", std::to_string(clock_));
    line("arm-counter", std::to_string(armCounter_));
    for (const int d : draws_) line("draw", std::to_string(d));
    for (const int i : order_) line("order", scenes_[i].name);
    for (const SceneState& ss : scenes_) {
        line(ss.name + ".State", loadName(static_cast<int>(ss.load)));
        if (ss.caller >= 0) line(ss.name + ".Caller", scenes_[ss.caller].name);
        for (const ControlState& cs : ss.controls) {
            const std::string p = ss.name + "." + cs.name + ".";
            switch (cs.kind) {
                case ControlKind::Image:
                    line(p + "Left", floatText(cs.left));
                    line(p + "Top", floatText(cs.top));
                    line(p + "Visible", flag(cs.visible));
                    line(p + "Picture", escape(cs.text));
                    break;
                case ControlKind::Label:
                case ControlKind::CommandButton:
                    line(p + "Caption", escape(cs.text));
                    line(p + "Visible", flag(cs.visible));
                    break;
                case ControlKind::TextBox:
                    line(p + "Text", escape(cs.text));
                    line(p + "Visible", flag(cs.visible));
                    break;
                case ControlKind::Timer:
                    line(p + "Interval", std::to_string(cs.interval));
                    if (cs.armed) {
                        line(p + "Due", std::to_string(cs.due));
                        line(p + "Order", std::to_string(cs.armOrder));
                    }
                    break;
                case ControlKind::Line: break;
            }
        }
    }
    for (const auto& [key, value] : host_) line("host " + key, escape(value));
    out.append("end\n");
    return out;
}

void SaveState::setHostValue(const std::string& key, const std::string& value) {
    if (!isKey(key)) throw SaveError("a host key is letters, digits, '.', '_' or '-'");
    if (firstInvalidUtf8(value) != std::string_view::npos || firstControl(value) != std::string_view::npos ||
        value.size() > kMaxTextBytes) {
        throw SaveError("a host value is one line of UTF-8 text");
    }
    host_[key] = value;
}

const std::string& SaveState::designText(const Control& control) {
    static const std::string none;
    switch (control.kind()) {
        case ControlKind::Image: return static_cast<const Image&>(control).designPicture_;
        case ControlKind::Label: return static_cast<const Label&>(control).designCaption_;
        case ControlKind::CommandButton: return static_cast<const CommandButton&>(control).designCaption_;
        case ControlKind::TextBox: return static_cast<const TextBox&>(control).designText_;
        case ControlKind::Timer:
        case ControlKind::Line: break;
    }
    return none;
}

// --- restoring ---------------------------------------------------------------

void SaveState::restore(Runtime& runtime) const {
    if (runtime.messageBoxOpen()) throw SaveError("message box open");
    const auto& scenes = runtime.scenes();
    bool same = scenes.size() == scenes_.size();
    for (std::size_t i = 0; same && i < scenes.size(); ++i) {
        same = scenes[i]->name() == scenes_[i].name && scenes[i]->controls().size() == scenes_[i].controls.size();
        for (std::size_t k = 0; same && k < scenes_[i].controls.size(); ++k) {
            same = scenes[i]->controls()[k]->kind() == scenes_[i].controls[k].kind;
        }
    }
    if (!same) throw SaveError("made for other scenes");

    // Nothing can fail from here on.
    for (Timer* t : runtime.armed_) t->armed_ = false;
    runtime.armed_.clear();
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        Scene& scene = *scenes[i];
        const SceneState& ss = scenes_[i];
        scene.loaded_ = ss.load != Load::Unloaded;
        scene.visible_ = ss.load == Load::Visible;
        scene.caller_ = ss.caller >= 0 ? scenes[ss.caller] : nullptr;
        for (std::size_t k = 0; k < ss.controls.size(); ++k) {
            Control& c = *scene.controls()[k];
            const SaveState::ControlState& cs = ss.controls[k];
            switch (c.kind()) {
                case ControlKind::Image: {
                    auto& image = static_cast<Image&>(c);
                    image.visible_ = cs.visible;
                    image.left_ = cs.left;
                    image.top_ = cs.top;
                    image.picture_ = cs.text;
                    break;
                }
                case ControlKind::Label: {
                    auto& label = static_cast<Label&>(c);
                    label.visible_ = cs.visible;
                    label.caption_ = cs.text;
                    break;
                }
                case ControlKind::CommandButton: {
                    auto& button = static_cast<CommandButton&>(c);
                    button.visible_ = cs.visible;
                    button.caption_ = cs.text;
                    break;
                }
                case ControlKind::TextBox: {
                    auto& box = static_cast<TextBox&>(c);
                    box.visible_ = cs.visible;
                    box.text_ = cs.text;
                    break;
                }
                case ControlKind::Timer: {
                    auto& timer = static_cast<Timer&>(c);
                    timer.interval_ = cs.interval;
                    timer.armed_ = cs.armed;
                    timer.due_ = cs.due;
                    timer.armOrder_ = cs.armOrder;
                    if (cs.armed) runtime.armed_.push_back(&timer);
                    break;
                }
                case ControlKind::Line: break;
            }
        }
    }
    runtime.now_ = clock_;
    runtime.armCounter_ = armCounter_;
    runtime.fixedDraws_.assign(draws_.begin(), draws_.end());
    runtime.zOrder_.clear();
    for (const int i : order_) runtime.zOrder_.push_back(scenes[i]);
    runtime.changed();
    runtime.touch();
}

}  // namespace zorb
