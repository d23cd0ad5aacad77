/*
 * Reads the clock, waits, turns hours and calendar values into text, and keeps one time offset
 * loaded from a file. TimeText reduces its argument to one day and hands it to HoursToText, which
 * does the rounding and splitting. LoadTimeConfig fills the offset that TimeOffsetHours returns,
 * and until it has run that offset is 0.0.
 */
#include "timedata/clock.hpp"

#include <bit>
#include <cmath>

#include "platform/config_files.hpp"
#include "timedata/messages.hpp"
#include "ui/console.hpp"
#include "ui/format.hpp"

namespace orben {
namespace {

// Half a second in hours, added before a time is cut to whole seconds.
constexpr long double kHalfSecondHours = 0.0001388888888888889L;
constexpr long double kHoursPerDay = 24.0L;
constexpr std::int32_t kLongestPlainDelay = 20;
constexpr std::size_t kTimeTextLength = 12;
constexpr std::size_t kHoursTextLength = 20;
constexpr std::size_t kDateTextLength = 20;
constexpr std::size_t kRecordSize = 8;

double& Offset() {
    static double offset = 0.0;
    return offset;
}

// The fractional part, with the sign of its argument.
long double Frac(long double x) { return x - std::trunc(x); }

std::string TwoDigits(long double x) { return FormatTwoDigits(static_cast<double>(x)); }

}  // namespace

double SecondsOfDay() {
    // One reading supplies the four fields, so they belong to the same moment.
    const ClockReading now = ReadClock();
    const std::int32_t whole = 3600 * now.hour + 60 * now.minute + now.second;
    return whole + now.hundredths / 100.0;
}

double MillisecondsOfDay() {
    const ClockReading now = ReadClock();
    // The largest value, at 23:59:59.99, is 86,399,990, which fits in 32 bits. The result moves in
    // steps of 10 ms.
    const std::int32_t ms = 3'600'000 * now.hour + 60'000 * now.minute + 1000 * now.second + 10 * now.hundredths;
    return ms;
}

void ClockWait(std::int32_t milliseconds) {
    // Zero and negative delays also take this branch.
    if (milliseconds <= kLongestPlainDelay) {
        WaitMilliseconds(milliseconds);
        return;
    }
    // The time of day jumps back at midnight; the steady clock does not.
    const std::int64_t start = MonotonicMilliseconds();
    do {
        WaitMilliseconds(1);
    } while (MonotonicMilliseconds() - start < milliseconds);
}

std::string HoursToText(long double hours) {
    // The half second must go in before the split so that it carries into minutes and hours:
    // 1.99999 becomes about 2.00013, giving 2 hours, 0 minutes and 0.46 seconds instead of
    // 1:59:59.96.
    const long double x = hours + kHalfSecondHours;
    std::string text = TwoDigits(x);
    text += ':';
    // Frac keeps the sign, so fabs leaves a minus sign to the hours alone.
    text += TwoDigits(std::fabs(Frac(x)) * 60);
    text += ':';
    text += TwoDigits(std::fabs(Frac(Frac(x) * 60) * 60));
    return text.substr(0, kHoursTextLength);
}

std::string TimeText(long double hours) {
    // 25.5 becomes 1.5. Truncation goes towards zero, so -1 stays -1.
    const long double x = hours - std::trunc(hours / kHoursPerDay) * kHoursPerDay;
    return HoursToText(x).substr(0, kTimeTextLength);
}

std::string DateText(double day, double month, double year) {
    const double m = std::trunc(month);
    const auto& names = MonthNames();
    // A month outside 1 to 12 gets an empty name instead of indexing past the table; 3.7 counts as
    // 3 and takes entry 2.
    const std::string name = m >= 1 && m <= 12 ? names[static_cast<std::size_t>(m) - 1] : std::string();
    std::string text = FormatTwoDigits(day) + "." + name + " " + FormatReal(year, 4, 0);
    return text.substr(0, kDateTextLength);
}

void LoadTimeConfig() {
    const auto bytes = ReadConfigFile(kTimeConfigFileName, kRecordSize);
    if (!bytes) {
        // Set first, because the record written below is built from it.
        Offset() = 0.0;
        std::string record;
        AppendLittleEndian(record, std::bit_cast<std::uint64_t>(Offset()), kRecordSize);
        WriteConfigFile(kTimeConfigFileName, record);
        return;
    }
    // A file shorter than one record gives no offset: it stays 0.0.
    Offset() = bytes->size() == kRecordSize ? std::bit_cast<double>(ReadLittleEndian(*bytes, 0, kRecordSize)) : 0.0;
}

double TimeOffsetHours() { return Offset(); }

}  // namespace orben
