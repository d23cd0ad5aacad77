// Test kind: script
#include "pages/title.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <numeric>
#include <string>

#include "fake_device.hpp"
#include "platform/glyph_font.hpp"
#include "platform/wall_clock.hpp"
#include "scenario.hpp"
#include "ui/colours.hpp"
#include "ui/console.hpp"
#include "ui/display_flags.hpp"

namespace orben::test {
namespace {

// The whole title screen as it must look: the frame, and each letter's
// glyph as full blocks from its block's top-left cell on.
std::vector<std::u32string> ExpectedTitle() {
    // One char32_t stands for one screen cell, so a column can be used as an index. The strings
    // count from 0 and the screen from 1, hence the -1 in the indexes below.
    std::vector<std::u32string> rows(25, std::u32string(80, U' '));
    rows[0] = U'┌' + std::u32string(78, U'─') + U'┐';
    rows[24] = U'└' + std::u32string(78, U'─') + U'┘';
    for (int row = 2; row <= 24; ++row) rows[row - 1][0] = rows[row - 1][79] = U'│';
    const auto place = [&](std::string_view text, int firstColumn, int topRow) {
        // Nine letters are read whatever the length of text, so it must hold at least nine
        // characters; ORBEN is padded with blanks for this. Letter k starts 8 * k columns to the
        // right, and bit 0x80 is the leftmost column of its glyph.
        for (std::size_t k = 0; k < 9; ++k)
            for (int i = 0; i < 8; ++i)
                for (int j = 0; j < 8; ++j)
                    if (GlyphTable()[static_cast<unsigned char>(text[k])][i] & (0x80 >> j))
                        rows[topRow - 1 + i][firstColumn - 1 + 8 * k + j] = U'█';
    };
    // The O of ORBEN is the third letter, so its block starts at column 6 + 16 = 22, and the five
    // letters end at column 61.
    place("Langdraht", 8, 4);
    place("  ORBEN  ", 6, 16);
    return rows;
}

TEST(TitleScreen, LayoutFrameAndColour) {
    Scenario scenario;
    const RunResult result = scenario.Run("at 1000\nscreen title.txt\nattrs title.attrs\nesc\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen screen = scenario.ScreenFile("title.txt");
    const Attributes attrs = scenario.AttrsFile("title.attrs");
    const auto expected = ExpectedTitle();
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(screen.Row(row), EncodeUtf8(expected[row - 1])) << "row " << row;
        // The blanks and the frame carry the same attribute as the letters. The assertion stops at
        // the first wrong cell instead of reporting up to 2000 of them.
        for (int column = 1; column <= 80; ++column)
            ASSERT_EQ(attrs.At(column, row), 0xCF) << column << "," << row;
    }
    // The ninth letter's block reaches column 79; the frame keeps column 80.
    EXPECT_EQ(screen.Text(72, 9, 8), EncodeUtf8(expected[8].substr(71, 8)));
    // The expected rows are built from GlyphTable, so a table of blank glyphs could match a blank
    // screen. These two checks demand ink in the top row of each word.
    EXPECT_NE(screen.Text(8, 4, 72), std::string(72, ' '));
    EXPECT_NE(screen.Text(22, 16, 40), std::string(40, ' '));
}

TEST(TitleScreen, ShowsForTwoSecondsOfScriptTime) {
    // Also across midnight: the steady clock measures the time, not the time of day.
    for (const char* clock : {kFixedClock, "2024-03-05T23:59:59"}) {
        // With the second clock, midnight comes one second after the start, well before the screen
        // taken at 1999 ms.
        Scenario scenario;
        // "wait 0" ends what the reached "at" holds: "after" comes once the title is done.
        const RunResult result =
            scenario.Run("at 1999\nscreen during.txt\nwait 0\nscreen after.txt\nesc\n", {}, clock);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        // Row 4 is the top row of the upper word's glyphs, index 3 in the expected rows, and so
        // tells the title from the screen after it.
        EXPECT_EQ(scenario.ScreenFile("during.txt").Row(4), EncodeUtf8(ExpectedTitle()[3])) << clock;
        EXPECT_NE(scenario.ScreenFile("after.txt").Row(4), EncodeUtf8(ExpectedTitle()[3])) << clock;
    }
}

TEST(TitleScreen, WaitMakesUpTheRestOfTwoSeconds) {
    // slept is the sum of all sleeps in ms: 2000 less the time drawing took on the steady clock,
    // and 0 rather than a negative number once drawing took longer. Slow reads of the time of day
    // must not change it.
    struct Case {
        const char* what;
        int steadyReadCost;
        int wallReadCost;
        std::int64_t slept;
    };
    const Case cases[] = {
        {"drawing takes no time", 0, 0, 2000},
        {"drawing takes 2500 ms: no wait", 2500, 0, 0},
        {"the time of day passes midnight while drawing", 0, 600, 2000},
    };
    for (const auto& c : cases) {
        // Reading a clock takes time, as on a slow screen.
        FakeDevice device;
        // Every case starts one second before midnight, so in the last one two reads of 600 ms
        // each are enough to pass it.
        device.start = {2024, 3, 5, 2, 23, 59, 59, 0};
        device.keys = {'N', 'E', 27};
        device.driverPresent = false;
        device.steadyReadCost = c.steadyReadCost;
        device.wallReadCost = c.wallReadCost;
        InitConsole(device);
        // The flags and colours outlive a test, so each case sets them again before drawing.
        Flags().lcdMode = false;
        SetUserColours(kDefaultTextColour, kDefaultBackgroundColour);
        ShowTitleScreen();
        // Summing lets the page split its wait into several sleeps. The 64-bit zero keeps the sum
        // in the type of slept.
        EXPECT_EQ(std::accumulate(device.sleeps.begin(), device.sleeps.end(), std::int64_t{0}), c.slept) << c.what;
        EXPECT_GE(device.elapsed, 2000) << c.what;
        // Keys pressed meanwhile stay waiting for the menu.
        EXPECT_EQ(device.keys, (std::deque<std::uint8_t>{'N', 'E', 27})) << c.what;
        // Afterwards: the whole screen, role 0, the cursor hidden.
        EXPECT_EQ(CurrentAttribute(), *RoleAttribute(ColourRole::PageText, false, kDefaultTextColour, kDefaultBackgroundColour))
            << c.what;
        EXPECT_EQ(WindowLeft(), 1);
        EXPECT_EQ(WindowTop(), 1);
        EXPECT_EQ(WindowRight(), 80);
        EXPECT_EQ(WindowBottom(), 25);
        EXPECT_FALSE(CurrentFrame().cursor.Visible()) << c.what;
    }
}

class BlockLetterTest : public ::testing::Test, protected ConsoleFixtureBase {};

TEST_F(BlockLetterTest, CodesWithoutGlyphDrawBlank) {
    SetWindow(1, 1, 80, 25);
    SetCurrentAttribute(0x1E);
    // 'H' takes its pattern from the table, while 200 lies past the 128 codes looked up here and
    // must give an all-blank block.
    for (const std::uint8_t code : {std::uint8_t{'H'}, std::uint8_t{200}}) {
        // Filling with x first shows that the letter writes its blanks too and touches nothing
        // outside its block. The bottom right cell is left out, as writing there would take the
        // cursor past the end of the window.
        for (int row = 1; row <= 25; ++row)
            for (int column = 1; column <= 80; ++column) {
                MoveCursor(column, row);
                if (column < 80 || row < 25) WriteChar('x');
            }
        DrawBlockLetter(3, 1.0, 0.3, code);  // columns 11 to 18, rows 4 to 11
        for (int row = 1; row <= 25; ++row)
            for (int column = 1; column <= 79; ++column) {
                const bool inside = column >= 11 && column <= 18 && row >= 4 && row <= 11;
                std::uint8_t wanted = 'x';
                if (inside) {
                    // The block's top left cell, column 11 and row 4, maps to bit 0x80 of glyph
                    // row 0, and column 18 to bit 0x01. The test of code comes first, so the table
                    // is not read for 200.
                    const bool ink = code < 128 && (GlyphTable()[code][row - 4] & (0x80 >> (column - 11)));
                    wanted = ink ? 219 : ' ';
                }
                ASSERT_EQ(CharacterAt(column, row), wanted) << int{code} << " at " << column << "," << row;
            }
    }
}

}  // namespace
}  // namespace orben::test
