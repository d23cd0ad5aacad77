#include "ui/mouse_driver.hpp"

#include <algorithm>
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
    PointerState pointer;
    std::uint64_t movesSeen = 0;  // the device's movement counter at the last look
};

DriverState& Driver() {
    static DriverState state;
    return state;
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
    if (!MouseDriverResident()) return 0;
    Driver().pointer = PointerState{};
    ShowPointer();
    return kButtonCount;
}

void MouseDriverShow() {
    if (!MouseDriverResident()) return;
    auto& p = Driver().pointer;
    if (p.hideCount < 0) ++p.hideCount;
    ShowPointer();
}

void MouseDriverHide() {
    if (!MouseDriverResident()) return;
    --Driver().pointer.hideCount;
    ShowPointer();
}

MouseDriverState MouseDriverReadState() {
    if (!MouseDriverResident()) return {};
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
    if (!MouseDriverResident()) return;
    auto& p = Driver().pointer;
    p.x = p.across.Clamp(x);
    p.y = p.down.Clamp(y);
    ShowPointer();
}

void MouseDriverSetHorizontalRange(std::uint16_t first, std::uint16_t second) {
    if (!MouseDriverResident()) return;
    Driver().pointer.across = OrderedRange(first, second);
    ClampToRanges();
    ShowPointer();
}

void MouseDriverSetVerticalRange(std::uint16_t first, std::uint16_t second) {
    if (!MouseDriverResident()) return;
    Driver().pointer.down = OrderedRange(first, second);
    ClampToRanges();
    ShowPointer();
}

void MouseDriverSetTextPointer(std::uint16_t screenMask, std::uint16_t pointerMask) {
    if (!MouseDriverResident()) return;
    auto& p = Driver().pointer;
    p.screenMask = screenMask;
    p.pointerMask = pointerMask;
    ShowPointer();
}

void ResetMouseDriver() { Driver() = DriverState{}; }

}  // namespace orben
