// Test kind: unit
#include "ui/mouse_driver.hpp"

#include <gtest/gtest.h>

#include "fake_device.hpp"

namespace orben::test {
namespace {

// Runs the mouse driver against a fake device and checks its show count, position, ranges and text
// pointer. A test puts a cell, buttons and a movement count into device.mouse;
// MouseDriverReadState turns them into x and y, and CurrentFrame tells whether the pointer is on
// the presented image. The driver is reached through free functions, so the constructor resets it
// to keep one test's state out of the next.
class MouseDriverTest : public ConsoleFixtureBase, public ::testing::Test {
protected:
    MouseDriverTest() { ResetMouseDriver(); }

    void MoveDevice(int column, int row, unsigned buttons = 0) {
        device.mouse.column = column;
        device.mouse.row = row;
        device.mouse.buttons = buttons;
        // The count is what marks a movement: while it stays the same, a position set by the
        // program remains in force.
        ++device.mouse.moves;
    }
    bool PointerShown() { return CurrentFrame().pointer.shown; }
};

TEST_F(MouseDriverTest, ResetReportsTwoButtonsAndLeavesThePointerHidden) {
    EXPECT_EQ(MouseDriverReset(), 2);
    EXPECT_FALSE(PointerShown());
    MouseDriverShow();
    EXPECT_TRUE(PointerShown());
    MouseDriverShow();  // never above 0: one hide hides it again
    MouseDriverHide();
    EXPECT_FALSE(PointerShown());
    // The second hide takes the count to -2, so the first show only reaches -1 and the next one 0.
    MouseDriverHide();
    MouseDriverShow();
    EXPECT_FALSE(PointerShown()) << "two hides need two shows";
    MouseDriverShow();
    EXPECT_TRUE(PointerShown());
    MouseDriverReset();
    EXPECT_FALSE(PointerShown());
}

TEST_F(MouseDriverTest, DeviceMovementSetsThePositionAndASetPositionHoldsUntilTheNext) {
    MouseDriverReset();
    MoveDevice(17, 7, 1);
    MouseDriverState state = MouseDriverReadState();
    EXPECT_EQ(state.buttons, 1u);
    // Cells count from 1 and measure 8 units each way: (17 - 1) * 8 = 128 and (7 - 1) * 8 = 48.
    EXPECT_EQ(state.x, 128);
    EXPECT_EQ(state.y, 48);

    MouseDriverSetPosition(7, 199);
    device.mouse.buttons = 3;  // buttons follow the device even without a movement
    state = MouseDriverReadState();
    EXPECT_EQ(state.buttons, 3u);
    EXPECT_EQ(state.x, 7);
    EXPECT_EQ(state.y, 199);

    MoveDevice(80, 1);
    state = MouseDriverReadState();
    EXPECT_EQ(state.buttons, 0u);
    EXPECT_EQ(state.x, 632);
    EXPECT_EQ(state.y, 0);
}

TEST_F(MouseDriverTest, RangesClampThePointer) {
    MouseDriverReset();
    MouseDriverSetHorizontalRange(80, 16);  // limits given in either order
    MouseDriverSetVerticalRange(24, 40);
    MouseDriverSetPosition(0, 199);
    MouseDriverState state = MouseDriverReadState();
    EXPECT_EQ(state.x, 16);
    EXPECT_EQ(state.y, 40);
    MoveDevice(40, 2);
    state = MouseDriverReadState();
    // Cell 40, 2 would be x 312, y 8; the ranges 16 to 80 and 24 to 40 pull it to 80, 24.
    EXPECT_EQ(state.x, 80);
    EXPECT_EQ(state.y, 24);
    // A new range pulls the pointer in at once.
    MouseDriverSetHorizontalRange(0, 8);
    EXPECT_EQ(MouseDriverReadState().x, 8);
    // A reset gives the whole screen back.
    MouseDriverReset();
    MouseDriverSetPosition(639, 199);
    state = MouseDriverReadState();
    EXPECT_EQ(state.x, 639);
    EXPECT_EQ(state.y, 199);
}

TEST_F(MouseDriverTest, TextPointerIsDrawnOverThePresentedImageOnly) {
    ScreenMemory()[(24 * 80 + 2) * 2] = 'A';
    ScreenMemory()[(24 * 80 + 2) * 2 + 1] = 0x1E;
    MouseDriverReset();
    // The first mask is ANDed, the second XORed: 0x1E41 & 0xFE00 = 0x1E00, then ^ 0xFE3F = 0xE03F,
    // which is attribute 0xE0 and character 0x3F, "?".
    MouseDriverSetTextPointer(0xFE00, 0xFE3F);
    MouseDriverSetPosition(23, 199);  // column 3, row 25
    MouseDriverShow();
    const ShownCell shown = CellAsShown(CurrentFrame(), 3, 25);
    EXPECT_EQ(shown.character, '?');
    EXPECT_EQ(shown.attribute, 0xE0);  // bits 7 to 1 inverted, bit 0 cleared
    EXPECT_EQ(CharacterAt(3, 25), 'A');
    EXPECT_EQ(AttributeAt(3, 25), 0x1E);
    const ShownCell beside = CellAsShown(CurrentFrame(), 4, 25);
    EXPECT_EQ(beside.character, ' ');
    EXPECT_EQ(beside.attribute, 0x07);
}

TEST_F(MouseDriverTest, WithoutADriverNothingHappens) {
    device.driverPresent = false;
    EXPECT_FALSE(MouseDriverResident());
    EXPECT_EQ(MouseDriverReset(), 0);
    // Moved and pressed on purpose, so the zeros below come from the absent driver and not from an
    // idle device.
    MoveDevice(17, 7, 1);
    MouseDriverShow();
    const MouseDriverState state = MouseDriverReadState();
    EXPECT_EQ(state.buttons, 0u);
    EXPECT_EQ(state.x, 0);
    EXPECT_EQ(state.y, 0);
    EXPECT_FALSE(PointerShown());
}

}  // namespace
}  // namespace orben::test
