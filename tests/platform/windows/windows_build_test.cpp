// Test kind: windows
// The Windows build, run under wine: its command-line answers match the
// Linux build's, and its console device shows the program in a terminal.
// orben.exe comes from scripts/build-windows (or ORBEN_WINDOWS_EXE);
// WINEPREFIX names the prefix to use (scripts/test makes one per run).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "base/version.hpp"
#include "pe_resources.hpp"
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
        // The Linux runs see no measured cores of the tester's (a folder that is not there).
        setenv("XDG_DATA_HOME", (std::filesystem::temp_directory_path() / "orben-no-user-data").c_str(), 1);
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
        EXPECT_TRUE(dll == "KERNEL32.dll" || dll == "msvcrt.dll" || dll == "USER32.dll" || dll == "SHELL32.dll") << dll;
}

// Explorer shows the program's icon, and its version in the file's details.
TEST_F(WindowsBuild, CarriesItsIconAndTheVersionOfTheBuild) {
    const std::vector<PeResource> resources = ReadPeResources(exe_);
    const auto find = [&](std::uint32_t type, std::uint32_t id) -> const PeResource* {
        for (const PeResource& resource : resources)
            if (resource.type == type && (id == 0 || resource.id == id)) return &resource;
        return nullptr;
    };
    constexpr std::uint32_t kIcon = 3, kIconGroup = 14, kVersion = 16;

    const PeResource* version = find(kVersion, 0);
    ASSERT_NE(version, nullptr) << "no version information";
    const auto info = ParseVersionInformation(version->bytes);
    ASSERT_TRUE(info.has_value());
    std::array<std::uint16_t, 4> numbers{};
    std::sscanf(ORBEN_VERSION, "%hu.%hu.%hu", &numbers[0], &numbers[1], &numbers[2]);
    EXPECT_EQ(info->fileVersion, numbers);
    EXPECT_EQ(info->productVersion, numbers);
    const std::map<std::string, std::string> strings = {
        {"FileVersion", ORBEN_VERSION},
        {"ProductVersion", ORBEN_VERSION},
        {"ProductName", "ORBEN"},
        {"OriginalFilename", "orben.exe"},
        {"FileDescription", "ORBEN: UNUN- und Ringkernrechner für Funkamateure"},
    };
    for (const auto& [key, value] : strings) {
        const auto found = info->strings.find(key);
        ASSERT_NE(found, info->strings.end()) << key;
        EXPECT_EQ(found->second, value) << key;
    }

    const PeResource* group = find(kIconGroup, 0);
    ASSERT_NE(group, nullptr) << "no icon";
    std::vector<int> widths;
    for (const IconEntry& entry : ParseIconGroup(group->bytes)) {
        widths.push_back(entry.width);
        const PeResource* image = find(kIcon, entry.id);
        ASSERT_NE(image, nullptr) << "the icon image of " << entry.width << " pixels";
        EXPECT_EQ(image->bytes.size(), entry.size) << entry.width;
    }
    EXPECT_EQ(widths, (std::vector<int>{16, 32, 48}));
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

// A measured core goes to %APPDATA%\ORBEN, where `orben cores` finds it
// and --remove deletes it again.
TEST_F(WindowsBuild, KeepsMeasuredCoresInAppData) {
    if (!Installed("wine")) GTEST_SKIP() << "wine is not installed (scripts/setup windows)";
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("orben-windows-measure-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "duffy.s1p") << "# MHz Z RI R 50\n1 0.0032 0.1068\n";
    const std::string name = "WineBench" + std::to_string(getpid());
    const std::string exe = exe_.string();
    const CommandResult saved = RunCommand(
        {"wine", exe, "measure", "Z:" + (dir / "duffy.s1p").string(), "--core", "FT240-43", "--turns", "1", "--save", name});
    std::filesystem::remove_all(dir);
    ASSERT_EQ(saved.exitCode, 0) << saved.output;
    EXPECT_NE(saved.output.find("\\AppData\\Roaming\\ORBEN\\" + name + ".core"), std::string::npos) << saved.output;
    EXPECT_NE(saved.output.find("620.7  18.60"), std::string::npos) << saved.output;
    const CommandResult listed = RunCommand({"wine", exe, "cores", "--json"});
    EXPECT_NE(listed.output.find("\"name\":\"" + name + "\",\"measured\":true"), std::string::npos);
    EXPECT_EQ(RunCommand({"wine", exe, "cores", "--remove", name}).exitCode, 0);
    EXPECT_EQ(RunCommand({"wine", exe, "cores", "--json"}).output.find(name), std::string::npos);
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
    // The last line with an umlaut: the usage is longer than the console's rows.
    const std::size_t umlaut = usage.rfind("ü");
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

// The console device under wine in tmux, started from a folder: the menu,
// a prompt, Esc to the end, and the four files where they belong.
class WindowsConsole : public WindowsBuild {
protected:
    void SetUp() override {
        WindowsBuild::SetUp();
        if (IsSkipped()) return;
        if (!Installed("wine")) GTEST_SKIP() << "wine is not installed (scripts/setup windows)";
        if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
        const char* prefix = std::getenv("WINEPREFIX");
        if (prefix != nullptr && *prefix != '\0') {
            prefix_ = prefix;
            environment_ = "WINEPREFIX=" + ShellQuote(prefix) + " ";
        } else if (const char* home = std::getenv("HOME"); home != nullptr) {
            prefix_ = std::filesystem::path(home) / ".wine";
        } else {
            GTEST_SKIP() << "neither WINEPREFIX nor HOME is set: wine's prefix is unknown";
        }
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(program_);
        std::filesystem::create_directories(current_);
        std::filesystem::copy_file(exe_, program_ / "orben.exe");
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::permissions(dir_ / "read-only", std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(dir_, ignored);
    }

    // A folder as wine names it on drive Z:.
    static std::string OnDriveZ(const std::filesystem::path& folder) {
        std::string path = "Z:" + folder.string();
        std::replace(path.begin(), path.end(), '/', '\\');
        return path;
    }

    struct Start {
        const char* what;
        std::filesystem::path folder;  // the folder it is started in
        std::string command;
        std::filesystem::path files;   // where the four files must be
        // Wine turns a Ctrl+C typed on the terminal into a signal for the
        // shell as well, which ends `cmd /c` under the program: typed only
        // where the program has the console alone.
        bool ctrlC = false;
        // What the note before the title says, where the files are not in
        // the start folder; a key goes on.
        std::vector<std::string> note = {};
    };

    void StartInConsole(const Start& start) const {
        SCOPED_TRACE(start.what);
        {
            TmuxSession session("cd " + ShellQuote(start.folder.string()) + " && env " + environment_ +
                                "WINEDEBUG=-all " + start.command + "; echo \"exit=$?\"; exec sleep 600");
            if (!start.note.empty()) {
                ASSERT_TRUE(session.WaitForText("Weiter mit einer Taste.", std::chrono::seconds(60)))
                    << session.Capture();
                const std::string note = session.Capture();
                for (const std::string& text : start.note)
                    EXPECT_NE(note.find(text), std::string::npos) << text << "\n" << note;
                session.SendKeys({"Enter"});
            }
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
            EXPECT_TRUE(std::filesystem::exists(start.files / name)) << name << " in " << start.files;
    }

    const std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("orben-wine-console-" + std::to_string(getpid()));
    const std::filesystem::path program_ = dir_ / "program";
    const std::filesystem::path current_ = dir_ / "current";
    std::filesystem::path prefix_;
    std::string environment_;
};

TEST_F(WindowsConsole, ShowsTheMenuOpensAPromptAndEndsWithEscWithTheFilesInTheStartFolder) {
    const std::string exe = ShellQuote((program_ / "orben.exe").string());
    const Start starts[] = {
        // Started from a Unix shell, wine makes a console for the program
        // alone, as Windows does for a double-click, a shortcut or
        // `start /d`: the folder it starts in is the user's choice.
        {"in a console of its own", current_, "wine " + exe, current_, true},
        // From a command prompt the console is the prompt's.
        {"from a command prompt", current_, "wine cmd /c 'Z:" + (program_ / "orben.exe").string() + "'", current_},
        // A shortcut without a "Start in" folder starts a program in a
        // system folder: the files go beside orben.exe, and a note says so.
        {"in the Windows folder", prefix_ / "drive_c/windows", "wine " + exe, program_, false,
         {"im Systemordner", "C:\\windows\n", "liegen in", OnDriveZ(program_) + "\n"}},
    };
    for (const Start& start : starts) {
        StartInConsole(start);
        for (const char* name : {"farben.col", "time.cfg", "ao40.cfg", "Rotor.cfg"})
            std::filesystem::remove(start.files / name);
    }
    EXPECT_FALSE(std::filesystem::exists(prefix_ / "drive_c/windows/farben.col"));
}

// Started in a folder it cannot write, with orben.exe in Program Files, the
// program puts the files into %APPDATA%\ORBEN.
TEST_F(WindowsConsole, FromAReadOnlyFolderTheFilesGoIntoAppData) {
    const CommandResult echoed = RunCommand({"wine", "cmd", "/c", "echo %APPDATA%"});
    const std::string appData = echoed.output.substr(0, echoed.output.find_first_of("\r\n"));
    const CommandResult unix = RunCommand({"winepath", "-u", appData + "\\ORBEN"});
    ASSERT_EQ(unix.exitCode, 0) << appData;
    const std::filesystem::path files = unix.output.substr(0, unix.output.find('\n'));
    const std::filesystem::path readOnly = dir_ / "read-only";
    std::filesystem::create_directories(readOnly);
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::string runAs;
    if (std::ofstream(readOnly / "probe")) {
        // Root writes anywhere: the program runs without that right. Wine's
        // server opens the files, so it must start afresh without it too.
        std::filesystem::remove(readOnly / "probe");
        runAs = "setpriv --bounding-set -dac_override,-dac_read_search ";
        if (RunCommand({"sh", "-c", runAs + "touch " + ShellQuote((readOnly / "probe").string())}).exitCode == 0)
            GTEST_SKIP() << "a read-only folder is writable to this user, and setpriv cannot drop that right";
        if (RunCommand({"timeout", "30", "wineserver", "-w"}).exitCode != 0)
            GTEST_SKIP() << "a running wine server keeps the right to write anywhere";
    }
    const std::filesystem::path installed = prefix_ / "drive_c/Program Files/ORBEN";
    std::filesystem::remove_all(files);
    std::filesystem::create_directories(installed);
    std::filesystem::copy_file(exe_, installed / "orben.exe", std::filesystem::copy_options::overwrite_existing);

    StartInConsole({"in a read-only folder", readOnly,
                    runAs + "wine 'C:\\Program Files\\ORBEN\\orben.exe'", files, false,
                    {"im Ordner", OnDriveZ(readOnly) + "\n", "kann dort keine Dateien anlegen", "liegen in",
                     appData + "\\ORBEN\n"}});
    EXPECT_TRUE(std::filesystem::is_empty(readOnly));
    EXPECT_FALSE(std::filesystem::exists(installed / "farben.col"));
    std::error_code ignored;
    std::filesystem::remove_all(files, ignored);
    std::filesystem::remove_all(installed, ignored);
}

}  // namespace
}  // namespace orben::test
