// Reading a save: every line checked as it comes, then the game as a whole,
// all before anything is applied (the format is described in SaveState.cpp).
#include <algorithm>
#include <set>

#include "runtime/Controls.h"
#include "runtime/Runtime.h"
#include "runtime/SaveState.h"
#include "runtime/SaveText.h"
#include "runtime/Scene.h"

namespace zorb {

namespace {

using namespace savetext;

// The header's leading part, up to and including the space before the version; a first line that
// starts with it but is not the full header is reported as a save of another version.
constexpr std::string_view kMagic = "zorbland-save ";

// One bit per property, so all the properties a control's lines have given fit in one unsigned
// mask (seen_), and a kind's allowed or required set is an OR of bits.
enum Property : unsigned {
    Left = 1 << 0,
    Top = 1 << 1,
    Visible = 1 << 2,
    Picture = 1 << 3,
    Caption = 1 << 4,
    Text = 1 << 5,
    Interval = 1 << 6,
    Due = 1 << 7,
    Order = 1 << 8,
};

struct PropertyName {
    Property property;
    std::string_view name;
};
// Serves both ways: readLine turns a property name into its bit here, and checkComplete walks it
// to name a missing property, so the first missing one is reported in this table's order.
constexpr PropertyName kProperties[] = {
    {Left, "Left"}, {Top, "Top"},           {Visible, "Visible"}, {Picture, "Picture"}, {Caption, "Caption"},
    {Text, "Text"}, {Interval, "Interval"}, {Due, "Due"},         {Order, "Order"},
};

// What a control of this kind keeps, and what of it every save must give.
unsigned propertiesOf(ControlKind kind) {
    // A Line gets 0, so any property line naming a Line control fails the mask test in
    // readSceneLine. The return after the switch covers a value outside the listed kinds.
    switch (kind) {
        case ControlKind::Image: return Left | Top | Visible | Picture;
        case ControlKind::Label:
        case ControlKind::CommandButton: return Caption | Visible;
        case ControlKind::TextBox: return Text | Visible;
        case ControlKind::Timer: return Interval | Due | Order;
        case ControlKind::Line: return 0;
    }
    return 0;
}
// Due and Order are written only for an armed timer, so they are never required. A Timer needs
// just Interval; an Image needs all four of its properties.
unsigned requiredOf(ControlKind kind) { return propertiesOf(kind) & ~(Due | Order); }

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// Reads a save line by line into a SaveState, checking each value as it
// comes, and the whole once every line is in.
class SaveReader {
public:
    // maxClock is the upper bound of the clock line: parse passes kMaxLoadClock and check passes
    // kMaxClock, so the two can accept different clocks.
    SaveReader(std::string_view text, const Runtime& runtime, long long maxClock)
        : text_(text), runtime_(runtime), maxClock_(maxClock) {}

    // The order matters: checkWhole proves there is a header and a final 'end' before the loop
    // relies on them; prepare sizes the per-scene tables that readLine indexes; the two whole-save
    // checks need every line read. The first problem throws SaveError. s_ is moved out, so each
    // reader is read once.
    SaveState read() {
        checkWhole();
        prepare();
        // checkWhole has already proved there is at least one newline, so this lands just past the
        // header line.
        std::size_t pos = text_.find('\n') + 1;  // past the header
        lineNo_ = 1;
        while (pos < text_.size()) {
            const std::size_t nl = text_.find('\n', pos);
            const std::string_view line =
                text_.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
            pos = nl == std::string_view::npos ? text_.size() : nl + 1;
            ++lineNo_;
            // A final 'end' with no newline after it sets pos to the size and passes. Any text
            // after an 'end' is refused here, including a second, later 'end' that checkWhole's
            // test of the last line lets through.
            if (line == "end") {
                if (pos < text_.size()) fail("'end' before the last line");
                break;
            }
            readLine(line);
        }
        // With lineNo_ at 0, fail adds no line prefix to what the whole-save checks report.
        lineNo_ = 0;
        checkComplete();
        checkGame();
        return std::move(s_);
    }

private:
    using Load = SaveState::Load;

    [[noreturn]] void fail(const std::string& reason) const {
        throw SaveError(lineNo_ > 0 ? "line " + std::to_string(lineNo_) + ": " + reason : reason);
    }

    // What can be told before the lines are read one by one.
    void checkWhole() {
        if (text_.empty()) fail("the file is empty");
        // The size bound comes before the UTF-8 scan, so an oversized file is refused without
        // scanning it.
        if (text_.size() > kMaxSaveBytes) fail("too large to be a save");
        const std::string_view header = SaveState::kHeader;
        // With no newline at all, the first line is the whole text.
        const std::string_view first = text_.substr(0, text_.find('\n'));
        // A header followed by a lone CR is named as a line-end problem rather than as a foreign
        // file.
        if (first.size() == header.size() + 1 && first.substr(0, header.size()) == header && first.back() == '\r') {
            fail("Windows line ends (CR LF); a save has LF alone");
        }
        if (first != header) {
            if (first.substr(0, kMagic.size()) == kMagic) {
                long long n = 0;
                // Only a first line that is the magic prefix plus a whole number from 0 to 999999
                // is reported by version; anything else falls through to the generic refusal.
                if (parseInteger(first.substr(kMagic.size()), 0, 999999, n)) {
                    fail("a version " + std::to_string(n) + " save; this game reads version " +
                         std::string(header.substr(kMagic.size())));
                }
            }
            fail("not a ZORBLAND save: its first line is not '" + std::string(header) + "'");
        }
        if (const std::size_t bad = firstInvalidUtf8(text_); bad != std::string_view::npos) {
            // The bad byte's line is one more than the newlines before it.
            lineNo_ = 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + bad, '\n'));
            fail("not valid UTF-8");
        }
        std::string_view body = text_;
        // Only one trailing newline is dropped, so a file ending in a blank line still fails the
        // last-line test.
        if (!body.empty() && body.back() == '\n') body.remove_suffix(1);
        const auto lastBreak = body.rfind('\n');
        if (lastBreak == std::string_view::npos || body.substr(lastBreak + 1) != "end") {
            if (const auto end = text_.find("\nend\n"); end != std::string_view::npos) {
                lineNo_ = 2 + static_cast<int>(std::count(text_.begin(), text_.begin() + end, '\n'));
                fail("'end' before the last line");
            }
            fail("cut short (the last line is not 'end')");
        }
    }

    // Builds one SceneState per runtime scene and one ControlState per control in the runtime's
    // own order, so scene and control indexes found later through the runtime address s_ and seen_
    // directly. Every Image's design picture becomes an allowed Picture value.
    void prepare() {
        const auto& scenes = runtime_.scenes();
        s_.scenes_.resize(scenes.size());
        seen_.resize(scenes.size());
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            s_.scenes_[i].name = scenes[i]->name();
            for (const Control* c : scenes[i]->controls()) {
                SaveState::ControlState& cs = s_.scenes_[i].controls.emplace_back();
                cs.name = c->name();
                cs.kind = c->kind();
                if (c->kind() == ControlKind::Image) pictures_.insert(SaveState::designText(*c));
            }
            seen_[i].resize(scenes[i]->controls().size());
        }
        stateSeen_.assign(scenes.size(), false);
        callerSeen_.assign(scenes.size(), false);
        inOrder_.assign(scenes.size(), false);
    }

    void readLine(std::string_view line) {
        // The key ends at the first space and the value is all that follows, spaces included; a
        // line with no space has an empty value.
        const auto space = line.find(' ');
        const std::string_view key = line.substr(0, space);
        const std::string_view value = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
        if (!isKey(key)) fail("not a line of a save");

        if (key == "clock") {
            once(clockSeen_, "clock");
            s_.clock_ = integer(value, 0, maxClock_, "clock");
        } else if (key == "arm-counter") {
            once(counterSeen_, "arm-counter");
            s_.armCounter_ = integer(value, 0, SaveState::kMaxCount, "arm-counter");
        } else if (key == "draw") {
            // Tested before the push, so at most kMaxDraws draws are kept.
            if (s_.draws_.size() >= SaveState::kMaxDraws) fail("more fixed draws than a game queues");
            s_.draws_.push_back(static_cast<int>(integer(value, 1, 4, "draw")));
        } else if (key == "order") {
            // sceneIndex refuses unknown names, and inOrder_ refuses a scene named twice; order_
            // keeps the lines' order, which the format gives as front first.
            const int i = sceneIndex(value);
            if (inOrder_[i]) fail("order names " + std::string(value) + " twice");
            inOrder_[i] = true;
            s_.order_.push_back(i);
        } else if (key == "host") {
            // The host key ends at the value's first space; the rest, possibly empty, is the host
            // text, read with no line breaks allowed.
            const auto gap = value.find(' ');
            const std::string hostKey(value.substr(0, gap));
            if (!isKey(hostKey)) fail("a host line needs a key");
            // A repeated key is reported before the count limit, and the limit is tested before
            // insertion, so at most kMaxHostValues are kept.
            if (s_.host_.count(hostKey)) fail("host " + hostKey + " given twice");
            if (s_.host_.size() >= SaveState::kMaxHostValues) fail("more host lines than a window keeps");
            s_.host_[hostKey] =
                text(gap == std::string_view::npos ? std::string_view{} : value.substr(gap + 1), false, "host " + hostKey);
        } else {
            readSceneLine(key, value);
        }
    }

    // SCENE.PROPERTY or SCENE.CONTROL.PROPERTY
    void readSceneLine(std::string_view key, std::string_view value) {
        // The key splits at its first dot into a scene and the rest; a rest with no further dot is
        // a scene property, otherwise CONTROL.PROPERTY split at the next dot.
        const auto dot = key.find('.');
        if (dot == std::string_view::npos) fail("unknown line '" + std::string(key) + "'");
        const int i = sceneIndex(key.substr(0, dot));
        const Scene& scene = *runtime_.scenes()[i];
        SaveState::SceneState& ss = s_.scenes_[i];
        const std::string_view rest = key.substr(dot + 1);
        const auto dot2 = rest.find('.');
        if (dot2 == std::string_view::npos) {
            if (rest == "State") {
                once(stateSeen_[i], key);
                if (value == "unloaded") ss.load = Load::Unloaded;
                else if (value == "hidden") ss.load = Load::Hidden;
                else if (value == "visible") ss.load = Load::Visible;
                else fail(std::string(key) + " is not unloaded, hidden or visible");
            } else if (rest == "Caller") {
                once(callerSeen_[i], key);
                // Only the name is checked here; whether caller and called scene are both loaded,
                // and distinct, is checked in checkComplete once every State is known.
                ss.caller = sceneIndex(value);
            } else {
                fail(scene.name() + " has no property '" + std::string(rest) + "'");
            }
            return;
        }

        const std::string_view controlName = rest.substr(0, dot2);
        const std::string_view propName = rest.substr(dot2 + 1);
        const Control* control = scene.findControl(controlName);
        if (!control) fail(scene.name() + " has no control '" + std::string(controlName) + "'");
        // The control's position in the scene, which matches its ControlState in ss.controls
        // because prepare built that list in the same order.
        const auto k = static_cast<std::size_t>(
            std::find(scene.controls().begin(), scene.controls().end(), control) - scene.controls().begin());
        // An unknown property name leaves 0, whose AND with any kind's mask is 0, so it is
        // reported as no such property rather than passing.
        unsigned property = 0;
        for (const auto& p : kProperties) {
            if (p.name == propName) property = p.property;
        }
        if (!(property & propertiesOf(control->kind()))) {
            fail(scene.name() + "." + control->name() + " has no property '" + std::string(propName) + "'");
        }
        // Repeats are caught per control and per property bit.
        once(seen_[i][k], property, key);

        SaveState::ControlState& cs = ss.controls[k];
        const std::string name(key);
        switch (property) {
            case Left: cs.left = position(value, name); break;
            case Top: cs.top = position(value, name); break;
            case Visible: cs.visible = boolean(value, name); break;
            case Picture:
                cs.text = text(value, false, name);
                // The decoded picture must be one that some Image of the game is designed with,
                // not necessarily this Image's own.
                if (!pictures_.count(cs.text)) fail(name + ": the game has no picture '" + cs.text + "'");
                break;
            case Caption:
            case Text:
                // A line break only where the game's own text for it has one.
                cs.text = text(value, SaveState::designText(*control).find('\n') != std::string::npos, name);
                break;
            case Interval: cs.interval = static_cast<int>(integer(value, 0, SaveState::kMaxInterval, name)); break;
            case Due:
                // A Due line alone marks the timer armed. Its range here is only a coarse bound;
                // the test against the clock waits for checkComplete, since the clock line may
                // come later.
                cs.armed = true;
                cs.due = integer(value, 1, SaveState::kMaxClock + SaveState::kMaxInterval, name);
                break;
            case Order: cs.armOrder = integer(value, 1, SaveState::kMaxCount, name); break;
        }
    }

    // Everything is there, and it all fits together as the runtime keeps it.
    void checkComplete() {
        // Running after all lines lets them come in any order.
        if (!clockSeen_) fail("the clock is missing");
        if (!counterSeen_) fail("arm-counter is missing");
        const auto& scenes = runtime_.scenes();
        std::vector<std::pair<long long, std::string>> orders;
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            const SaveState::SceneState& ss = s_.scenes_[i];
            const std::string& name = ss.name;
            const bool loaded = ss.load != Load::Unloaded;
            if (!stateSeen_[i]) fail(name + ".State is missing");
            // A scene is in the window order exactly when it is loaded.
            if (loaded != inOrder_[i]) {
                fail(loaded ? name + " is loaded but not in the window order"
                            : "the window order names " + name + ", which is not loaded");
            }
            if (ss.caller >= 0) {
                // A Caller is kept only when the scene itself is loaded, its caller is loaded, and
                // the two differ.
                if (!loaded || s_.scenes_[ss.caller].load == Load::Unloaded || ss.caller == static_cast<int>(i)) {
                    fail(name + ".Caller: a called scene and its caller are two loaded scenes");
                }
            }
            for (std::size_t k = 0; k < ss.controls.size(); ++k) {
                const SaveState::ControlState& cs = ss.controls[k];
                const std::string control = name + "." + cs.name;
                // Required bits not yet seen; kProperties then names the first such in its own
                // order.
                const unsigned missing = requiredOf(cs.kind) & ~seen_[i][k];
                if (missing) {
                    for (const auto& p : kProperties) {
                        if (missing & p.property) fail(control + "." + std::string(p.name) + " is missing");
                    }
                }
                // Due and Order come as a pair or not at all.
                const unsigned armedBy = seen_[i][k] & (Due | Order);
                if (armedBy == Due) fail(control + ".Order is missing");
                if (armedBy == Order) fail(control + ".Due is missing");
                if (!cs.armed) continue;
                // As the runtime arms a timer: only on a loaded scene, with an
                // interval, due within one interval of now and after now (every
                // tick due up to now has run), counted by the arm counter.
                if (!loaded) fail(control + " is armed on a scene that is not loaded");
                if (cs.interval <= 0) fail(control + " is armed with no interval");
                // Due must lie after the clock and at most one interval past it: with clock 72000
                // and interval 50, 72001 to 72050 pass, while 72000 and 72051 fail.
                if (cs.due <= s_.clock_ || cs.due > s_.clock_ + cs.interval) {
                    fail(control + ".Due is not within one interval after the clock");
                }
                if (cs.armOrder > s_.armCounter_) fail(control + ".Order is beyond arm-counter");
                orders.emplace_back(cs.armOrder, control);
            }
        }
        // Sorting the pairs puts equal arming orders side by side, so one pass over neighbours
        // finds any shared order.
        std::sort(orders.begin(), orders.end());
        for (std::size_t j = 1; j < orders.size(); ++j) {
            if (orders[j].first == orders[j - 1].first) {
                fail(orders[j - 1].second + " and " + orders[j].second + " share one arming order");
            }
        }
    }

    // The game as a whole, as its own play leaves it (runtime/SaveRules.h).
    void checkGame() {
        // Each check below is skipped by empty rules: an empty store name, empty lists, no called
        // scenes.
        const SaveRules& rules = runtime_.saveRules();
        std::vector<std::string> loaded, shown;
        for (const SaveState::SceneState& ss : s_.scenes_) {
            if (ss.load == Load::Unloaded) continue;
            loaded.push_back(ss.name);
            // The store never counts as shown, so a game showing only the store fails the next
            // test.
            if (ss.load == Load::Visible && ss.name != rules.store) shown.push_back(ss.name);
        }
        // A save with no scene loaded at all passes this test.
        if (!loaded.empty() && shown.empty()) fail("no scene of the game is shown");
        if (!rules.store.empty()) {
            const SaveState::SceneState* store = scene(rules.store);
            if (store && store->load == Load::Hidden) fail(rules.store + " is loaded hidden, which the game never does");
            // The store may be unloaded only while every loaded scene is the opening; the store's
            // own state is known to be unloaded here, so it is not among them.
            if (store && store->load == Load::Unloaded &&
                std::any_of(loaded.begin(), loaded.end(), [&](const std::string& n) { return n != rules.opening; })) {
                fail(rules.store + ", the game's store, is not loaded");
            }
        }
        // The first loaded exclusive scene is remembered; a second one fails.
        std::string exclusive;
        for (const std::string& name : loaded) {
            if (!contains(rules.exclusive, name)) continue;
            if (!exclusive.empty()) fail(exclusive + " and " + name + " are loaded together; the game has one at a time");
            exclusive = name;
        }
        // An alone scene may share the screen only with the store.
        for (const std::string& name : loaded) {
            if (!contains(rules.alone, name)) continue;
            for (const std::string& other : loaded) {
                if (other != name && other != rules.store) fail(name + " is loaded beside " + other + "; it comes alone");
            }
        }
        for (const SaveRules::Called& called : rules.called) checkCalled(called);
    }

    // Skipped when the called scene is not in the save or not loaded, or the field is not one of
    // its controls. The field's saved text must be one of the listed codes; for a code whose scene
    // stays open beneath, that scene must be loaded and be exactly this scene's Caller.
    void checkCalled(const SaveRules::Called& called) {
        const SaveState::SceneState* ss = scene(called.scene);
        if (!ss || ss->load == Load::Unloaded) return;
        const Scene& scene = *runtime_.findScene(called.scene);
        const Control* field = scene.findControl(called.field);
        if (!field) return;
        const auto k = static_cast<std::size_t>(
            std::find(scene.controls().begin(), scene.controls().end(), field) - scene.controls().begin());
        const std::string& code = ss->controls[k].text;
        const auto back = std::find_if(called.returns.begin(), called.returns.end(),
                                       [&](const SaveRules::Return& r) { return r.code == code; });
        if (back == called.returns.end()) {
            fail(called.scene + "." + called.field + ": '" + code + "' is no return code of " + called.scene);
        }
        if (!back->callerOpen) return;
        const SaveState::SceneState* caller = this->scene(back->scene);
        if (!caller || caller->load == Load::Unloaded || ss->caller < 0 || &s_.scenes_[ss->caller] != caller) {
            fail(called.scene + " goes back to " + back->scene + ", which is not its caller here");
        }
    }

    // Linear search by name over the save's scenes; null when none matches.
    const SaveState::SceneState* scene(const std::string& name) const {
        for (const SaveState::SceneState& ss : s_.scenes_) {
            if (ss.name == name) return &ss;
        }
        return nullptr;
    }

    // The index is the scene's place in the runtime's list, which is also its index in s_.scenes_,
    // inOrder_ and seen_.
    int sceneIndex(std::string_view name) {
        if (!isKey(name)) fail("a scene name is missing");
        const Scene* scene = runtime_.findScene(name);
        if (!scene) fail("unknown scene '" + std::string(name) + "'");
        const auto& scenes = runtime_.scenes();
        return static_cast<int>(std::find(scenes.begin(), scenes.end(), scene) - scenes.begin());
    }

    // Taken as Flag&& so it binds both a bool member and the temporary reference a
    // std::vector<bool> element yields, and writes through either.
    template <class Flag>
    void once(Flag&& seen, std::string_view key) {
        if (seen) fail(std::string(key) + " given twice");
        seen = true;
    }
    void once(unsigned& seen, unsigned property, std::string_view key) {
        if (seen & property) fail(std::string(key) + " given twice");
        seen |= property;
    }

    // Both bounds are inclusive, as the message says.
    long long integer(std::string_view value, long long lo, long long hi, std::string_view what) {
        long long n = 0;
        if (!parseInteger(value, lo, hi, n)) {
            fail(std::string(what) + " is not a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        }
        return n;
    }
    float position(std::string_view value, const std::string& what) {
        float f = 0;
        // Whatever parseFloat refuses is reported as not finite; the range bound applies after
        // parsing.
        if (!parseFloat(value, f)) fail(what + " is not a finite number");
        if (f < -SaveState::kMaxPosition || f > SaveState::kMaxPosition) fail(what + " is far off any scene");
        return f;
    }
    // Only these exact spellings are read; "true" or "1" fail.
    bool boolean(std::string_view value, const std::string& what) {
        if (value == "True") return true;
        if (value == "False") return false;
        fail(what + " is not True or False");
    }
    // A text, checked as it will be used: after its escapes are decoded.
    std::string text(std::string_view value, bool lineBreaks, const std::string& what) {
        std::string out;
        if (!unescape(value, out)) fail(what + ": a raw control character or a broken escape");
        if (out.size() > SaveState::kMaxTextBytes) {
            fail(what + " is longer than any text of the game (" + std::to_string(out.size()) + " bytes)");
        }
        if (firstInvalidUtf8(out) != std::string::npos) fail(what + " is not valid UTF-8");
        for (std::string_view rest = out;;) {
            const std::size_t at = firstControl(rest);
            if (at == std::string_view::npos) break;
            if (!(lineBreaks && rest[at] == '\n')) fail(what + " holds a control character");
            rest.remove_prefix(at + 1);
        }
        return out;
    }

    // A view only: the text must outlive the reader. In check the temporary from text() lasts
    // until read returns, within the same expression.
    std::string_view text_;
    const Runtime& runtime_;
    long long maxClock_;
    // Filled by prepare and the lines, then moved out by read.
    SaveState s_;
    int lineNo_ = 0;
    bool clockSeen_ = false;
    bool counterSeen_ = false;
    std::vector<bool> stateSeen_;
    std::vector<bool> callerSeen_;
    std::vector<std::vector<unsigned>> seen_;  // properties given, per control
    std::vector<bool> inOrder_;
    std::set<std::string> pictures_;  // every picture an image of the game is designed with
};

// Reading a file bounds the clock by kMaxLoadClock.
SaveState SaveState::parse(std::string_view text, const Runtime& runtime) {
    return SaveReader(text, runtime, kMaxLoadClock).read();
}

// Writes this state as text and reads it back under the same rules as a file, but with kMaxClock
// as the clock bound; the result is dropped and only a thrown SaveError reports a problem.
void SaveState::check(const Runtime& runtime) const { SaveReader(text(), runtime, kMaxClock).read(); }

}  // namespace zorb
