// The file calls on Windows. Files are read and written as bytes, never
// in text mode; a file is replaced by moving a finished temporary file over
// it with MoveFileEx.
#include "platform/config_files.hpp"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <fstream>

namespace orben {
namespace {

// Owns one file handle and closes it at the end of its scope. INVALID_HANDLE_VALUE stands for a
// failed open and for a handle already closed, so the destructor does nothing after an explicit
// Close. Copies are deleted because two owners would close the same handle.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() { Close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool Close() {
        if (!valid()) return true;
        const bool closed = ::CloseHandle(handle_) != FALSE;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

std::string& TracePath() {
    static std::string path;
    return path;
}

void Trace(const std::string& name) {
    if (TracePath().empty()) return;
    std::ofstream(TracePath(), std::ios::app | std::ios::binary) << "write " << name << '\n';
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        // WriteFile takes a 32-bit count, so the bytes go in pieces of at most 1 MiB: 2,500,000
        // bytes are asked for as 1,048,576, 1,048,576 and 402,848.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        DWORD written = 0;
        // A call that writes nothing counts as failure; otherwise the loop would never end.
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

FileHandle OpenForWriting(const std::string& name, DWORD disposition) {
    return FileHandle(::CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                                    nullptr));
}

}  // namespace

std::optional<std::string> ReadConfigFile(const std::string& name, std::size_t limit) {
    // A directory cannot be opened this way; a device or a pipe is refused.
    FileHandle file(::CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid() || ::GetFileType(file.get()) != FILE_TYPE_DISK) return std::nullopt;
    std::string bytes;
    char buffer[512];
    while (bytes.size() < limit) {
        DWORD got = 0;
        // Keeps the result within the limit: with 700, the first pass asks for 512 bytes and the
        // next for 188.
        const DWORD wanted = static_cast<DWORD>(std::min(sizeof buffer, limit - bytes.size()));
        if (!::ReadFile(file.get(), buffer, wanted, &got, nullptr) || got == 0) break;
        bytes.append(buffer, got);
    }
    return bytes;
}

bool WriteConfigFile(const std::string& name, std::string_view bytes) {
    Trace(name);
    FileHandle file = OpenForWriting(name, CREATE_ALWAYS);
    if (!file.valid()) return false;
    const bool written = WriteAll(file.get(), bytes);
    // Close stands first so that its result counts and it runs even after a failed write.
    return file.Close() && written;
}

bool ReplaceConfigFile(const std::string& name, std::string_view bytes) {
    Trace(name);
    static std::atomic<unsigned> counter{0};
    // The process id separates running programs, the counter separates calls within one: process
    // 812 starts with NAME.812-0.tmp. CREATE_NEW then refuses a name already in use.
    const std::string temporary =
        name + "." + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(counter++) + ".tmp";
    FileHandle file = OpenForWriting(temporary, CREATE_NEW);
    if (!file.valid()) return false;
    // Flushed before the move, so that the final name does not come to stand for data still in the
    // cache.
    const bool written = WriteAll(file.get(), bytes) && ::FlushFileBuffers(file.get());
    // The handle must be closed before the move, as it was opened without sharing. The move is
    // tried only after a complete write; a failure at any step deletes the temporary file.
    if (!file.Close() || !written ||
        !::MoveFileExA(temporary.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ::DeleteFileA(temporary.c_str());
        return false;
    }
    return true;
}

void SetConfigFileTrace(std::string tracePath) { TracePath() = std::move(tracePath); }

}  // namespace orben
