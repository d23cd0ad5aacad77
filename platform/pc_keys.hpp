// One key as a PC program reads it: a character code, or an extended key
// (a cursor or function key, Alt with a key) and its scan code. The PC
// delivers an extended key as two bytes, 0 and then the scan code; every
// input device (terminal, Windows console, browser, script) hands each key
// on as one value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/key_codes.hpp"

namespace orben {

class PcKey {
public:
    // No key: nothing came, or nothing was chosen.
    static constexpr PcKey None() { return {}; }
    static constexpr PcKey Plain(std::uint8_t code) { return {Kind::Plain, code}; }
    static constexpr PcKey Extended(std::uint8_t scanCode) { return {Kind::Extended, scanCode}; }
    // A special key the program does not know: an extended key that chooses nothing.
    static constexpr PcKey Unknown() { return Extended(0); }

    constexpr PcKey() = default;
    constexpr bool IsNone() const { return kind_ == Kind::None; }
    constexpr bool IsPlain() const { return kind_ == Kind::Plain; }
    constexpr bool IsExtended() const { return kind_ == Kind::Extended; }
    // The plain key with this character code.
    constexpr bool Is(std::uint8_t code) const { return kind_ == Kind::Plain && code_ == code; }
    // The character code of a plain key, the scan code of an extended one, 0 for none.
    constexpr std::uint8_t Code() const { return code_; }

    // The bytes a PC program reads for the key: none, its code, or 0 and
    // the scan code.
    constexpr std::size_t ByteCount() const { return static_cast<std::size_t>(kind_); }
    constexpr std::array<std::uint8_t, 2> Bytes() const {
        if (kind_ == Kind::Extended) return {keys::kExtendedKey, code_};
        return {code_, 0};
    }

    bool operator==(const PcKey&) const = default;

private:
    enum class Kind : std::uint8_t { None = 0, Plain = 1, Extended = 2 };  // the number of bytes
    constexpr PcKey(Kind kind, std::uint8_t code) : kind_(kind), code_(code) {}
    Kind kind_ = Kind::None;
    std::uint8_t code_ = 0;
};

// Key bytes as the PC delivers them, one at a time, joined into keys: 0
// and the byte after it are one extended key.
class PcKeyJoiner {
public:
    // The key the byte completes; None while a 0 waits for its scan code.
    PcKey Add(std::uint8_t byte) {
        if (extendedPending_) {
            extendedPending_ = false;
            return PcKey::Extended(byte);
        }
        if (byte == keys::kExtendedKey) {
            extendedPending_ = true;
            return PcKey::None();
        }
        return PcKey::Plain(byte);
    }

private:
    bool extendedPending_ = false;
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
