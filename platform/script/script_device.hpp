// The virtual console of `orben --script`: keys, mouse and time come from
// the script, the screen goes to the files its `screen`, `attrs` and
// `picture` lines name. The clock is virtual and only advances when the program or the
// script waits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/console_device.hpp"
#include "platform/script/script_parser.hpp"
#include "platform/wall_clock.hpp"

namespace orben {

struct ScriptOptions {
    std::string scriptPath;
    WallClock start;              // local time at the start of the run
    bool mouseDriver = true;
    std::string portLogPath;      // empty: port writes are not logged
};

class ScriptDevice final : public ConsoleDevice {
public:
    ScriptDevice(ScriptOptions options, Script script);

    bool KeyAvailable() override;
    // Key lines give key bytes: a 0 and the byte after it are one extended key.
    PcKey ReadKey() override;
    void WaitForInput(int timeoutMilliseconds) override;
    // One look per poll: the lines up to the next key or mouse line.
    bool AwaitKey(int) override { return KeyAvailable(); }
    void Sleep(int milliseconds) override;
    std::int64_t MonotonicMilliseconds() override { return elapsed_; }
    WallClock Now() override;
    bool MouseDriverPresent() override { return options_.mouseDriver; }
    MouseReport PollMouse() override;
    void DisableMouse() override { mouseDisabled_ = true; }
    void WriteParallelPort(unsigned index, std::uint8_t value) override;
    void Finish() override;

private:
    enum class Request { KeyPoll, Key, Mouse, Exit };

    // Carries out the lines before the next key, as the request allows.
    void CarryOut(Request request);
    const std::vector<ScriptEvent>& Events() const { return script_.Events(); }
    // Whether the next event is a Keys event, and its next key.
    bool AtKey() const;
    std::uint8_t TakeKey();
    // At a wait: the lines held by a reached `at`, up to the next input.
    void CarryOutHeld();
    void Perform(const ScriptEvent& event);
    [[noreturn]] void RanDry() const;
    // The screen as UTF-8 text, and its attributes as hex digits, a line a row.
    std::string ScreenText() const;
    std::string AttributesText() const;
    // Writes a `screen`, `attrs` or `picture` file; a failure ends the run.
    void WriteOutput(const ScriptEvent& event, std::string_view what, std::string_view bytes) const;

    ScriptOptions options_;
    Script script_;
    std::size_t next_ = 0;      // the next event
    std::uint32_t keysTaken_ = 0;  // of the next event, when it is a Keys event
    std::size_t nextKey_ = 0;   // in the script's keys
    std::int64_t elapsed_ = 0;
    MouseReport mouse_{};
    bool mouseDisabled_ = false;
};

}  // namespace orben
