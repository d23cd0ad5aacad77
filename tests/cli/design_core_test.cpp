// Test kind: script
// `--core` on the classic calculations through the program: the AL value
// from the core, the core after the classic lines, the check of the winding
// wound, and every refused input.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "calc/bands.hpp"
#include "calc/core_check.hpp"
#include "report/check_report.hpp"
#include "json_reader.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

// Runs the calculations through the program with Calc and compares its text, JSON, errors and exit
// code with what is expected. The main test runs each page twice, with --core and with the
// matching --al, so the plain run serves as the reference for the design part. Expected check
// figures come from calling CheckWinding directly with the same turns, resistance, power, duty and
// frequency. Keys lists an object's member names in their stored order, so comparing two lists
// also checks where a member stands.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.members) keys.push_back(key);
    return keys;
}

// With --core the design is the one for the core's AL, its classic lines
// come first and unchanged, and the core follows; where a winding is wound,
// its check too.
TEST(DesignCore, EachPageTakesItsAlFromTheCore) {
    struct Case {
        std::vector<std::string> arguments;  // after the page, besides --core/--al
        const char* page;
        bool checks;
    };
    const Case cases[] = {
        {{"--l", "40"}, "toroid", false},
        {{"--fmin", "3.6"}, "unun", true},
        {{"--rin", "25"}, "standard", true},
        {{"--rout", "800"}, "line", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // The lower-case name must still find FT240-61, whose AL is 170 nH. That makes the --al
        // 170 run below the same design.
        std::vector<std::string> withCore = {c.page, "--core", "ft240-61"};
        std::vector<std::string> withAl = {c.page, "--al", "170"};
        withCore.insert(withCore.end(), c.arguments.begin(), c.arguments.end());
        withAl.insert(withAl.end(), c.arguments.begin(), c.arguments.end());

        const RunResult text = Calc(withCore);
        const RunResult classic = Calc(withAl);
        ASSERT_EQ(text.exitCode, 0) << text.errors;
        ASSERT_EQ(classic.exitCode, 0) << classic.errors;
        // This has to be an assertion: if the output were shorter than the classic text, the
        // substr below would throw.
        ASSERT_EQ(text.output.substr(0, classic.output.size()), classic.output);
        const std::string added = text.output.substr(classic.output.size());
        // With a start position of 0, rfind can match only at the very beginning, so the added
        // part must open with a line break.
        EXPECT_EQ(added.rfind("\n", 0), 0u) << added;
        EXPECT_NE(added.find("Kern FT240-61: Ferrit, Material 61, 61 × 35.55 × 12.7 mm, AL 170 nH"), std::string::npos)
            << added;
        // Tests both directions: the heading must appear where a winding is checked and must be
        // absent for toroid.
        EXPECT_EQ(added.find("Kernprüfung") != std::string::npos, c.checks) << added;

        withCore.push_back("--json");
        withAl.push_back("--json");
        const Json json = ParseJson(Calc(withCore).output);
        const Json plain = ParseJson(Calc(withAl).output);
        EXPECT_EQ(json["inputs"]["al"].number, 170);
        EXPECT_EQ(json["design"]["al"].number, plain["design"]["al"].number);
        EXPECT_EQ(json["core"]["name"].string, "FT240-61");
        // The plain run's keys come first, then core, then check where there is one, so new
        // members may only be appended.
        std::vector<std::string> keys = Keys(plain);
        keys.push_back("core");
        if (c.checks) keys.push_back("check");
        EXPECT_EQ(Keys(json), keys);
        if (!c.checks) continue;

        const Json& check = json["check"];
        const Json& design = json["design"];
        // Each page keeps its turn count elsewhere: unun in nk, standard in the coupling count of
        // its first turns entry, line directly in turns.
        const double turns = std::string(c.page) == "unun"       ? design["nk"].number
                             : std::string(c.page) == "standard" ? design["turns"].items.at(0)["coupling"].number
                                                                 : design["turns"].number;
        EXPECT_EQ(check["turns"].number, turns);
        EXPECT_EQ(check["r"].number, design["rin"].number);
        // Neither --power nor --duty was given, so these are the page's defaults, and the direct
        // call below uses the same 100 and 1.
        EXPECT_EQ(check["power"].number, 100);
        EXPECT_EQ(check["duty"].number, 1);
        const auto& rows = check["rows"].items;
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0]["band"].string, "fmin");
        EXPECT_EQ(rows[0]["frequency"].number, design["fmin"].number);
        const CheckResult first = CheckWinding(*FindCore("FT240-61"), static_cast<int>(turns),
                                               {design["rin"].number, 100, 1}, design["fmin"].number);
        // Compared without tolerance, so the JSON must carry enough digits to give back the same
        // double.
        EXPECT_EQ(rows[0]["impedance"].number, first.impedance);
        EXPECT_EQ(rows[0]["rise"].number, first.rise);
        // Then every band whose lower edge lies above fmin.
        std::size_t above = 0;
        // Each comparison adds 0 or 1. For an fmin of 3.6, an edge at 3.5 does not count and one
        // at 7 does; an edge equal to fmin is left out too, since the fmin row already covers it.
        for (const BandFrequency& band : kBandEdges) above += band.frequency > design["fmin"].number;
        ASSERT_EQ(rows.size(), above + 1);
        EXPECT_EQ(rows.back()["band"].string, "6 m");
    }
}

TEST(DesignCore, PowerAndDutyReachTheCheck) {
    const RunResult result = Calc({"unun", "--core", "FT240-43x2", "--power", "750", "--duty=0,2", "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Json json = ParseJson(result.output);
    const Json& check = json["check"];
    EXPECT_EQ(check["power"].number, 750);
    EXPECT_EQ(check["duty"].number, 0.2);
    // No --rin or --fmin was typed, so the page itself must arrive at 3 turns, 50 for the
    // resistance and 1.81 for fmin. The duty 0,2 must arrive as 0.2.
    const CheckResult expected = CheckWinding(*FindCore("FT240-43x2"), 3, {50, 750, 0.2}, 1.81);
    EXPECT_EQ(check["rows"].items.at(0)["rise"].number, expected.rise);
    EXPECT_EQ(check["rows"].items.at(0)["verdict"].string, VerdictName(expected.verdict));
}

// A design without a single turn has nothing to check.
TEST(DesignCore, NoTurnsNoCheck) {
    // A tiny resistance at a very high fmin brings the coupling turns down to 0. This is still a
    // valid result with exit code 0, not a refused input.
    const std::vector<std::string> arguments = {"unun", "--core", "T12-6", "--rin", "1", "--fmin", "150000"};
    const RunResult text = Calc(arguments);
    ASSERT_EQ(text.exitCode, 0) << text.errors;
    EXPECT_NE(text.output.find("Windungsanzahl Koppelspule.....: 0"), std::string::npos) << text.output;
    EXPECT_NE(text.output.find("Keine Windung, also nichts zu prüfen."), std::string::npos) << text.output;
    std::vector<std::string> json = arguments;
    json.push_back("--json");
    // In JSON the check reads as null, not as an object with empty rows.
    EXPECT_EQ(ParseJson(Calc(json).output)["check"].kind, Json::Kind::Null);
}

TEST(DesignCore, RefusedInputExitsTwo) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // The cases cover an unknown core, --core together with --al in either order, check options
    // without a core, bad or missing values, a repeated option, and options a page does not know.
    // Here --duty takes only factors, above 0 up to 1.
    const Case cases[] = {
        {{"unun", "--core", "FT240-44"},
         "Kern 'FT240-44' ist nicht im Katalog (am ähnlichsten: FT240-43, FT240-31, FT290-43;"},
        {{"toroid", "--core", "T200"}, "ist nicht im Katalog"},
        {{"standard", "--core", "FT240-43", "--al", "1075"}, "--core und --al schließen einander aus"},
        {{"line", "--al=2150", "--core=FT240-43"}, "--core und --al schließen einander aus"},
        {{"unun", "--power", "100"}, "--power gilt nur mit --core"},
        {{"line", "--duty", "0.5"}, "--duty gilt nur mit --core"},
        {{"unun", "--core", "FT240-43", "--duty", "0"}, "erlaubt: über 0 bis 1"},
        {{"standard", "--core", "FT240-43", "--power", "viel"}, "--power viel ist keine Zahl"},
        {{"line", "--core"}, "--core braucht einen Wert"},
        {{"unun", "--core", "FT240-43", "--core", "FT240-61"}, "--core ist zweimal angegeben"},
        {{"toroid", "--core", "FT240-43", "--power", "100"}, "'--power'"},  // toroid checks no winding
        {{"x2l", "--core", "FT240-43"}, "'--core'"},                        // nor takes an AL value
    };
    for (const auto& c : cases) {
        const RunResult result = Calc(c.arguments);
        // The label reads two arguments, so every case needs at least two entries; "line --core"
        // has exactly two.
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
        EXPECT_EQ(result.exitCode, 2);
        // A refused run must leave the normal output empty and put its message in the error text
        // alone.
        EXPECT_EQ(result.output, "");
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
    }
}

}  // namespace
}  // namespace orben::test
