// The in-process console device of the unit tests. Keys come from a queue
// of key bytes, as the PC delivers them (an extended key as 0, then its
// code). The mouse stands where `mouse` says, or each look at it takes the
// next of `mouseStates` (the last one stays). Time moves only when the
// program sleeps, and by what a test makes each reading of a clock cost.
// A program that keeps waiting with no input left fails the test.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/console_device.hpp"
#include "platform/pc_keys.hpp"
#include "platform/wall_clock.hpp"
#include "ui/console.hpp"

namespace orben::test {

class FakeDevice final : public ConsoleDevice {
public:
    // Keys, and the pointer as the screen showed it at each key read.
    std::deque<std::uint8_t> keys;
    std::vector<PointerOverlay> pointerAtKeys;
    void Type(std::initializer_list<std::uint8_t> codes) { keys.insert(keys.end(), codes); }
    void Key(std::uint8_t key) { keys.push_back(key); }

    // The mouse, and how often the program looked at it.
    bool driverPresent = true;
    MouseReport mouse{};
    std::deque<MouseReport> mouseStates;
    int mousePolls = 0;
    void Mouse(int column, int row, unsigned buttons) { mouseStates.push_back({column, row, buttons, 0}); }

    // The clocks: the wall clock runs with the waits and carries over midnight.
    WallClock start{2024, 3, 5, 2, 10, 20, 30, 0};
    std::int64_t elapsed = 0;
    std::vector<int> sleeps;  // every delay asked for, in order
    int steadyReadCost = 0;   // milliseconds each reading of the steady clock takes
    int wallReadCost = 0;     // and each reading of the time of day

    std::vector<std::pair<unsigned, std::uint8_t>> portWrites;

    bool KeyAvailable() override { return !keys.empty(); }
    PcKey ReadKey() override {
        PcKeyJoiner joiner;
        for (;;) {
            if (keys.empty()) throw std::runtime_error("FakeDevice: no key left");
            const PcKey key = joiner.Add(keys.front());
            keys.pop_front();
            if (key.IsNone()) continue;
            pointerAtKeys.push_back(CurrentFrame().pointer);
            idleWaits_ = 0;
            return key;
        }
    }
    void WaitForInput(int) override {
        if (keys.empty() && mouseStates.empty() && ++idleWaits_ > kMostIdleWaits)
            throw std::runtime_error("FakeDevice: waiting with no input left");
    }
    void Sleep(int milliseconds) override {
        sleeps.push_back(milliseconds);
        elapsed += milliseconds;
    }
    std::int64_t MonotonicMilliseconds() override {
        const std::int64_t now = elapsed;
        elapsed += steadyReadCost;
        return now;
    }
    WallClock Now() override {
        elapsed += wallReadCost;
        return AdvanceClock(start, elapsed);
    }
    bool MouseDriverPresent() override { return driverPresent; }
    MouseReport PollMouse() override {
        ++mousePolls;
        if (!mouseStates.empty()) {
            const std::uint64_t moves = mouse.moves + 1;
            mouse = mouseStates.front();
            mouse.moves = moves;
            mouseStates.pop_front();
            idleWaits_ = 0;
        }
        return mouse;
    }
    void WriteParallelPort(unsigned index, std::uint8_t value) override { portWrites.emplace_back(index, value); }

private:
    // Waits without input a loop may take before the test counts it as stuck.
    static constexpr int kMostIdleWaits = 20;
    int idleWaits_ = 0;
};

// A fresh console on a fake device for each test.
class ConsoleFixtureBase {
protected:
    ConsoleFixtureBase() { InitConsole(device); }
    FakeDevice device;
};

}  // namespace orben::test
