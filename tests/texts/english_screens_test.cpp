// Test kind: script
// The program in English: a handful of its screens kept as expected files
// (tests/texts/english/), and how the language is chosen: --lang, the command
// words EN and DE, the locale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "scenario.hpp"
#include "scoped_variable.hpp"

namespace orben::test {
namespace {

// Read in binary so that the bytes stay as they are in the file. A file that cannot be opened
// gives an empty string, which the row count in ExpectScreensAsKept then reports.
std::string Expected(const std::string& name) {
    std::ifstream in(std::filesystem::path(ORBEN_SOURCE_DIR) / "tests" / "texts" / "english" / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each screen against its expected file, row by row, so a failure shows the rows that differ.
void ExpectScreensAsKept(const Scenario& scenario, const std::vector<std::string>& names) {
    // One name serves for both sides: the script's screen command must have written a capture
    // under the same name as the expected file.
    for (const std::string& name : names) {
        const std::vector<std::string> expected = Lines(Expected(name));
        const std::vector<std::string> shown = Lines(scenario.ReadFile(name));
        // Both counts are checked before the loop, which uses the expected rows to index the shown
        // ones. A wrong count leaves this helper, so the names after it are not compared.
        ASSERT_EQ(expected.size(), 25u) << "tests/texts/english/" << name;
        ASSERT_EQ(shown.size(), 25u) << name;
        for (std::size_t row = 0; row < expected.size(); ++row)
            EXPECT_EQ(shown[row], expected[row]) << name << ", row " << row + 1;
    }
}

TEST(EnglishScreens, TheClassicPagesShowAsKept) {
    Scenario scenario;
    // Each capture shows the screen as the commands before it left it, so moving a screen line
    // changes which page is compared.
    const RunResult run = scenario.Run(
        "at 2500\nscreen menu.txt\ntype n\nscreen prompt.txt\nenter\nenter\nenter\nenter\nscreen unun.txt\n"
        "type e\ntype c\nenter\nenter\ntype l\nscreen bands.txt\ntype e\nesc\n",
        {"--lang", "en"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ExpectScreensAsKept(scenario, {"menu.txt", "prompt.txt", "unun.txt", "bands.txt"});
}

TEST(EnglishScreens, TheColourDialogShowsAsKeptAndTakesItsEnglishKeys) {
    Scenario scenario;
    // The dialog is captured before P is typed, so dialog.txt shows it with nothing chosen yet.
    const RunResult run = scenario.Run("screen dialog.txt\ntype p\nat 2500\nesc\n", {"--lang", "en", "CFG"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ExpectScreensAsKept(scenario, {"dialog.txt"});
    // P chose the pale grey background: colour 7 beside the text colour 14.
    EXPECT_EQ(scenario.ReadFile("farben.col"), std::string("\x0e\x07", 2));
}

TEST(EnglishScreens, TheLanguageComesFromTheOptionThenTheWordsThenTheLocale) {
    struct Case {
        std::vector<std::string> arguments;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        bool english;
    };
    // Most rows set two sources against each other, so that a change in their order fails. C.UTF-8
    // does not name English and so leaves German, which lets a row show that the option or a word
    // alone brings English. LCD before EN shows that the language word need not come first.
    const Case cases[] = {
        {{}, nullptr, nullptr, "C.UTF-8", false},
        {{"--lang", "en"}, nullptr, nullptr, "C.UTF-8", true},
        {{"--lang=EN"}, nullptr, nullptr, "C.UTF-8", true},
        {{"en"}, nullptr, nullptr, "C.UTF-8", true},
        {{"LCD", "EN"}, nullptr, nullptr, "C.UTF-8", true},
        {{"--lang", "de", "EN"}, nullptr, nullptr, "C.UTF-8", false},  // the option over the word
        {{}, nullptr, nullptr, "en_US.UTF-8", true},
        {{"DE"}, nullptr, nullptr, "en_US.UTF-8", false},  // the word over the locale
        {{"--lang", "de"}, "en_GB.UTF-8", nullptr, nullptr, false},
        {{}, nullptr, "en_GB.UTF-8", "de_DE.UTF-8", true},
        {{}, "de_DE.UTF-8", "en_GB.UTF-8", "en_US.UTF-8", false},               // LC_ALL first
        {{"A", "B", "C", "D", "E", "EN"}, nullptr, nullptr, "C.UTF-8", false},  // a sixth word does not count
    };
    for (const Case& c : cases) {
        // All three variables are given in every row, so the locale of the machine that runs the
        // tests does not decide a case. They are made before the run and live to the end of the
        // loop body, so they cover it.
        const ScopedVariable lcAll("LC_ALL", c.lcAll);
        const ScopedVariable lcMessages("LC_MESSAGES", c.lcMessages);
        const ScopedVariable lang("LANG", c.lang);
        Scenario scenario;
        ASSERT_EQ(scenario.Run("at 2500\nscreen menu.txt\nesc\n", c.arguments).exitCode, 0);
        // Comparing with the flag tests both ways: the English heading must be there in the
        // English cases and absent in the German ones. In the message a null variable prints as
        // "-", since a null char pointer must not be streamed.
        EXPECT_EQ(scenario.ScreenFile("menu.txt").Contains("UNUN for"), c.english)
            << testing::PrintToString(c.arguments) << " LC_ALL=" << (c.lcAll ? c.lcAll : "-")
            << " LC_MESSAGES=" << (c.lcMessages ? c.lcMessages : "-") << " LANG=" << (c.lang ? c.lang : "-");
    }
}

TEST(EnglishScreens, EveryCommandTakesTheOptionAndHelpNamesTheLanguage) {
    Scenario scenario;
    const RunResult help = scenario.RunRaw({"--help", "--lang", "en"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("Usage: orben [--lang de|en]"), std::string::npos);
    EXPECT_NE(help.output.find("Language now: English (--lang en)\n"), std::string::npos);
    // Without the option the locale decides, so this holds only where the locale the program sees
    // is not an English one. The same goes for the German output of Calc below.
    EXPECT_NE(scenario.RunRaw({"--help"}).output.find("Sprache jetzt: Deutsch (--lang de)\n"), std::string::npos);

    // The option may also follow the command's own arguments. L is not given, so the program's 15
    // µH applies: 15000 nH / 1250 = 12, whose root is about 3.46, shown as 3 turns.
    const RunResult toroid = Calc({"toroid", "--al", "1250", "--lang", "en"});
    EXPECT_EQ(toroid.exitCode, 0) << toroid.errors;
    EXPECT_EQ(toroid.output, " Turns at AL= 1250 and L= 15.000 µH\n The number of turns is 3\n");
    EXPECT_EQ(Calc({"toroid", "--al", "1250"}).output,
              " Windungszahl bei AL= 1250 und L= 15.000 uH\n Die Windungszahl beträgt 3\n");
}

TEST(EnglishScreens, AnUnknownLanguageIsABadArgumentThatNamesTheChoices) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The first fault is the one reported: with fr and then en the message is about 'fr', not
    // about the repeated option. Both spellings count as the same option, so --lang=en and --lang
    // de together are a repetition. A full word such as english is no language name.
    const Case cases[] = {
        {{"--lang", "fr"}, "orben: unbekannte Sprache bei --lang: 'fr' (de oder en)\n"},
        {{"--lang", "fr", "--lang", "en"}, "orben: unbekannte Sprache bei --lang: 'fr' (de oder en)\n"},
        // Until the option is read, the environment's language speaks.
        {{"--lang=en", "--lang", "de"}, "orben: --lang ist zweimal angegeben (de oder en)\n"},
        {{"calc", "toroid", "--lang"}, "orben: --lang braucht einen Wert (de oder en)\n"},
        {{"--lang", "english", "cores"}, "orben: unbekannte Sprache bei --lang: 'english' (de oder en)\n"},
    };
    for (const Case& c : cases) {
        Scenario scenario;
        const RunResult run = scenario.RunRaw(c.arguments);
        // EXPECT rather than ASSERT, so one wrong case does not keep the later ones from running.
        // The message is compared whole, so any further error output fails too.
        EXPECT_EQ(run.exitCode, 2) << testing::PrintToString(c.arguments);
        EXPECT_EQ(run.errors, c.message) << testing::PrintToString(c.arguments);
    }
}

}  // namespace
}  // namespace orben::test
