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
        if (!script.script.Events().empty() || script.error->line < 1 || script.error->line > lines ||
            script.error->reason.empty())
            std::abort();
        return 0;
    }
    // Every key of the file is taken by one Keys event, and no more keys
    // are held than the file has bytes.
    std::size_t keys = 0;
    for (const auto& event : script.script.Events()) {
        using Kind = orben::ScriptEvent::Kind;
        switch (event.kind) {
            case Kind::Mouse:
                if (event.column < 1 || event.column > 80 || event.row < 1 || event.row > 25 || event.buttons > 7)
                    std::abort();
                break;
            case Kind::Wait:
            case Kind::At:
                break;
            case Kind::Screen:
            case Kind::Attrs:
            case Kind::Picture: {
                const int line = script.script.OutputLine(event.value);
                if (script.script.OutputPath(event.value).empty() || line < 1 || line > lines) std::abort();
                break;
            }
            case Kind::Keys:
                if (event.value == 0) std::abort();
                keys += event.value;
                break;
        }
    }
    if (keys != script.script.Keys().size() || keys > size) std::abort();
    return 0;
}
