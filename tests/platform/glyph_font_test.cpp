// Test kind: unit
#include "platform/glyph_font.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <set>
#include <string>
#include <string_view>

namespace orben::test {
namespace {

// The text as eight lines of '#' and '.', one glyph after another.
std::string Render(std::string_view text) {
    std::string out;
    for (int row = 0; row < kGlyphRows; ++row) {
        for (const char c : text) {
            const std::uint8_t bits = GlyphTable()[static_cast<unsigned char>(c)][static_cast<std::size_t>(row)];
            for (int j = 0; j < 8; ++j) out += (bits & (0x80 >> j)) ? '#' : '.';
        }
        out += '\n';
    }
    return out;
}

int Ink(const Glyph& glyph) {
    int cells = 0;
    for (const std::uint8_t bits : glyph) cells += std::popcount(bits);
    return cells;
}

TEST(GlyphFont, TitleWordsRenderAsDistinctBlockLetters) {
    for (const std::string_view word : {"Langdraht", "ORBEN"}) {
        const std::string picture = Render(word);
        for (std::size_t k = 0; k < word.size(); ++k) {
            const Glyph& glyph = GlyphTable()[static_cast<unsigned char>(word[k])];
            // Solid enough to read as a large letter, and one blank column to the next.
            EXPECT_GE(Ink(glyph), 12) << word[k] << '\n' << picture;
            for (const std::uint8_t bits : glyph) EXPECT_EQ(bits & 0x01, 0) << word[k] << '\n' << picture;
        }
    }
}

TEST(GlyphFont, BlankCodesAndPrintableCodes) {
    for (int code = 0; code <= 32; ++code) EXPECT_EQ(Ink(GlyphTable()[code]), 0) << code;
    std::set<Glyph> seen;
    for (int code = 33; code <= 126; ++code) {
        const Glyph& glyph = GlyphTable()[code];
        EXPECT_GT(Ink(glyph), 0) << static_cast<char>(code);
        EXPECT_TRUE(seen.insert(glyph).second) << static_cast<char>(code) << " looks like another code";
        if (std::isalnum(code)) {
            for (const std::uint8_t bits : glyph) EXPECT_EQ(bits & 0x01, 0) << static_cast<char>(code);
        }
    }
}

TEST(GlyphFont, BitSevenIsTheLeftmostCell) {
    // The slash climbs to the right: ink top right, bottom left.
    const Glyph& slash = GlyphTable()['/'];
    EXPECT_EQ(slash[0] & 0x80, 0);
    EXPECT_NE(slash[0] & 0x06, 0);
    EXPECT_NE(slash[6] & 0x80, 0);
    EXPECT_EQ(slash[6] & 0x07, 0);
    EXPECT_EQ(Render("/").substr(0, 9), ".....##.\n");
}

}  // namespace
}  // namespace orben::test
