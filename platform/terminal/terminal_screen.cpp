// The terminal device's output: the frame (or the too-small message) turned
// into the fewest bytes by the renderer, with the terminal's capabilities
// from terminfo, and written straight to the terminal. curses draws nothing.
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <string_view>

#include "base/cp437.hpp"
#include "platform/terminal/terminal_caps.hpp"
#include "platform/terminal/terminal_curses.hpp"
#include "platform/terminal/terminal_look.hpp"
#include "platform/terminal/terminal_restore.hpp"
#include "texts/ui_texts.hpp"

namespace orben::terminal {
namespace {


std::string Number(int value) {
    char digits[12];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// The whole terminal: the message in the middle, in grey on black.
VtImage TooSmallImage(const Terminal& t) {
    const VtLook look = LookOfAttribute(0x07, false, t.output.caps.colours);
    VtImage image(std::max(t.columns, 1), std::max(t.lines, 1), VtCell{' ', look});
    const std::string lines[] = {
        TrString(ui_texts::kTerminalTooSmall),
        TrString(ui_texts::kSizeNeeded) + Number(kScreenColumns) + " x " + Number(kScreenRows),
        TrString(ui_texts::kSizeNow) + Number(t.columns) + " x " + Number(t.lines),
        // The keys that end the program here (Ctrl+C as well) are dropped otherwise.
        TrString(ui_texts::kHowToEnd),
    };
    const int count = static_cast<int>(std::size(lines));
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, static_cast<int>(line.size()));
    const int top = std::max(0, (image.rows - count) / 2);
    const int left = std::max(0, (image.columns - width) / 2);
    for (int i = 0; i < count && top + i < image.rows; ++i) {
        const std::string& line = lines[i];
        for (int j = 0; j < static_cast<int>(line.size()) && left + j < image.columns; ++j)
            image.At(left + j, top + i) = {static_cast<std::uint8_t>(line[static_cast<std::size_t>(j)]), look};
    }
    return image;
}

void Render(Terminal& t, const VtImage& image, const VtPlacement& placement, const VtCursor& cursor) {
    TerminalOutput& o = t.output;
    o.buffer.clear();
    if (!o.setUp.empty()) {
        o.buffer = o.setUp;
        o.setUp.clear();
    }
    RenderUpdate(o.caps, image, placement, cursor, o.state, o.buffer);
    WriteToTerminal(o.buffer.data(), o.buffer.size());
}

}  // namespace

void SetUpScreen(Terminal& t) {
    t.output.caps = CapabilitiesFromTerminfo(t.utf8);
    // The alternate screen, the keypad's own sequences, and the
    // line-drawing set designated where it sits in G1.
    t.output.setUp = TerminfoString("smcup") + TerminfoString("smkx") + TerminfoString("enacs");
    ForgetScreen(t);
}

void ForgetScreen(Terminal& t) {
    t.output.state.Invalidate();
    t.output.differ.Forget();
}

void ReleaseScreen(Terminal& t) {
    // The restore sequence resets the colours and the cursor's look; the
    // cursor goes to the bottom line, where the shell goes on on terminals
    // without an alternate screen, in the normal character set.
    const VtCapabilities& caps = t.output.caps;
    std::string text = SgrChange(caps, nullptr, VtLook{}) + caps.exitAlternate;
    if (t.lines > 0) {
        text += caps.placeCursor ? caps.placeCursor(t.lines - 1, 0) : "\033[" + Number(t.lines) + "H";
    }
    WriteToTerminal(text.data(), text.size());
    ForgetScreen(t);
}

bool FollowSize(Terminal& t) {
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
        // No size known: what terminfo says, or the screen's own.
        const int rows = tigetnum("lines"), columns = tigetnum("cols");
        size.ws_row = static_cast<unsigned short>(rows > 0 ? rows : kScreenRows);
        size.ws_col = static_cast<unsigned short>(columns > 0 ? columns : kScreenColumns);
    }
    if (size.ws_row == t.lines && size.ws_col == t.columns) return false;
    t.lines = size.ws_row;
    t.columns = size.ws_col;
    t.fits = t.columns >= kScreenColumns && t.lines >= kScreenRows;
    t.left = t.fits ? (t.columns - kScreenColumns) / 2 : 0;
    t.top = t.fits ? (t.lines - kScreenRows) / 2 : 0;
    ForgetScreen(t);
    return true;
}

void RefreshTooSmall(Terminal& t) {
    const VtImage image = TooSmallImage(t);
    Render(t, image, {0, 0, image.columns, image.rows}, {0, 0, 0});
}

void ShowFrame(Terminal& t, const Frame& frame) {
    TerminalOutput& o = t.output;
    const ScreenChanges changes = o.differ.Take(frame);
    if (!changes.Any()) return;
    const bool bright = o.differ.BrightBackgrounds();
    for (const CellRun& run : changes.runs) {
        for (int column = run.column; column < run.column + run.length; ++column) {
            const ShownCell cell = o.differ.Cell(column, run.row);
            o.image.At(column - 1, run.row - 1) = {cell.character,
                                                  LookOfAttribute(cell.attribute, bright, o.caps.colours)};
        }
    }
    const CursorState& shown = o.differ.Cursor();
    const VtCursor cursor{std::clamp(shown.column, 1, kScreenColumns) - 1, std::clamp(shown.row, 1, kScreenRows) - 1,
                          CursorVisibilityOf(shown)};
    const VtPlacement placement{t.left, t.top, t.columns, t.lines};
    if (!o.caps.spellOutOhm) {
        Render(t, o.image, placement, cursor);
        return;
    }
    // The image stays the console's cells; the terminal gets "Ohm" spelled out.
    VtImage spelled = o.image;
    SpellOutOhm(spelled);
    Render(t, spelled, placement, cursor);
}

}  // namespace orben::terminal
