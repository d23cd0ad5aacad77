// Test kind: unit
#include "ui/mouse.hpp"

#include <gtest/gtest.h>

#include "fake_device.hpp"
#include "ui/display_flags.hpp"
#include "ui/mouse_driver.hpp"

namespace orben::test {
namespace {

// Checks the layer that speaks in text cells counted from 1, above the driver with its finer
// units. The constructor resets the driver and the display flags and enables the mouse; each test
// then calls MouseInit, which finds the driver and sets up the text pointer, before it shows,
// confines or reads the pointer. Results are read both from MouseGetState and from the presented
// frame, so the reported cell and the drawn one have to agree.
class MouseTest : public ConsoleFixtureBase, public ::testing::Test {
protected:
    MouseTest() {
        ResetMouseDriver();
        Flags() = DisplayFlags{};
        Flags().mouseEnabled = true;
    }
    void MoveDevice(int column, int row, unsigned buttons) {
        // The whole struct is replaced, so the old movement count is read on the right-hand side
        // and raised by one; otherwise the driver would see no movement.
        device.mouse = {column, row, buttons, device.mouse.moves + 1};
    }
};

TEST_F(MouseTest, InitResetsTheDriverAndSetsUpTheTextPointerHidden) {
    // Starts from blinking so that BrightBackgrounds() being true below proves MouseInit switched
    // it. The pointer's attribute 0xE0 has bit 7 set, which means a bright background only while
    // blinking is off.
    SetBlinking(true);
    ScreenMemory()[CellOffset(41, 13) + 1] = 0x1E;
    MouseInit();
    EXPECT_TRUE(Flags().mouseEnabled);
    EXPECT_TRUE(BrightBackgrounds());
    EXPECT_FALSE(CurrentFrame().pointer.shown);
    MouseShow();
    // Centred; the cell becomes "?" with bits 7 to 1 of its attribute inverted, bit 0 cleared.
    ShownCell shown = CellAsShown(CurrentFrame(), 41, 13);
    EXPECT_EQ(shown.character, '?');
    EXPECT_EQ(shown.attribute, 0xE0);
    // Each run repeats the reset: hidden and centred again.
    MouseSetPosition(3, 4);
    MouseInit();
    EXPECT_FALSE(CurrentFrame().pointer.shown);
    MouseShow();
    shown = CellAsShown(CurrentFrame(), 41, 13);
    EXPECT_EQ(shown.character, '?');
}

TEST_F(MouseTest, WindowAndPositionWorkInCells) {
    MouseInit();
    MouseShow();
    // The order is left, right, top, bottom: columns 10 to 20, rows 5 to 8, both ends included.
    MouseSetWindow(10, 20, 5, 8);
    struct Case {
        int deviceColumn, deviceRow;  // 0: set by the program
        std::uint16_t column, row;    // where the pointer goes
        std::uint16_t expectedColumn, expectedRow;
    };
    const Case cases[] = {
        {30, 2, 0, 0, 20, 5},  // the device's cell, confined to the window
        {15, 6, 0, 0, 15, 6},
        {0, 0, 12, 7, 12, 7},  // a position set in cells stays on that cell
        {0, 0, 20, 8, 20, 8},  // the window's last cells are inside it
        {0, 0, 1, 25, 10, 8},
    };
    for (const Case& c : cases) {
        // Column 0 can serve as the "not the device" mark because real cells start at 1.
        if (c.deviceColumn != 0)
            MoveDevice(c.deviceColumn, c.deviceRow, 0);
        else
            MouseSetPosition(c.column, c.row);
        const auto [column, row, buttons] = MouseGetState();
        EXPECT_EQ(column, c.expectedColumn) << c.deviceColumn << " " << c.column;
        EXPECT_EQ(row, c.expectedRow) << c.deviceColumn << " " << c.column;
        EXPECT_EQ(buttons, 0);
        EXPECT_TRUE(CurrentFrame().pointer.shown);
        EXPECT_EQ(CurrentFrame().pointer.column, c.expectedColumn);
        EXPECT_EQ(CurrentFrame().pointer.row, c.expectedRow);
    }
    MouseHide();
    EXPECT_FALSE(CurrentFrame().pointer.shown);
}

TEST_F(MouseTest, StateReportsTheDeviceCellAndButtons) {
    MouseInit();
    MouseSetWindow(1, 80, 1, 25);
    struct Case {
        int column, row;
        unsigned buttons;
    };
    // Three corners of the screen and one cell inside, with every combination of the two button
    // bits from 0 to 3.
    for (const Case c : {Case{80, 1, 1}, Case{1, 25, 2}, Case{17, 7, 3}, Case{80, 25, 0}}) {
        MoveDevice(c.column, c.row, c.buttons);
        const auto [column, row, buttons] = MouseGetState();
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(buttons, c.buttons);
    }
}

TEST_F(MouseTest, WithoutADriverTheMouseStaysOffAndNoPointerShows) {
    device.driverPresent = false;
    // A button is held down, so the 0 expected below cannot come from a device at rest.
    MoveDevice(10, 10, 1);
    MouseInit();
    EXPECT_FALSE(Flags().mouseEnabled);
    MouseShow();
    MouseSetWindow(1, 80, 1, 25);
    MouseSetPosition(1, 25);
    MouseSetTextPointer();
    MouseHide();
    const auto [column, row, buttons] = MouseGetState();
    EXPECT_EQ(column, 0);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(buttons, 0) << "no press without a mouse";
    EXPECT_FALSE(CurrentFrame().pointer.shown);
    EXPECT_FALSE(BrightBackgrounds()) << "the text pointer was never set up";
}

TEST_F(MouseTest, DisabledMouseSkipsDetectionToo) {
    // Here the driver is present and only the flag is off; blinking left unchanged shows that
    // MouseInit did not reach the pointer setup.
    Flags().mouseEnabled = false;
    MouseInit();
    EXPECT_FALSE(Flags().mouseEnabled);
    EXPECT_FALSE(CurrentFrame().pointer.shown);
    EXPECT_FALSE(BrightBackgrounds());
}

}  // namespace
}  // namespace orben::test
