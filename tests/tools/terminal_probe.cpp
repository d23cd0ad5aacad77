// A test-only program on the terminal device: draws a known screen through
// the console layer, then shows every key byte it reads, the changes of the
// mouse buttons and the mouse state.
// "q" ends it with exit code 0. Options: --no-mouse (the command word "X"),
// --bright (attribute bit 7 as bright background), --cursor START END.
#include <unistd.h>

#include <charconv>
#include <deque>
#include <iostream>
#include <string>
#include <vector>

#include "base/cp437.hpp"
#include "base/exit_codes.hpp"
#include "platform/terminal/terminal_device.hpp"
#include "ui/console.hpp"

namespace {

using namespace orben;

std::string Number(long long value) {
    char digits[24];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void WriteAt(int column, int row, std::string_view text, std::uint8_t attribute = 0x07) {
    MoveCursor(column, row);
    SetCurrentAttribute(attribute);
    WriteText(text);
}

constexpr std::string_view kTopLeft = "┌"_cp;
constexpr std::string_view kBottomLeft = "└"_cp;
constexpr std::string_view kButtons = "Knöpfe "_cp;

void DrawFrame() {
    std::string top(kTopLeft);
    for (int i = 0; i < 78; ++i) top += "─"_cp;
    top += "┐"_cp;
    std::string bottom(kBottomLeft);
    for (int i = 0; i < 78; ++i) bottom += "─"_cp;
    bottom += "┘"_cp;  // the bottom-right cell of the screen too
    WriteAt(1, 1, top, 0x1F);
    for (int row = 2; row < 25; ++row) {
        WriteAt(1, row, "│"_cp, 0x1F);
        WriteAt(80, row, "│"_cp, 0x1F);
    }
    MoveCursor(1, 25);
    SetCurrentAttribute(0x1F);
    for (const char c : bottom) {
        if (CursorColumn() == 80) {
            // Writing the last cell would scroll the screen; place it directly.
            ScreenMemory()[(24 * 80 + 79) * 2] = static_cast<std::uint8_t>(c);
            ScreenMemory()[(24 * 80 + 79) * 2 + 1] = 0x1F;
            break;
        }
        WriteChar(static_cast<std::uint8_t>(c));
    }
}

void DrawKnownScreen() {
    SetCurrentAttribute(0x07);
    ClearWindow();
    DrawFrame();
    WriteAt(3, 2, "Terminalprobe PID " + Number(::getpid()));
    WriteAt(3, 3, "Umlaute: äöüÄÖÜß é ° ± ½ ☺ ♥ ⌂ ░▒▓█ ╔═╗"_cp);
    WriteAt(3, 4, "Vordergrund:");
    for (int colour = 0; colour < 16; ++colour)
        WriteAt(16 + colour * 3, 4, (colour < 10 ? " " : "") + Number(colour), static_cast<std::uint8_t>(colour));
    WriteAt(3, 5, "Hintergrund:");
    for (int colour = 0; colour < 8; ++colour)
        WriteAt(16 + colour * 3, 5, " " + Number(colour), static_cast<std::uint8_t>(colour << 4 | 0x0F));
    WriteAt(3, 6, "Bit 7:");
    WriteAt(16, 6, "Blink", 0x9F);
    WriteAt(3, 13, "Ende mit q");
    // Every code of the character set, 64 to a row.
    for (int code = 0; code < 256; ++code) {
        MoveCursor(3 + code % 64, 15 + code / 64);
        WriteChar(static_cast<std::uint8_t>(code));
    }
}

void ShowKeys(const std::deque<int>& recent, long long count) {
    std::string line = "Tasten " + Number(count) + ":";
    for (const int key : recent) line += " " + Number(key);
    line.resize(76, ' ');
    WriteAt(3, 10, line);
}

// Every change of the button mask the probe has seen, so that a quick
// click shows as a press and a release.
void ShowButtons(const std::deque<unsigned>& changes, long long count) {
    std::string line = std::string(kButtons) + Number(count) + ":";
    for (const unsigned buttons : changes) line += " " + Number(buttons);
    line.resize(76, ' ');
    WriteAt(3, 11, line);
}

void ShowMouse(bool present, const MouseReport& mouse) {
    std::string line = "Maus: ";
    line += present ? "da" : "keine";
    line += " " + Number(mouse.column) + " " + Number(mouse.row) + " " + Number(mouse.buttons) + " " +
            Number(static_cast<long long>(mouse.moves));
    line.resize(40, ' ');
    WriteAt(3, 12, line);
    if (present && mouse.moves > 0) SetPointerOverlay({true, mouse.column, mouse.row, 0xFE00, 0xFE3F});
}

// Shows the keys and the mouse as they come, until "q".
void ProbeLoop(bool mousePresent) {
    std::deque<int> recent;
    long long count = 0;
    MouseReport shownMouse{};
    std::deque<unsigned> buttonChanges;
    long long buttonChangeCount = 0;
    ShowKeys(recent, count);
    ShowButtons(buttonChanges, buttonChangeCount);
    ShowMouse(mousePresent, shownMouse);
    MoveCursor(11, 10);
    for (;;) {
        const MouseReport mouse = Device().PollMouse();
        if (mouse.buttons != shownMouse.buttons) {
            ++buttonChangeCount;
            buttonChanges.push_back(mouse.buttons);
            if (buttonChanges.size() > 14) buttonChanges.pop_front();
            ShowButtons(buttonChanges, buttonChangeCount);
        }
        if (mouse.moves != shownMouse.moves || mouse.buttons != shownMouse.buttons) {
            shownMouse = mouse;
            ShowMouse(mousePresent, mouse);
        }
        if (KeyWaiting()) {
            // The key's bytes as the PC delivers them: 0 and the scan code for an extended key.
            const PcKey key = NextKey();
            const auto bytes = key.Bytes();
            for (std::size_t i = 0; i < key.ByteCount(); ++i) {
                ++count;
                recent.push_back(bytes[i]);
                if (recent.size() > 14) recent.pop_front();
            }
            ShowKeys(recent, count);
            if (key.Is('q')) break;
        }
        MoveCursor(11, 10);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    bool noMouse = false, bright = false;
    int cursorStart = -1, cursorEnd = -1;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--no-mouse") noMouse = true;
        if (arguments[i] == "--bright") bright = true;
        if (arguments[i] == "--cursor" && i + 2 < arguments.size()) {
            cursorStart = std::stoi(arguments[i + 1]);
            cursorEnd = std::stoi(arguments[i + 2]);
        }
    }
    if (!StandardStreamsAreTerminals()) {
        std::cerr << "terminal_probe: braucht ein Terminal\n";
        return 1;
    }
    const auto opened = TerminalDevice::Open();
    if (!opened) {
        std::cerr << "terminal_probe: " << opened.failure().message << '\n';
        return 1;
    }
    const auto& device = *opened;
    InitConsole(*device);
    if (noMouse) device->DisableMouse();
    SetBlinking(!bright);
    if (cursorStart >= 0) SetCursorShape(static_cast<std::uint8_t>(cursorStart), static_cast<std::uint8_t>(cursorEnd));
    DrawKnownScreen();
    const bool mousePresent = device->MouseDriverPresent();
    // Like the menus: look at the mouse, then wait a while for a key.
    try {
        ProbeLoop(mousePresent);
    } catch (const ProgramEnd& end) {
        device->Finish();  // Esc at the too-small message ends it, as it ends orben
        return end.exitCode();
    }
    SetCurrentAttribute(0x07);
    ClearWindow();
    device->Finish();
    return 0;
}
