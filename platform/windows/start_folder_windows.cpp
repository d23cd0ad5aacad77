/*
 * Picks the folder for the settings files at start and makes it the process's current folder, so
 * that relative file names resolve there. EnterFilesFolder gathers the candidate folders as long
 * UTF-8 paths and hands them to ChooseFilesFolder, together with two probes that look at the disk.
 * Paths are UTF-16 towards Windows and UTF-8 towards the choosing code, with Utf8 and Wide between
 * them. If a note is due, it is written and a key awaited before control returns.
 */
#include "platform/windows/start_folder_windows.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/windows/windows_start_folder.hpp"

namespace orben {
namespace {

namespace sf = windows_start_folder;

// The first call measures and the second converts. The length is passed explicitly, so no
// terminating NUL ends up in the result. Empty text returns early because Windows treats a length
// of 0 as an error.
std::string Utf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

std::wstring Wide(std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

// Calls `get(buffer, size)`, which gives the length written or the size it
// needs, with a buffer that grows until the text fits.
template <class Get>
std::wstring GrowingText(Get get) {
    std::wstring text(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = get(text.data(), static_cast<DWORD>(text.size()));
        if (length == 0) return {};
        // A text that fits is counted without its NUL, so it is shorter than the buffer; one that
        // does not fit gives the size with it. In 260 characters a path of 259 fits, while one of
        // 260 gives 261 and the buffer grows to 520.
        if (length < text.size()) {
            text.resize(length);
            return text;
        }
        // Doubling guarantees progress even where `get` can say no more than that the buffer was
        // full, as for ProgramFolder.
        text.resize(std::max<std::size_t>(text.size() * 2, length + 1));
    }
}

// The long form of a path, so that "C:\PROGRA~1" is seen as Program Files.
std::string LongPath(const std::wstring& path) {
    // Made absolute first, so the result no longer depends on the current folder.
    const std::wstring full = GrowingText(
        [&](wchar_t* buffer, DWORD size) { return ::GetFullPathNameW(path.c_str(), size, buffer, nullptr); });
    if (full.empty()) return Utf8(path);
    const std::wstring longer =
        GrowingText([&](wchar_t* buffer, DWORD size) { return ::GetLongPathNameW(full.c_str(), buffer, size); });
    // The long form can be had for existing paths only; a folder not made yet keeps its absolute
    // form.
    return Utf8(longer.empty() ? full : longer);
}

std::string ProgramFolder() {
    // GetModuleFileNameW gives the size it was given when the path is cut.
    std::wstring path = GrowingText([](wchar_t* buffer, DWORD size) {
        const DWORD length = ::GetModuleFileNameW(nullptr, buffer, size);
        return length == size ? size : length;
    });
    const std::size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return {};
    // "C:\orben.exe" has its last slash at 2 and gives "C:\", while "C:\Tools\orben.exe" has it at
    // 8 and gives "C:\Tools".
    const bool driveRoot = slash == 2 && path[1] == L':';  // "C:" alone would be C's current folder
    path.resize(driveRoot ? slash + 1 : slash);
    return LongPath(path);
}

// An unset variable and an empty one both give an empty string.
std::string EnvironmentFolder(const wchar_t* name) {
    const std::wstring value =
        GrowingText([&](wchar_t* buffer, DWORD size) { return ::GetEnvironmentVariableW(name, buffer, size); });
    return value.empty() ? std::string() : LongPath(value);
}

// Must run before the current folder is changed, since `start` is read from it.
sf::StartFolders FoldersAtStart() {
    sf::StartFolders folders;
    folders.start = LongPath(GrowingText(
        [](wchar_t* buffer, DWORD size) { return ::GetCurrentDirectoryW(size, buffer); }));
    folders.program = ProgramFolder();
    folders.appData = EnvironmentFolder(L"APPDATA");
    const std::wstring windows =
        GrowingText([](wchar_t* buffer, DWORD size) { return ::GetWindowsDirectoryW(buffer, size); });
    if (!windows.empty()) folders.system.push_back(LongPath(windows));
    // In a 32-bit program on 64-bit Windows, ProgramFiles names the x86 folder and ProgramW6432
    // the other. Where two variables agree, the folder is listed twice, which a search does not
    // mind.
    for (const wchar_t* name : {L"ProgramFiles", L"ProgramFiles(x86)", L"ProgramW6432"})
        if (std::string folder = EnvironmentFolder(name); !folder.empty()) folders.system.push_back(folder);
    return folders;
}

// A file can be made in the folder: one is, and goes again when closed.
bool CanWriteIn(const std::string& folder) {
    // Makes the last folder of the path if it is missing. The result is not looked at: the folder
    // may exist already, and the probe file decides.
    const std::wstring path = Wide(folder);
    ::CreateDirectoryW(path.c_str(), nullptr);
    const bool ended = !path.empty() && (path.back() == L'\\' || path.back() == L'/');
    const std::wstring probe =
        path + (ended ? L"" : L"\\") + L"orben-" + std::to_wstring(::GetCurrentProcessId()) + L".tmp";
    // CREATE_NEW never touches a file that is already there, and the process number keeps two
    // running copies apart.
    const HANDLE file = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(file);
    return true;
}

// One missing name, or a directory in its place, is enough for false.
bool HoldsTheFiles(const std::string& folder) {
    for (const char* name : sf::kSettingsFiles) {
        const DWORD attributes = ::GetFileAttributesW(Wide(folder + '\\' + name).c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
    }
    return true;
}

// Keys that give no input by themselves, so that holding Alt to switch windows does not dismiss
// the note.
bool IsModifierKey(WORD key) {
    return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU || key == VK_CAPITAL || key == VK_LWIN ||
           key == VK_RWIN;
}

// Input typed before the note is dropped first, so that it cannot answer unseen. Key releases and
// mouse records are skipped, and the answering key is flushed so that the program does not get it.
// A console that fails ends the wait.
void AwaitKey(HANDLE input) {
    ::FlushConsoleInputBuffer(input);
    for (;;) {
        if (::WaitForSingleObject(input, INFINITE) != WAIT_OBJECT_0) return;
        INPUT_RECORD record{};
        DWORD read = 0;
        if (!::ReadConsoleInputW(input, &record, 1, &read)) return;
        if (read == 1 && record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown &&
            !IsModifierKey(record.Event.KeyEvent.wVirtualKeyCode))
            break;
    }
    ::FlushConsoleInputBuffer(input);
}

}  // namespace

void EnterFilesFolder(HANDLE input, HANDLE output) {
    const sf::StartFolders folders = FoldersAtStart();
    const sf::FilesFolder files = sf::ChooseFilesFolder(folders, {CanWriteIn, HoldsTheFiles});
    if (files.folder != folders.start) ::SetCurrentDirectoryW(Wide(files.folder).c_str());
    // Until all the settings files exist there, the note returns at each start that moves the
    // folder for a reason.
    if (files.reason == sf::Reason::None || HoldsTheFiles(files.folder)) return;
    const std::wstring note = Wide(sf::MovedFilesNote(folders.start, files));
    DWORD written = 0;
    ::WriteConsoleW(output, note.data(), static_cast<DWORD>(note.size()), &written, nullptr);
    AwaitKey(input);
}

}  // namespace orben
