#include "ui/mouse_driver.hpp"

#include <algorithm>
#include <deque>
#include <utility>

#include "ui/console.hpp"

namespace orben {
namespace {

constexpr int kUnitsPerCell = 8;
constexpr std::uint16_t kMaxX = kScreenColumns * kUnitsPerCell - 1;  // 639
constexpr std::uint16_t kMaxY = kScreenRows * kUnitsPerCell - 1;     // 199
constexpr std::uint16_t kInstalled = 0xFFFF;
constexpr std::uint16_t kButtonCount = 2;
// The text pointer a reset installs: the cell's attribute inverted.
constexpr std::uint16_t kDefaultScreenMask = 0x77FF;
constexpr std::uint16_t kDefaultPointerMask = 0x7700;

struct Range {
    std::uint16_t low;
    std::uint16_t high;
    std::uint16_t Clamp(int value) const {
        return static_cast<std::uint16_t>(std::clamp<int>(value, low, high));
    }
};

// What a reset puts back: the pointer hidden and centred, the whole screen
// as its range, the default text pointer.
struct PointerState {
    int hideCount = -1;  // the pointer shows while this is 0
    std::uint16_t x = kMaxX / 2 + 1;
    std::uint16_t y = kMaxY / 2 + 1;
    Range across{0, kMaxX};
    Range down{0, kMaxY};
    std::uint16_t screenMask = kDefaultScreenMask;
    std::uint16_t pointerMask = kDefaultPointerMask;
};

struct DriverState {
    std::uint64_t callCount = 0;
    std::deque<MouseRegisters> recentCalls;  // bounded: a long run polls the driver without end
    PointerState pointer;
    std::uint64_t movesSeen = 0;  // the device's movement counter at the last look
    unsigned buttons = 0;
};

DriverState& Driver() {
    static DriverState state;
    return state;
}

void ClampToRanges() {
    auto& p = Driver().pointer;
    p.x = p.across.Clamp(p.x);
    p.y = p.down.Clamp(p.y);
}

void ShowPointer() {
    const auto& d = Driver().pointer;
    PointerOverlay overlay;
    overlay.shown = d.hideCount == 0;
    overlay.column = d.x / kUnitsPerCell + 1;
    overlay.row = d.y / kUnitsPerCell + 1;
    overlay.screenMask = d.screenMask;
    overlay.pointerMask = d.pointerMask;
    SetPointerOverlay(overlay);
}

// A movement the device reported since the last look puts the pointer on
// the first unit of the reported cell; otherwise the pointer stays where it
// is, which keeps a position set by function 4.
void FollowDevice() {
    auto& d = Driver();
    const MouseReport report = Device().PollMouse();
    d.buttons = report.buttons;
    if (report.moves == d.movesSeen) return;
    d.movesSeen = report.moves;
    d.pointer.x = d.pointer.across.Clamp((report.column - 1) * kUnitsPerCell);
    d.pointer.y = d.pointer.down.Clamp((report.row - 1) * kUnitsPerCell);
}

Range OrderedRange(std::uint16_t a, std::uint16_t b) {
    if (a > b) std::swap(a, b);
    return {a, b};
}

void Reset(MouseRegisters& r) {
    Driver().pointer = PointerState{};
    r.AX = kInstalled;
    r.BX = kButtonCount;
}

}  // namespace

bool MouseDriverResident() { return Device().MouseDriverPresent(); }

void MouseCall(MouseRegisters& r) {
    auto& d = Driver();
    ++d.callCount;
    d.recentCalls.push_back(r);
    if (d.recentCalls.size() > kRecentMouseDriverCalls) d.recentCalls.pop_front();
    if (!MouseDriverResident()) return;  // nothing behind the service: registers come back unchanged
    auto& p = d.pointer;
    switch (r.AX) {
        case 0:
            Reset(r);
            break;
        case 1:
            if (p.hideCount < 0) ++p.hideCount;
            break;
        case 2:
            --p.hideCount;
            break;
        case 3:
            FollowDevice();
            r.BX = static_cast<std::uint16_t>(d.buttons);
            r.CX = p.x;
            r.DX = p.y;
            break;
        case 4:
            p.x = p.across.Clamp(r.CX);
            p.y = p.down.Clamp(r.DX);
            break;
        case 7:
            p.across = OrderedRange(r.CX, r.DX);
            ClampToRanges();
            break;
        case 8:
            p.down = OrderedRange(r.CX, r.DX);
            ClampToRanges();
            break;
        case 10:
            // Only the software pointer is offered; a hardware cursor request is ignored.
            if (r.BX == 0) {
                p.screenMask = r.CX;
                p.pointerMask = r.DX;
            }
            break;
        default:
            return;
    }
    ShowPointer();
}

std::uint64_t MouseDriverCallCount() { return Driver().callCount; }

std::vector<MouseRegisters> MouseDriverCalls() {
    const auto& recent = Driver().recentCalls;
    return {recent.begin(), recent.end()};
}

void ResetMouseDriver() { Driver() = DriverState{}; }

}  // namespace orben
