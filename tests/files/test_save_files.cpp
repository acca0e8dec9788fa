// Save files: what a save does to each kind of file a path can name, that a
// full disk or a kill never costs the old save, that what an interrupted
// save leaves behind is gone after the next one, and what is refused unread.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "desktop/files/SaveFile.h"
#include "runtime/SaveState.h"

namespace zorb::files {
namespace {

namespace fs = std::filesystem;

class SaveFiles : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("zorbland-files-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    std::vector<std::string> leftovers(const fs::path& in) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(in)) {
            if (isTempName(e.path().filename().string())) names.push_back(e.path().filename().string());
        }
        return names;
    }
    static mode_t modeOf(const fs::path& p) {
        struct stat st {};
        return ::lstat(p.c_str(), &st) == 0 ? st.st_mode : 0;
    }
    static std::string errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const SaveError& e) {
            return e.what();
        }
        return "";
    }
};

// Each kind of thing a save path can name: written through to the file it
// stands for, or refused in one line with everything left as it was.
TEST_F(SaveFiles, EachKindOfPathIsWrittenThroughOrLeftAsItWas) {
    const std::string save = "zorbland-save 1\nthe new save\nend\n";
    const fs::path real = dir / "real";
    fs::create_directories(real);
    const mode_t umask = ::umask(022);
    ::umask(umask);
    const bool root = ::geteuid() == 0;

    struct Case {
        std::string label;
        std::function<fs::path()> make;  // returns the path given to the save
        fs::path written;                // where the save must land; empty: refused
        std::string why;                 // part of the refusal
        mode_t mode = 0;                 // the written file's permissions
    };
    const std::string longName(250, 'n');
    const std::vector<Case> cases = {
        {"a new save", [&] { return dir / "new.save"; }, dir / "new.save", "", 0666 & ~umask},
        {"an old save keeps its permissions",
         [&] {
             write(dir / "old.save", "old");
             fs::permissions(dir / "old.save", fs::perms(0640));
             return dir / "old.save";
         },
         dir / "old.save", "", 0640},
        {"a link to a save",
         [&] {
             write(real / "linked.save", "old");
             fs::permissions(real / "linked.save", fs::perms(0604));
             fs::create_symlink("real/linked.save", dir / "link.save");
             return dir / "link.save";
         },
         real / "linked.save", "", 0604},
        {"a link to a link to a save not made yet",
         [&] {
             fs::create_symlink(real / "later.save", dir / "first.save");
             fs::create_symlink("first.save", dir / "second.save");
             return dir / "second.save";
         },
         real / "later.save", "", 0666 & ~umask},
        {"a 250-character name", [&] { return dir / longName; }, dir / longName, "", 0666 & ~umask},
        {"a read-only save",
         [&] {
             write(dir / "kept.save", "old");
             fs::permissions(dir / "kept.save", fs::perms(0444));
             return dir / "kept.save";
         },
         root ? dir / "kept.save" : fs::path{}, "permission denied", 0444},
        {"a directory",
         [&] {
             fs::create_directories(dir / "folder.save" / "inside");
             return dir / "folder.save";
         },
         {}, "a directory, not a save"},
        {"a link to a directory",
         [&] {
             fs::create_symlink("folder.save", dir / "folder-link.save");
             return dir / "folder-link.save";
         },
         {}, "a directory, not a save"},
        {"a FIFO",
         [&] {
             EXPECT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
             return dir / "pipe";
         },
         {}, "a FIFO, not a save"},
        {"a link to a FIFO",
         [&] {
             fs::create_symlink("pipe", dir / "pipe-link");
             return dir / "pipe-link";
         },
         {}, "a FIFO, not a save"},
        {"a socket",
         [&] {
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un addr{};
             addr.sun_family = AF_UNIX;
             const std::string path = (dir / "sock").string();
             path.copy(addr.sun_path, sizeof addr.sun_path - 1);
             EXPECT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
             ::close(s);
             return dir / "sock";
         },
         {}, "a socket, not a save"},
    };
    for (const Case& c : cases) {
        const fs::path path = c.make();
        const mode_t before = modeOf(path);
        const std::string beforeText = fs::is_regular_file(path) ? read(path) : "";
        const std::string why = errorOf([&] { writeSaveFile(path.string(), save); });
        if (c.written.empty()) {
            EXPECT_NE(why.find(c.why), std::string::npos) << c.label << ": '" << why << "'";
            EXPECT_EQ(why.find('\n'), std::string::npos) << c.label;
            EXPECT_EQ(modeOf(path), before) << c.label << ": changed";
            if (!beforeText.empty()) EXPECT_EQ(read(path), beforeText) << c.label;
        } else {
            EXPECT_EQ(why, "") << c.label;
            EXPECT_EQ(read(c.written), save) << c.label;
            EXPECT_EQ(modeOf(c.written) & 07777, c.mode) << c.label;
            EXPECT_TRUE(S_ISREG(modeOf(c.written))) << c.label;
            // A link stays a link, pointing where it pointed.
            if (path != c.written) EXPECT_TRUE(fs::is_symlink(path)) << c.label;
            EXPECT_EQ(readSaveFile(path.string()), save) << c.label;
        }
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder.save" / "inside"));
    EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
    EXPECT_EQ(leftovers(real), std::vector<std::string>{});
}

// A device is tried on a node of its own in the test's folder (made only
// where the test may make one), never on the system's.
TEST_F(SaveFiles, ADeviceIsNeitherWrittenNorRead) {
    const fs::path device = dir / "null";
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) GTEST_SKIP() << "no device node can be made here";
    fs::create_symlink("null", dir / "device-link.save");
    for (const fs::path& path : {device, dir / "device-link.save"}) {
        EXPECT_EQ(errorOf([&] { writeSaveFile(path.string(), "zorbland-save 1\nend\n"); }), "a device, not a save");
        EXPECT_EQ(errorOf([&] { readSaveFile(path.string()); }), "a device, not a save");
    }
    EXPECT_TRUE(S_ISCHR(modeOf(device)));
    EXPECT_TRUE(fs::is_symlink(dir / "device-link.save"));
}

TEST_F(SaveFiles, AFailedWriteLeavesTheOldSaveWholeAndNothingBehind) {
    const fs::path file = dir / "quick.save";
    writeSaveFile(file.string(), "the old save\n");
    std::ofstream(dir / "plain") << "a file";
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    struct Case {
        std::string label;
        fs::path path;
        std::string why;
        std::function<void()> before, after;
    };
    const std::vector<Case> cases = {
        // Root may write anywhere, but not under a plain file.
        {"a folder that is a file", dir / "plain" / "quick.save", "not a directory", {}, {}},
        {"a missing folder", dir / "gone" / "quick.save", "no such file or directory", {}, {}},
        // The disk fills up halfway: the limit on file size fails the write
        // itself, for root as for anyone.
        {"disk full", file, "file too large",
         [&] {
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit small{4096, saved.rlim_max};  // the soft limit only, so it can be raised again
             ::setrlimit(RLIMIT_FSIZE, &small);
         },
         [&] {
             ::setrlimit(RLIMIT_FSIZE, &saved);
             std::signal(SIGXFSZ, SIG_DFL);
         }},
    };
    for (const Case& c : cases) {
        if (c.before) c.before();
        const std::string why = errorOf([&] { writeSaveFile(c.path.string(), std::string(100000, 'x')); });
        if (c.after) c.after();
        EXPECT_NE(why.find(c.why), std::string::npos) << c.label << ": '" << why << "'";
        EXPECT_EQ(read(file), "the old save\n") << c.label;
        EXPECT_EQ(leftovers(dir), std::vector<std::string>{}) << c.label;
    }
}

// Saves killed at random moments: the save file is always one whole save,
// and the next save into the folder leaves no temporary file.
TEST_F(SaveFiles, AKilledSaveLeavesNothingAfterTheNextSave) {
    const fs::path file = dir / "quick.save";
    const std::string a(2 << 20, 'a'), b(2 << 20, 'b');
    writeSaveFile(file.string(), a);
    std::mt19937 rng(7);
    int leftBehind = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                try {
                    writeSaveFile(file.string(), b);
                    writeSaveFile(file.string(), a);
                } catch (...) {
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(200, 20000)(rng)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string now = read(file);
        EXPECT_TRUE(now == a || now == b) << "round " << round << ": a save of " << now.size() << " bytes";
        leftBehind += static_cast<int>(leftovers(dir).size());
    }
    writeSaveFile(file.string(), "after\n");
    EXPECT_EQ(leftovers(dir), std::vector<std::string>{}) << leftBehind << " left behind by the kills";
    EXPECT_EQ(read(file), "after\n");
}

// A temporary file that a save still writes (it holds the lock) is not
// taken for a leftover; once that save is gone, the next save removes it.
TEST_F(SaveFiles, ATemporaryFileOfASaveStillRunningStays) {
    const fs::path temp = dir / (std::string(kTempPrefix) + "abc123");
    write(temp, "half a save");
    const int fd = ::open(temp.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    writeSaveFile((dir / "quick.save").string(), "one\n");
    EXPECT_TRUE(fs::exists(temp));
    ::close(fd);
    writeSaveFile((dir / "quick.save").string(), "two\n");
    EXPECT_FALSE(fs::exists(temp));
}

TEST_F(SaveFiles, WhatIsNotASaveFileIsRefusedWithoutReadingIt) {
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    write(dir / "big.save", "zorbland-save 1\n");
    fs::resize_file(dir / "big.save", 64 << 20);  // sparse: no disk used
    write(dir / (std::string(kTempPrefix) + "Zx09ab"), "zorbland-save 1\nend\n");
    const std::pair<std::string, std::string> cases[] = {
        {"missing.save", "no such file or directory"},
        {".", "a directory, not a save"},
        {"pipe", "a FIFO, not a save"},  // a blocking open would hang here
        {"big.save", "too large to be a save"},
        {std::string(kTempPrefix) + "Zx09ab", "an unfinished save, never loaded"},
    };
    for (const auto& [name, why] : cases) {
        EXPECT_EQ(errorOf([&] { readSaveFile((dir / name).string()); }), why) << name;
    }
}

// Sets (or, with nullopt, unsets) an environment variable until the end of
// the scope.
class Env {
public:
    Env(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        set(value);
    }
    ~Env() { set(old_); }
    Env(const Env&) = delete;
    Env& operator=(const Env&) = delete;

private:
    void set(const std::optional<std::string>& value) {
        if (value) ::setenv(name_, value->c_str(), 1);
        else ::unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SaveDirectory, FollowsTheBaseDirectoryRules) {
    const std::string r = (fs::temp_directory_path() / ("zorbland-xdg-test-" + std::to_string(::getpid()))).string();
    fs::remove_all(r);
    struct Case {
        std::optional<std::string> xdg, home;
        std::string want;  // empty: refused
    };
    const Case cases[] = {
        {r + "/data", r + "/home", r + "/data/zorbland"},
        {"relative/data", r + "/home", r + "/home/.local/share/zorbland"},  // ignored, as the rules say
        {"", r + "/home", r + "/home/.local/share/zorbland"},
        {std::nullopt, r + "/home", r + "/home/.local/share/zorbland"},
        {std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const Env xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        if (c.want.empty()) {
            EXPECT_THROW(saveDirectory(), SaveError);
        } else {
            EXPECT_EQ(saveDirectory(), c.want);
            EXPECT_TRUE(fs::is_directory(c.want));
        }
    }
    fs::remove_all(r);
}

}  // namespace
}  // namespace zorb::files
