/*
 * Plays a parsed script as if a user sat at the console. The events are read once from front to
 * back through next_, and the program's own calls drive this: asking for a key, polling the mouse
 * or finishing makes CarryOut work through the waiting events, while Sleep only releases output
 * lines behind a time mark already reached. Time is the counter elapsed_, so nothing here waits
 * for real. A failed write, or asking for a key after the last event, ends the run by throwing
 * ProgramEnd. Finish has to come last, since it carries out whatever is left.
 */
#include "platform/script/script_device.hpp"

#include <string>

#include "base/cp437.hpp"
#include "base/exit_codes.hpp"
#include "base/shown_text.hpp"
#include "platform/config_files.hpp"
#include "platform/parallel_port.hpp"
#include "platform/script/svg_picture.hpp"

namespace orben {

ScriptDevice::ScriptDevice(ScriptOptions options, std::vector<ScriptEvent> events)
    : options_(std::move(options)), events_(std::move(events)) {}

WallClock ScriptDevice::Now() { return AdvanceClock(options_.start, elapsed_); }

void ScriptDevice::Perform(const ScriptEvent& event) {
    switch (event.kind) {
        case ScriptEvent::Kind::Key:
            break;
        case ScriptEvent::Kind::Mouse:
            mouse_.column = event.column;
            mouse_.row = event.row;
            mouse_.buttons = event.buttons;
            // Counts mouse events, so one that repeats the same cell and buttons still raises it.
            ++mouse_.moves;
            break;
        case ScriptEvent::Kind::Wait:
            elapsed_ += event.milliseconds;
            break;
        case ScriptEvent::Kind::At:
            // A mark is absolute and cannot turn the clock back: with 700 ms elapsed, `at 500`
            // changes nothing and `at 1000` jumps to 1000.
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

// Stops before a key, which stays in place for ReadKey; only at exit does it run through to the
// end. A key poll or mouse poll also stops just behind a mouse event, so two of them in a row are
// seen by two polls. ReadKey passes over both and leaves the last state in mouse_.
void ScriptDevice::CarryOut(Request request) {
    while (next_ < events_.size()) {
        const ScriptEvent& event = events_[next_];
        if (event.kind == ScriptEvent::Kind::Key) {
            if (request != Request::Exit) return;
            ++next_;  // keys nobody asked for are dropped at exit
            continue;
        }
        ++next_;
        Perform(event);
        if (event.kind == ScriptEvent::Kind::Mouse && (request == Request::KeyPoll || request == Request::Mouse))
            return;  // the program gets to see this mouse state
    }
}

// With 600 ms elapsed, the lines `at 500`, `screen a`, `at 800` write a and stop before the second
// mark. Mouse, wait and key events stop it as well and are left to CarryOut.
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
    throw ProgramEnd(kExitScriptRanOut, ShownText(options_.scriptPath) +
                                            ": das Skript ist zu Ende, während das Programm auf eine Taste wartet");
}

void ScriptDevice::WriteOutput(const ScriptEvent& event, std::string_view what, std::string_view bytes) const {
    if (const int error = WriteFileWhole(event.path, bytes))
        throw ProgramEnd(kExitFailure, ShownText(options_.scriptPath) + ':' + std::to_string(event.line) + ": kann " +
                                           std::string(what) + " nicht in " + ShownText(event.path) +
                                           " schreiben: " + FileErrorText(error));
}

bool ScriptDevice::KeyAvailable() {
    CarryOut(Request::KeyPoll);
    // Behind a mouse event the next one may be of another kind; this poll then answers false and
    // the next poll goes on from there.
    if (next_ < events_.size()) return events_[next_].kind == ScriptEvent::Kind::Key;
    RanDry();
}

PcKey ScriptDevice::ReadKey() {
    PcKeyJoiner joiner;
    for (;;) {
        // Called once per key byte, so waits and output lines between the two bytes of an extended
        // key are carried out too.
        CarryOut(Request::Key);
        if (next_ >= events_.size()) RanDry();
        if (const PcKey key = joiner.Add(events_[next_++].key); !key.IsNone()) return key;
    }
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
    // Mouse events are still used up while the mouse is disabled; only the report is blank.
    return mouseDisabled_ ? MouseReport{} : mouse_;
}

void ScriptDevice::WriteParallelPort(unsigned index, std::uint8_t value) {
    // An index that names no port writes nothing, so nothing is logged.
    if (!NamesParallelPort(index) || options_.portLogPath.empty()) return;
    const std::string line = "lpt " + std::to_string(index) + ' ' + std::to_string(value) + '\n';
    if (const int error = AppendToFile(options_.portLogPath, line))
        throw ProgramEnd(kExitFailure, "kann das Port-Protokoll nicht in " + ShownText(options_.portLogPath) +
                                           " schreiben: " + FileErrorText(error));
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
            text += kHex[attribute >> 4];
            text += kHex[attribute & 0x0F];
        }
        text += '\n';
    }
    return text;
}

}  // namespace orben
