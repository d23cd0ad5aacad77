/*
 * Builds the pieces of an SVG plot as strings for the caller to join: Start first, then the
 * elements in painting order, then End. No state is kept between calls. Coordinates and lengths
 * all go through Number, while attribute strings are pasted in as given.
 */
#include "report/svg_writer.hpp"

#include <cmath>

#include "base/format.hpp"
#include "base/portable_math.hpp"

namespace orben::svg {

std::string Number(double value) { return FormatFixed(value, 1); }

// Takes the power of ten at or below the value, then the first step that reaches it: 30 gives
// power 10, passes 10 and 20, and returns 50.
double NiceTop(double value) {
    // Written as a negation so that NaN also ends here.
    if (!(value > 0)) return 1;
    const double power = Pow(10.0, std::floor(Log10(value)));
    for (const double step : {1.0, 2.0, 5.0, 10.0})
        if (step * power >= value) return step * power;
    // Reached only if rounding in Log10 or Pow leaves even ten times the power below the value.
    return 10 * power;
}

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // One pass over the input, so the & of an inserted entity is not escaped again.
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string Start(double width, double height) {
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width) + "\" height=\"" + Number(height) +
           "\" viewBox=\"0 0 " + Number(width) + " " + Number(height) +
           "\" font-family=\"DejaVu Sans, Verdana, sans-serif\" font-size=\"12\">\n";
    return svg + "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
}

std::string End() { return "</svg>\n"; }

std::string Text(double x, double y, std::string_view text, std::string_view attributes) {
    std::string out = "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\"";
    if (!attributes.empty()) out += " " + std::string(attributes);
    return out + ">" + Escaped(text) + "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2, std::string_view attributes) {
    return "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) + "\" y2=\"" + Number(y2) +
           "\" " + std::string(attributes) + "/>\n";
}

std::string Frame(double x, double y, double width, double height) {
    return "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) + "\" height=\"" +
           Number(height) + "\" fill=\"none\" stroke=\"#000000\"/>\n";
}

}  // namespace orben::svg
