#include "ui/colours.hpp"

#include "platform/config_files.hpp"
#include "base/cp437.hpp"
#include "ui/console.hpp"
#include "ui/display_flags.hpp"

namespace orben {
namespace {

constexpr int kMonochromeMode = 7;
constexpr std::uint8_t kMonochromeEquipment = 0x30;  // bits 4-5 of the equipment byte
constexpr std::uint8_t kHiddenCursorStart = 0x26;     // bit 5 hides it
constexpr std::uint8_t kHiddenCursorEnd = 0x07;
constexpr CursorLines kMonochromeCursor{0x0B, 0x0D};
constexpr CursorLines kExitCursor{0x13, 0x15};
constexpr std::uint8_t kExitRole = 30;

struct ColourState {
    std::uint8_t text = kDefaultTextColour;
    std::uint8_t background = kDefaultBackgroundColour;
    CursorLines cursor{};
    std::optional<ScreenImage> savedScreen;
};

ColourState& State() {
    static ColourState state;
    return state;
}

std::uint8_t OnBackground(std::uint8_t background, std::uint8_t foreground) {
    return static_cast<std::uint8_t>(background * 16 + foreground);
}

}  // namespace

std::uint8_t TextColour() { return State().text; }
std::uint8_t BackgroundColour() { return State().background; }

void SetUserColours(std::uint8_t text, std::uint8_t background) {
    State().text = text;
    State().background = background;
}

std::optional<std::uint8_t> RoleAttribute(std::uint8_t role, bool lcd, std::uint8_t text,
                                          std::uint8_t background) {
    if (lcd) {
        switch (role) {
            case 0: case 1: case 3: case 10: return 0x0F;
            case 7: case 21: case 22: return 0x70;
            default: return std::nullopt;
        }
    }
    switch (role) {
        case 0: return OnBackground(background, text);
        case 1: return 0x1F;
        case 3: return OnBackground(background, 15);
        case 7: return 0x4F;
        case 10: return OnBackground(background, 1);
        case 21: return 0x9F;
        case 22: return 0xCF;
        case 30: return 0x07;
        default: return std::nullopt;
    }
}

void SetColourRole(std::uint8_t role) {
    const bool lcd = Flags().LcdMode;
    const auto attribute = RoleAttribute(role, lcd, State().text, State().background);
    if (!attribute) return;
    SetCurrentAttribute(*attribute);
    // The light blue and light red of these roles need the sixteen backgrounds.
    if (!lcd && (role == 21 || role == 22)) SetBrightBackgrounds(true);
}

void SetBrightBackgrounds(bool on) {
    if (VideoMode() == kMonochromeMode) return;
    SetBlinking(!on);
}

CursorLines& CursorShape() { return State().cursor; }

void ShowCursor() {
    const bool monochrome = (EquipmentByte() & kMonochromeEquipment) == kMonochromeEquipment;
    const CursorLines shape = monochrome ? kMonochromeCursor : State().cursor;
    SetCursorShape(shape.start, shape.end);
}

void HideCursor() { SetCursorShape(kHiddenCursorStart, kHiddenCursorEnd); }

void SaveScreen() {
    // A monochrome adapter has its screen memory elsewhere; the console
    // gives whichever one is in use.
    State().savedScreen = ScreenMemory();
}

void RestoreScreen() {
    auto& saved = State().savedScreen;
    if (!saved) return;
    ScreenMemory() = *saved;
    saved.reset();
}

bool ScreenSaved() { return State().savedScreen.has_value(); }

void LoadColours() {
    auto& s = State();
    s.text = kDefaultTextColour;
    s.background = kDefaultBackgroundColour;
    // Only the first two bytes count; a shorter file leaves the rest at the defaults.
    const auto bytes = ReadConfigFile(kColourFileName, 2);
    if (!bytes) {
        const char created[] = {static_cast<char>(s.text), static_cast<char>(s.background)};
        CreateConfigFile(kColourFileName, std::string_view(created, sizeof created));
        return;
    }
    if (bytes->size() >= 1) s.text = static_cast<std::uint8_t>((*bytes)[0]);
    if (bytes->size() >= 2) s.background = static_cast<std::uint8_t>((*bytes)[1]);
}

void RestoreExitScreen() {
    SetBrightBackgrounds(false);
    State().cursor = kExitCursor;
    ShowCursor();
    SetColourRole(kExitRole);
    ClearWindow();
}

}  // namespace orben
