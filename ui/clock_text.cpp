#include "ui/clock_text.hpp"

#include <cmath>

#include "base/format.hpp"
#include "ui/console.hpp"
#include "ui/messages.hpp"

namespace orben {
namespace {

// Half a second in hours, added before a time is cut to whole seconds.
constexpr long double kHalfSecondHours = 0.0001388888888888889L;
constexpr long double kHoursPerDay = 24.0L;
constexpr std::int32_t kLongestPlainDelay = 20;
constexpr std::size_t kTimeTextLength = 12;
constexpr std::size_t kHoursTextLength = 20;
constexpr std::size_t kDateTextLength = 20;

// The fractional part, with the sign of its argument.
long double Frac(long double x) { return x - std::trunc(x); }

std::string TwoDigits(long double x) { return FormatTwoDigits(static_cast<double>(x)); }

}  // namespace

void ClockWait(std::int32_t milliseconds) {
    if (milliseconds <= kLongestPlainDelay) {
        WaitMilliseconds(milliseconds);
        return;
    }
    // One wait to the deadline, on the steady clock (the time of day jumps
    // back at midnight); input that ends the wait early waits on.
    const std::int64_t start = MonotonicMilliseconds();
    for (std::int64_t waited = 0; waited < milliseconds; waited = MonotonicMilliseconds() - start)
        WaitMilliseconds(static_cast<int>(milliseconds - waited));
}

std::string HoursToText(long double hours) {
    const long double x = hours + kHalfSecondHours;
    std::string text = TwoDigits(x);
    text += ':';
    text += TwoDigits(std::fabs(Frac(x)) * 60);
    text += ':';
    text += TwoDigits(std::fabs(Frac(Frac(x) * 60) * 60));
    return text.substr(0, kHoursTextLength);
}

std::string TimeText(long double hours) {
    const long double x = hours - std::trunc(hours / kHoursPerDay) * kHoursPerDay;
    return HoursToText(x).substr(0, kTimeTextLength);
}

std::string DateText(double day, double month, double year) {
    const double m = std::trunc(month);
    const auto& names = MonthNames();
    const std::string name = m >= 1 && m <= 12 ? names[static_cast<std::size_t>(m) - 1] : std::string();
    std::string text = FormatTwoDigits(day) + "." + name + " " + FormatReal(year, 4, 0);
    return text.substr(0, kDateTextLength);
}

}  // namespace orben
