// The file calls on POSIX systems.
#include "platform/file_primitives.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace orben {
namespace {

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// The temporary file being written, for a signal that ends the program
// meanwhile: kept where a handler may read it without asking for memory.
std::array<char, 4096> gInFlight{};
volatile std::sig_atomic_t gInFlightNoted = 0;

void NoteInFlight(const std::string& temporary) {
    if (temporary.size() >= gInFlight.size()) return;  // too long for any system to have made it
    std::memcpy(gInFlight.data(), temporary.c_str(), temporary.size() + 1);
    gInFlightNoted = 1;
}

void ForgetInFlight() { gInFlightNoted = 0; }

// The mode a new file gets from open(): rw for all, less the umask.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The permissions of the regular file at `path`, which its replacement
// keeps; those of a new file where there is none (or a link, which is
// replaced rather than written through).
mode_t ModeFor(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return NewFileMode();
    return info.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
}

}  // namespace

namespace files {

EntryKind KindOf(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return EntryKind::None;
    if (S_ISLNK(info.st_mode)) return EntryKind::Link;
    return S_ISREG(info.st_mode) ? EntryKind::File : EntryKind::Other;
}

// A temporary file beside `path`, holding `bytes`, synced and closed.
int WriteTemporary(const std::string& path, std::string_view bytes, std::string& temporary) {
    temporary = path + ".XXXXXX";
    // A signal that comes while the file is made is let in only once it is
    // noted, so that its handler can remove it.
    sigset_t all, before;
    sigfillset(&all);
    ::sigprocmask(SIG_BLOCK, &all, &before);
    const int fd = ::mkstemp(temporary.data());
    const int made = errno;
    if (fd >= 0) NoteInFlight(temporary);
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    if (fd < 0) return made;
    int error = ::fchmod(fd, ModeFor(path)) != 0 ? errno : 0;
    if (error == 0) error = WriteAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) RemoveTemporary(temporary);
    return error;
}

// Moves the finished temporary file to its name, replacing what is there.
int MoveOver(const std::string& temporary, const std::string& path) {
    if (std::rename(temporary.c_str(), path.c_str()) == 0) {
        ForgetInFlight();
        return 0;
    }
    const int error = errno;
    RemoveTemporary(temporary);
    return error;
}

void RemoveTemporary(const std::string& temporary) {
    ::unlink(temporary.c_str());
    ForgetInFlight();
}

void RemoveTemporaryInFlight() {
    if (gInFlightNoted) ::unlink(gInFlight.data());
}

}  // namespace files

int WriteFileWhole(const std::string& path, std::string_view bytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        // A pipe or a device: written into as it is.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) return errno;
        int error = WriteAll(fd, bytes);
        if (::close(fd) != 0 && error == 0) error = errno;
        return error;
    }
    return files::ReplaceWhole(path, bytes);
}

int AppendToFile(const std::string& path, std::string_view line) {
    bool created = true;
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) {
        created = false;
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    }
    if (fd < 0) return errno;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    int error = WriteAll(fd, line);
    if (error != 0 && regular && !created) (void)::ftruncate(fd, info.st_size);  // drop the part line
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0 && created) ::unlink(path.c_str());
    return error;
}

FileContents ReadWholeFile(const std::string& path, std::size_t limit) {
    FileContents contents;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        contents.error = errno;
        return contents;
    }
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    if (known && S_ISDIR(info.st_mode)) {
        ::close(fd);
        contents.outcome = ReadOutcome::Directory;
        return contents;
    }
    // A file's bytes in one piece of memory, not in a string that grows by doubling.
    if (known && S_ISREG(info.st_mode) && info.st_size > 0)
        contents.bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), limit) + 1);
    char buffer[65536];
    contents.outcome = ReadOutcome::Read;
    while (contents.bytes.size() <= limit) {
        const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, limit + 1 - contents.bytes.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            contents.outcome = ReadOutcome::Failed;
            contents.error = errno;
        }
        if (got <= 0) break;
        contents.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (contents.bytes.size() > limit) {
        contents.outcome = ReadOutcome::TooLarge;
        contents.bytes.clear();
    }
    return contents;
}

namespace {

// NAME.XXXXXX as mkstemp makes it from NAME: six letters or digits.
bool IsTemporaryOf(std::string_view entry, std::string_view name) {
    constexpr std::size_t kSuffix = 7;  // the dot and six characters
    if (entry.size() != name.size() + kSuffix || !entry.starts_with(name) || entry[name.size()] != '.') return false;
    return std::all_of(entry.end() - 6, entry.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

}  // namespace

void RemoveStaleTemporaryFiles(const std::vector<std::string>& names) {
    DIR* const folder = ::opendir(".");
    if (folder == nullptr) return;
    const time_t now = std::time(nullptr);
    const int fd = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view entryName = entry->d_name;
        const auto isTemporaryOf = [&](const std::string& name) { return IsTemporaryOf(entryName, name); };
        if (std::none_of(names.begin(), names.end(), isTemporaryOf)) continue;
        struct stat info {};
        if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // Only what this program could have made, and had time to finish.
        const bool ours = S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1;
        if (ours && now - info.st_mtime > kStaleTemporarySeconds) ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(folder);
}

bool ConfigFileReadOnly(const std::string& name) {
    struct stat info {};
    return ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) == 0;
}

std::optional<std::string> ReadConfigFile(const std::string& name, std::size_t limit) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[512];
    while (bytes.size() < limit) {
        const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (got <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

}  // namespace orben
