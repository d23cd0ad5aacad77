// What the Windows console reports and shows, in the PC's terms: key and
// mouse input records become PC key bytes and pointer states, attribute
// bytes and cursor shapes become the console's. Pure, and free of the
// Windows headers, so that every system can build and test it; the field
// values are those of the console's own records.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/console_device.hpp"
#include "platform/pc_keys.hpp"

namespace orben::windows_console {

// Modifier bits of a record's control key state.
inline constexpr std::uint32_t kRightAlt = 0x0001;
inline constexpr std::uint32_t kLeftAlt = 0x0002;
inline constexpr std::uint32_t kRightCtrl = 0x0004;
inline constexpr std::uint32_t kLeftCtrl = 0x0008;
inline constexpr std::uint32_t kShift = 0x0010;
inline constexpr std::uint32_t kEnhancedKey = 0x0100;

// A key input record.
struct KeyRecord {
    bool keyDown = true;
    std::uint16_t repeatCount = 1;
    std::uint16_t virtualKey = 0;
    char16_t character = 0;  // UTF-16 unit the layout made of the key, 0 for none
    std::uint32_t controlKeys = 0;
};

// The key bytes one record gives, once; the record's repeat count says how
// often they arrive. Nothing for key releases (but for the character of an
// Alt+keypad number, which comes with the release of Alt), lone modifiers,
// dead keys and characters without a code page 437 code.
PcKey PcKeyOfRecord(const KeyRecord& record);

// Button bits and event flags of a mouse input record.
inline constexpr std::uint32_t kLeftButton = 0x0001;
inline constexpr std::uint32_t kRightButton = 0x0002;
inline constexpr std::uint32_t kMouseWheeled = 0x0004;
inline constexpr std::uint32_t kMouseHorizontallyWheeled = 0x0008;

struct MouseRecord {
    int x = 0;  // cell of the screen buffer, from 0
    int y = 0;
    std::uint32_t buttonState = 0;
    std::uint32_t eventFlags = 0;
};

// Where the pointer is (screen cells from 1) and which buttons are down.
struct PointerState {
    int column = 1;
    int row = 1;
    unsigned buttons = 0;  // bit 0 left, bit 1 right
    bool operator==(const PointerState&) const = default;
};

// The pointer state a mouse record reports; nothing for a turn of the wheel,
// which the mouse driver does not know.
std::optional<PointerState> PointerOfRecord(const MouseRecord& record);
// A turn of the wheel scrolls as Ctrl+Up (away from the user) or Ctrl+Down
// does; nothing for other records and for the sideways wheel.
PcKey WheelKeyOfRecord(const MouseRecord& record);

// The console attribute word of a PC attribute byte: the layout is the same,
// bit 7 (blink, or a bright background) becomes the bright background where
// the frame asks for that and is dropped where it would blink.
std::uint16_t ConsoleAttribute(std::uint8_t attribute, bool brightBackgrounds);

// The console cursor for a video BIOS cursor shape: shown or not, and how
// much of the cell it fills, in percent (1 to 100).
struct ConsoleCursor {
    bool visible = true;
    std::uint32_t percent = 25;
    bool operator==(const ConsoleCursor&) const = default;
};
ConsoleCursor ConsoleCursorOf(const CursorState& cursor);

}  // namespace orben::windows_console
