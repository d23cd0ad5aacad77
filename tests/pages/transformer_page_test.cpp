// Test kind: script
// The transformer page through `orben --script`: reached from the second
// menu, its questions, its two views, and that it shows what `orben calc
// transformer` prints for the same inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "page_checks.hpp"
#include "scenario.hpp"
#include "transformer_text.hpp"

namespace orben::test {
namespace {

constexpr const char* kTitle = " Übertrager für hohe Impedanzen ";
constexpr int kFirstFactRow = 5;
constexpr int kHeadingRow = 9;
constexpr int kFirstBandRow = 10;

// The main menu, its Werkzeuge button, and the transformer's entry.
const std::string kOpen = "at 2500\ntype w\ntype u\nenter\n";
const std::string kLeave = "esc\nesc\nesc\n";  // the core list, the second menu, the main menu

// The questions after the core, each answered by its script lines: the
// ratio, the primary's turns, the wiring (a list), the power, the mode (a
// list: FT8 is the fourth), the bands (a list), the wire and the leakage.
struct Answers {
    std::string ratio = "enter\n";
    std::string turns = "enter\n";
    std::string wiring = "enter\n";
    std::string power = "enter\n";
    std::string mode = "ext 80\next 80\next 80\nenter\n";
    std::string bands = "enter\n";
    std::string wire = "enter\n";
    std::string leakage = "type 190\nenter\n";

    std::string Script() const { return ratio + turns + wiring + power + mode + bands + wire + leakage; }
};

std::string Inside(const Screen& screen, int row) { return screen.Text(3, row, 76); }

std::string Repeat(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += line;
    return text;
}

struct Views {
    RunResult run;
    Screen power;
    Screen match;
};

Views RunViews(Scenario& scenario, const std::string& core, const Answers& answers) {
    const RunResult run = scenario.Run(kOpen + core + "enter\n" + answers.Script() +
                                       "screen power.txt\ntype a\nscreen match.txt\ntype e\n" + kLeave);
    return {run, scenario.ScreenFile("power.txt"), scenario.ScreenFile("match.txt")};
}

// The command's text for the same inputs, and its two tables.
std::vector<TextTable> CommandTables(const std::vector<std::string>& options,
                                     std::vector<std::string>* lines = nullptr) {
    std::vector<std::string> arguments = {"transformer"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const RunResult result = Calc(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    if (lines != nullptr) *lines = Lines(result.output);
    return TablesOf(Lines(result.output));
}

// Each view's heading and rows hold the command's table, word for word.
void ExpectSameFigures(const Screen& view, const TextTable& table) {
    ASSERT_FALSE(table.rows.empty());
    const bool withVerdict = table.headings.back() == "Urteil";
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const ShownWords words = AsShown(Inside(view, kFirstBandRow + static_cast<int>(i)), table.rows[i], withVerdict);
        EXPECT_EQ(words.screen, words.text) << table.rows[i].front();
    }
    const int below = kFirstBandRow + static_cast<int>(table.rows.size());
    if (below < 21) {
        EXPECT_EQ(Inside(view, below), std::string(76, ' '));
    }
}

TEST(TransformerPage, ShowsWhatTheCommandPrintsForTheSameInputs) {
    struct Case {
        const char* name;
        std::string core;  // script lines in the core list
        Answers answers;
        std::vector<std::string> options;
    };
    Answers chosen;
    chosen.turns = "type 0\nenter\n";
    chosen.wiring = "ext 80\nenter\n";
    chosen.bands = "ext 80\next 80\nenter\n";  // 160-6 m: eleven rows
    Answers plain;
    plain.ratio = "type 64\nenter\n";
    plain.power = "type 500\nenter\n";
    plain.mode = "ext 80\nenter\n";  // SSB
    plain.wire = "type 1,5\nenter\n";
    plain.leakage = "enter\n";
    Answers typedDuty;
    typedDuty.mode = "ext 79\nenter\ntype 50\nenter\n";  // the last entry: the duty typed
    const Case cases[] = {
        {"the worked example", "", Answers{}, {"--mode", "ft8", "--leakage", "190"}},
        {"chosen turns, two windings, 160 to 6 m",
         "",
         chosen,
         {"--np", "choose", "--wiring", "two", "--mode", "ft8", "--bands", "160-6", "--leakage", "190"}},
        {"1:64 on FT140-43 at 500 W SSB, no leakage",
         "type ft140-43\n",
         plain,
         {"--core", "FT140-43", "--ratio", "64", "--power", "500", "--mode", "ssb", "--wire", "1.5"}},
        {"a duty typed", "", typedDuty, {"--duty", "50", "--leakage", "190"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario scenario;
        const Views views = RunViews(scenario, c.core, c.answers);
        ASSERT_EQ(views.run.exitCode, 0) << views.run.errors;
        ExpectTitle(views.power, kTitle);
        std::vector<std::string> lines;
        const std::vector<TextTable> tables = CommandTables(c.options, &lines);
        ASSERT_EQ(tables.size(), 2u);
        ExpectSameFigures(views.match, tables[0]);
        ExpectSameFigures(views.power, tables[1]);
        // The first fact is the core's; the text's second line names it too.
        const std::string core = Inside(views.power, kFirstFactRow);
        EXPECT_NE(lines[1].find(core.substr(0, core.find(':'))), std::string::npos) << core;
        for (int row = kFirstFactRow; row < kHeadingRow; ++row)
            EXPECT_EQ(Inside(views.power, row), Inside(views.match, row)) << row;
    }
}

TEST(TransformerPage, TheExampleOnTheScreen) {
    Scenario scenario;
    const Views views = RunViews(scenario, "", Answers{});
    ASSERT_EQ(views.run.exitCode, 0) << views.run.errors;
    const std::vector<std::string> facts = {
        "FT240-43: Fair-Rite 5943003801, 43 FR-2020-02, AL 1075 nH/N²",
        "1:49 an 50 Ω, Spartrafo 3:21 Wdg. (1:49); 100 W, FT8 (42 %); Draht 1 mm",
        "L_k 190 nH, C 54 pF gewählt: SWR bis 1.22 (ohne C 1.6); C: 68 V, 0.61 A",
        "Hohe Seite: Eigenresonanz 5.75 MHz; C_s 1.5 pF geschätzt, primär 73.5 pF",
    };
    for (std::size_t i = 0; i < facts.size(); ++i) {
        const std::string row = Inside(views.power, kFirstFactRow + static_cast<int>(i));
        EXPECT_EQ(row.substr(0, row.find_last_not_of(' ') + 1), facts[i]);
    }
    EXPECT_EQ(
        WordsOf(Inside(views.power, kHeadingRow)),
        (std::vector<std::string>{"Band", "f/MHz", "Kern/W", "Kern%", "Cu/W", "dB", "dT/K", "Uh/V", "Us/V", "Urteil"}));
    EXPECT_EQ(WordsOf(Inside(views.match, kHeadingRow)),
              (std::vector<std::string>{"Band", "f/MHz", "Gm/mS", "Bm/mS", "GmR%", "SWR", "ohne", "C", "SWR", "mit",
                                        "C", "UC/V", "IC/A"}));
    // The legend beside the buttons, and the other view's button.
    EXPECT_EQ(views.power.Text(3, 22, 31), "a/b: b beim schwächsten Kern   ");
    EXPECT_EQ(views.power.Text(3, 23, 31), "dB: -10 lg(PLast/P), Kern+Cu   ");
    EXPECT_EQ(views.power.Text(50, 23, 14), " │ Anpassung│ ");
    EXPECT_EQ(views.power.Text(65, 22, 15), "Uh: hohe Seite ");
    EXPECT_EQ(views.power.Text(65, 23, 15), "Us: ihre Spitze");
    EXPECT_EQ(views.match.Text(50, 23, 14), " │  Leistung│ ");
    EXPECT_EQ(views.match.Text(3, 22, 31), "GmR%: Anteil eingangsangepasst ");
}

TEST(TransformerPage, WithoutLeakageItSaysHowToMeasureIt) {
    Scenario scenario;
    Answers answers;
    answers.leakage = "enter\n";
    const Views views = RunViews(scenario, "", answers);
    ASSERT_EQ(views.run.exitCode, 0) << views.run.errors;
    const std::string capacitor = Inside(views.power, kFirstFactRow + 2);
    EXPECT_EQ(capacitor.substr(0, capacitor.find_last_not_of(' ') + 1),
              "L_k fehlt, kein C: Primär-L bei kurzgeschlossener hoher Seite messen");
    EXPECT_EQ(WordsOf(Inside(views.match, kHeadingRow)),
              (std::vector<std::string>{"Band", "f/MHz", "Gm/mS", "Bm/mS", "GmR%", "SWR", "ohne", "C"}));
}

TEST(TransformerPage, TheButtonsByMouseAndEscOnTheResult) {
    Scenario scenario;
    const RunResult run =
        scenario.Run(kOpen + "enter\n" + Answers{}.Script() +
                     "mouse 54 23 1\nmouse 54 23 0\nscreen match.txt\n"
                     "mouse 54 23 1\nmouse 54 23 0\nscreen power.txt\n"
                     "esc\nscreen list.txt\n"
                     "enter\n" +
                     Answers{}.Script() + "mouse 38 23 1\nmouse 38 23 0\nscreen again.txt\n" + kLeave);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(scenario.ScreenFile("match.txt").Contains("Gm/mS"));
    EXPECT_TRUE(scenario.ScreenFile("power.txt").Contains("Kern/W"));
    EXPECT_TRUE(scenario.ScreenFile("list.txt").Contains(" Kern wählen: "));
    EXPECT_TRUE(scenario.ScreenFile("again.txt").Contains(" Kern wählen: "));
}

// The answers of one design are the next one's defaults.
TEST(TransformerPage, TheAnswersStandAsDefaultsNextTime) {
    Answers first;
    first.ratio = "type 64\nenter\n";
    first.turns = "type 0\nenter\n";
    Scenario scenario;
    const RunResult run = scenario.Run(kOpen + "enter\n" + first.Script() +
                                       "type e\nenter\nscreen ratio.txt\nenter\nscreen turns.txt\n" + "esc\n" + kLeave);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ExpectPromptBox(scenario.ScreenFile("ratio.txt"), " Impedanzverhältnis 1:N ", " Eingabe N (49 für 1:49) ", "64");
    ExpectPromptBox(scenario.ScreenFile("turns.txt"), " Windungen der Primärseite ", " Eingabe Windungen (0: wählen) ",
                    "0");
}

// Esc in any question goes back to the core list, where it stood.
TEST(TransformerPage, EscInAnyQuestionGoesBackToTheList) {
    const Answers a;
    const std::vector<std::string> answered = {"",
                                               a.ratio,
                                               a.ratio + a.turns,
                                               a.ratio + a.turns + a.wiring,
                                               a.ratio + a.turns + a.wiring + a.power,
                                               a.ratio + a.turns + a.wiring + a.power + a.mode,
                                               a.ratio + a.turns + a.wiring + a.power + a.mode + a.bands,
                                               a.ratio + a.turns + a.wiring + a.power + a.mode + a.bands + a.wire};
    for (std::size_t i = 0; i < answered.size(); ++i) {
        SCOPED_TRACE(i);
        Scenario scenario;
        const RunResult run =
            scenario.Run(kOpen + "ext 80\nenter\n" + answered[i] + "esc\nscreen list.txt\nattrs list.attrs\n" + kLeave);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        const Screen list = scenario.ScreenFile("list.txt");
        ExpectTitle(list, kTitle);
        ASSERT_TRUE(list.Contains(" Kern wählen: "));
        EXPECT_EQ(CatalogueNameOn(list, CatalogueHighlightedRow(scenario.AttrsFile("list.attrs"))), "2643803802");
    }
}

TEST(TransformerPage, OpensOnTheListWithTheDefaultCore) {
    Scenario scenario;
    const RunResult run = scenario.Run(kOpen + "screen list.txt\nattrs list.attrs\n" + kLeave);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Screen list = scenario.ScreenFile("list.txt");
    EXPECT_EQ(CatalogueNameOn(list, CatalogueHighlightedRow(scenario.AttrsFile("list.attrs"))), "FT240-43");
    EXPECT_TRUE(list.Contains("│ FT240-43    Fair-Rite   5943003801   FR-2020-02   61x35.55x12.7     1075 │"));
    // The hints below the list.
    EXPECT_EQ(list.Text(3, 23, 56), " Enter oder ein Klick: diesen Kern nehmen   Esc: zurück ");
}

// A core the model cannot compute, and a ratio no turns make, are said so
// on the page below what is known of the core; "Ende" goes back to the list.
TEST(TransformerPage, RefusalsStandBelowTheCore) {
    struct Case {
        const char* name;
        std::string script;
        std::string says;
    };
    Answers tooSmall;
    tooSmall.ratio = "type 1,01\nenter\n";
    const Case cases[] = {
        {"a core without permeability table", "type ft-240-43\nenter\n",
         "Nicht zu berechnen: Für Material Amidon-43 (FT-240-43) ist keine"},
        {"no step-up", "enter\n" + tooSmall.Script(),
         "Nicht zu berechnen: Bei diesem Verhältnis hat die hohe Seite nicht mehr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario scenario;
        const RunResult run = scenario.Run(kOpen + c.script + "screen refused.txt\ntype e\nscreen list.txt\n" + kLeave);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        const Screen refused = scenario.ScreenFile("refused.txt");
        ExpectTitle(refused, kTitle);
        EXPECT_EQ(refused.RowOf(c.says), 9) << Inside(refused, 9);
        EXPECT_NE(Inside(refused, kFirstFactRow).find(c.name[0] == 'a' ? "FT-240-43: Amidon" : "FT240-43: Fair-Rite"),
                  std::string::npos)
            << Inside(refused, kFirstFactRow);
        EXPECT_TRUE(refused.Contains("E oder Esc: zurück zur Liste"));
        EXPECT_TRUE(scenario.ScreenFile("list.txt").Contains(" Kern wählen: "));
    }
}

// A row of the ranking opens the page on that core with those primary turns
// and the job's values: the figures `orben calc transformer` prints for
// them; "Ende" (or Esc) goes back to the ranking as it stood.
TEST(TransformerPage, ARankingRowOpensThePageOnItsCoreAndTurns) {
    struct Case {
        const char* name;
        std::string job;                   // the ranking's prompts after the job, through the order's list
        std::string row;                   // the core to find in the ranking; empty: the first row
        std::string back;                  // what leaves the page
        std::vector<std::string> options;  // beside --core and --np
    };
    const std::string lists = "enter\nenter\n";
    const Case cases[] = {
        {"the defaults, the first row", Repeat("enter\n", 8) + lists, "", "type e\n", {"--duty", "1"}},
        {"1:64 at 200 W, half duty, 40 to 10 m at 40 °C, a ferrite found by its name",
         "ctrl Y\ntype 64\nenter\nctrl Y\ntype 200\nenter\nctrl Y\ntype 50\nenter\nctrl Y\ntype 40\nenter\nenter\n"
         "ctrl Y\ntype 40\nenter\nenter\nenter\n" +
             lists,
         "FT240-43",
         "esc\n",
         {"--ratio", "64", "--power", "200", "--duty", "50", "--bands", "40-10", "--ambient", "40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario scenario;
        const std::string find = c.row.empty() ? "" : "type " + c.row + "\n";
        const RunResult run = scenario.Run("at 2500\ntype w\ntype r\nenter\nenter\n" + c.job + find +
                                           "screen rank.txt\nenter\nscreen power.txt\ntype a\nscreen match.txt\n" +
                                           c.back + "screen back.txt\nesc\nesc\nesc\nesc\n");
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        const Screen rank = scenario.ScreenFile("rank.txt");
        // The highlighted row: the first, or the one the name found.
        const int row = c.row.empty() ? 9 : rank.RowOf("│" + c.row + " ");
        ASSERT_GE(row, 9);
        const std::vector<std::string> words = WordsOf(rank.Text(3, row, 76));
        const auto turns = std::find_if(words.begin(), words.end(),
                                        [](const std::string& w) { return w.find(':') != std::string::npos; });
        ASSERT_NE(turns, words.end()) << rank.Text(3, row, 76);

        const Screen power = scenario.ScreenFile("power.txt");
        const Screen match = scenario.ScreenFile("match.txt");
        ExpectTitle(power, kTitle);
        std::vector<std::string> options = {"--core", words.front(), "--np", turns->substr(0, turns->find(':'))};
        options.insert(options.end(), c.options.begin(), c.options.end());
        const std::vector<TextTable> tables = CommandTables(options);
        ASSERT_EQ(tables.size(), 2u);
        ExpectSameFigures(match, tables[0]);
        ExpectSameFigures(power, tables[1]);
        EXPECT_NE(Inside(power, kFirstFactRow + 1).find(" " + *turns + " "), std::string::npos)
            << Inside(power, kFirstFactRow + 1);
        EXPECT_EQ(scenario.ReadFile("back.txt"), scenario.ReadFile("rank.txt"));
    }
}

}  // namespace
}  // namespace orben::test
