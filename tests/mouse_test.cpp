/*
 * Checks the mouse routines one layer above the driver: which driver calls they issue, in what
 * order and with which registers, and how driver units come back as cells. The fake device
 * supplies position and buttons, the driver's log shows what was issued, and the MouseEnabled flag
 * decides whether anything is issued at all. MouseInit runs before the other mouse routines
 * because it resets the driver and settles that flag.
 */
#include "ui/mouse.hpp"

#include <gtest/gtest.h>

#include "fake_device.hpp"
#include "ui/mouse_driver.hpp"
#include "ui/display_flags.hpp"

namespace orben::test {
namespace {

// A copy of a logged call with the equality and printing that let EXPECT_EQ compare whole
// sequences and show them when they differ.
struct Registers {
    std::uint16_t AX, BX, CX, DX;
    bool operator==(const Registers&) const = default;
};

std::vector<Registers> Calls() {
    std::vector<Registers> calls;
    for (const MouseRegisters& r : MouseDriverCalls()) calls.push_back({r.AX, r.BX, r.CX, r.DX});
    return calls;
}

std::ostream& operator<<(std::ostream& out, const Registers& r) {
    return out << '{' << r.AX << ',' << r.BX << ',' << r.CX << ',' << r.DX << '}';
}

class MouseTest : public ConsoleFixtureBase, public ::testing::Test {
protected:
    MouseTest() {
        ResetMouseDriver();
        // The flags are shared and MouseInit can clear MouseEnabled, so each test starts again
        // from the defaults with the mouse on.
        Flags() = DisplayFlags{};
        Flags().MouseEnabled = true;
    }
    void MoveDevice(int column, int row, unsigned buttons) {
        device.mouse = {column, row, buttons, device.mouse.moves + 1};
    }
};

TEST_F(MouseTest, InitResetsTheDriverAndSetsUpTheTextPointerHidden) {
    SetBlinking(true);
    MouseInit();
    EXPECT_TRUE(Flags().MouseEnabled);
    EXPECT_TRUE(BrightBackgrounds());
    // The reset leaves the pointer counter at -1, the hide makes it -2 and the show -1 again:
    // hidden, but one MouseShow away from visible. The log holds registers as passed in, hence AX
    // 0 and not the answer 0xFFFF.
    const std::vector<Registers> expected = {{0, 0, 0, 0}, {2, 0, 0, 0}, {10, 0, 0xFE00, 0xFE3F}, {1, 0, 0, 0}};
    EXPECT_EQ(Calls(), expected);
    EXPECT_FALSE(CurrentFrame().pointer.shown);
    // Each run repeats the reset.
    MouseInit();
    EXPECT_EQ(Calls().size(), 8u);
    EXPECT_EQ(Calls()[4].AX, 0);
}

TEST_F(MouseTest, WindowAndPositionConvertCellsToDriverUnits) {
    MouseInit();
    const std::size_t before = Calls().size();
    MouseSetWindow(1, 80, 1, 25);
    MouseSetPosition(1, 25);
    MouseShow();
    const std::vector<Registers> all = Calls();
    const std::vector<Registers> issued(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    // Window limits use a cell's first unit, (80-1)*8 = 632 and (25-1)*8 = 192; a position uses
    // its last, 1*8-1 = 7 and 25*8-1 = 199. Each hide is paired with a show, so only the final
    // MouseShow makes the pointer visible.
    const std::vector<Registers> expected = {{2, 0, 0, 0}, {7, 0, 0, 632}, {8, 0, 0, 192}, {1, 0, 0, 0},
                                             {2, 0, 0, 0}, {4, 0, 7, 199},  {1, 0, 0, 0},   {1, 0, 0, 0}};
    EXPECT_EQ(issued, expected);

    std::uint16_t column = 0, row = 0, buttons = 9;
    MouseGetState(column, row, buttons);
    EXPECT_EQ(column, 1);
    // The driver clamps 199 to the window's 192, and 192/8+1 still gives row 25.
    EXPECT_EQ(row, 25);
    EXPECT_EQ(buttons, 0);
    EXPECT_TRUE(CurrentFrame().pointer.shown);
    EXPECT_EQ(CurrentFrame().pointer.column, 1);
    EXPECT_EQ(CurrentFrame().pointer.row, 25);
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
    for (const Case c : {Case{80, 1, 1}, Case{1, 25, 2}, Case{17, 7, 3}, Case{80, 25, 0}}) {
        MoveDevice(c.column, c.row, c.buttons);
        std::uint16_t column = 0, row = 0, buttons = 0;
        MouseGetState(column, row, buttons);
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(buttons, c.buttons);
    }
}

TEST_F(MouseTest, WithoutADriverTheMouseStaysOffAndNothingReachesTheDriver) {
    device.driverPresent = false;
    MoveDevice(10, 10, 1);
    MouseInit();
    EXPECT_FALSE(Flags().MouseEnabled);
    MouseShow();
    MouseSetWindow(1, 80, 1, 25);
    MouseSetPosition(1, 25);
    MouseSetTextPointer();
    MouseHide();
    // These differ from the device's 10, 10 and 1, so a state that leaked through would show.
    std::uint16_t column = 11, row = 12, buttons = 13;
    MouseGetState(column, row, buttons);
    EXPECT_EQ(column, 11);
    EXPECT_EQ(row, 12);
    EXPECT_EQ(buttons, 13);
    // The driver logs calls even when it is not resident, so 0 means MouseInit found that out
    // without calling it.
    EXPECT_EQ(MouseDriverCallCount(), 0u);
}

TEST_F(MouseTest, DisabledMouseSkipsDetectionToo) {
    Flags().MouseEnabled = false;
    MouseInit();
    EXPECT_FALSE(Flags().MouseEnabled);
    EXPECT_EQ(MouseDriverCallCount(), 0u);
    EXPECT_FALSE(BrightBackgrounds());
}

}  // namespace
}  // namespace orben::test
