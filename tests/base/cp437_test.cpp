// Test kind: unit
#include "base/cp437.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Cp437, LiteralsBecomeCodePageBytes) {
    struct Case {
        std::string_view converted;
        std::string_view expected;
    };
    const Case cases[] = {
        {"ä"_cp, "\x84"}, {"Ü"_cp, "\x9A"}, {"ß"_cp, "\xE1"}, {"┌─┐"_cp, "\xDA\xC4\xBF"},
        {"╔═╗"_cp, "\xC9\xCD\xBB"}, {"█"_cp, "\xDB"}, {"■"_cp, "\xFE"}, {"Grün"_cp, "Gr\x81n"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.converted, c.expected);
}

TEST(Cp437, EveryByteRoundTripsThroughUnicode) {
    for (int code = 1; code < 256; ++code) {
        const auto back = cp437::FromUnicode(cp437::ToUnicode(static_cast<std::uint8_t>(code)));
        ASSERT_TRUE(back.has_value()) << code;
        EXPECT_EQ(*back, code);
    }
    EXPECT_EQ(cp437::ToUnicode(0), U' ');
}

TEST(Cp437, Utf8ConversionRefusesWhatCodePage437Lacks) {
    struct Case {
        std::string_view utf8;
        std::optional<char32_t> decoded;
    };
    const Case cases[] = {
        {"ü", U'ü'},
        {"€", U'€'},
        {"\xC3", std::nullopt},      // cut off sequence
        {"\xC0\xA0", std::nullopt},  // overlong form
    };
    for (const Case& c : cases) {
        std::size_t pos = 0;
        EXPECT_EQ(cp437::DecodeUtf8(c.utf8, pos), c.decoded) << c.utf8;
    }
    EXPECT_EQ(cp437::FromUnicode(U'ü'), std::optional<std::uint8_t>(0x81));
    EXPECT_EQ(cp437::FromUnicode(U'€'), std::nullopt);
    EXPECT_EQ(cp437::ToUtf8("\xC9\xCD\xBB"), "╔═╗");
}

TEST(Cp437, CutAtWordKeepsWholeWords) {
    struct Case {
        std::string_view text;
        std::size_t width;
        std::string_view cut;
    };
    const Case cases[] = {
        {"SWR und Kondensator", 40, "SWR und Kondensator"},  // fits: as it is
        {"SWR und Kondensator", 19, "SWR und Kondensator"},
        {"SWR und Kondensator", 18, "SWR und"},  // the word that does not fit goes whole
        {"SWR und Kondensator", 8, "SWR und"},   // a blank just past the room
        {"SWR und  Kondensator", 9, "SWR und"},  // the blanks before the cut go too
        {" eingezogen und lang", 13, " eingezogen"},
        {"Kondensator", 5, "Konde"},  // one word wider than the room: nothing else fits
        {" Kondensator", 5, " Kond"},
        {"ab cd", 0, ""},
        {"Tastv. FT8 (42 %) und", 14, "Tastv. FT8"},  // no bracket left open
        {"Tastv. FT8 (42 %) und", 18, "Tastv. FT8 (42 %)"},
        {"a (b) c d", 7, "a (b) c"},
        {"(42 %) und mehr", 4, "(42"},  // a bracket at the start stays
    };
    for (const Case& c : cases) EXPECT_EQ(cp437::CutAtWord(c.text, c.width), c.cut) << c.text << " in " << c.width;
}

}  // namespace
