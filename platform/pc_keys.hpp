// The key bytes a PC program reads: a character, or 0 and the scan code of
// an extended key. Every input device (terminal, Windows console) delivers
// keys this way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/key_codes.hpp"

namespace orben {

// None, one or two key bytes.
struct PcKey {
    std::array<std::uint8_t, 2> bytes{};
    std::size_t count = 0;

    static PcKey None() { return {}; }
    static PcKey Plain(std::uint8_t code) { return {{code, 0}, 1}; }
    static PcKey Extended(std::uint8_t scanCode) { return {{keys::kExtendedKey, scanCode}, 2}; }
    // A special key the program does not know: an extended key that chooses nothing.
    static PcKey Unknown() { return Extended(0); }
    bool operator==(const PcKey&) const = default;
};

// Scan codes of the keys the PC reports as extended keys, by modifier.
struct PcScanCodes {
    std::uint8_t plain, ctrl, alt;
};
inline constexpr PcScanCodes kPcHome{keys::kHome, 119, 151};
inline constexpr PcScanCodes kPcUp{keys::kUp, 141, 152};
inline constexpr PcScanCodes kPcPageUp{keys::kPageUp, 132, 153};
inline constexpr PcScanCodes kPcLeft{keys::kLeft, 115, 155};
inline constexpr PcScanCodes kPcRight{keys::kRight, 116, 157};
inline constexpr PcScanCodes kPcEnd{keys::kEnd, 117, 159};
inline constexpr PcScanCodes kPcDown{keys::kDown, 145, 160};
inline constexpr PcScanCodes kPcPageDown{keys::kPageDown, 118, 161};
inline constexpr PcScanCodes kPcInsert{keys::kInsert, 146, 162};
inline constexpr PcScanCodes kPcDelete{keys::kDelete, 147, 163};

inline constexpr std::uint8_t kPcShiftTab = 15;
inline constexpr std::uint8_t kPcKeypadCentre = 76;
inline constexpr std::uint8_t kPcCtrlAt = 3;  // Ctrl+2, the PC's NUL key

// The one modifier a function key is reported with; Alt goes before Ctrl,
// Ctrl before Shift, as on the PC.
enum class PcShift { None, Shift, Ctrl, Alt };

// Function key 1 to 12 with its modifier.
PcKey PcFunctionKey(int number, PcShift shift);

// Alt with a letter, digit, "-" or "=" gives 0 and the key's scan code;
// nothing for other characters.
std::optional<PcKey> PcAltKey(char32_t character);

}  // namespace orben
