// The script of `orben --script FILE`: one event per line. Parsing is pure
// so the whole file is checked before anything runs.
//
// A script is held in memory in about its own size: the keys of key lines
// that follow each other are one event and stand in one string, an event
// takes eight bytes, and the output files' names stand in one string too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orben {

struct ScriptEvent {
    enum class Kind : std::uint8_t { Keys, Mouse, Wait, At, Screen, Attrs, Picture };
    Kind kind = Kind::Keys;
    std::uint8_t column = 0, row = 0, buttons = 0;  // Mouse: the cell (1-based), the button mask
    // Keys: how many of the script's keys, taken in order; Wait, At:
    // milliseconds; Screen, Attrs, Picture: the output's number.
    std::uint32_t value = 0;
};

class Script {
public:
    void AddKey(std::uint8_t key);
    void AddMouse(int column, int row, unsigned buttons);
    // A Wait or an At.
    void AddPause(ScriptEvent::Kind kind, std::int64_t milliseconds);
    // A Screen, Attrs or Picture line: the file and the script's line.
    void AddOutput(ScriptEvent::Kind kind, std::string_view path, int line);

    const std::vector<ScriptEvent>& Events() const { return events_; }
    // The keys of every Keys event, in order.
    std::string_view Keys() const { return keys_; }
    std::string_view OutputPath(std::uint32_t output) const;
    int OutputLine(std::uint32_t output) const;

private:
    struct Output {
        std::uint32_t line;
        std::uint32_t pathEnd;  // the path ends there in paths_, and begins where the one before ends
    };
    std::vector<ScriptEvent> events_;
    std::string keys_;
    std::string paths_;
    std::vector<Output> outputs_;
};

struct ScriptError {
    int line = 0;
    std::string reason;
};

struct ParsedScript {
    Script script;  // empty on an error
    std::optional<ScriptError> error;
};

ParsedScript ParseScript(std::string_view text);

}  // namespace orben
