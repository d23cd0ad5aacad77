#include "ui/colours.hpp"

#include "platform/config_files.hpp"
#include "base/cp437.hpp"
#include "ui/console.hpp"
#include "ui/display_flags.hpp"

namespace orben {
namespace {

constexpr std::uint8_t kHiddenCursorStart = 0x26;  // bit 5 hides it
constexpr std::uint8_t kHiddenCursorEnd = 0x07;
// The scan lines the cursor covers: a full block while it is shown, and
// the shape the program leaves behind at the end.
struct CursorLines {
    std::uint8_t start, end;
};
constexpr CursorLines kShownCursor{0x00, 0x07};
constexpr CursorLines kExitCursor{0x13, 0x15};

struct ColourState {
    std::uint8_t text = kDefaultTextColour;
    std::uint8_t background = kDefaultBackgroundColour;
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

std::optional<std::uint8_t> RoleAttribute(ColourRole role, bool lcd, std::uint8_t text,
                                          std::uint8_t background) {
    using enum ColourRole;
    if (lcd) {
        switch (role) {
            case PageText: case DefaultValue: case Marker: case PageFrame: return 0x0F;
            case Caption: case Typing: case PromptBox: return 0x70;
            case ListHighlight: case VerdictGood: return 0x0F;
            case VerdictWarm: return 0x07;
            case VerdictHot: return 0x70;
            default: return std::nullopt;
        }
    }
    switch (role) {
        case PageText: return OnBackground(background, text);
        case DefaultValue: return 0x1F;
        case Marker: return OnBackground(background, 15);
        case Caption: return 0x4F;
        case PageFrame: return OnBackground(background, 1);
        case Typing: return 0x9F;
        case PromptBox: return 0xCF;
        // The check page's list highlight and its three verdicts.
        case ListHighlight: return 0x70;
        case VerdictGood: return 0x2F;
        case VerdictWarm: return 0xE0;
        case VerdictHot: return 0x4F;
        case ExitScreen: return 0x07;
        default: return std::nullopt;
    }
}

void SetColourRole(ColourRole role) {
    const bool lcd = Flags().LcdMode;
    const auto attribute = RoleAttribute(role, lcd, State().text, State().background);
    if (!attribute) return;
    SetCurrentAttribute(*attribute);
    // The light blue and light red of these roles need the sixteen backgrounds.
    if (!lcd && (role == ColourRole::Typing || role == ColourRole::PromptBox)) SetBrightBackgrounds(true);
}

void SetBrightBackgrounds(bool on) { SetBlinking(!on); }

void ShowCursor() { SetCursorShape(kShownCursor.start, kShownCursor.end); }

void HideCursor() { SetCursorShape(kHiddenCursorStart, kHiddenCursorEnd); }

void SaveScreen() { State().savedScreen = ScreenMemory(); }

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
    SetCursorShape(kExitCursor.start, kExitCursor.end);
    SetColourRole(ColourRole::ExitScreen);
    ClearWindow();
}

}  // namespace orben
