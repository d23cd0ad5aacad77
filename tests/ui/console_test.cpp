// Test kind: unit
#include "ui/console.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "fake_device.hpp"

namespace orben::test {
namespace {

class RandomSeedTest : public ConsoleFixtureBase, public testing::Test {
protected:
    std::vector<int> DrawsAfterSeeding(const WallClock& clock) {
        device.start = clock;
        ReseedRandom();
        std::vector<int> draws;
        for (int i = 0; i < 8; ++i) draws.push_back(RandomBelow(1000));
        return draws;
    }
};

// The seed counts hundredths since year 0, far beyond 32 bits for any real
// date: it must wrap, not overflow (the sanitizer build catches that).
TEST_F(RandomSeedTest, EveryDateSeedsAndTheSeedFollowsTheClock) {
    const WallClock clocks[] = {
        {2024, 3, 5, 2, 10, 20, 30, 0},
        {2024, 3, 5, 2, 10, 20, 30, 1},
        {9999, 12, 31, 5, 23, 59, 59, 99},
        {1, 1, 1, 1, 0, 0, 0, 0},
    };
    std::vector<std::vector<int>> seen;
    for (const auto& clock : clocks) {
        const auto draws = DrawsAfterSeeding(clock);
        EXPECT_EQ(draws, DrawsAfterSeeding(clock)) << "the same clock must give the same draws";
        for (const auto& earlier : seen) EXPECT_NE(draws, earlier);
        seen.push_back(draws);
    }
}

}  // namespace
}  // namespace orben::test
