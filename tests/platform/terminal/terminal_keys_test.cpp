// Test kind: unit
#include "platform/terminal/terminal_keys.hpp"

#include <gtest/gtest.h>

namespace orben {
namespace {

// Checks in tables how characters, terminfo capability names and modified keys turn into the key
// codes of a PC. A plain key is one byte, an extended key is 0 followed by a scan code, and a
// dropped key is the empty one. The tests call the mapping functions directly and need no
// terminal. On a mismatch the byte list built here, for example "{0 72}" for cursor up, is printed
// with the failure.
std::string Show(const PcKey& key) {
    std::string text = "{";
    for (std::size_t i = 0; i < key.ByteCount(); ++i) text += (i ? " " : "") + std::to_string(key.Bytes()[i]);
    return text + "}";
}

TEST(TerminalKeys, CharactersArriveAsTheirPcCodes) {
    struct Case {
        char32_t character;
        // An empty key means that the character is swallowed: it has no place in code page 437 or
        // is no valid character.
        PcKey expected;
    };
    // Printable ASCII and control codes keep their value, others take their code page 437
    // position, so ä becomes 132. DEL is turned into 8 and NUL into an extended key, since a plain
    // 0 would look like the start of one.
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
    // Prints the character as a hexadecimal code point, because several of the inputs cannot be
    // displayed.
    for (const auto& c : cases)
        EXPECT_EQ(PcKeyForCharacter(c.character), c.expected)
            << "U+" << std::hex << static_cast<unsigned>(c.character) << " gave " << Show(PcKeyForCharacter(c.character));
}

// Looks up capability names, including the numbered function keys and the names with a modifier
// digit.
TEST(TerminalKeys, TerminfoKeysArriveAsZeroAndScanCode) {
    struct Case {
        const char* name;
        // No value means that the name is not mapped at all, which differs from a mapped key that
        // yields no bytes.
        std::optional<PcKey> expected;
    };
    // Function keys come in blocks of twelve per modifier: kf13 is Shift+F1 and kf25 Ctrl+F1.
    // Codes run on within F1 to F10 but jump for F11 and F12, so kf58 gives 113 and kf59 gives
    // 139. In kLFT7 the digit is 1 + 2 + 4, Alt and Ctrl, and Alt wins with 155; kRIT6, Shift and
    // Ctrl, equals Ctrl alone.
    const Case cases[] = {
        {"kcuu1", PcKey::Extended(72)},  {"kcud1", PcKey::Extended(80)},  {"kcub1", PcKey::Extended(75)},
        {"kcuf1", PcKey::Extended(77)},  {"khome", PcKey::Extended(71)},  {"kend", PcKey::Extended(79)},
        {"kpp", PcKey::Extended(73)},    {"knp", PcKey::Extended(81)},    {"kich1", PcKey::Extended(82)},
        {"kdch1", PcKey::Extended(83)},  {"kLFT", PcKey::Extended(75)},   {"kri", PcKey::Extended(72)},
        {"ka1", PcKey::Extended(71)},    {"kc3", PcKey::Extended(81)},    {"kb2", PcKey::Extended(76)},
        {"kcbt", PcKey::Extended(15)},   {"kf1", PcKey::Extended(59)},    {"kf10", PcKey::Extended(68)},
        {"kf11", PcKey::Extended(133)},  {"kf12", PcKey::Extended(134)},
        {"kf13", PcKey::Extended(84)},   {"kf24", PcKey::Extended(136)},  // Shift
        {"kf25", PcKey::Extended(94)},   {"kf36", PcKey::Extended(138)},  // Ctrl
        {"kf37", PcKey::Extended(94)},   {"kf48", PcKey::Extended(138)},  // Ctrl+Shift
        {"kf49", PcKey::Extended(104)},  {"kf58", PcKey::Extended(113)},  // Alt
        {"kf59", PcKey::Extended(139)},  {"kf60", PcKey::Extended(140)},
        {"kf61", PcKey::Extended(104)},  {"kf63", PcKey::Extended(106)},
        {"kf64", PcKey::Extended(0)},    {"kbs", PcKey::Plain(8)},        {"kent", PcKey::Plain(13)},
        // Modified cursor keys: 1 + Shift(1) + Alt(2) + Ctrl(4) in the digit.
        {"kLFT5", PcKey::Extended(115)}, {"kRIT5", PcKey::Extended(116)}, {"kHOM5", PcKey::Extended(119)},
        {"kEND5", PcKey::Extended(117)}, {"kPRV5", PcKey::Extended(132)}, {"kNXT5", PcKey::Extended(118)},
        {"kUP5", PcKey::Extended(141)},  {"kDN5", PcKey::Extended(145)},  {"kUP3", PcKey::Extended(152)},
        {"kDC3", PcKey::Extended(163)},  {"kLFT7", PcKey::Extended(155)}, {"kRIT6", PcKey::Extended(116)},
        {"kDN2", PcKey::Extended(80)},   {"kIC5", PcKey::Extended(146)},
        // Capabilities the program does not map are left to the decoder.
        {"kLFT9", std::nullopt},         {"kXYZ5", std::nullopt},         {"5", std::nullopt},
        {"kspd", std::nullopt},          {"kmous", std::nullopt},         {"kfx", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto key = PcKeyForCapability(c.name);
        // Two missing values compare equal, so unmapped names pass through the same check; the key
        // is read for the message just when there is one.
        EXPECT_EQ(key, c.expected) << c.name << " gave " << (key ? Show(*key) : "nothing");
    }
}

TEST(TerminalKeys, ModifiedFunctionKeysFollowThePcScanCodes) {
    struct Case {
        // The key's number as printed on it, 1 to 12, not the running number of a capability such
        // as kf13.
        int number;
        // Bits that may be combined; 0 stands for the bare key.
        unsigned modifiers;
        std::uint8_t expected;
    };
    // Ctrl+F5 is 94 + 4 = 98 and Alt+F5 is 104 + 4 = 108. With Alt and Ctrl together F3 follows
    // the Alt row, 104 + 2 = 106. Numbers outside 1 to 12 give scan code 0 and not an empty key.
    const Case cases[] = {
        {1, 0, 59},  {10, 0, 68},  {11, 0, 133}, {12, 0, 134}, {1, kShiftModifier, 84}, {12, kShiftModifier, 136},
        {5, kCtrlModifier, 98}, {11, kCtrlModifier, 137}, {5, kAltModifier, 108}, {12, kAltModifier, 140},
        {3, kAltModifier | kCtrlModifier, 106},  // Alt before Ctrl
        {0, 0, 0},   {13, 0, 0},   // no such key: unknown
    };
    for (const auto& c : cases)
        EXPECT_EQ(PcModifiedFunctionKey(c.number, c.modifiers), PcKey::Extended(c.expected)) << c.number << " " << c.modifiers;
}

TEST(TerminalKeys, EscThenALetterOrDigitIsAlt) {
    struct Case {
        char32_t character;
        // No value means that Escape and the character do not form an Alt key.
        std::optional<PcKey> expected;
    };
    // Letters follow their place on the keyboard and not the alphabet: q is 16 and a is 30, with x
    // and X alike. Digits run from 120 for 1 to 128 for 9, with 0 after them at 129. "[" has to
    // stay unmapped because Escape followed by it opens the terminal's control sequences.
    const Case cases[] = {
        {U'q', PcKey::Extended(16)}, {U'x', PcKey::Extended(45)}, {U'X', PcKey::Extended(45)},
        {U'a', PcKey::Extended(30)}, {U'm', PcKey::Extended(50)}, {U'z', PcKey::Extended(44)},
        {U'1', PcKey::Extended(120)}, {U'9', PcKey::Extended(128)}, {U'0', PcKey::Extended(129)},
        {U'-', PcKey::Extended(130)}, {U'=', PcKey::Extended(131)},
        {U' ', std::nullopt}, {13, std::nullopt}, {27, std::nullopt}, {U'[', std::nullopt},
        {U'ä', std::nullopt},
    };
    // The comparison covers the unmapped characters too, as a missing value equals a missing
    // value.
    for (const auto& c : cases)
        EXPECT_EQ(PcAltKey(c.character), c.expected) << "U+" << std::hex << static_cast<unsigned>(c.character);
}

}  // namespace
}  // namespace orben
