#include "platform/windows_console_device.hpp"

#include "platform/windows_api.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <deque>
#include <string>

#include "base/cp437.hpp"
#include "base/exit_codes.hpp"
#include "platform/mouse_states.hpp"
#include "platform/start_folder_windows.hpp"
#include "platform/system_console.hpp"
#include "platform/wall_clock.hpp"
#include "platform/windows_console_map.hpp"

namespace orben {
namespace {

namespace wc = windows_console;

// What it takes to give the user's console back, for the control handler,
// which runs on a thread of its own: the user's screen buffer and input mode.
struct ConsoleRestore {
    HANDLE input = INVALID_HANDLE_VALUE;
    HANDLE userBuffer = INVALID_HANDLE_VALUE;
    DWORD inputMode = 0;
    std::atomic<bool> active{false};
    bool atExitRegistered = false;
};
ConsoleRestore gRestore;

void GiveBackConsole() {
    if (!gRestore.active.exchange(false)) return;
    ::SetConsoleActiveScreenBuffer(gRestore.userBuffer);
    ::SetConsoleMode(gRestore.input, gRestore.inputMode);
}

BOOL WINAPI OnControlEvent(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
            return TRUE;  // Ctrl+C is a key (3) for the program; it ends nothing
        case CTRL_BREAK_EVENT:
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT:
            GiveBackConsole();
            return FALSE;  // the system's handler then ends the process
        default:
            return FALSE;
    }
}

extern "C" void GiveBackConsoleAtExit() { GiveBackConsole(); }

// A crash ends the process as it would have, with the console given back.
LONG WINAPI GiveBackConsoleOnCrash(EXCEPTION_POINTERS*) {
    GiveBackConsole();
    return EXCEPTION_CONTINUE_SEARCH;
}

// The input mode while the program runs: no line editing, no echo, Ctrl+C
// as a key, quick edit off so that mouse clicks reach the program.
constexpr DWORD kProgramInputMode = ENABLE_EXTENDED_FLAGS | ENABLE_WINDOW_INPUT | ENABLE_MOUSE_INPUT;
constexpr DWORD kInputModeWithoutMouse = ENABLE_EXTENDED_FLAGS | ENABLE_WINDOW_INPUT;

HANDLE OpenConsoleFile(const wchar_t* name) {
    return ::CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
}

// Makes the buffer and its window 80 x 25 cells. The window must fit into
// the buffer at every step, so it shrinks first. Where the console cannot
// show that much, the screen keeps the size it gets.
void SizeToScreen(HANDLE buffer) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!::GetConsoleScreenBufferInfo(buffer, &info)) return;
    const SHORT width = static_cast<SHORT>(std::min(info.srWindow.Right - info.srWindow.Left, kScreenColumns - 1));
    const SHORT height = static_cast<SHORT>(std::min(info.srWindow.Bottom - info.srWindow.Top, kScreenRows - 1));
    const SMALL_RECT smaller{0, 0, width, height};
    ::SetConsoleWindowInfo(buffer, TRUE, &smaller);
    ::SetConsoleScreenBufferSize(buffer, COORD{kScreenColumns, kScreenRows});
    const SMALL_RECT whole{0, 0, kScreenColumns - 1, kScreenRows - 1};
    ::SetConsoleWindowInfo(buffer, TRUE, &whole);
}

std::int64_t MonotonicNow() { return static_cast<std::int64_t>(::GetTickCount64()); }

}  // namespace

struct WindowsConsoleDevice::Console {
    HANDLE input = INVALID_HANDLE_VALUE;
    HANDLE userBuffer = INVALID_HANDLE_VALUE;
    HANDLE buffer = INVALID_HANDLE_VALUE;  // the program's screen
    std::wstring userTitle;
    bool open = false;

    // What the buffer shows.
    std::array<CHAR_INFO, kScreenColumns * kScreenRows> shown{};
    bool shownValid = false;
    wc::ConsoleCursor cursorShown{};
    COORD cursorPlace{-1, -1};
    bool cursorValid = false;

    std::deque<std::uint8_t> keys;
    bool mouseDisabled = false;
    unsigned buttonsDown = 0;  // as the last mouse record had them
    MouseStates mouse;

    std::int64_t startMilliseconds = 0;

    static constexpr std::size_t kKeyBufferLimit = 256;

    ~Console() {
        for (HANDLE handle : {buffer, userBuffer, input})
            if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
    }
};

namespace {

using Console = WindowsConsoleDevice::Console;

bool QueueKey(Console& c, const PcKey& key, unsigned repeat) {
    bool queued = false;
    for (unsigned i = 0; i < std::max(repeat, 1u); ++i) {
        if (key.count == 0 || c.keys.size() + key.count > Console::kKeyBufferLimit) break;
        c.keys.insert(c.keys.end(), key.bytes.begin(), key.bytes.begin() + static_cast<std::ptrdiff_t>(key.count));
        queued = true;
    }
    return queued;
}

bool TakeMouse(Console& c, const MOUSE_EVENT_RECORD& event, bool duringWait) {
    if (c.mouseDisabled) return false;
    const wc::MouseRecord record{event.dwMousePosition.X, event.dwMousePosition.Y, event.dwButtonState,
                                 event.dwEventFlags};
    const auto pointer = wc::PointerOfRecord(record);
    if (!pointer) return QueueKey(c, wc::WheelKeyOfRecord(record), 1);
    const unsigned pressed = pointer->buttons & ~c.buttonsDown;
    const unsigned released = c.buttonsDown & ~pointer->buttons;
    c.buttonsDown = pointer->buttons;
    c.mouse.Take(pointer->column, pointer->row, pressed, released, duringWait);
    return true;
}

// One input record; true when it gave the program a key or a pointer state.
bool TakeRecord(Console& c, const INPUT_RECORD& record, bool duringWait) {
    switch (record.EventType) {
        case KEY_EVENT: {
            const KEY_EVENT_RECORD& event = record.Event.KeyEvent;
            const wc::KeyRecord key{event.bKeyDown != FALSE, event.wRepeatCount, event.wVirtualKeyCode,
                                    static_cast<char16_t>(event.uChar.UnicodeChar), event.dwControlKeyState};
            return QueueKey(c, wc::PcKeyOfRecord(key), event.wRepeatCount);
        }
        case MOUSE_EVENT:
            return TakeMouse(c, record.Event.MouseEvent, duringWait);
        case WINDOW_BUFFER_SIZE_EVENT: {
            // The user resized the window: the screen gets its size back and
            // is drawn anew. (Sizing it raises the event again, at 80 x 25.)
            const COORD size = record.Event.WindowBufferSizeEvent.dwSize;
            if (size.X != kScreenColumns || size.Y != kScreenRows) SizeToScreen(c.buffer);
            c.shownValid = false;
            return false;
        }
        default:
            return false;  // focus and menu events
    }
}

[[noreturn]] void ConsoleLost() {
    GiveBackConsole();
    std::_Exit(kExitFailure);
}

}  // namespace

std::unique_ptr<WindowsConsoleDevice> WindowsConsoleDevice::Open(std::string& error) {
    if (gRestore.active) {
        error = "die Konsole ist schon belegt";
        return nullptr;
    }
    auto c = std::make_unique<Console>();
    c->input = OpenConsoleFile(L"CONIN$");
    c->userBuffer = OpenConsoleFile(L"CONOUT$");
    DWORD inputMode = 0;
    if (c->input == INVALID_HANDLE_VALUE || c->userBuffer == INVALID_HANDLE_VALUE ||
        !::GetConsoleMode(c->input, &inputMode)) {
        error = "braucht eine Konsole; ohne Konsole ein Skript mit --script DATEI ausführen";
        return nullptr;
    }
    c->buffer = ::CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                            nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
    if (c->buffer == INVALID_HANDLE_VALUE) {
        error = "kann in der Konsole keinen Bildschirmpuffer anlegen";
        return nullptr;
    }
    EnterFilesFolder(c->input, c->userBuffer);
    SizeToScreen(c->buffer);
    std::wstring title(1024, L'\0');
    title.resize(::GetConsoleTitleW(title.data(), static_cast<DWORD>(title.size())));
    c->userTitle = title;
    ::SetConsoleTitleW(L"ORBEN");

    gRestore.input = c->input;
    gRestore.userBuffer = c->userBuffer;
    // Quick edit and insert mode come back only with the flag that says
    // the mode holds them.
    if ((inputMode & (ENABLE_QUICK_EDIT_MODE | ENABLE_INSERT_MODE)) != 0) inputMode |= ENABLE_EXTENDED_FLAGS;
    gRestore.inputMode = inputMode;
    gRestore.active = true;
    ::SetConsoleCtrlHandler(OnControlEvent, TRUE);
    if (!gRestore.atExitRegistered) {
        std::atexit(GiveBackConsoleAtExit);
        ::SetUnhandledExceptionFilter(GiveBackConsoleOnCrash);
        gRestore.atExitRegistered = true;
    }
    ::SetConsoleMode(c->input, kProgramInputMode);
    ::SetConsoleActiveScreenBuffer(c->buffer);
    c->open = true;
    c->startMilliseconds = MonotonicNow();
    return std::unique_ptr<WindowsConsoleDevice>(new WindowsConsoleDevice(std::move(c)));
}

std::unique_ptr<ConsoleDevice> OpenSystemConsole(std::string& error) { return WindowsConsoleDevice::Open(error); }

WindowsConsoleDevice::WindowsConsoleDevice(std::unique_ptr<Console> console) : console_(std::move(console)) {}

WindowsConsoleDevice::~WindowsConsoleDevice() { Finish(); }

void WindowsConsoleDevice::Finish() {
    Console& c = *console_;
    if (!c.open) return;
    Present();
    c.open = false;
    GiveBackConsole();
    ::SetConsoleCtrlHandler(OnControlEvent, FALSE);
    if (!c.userTitle.empty()) ::SetConsoleTitleW(c.userTitle.c_str());
}

void WindowsConsoleDevice::Present() {
    Console& c = *console_;
    if (!c.open) return;
    const Frame frame = CurrentFrame();
    if (frame.image == nullptr) return;
    std::array<CHAR_INFO, kScreenColumns * kScreenRows> cells{};
    int firstRow = kScreenRows, lastRow = -1;
    for (int row = 1; row <= kScreenRows; ++row) {
        for (int column = 1; column <= kScreenColumns; ++column) {
            const ShownCell cell = CellAsShown(frame, column, row);
            CHAR_INFO& out = cells[static_cast<std::size_t>((row - 1) * kScreenColumns + column - 1)];
            out.Char.UnicodeChar = static_cast<WCHAR>(cp437::ToUnicode(cell.character));
            out.Attributes = wc::ConsoleAttribute(cell.attribute, frame.brightBackgrounds);
            const CHAR_INFO& was = c.shown[static_cast<std::size_t>(&out - cells.data())];
            if (!c.shownValid || was.Char.UnicodeChar != out.Char.UnicodeChar || was.Attributes != out.Attributes) {
                firstRow = std::min(firstRow, row - 1);
                lastRow = row - 1;
            }
        }
    }
    if (lastRow >= 0) {
        // The rows that changed, in one call: the console never shows half a frame.
        SMALL_RECT region{0, static_cast<SHORT>(firstRow), kScreenColumns - 1, static_cast<SHORT>(lastRow)};
        ::WriteConsoleOutputW(c.buffer, cells.data(), COORD{kScreenColumns, kScreenRows},
                              COORD{0, static_cast<SHORT>(firstRow)}, &region);
        c.shown = cells;
        c.shownValid = true;
    }
    const wc::ConsoleCursor cursor = wc::ConsoleCursorOf(frame.cursor);
    const COORD place{static_cast<SHORT>(std::clamp(frame.cursor.column, 1, kScreenColumns) - 1),
                      static_cast<SHORT>(std::clamp(frame.cursor.row, 1, kScreenRows) - 1)};
    if (!c.cursorValid || !(cursor == c.cursorShown)) {
        const CONSOLE_CURSOR_INFO info{cursor.percent, cursor.visible ? TRUE : FALSE};
        ::SetConsoleCursorInfo(c.buffer, &info);
        c.cursorShown = cursor;
    }
    if (!c.cursorValid || place.X != c.cursorPlace.X || place.Y != c.cursorPlace.Y) {
        ::SetConsoleCursorPosition(c.buffer, place);
        c.cursorPlace = place;
    }
    c.cursorValid = true;
}

bool WindowsConsoleDevice::ReadPending(bool duringWait) {
    Console& c = *console_;
    if (!c.open) return false;
    bool came = false;
    DWORD waiting = 0;
    while (::GetNumberOfConsoleInputEvents(c.input, &waiting) && waiting > 0) {
        std::array<INPUT_RECORD, 64> records{};
        DWORD got = 0;
        const DWORD wanted = std::min<DWORD>(waiting, static_cast<DWORD>(records.size()));
        if (!::ReadConsoleInputW(c.input, records.data(), wanted, &got) || got == 0) break;
        for (DWORD i = 0; i < got; ++i) came = TakeRecord(c, records[i], duringWait) || came;
    }
    return came;
}

bool WindowsConsoleDevice::AwaitInput(int timeoutMilliseconds) {
    Console& c = *console_;
    const std::int64_t deadline = timeoutMilliseconds < 0 ? INT64_MAX : MonotonicNow() + timeoutMilliseconds;
    c.mouse.BeginWait();
    for (;;) {
        Present();
        if (ReadPending(true)) return true;
        if (!c.open) return false;
        DWORD wait = INFINITE;
        if (timeoutMilliseconds >= 0) {
            const std::int64_t remaining = deadline - MonotonicNow();
            if (remaining <= 0) return false;
            wait = static_cast<DWORD>(std::min<std::int64_t>(remaining, INFINITE - 1));
        }
        // The handle is signalled while records wait; records that give
        // nothing (key releases, focus) are read above and the wait goes on.
        const DWORD result = ::WaitForSingleObject(c.input, wait);
        if (result == WAIT_FAILED) ConsoleLost();
        if (result == WAIT_TIMEOUT && MonotonicNow() >= deadline) return false;
    }
}

bool WindowsConsoleDevice::KeyAvailable() {
    Present();
    ReadPending(false);
    return !console_->keys.empty();
}

std::uint8_t WindowsConsoleDevice::ReadKey() {
    Console& c = *console_;
    while (!KeyAvailable()) AwaitInput(-1);
    c.mouse.BeginWait();  // a click that came with the key chooses nothing after it
    const std::uint8_t key = c.keys.front();
    c.keys.pop_front();
    return key;
}

void WindowsConsoleDevice::WaitForInput(int timeoutMilliseconds) {
    Console& c = *console_;
    if (KeyAvailable()) return;
    // A mouse state to hand out ends one wait only, so a loop that never
    // looks at the mouse still sleeps.
    if (c.mouse.TakeNews()) return;
    AwaitInput(timeoutMilliseconds);
    c.mouse.TakeNews();
}

void WindowsConsoleDevice::Sleep(int milliseconds) {
    const std::int64_t deadline = MonotonicNow() + std::max(milliseconds, 0);
    if (milliseconds <= 0) Present();
    for (std::int64_t remaining = milliseconds; remaining > 0; remaining = deadline - MonotonicNow())
        AwaitInput(static_cast<int>(remaining));
}

std::int64_t WindowsConsoleDevice::MonotonicMilliseconds() { return MonotonicNow() - console_->startMilliseconds; }

WallClock WindowsConsoleDevice::Now() { return RealLocalTime(); }

bool WindowsConsoleDevice::MouseDriverPresent() { return !console_->mouseDisabled; }

MouseReport WindowsConsoleDevice::PollMouse() {
    Console& c = *console_;
    Present();
    ReadPending(false);
    if (c.mouseDisabled) return MouseReport{};
    return c.mouse.Poll(MonotonicNow());
}

void WindowsConsoleDevice::DisableMouse() {
    Console& c = *console_;
    c.mouseDisabled = true;
    c.mouse.Reset();
    if (c.open) ::SetConsoleMode(c.input, kInputModeWithoutMouse);
}

}  // namespace orben
