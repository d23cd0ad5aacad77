/*
 * Drives the mouse driver through its register interface and checks the registers that come back,
 * the pointer in the presented frame and the log of calls. Each test puts a function number in AX
 * through Call and plays the hardware through MoveDevice, which changes the fake device the driver
 * reads. Position, ranges and the shown state carry over from call to call, so the order within a
 * test matters.
 */
#include "ui/mouse_driver.hpp"

#include <gtest/gtest.h>

#include "fake_device.hpp"

namespace orben::test {
namespace {

class MouseDriverTest : public ConsoleFixtureBase, public ::testing::Test {
protected:
    // Driver state and call log live outside the fixture; without this reset, a count such as the
    // 1 expected after a single call could include calls of earlier tests.
    MouseDriverTest() { ResetMouseDriver(); }

    MouseRegisters Call(std::uint16_t function, std::uint16_t bx = 0, std::uint16_t cx = 0, std::uint16_t dx = 0) {
        MouseRegisters r{function, bx, cx, dx};
        MouseCall(r);
        return r;
    }
    void MoveDevice(int column, int row, unsigned buttons = 0) {
        device.mouse.column = column;
        device.mouse.row = row;
        device.mouse.buttons = buttons;
        // The count is what marks a movement: changed buttons alone leave a position set by
        // function 4 standing.
        ++device.mouse.moves;
    }
    bool PointerShown() { return CurrentFrame().pointer.shown; }
};

// Shows and hides add up in a counter, with the pointer visible at 0: the reset gives -1, two
// shows stop at 0, two hides after that reach -2, one show gives -1 and the next 0.
TEST_F(MouseDriverTest, ResetReportsTwoButtonsAndLeavesThePointerHidden) {
    const MouseRegisters r = Call(0);
    EXPECT_EQ(r.AX, 0xFFFF);
    EXPECT_EQ(r.BX, 2);
    EXPECT_FALSE(PointerShown());
    Call(1);
    EXPECT_TRUE(PointerShown());
    Call(1);  // never above 0: one hide hides it again
    Call(2);
    EXPECT_FALSE(PointerShown());
    Call(2);
    Call(1);
    EXPECT_FALSE(PointerShown()) << "two hides need two shows";
    Call(1);
    EXPECT_TRUE(PointerShown());
    Call(0);
    EXPECT_FALSE(PointerShown());
}

TEST_F(MouseDriverTest, DeviceMovementSetsThePositionAndFunctionFourHoldsUntilTheNext) {
    Call(0);
    MoveDevice(17, 7, 1);
    // Cells count from 1 and measure 8 units each way, so column 17, row 7 reads as (17-1)*8 = 128
    // and (7-1)*8 = 48.
    MouseRegisters r = Call(3);
    EXPECT_EQ(r.BX, 1);
    EXPECT_EQ(r.CX, 128);
    EXPECT_EQ(r.DX, 48);

    Call(4, 0, 7, 199);
    device.mouse.buttons = 3;  // buttons follow the device even without a movement
    r = Call(3);
    EXPECT_EQ(r.BX, 3);
    EXPECT_EQ(r.CX, 7);
    EXPECT_EQ(r.DX, 199);

    MoveDevice(80, 1);
    r = Call(3);
    EXPECT_EQ(r.BX, 0);
    EXPECT_EQ(r.CX, 632);
    EXPECT_EQ(r.DX, 0);
}

TEST_F(MouseDriverTest, RangesClampThePointer) {
    Call(0);
    Call(7, 0, 80, 16);  // limits given in either order
    Call(8, 0, 24, 40);
    Call(4, 0, 0, 199);
    MouseRegisters r = Call(3);
    EXPECT_EQ(r.CX, 16);
    EXPECT_EQ(r.DX, 40);
    // Cell 40, 2 would be 312, 8; the ranges 16..80 and 24..40 turn it into 80, 24.
    MoveDevice(40, 2);
    r = Call(3);
    EXPECT_EQ(r.CX, 80);
    EXPECT_EQ(r.DX, 24);
    // A new range pulls the pointer in at once.
    Call(7, 0, 0, 8);
    r = Call(3);
    EXPECT_EQ(r.CX, 8);
    // A reset gives the whole screen back.
    Call(0);
    Call(4, 0, 639, 199);
    r = Call(3);
    EXPECT_EQ(r.CX, 639);
    EXPECT_EQ(r.DX, 199);
}

TEST_F(MouseDriverTest, TextPointerIsDrawnOverThePresentedImageOnly) {
    ScreenMemory()[(24 * 80 + 2) * 2] = 'A';
    ScreenMemory()[(24 * 80 + 2) * 2 + 1] = 0x1E;
    Call(0);
    // CX is ANDed with the cell word 0x1E41 and DX XORed onto the result: 0x1E00, then 0xE03F,
    // which is attribute 0xE0 and character 0x3F, the '?'.
    Call(10, 0, 0xFE00, 0xFE3F);
    Call(4, 0, 23, 199);  // column 3, row 25
    Call(1);
    const ShownCell shown = CellAsShown(CurrentFrame(), 3, 25);
    EXPECT_EQ(shown.character, '?');
    EXPECT_EQ(shown.attribute, 0xE0);  // bits 7 to 1 inverted, bit 0 cleared
    EXPECT_EQ(CharacterAt(3, 25), 'A');
    EXPECT_EQ(AttributeAt(3, 25), 0x1E);
    const ShownCell beside = CellAsShown(CurrentFrame(), 4, 25);
    EXPECT_EQ(beside.character, ' ');
    EXPECT_EQ(beside.attribute, 0x07);
}

TEST_F(MouseDriverTest, WithoutADriverTheCallChangesNothingButIsLogged) {
    device.driverPresent = false;
    EXPECT_FALSE(MouseDriverResident());
    const MouseRegisters r = Call(0, 5, 6, 7);
    // A resident driver answers a reset with 0xFFFF, so the unchanged 0 tells the caller that
    // there is none.
    EXPECT_EQ(r.AX, 0);
    EXPECT_EQ(r.BX, 5);
    EXPECT_EQ(r.CX, 6);
    EXPECT_EQ(r.DX, 7);
    ASSERT_EQ(MouseDriverCallCount(), 1u);
    EXPECT_EQ(MouseDriverCalls().at(0).AX, 0);
    EXPECT_EQ(MouseDriverCalls().at(0).CX, 6);
    EXPECT_FALSE(PointerShown());
}

TEST_F(MouseDriverTest, TheCallRecordStaysBoundedOverALongRun) {
    Call(0);
    for (int i = 0; i < 1000; ++i) Call(3);
    Call(4, 0, 16, 24);
    EXPECT_EQ(MouseDriverCallCount(), 1002u);
    const std::vector<MouseRegisters> recent = MouseDriverCalls();
    ASSERT_EQ(recent.size(), kRecentMouseDriverCalls);
    EXPECT_EQ(recent.back().AX, 4);
    EXPECT_EQ(recent.back().CX, 16);
    // The oldest calls drop out first: the opening reset is gone from the record, though the count
    // of 1 + 1000 + 1 still includes it.
    EXPECT_EQ(recent.front().AX, 3);
}

}  // namespace
}  // namespace orben::test
