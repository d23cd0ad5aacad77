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

}  // namespace
