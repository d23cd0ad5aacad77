/*
 * Runs the framed button in the bottom band of a page. The public bar functions all end in
 * WaitOnBar, which clears the band, draws texts and button, polls mouse and keyboard until the
 * hotkey or Esc, then blanks the band and leaves the window at full screen. CommandBar hands that
 * key on and sets no colour itself, so the first clear uses the caller's attribute; the Show
 * functions set the page colours first and drop the key.
 */
#include "ui/command_bar.hpp"

#include <string>

#include "base/cp437.hpp"
#include "base/german_text.hpp"
#include "platform/key_codes.hpp"
#include "texts/ui_texts.hpp"
#include "ui/boxes.hpp"
#include "ui/colours.hpp"
#include "ui/console.hpp"
#include "ui/display_flags.hpp"
#include "ui/menu.hpp"
#include "ui/mouse.hpp"

namespace orben {
namespace {

constexpr int kBarColumn = 34;
constexpr int kBarRow = 22;
// Counted from 1 within the button text: in "  Ende" the E is character 3.
constexpr int kBarHotkeyPosition = 3;
constexpr std::size_t kBarTextLength = 20;

constexpr std::string_view kBarTop = " ┌──────────┐ "_cp;
constexpr std::string_view kBarSide = " │          │ "_cp;
constexpr std::string_view kBarBottom = " └──────────┘ "_cp;

std::string_view BarText(BarKind kind) { return Tr(kind == BarKind::List ? ui_texts::kListButton : ui_texts::kEndButton); }

// Leaves the window on the band, so the caller has to set the full screen again before using
// screen coordinates.
void ClearBarBand() {
    SetWindow(2, 22, 78, 24);
    ClearWindow();
}

bool IsRejectedBarBackground(int background) { return background == 1 || IsRejectedButtonBackground(background); }

}  // namespace

void DrawBarButton(int column, int row, std::string_view text, int hotkeyPosition) {
    text = text.substr(0, kBarTextLength);
    ButtonColours colours = PickButtonColours();
    // A bar button must stand out from the blue page frame, so it never takes background 1.
    if (!Flags().lcdMode && colours.background == 1) {
        int background = 0;
        do {
            // RandomBelow(9) gives 0 to 8, so the draw covers 1 to 9 and repeats until a
            // background passes both tests.
            background = RandomBelow(9) + 1;
        } while (IsRejectedBarBackground(background));
        colours.background = static_cast<std::uint8_t>(background);
        // The frame below is written in the current attribute, which has to follow the newly drawn
        // background.
        SetCurrentAttribute(ButtonFrameAttribute(background));
    }
    WriteAt(column, row, kBarTop);
    WriteAt(column, row + 1, kBarSide);
    WriteAt(column, row + 2, kBarBottom);
    // Written after the frame, over its blank inside. At column 34 the text starts in column 37
    // and up to nine characters stay clear of the right border.
    WriteAt(column + 3, row + 1, text);
    WriteButtonHotkey(column, row + 1, text, hotkeyPosition, colours);
    SetColourRole(ColourRole::PageText);
}

PcKey BarMouseHit(std::uint8_t hotkey) {
    const auto [column, row, buttons] = MouseGetState();
    // Exactly 1 is required, so a left press together with another button counts as no hit.
    if (buttons != 1) return PcKey::None();
    if (row == 1 && column >= 3 && column <= 5) return PcKey::Plain(keys::kEscape);
    if (row >= 22 && row <= 24 && column >= 34 && column <= 45) return PcKey::Plain(hotkey);
    return PcKey::None();
}

namespace {

// The texts beside the bar's button, each cut to its room.
void WriteBandText(const BarBandText& band) {
    constexpr int kLeftColumn = 3;
    constexpr std::size_t kLeftRoom = 31;
    constexpr int kRightColumn = 49;
    constexpr std::size_t kRightRoom = 30;
    // Entry i goes on row 22 + i; entries after the third are not drawn.
    for (std::size_t i = 0; i < 3; ++i) {
        const int row = kBarRow + static_cast<int>(i);
        if (i < band.left.size()) WriteAt(kLeftColumn, row, cp437::CutAtWord(band.left[i], kLeftRoom));
        if (i < band.right.size()) WriteAt(kRightColumn, row, cp437::CutAtWord(band.right[i], kRightRoom));
    }
}

PcKey WaitOnBar(BarKind kind, const BarBandText* band) {
    ClearBarBand();
    HideCursor();
    SetWindow(1, 1, kScreenColumns, kScreenRows);
    if (band != nullptr) WriteBandText(*band);

    const std::string_view text = BarText(kind);
    DrawBarButton(kBarColumn, kBarRow, text, kBarHotkeyPosition);
    // Taken from the translated text itself, so the key that ends the wait follows the letter
    // shown. The index is one less than the position, which counts from 1.
    const std::uint8_t hotkey = UpCaseGerman(static_cast<std::uint8_t>(text[kBarHotkeyPosition - 1]));
    PcKey key = PcKey::None();
    WaitForChoice([&] {
        // A press is turned into the same key value as the keyboard's, so one test below ends the
        // wait for both. The key is set anew on each pass, so nothing is left over from the last
        // one.
        key = Flags().mouseEnabled ? BarMouseHit(hotkey) : PcKey::None();
        ReadWaitingKey(key);
        return key.Is(hotkey) || key.Is(keys::kEscape);
    });

    ClearBarBand();
    SetWindow(1, 1, kScreenColumns, kScreenRows);
    return key;
}

}  // namespace

PcKey CommandBar(BarKind kind) { return WaitOnBar(kind, nullptr); }

void ShowEndBar(const BarBandText& band) {
    SetColourRole(ColourRole::PageText);
    SetWindow(1, 1, kScreenColumns, kScreenRows);
    WaitOnBar(BarKind::End, &band);
}

void ShowEndBar() {
    SetColourRole(ColourRole::PageText);
    SetWindow(1, 1, kScreenColumns, kScreenRows);
    CommandBar(BarKind::End);
}

void ShowListBar() {
    SetColourRole(ColourRole::PageText);
    SetWindow(1, 1, kScreenColumns, kScreenRows);
    CommandBar(BarKind::List);
}

}  // namespace orben
