/*
 * Turns colour roles into attribute bytes and keeps a one-level copy of the screen. SetColourRole
 * reads the LCD flag and the user's colours anew on each call, asks RoleAttribute and stores the
 * answer as the console's current attribute; cells already drawn keep theirs. A change of user
 * colours therefore shows only in what is drawn afterwards.
 */
#include "ui/colours.hpp"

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

// The single slot behind SaveScreen and RestoreScreen: a second save before a restore replaces the
// first copy.
std::optional<ScreenImage>& SavedScreen() {
    static std::optional<ScreenImage> saved;
    return saved;
}

// Background in the high four bits, foreground in the low four: background 1 with text 15 gives 1
// * 16 + 15 = 31, or 0x1F.
std::uint8_t OnBackground(std::uint8_t background, std::uint8_t foreground) {
    return static_cast<std::uint8_t>(background * 16 + foreground);
}

}  // namespace

std::optional<std::uint8_t> RoleAttribute(ColourRole role, bool lcd, std::uint8_t text,
                                          std::uint8_t background) {
    using enum ColourRole;
    // The LCD table ignores the user's text and background. Its default returns too, so a role
    // missing here never falls through to the colour table.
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
    const bool lcd = Flags().lcdMode;
    const auto attribute = RoleAttribute(role, lcd, TextColour(), BackgroundColour());
    if (!attribute) return;
    SetCurrentAttribute(*attribute);
    // The light blue and light red of these roles need the sixteen backgrounds.
    if (!lcd && (role == ColourRole::Typing || role == ColourRole::PromptBox)) SetBrightBackgrounds(true);
}

void SetBrightBackgrounds(bool on) { SetBlinking(!on); }

void ShowCursor() { SetCursorShape(kShownCursor.start, kShownCursor.end); }

void HideCursor() { SetCursorShape(kHiddenCursorStart, kHiddenCursorEnd); }

void SaveScreen() { SavedScreen() = ScreenMemory(); }

// Without a saved image this does nothing, and the reset makes a second call in a row harmless to
// what was drawn since.
void RestoreScreen() {
    auto& saved = SavedScreen();
    if (!saved) return;
    ScreenMemory() = *saved;
    saved.reset();
}

bool ScreenSaved() { return SavedScreen().has_value(); }

void RestoreExitScreen() {
    SetBrightBackgrounds(false);
    SetCursorShape(kExitCursor.start, kExitCursor.end);
    // The role must be set before the clear, because ClearWindow fills with the current attribute.
    SetColourRole(ColourRole::ExitScreen);
    ClearWindow();
}

}  // namespace orben
