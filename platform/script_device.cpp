/*
 * Supplies the calendar arithmetic behind a virtual clock and the script-driven console that uses
 * it. A start time is parsed or read from the system, and AdvanceClock turns it plus a count of
 * milliseconds into a date and time by way of a plain day number. ScriptDevice keeps only that
 * count, elapsed_, and the position next_ in its events. The program's requests move both forward:
 * CarryOut performs events up to the next key, and Sleep adds time. Failures and an exhausted
 * script leave by throwing RunEnd, and Finish carries out the remaining events.
 */
#include "platform/script_device.hpp"

#include <charconv>
#include <ctime>

#include "base/cp437.hpp"
#include "base/exit_codes.hpp"
#include "platform/config_files.hpp"
#include "platform/parallel_port.hpp"
#include "platform/svg_picture.hpp"

namespace orben {
namespace {

// Gives the days since 1970-01-01 in the Gregorian calendar, negative before it. The year is taken
// to begin in March, which puts the leap day at its very end, where it shifts no other month. Days
// are counted in eras of 400 years, after which the calendar repeats. For 1970-01-01 the era is 4
// and the day of the era 135080; 4 * 146097 + 135080 is 719468, so the result is 0.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // January and February belong to the year before in this count.
    year -= month <= 2;
    // Division rounds toward zero, so negative years are shifted first to land in the era below;
    // yearOfEra thus stays within 0 to 399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    // March becomes month 0 and February 11. (153 * m + 2) / 5 is the number of days before month
    // m: 31 for April (m = 1) and 61 for May (m = 2).
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

// The reverse of DaysFromCivil: it restores the same offset, splits off the era and undoes the
// March-based year. The two must change together, as ParseClockStart relies on a valid date coming
// back unchanged.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Takes out the leap days before dividing by 365, so the last day of a leap year does not slip
    // into the next. Day 1460 is the 29 February that closes the fourth year: (1460 - 1) / 365 is
    // 3, while 1460 / 365 would be 4.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Undoes the shift at the start of DaysFromCivil: month must already be set, as January and
    // February get their calendar year back here.
    year = static_cast<int>(static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2));
}

// All of the length characters must be used up by the number, so `1:` is no two-digit field. out
// may be changed even when the answer is false.
bool ReadField(std::string_view text, std::size_t from, std::size_t length, int lowest, int highest, int& out) {
    if (from + length > text.size()) return false;
    const char* begin = text.data() + from;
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
    // The field ranges let day 31 pass in every month, so the date is sent to a day number and
    // back. 2023-02-29 comes back as 2023-03-01, differs, and is refused.
    CivilFromDays(DaysFromCivil(clock.year, static_cast<unsigned>(clock.month), static_cast<unsigned>(clock.day)),
                  year, month, day);
    if (year != clock.year || month != clock.month || day != clock.day) return std::nullopt;  // 31 April
    // Advancing by nothing leaves the date as it is and works out the weekday, which the text does
    // not hold.
    return AdvanceClock(clock, 0);
}

WallClock RealLocalTime() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    WallClock clock;
    // tm counts years from 1900 and months from 0, while its day of the month already starts at 1.
    clock.year = local.tm_year + 1900;
    clock.month = local.tm_mon + 1;
    clock.day = local.tm_mday;
    clock.weekday = local.tm_wday;
    clock.hour = local.tm_hour;
    clock.minute = local.tm_min;
    clock.second = local.tm_sec;
    // A hundredth is ten million nanoseconds, and the rest is cut off: 987654321 gives 98.
    clock.hundredths = static_cast<int>(now.tv_nsec / 10'000'000);
    return clock;
}

// Needs a total of zero or more, because / and % round toward zero and a negative rest would give
// negative hours.
WallClock AdvanceClock(const WallClock& start, std::int64_t milliseconds) {
    const std::int64_t startDays =
        DaysFromCivil(start.year, static_cast<unsigned>(start.month), static_cast<unsigned>(start.day));
    const std::int64_t startMs =
        ((start.hour * 60 + start.minute) * 60 + start.second) * 1000LL + start.hundredths * 10LL;
    // From 23:59:30 with 45000 ms, startMs is 86370000 and the total 86415000: one day is carried
    // over and 15000 ms remain, which makes 00:00:15 on the next day.
    const std::int64_t total = startMs + milliseconds;
    const std::int64_t days = startDays + total / 86'400'000;
    std::int64_t ofDay = total % 86'400'000;
    WallClock clock;
    CivilFromDays(days, clock.year, clock.month, clock.day);
    // Sunday is 0, as in tm_wday. Day 0 gives 11 % 7 = 4, a Thursday. The 11 is 4 plus a full
    // week, which keeps the sum positive for days before 1970: day -1 gives 10 % 7 = 3.
    clock.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    clock.hour = static_cast<int>(ofDay / 3'600'000);
    ofDay %= 3'600'000;
    clock.minute = static_cast<int>(ofDay / 60'000);
    ofDay %= 60'000;
    clock.second = static_cast<int>(ofDay / 1000);
    clock.hundredths = static_cast<int>(ofDay % 1000 / 10);
    return clock;
}

ScriptDevice::ScriptDevice(ScriptOptions options, std::vector<ScriptEvent> events)
    : options_(std::move(options)), events_(std::move(events)) {}

// Worked out from the start on each call, so the milliseconds cut off in one answer are not lost
// for the next.
WallClock ScriptDevice::Now() { return AdvanceClock(options_.start, elapsed_); }

void ScriptDevice::Perform(const ScriptEvent& event) {
    switch (event.kind) {
        // Nothing to perform: a key is taken by ReadKey, or dropped by CarryOut at exit.
        case ScriptEvent::Kind::Key:
            break;
        case ScriptEvent::Kind::Mouse:
            mouse_.column = event.column;
            mouse_.row = event.row;
            mouse_.buttons = event.buttons;
            ++mouse_.moves;
            break;
        case ScriptEvent::Kind::Wait:
            elapsed_ += event.milliseconds;
            break;
        case ScriptEvent::Kind::At:
            if (elapsed_ < event.milliseconds) elapsed_ = event.milliseconds;
            break;
        case ScriptEvent::Kind::Screen:
            WriteOutput(event, "den Bildschirm", ScreenText());
            break;
        case ScriptEvent::Kind::Attrs:
            WriteOutput(event, "die Attribute", AttributesText());
            break;
        case ScriptEvent::Kind::Picture:
            WriteOutput(event, "das Bild", RenderSvg(CurrentFrame()));
            break;
    }
}

void ScriptDevice::CarryOut(Request request) {
    while (next_ < events_.size()) {
        const ScriptEvent& event = events_[next_];
        if (event.kind == ScriptEvent::Kind::Key) {
            if (request != Request::Exit) return;
            ++next_;  // keys nobody asked for are dropped at exit
            continue;
        }
        // Stepped over before it is performed, so an event whose output fails is not met again.
        ++next_;
        Perform(event);
        if (event.kind == ScriptEvent::Kind::Mouse && (request == Request::KeyPoll || request == Request::Mouse))
            return;  // the program gets to see this mouse state
    }
}

void ScriptDevice::CarryOutHeld() {
    while (next_ < events_.size() && events_[next_].kind == ScriptEvent::Kind::At &&
           events_[next_].milliseconds <= elapsed_) {
        ++next_;
        while (next_ < events_.size()) {
            const auto kind = events_[next_].kind;
            if (kind != ScriptEvent::Kind::Screen && kind != ScriptEvent::Kind::Attrs &&
                kind != ScriptEvent::Kind::Picture)
                break;
            Perform(events_[next_++]);
        }
    }
}

void ScriptDevice::RanDry() const {
    throw RunEnd{kExitScriptRanOut,
                 options_.scriptPath + ": das Skript ist zu Ende, während das Programm auf eine Taste wartet"};
}

void ScriptDevice::WriteOutput(const ScriptEvent& event, std::string_view what, std::string_view bytes) const {
    if (const int error = WriteFileWhole(event.path, bytes))
        throw RunEnd{kExitFailure, options_.scriptPath + ':' + std::to_string(event.line) + ": kann " +
                                       std::string(what) + " nicht in " + event.path +
                                       " schreiben: " + FileErrorText(error)};
}

bool ScriptDevice::KeyAvailable() {
    CarryOut(Request::KeyPoll);
    if (next_ < events_.size()) return events_[next_].kind == ScriptEvent::Kind::Key;
    RanDry();
}

std::uint8_t ScriptDevice::ReadKey() {
    CarryOut(Request::Key);
    if (next_ >= events_.size()) RanDry();
    // Hands out one key event per call. CarryOut has returned either at a key or at the end, and
    // the end is ruled out above, so the event here is a key.
    return events_[next_++].key;
}

void ScriptDevice::WaitForInput(int) {
    // Script input is always there at once; KeyAvailable ends a dry run.
}

void ScriptDevice::Sleep(int milliseconds) {
    elapsed_ += milliseconds;
    CarryOutHeld();
}

MouseReport ScriptDevice::PollMouse() {
    CarryOut(Request::Mouse);
    return mouseDisabled_ ? MouseReport{} : mouse_;
}

void ScriptDevice::WriteParallelPort(unsigned index, std::uint8_t value) {
    // An index that names no port writes nothing, so nothing is logged.
    if (!NamesParallelPort(index) || options_.portLogPath.empty()) return;
    // to_string takes the byte as an int, so 65 is logged as the number 65 and not as the letter
    // A.
    const std::string line = "lpt " + std::to_string(index) + ' ' + std::to_string(value) + '\n';
    if (const int error = AppendToFile(options_.portLogPath, line))
        throw RunEnd{kExitFailure, "kann das Port-Protokoll nicht in " + options_.portLogPath +
                                       " schreiben: " + FileErrorText(error)};
}

void ScriptDevice::Finish() { CarryOut(Request::Exit); }

std::string ScriptDevice::ScreenText() const {
    const Frame frame = CurrentFrame();
    std::string text;
    for (int row = 1; row <= kScreenRows; ++row) {
        for (int column = 1; column <= kScreenColumns; ++column)
            cp437::AppendUtf8(text, cp437::ToUnicode(CellAsShown(frame, column, row).character));
        text += '\n';
    }
    return text;
}

std::string ScriptDevice::AttributesText() const {
    const Frame frame = CurrentFrame();
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (int row = 1; row <= kScreenRows; ++row) {
        for (int column = 1; column <= kScreenColumns; ++column) {
            const std::uint8_t attribute = CellAsShown(frame, column, row).attribute;
            // The high half comes first: attribute 0x1F gives `1F`, so each cell takes two digits
            // and a line has twice as many characters as the screen has columns.
            text += kHex[attribute >> 4];
            text += kHex[attribute & 0x0F];
        }
        text += '\n';
    }
    return text;
}

}  // namespace orben
