// Colour roles, display modes and screen state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/user_colours.hpp"
#include "ui/colour_roles.hpp"

namespace orben {

// The attribute a role maps to in the colour table (lcd false) or in the
// LCD table (lcd true); nullopt for a role without entry.
std::optional<std::uint8_t> RoleAttribute(ColourRole role, bool lcd, std::uint8_t text,
                                          std::uint8_t background);
// Sets the current attribute from the table in use. Roles without entry
// change nothing; Typing and PromptBox in the colour table also switch
// bright backgrounds on.
void SetColourRole(ColourRole role);

// On: attribute bit 7 is background intensity; off: it blinks.
void SetBrightBackgrounds(bool on);

// A full block.
void ShowCursor();
void HideCursor();

// One level of saved screen: SaveScreen copies the whole screen image,
// RestoreScreen puts it back and forgets it. Cursor, window and attribute
// are not part of it.
void SaveScreen();
void RestoreScreen();
bool ScreenSaved();

// Shutdown: blinking back on, a normal cursor, grey on black, cleared screen.
void RestoreExitScreen();

}  // namespace orben
