// Any bytes as the text of a numeric field. The parser must agree with an
// independent reading of the grammar on which texts are numbers, and on
// their values with the standard library's correctly rounded conversion.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "base/number_grammar.hpp"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// blanks* ["-"] digits-with-at-most-one-"." ["E" ["+"|"-"] digits], the
// mantissa with at least one digit; returns the text after the blanks.
std::optional<std::string_view> MatchNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    if (i < text.size() && text[i] == '-') ++i;
    int digits = 0, points = 0;
    while (i < text.size() && (IsDigit(text[i]) || text[i] == '.')) {
        if (text[i] == '.') {
            if (++points > 1) return std::nullopt;
        } else {
            ++digits;
        }
        ++i;
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && text[i] == 'E') {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        int exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    return text.substr(start);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> parsed = orben::ParseNumber(text);
    const double fieldValue = orben::ParseNumberText(text);
    const auto number = MatchNumber(text);
    if (parsed.has_value() != number.has_value()) std::abort();
    if (!parsed) {
        if (fieldValue != 0.0) std::abort();
        return 0;
    }
    if (!(fieldValue == *parsed || (std::isnan(fieldValue) && std::isnan(*parsed)))) std::abort();
    if (std::isnan(*parsed)) std::abort();

    double expected = 0.0;
    const auto [end, error] = std::from_chars(number->data(), number->data() + number->size(), expected);
    if (end != number->data() + number->size()) std::abort();
    if (error == std::errc::result_out_of_range) {
        // Too large gives infinity with the sign, too small gives zero.
        const bool negative = number->front() == '-';
        if (std::isinf(*parsed)) {
            if ((*parsed < 0) != negative) std::abort();
        } else if (*parsed != 0.0) {
            std::abort();
        }
        return 0;
    }
    if (error != std::errc{} || *parsed != expected) std::abort();
    return 0;
}
