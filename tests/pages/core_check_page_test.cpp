// Test kind: script
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "page_checks.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

constexpr const char* kTitle = " Kernprüfung ";
constexpr int kFirstListRow = 6;
constexpr int kLastListRow = 19;
constexpr int kListBottomRow = 20;
constexpr std::uint8_t kHighlight = 0x70;
constexpr std::uint8_t kListLine = 0x9F;

// `orben check` on a script, with the fixed clock.
RunResult RunCheck(Scenario& scenario, const std::string& script, const std::vector<std::string>& words = {}) {
    scenario.WriteFile("script.txt", script);
    std::vector<std::string> arguments = {"check", "--script", "script.txt", "--clock", kFixedClock};
    arguments.insert(arguments.end(), words.begin(), words.end());
    return scenario.RunRaw(arguments);
}

// The list row whose cells carry the highlight, or 0.
int HighlightedRow(const Attributes& attrs) {
    for (int row = kFirstListRow; row <= kLastListRow; ++row)
        if (attrs.At(20, row) == kHighlight) return row;
    return 0;
}

// The core name on a list row.
std::string NameOn(const Screen& screen, int row) {
    std::string name = screen.Text(16, row, 12);
    return name.substr(0, name.find(' '));
}

struct ListView {
    std::string highlighted;  // the name on the highlighted row
    std::string firstShown;   // the name on the first row
    std::string lastShown;    // the name on the last row
    std::string bottomLine;   // the frame's bottom line inside its corners
};

ListView ViewAfter(const std::string& keys) {
    Scenario scenario;
    const RunResult result = RunCheck(scenario, keys + "screen list.txt\nattrs list.attrs\nesc\n");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    const Screen screen = scenario.ScreenFile("list.txt");
    const int row = HighlightedRow(scenario.AttrsFile("list.attrs"));
    return {row == 0 ? "" : NameOn(screen, row), NameOn(screen, kFirstListRow), NameOn(screen, kLastListRow),
            screen.Text(15, kListBottomRow, 52)};
}

TEST(CoreCheckPage, OpensOnTheCoreListWithoutTheTitle) {
    Scenario scenario;
    const RunResult result = RunCheck(scenario, "screen list.txt\nattrs list.attrs\nesc\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen screen = scenario.ScreenFile("list.txt");
    const Attributes attrs = scenario.AttrsFile("list.attrs");
    ExpectTitle(screen, kTitle);
    EXPECT_EQ(screen.Text(3, 3, 12), "05.Mrz 2024 ");
    EXPECT_NE(screen.Row(5).find(" Kern wählen "), std::string::npos) << screen.Row(5);
    EXPECT_EQ(screen.Row(kFirstListRow),
              "│            │ FT400-31x2  101.6 x 76.2 x 50.8 mm    AL 2922 nH   │            │");
    const int row = HighlightedRow(attrs);
    ASSERT_NE(row, 0);
    EXPECT_EQ(NameOn(screen, row), "FT240-43x2");
    EXPECT_EQ(attrs.At(20, kFirstListRow), kListLine);
}

TEST(CoreCheckPage, KeysMoveTheHighlightAndScrollTheList) {
    struct Case {
        const char* name;
        std::string keys;
        ListView want;
    };
    const std::string down = "ext 80\n";
    const Case cases[] = {
        {"down", down, {"FT240-43", "FT400-31x2", "FT140-43x2", ""}},
        {"down past the last line scrolls", down + down + down + down, {"FT140-43", "FT400-31", "FT140-43", ""}},
        {"end shows the end of the list", "ext 79\n", {"T12-6", "T184-6", "T12-6", ""}},
        {"page down from the end stays", "ext 79\next 81\n", {"T12-6", "T184-6", "T12-6", ""}},
        {"home", "ext 79\next 71\n", {"FT400-31x2", "FT400-31x2", "FT140-43x2", ""}},
        {"page up from the end", "ext 79\next 73\n", {"T200-6", "T200-6", "T20-6", ""}},
        {"the wheel scrolls the view", "ext 145\n", {"FT240-43x2", "FT240-31x2", "FT122-43x2", ""}},
        {"other extended keys choose nothing", "ext 59\next 82\n", {"FT240-43x2", "FT400-31x2", "FT140-43x2", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ListView view = ViewAfter(c.keys);
        EXPECT_EQ(view.highlighted, c.want.highlighted);
        EXPECT_EQ(view.firstShown, c.want.firstShown);
        EXPECT_EQ(view.lastShown, c.want.lastShown);
    }
}

TEST(CoreCheckPage, TypedTextSearchesTheNamesAndBackspaceEditsIt) {
    const ListView typed = ViewAfter("type t20\n");
    EXPECT_EQ(typed.highlighted, "T200B-2");
    EXPECT_NE(typed.bottomLine.find(" Suche: T20 "), std::string::npos) << typed.bottomLine;

    const ListView edited = ViewAfter("type t20\nbackspace\nbackspace\ntype 1\n");
    EXPECT_EQ(edited.highlighted, "T184-2");
    EXPECT_NE(edited.bottomLine.find(" Suche: T1 "), std::string::npos) << edited.bottomLine;

    const ListView lower = ViewAfter("type ft240-61x\n");
    EXPECT_EQ(lower.highlighted, "FT240-61x3");
    const ListView cleared = ViewAfter("type t20\nbackspace\nbackspace\nbackspace\n");
    EXPECT_EQ(cleared.bottomLine.find("Suche"), std::string::npos) << cleared.bottomLine;
}

TEST(CoreCheckPage, APressOnALineTakesThatCore) {
    Scenario scenario;
    const RunResult result = RunCheck(scenario,
                                      "mouse 30 8 1\nmouse 30 8 0\nscreen turns.txt\nesc\n"
                                      "screen list.txt\nattrs list.attrs\nesc\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ExpectPromptBox(scenario.ScreenFile("turns.txt"), " Windungen der Wicklung ", " Eingabe Windungen ", "3");
    const Screen list = scenario.ScreenFile("list.txt");
    EXPECT_EQ(NameOn(list, HighlightedRow(scenario.AttrsFile("list.attrs"))), "FT240-31x3");
}

TEST(CoreCheckPage, EscInAnyPromptGoesBackToTheListWhereItStood) {
    for (int answered = 0; answered < 4; ++answered) {
        SCOPED_TRACE(answered);
        Scenario scenario;
        std::string script = "ext 80\nenter\n";
        for (int i = 0; i < answered; ++i) script += "enter\n";
        script += "esc\nscreen list.txt\nattrs list.attrs\nesc\nscreen exit.txt\n";
        const RunResult result = RunCheck(scenario, script);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const Screen list = scenario.ScreenFile("list.txt");
        ExpectTitle(list, kTitle);
        EXPECT_EQ(NameOn(list, HighlightedRow(scenario.AttrsFile("list.attrs"))), "FT240-43");
        EXPECT_EQ(scenario.ScreenFile("exit.txt").Row(2), std::string(80, ' '));
    }
}

TEST(CoreCheckPage, EscOrTheMarkerInTheListEndsWithTheExitScreen) {
    for (const std::string leave : {"esc\n", "mouse 4 1 1\nmouse 4 1 0\n"}) {
        SCOPED_TRACE(leave);
        Scenario scenario;
        const RunResult result = RunCheck(scenario, leave + "screen exit.txt\nattrs exit.attrs\n");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const Screen screen = scenario.ScreenFile("exit.txt");
        const Attributes attrs = scenario.AttrsFile("exit.attrs");
        for (int row = 1; row <= 25; ++row) {
            EXPECT_EQ(screen.Row(row), std::string(80, ' ')) << row;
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
    const Case cases[] = {
        {"", "0", " Windungen der Wicklung "},
        {"", "1001", " Windungen der Wicklung "},
        {"", "2.5", " Windungen der Wicklung "},
        {"enter\n", "0.5", " Widerstand am Anschluss in Ohm "},
        {"enter\nenter\n", "0.05", " Leistung in Watt "},
        {"enter\nenter\nenter\n", "101", " Tastverhältnis in Prozent "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        Scenario scenario;
        const RunResult result = RunCheck(
            scenario, "enter\n" + c.before + "type " + c.refused + "\nenter\nscreen again.txt\nesc\nesc\n");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_TRUE(scenario.ScreenFile("again.txt").Contains(c.caption));
    }
}

// The figures of a line: its words that are numbers ("5.21*" marks a low
// margin in the command's text and counts as 5.21).
std::vector<std::string> Figures(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> figures;
    for (std::string word; in >> word;) {
        if (!word.empty() && word.back() == '*') word.pop_back();
        if (word.find_first_of("0123456789") != std::string::npos &&
            word.find_first_not_of("0123456789.-") == std::string::npos)
            figures.push_back(word);
    }
    return figures;
}

TEST(CoreCheckPage, TheResultShowsTheNumbersOfTheCommandLineCheck) {
    struct Case {
        std::string keys;  // list keys, then turns, resistance, power, duty
        std::vector<std::string> check;
    };
    const Case cases[] = {
        {"enter\n" + Answers({"", "", "", ""}), {"--core", "FT240-43x2"}},
        {"type t200-2\nenter\n" + Answers({"12", "200", "750", "50"}),
         {"--core", "T200-2", "--turns", "12", "--r", "200", "--power", "750", "--duty", "0.5"}},
        // More loss than power: no insertion loss on either.
        {"type ft240-43\nenter\n" + Answers({"1", "1000", "10", ""}),
         {"--core", "FT240-43", "--turns", "1", "--r", "1000", "--power", "10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.check[1]);
        Scenario scenario;
        const RunResult result =
            RunCheck(scenario, c.keys + "screen result.txt\ntype e\nscreen list.txt\nesc\n");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const Screen screen = scenario.ScreenFile("result.txt");
        ExpectTitle(screen, kTitle);
        ExpectBar(screen, "  Ende");
        EXPECT_NE(screen.Row(5).find(c.check[1]), std::string::npos) << screen.Row(5);
        ExpectTitle(scenario.ScreenFile("list.txt"), kTitle);

        std::vector<std::string> arguments = {"calc", "check"};
        arguments.insert(arguments.end(), c.check.begin(), c.check.end());
        const RunResult text = scenario.RunRaw(arguments);
        ASSERT_EQ(text.exitCode, 0) << text.errors;
        std::istringstream lines(text.output);
        std::string line;
        while (std::getline(lines, line) && line.rfind("Band", 0) != 0) {
        }
        for (int row = 9; row <= 19; ++row) {
            ASSERT_TRUE(std::getline(lines, line)) << text.output;
            std::vector<std::string> printed = Figures(line);
            ASSERT_GE(printed.size(), 2u) << line;
            printed.erase(printed.begin() + 1);  // the page names the band, not its frequency
            EXPECT_EQ(Figures(screen.Text(3, row, 77)), printed) << line;
        }
    }
}

TEST(CoreCheckPage, VerdictsStandApartInEveryColourTable) {
    for (const std::vector<std::string>& words : {std::vector<std::string>{}, std::vector<std::string>{"lcd"}}) {
        SCOPED_TRACE(words.empty() ? "colour" : "lcd");
        // 3 turns on FT240-43x2: good at 100 W, warm at 200 W, hot on most bands at 300 W.
        std::map<std::string, std::set<std::uint8_t>> looks;
        for (const char* power : {"100", "200", "300"}) {
            Scenario scenario;
            const RunResult result = RunCheck(
                scenario,
                "enter\n" + Answers({"", "", power, ""}) + "screen result.txt\nattrs result.attrs\ntype e\nesc\n",
                words);
            ASSERT_EQ(result.exitCode, 0) << result.errors;
            const Screen screen = scenario.ScreenFile("result.txt");
            const Attributes attrs = scenario.AttrsFile("result.attrs");
            for (int row = 9; row <= 19; ++row) {
                const std::u32string line = DecodeUtf8(screen.Row(row));
                for (const char* verdict : {"gut", "warm", "heiß"}) {
                    const auto at = line.find(DecodeUtf8(std::string(" ") + verdict + " "));
                    if (at != std::u32string::npos) looks[verdict].insert(attrs.At(static_cast<int>(at) + 2, row));
                }
            }
        }
        ASSERT_EQ(looks.size(), 3u);
        std::set<std::uint8_t> all;
        for (const auto& [verdict, attributes] : looks) {
            EXPECT_EQ(attributes.size(), 1u) << verdict;
            all.insert(attributes.begin(), attributes.end());
        }
        EXPECT_EQ(all.size(), 3u);
    }
}

}  // namespace
}  // namespace orben::test
