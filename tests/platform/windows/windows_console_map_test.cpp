// Test kind: unit
#include "platform/windows/windows_console_map.hpp"

#include <gtest/gtest.h>

namespace orben::windows_console {
namespace {

// Virtual key codes of the records below.
constexpr std::uint16_t kVkBack = 0x08, kVkTab = 0x09, kVkClear = 0x0C, kVkReturn = 0x0D, kVkShift = 0x10,
                        kVkControl = 0x11, kVkMenu = 0x12, kVkEscape = 0x1B, kVkEnd = 0x23, kVkLeft = 0x25,
                        kVkUp = 0x26, kVkDelete = 0x2E, kVk2 = 0x32, kVk7 = 0x37, kVkC = 0x43, kVkE = 0x45,
                        kVkQ = 0x51, kVkX = 0x58, kVkNumpad1 = 0x61, kVkF1 = 0x70, kVkF10 = 0x79, kVkF11 = 0x7A,
                        kVkF12 = 0x7B, kVkOem4 = 0xDB, kVkOem6 = 0xDD, kVkOemMinus = 0xBD, kVkOemPlus = 0xBB;
// One AltGr press sets both bits, so the rows with this mask stand for a single key held down.
// Right Alt without the Ctrl bit is plain Alt, as the row for a layout without AltGr expects.
constexpr std::uint32_t kAltGr = kRightAlt | kLeftCtrl;  // how Windows reports AltGr

// Builds a key press; the first field is fixed to true, so the release rows below fill in
// KeyRecord themselves. A character of 0 means that the layout made none, and the virtual key and
// control keys must then decide the result.
KeyRecord Down(std::uint16_t virtualKey, char16_t character, std::uint32_t controlKeys = 0) {
    return KeyRecord{true, 1, virtualKey, character, controlKeys};
}

// The rows fix which part of a record wins. With left Alt, X gives its extended code 45 although
// the record carries 'x', while 'ü' has no Alt code and is typed as 0x81. With AltGr the character
// wins, and without a character nothing comes out. Releases give nothing, except that of Alt
// carrying a character spelled on the keypad.
TEST(WindowsKeys, RecordsGiveThePcKeyBytes) {
    struct Case {
        const char* what;
        KeyRecord record;
        PcKey key;
    };
    // The Extended numbers are not one run per modifier: F1 to F10 are 59 to 68, but F11 is 133.
    // Shift+F1 is 84 and Ctrl+F10 is 103, so the function keys need separate ranges for each
    // modifier, with F11 and F12 apart from the rest.
    const Case cases[] = {
        {"letter", Down(kVkE, u'e'), PcKey::Plain('e')},
        {"shifted letter", Down(kVkE, u'E', kShift), PcKey::Plain('E')},
        {"umlaut in code page 437", Down(kVkOem4, u'ü'), PcKey::Plain(0x81)},
        {"sharp s", Down(kVkOem4, u'ß'), PcKey::Plain(0xE1)},
        {"character outside code page 437", Down(kVkOem6, u'ŀ'), PcKey::None()},
        {"half of a surrogate pair", Down(0, u'\xD83D'), PcKey::None()},
        {"Enter", Down(kVkReturn, u'\r'), PcKey::Plain(13)},
        {"Esc", Down(kVkEscape, u'\x1B'), PcKey::Plain(27)},
        {"Backspace", Down(kVkBack, u'\b'), PcKey::Plain(8)},
        {"Ctrl+Backspace", Down(kVkBack, u'\x7F', kLeftCtrl), PcKey::Plain(0x7F)},
        {"Tab", Down(kVkTab, u'\t'), PcKey::Plain(9)},
        {"Shift+Tab", Down(kVkTab, u'\t', kShift), PcKey::Extended(15)},
        {"Ctrl+C is key 3", Down(kVkC, u'\x03', kLeftCtrl), PcKey::Plain(3)},
        {"Ctrl+2 is the NUL key", Down(kVk2, 0, kRightCtrl), PcKey::Extended(3)},
        {"Alt+X", Down(kVkX, u'x', kLeftAlt), PcKey::Extended(45)},
        {"right Alt+X on a layout without AltGr", Down(kVkX, u'x', kRightAlt), PcKey::Extended(45)},
        {"Alt+digit", Down(kVk7, u'7', kLeftAlt), PcKey::Extended(126)},
        {"Alt+minus", Down(kVkOemMinus, u'-', kLeftAlt), PcKey::Extended(130)},
        {"Alt+equals", Down(kVkOemPlus, u'=', kLeftAlt), PcKey::Extended(131)},
        {"Alt with another key types it", Down(kVkOem4, u'ü', kLeftAlt), PcKey::Plain(0x81)},
        // AltGr is Ctrl and Alt together: the character the layout made is typed.
        {"AltGr+Q is @", Down(kVkQ, u'@', kAltGr), PcKey::Plain('@')},
        {"AltGr+7 is {", Down(kVk7, u'{', kAltGr), PcKey::Plain('{')},
        {"AltGr+ß is \\", Down(kVkOem4, u'\\', kAltGr), PcKey::Plain('\\')},
        {"Ctrl+Alt+Q on a layout without AltGr", Down(kVkQ, 0, kLeftCtrl | kLeftAlt), PcKey::None()},
        {"AltGr+E, the euro sign, is not in code page 437", Down(kVkE, u'€', kAltGr), PcKey::None()},
        {"Up", Down(kVkUp, 0, kEnhancedKey), PcKey::Extended(72)},
        {"Ctrl+Left", Down(kVkLeft, 0, kEnhancedKey | kLeftCtrl), PcKey::Extended(115)},
        {"Alt+Up", Down(kVkUp, 0, kEnhancedKey | kLeftAlt), PcKey::Extended(152)},
        {"Delete", Down(kVkDelete, 0, kEnhancedKey), PcKey::Extended(83)},
        {"keypad End with Num Lock off", Down(kVkEnd, 0), PcKey::Extended(79)},
        {"keypad 1 with Num Lock on", Down(kVkNumpad1, u'1'), PcKey::Plain('1')},
        {"keypad 5 with Num Lock off", Down(kVkClear, 0), PcKey::Extended(76)},
        {"keypad key while Alt spells a code", Down(kVkEnd, 0, kLeftAlt), PcKey::None()},
        {"F1", Down(kVkF1, 0), PcKey::Extended(59)},
        {"F10", Down(kVkF10, 0), PcKey::Extended(68)},
        {"F11", Down(kVkF11, 0), PcKey::Extended(133)},
        {"Shift+F1", Down(kVkF1, 0, kShift), PcKey::Extended(84)},
        {"Ctrl+F10", Down(kVkF10, 0, kLeftCtrl), PcKey::Extended(103)},
        {"Alt+F12", Down(kVkF12, 0, kLeftAlt), PcKey::Extended(140)},
        {"Shift alone", Down(kVkShift, 0, kShift), PcKey::None()},
        {"Ctrl alone", Down(kVkControl, 0, kLeftCtrl), PcKey::None()},
        {"a dead key", Down(kVkOem6, 0), PcKey::None()},
        {"a release", KeyRecord{false, 1, kVkE, u'e', 0}, PcKey::None()},
        {"Alt let go after Alt+1+3+0 on the keypad", KeyRecord{false, 1, kVkMenu, u'é', 0}, PcKey::Plain(0x82)},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the row's text tells which one
    // failed.
    for (const auto& c : cases) EXPECT_EQ(PcKeyOfRecord(c.record), c.key) << c.what;
}

// Records count cells from 0 and pointer states from 1, so the cell 79, 24 becomes 80, 25. Left
// counts 1 and right 2, which makes 3 for both; bit 0x4 adds nothing. A position beyond the
// screen, such as 120, 40, is held at 80, 25.
TEST(WindowsMouse, RecordsGivePointerStatesInScreenCells) {
    struct Case {
        const char* what;
        MouseRecord record;
        // Wheel records give no state at all, which differs from a state with no button down: the
        // latter would look like a button being let go.
        std::optional<PointerState> state;
    };
    const Case cases[] = {
        {"top left, no button", {0, 0, 0, 0}, PointerState{1, 1, 0}},
        {"left button", {9, 4, kLeftButton, 0}, PointerState{10, 5, 1}},
        {"right button", {79, 24, kRightButton, 0}, PointerState{80, 25, 2}},
        {"both, the middle one ignored", {3, 3, kLeftButton | kRightButton | 0x4, 0}, PointerState{4, 4, 3}},
        {"outside the screen is its edge", {120, 40, 0, 0x1}, PointerState{80, 25, 0}},
        {"wheel", {5, 5, 0x00780000, kMouseWheeled}, std::nullopt},
        {"sideways wheel", {5, 5, 0x00780000, kMouseHorizontallyWheeled}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(PointerOfRecord(c.record), c.state) << c.what;
}

// The upper 16 bits of the button field hold the wheel's turn as a signed number, and its sign
// picks the key.
TEST(WindowsMouse, TheWheelScrollsAsCtrlUpAndCtrlDown) {
    // 0x0078 is +120, one notch.
    EXPECT_EQ(WheelKeyOfRecord({5, 5, 0x00780000, kMouseWheeled}), PcKey::Extended(141));  // away from the user
    // 0xFF88 is -120 as a signed 16-bit number. Read as unsigned it would be 65416 and scroll the
    // wrong way.
    EXPECT_EQ(WheelKeyOfRecord({5, 5, 0xFF880000, kMouseWheeled}), PcKey::Extended(145));  // towards
    // The button field is the same as for the upward notch, so the event flag alone has to tell
    // the two wheels apart.
    EXPECT_EQ(WheelKeyOfRecord({5, 5, 0x00780000, kMouseHorizontallyWheeled}), PcKey::None());
    EXPECT_EQ(WheelKeyOfRecord({5, 5, kLeftButton, 0}), PcKey::None());
}

TEST(WindowsScreen, AttributeBitSevenIsABrightBackgroundOnlyWhenAskedFor) {
    EXPECT_EQ(ConsoleAttribute(0x1E, false), 0x1E);  // yellow on blue: the same bits
    EXPECT_EQ(ConsoleAttribute(0xCF, true), 0xCF);   // bright red background
    // Clearing bit 7 turns background 0xC into 0x4, and the foreground 0xF stays.
    EXPECT_EQ(ConsoleAttribute(0xCF, false), 0x4F);  // would blink: dark red background
}

TEST(WindowsScreen, CursorShapes) {
    struct Case {
        std::uint8_t start, end;
        ConsoleCursor cursor;
    };
    const Case cases[] = {
        {6, 7, {true, 25}},     // the normal underline
        {0, 7, {true, 100}},    // a block
        {0x20, 7, {false, 25}}, // hidden
        {7, 6, {true, 25}},     // start below end
        {11, 12, {true, 14}},   // monochrome underline
    };
    for (const auto& c : cases) {
        CursorState state;
        state.startLine = c.start;
        state.endLine = c.end;
        // The casts make the lines print as numbers, since a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(ConsoleCursorOf(state), c.cursor) << int(c.start) << '-' << int(c.end);
    }
}

}  // namespace
}  // namespace orben::windows_console
