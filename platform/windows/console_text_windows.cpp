// Printed text (help, calc, messages) on a Windows console: UTF-8 bytes
// reach it whole and unrecoded, and the user's code page comes back at the end.
#include <fcntl.h>
#include <io.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/system_console.hpp"
#include "platform/windows/windows_api.hpp"
// Needs <windows.h> before it.
#include <shellapi.h>

namespace orben {

namespace {

std::atomic<UINT> gUserOutputCodePage{0};

void GiveBackOutputCodePage() {
    if (const UINT page = gUserOutputCodePage.exchange(0); page != 0) ::SetConsoleOutputCP(page);
}

extern "C" void GiveBackOutputCodePageAtExit() { GiveBackOutputCodePage(); }

BOOL WINAPI GiveBackOutputCodePageOnEvent(DWORD) {
    GiveBackOutputCodePage();
    return FALSE;  // the next handler decides
}

}  // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&::LocalFree)> wide(::CommandLineToArgvW(::GetCommandLineW(), &count),
                                                               &::LocalFree);
    if (!wide) return {argv + 1, argv + argc};
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        const LPWSTR text = wide.get()[i];
        const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
        std::string utf8(static_cast<std::size_t>(bytes > 0 ? bytes : 1), '\0');
        if (bytes > 0) ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), bytes, nullptr, nullptr);
        utf8.pop_back();  // the terminating NUL
        arguments.push_back(std::move(utf8));
    }
    return arguments;
}

void PrepareConsoleText() {
    const UINT page = ::GetConsoleOutputCP();  // 0 without a console
    if (page == 0) return;
    if (page != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8)) {
        gUserOutputCodePage = page;
        std::atexit(GiveBackOutputCodePageAtExit);
        ::SetConsoleCtrlHandler(GiveBackOutputCodePageOnEvent, TRUE);
    }
    // The C library's text mode would recode the bytes on their way to a
    // console, and unbuffered it would hand over a character split into
    // its bytes; the console itself ends a line at LF. Redirected output
    // stays as it is: text, with CR LF.
    for (std::FILE* stream : {stdout, stderr}) {
        DWORD mode = 0;
        const int fd = _fileno(stream);
        if (!::GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), &mode)) continue;
        _setmode(fd, _O_BINARY);
        std::setvbuf(stream, nullptr, _IOFBF, 1 << 16);
    }
}

// Windows ends no program for a failed write: nothing to prepare.
void PrepareSignals(bool) {}

}  // namespace orben
