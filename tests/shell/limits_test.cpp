// Test kind: script
// The program at the limits a user's system sets: a file-size limit
// (ulimit -f) on every file it writes, and a reader of its output that has
// gone (`orben cores | head`). Each ends with a message that names what
// could not be written and exit code 1, or quietly, never by a signal, and
// leaves no file half-written and no temporary file behind.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

// The files in the directory and below it (not the folders), sorted.
std::vector<std::string> NamesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (!entry.is_directory()) names.push_back(std::filesystem::relative(entry.path(), dir).string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

struct LimitedRun {
    std::optional<int> exitCode;  // -N: ended by signal N; nothing: the shell did not say
    std::string messages;
};

// Runs orben under `ulimit LIMIT` (-f 512-byte blocks of a file, -v KiB
// of address space), its standard output into `output` ("" for /dev/null).
// Its messages come through a pipe, which no file-size limit touches.
LimitedRun RunUnderLimit(const Scenario& scenario, const std::string& limit, const std::vector<std::string>& arguments,
                         const std::string& output = "") {
    std::string program = "exec " + Quoted(ORBEN_BINARY);
    for (const std::string& argument : arguments) program += " " + Quoted(argument);
    program += " >" + Quoted(output.empty() ? "/dev/null" : output);
    // The limit holds in the subshell only; its exit code follows the messages.
    const std::string command =
        "{ (ulimit " + limit + " && " + program + "); echo \"exit=$?\"; } 2>&1 | cat";
    ChildOptions options;
    options.program = "/bin/sh";
    options.directory = scenario.Dir();
    options.arguments = {"-c", command};
    // Where measured cores go; and a coverage build's counts, which a
    // file-size limit would cut short and so spoil for every later run.
    const std::filesystem::path counts = scenario.Dir().string() + ".counts";
    options.environment = {"XDG_DATA_HOME=" + scenario.DataHome().string(), "GCOV_PREFIX=" + counts.string()};
    options.outputFile = scenario.Dir().parent_path() / (scenario.Dir().filename().string() + ".out");
    const ChildResult result = RunChild(options);
    std::filesystem::remove(options.outputFile);
    std::filesystem::remove_all(counts);
    LimitedRun run;
    const std::size_t at = result.output.rfind("exit=");
    if (!result.Exited(0) || at == std::string::npos) return run;
    const int status = std::stoi(result.output.substr(at + 5));
    run.exitCode = status > 128 ? -(status - 128) : status;
    run.messages = result.output.substr(0, at);
    return run;
}

TEST(Limits, AFileSizeLimitIsReportedAndLeavesNoFileBehind) {
    struct Case {
        const char* name;
        const char* script;  // nullptr: no script file
        std::vector<std::string> arguments;
        int blocks;          // the limit, in 512-byte blocks
        const char* output;  // standard output goes there ("": /dev/null)
        int exitCode;
        const char* message;                  // how the messages end ("": there are none)
        std::vector<std::string> remaining;  // what the directory holds afterwards
        const char* file = "script.txt";      // where `script` goes
    };
    constexpr const char* kSweep = "# MHz Z RI R 50\n1 0.0032 0.1068\n2 0.01 0.2\n";
    // Two blocks hold the configuration files (at most 32 bytes) and the
    // messages, but no screen (2025 bytes and more).
    const std::vector<std::string> kScriptAndFiles = {"Rotor.cfg", "ao40.cfg", "farben.col", "script.txt",
                                                      "time.cfg"};
    const Case cases[] = {
        {"configuration files", "esc\n", {"--script", "script.txt"}, 0, "", 0, "", {"script.txt"}},
        {"script screen", "screen out.txt\nesc\n", {"--script", "script.txt"}, 2, "", 1,
         "orben: script.txt:1: kann den Bildschirm nicht in out.txt schreiben: Datei zu groß\n", kScriptAndFiles},
        {"script attributes", "attrs out.txt\nesc\n", {"--script", "script.txt"}, 2, "", 1,
         "orben: script.txt:1: kann die Attribute nicht in out.txt schreiben: Datei zu groß\n", kScriptAndFiles},
        {"script picture", "at 2500\npicture out.svg\nesc\n", {"--script", "script.txt"}, 2, "", 1,
         "orben: script.txt:2: kann das Bild nicht in out.svg schreiben: Datei zu groß\n", kScriptAndFiles},
        {"port log", "esc\n", {"--script", "script.txt", "--port-log", "port.log"}, 0, "", 1,
         "orben: kann das Port-Protokoll nicht in port.log schreiben: Datei zu groß\n", {"script.txt"}},
        {"file trace", "esc\n", {"--script", "script.txt", "--trace-files", "trace.log"}, 0, "", 1,
         "orben: kann das Dateiprotokoll nicht in trace.log schreiben: Datei zu groß\n", {"script.txt"}},
        {"check picture", nullptr, {"calc", "check", "--svg", "check.svg"}, 8, "", 1,
         "orben calc check: das Bild check.svg lässt sich nicht schreiben: Datei zu groß\n", {}},
        // Standard output into a file: the shell made the file, the program
        // says it could not fill it.
        {"check text", nullptr, {"calc", "check"}, 1, "check.txt", 1,
         "orben: kann nicht auf die Standardausgabe schreiben: Datei zu groß\n", {"check.txt"}},
        {"core list", nullptr, {"cores", "--json"}, 1, "cores.json", 1,
         "orben: kann nicht auf die Standardausgabe schreiben: Datei zu groß\n", {"cores.json"}},
        {"help", nullptr, {"--help"}, 1, "help.txt", 1,
         "orben: kann nicht auf die Standardausgabe schreiben: Datei zu groß\n", {"help.txt"}},
        // A measured core: its picture, its record in the user's folder, its figures.
        {"measured picture", kSweep, {"measure", "sweep.s1p", "--core", "FT240-43", "--turns", "1", "--svg", "m.svg"}, 4,
         "", 1, "orben measure: das Bild m.svg lässt sich nicht schreiben: Datei zu groß\n", {"sweep.s1p"},
         "sweep.s1p"},
        {"measured core saved", kSweep,
         {"measure", "sweep.s1p", "--core", "FT240-43", "--turns", "1", "--save", "mine"}, 0, "", 1,
         "/orben/mine.core nicht schreiben: Datei zu groß\n", {"sweep.s1p"}, "sweep.s1p"},
        {"measured figures", kSweep, {"measure", "sweep.s1p", "--core", "FT240-43", "--turns", "1"}, 0, "m.txt", 1,
         "orben: kann nicht auf die Standardausgabe schreiben: Datei zu groß\n", {"m.txt", "sweep.s1p"},
         "sweep.s1p"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario scenario;
        if (c.script) scenario.WriteFile(c.file, c.script);
        const LimitedRun run = RunUnderLimit(scenario, "-f " + std::to_string(c.blocks), c.arguments, c.output);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.messages;
        if (*c.message == '\0') {
            EXPECT_EQ(run.messages, "");
        } else {
            EXPECT_TRUE(run.messages.ends_with(c.message)) << run.messages;
        }
        EXPECT_EQ(NamesIn(scenario.Dir()), c.remaining);
    }
}

// A file that is there keeps its content when its replacement does not fit.
TEST(Limits, AFileThatIsThereStaysAsItWas) {
    Scenario scenario;
    scenario.WriteFile("script.txt", "esc\nscreen out.txt\n");
    scenario.WriteFile("out.txt", "the screen before\n");
    const LimitedRun run = RunUnderLimit(scenario, "-f 2", {"--script", "script.txt"});
    EXPECT_EQ(run.exitCode, 1) << run.messages;
    EXPECT_EQ(scenario.ReadFile("out.txt"), "the screen before\n");
}

// ---------------------------------------------------------------- memory

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#if defined(ORBEN_COVERAGE)
constexpr bool kCounted = true;
#else
constexpr bool kCounted = false;
#endif

constexpr std::size_t kLargeScript = 15u << 20;  // below the 16 MiB a script may have

// About 15 MiB of the line, and a bad line at the end, so that the whole
// file is parsed and nothing runs.
std::string LinesThenABadOne(const std::string& line) {
    std::string script;
    script.reserve(kLargeScript + 16);
    while (script.size() + line.size() <= kLargeScript) script += line;
    return script + "bogus\n";
}

std::string OneTypeLine() { return "type " + std::string(kLargeScript - 6, 'a') + "\n"; }

// A script is held in memory in about its own size, however its lines hold
// their events: at most about three and a half times it while it is read
// and parsed, whatever the lines. Before, a `type` line of 15 MiB took
// about 1 GB.
TEST(Limits, AScriptIsHeldInAboutItsOwnSize) {
    struct Case {
        const char* name;
        std::string (*script)();  // made only for its run: the child starts as a copy of this process
        int exitCode;
    };
    const Case cases[] = {
        // Its keys run out in the main menu: exit code 3.
        {"one type line", OneTypeLine, 3},
        {"key lines", [] { return LinesThenABadOne("esc\n"); }, 2},
        {"clock lines", [] { return LinesThenABadOne("at 0\n"); }, 2},
        {"pauses", [] { return LinesThenABadOne("wait 0\n"); }, 2},
        {"mouse lines", [] { return LinesThenABadOne("mouse 1 1 0\n"); }, 2},
        {"output lines", [] { return LinesThenABadOne("attrs a\n"); }, 2},
    };
    const long boundKb = static_cast<long>(kLargeScript / 1024) * 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario scenario;
        scenario.WriteFile("script.txt", c.script());
        ChildOptions options;
        options.directory = scenario.Dir();
        options.arguments = {"--script", "script.txt"};
        options.errorsFile = scenario.Dir() / "errors.txt";
        options.timeLimit = std::chrono::seconds(120);
        const ChildResult result = RunChild(options);
        EXPECT_TRUE(result.Exited(c.exitCode)) << result.Describe() << "\n" << result.errors;
        // A sanitizer keeps what is freed for a while: its figure says nothing.
        if (!kSanitized) {
            EXPECT_LT(result.peakResidentKb, boundKb);
        }
    }
}

// Under an address-space limit: the 15 MiB script of one `type` line runs
// where the limit leaves room for it (it used to need about 1 GB), and
// where memory runs out, the program says so in German and ends with exit
// code 1, never with "terminate called" and a signal.
TEST(Limits, MemoryThatRunsOutEndsTheRunWithAMessage) {
    if (kSanitized) GTEST_SKIP() << "a sanitizer build reserves more address space than any limit leaves";
    if (kCounted) GTEST_SKIP() << "the coverage build, unoptimised and linked to shared libraries, needs more room "
                                  "and time than these limits leave";
    struct Case {
        const char* name;
        const char* kilobytes;  // the limit of `ulimit -v`
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {"room", "600000", 3, "das Skript ist zu Ende, während das Programm auf eine Taste wartet\n"},
        {"too little for the parsed script", "40000", 1, "orben: nicht genug Arbeitsspeicher\n"},
        {"too little to read the script", "16000", 1, "orben: nicht genug Arbeitsspeicher\n"},
    };
    Scenario scenario;
    scenario.WriteFile("script.txt", OneTypeLine());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LimitedRun run = RunUnderLimit(scenario, std::string("-v ") + c.kilobytes, {"--script", "script.txt"});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.messages;
        EXPECT_TRUE(run.messages.ends_with(c.message)) << run.messages;
    }
}

// ---------------------------------------------------------------- closed pipe

// `orben cores | head -1`: the reader has gone before the program writes.
// It ends with exit code 1, quietly (what it was asked for is not wanted
// any more), where the signal of a closed pipe would have ended it.
TEST(Limits, AReaderThatHasGoneEndsACommandQuietly) {
    const std::vector<std::string> commands[] = {
        {"cores"}, {"cores", "--json"}, {"calc", "check"}, {"calc", "check", "--json"},
        {"calc", "toroid"}, {"calc", "--help"}, {"--help"}, {"--version"},
        {"measure", "sweep.s1p", "--core", "FT240-43", "--turns", "1"},
    };
    for (const auto& arguments : commands) {
        SCOPED_TRACE(arguments.back());
        Scenario scenario;
        scenario.WriteFile("sweep.s1p", "# MHz Z RI R 50\n1 0.0032 0.1068\n");
        ChildOptions options;
        options.directory = scenario.Dir();
        options.arguments = arguments;
        options.outputReaderGone = true;
        options.errorsFile = scenario.Dir() / "errors.txt";
        const ChildResult result = RunChild(options);
        EXPECT_TRUE(result.Exited(1)) << result.Describe();
        EXPECT_EQ(result.errors, "");
    }
}

}  // namespace
}  // namespace orben::test
