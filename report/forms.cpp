/*
 * Writes figures and texts so that they fit the command line or the CP437 screen. Padding is
 * counted in characters of the UTF-8 text, and ScreenBytes then writes one byte per character, so
 * columns aligned before the conversion stay aligned after it.
 */
#include "report/forms.hpp"

#include <algorithm>
#include <cmath>

#include "base/cp437.hpp"
#include "base/decimal_text.hpp"
#include "base/format.hpp"
#include "base/portable_math.hpp"

namespace orben {

namespace {

constexpr int kScreenDecimals = 2;
// Wide enough for any figure of a core or of the conditions.
constexpr std::size_t kScreenFigureWidth = 20;

std::string WithoutTrailingZeros(std::string text) {
    // Without a point the zeros belong to the number: 100 must not become 1.
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string Figure(double value, Form form) {
    if (form == Form::Text) return ShortestPlainText(value);
    return WithoutTrailingZeros(Fitted(value, kScreenDecimals, kScreenFigureWidth));
}

std::string Fitted(double value, int decimals, std::size_t width) {
    // Drops one decimal at a time: 1234.56 in 6 characters becomes "1234.6". The exponent form
    // after the loop is not measured against the width.
    for (int shown = decimals; shown >= 0; --shown) {
        std::string text = FormatFixed(value, shown);
        if (text.size() <= width) return text;
    }
    const int exponent = static_cast<int>(std::floor(Log10(std::fabs(value))));
    return FormatFixed(value / Pow(10.0, exponent), 1) + "E" + std::to_string(exponent);
}

std::string ScreenBytes(std::string_view utf8) {
    std::string bytes;
    // DecodeUtf8 advances pos, so the loop has no step of its own.
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto c = cp437::DecodeUtf8(utf8, pos);
        const auto code = c ? cp437::FromUnicode(*c) : std::nullopt;
        bytes += code ? static_cast<char>(*code) : '?';
    }
    return bytes;
}

std::string InForm(const std::string& utf8, Form form) { return form == Form::Screen ? ScreenBytes(utf8) : utf8; }

std::size_t TextWidth(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string RightAligned(std::string_view utf8, std::size_t width) {
    const std::size_t shown = TextWidth(utf8);
    // The comparison comes first because an unsigned difference below zero would wrap to a huge
    // count.
    return std::string(width > shown ? width - shown : 0, ' ') + std::string(utf8);
}

std::string LeftAligned(std::string_view utf8, std::size_t width) {
    const std::size_t shown = TextWidth(utf8);
    return std::string(utf8) + std::string(width > shown ? width - shown : 0, ' ');
}

}  // namespace orben
