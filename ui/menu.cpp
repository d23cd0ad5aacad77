/*
 * Shows a page of six buttons, with a seventh in the bottom band on request, and waits for a
 * choice. MenuWithButtons cuts the texts, takes the hotkeys from the cut first lines and draws. A
 * mouse press is turned into the key that typing would give, so one test ends the wait and
 * MenuResultFor finds the item number. Drawing uses the console's current attribute, which
 * PickButtonColours sets for each menu button.
 */
#include "ui/menu.hpp"

#include "base/cp437.hpp"
#include "base/german_text.hpp"
#include "platform/key_codes.hpp"
#include "ui/boxes.hpp"
#include "ui/clock_text.hpp"
#include "ui/colours.hpp"
#include "ui/command_bar.hpp"
#include "ui/console.hpp"
#include "ui/display_flags.hpp"
#include "ui/mouse.hpp"

namespace orben {
namespace {

constexpr std::uint8_t kHotkeyForeground = 14;
constexpr std::uint8_t kFrameForeground = 11;
constexpr std::uint8_t kLcdFrameAttribute = 112;
constexpr std::uint8_t kLcdHotkeyForeground = 15;
constexpr std::size_t kCaptionLength = 80;
constexpr int kMenuWaitMilliseconds = 100;
// The band button stands where a page's command bar does, and a press
// counts on the same cells (columns 34 to 45, rows 22 to 24).
constexpr int kBandButtonColumn = 34;
constexpr int kBandButtonRow = 22;

constexpr std::string_view kButtonTop = " ╔═══════════╗ "_cp;
constexpr std::string_view kButtonSide = " ║           ║ "_cp;
constexpr std::string_view kButtonBottom = " ╚═══════════╝ "_cp;

// Which button column a press in this screen column counts for: 0 left,
// 1 middle, 2 right, -1 none. The hit columns are narrower than the buttons
// and differ between the three columns of buttons. Columns 3 to 5, left of
// the left-hand buttons' frames, count for the left-hand button on the row.
int HitColumn(int column) {
    if (column >= 3 && column <= 17) return 0;
    // The middle range is exactly the frame drawn from column 33; the right-hand frame runs from
    // 62 to 74, yet a press counts only up to 72.
    if (column >= 34 && column <= 46) return 1;
    if (column >= 62 && column <= 72) return 2;
    return -1;
}

bool IsHotkey(const PcKey& key, std::string_view hotkeys) {
    return key.IsPlain() && hotkeys.find(static_cast<char>(key.Code())) != std::string_view::npos;
}

std::uint8_t HotkeyOf(std::string_view firstLine, std::size_t position) {
    // The space keeps one character for an item without a hotkey, so places in the hotkey text
    // stay item numbers.
    if (position < 1 || position > firstLine.size()) return ' ';
    return static_cast<std::uint8_t>(firstLine[position - 1]);
}

// The 1-based place of the key letter in the text, any case; 0 where it is missing.
std::uint8_t PlaceOfKey(std::string_view text, std::string_view key) {
    if (key.empty()) return 0;
    const std::uint8_t wanted = UpCaseGerman(static_cast<std::uint8_t>(key.front()));
    for (std::size_t i = 0; i < text.size(); ++i)
        if (UpCaseGerman(static_cast<std::uint8_t>(text[i])) == wanted) return static_cast<std::uint8_t>(i + 1);
    return 0;
}

}  // namespace

// The place is counted in the uncut line. Past character 12 it falls outside what the menu shows,
// and HotkeyOf then gives a space.
MenuItem MenuItemOf(const ButtonText& button) {
    const std::string_view first = Tr(button.firstLine);
    return {std::string(first), TrString(button.secondLine), PlaceOfKey(first, Tr(button.hotkey))};
}

BandButton BandButtonOf(const ButtonText& button) {
    const std::string_view text = Tr(button.firstLine);
    return {std::string(text), PlaceOfKey(text, Tr(button.hotkey))};
}

std::string HotkeyText(const MenuItems& items) {
    std::string hotkeys;
    for (const MenuItem& item : items)
        hotkeys += static_cast<char>(HotkeyOf(std::string_view(item.firstLine).substr(0, kMenuLineLength),
                                              item.hotkeyPosition));
    return UpperText(hotkeys);
}

// MenuMouseHit works out item numbers and hit rows from this order, down each column, and from
// rows 6 and 14; both must change together.
const std::array<ButtonPlace, kMenuItemCount>& LayoutMenuButtons() {
    static constexpr std::array<ButtonPlace, kMenuItemCount> kPlaces = {{
        {5, 6}, {5, 14}, {33, 6}, {33, 14}, {61, 6}, {61, 14},
    }};
    return kPlaces;
}

bool IsRejectedButtonBackground(int background) {
    return background == BackgroundColour() || background == 7 || background == 8;
}

std::uint8_t ButtonFrameAttribute(int background) {
    return static_cast<std::uint8_t>(background * 16 + kFrameForeground);
}

// Must run before a button's cells are written, as it sets their attribute. At most three
// backgrounds are refused, and the draw is repeated until another comes up. Background 1 gives the
// frame 1 * 16 + 11 = 27 and the hotkey 1 * 16 + 14 = 30.
ButtonColours PickButtonColours() {
    int background = 0;
    do {
        background = RandomBelow(9) + 1;
    } while (IsRejectedButtonBackground(background));
    ButtonColours colours{kHotkeyForeground, static_cast<std::uint8_t>(background)};
    std::uint8_t frame = ButtonFrameAttribute(background);
    if (Flags().lcdMode) {
        colours = {kLcdHotkeyForeground, 0};
        frame = kLcdFrameAttribute;
    }
    SetCurrentAttribute(frame);
    return colours;
}

std::uint8_t HotkeyAttribute(const ButtonColours& colours) {
    return static_cast<std::uint8_t>(colours.background * 16 + colours.hotkeyForeground);
}

// The text's first character stands at column + 3 and places start at 1, hence the + 2: column 5
// and place 4 give column 11. The hotkey attribute stays set for the caller to change.
void WriteButtonHotkey(int column, int row, std::string_view text, int hotkeyPosition,
                       const ButtonColours& colours) {
    if (hotkeyPosition < 1 || static_cast<std::size_t>(hotkeyPosition) > text.size()) return;
    SetCurrentAttribute(HotkeyAttribute(colours));
    WriteAt(column + 2 + hotkeyPosition, row, text.substr(static_cast<std::size_t>(hotkeyPosition - 1), 1));
}

// The hotkey is written after the first line, which would otherwise cover it; row + 2 stays blank
// between the two texts.
void DrawMenuButton(int column, int row, std::string_view firstLine, std::string_view secondLine,
                    int hotkeyPosition) {
    const ButtonColours colours = PickButtonColours();
    WriteAt(column, row, kButtonTop);
    for (int r = row + 1; r <= row + 3; ++r) WriteAt(column, r, kButtonSide);
    WriteAt(column, row + 4, kButtonBottom);
    WriteAt(column + 3, row + 1, firstLine);
    WriteAt(column + 3, row + 3, secondLine);
    WriteButtonHotkey(column, row + 1, firstLine, hotkeyPosition, colours);
    SetColourRole(ColourRole::PageText);
}

void MenuMouseHit(PcKey& key, std::string_view hotkeys, const PcKey& bandHotkey) {
    const auto [column, row, buttons] = MouseGetState();
    if (buttons != 1) return;
    // Tested first, because these cells also lie in the middle hit column, where the rows below
    // the buttons give no key.
    if (!bandHotkey.IsNone() && row >= kBandButtonRow && row <= kBandButtonRow + 2 && column >= kBandButtonColumn &&
        column <= kBandButtonColumn + 11) {
        key = bandHotkey;
        return;
    }
    const int hitColumn = HitColumn(column);
    if (hitColumn < 0) {
        if (row >= 20 && row <= 24) key = PcKey::None();
        return;
    }
    // Items run down the columns: 1 and 2 on the left, 3 and 4, 5 and 6.
    std::size_t item = 0;
    // Reached only inside a hit column, so a press on the top line at column 20 does nothing.
    if (row == 1) {
        key = PcKey::Plain(keys::kEscape);
        return;
    }
    if (row >= 6 && row <= 10) {
        item = static_cast<std::size_t>(hitColumn) * 2;
    } else if (row >= 14 && row <= 18) {
        // Column 40 and row 15 give hit column 1 and item 3, the fourth button.
        item = static_cast<std::size_t>(hitColumn) * 2 + 1;
    } else {
        key = PcKey::None();
        return;
    }
    key = item < hotkeys.size() ? PcKey::Plain(static_cast<std::uint8_t>(hotkeys[item])) : PcKey::None();
}

std::uint16_t MenuResultFor(const PcKey& key, std::string_view hotkeys) {
    // E is refused before the search, so it answers 0 even as a hotkey: with WLZKSE, Z gives 3 and
    // E gives 0.
    if (!key.IsPlain() || key.Is(keys::kEscape) || key.Is('E')) return 0;
    const auto at = hotkeys.find(static_cast<char>(key.Code()));
    return at == std::string_view::npos ? 0 : static_cast<std::uint16_t>(at + 1);
}

void MouseOnForMenu() {
    if (!Flags().mouseEnabled) return;
    ClockWait(kMenuWaitMilliseconds);
    MouseInit();
    MouseSetWindow(1, kScreenColumns, 1, kScreenRows);
    MouseSetPosition(1, kScreenRows);
    MouseShow();
}

void MouseOffAfterMenu() {
    if (Flags().mouseEnabled) MouseHide();
    // The cursor comes back even without a mouse, since the waits hide it in either case.
    ShowCursor();
}

void WaitForChoice(const std::function<bool()>& lookOnce) {
    MouseOnForMenu();
    // The loop has no pause of its own. lookOnce should look and return, as waiting for a key
    // inside it would hold up the mouse.
    while (!lookOnce()) {
    }
    MouseOffAfterMenu();
}

void ReadWaitingKey(PcKey& key) {
    if (!KeyWaiting()) return;
    const PcKey waiting = NextKey();
    key = waiting.IsExtended() ? PcKey::None() : PcKey::Plain(UpCaseGerman(waiting.Code()));
}

namespace {

std::uint16_t MenuWithButtons(const MenuItems& items, std::string_view caption, const BandButton* band) {
    // The copy is cut before anything is derived from it, so labels, hotkeys and highlight agree.
    MenuItems cut = items;
    for (MenuItem& item : cut) {
        item.firstLine = item.firstLine.substr(0, kMenuLineLength);
        item.secondLine = item.secondLine.substr(0, kMenuLineLength);
    }
    caption = caption.substr(0, kCaptionLength);

    DrawPageHeader();
    HideCursor();
    const std::string hotkeys = HotkeyText(cut);
    const auto& places = LayoutMenuButtons();
    for (std::size_t i = 0; i < kMenuItemCount; ++i)
        DrawMenuButton(places[i].column, places[i].row, cut[i].firstLine, cut[i].secondLine,
                       cut[i].hotkeyPosition);
    PcKey bandHotkey = PcKey::None();
    if (band != nullptr) {
        DrawBarButton(kBandButtonColumn, kBandButtonRow, band->text, band->hotkeyPosition);
        bandHotkey = PcKey::Plain(UpCaseGerman(HotkeyOf(band->text, band->hotkeyPosition)));
    }
    SetColourRole(ColourRole::Caption);
    WriteCentred(caption, 2);
    SetColourRole(ColourRole::PageText);

    PcKey key = PcKey::None();
    WaitForChoice([&] {
        HideCursor();
        if (Flags().mouseEnabled) MenuMouseHit(key, hotkeys, bandHotkey);
        // Read after the mouse, so a waiting key wins over a press in the same look.
        ReadWaitingKey(key);
        return IsHotkey(key, hotkeys) || key.Is(keys::kEscape) || (band != nullptr && key == bandHotkey);
    });
    // Where the band shares a letter with one of the six, the item wins.
    if (band != nullptr && key == bandHotkey && !IsHotkey(key, hotkeys)) return kBandButtonChoice;
    return MenuResultFor(key, hotkeys);
}

}  // namespace

std::uint16_t ButtonMenu(const MenuItems& items, std::string_view caption) {
    return MenuWithButtons(items, caption, nullptr);
}

std::uint16_t ButtonMenu(const MenuItems& items, std::string_view caption, const BandButton& band) {
    return MenuWithButtons(items, caption, &band);
}

}  // namespace orben
