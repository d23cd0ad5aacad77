// Test kind: script
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "scenario.hpp"

namespace orben::test {
namespace {

const std::string kCaption = " Farben für Bildschirmhintergrund einstellen ";
const std::string kCyanOnWhite("\x0F\x03", 2);  // white text on cyan

struct ButtonOnScreen {
    int column, row;
    const char* firstLine;
    int hotkeyPosition;
    char32_t hotkey;
};
const ButtonOnScreen kButtons[] = {
    {5, 6, " Hellgrau", 2, U'H'}, {5, 14, "  Blau ", 4, U'l'}, {33, 6, "  Grün", 3, U'G'},
    {33, 14, "  Grau", 4, U'r'},  {61, 6, " Türkis", 2, U'T'}, {61, 14, "  Braun", 3, U'B'},
};

// A left-button press held for one look of the wait, then released.
std::string Press(int column, int row, int buttons = 1) {
    const std::string at = std::to_string(column) + " " + std::to_string(row) + " ";
    return "mouse " + at + std::to_string(buttons) + "\nmouse " + at + "0\nmouse " + at + "0\nwait 1\n";
}

// The other three files present, so a file trace shows only the colour file.
void WriteOtherFiles(const Scenario& scenario) {
    scenario.WriteFile("time.cfg", std::string(8, '\0'));
    scenario.WriteFile("Rotor.cfg", std::string("\0\0\0\0\0\0\0\0\x05\0", 10));
    scenario.WriteFile("ao40.cfg", std::string(32, '\0'));
}

// Files other than the four and the test's own: a temporary left behind.
std::vector<std::string> StrayFiles(const Scenario& scenario) {
    std::vector<std::string> stray;
    for (const auto& entry : std::filesystem::directory_iterator(scenario.Dir())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("farben.col.", 0) == 0) stray.push_back(name);
    }
    return stray;
}

TEST(ColourDialog, ShowsTheSixColourButtonsAndTheCaption) {
    Scenario scenario;
    scenario.WriteFile("farben.col", kCyanOnWhite);
    const RunResult result = scenario.Run("screen dialog.txt\nattrs dialog.attrs\nesc\nesc\n", {"cfg"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen screen = scenario.ScreenFile("dialog.txt");
    const Attributes attrs = scenario.AttrsFile("dialog.attrs");

    EXPECT_EQ(screen.Text(1, 1, 7), "┌──[■]─");
    EXPECT_EQ(screen.Text(18, 2, 47), " " + kCaption + " ");
    for (int column = 18; column <= 64; ++column) EXPECT_EQ(attrs.At(column, 2), 0x4F) << column;
    EXPECT_FALSE(screen.Contains("Torvalin"));
    // The page in the loaded colours: the date in white on cyan.
    EXPECT_EQ(attrs.At(3, 3), 0x3F);
    EXPECT_EQ(attrs.At(40, 12) >> 4, 3);

    for (const auto& b : kButtons) {
        SCOPED_TRACE(b.firstLine);
        EXPECT_EQ(screen.Text(b.column, b.row, 15), " ╔═══════════╗ ");
        EXPECT_EQ(screen.Text(b.column, b.row + 4, 15), " ╚═══════════╝ ");
        const std::string first = b.firstLine;
        EXPECT_EQ(screen.Text(b.column + 3, b.row + 1, 10), first + std::string(10 - DecodeUtf8(first).size(), ' '));
        EXPECT_EQ(screen.Text(b.column + 3, b.row + 3, 10), std::string(10, ' '));  // no second line
        EXPECT_EQ(screen.Cell(b.column + 2 + b.hotkeyPosition, b.row + 1), b.hotkey);
        const int background = attrs.At(b.column + 1, b.row) >> 4;
        EXPECT_EQ(attrs.At(b.column + 2 + b.hotkeyPosition, b.row + 1), background * 16 + 14);
    }
    EXPECT_EQ(screen.Cell(1, 25), U'?');  // the pointer waits in the corner
}

// Every way out of the dialog: the file then holds the text colour and the
// chosen or unchanged background, and the main menu after the title is
// drawn on that background.
TEST(ColourDialog, TheChoiceIsWrittenAndUsedByTheFollowingPages) {
    struct Case {
        std::string input;
        char background;
    };
    const Case cases[] = {
        {"type h\n", 7},       {"type L\n", 1},       {"type g\n", 2},      {"type r\n", 8},
        {"type R\n", 8},       {"type t\n", 3},       {"type b\n", 6},      {"esc\n", 3},
        {Press(40, 16), 8},    // on "  Grau"
        {Press(10, 7), 7},     // on " Hellgrau"
        {Press(40, 1), 3},     // the page's top line is Esc
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        Scenario scenario;
        WriteOtherFiles(scenario);
        scenario.WriteFile("farben.col", kCyanOnWhite);
        const RunResult result =
            scenario.Run(c.input + "attrs menu.attrs\nscreen menu.txt\nesc\n", {"--trace-files", "trace.log", "cfg"});
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_EQ(scenario.ReadFile("farben.col"), (std::string{'\x0F', c.background}));
        EXPECT_EQ(scenario.ReadFile("trace.log"), "write farben.col\n");
        EXPECT_TRUE(StrayFiles(scenario).empty());

        EXPECT_TRUE(scenario.ScreenFile("menu.txt").Contains("Torvalin ORBEN"));
        const Attributes attrs = scenario.AttrsFile("menu.attrs");
        EXPECT_EQ(attrs.At(3, 3), c.background * 16 + 15);  // the date, in the text colour
        EXPECT_EQ(attrs.At(71, 3), c.background * 16 + 15);
        EXPECT_EQ(attrs.At(40, 12) >> 4, c.background);
    }
}

// The file is rewritten as two bytes from what was loaded: a short file
// gets the default background, a long one loses its tail, a missing one is
// first created with the defaults.
TEST(ColourDialog, TheRewrittenFileHoldsTheLoadedColours) {
    struct Case {
        std::optional<std::string> before;
        std::string input;
        std::string after;
        std::string trace;
    };
    const Case cases[] = {
        {std::string("\x0F", 1), "esc\n", std::string("\x0F\x01", 2), "write farben.col\n"},
        {std::string("\x0F\x03\x05", 3), "esc\n", kCyanOnWhite, "write farben.col\n"},
        {std::string("\x0F\x03\x05", 3), "type b\n", std::string("\x0F\x06", 2), "write farben.col\n"},
        {std::nullopt, "type r\n", std::string("\x0E\x08", 2), "write farben.col\nwrite farben.col\n"},
        {std::nullopt, "esc\n", std::string("\x0E\x01", 2), "write farben.col\nwrite farben.col\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input + std::to_string(c.before ? c.before->size() : 0));
        Scenario scenario;
        WriteOtherFiles(scenario);
        if (c.before) scenario.WriteFile("farben.col", *c.before);
        const RunResult result = scenario.Run(c.input + "esc\n", {"--trace-files", "trace.log", "cfg"});
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_EQ(scenario.ReadFile("farben.col"), c.after);
        EXPECT_EQ(scenario.ReadFile("trace.log"), c.trace);
    }
}

// Keys and presses that end nothing: the dialog still waits when the script
// runs dry, and a run that ends there leaves the colour file as it was.
TEST(ColourDialog, ARunEndedInsideTheDialogLeavesTheColourFileWhole) {
    const std::string inputs[] = {
        "",
        "type e\n",
        "type E\n",
        "ext 72\n",  // up arrow, whose code is H
        "enter\n",
        "type x\n",
        Press(40, 12),     // between the rows of buttons
        Press(40, 16, 2),  // right button on "  Grau"
    };
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input);
        Scenario scenario;
        WriteOtherFiles(scenario);
        scenario.WriteFile("farben.col", kCyanOnWhite);
        const RunResult result =
            scenario.Run(input + "screen after.txt\n", {"--trace-files", "trace.log", "cfg"});
        EXPECT_EQ(result.exitCode, 3) << result.errors;
        EXPECT_TRUE(scenario.ScreenFile("after.txt").Contains(kCaption));
        EXPECT_EQ(scenario.ReadFile("farben.col"), kCyanOnWhite);
        EXPECT_FALSE(std::filesystem::exists(scenario.Dir() / "trace.log")) << "nothing was written";
        EXPECT_TRUE(StrayFiles(scenario).empty());
    }
}

TEST(ColourDialog, OnlyAWholeFirstWordCfgOpensIt) {
    struct Case {
        std::vector<std::string> words;
        bool dialog;
    };
    const Case cases[] = {
        {{"cfg"}, true},          {{"CFG"}, true},         {{"Cfg", "lcd"}, true},
        {{"x", "cfg"}, false},    {{"lcd", "CFG"}, false}, {{"cfgx"}, false},
        {{"cf"}, false},          {{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.empty() ? "none" : c.words.front() + " " + std::to_string(c.words.size()));
        Scenario scenario;
        // Esc ends the dialog and then the menu; without the dialog the
        // second Esc is never read.
        const RunResult result = scenario.Run("screen first.txt\nesc\nesc\n", c.words);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const Screen screen = scenario.ScreenFile("first.txt");
        EXPECT_EQ(screen.Contains(kCaption), c.dialog);
        EXPECT_EQ(screen.Contains("Torvalin ORBEN"), !c.dialog);
    }
}

// With the mouse off a press on "  Grau" does nothing and Esc leaves the
// background as it was; with the mouse on the press chooses grey.
TEST(ColourDialog, WithTheMouseOffPressesDoNothing) {
    struct Case {
        std::vector<std::string> arguments;
        bool mouse;
    };
    const Case cases[] = {
        {{"cfg"}, true},
        {{"cfg", "x"}, false},
        {{"CFG", "lcd", "X"}, false},
        {{"--no-mouse-driver", "cfg"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        Scenario scenario;
        scenario.WriteFile("farben.col", kCyanOnWhite);
        const RunResult result = scenario.Run("screen dialog.txt\n" + Press(40, 16) + "esc\nesc\n", c.arguments);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const Screen screen = scenario.ScreenFile("dialog.txt");
        EXPECT_TRUE(screen.Contains(kCaption));
        EXPECT_EQ(screen.Cell(1, 25), c.mouse ? U'?' : U'└');
        EXPECT_EQ(scenario.ReadFile("farben.col"), c.mouse ? std::string("\x0F\x08", 2) : kCyanOnWhite);
    }
}

TEST(ColourDialog, TheTitleFollowsTheDialogForItsFullTwoSeconds) {
    Scenario scenario;
    // The dialog's pointer wait takes 100 ms, so the title still shows 2050 ms
    // after the start.
    const RunResult result = scenario.Run(
        "type r\nat 1500\nattrs title.attrs\nat 2050\nattrs late.attrs\nwait 0\nscreen menu.txt\nesc\n", {"cfg"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    for (const char* capture : {"title.attrs", "late.attrs"}) {
        const Attributes attrs = scenario.AttrsFile(capture);
        EXPECT_EQ(attrs.At(1, 1), 0xCF) << capture;
        EXPECT_EQ(attrs.At(40, 12), 0xCF) << capture;
    }
    EXPECT_TRUE(scenario.ScreenFile("menu.txt").Contains("Torvalin ORBEN"));
}

// A colour file that cannot be replaced stops nothing: the run goes on with
// the chosen colours in memory and nothing is left behind.
TEST(ColourDialog, AnUnwritableColourFileKeepsTheChoiceInMemory) {
    Scenario scenario;
    std::filesystem::create_directory(scenario.Dir() / "farben.col");
    const RunResult result = scenario.Run("type r\nattrs menu.attrs\nesc\n", {"cfg"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    EXPECT_TRUE(std::filesystem::is_directory(scenario.Dir() / "farben.col"));
    EXPECT_TRUE(StrayFiles(scenario).empty());
    EXPECT_EQ(scenario.AttrsFile("menu.attrs").At(3, 3), 0x8E);
}

}  // namespace
}  // namespace orben::test
