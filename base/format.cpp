#include "base/format.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/decimal_text.hpp"

namespace orben {

namespace {

constexpr std::size_t kMaxText = 20;
constexpr int kSignificantDigits = 18;
constexpr int kMaxDecimals = 18;

// Where |x| · 10^decimals stays below this, the double product is within
// 3 · 10^-7 of the exact one, 18 significant digits included.
constexpr double kFastProductBelow = 2147483648.0;  // 2^31
constexpr double kTieMargin = 1e-6;

// The fixed-point digits of a |x| that the fast path can round, or none: the
// product with 10^decimals in doubles decides the rounding as the 18 digits
// would wherever its fraction lies clear of a half. Most figures of a table
// are done so, without a conversion through text.
std::optional<std::string> FastFixedDigits(double magnitude, int decimals) {
    if (decimals > 9) return std::nullopt;
    double power = 1;
    for (int i = 0; i < decimals; ++i) power *= 10;
    const double product = magnitude * power;
    if (!(product < kFastProductBelow)) return std::nullopt;
    const double whole = std::floor(product);
    const double fraction = product - whole;
    if (std::fabs(fraction - 0.5) <= kTieMargin) return std::nullopt;
    auto rounded = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + rounded % 10);
        rounded /= 10;
    } while (rounded > 0 || count < decimals + 1);
    std::string text;
    text.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = count - 1; i >= 0; --i) {
        text += digits[i];
        if (i == decimals && decimals > 0) text += '.';
    }
    return text;
}

// The fixed-point digits of |x| with `decimals` decimals, without sign.
std::string FixedDigits(double magnitude, int decimals) {
    if (auto fast = FastFixedDigits(magnitude, decimals)) return *std::move(fast);
    // 18 significant digits, nearest.
    const DecimalDigits rounded = RoundedDigits(magnitude, kSignificantDigits);
    const std::string& digits = rounded.digits;
    const int exponent = rounded.exponent;

    // Digit i stands for 10^(exponent - i); keep those down to 10^-decimals.
    const int keep = exponent + decimals + 1;
    std::string kept;  // the value times 10^decimals, as a whole number
    if (keep >= kSignificantDigits) {
        kept = digits + std::string(static_cast<std::size_t>(keep - kSignificantDigits), '0');
    } else if (keep >= 0) {
        kept = digits.substr(0, static_cast<std::size_t>(keep));
        if (digits[static_cast<std::size_t>(keep)] >= '5') {
            std::size_t i = kept.size();
            while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
            if (i == 0)
                kept.insert(kept.begin(), '1');
            else
                ++kept[i - 1];
        }
    }
    // Leading zeros go, but one digit stays before the point.
    const std::size_t firstNonZero = std::min(kept.find_first_not_of('0'), kept.size());
    kept.erase(0, firstNonZero);
    const auto minimum = static_cast<std::size_t>(decimals) + 1;
    if (kept.size() < minimum) kept.insert(0, minimum - kept.size(), '0');
    if (decimals > 0) kept.insert(kept.size() - static_cast<std::size_t>(decimals), 1, '.');
    return kept;
}

}  // namespace

std::string FormatReal(double x, int width, int decimals) {
    width = std::max(width, 0);
    decimals = std::max(decimals, 0);
    const int shownDecimals = std::min(decimals, kMaxDecimals);

    std::string text;
    if (std::isnan(x)) {
        text = "nan";
    } else {
        if (x < 0) text = "-";
        text += std::isinf(x) ? std::string("inf") : FixedDigits(std::fabs(x), shownDecimals);
    }
    const auto numberWidth = static_cast<std::size_t>(width);
    if (text.size() < numberWidth) text.insert(0, numberWidth - text.size(), ' ');
    if (text.size() > kMaxText) text.resize(kMaxText);
    const std::size_t field = std::min(numberWidth + static_cast<std::size_t>(decimals) + 1, kMaxText);
    if (text.size() < field) text.append(field - text.size(), ' ');
    return text;
}

std::string FormatTwoDigits(double x) {
    const double whole = std::trunc(std::fabs(x));
    std::string text = WholeNumberText(whole);
    if (text.size() < 2) text.insert(0, "0");
    if (x < 0) text.insert(0, "-");
    return text;
}

std::string FormatFixed(double x, int decimals) {
    // Beyond 10^15 the digits left of the point would crowd out the rest.
    if (std::abs(x) >= 1e15) return ShortestText(x);
    std::string text = FormatReal(x, 0, decimals);
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

}  // namespace orben
