// Test kind: script
// The page of the measured cores, reached from the second menu, through
// `orben --script`: the list of the stored cores, a core beside the
// maker's data band by band, and the page with none stored, in German and
// in English.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/measured_core_store.hpp"
#include "english_checks.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

// 1 MHz µ 600 − j100, 30 MHz 300 − j200, both trusted; 10 MHz untrusted.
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

void Store(const Scenario& scenario, const MeasuredCoreRecord& record) {
    std::filesystem::create_directories(scenario.DataHome() / "orben");
    scenario.WriteFile("data-home/orben/" + StoredCoreFileName(record.name), StoredCoreText(record));
}

// The text stands at column 3 of the row.
void ExpectAt(const Screen& screen, int row, const std::string& text) {
    EXPECT_EQ(screen.Text(3, row, static_cast<int>(DecodeUtf8(text).size())), text) << "row " << row;
}

// From the main menu to the page, the first core chosen, then back out.
constexpr const char* kToTheFirstCore =
    "type w\ntype g\nenter\nscreen list.txt\nenter\nscreen page.txt\ntype e\nscreen again.txt\nesc\nesc\nesc\n";

TEST(MeasuredCorePage, ShowsAStoredCoreBesideTheMakerBandByBand) {
    Scenario scenario;
    scenario.UsesStoredCores();
    Store(scenario, Bench("Bench-43", "FT240-43"));
    Store(scenario, Bench("Zweiter", "FT240-43"));
    const RunResult result = scenario.Run(kToTheFirstCore);
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen list = scenario.ScreenFile("list.txt");
    EXPECT_NE(list.Row(5).find(" Gemessenen Kern wählen "), std::string::npos) << list.Row(5);
    EXPECT_NE(list.Row(6).find(" Bench-43           auf FT240-43    2024-05-01"), std::string::npos) << list.Row(6);
    EXPECT_NE(list.Row(7).find(" Zweiter "), std::string::npos) << list.Row(7);

    const Screen page = scenario.ScreenFile("page.txt");
    ExpectAt(page, 5, "Bench-43: gemessen auf FT240-43 (Material 43), 2 Windungen, 2024-05-01");
    ExpectAt(page, 6, "aus /home/dl1abc/ft240.s1p: 2 von 3 Punkten verlässlich, 1 bis 30 MHz");
    ExpectAt(page, 8, "Band     f/MHz  µ' gem. µ' Herst.  Verh.  µ\" gem. µ\" Herst.  Verh.");
    // 160 m: 600 + (1.81 − 1)/29 · (300 − 600) = 591.6, beside the maker's 911.4 and 179.6.
    ExpectAt(page, 9, "160 m     1.81    591.6     911.4   0.65    102.8     179.6   0.57");
    // 6 m lies above the measurement: its last values hold, marked.
    ExpectAt(page, 19, "6 m         50~   300.0      65.7   4.57    200.0     152.1   1.31");
    EXPECT_NE(page.Row(20).find("~ außerhalb der Messung"), std::string::npos) << page.Row(20);
    // "Ende" goes back to the list, where it stood.
    EXPECT_TRUE(scenario.ScreenFile("again.txt").Contains(" Gemessenen Kern wählen "));
}

TEST(MeasuredCorePage, SaysWhereTheMakerPublishesNoTable) {
    Scenario scenario;
    scenario.UsesStoredCores();
    Store(scenario, Bench("Amidon-bench", "FT-240-43"));
    const RunResult result = scenario.Run(kToTheFirstCore);
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen page = scenario.ScreenFile("page.txt");
    ExpectAt(page, 7, "Für Material Amidon-43 veröffentlicht der Hersteller keine Permeabilität.");
    ExpectAt(page, 9, "160 m     1.81    591.6        --     --    102.8        --     --");
}

// A long name keeps the title line inside the page's frame: the date is
// left out first, then the line's end.
TEST(MeasuredCorePage, ALongNameStaysInsideTheFrame) {
    struct Case {
        std::string name;
        std::string title;  // from column 3
    };
    const Case cases[] = {
        {"Amidon-bench", "Amidon-bench: gemessen auf FT-240-43 (Material Amidon-43), 2 Windungen"},
        {std::string(40, 'N'), std::string(40, 'N') + ": gemessen auf FT-240-43..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario scenario;
        scenario.UsesStoredCores();
        Store(scenario, Bench(c.name, "FT-240-43"));
        const RunResult result = scenario.Run(kToTheFirstCore);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const Screen page = scenario.ScreenFile("page.txt");
        EXPECT_EQ(page.Text(3, 5, 76), c.title + std::string(76 - DecodeUtf8(c.title).size(), ' '));
        EXPECT_EQ(page.Cell(80, 5), U'│');
        EXPECT_EQ(page.Cell(1, 6), U'│');
    }
}

TEST(MeasuredCorePage, WithNoneStoredSaysHowToStoreOne) {
    Scenario scenario;
    const RunResult result =
        scenario.Run("type w\ntype g\nenter\nscreen page.txt\ntype e\nscreen tools.txt\nesc\nesc\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen page = scenario.ScreenFile("page.txt");
    EXPECT_TRUE(page.Contains("Noch ist kein gemessener Kern gespeichert."));
    EXPECT_TRUE(page.Contains("orben measure DATEI.s1p --core KERN --turns N --save NAME"));
    EXPECT_TRUE(scenario.ScreenFile("tools.txt").Contains(" Seite wählen "));
    // Nothing was made in the data folder.
    EXPECT_FALSE(std::filesystem::exists(scenario.DataHome()));
}

// The page in English: its frames where the German page has them, the
// figures in the same cells, no German word of its own; the turns are the
// core check's words.
TEST(MeasuredCorePage, InEnglish) {
    Scenario scenario;
    scenario.UsesStoredCores();
    Store(scenario, Bench("Bench-43", "FT240-43"));
    Store(scenario, Bench("Amidon-bench", "FT-240-43"));
    const std::vector<ScreenInBoth> screens = RunInBoth(
        scenario, "type w\ntype g\n", "type w\ntype m\n",
        "enter\nscreen list\nenter\nscreen amidon\ntype e\next 80\nenter\nscreen bench\ntype e\nesc\nesc\nesc\n",
        {"list", "amidon", "bench"});
    ExpectSameFrames(screens);
    const Screen& list = screens[0].english;
    EXPECT_NE(list.Row(5).find(" Choose a measured core "), std::string::npos) << list.Row(5);
    EXPECT_NE(list.Row(7).find(" Bench-43           on FT240-43     2024-05-01"), std::string::npos) << list.Row(7);
    const Screen& amidon = screens[1].english;
    ExpectAt(amidon, 7, "For material Amidon-43 the maker publishes no permeability.");
    const Screen& bench = screens[2].english;
    ExpectAt(bench, 5, "Bench-43: measured on FT240-43 (material 43), ");
    ExpectAt(bench, 6, "from /home/dl1abc/ft240.s1p: 2 of 3 points reliable, 1 to 30 MHz");
    ExpectAt(bench, 8, "Band     f/MHz  µ' meas  µ' maker  Ratio  µ\" meas  µ\" maker  Ratio");
    for (int row = 9; row <= 19; ++row) EXPECT_EQ(bench.Row(row), screens[2].german.Row(row));
    ExpectAt(bench, 20, "Ratio = measured / maker; ~ outside the sweep: its edge value holds");
    for (const ScreenInBoth& screen : screens)
        EXPECT_EQ(GermanWordsIn(RowsOf(screen.english, {2, 6, 7, 8, 20})), std::vector<std::string>{})
            << RowsOf(screen.english, {2, 6, 7, 8, 20});

    Scenario none;
    const std::vector<ScreenInBoth> empty =
        RunInBoth(none, "type w\ntype g\n", "type w\ntype m\n", "enter\nscreen none\ntype e\nesc\nesc\n", {"none"});
    ExpectSameFrames(empty);
    const Screen& page = empty[0].english;
    ExpectAt(page, 5, "No measured core is stored yet. A measurement stores one:");
    ExpectAt(page, 7, "  orben measure FILE.s1p --core CORE --turns N --save NAME");
    EXPECT_EQ(GermanWordsIn(RowsOf(page, {2, 5, 7, 9, 10})), std::vector<std::string>{});
}

}  // namespace
}  // namespace orben::test
