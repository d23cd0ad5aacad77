// Test kind: script
// Bytes that would drive a terminal (escape sequences, other control
// characters, malformed UTF-8), brought into a message by every way a
// message can quote them: a script line, an option, a value, a file name,
// a core name, a measured sweep. The message shows them escaped and is written whole; nothing
// of it can clear the screen, set the title or switch screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/cp437.hpp"
#include "child_process.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

// The first byte of `text` a terminal would take as a command or could
// misread (a control character but the line end, DEL, a C1 control,
// malformed UTF-8), or npos.
std::size_t FirstObeyedByte(const std::string& text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const auto c = cp437::DecodeUtf8(text, pos);
        if (!c || (*c < 0x20 && *c != '\n') || (*c >= 0x7F && *c <= 0x9F)) return start;
    }
    return std::string::npos;
}

struct Hostile {
    const char* name;
    std::string bytes;
    std::string shown;  // as a message shows them
};

const std::vector<Hostile>& HostileBytes() {
    static const std::vector<Hostile> hostile = {
        {"clear and title", "\x1b[2J\x1b]0;pwned\x07", "\\x1b[2J\\x1b]0;pwned\\x07"},
        {"alternate screen", "\x1b[?1049h", "\\x1b[?1049h"},
        {"8-bit CSI", "\x9b" "2J", "\\x9b2J"},
        {"C1 CSI in UTF-8", "\xc2\x9b" "1049h", "\\xc2\\x9b1049h"},
        {"carriage return and backspace", "a\rb\x08", "a\\x0db\\x08"},
        {"malformed UTF-8", "\xff\xc0\xaf", "\\xff\\xc0\\xaf"},
    };
    return hostile;
}

// One way into a message: the arguments (and the file, when there is one)
// that make the program quote `bytes`.
struct MessagePath {
    const char* name;
    int exitCode;
    std::vector<std::string> (*arguments)(const std::string& bytes);
    std::string (*script)(const std::string& bytes);  // the file's bytes ("": none)
    const char* file = "script.txt";
    // The message quotes the bytes; without, it describes the first one
    // itself (a Touchstone file's "das Byte '\x1B'").
    bool quotes = true;
};

std::string NoScript(const std::string&) { return ""; }
std::vector<std::string> RunScript(const std::string&) { return {"--script", "script.txt"}; }
std::string Sweep(const std::string&) { return "# MHz Z RI R 50\n1 0.0032 0.1068\n"; }
std::vector<std::string> Measure(std::vector<std::string> more) {
    std::vector<std::string> arguments = {"measure", "sweep.s1p", "--core", "FT240-43", "--turns", "1"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

const MessagePath kPaths[] = {
    {"script: key code", 2, RunScript, [](const std::string& b) { return "key " + b + "\n"; }},
    {"script: command", 2, RunScript, [](const std::string& b) { return "esc\nbogus" + b + "\n"; }},
    {"script: mouse column", 2, RunScript, [](const std::string& b) { return "mouse " + b + " 1 1\n"; }},
    {"script: output file", 1, RunScript, [](const std::string& b) { return "screen missing/" + b + "\nesc\n"; }},
    {"script file name", 2, [](const std::string& b) { return std::vector<std::string>{"--script", "s" + b}; },
     NoScript},
    {"unknown option", 2, [](const std::string& b) { return std::vector<std::string>{"--bogus" + b}; }, NoScript},
    {"--clock", 2,
     [](const std::string& b) { return std::vector<std::string>{"--script", "script.txt", "--clock", b}; },
     [](const std::string&) { return std::string("esc\n"); }},
    {"--port-log", 1,
     [](const std::string& b) {
         return std::vector<std::string>{"--script", "script.txt", "--port-log", "missing/" + b};
     },
     [](const std::string&) { return std::string("esc\n"); }},
    {"--trace-files", 1,
     [](const std::string& b) {
         return std::vector<std::string>{"--script", "script.txt", "--trace-files", "missing/" + b};
     },
     [](const std::string&) { return std::string("esc\n"); }},
    {"calc: page", 2, [](const std::string& b) { return std::vector<std::string>{"calc", "toro" + b}; }, NoScript},
    {"calc: value", 2, [](const std::string& b) { return std::vector<std::string>{"calc", "toroid", "--al", b}; },
     NoScript},
    {"calc: option", 2, [](const std::string& b) { return std::vector<std::string>{"calc", "l2x", "--" + b}; },
     NoScript},
    {"calc: argument", 2, [](const std::string& b) { return std::vector<std::string>{"calc", "x2l", b}; },
     NoScript},
    {"check: core", 2,
     [](const std::string& b) { return std::vector<std::string>{"calc", "check", "--core", "FT" + b}; }, NoScript},
    {"check: turns", 2, [](const std::string& b) { return std::vector<std::string>{"calc", "check", "--turns", b}; },
     NoScript},
    {"check: picture file", 1,
     [](const std::string& b) { return std::vector<std::string>{"calc", "check", "--svg", "missing/" + b}; },
     NoScript},
    {"cores: material", 2, [](const std::string& b) { return std::vector<std::string>{"cores", "--material", b}; },
     NoScript},
    {"cores: kind", 2, [](const std::string& b) { return std::vector<std::string>{"cores", "--kind", b}; },
     NoScript},
    {"measure: file name", 2,
     [](const std::string& b) {
         return std::vector<std::string>{"measure", "s" + b + ".s1p", "--core", "FT240-43", "--turns", "1"};
     },
     NoScript},
    {"measure: core", 2,
     [](const std::string& b) {
         return std::vector<std::string>{"measure", "sweep.s1p", "--core", "FT" + b, "--turns", "1"};
     },
     Sweep, "sweep.s1p"},
    {"measure: name to save", 2, [](const std::string& b) { return Measure({"--save", b}); }, Sweep, "sweep.s1p"},
    {"measure: picture file", 1, [](const std::string& b) { return Measure({"--svg", "missing/" + b}); }, Sweep,
     "sweep.s1p"},
    {"measure: Touchstone data", 2, [](const std::string&) { return Measure({}); },
     [](const std::string& b) { return "# MHz Z RI R 50\n1 0.0032 " + b + "\n"; }, "sweep.s1p", false},
};

TEST(HostileMessages, EveryMessageShowsTheBytesEscapedAndWhole) {
    for (const MessagePath& path : kPaths) {
        for (const Hostile& hostile : HostileBytes()) {
            SCOPED_TRACE(std::string(path.name) + ", " + hostile.name);
            Scenario scenario;
            const std::string script = path.script(hostile.bytes);
            if (!script.empty()) scenario.WriteFile(path.file, script);
            ChildOptions options;
            options.directory = scenario.Dir();
            options.arguments = path.arguments(hostile.bytes);
            options.errorsFile = scenario.Dir() / "errors.bin";
            options.environment = {"XDG_DATA_HOME=" + scenario.DataHome().string()};
            const ChildResult result = RunChild(options);
            EXPECT_TRUE(result.Exited(path.exitCode)) << result.Describe() << "\n" << result.errors;
            EXPECT_EQ(FirstObeyedByte(result.errors), std::string::npos) << result.errors;
            if (path.quotes) {
                EXPECT_NE(result.errors.find(hostile.shown), std::string::npos) << result.errors;
            }
            ASSERT_FALSE(result.errors.empty());
            EXPECT_EQ(result.errors.back(), '\n') << result.errors;
        }
    }
}

// Bytes only a file can bring: a NUL in a script's word or file name, and
// a binary file given as the script.
TEST(HostileMessages, ScriptBytesNoArgumentCanHold) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string script;
        std::string shown;  // the part of the message that quotes the bytes
    };
    const Case cases[] = {
        {"NUL in a key code", "key 1\0" "2\n"s, "'1\\x002'"},
        // The message goes on after the NUL: the reason and the line end.
        {"NUL in an output file", "screen c\0d/x.txt\nesc\n"s, "c\\x00d/x.txt"},
        {"a program as the script", "\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\x01\0\0\0"s,
         "'\\x7fELF\\x02\\x01\\x01\\x00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario scenario;
        scenario.WriteFile("script.txt", c.script);
        ChildOptions options;
        options.directory = scenario.Dir();
        options.arguments = {"--script", "script.txt"};
        options.errorsFile = scenario.Dir() / "errors.bin";
        options.environment = {"XDG_DATA_HOME=" + scenario.DataHome().string()};
        const ChildResult result = RunChild(options);
        EXPECT_TRUE(result.Exited(1) || result.Exited(2)) << result.Describe();
        EXPECT_EQ(FirstObeyedByte(result.errors), std::string::npos) << result.errors;
        const std::size_t quoted = result.errors.find(c.shown);
        ASSERT_NE(quoted, std::string::npos) << result.errors;
        // One whole line: something after the quoted bytes, then its end.
        EXPECT_GT(result.errors.size(), quoted + c.shown.size() + 1) << result.errors;
        EXPECT_EQ(result.errors.find('\n'), result.errors.size() - 1) << result.errors;
    }
}

}  // namespace
}  // namespace orben::test
