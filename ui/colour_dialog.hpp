// The colour dialog: a six-button menu that picks the page background and
// keeps it in the colour file.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/menu.hpp"

namespace orben {

// The six buttons, one per background colour; hotkeys H, L, G, R, T, B
// (in English P, L, G, R, T, B).
const MenuItems& BackgroundChoices();

// The background a menu answer picks: the button's colour for 1 to 6, the
// current background for anything else (Esc).
std::uint8_t BackgroundForChoice(std::uint16_t choice, std::uint8_t current);

// Shows the dialog, writes the text colour and the chosen (or unchanged)
// background to the colour file and loads both back from it.
void ColourDialog();

}  // namespace orben
