/*
 * Derives the allowed error of each figure from the way its text is written, then compares the
 * computed value with the parsed one.
 */
#include "printed_figures.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string_view>

namespace orben::test {

void ExpectAsPrinted(std::span<const PrintedFigure> figures) {
    for (const PrintedFigure& f : figures) {
        const std::string_view text = f.printed;
        double value = 0;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
        // A text that is no number ends the whole check here; a figure that is merely off is
        // reported and the next ones still run.
        ASSERT_EQ(parsed.ec, std::errc()) << f.what << ": '" << text << "'";
        const std::size_t e = text.find('e');
        const std::string_view mantissa = text.substr(0, e);
        const std::size_t point = mantissa.find('.');
        const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
        int exponent = 0;
        if (e != std::string_view::npos) std::from_chars(text.data() + e + 1, text.data() + text.size(), exponent);
        // A half exactly rounds away from zero: it counts as printed.
        const double tolerance = 0.5 * std::pow(10.0, exponent - decimals) * (1 + 1e-9);
        EXPECT_NEAR(f.computed, value, tolerance) << f.what;
    }
}

}  // namespace orben::test
