// Test kind: script
// `orben calc check` on a measured core, through the program: the check of
// it is the check of its own µ. A table equal to the maker's gives the
// maker's figures; µ doubled gives what the model gives for that µ.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calc/bands.hpp"
#include "cli/measured_core_store.hpp"
#include "json_reader.hpp"
#include "page_checks.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

// FT240-43's maker table as a measured core, each µ times k.
MeasuredCoreRecord MakerTableAs(const std::string& name, double k) {
    MeasuredCoreRecord record;
    record.name = name;
    record.baseCore = "FT240-43";
    record.sourceFile = "/bench/ft240-43.s1p";
    record.date = "2024-03-05";
    for (const PermeabilitySample& s : FindCatalogueToroid("FT240-43")->revision->permeability)
        record.samples.push_back({s.frequencyMhz, {s.muReal * k, s.muImag * k}, true});
    return record;
}

Json CheckJson(Scenario& scenario, const std::string& core) {
    const RunResult result =
        scenario.RunRaw({"calc", "check", "--core", core, "--turns", "3", "--power", "300", "--json"});
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    return ParseJson(result.output);
}

TEST(MeasuredCoreCheck, ChecksAMeasuredCoreByExactlyItsPermeability) {
    Scenario scenario;
    scenario.UsesStoredCores();
    std::filesystem::create_directories(scenario.DataHome() / "orben");
    for (const auto& [name, k] : {std::pair{"Same", 1.0}, std::pair{"Double", 2.0}})
        scenario.WriteFile("data-home/orben/" + StoredCoreFileName(name), StoredCoreText(MakerTableAs(name, k)));

    const Json maker = CheckJson(scenario, "FT240-43");
    const Json same = CheckJson(scenario, "same");
    const Json twice = CheckJson(scenario, "Double");
    EXPECT_EQ(same["core"]["name"].string, "Same");
    EXPECT_EQ(same["core"]["revision"].string, "measured");
    ASSERT_EQ(same["rows"].items.size(), kBandEdges.size());
    ASSERT_EQ(twice["rows"].items.size(), kBandEdges.size());
    // Every figure of every band is the maker's.
    for (std::size_t i = 0; i < kBandEdges.size(); ++i)
        for (const auto& [key, value] : maker["rows"].items[i].members) {
            const Json& other = same["rows"].items[i][key];
            EXPECT_EQ(other.kind, value.kind) << key;
            EXPECT_EQ(other.number, value.number) << kBandEdges[i].name << " " << key;
            EXPECT_EQ(other.string, value.string) << kBandEdges[i].name << " " << key;
        }

    // Doubled: the model's figures for that µ, as the check computes them here.
    ClearMeasuredCores();
    ASSERT_TRUE(AddMeasuredCore(MakerTableAs("Double", 2)));
    CoreCheckInput input;
    input.core = FindToroid("Double");
    input.turns = 3;
    input.power = 300;
    std::vector<double> bands;
    for (const BandFrequency& band : kBandEdges) bands.push_back(band.frequency);
    const Result<CoreCheck> model = CheckCore(input, bands);
    ClearMeasuredCores();
    ASSERT_TRUE(model) << model.failure().message;
    for (std::size_t i = 0; i < kBandEdges.size(); ++i) {
        const Json& row = twice["rows"].items[i];
        const CheckPoint& p = model->points[i];
        EXPECT_EQ(row["muReal"].number, p.nominal.mu.real);
        EXPECT_EQ(row["muReal"].number, 2 * maker["rows"].items[i]["muReal"].number);
        EXPECT_EQ(row["muImag"].number, p.nominal.mu.imag);
        EXPECT_EQ(row["impedance"].number, p.nominal.impedance);
        EXPECT_EQ(row["coreLoss"].number, p.nominal.coreLoss);
        EXPECT_EQ(row["coreLoss"].number, maker["rows"].items[i]["coreLoss"].number / 2) << kBandEdges[i].name;
        EXPECT_EQ(row["rise"].number, p.nominal.heat.rise);
        EXPECT_EQ(row["word"].string, VerdictWordText(p.verdict.word));
    }
}

// The check page lists a measured core after the catalogue's, marked by its
// revision, and checks it as the command line does.
TEST(MeasuredCoreCheck, TheCheckPageListsAndChecksAMeasuredCore) {
    Scenario scenario;
    scenario.UsesStoredCores();
    std::filesystem::create_directories(scenario.DataHome() / "orben");
    scenario.WriteFile("data-home/orben/Double.core", StoredCoreText(MakerTableAs("Double", 2.0)));
    scenario.WriteFile("script.txt", "type double\nscreen list.txt\nenter\n" + Answers({"", "", ""}) + "enter\n" +
                                         Answers({""}) + "screen result.txt\ntype e\nesc\n");
    const RunResult result = scenario.RunRaw({"check", "--script", "script.txt", "--clock", kFixedClock});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen list = scenario.ScreenFile("list.txt");
    const int row = list.RowOf(" Double ");
    ASSERT_GT(row, 0);
    EXPECT_NE(list.Row(row).find("measured"), std::string::npos) << list.Row(row);
    const Screen page = scenario.ScreenFile("result.txt");
    EXPECT_NE(page.Row(5).find("Double"), std::string::npos) << page.Row(5);
    // The self-resonance of the doubled µ, as the command line finds it (the screen writes C_s as Cs).
    const RunResult text = scenario.RunRaw({"calc", "check", "--core", "Double"});
    ASSERT_EQ(text.exitCode, 0) << text.errors;
    std::string resonance = page.Text(3, 7, 70);
    resonance.erase(resonance.find_last_not_of(' ') + 1);
    resonance.replace(resonance.find(", Cs "), 5, ", C_s ");
    EXPECT_NE(text.output.find(resonance), std::string::npos) << resonance << "\n" << text.output;
    const RunResult maker = scenario.RunRaw({"calc", "check", "--core", "FT240-43"});
    EXPECT_EQ(maker.output.find(resonance), std::string::npos) << "the doubled µ resonates elsewhere";
}

}  // namespace
}  // namespace orben::test
