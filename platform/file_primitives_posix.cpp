// The file calls on POSIX systems.
#include "platform/file_primitives.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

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
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return errno;
    int error = ::fchmod(fd, ModeFor(path)) != 0 ? errno : 0;
    if (error == 0) error = WriteAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) ::unlink(temporary.c_str());
    return error;
}

// Moves the finished temporary file to its name, replacing what is there.
int MoveOver(const std::string& temporary, const std::string& path) {
    if (std::rename(temporary.c_str(), path.c_str()) == 0) return 0;
    const int error = errno;
    ::unlink(temporary.c_str());
    return error;
}

void RemoveTemporary(const std::string& temporary) { ::unlink(temporary.c_str()); }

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
