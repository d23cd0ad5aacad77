// The codes of the keys a PC program reads (platform/pc_keys.hpp): plain
// keys are their character code, an extended key its scan code, which the
// PC delivers after a kExtendedKey byte.
#pragma once

#include <cstdint>

namespace orben::keys {

inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kCtrlS = 19;  // the cursor one to the left
inline constexpr std::uint8_t kCtrlY = 25;  // the whole field cleared
inline constexpr std::uint8_t kEscape = 27;

// The first byte of an extended key.
inline constexpr std::uint8_t kExtendedKey = 0;
// Scan codes of the cursor block, without modifiers.
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;
// Ctrl+Up and Ctrl+Down; the devices send them for the mouse wheel too.
inline constexpr std::uint8_t kScrollUp = 141;
inline constexpr std::uint8_t kScrollDown = 145;

}  // namespace orben::keys
