#include "desktop/files/SaveFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

#include "runtime/SaveState.h"

namespace zorb::files {

namespace {

// "No such file or directory" → "no such file or directory": it reads as
// the end of a sentence in a transcript line or a note on the screen.
[[noreturn]] void failWith(int error) {
    std::string reason = std::generic_category().message(error);
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    throw SaveError(reason);
}

// What a path that is not a regular file is, for the one line that refuses it.
[[noreturn]] void notASave(mode_t mode) {
    if (S_ISDIR(mode)) throw SaveError("a directory, not a save");
    if (S_ISFIFO(mode)) throw SaveError("a FIFO, not a save");
    if (S_ISSOCK(mode)) throw SaveError("a socket, not a save");
    if (S_ISCHR(mode) || S_ISBLK(mode)) throw SaveError("a device, not a save");
    throw SaveError("not a regular file");
}

// Closes on every way out.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

void writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            failWith(errno);
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a save to `path` lands in: symbolic links followed to their
// (possibly not yet existing) target, as opening the path would follow them.
std::string resolveLinks(std::string path) {
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) return path;  // a new save, or a link to one
            failWith(errno);
        }
        if (!S_ISLNK(st.st_mode)) return path;
        if (hops == 40) failWith(ELOOP);
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
        if (n < 0) failWith(errno);
        const std::string to(target, static_cast<std::size_t>(n));
        path = !to.empty() && to.front() == '/' ? to : directoryOf(path) + "/" + to;
    }
}

// Whether the entry `name` in `dir` is still the file open as `fd`.
bool stillNamed(int dir, const std::string& name, int fd) {
    struct stat byName {}, byFd {};
    return ::fstatat(dir, name.c_str(), &byName, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &byFd) == 0 &&
           byName.st_dev == byFd.st_dev && byName.st_ino == byFd.st_ino;
}

// A save in progress holds a lock on its temporary file until it is renamed
// into place, so a lock that can be taken means the save that made the file
// was interrupted (killed, or the machine went down) and the file is junk.
void removeLeftovers(int dir) {
    const int listFd = ::dup(dir);
    if (listFd < 0) return;
    DIR* list = ::fdopendir(listFd);
    if (!list) {
        ::close(listFd);
        return;
    }
    while (const dirent* entry = ::readdir(list)) {
        const std::string name = entry->d_name;
        if (!isTempName(name)) continue;
        Fd fd(::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;  // a save is writing it now
        if (stillNamed(dir, name, fd.get())) ::unlinkat(dir, name.c_str(), 0);
    }
    ::closedir(list);
}

std::string randomTempName() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 rng{std::random_device{}()};
    std::string name(kTempPrefix);
    for (int i = 0; i < 6; ++i) name += letters[std::uniform_int_distribution<int>(0, sizeof letters - 2)(rng)];
    return name;
}

// A new temporary file in `dir`, open, locked and still under its name.
Fd makeTemp(int dir, mode_t mode, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = randomTempName();
        Fd fd(::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (fd.get() < 0) {
            if (errno == EEXIST) continue;
            failWith(errno);
        }
        // Another save cleaning up may have taken the fresh file for a
        // leftover in the instant before the lock: then take another name.
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 && stillNamed(dir, name, fd.get())) return fd;
    }
    failWith(EEXIST);
}

}  // namespace

bool isTempName(std::string_view name) {
    if (name.size() != kTempPrefix.size() + 6 || name.substr(0, kTempPrefix.size()) != kTempPrefix) return false;
    return std::all_of(name.begin() + kTempPrefix.size(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

std::string readSaveFile(const std::string& path) {
    if (isTempName(baseOf(path))) throw SaveError("an unfinished save, never loaded");
    // Looked at before it is opened: opening a device can already do
    // something. Non-blocking, so that a FIFO put in its place meanwhile is
    // refused below instead of waiting for a writer that never comes.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) failWith(errno);
    if (!S_ISREG(st.st_mode)) notASave(st.st_mode);
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) failWith(errno);
    if (::fstat(fd.get(), &st) != 0) failWith(errno);
    if (!S_ISREG(st.st_mode)) notASave(st.st_mode);
    if (static_cast<std::size_t>(st.st_size) > kMaxSaveBytes) throw SaveError("too large to be a save");

    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            failWith(errno);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > kMaxSaveBytes) throw SaveError("too large to be a save");  // it grew meanwhile
    }
    return text;
}

void writeSaveFile(const std::string& path, std::string_view contents) {
    const std::string target = resolveLinks(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) failWith(errno);
    if (exists && !S_ISREG(old.st_mode)) notASave(old.st_mode);
    // Renaming would replace a file the player made read-only; writing it
    // would not, and neither does a save.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) failWith(errno);

    Fd dir(::open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) failWith(errno);
    removeLeftovers(dir.get());

    std::string temp;
    // A new save is made as any new file is (the umask decides); an old
    // one's permissions are set on the new file before it takes its place.
    Fd fd = makeTemp(dir.get(), exists ? 0600 : 0666, temp);
    // From here on a failure takes the half-written temporary file away.
    struct Remove {
        int dir;
        const std::string& name;
        bool keep = false;
        ~Remove() {
            if (!keep) ::unlinkat(dir, name.c_str(), 0);
        }
    } remove{dir.get(), temp};

    if (exists) {
        // The owner can be kept only by root; the group and mode always.
        if (::fchown(fd.get(), old.st_uid, old.st_gid) != 0) (void)::fchown(fd.get(), static_cast<uid_t>(-1), old.st_gid);
        if (::fchmod(fd.get(), old.st_mode & 07777) != 0) failWith(errno);
    }
    writeAll(fd.get(), contents);
    if (::fsync(fd.get()) != 0) failWith(errno);
    // Renamed while still locked, so no other save takes it for a leftover.
    if (::renameat(dir.get(), temp.c_str(), dir.get(), baseOf(target).c_str()) != 0) failWith(errno);
    remove.keep = true;
    // The rename reaches the disk only with the directory. The new save is
    // in place either way; a directory that cannot be flushed only leaves
    // it to the system when it is written out.
    ::fsync(dir.get());
}

std::string saveDirectory() {
    // A relative XDG_DATA_HOME means nothing on a desktop: it is passed over,
    // as other programs pass it over.
    std::filesystem::path base;
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (data && data[0] == '/') {
        base = data;
    } else if (home && home[0] != '\0') {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        throw SaveError("neither XDG_DATA_HOME nor HOME is set");
    }
    const std::filesystem::path dir = base / "zorbland";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) throw SaveError("cannot make " + dir.string() + ": " + error.message());
    return dir.string();
}

}  // namespace zorb::files
