// Any bytes as a Touchstone file, read as of unknown ports, a one-port and a
// two-port: the reader gives data that keeps its promises (ports, rising
// frequencies, finite values; impedances finite or marked) or one error at a
// line inside the text, its text printable and short. A file one byte over
// the limit is refused as too large. Bytes that could be one number are also
// read as a data value and must agree with the standard library's correctly
// rounded conversion.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "calc/touchstone.hpp"

namespace {

using orben::TouchstoneProblem;

void Require(bool condition) {
    if (!condition) std::abort();
}

bool Finite(std::complex<double> value) { return std::isfinite(value.real()) && std::isfinite(value.imag()); }

std::size_t LineCount(std::string_view text) {
    std::size_t lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++lines;
    return lines;
}

void CheckData(const orben::TouchstoneData& data, int ports) {
    Require(data.ports == 1 || data.ports == 2);
    Require(ports == 0 || data.ports == ports);
    Require(std::isfinite(data.reference) && data.reference > 0);
    Require(!data.points.empty());
    double previous = -1;
    for (const orben::NetworkPoint& point : data.points) {
        Require(std::isfinite(point.frequency) && point.frequency >= 0 && point.frequency > previous);
        previous = point.frequency;
        Require(Finite(point.p11) && Finite(point.p21) && Finite(point.p12) && Finite(point.p22));
        if (data.ports == 1) Require(point.p21 == 0.0 && point.p12 == 0.0 && point.p22 == 0.0);
    }
    for (const auto fixture :
         {orben::Fixture::Reflection, orben::Fixture::SeriesThrough, orben::Fixture::ShuntThrough}) {
        const auto impedances = orben::WindingImpedances(data, fixture);
        Require(impedances.has_value() == orben::FixtureFits(data, fixture));
        if (!impedances) continue;
        Require(impedances->size() == data.points.size());
        for (const orben::WindingImpedance& z : *impedances) {
            if (z.defined)
                Require(Finite(z.ohm));
            else
                Require(z.ohm == 0.0 && !z.trusted);
        }
    }
}

void CheckError(const orben::TouchstoneError& error, std::string_view text) {
    Require(error.line <= LineCount(text));
    const bool wholeFile = error.problem == TouchstoneProblem::TooLarge || error.problem == TouchstoneProblem::NoData;
    if (wholeFile) Require(error.line == 0);
    if (error.line == 0) Require(wholeFile || error.problem == TouchstoneProblem::TooManyPorts);
    Require(error.text.size() <= 43);
    for (const char c : error.text) Require(c >= 0x20 && c < 0x7F);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// [+|-] digits [. digits] [e|E [+|-] digits], at least one mantissa digit.
bool IsNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    int digits = 0;
    int points = 0;
    for (; i < text.size() && (IsDigit(text[i]) || text[i] == '.'); ++i) {
        if (text[i] == '.' && ++points > 1) return false;
        digits += text[i] != '.';
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        int exponentDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i) ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == text.size();
}

void CheckNumber(std::string_view text) {
    if (!IsNumber(text)) return;
    const std::string file = "# Hz RI\n1 " + std::string(text) + " 0\n";
    const orben::TouchstoneResult result = orben::ParseTouchstone(file, {1});
    const std::string_view unsigned_ = text.front() == '+' ? text.substr(1) : text;
    double expected = 0;
    const auto [end, fault] = std::from_chars(unsigned_.data(), unsigned_.data() + unsigned_.size(), expected);
    Require(end == unsigned_.data() + unsigned_.size());
    if (fault == std::errc::result_out_of_range) {
        // Too large is refused; too small reads as zero or a subnormal.
        if (result.ok())
            Require(std::fabs(result->points[0].p11.real()) < std::numeric_limits<double>::min());
        else
            Require(result.failure().problem == TouchstoneProblem::NumberOutOfRange);
        return;
    }
    Require(fault == std::errc{} && result.ok() && result->points[0].p11.real() == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const int ports : {0, 1, 2}) {
        const orben::TouchstoneResult result = orben::ParseTouchstone(text, {ports});
        if (result.ok())
            CheckData(result.value(), ports);
        else
            CheckError(result.failure(), text);
    }
    if (size > 0) {
        const orben::TouchstoneResult over = orben::ParseTouchstone(text, {0, size - 1});
        Require(!over.ok() && over.failure().problem == TouchstoneProblem::TooLarge && over.failure().found == size);
    }
    CheckNumber(text);
    return 0;
}
