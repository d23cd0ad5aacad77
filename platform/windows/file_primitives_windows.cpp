// The file calls on Windows. Files are read and written as bytes, never in
// text mode; a file is replaced by moving a finished temporary file over it
// with MoveFileEx. Windows error codes become the errno values the rest of
// the program describes.
#include "platform/file_primitives.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>

#include "platform/windows/windows_api.hpp"

namespace orben {
namespace {

// Owns one handle and closes it once. Copying is forbidden because two owners would close the same
// handle twice.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() { Close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    void Reset(HANDLE handle) {
        Close();
        handle_ = handle;
    }
    // Gives false when closing fails, so that writers can report it; the destructor has nobody to
    // tell. The handle is forgotten either way, and a second call does nothing and gives true.
    bool Close() {
        if (!valid()) return true;
        const bool closed = ::CloseHandle(handle_) != FALSE;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

bool IsDirectory(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The errno value of the last failure on `path`.
int LastError(const std::string& path) {
    // Taken before anything else, since IsDirectory below makes a system call that can replace the
    // code. For the same reason callers ask for the error before they clean up.
    const DWORD code = ::GetLastError();
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
            // What Windows says of a directory where a file was meant.
            return IsDirectory(path) ? EISDIR : EACCES;
        case ERROR_DIRECTORY: return ENOTDIR;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: return EEXIST;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        case ERROR_WRITE_PROTECT: return EROFS;
        case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return EBUSY;
        case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
        default: return EIO;
    }
}

// Gives 0 or an errno value; `path` serves the error code alone. WriteFile may take less than it
// was offered, so the loop drops what was written and offers the rest.
int WriteAll(HANDLE file, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        // At most 1 MiB a call, which also keeps a large size_t from being cut when it becomes a
        // DWORD. 2.5 MiB go out as 1, 1 and 0.5 if each call takes all it is offered.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) return LastError(path);
        // Success without progress would otherwise repeat for ever.
        if (written == 0) return EIO;
        bytes.remove_prefix(written);
    }
    return 0;
}

// Others may read and write the file meanwhile, but deletion is not shared: a file opened here
// must be closed before it can be deleted or replaced by name.
HANDLE Open(const std::string& path, DWORD access, DWORD disposition) {
    return ::CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

namespace files {

EntryKind KindOf(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return EntryKind::None;
    // Tested before the directory bit, because a link to a directory carries both and must count
    // as a link.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return EntryKind::Link;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryKind::Other : EntryKind::File;
}

// On success `temporary` names a closed, flushed file beside `path`, which the caller has to move
// or remove. After a failed write, flush or close the file is deleted here.
int WriteTemporary(const std::string& path, std::string_view bytes, std::string& temporary) {
    // Shared by all calls and atomic, so two threads writing the same path get different names.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0;; ++attempt) {
        temporary = path + "." + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(counter++);
        // CREATE_NEW fails on a name already in use instead of overwriting that file. The loop
        // then goes on with the next number, up to 101 names in all.
        FileHandle file(Open(temporary, GENERIC_WRITE, CREATE_NEW));
        if (!file.valid()) {
            const int error = LastError(temporary);
            if (error == EEXIST && attempt < 100) continue;  // left behind by a process of the same number
            return error == EISDIR ? ENOENT : error;
        }
        int error = WriteAll(file.get(), bytes, temporary);
        // The bytes are forced to the disk before the file can take the place of the old one;
        // otherwise a power cut could leave the new name on incomplete contents.
        if (error == 0 && !::FlushFileBuffers(file.get())) error = LastError(temporary);
        // Close stands first in the condition so that it runs after a failed write too; the
        // deletion below needs the handle closed. The first error is the one kept.
        if (!file.Close() && error == 0) error = LastError(temporary);
        if (error != 0) ::DeleteFileA(temporary.c_str());
        return error;
    }
}

int MoveOver(const std::string& temporary, const std::string& path) {
    if (::MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
    // Read before the deletion, which could overwrite it.
    const int error = LastError(path);
    ::DeleteFileA(temporary.c_str());
    return error;
}

void RemoveTemporary(const std::string& temporary) { ::DeleteFileA(temporary.c_str()); }

}  // namespace files

int WriteFileWhole(const std::string& path, std::string_view bytes) {
    {
        // A device or a pipe ("NUL", "\\.\pipe\..."): written into as it is.
        FileHandle existing(Open(path, GENERIC_WRITE, OPEN_EXISTING));
        if (existing.valid() && ::GetFileType(existing.get()) != FILE_TYPE_DISK) {
            int error = WriteAll(existing.get(), bytes, path);
            if (!existing.Close() && error == 0) error = LastError(path);
            return error;
        }
    }
    // Reached for disk files and for paths that did not open. The block above has closed its
    // handle by now; still open, it would stand in the way of replacing the file.
    return files::ReplaceWhole(path, bytes);
}

// Adds `line` at the end, or undoes its part: an existing disk file is cut back to its old length,
// and a file made by this call is deleted.
int AppendToFile(const std::string& path, std::string_view line) {
    bool created = true;
    // Trying to create first tells in one step whether the file is new, with no gap between a
    // check and the opening.
    FileHandle file(Open(path, GENERIC_WRITE, CREATE_NEW));
    if (!file.valid() && LastError(path) == EEXIST) {
        created = false;
        file.Reset(Open(path, GENERIC_WRITE, OPEN_EXISTING));
    }
    if (!file.valid()) return LastError(path);
    LARGE_INTEGER size{};
    const bool regular = ::GetFileType(file.get()) == FILE_TYPE_DISK;
    // Moving to the end also yields the old length in `size`. If 30 of 50 bytes reach a file of
    // 100, the cut below returns it to 100. Pipes and devices have no such position.
    if (regular) ::SetFilePointerEx(file.get(), LARGE_INTEGER{}, &size, FILE_END);
    int error = WriteAll(file.get(), line, path);
    if (error != 0 && regular && !created) {
        // Drop the part line.
        ::SetFilePointerEx(file.get(), size, nullptr, FILE_BEGIN);
        ::SetEndOfFile(file.get());
    }
    if (!file.Close() && error == 0) error = LastError(path);
    if (error != 0 && created) ::DeleteFileA(path.c_str());
    return error;
}

FileContents ReadWholeFile(const std::string& path, std::size_t limit) {
    FileContents contents;
    // Asked first, because opening a directory this way fails as a denied access and would not
    // give the Directory outcome.
    if (IsDirectory(path)) {
        contents.outcome = ReadOutcome::Directory;
        return contents;
    }
    FileHandle file(Open(path, GENERIC_READ, OPEN_EXISTING));
    if (!file.valid()) {
        contents.error = LastError(path);
        return contents;
    }
    contents.outcome = ReadOutcome::Read;
    std::string buffer(65536, '\0');
    while (contents.bytes.size() <= limit) {
        // One byte more than the limit is asked for, to tell a full file from one too large. With
        // a limit of 10, a file of 10 bytes ends with an empty read, while an eleventh byte makes
        // it TooLarge.
        const DWORD wanted = static_cast<DWORD>(std::min(buffer.size(), limit + 1 - contents.bytes.size()));
        DWORD got = 0;
        if (!::ReadFile(file.get(), buffer.data(), wanted, &got, nullptr)) {
            if (::GetLastError() == ERROR_BROKEN_PIPE) break;  // the writer of a pipe is done
            contents.outcome = ReadOutcome::Failed;
            contents.error = LastError(path);
            break;
        }
        if (got == 0) break;
        contents.bytes.append(buffer.data(), got);
    }
    if (contents.bytes.size() > limit) {
        contents.outcome = ReadOutcome::TooLarge;
        contents.bytes.clear();
    }
    return contents;
}

// Windows names a temporary file after its process (NAME.PID-N); what a
// killed run left stays.
void RemoveStaleTemporaryFiles(const std::vector<std::string>&) {}

// A missing file is not read-only, and directories are left out because the attribute does not
// stop files from being made in them.
bool ConfigFileReadOnly(const std::string& name) {
    const DWORD attributes = ::GetFileAttributesA(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
           (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

std::optional<std::string> ReadConfigFile(const std::string& name, std::size_t limit) {
    // A directory cannot be opened this way; a device or a pipe is refused.
    FileHandle file(Open(name, GENERIC_READ, OPEN_EXISTING));
    if (!file.valid() || ::GetFileType(file.get()) != FILE_TYPE_DISK) return std::nullopt;
    std::string bytes;
    char buffer[512];
    // Longer files are cut at `limit` without a sign to the caller, unlike in ReadWholeFile.
    while (bytes.size() < limit) {
        DWORD got = 0;
        const DWORD wanted = static_cast<DWORD>(std::min(sizeof buffer, limit - bytes.size()));
        if (!::ReadFile(file.get(), buffer, wanted, &got, nullptr) || got == 0) break;
        bytes.append(buffer, got);
    }
    return bytes;
}

}  // namespace orben
