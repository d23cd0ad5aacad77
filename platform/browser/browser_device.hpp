// The console in a web page (the WebAssembly build). The page hands keys
// and mouse changes in through the exported functions orben_key and
// orben_mouse; the device hands every new frame out to the page's draw
// function. Waits yield to the browser (Asyncify), so the program's
// blocking loops never stall the page. The parallel port is absent.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/console_device.hpp"
#include "platform/key_queue.hpp"
#include "platform/screen_differ.hpp"

namespace orben {

class BrowserDevice final : public ConsoleDevice {
public:
    // `fixedStart`: the header clock starts there and advances with real
    // time instead of showing the local time (for repeatable pages).
    explicit BrowserDevice(std::optional<WallClock> fixedStart);
    ~BrowserDevice() override;

    bool KeyAvailable() override;
    PcKey ReadKey() override;
    void WaitForInput(int timeoutMilliseconds) override;
    void Sleep(int milliseconds) override;
    std::int64_t MonotonicMilliseconds() override;
    WallClock Now() override;
    bool MouseDriverPresent() override { return true; }
    MouseReport PollMouse() override;
    void DisableMouse() override { mouseDisabled_ = true; }
    void WriteParallelPort(unsigned, std::uint8_t) override {}
    void Finish() override;

    // From the page: one key byte (an extended key comes as 0, then its
    // code), one whole key, and a change of the pointer's cell or buttons.
    void PushKeyByte(std::uint8_t byte);
    void PushKey(const PcKey& key);
    void MoveMouse(int column, int row, unsigned buttons);

private:
    // Draws the frame when it differs from the one the page shows and has
    // the page write changed files back to its store.
    void Present();
    // Yields to the browser until input arrives or the time has passed.
    void Yield(int milliseconds);
    bool InputArrived() const;

    std::optional<WallClock> fixedStart_;
    double startMilliseconds_;
    PcKeyJoiner keyBytes_;
    KeyQueue keys_;
    MouseReport mouse_{};                  // as the program last saw it
    std::deque<MouseReport> mouseChanges_;  // not yet seen
    bool mouseDisabled_ = false;
    ScreenDiffer differ_;  // what the page shows
    // What the page is handed: Unicode character, then attribute, for each cell.
    std::array<std::uint16_t, kScreenColumns * kScreenRows * 2> pageCells_{};
};

}  // namespace orben
