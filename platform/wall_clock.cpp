/*
 * Turns calendar dates into a count of days since 1970-01-01 and back, so that moving a clock is
 * plain addition. ParseClockStart sends its date through both conversions to reject days that do
 * not exist, then lets AdvanceClock fill in the weekday. RealLocalTime stands apart and takes its
 * fields, weekday included, from the system.
 */
#include "platform/wall_clock.hpp"

#include <charconv>
#include <ctime>

#ifdef _WIN32
#include "platform/windows/windows_api.hpp"
#endif

namespace orben {
namespace {

// The year is counted from March, so the leap day comes last and shifts no other month. 1970-01-01
// becomes year 1969 with era 4, yearOfEra 369 and dayOfYear 306; 584388 + 135080 - 719468 gives
// day 0.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    // The divisions take out the leap days before dividing by 365. The last one matters on the
    // final day of an era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give
    // 400.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2));
}

bool ReadField(std::string_view text, std::size_t from, std::size_t length, int lowest, int highest, int& out) {
    if (from + length > text.size()) return false;
    const char* begin = text.data() + from;
    // from_chars may stop early, so the end is compared too: "5 " in a two-character field is
    // refused.
    const auto [end, error] = std::from_chars(begin, begin + length, out);
    return error == std::errc{} && end == begin + length && out >= lowest && out <= highest;
}

}  // namespace

std::optional<WallClock> ParseClockStart(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    WallClock clock;
    if (!ReadField(text, 0, 4, 1, 9999, clock.year) || !ReadField(text, 5, 2, 1, 12, clock.month) ||
        !ReadField(text, 8, 2, 1, 31, clock.day) || !ReadField(text, 11, 2, 0, 23, clock.hour) ||
        !ReadField(text, 14, 2, 0, 59, clock.minute) || !ReadField(text, 17, 2, 0, 59, clock.second))
        return std::nullopt;
    int year = 0, month = 0, day = 0;
    CivilFromDays(DaysFromCivil(clock.year, static_cast<unsigned>(clock.month), static_cast<unsigned>(clock.day)),
                  year, month, day);
    // A day past the month's end comes back as a date in the next month: 31 April returns as 1
    // May.
    if (year != clock.year || month != clock.month || day != clock.day) return std::nullopt;  // 31 April
    return AdvanceClock(clock, 0);
}

WallClock RealLocalTime() {
    WallClock clock;
#ifdef _WIN32
    SYSTEMTIME local{};
    ::GetLocalTime(&local);
    clock.year = local.wYear;
    clock.month = local.wMonth;
    clock.day = local.wDay;
    clock.weekday = local.wDayOfWeek;
    clock.hour = local.wHour;
    clock.minute = local.wMinute;
    clock.second = local.wSecond;
    clock.hundredths = local.wMilliseconds / 10;
#else
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    clock.year = local.tm_year + 1900;
    clock.month = local.tm_mon + 1;
    clock.day = local.tm_mday;
    clock.weekday = local.tm_wday;
    clock.hour = local.tm_hour;
    clock.minute = local.tm_min;
    clock.second = local.tm_sec;
    clock.hundredths = static_cast<int>(now.tv_nsec / 10'000'000);
#endif
    return clock;
}

// The start's time of day plus `milliseconds` must not be negative, as / and % round toward zero.
// From 23:59:59.50, 600 ms make 86,400,100: one day on, 100 ms into it.
WallClock AdvanceClock(const WallClock& start, std::int64_t milliseconds) {
    const std::int64_t startDays =
        DaysFromCivil(start.year, static_cast<unsigned>(start.month), static_cast<unsigned>(start.day));
    const std::int64_t startMs =
        ((start.hour * 60 + start.minute) * 60 + start.second) * 1000LL + start.hundredths * 10LL;
    const std::int64_t total = startMs + milliseconds;
    const std::int64_t days = startDays + total / 86'400'000;
    std::int64_t ofDay = total % 86'400'000;
    WallClock clock;
    CivilFromDays(days, clock.year, clock.month, clock.day);
    // Sunday is 0. Adding 11 keeps the sum positive for days before 1970: day -1 gives 10 % 7 = 3,
    // Wednesday.
    clock.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    clock.hour = static_cast<int>(ofDay / 3'600'000);
    ofDay %= 3'600'000;
    clock.minute = static_cast<int>(ofDay / 60'000);
    ofDay %= 60'000;
    clock.second = static_cast<int>(ofDay / 1000);
    // Less than a hundredth is dropped, so count from a fixed start: chained steps of 9 ms would
    // never move the clock.
    clock.hundredths = static_cast<int>(ofDay % 1000 / 10);
    return clock;
}

}  // namespace orben
