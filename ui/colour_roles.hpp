// The colour roles: what a piece of the screen is, which the colour table
// (or the LCD table) turns into an attribute. Drawing code names the role,
// never the attribute.
#pragma once

#include <cstdint>

namespace orben {

enum class ColourRole : std::uint8_t {
    PageText = 0,        // page text in the user's colours
    DefaultValue = 1,    // white on blue: a prompt's default value, the page frame on a blue page
    Marker = 3,          // bright white on the page: the marker in the page frame's corner
    Clock = 6,           // date and time in the page header; no entry, so they keep the page text's colour
    Caption = 7,         // white on red: the menu caption and the title of a calculation page
    PageFrame = 10,      // blue on the page: the page frame and its rulers
    Typing = 21,         // white on light blue: the number being typed, the frame around results
    PromptBox = 22,      // white on light red: the prompt box and its blank field, the title screen
    ListHighlight = 23,  // black on grey: the highlighted line of a list box
    VerdictGood = 24,    // white on green: a winding that stays cool
    VerdictWarm = 25,    // black on yellow: warm, or the flux above the guideline
    VerdictHot = 26,     // white on red: hot, saturated, or more loss than power
    ExitScreen = 30,     // grey on black: the screen left behind at the end
};

}  // namespace orben
