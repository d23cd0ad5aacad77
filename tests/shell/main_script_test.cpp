// Test kind: script
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>

#include "child_process.hpp"
#include "scenario.hpp"
#include "small_disk.hpp"
#include "temporary_files.hpp"

namespace orben::test {
namespace {

// An error on the last line must stop the valid `enter` before it too, so the script has to be
// checked whole before its first event is played.
TEST(ScriptMode, BadScriptIsRefusedBeforeAnythingRuns) {
    Scenario scenario;
    const RunResult result = scenario.Run("enter\n\nfly away\n");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.errors.find("script.txt:3:"), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find("unbekannter Befehl 'fly'"), std::string::npos) << result.errors;
    // Nothing ran: none of the configuration files was created.
    for (const char* name : {"farben.col", "time.cfg", "ao40.cfg", "Rotor.cfg"})
        EXPECT_FALSE(std::filesystem::exists(scenario.Dir() / name)) << name;
}

TEST(ScriptMode, BadArgumentsExitTwo) {
    struct Case {
        std::vector<std::string> arguments;
        // A part of the expected message; it is searched for, so the program may print more around
        // it.
        const char* message;
    };
    // The two clock cases differ in kind: 2024-02-30 has the right form but names no real day,
    // while `tomorrow` has no time form at all. Both must give the same message.
    const Case cases[] = {
        {{"--script", "missing.txt"}, "kann das Skript missing.txt nicht lesen: Datei oder Verzeichnis nicht gefunden"},
        {{"--script"}, "orben: --script braucht einen Wert"},
        {{"--script", "s.txt", "--clock", "2024-02-30T00:00:00"}, "falsche Startzeit bei --clock"},
        {{"--script", "s.txt", "--clock", "tomorrow"}, "falsche Startzeit bei --clock"},
        {{"--script", "s.txt", "--frobnicate"}, "orben: unbekannte Option --frobnicate"},
        {{"--script", "s.txt", "--script", "s.txt"}, "orben: --script ist zweimal angegeben"},
        {{"--script", "s.txt", "--no-mouse-driver", "--no-mouse-driver"}, "--no-mouse-driver ist zweimal angegeben"},
        {{"--clock", "2024-03-05T10:20:30"}, "gelten nur mit --script"},
    };
    for (const auto& c : cases) {
        Scenario scenario;
        // Written for every case, so a command line naming s.txt fails for its options and not for
        // want of a script. Nothing creates missing.txt, which the first case relies on.
        scenario.WriteFile("s.txt", "enter\n");
        const RunResult result = scenario.RunRaw(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
    }
}

// The check page opens with its word after the options too.
TEST(ScriptMode, CheckAfterTheOptionsOpensTheCheckPage) {
    Scenario scenario;
    // The screen is taken at once, with no `at 2500` before it, so the check page must be the
    // first thing shown.
    scenario.WriteFile("s.txt", "screen list.txt\nesc\n");
    const RunResult result = scenario.RunRaw({"--script", "s.txt", "--clock", kFixedClock, "check"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_TRUE(scenario.ScreenFile("list.txt").Contains("Kern wählen"));
}

// A NUL byte in a script reaches the message as \x00, and the message is
// written whole, to its newline.
TEST(ScriptMode, ControlBytesInAScriptAreShownInTheMessage) {
    using namespace std::string_literals;
    struct Case {
        // A std::string, because a C string would end at the NUL: "esc\0\n" would shrink to the
        // valid command `esc` and the case would test nothing.
        std::string script;
        const char* message;
    };
    // The first two cases have the NUL in a command and in a file name. In the third the escape
    // byte is legal in a name, so the write fails on the absent directory and the path is merely
    // quoted; printed raw, ESC [2J would clear a terminal.
    const Case cases[] = {
        {"esc\0\n"s, "orben: script.txt:1: unbekannter Befehl 'esc\\x00'\n"},
        {"at 2500\nscreen menu\0.txt\nesc\n"s, "orben: script.txt:2: der Dateiname 'menu\\x00.txt' enthält ein NUL-Byte\n"},
        {"at 2500\nscreen gone/\x1b[2J.txt\nesc\n"s,
         "orben: script.txt:2: kann den Bildschirm nicht in gone/\\x1b[2J.txt schreiben: "
         "Datei oder Verzeichnis nicht gefunden\n"},
    };
    for (const Case& c : cases) {
        Scenario scenario;
        const RunResult result = scenario.Run(c.script);
        // Just non-zero, since the cases fail at different stages: an unknown command is refused
        // with 2, a screen that cannot be written ends the run with 1.
        EXPECT_NE(result.exitCode, 0) << c.message;
        // Compared whole, so a message cut at the NUL or lacking its newline fails.
        EXPECT_EQ(result.errors, c.message);
    }
}

// Every output a run writes, to a directory that does not exist: the run
// ends with exit 1, says which file and why, and leaves nothing behind.
TEST(ScriptMode, OutputThatCannotBeWrittenEndsTheRunWithExitOne) {
    struct Case {
        const char* script;
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {"screen gone/menu.txt\nesc\n", {}, "script.txt:1: kann den Bildschirm nicht in gone/menu.txt schreiben"},
        {"attrs gone/menu.attrs\nesc\n", {}, "script.txt:1: kann die Attribute nicht in gone/menu.attrs schreiben"},
        {"esc\npicture gone/p.svg\n", {}, "script.txt:2: kann das Bild nicht in gone/p.svg schreiben"},
        {"esc\n", {"--port-log", "gone/port.log"}, "kann das Port-Protokoll nicht in gone/port.log schreiben"},
        {"esc\n", {"--trace-files", "gone/trace.log"}, "kann das Dateiprotokoll nicht in gone/trace.log schreiben"},
    };
    for (const auto& c : cases) {
        Scenario scenario;
        const RunResult result = scenario.Run(c.script, c.arguments);
        EXPECT_EQ(result.exitCode, 1) << c.message << "\n" << result.errors;
        // The table holds the text up to the path; the reason is the same for all cases and is
        // added here.
        EXPECT_NE(result.errors.find(std::string(c.message) + ": Datei oder Verzeichnis nicht gefunden"),
                  std::string::npos)
            << result.errors;
        EXPECT_FALSE(std::filesystem::exists(scenario.Dir() / "gone")) << c.message;
    }
}

// A path the system refuses for a reason of its own: the message names the
// reason, and nothing is left beside what was there.
TEST(ScriptMode, AnOutputPathTheSystemRefusesIsReportedWithItsReason) {
    // 300 characters exceed the 255 bytes that common Linux file systems allow for one name.
    const std::string longName(300, 'n');
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {"plain/menu.txt", "ein Teil des Pfades ist kein Verzeichnis"},
        {"loop/menu.txt", "zu viele symbolische Verweise"},
        {longName + ".txt", "Dateiname zu lang"},
        {"folder", "ist ein Verzeichnis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Scenario scenario;
        scenario.WriteFile("plain", "a file\n");
        // The relative target resolves to the link itself, so following it never ends and the
        // system gives up with its own error.
        std::filesystem::create_symlink("loop", scenario.Dir() / "loop");
        std::filesystem::create_directory(scenario.Dir() / "folder");
        const RunResult result = scenario.Run("screen " + c.path + "\nesc\n");
        EXPECT_EQ(result.exitCode, 1) << result.errors;
        EXPECT_EQ(result.errors,
                  "orben: script.txt:1: kann den Bildschirm nicht in " + c.path + " schreiben: " + c.reason + "\n");
        EXPECT_EQ(scenario.ReadFile("plain"), "a file\n");
        EXPECT_TRUE(std::filesystem::is_empty(scenario.Dir() / "folder"));
        // is_symlink looks at the link without following it, which would fail on this loop.
        EXPECT_TRUE(std::filesystem::is_symlink(scenario.Dir() / "loop"));
        // Compared with an empty list rather than tested for emptiness, so a failure prints the
        // names left over.
        EXPECT_EQ(TemporaryFilesIn(scenario.Dir()), std::vector<std::string>{});
    }
}

// On a full disk a screen file is not cut short: an older one stays whole,
// and no new or temporary file is left beside it.
TEST(ScriptMode, OutputOnAFullDiskLeavesNoHalfWrittenFile) {
    Scenario scenario;
    const std::filesystem::path out = scenario.Dir() / "out";
    std::filesystem::create_directory(out);
    // Declared after the scenario and so destroyed before it, while the scenario still exists.
    const SmallDisk disk(out);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Reason();
    const std::string older = "an older screen\n";
    // The unnamed stream closes at the end of this statement, so the old text is on the disk
    // before Fill takes the remaining space.
    std::ofstream(out / "menu.txt") << older;
    disk.Fill();
    struct Case {
        const char* script;
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {"screen out/menu.txt\nesc\n", {}, "kann den Bildschirm nicht in out/menu.txt schreiben"},
        {"screen out/new.txt\nesc\n", {}, "kann den Bildschirm nicht in out/new.txt schreiben"},
        {"esc\n", {"--port-log", "out/port.log"}, "kann das Port-Protokoll nicht in out/port.log schreiben"},
    };
    // All cases share one scenario and one full disk, so whatever a case left in `out` would also
    // show up in the checks of the next.
    for (const auto& c : cases) {
        const RunResult result = scenario.Run(c.script, c.arguments);
        EXPECT_EQ(result.exitCode, 1) << c.message << "\n" << result.errors;
        EXPECT_NE(result.errors.find(std::string(c.message) + ": kein Platz mehr auf dem Datenträger"),
                  std::string::npos)
            << result.errors;
        EXPECT_EQ(scenario.ReadFile("out/menu.txt"), older);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(out)) names.push_back(entry.path().filename());
        // Directory order is unspecified, hence the sort. The expected list below must be in
        // sorted order too, with the filler's name before menu.txt.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{SmallDisk::kFiller, "menu.txt"})) << c.message;
    }
}

// The script is read up to 16 MiB; what is not a readable script of that
// size is refused before anything runs.
TEST(ScriptMode, ScriptIsReadUpToABound) {
    Scenario scenario;
    std::filesystem::create_directory(scenario.Dir() / "folder");
    {
        // The inner block closes the stream first; otherwise the buffered `esc` could reach the
        // file after it is resized.
        std::ofstream large(scenario.Dir() / "large.txt");
        large << "esc\n";
    }
    // 16,777,217 bytes, one more than 16 MiB. The file starts with a valid command, so its size is
    // what must get it refused.
    std::filesystem::resize_file(scenario.Dir() / "large.txt", (16u << 20) + 1);  // sparse
    struct Case {
        const char* script;
        int exitCode;
        const char* message;
    };
    // /dev/zero has no end and reports no useful size, so the bound has to hold on the bytes
    // actually read, not just on the file's stated length.
    const Case cases[] = {
        {"folder", 2, "das Skript folder ist ein Verzeichnis"},
        {"large.txt", 2, "das Skript large.txt ist größer als 16 MiB"},
        {"/dev/zero", 2, "das Skript /dev/zero ist größer als 16 MiB"},
        // Empty: the program starts and waits for a key that never comes.
        {"/dev/null", 3, "/dev/null: das Skript ist zu Ende, während das Programm auf eine Taste wartet"},
    };
    for (const auto& c : cases) {
        ChildOptions options;
        options.directory = scenario.Dir();
        options.arguments = {"--script", c.script, "--clock", kFixedClock};
        options.errorsFile = scenario.Dir() / "stderr.txt";
        // An unbounded read would eat memory fast: stop it long before that hurts.
        const ChildResult result = RunChild(options, [](pid_t pid) {
            std::ifstream status("/proc/" + std::to_string(pid) + "/status");
            // VmRSS is given in kB, so the limit is 256 MiB. substr(6) drops the label and stol
            // skips the blanks after it. A killed child has no exit code, so the Exited check
            // below fails.
            for (std::string line; std::getline(status, line);)
                if (line.rfind("VmRSS:", 0) == 0 && std::stol(line.substr(6)) > 256 * 1024) kill(pid, SIGKILL);
        });
        EXPECT_TRUE(result.Exited(c.exitCode)) << c.script << ": " << result.Describe();
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << c.script << ": " << result.errors;
        // 128 MiB, half the kill limit: a run that reads too much but ends by itself still fails
        // here.
        EXPECT_LT(result.peakResidentKb, 128 * 1024) << c.script;  // the bound, and room for a sanitizer
    }
}

}  // namespace
}  // namespace orben::test
