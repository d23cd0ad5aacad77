// Test kind: script
// The second menu and the ranking page in English through `orben --script
// --lang en`: their texts, their keys, and frames that stand where the
// German pages have them. The verdicts and the duty are the core check's
// words and are left to its tests.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "english_checks.hpp"
#include "pages/tool_pages.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

const std::vector<std::string> kEnglish = {"--lang", "en"};

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

TEST(PagesInEnglish, TheSecondMenuKeepsItsFramesAndEachPageItsOwnLetter) {
    // In each language every page's key is the first word of its line and
    // begins with a letter no other page's key begins with.
    for (const Language language : {Language::German, Language::English}) {
        std::set<char> letters;
        for (const ToolPage& page : ToolPages()) {
            const std::string_view key = page.key.In(language);
            ASSERT_FALSE(key.empty());
            EXPECT_TRUE(letters.insert(Upper(key[0])).second) << key << " repeats its first letter";
            if (language == Language::English) {
                EXPECT_EQ(page.line.In(language).substr(1, key.size()), key);
            }
        }
    }
    Scenario scenario;
    const std::vector<ScreenInBoth> menu = RunInBoth(scenario, "type w\n", "type w\n", "screen menu\nesc\nesc\n", {"menu"});
    ExpectSameFrames(menu);
    const Screen& english = menu[0].english;
    EXPECT_EQ(english.Text(29, 2, 24), " Tools for toroid cores ");
    EXPECT_NE(english.Row(7).find(" Choose a page "), std::string::npos) << english.Row(7);
    EXPECT_EQ(english.Text(11, 8, 50), " Winding check  a winding on a core, band by band ");
    EXPECT_EQ(GermanWordsIn(RowsOf(english, {2, 7, 8, 9, 10, 11, 12})), std::vector<std::string>{});

    // Each page opens by its English letter and comes back to the menu.
    struct Case {
        const char* key;
        const char* title;
    };
    const Case pages[] = {{"r", "Ranking of the cores"}, {"m", "Measured cores"}};
    for (const Case& page : pages) {
        SCOPED_TRACE(page.key);
        Scenario run;
        const RunResult result = run.Run(std::string("type w\ntype ") + page.key +
                                             "\nenter\nscreen page.txt\nesc\nscreen back.txt\nesc\nesc\n",
                                         kEnglish);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_NE(run.ScreenFile("page.txt").Row(2).find(page.title), std::string::npos)
            << run.ScreenFile("page.txt").Row(2);
        EXPECT_TRUE(run.ScreenFile("back.txt").Contains(" Choose a page "));
    }
}

// The ranking's prompts of a transformer and its two lists, each taken.
constexpr const char* kTransformerRanking =
    "type r\nenter\nscreen jobs\nenter\nscreen prompt\nenter\nenter\nenter\nenter\nenter\nenter\nenter\nenter\n"
    "screen materials\nenter\nenter\nscreen rank\nesc\nesc\nesc\nesc\n";

TEST(PagesInEnglish, TheRankingPage) {
    Scenario scenario;
    const std::vector<ScreenInBoth> screens =
        RunInBoth(scenario, "type w\n", "type w\n", kTransformerRanking, {"jobs", "prompt", "materials", "rank"});
    ExpectSameFrames(screens);
    const Screen& jobs = screens[0].english;
    EXPECT_NE(jobs.Row(8).find(" Choose a job "), std::string::npos) << jobs.Row(8);
    EXPECT_EQ(jobs.Text(7, 9, 45), " Transformer  a ratio 1:N, such as 1:49 for t");
    EXPECT_EQ(jobs.Text(3, 22, 51), " ↑↓: choose   Enter or a click: this job   Esc: end");
    const Screen& prompt = screens[1].english;
    EXPECT_TRUE(prompt.Contains(" Impedance ratio 1:N, N ")) << prompt.Row(10);
    EXPECT_TRUE(prompt.Contains(" Enter N   49")) << prompt.Row(12);
    EXPECT_TRUE(screens[2].english.Contains(" every material"));
    const Screen& rank = screens[3].english;
    EXPECT_EQ(rank.Text(3, 5, 34), "Transformer 1:49 (autotransformer)");
    EXPECT_EQ(rank.Text(3, 6, 42), "Bands 80 m to 10 m, ambient 25 °C, by loss");
    EXPECT_EQ(rank.Text(3, 7, 34), "108 cores tried: 99 ranked, 9 with");
    EXPECT_EQ(rank.Text(3, 8, 48), "Core            OD   Turns Ly  Band     dB   dT/");
    // The rows list the same cores as the German page, in the same order.
    for (int row = 9; row <= 19; ++row) EXPECT_EQ(rank.Text(3, row, 12), screens[3].german.Text(3, row, 12));
    for (const ScreenInBoth& screen : screens)
        EXPECT_EQ(GermanWordsIn(RowsOf(screen.english, {2, 5, 6, 7, 8, 22, 23, 24})), std::vector<std::string>{})
            << RowsOf(screen.english, {2, 5, 6, 7, 8, 22, 23, 24});
}

TEST(PagesInEnglish, TheRankingsJobsByTheirEnglishKeys) {
    struct Case {
        const char* key;
        const char* caption;
    };
    const Case jobs[] = {
        {"t", " Impedance ratio 1:N, N "},
        {"c", " The choke's resistance R from ... Ohm "},
        {"w", " Resistance at the terminals in Ohm "},
    };
    for (const Case& job : jobs) {
        SCOPED_TRACE(job.key);
        Scenario scenario;
        const RunResult result = scenario.Run(
            std::string("type w\ntype r\nenter\ntype ") + job.key + "\nenter\nscreen prompt.txt\nesc\nesc\nesc\nesc\n",
            kEnglish);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_TRUE(scenario.ScreenFile("prompt.txt").Contains(job.caption)) << scenario.ScreenFile("prompt.txt").Row(10);
    }
}

}  // namespace
}  // namespace orben::test
