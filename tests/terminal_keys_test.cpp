/*
 * Checks, table by table, how terminal input becomes PC key codes: characters, curses key codes
 * with their names, and the character that follows Esc. The result is a PcKey, whose bytes are one
 * code for a plain key, zero and a scan code for an extended one. When a row of the first two
 * tables fails, Show spells out the bytes that came instead.
 */
#include <gtest/gtest.h>

#include "platform/terminal_keys.hpp"

// Must stand before <curses.h>, which reads it while it is being included.
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace orben {
namespace {

// Writes the bytes as decimal numbers, so Extended(72) reads {0 72} and a key with a count of 0
// reads {}.
std::string Show(const PcKey& key) {
    std::string text = "{";
    for (std::size_t i = 0; i < key.count; ++i) text += (i ? " " : "") + std::to_string(key.bytes[i]);
    return text + "}";
}

TEST(TerminalKeys, CharactersArriveAsTheirPcCodes) {
    struct Case {
        char32_t character;
        PcKey expected;
    };
    // Beyond ASCII the expected numbers are CP437 codes, not Unicode ones: ä is U+00E4, 228, but
    // must arrive as 132. The odd values are written as numbers because a character literal cannot
    // name a surrogate or a value past U+10FFFF.
    const Case cases[] = {
        {U'a', PcKey::Plain(97)},
        {U'Z', PcKey::Plain(90)},
        {U'~', PcKey::Plain(126)},
        {13, PcKey::Plain(13)},          // Enter
        {27, PcKey::Plain(27)},          // Esc
        {8, PcKey::Plain(8)},            // Ctrl+H
        {0x7F, PcKey::Plain(8)},         // the Backspace key of most terminals
        {3, PcKey::Plain(3)},            // Ctrl+C is a key, not an interrupt
        {19, PcKey::Plain(19)},          // Ctrl+S, not flow control
        {25, PcKey::Plain(25)},          // Ctrl+Y
        {9, PcKey::Plain(9)},
        {0, PcKey::Extended(3)},         // Ctrl+Space: the PC's NUL key
        {U'ä', PcKey::Plain(132)},
        {U'Ä', PcKey::Plain(142)},
        {U'ö', PcKey::Plain(148)},
        {U'Ü', PcKey::Plain(154)},
        {U'ß', PcKey::Plain(225)},
        {U'é', PcKey::Plain(130)},
        {U'µ', PcKey::Plain(230)},
        {U'☺', PcKey::Plain(1)},
        {U'\u00A0', PcKey::Plain(255)},
        {U'€', PcKey::None()},           // no CP437 code: dropped
        {0x85, PcKey::None()},           // a C1 control
        {0xD800, PcKey::None()},         // a lone surrogate
        {0x110000, PcKey::None()},       // beyond Unicode
    };
    // std::hex stays on for the rest of the message, but Show builds its own string, so its bytes
    // still read as decimal.
    for (const auto& c : cases)
        EXPECT_EQ(PcKeyForCharacter(c.character), c.expected)
            << "U+" << std::hex << static_cast<unsigned>(c.character) << " gave " << Show(PcKeyForCharacter(c.character));
}

TEST(TerminalKeys, SpecialKeysArriveAsZeroAndScanCode) {
    struct Case {
        int keyCode;
        // Empty where the code alone decides. Otherwise the digit at the end gives the modifiers:
        // 2 Shift, 3 Alt, 5 Ctrl, 6 Ctrl+Shift, 7 Ctrl+Alt. The table takes kRIT6 like kRIT5
        // (116), gives kLFT7 an Alt code (155) and kDN2 the plain Down (80).
        const char* name;
        PcKey expected;
    };
    // Function keys come in blocks of twelve, one block for each set of modifiers. KEY_F(58) is 58
    // - 48 = 10 in the Alt block, so Alt+F10, and its code is 104 + 9 = 113. F11 and F12 lie
    // outside these runs: KEY_F(59) gives 139, not 114.
    const Case cases[] = {
        {KEY_UP, "", PcKey::Extended(72)},       {KEY_DOWN, "", PcKey::Extended(80)},
        {KEY_LEFT, "", PcKey::Extended(75)},     {KEY_RIGHT, "", PcKey::Extended(77)},
        {KEY_HOME, "", PcKey::Extended(71)},     {KEY_END, "", PcKey::Extended(79)},
        {KEY_PPAGE, "", PcKey::Extended(73)},    {KEY_NPAGE, "", PcKey::Extended(81)},
        {KEY_IC, "", PcKey::Extended(82)},       {KEY_DC, "", PcKey::Extended(83)},
        {KEY_SLEFT, "", PcKey::Extended(75)},    {KEY_SR, "", PcKey::Extended(72)},
        {KEY_A1, "", PcKey::Extended(71)},       {KEY_C3, "", PcKey::Extended(81)},
        {KEY_B2, "", PcKey::Extended(76)},       {KEY_BTAB, "", PcKey::Extended(15)},
        {KEY_F(1), "", PcKey::Extended(59)},     {KEY_F(10), "", PcKey::Extended(68)},
        {KEY_F(11), "", PcKey::Extended(133)},   {KEY_F(12), "", PcKey::Extended(134)},
        {KEY_F(13), "", PcKey::Extended(84)},    {KEY_F(24), "", PcKey::Extended(136)},   // Shift
        {KEY_F(25), "", PcKey::Extended(94)},    {KEY_F(36), "", PcKey::Extended(138)},   // Ctrl
        {KEY_F(37), "", PcKey::Extended(94)},    {KEY_F(48), "", PcKey::Extended(138)},   // Ctrl+Shift
        {KEY_F(49), "", PcKey::Extended(104)},   {KEY_F(58), "", PcKey::Extended(113)},   // Alt
        {KEY_F(59), "", PcKey::Extended(139)},   {KEY_F(60), "", PcKey::Extended(140)},
        {KEY_F(61), "", PcKey::Extended(104)},   {KEY_F(63), "", PcKey::Extended(106)},
        {KEY_BACKSPACE, "", PcKey::Plain(8)},    {KEY_ENTER, "", PcKey::Plain(13)},
        {KEY_MOUSE, "", PcKey::None()},          {KEY_RESIZE, "", PcKey::None()},
        // Modified cursor keys have no fixed code; the terminal names them.
        {1000, "kLFT5", PcKey::Extended(115)},   {1001, "kRIT5", PcKey::Extended(116)},
        {1002, "kHOM5", PcKey::Extended(119)},   {1003, "kEND5", PcKey::Extended(117)},
        {1004, "kPRV5", PcKey::Extended(132)},   {1005, "kNXT5", PcKey::Extended(118)},
        {1006, "kUP5", PcKey::Extended(141)},    {1007, "kDN5", PcKey::Extended(145)},
        {1008, "kUP3", PcKey::Extended(152)},    {1009, "kDC3", PcKey::Extended(163)},
        {1010, "kLFT7", PcKey::Extended(155)},   {1011, "kRIT6", PcKey::Extended(116)},
        {1012, "kDN2", PcKey::Extended(80)},     {1013, "kIC5", PcKey::Extended(146)},
        // Anything else is still an extended key, never a character.
        {1014, "kLFT9", PcKey::Extended(0)},     {1015, "kXYZ5", PcKey::Extended(0)},
        {1016, "5", PcKey::Extended(0)},         {KEY_SUSPEND, "", PcKey::Extended(0)},
        {-1, "", PcKey::Extended(0)},
    };
    // Mouse and resize events must give no key at all, while an unknown code, even -1, gives
    // Extended(0), shown as {0 0}.
    for (const auto& c : cases)
        EXPECT_EQ(PcKeyForKeyCode(c.keyCode, c.name), c.expected)
            << c.keyCode << " " << c.name << " gave " << Show(PcKeyForKeyCode(c.keyCode, c.name));
}

TEST(TerminalKeys, EscThenALetterOrDigitIsAlt) {
    struct Case {
        char32_t character;
        std::optional<PcKey> expected;
    };
    // The scan codes follow the places of the keys, not the alphabet, and 0 comes after 9 (129
    // after 128). Upper and lower case give the same key. nullopt means that Esc and the character
    // make no Alt key; '[' has to be among these, since Esc [ begins the terminal's own control
    // sequences.
    const Case cases[] = {
        {U'q', PcKey::Extended(16)}, {U'x', PcKey::Extended(45)}, {U'X', PcKey::Extended(45)},
        {U'a', PcKey::Extended(30)}, {U'm', PcKey::Extended(50)}, {U'z', PcKey::Extended(44)},
        {U'1', PcKey::Extended(120)}, {U'9', PcKey::Extended(128)}, {U'0', PcKey::Extended(129)},
        {U'-', PcKey::Extended(130)}, {U'=', PcKey::Extended(131)},
        {U' ', std::nullopt}, {13, std::nullopt}, {27, std::nullopt}, {U'[', std::nullopt},
        {U'ä', std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PcAltKey(c.character), c.expected) << "U+" << std::hex << static_cast<unsigned>(c.character);
}

}  // namespace
}  // namespace orben
