// Test kind: script
// `orben calc rank --lang en`: the lines around the table, the headings, the
// cores without a design, the JSON's words meant to be read, the picture,
// the refusals and the usage in English; the verdicts and the duty, which
// the core check words, are left to its own tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "english_checks.hpp"
#include "json_reader.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

RunResult RankInEnglish(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"rank", "--lang", "en"});
    return Calc(arguments);
}

// The text's lines that the ranking writes itself: all but the ranked rows,
// whose verdict words come from the check.
std::string OwnLines(const std::string& output) {
    std::string own;
    bool inTable = false;
    for (const std::string& line : Lines(output)) {
        if (line.empty()) {
            inTable = !inTable && own.find("Without a design") == std::string::npos;
            own += "\n";
            continue;
        }
        const bool row = inTable && line.find("Rank  ") == std::string::npos;
        if (!row) own += line + "\n";
    }
    return own;
}

TEST(RankCommandInEnglish, TheTextAroundTheTableAndTheCoresWithoutADesign) {
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::vector<std::string> head;    // the first three lines
        std::string heading;              // the table's heading begins so
        std::string apart;                // a line of the cores without a design
    };
    const Case cases[] = {
        {"a transformer within limits",
         {"--max-od", "30", "--material", "43,Amidon-43", "--stacks", "2", "--np", "3"},
         {"Ranking of the cores: Transformer 1:49 (autotransformer) at 50 Ω, 100 W, ",
          "Bands 80 m to 10 m, ambient 25 °C, OD up to 30 mm, materials 43, Amidon-43, 2 cores per stack, by loss",
          " cores tried: "},
         "Rank  Core",
         "too large: OD "},
        {"a choke of a target on two bands",
         {"--job", "choke", "--bands", "40,20", "--by", "size", "--material", "31,61"},
         {"Ranking of the cores: Choke with R ≥ 1000 Ω, cable 5 mm",
          "Bands 40 m, 20 m, ambient 25 °C, materials 31, 61, by size", " cores tried: "},
         "Rank  Core",
         "60 turns do not reach 1000 Ω (at most "},
        {"a winding on one band",
         {"--job", "winding", "--bands", "40", "--turns", "4", "--material", "Amidon-43", "--stacks", "1-2", "--by", "rise"},
         {"Ranking of the cores: Winding at 50 Ω, 100 W, ", "Band 40 m, ambient 25 °C, material Amidon-43, 1 to 2 cores per stack, by temperature rise",
          "9 cores tried: 0 ranked, 9 without a design"},
         "",
         "no permeability table for material Amidon-43: measure it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult result = RankInEnglish(c.arguments);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const std::vector<std::string> lines = Lines(result.output);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0].rfind(c.head[0], 0), 0u) << lines[0];
        EXPECT_EQ(lines[1], c.head[1]);
        EXPECT_NE(lines[2].find(c.head[2]), std::string::npos) << lines[2];
        if (!c.heading.empty()) {
            EXPECT_EQ(lines.at(4).rfind(c.heading, 0), 0u) << lines.at(4);
        }
        EXPECT_NE(result.output.find("Without a design:\nCore "), std::string::npos);
        EXPECT_NE(result.output.find(c.apart), std::string::npos);
        EXPECT_EQ(GermanWordsIn(OwnLines(result.output)), std::vector<std::string>{}) << OwnLines(result.output);

        // The JSON's message of each core apart is the text's; its names stay.
        std::vector<std::string> json = c.arguments;
        json.push_back("--json");
        const Json ranking = ParseJson(RankInEnglish(json).output);
        ASSERT_FALSE(ranking["unranked"].items.empty());
        for (const Json& core : ranking["unranked"].items) {
            EXPECT_NE(result.output.find(core["message"].string), std::string::npos) << core["message"].string;
            EXPECT_EQ(GermanWordsIn(core["message"].string), std::vector<std::string>{}) << core["message"].string;
        }
    }
    // German stays the default.
    EXPECT_EQ(Lines(Calc({"rank", "--material", "61"}).output).at(0).rfind("Rangliste der Kerne: Übertrager 1:49", 0),
              0u);
}

TEST(RankCommandInEnglish, ThePictureSpeaksEnglish) {
    Scenario scenario;
    const RunResult result =
        scenario.RunRaw({"calc", "rank", "--lang", "en", "--material", "61", "--max-od", "30", "--svg", "rank.svg"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::string picture = scenario.ReadFile("rank.svg");
    for (const char* text : {">Ranking of the cores: Transformer 1:49", ">Loss on the worst band, dB<", ">Rank  Core<",
                             ">Turns<", ">Without a design:<", "; green good, yellow marginal or warm, red bad or hot"})
        EXPECT_NE(picture.find(text), std::string::npos) << text;
    // The bars' titles hold the verdicts, which the check words.
    for (std::size_t at = picture.find("<title>"); at != std::string::npos; at = picture.find("<title>"))
        picture.erase(at, picture.find("</title>", at) + 8 - at);
    EXPECT_EQ(GermanWordsIn(picture), std::vector<std::string>{});
}

TEST(RankCommandInEnglish, RefusalsAndTheUsage) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // The transformer's and the choke's own options are refused in the words
    // of their commands, which their tests hold.
    const Case cases[] = {
        {{"--job", "balun"}, "--job balun: transformer, choke and winding are allowed"},
        {{"--job", "choke", "--ratio", "9"}, "--ratio does not hold for --job choke"},
        {{"--ratio", "9", "--rout", "450"}, "--ratio and --rout exclude each other"},
        {{"--stacks", "3-1"}, "--stacks 3-1: 1 to 3 cores per stack are allowed, such as 1-3, 2 or 1-2"},
        {{"--by", "price"}, "--by price: loss, rise and size are allowed"},
        {{"--material", "99"}, "Material '99' is not in the catalogue (known: 31, 43, 52, 61, 77, Amidon-43, 2, 6)"},
        {{"--material", "43,"}, "--material 43,: a material is missing"},
        {{"--revision", "FR-pre-2020"},
         "--revision holds for one core: the ranking takes each core's data as the catalogue names them"},
        {{"--svg", ""}, "--svg needs a file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const RunResult result = RankInEnglish(c.arguments);
        EXPECT_EQ(result.exitCode, 2);
        ASSERT_FALSE(Lines(result.errors).empty());
        EXPECT_EQ(Lines(result.errors)[0], std::string("orben calc rank: ") + c.message);
    }
    Scenario scenario;
    const RunResult unwritable = scenario.RunRaw({"calc", "rank", "--lang", "en", "--svg", "no/such/folder/rank.svg"});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_EQ(unwritable.errors.rfind("orben calc rank: the picture no/such/folder/rank.svg cannot be written: ", 0), 0u)
        << unwritable.errors;

    const std::string usage = RankInEnglish({"--help"}).output;
    EXPECT_EQ(usage.rfind("Usage: orben calc rank [--job transformer|choke|winding]", 0), 0u) << usage;
    EXPECT_NE(usage.find(" [--svg FILE]\n"), std::string::npos) << usage;
}

}  // namespace
}  // namespace orben::test
