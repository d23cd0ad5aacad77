// Test kind: script
// The core check page with --lang en through `orben --script`: each screen
// of a check (the list, a prompt, the mode list, the result, a core that
// cannot be checked) keeps the German screen's frames and fields in the
// same cells, shows English hints, prompts and lines with no German word,
// and the mode list's letters each still take their own entry.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "english_layout.hpp"
#include "page_checks.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

RunResult RunCheckPage(Scenario& scenario, const std::string& script, const std::string& language) {
    scenario.WriteFile("script.txt", script);
    return scenario.RunRaw({"check", "--lang", language, "--script", "script.txt", "--clock", kFixedClock});
}

// Where the layout masks of the two screens differ: "column,row" each.
std::string LayoutFaults(const Scenario& german, const Scenario& english, const std::string& name) {
    const std::vector<std::string> de = LayoutMask(german.ScreenFile(name + ".txt"), german.AttrsFile(name + ".attrs"));
    const std::vector<std::string> en =
        LayoutMask(english.ScreenFile(name + ".txt"), english.AttrsFile(name + ".attrs"));
    std::string faults;
    for (std::size_t i = 0; i < de.size() && i < en.size(); ++i)
        if (de[i] != en[i]) faults += " " + std::to_string(i % 80 + 1) + "," + std::to_string(i / 80 + 1);
    return faults;
}

// German words no English screen may show, each matched whole.
std::string GermanWordsOn(const Screen& screen) {
    static const char* const kWords[] = {
        "und",       "Kern",   "Windungen", "Urteil", "gut",    "Leistung",    "Draht",          "Wicklung",
        "Eingabe",   "oder",   "zurück",    "wählen", "Ende",   "Betriebsart", "Tastverhältnis", "Dauerträger",
        "geschätzt", "Ferrit", "Toleranz",  "bei",    "Plätze", "Lage"};
    std::string found;
    for (int row = 1; row <= 25; ++row)
        for (const char* word : kWords)
            if (std::regex_search(screen.Row(row),
                                  std::regex(std::string("(^|[^A-Za-zÄÖÜäöüß])") + word + "($|[^A-Za-zÄÖÜäöüß])")))
                found += " " + std::string(word) + "@" + std::to_string(row);
    return found;
}

// Through a whole check and to a core that cannot be checked, a screen at each step.
const std::string kWalk =
    "screen list.txt\nattrs list.attrs\nenter\nscreen turns.txt\nattrs turns.attrs\n" + Answers({"", "", ""}) +
    "screen mode.txt\nattrs mode.attrs\nenter\nscreen wire.txt\nattrs wire.attrs\nenter\nscreen result.txt\n"
    "attrs result.attrs\ntype e\ntype ft-240\nenter\nscreen why.txt\nattrs why.attrs\ntype e\nesc\n";
const char* const kScreens[] = {"list", "turns", "mode", "wire", "result", "why"};

TEST(CoreCheckPageInEnglish, EachScreenKeepsTheGermanLayoutAndSpeaksEnglish) {
    Scenario german;
    Scenario english;
    ASSERT_EQ(RunCheckPage(german, kWalk, "de").exitCode, 0);
    const RunResult result = RunCheckPage(english, kWalk, "en");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    for (const char* name : kScreens) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LayoutFaults(german, english, name), "");
        const Screen en = english.ScreenFile(std::string(name) + ".txt");
        // The reason a core cannot be checked comes from the model, in German.
        const std::string words = GermanWordsOn(en);
        if (std::string(name) != "why") {
            EXPECT_EQ(words, "");
        }
        ExpectTitle(en, " Core check ");
    }

    const Screen list = english.ScreenFile("list.txt");
    EXPECT_NE(list.Row(5).find(" Choose a core: name, maker, part, revision, size in mm, AL in nH "),
              std::string::npos);
    EXPECT_EQ(list.Text(3, 22, 64), " ↑↓ PgUp PgDn Home End: scroll   letters, digits: find the name ");
    EXPECT_EQ(list.Text(3, 23, 46), " Enter or a click: check this core   Esc: end ");

    // The prompt's field stands where the German one does.
    const Screen turns = english.ScreenFile("turns.txt");
    const Screen germanTurns = german.ScreenFile("turns.txt");
    const int row = germanTurns.RowOf(" Eingabe Windungen ");
    ASSERT_GT(row, 0);
    EXPECT_EQ(turns.Row(row), [&] {
        std::string line = germanTurns.Row(row);
        return line.replace(line.find(" Eingabe Windungen "), 19, " Enter the turns   ");
    }());
    EXPECT_TRUE(turns.Contains(" Turns of the winding "));
    EXPECT_TRUE(turns.Contains(" Enter: take the value (or the default)   Esc: back to the core list"));

    const Screen mode = english.ScreenFile("mode.txt");
    EXPECT_TRUE(mode.Contains(" key-down      key    100 %"));
    EXPECT_TRUE(mode.Contains(" Type in a duty cycle "));
    EXPECT_TRUE(mode.Contains(" ↑↓: choose   letter: the mode (K S C F R A T)"));

    const Screen check = english.ScreenFile("result.txt");
    EXPECT_EQ(check.Text(3, 6, 56), "3 turns at 50 Ω, 100 W, key-down (100 %), ambient 25 °C ");
    EXPECT_EQ(check.Text(3, 7, 14), "Self-resonance");
    EXPECT_NE(check.Row(8).find("dT/K Verdict"), std::string::npos) << check.Row(8);
    EXPECT_NE(check.Row(9).find(" good "), std::string::npos) << check.Row(9);
    EXPECT_EQ(check.Text(3, 20, 62), "Wire 1 mm: 0.33 m per winding; fits in one layer (108 places) ");
    EXPECT_EQ(check.Text(3, 22, 31), "a/b: b for the weakest core    ");
    EXPECT_EQ(check.Text(49, 23, 26), "E or Esc: back to the list");

    const Screen why = english.ScreenFile("why.txt");
    EXPECT_EQ(why.Text(3, 9, 19), "Cannot be checked: ");
    EXPECT_TRUE(why.Contains("ferrite, µi 850, Bsat 2950 G at 25 °C, Curie 135 °C, tolerance ±20 %"));
}

// The hint's letters in English still each take their own entry of the mode
// list: the mode shows in the result, T asks for the duty.
TEST(CoreCheckPageInEnglish, EachLetterOfTheModeListTakesItsOwnEntry) {
    struct Case {
        std::string letter;
        std::string conditions;  // the result's second line from column 3
    };
    const Case cases[] = {
        {"k", "3 turns at 50 Ω, 100 W, key-down (100 %)"}, {"s", "3 turns at 50 Ω, 100 W, SSB (20 %)"},
        {"c", "3 turns at 50 Ω, 100 W, CW (40 %)"},        {"f", "3 turns at 50 Ω, 100 W, FT8 (42 %)"},
        {"r", "3 turns at 50 Ω, 100 W, RTTY (100 %)"},     {"a", "3 turns at 50 Ω, 100 W, AM (100 %)"},
    };
    for (const Case& c : cases) {
        Scenario scenario;
        const RunResult result = RunCheckPage(scenario,
                                              "enter\n" + Answers({"", "", ""}) + "type " + c.letter + "\nenter\n" +
                                                  Answers({""}) + "screen result.txt\nesc\nesc\n",
                                              "en");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_EQ(scenario.ScreenFile("result.txt").Text(3, 6, static_cast<int>(DecodeUtf8(c.conditions).size())),
                  c.conditions)
            << c.letter;
    }
    Scenario scenario;
    const RunResult result =
        RunCheckPage(scenario, "enter\n" + Answers({"", "", ""}) + "type t\nenter\nscreen duty.txt\nesc\nesc\n", "en");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen duty = scenario.ScreenFile("duty.txt");
    EXPECT_TRUE(duty.Contains(" Duty cycle: up to 1 a share, above it in % "));
    EXPECT_TRUE(duty.Contains(" Enter the duty cycle   "));
}

}  // namespace
}  // namespace orben::test
