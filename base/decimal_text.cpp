#include "base/decimal_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace orben {

DecimalDigits RoundedDigits(double magnitude, int significant) {
    // d.ddde±XX; whatever stands after the first digit is the point. Where
    // the library converts doubles itself, it gives printf's digits faster.
    char buffer[80];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const auto converted =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, significant - 1);
    const auto length = converted.ec == std::errc{} ? converted.ptr - buffer : 0;
#else
    const int length = std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, magnitude);
#endif
    const std::string_view text(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
    const std::size_t ePos = text.find('e');
    DecimalDigits decimal;
    for (std::size_t i = 0; i < ePos; ++i)
        if (text[i] >= '0' && text[i] <= '9') decimal.digits += text[i];
    decimal.exponent = std::atoi(std::string(text.substr(ePos + 1)).c_str());
    return decimal;
}

double DecimalToDouble(std::string_view digits, std::int64_t scale) {
    const std::string text = std::string(digits) + 'e' + std::to_string(scale);
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    // Correctly rounded as strtod is; out of range it leaves the value alone.
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec == std::errc::result_out_of_range) return std::strtod(text.c_str(), nullptr);
    return value;
#else
    return std::strtod(text.c_str(), nullptr);
#endif
}

std::string WholeNumberText(double whole) {
    char buffer[400];
    const int length = std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(whole));
    return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

namespace {

// The shortest digits that read back as |x|, trailing zeros dropped. At a
// power of two the doubles below lie closer than those above, so the digits
// nearest to x may miss while their upper or lower neighbour reads back.
// Short decimals, as most inputs and table values are: n / 10^k with n
// below 10^15 that reads back as x. n and 10^k are exact doubles, so their
// quotient is the correctly rounded value of the decimal, and as above it is
// the shortest. Found without a conversion through text.
std::optional<DecimalDigits> ShortDecimalDigits(double magnitude) {
    constexpr double kBelow = 1e15;
    constexpr int kMostDecimals = 15;
    if (!(magnitude >= std::numeric_limits<double>::min()) || magnitude >= kBelow) return std::nullopt;
    double power = 1;
    for (int decimals = 0; decimals <= kMostDecimals; ++decimals, power *= 10) {
        const double whole = std::nearbyint(magnitude * power);
        if (whole >= kBelow) return std::nullopt;
        if (whole == 0 || whole / power != magnitude) continue;
        DecimalDigits decimal{std::to_string(static_cast<std::uint64_t>(whole)), 0};
        decimal.exponent = static_cast<int>(decimal.digits.size()) - 1 - decimals;
        while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
        return decimal;
    }
    return std::nullopt;
}

DecimalDigits ShortestDigits(double magnitude) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    // Where the library converts doubles itself, its shortest digits are
    // these (tests/decimal_text_test.cpp holds the two together), at a
    // fraction of the conversions below: "d.ddde±XX".
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    if (error == std::errc()) {
        const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
        const std::size_t e = text.find('e');
        DecimalDigits decimal;
        for (const char c : text.substr(0, e))
            if (c != '.') decimal.digits += c;
        std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), decimal.exponent);
        return decimal;
    }
#endif
    if (auto decimal = ShortDecimalDigits(magnitude)) return *decimal;
    constexpr int kMaxSignificant = 17;  // always enough for a double; fits 64 bits
    // Two decimals of 15 or fewer digits lie further apart than two normal
    // doubles, so when x rounded to 15 digits reads back, those digits
    // without their trailing zeros are the shortest; only when not are 16
    // and 17 tried. Most numbers are done here with one conversion each way.
    // Subnormal doubles lie too far apart for that.
    constexpr int kSafeSignificant = 15;
    DecimalDigits decimal = RoundedDigits(magnitude, kSafeSignificant);
    int first = 1;
    if (magnitude >= std::numeric_limits<double>::min()) {
        if (DecimalToDouble(decimal.digits, decimal.exponent - kSafeSignificant + 1) == magnitude) {
            while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
            return decimal;
        }
        first = kSafeSignificant + 1;
    }
    for (int significant = first; significant <= kMaxSignificant; ++significant) {
        decimal = RoundedDigits(magnitude, significant);
        if (magnitude == 0) break;
        const std::int64_t scale = decimal.exponent - significant + 1;
        const std::uint64_t nearest = std::stoull(decimal.digits);
        bool found = false;
        for (const std::uint64_t candidate : {nearest, nearest + 1, nearest - 1}) {
            const std::string digits = std::to_string(candidate);
            if (candidate == 0 || DecimalToDouble(digits, scale) != magnitude) continue;
            decimal = {digits, static_cast<int>(scale + static_cast<std::int64_t>(digits.size()) - 1)};
            found = true;
            break;
        }
        if (found) break;
    }
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    return decimal;
}

std::string PlainText(const DecimalDigits& decimal) {
    const auto count = static_cast<int>(decimal.digits.size());
    const int e = decimal.exponent;
    if (e >= count - 1) return decimal.digits + std::string(static_cast<std::size_t>(e - count + 1), '0');
    if (e >= 0) {
        std::string text = decimal.digits;
        text.insert(static_cast<std::size_t>(e) + 1, 1, '.');
        return text;
    }
    return "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + decimal.digits;
}

// Plain decimals; from 2^53 on, where every double is whole, all the digits
// of its exact value, which are as many.
std::string ShortestPlain(double magnitude, const DecimalDigits& shortest) {
    constexpr double kAllWhole = 9007199254740992.0;
    return magnitude >= kAllWhole ? WholeNumberText(magnitude) : PlainText(shortest);
}

std::string ScientificText(const DecimalDigits& decimal) {
    std::string text(1, decimal.digits[0]);
    if (decimal.digits.size() > 1) text += '.' + decimal.digits.substr(1);
    text += decimal.exponent < 0 ? "e-" : "e+";
    const int magnitude = std::abs(decimal.exponent);
    if (magnitude < 10) text += '0';
    return text + std::to_string(magnitude);
}

std::string Signed(double x, const std::string& magnitudeText) {
    return std::signbit(x) ? "-" + magnitudeText : magnitudeText;
}

}  // namespace

std::string ShortestText(double x) {
    const double magnitude = std::fabs(x);
    const DecimalDigits decimal = ShortestDigits(magnitude);
    const std::string plain = ShortestPlain(magnitude, decimal);
    const std::string scientific = ScientificText(decimal);
    return Signed(x, scientific.size() < plain.size() ? scientific : plain);
}

std::string ShortestPlainText(double x) {
    const double magnitude = std::fabs(x);
    return Signed(x, ShortestPlain(magnitude, ShortestDigits(magnitude)));
}

}  // namespace orben
