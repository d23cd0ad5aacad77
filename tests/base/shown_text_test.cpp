// Test kind: unit
#include "base/shown_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orben {
namespace {

TEST(ShownText, ControlBytesAreWrittenOutAndTheRestKept) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        const char* shown;
    };
    const Case cases[] = {
        {"esc\0"s, "esc\\x00"},
        {"menu\0.txt"s, "menu\\x00.txt"},
        {"a\tb\r\n", "a\\x09b\\x0d\\x0a"},
        {"zeile\x08", "zeile\\x08"},
        {"\x1b[2J\x7f", "\\x1b[2J\\x7f"},
        {"\x1b[2J\x1b]0;pwned\x07", "\\x1b[2J\\x1b]0;pwned\\x07"},
        {"\x1b[?1049h", "\\x1b[?1049h"},
        {"\x1f \x20~", "\\x1f  ~"},
        // C1 controls: as a raw byte (no UTF-8) and as a UTF-8 character.
        {"\x9b" "2J", "\\x9b2J"},
        {"\xc2\x9b" "2J \xc2\x85", "\\xc2\\x9b2J \\xc2\\x85"},
        // Malformed UTF-8, such as the bytes of code page 437, a sequence
        // cut off, an overlong form, a surrogate, one past U+10FFFF.
        {"größer \x84\xe1", "größer \\x84\\xe1"},
        {"\xc3", "\\xc3"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        // What a message is made of stays as it is.
        {"größer als 16 MiB: 50 Ω, µ′ \xc2\xa0", "größer als 16 MiB: 50 Ω, µ′ \xc2\xa0"},
        {"C:\\orben\\x1b.txt", "C:\\orben\\x1b.txt"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownText(c.text), c.shown) << c.shown;
        EXPECT_EQ(ShownText(ShownText(c.text)), c.shown) << "shown twice: " << c.shown;
    }
}

}  // namespace
}  // namespace orben
