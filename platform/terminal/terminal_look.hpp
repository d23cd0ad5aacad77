// How the console's cells look on a terminal: the colours and attributes of
// an attribute byte, the cursor shape, and what stands in for a code page
// 437 character the terminal cannot show. Pure: no terminal is touched.
#pragma once

#include <cstdint>

#include "platform/console_device.hpp"
#include "platform/terminal/vt_renderer.hpp"

namespace orben {

// How one attribute byte shows on a terminal with 16, 8 or no colours.
// On 16 colours each colour is its own; on 8, bright text is bold and a
// bright background shows as its dark twin. Without colours the roles
// still stand apart: a band on a ground other than black or blue (a field,
// a caption, a button) is reversed, bright text bold, and yellow text on a
// band (a button's hotkey) underlined as well. The typing colour (bright
// white on light blue) is not reversed, so typed text stands apart from
// the reversed prompt box it is typed in.
VtLook LookOfAttribute(std::uint8_t attribute, bool brightBackgrounds, int terminalColours);

// The curses cursor visibility nearest to a video BIOS cursor shape:
// 0 hidden, 1 normal (a thin line), 2 very visible (a block).
int CursorVisibilityOf(const CursorState& cursor);

// The letter of the VT100 alternate character set (as terminfo's acsc names
// it: 'q' a horizontal line, 'l' the upper left corner, ...) that draws
// `c` or its nearest single-line or block twin; 0 when there is none.
char AlternateCharacterFor(char32_t c);

// A plain ASCII stand-in for the letters and signs of code page 437; '?'
// for the rest.
char AsciiTwin(char32_t c);

// Where the terminal cannot show Ω, each Ω of the image is written "Ohm":
// the two letters more take two blanks of the nearest run of at least
// three blanks (of the Ω's background) in its row, and the cells between
// move over by two, so the rest of the row keeps its place. An Ω without
// such a run stays for the glyph's stand-in.
void SpellOutOhm(VtImage& image);

}  // namespace orben
