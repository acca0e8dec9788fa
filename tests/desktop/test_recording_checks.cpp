// A recording is read as strictly as a script: checked against the game
// before the replay starts, every bad line named, none skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/Replay.h"
#include "runtime/Runtime.h"
#include "scenes/Game.h"

namespace zorb::desktop {
namespace {

// A Host that drops message boxes, beeps and log lines, so parsing a recording shows and prints
// nothing.
struct QuietHost : Host {
    void messageBox(const std::string&) override {}
    void beep() override {}
    void log(GameTime, const std::string&) override {}
};

class RecordingChecks : public ::testing::Test {
protected:
    QuietHost host;
    // The members are built in the order they are declared, so the host exists before the runtime
    // that holds it, and the runtime before the game built on it.
    Runtime runtime{host};
    Game game{runtime};

    // Every expected error begins with "s.rec", the name given here. The runtime is passed so that
    // scene and control names are checked against the game.
    std::vector<ReplayStep> read(const std::string& text) {
        std::istringstream in(text);
        return parseRecording(in, "s.rec", &runtime);
    }
};

TEST_F(RecordingChecks, AByteOrderMarkAndTabsAreAccepted) {
    // The three leading bytes are the UTF-8 byte-order mark. A tab separates words as a space
    // does, and the tab left after the click target is accepted.
    const auto steps = read("\xEF\xBB\xBFwait\t100\nclick\tForm3.Command2\t\ndraw 2\n");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].ms, 100);
    EXPECT_EQ(steps[1].target, "Form3.Command2");
    EXPECT_EQ(steps[2].outcome, 2);
}

// A save carried in a recording is one step, its lines taken as they are
// (a line that reads like a command is still the save's) up to its `end`.
TEST_F(RecordingChecks, KeepAndRestoreLinesAreRead) {
    const auto steps = read("wait 5\nkeep quick\nkeep start <<\nzorbland-save 1\nclick Form99.X\n  end\nend\n"
                            "restore start\n# done\nrestore quick\n");
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[1].kind, ReplayStep::Kind::Keep);
    EXPECT_EQ(steps[1].target, "quick");
    EXPECT_EQ(steps[1].save, "");
    EXPECT_EQ(steps[2].kind, ReplayStep::Kind::Keep);
    EXPECT_EQ(steps[2].target, "start");
    EXPECT_EQ(steps[2].save, "zorbland-save 1\nclick Form99.X\n  end\nend\n");
    EXPECT_EQ(steps[2].line, 3);
    EXPECT_EQ(steps[3].kind, ReplayStep::Kind::Restore);
    EXPECT_EQ(steps[3].target, "start");
    EXPECT_EQ(steps[3].line, 8);
    EXPECT_EQ(steps[4].target, "quick");
}

// Each case pairs a text with the one message its parse must raise, as file:line: reason. The day
// limit includes 86400000, so only the next millisecond is refused. Control bytes are shown
// escaped in the message, while the mark's bytes are shown as they are.
TEST_F(RecordingChecks, EveryBadLineIsRefusedByItsLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait 5\nclick Form99.Command1\n", "s.rec:2: unknown scene 'Form99'"},
        {"click Form3.Command99\n", "s.rec:1: Form3 has no control 'Command99'"},
        {"click Form3.Timer1\n", "s.rec:1: Form3.Timer1 cannot be clicked"},
        {"wait 86400000\nwait 86400001\n", "s.rec:2: wait is at most 86400000 ms (a day), got '86400001'"},
        {"wait 999999999999\n", "s.rec:1: wait is at most 86400000 ms (a day), got '999999999999'"},
        {"cl\x01ick\x1b[2J Form3.Command2\n",
         "s.rec:1: a recording holds only wait, click, ok, draw, load, keep and restore lines, not 'cl\\x01ick\\x1b[2J'"},
        {"keep\n", "s.rec:1: keep needs a name (letters, digits, '-' or '_'), then nothing or <<"},
        {"keep quick now\n", "s.rec:1: keep needs a name (letters, digits, '-' or '_'), then nothing or <<"},
        {"keep a/b\n", "s.rec:1: keep needs a name (letters, digits, '-' or '_'), then nothing or <<"},
        {"keep q <<\nzorbland-save 1\nclock 0\n", "s.rec:3: the save given as q has no 'end' line"},
        {"restore\n", "s.rec:1: restore needs the name of a kept save"},
        {"restore quick now\n", "s.rec:1: restore needs the name of a kept save"},
        // The byte-order mark counts only at the very start of the file.
        {"wait 5\n\xEF\xBB\xBFwait 5\n",
         "s.rec:2: a recording holds only wait, click, ok, draw, load, keep and restore lines, not '\xEF\xBB\xBFwait'"},
    };
    // A parse that returns instead of throwing ReplayError fails the case.
    for (const auto& c : cases) {
        try {
            read(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const ReplayError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST_F(RecordingChecks, AFileThatCannotBeReadIsSaidSo) {
    // The directory itself is the first case. A file that was never created in it is the second,
    // whose message ends with the system's own error text.
    const auto dir = std::filesystem::temp_directory_path() / "zorbland-recording-checks";
    std::filesystem::create_directories(dir);
    const struct {
        std::string file;
        std::string error;
    } cases[] = {
        {dir.string(), "cannot read the recording " + dir.string() + ": it is a directory"},
        {(dir / "none.rec").string(),
         "cannot read the recording " + (dir / "none.rec").string() + ": No such file or directory"},
    };
    for (const auto& c : cases) {
        try {
            readRecording(c.file, &runtime);
            ADD_FAILURE() << "read " << c.file;
        } catch (const ReplayError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back.
    std::ofstream(dir / "good.rec") << "wait 10\nclick Form3.Command1\n";
    EXPECT_EQ(readRecording((dir / "good.rec").string(), &runtime).size(), 2u);
    // Removes the directory together with good.rec.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zorb::desktop
