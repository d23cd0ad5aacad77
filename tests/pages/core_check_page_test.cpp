// Test kind: script
// `orben check`, the core check page, through `orben --script`: the list of
// the makers' cores, the chosen core above the prompts, the mode list and
// the duty, the result with its figures equal to `orben calc check`, the
// hints in the bottom band and a core that cannot be checked.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/catalogue.hpp"
#include "page_checks.hpp"
#include "report/check_report.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

// Runs `orben check` on scripts of keys and mouse events and checks the screens and attributes
// they capture. A script begins in the list of cores, goes through turns, resistance, power, mode
// and wire to the result, and returns to the list; Esc on the way leads back there, and Esc in the
// list ends the program. Expected list positions come from the catalogue itself, and expected
// figures from the command line or the column model, so new cores or columns need few changes
// here. Each run has its own scenario, while what must be remembered is tested within one script.
constexpr const char* kTitle = " Kernprüfung ";
constexpr int kFirstListRow = 6;
constexpr int kLastListRow = 19;
constexpr int kListBottomRow = 20;
// 19 - 6 + 1 = 14 lines. The scroll tests derive the first and last visible core from it, so it
// has to follow the two rows above.
constexpr int kVisibleLines = kLastListRow - kFirstListRow + 1;
constexpr std::uint8_t kHighlight = 0x70;

// `orben check` on a script, with the fixed clock.
RunResult RunCheck(Scenario& scenario, const std::string& script, const std::vector<std::string>& words = {}) {
    // The script has to be on disk before the program starts, as the command names it by file. The
    // fixed clock keeps the date on the screen the same in every run; extra words go to the end of
    // the command.
    scenario.WriteFile("script.txt", script);
    std::vector<std::string> arguments = {"check", "--script", "script.txt", "--clock", kFixedClock};
    arguments.insert(arguments.end(), words.begin(), words.end());
    return scenario.RunRaw(arguments);
}

// The index isn't checked, so a caller must keep it below the number of cores.
std::string NameAt(std::size_t index) { return std::string(ToroidCores()[index].name); }

// A name that has left the catalogue throws, which gtest reports as a failure, instead of giving
// an index that would make later comparisons misleading.
std::size_t IndexOf(std::string_view name) {
    const auto cores = ToroidCores();
    for (std::size_t i = 0; i < cores.size(); ++i)
        if (cores[i].name == name) return i;
    throw std::runtime_error("no core " + std::string(name));
}

// Takes blanks off both ends. A text of blanks is emptied by the first step, and the second then
// erases from 0, which is allowed on an empty string.
std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

struct ListView {
    std::string highlighted;  // the name on the highlighted row
    std::string firstShown;   // the name on the first row
    std::string lastShown;    // the name on the last row
    std::string bottomLine;   // the frame's bottom line inside its corners
};

// Starts a new run for each call, so the keys always begin at the opening list and no search text
// or scroll position carries over from an earlier call.
ListView ViewAfter(const std::string& keys) {
    Scenario scenario;
    const RunResult result = RunCheck(scenario, keys + "screen list.txt\nattrs list.attrs\nesc\n");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    const Screen screen = scenario.ScreenFile("list.txt");
    const int row = CatalogueHighlightedRow(scenario.AttrsFile("list.attrs"));
    // Row 0 means that no visible line is highlighted; the name is then empty and fails a
    // comparison with a real core. The bottom line is read from column 4 for 74 cells, up to
    // column 77, which leaves out the corners at 3 and 78.
    return {row == 0 ? "" : CatalogueNameOn(screen, row), CatalogueNameOn(screen, kFirstListRow),
            CatalogueNameOn(screen, kLastListRow), screen.Text(4, kListBottomRow, 74)};
}

TEST(CoreCheckPage, OpensOnTheListOfTheMakersCoresWithoutTheTitle) {
    Scenario scenario;
    const RunResult result = RunCheck(scenario, "screen list.txt\nattrs list.attrs\nesc\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen screen = scenario.ScreenFile("list.txt");
    ExpectTitle(screen, kTitle);
    // The date comes from the fixed clock passed by RunCheck.
    EXPECT_EQ(screen.Text(3, 3, 12), "05.Mrz 2024 ");
    EXPECT_NE(screen.Row(5).find(" Kern wählen: Name, Hersteller, Teil, Revision, Größe in mm, AL in nH "),
              std::string::npos)
        << screen.Row(5);
    // Each line: the name, the maker, the part, the revision, the size and the AL.
    EXPECT_EQ(screen.Row(kFirstListRow),
              "│ │ FT400-31x2  Fair-Rite   2x2631814002 FR-31        101.6x76.2x50.8   4387*│ │");
    EXPECT_TRUE(screen.Contains("│ FT240-43    Fair-Rite   5943003801   FR-2020-02   61x35.55x12.7     1075 │"));
    // The list opens with its highlight on this core and not on the first line, so the tests below
    // count their steps from here.
    EXPECT_EQ(CatalogueNameOn(screen, CatalogueHighlightedRow(scenario.AttrsFile("list.attrs"))), "FT240-43x2");
    // The keys in the bottom band.
    EXPECT_NE(screen.Row(22).find("↑↓ Bild↑↓ Pos1 Ende: blättern"), std::string::npos) << screen.Row(22);
    EXPECT_NE(screen.Row(23).find("Enter oder ein Klick: diesen Kern prüfen   Esc: Ende"), std::string::npos);
    EXPECT_NE(screen.Row(24).find("* AL berechnet aus µi: der Hersteller nennt keinen"), std::string::npos);
}

// Positions are worked out from the catalogue, so a core added elsewhere moves the expected names
// along.
TEST(CoreCheckPage, KeysMoveTheHighlightAndScrollTheList) {
    const std::size_t start = IndexOf("FT240-43x2");
    const std::size_t last = ToroidCores().size() - 1;
    struct Case {
        const char* name;
        std::string keys;
        std::size_t highlighted, first;
    };
    const std::string down = "ext 80\n";
    // The view moves only as far as it must. If the start were 11, four steps down would reach 15,
    // and with 14 visible lines the first shown would be 15 - 14 + 1 = 2. Page up moves by 14 and
    // the highlight becomes the top line. The wheel shifts the view by 3 and leaves the highlight
    // alone.
    const Case cases[] = {
        {"down", down, start + 1, 0},
        {"down past the last line scrolls", down + down + down + down, start + 4, start + 4 - kVisibleLines + 1},
        {"end shows the end of the list", "ext 79\n", last, last - kVisibleLines + 1},
        {"page down from the end stays", "ext 79\next 81\n", last, last - kVisibleLines + 1},
        {"home", "ext 79\next 71\n", 0, 0},
        {"page up from the end", "ext 79\next 73\n", last - kVisibleLines, last - kVisibleLines},
        {"the wheel scrolls the view", "ext 145\n", start, 3},
        {"other extended keys choose nothing", "ext 59\next 82\n", start, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ListView view = ViewAfter(c.keys);
        EXPECT_EQ(view.highlighted, NameAt(c.highlighted));
        EXPECT_EQ(view.firstShown, NameAt(c.first));
        // The last row is 13 lines after the first, which also proves that the list is filled to
        // the bottom, even at its end.
        EXPECT_EQ(view.lastShown, NameAt(c.first + kVisibleLines - 1));
    }
}

TEST(CoreCheckPage, TypedTextSearchesTheNamesAndBackspaceEditsIt) {
    // Case doesn't matter: "t20" finds a name that begins with T20, and the frame shows the search
    // in capitals.
    const ListView typed = ViewAfter("type t20\n");
    EXPECT_EQ(typed.highlighted, "T200A-2");
    EXPECT_NE(typed.bottomLine.find(" Suche: T20 "), std::string::npos) << typed.bottomLine;

    // Two backspaces leave "t", and the added 1 makes "t1". The highlight must follow the edited
    // text and not stay on the T20 match.
    const ListView edited = ViewAfter("type t20\nbackspace\nbackspace\ntype 1\n");
    EXPECT_EQ(edited.highlighted, "T184-2");
    EXPECT_NE(edited.bottomLine.find(" Suche: T1 "), std::string::npos) << edited.bottomLine;

    // The search goes on to the longer name: with the x typed, a plain FT240-61 no longer fits.
    EXPECT_EQ(ViewAfter("type ft240-61x\n").highlighted, "FT240-61x3");
    EXPECT_EQ(ViewAfter("type ft-2\n").highlighted, "FT-240-43");  // Amidon's name
    // Three backspaces empty the search, and its label has to leave the frame along with the last
    // letter.
    const ListView cleared = ViewAfter("type t20\nbackspace\nbackspace\nbackspace\n");
    EXPECT_EQ(cleared.bottomLine.find("Suche"), std::string::npos) << cleared.bottomLine;
}

// The chosen core stands above the prompts: who makes it, its size and AL,
// its material.
TEST(CoreCheckPage, APressOnALineTakesThatCoreAndShowsItAboveThePrompts) {
    Scenario scenario;
    // The two mouse lines are a press and a release on row 8. The list begins at row 6, so this is
    // index 8 - 6 = 2, the core expected again at the end.
    const RunResult result = RunCheck(scenario,
                                      "mouse 30 8 1\nmouse 30 8 0\nscreen turns.txt\nesc\n"
                                      "screen list.txt\nattrs list.attrs\nesc\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen turns = scenario.ScreenFile("turns.txt");
    ExpectPromptBox(turns, " Windungen der Wicklung ", " Eingabe Windungen ", "3");
    EXPECT_EQ(Trimmed(turns.Text(3, 5, 76)), "FT240-31x3: Fair-Rite 3x2631803802, 31 FR-31");
    // Height and area belong to the whole stack of three: 3 x 12.7 = 38.1 mm and 3 x 158 = 474
    // mm². The path length stays that of one core.
    EXPECT_EQ(Trimmed(turns.Text(3, 6, 76)), "61 x 35.55 x 38.1 mm, AL 6162 nH/N² berechnet, Ae 474 mm², le 145 mm");
    EXPECT_EQ(Trimmed(turns.Text(3, 7, 76)), "Ferrit, µi 1500, Bsat 2100 G bei 100 °C, Curie 130 °C, Toleranz ±20 %");
    EXPECT_NE(turns.Row(22).find("Enter: den Wert nehmen (oder die Vorgabe)   Esc: zurück zur Kernliste"),
              std::string::npos);
    const Screen list = scenario.ScreenFile("list.txt");
    EXPECT_EQ(CatalogueNameOn(list, CatalogueHighlightedRow(scenario.AttrsFile("list.attrs"))), NameAt(2));
}

// Turns, R, power, the mode list, the wire: Esc in any of them goes back.
TEST(CoreCheckPage, EscInAnyPromptOrTheModeListGoesBackToTheListWhereItStood) {
    // The count of Enters picks the place where Esc falls: 0 is the turns, 1 the resistance, 2 the
    // power, 3 the mode list and 4 the wire.
    for (int answered = 0; answered < 5; ++answered) {
        SCOPED_TRACE(answered);
        Scenario scenario;
        // One step down first, so the core differs from the one the list opens on and a return to
        // a fresh list would be noticed.
        std::string script = "ext 80\nenter\n";
        for (int i = 0; i < answered; ++i) script += "enter\n";
        script += "esc\nscreen list.txt\nattrs list.attrs\nesc\nscreen exit.txt\n";
        const RunResult result = RunCheck(scenario, script);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const Screen list = scenario.ScreenFile("list.txt");
        ExpectTitle(list, kTitle);
        EXPECT_EQ(CatalogueNameOn(list, CatalogueHighlightedRow(scenario.AttrsFile("list.attrs"))), "FT240-43");
        // The second Esc must reach the list and end the program. A blank row 2 shows that the
        // first one went back exactly one level.
        EXPECT_EQ(scenario.ScreenFile("exit.txt").Row(2), std::string(80, ' '));
    }
}

TEST(CoreCheckPage, EscOrTheMarkerInTheListEndsWithTheExitScreen) {
    // The second way out is a click on the marker in the top row, sent as a press and a release.
    for (const std::string leave : {"esc\n", "mouse 4 1 1\nmouse 4 1 0\n"}) {
        SCOPED_TRACE(leave);
        Scenario scenario;
        const RunResult result = RunCheck(scenario, leave + "screen exit.txt\nattrs exit.attrs\n");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const Screen screen = scenario.ScreenFile("exit.txt");
        const Attributes attrs = scenario.AttrsFile("exit.attrs");
        for (int row = 1; row <= 25; ++row) {
            EXPECT_EQ(screen.Row(row), std::string(80, ' ')) << row;
            // One cell in the middle stands for its row: the page's colours must be gone as well
            // as its text.
            EXPECT_EQ(attrs.At(40, row), 0x07) << row;
        }
    }
}

TEST(CoreCheckPage, PromptsAskAgainOutsideTheirLimits) {
    struct Case {
        std::string before;  // answers to the earlier prompts
        const char* refused;
        const char* caption;
    };
    // Takes the defaults for turns, resistance and power and stops in the mode list.
    const std::string toMode = "enter\nenter\nenter\n";
    // Several values lie just past a limit: 1001 turns and a wire of 11 mm are refused, while the
    // largest-values case further down gets 1000 and 10 accepted. A duty of 0.001 counts as a
    // share, 0.1 %, and 101 as per cent, so both ends of that prompt are tried.
    const Case cases[] = {
        {"", "0", " Windungen der Wicklung "},
        {"", "1001", " Windungen der Wicklung "},
        {"", "2.5", " Windungen der Wicklung "},
        {"enter\n", "0.5", " Widerstand am Anschluss in Ohm "},
        {"enter\nenter\n", "0.05", " Leistung in Watt "},
        {toMode + "type t\nenter\n", "101", " Tastverhältnis: bis 1 ein Anteil, darüber in % "},
        {toMode + "type t\nenter\n", "0.001", " Tastverhältnis: bis 1 ein Anteil, darüber in % "},
        {toMode + "enter\n", "0.01", " Drahtdurchmesser mit Isolation in mm "},
        {toMode + "enter\n", "11", " Drahtdurchmesser mit Isolation in mm "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        Scenario scenario;
        // A refused value leaves the same caption on the screen; an accepted one would have
        // brought up the next prompt. One Esc then goes to the list and the other ends the
        // program.
        const RunResult result = RunCheck(
            scenario, "enter\n" + c.before + "type " + c.refused + "\nenter\nscreen again.txt\nesc\nesc\n");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_TRUE(scenario.ScreenFile("again.txt").Contains(c.caption));
    }
}

// The mode from its list, by a letter or the arrows; a duty typed as a
// factor or a per cent; the wire typed.
TEST(CoreCheckPage, TheModeTheDutyAndTheWireReachTheCheck) {
    struct Case {
        std::string mode;  // keys in the mode list, and after it
        const char* wire;
        const char* conditions;
        const char* wireLine;
    };
    // The conditions line proves what arrived. 50 and 0.5 both end up as 50 %, since a number up
    // to 1 is a share. A decimal comma is taken too: "0,8" is shown as 0.8 mm. An empty answer
    // keeps the default.
    const Case cases[] = {
        {"enter\n", "", "3 Windungen an 50 Ω, 100 W, Dauerträger (100 %), Umgebung 25 °C", "Draht 1 mm:"},
        {"type s\nenter\n", "2", "3 Windungen an 50 Ω, 100 W, SSB (20 %), Umgebung 25 °C", "Draht 2 mm:"},
        {"type ft4\nenter\n", "0,8", "3 Windungen an 50 Ω, 100 W, FT4 (34 %), Umgebung 25 °C", "Draht 0.8 mm:"},
        {"ext 80\nenter\n", "", "3 Windungen an 50 Ω, 100 W, SSB (20 %), Umgebung 25 °C", "Draht 1 mm:"},
        {"type t\nenter\ntype 50\nenter\n", "", "3 Windungen an 50 Ω, 100 W, Tastv. 50 %, Umgebung 25 °C",
         "Draht 1 mm:"},
        {"type t\nenter\ntype 0.5\nenter\n", "", "3 Windungen an 50 Ω, 100 W, Tastv. 50 %, Umgebung 25 °C",
         "Draht 1 mm:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conditions);
        Scenario scenario;
        const RunResult result =
            RunCheck(scenario, "enter\n" + Answers({"", "", ""}) + "screen mode.txt\n" + c.mode + Answers({c.wire}) +
                                   "screen result.txt\ntype e\nesc\n");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const Screen mode = scenario.ScreenFile("mode.txt");
        EXPECT_NE(mode.Row(8).find(" Betriebsart "), std::string::npos) << mode.Row(8);
        EXPECT_NE(mode.Row(9).find("│ Dauerträger   key    100 %"), std::string::npos) << mode.Row(9);
        // The typed duty is the last of nine entries, from row 9 to row 17.
        EXPECT_NE(mode.Row(17).find("│ Tastverhältnis eingeben"), std::string::npos) << mode.Row(17);
        const Screen screen = scenario.ScreenFile("result.txt");
        // Cut to the length of the expected text, so whatever follows the ambient temperature in
        // the row doesn't matter.
        EXPECT_EQ(screen.Text(3, 6, 76).substr(0, std::string(c.conditions).size()), c.conditions);
        EXPECT_EQ(screen.Text(3, 20, 76).rfind(c.wireLine, 0), 0u) << screen.Row(20);
    }
}

// The values of one check are the defaults of the next.
TEST(CoreCheckPage, TheLastValuesAreTheNextDefaults) {
    Scenario scenario;
    // Both checks share one script, since the second must find what the first left behind. The
    // captured mode list has not been touched yet, so its highlight is the remembered choice.
    const RunResult result = RunCheck(scenario, "enter\n" + Answers({"12", "200", "750"}) + "type c\nenter\n" +
                                                    Answers({"1.5"}) + "type e\nenter\nscreen turns.txt\n" +
                                                    Answers({"", "", ""}) + "screen mode.txt\nattrs mode.attrs\nesc\nesc\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ExpectPromptBox(scenario.ScreenFile("turns.txt"), " Windungen der Wicklung ", " Eingabe Windungen ", "12");
    // The list's first mode is on row 9, which puts the third on row 11.
    EXPECT_EQ(scenario.AttrsFile("mode.attrs").At(30, 11), kHighlight);  // CW, the third mode
}

// The page and `orben calc check` show the same figures: each column of the
// page holds what the command prints in that column.
TEST(CoreCheckPage, TheResultShowsTheFiguresOfTheCommandLineCheck) {
    struct Case {
        std::string keys;  // list keys, then turns, resistance, power, mode, wire
        std::vector<std::string> check;
    };
    // Pairs of the same input in two forms. Values left out on both sides also test that page and
    // command have equal defaults, and the duty goes in as 50 on the page and as 0.5 in the
    // command.
    const Case cases[] = {
        {"enter\n" + Answers({"", "", ""}) + "enter\n" + Answers({""}), {"--core", "FT240-43x2"}},
        {"enter\n" + Answers({"", "", "300"}) + "enter\n" + Answers({""}), {"--core", "FT240-43x2", "--power", "300"}},
        {"type t200-2\nenter\n" + Answers({"12", "200", "750"}) + "type t\nenter\n" + Answers({"50", "2"}),
         {"--core", "T200-2", "--turns", "12", "--r", "200", "--power", "750", "--duty", "0.5", "--wire", "2"}},
        // More loss than power.
        {"type ft240-43\nenter\n" + Answers({"1", "1000", "10"}) + "type s\nenter\n" + Answers({""}),
         {"--core", "FT240-43", "--turns", "1", "--r", "1000", "--power", "10", "--mode", "ssb"}},
        // The largest values the page takes.
        {"type ft240-43\nenter\n" + Answers({"1000", "100000", "100000"}) + "enter\n" + Answers({"10"}),
         {"--core", "FT240-43", "--turns", "1000", "--r", "100000", "--power", "100000", "--wire", "10"}},
    };
    // The text's columns and the page's, by the column model.
    std::vector<std::string> textKeys;
    // Builds the order of the printed cells: the position of a key here is the index of its cell
    // in a printed line. Columns without a heading and "riseAfter" have no cell of their own there
    // and would shift the ones behind them.
    for (const CheckColumn& column : CheckColumns())
        if (!column.heading.empty() && column.key != "riseAfter") textKeys.emplace_back(column.key);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.check[1] + " " + std::to_string(c.check.size()));
        Scenario scenario;
        const RunResult result = RunCheck(scenario, c.keys + "screen result.txt\ntype e\nscreen list.txt\nesc\n");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const Screen screen = scenario.ScreenFile("result.txt");
        ExpectTitle(screen, kTitle);
        ExpectBar(screen, "  Ende");
        EXPECT_NE(screen.Row(5).find(c.check[1]), std::string::npos) << screen.Row(5);
        // Text that is too long would overwrite the frame in column 80, which the largest values
        // are meant to provoke.
        for (int row = 5; row <= 20; ++row) EXPECT_EQ(screen.Cell(80, row), U'│') << "row " << row << " runs past";
        ExpectTitle(scenario.ScreenFile("list.txt"), kTitle);

        std::vector<std::string> arguments = {"calc", "check"};
        arguments.insert(arguments.end(), c.check.begin(), c.check.end());
        const RunResult text = scenario.RunRaw(arguments);
        ASSERT_EQ(text.exitCode, 0) << text.errors;
        // The same self-resonance line (the screen writes C_s as Cs).
        std::string resonance = Trimmed(screen.Text(3, 7, 76));
        // The page's spelling is turned into the text's before the search. The replaced piece is 5
        // characters long; if it were absent, replace would throw and the test would fail.
        resonance.replace(resonance.find(", Cs "), 5, ", C_s ");
        EXPECT_NE(text.output.find(resonance), std::string::npos) << screen.Row(7);
        std::istringstream lines(text.output);
        std::string line;
        // Skips ahead to the table's heading. If it never comes, the stream is used up and the
        // first read in the loop below fails with the whole text as its message.
        while (std::getline(lines, line) && line.rfind("Band", 0) != 0) {
        }
        for (int row = 9; row <= 19; ++row) {
            ASSERT_TRUE(std::getline(lines, line)) << text.output;
            const std::vector<std::string> cells = TextCells(line);
            // The count must match before the cells are used by index; a cell too many or too few
            // would compare the wrong columns.
            ASSERT_EQ(cells.size(), textKeys.size()) << line;
            // Widths are counted in characters, so the row is decoded first: "heiß" takes 4 cells
            // and 5 bytes, and cutting by bytes would shift each later column.
            const std::u32string shown = DecodeUtf8(screen.Text(3, row, 76));
            std::size_t at = 0;
            for (const CheckColumn& column : CheckColumns()) {
                // A width of 0 marks a column the page doesn't show. It takes no room, so the
                // position stays as it is.
                if (column.screen.width == 0) continue;
                const std::string onPage = Trimmed(EncodeUtf8(shown.substr(at, column.screen.width)));
                at += column.screen.width;
                // Looks the column up by key, since page and text don't hold the same set of
                // columns.
                const auto key = std::find(textKeys.begin(), textKeys.end(), column.key);
                ASSERT_NE(key, textKeys.end()) << column.key;
                std::string printed = cells[static_cast<std::size_t>(key - textKeys.begin())];
                // The page has no room for the phrase and shows two hyphens when the loss exceeds
                // the power.
                if (column.key == "lossDb" && printed == "trägt nicht") printed = "--";
                // The page names the reasons that give the word; the text adds those below.
                if (column.key == "verdict") {
                    // Only the word before the colon has to agree. Without a colon find gives npos
                    // and substr keeps the whole cell.
                    EXPECT_EQ(onPage.substr(0, onPage.find(':')), printed.substr(0, printed.find(':'))) << line;
                    continue;
                }
                EXPECT_EQ(onPage, printed) << column.key << ": " << line;
            }
        }
    }
}

TEST(CoreCheckPage, TheResultsBandHoldsTheLegendTheBarAndTheKeys) {
    Scenario scenario;
    // 300 W brings the field over its guide value, so that the line for the + sign appears in the
    // legend.
    const RunResult result = RunCheck(scenario, "enter\n" + Answers({"", "", "300"}) + "enter\n" + Answers({""}) +
                                                    "screen result.txt\nesc\nesc\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen screen = scenario.ScreenFile("result.txt");
    // The blanks at the end are part of the expectation: the legend's field has to be filled up to
    // its 31 cells.
    EXPECT_EQ(screen.Text(3, 22, 31), "+ B über dem Richtwert         ");
    EXPECT_EQ(screen.Text(3, 23, 31), "a/b: b beim schwächsten Kern   ");
    EXPECT_EQ(screen.Text(49, 23, 28), "E oder Esc: zurück zur Liste");
    // The heading and the value below it are read at fixed columns, so a shift of the table shows
    // up here even when the figures are right.
    EXPECT_EQ(screen.Text(10, 8, 5), "f/MHz");  // a frequency column
    EXPECT_EQ(screen.Text(9, 9, 6), "  1.81");
}

// Amidon's 43 has no permeability table: the page shows what is known and why.
TEST(CoreCheckPage, ACoreWithoutPermeabilityTableShowsWhyItIsNotChecked) {
    Scenario scenario;
    const RunResult result =
        RunCheck(scenario, "type ft-240\nenter\nscreen why.txt\ntype e\nscreen list.txt\nesc\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen why = scenario.ScreenFile("why.txt");
    EXPECT_EQ(why.Text(3, 5, 50), "FT-240-43: Amidon, Amidon-43 Amidon-table         ");
    // Size and AL are still shown, since they don't depend on the missing table.
    EXPECT_NE(why.Row(6).find("60.96 x 35.56 x 12.7 mm, AL 1240 nH/N²"), std::string::npos) << why.Row(6);
    EXPECT_NE(why.Row(9).find("Nicht zu prüfen: Für Material Amidon-43 (FT-240-43) ist keine"), std::string::npos)
        << why.Row(9);
    EXPECT_TRUE(why.Contains("Eine gemessene Wicklung gibt die Werte."));
    ExpectBar(why, "  Ende");
    EXPECT_TRUE(scenario.ScreenFile("list.txt").Contains(" Kern wählen"));
}

TEST(CoreCheckPage, VerdictsStandApartInEveryColourTable) {
    for (const std::vector<std::string>& words : {std::vector<std::string>{}, std::vector<std::string>{"lcd"}}) {
        SCOPED_TRACE(words.empty() ? "colour" : "lcd");
        // 3 turns on FT240-43x2: good at 100 W, warm at 200 W, hot on most bands at 300 W.
        std::map<std::string, std::set<std::uint8_t>> looks;
        // One power alone wouldn't show all three verdicts, so the looks are gathered over three
        // runs.
        for (const char* power : {"100", "200", "300"}) {
            Scenario scenario;
            const RunResult result = RunCheck(scenario,
                                              "enter\n" + Answers({"", "", power}) + "enter\n" + Answers({""}) +
                                                  "screen result.txt\nattrs result.attrs\ntype e\nesc\n",
                                              words);
            ASSERT_EQ(result.exitCode, 0) << result.errors;
            const Screen screen = scenario.ScreenFile("result.txt");
            const Attributes attrs = scenario.AttrsFile("result.attrs");
            for (int row = 9; row <= 19; ++row) {
                // Decoded, so that a position found in the row is a column and not a byte offset.
                const std::u32string line = DecodeUtf8(screen.Row(row));
                for (const char* verdict : {"gut", "warm", "heiß"}) {
                    const auto at = line.find(DecodeUtf8(std::string(" ") + verdict));
                    // The position counts from 0 and points at the blank, while columns count from
                    // 1: + 1 gives the blank's column and + 2 the word's first letter.
                    if (at != std::u32string::npos) looks[verdict].insert(attrs.At(static_cast<int>(at) + 2, row));
                }
            }
        }
        // A verdict that never appeared would be missing from the map, and the comparisons below
        // would say nothing about it.
        ASSERT_EQ(looks.size(), 3u);
        std::set<std::uint8_t> all;
        for (const auto& [verdict, attributes] : looks) {
            EXPECT_EQ(attributes.size(), 1u) << verdict;
            all.insert(attributes.begin(), attributes.end());
        }
        // Each verdict has one attribute by now, so three different values in the union mean that
        // no two verdicts share a look.
        EXPECT_EQ(all.size(), 3u);
    }
}

}  // namespace
}  // namespace orben::test
