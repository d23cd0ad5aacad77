// Test kind: unit
#include "ui/boxes.hpp"

#include <gtest/gtest.h>

#include "base/cp437.hpp"
#include "fake_device.hpp"
#include "ui/colours.hpp"
#include "ui/console.hpp"
#include "ui/display_flags.hpp"
#include "ui/messages.hpp"

namespace orben::test {
namespace {

// Checks framed boxes, positioned and centred text, the result box and the page header by reading
// back the cells they leave in screen memory. The fixture fills the screen with dots, so a test
// can tell cells that were drawn from cells left alone. Expected texts are UTF-8, while the screen
// holds CP437 bytes that are converted when read. Coordinates read back count from the screen's
// corner, while the drawing calls and the cursor count from the current window's. Display flags,
// colours and window live outside the fixture, so tests set them up or put them back.
constexpr std::uint8_t kBackdrop = 0x07;

// A console whose screen is covered with dots, so every cell a drawing
// touches shows.
class BoxesTest : public ::testing::Test, protected ConsoleFixtureBase {
protected:
    // The flags and user colours are global, so each test starts from known ones. The month names
    // and the ruler line are prepared before a test draws, and the dots come last so that they
    // cover the whole screen.
    BoxesTest() {
        Flags().lcdMode = false;
        SetUserColours(kDefaultTextColour, kDefaultBackgroundColour);
        InitMonthNames();
        InitRulerLine();
        CoverWithDots();
    }
    // The last page header case leaves LCD mode on; without this reset the flag would carry over
    // into later tests of the same process.
    ~BoxesTest() override { Flags().lcdMode = false; }

    // Each cell is two bytes, the character and then its attribute, hence the step of 2. Writing
    // the memory directly leaves window, cursor and current attribute as they were.
    static void CoverWithDots() {
        auto& image = ScreenMemory();
        for (std::size_t i = 0; i < image.size(); i += 2) {
            image[i] = '.';
            image[i + 1] = kBackdrop;
        }
    }
    // The screen cells from column, row on, as UTF-8.
    static std::string Text(int column, int row, int length) {
        std::string text;
        // The length counts cells, not bytes: one box character takes one cell but three bytes in
        // the UTF-8 result.
        for (int i = 0; i < length; ++i) cp437::AppendUtf8(text, cp437::ToUnicode(CharacterAt(column + i, row)));
        return text;
    }
    // Takes a string because a line character such as "─" is several bytes in UTF-8 and does not
    // fit a char.
    static std::string Repeat(const std::string& piece, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += piece;
        return text;
    }
};

TEST_F(BoxesTest, FramesAreWholeAndNothingScrolls) {
    struct Case {
        int x1, y1, x2, y2;
        ColourRole role;
        std::uint8_t attribute;
    };
    using enum ColourRole;
    const Case cases[] = {
        {10, 10, 70, 14, PromptBox, 0xCF},   // the result box
        {1, 1, 80, 25, DefaultValue, 0x1F},  // the whole screen, bottom-right cell included
        {20, 5, 40, 9, Caption, 0x4F},       // five rows
        {30, 3, 31, 6, PageText, 0x1E},      // the smallest: 2 columns, 4 rows
        {1, 20, 80, 25, PageFrame, 0x11},
    };
    for (const auto& c : cases) {
        InitConsole(device);
        CoverWithDots();

        OpenFrame(c.x1, c.y1, c.x2, c.y2, c.role);
        const std::string where = std::to_string(c.x1) + "," + std::to_string(c.y1) + "-" +
                                  std::to_string(c.x2) + "," + std::to_string(c.y2);
        // The columns between the two sides: 70 - 10 - 1 = 59 for the result box, and 0 for the
        // two-column frame, whose top is then just the two corners.
        const int inner = c.x2 - c.x1 - 1;
        EXPECT_EQ(Text(c.x1, c.y1, inner + 2), "┌" + Repeat("─", inner) + "┐") << where;
        for (int row = c.y1 + 1; row < c.y2; ++row)
            EXPECT_EQ(Text(c.x1, row, inner + 2), "│" + std::string(inner, ' ') + "│") << where << " row " << row;
        EXPECT_EQ(Text(c.x1, c.y2, inner + 2), "└" + Repeat("─", inner) + "┘") << where;

        for (int row = 1; row <= kScreenRows; ++row)
            for (int column = 1; column <= kScreenColumns; ++column) {
                // Every cell of the screen is checked, so a stray write or a scroll outside the
                // frame shows as a missing dot or a changed attribute. ASSERT stops at the first
                // wrong cell instead of reporting up to 2000.
                const bool inside = column >= c.x1 && column <= c.x2 && row >= c.y1 && row <= c.y2;
                ASSERT_EQ(AttributeAt(column, row), inside ? c.attribute : kBackdrop)
                    << where << " at " << column << "," << row;
                if (!inside) {
                    ASSERT_EQ(CharacterAt(column, row), '.') << where << " at " << column << "," << row;
                }
            }
        // The window left behind includes the border, so cursor column 1, row 2 lies on the left
        // side line: screen cell 10,11 for the first case.
        EXPECT_EQ(WindowLeft(), c.x1);
        EXPECT_EQ(WindowBottom(), c.y2);
        EXPECT_EQ(CursorColumn(), 1) << where;
        EXPECT_EQ(CursorRow(), 2) << where;
        EXPECT_EQ(CurrentAttribute(), c.attribute);
    }
    // The last case leaves the window on rows 20 to 25; the full screen is set again for whatever
    // runs next.
    SetWindow(1, 1, 80, 25);
}

// A box that scrolled after its last cell was written would have its bottom corners on row 13,
// where the side line is expected.
TEST_F(BoxesTest, ResultBoxCorner) {
    OpenFrame(10, 10, 70, 14, ColourRole::PromptBox);
    EXPECT_EQ(Text(70, 14, 1), "┘");
    EXPECT_EQ(Text(10, 14, 1), "└");
    EXPECT_EQ(Text(70, 13, 1), "│");
}

// The window has 61 columns and 5 rows, so column 0, column 62 and row 6 all lie outside. Each of
// those texts goes on where the cursor stands, from window cell 5,2, which is screen cell 14,11,
// and together they read "abcde". The valid position 3,3 becomes screen cell 12,12.
TEST_F(BoxesTest, WriteAtOutsideTheWindowWritesAtTheCursor) {
    SetWindow(10, 10, 70, 14);
    MoveCursor(5, 2);
    WriteAt(0, 1, "ab");
    WriteAt(62, 1, "cd");
    WriteAt(1, 6, "e");
    EXPECT_EQ(Text(14, 11, 5), "abcde");
    WriteAt(3, 3, "fg");
    EXPECT_EQ(Text(12, 12, 2), "fg");
    EXPECT_EQ(Text(11, 12, 1), ".");

    SetWindow(1, 1, 80, 25);
    WriteAt(1, 20, std::string(85, 'x'));  // cut to 80
    // Without the cut the last five characters would run on into row 21.
    EXPECT_EQ(Text(1, 21, 1), ".");
    EXPECT_EQ(Text(80, 20, 1), "x");
}

// The text gets a blank on each side, and the column given is that of the leading blank: 40 minus
// half the text length, rounded down. Ten and eleven characters both give 35, three give 39. An
// empty text still writes its two blanks, at 40 and 41.
TEST_F(BoxesTest, WriteCentred) {
    struct Case {
        std::string text;
        int column;
    };
    const Case cases[] = {
        {"0123456789", 35},
        {"0123456789A", 35},
        {"abc", 39},
        {"", 40},
    };
    for (const auto& c : cases) {
        WriteCentred(c.text, 2);
        const int length = static_cast<int>(c.text.size()) + 2;
        EXPECT_EQ(Text(c.column - 1, 2, length + 2), ". " + c.text + " .") << c.text;
        // Remains of a longer text would stand where the next, shorter one expects its dots.
        CoverWithDots();
    }
}

// The middle is still that of an 80-column line, not of the 61-column window: the blank goes to
// window column 39, which is screen column 10 + 39 - 1 = 48.
TEST_F(BoxesTest, WriteCentredCountsFromTheWindowsLeftEdge) {
    SetWindow(10, 10, 70, 14);
    WriteCentred("abc", 2);
    EXPECT_EQ(Text(48, 11, 5), " abc ");
    SetWindow(1, 1, 80, 25);
}

// The first text stands in the top border, with a leading blank added if it has none. Its column
// is 31 minus half the shown length, a half going to the even number: length 5 gives 31 - 2 = 29,
// length 7 gives 31 - 4 = 27. The second starts at 24 minus half its length rounded down, but not
// before column 3: length 3 gives 23, length 50 gives 3.
TEST_F(BoxesTest, ShowResultPlacements) {
    struct Case {
        std::string first, second;
        int firstColumn;  // in the box: screen column 9 + this
        std::string firstShown;
        int secondColumn;  // 0: nothing on the box's third row
    };
    const std::string long44(44, 'L');
    const Case cases[] = {
        {"abc", "", 29, " abc", 0},
        {" abcd", " ", 29, " abcd", 0},
        {" abcdef", "0123456789", 27, " abcdef", 19},
        {" abcde", "x", 28, " abcde", 24},
        {"", "  x", 31, " ", 23},
        {"Windungen", long44, 26, " Windungen", 3},
        {"a", std::string(50, 'M'), 30, " a", 3},
        {"a", std::string(40, 'M'), 30, " a", 4},
    };
    for (const auto& c : cases) {
        InitConsole(device);
        ShowResult(c.first, c.second);
        const int shown = static_cast<int>(c.firstShown.size());
        EXPECT_EQ(Text(9 + c.firstColumn, 10, shown), c.firstShown) << c.first;
        EXPECT_EQ(Text(9 + c.firstColumn - 1, 10, 1), "─") << c.first;
        EXPECT_EQ(Text(9 + c.firstColumn + shown, 10, 1), "─") << c.first;
        // A second text that is empty or a single blank writes nothing, so the cursor stays behind
        // the first text on the border row.
        if (c.secondColumn == 0) {
            EXPECT_EQ(Text(11, 12, 59), std::string(59, ' ')) << c.first;
            EXPECT_EQ(CursorRow(), 1);
            EXPECT_EQ(CursorColumn(), c.firstColumn + shown);
        } else {
            const int length = static_cast<int>(c.second.size());
            EXPECT_EQ(Text(9 + c.secondColumn, 12, length), c.second) << c.first;
            EXPECT_EQ(Text(9 + c.secondColumn - 1, 12, 1), " ") << c.first;
            EXPECT_EQ(CursorRow(), 3);
            EXPECT_EQ(CursorColumn(), c.secondColumn + length);
        }
        EXPECT_EQ(AttributeAt(9 + c.firstColumn, 10), 0xCF);
        EXPECT_EQ(Text(70, 14, 1), "┘");
    }
    SetWindow(1, 1, 80, 25);
}

TEST_F(BoxesTest, PageHeader) {
    struct Case {
        const char* name;
        std::uint8_t background;
        bool lcd;
        std::uint8_t frame, marker, base;
    };
    // On background 1 the frame is expected in 0x1F, since the usual foreground 1 would vanish
    // there; on background 2 it is 0x21. LCD mode ignores the background given.
    const Case cases[] = {
        {"blue", 1, false, 0x1F, 0x1F, 0x1E},
        {"green", 2, false, 0x21, 0x2F, 0x2E},
        {"lcd", 2, true, 0x0F, 0x0F, 0x0F},
    };
    for (const auto& c : cases) {
        InitConsole(device);
        SetUserColours(14, c.background);
        Flags().lcdMode = c.lcd;
        DrawPageHeader();

        EXPECT_EQ(Text(1, 1, 80), "┌──[■]" + Repeat("─", 73) + "┐") << c.name;
        EXPECT_EQ(AttributeAt(1, 1), c.frame) << c.name;
        EXPECT_EQ(AttributeAt(4, 1), c.frame) << c.name;
        // Only the square in column 5 has the marker's attribute; the brackets beside it keep the
        // frame's.
        EXPECT_EQ(AttributeAt(5, 1), c.marker) << c.name;
        EXPECT_EQ(AttributeAt(6, 1), c.frame) << c.name;
        for (const int row : {4, 21}) {
            EXPECT_EQ(Text(1, row, 80), "├" + Repeat("─", 78) + "┤") << c.name << " row " << row;
            EXPECT_EQ(AttributeAt(40, row), c.frame) << c.name;
        }
        for (int row = 2; row <= 24; ++row) {
            if (row == 4 || row == 21) continue;
            EXPECT_EQ(Text(1, row, 1), "│") << c.name << " row " << row;
            EXPECT_EQ(Text(80, row, 1), "│") << c.name << " row " << row;
            EXPECT_EQ(AttributeAt(80, row), c.frame) << c.name;
        }
        EXPECT_EQ(Text(1, 25, 80), "└" + Repeat("─", 78) + "┘") << c.name;

        EXPECT_EQ(Text(2, 3, 14), " 05.Mrz 2024  ") << c.name;
        EXPECT_EQ(Text(70, 3, 10), " 10:20:30 ") << c.name;
        EXPECT_EQ(AttributeAt(3, 3), c.base) << c.name;
        EXPECT_EQ(AttributeAt(71, 3), c.base) << c.name;
        // The page itself is cleared in the frame's colour.
        EXPECT_EQ(Text(2, 12, 78), std::string(78, ' ')) << c.name;
        EXPECT_EQ(AttributeAt(40, 12), c.frame) << c.name;
        EXPECT_EQ(CurrentAttribute(), c.base) << c.name;
    }
}

// 23:59:59.60 plus the half second for rounding passes midnight, yet the hour is not wrapped to 00
// and the date stays on the old day.
TEST_F(BoxesTest, PageHeaderInTheLastHalfSecondShows24) {
    device.start = {1999, 12, 31, 5, 23, 59, 59, 60};
    DrawPageHeader();
    EXPECT_EQ(Text(3, 3, 12), "31.Dez 1999 ");
    EXPECT_EQ(Text(71, 3, 8), "24:00:00");
}

}  // namespace
}  // namespace orben::test
