// The resident mouse driver, as the program reaches it: one call with four
// registers, AX naming the function. Positions are virtual pixels, 8 per
// text cell (0 to 639 across, 0 to 199 down). The driver follows what the
// console device reports and shows its text pointer over the presented image.
//
// Functions offered:
//   0  reset: AX = FFFFh (installed), BX = 2 buttons; pointer hidden (hide
//      count -1), centred, ranges the whole screen, default text pointer
//   1  show: raises the hide count, never above 0; shown while it is 0
//   2  hide: lowers the hide count
//   3  state: BX buttons (bit 0 left, bit 1 right), CX x, DX y
//   4  position: CX x, DX y, clamped to the ranges; holds until the device
//      reports the next movement
//   7  horizontal range: CX, DX the limits
//   8  vertical range: CX, DX the limits
//   10 text pointer: BX 0 software pointer, CX screen mask, DX pointer mask
// Other function numbers leave the registers as they are.
#pragma once

#include <cstdint>
#include <vector>

namespace orben {

struct MouseRegisters {
    std::uint16_t AX = 0;
    std::uint16_t BX = 0;
    std::uint16_t CX = 0;
    std::uint16_t DX = 0;
};

// True when a driver sits behind the mouse service: the device says so.
bool MouseDriverResident();

// One call of the driver: the registers go in and come back with its results.
void MouseCall(MouseRegisters& registers);

// How many driver calls were made since the driver was loaded.
std::uint64_t MouseDriverCallCount();
// The latest calls (at most kRecentMouseDriverCalls), oldest first, with the
// registers as they went in.
inline constexpr std::size_t kRecentMouseDriverCalls = 64;
std::vector<MouseRegisters> MouseDriverCalls();

// The driver as after loading: nothing called yet, pointer hidden, no
// movement seen. For a fresh console in tests.
void ResetMouseDriver();

}  // namespace orben
