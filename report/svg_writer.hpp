// The pieces of an SVG plot, as the pictures of the results write them:
// coordinates with one decimal, texts escaped for XML.
#pragma once

#include <string>
#include <string_view>

namespace orben::svg {

// A coordinate or a length: one decimal.
std::string Number(double value);
// A round top for an axis that holds `value`: 1, 2 or 5 times a power of
// ten (1 for a value that is not above 0).
double NiceTop(double value);
// The text with &, <, > and " escaped.
std::string Escaped(std::string_view text);

// The document's opening: the XML declaration, the <svg> element of that
// size with the font every text takes, and a white background.
std::string Start(double width, double height);
// The document's closing tag.
std::string End();

// <text x y attributes>text</text>
std::string Text(double x, double y, std::string_view text, std::string_view attributes = {});
// <line x1 y1 x2 y2 attributes/>
std::string Line(double x1, double y1, double x2, double y2, std::string_view attributes);
// An unfilled rectangle with a black stroke.
std::string Frame(double x, double y, double width, double height);

}  // namespace orben::svg
