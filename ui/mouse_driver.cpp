#include "ui/mouse_driver.hpp"

#include <algorithm>
#include <deque>
#include <utility>

#include "ui/console.hpp"

namespace orben {
namespace {

constexpr std::uint16_t kMaxX = kScreenColumns * kMouseUnitsPerCell - 1;  // 639
constexpr std::uint16_t kMaxY = kScreenRows * kMouseUnitsPerCell - 1;     // 199
constexpr int kButtonCount = 2;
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
    std::deque<MouseDriverCall> recentCalls;  // bounded: a long run polls the driver without end
    PointerState pointer;
    std::uint64_t movesSeen = 0;  // the device's movement counter at the last look
};

DriverState& Driver() {
    static DriverState state;
    return state;
}

// Records the operation; true when a driver is there to carry it out.
bool Begin(MouseDriverCall::Operation operation, std::uint16_t first = 0, std::uint16_t second = 0) {
    auto& d = Driver();
    ++d.callCount;
    d.recentCalls.push_back({operation, first, second});
    if (d.recentCalls.size() > kRecentMouseDriverCalls) d.recentCalls.pop_front();
    return MouseDriverResident();
}

void ShowPointer() {
    const auto& d = Driver().pointer;
    PointerOverlay overlay;
    overlay.shown = d.hideCount == 0;
    overlay.column = d.x / kMouseUnitsPerCell + 1;
    overlay.row = d.y / kMouseUnitsPerCell + 1;
    overlay.screenMask = d.screenMask;
    overlay.pointerMask = d.pointerMask;
    SetPointerOverlay(overlay);
}

void ClampToRanges() {
    auto& p = Driver().pointer;
    p.x = p.across.Clamp(p.x);
    p.y = p.down.Clamp(p.y);
}

Range OrderedRange(std::uint16_t a, std::uint16_t b) {
    if (a > b) std::swap(a, b);
    return {a, b};
}

}  // namespace

bool MouseDriverResident() { return Device().MouseDriverPresent(); }

int MouseDriverReset() {
    if (!Begin(MouseDriverCall::Operation::Reset)) return 0;
    Driver().pointer = PointerState{};
    ShowPointer();
    return kButtonCount;
}

void MouseDriverShow() {
    if (!Begin(MouseDriverCall::Operation::Show)) return;
    auto& p = Driver().pointer;
    if (p.hideCount < 0) ++p.hideCount;
    ShowPointer();
}

void MouseDriverHide() {
    if (!Begin(MouseDriverCall::Operation::Hide)) return;
    --Driver().pointer.hideCount;
    ShowPointer();
}

MouseDriverState MouseDriverReadState() {
    if (!Begin(MouseDriverCall::Operation::ReadState)) return {};
    // A movement the device reported since the last look puts the pointer
    // on the first unit of the reported cell; otherwise the pointer stays
    // where it is, which keeps a position that was set.
    auto& d = Driver();
    const MouseReport report = Device().PollMouse();
    if (report.moves != d.movesSeen) {
        d.movesSeen = report.moves;
        d.pointer.x = d.pointer.across.Clamp((report.column - 1) * kMouseUnitsPerCell);
        d.pointer.y = d.pointer.down.Clamp((report.row - 1) * kMouseUnitsPerCell);
    }
    ShowPointer();
    return {report.buttons, d.pointer.x, d.pointer.y};
}

void MouseDriverSetPosition(std::uint16_t x, std::uint16_t y) {
    if (!Begin(MouseDriverCall::Operation::SetPosition, x, y)) return;
    auto& p = Driver().pointer;
    p.x = p.across.Clamp(x);
    p.y = p.down.Clamp(y);
    ShowPointer();
}

void MouseDriverSetHorizontalRange(std::uint16_t first, std::uint16_t second) {
    if (!Begin(MouseDriverCall::Operation::HorizontalRange, first, second)) return;
    Driver().pointer.across = OrderedRange(first, second);
    ClampToRanges();
    ShowPointer();
}

void MouseDriverSetVerticalRange(std::uint16_t first, std::uint16_t second) {
    if (!Begin(MouseDriverCall::Operation::VerticalRange, first, second)) return;
    Driver().pointer.down = OrderedRange(first, second);
    ClampToRanges();
    ShowPointer();
}

void MouseDriverSetTextPointer(std::uint16_t screenMask, std::uint16_t pointerMask) {
    if (!Begin(MouseDriverCall::Operation::TextPointer, screenMask, pointerMask)) return;
    auto& p = Driver().pointer;
    p.screenMask = screenMask;
    p.pointerMask = pointerMask;
    ShowPointer();
}

std::uint64_t MouseDriverCallCount() { return Driver().callCount; }

std::vector<MouseDriverCall> MouseDriverCalls() {
    const auto& recent = Driver().recentCalls;
    return {recent.begin(), recent.end()};
}

void ResetMouseDriver() { Driver() = DriverState{}; }

}  // namespace orben
