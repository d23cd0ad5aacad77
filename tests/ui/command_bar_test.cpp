// Test kind: unit
#include "ui/command_bar.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <stdexcept>

#include "base/cp437.hpp"
#include "fake_device.hpp"
#include "ui/boxes.hpp"
#include "ui/colours.hpp"
#include "ui/console.hpp"
#include "ui/display_flags.hpp"
#include "ui/menu.hpp"
#include "ui/mouse.hpp"
#include "ui/mouse_driver.hpp"

namespace orben::test {
namespace {

// Runs the one-button command bars at the foot of a page against a fake device and checks the key
// they return and the cells they leave behind. A test queues keys or mouse states, runs a bar or
// draws its button, then reads back the screen, the pointer and the count of mouse polls. The
// console, the display flags and the mouse driver are global, so the fixture sets them up afresh
// for each test. A bar that finds no more input throws, which ends a test whose bar failed to
// stop.
class CommandBarTest : public ::testing::Test {
protected:
    CommandBarTest() {
        InitConsole(device);
        ResetMouseDriver();
        Flags() = DisplayFlags{};
        SetUserColours(14, 1);
        // The reset above cleared the flags, so the mouse is switched on ahead of MouseInit, which
        // turns it off again if no driver is present.
        Flags().mouseEnabled = true;
        MouseInit();
        DrawPageHeader();
    }
    // Columns and rows count from 1. The bytes are CP437 codes, so box lines match only literals
    // with the _cp suffix.
    std::string ScreenText(int column, int row, int length) {
        std::string text;
        for (int c = column; c < column + length; ++c) text += static_cast<char>(CharacterAt(c, row));
        return text;
    }
    FakeDevice device;
};

TEST_F(CommandBarTest, KeysThatEndTheBars) {
    struct Case {
        BarKind bar;
        std::vector<std::uint8_t> keys;  // the last one ends the bar
        std::uint8_t key;
    };
    // A 0 starts an extended key: 0, 'E' is one press with scan code 69, not the hotkey, and only
    // the plain 'e' after it ends the bar.
    const Case cases[] = {
        {BarKind::End, {'e'}, 'E'},
        {BarKind::End, {'E'}, 'E'},
        {BarKind::End, {27}, 27},
        {BarKind::End, {13, ' ', 'L', 'l', 0, 72, 0, 75, 0, 'E', 'e'}, 'E'},
        {BarKind::List, {'l'}, 'L'},
        {BarKind::List, {'e', 'E', 13, 0, 'L', 'L'}, 'L'},
        {BarKind::List, {27}, 27},
    };
    for (const Case& c : cases) {
        device.keys.assign(c.keys.begin(), c.keys.end());
        EXPECT_EQ(CommandBar(c.bar), PcKey::Plain(c.key)) << "bar " << static_cast<int>(c.bar);
        // Keys left over would mean that one before the last had ended the bar.
        EXPECT_TRUE(device.keys.empty()) << "bar " << static_cast<int>(c.bar) << " ended early";
    }
}

TEST_F(CommandBarTest, MousePressesOnTheButtonAndTheMarker) {
    struct Case {
        int column, row;
        unsigned buttons;
        bool ends;
        std::uint8_t key;
    };
    // The button takes columns 34 to 45 of rows 22 to 24, so a press on its right frame line in
    // column 46 misses. The marker takes columns 3 to 5 of row 1 and gives Esc. Only mask 1, the
    // left button alone, counts.
    const Case cases[] = {
        {34, 22, 1, true, 'E'}, {45, 24, 1, true, 'E'}, {40, 23, 1, true, 'E'},
        {46, 23, 1, false, 0},  {47, 23, 1, false, 0},  {33, 23, 1, false, 0},
        {40, 21, 1, false, 0},  {40, 25, 1, false, 0},  {40, 23, 2, false, 0}, {40, 23, 3, false, 0},
        {3, 1, 1, true, 27},    {5, 1, 1, true, 27},    {6, 1, 1, false, 0},   {2, 1, 1, false, 0},
        {4, 1, 2, false, 0},
    };
    for (const Case& c : cases) {
        device.mousePolls = 0;
        device.Mouse(c.column, c.row, c.buttons);
        if (!c.ends) device.Mouse(40, 23, 1);  // a press that ends it
        const PcKey key = CommandBar(BarKind::End);
        // Each poll uses up one queued state, so a miss needs the second press and a second poll.
        EXPECT_EQ(device.mousePolls, c.ends ? 1 : 2) << c.column << "," << c.row << " mask " << c.buttons;
        EXPECT_EQ(key, PcKey::Plain(c.ends ? c.key : 'E'));
    }
}

TEST_F(CommandBarTest, BarMouseHitGivesNoKeyOutsideItsTargets) {
    device.Mouse(10, 10, 1);
    EXPECT_EQ(BarMouseHit('L'), PcKey::None());
    device.Mouse(35, 22, 1);
    EXPECT_EQ(BarMouseHit('L'), PcKey::Plain('L'));
}

TEST_F(CommandBarTest, ButtonWhileWaiting) {
    EXPECT_THROW(ShowListBar(), std::runtime_error);  // no input: the bar is left waiting
    EXPECT_EQ(ScreenText(34, 22, 14), " ┌──────────┐ "_cp);
    EXPECT_EQ(ScreenText(34, 23, 14), " │   Liste  │ "_cp);
    EXPECT_EQ(ScreenText(34, 24, 14), " └──────────┘ "_cp);
    const std::uint8_t frame = AttributeAt(35, 22);
    EXPECT_EQ(frame & 0x0F, 11);
    EXPECT_EQ(CharacterAt(39, 23), 'L');
    // The high four bits hold the background, which is picked at random, so the hotkey is compared
    // with the frame: same background, foreground 14.
    EXPECT_EQ(AttributeAt(39, 23), (frame & 0xF0) | 14);
    EXPECT_EQ(AttributeAt(38, 23), frame);
    EXPECT_TRUE(CurrentFrame().pointer.shown);
    EXPECT_FALSE(CurrentFrame().cursor.Visible());
}

TEST_F(CommandBarTest, AfterTheBarItsBandIsBlankAndTheRestUntouched) {
    // Writing 78 characters from column 2 reaches column 79, one past the band the bar clears, so
    // a '#' must survive there.
    for (int row = 22; row <= 24; ++row) WriteAt(2, row, std::string(78, '#'));
    const ScreenImage before = ScreenMemory();
    device.Key('e');
    ShowEndBar();
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column) {
            // Each cell is a character byte and then an attribute byte: row 22, column 2 lies at
            // (21 * 80 + 1) * 2 = 3362.
            const std::size_t at = static_cast<std::size_t>((row - 1) * 80 + column - 1) * 2;
            if (row >= 22 && row <= 24 && column >= 2 && column <= 78) {
                EXPECT_EQ(CharacterAt(column, row), ' ') << column << "," << row;
                EXPECT_EQ(AttributeAt(column, row), 0x1E) << column << "," << row;
            } else {
                EXPECT_EQ(CharacterAt(column, row), before[at]) << column << "," << row;
                EXPECT_EQ(AttributeAt(column, row), before[at + 1]) << column << "," << row;
            }
        }
    EXPECT_EQ(CharacterAt(79, 23), '#');
    EXPECT_EQ(WindowLeft(), 1);
    EXPECT_EQ(WindowBottom(), 25);
    EXPECT_EQ(CurrentAttribute(), 0x1E);
    EXPECT_TRUE(CurrentFrame().cursor.Visible());
    EXPECT_FALSE(CurrentFrame().pointer.shown);
}

TEST_F(CommandBarTest, ButtonNeverTakesBackgroundOne) {
    for (const std::uint8_t page : std::initializer_list<std::uint8_t>{1, 3}) {
        SetUserColours(14, page);
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) {
            DrawBarButton(34, 22, "  Ende", 3);
            const std::uint8_t frame = AttributeAt(35, 22);
            seen.insert(frame >> 4);
            EXPECT_EQ(AttributeAt(39, 23), (frame & 0xF0) | 14);
        }
        // Background 1 is missing even when the page uses 3. For page 1 the erase removes nothing
        // and six colours remain; for page 3 five do.
        std::set<int> expected = {2, 3, 4, 5, 6, 9};
        expected.erase(page);
        EXPECT_EQ(seen, expected) << "page background " << int(page);
    }
}

TEST_F(CommandBarTest, LcdButtonIsBlackOnGreyWithAWhiteHotkey) {
    Flags().lcdMode = true;
    // Repeated draws show that the random colour choice plays no part in LCD mode.
    for (int i = 0; i < 20; ++i) {
        DrawBarButton(34, 22, "  Ende", 3);
        EXPECT_EQ(AttributeAt(35, 22), 112);
        EXPECT_EQ(AttributeAt(37, 23), 112);
        EXPECT_EQ(AttributeAt(39, 23), 15);
    }
}

TEST_F(CommandBarTest, WithoutTheMouseOnlyKeysCount) {
    Flags().mouseEnabled = false;
    // This press would end the bar if the mouse were polled; the key queued after it has to do so
    // instead.
    device.Mouse(40, 23, 1);
    device.Key('e');
    ShowEndBar();
    EXPECT_EQ(device.mousePolls, 0);
    EXPECT_FALSE(device.pointerAtKeys.at(0).shown);
}

}  // namespace
}  // namespace orben::test
