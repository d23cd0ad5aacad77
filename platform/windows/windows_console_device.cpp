#include "platform/windows/windows_console_device.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "base/cp437.hpp"
#include "base/exit_codes.hpp"
#include "platform/screen_differ.hpp"
#include "platform/system_console.hpp"
#include "platform/wall_clock.hpp"
#include "platform/windows/start_folder_windows.hpp"
#include "platform/windows/windows_api.hpp"
#include "platform/windows/windows_console_map.hpp"
#include "texts/cli_texts.hpp"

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

    ScreenDiffer differ;  // what the buffer shows

    bool mouseDisabled = false;
    unsigned buttonsDown = 0;  // as the last mouse record had them

    ~Console() {
        for (HANDLE handle : {buffer, userBuffer, input})
            if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
    }
};

namespace {

using Console = WindowsConsoleDevice::Console;

bool QueueKey(ConsoleInput& input, const PcKey& key, unsigned repeat) {
    bool queued = false;
    for (unsigned i = 0; i < std::max(repeat, 1u) && input.keys.Push(key); ++i) queued = true;
    return queued;
}

bool TakeMouse(Console& c, ConsoleInput& input, const MOUSE_EVENT_RECORD& event, bool duringWait) {
    if (c.mouseDisabled) return false;
    const wc::MouseRecord record{event.dwMousePosition.X, event.dwMousePosition.Y, event.dwButtonState,
                                 event.dwEventFlags};
    const auto pointer = wc::PointerOfRecord(record);
    if (!pointer) return QueueKey(input, wc::WheelKeyOfRecord(record), 1);
    const unsigned pressed = pointer->buttons & ~c.buttonsDown;
    const unsigned released = c.buttonsDown & ~pointer->buttons;
    c.buttonsDown = pointer->buttons;
    input.mouse.Take(pointer->column, pointer->row, pressed, released, duringWait);
    return true;
}

// One input record; true when it gave the program a key or a pointer state.
bool TakeRecord(Console& c, ConsoleInput& input, const INPUT_RECORD& record, bool duringWait) {
    switch (record.EventType) {
        case KEY_EVENT: {
            const KEY_EVENT_RECORD& event = record.Event.KeyEvent;
            const wc::KeyRecord key{event.bKeyDown != FALSE, event.wRepeatCount, event.wVirtualKeyCode,
                                    static_cast<char16_t>(event.uChar.UnicodeChar), event.dwControlKeyState};
            return QueueKey(input, wc::PcKeyOfRecord(key), event.wRepeatCount);
        }
        case MOUSE_EVENT:
            return TakeMouse(c, input, record.Event.MouseEvent, duringWait);
        case WINDOW_BUFFER_SIZE_EVENT: {
            // The user resized the window: the screen gets its size back and
            // is drawn anew. (Sizing it raises the event again, at 80 x 25.)
            const COORD size = record.Event.WindowBufferSizeEvent.dwSize;
            if (size.X != kScreenColumns || size.Y != kScreenRows) SizeToScreen(c.buffer);
            c.differ.Forget();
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

Result<std::unique_ptr<WindowsConsoleDevice>> WindowsConsoleDevice::Open() {
    if (gRestore.active) return Failure{"die Konsole ist schon belegt", kExitFailure};
    auto c = std::make_unique<Console>();
    c->input = OpenConsoleFile(L"CONIN$");
    c->userBuffer = OpenConsoleFile(L"CONOUT$");
    DWORD inputMode = 0;
    if (c->input == INVALID_HANDLE_VALUE || c->userBuffer == INVALID_HANDLE_VALUE ||
        !::GetConsoleMode(c->input, &inputMode))
        return Failure{TrString(cli_texts::kNeedsConsole), kExitFailure};
    c->buffer = ::CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                            nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
    if (c->buffer == INVALID_HANDLE_VALUE)
        return Failure{"kann in der Konsole keinen Bildschirmpuffer anlegen", kExitFailure};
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
    std::unique_ptr<WindowsConsoleDevice> device(new WindowsConsoleDevice(std::move(c)));
    device->StartClock();
    return device;
}

Result<std::unique_ptr<ConsoleDevice>> OpenSystemConsole() {
    auto device = WindowsConsoleDevice::Open();
    if (!device) return device.failure();
    return std::unique_ptr<ConsoleDevice>(std::move(device).value());
}

WindowsConsoleDevice::WindowsConsoleDevice(std::unique_ptr<Console> console) : console_(std::move(console)) {}

WindowsConsoleDevice::~WindowsConsoleDevice() { Finish(); }

void WindowsConsoleDevice::Finish() {
    Console& c = *console_;
    if (!c.open) return;
    try {
        Present();
    } catch (const std::bad_alloc&) {
        // Out of memory: the console is given back without the last frame.
    }
    c.open = false;
    GiveBackConsole();
    ::SetConsoleCtrlHandler(OnControlEvent, FALSE);
    if (!c.userTitle.empty()) ::SetConsoleTitleW(c.userTitle.c_str());
}

void WindowsConsoleDevice::Present() {
    Console& c = *console_;
    if (!c.open) return;
    const ScreenChanges changes = c.differ.Take(CurrentFrame());
    if (!changes.runs.empty()) {
        // The rows that changed, in one call: the console never shows half a frame.
        const int firstRow = changes.FirstRow(), lastRow = changes.LastRow();
        std::array<CHAR_INFO, kScreenColumns * kScreenRows> cells{};
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = 1; column <= kScreenColumns; ++column) {
                const ShownCell cell = c.differ.Cell(column, row);
                CHAR_INFO& out = cells[static_cast<std::size_t>((row - 1) * kScreenColumns + column - 1)];
                out.Char.UnicodeChar = static_cast<WCHAR>(cp437::ToUnicode(cell.character));
                out.Attributes = wc::ConsoleAttribute(cell.attribute, c.differ.BrightBackgrounds());
            }
        }
        SMALL_RECT region{0, static_cast<SHORT>(firstRow - 1), kScreenColumns - 1, static_cast<SHORT>(lastRow - 1)};
        ::WriteConsoleOutputW(c.buffer, cells.data(), COORD{kScreenColumns, kScreenRows},
                              COORD{0, static_cast<SHORT>(firstRow - 1)}, &region);
    }
    const CursorState& shown = c.differ.Cursor();
    if (changes.cursorShapeChanged) {
        const wc::ConsoleCursor cursor = wc::ConsoleCursorOf(shown);
        const CONSOLE_CURSOR_INFO info{cursor.percent, cursor.visible ? TRUE : FALSE};
        ::SetConsoleCursorInfo(c.buffer, &info);
    }
    if (changes.cursorMoved) {
        const COORD place{static_cast<SHORT>(std::clamp(shown.column, 1, kScreenColumns) - 1),
                          static_cast<SHORT>(std::clamp(shown.row, 1, kScreenRows) - 1)};
        ::SetConsoleCursorPosition(c.buffer, place);
    }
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
        for (DWORD i = 0; i < got; ++i) came = TakeRecord(c, Input(), records[i], duringWait) || came;
    }
    return came;
}

void WindowsConsoleDevice::SleepUntilInput(std::int64_t milliseconds) {
    const DWORD wait =
        milliseconds < 0 ? INFINITE : static_cast<DWORD>(std::min<std::int64_t>(milliseconds, INFINITE - 1));
    // The handle is signalled while records wait; records that give nothing
    // (key releases, focus) are read by the next look and the wait goes on.
    if (::WaitForSingleObject(console_->input, wait) == WAIT_FAILED) ConsoleLost();
}

std::int64_t WindowsConsoleDevice::SystemMilliseconds() { return MonotonicNow(); }

bool WindowsConsoleDevice::IsOpen() const { return console_->open; }

WallClock WindowsConsoleDevice::Now() { return RealLocalTime(); }

bool WindowsConsoleDevice::MouseDriverPresent() { return !console_->mouseDisabled; }

void WindowsConsoleDevice::DisableMouse() {
    Console& c = *console_;
    c.mouseDisabled = true;
    Input().mouse.Reset();
    if (c.open) ::SetConsoleMode(c.input, kInputModeWithoutMouse);
}

}  // namespace orben
