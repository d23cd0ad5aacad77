// The numbers a numeric field accepts, read without any locale:
//     blanks* ["-"] digits-with-at-most-one-"." ["E" ["+"|"-"] digits]
// The mantissa needs at least one digit ("5." and ".5" are numbers, "." is
// not), and an exponent, once begun with "E", needs at least one digit
// ("1E" and "E5" are not numbers). Nothing may follow the number.
#pragma once

#include <optional>
#include <string_view>

namespace orben {

// The value the text spells, or nullopt when it is not a number. A value too
// large for a double is ±infinity, one too small is 0. Safe for any bytes.
std::optional<double> ParseNumber(std::string_view text);

// The value a numeric field's text stands for: a text that is not a number
// counts as 0.
double ParseNumberText(std::string_view text);

// What a parameter prompt accepts: a value within its limits, or exactly its default.
constexpr bool AcceptedByPrompt(double value, double defaultValue, double minimum, double maximum) {
    return (minimum <= value && value <= maximum) || value == defaultValue;
}

}  // namespace orben
