// Any bytes as a script file: the parser either gives events whose fields
// lie in their documented ranges, or one error with a line inside the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/script/script_parser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const orben::ParsedScript script = orben::ParseScript(text);
    int lines = 1;
    for (const char c : text) lines += c == '\n';
    if (script.error) {
        if (!script.events.empty() || script.error->line < 1 || script.error->line > lines ||
            script.error->reason.empty())
            std::abort();
        return 0;
    }
    for (const auto& event : script.events) {
        if (event.line < 1 || event.line > lines) std::abort();
        using Kind = orben::ScriptEvent::Kind;
        switch (event.kind) {
            case Kind::Mouse:
                if (event.column < 1 || event.column > 80 || event.row < 1 || event.row > 25 || event.buttons > 7)
                    std::abort();
                break;
            case Kind::Wait:
            case Kind::At:
                if (event.milliseconds < 0) std::abort();
                break;
            case Kind::Screen:
            case Kind::Attrs:
            case Kind::Picture:
                if (event.path.empty()) std::abort();
                break;
            case Kind::Key:
                break;
        }
    }
    return 0;
}
