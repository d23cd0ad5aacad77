// Boxes on the screen: frames, text placement, the result box and the page header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/colour_roles.hpp"

namespace orben {

// A single-line frame on the border of the window x1, y1 - x2, y2 (screen
// coordinates, at least 2 columns and 4 rows), cleared in the role's colour.
// The window's bottom-right cell is never written, so nothing scrolls. The
// window and the attribute stay set; the cursor is at the start of row 2.
void OpenFrame(int x1, int y1, int x2, int y2, ColourRole role);

// Text (cut to 80) at a window position; a position outside the window
// leaves the text at the cursor.
void WriteAt(int column, int row, std::string_view text);
// Text with a blank either side, centred on an 80-column line.
void WriteCentred(std::string_view text, int row);

// The result box from 10, 10 to 70, 14: the first text centred in its top
// line, the second (unless empty or a lone blank) on its third row. The
// cursor stays after the last text written.
void ShowResult(std::string_view first, std::string_view second);

// The ruler across the page: "├", 78 × "─", "┤". Empty before InitRulerLine.
const std::string& RulerLine();
void InitRulerLine();

// The page frame with its marker, and the two rulers on rows 4 and 21.
void DrawPageFrame();
void DrawRulers();
// A cleared page with frame, rulers, date and time.
void DrawPageHeader();

}  // namespace orben
