// The whole program on the script device, as `orben --script` runs it, fed
// keys, mouse events and pauses made from the input. Every run must end by
// itself: normally (Esc in the main menu) or because the script ran out
// while the program waited for a key. Each run starts as a first start
// would, in an empty private directory, and may leave there only the four
// configuration files and the outputs it was asked for: a leftover
// temporary file or anything else is a fault.
//
// The input: one byte of options, one that picks the clock's start, then
// events until the input ends (at most kMostEvents):
//   0x00-0xEF  that key byte (0 followed by a scan code is an extended key)
//   0xF0 K     the key byte K
//   0xF1 C R B the mouse at column C, row R with buttons B (taken modulo)
//   0xF2 C R   a left click at column C, row R: pressed, then released
//   0xF3 L H   a pause of L + 256 H milliseconds
//   0xF4 M     a pause of M minutes
//   0xF5 L H   the clock held until (L + 256 H) * 100 ms since the start
//   0xF6-0xF8  the screen, its attributes, its picture written to a file
//   0xF9-0xFF  the key byte itself, as below 0xF0
// Options: bit 0 the command word LCD, bit 1 X (no mouse), bit 2 CFG (the
// colour dialog first), bit 3 the core check page instead of the title,
// bit 4 no mouse driver, bit 5 parallel port writes logged.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/exit_codes.hpp"
#include "platform/script/script_device.hpp"
#include "private_directory.hpp"
#include "shell/startup.hpp"
#include "ui/mouse_driver.hpp"

namespace {

// Enough for a walk through several pages; bounds a run's length.
constexpr std::size_t kMostEvents = 4096;

constexpr std::array<orben::WallClock, 4> kStarts = {{
    {2024, 5, 14, 2, 10, 30, 0, 0},     // an ordinary weekday morning
    {1999, 12, 31, 5, 23, 59, 58, 50},  // the turn of a year and a century
    {2024, 2, 28, 3, 23, 59, 59, 99},   // before a leap day
    {2038, 1, 19, 2, 3, 14, 7, 0},      // where a 32-bit second count ends
}};

// The files a run may leave: the configuration files, by the names users
// keep them under, and the outputs the events below name.
const std::set<std::string>& FilesARunMayLeave() {
    static const std::set<std::string> names = {"farben.col", "ao40.cfg", "Rotor.cfg",  "time.cfg",
                                                "screen.txt", "attrs.txt", "picture.svg", "port.log"};
    return names;
}

class EventReader {
public:
    EventReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool AtEnd() const { return pos_ >= size_; }
    std::uint8_t Next() { return pos_ < size_ ? data_[pos_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

orben::Script Events(EventReader& input) {
    using Kind = orben::ScriptEvent::Kind;
    orben::Script script;
    const auto mouse = [&](int column, int row, unsigned buttons) {
        script.AddMouse(1 + column % 80, 1 + row % 25, buttons % 8);
    };
    for (std::size_t events = 0; !input.AtEnd() && events < kMostEvents; ++events) {
        // The line numbers only name an output in a message.
        const int line = static_cast<int>(events) + 1;
        const std::uint8_t op = input.Next();
        switch (op) {
            case 0xF0: script.AddKey(input.Next()); break;
            case 0xF1: {
                const int column = input.Next();
                const int row = input.Next();
                mouse(column, row, input.Next());
                break;
            }
            case 0xF2: {
                const int column = input.Next();
                const int row = input.Next();
                mouse(column, row, 1);
                mouse(column, row, 0);
                break;
            }
            case 0xF3: {
                std::int64_t milliseconds = input.Next();
                milliseconds += 256 * input.Next();
                script.AddPause(Kind::Wait, milliseconds);
                break;
            }
            case 0xF4: script.AddPause(Kind::Wait, std::int64_t{60'000} * input.Next()); break;
            case 0xF5: {
                std::int64_t until = input.Next();
                until = 100 * (until + 256 * input.Next());
                script.AddPause(Kind::At, until);
                break;
            }
            case 0xF6: script.AddOutput(Kind::Screen, "screen.txt", line); break;
            case 0xF7: script.AddOutput(Kind::Attrs, "attrs.txt", line); break;
            case 0xF8: script.AddOutput(Kind::Picture, "picture.svg", line); break;
            default: script.AddKey(op); break;
        }
    }
    return script;
}

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "program_fuzz: %s\n", what.c_str());
    std::abort();
}

// A fresh start: nothing in the directory from the run before.
void EmptyDirectory() {
    for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(entry.path());
}

void CheckWhatTheRunLeft() {
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        if (!FilesARunMayLeave().contains(name)) Fault("the run left " + name + " behind");
        if (!entry.is_regular_file()) Fault(name + " is not a regular file");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orben::fuzz::EnterPrivateDirectory();
    EmptyDirectory();
    EventReader input(data, size);
    const std::uint8_t options = input.Next();
    const std::uint8_t start = input.Next();

    std::vector<std::string> words;
    if (options & 4) words.emplace_back("cfg");
    if (options & 1) words.emplace_back("lcd");
    if (options & 2) words.emplace_back("X");
    orben::ScriptOptions device;
    device.scriptPath = "fuzz.txt";
    device.start = kStarts[start % kStarts.size()];
    device.mouseDriver = (options & 16) == 0;
    if (options & 32) device.portLogPath = "port.log";
    orben::ScriptDevice script(std::move(device), Events(input));

    // A process starts with the mouse driver in its reset state; the
    // program's start-up resets everything else it holds.
    orben::ResetMouseDriver();
    try {
        const int exitCode =
            orben::RunOrben(script, words, options & 8 ? orben::StartPage::CoreCheck : orben::StartPage::MainMenu);
        if (exitCode != orben::kExitNormal) Fault("the run returned " + std::to_string(exitCode));
    } catch (const orben::ProgramEnd& end) {
        // Every output goes into the private directory, so none may fail.
        if (end.exitCode() != orben::kExitScriptRanOut)
            Fault("the run ended with " + std::to_string(end.exitCode()) + ": " + end.message());
    }
    CheckWhatTheRunLeft();
    return 0;
}
