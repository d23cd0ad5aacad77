// Test kind: script
// The choke page of the second menu through `orben --script`: for the same
// inputs it shows what `orben calc choke` prints, and its lists and prompts
// lead back to the core list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "scenario.hpp"

namespace orben::test {
namespace {

// Drives the page with scripts of key presses and compares the screens it captures with the output
// of the `choke` command, so that two ways into one calculation check each other. A script opens
// the page, answers the prompts, captures the summary and the band table, and leaves;
// ExpectPageShowsTheText then lines both screens up with the printed text. Further tests cover
// what the text can't show: colours, the way back out of a prompt, a full stack, a refusal,
// remembered answers and the entry from the ranking. The scripts rely on the order of the prompts,
// so an added or dropped prompt shifts the meaning of the keys after it.
constexpr int kTitleRow = 5;
constexpr int kFirstBandRow = 9;
constexpr int kLeftColumn = 3;
constexpr int kWidth = 76;

// The main menu's Werkzeuge, then the choke's entry.
const std::string kOpenPage = "at 2500\ntype w\ntype d\nenter\n";
// From the result's band table back out of the program.
const std::string kLeave = "type e\nesc\nesc\nesc\n";

// Leading blanks stay. For a line of blanks find_last_not_of gives npos, npos + 1 wraps to 0 and
// the whole text goes, so an unused screen row compares equal to "".
std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string PageLine(const Screen& screen, int row) { return Trimmed(screen.Text(kLeftColumn, row, kWidth)); }

// The figures stay strings, so 1.5 and 1.50 differ. A hyphen right before a digit is taken as a
// minus: "FT240-31" gives "240" and "-31", which still matches when both sides write the name
// alike.
std::vector<std::string> Numbers(const std::string& text) {
    static const std::regex number("-?[0-9]+(?:\\.[0-9]+)?");
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) found.push_back(it->str());
    return found;
}

// The cells of a table row: words, with "> 999" and "< 0.1" kept whole.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        // A lone sign waits for its number: ">" is stored first, then "999" joins it as "> 999".
        // The joined cell no longer equals the bare sign, so the word after it starts a new cell.
        if (!cells.empty() && (cells.back() == ">" || cells.back() == "<"))
            cells.back() += " " + word;
        else
            cells.push_back(word);
    }
    return cells;
}

// The pattern needs one group, whose text is returned. A miss returns the searched text in a
// message, so two different texts that both miss still compare unequal and the failure shows what
// was searched.
std::string FirstMatch(const std::string& text, const std::string& pattern) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : "(none in: " + text + ")";
}

struct PageRun {
    Screen summary;
    Screen table;
    Attributes tableAttributes;
};

// The keys must end on the result's summary, because the script captures it at once and then
// presses L for the table. A bad exit code is only an EXPECT here, since gtest's ASSERT macros
// can't be used in a function that returns a value.
PageRun RunPage(Scenario& scenario, const std::string& keys) {
    const RunResult result = scenario.Run(kOpenPage + keys +
                                          "screen summary.txt\ntype l\nscreen table.txt\nattrs table.attrs\n" + kLeave);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    return {scenario.ScreenFile("summary.txt"), scenario.ScreenFile("table.txt"), scenario.AttrsFile("table.attrs")};
}

// The page's two views hold the figures the text does, in the same digits.
void ExpectPageShowsTheText(const PageRun& page, const std::string& text) {
    // An ASSERT that fails in this function leaves only this function; the test that called it
    // goes on with its next case.
    const std::vector<std::string> lines = Lines(text);
    ASSERT_FALSE(lines.empty());

    // The title: the winding, and what it faces.
    const std::string title = PageLine(page.summary, kTitleRow) + ", " + PageLine(page.summary, kTitleRow + 1);
    // The figures are taken from the colon on, so numbers ahead of it in the text's first line
    // don't count. The page spreads the same figures over two rows, joined above in the order of
    // the text.
    EXPECT_EQ(Numbers(title), Numbers(lines[0].substr(lines[0].find(':')))) << title << "\n" << lines[0];
    EXPECT_EQ(PageLine(page.table, kTitleRow), PageLine(page.summary, kTitleRow));

    // The summary's lines beside the text's of the same start.
    std::vector<std::string> summary;
    // Index 0 is screen row 7, the first below the title, so an index plus one below means the
    // next row on the screen.
    for (int row = kTitleRow + 2; row <= 20; ++row) summary.push_back(PageLine(page.summary, row));
    // Matches the start of a line only and gives the vector's size when nothing matches, which the
    // callers use as "not there".
    const auto lineOf = [](const std::vector<std::string>& from, const std::string& start) -> std::size_t {
        for (std::size_t i = 0; i < from.size(); ++i)
            if (from[i].rfind(start, 0) == 0) return i;
        return from.size();
    };
    const std::size_t resonance = lineOf(summary, "Eigenresonanz");
    ASSERT_LT(resonance, summary.size());
    const std::vector<std::string> shown = Numbers(summary[resonance]);
    const std::vector<std::string> printed = Numbers(lines[lineOf(lines, "Eigenresonanz")]);
    // The page may stop before the text does, so its figures need only be the first ones of the
    // printed line. Without this length check std::equal could read past the end of the printed
    // figures.
    ASSERT_LE(shown.size(), printed.size());
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), printed.begin())) << summary[resonance];
    EXPECT_EQ(Numbers(summary[resonance + 1]), Numbers(lines[lineOf(lines, "Eigenresonanz") + 1]))
        << summary[resonance + 1];
    // Both lines are optional, and a choke may have neither. What counts is that page and text
    // agree on whether the line is there, and then on its figures.
    for (const char* start : {"Gewählt", "Keine Windungszahl"}) {
        const std::size_t onPage = lineOf(summary, start);
        const std::size_t inText = lineOf(lines, start);
        ASSERT_EQ(onPage == summary.size(), inText == lines.size()) << start;
        if (onPage == summary.size()) continue;
        // The page may break the sentence over two rows, so the row after it is read along. This
        // works while that next row is the continuation or holds no figures.
        std::vector<std::string> pageNumbers = Numbers(summary[onPage] + " " + summary[onPage + 1]);
        std::string textLine = lines[inText];
        // In the text a following line is a continuation only if it begins with a digit; a line
        // that starts with a word belongs to something else and would add foreign figures.
        if (inText + 1 < lines.size() && !lines[inText + 1].empty() && std::isdigit(lines[inText + 1][0]))
            textLine += " " + lines[inText + 1];
        EXPECT_EQ(pageNumbers, Numbers(textLine)) << summary[onPage] << "\n" << textLine;
    }
    // The row below the cable's line is read too, hence the check on cable + 1. Of the first row
    // only the metres before "m für" are compared; the second must match the text's letter for
    // letter.
    const std::size_t cable = lineOf(summary, "Kabel");
    ASSERT_LT(cable + 1, summary.size());
    EXPECT_EQ(FirstMatch(summary[cable], ": ([0-9.]+) m für"), FirstMatch(text, "Kabel: ([0-9.]+) m für"));
    EXPECT_EQ(summary[cable + 1], lines[lineOf(lines, "Kabel: ") + 1]);

    // The band table, row by row.
    const std::size_t heading = lineOf(lines, "Band ");
    ASSERT_LT(heading, lines.size());
    // The verdict's heading appears when a drive heats the choke, so it decides which set of
    // columns the rows below have.
    const bool driven = lines[heading].find("Urteil") != std::string::npos;
    int row = kFirstBandRow;
    // The table has no row count of its own: it ends at an empty line, at a footnote that begins
    // with * or +, or at the "a/b" legend. The test for an empty line must come before the looks
    // at the first character.
    for (std::size_t i = heading + 1; i < lines.size() && !lines[i].empty() && lines[i][0] != '*' &&
                                      lines[i][0] != '+' && lines[i].rfind("a/b", 0) != 0;
         ++i, ++row) {
        const std::vector<std::string> printedCells = Cells(lines[i]);
        const std::vector<std::string> shownCells = Cells(PageLine(page.table, row));
        SCOPED_TRACE(lines[i]);
        // The band, f, R, X, |Z| and the rejection; where a drive heats the
        // choke, the screen leaves out f and shows P, ΔT and the verdict.
        const std::size_t band = printedCells.size() > 1 && printedCells[1] == "m" ? 2 : 1;
        // Without a drive the page and the text have the same columns, so the rows can be compared
        // whole.
        if (!driven) {
            EXPECT_EQ(shownCells, printedCells);
            continue;
        }
        // The verdict's word is at index band + 10, so a row needs at least band + 11 cells. For
        // "80 m" the band takes two cells and the row needs 13.
        ASSERT_GE(printedCells.size(), band + 11);
        std::vector<std::string> expected(printedCells.begin(), printedCells.begin() + band);
        // Index band is f and is skipped; the next four are R, X, |Z| and the rejection. With band
        // = 2 the cells taken from the text are 0, 1, 3 to 6, 8, 9 and 12, nine in all.
        expected.insert(expected.end(), printedCells.begin() + band + 1, printedCells.begin() + band + 5);
        expected.push_back(printedCells[band + 6]);   // P, after the text's B
        expected.push_back(printedCells[band + 7]);   // ΔT
        expected.push_back(printedCells[band + 10]);  // the verdict's word, after the core's °C and τ
        ASSERT_GE(shownCells.size(), expected.size());
        // The screen may add words after the verdict, so only as many cells as expected are
        // compared.
        EXPECT_EQ(std::vector<std::string>(shownCells.begin(), shownCells.begin() + static_cast<long>(expected.size())),
                  expected);
    }
    // Guards against a loop that never ran: with no band row in the text the comparisons above
    // would pass without having checked anything.
    EXPECT_GT(row, kFirstBandRow);
    EXPECT_EQ(PageLine(page.table, row), "") << "the page shows more bands than the text";
    // The legend beside the bar's button: what the text's legend says, shorter.
    for (const char* sign : {"* R unter dem Ziel", "a/b"}) {
        // The newline in front makes the sign count only at the start of a printed line, as a
        // legend does, and not in the middle of a row.
        const bool inText = text.find(std::string("\n") + sign) != std::string::npos;
        EXPECT_EQ(page.table.Contains(sign), inText) << sign;
    }
}

TEST(ChokePage, ShowsWhatTheCommandPrintsForTheSameInputs) {
    struct Case {
        const char* name;
        std::string keys;  // from the core list to the last prompt
        std::vector<std::string> arguments;
    };
    // The keys follow the branches of the dialogue. Two cores of one kind become two --core words,
    // 0 turns stands for "choose" and brings the target and band prompts, and a typed
    // self-resonance skips the capacitance. With neither current nor voltage, the mode and the
    // ambient aren't asked.
    const Case cases[] = {
        {"the defaults", "enter\nenter\nesc\nenter\nenter\nenter\nenter\nenter\nenter\nenter\n", {}},
        {"a mixed stack driven by a current in FT8",
         "type ft240-31\nenter\ntype 2\nenter\ntype ft240-43\nenter\nenter\nesc\ntype 10\nenter\ntype z\nenter\n"
         "enter\nenter\ntype 50\nenter\ntype 0.2\nenter\ntype ft8\nenter\ntype 40\nenter\n",
         {"--core", "FT240-31", "--core", "FT240-31", "--core", "FT240-43", "--turns", "10", "--cable", "zweidraht",
          "--zcm", "50", "--icm", "0.2", "--mode", "ft8", "--ambient", "40"}},
        {"the fewest turns on 80 to 10 m, a voltage at half duty",
         "type ft240-43\nenter\nenter\nesc\ntype 0\nenter\ntype 1500\nenter\ntype 80\nenter\ntype 10\nenter\n"
         "type an\nenter\ntype 4\nenter\ntype 2\nenter\nenter\nenter\ntype 500\nenter\ntype an\nenter\ntype 50\n"
         "enter\nenter\n",
         {"--core", "FT240-43", "--turns", "choose", "--target-r", "1500", "--bands", "80-10", "--cable-od", "4",
          "--cs", "2", "--ucm", "500", "--duty", "50"}},
        {"a measured self-resonance",
         "type ft240-43\nenter\nenter\nesc\ntype 11\nenter\nenter\ntype 13\nenter\nenter\nenter\nenter\n",
         {"--core", "FT240-43", "--turns", "11", "--srf", "13"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario scenario;
        const PageRun page = RunPage(scenario, c.keys);
        std::vector<std::string> arguments = {"choke"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const RunResult command = Calc(arguments);
        // This ends the whole test, so later cases don't run after a failed command.
        ASSERT_EQ(command.exitCode, 0) << command.errors;
        ExpectPageShowsTheText(page, command.output);
    }
}

// The verdict's words stand in the colour of their level.
TEST(ChokePage, VerdictsInTheirColours) {
    Scenario scenario;
    const PageRun page = RunPage(scenario,
                                 "type ft240-31\nenter\ntype 2\nenter\ntype ft240-43\nenter\nenter\nesc\ntype 10\n"
                                 "enter\ntype z\nenter\nenter\nenter\ntype 50\nenter\ntype 0.2\nenter\ntype ft8\nenter\n"
                                 "type 40\nenter\n");
    // Screen rows count from 1, so 0 can stand for "no such row". If several rows carry a word,
    // the last one is kept.
    int hot = 0;
    int good = 0;
    for (int row = kFirstBandRow; row < kFirstBandRow + 11; ++row) {
        const std::string line = PageLine(page.table, row);
        if (line.find(" heiß") != std::string::npos) hot = row;
        if (line.find(" gut") != std::string::npos) good = row;
    }
    ASSERT_NE(hot, 0);
    ASSERT_NE(good, 0);
    // The + 1 steps over the blank to the word's first letter. The offset counts bytes, so it
    // equals a column only while the cells before the word are plain ASCII. The hot row is read at
    // the same column, as the words are aligned.
    const int words = kLeftColumn + static_cast<int>(PageLine(page.table, good).find(" gut")) + 1;
    const Attributes& a = page.tableAttributes;
    // The colours are compared with each other and with the band's name in the same row, not with
    // fixed values, so the palette may change as long as the words stand out.
    EXPECT_NE(a.At(words, hot), a.At(words, good));
    EXPECT_NE(a.At(words, hot), a.At(kLeftColumn, hot));
    EXPECT_NE(a.At(words, good), a.At(kLeftColumn, good));
}

TEST(ChokePage, EscInAPromptOrAListGoesBackToTheCoreListWhereItStood) {
    struct Case {
        const char* name;
        std::string keys;  // after the core is taken
    };
    // Each entry answers its way to one prompt and presses Esc there. The first "enter\nesc" takes
    // the count and closes the stack. A current of 1 leads straight to the mode list, without the
    // voltage; "ext 79" goes to the last entry of a list, the one that asks for a typed value.
    const Case cases[] = {
        {"the count", "esc\n"},
        {"the turns", "enter\nesc\nesc\n"},
        {"the target", "enter\nesc\ntype 0\nenter\nesc\n"},
        {"the cable list", "enter\nesc\nenter\nesc\n"},
        {"the capacitance", "enter\nesc\nenter\nenter\nenter\nesc\n"},
        {"the mode list", "enter\nesc\nenter\nenter\nenter\nenter\nenter\ntype 1\nenter\nesc\n"},
        {"the lowest band", "enter\nesc\ntype 0\nenter\nenter\nesc\n"},
        {"the highest band", "enter\nesc\ntype 0\nenter\nenter\nenter\nesc\n"},
        {"the cable's diameter", "enter\nesc\nenter\next 79\nenter\nesc\n"},
        {"the self-resonance", "enter\nesc\nenter\nenter\nesc\n"},
        {"the path", "enter\nesc\nenter\nenter\nenter\nenter\nesc\n"},
        {"the current", "enter\nesc\nenter\nenter\nenter\nenter\nenter\nesc\n"},
        {"the voltage", "enter\nesc\nenter\nenter\nenter\nenter\nenter\nenter\nesc\n"},
        {"the duty typed", "enter\nesc\nenter\nenter\nenter\nenter\nenter\ntype 1\nenter\next 79\nenter\nesc\n"},
        {"the ambient", "enter\nesc\nenter\nenter\nenter\nenter\nenter\ntype 1\nenter\nenter\nesc\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario scenario;
        // Two steps down move the highlight off its opening place. A page that merely opened a new
        // list after Esc would then differ from the captured one.
        const RunResult result = scenario.Run(kOpenPage + "ext 80\next 80\nscreen before.txt\nattrs before.attrs\nenter\n" +
                                              c.keys + "screen after.txt\nattrs after.attrs\nesc\nesc\nesc\n");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_EQ(scenario.ReadFile("after.txt"), scenario.ReadFile("before.txt"));
        // A moved highlight changes the attributes and not the letters, so the text alone wouldn't
        // reveal it.
        EXPECT_EQ(scenario.ReadFile("after.attrs"), scenario.ReadFile("before.attrs"));
    }
}

TEST(ChokePage, AFullStackAsksNoFurtherCore) {
    Scenario scenario;
    // No Esc follows the second count: 6 + 6 cores reach the limit and the turns are asked at
    // once. If the core list came back, the keys after it would go to the wrong place.
    const RunResult result = scenario.Run(kOpenPage +
                                          "type ft240-31\nenter\ntype 6\nenter\nscreen more.txt\ntype ft240-43\nenter\n"
                                          "type 6\nenter\nscreen turns.txt\nenter\nenter\nenter\nenter\nenter\nenter\n"
                                          "enter\nscreen summary.txt\ntype l\n" + kLeave);
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_TRUE(scenario.ScreenFile("more.txt").Contains("Stapel bisher: 6x FT240-31"));
    EXPECT_TRUE(scenario.ScreenFile("turns.txt").Contains(" Windungen, 0: die wenigsten für ein Ziel "));
    const Screen summary = scenario.ScreenFile("summary.txt");
    EXPECT_EQ(PageLine(summary, kTitleRow), "12 Windungen RG-58 (5 mm) durch 6x FT240-31 + 6x FT240-43");
    // The area adds up over the stack: 12 cores of 158 mm² give 1896 mm².
    EXPECT_TRUE(summary.Contains("Stapel: 12 Kerne, Ae 1896 mm²"));
}

TEST(ChokePage, ARefusedChokeSaysWhyAndGoesBack) {
    Scenario scenario;
    // The refusal comes after the last prompt, not at the 600 itself, so the path, the current and
    // the voltage still have to be answered. Enter on the note then leads to the core list.
    const RunResult result = scenario.Run(kOpenPage +
                                          "type ft240-43\nenter\nenter\nesc\nenter\nenter\ntype 600\nenter\nenter\n"
                                          "enter\nenter\nscreen note.txt\nenter\nscreen list.txt\nesc\nesc\nesc\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen note = scenario.ScreenFile("note.txt");
    // The message whole, on as many lines as it needs.
    EXPECT_TRUE(note.Contains("Eine Eigenresonanz bei 600 MHz liegt über der Resonanz des Materials:"));
    EXPECT_TRUE(note.Contains("daraus folgt keine Wicklungskapazität"));
    EXPECT_TRUE(scenario.ScreenFile("list.txt").Contains(" Kern wählen: "));
}

// The answers of one design stand as the next one's defaults, as on the
// check page; the core list is where it stood.
TEST(ChokePage, TheAnswersStandAsDefaultsNextTime) {
    // Takes the branches that ask the most: 0 turns for the target and the bands, "an" in both
    // lists for the diameter and the duty, and a voltage for the mode and the ambient.
    const std::string first =
        "type ft240-43\nenter\nenter\nesc\ntype 0\nenter\ntype 1500\nenter\ntype 80\nenter\ntype 10\nenter\n"
        "type an\nenter\ntype 4\nenter\ntype 2\nenter\ntype 50\nenter\nenter\ntype 500\nenter\ntype an\nenter\n"
        "type 50\nenter\ntype 40\nenter\n";
    // Each prompt is captured before its Enter, while the field still shows the default. Where two
    // Enters stand together, the second one answers a list that isn't captured.
    const std::string again = "enter\nenter\nesc\nscreen turns.txt\nenter\nscreen target.txt\nenter\nscreen lowest.txt\n"
                              "enter\nscreen highest.txt\nenter\nenter\nscreen diameter.txt\nenter\n"
                              "screen capacitance.txt\nenter\nscreen path.txt\nenter\nscreen current.txt\nenter\n"
                              "screen voltage.txt\nenter\nenter\nscreen duty.txt\nenter\n"
                              "screen ambient.txt\nenter\n";
    Scenario scenario;
    // Both designs run in one script, so the second meets the answers the program kept from the
    // first.
    const RunResult result = scenario.Run(kOpenPage + first + "type l\ntype e\n" + again + "type l\n" + kLeave);
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::pair<const char*, const char*> shown[] = {
        {"turns.txt", "Eingabe Windungen 0"},
        {"target.txt", "Eingabe Widerstand in Ohm 1500"},
        {"lowest.txt", "Eingabe Band in m 80"},
        {"highest.txt", "Eingabe Band in m 10"},
        {"diameter.txt", "Eingabe Durchmesser in mm 4"},
        {"capacitance.txt", "Eingabe Kapazität in pF 2"},
        {"path.txt", "Eingabe Impedanz in Ohm 50"},
        {"current.txt", "Eingabe Strom in A 0"},
        {"voltage.txt", "Eingabe Spannung in V 500"},
        {"duty.txt", "Eingabe Tastverhältnis in % 50"},
        {"ambient.txt", "Eingabe Temperatur in °C 40"},
    };
    // Enter in the cable's and the mode's list took "another" again: the
    // diameter and the duty are asked.
    for (const auto& [file, text] : shown) EXPECT_TRUE(scenario.ScreenFile(file).Contains(text)) << file;
}

// A row of the ranking opens the page on that core with those turns and the
// job's values: what `orben calc choke` prints for them; "Ende" goes back
// to the ranking as it stood.
TEST(ChokePage, ARankingRowOpensThePageOnItsCoreAndTurns) {
    // A choke of 1500 Ω on 40 to 10 m at 0.5 A and half duty; the second row.
    Scenario scenario;
    // The ranking is left with one Esc more than the page opened from the menu, so kLeave and
    // RunPage don't fit here.
    const RunResult result = scenario.Run(
        "at 2500\ntype w\ntype r\nenter\next 80\nenter\n"
        "ctrl Y\ntype 1500\nenter\nctrl Y\ntype 0.5\nenter\nctrl Y\ntype 50\nenter\nctrl Y\ntype 40\nenter\n"
        "ctrl Y\ntype 10\nenter\nenter\nenter\nenter\nenter\nenter\n"
        "ext 80\nscreen rank.txt\nenter\nscreen summary.txt\ntype l\nscreen table.txt\nattrs table.attrs\n"
        "type e\nscreen back.txt\nesc\nesc\nesc\nesc\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen rank = scenario.ScreenFile("rank.txt");
    // Core and turns are read from the screen instead of being fixed here, so a changed order in
    // the ranking doesn't break the test. The size is read just to get past it.
    std::istringstream row(rank.Text(3, 10, 76));
    std::string core, od, turns;
    row >> core >> od >> turns;
    ASSERT_FALSE(turns.empty());

    // The job's values must be repeated here exactly as typed in the ranking; a difference would
    // show up as a mismatch between page and text.
    const RunResult command = Calc({"choke", "--core", core, "--turns", turns, "--target-r", "1500", "--cable-od", "5",
                                    "--icm", "0.5", "--duty", "50", "--bands", "40-10"});
    ASSERT_EQ(command.exitCode, 0) << command.errors;
    const PageRun page{scenario.ScreenFile("summary.txt"), scenario.ScreenFile("table.txt"),
                       scenario.AttrsFile("table.attrs")};
    ExpectPageShowsTheText(page, command.output);
    // Only the start is compared, since the title may go on after the core's name.
    EXPECT_EQ(PageLine(page.summary, kTitleRow).rfind(turns + " Windungen Kabel 5 mm durch " + core, 0), 0u)
        << PageLine(page.summary, kTitleRow);
    EXPECT_EQ(scenario.ReadFile("back.txt"), scenario.ReadFile("rank.txt"));
}

}  // namespace
}  // namespace orben::test
