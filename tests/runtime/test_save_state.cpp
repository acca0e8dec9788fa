// Save states: what a snapshot brings back, the text it is kept in, and
// every kind of bad save refused with the game
// left exactly as it was. (That a loaded game goes on exactly as the one it
// was saved from, over whole random games, is tests/play/save_determinism.)
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "harness/Harness.h"
#include "RecordingHost.h"
#include "runtime/Controls.h"
#include "runtime/Runtime.h"
#include "runtime/SaveState.h"

namespace zorb {
namespace {

namespace fs = std::filesystem;

using QuietHost = test::RecordingHost;

// A scene that notes what its handlers do.
class Probe : public Scene {
public:
    // Both scenes of a World are Probes; name() goes into every note, so ticks of SceneA and
    // SceneB can be told apart in the one shared trace.
    Probe(Runtime& rt, const char* name) : Scene(rt, name, {1000, 1000}, {}) {}
    TextBox Text1{this, 1, {0, 0, 100, 100}, "design"};
    Label Label1{this, 1, {0, 0, 100, 100}, "0"};
    CommandButton Command1{this, 1, {0, 0, 100, 100}, "OK", &Probe::Command1_Click};
    // The design caption already holds a line break, which is what lets a restored "line\nbreak"
    // through here while a break in the other fields is refused.
    Label Label2{this, 2, {0, 0, 100, 100}, "design\nline"};
    Image Image1{this, 1, {15, 30, 100, 100}, "pic"};
    Timer Timer1{this, 1, 0, &Probe::Timer1_Timer};
    Timer Timer2{this, 2, 0, &Probe::Timer2_Timer};
    Timer Timer3{this, 3, 0, &Probe::Timer3_Timer};
    // Left null, note records nothing; World points both scenes at its own trace.
    std::vector<std::string>* trace = nullptr;
    std::function<void()> on1;

private:
    void note(const std::string& what) {
        if (trace) trace->push_back(std::to_string(runtime().now()) + " " + name() + " " + what);
    }
    // Load and activate are noted so that a restore that ran either handler would show in the
    // trace.
    void Form_Load() override { note("load"); }
    void Form_Activate() override { note("activate"); }
    void Command1_Click() { note("click"); }
    void Timer1_Timer() {
        note("t1");
        if (on1) on1();
    }
    void Timer2_Timer() { note("t2"); }
    void Timer3_Timer() { note("t3"); }
};

// Two runtimes of the same scenes: the one a save is taken from, and the
// one it is loaded into.
struct World {
    // Each World owns its host and runtime, so two Worlds are separate games with the same scenes:
    // one to save from and one to load into.
    QuietHost host;
    Runtime rt{host};
    Probe a{rt, "SceneA"};
    Probe b{rt, "SceneB"};
    std::vector<std::string> trace;
    World() {
        a.trace = &trace;
        b.trace = &trace;
    }
};

// Goes through the save text rather than handing the snapshot object across, so every test using
// it also checks writing and parsing.
void copyInto(World& from, World& to) {
    SaveState::parse(SaveState::capture(from.rt).text(), to.rt).restore(to.rt);
}

TEST(SaveState, TextsComeBackExactlyAndNeverSpillOntoAnotherLine) {
    const std::string texts[] = {
        "",
        "  spaces before and after  ",
        "a back\\slash, a \\n that is not a newline, and one at the end\\",
        "ポッチーは目の前が真っ暗になった！",
        "\U0001F600 beyond the basic plane",
        std::string(SaveState::kMaxTextBytes, 'x'),
    };
    // The same game with plain texts: as many lines as any of the others.
    World plain;
    // Baseline: the same game with plain texts and a host value, whose newline count every
    // odd-text save must match, showing that escaping kept each value on its own line.
    plain.a.show();
    SaveState plainState = SaveState::capture(plain.rt);
    plainState.setHostValue("note", "plain");
    const std::string plainText = plainState.text();
    const auto plainLines = std::count(plainText.begin(), plainText.end(), '\n');

    for (const std::string& text : texts) {
        World from, to;
        from.a.show();
        from.a.Text1.setText(text);
        from.a.Label1.setCaption(text);
        // A line break stays where the design text has one.
        from.a.Label2.setCaption("line\nbreak");
        from.a.Command1.setCaption(text);
        // Host values travel in the same save text, so each odd text is tried as one of them too.
        SaveState s = SaveState::capture(from.rt);
        s.setHostValue("note", text);
        const std::string saved = s.text();
        EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), plainLines) << text;
        EXPECT_EQ(saved.find('\r'), std::string::npos) << text;
        const SaveState loaded = SaveState::parse(saved, to.rt);
        loaded.restore(to.rt);
        EXPECT_EQ(to.a.Text1.text(), text);
        EXPECT_EQ(to.a.Label1.caption(), text);
        EXPECT_EQ(to.a.Label2.caption(), "line\nbreak");
        EXPECT_EQ(to.a.Command1.caption(), text);
        EXPECT_EQ(loaded.hostValues().at("note"), text);
    }
}

// What the game never holds is saved escaped, one value a line, and then
// refused on loading with the value it is in: a control character (a line
// break where the design has none), a picture the game does not have, a
// text longer than any of the game's.
TEST(SaveState, ValuesTheGameNeverHoldsAreRefusedAfterTheirEscapes) {
    // label names the case, change puts the bad value into SceneA, and why is a fragment that the
    // refusal reason must contain.
    struct Case {
        std::string label;
        std::function<void(Probe&)> change;
        std::string why;
    };
    const std::vector<Case> cases = {
        {"a line break in a value field", [](Probe& p) { p.Text1.setText("1\n3000 show Form3"); }, "SceneA.Text1.Text holds a control character"},
        {"a carriage return in a caption", [](Probe& p) { p.Label1.setCaption("a\rb"); }, "SceneA.Label1.Caption holds a control character"},
        {"a NUL", [](Probe& p) { p.Command1.setCaption(std::string("a\0b", 3)); }, "Command1.Caption holds a control character"},
        {"an escape sequence", [](Probe& p) { p.Label2.setCaption("\x1b[31m"); }, "Label2.Caption holds a control character"},
        {"a C1 control", [](Probe& p) { p.Label1.setCaption("\xc2\x85"); }, "holds a control character"},
        {"bytes that are not UTF-8", [](Probe& p) { p.Label1.setCaption("\xff\xfe"); }, "not valid UTF-8"},
        {"an overlong NUL", [](Probe& p) { p.Text1.setText("\xc0\x80"); }, "not valid UTF-8"},
        {"a picture the game lacks", [](Probe& p) { p.Image1.setPicture("nope"); }, "SceneA.Image1.Picture: the game has no picture 'nope'"},
        {"a path for a picture", [](Probe& p) { p.Image1.setPicture("../../../../tmp/x"); }, "no picture '../../../../tmp/x'"},
        {"a long caption", [](Probe& p) { p.Label1.setCaption(std::string(400000, 'x')); }, "SceneA.Label1.Caption is longer than any text of the game"},
    };
    for (const Case& c : cases) {
        World from, to;
        from.a.show();
        // Both games start from the same plain state before the change, so the save differs from
        // the target game only by the one bad value.
        copyInto(from, to);
        // Newline count before the change, which the save holding the escaped bad value must keep.
        const std::string plain = SaveState::capture(from.rt).text();
        c.change(from.a);
        const std::string saved = SaveState::capture(from.rt).text();
        // Still one value a line.
        EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), std::count(plain.begin(), plain.end(), '\n'))
            << c.label;
        try {
            // Parsing alone must already refuse; reaching the next line means the value got in.
            SaveState::parse(saved, to.rt);
            ADD_FAILURE() << c.label << ": loaded";
        } catch (const SaveError& e) {
            // The reason must contain the fragment; several fragments include the scene and
            // control, so the field at fault has to be named.
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << c.label << ": " << e.what();
        }
        // check on a capture of the changed game must throw too, so the bad value is reported when
        // saving and not only when loading.
        EXPECT_THROW(SaveState::capture(from.rt).check(from.rt), SaveError) << c.label << ": not said on saving";
    }
}

TEST(SaveState, PositionsComeBackToTheBit) {
    // Chosen to test exactness: a decimal with no exact float, a tiny value, 2^24, a large value,
    // negative zero and a repeating third.
    const float positions[] = {0.1f, -123.456f, 1e-7f, 16777216.0f, 1e9f, -0.0f, 1.0f / 3.0f};
    for (const float p : positions) {
        World from, to;
        from.a.show();
        // Left gets p and top gets -p, so the sign of zero is checked both ways.
        from.a.Image1.move(p, -p);
        copyInto(from, to);
        // Bit patterns are compared because -0.0 compares equal to 0.0 as floats, so only the bits
        // show a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(to.a.Image1.left()), std::bit_cast<std::uint32_t>(p)) << p;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(to.a.Image1.top()), std::bit_cast<std::uint32_t>(-p)) << p;
    }
}

TEST(SaveState, TicksDueTogetherKeepTheirArmingOrderAndLaterArmsComeAfterThem) {
    World from, to;
    from.a.show();
    from.a.Timer3.setInterval(100);  // due 100, armed first
    from.a.Timer2.setInterval(100);  // due 100, armed second
    // The 40 ms wait makes Timer1's 60 ms interval land on the same due time of 100 as the other
    // two.
    from.rt.advance(40);
    from.a.Timer1.setInterval(60);   // due 100 as well, armed last
    copyInto(from, to);
    // Armed after the load, also due at 100: it must come after all three,
    // which it does only if the arm counter came back with them.
    to.b.show();
    to.b.Timer1.setInterval(60);
    // Cleared so that only ticks after the load are counted.
    to.trace.clear();
    // From 40 to 100, where all four are due.
    to.rt.advance(60);
    EXPECT_EQ(to.trace, (std::vector<std::string>{"100 SceneA t3", "100 SceneA t2", "100 SceneA t1",
                                                  "100 SceneB t1"}));
}

TEST(SaveState, ALoadRunsNoHandlerWritesNoLineAndWipesOutTheGameItReplaces) {
    World from, to;
    from.a.show();
    // SceneB is shown last, so it is in front in the saved order.
    from.b.show();
    from.a.Text1.setText("kept");
    from.a.Label1.hide();
    from.rt.advance(500);  // the clock, and no timer running

    // The target game is changed first, so the checks below show that the load replaced it rather
    // than merging into it.
    to.b.show();
    to.b.Timer1.setInterval(10);  // would tick if the load left it armed
    to.trace.clear();
    to.host.log_.clear();
    copyInto(from, to);

    EXPECT_TRUE(to.trace.empty());  // no Form_Load, no Form_Activate
    EXPECT_TRUE(to.host.log_.empty());
    // The clock comes from the save, not from the target's own time.
    EXPECT_EQ(to.rt.now(), 500);
    ASSERT_EQ(to.rt.zOrder().size(), 2u);
    EXPECT_EQ(to.rt.zOrder()[0], &to.b);
    EXPECT_EQ(to.rt.zOrder()[1], &to.a);
    EXPECT_EQ(to.a.Text1.text(), "kept");
    EXPECT_FALSE(to.a.Label1.visible());
    EXPECT_TRUE(to.rt.runningTimers().empty());
    // No due time at all: SceneB's Timer1, armed before the load, is gone, and the 1000 ms below
    // confirm that nothing ticks.
    EXPECT_FALSE(to.rt.nextDue());
    to.rt.advance(1000);
    EXPECT_TRUE(to.trace.empty());
}

TEST(SaveState, FixedDrawsStillQueuedComeOutAfterTheLoad) {
    World from, to;
    // Draws fixed in the saved game and not yet drawn; the target's own fixed 4 must not come out
    // ahead of them.
    from.rt.fixNextDraw(3);
    from.rt.fixNextDraw(1);
    to.rt.fixNextDraw(4);
    copyInto(from, to);
    EXPECT_EQ(to.rt.draw(), 3);
    EXPECT_EQ(to.rt.draw(), 1);
}

TEST(SaveState, ACalledSceneStillClosesWithItsCallerAfterALoad) {
    World from, to;
    from.a.show();
    from.b.show();
    // closeWith ties SceneB to SceneA; the restore must keep both the caller pointer and the rule
    // that unloading SceneA unloads SceneB too.
    from.b.closeWith(from.a);
    copyInto(from, to);
    EXPECT_EQ(to.b.caller(), &to.a);
    to.a.unload();
    EXPECT_FALSE(to.b.loaded());
}

TEST(SaveState, NoSaveIsTakenOrLoadedWhileAMessageBoxIsOpen) {
    World from, to;
    from.a.show();
    // Saved before any box is open, so only the open box can be the reason the load below is
    // refused.
    const std::string saved = SaveState::capture(from.rt).text();

    std::string captureError, restoreError;
    to.a.show();
    to.a.Text1.setText("in the box");
    // duringBox runs while msgbox holds the box open, so both attempts happen inside it.
    to.host.duringBox = [&] {
        try {
            SaveState::capture(to.rt);
        } catch (const SaveError& e) {
            captureError = e.what();
        }
        try {
            SaveState::parse(saved, to.rt).restore(to.rt);
        } catch (const SaveError& e) {
            restoreError = e.what();
        }
    };
    to.rt.msgbox("hello");
    EXPECT_EQ(captureError, "message box open");
    EXPECT_EQ(restoreError, "message box open");
    // The text set before the box survives, so the refused restore applied nothing.
    EXPECT_EQ(to.a.Text1.text(), "in the box");
}

TEST(SaveState, HostValuesNeedAKeyThatFitsOnTheLine) {
    SaveState s;
    // Each of these keys is refused, as is a value that is not valid UTF-8; a dotted key with a
    // plain value is kept as given.
    for (const char* key : {"", "window Form3", "key\n", "ウィンドウ"}) {
        EXPECT_THROW(s.setHostValue(key, "1"), SaveError) << key;
    }
    EXPECT_THROW(s.setHostValue("window.Form3", "\xff"), SaveError);
    s.setHostValue("window.Form3", "120 40");
    EXPECT_EQ(s.hostValues().at("window.Form3"), "120 40");
}

// --- bad files, against the real game --------------------------------------

// Everything a player or a handler could observe, through the public
// interface only, so that it does not lean on the code it checks.
std::string fullDump(const Runtime& rt) {
    // First line: the clock, the box flag and the next due time, with -1 for none; bools print as
    // 0 or 1.
    std::ostringstream out;
    out << "now " << rt.now() << " box " << rt.messageBoxOpen() << " next "
        << rt.nextDue().value_or(-1) << "\norder";
    for (const Scene* s : rt.zOrder()) out << ' ' << s->name();
    out << "\nrunning";
    // Running timers are listed in the runtime's own order, so a load that reordered them would
    // change the dump.
    for (const Timer* t : rt.runningTimers()) out << ' ' << t->scene().name() << '.' << t->name();
    out << '\n';
    for (const Scene* s : rt.scenes()) {
        // The loaded and visible flags run together as two digits, followed by the caller's name
        // or - for none.
        out << s->name() << ' ' << s->loaded() << s->visible() << ' '
            << (s->caller() ? s->caller()->name() : "-") << '\n';
        for (const Control* c : s->controls()) {
            out << ' ' << c->name() << ' ' << c->visible();
            if (const auto* i = dynamic_cast<const Image*>(c)) {
                // Positions are written as bit patterns, so -0.0 and a change in the last bit both
                // show.
                out << ' ' << std::bit_cast<std::uint32_t>(i->left()) << ' '
                    << std::bit_cast<std::uint32_t>(i->top()) << ' ' << i->picture();
            } else if (const auto* l = dynamic_cast<const Label*>(c)) {
                out << ' ' << l->caption();
            } else if (const auto* b = dynamic_cast<const CommandButton*>(c)) {
                out << ' ' << b->caption();
            } else if (const auto* x = dynamic_cast<const TextBox*>(c)) {
                out << ' ' << x->text();
            } else if (const auto* t = dynamic_cast<const Timer*>(c)) {
                // Interval and whether the timer is running: a stopped timer with an interval
                // differs from an armed one.
                out << ' ' << t->interval() << ' ' << t->running();
            }
            out << '\n';
        }
    }
    return out.str();
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each newline and adds no empty entry after a final one, so
    // joinLines(splitLines(t)) gives t back when t ends with a newline.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    // Every line, the last included, gets a newline, as a whole save has.
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// A real save: a house with the item box called over it, its timers
// running, two draws fixed in advance. Then the game moves on, so that a
// load that changed anything would show.
class BadSaves : public ::testing::Test {
protected:
    // The real game, driven by clicks and waits.
    test::Harness h;
    std::string saved;
    std::vector<std::string> lines;
    std::string moved;  // the full dump of the game after it moved on

    void SetUp() override {
        h.startAt("Form7");
        ASSERT_EQ(h.click("Form7.Command5"), ClickResult::Delivered);  // ◎: the item box
        ASSERT_EQ(h.click("Form7.Command1"), ClickResult::Delivered);  // ↑: a step under way
        // Two draws fixed in advance and still queued when the save is taken.
        h.draw(3);
        h.draw(2);
        // 5 ms in, so the clock and due times in the save are the ones
        // TheRealSaveHasWhatTheseCasesBreak looks for.
        h.wait(5);
        saved = SaveState::capture(h.runtime).text();
        lines = splitLines(saved);
        // The game moves on in time and in its store, so moved differs from the saved game, and
        // any part of a refused load that got applied would show.
        h.wait(1234);
        h.setStore(5, "777");
        moved = fullDump(h.runtime);
    }

    // Loading `text` is refused with a reason containing `why`, and the
    // game is exactly as it was.
    void expectRefused(const std::string& text, const std::string& why, const std::string& label) {
        // Parse and restore together, as a real load does; a refusal from either counts.
        try {
            SaveState::parse(text, h.runtime).restore(h.runtime);
            ADD_FAILURE() << label << ": loaded";
        } catch (const SaveError& e) {
            const std::string reason = e.what();
            EXPECT_NE(reason.find(why), std::string::npos) << label << ": " << reason;
            EXPECT_EQ(reason.find('\n'), std::string::npos) << label << ": " << reason;
        }
        // The whole observable game must equal the dump taken before the attempt, so a refusal has
        // applied nothing.
        EXPECT_EQ(fullDump(h.runtime), moved) << label;
    }

    // The save with its first line starting `key` replaced (or dropped, for "").
    std::string with(const std::string& key, const std::string& replacement) const {
        std::vector<std::string> out;
        bool done = false;
        for (const std::string& l : lines) {
            // rfind from position 0 tests only for a prefix; only the first matching line is
            // replaced.
            if (!done && l.rfind(key, 0) == 0) {
                done = true;
                if (!replacement.empty()) out.push_back(replacement);
            } else {
                out.push_back(l);
            }
        }
        // A key missing from the save would leave the file whole and the case would test a good
        // save, so the case fails here instead.
        EXPECT_TRUE(done) << key;
        return joinLines(out);
    }
    std::string plus(const std::string& line) const {
        std::vector<std::string> out = lines;
        // Inserted before the last line, 'end', which has to stay last.
        out.insert(out.end() - 1, line);
        return joinLines(out);
    }
};

TEST_F(BadSaves, TheRealSaveHasWhatTheseCasesBreak) {
    // The cases below rely on these lines being in it.
    for (const char* key : {"clock 5\n", "arm-counter 7\n", "draw 3\n", "draw 2\n", "order Form5\n",
                            "Form5.Caller Form7\n", "Form7.Image1.Left ", "Form7.Timer11.Interval 100\n",
                            "Form7.Timer11.Due 100\nForm7.Timer11.Order 1\n", "Form7.Timer6.Interval 1\n",
                            "Form7.Timer6.Due 6\nForm7.Timer6.Order 7\n", "Form3.Timer6.Interval 0\n"}) {
        // Keys ending in a newline must match a whole value; the Left key is matched only by its
        // name, since the position's digits are not fixed here.
        EXPECT_NE(saved.find(key), std::string::npos) << key;
    }
    // And it loads: into the game it came from, which is then as it was.
    test::Harness fresh;
    // A fresh game takes the save too; loading into the moved-on game must then give the same dump
    // as the fresh one, so the load replaced all of it.
    SaveState::parse(saved, fresh.runtime).restore(fresh.runtime);
    SaveState::parse(saved, h.runtime).restore(h.runtime);
    EXPECT_NE(fullDump(h.runtime), moved);
    EXPECT_EQ(fullDump(h.runtime), fullDump(fresh.runtime));
}

TEST_F(BadSaves, TruncatedAtEveryLineIsRefused) {
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // The first n whole lines, each with its newline.
        std::vector<std::string> head(lines.begin(), lines.begin() + static_cast<long>(n));
        const std::string cut = joinLines(head);
        // No lines at all counts as empty; any other prefix counts as cut short.
        expectRefused(cut, n == 0 ? "empty" : "cut short", "first " + std::to_string(n) + " lines");
        // Stops at the first failing prefix so that one fault is not repeated for every later cut.
        if (HasFailure()) return;
    }
    // Cut inside the last line, and with nothing but the newline missing
    // (which is still whole).
    expectRefused(saved.substr(0, saved.size() - 2), "cut short", "inside 'end'");
    test::Harness fresh;
    EXPECT_NO_THROW(SaveState::parse(saved.substr(0, saved.size() - 1), fresh.runtime));
}

TEST_F(BadSaves, EachKindOfBadFileIsRefusedWithItsReason) {
    struct Case {
        std::string label, text, why;
    };
    // lines[2] is this save's arm-counter line, as the reason for the given-twice case shows; the
    // version cases keep everything from the first newline on.
    const std::vector<Case> cases = {
        {"empty", "", "empty"},
        {"other version", "zorbland-save 2" + saved.substr(saved.find('\n')), "version 2"},
        {"no version", "zorbland-save\n" + saved.substr(saved.find('\n') + 1), "not a ZORBLAND save"},
        {"not a save", "# a script\nwait 100\n", "not a ZORBLAND save"},
        {"unknown scene", plus("Form99.State visible"), "unknown scene 'Form99'"},
        {"unknown scene in the order", with("order Form5", "order Form35"), "unknown scene 'Form35'"},
        {"unknown control", plus("Form7.Image999.Left 0"), "Form7 has no control 'Image999'"},
        {"unknown property", plus("Form7.Image1.Colour 0"), "has no property 'Colour'"},
        {"unknown line", plus("score 100"), "unknown line 'score'"},
        {"clock below 0", with("clock ", "clock -1"), "clock is not a whole number"},
        {"clock too far", with("clock ", "clock 99999999999999999"), "clock is not a whole number"},
        {"clock not a number", with("clock ", "clock 25ms"), "clock is not a whole number"},
        {"draw out of range", with("draw 3", "draw 5"), "draw is not a whole number from 1 to 4"},
        {"interval below 0", with("Form7.Timer1.Interval", "Form7.Timer1.Interval -50"), "Interval is not a whole number"},
        {"position not a number", with("Form7.Image1.Left", "Form7.Image1.Left nan"), "Left is not a finite number"},
        {"position too large", with("Form7.Image1.Left", "Form7.Image1.Left 1e39"), "Left is not a finite number"},
        {"flag not a flag", with("Form7.Image1.Visible", "Form7.Image1.Visible yes"), "is not True or False"},
        {"state unknown", with("Form7.State", "Form7.State minimised"), "not unloaded, hidden or visible"},
        {"given twice", plus(lines[2]), "arm-counter given twice"},
        {"a value missing", with("Form7.Image1.Visible", ""), "Form7.Image1.Visible is missing"},
        {"a scene missing", with("Form12.State", ""), "Form12.State is missing"},
        {"not in the window order", with("order Form5", ""), "Form5 is loaded but not in the window order"},
        {"unloaded in the window order", plus("order Form1"), "names Form1, which is not loaded"},
        {"caller not loaded", with("Form5.Caller", "Form5.Caller Form3"), "Caller"},
        {"invalid UTF-8", with("Form7.Image1.Picture", "Form7.Image1.Picture \xe3\x81"), "not valid UTF-8"},
        {"overlong UTF-8", with("Form7.Image1.Picture", "Form7.Image1.Picture \xc0\xaf"), "not valid UTF-8"},
        {"UTF-16 surrogate", with("Form7.Image1.Picture", "Form7.Image1.Picture \xed\xa0\x80"), "not valid UTF-8"},
        {"beyond U+10FFFF", with("Form7.Image1.Picture", "Form7.Image1.Picture \xf4\x90\x80\x80"), "not valid UTF-8"},
        {"broken escape", with("Form7.Image1.Picture", "Form7.Image1.Picture a\\q"), "broken escape"},
        {"Windows line ends", [&] {
             // The same lines with CR LF endings instead of LF.
             std::string t;
             for (const std::string& l : lines) t += l + "\r\n";
             return t;
         }(), "Windows line ends"},
        {"a raw tab", with("Form7.Image1.Picture", "Form7.Image1.Picture a\tb"), "control character"},
        {"lines after end", saved + "clock 0\n", "'end' before the last line"},
    };
    for (const Case& c : cases) expectRefused(c.text, c.why, c.label);
}

// Saves crafted to hold what the game's own play never leaves: each refused
// with its line, and the game left as it was.
TEST_F(BadSaves, TheGameAsAWholeIsCheckedBeforeAnythingIsApplied) {
    struct Case {
        std::string label, text, why;
    };
    // Builds the save with Form7.Label1's caption replaced by value, written as it would appear in
    // the file, so escapes such as \xFF reach the parser still escaped.
    auto caption = [&](const std::string& value) { return with("Form7.Label1.Caption", "Form7.Label1.Caption " + value); };
    const std::vector<Case> cases = {
        {"a missing picture", with("Form7.Image1.Picture", "Form7.Image1.Picture nope"), "the game has no picture 'nope'"},
        {"a path in a picture", with("Form7.Image1.Picture", "Form7.Image1.Picture ../../../../tmp/x"), "no picture '../../../../tmp/x'"},
        {"a long caption", caption(std::string(400000, 'x')), "Form7.Label1.Caption is longer than any text of the game"},
        {"escaped bytes that are not UTF-8", caption("\\xFF\\xFE"), "Form7.Label1.Caption is not valid UTF-8"},
        {"an escaped overlong NUL", caption("\\xC0\\x80"), "not valid UTF-8"},
        {"an escaped NUL", with("Form4.Text1.Text", "Form4.Text1.Text 1\\x00"), "Form4.Text1.Text holds a control character"},
        {"a forged transcript line", caption("1\\n3000 show Form3"), "Form7.Label1.Caption holds a control character"},
        {"a line break in a picture", with("Form7.Image1.Picture", "Form7.Image1.Picture a\\nb"), "Picture holds a control character"},
        {"a line break in a host value", plus("host window.Form7 1\\n2"), "host window.Form7 holds a control character"},
        {"a position far off", with("Form7.Image1.Left", "Form7.Image1.Left 3e9"), "Form7.Image1.Left is far off any scene"},
        {"a huge clock", with("clock ", "clock 1000000000000001"), "clock is not a whole number from 0 to 1000000000000000"},
        {"the store hidden", with("Form4.State", "Form4.State hidden"), "Form4 is loaded hidden"},
        {"the store unloaded", joinLines([&] {
             // Form4 is marked unloaded and also dropped from the order, so the only rule broken
             // is that it must be loaded.
             std::vector<std::string> out;
             for (const std::string& l : lines) {
                 if (l == "order Form4") continue;
                 out.push_back(l == "Form4.State visible" ? "Form4.State unloaded" : l);
             }
             return out;
         }()), "Form4, the game's store, is not loaded"},
        {"only the store shown", joinLines([&] {
             // Form7 and Form5 are unloaded with their order and caller lines gone, and every due
             // and order line is dropped so that no timer is armed, leaving, as the reason
             // expects, no scene counted as shown.
             std::vector<std::string> out;
             for (const std::string& l : lines) {
                 if (l == "order Form7" || l == "order Form5" || l.rfind("Form5.Caller", 0) == 0) continue;
                 if (l.find(".Due ") != std::string::npos || l.find(".Order ") != std::string::npos) continue;
                 out.push_back(l == "Form7.State visible" || l == "Form5.State visible" ? l.substr(0, l.find(' ')) + " unloaded" : l);
             }
             return out;
         }()), "no scene of the game is shown"},
        {"two maps", plus("order Form3") + "", "one at a time"},
        {"GAME OVER beside a town", plus("order Form11"), "Form11 is loaded beside"},
        {"an item box with no return code", with("Form5.Text3.Text", "Form5.Text3.Text 99"), "Form5.Text3: '99' is no return code of Form5"},
        {"an item box without its caller", with("Form5.Caller", ""), "Form5 goes back to Form7, which is not its caller here"},
        {"a machine with no return code", with("Form6.State", "Form6.State visible") , "Form6"},
    };
    // Taken by copy, since the text is patched below.
    for (Case c : cases) {
        // Scenes put in the order are loaded too, so only the rule is broken.
        for (const char* scene : {"Form3", "Form11"}) {
            // A case that adds "order Form3" or "order Form11" also gets that scene marked
            // visible, so the file does not fail first on ordering an unloaded scene.
            if (c.text.find(std::string("order ") + scene + "\n") != std::string::npos) {
                const std::string unloaded = std::string(scene) + ".State unloaded";
                c.text.replace(c.text.find(unloaded), unloaded.size(), std::string(scene) + ".State visible");
            }
        }
        // Form6 is made visible by the edit but also has to be in the order; the line goes just
        // before the closing 'end'.
        if (c.label == "a machine with no return code") c.text.insert(c.text.find("\nend\n") + 1, "order Form6\n");
        expectRefused(c.text, c.why, c.label);
    }
}

// The latest clock a load takes: the game loaded there plays on and is
// saved again.
TEST_F(BadSaves, AGameLoadedAtTheLatestClockIsSavedAgain) {
    // Shifting the clock and every due time by the same amount keeps each timer within one
    // interval after the clock, and the clock, which was 5, lands on kMaxLoadClock.
    const long long shift = SaveState::kMaxLoadClock - 5;
    std::vector<std::string> out;
    for (const std::string& l : lines) {
        const auto space = l.find(' ');
        if (l.rfind("clock ", 0) == 0 || l.find(".Due ") != std::string::npos) {
            // stoll reads the number after the space, and the shifted value replaces it.
            out.push_back(l.substr(0, space + 1) + std::to_string(std::stoll(l.substr(space + 1)) + shift));
        } else {
            out.push_back(l);
        }
    }
    SaveState::parse(joinLines(out), h.runtime).restore(h.runtime);
    EXPECT_EQ(h.runtime.now(), SaveState::kMaxLoadClock);
    // A day past the latest loadable clock, the game must still pass the save check.
    h.wait(86400000);
    EXPECT_NO_THROW(SaveState::capture(h.runtime).check(h.runtime));
}

TEST_F(BadSaves, ArmedTimersMustBeAsTheRuntimeArmsThem) {
    // At 5 ms, arm-counter 7: Timer11 (every 100 ms) is due at 100 with
    // order 1, Timer6 (every 1 ms) at 6 with order 7.
    struct Case {
        std::string label, text, why;
    };
    // Applies each change in turn: a key not found adds the line before 'end', an empty line
    // erases the match, and anything else replaces it.
    auto edited = [&](std::vector<std::pair<std::string, std::string>> changes) {
        std::vector<std::string> out = lines;
        for (const auto& [key, line] : changes) {
            const auto it = std::find_if(out.begin(), out.end(), [&](const std::string& l) { return l.rfind(key, 0) == 0; });
            if (it == out.end()) {
                out.insert(out.end() - 1, line);
            } else if (line.empty()) {
                out.erase(it);
            } else {
                *it = line;
            }
        }
        return joinLines(out);
    };
    // Due 5 equals the clock and 106 is beyond 5 + 100, so both fall outside the window after the
    // clock; order 8 exceeds the counter of 7; order 1 is Timer11's; the Form3 edit arms a timer
    // that is consistent except that its scene is unloaded.
    const std::vector<Case> cases = {
        {"due now", edited({{"Form7.Timer6.Due", "Form7.Timer6.Due 5"}}), "Form7.Timer6.Due is not within one interval after the clock"},
        {"due later than one interval", edited({{"Form7.Timer11.Due", "Form7.Timer11.Due 106"}}), "Form7.Timer11.Due is not within"},
        {"order beyond the counter", edited({{"Form7.Timer6.Order", "Form7.Timer6.Order 8"}}), "Form7.Timer6.Order is beyond arm-counter"},
        {"order 0", edited({{"Form7.Timer11.Order", "Form7.Timer11.Order 0"}}), "Order is not a whole number"},
        {"two timers, one order", edited({{"Form7.Timer6.Order", "Form7.Timer6.Order 1"}}), "share one arming order"},
        {"due without order", edited({{"Form7.Timer6.Order", ""}}), "Form7.Timer6.Order is missing"},
        {"order without due", edited({{"Form7.Timer6.Due", ""}}), "Form7.Timer6.Due is missing"},
        {"armed with no interval", edited({{"Form7.Timer6.Interval", "Form7.Timer6.Interval 0"}}), "Form7.Timer6 is armed with no interval"},
        {"armed on an unloaded scene",
         edited({{"Form3.Timer6.Interval", "Form3.Timer6.Interval 1"},
                 {"Form3.Timer6.Due", "Form3.Timer6.Due 6"},
                 {"Form3.Timer6.Order", "Form3.Timer6.Order 2"}}),
         "Form3.Timer6 is armed on a scene that is not loaded"},
    };
    for (const Case& c : cases) expectRefused(c.text, c.why, c.label);
}

TEST_F(BadSaves, BinaryNoiseIsRefused) {
    std::mt19937 rng(13);
    for (int round = 0; round < 50; ++round) {
        // Random bytes, from 0 to 4095 of them; a fixed seed makes every round repeatable.
        std::string noise(static_cast<std::size_t>(rng() % 4096), '\0');
        for (char& c : noise) c = static_cast<char>(rng());
        // An empty reason fragment matches any reason, so noise only has to be refused, with the
        // game left untouched.
        expectRefused(noise, "", "noise " + std::to_string(round));
        // Noise behind a good first line, and a real save with bytes flipped.
        expectRefused("zorbland-save 1\n" + noise, "", "noise after the header " + std::to_string(round));
        std::string flipped = saved;
        // The first 16 bytes, the same header line the case above writes, are left alone; each of
        // the eight flipped bytes has its top bit set, so it is never plain ASCII.
        for (int k = 0; k < 8; ++k) flipped[16 + rng() % (flipped.size() - 16)] = static_cast<char>(rng() | 0x80);
        expectRefused(flipped, "", "flipped bytes " + std::to_string(round));
    }
}

}  // namespace
}  // namespace zorb
