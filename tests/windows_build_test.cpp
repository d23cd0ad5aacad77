// The Windows build, run under wine: its command-line answers match the
// Linux build's, and its console device shows the program in a terminal.
// orben.exe comes from scripts/build-windows (or ORBEN_WINDOWS_EXE);
// WINEPREFIX names the prefix to use (scripts/test makes one per run).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tmux_session.hpp"

namespace orben::test {
namespace {

std::string WithoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

class WindowsBuild : public ::testing::Test {
protected:
    void SetUp() override {
        const char* exe = std::getenv("ORBEN_WINDOWS_EXE");
        exe_ = exe != nullptr && *exe != '\0' ? std::filesystem::path(exe)
                                              : std::filesystem::path(ORBEN_SOURCE_DIR) / "build-windows/orben.exe";
        if (!std::filesystem::exists(exe_)) GTEST_SKIP() << exe_ << " is not built (scripts/build-windows)";
        setenv("WINEDEBUG", "-all", 1);
    }

    static bool Installed(const std::string& program) {
        return RunCommand({"sh", "-c", "command -v " + program}).exitCode == 0;
    }

    std::filesystem::path exe_;
};

// Windows has these on every system; anything else would have to ship with
// orben.exe.
TEST_F(WindowsBuild, ImportsOnlyTheDllsOfWindowsItself) {
    const std::string objdump = "x86_64-w64-mingw32-objdump";
    if (!Installed(objdump)) GTEST_SKIP() << objdump << " is not installed (scripts/setup windows)";
    const CommandResult headers = RunCommand({objdump, "-p", exe_.string()});
    ASSERT_EQ(headers.exitCode, 0);
    std::vector<std::string> dlls;
    const std::string marker = "DLL Name: ";
    for (std::size_t at = headers.output.find(marker); at != std::string::npos;
         at = headers.output.find(marker, at + 1)) {
        const std::size_t begin = at + marker.size();
        dlls.push_back(headers.output.substr(begin, headers.output.find('\n', begin) - begin));
    }
    EXPECT_FALSE(dlls.empty()) << headers.output;
    for (const std::string& dll : dlls)
        EXPECT_TRUE(dll == "KERNEL32.dll" || dll == "msvcrt.dll" || dll == "USER32.dll") << dll;
}

TEST_F(WindowsBuild, CommandLineAnswersAsOnLinuxLineEndsAside) {
    if (!Installed("wine")) GTEST_SKIP() << "wine is not installed (scripts/setup windows)";
    const std::vector<std::vector<std::string>> commands = {
        {"--version"},
        {"--help"},
        {"calc", "toroid", "--al", "2150", "--l", "12.5", "--json"},
        {"calc", "unun", "--rin", "50", "--rout", "450", "--fmin", "1.8", "--json"},
        {"calc", "standard", "--rin", "50", "--fmin", "3.5", "--core", "FT240-43", "--json"},
        {"calc", "line", "--rin", "50", "--rout", "600", "--fmin", "7", "--json"},
        {"calc", "x2l", "--x", "200", "--f", "1.81", "--json"},
        {"calc", "check", "--core", "T200-2", "--turns", "20", "--power", "500", "--json"},
        {"calc", "check", "--turns", "3"},
        {"cores", "--json"},
        {"cores", "--kind", "iron-powder"},
    };
    for (const auto& arguments : commands) {
        std::vector<std::string> linux = {ORBEN_BINARY};
        std::vector<std::string> windows = {"wine", exe_.string()};
        linux.insert(linux.end(), arguments.begin(), arguments.end());
        windows.insert(windows.end(), arguments.begin(), arguments.end());
        const CommandResult want = RunCommand(linux);
        const CommandResult got = RunCommand(windows);
        const std::string what = arguments[0] + " " + (arguments.size() > 1 ? arguments[1] : "");
        EXPECT_EQ(want.exitCode, 0) << what;
        EXPECT_EQ(got.exitCode, want.exitCode) << what;
        EXPECT_FALSE(want.output.empty()) << what;
        EXPECT_EQ(WithoutCarriageReturns(got.output), want.output) << what;
    }
}

// Wine's console on a terminal takes a lone Esc byte as the start of a key
// sequence: two in one write are one Esc key.
const std::vector<std::string> kEscape = {"Escape", "Escape"};

// What the program prints is UTF-8; in a console it shows as such, umlauts
// included.
TEST_F(WindowsBuild, PrintedTextShowsItsUmlautsInAConsole) {
    if (!Installed("wine")) GTEST_SKIP() << "wine is not installed (scripts/setup windows)";
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    const std::string usage = RunCommand({ORBEN_BINARY, "--help"}).output;
    const std::size_t umlaut = usage.find("für");
    ASSERT_NE(umlaut, std::string::npos) << usage;
    const std::size_t begin = usage.rfind('\n', umlaut) + 1;
    const std::string line = usage.substr(begin, usage.find('\n', umlaut) - begin);
    const char* prefix = std::getenv("WINEPREFIX");
    const std::string environment =
        prefix != nullptr && *prefix != '\0' ? "WINEPREFIX=" + ShellQuote(prefix) + " " : std::string();
    TmuxSession session("env " + environment + "WINEDEBUG=-all wine " + ShellQuote(exe_.string()) +
                            " --help; echo \"exit=$?\"; exec sleep 600",
                        100, 60);
    ASSERT_TRUE(session.WaitForText("exit=0", std::chrono::seconds(60))) << session.Capture();
    EXPECT_NE(session.Capture().find(line), std::string::npos) << session.Capture();
}

TEST_F(WindowsBuild, ConsoleShowsTheMenuOpensAPromptAndEndsWithEsc) {
    if (!Installed("wine")) GTEST_SKIP() << "wine is not installed (scripts/setup windows)";
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("orben-wine-console-" + std::to_string(getpid()));
    const std::filesystem::path program = dir / "program";
    const std::filesystem::path current = dir / "current";
    const char* prefix = std::getenv("WINEPREFIX");
    const std::string environment =
        prefix != nullptr && *prefix != '\0' ? "WINEPREFIX=" + ShellQuote(prefix) + " " : std::string();
    struct Start {
        const char* what;
        std::string command;  // run in `current`
        std::filesystem::path files;
        // Wine turns a Ctrl+C typed on the terminal into a signal for the
        // shell as well, which ends `cmd /c` under the program: typed only
        // where the program has the console alone.
        bool ctrlC;
    };
    const Start starts[] = {
        // Started from a Unix shell, wine makes a console for the program
        // alone, as Explorer does for a double-click: the files go beside it.
        {"in a console of its own", "wine " + ShellQuote((program / "orben.exe").string()), program, true},
        // From a command prompt the console is the prompt's: the files go
        // into its current folder.
        {"from a command prompt", "wine cmd /c 'Z:" + (program / "orben.exe").string() + "'", current, false},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.what);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(current);
        std::filesystem::copy_file(exe_, program / "orben.exe");
        {
            TmuxSession session("cd " + ShellQuote(current.string()) + " && env " + environment +
                                "WINEDEBUG=-all " + start.command + "; echo \"exit=$?\"; exec sleep 600");
            // The menu waits for keys once the mouse pointer shows in its corner.
            ASSERT_TRUE(session.WaitFor(
                [](const std::string& screen) {
                    const std::size_t lastRow = screen.rfind('\n', screen.size() - 2);
                    return screen.find("Magnetisch") != std::string::npos && lastRow != std::string::npos &&
                           screen.compare(lastRow + 1, 1, "?") == 0;
                },
                std::chrono::seconds(60)))
                << session.Capture();
            const std::string menu = session.Capture();
            for (const char* text : {"╔═══════════╗", "UNUN für", "Reaktanz", "best. Z", "alle Z"})
                EXPECT_NE(menu.find(text), std::string::npos) << text << "\n" << menu;

            if (start.ctrlC) {
                // Ctrl+C is a key the menu does not know: the program goes on.
                session.SendKeys({"C-c"});
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                const std::string after = session.Capture();
                EXPECT_TRUE(after.find("exit=") == std::string::npos && after.find("Magnetisch") != std::string::npos)
                    << after;
            }

            // Wine's console on a terminal has been seen to drop a key typed
            // right after start; a key that shows nothing is typed again.
            bool prompt = false;
            for (int attempt = 0; attempt < 3 && !prompt; ++attempt) {
                session.SendKeys({"r"});
                prompt = session.WaitForText("Eingabe AL-Wert", std::chrono::seconds(3));
            }
            ASSERT_TRUE(prompt) << session.Capture();
            session.SendKeys(kEscape);
            EXPECT_TRUE(session.WaitForText("UNUN für")) << session.Capture();
            session.SendKeys(kEscape);
            EXPECT_TRUE(session.WaitForText("exit=0")) << session.Capture();
            // The user's screen is back: the program's frame is gone.
            EXPECT_EQ(session.Capture().find("╔═══"), std::string::npos) << session.Capture();
        }
        for (const char* name : {"farben.col", "time.cfg", "ao40.cfg", "Rotor.cfg"})
            EXPECT_TRUE(std::filesystem::exists(start.files / name)) << name;
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

}  // namespace
}  // namespace orben::test
