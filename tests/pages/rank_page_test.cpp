// Test kind: script
// The ranking page through `orben --script`: from the tools menu to the
// job, its prompts and the ranking, which lists the cores as `orben calc
// rank` does for the same values; Esc at every step, values kept from one
// ranking to the next, and the limits chosen on the page.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "json_reader.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

constexpr const char* kOpenPage = "type w\ntype r\nenter\n";
// The prompts of each job and the two lists after them, each taken with Enter.
constexpr const char* kTransformerPrompts = "enter\nenter\nenter\nenter\nenter\nenter\nenter\nenter\n";
constexpr const char* kLists = "enter\nenter\n";

std::string Repeat(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += line;
    return text;
}

// The ranking's rows on the screen: inside the list's frame, rows 9 to 19.
std::vector<std::string> ListRows(const Screen& screen) {
    std::vector<std::string> rows;
    for (int row = 9; row <= 19; ++row) rows.push_back(screen.Text(3, row, 76));
    return rows;
}

std::string FirstWord(const std::string& text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return {};
    return text.substr(start, text.find(' ', start) - start);
}

TEST(RankPage, TheDefaultTransformerListsTheCoresAsTheCommandDoes) {
    Scenario scenario;
    const RunResult result = scenario.Run(std::string(kOpenPage) + "screen jobs.txt\nenter\n" + kTransformerPrompts +
                                          kLists + "screen rank.txt\nesc\nscreen back.txt\nesc\nesc\nesc\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen jobs = scenario.ScreenFile("jobs.txt");
    EXPECT_TRUE(jobs.Contains(" Aufgabe wählen ")) << jobs.Row(8);
    EXPECT_TRUE(jobs.Contains("Übertrager   ein Verhältnis 1:N"));

    const Screen rank = scenario.ScreenFile("rank.txt");
    EXPECT_EQ(rank.Text(3, 5, 56), "Übertrager 1:49 (Spartrafo) an 50 Ω, 100 W, Tastv. 100 %");
    EXPECT_EQ(rank.Text(3, 6, 50), "Bänder 80 m bis 10 m, Umgebung 25 °C, nach Verlust");
    EXPECT_EQ(rank.Text(3, 8, 4), "Kern");

    // The same values on the command line: the same cores in the same
    // order, with the same turns, bands and words.
    const RunResult command = Calc({"rank", "--ratio", "49", "--power", "100", "--duty", "1", "--json"});
    ASSERT_EQ(command.exitCode, 0) << command.errors;
    const Json ranking = ParseJson(command.output);
    const std::vector<std::string> rows = ListRows(rank);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]);
        const Json& row = ranking["ranked"].items.at(i);
        EXPECT_EQ(FirstWord(rows[i]), row["core"]["name"].string);
        const std::string turns = std::to_string(static_cast<int>(row["turns"].number)) + ":" +
                                  std::to_string(static_cast<int>(row["totalTurns"].number));
        EXPECT_NE(rows[i].find(" " + turns + " "), std::string::npos);
        EXPECT_NE(rows[i].find(" " + row["band"].string + " "), std::string::npos);
        EXPECT_NE(rows[i].find(" " + row["word"].string), std::string::npos);
    }
    EXPECT_TRUE(scenario.ScreenFile("back.txt").Contains(" Aufgabe wählen "));
}

TEST(RankPage, EscLeavesEachStepAndTheValuesStay) {
    struct Case {
        const char* what;
        std::string keys;  // after the page opened
        const char* shows;
    };
    std::vector<Case> cases = {
        {"Esc in the material list", "enter\n" + std::string(kTransformerPrompts) + "esc\n", " Aufgabe wählen "},
        {"Esc in the order's list", "enter\n" + std::string(kTransformerPrompts) + "enter\nesc\n", " Aufgabe wählen "},
        {"Esc in the list of jobs", "esc\n", " Werkzeuge für Ringkerne "},
    };
    // Esc in each of the transformer's eight prompts, and in each of the
    // choke's with a current (then its duty is asked too).
    for (int answered = 0; answered < 8; ++answered)
        cases.push_back({"a transformer's prompt", "enter\n" + Repeat("enter\n", answered) + "esc\n", " Aufgabe wählen "});
    for (int answered = 2; answered < 9; ++answered)
        cases.push_back({"a choke's prompt", "ext 80\nenter\nenter\nctrl Y\ntype 1\nenter\n" +
                                                 Repeat("enter\n", answered - 2) + "esc\n",
                         " Aufgabe wählen "});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.keys);
        Scenario scenario;
        const RunResult result = scenario.Run(std::string(kOpenPage) + c.keys + "screen after.txt\nesc\nesc\nesc\n");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_TRUE(scenario.ScreenFile("after.txt").Contains(c.shows));
    }
    // A ratio typed once is the prompt's value the next time.
    Scenario scenario;
    const RunResult result = scenario.Run(std::string(kOpenPage) + "enter\ntype 64\n" + Repeat("enter\n", 8) + kLists +
                                          "screen first.txt\nesc\nenter\nscreen again.txt\nesc\nesc\nesc\nesc\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_TRUE(scenario.ScreenFile("first.txt").Contains("Übertrager 1:64 (Spartrafo)"));
    EXPECT_TRUE(scenario.ScreenFile("again.txt").Contains("Eingabe N 64"));
}

TEST(RankPage, AChokeAndAWindingWithTheirOwnValuesAndLimits) {
    // A choke without current is not asked its duty; a band that is none
    // is asked again; the material list keeps the ranking to 31.
    Scenario scenario;
    const RunResult choke =
        scenario.Run(std::string(kOpenPage) + "ext 80\nenter\n" + "enter\nenter\n" +
                     "type 50\nenter\nscreen asked.txt\n" + "ctrl Y\ntype 40\nenter\nenter\nenter\nenter\nenter\n" +
                     "ext 80\nenter\nenter\n" + "screen choke.txt\nesc\nesc\nesc\nesc\n");
    ASSERT_EQ(choke.exitCode, 0) << choke.errors;
    EXPECT_TRUE(scenario.ScreenFile("asked.txt").Contains(" Unterstes Band in m "));
    const Screen shown = scenario.ScreenFile("choke.txt");
    EXPECT_EQ(shown.Text(3, 5, 34), "Drossel mit R ≥ 1000 Ω, Kabel 5 mm");
    EXPECT_EQ(shown.Text(3, 6, 52), "Bänder 40 m bis 6 m, Umgebung 25 °C, Material 31, na");
    EXPECT_NE(shown.Row(8).find("R/Ω"), std::string::npos) << shown.Row(8);
    EXPECT_EQ(shown.Row(8).find("SWR"), std::string::npos) << shown.Row(8);
    for (const std::string& row : ListRows(shown))
        if (!FirstWord(row).empty()) {
            EXPECT_NE(FirstWord(row).find("31"), std::string::npos) << row;
        }

    Scenario winding;
    const RunResult result = winding.Run(std::string(kOpenPage) + "ext 80\next 80\nenter\n" + Repeat("enter\n", 8) +
                                         kLists + "screen winding.txt\nesc\nesc\nesc\nesc\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen page = winding.ScreenFile("winding.txt");
    EXPECT_EQ(page.Text(3, 5, 37), "Wicklung an 50 Ω, 100 W, Tastv. 100 %");
    EXPECT_EQ(page.Text(3, 6, 20), "Bänder 160 m bis 6 m");
}

TEST(RankPage, ARowOpensTheCheckOfThatCoreWithThoseTurns) {
    // A winding across 200 Ω at 300 W at 40 °C: the second row, by the
    // arrow or by a click on it, opens the check page with its core, its
    // turns and the job's values; E leaves the check for its list, Esc its
    // list for the ranking.
    const std::string job = std::string(kOpenPage) + "ext 80\next 80\nenter\n" + "ctrl Y\ntype 200\nenter\n" +
                            "ctrl Y\ntype 300\nenter\n" + Repeat("enter\n", 3) + "ctrl Y\ntype 40\nenter\n" +
                            Repeat("enter\n", 2) + kLists + "screen rank.txt\n";
    for (const std::string& choose : {std::string("ext 80\nenter\n"), std::string("mouse 20 10 1\nmouse 20 10 0\n")}) {
        SCOPED_TRACE(choose);
        Scenario scenario;
        const RunResult result = scenario.Run(job + choose + "screen check.txt\ntype e\nscreen list.txt\nesc\n" +
                                              "screen back.txt\nesc\nesc\nesc\nesc\n");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const Screen rank = scenario.ScreenFile("rank.txt");
        const std::string second = rank.Text(3, 10, 76);
        const std::string name = FirstWord(second);
        ASSERT_FALSE(name.empty());
        // The turns stand after the diameter: the third word of the row.
        std::istringstream words(second);
        std::string word, turns;
        for (int i = 0; i < 3 && words >> word; ++i) turns = word;

        const Screen check = scenario.ScreenFile("check.txt");
        EXPECT_TRUE(check.Contains(" Kernprüfung ")) << check.Row(2);
        EXPECT_EQ(check.Text(3, 5, static_cast<int>(name.size()) + 1), name + ":");
        const std::string conditions = turns + " Windungen an 200 Ω, 300 W, Tastv. 100 %, Umgebung 40 °C";
        EXPECT_EQ(check.Text(3, 6, static_cast<int>(DecodeUtf8(conditions).size())), conditions) << check.Row(6);
        EXPECT_TRUE(check.Contains("Urteil"));
        EXPECT_TRUE(scenario.ScreenFile("list.txt").Contains(" Kern wählen"));
        const Screen back = scenario.ScreenFile("back.txt");
        EXPECT_EQ(back.Text(3, 5, 40), rank.Text(3, 5, 40));
        EXPECT_EQ(back.Text(3, 10, 76), second);
    }
}

}  // namespace
}  // namespace orben::test
