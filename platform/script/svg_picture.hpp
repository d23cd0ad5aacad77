// A picture of the text screen as SVG: every cell in its console colours and
// its character in a monospace font, the way a VGA text screen shows it.
// Pure: it only reads the frame.
#pragma once

#include <string>

#include "platform/console_device.hpp"

namespace orben {

// A cell in the proportions of a common monospace font, so the glyphs need
// no stretching and box-drawing lines meet.
inline constexpr int kPictureCellWidth = 10;  // pixels
inline constexpr int kPictureCellHeight = 19;

// The frame as an SVG document, with the mouse pointer drawn where it is
// shown. With blinking selected, the text of cells with attribute bit 7
// blinks over the dark background.
std::string RenderSvg(const Frame& frame);

}  // namespace orben
