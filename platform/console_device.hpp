// The device under the console: it only presents the screen image and
// delivers keys, time and the mouse. The console layer above it owns all
// drawing; the device pulls the current frame whenever it is about to wait
// or has to show the screen.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/pc_keys.hpp"

namespace orben {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

// Character then attribute for each cell, row by row.
using ScreenImage = std::array<std::uint8_t, static_cast<std::size_t>(kScreenColumns * kScreenRows * 2)>;

struct CursorState {
    int column = 1;  // screen cell, 1-based
    int row = 1;
    std::uint8_t startLine = 6;  // video BIOS cursor shape; bit 5 of startLine hides it
    std::uint8_t endLine = 7;
    bool Visible() const { return (startLine & 0x20) == 0; }
};

// The mouse driver's text pointer: the cell under it is shown as
// (cell AND screenMask) XOR pointerMask, attribute in the high byte.
struct PointerOverlay {
    bool shown = false;
    int column = 1;
    int row = 1;
    std::uint16_t screenMask = 0xFFFF;
    std::uint16_t pointerMask = 0x7700;
};

struct Frame {
    const ScreenImage* image = nullptr;
    CursorState cursor;
    bool brightBackgrounds = false;  // attribute bit 7: bright background, else blink
    PointerOverlay pointer;
};

// Where a cell (screen coordinates) starts in the image: its character; the
// attribute follows.
constexpr std::size_t CellOffset(int column, int row) {
    return static_cast<std::size_t>((row - 1) * kScreenColumns + (column - 1)) * 2;
}

// The cell a frame shows, with the mouse pointer drawn over it.
struct ShownCell {
    std::uint8_t character;
    std::uint8_t attribute;
    bool operator==(const ShownCell&) const = default;
};
ShownCell CellAsShown(const Frame& frame, int column, int row);

struct WallClock {
    int year = 2000, month = 1, day = 1, weekday = 6;  // weekday 0 = Sunday
    int hour = 0, minute = 0, second = 0, hundredths = 0;
};

// Where the pointing device is, in screen cells, and which buttons are down
// (bit 0 left, bit 1 right). `moves` counts reported movements, so the
// driver can tell a new position from an old one.
struct MouseReport {
    int column = 1;
    int row = 1;
    unsigned buttons = 0;
    std::uint64_t moves = 0;
};

class ConsoleDevice {
public:
    virtual ~ConsoleDevice() = default;

    // The console hands over how to read the current frame.
    void SetFrameSource(std::function<Frame()> source) { frameSource_ = std::move(source); }

    // True when a key waits. Does not block.
    virtual bool KeyAvailable() = 0;
    // The next key, waiting for it.
    virtual PcKey ReadKey() = 0;
    // Blocks until input (a key or a mouse change) arrives or the timeout
    // passes (negative: no timeout). Lets a polling loop idle without spinning.
    virtual void WaitForInput(int timeoutMilliseconds) = 0;
    // True when a key waits, after idling up to the timeout for input.
    virtual bool AwaitKey(int timeoutMilliseconds) {
        if (KeyAvailable()) return true;
        WaitForInput(timeoutMilliseconds);
        return KeyAvailable();
    }
    virtual void Sleep(int milliseconds) = 0;

    // Milliseconds since start on a clock that never jumps.
    virtual std::int64_t MonotonicMilliseconds() = 0;
    // Local date and time of day.
    virtual WallClock Now() = 0;

    virtual bool MouseDriverPresent() = 0;
    // Latest pointer state; an input request like KeyAvailable.
    virtual MouseReport PollMouse() = 0;
    // The command word "X": no pointing device at all.
    virtual void DisableMouse() {}

    // A byte for the data register of parallel port `index`.
    virtual void WriteParallelPort(unsigned index, std::uint8_t value) = 0;

    // Called once after the program has shut down normally.
    virtual void Finish() {}

protected:
    Frame CurrentFrame() const { return frameSource_ ? frameSource_() : Frame{}; }

private:
    std::function<Frame()> frameSource_;
};

}  // namespace orben
