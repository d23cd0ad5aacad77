#include "report/figures.hpp"

#include <algorithm>
#include <cmath>

#include "base/decimal_text.hpp"
#include "base/format.hpp"
#include "base/portable_math.hpp"

namespace orben {

std::string BoundedFigure(double value, const FigureRange& range) {
    if (!std::isfinite(value)) return std::string(kNoFigure);
    if (range.significant == kAsGiven) return ShortestPlainText(value);
    const double size = std::fabs(value);
    if (size > 0 && size < range.smallest) return value > 0 ? "< " + ShortestPlainText(range.smallest) : "0";
    // The decimals the significant digits take. Where rounding carries into
    // a new digit (9.96 to 10.0), the zero it leaves is dropped below.
    const int exponent = size > 0 ? static_cast<int>(std::floor(Log10(size))) : 0;
    const int decimals = std::clamp(range.significant - 1 - exponent, 0, range.maxDecimals);
    // The range holds the figure as it is shown: 999.4 K prints as 999.
    const double scale = Pow(10.0, decimals);
    const double shown = std::round(size * scale) / scale;
    if (shown > range.largest) return (value > 0 ? "> " : "< -") + ShortestPlainText(range.largest);
    std::string text = FormatFixed(value, decimals);
    // Zeros after the point claim digits the figure does not have.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    // A negative figure too small for its decimals is 0, not "-0".
    if (text.find_first_not_of("-0.") == std::string::npos) return "0";
    return text;
}

std::string BoundedFigure(std::optional<double> value, const FigureRange& range, std::string_view missing) {
    return value ? BoundedFigure(*value, range) : std::string(missing);
}

}  // namespace orben
