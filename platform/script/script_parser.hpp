// The script of `orben --script FILE`: one event per line. Parsing is pure
// so the whole file is checked before anything runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orben {

struct ScriptEvent {
    enum class Kind { Key, Mouse, Wait, At, Screen, Attrs, Picture };
    Kind kind = Kind::Key;
    int line = 0;
    std::uint8_t key = 0;               // Key
    int column = 0, row = 0;            // Mouse
    unsigned buttons = 0;               // Mouse
    std::int64_t milliseconds = 0;      // Wait, At
    std::string path;                   // Screen, Attrs, Picture
};

struct ScriptError {
    int line = 0;
    std::string reason;
};

struct ParsedScript {
    std::vector<ScriptEvent> events;
    std::optional<ScriptError> error;
};

ParsedScript ParseScript(std::string_view text);

}  // namespace orben
