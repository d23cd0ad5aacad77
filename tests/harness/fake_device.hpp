// An in-process console device for unit tests of drawing code: keys come
// from a queue of key bytes (an extended key as 0, then its code), time
// only moves when the program waits.
#pragma once

#include <deque>
#include <stdexcept>
#include <vector>

#include "key_bytes.hpp"
#include "platform/console_device.hpp"
#include "platform/wall_clock.hpp"
#include "ui/console.hpp"

namespace orben::test {

class FakeDevice final : public ConsoleDevice {
public:
    std::deque<std::uint8_t> keys;
    MouseReport mouse{};
    bool driverPresent = true;
    std::int64_t elapsed = 0;
    std::vector<int> sleeps;  // every delay asked for, in order
    WallClock start{2024, 3, 5, 2, 10, 20, 30, 0};
    std::vector<std::pair<unsigned, std::uint8_t>> portWrites;

    bool KeyAvailable() override { return !keys.empty(); }
    PcKey ReadKey() override { return TakeKey(keys, "FakeDevice"); }
    void WaitForInput(int) override {
        if (keys.empty()) throw std::runtime_error("FakeDevice: waiting with no input left");
    }
    void Sleep(int milliseconds) override {
        sleeps.push_back(milliseconds);
        elapsed += milliseconds;
    }
    std::int64_t MonotonicMilliseconds() override { return elapsed; }
    // The wall clock runs with the waits and carries over midnight.
    WallClock Now() override { return AdvanceClock(start, elapsed); }
    bool MouseDriverPresent() override { return driverPresent; }
    MouseReport PollMouse() override { return mouse; }
    void WriteParallelPort(unsigned index, std::uint8_t value) override { portWrites.emplace_back(index, value); }

    void Type(std::initializer_list<std::uint8_t> codes) { keys.insert(keys.end(), codes); }
};

// A fresh console on a fake device for each test.
class ConsoleFixtureBase {
protected:
    ConsoleFixtureBase() { InitConsole(device); }
    FakeDevice device;
};

}  // namespace orben::test
