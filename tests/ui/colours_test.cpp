// Test kind: unit
#include "ui/colours.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "base/cp437.hpp"
#include "fake_device.hpp"
#include "ui/console.hpp"
#include "ui/display_flags.hpp"

namespace orben::test {
namespace {

// A fresh console, the default colours and the colour table.
class ColourTest : public ::testing::Test, protected ConsoleFixtureBase {
protected:
    ColourTest() {
        // LCD mode and user colours are global and would otherwise carry over from an earlier
        // test.
        Flags().lcdMode = false;
        SetUserColours(kDefaultTextColour, kDefaultBackgroundColour);
        RestoreScreen();  // drop an image a failed test left held
    }
    // Tests that switch LCD mode on may end, or stop at a failure, with it still set.
    ~ColourTest() override { Flags().lcdMode = false; }

    Frame Shown() const { return CurrentFrame(); }
};

// RoleAttribute takes all it depends on as arguments, so this test needs no console. An empty
// result means that the role has no entry in that table.
TEST(ColourRoles, BothTables) {
    using enum ColourRole;
    struct Case {
        ColourRole role;
        bool lcd;
        std::uint8_t text, background;
        std::optional<std::uint8_t> attribute;
    };
    // Page text is background * 16 + text, kept to one byte: 8 * 16 + 14 = 142 = 0x8E, while 16 *
    // 16 + 14 = 270 wraps to 0x0E. Marker and page frame use the background too, with foreground
    // 15 and 1. The other roles with an entry are fixed, so the default value stays 0x1F on
    // background 8.
    const Case cases[] = {
        // colour table, default colours
        {PageText, false, 14, 1, 0x1E},
        {DefaultValue, false, 14, 1, 0x1F},
        {Marker, false, 14, 1, 0x1F},
        {Clock, false, 14, 1, std::nullopt},
        {Caption, false, 14, 1, 0x4F},
        {PageFrame, false, 14, 1, 0x11},
        {Typing, false, 14, 1, 0x9F},
        {PromptBox, false, 14, 1, 0xCF},
        {ExitScreen, false, 14, 1, 0x07},
        // background 8: bit 7 set
        {PageText, false, 14, 8, 0x8E},
        {Marker, false, 14, 8, 0x8F},
        {PageFrame, false, 14, 8, 0x81},
        {DefaultValue, false, 14, 8, 0x1F},
        // products and sums wrap at 256
        {PageText, false, 14, 16, 0x0E},
        {PageText, false, 255, 1, 0x0F},
        // unused role numbers
        {ColourRole(2), false, 14, 1, std::nullopt},
        {ColourRole(31), false, 14, 1, std::nullopt},
        {ColourRole(255), false, 14, 1, std::nullopt},
        // LCD table ignores the user colours
        {PageText, true, 14, 8, 0x0F},
        {DefaultValue, true, 14, 8, 0x0F},
        {Marker, true, 14, 8, 0x0F},
        {Clock, true, 14, 8, std::nullopt},
        {Caption, true, 14, 8, 0x70},
        {PageFrame, true, 14, 8, 0x0F},
        {Typing, true, 14, 8, 0x70},
        {PromptBox, true, 14, 8, 0x70},
        {ExitScreen, true, 14, 8, std::nullopt},
        {ColourRole(2), true, 14, 8, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoleAttribute(c.role, c.lcd, c.text, c.background), c.attribute)
            << "role " << int(c.role) << (c.lcd ? " lcd" : "") << " B=" << int(c.background);
}

// Choosing a role without an entry must leave the previous role's attribute in force, not reset
// it.
TEST_F(ColourTest, RoleWithoutEntryKeepsTheAttribute) {
    SetUserColours(14, 8);
    SetColourRole(ColourRole::PageText);
    EXPECT_EQ(CurrentAttribute(), 0x8E);
    for (const ColourRole role : {ColourRole::Clock, ColourRole(2), ColourRole(99)}) {
        SetColourRole(role);
        EXPECT_EQ(CurrentAttribute(), 0x8E) << int(role);
    }
    Flags().lcdMode = true;
    SetColourRole(ColourRole::Caption);
    // The exit screen has an entry in the colour table but none in the LCD table, so the caption's
    // 0x70 stays.
    SetColourRole(ColourRole::ExitScreen);
    EXPECT_EQ(CurrentAttribute(), 0x70);
}

// 0x9F and 0xCF have bit 7 set, which means blinking unless bright backgrounds are on. The LCD
// attribute 0x70 has that bit clear, so there the switch is left alone.
TEST_F(ColourTest, TypingAndPromptBoxSwitchBrightBackgroundsOnInTheColourTableOnly) {
    for (const ColourRole role : {ColourRole::Typing, ColourRole::PromptBox}) {
        // Switched off for each role, or the second would find it already on from the first and
        // prove nothing.
        SetBrightBackgrounds(false);
        SetColourRole(ColourRole::PageText);
        SetColourRole(ColourRole::Caption);
        EXPECT_FALSE(BrightBackgrounds()) << "other roles leave blinking on";
        SetColourRole(role);
        EXPECT_TRUE(BrightBackgrounds()) << int(role);
        EXPECT_TRUE(Shown().brightBackgrounds);

        Flags().lcdMode = true;
        SetBrightBackgrounds(false);
        SetColourRole(role);
        EXPECT_EQ(CurrentAttribute(), 0x70);
        EXPECT_FALSE(BrightBackgrounds()) << "lcd " << int(role);
        // Back to the colour table, which the next role's first half relies on.
        Flags().lcdMode = false;
    }
}

TEST_F(ColourTest, CursorShapes) {
    HideCursor();
    // The hidden cursor has a start line, 38, that lies after its end line, 7.
    EXPECT_EQ(Shown().cursor.startLine, 0x26);
    EXPECT_EQ(Shown().cursor.endLine, 0x07);
    EXPECT_FALSE(Shown().cursor.Visible());

    ShowCursor();  // a full block
    EXPECT_EQ(Shown().cursor.startLine, 0);
    EXPECT_EQ(Shown().cursor.endLine, 7);
    EXPECT_TRUE(Shown().cursor.Visible());
}

// Only the cells are saved and put back. Attribute, window and cursor stay as the code in between
// left them, so a caller has to reset them itself.
TEST_F(ColourTest, SavedScreenComesBackOnceWithoutCursorOrAttribute) {
    SetCurrentAttribute(0x1E);
    MoveCursor(5, 5);
    WriteText("vorher");
    const ScreenImage before = ScreenMemory();
    SaveScreen();
    EXPECT_TRUE(ScreenSaved());

    SetCurrentAttribute(0xCF);
    SetWindow(10, 10, 30, 12);
    ClearWindow();
    WriteText("darüber"_cp);
    RestoreScreen();
    EXPECT_EQ(ScreenMemory(), before);
    EXPECT_FALSE(ScreenSaved());
    EXPECT_EQ(CurrentAttribute(), 0xCF);
    EXPECT_EQ(WindowLeft(), 10);
    // The seven letters take one CP437 byte each, so from column 1 of the cleared window the
    // cursor ends at 8.
    EXPECT_EQ(CursorColumn(), 8);

    // Nothing held any more: a second restore changes nothing.
    WriteText("nachher");
    const ScreenImage after = ScreenMemory();
    // The restore above released the image; were it still held, the text just written would
    // disappear here.
    RestoreScreen();
    EXPECT_EQ(ScreenMemory(), after);
}

// Starts from the state a prompt box leaves, with bright backgrounds on and the cursor hidden, and
// expects both undone and each cell blank in 0x07.
TEST_F(ColourTest, ExitScreen) {
    SetColourRole(ColourRole::PromptBox);  // bright backgrounds on
    HideCursor();
    WriteText("Ende");
    RestoreExitScreen();
    EXPECT_FALSE(BrightBackgrounds());
    EXPECT_EQ(Shown().cursor.startLine, 0x13);
    EXPECT_EQ(Shown().cursor.endLine, 0x15);
    for (int row = 1; row <= kScreenRows; ++row)
        for (int column = 1; column <= kScreenColumns; ++column) {
            ASSERT_EQ(CharacterAt(column, row), ' ');
            ASSERT_EQ(AttributeAt(column, row), 0x07);
        }
}

// With no LCD entry for the exit screen, the attribute last chosen is what the screen is cleared
// in. The two opposite corners stand for the whole screen.
TEST_F(ColourTest, LcdExitScreenIsClearedInTheLastAttribute) {
    Flags().lcdMode = true;
    SetColourRole(ColourRole::Caption);
    RestoreExitScreen();
    EXPECT_EQ(AttributeAt(1, 1), 0x70);
    EXPECT_EQ(AttributeAt(80, 25), 0x70);
}

}  // namespace
}  // namespace orben::test
