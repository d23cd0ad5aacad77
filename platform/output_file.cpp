/*
 * Writes the bytes to a temporary file beside the target, syncs and closes it, then renames it
 * over the name. The first errno met on the way is kept, and Reason turns it into the German text
 * handed back; nullopt means the rename succeeded.
 */
#include "platform/output_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace orben {

namespace {

std::string Reason(int error) {
    switch (error) {
        case ENOENT: return "das Verzeichnis fehlt";
        case ENOTDIR: return "ein Teil des Pfads ist kein Verzeichnis";
        case EACCES:
        case EPERM: return "keine Schreibberechtigung";
        case EISDIR: return "der Name ist ein Verzeichnis";
        case EROFS: return "das Dateisystem ist nur lesbar";
        case ENOSPC: return "kein Platz mehr auf dem Datenträger";
        case EDQUOT: return "das Kontingent ist erschöpft";
        case ENAMETOOLONG: return "der Name ist zu lang";
        case EIO: return "Ein-/Ausgabefehler";
        default: return "Systemfehler " + std::to_string(error);
    }
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of 0 bytes sets no errno, so one is supplied: the caller reads errno after
            // false.
            if (written == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes) {
    if (path.empty()) return "der Name ist leer";
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return Reason(EISDIR);
    // Beside the target, because rename cannot cross file systems; mkstemp replaces the six X with
    // a unique suffix.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return Reason(errno);
    ::fchmod(fd, 0644);
    int error = 0;
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) error = errno;
    // The descriptor is closed even after a failed write, but its error counts only if none came
    // before.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return Reason(error);
    }
    return std::nullopt;
}

}  // namespace orben
