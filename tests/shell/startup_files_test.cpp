// Test kind: script
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "child_process.hpp"
#include "little_endian_words.hpp"
#include "page_checks.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

// Esc leaves the main menu; the captures run at exit.
constexpr const char* kCaptureAtExit = "esc\nscreen end.txt\nattrs end.attrs\n";

void ExpectPlainExitScreen(const Scenario& scenario) {
    const Screen screen = scenario.ScreenFile("end.txt");
    const Attributes attrs = scenario.AttrsFile("end.attrs");
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(screen.Row(row), std::string(80, ' ')) << row;
        for (int column = 1; column <= 80; ++column) ASSERT_EQ(attrs.At(column, row), 0x07) << column << "," << row;
    }
}

TEST(StartupFiles, MissingFilesAreCreatedColoursFirst) {
    Scenario scenario;
    const RunResult result = scenario.Run(kCaptureAtExit, {"--trace-files", "trace.log"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(scenario.ReadFile("farben.col"), std::string("\x0E\x01", 2));
    EXPECT_EQ(scenario.ReadFile("time.cfg"), std::string(8, '\0'));
    const std::string trace = scenario.ReadFile("trace.log");
    const auto colours = trace.find("write farben.col\n");
    const auto time = trace.find("write time.cfg\n");
    ASSERT_NE(colours, std::string::npos) << trace;
    ASSERT_NE(time, std::string::npos) << trace;
    EXPECT_LT(colours, time);
    ExpectPlainExitScreen(scenario);
}

TEST(StartupFiles, AllFourAreCreatedOnceInStartUpOrder) {
    Scenario scenario;
    const RunResult result = scenario.Run("esc\n", {"--trace-files", "trace.log"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(scenario.ReadFile("trace.log"),
              "write Rotor.cfg\nwrite ao40.cfg\nwrite farben.col\nwrite time.cfg\n");
}

// The first frame does not wait for the disk: the title is up before the
// four files are made, within its two seconds. A screen taken at the first
// frame into a fifo holds the program in open(); none of the files is
// there yet. By the menu all four are, in their order and with their bytes.
TEST(StartupFiles, TheTitleIsShownBeforeTheFilesAreCreated) {
    Scenario scenario;
    ASSERT_EQ(mkfifo((scenario.Dir() / "title.fifo").c_str(), 0600), 0);
    scenario.WriteFile("script.txt", "at 0\nscreen title.fifo\nat 2500\nscreen menu.txt\nesc\n");
    ChildOptions options;
    options.directory = scenario.Dir();
    options.arguments = {"--script", "script.txt", "--clock", kFixedClock, "--trace-files", "trace.log"};
    options.errorsFile = scenario.Dir() / "errors.txt";
    bool held = false;
    std::vector<std::string> thereAtTheTitle;
    std::string title;
    const ChildResult result = RunChild(options, [&](pid_t pid) {
        if (held || !WaitsForFifo(pid)) return;
        held = true;
        for (const char* name : {"Rotor.cfg", "ao40.cfg", "farben.col", "time.cfg", "trace.log"})
            if (std::filesystem::exists(scenario.Dir() / name)) thereAtTheTitle.emplace_back(name);
        const int fd = open((scenario.Dir() / "title.fifo").c_str(), O_RDONLY);
        if (fd < 0) return;
        char buffer[4096];
        for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) title.append(buffer, static_cast<std::size_t>(got));
        close(fd);
    });
    ASSERT_TRUE(result.Exited(0)) << result.Describe() << "\n" << result.errors;
    ASSERT_TRUE(held) << "the program never stopped at the title";
    EXPECT_EQ(thereAtTheTitle, std::vector<std::string>{}) << "files made before the first frame";
    EXPECT_NE(title.find("█"), std::string::npos) << title;
    EXPECT_TRUE(ShowsMainMenu(scenario.ScreenFile("menu.txt")));
    EXPECT_EQ(scenario.ReadFile("trace.log"),
              "write Rotor.cfg\nwrite ao40.cfg\nwrite farben.col\nwrite time.cfg\n");
    EXPECT_EQ(scenario.ReadFile("farben.col"), std::string("\x0E\x01", 2));
    EXPECT_EQ(scenario.ReadFile("time.cfg"), std::string(8, '\0'));
    EXPECT_EQ(scenario.ReadFile("Rotor.cfg"), Words({0, 0, 0, 0, 5}));
}

TEST(StartupFiles, ExistingFilesAreReadNotWritten) {
    Scenario scenario;
    scenario.WriteFile("farben.col", "\x0F");
    scenario.WriteFile("time.cfg", "abc");
    scenario.WriteFile("Rotor.cfg", std::string(10, '\0'));
    scenario.WriteFile("ao40.cfg", std::string(32, '\0'));
    const RunResult result = scenario.Run(kCaptureAtExit, {"--trace-files", "trace.log"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(scenario.ReadFile("farben.col"), "\x0F");
    EXPECT_EQ(scenario.ReadFile("time.cfg"), "abc");
    EXPECT_FALSE(std::filesystem::exists(scenario.Dir() / "trace.log")) << "nothing was written";
}

TEST(StartupFiles, DirectoriesInTheirPlaceStopNothing) {
    Scenario scenario;
    std::filesystem::create_directory(scenario.Dir() / "farben.col");
    std::filesystem::create_directory(scenario.Dir() / "time.cfg");
    const RunResult result = scenario.Run(kCaptureAtExit);
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    EXPECT_TRUE(std::filesystem::is_directory(scenario.Dir() / "farben.col"));
    EXPECT_TRUE(std::filesystem::is_directory(scenario.Dir() / "time.cfg"));
    ExpectPlainExitScreen(scenario);
}

mode_t PermissionsOf(const std::filesystem::path& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) return 0;
    return info.st_mode & 0777;
}

enum class Start { MainMenu, CheckPage, ColourDialog };

// A run with both logs, started as `orben`, `orben check` or `orben cfg`.
RunResult RunFrom(Scenario& scenario, Start start, const std::string& script) {
    scenario.WriteFile("script.txt", script);
    std::vector<std::string> arguments;
    if (start == Start::CheckPage) arguments.push_back("check");
    arguments.insert(arguments.end(), {"--script", "script.txt", "--clock", kFixedClock, "--trace-files",
                                       "trace.log", "--port-log", "ports.log"});
    if (start == Start::ColourDialog) arguments.push_back("cfg");
    return scenario.RunRaw(arguments);
}

// A file the program rewrites keeps the permissions it had.
TEST(StartupFiles, RewrittenFilesKeepTheirPermissions) {
    struct Case {
        const char* name;
        std::string before;
        mode_t mode;
        bool colourDialog;  // started with "cfg", the dialog choosing B
        std::string after;
    };
    const Case cases[] = {
        {"Rotor.cfg", Words({2, 7}), 0600, false, Words({2, 7, 0, 0, 5})},
        {"Rotor.cfg", "", 0640, false, Words({0, 0, 0, 0, 5})},
        {"Rotor.cfg", Words({1}), 0604, false, Words({1, 0, 0, 0, 5})},
        {"farben.col", std::string("\x0F\x03", 2), 0600, true, std::string("\x0F\x06", 2)},  // brown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.mode));
        Scenario scenario;
        scenario.WriteFile(c.name, c.before);
        std::filesystem::permissions(scenario.Dir() / c.name, static_cast<std::filesystem::perms>(c.mode));
        const Start start = c.colourDialog ? Start::ColourDialog : Start::MainMenu;
        const RunResult result = RunFrom(scenario, start, c.colourDialog ? "type b\nesc\n" : "esc\n");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_EQ(scenario.ReadFile(c.name), c.after);
        EXPECT_NE(scenario.ReadFile("trace.log").find(std::string("write ") + c.name + "\n"), std::string::npos);
        EXPECT_EQ(PermissionsOf(scenario.Dir() / c.name), c.mode);
    }
}

// A Rotor.cfg too short to hold the five words is completed, unless its
// owner has made it read-only: then it stays as it is, hard links and all,
// the missing words take their built-in values for this run, and the first
// screen says so until a key is pressed.
TEST(StartupFiles, AShortReadOnlyRotorFileStaysAndTheFirstScreenSaysSo) {
    struct Case {
        const char* what;
        std::string before;
        mode_t mode;
        Start start;
        bool note;
        std::string after;
    };
    const Case cases[] = {
        {"short, read-only", Words({2, 7}), 0444, Start::MainMenu, true, Words({2, 7})},
        {"empty, readable by its owner only", "", 0400, Start::MainMenu, true, ""},
        {"short, read-only, check page", Words({3}), 0444, Start::CheckPage, true, Words({3})},
        {"short, read-only, colour dialog", Words({1}), 0444, Start::ColourDialog, true, Words({1})},
        {"whole, read-only", Words({2, 7, 1, 2, 3}), 0444, Start::MainMenu, false, Words({2, 7, 1, 2, 3})},
        {"short, writable", Words({2, 7}), 0644, Start::MainMenu, false, Words({2, 7, 0, 0, 5})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario scenario;
        scenario.WriteFile("Rotor.cfg", c.before);
        std::filesystem::permissions(scenario.Dir() / "Rotor.cfg", static_cast<std::filesystem::perms>(c.mode));
        std::filesystem::create_hard_link(scenario.Dir() / "Rotor.cfg", scenario.Dir() / "rotor-link.cfg");
        // The first screen, a key for the note where there is one, then the
        // screen behind it, which must be what a run without the note shows.
        const std::string first = "screen first.txt\nattrs first.attrs\n";
        const std::string next = std::string("at 2500\nscreen next.txt\nattrs next.attrs\nesc\n") +
                                 (c.start == Start::ColourDialog ? "esc\n" : "");
        const RunResult result = RunFrom(scenario, c.start, first + (c.note ? "ext 72\n" : "") + next);
        ASSERT_EQ(result.exitCode, 0) << result.errors;

        const Screen screen = scenario.ScreenFile("first.txt");
        EXPECT_EQ(screen.Contains("Rotor.cfg ist zu kurz und schreibgeschützt: die Datei bleibt,"), c.note);
        EXPECT_EQ(screen.Contains("Weiter mit einer Taste"), c.note);
        EXPECT_EQ(scenario.ReadFile("Rotor.cfg"), c.after);
        EXPECT_EQ(PermissionsOf(scenario.Dir() / "Rotor.cfg"), c.mode);
        EXPECT_EQ(std::filesystem::equivalent(scenario.Dir() / "Rotor.cfg", scenario.Dir() / "rotor-link.cfg"),
                  c.after == c.before)
            << "only a rewrite parts the two names";
        const bool written = std::filesystem::exists(scenario.Dir() / "trace.log") &&
                             scenario.ReadFile("trace.log").find("write Rotor.cfg\n") != std::string::npos;
        EXPECT_EQ(written, c.after != c.before);
        // The port the words read name, set low twice as always.
        const std::string reset = "lpt " + std::to_string(c.before.empty() ? 0 : int{c.before[0]}) + " 0\n";
        EXPECT_EQ(scenario.ReadFile("ports.log"), reset + reset);

        // Behind the note, the run goes on as one without it.
        Scenario plain;
        plain.WriteFile("Rotor.cfg", c.before + Words({0, 0, 0, 0, 5}).substr(c.before.size()));
        ASSERT_EQ(RunFrom(plain, c.start, first + next).exitCode, 0);
        EXPECT_EQ(scenario.ReadFile("next.txt"), plain.ReadFile("next.txt"));
        EXPECT_EQ(scenario.ReadFile("next.attrs"), plain.ReadFile("next.attrs"));
        if (!c.note) {
            EXPECT_EQ(scenario.ReadFile("first.txt"), plain.ReadFile("first.txt"));
            EXPECT_EQ(scenario.ReadFile("first.attrs"), plain.ReadFile("first.attrs"));
        }
    }
}

}  // namespace
}  // namespace orben::test
