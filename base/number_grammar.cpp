#include "base/number_grammar.hpp"

#include <cstdint>
#include <limits>
#include <string>

#include "base/decimal_text.hpp"

namespace orben {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Beyond these decimal magnitudes a double is surely infinite or zero.
constexpr std::int64_t kOverflowMagnitude = 400;
constexpr std::int64_t kUnderflowMagnitude = -400;
// The explicit exponent stops growing here; beyond it nothing changes.
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    bool negative = false;
    if (pos < text.size() && text[pos] == '-') {
        negative = true;
        ++pos;
    }

    // Mantissa: its significant digits as a whole number, and the power of
    // ten that scales it (minus one per digit after the point).
    std::string significant;
    std::size_t mantissaDigits = 0;
    std::int64_t scale = 0;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (IsDigit(c)) {
            ++mantissaDigits;
            if (!significant.empty() || c != '0') significant += c;
            if (point) --scale;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) return std::nullopt;

    if (pos < text.size() && text[pos] == 'E') {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        std::int64_t exponent = 0;
        std::size_t exponentDigits = 0;
        for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++exponentDigits)
            if (exponent < kExponentCap) exponent = exponent * 10 + (text[pos] - '0');
        if (exponentDigits == 0) return std::nullopt;
        scale += negativeExponent ? -exponent : exponent;
    }
    if (pos != text.size()) return std::nullopt;

    // Trailing zeros of the whole number move into the scale.
    while (!significant.empty() && significant.back() == '0') {
        significant.pop_back();
        ++scale;
    }
    const double sign = negative ? -1.0 : 1.0;
    if (significant.empty()) return sign * 0.0;

    // The value is significant × 10^scale; its leading digit stands at 10^magnitude.
    const std::int64_t magnitude = scale + static_cast<std::int64_t>(significant.size()) - 1;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    if (magnitude > kOverflowMagnitude) return sign * kInfinity;
    if (magnitude < kUnderflowMagnitude) return sign * 0.0;

    return sign * DecimalToDouble(significant, scale);
}

double ParseNumberText(std::string_view text) { return ParseNumber(text).value_or(0.0); }

}  // namespace orben
