// Test kind: unit
#include <gtest/gtest.h>

#include <string>

#include "base/escaped_text.hpp"

namespace orben {
namespace {

TEST(EscapedText, WhatATerminalWouldObeyIsShownAsHex) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        const char* shown;
    };
    const Case cases[] = {
        {"\x1b[2J\x1b]0;pwned\x07", "\\x1b[2J\\x1b]0;pwned\\x07"},
        {"\x1b[?1049h", "\\x1b[?1049h"},
        {"a\0b"s, "a\\x00b"},
        {"zeile\r\nneu\tx\b", "zeile\\x0d\\x0aneu\\x09x\\x08"},
        {"\x7f", "\\x7f"},
        // C1 controls: as a raw byte (no UTF-8) and as a UTF-8 character.
        {"\x9b" "2J", "\\x9b2J"},
        {"\xc2\x9b" "2J \xc2\x85", "\\xc2\\x9b2J \\xc2\\x85"},
        // Malformed UTF-8: cut off, overlong, a surrogate, past U+10FFFF, a lone byte.
        {"\xc3", "\\xc3"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"gr\xfc\xdf", "gr\\xfc\\xdf"},
        // What a message is made of stays as it is.
        {"größer als 16 MiB: 50 Ω, µ′ \xc2\xa0", "größer als 16 MiB: 50 Ω, µ′ \xc2\xa0"},
        {"C:\\orben\\x1b.txt", "C:\\orben\\x1b.txt"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapedText(c.text), c.shown) << c.shown;
        EXPECT_EQ(EscapedText(EscapedText(c.text)), c.shown) << "escaped twice: " << c.shown;
    }
}

}  // namespace
}  // namespace orben
