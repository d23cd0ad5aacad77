// The six-button menu: a page with a caption and six double-framed buttons
// in two rows of three, chosen by hotkey, by the left mouse button or left
// with Esc. Also the pieces the command bar shares with it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/version.hpp"
#include "platform/pc_keys.hpp"
#include "texts/text.hpp"

namespace orben {

inline constexpr std::size_t kMenuLineLength = 12;
inline constexpr std::size_t kMenuItemCount = 6;

struct MenuItem {
    std::string firstLine;   // holds the hotkey
    std::string secondLine;  // may be empty
    std::uint8_t hotkeyPosition = 1;  // 1-based place of the hotkey in the first line
};
using MenuItems = std::array<MenuItem, kMenuItemCount>;

// A button of the catalogue in the language in use: its hotkey at the
// first place of its key letter in the first line (any case), so the
// highlight, the key and the press all follow the label.
MenuItem MenuItemOf(const ButtonText& button);

// The main menu's caption; its buttons are the calculations' (pages/calculation_pages.hpp).
inline constexpr std::string_view kMainMenuCaption = " Torvalin ORBEN, Version " ORBEN_VERSION_SHORT " ";

// The hotkey characters in item order, upper-cased.
std::string HotkeyText(const MenuItems& items);

// Draws the page and the buttons and waits; returns the chosen item 1 to 6,
// or 0 for Esc (and for E where E is a hotkey). Expects the whole-screen window.
std::uint16_t ButtonMenu(const MenuItems& items, std::string_view caption);

// One more button below the six, in the bottom band where a page's command
// bar stands (rows 22 to 24), clear of the six buttons' hit zones; drawn
// after them, so the six keep their colours. Its hotkey, or a press on it,
// answers kBandButtonChoice.
struct BandButton {
    std::string text;  // at most 9 characters
    std::uint8_t hotkeyPosition = 1;
};
BandButton BandButtonOf(const ButtonText& button);
inline constexpr std::uint16_t kBandButtonChoice = kMenuItemCount + 1;
std::uint16_t ButtonMenu(const MenuItems& items, std::string_view caption, const BandButton& band);

struct ButtonPlace {
    int column;
    int row;
};
// Top-left cells of the six buttons, in item order.
const std::array<ButtonPlace, kMenuItemCount>& LayoutMenuButtons();

// One 15 x 5 button at column, row: frame and lines in random colours, the
// hotkey at hotkeyPosition of the first line highlighted.
void DrawMenuButton(int column, int row, std::string_view firstLine, std::string_view secondLine,
                    int hotkeyPosition);

struct ButtonColours {
    std::uint8_t hotkeyForeground;
    std::uint8_t background;
};
// Draws a button background (never the page background, 7 or 8) and sets the
// current attribute to the frame and text attribute. LCD: 112, hotkey 15.
ButtonColours PickButtonColours();
std::uint8_t HotkeyAttribute(const ButtonColours& colours);
// The backgrounds no button takes: the page background, 7 and 8.
bool IsRejectedButtonBackground(int background);
// Frame and text of a button on this background.
std::uint8_t ButtonFrameAttribute(int background);
// Writes the hotkey (place hotkeyPosition of the text written at column + 3)
// again in the hotkey colour; nothing when the place lies outside the text.
void WriteButtonHotkey(int column, int row, std::string_view text, int hotkeyPosition,
                       const ButtonColours& colours);

// Looks at the mouse once: a left-button press (mask exactly 1) over a
// button gives its hotkey, on the page's top line Esc, elsewhere in the
// button rows no key; see the table inside. With a band button's hotkey, a
// press on that button gives it. Otherwise the key stays.
void MenuMouseHit(PcKey& key, std::string_view hotkeys, const PcKey& bandHotkey = PcKey::None());
// The item a key chooses: its first place in the hotkeys, 0 for Esc and E
// (and for any other key).
std::uint16_t MenuResultFor(const PcKey& key, std::string_view hotkeys);

// Around every menu or bar wait: pointer on (whole screen, parked at column
// 1, row 25), and afterwards off with the text cursor shown again.
void MouseOnForMenu();
void MouseOffAfterMenu();
// A wait for a choice, as the menu, the bar and the list box wait: the
// pointer is on while lookOnce looks at the mouse and the keyboard, until
// it answers true.
void WaitForChoice(const std::function<bool()>& lookOnce);

// One look at the keyboard in a menu or bar wait: a waiting key replaces
// the key, upper-cased, or as no key when it is an extended key (which
// chooses nothing); otherwise the key stays.
void ReadWaitingKey(PcKey& key);

}  // namespace orben
