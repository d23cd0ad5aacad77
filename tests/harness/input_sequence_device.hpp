// A console device for unit tests of the waiting loops of menus and bars:
// keys come from one queue (key bytes: an extended key as 0, then its
// code), mouse states from another. Each look at the
// mouse takes the next state (the last one stays). A loop that keeps
// waiting with no key and no mouse state left fails the test. The pointer
// as the screen showed it is kept for each key read.
#pragma once

#include <deque>
#include <stdexcept>
#include <vector>

#include "key_bytes.hpp"
#include "platform/console_device.hpp"

namespace orben::test {

class InputSequenceDevice final : public ConsoleDevice {
public:
    std::deque<std::uint8_t> keys;
    std::deque<MouseReport> mouseStates;
    bool driverPresent = true;
    std::int64_t elapsed = 0;
    int mousePolls = 0;
    std::vector<PointerOverlay> pointerAtKeys;

    void Key(std::uint8_t key) { keys.push_back(key); }
    void Mouse(int column, int row, unsigned buttons) { mouseStates.push_back({column, row, buttons, 0}); }

    bool KeyAvailable() override { return !keys.empty(); }
    PcKey ReadKey() override {
        const PcKey key = TakeKey(keys, "InputSequenceDevice");
        pointerAtKeys.push_back(CurrentFrame().pointer);
        idleWaits_ = 0;
        return key;
    }
    void WaitForInput(int) override {
        if (keys.empty() && mouseStates.empty() && ++idleWaits_ > kMostIdleWaits)
            throw std::runtime_error("InputSequenceDevice: waiting with no input left");
    }
    void Sleep(int milliseconds) override { elapsed += milliseconds; }
    std::int64_t MonotonicMilliseconds() override { return elapsed; }
    WallClock Now() override {
        WallClock now{2024, 3, 5, 2, 10, 20, 30, 0};
        now.second += static_cast<int>(elapsed / 1000);  // tests stay within a minute
        now.hundredths = static_cast<int>(elapsed % 1000 / 10);
        return now;
    }
    bool MouseDriverPresent() override { return driverPresent; }
    MouseReport PollMouse() override {
        ++mousePolls;
        if (!mouseStates.empty()) {
            const std::uint64_t moves = mouse_.moves + 1;
            mouse_ = mouseStates.front();
            mouse_.moves = moves;
            mouseStates.pop_front();
            idleWaits_ = 0;
        }
        return mouse_;
    }
    void WriteParallelPort(unsigned, std::uint8_t) override {}

private:
    static constexpr int kMostIdleWaits = 20;
    MouseReport mouse_{};
    int idleWaits_ = 0;
};

}  // namespace orben::test
