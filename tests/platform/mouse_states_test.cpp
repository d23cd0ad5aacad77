// Test kind: unit
// The mouse state the terminal device hands out.
#include "platform/mouse_states.hpp"

#include <gtest/gtest.h>

namespace orben {
namespace {

TEST(MouseStates, AWaitSeesTheStateAsItIsWhileItWaits) {
    MouseStates mouse;
    const auto press = [&mouse](bool duringWait) { mouse.Take(10, 5, 1, 0, duringWait); };
    const auto release = [&mouse](bool duringWait) { mouse.Take(10, 5, 0, 1, duringWait); };
    // A quick click during a wait is seen pressed once, then released.
    mouse.BeginWait();
    press(true);
    release(true);
    EXPECT_EQ(mouse.Poll().buttons, 1u);
    EXPECT_TRUE(mouse.TakeNews()) << "the release still ends the next wait";
    EXPECT_EQ(mouse.Poll().buttons, 0u);
    // A click before the wait began is not replayed into it.
    press(true);
    release(true);
    mouse.BeginWait();
    EXPECT_EQ(mouse.Poll().buttons, 0u);
    // Nor one that came while the program was busy, or a second one in the same wait.
    press(false);
    release(false);
    EXPECT_EQ(mouse.Poll().buttons, 0u);
    mouse.BeginWait();
    for (int i = 0; i < 2; ++i) {
        press(true);
        release(true);
    }
    EXPECT_EQ(mouse.Poll().buttons, 1u);
    EXPECT_EQ(mouse.Poll().buttons, 0u);
    EXPECT_EQ(mouse.Poll().buttons, 0u);
    // A button still held is seen, however long ago it was pressed.
    press(false);
    mouse.BeginWait();
    EXPECT_EQ(mouse.Poll().buttons, 1u);
}

TEST(MouseStates, AStateIsNewOnceAndAReleaseMovesNothing) {
    MouseStates mouse;
    mouse.Take(10, 5, 0, 0, false);
    EXPECT_TRUE(mouse.TakeNews());
    MouseReport state = mouse.Poll();
    EXPECT_TRUE(mouse.TakeNews()) << "a state the program had not seen ends its next wait";
    EXPECT_EQ(mouse.Poll().moves, state.moves);
    EXPECT_FALSE(mouse.TakeNews()) << "the same state again lets it sleep";
    mouse.Take(10, 5, 0, 1, false);
    EXPECT_EQ(mouse.Poll().moves, state.moves);
    mouse.Take(11, 5, 0, 0, false);
    state = mouse.Poll();
    EXPECT_EQ(state.column, 11);
    EXPECT_EQ(state.moves, 2u);
}

}  // namespace
}  // namespace orben
