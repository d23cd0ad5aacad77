// Test kind: script
// The second menu, the ranking page and the page of the measured cores in
// English through `orben --script --lang en`: their texts, their keys, and
// frames that stand where the German pages have them. The verdicts, the
// duty and the end bar are the words of other parts and are left to their
// tests.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cli/measured_core_store.hpp"
#include "english_checks.hpp"
#include "pages/tool_pages.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

const std::vector<std::string> kEnglish = {"--lang", "en"};

// The rows of a screen that a page writes itself, joined.
std::string RowsOf(const Screen& screen, const std::vector<int>& rows) {
    std::string text;
    for (const int row : rows) text += screen.Row(row) + "\n";
    return text;
}

// The same keys run in German and in English, the menu's key first (W or
// T); each screen named in `screens` is kept as NAME.de and NAME.en.
struct Both {
    Screen german;
    Screen english;
};
std::vector<Both> RunInBoth(Scenario& scenario, const std::string& germanStart, const std::string& englishStart,
                            const std::string& keys, const std::vector<std::string>& screens) {
    std::vector<Both> both;
    for (const bool english : {false, true}) {
        std::string script = (english ? englishStart : germanStart) + keys;
        for (const std::string& name : screens) {
            const std::string marker = "screen " + name + "\n";
            const std::size_t at = script.find(marker);
            if (at != std::string::npos) script.replace(at, marker.size(), "screen " + name + (english ? ".en" : ".de") + "\n");
        }
        const RunResult result = scenario.Run(script, english ? kEnglish : std::vector<std::string>{});
        EXPECT_EQ(result.exitCode, 0) << result.errors;
    }
    for (const std::string& name : screens)
        both.push_back({scenario.ScreenFile(name + ".de"), scenario.ScreenFile(name + ".en")});
    return both;
}

void ExpectSameFrames(const std::vector<Both>& screens) {
    for (std::size_t i = 0; i < screens.size(); ++i)
        EXPECT_EQ(FrameDifferences(screens[i].german, screens[i].english), std::vector<std::string>{})
            << "screen " << i << ":\n" << RowsOf(screens[i].english, {1, 5, 6, 7, 8, 9, 10, 20, 21, 22});
}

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
    const std::vector<Both> menu = RunInBoth(scenario, "type w\n", "type t\n", "screen menu\nesc\nesc\n", {"menu"});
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
        const RunResult result = run.Run(std::string("type t\ntype ") + page.key +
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
    const std::vector<Both> screens =
        RunInBoth(scenario, "type w\n", "type t\n", kTransformerRanking, {"jobs", "prompt", "materials", "rank"});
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
    for (const Both& screen : screens)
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
            std::string("type t\ntype r\nenter\ntype ") + job.key + "\nenter\nscreen prompt.txt\nesc\nesc\nesc\nesc\n",
            kEnglish);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_TRUE(scenario.ScreenFile("prompt.txt").Contains(job.caption)) << scenario.ScreenFile("prompt.txt").Row(10);
    }
}

MeasuredCoreRecord Bench(const std::string& name, const std::string& base) {
    MeasuredCoreRecord record;
    record.name = name;
    record.baseCore = base;
    record.turns = 2;
    record.sourceFile = "/home/dl1abc/ft240.s1p";
    record.date = "2024-05-01";
    record.samples = {{1, {600, 100}, true}, {10, {9999, 9999}, false}, {30, {300, 200}, true}};
    return record;
}

TEST(PagesInEnglish, TheMeasuredCoresPage) {
    Scenario scenario;
    scenario.UsesStoredCores();
    for (const MeasuredCoreRecord& record : {Bench("Bench-43", "FT240-43"), Bench("Amidon-bench", "FT-240-43")}) {
        std::filesystem::create_directories(scenario.DataHome() / "orben");
        scenario.WriteFile("data-home/orben/" + StoredCoreFileName(record.name), StoredCoreText(record));
    }
    const std::vector<Both> screens =
        RunInBoth(scenario, "type w\ntype g\n", "type t\ntype m\n",
                  "enter\nscreen list\nenter\nscreen amidon\ntype e\next 80\nenter\nscreen bench\ntype e\nesc\nesc\nesc\n",
                  {"list", "amidon", "bench"});
    ExpectSameFrames(screens);
    const Screen& list = screens[0].english;
    EXPECT_NE(list.Row(5).find(" Choose a measured core "), std::string::npos) << list.Row(5);
    EXPECT_NE(list.Row(7).find(" Bench-43           on FT240-43     2024-05-01"), std::string::npos) << list.Row(7);
    const Screen& amidon = screens[1].english;
    EXPECT_EQ(amidon.Text(3, 7, 59), "For material Amidon-43 the maker publishes no permeability.");
    const Screen& bench = screens[2].english;
    EXPECT_EQ(bench.Text(3, 5, 46), "Bench-43: measured on FT240-43 (material 43), ");
    EXPECT_EQ(bench.Text(3, 6, 64), "from /home/dl1abc/ft240.s1p: 2 of 3 points reliable, 1 to 30 MHz");
    EXPECT_EQ(bench.Text(3, 8, 66), "Band     f/MHz  µ' meas  µ' maker  Ratio  µ\" meas  µ\" maker  Ratio");
    // The figures stand where the German page has them.
    for (int row = 9; row <= 19; ++row) EXPECT_EQ(bench.Row(row), screens[2].german.Row(row));
    EXPECT_EQ(bench.Text(3, 20, 67), "Ratio = measured / maker; ~ outside the sweep: its edge value holds");
    // Row 5's turns are the check's words.
    for (const Both& screen : screens)
        EXPECT_EQ(GermanWordsIn(RowsOf(screen.english, {2, 6, 7, 8, 20})), std::vector<std::string>{})
            << RowsOf(screen.english, {2, 6, 7, 8, 20});

    Scenario none;
    const std::vector<Both> empty = RunInBoth(none, "type w\ntype g\n", "type t\ntype m\n",
                                              "enter\nscreen none\ntype e\nesc\nesc\n", {"none"});
    ExpectSameFrames(empty);
    const Screen& page = empty[0].english;
    EXPECT_EQ(page.Text(3, 5, 57), "No measured core is stored yet. A measurement stores one:");
    EXPECT_EQ(page.Text(3, 7, 58), "  orben measure FILE.s1p --core CORE --turns N --save NAME");
    EXPECT_EQ(GermanWordsIn(RowsOf(page, {2, 5, 7, 9, 10})), std::vector<std::string>{});
}

}  // namespace
}  // namespace orben::test
