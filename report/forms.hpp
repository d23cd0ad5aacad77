// The forms a result is written in, and how each writes a figure. The
// command line prints UTF-8 text; the screen shows CP437 in its 80 columns,
// where the figures are rounded to fit. A text is composed once, in UTF-8,
// and turned into the screen's bytes when it is meant for the screen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orben {

enum class Form {
    Text,    // `orben calc` and `orben cores`: UTF-8, figures in full
    Screen,  // the pages: CP437, figures rounded to two decimals
};

// A figure of a core or of the conditions: in the text the shortest digits
// that read back, on the screen at most two decimals without trailing zeros.
std::string Figure(double value, Form form);

// A value with `decimals` decimals in at most `width` characters: fewer
// decimals where it is too wide, an exponent where even that is ("1.4E7").
std::string Fitted(double value, int decimals, std::size_t width);

// The CP437 bytes of a UTF-8 text; a character the code page lacks shows
// as '?'.
std::string ScreenBytes(std::string_view utf8);
// The text as the form writes it: unchanged, or as the screen's bytes.
std::string InForm(const std::string& utf8, Form form);

// Characters of a UTF-8 text.
std::size_t TextWidth(std::string_view utf8);
// The text with blanks before (right) or after (left) it up to `width`
// characters; a longer text stays whole.
std::string RightAligned(std::string_view utf8, std::size_t width);
std::string LeftAligned(std::string_view utf8, std::size_t width);

}  // namespace orben
