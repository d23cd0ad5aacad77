// Test kind: unit
// The input decoder over the bytes terminals send.
#include "platform/terminal/input_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/terminfo_keys.hpp"

namespace orben {
namespace {

using Events = std::vector<InputEvent>;

Events Decode(InputDecoder& decoder, std::string_view bytes, bool timeout = true) {
    Events events;
    decoder.Add(bytes, events);
    if (timeout) decoder.Timeout(events);
    return events;
}

std::string Show(const Events& events) {
    std::string text;
    for (const InputEvent& e : events) {
        if (e.kind == InputEvent::Kind::Mouse) {
            text += "mouse(" + std::to_string(e.mouse.column) + "," + std::to_string(e.mouse.row) + " +" +
                    std::to_string(e.mouse.pressed) + " -" + std::to_string(e.mouse.released) + ") ";
            continue;
        }
        text += "{";
        for (std::size_t i = 0; i < e.key.ByteCount(); ++i) text += (i ? " " : "") + std::to_string(e.key.Bytes()[i]);
        text += "} ";
    }
    return text;
}

std::string Visible(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) text += c == '\x1b' ? std::string("\\e") : std::string(1, c);
    return text;
}

InputEvent Key(const PcKey& key) { return InputEvent::OfKey(key); }
InputEvent Ext(std::uint8_t code) { return Key(PcKey::Extended(code)); }
InputEvent Plain(std::uint8_t code) { return Key(PcKey::Plain(code)); }
const InputEvent kUnknown = Key(PcKey::Unknown());

// What xterm, VT220, rxvt, the Linux console and tmux send for their keys.
// Every terminal type below decodes them alike, so a TERM that does not
// match the terminal still gives the right keys.
struct KeyCase {
    const char* bytes;
    InputEvent expected;
};
const KeyCase kTerminalKeys[] = {
    // xterm, tmux and screen: cursor keys in both modes, with modifiers.
    {"\x1b[A", Ext(72)},       {"\x1bOA", Ext(72)},      {"\x1b[B", Ext(80)},      {"\x1bOD", Ext(75)},
    {"\x1b[C", Ext(77)},       {"\x1b[H", Ext(71)},      {"\x1b[F", Ext(79)},      {"\x1bOH", Ext(71)},
    {"\x1b[1;5A", Ext(141)},   {"\x1b[1;5D", Ext(115)},  {"\x1b[1;3C", Ext(157)},  {"\x1b[1;2B", Ext(80)},
    {"\x1b[1;5H", Ext(119)},   {"\x1b[2~", Ext(82)},     {"\x1b[3~", Ext(83)},     {"\x1b[3;5~", Ext(147)},
    {"\x1b[5~", Ext(73)},      {"\x1b[6~", Ext(81)},     {"\x1b[6;3~", Ext(161)},  {"\x1b[Z", Ext(15)},
    {"\x1bOE", Ext(76)},       {"\x1b[E", Ext(76)},
    // Function keys: SS3 for F1-F4, numbers for the rest, modifiers in the second number.
    {"\x1bOP", Ext(59)},       {"\x1bOS", Ext(62)},      {"\x1b[1;2P", Ext(84)},   {"\x1b[1;5R", Ext(96)},
    {"\x1b[15~", Ext(63)},     {"\x1b[17~", Ext(64)},    {"\x1b[21~", Ext(68)},    {"\x1b[23~", Ext(133)},
    {"\x1b[24~", Ext(134)},    {"\x1b[15;2~", Ext(88)},  {"\x1b[24;5~", Ext(138)}, {"\x1b[18;3~", Ext(110)},
    // VT220: Find and Select where the PC has Home and End.
    {"\x1b[1~", Ext(71)},      {"\x1b[4~", Ext(79)},     {"\x1b[11~", Ext(59)},    {"\x1b[14~", Ext(62)},
    // rxvt: Home and End by number, ^ for Ctrl, $ for Shift, lower-case arrows.
    {"\x1b[7~", Ext(71)},      {"\x1b[8~", Ext(79)},     {"\x1b[2^", Ext(146)},    {"\x1b[7^", Ext(119)},
    {"\x1b[3$", Ext(83)},
    {"\x1bOa", Ext(141)},      {"\x1bOd", Ext(115)},     {"\x1b[a", Ext(72)},      {"\x1b[d", Ext(75)},
    {"\x1bOb", Ext(145)},      {"\x1bOc", Ext(116)},     {"\x1b[b", Ext(80)},      {"\x1b[c", Ext(77)},
    {"\x1b[2@", Ext(146)},     {"\x1bOX", Plain('=')},
    // xterm's sub-parameters after a colon say nothing the key needs.
    {"\x1b[1;5:1A", Ext(141)},
    // The Linux console.
    {"\x1b[[A", Ext(59)},      {"\x1b[[E", Ext(63)},     {"\x1b[G", Ext(76)},
    {"\x1bOM", Plain(13)},     {"\x1bOk", Plain('+')},   {"\x1bOm", Plain('-')},   {"\x1bOj", Plain('*')},
    // Alt: Esc before a letter, a digit or a whole sequence.
    {"\x1bx", Ext(45)},        {"\x1bX", Ext(45)},       {"\x1b" "5", Ext(124)},   {"\x1b=", Ext(131)},
    {"\x1b\x1b[A", Ext(152)},  {"\x1b\x1bOB", Ext(160)}, {"\x1b\x1b[5~", Ext(153)},
    // Plain characters and controls.
    {"a", Plain('a')},         {"\r", Plain(13)},        {"\x7f", Plain(8)},       {"\x03", Plain(3)},
    {"\x1b", Plain(27)},       {"\xc3\xa4", Plain(132)}, {"\xc3\x9f", Plain(225)},
};

TEST(InputDecoder, KeysOfEveryTerminalArriveUnderEveryTerminalType) {
    for (const char* term : {"xterm-256color", "tmux-256color", "screen", "linux", "vt100", "vt220", "rxvt", ""}) {
        std::vector<KeyString> keys;
        if (*term != '\0') {
            const auto known = TerminfoKeyStringsOf(term);
            if (!known) continue;  // not installed here
            keys = *known;
        }
        InputDecoder decoder(true, keys);
        for (const KeyCase& c : kTerminalKeys) {
            const Events events = Decode(decoder, c.bytes);
            EXPECT_EQ(events, Events{c.expected}) << "TERM=" << term << ": " << Visible(c.bytes) << " gave "
                                                   << Show(events);
        }
    }
}

TEST(InputDecoder, TheTerminalsOwnKeyStringsComeFirst) {
    // Where terminals disagree, the terminal type decides: rxvt's Shift+F3 is
    // the Linux console's Shift+F1, and the application keypad's digits are
    // cursor keys to some.
    struct Case {
        const char* bytes;
        InputEvent withoutTerminfo;
        InputEvent withTerminfo;
    };
    const Case cases[] = {
        {"\x1b[25~", Ext(86), Ext(84)}, {"\x1b[34~", Ext(93), Ext(93)}, {"\x1bOu", Plain('5'), Ext(76)},
        {"\x1bOy", Plain('9'), Ext(73)}, {"\x1bOp", Plain('0'), Plain('0')}, {"\x1bOo", Plain('/'), Plain('/')},
        {"\x1bOn", Plain('.'), Plain('.')}, {"\x1bOl", Plain(','), Plain(',')},
    };
    InputDecoder plain;
    InputDecoder described(true, {{"\x1b[25~", PcKey::Extended(84)}, {"\x1bOu", PcKey::Extended(76)},
                                  {"\x1bOy", PcKey::Extended(73)}});
    for (const Case& c : cases) {
        EXPECT_EQ(Decode(plain, c.bytes), Events{c.withoutTerminfo}) << Visible(c.bytes);
        EXPECT_EQ(Decode(described, c.bytes), Events{c.withTerminfo}) << Visible(c.bytes);
    }
}

TEST(InputDecoder, UnknownSequencesAreSwallowedWhole) {
    // Each is one extended key that chooses nothing; the "x" after it stays an x.
    const char* const sequences[] = {
        "\x1b[1;9A",                     // Meta+Up
        "\x1b[99~",       "\x1b[200~",   // bracketed paste
        "\x1b[?1;2c",                    // a device attributes answer
        "\x1b[>0;95;0c",  "\x1b[I",      // focus in
        "\x1b[27;5;13~",                 // xterm's modified Enter
        "\x1b[13;5u",                    // the fixterms form
        "\x1b[1;2$y",     "\x1b[12;40R", // a cursor position report
        "\x1bO5W",        "\x1b[[Z",
        "\x1b]11;rgb:0000/0000/0000\x07", "\x1b]0;Titel\x1b\\", "\x1bP1$r0m\x1b\\", "\x1b_Gi=1\x1b\\",
        "\x1b^x\x1b\\",   "\x1bXy\x1b\\",
    };
    InputDecoder decoder;
    for (const char* sequence : sequences) {
        const Events events = Decode(decoder, std::string(sequence) + "x");
        EXPECT_EQ(events, (Events{kUnknown, Plain('x')})) << Visible(sequence) << " gave " << Show(events);
    }
    // Longer than anything known: still taken whole.
    const std::string longOne = "\x1b[" + std::string(200, '1') + "~x";
    EXPECT_EQ(Decode(decoder, longOne), (Events{kUnknown, Plain('x')}));
    const std::string longString = "\x1b]" + std::string(5000, 'a') + "\x07x";
    EXPECT_EQ(Decode(decoder, longString), (Events{kUnknown, Plain('x')}));
}

TEST(InputDecoder, EscAloneStaysEscAndCutOffSequencesSettleAtTheTimeout) {
    struct Case {
        const char* bytes;
        Events expected;  // after the Esc delay
    };
    const Case cases[] = {
        {"\x1b", {Plain(27)}},
        {"\x1b\x1b", {Plain(27), Plain(27)}},
        {"\x1b\x1b\x1b", {Plain(27), Plain(27), Plain(27)}},
        {"\x1b[", {Plain(27), Plain('[')}},   // Alt+[ comes as Esc and [
        {"\x1bO", {Ext(24)}},                 // Alt+O
        {"\x1b!", {Plain(27), Plain('!')}},
        {"\x1b\r", {Plain(27), Plain(13)}},
        {"\x1b\xc3\xa4", {Plain(27), Plain(132)}},
        {"\x1b[1;5", {kUnknown}},
        {"\x1b]0;abc", {kUnknown}},
        {"\x1b[1\x03", {kUnknown, Plain(3)}},  // a control cuts a sequence off and stands
        {"\x1b[[\x03", {kUnknown, Plain(3)}},
        {"\x1bO1\x03", {kUnknown, Plain(3)}},
        {"\x1b[[", {kUnknown}},
        {"\x1b]0;abc\x18", {kUnknown}},
        {"\x1b]0;abc\x1bx", {kUnknown, Ext(45)}},  // an Esc in a string that is no ST starts anew
        {"\x1b[M !", {}},                      // a cut-off mouse report is dropped
        {"\xc3", {}},                          // and a cut-off character
    };
    InputDecoder decoder;
    for (const Case& c : cases) {
        Events events;
        decoder.Add(c.bytes, events);
        EXPECT_TRUE(decoder.Waiting() || events == c.expected) << Visible(c.bytes);
        decoder.Timeout(events);
        EXPECT_FALSE(decoder.Waiting());
        EXPECT_EQ(events, c.expected) << Visible(c.bytes) << " gave " << Show(events);
    }
    // Before the timeout nothing is decided: the rest of a sequence may still come.
    Events events;
    decoder.Add("\x1b", events);
    decoder.Add("[", events);
    decoder.Add("A", events);
    EXPECT_EQ(events, Events{Ext(72)});
}

TEST(InputDecoder, MouseReportsInEveryEncoding) {
    const auto mouse = [](int column, int row, unsigned pressed, unsigned released) {
        return InputEvent::OfMouse({column, row, pressed, released});
    };
    struct Case {
        std::string bytes;
        InputEvent expected;
    };
    const Case cases[] = {
        {"\x1b[<0;10;5M", mouse(10, 5, 1, 0)},     // SGR: left pressed
        {"\x1b[<0;10;5m", mouse(10, 5, 0, 1)},     // released
        {"\x1b[<2;80;25M", mouse(80, 25, 2, 0)},   // right
        {"\x1b[<32;12;6M", mouse(12, 6, 1, 2)},    // moving with the left button held
        {"\x1b[<35;40;8M", mouse(40, 8, 0, 3)},    // moving with none
        {"\x1b[<1;3;4M", mouse(3, 4, 0, 0)},       // the middle button only moves the pointer
        {"\x1b[<16;7;7M", mouse(7, 7, 1, 0)},      // Ctrl+left is a left press
        {"\x1b[<0;300;200M", mouse(300, 200, 1, 0)},
        {"\x1b[32;10;5M", mouse(10, 5, 1, 0)},     // urxvt
        {"\x1b[M *%", mouse(10, 5, 1, 0)},         // X10
        {"\x1b[M#*%", mouse(10, 5, 0, 3)},         // X10 release: which button is not said
        {"\x1b[M@*%", mouse(10, 5, 1, 2)},
        {"\x1b[M\"\xff\xff", mouse(223, 223, 2, 0)},
    };
    for (const bool utf8 : {true, false}) {
        InputDecoder decoder(utf8);
        for (const Case& c : cases) {
            const Events events = Decode(decoder, c.bytes);
            EXPECT_EQ(events, Events{c.expected}) << Visible(c.bytes) << " gave " << Show(events);
        }
        // The wheel moves the pointer and scrolls as Ctrl+Up and Ctrl+Down do.
        EXPECT_EQ(Decode(decoder, "\x1b[<64;3;4M"), (Events{mouse(3, 4, 0, 0), Ext(141)}));
        EXPECT_EQ(Decode(decoder, "\x1b[<65;3;4M"), (Events{mouse(3, 4, 0, 0), Ext(145)}));
        EXPECT_EQ(Decode(decoder, "\x1b[<81;3;4M"), (Events{mouse(3, 4, 0, 0), Ext(145)}));  // with Ctrl
        EXPECT_EQ(Decode(decoder, "\x1b[<66;3;4M"), Events{mouse(3, 4, 0, 0)});  // sideways: nothing to scroll
        EXPECT_EQ(Decode(decoder, "\x1b[M`*%"), (Events{mouse(10, 5, 0, 0), Ext(141)}));  // X10
        // A malformed report is swallowed without a key.
        EXPECT_EQ(Decode(decoder, "\x1b[<0;10Mx"), Events{Plain('x')});
    }
}

TEST(InputDecoder, WithoutUtf8EachByteIsACharacter) {
    InputDecoder decoder(false);
    EXPECT_EQ(Decode(decoder, "\xe4\xdf"), (Events{Plain(132), Plain(225)}));  // Latin-1 ä ß
    InputDecoder utf8(true);
    EXPECT_EQ(Decode(utf8, "\xe4\xdf" "a\x80\xc0\xaf" "b"), (Events{Plain('a'), Plain('b')}));  // invalid: dropped
    // Overlong, a surrogate, beyond U+10FFFF: dropped too; what CP437 has in three bytes arrives.
    EXPECT_EQ(Decode(utf8, "\xe0\x80\x80" "a\xed\xa0\x80" "b\xf4\x90\x80\x80" "c\xe2\x94\x80"),
              (Events{Plain('a'), Plain('b'), Plain('c'), Plain(0xC4)}));
}

}  // namespace
}  // namespace orben
