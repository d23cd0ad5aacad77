// Test kind: script
// `orben calc choke` through the program: the data's worked examples and
// published figures, what each option does to the result, the picture, and
// every refused input.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "json_reader.hpp"
#include "printed_figures.hpp"
#include "scenario.hpp"
#include "xml_reader.hpp"

namespace orben::test {
namespace {

// `orben calc choke ARGUMENTS --json`, parsed.
Json ChokeJson(std::vector<std::string> arguments) {
    // The vector is taken by value, so a caller can go on using its own arguments. A wrong exit
    // code is only recorded, not fatal: the output is still parsed, and the message carries the
    // program's stderr.
    arguments.insert(arguments.begin(), "choke");
    arguments.emplace_back("--json");
    const RunResult result = Calc(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    return ParseJson(result.output);
}

// The counterpart of ChokeJson without --json: the same call and the same exit code check, but the
// printed text is returned unparsed. Tests that look at both forms run the program once for each.
std::string ChokeText(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "choke");
    const RunResult result = Calc(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    return result.output;
}

// The result points into `json`, so the document has to be a named variable that outlives the row.
// The first row with the band's name wins. A missing band throws, which ends the test instead of
// comparing against an empty row.
const Json& RowOf(const Json& json, const std::string& band) {
    for (const Json& row : json["rows"].items)
        if (row["band"].string == band) return row;
    throw std::runtime_error("no row " + band);
}

// The text's line that starts with `start`, or "".
std::string LineStarting(const std::string& text, const std::string& start) {
    // rfind with position 0 can match only at the very start, so this is a prefix test that
    // doesn't search the rest of the line. The first matching line is returned, and an empty
    // result makes the comparisons that follow fail.
    for (const std::string& line : Lines(text))
        if (line.rfind(start, 0) == 0) return line;
    return {};
}

// Runs of blanks count as one separator, so the comparison of a table row doesn't depend on column
// widths. A band name splits too: "40 m" becomes the two words "40" and "m".
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// 12 turns through FT240-31x2 with 1.5 pF into 100 Ω are the defaults.
TEST(ChokeCommand, TheWorkedExampleToItsDigits) {
    // Kept in a named variable because the two rows below are references into it.
    const Json json = ChokeJson({});
    EXPECT_EQ(json["core"].items.at(0)["name"].string, "FT240-31x2");
    EXPECT_EQ(json["turnsUsed"].number, 12);
    EXPECT_EQ(json["capacitanceSource"].string, "estimate");
    const Json& f7 = RowOf(json, "40 m");
    const Json& f28 = RowOf(json, "10 m");
    // The expected values are strings, which keeps the number of digits that a double would lose.
    // X is negative in both rows because 7 and 28 MHz lie above the self-resonance of 6.622 MHz.
    // The rejection follows from R, X and the path's 100 Ω: at 28 MHz |100 + 871.4 − j4061| is
    // about 4176, and 20·log10(4176 / 100) gives 32.41 dB.
    const PrintedFigure figures[] = {
        {"7 MHz: R", f7["resistance"].number, "1.215e4"},
        {"7 MHz: X", f7["reactance"].number, "-740.3"},
        {"7 MHz: |Z|", f7["impedance"].number, "1.217e4"},
        {"7 MHz: rejection", f7["rejection"].number, "41.78"},
        {"28 MHz: R", f28["resistance"].number, "871.4"},
        {"28 MHz: X", f28["reactance"].number, "-4061"},
        {"28 MHz: |Z|", f28["impedance"].number, "4153"},
        {"28 MHz: rejection", f28["rejection"].number, "32.41"},
        {"self-resonance", json["selfResonance"].number, "6.622"},
        {"largest R at", json["largestResistanceAt"].number, "7.563"},
        {"largest R", json["largestResistance"].number, "1.222e4"},
    };
    ExpectAsPrinted(figures);
    EXPECT_EQ(json["largestResistanceBand"].string, "40 m");

    // The text shows the same figures in their ranges.
    const std::string text = ChokeText({});
    // The text rounds to whole ohms and whole decibels, so 41.78 dB becomes 42.
    EXPECT_EQ(Words(LineStarting(text, "40 m")), (std::vector<std::string>{"40", "m", "7", "12151", "-740", "12174", "42"}));
    // The star is attached to the figure without a blank, so it stays in the same word. Of the two
    // rows this is the one whose R, 871 Ω, lies below the 1000 Ω that apply when no --target-r is
    // given.
    EXPECT_EQ(Words(LineStarting(text, "10 m")), (std::vector<std::string>{"10", "m", "28", "871*", "-4061", "4153", "32"}));
    EXPECT_NE(text.find("Eigenresonanz 6.62 MHz"), std::string::npos) << text;
    EXPECT_NE(text.find("am größten bei 7.56 MHz: 12223 Ω"), std::string::npos) << text;
}

TEST(ChokeCommand, TheFewestTurnsOfTheWorkedExample) {
    // The choice depends on the lowest R over all the bands asked for, so the band range is part
    // of the example. Five turns reach at least 1551 Ω and pass the 1000 Ω target, while four stop
    // at 949 Ω, so five is the smallest number that will do.
    const Json json = ChokeJson({"--turns", "choose", "--bands", "40-10"});
    // `turns` repeats what was asked for, while `turnsUsed` is the number the rows were computed
    // with.
    EXPECT_EQ(json["turns"].string, "choose");
    EXPECT_EQ(json["turnsUsed"].number, 5);
    const Json& choice = json["choice"];
    EXPECT_EQ(choice["turns"].number, 5);
    const PrintedFigure figures[] = {
        {"5 turns: lowest R", choice["lowestResistance"].number, "1551"},
        {"at", choice["lowestAt"].number, "7"},
        {"4 turns: lowest R", choice["fewerLowestResistance"].number, "949"},
        {"at", choice["fewerLowestAt"].number, "7"},
        {"5 turns at 24.89 MHz", RowOf(json, "12 m")["resistance"].number, "3209"},
    };
    ExpectAsPrinted(figures);
    // The count is checked first because the loop below would pass on an empty list without
    // testing anything. The range 40-10 stands for seven bands, both ends included.
    ASSERT_EQ(json["rows"].items.size(), 7u);
    for (const Json& row : json["rows"].items) EXPECT_FALSE(row["belowTarget"].boolean) << row["band"].string;
    // What five turns of the cable take on the core.
    EXPECT_EQ(json["wire"]["placesNeeded"].number, 5);
    EXPECT_TRUE(json["wire"]["fitsOneLayer"].boolean);

    const std::string text = ChokeText({"--turns", "choose", "--bands", "40-10"});
    // "(gewählt)" tells the reader that the number of turns comes from the search and not from the
    // command line.
    EXPECT_EQ(LineStarting(text, "Drossel: "), "Drossel: 5 Windungen (gewählt) RG-58 (5 mm) durch FT240-31x2, Gleichtaktpfad 100 Ω");
    EXPECT_NE(LineStarting(text, "Gewählt: 5 Windungen, die wenigsten mit R ≥ 1000 Ω").find("1551 Ω bei 7 MHz"),
              std::string::npos)
        << text;
    EXPECT_EQ(LineStarting(text, "4 Windungen"), "4 Windungen erreichen es nicht: R 949 Ω bei 7 MHz");

    // A target no 60 turns reach: said so, and the 60 turns shown.
    const Json none = ChokeJson({"--turns", "choose", "--target-r", "100000"});
    // With no solution `choice.turns` is null, yet the rows are still computed, with 60 turns.
    // That is also the largest number --turns accepts, since 61 is among the refused inputs
    // further down.
    EXPECT_EQ(none["choice"]["turns"].kind, Json::Kind::Null);
    EXPECT_EQ(none["turnsUsed"].number, 60);
    EXPECT_NE(ChokeText({"--turns", "choose", "--target-r", "100000"}).find("Keine Windungszahl bis 60 erreicht"),
              std::string::npos);
}

// The published figures, each within its tolerance; the first two need the
// 43 data before 2020 (µ′ 136.9, µ″ 178.6 at 21 MHz against the 140 and 180
// of the publication, which the model's own tests hold exactly).
TEST(ChokeCommand, PublishedFiguresWithinFifteenPerCent) {
    // `source` serves only as the trace label of a failure. `member` is the key looked up in the
    // JSON row, so one loop can check R, X and |Z|.
    struct Case {
        const char* source;
        std::vector<std::string> arguments;
        const char* member;
        double published;
        double tolerance;  // relative
    };
    // The base of four cases, which differ only in the --cs value added at the end. The change
    // from 0 to 2 pF turns X from 2044 to −1270 Ω, so the sign of the reactance is tested along
    // with its size.
    const std::vector<std::string> ft140 = {"--core", "FT140-43", "--revision", "FR-pre-2020", "--turns", "10",
                                            "--f",    "21"};
    // `base` is a copy, so ft140 stays unchanged from one case to the next.
    const auto with = [](std::vector<std::string> base, std::initializer_list<std::string> more) {
        base.insert(base.end(), more);
        return base;
    };
    const Case cases[] = {
        {"Owen Duffy, toroid calculator notes: R", with(ft140, {"--cs", "0"}), "resistance", 2627, 0.15},
        {"Owen Duffy, toroid calculator notes: X", with(ft140, {"--cs", "0"}), "reactance", 2044, 0.15},
        {"the same with 2 pF: R", with(ft140, {"--cs", "2"}), "resistance", 3792, 0.15},
        {"the same with 2 pF: X", with(ft140, {"--cs", "2"}), "reactance", -1270, 0.15},
        {"Owen Duffy ?p=22999: |Z| at 28 MHz, self-resonant at 13 MHz",
         {"--core", "FT240-43", "--turns", "11", "--srf", "13", "--f", "28"},
         "impedance",
         4564,
         0.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // The row is copied because the parsed document is a temporary that is gone after this
        // statement; a reference into it would dangle.
        const Json row = ChokeJson(c.arguments)["rows"].items.at(0);
        // fabs keeps the allowed distance positive when the published value is negative: for −1270
        // it is 0.15 · 1270 = 190.5 Ω. A negative bound could never be met.
        EXPECT_NEAR(row[c.member].number, c.published, c.tolerance * std::fabs(c.published));
    }
    // 11 turns on FT240-43 resonating at 13 MHz: the data's example (c) to its digits.
    const Json json = ChokeJson({"--core", "FT240-43", "--turns", "11", "--srf", "13", "--f", "28"});
    const Json& row = json["rows"].items.at(0);
    // A round trip: --srf 13 yields C_s, and the resonance computed again from that C_s has to
    // come out at 13.00 MHz. The zeros in "1.450" and "13.00" are part of the expected digits.
    const PrintedFigure figures[] = {
        {"C_s", json["capacitance"].number, "1.450"},
        {"R", row["resistance"].number, "2508"},
        {"X", row["reactance"].number, "-3814"},
        {"|Z|", row["impedance"].number, "4564"},
        {"self-resonance found again", json["selfResonance"].number, "13.00"},
    };
    ExpectAsPrinted(figures);
    // The source reads "resonance" here and "estimate" when neither --cs nor --srf is given, so a
    // reader of the JSON can tell where C_s comes from.
    EXPECT_EQ(json["capacitanceSource"].string, "resonance");
    EXPECT_EQ(json["srf"].number, 13);
}

TEST(ChokeCommand, OptionsReachTheResult) {
    // --stack 2 of one core is the catalogue's pair.
    const Json pair = ChokeJson({"--core", "FT240-31", "--stack", "2"});
    const Json catalogued = ChokeJson({"--core", "FT240-31x2"});
    // The figures are compared without a tolerance: both ways of naming the pair have to lead to
    // exactly the same number, not merely a close one.
    EXPECT_EQ(pair["rows"].items.at(3)["resistance"].number, catalogued["rows"].items.at(3)["resistance"].number);
    EXPECT_EQ(pair["stackFigures"]["surface"].number, catalogued["stackFigures"]["surface"].number);
    // The option is reported as it was entered, so the stack of two single cores can still be told
    // from the catalogue's pair.
    EXPECT_EQ(pair["stack"].number, 2);

    // A mixed stack: the revision goes to the core of its material only, and
    // the stack is the same whichever way round it is named.
    const Json mixed = ChokeJson({"--core", "FT240-31", "--core", "FT240-43", "--revision", "FR-pre-2020"});
    // Stops the test unless there are two cores, because the unchecked accesses to [0] and [1]
    // below would otherwise read past the end.
    ASSERT_EQ(mixed["core"].items.size(), 2u);
    EXPECT_EQ(mixed["core"].items[0]["revision"].string, "FR-31");
    EXPECT_EQ(mixed["core"].items[1]["revision"].string, "FR-pre-2020");
    EXPECT_EQ(mixed["revision"].string, "FR-pre-2020");
    EXPECT_EQ(mixed["stackFigures"]["cores"].number, 2);
    // The stack takes the lower saturation figure of its two materials, since the weaker core sets
    // the limit.
    EXPECT_EQ(mixed["stackFigures"]["saturation"].number, 2100);  // 31's, below 43's
    // --stack applies to each named core, so this makes two of each, four in all. Naming every
    // core separately and in alternating order has to give the same stack, and the heading groups
    // it as 2 × FT240-31 + 2 × FT240-43.
    const Json twice = ChokeJson({"--core", "FT240-31", "--core", "FT240-43", "--stack", "2"});
    const Json grouped = ChokeJson({"--core", "FT240-43", "--core", "FT240-31", "--core", "FT240-43", "--core",
                                    "FT240-31"});
    EXPECT_EQ(twice["rows"].items.at(5)["impedance"].number, grouped["rows"].items.at(5)["impedance"].number);
    EXPECT_NE(LineStarting(ChokeText({"--core", "FT240-31", "--core", "FT240-43", "--stack", "2"}), "Drossel:")
                  .find("durch 2 × FT240-31 + 2 × FT240-43"),
              std::string::npos);

    // The cable: a name gives its diameter, the fit follows it.
    const Json thick = ChokeJson({"--cable", "rg213"});
    EXPECT_EQ(thick["cable"].string, "RG-213");
    EXPECT_EQ(thick["cableOd"].number, 10.3);
    // The centres of the turns lie on a circle whose diameter is the core's inside diameter less
    // that of the cable. Here π · 25.25 / 10.3 is about 7.7, so seven places fit. The default
    // twelve turns need more than that, which is why fitsOneLayer is false below.
    EXPECT_EQ(thick["wire"]["layerPlaces"].number, std::floor(std::numbers::pi * (35.55 - 10.3) / 10.3));
    EXPECT_FALSE(thick["wire"]["fitsOneLayer"].boolean);
    // A bare diameter has no name, so `cable` is null. With 8 mm against an inside diameter of
    // 7.15 mm not even one turn goes through, yet the command still exits 0 and reports this as a
    // result.
    const Json other = ChokeJson({"--core", "FT50-43", "--cable-od", "8"});
    EXPECT_EQ(other["cable"].kind, Json::Kind::Null);
    EXPECT_FALSE(other["wire"]["throughCore"].boolean);
    EXPECT_NE(ChokeText({"--core", "FT50-43", "--cable-od", "8"})
                  .find("Das Kabel passt nicht durch den Kern (Innendurchmesser 7.15 mm)"),
              std::string::npos);

    // The path's impedance sets the rejection: 20·log10(|Z_cm + Z| / Z_cm).
    const Json path = ChokeJson({"--zcm", "25", "--f", "14"});
    const Json& row = path["rows"].items.at(0);
    // The path is taken as purely resistive, so the 25 Ω are added to R alone before the magnitude
    // is formed. With R = X = 0 the ratio would be 1 and the rejection 0 dB.
    EXPECT_NEAR(row["rejection"].number,
                20 * std::log10(std::hypot(25 + row["resistance"].number, row["reactance"].number) / 25), 1e-9);
    EXPECT_EQ(path["bands"].kind, Json::Kind::Null);
    EXPECT_EQ(path["f"].number, 14);
    EXPECT_EQ(row["band"].string, "f");

    // A target marks the bands below it.
    const Json target = ChokeJson({"--target-r", "5000"});
    for (const Json& r : target["rows"].items)
        EXPECT_EQ(r["belowTarget"].boolean, r["resistance"].number < 5000) << r["band"].string;
}

TEST(ChokeCommand, HeatFromACurrentOrAVoltage) {
    // `duty` is the expected fraction, whereas --duty takes per cent, so 50 is expected as 0.5.
    // `current` says whether `drive` is in amperes or volts, and so which JSON member holds it and
    // which formula applies.
    struct Case {
        std::vector<std::string> arguments;
        double duty;
        bool current;
        double drive;
    };
    // The three cases cover the sources of the duty cycle: 1 when nothing is said, 0.42 from the
    // mode ft8, and an explicit value.
    const Case cases[] = {
        {{"--icm", "0.1"}, 1, true, 0.1},
        {{"--icm", "0.3", "--mode", "ft8"}, 0.42, true, 0.3},
        {{"--ucm", "400", "--duty", "50"}, 0.5, false, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
        const Json json = ChokeJson(c.arguments);
        EXPECT_EQ(json["duty"].number, c.duty);
        // Exactly one of the two members carries the drive and the other is null, as the two
        // options exclude each other.
        EXPECT_EQ(json[c.current ? "icm" : "ucm"].number, c.drive);
        EXPECT_EQ(json[c.current ? "ucm" : "icm"].kind, Json::Kind::Null);
        for (const Json& row : json["rows"].items) {
            const double r = row["resistance"].number;
            const double x = row["reactance"].number;
            // A current heats with I²·R. A voltage first drives the current U/|Z|, which gives
            // U²·R/|Z|². For 400 V at 7 MHz, with 12151 Ω and |Z| = 12174 Ω, that is about 13.1 W.
            // The duty cycle is absent from both formulas, so `dissipation` is the power while the
            // drive is on, even with ft8.
            const double expected = c.current ? c.drive * c.drive * r : c.drive * c.drive * r / (r * r + x * x);
            EXPECT_NEAR(row["dissipation"].number, expected, 1e-9 * expected) << row["band"].string;
            EXPECT_GT(row["rise"].number, 0);
            // The temperature is the rise on top of the ambient temperature, which is 25 °C when
            // --ambient is not given.
            EXPECT_EQ(row["coreTemperature"].number, 25 + row["rise"].number);
            EXPECT_EQ(row["verdict"].kind, Json::Kind::String);
            EXPECT_EQ(row["reasons"].kind, Json::Kind::Object);
        }
    }
    // Enough current for the Curie point: the verdict says so, with the core's temperature.
    const Json hot = ChokeJson({"--icm", "0.3", "--f", "7"});
    const Json& row = hot["rows"].items.at(0);
    EXPECT_EQ(row["verdict"].string, "bad");
    EXPECT_EQ(row["reasons"]["curie"].string, "bad");
    // `verdict` is the fixed grade, while `word` is the German word for the reader and can be more
    // specific: here "heiß" goes with "bad".
    EXPECT_EQ(row["word"].string, "heiß");
    EXPECT_GE(row["coreTemperatureWorst"].number, 130);
    const std::string text = ChokeText({"--icm", "0.3", "--f", "7"});
    EXPECT_NE(LineStarting(text, "Drossel:").find("Gleichtaktstrom 0.3 A, Dauerträger (Tastverhältnis 100 %)"),
              std::string::npos);
    // The row of a single frequency starts with "f". The blank after it keeps other lines that
    // begin with that letter from matching.
    EXPECT_NE(LineStarting(text, "f ").find("heiß: Curie, Wärme"), std::string::npos) << text;

    // Without a drive nothing is judged: no heat columns, nulls in the JSON.
    const Json cold = ChokeJson({});
    for (const char* key : {"dissipation", "rise", "verdict", "reasons", "word"})
        EXPECT_EQ(cold["rows"].items.at(0)[key].kind, Json::Kind::Null) << key;
    EXPECT_EQ(ChokeText({}).find("Urteil"), std::string::npos);
}

TEST(ChokePicture, HoldsTheSweepTheBandsAndTheHeat) {
    Scenario scenario;
    // One run writes the picture and prints the JSON, so the bars can be compared with rows from
    // the same calculation. The scenario has to stay alive, since the file is read from its
    // directory.
    const RunResult result =
        scenario.RunRaw({"calc", "choke", "--ucm", "1500", "--mode", "ft8", "--svg", "choke.svg", "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const XmlDocument document = ReadXml(scenario.ReadFile("choke.svg"));
    // Fatal, because the root is dereferenced in every check that follows.
    ASSERT_TRUE(document.root) << document.error;
    for (const char* id : {"impedance", "resistance", "reactance", "rejection"}) {
        const XmlElement* curve = ElementWithId(*document.root, id);
        ASSERT_NE(curve, nullptr) << id;
        // A missing attribute becomes an empty list of points, so it shows up as a count of 0
        // below.
        std::istringstream points(curve->Attribute("points").value_or(""));
        // Starts below zero so that a first point at x = 0 passes. After that each x has to be
        // larger than the one before, which means the curve runs from left to right without
        // repeating a point.
        double lastX = -1;
        int count = 0;
        for (std::string point; points >> point; ++count) {
            const double x = std::stod(point.substr(0, point.find(',')));
            EXPECT_GT(x, lastX) << id;
            lastX = x;
        }
        EXPECT_EQ(count, 600) << id;
    }
    for (const char* id : {"target", "self-resonance", "largest-resistance", "legend"})
        EXPECT_NE(ElementWithId(*document.root, id), nullptr) << id;
    EXPECT_EQ(ElementsOfClass(*document.root, "band").size(), 2u * 11);
    // The pointers lead into `document`, which therefore has to outlive them.
    const std::vector<const XmlElement*> bars = ElementsOfClass(*document.root, "bar");
    const auto rows = ParseJson(result.output)["rows"].items;
    // The loop walks both lists with one index, so they need the same length; the bars are also
    // expected in the order of the rows.
    ASSERT_EQ(bars.size(), rows.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(bars[i]->Attribute("data-band"), rows[i]["band"].string);
        EXPECT_EQ(bars[i]->Attribute("data-verdict"), rows[i]["verdict"].string);
    }

    // Without a drive there are no bars; a picture that cannot be written
    // leaves nothing printed.
    const RunResult cold = scenario.RunRaw({"calc", "choke", "--svg", "cold.svg"});
    ASSERT_EQ(cold.exitCode, 0) << cold.errors;
    EXPECT_TRUE(ElementsOfClass(*ReadXml(scenario.ReadFile("cold.svg")).root, "bar").empty());
    // The directory "missing" does not exist and must not be created. A failed write ends with
    // exit code 1, in contrast to the 2 that refused input gives.
    const RunResult missing = scenario.RunRaw({"calc", "choke", "--svg", "missing/choke.svg"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.output, "");
    EXPECT_NE(missing.errors.find("orben calc choke: das Bild missing/choke.svg lässt sich nicht schreiben"),
              std::string::npos)
        << missing.errors;
    EXPECT_FALSE(std::filesystem::exists(scenario.Dir() / "missing"));
}

TEST(ChokeCommand, RefusedInputExitsTwoAndSaysWhy) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;  // part of the one error line
    };
    // The limits are tested at the first value beyond them, as with 61 turns or a stack of 7. For
    // cores both the different names and the total count: five names exceed 4, and three names
    // with --stack 5 make 15 cores, above 12. "über 0" means that zero itself is refused. Options
    // that exclude each other are given with values that would be valid alone, so the message can
    // only come from the combination.
    const Case cases[] = {
        {{"--core", "FT240-44"}, "Kern 'FT240-44' ist nicht im Katalog (am ähnlichsten: FT240-43"},
        {{"--core"}, "--core braucht einen Wert"},
        {{"--core", "FT-240-43"}, "keine Permeabilitätstabelle"},
        {{"--core", "FT240-31", "--core", "FT240-43", "--core", "FT240-61", "--core", "FT140-43", "--core",
          "FT240-31x2"},
         "höchstens 4 verschiedene Kerne"},
        {{"--core", "FT240-31", "--core", "FT240-43", "--core", "FT240-61", "--stack", "5"}, "höchstens 12 Kerne"},
        {{"--stack", "7"}, "--stack 7 liegt außerhalb der Grenzen (erlaubt: eine ganze Zahl von 1 bis 6)"},
        {{"--stack", "1.5"}, "--stack 1.5 ist keine ganze Zahl"},
        {{"--turns", "0"}, "erlaubt: eine ganze Zahl von 1 bis 60, oder choose"},
        {{"--turns", "61"}, "erlaubt: eine ganze Zahl von 1 bis 60"},
        {{"--turns", "viele"}, "--turns viele ist keine Zahl"},
        {{"--target-r", "0"}, "erlaubt: 1 bis 100000"},
        {{"--cable", "RG-59"}, "--cable RG-59: bekannt sind RG-174, RG-316, RG-58"},
        {{"--cable", "rg58", "--cable-od", "5"}, "--cable und --cable-od schließen einander aus"},
        {{"--cable-od", "0.2"}, "erlaubt: 0.3 bis 30"},
        {{"--icm", "0"}, "--icm 0 liegt außerhalb der Grenzen (erlaubt: über 0 bis 100)"},
        {{"--ucm", "-5"}, "erlaubt: über 0 bis 10000"},
        {{"--icm", "1", "--ucm", "100"}, "--icm und --ucm schließen einander aus"},
        {{"--zcm", "0.5"}, "erlaubt: 1 bis 100000"},
        {{"--cs", "1", "--srf", "10"}, "--cs und --srf schließen einander aus"},
        {{"--core", "FT240-43", "--srf", "600"}, "liegt über der Resonanz des Materials"},
        {{"--turns", "choose", "--srf", "13"}, "--srf gilt nur mit --turns N"},
        {{"--core", "FT240-43", "--revision", "FR-31"}, "FR-31"},
        {{"--mode", "psk"}, "--mode psk: erlaubt sind key|ssb|cw|ft8|ft4|rtty|am|fm"},
        {{"--bands", "99"}, "--bands 99"},
        {{"--bands", "40", "--f", "7"}, "--bands und --f schließen einander aus"},
        {{"--svg", ""}, "--svg braucht einen Dateinamen"},
        {{"--wire", "1"}, "unbekannte Option '--wire'"},
        {{"--turns", "3", "--turns", "4"}, "--turns ist zweimal angegeben"},
    };
    for (const auto& c : cases) {
        // Calls Calc directly because ChokeJson and ChokeText expect exit code 0.
        std::vector<std::string> arguments = {"choke"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const RunResult result = Calc(arguments);
        // One case consists of a single word, so the second is added only where there is one.
        SCOPED_TRACE(c.arguments[0] + (c.arguments.size() > 1 ? " " + c.arguments[1] : ""));
        EXPECT_EQ(result.exitCode, 2);
        // Nothing may reach stdout on a refusal, so a script that reads it never gets half a
        // result.
        EXPECT_EQ(result.output, "");
        EXPECT_EQ(result.errors.rfind("orben calc choke: ", 0), 0u) << result.errors;
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
    }
    // The usage names every option.
    const RunResult help = Calc({"choke", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--core", "--stack", "--turns N|choose", "--target-r", "--cable", "--cable-od", "--cs",
                               "--srf", "--icm", "--ucm", "--zcm", "--bands", "--f", "--mode", "--duty", "--revision",
                               "--ambient", "--json", "--svg"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    EXPECT_NE(Calc({"--help"}).output.find("orben calc choke"), std::string::npos);
}

// Compares two parsed documents, so line breaks and indentation play no part. Members have to come
// in the same order, because they are compared by index, and numbers have to be exactly equal. The
// sizes are checked first, which keeps the index loops within both lists.
bool SameJson(const Json& a, const Json& b) {
    if (a.kind != b.kind || a.boolean != b.boolean || a.number != b.number || a.string != b.string ||
        a.items.size() != b.items.size() || a.members.size() != b.members.size())
        return false;
    for (std::size_t i = 0; i < a.items.size(); ++i)
        if (!SameJson(a.items[i], b.items[i])) return false;
    for (std::size_t i = 0; i < a.members.size(); ++i)
        if (a.members[i].first != b.members[i].first || !SameJson(a.members[i].second, b.members[i].second))
            return false;
    return true;
}

// The README's example and its JSON are what the command prints.
TEST(ChokeCommand, ReadmeExamplesAreWhatItPrints) {
    // Read in binary so that the bytes arrive unchanged. If the file can't be opened the text
    // stays empty, and the search for the prompt below fails the test.
    std::ifstream file(std::string(ORBEN_SOURCE_DIR) + "/README.md", std::ios::binary);
    const std::string readme{std::istreambuf_iterator<char>(file), {}};
    const std::vector<std::string> arguments = {"--core", "FT240-31", "--stack", "3", "--ucm", "400", "--mode", "ft8"};
    // The same options as in `arguments`, written out as the README shows them. The two have to be
    // changed together.
    const std::string prompt = "$ orben calc choke --core FT240-31 --stack 3 --ucm 400 --mode ft8\n";
    const std::size_t begin = readme.find(prompt);
    ASSERT_NE(begin, std::string::npos);
    const std::size_t end = readme.find("```", begin);
    ASSERT_NE(end, std::string::npos);
    // The expected text runs from just after the prompt line to just before the closing fence, so
    // it includes the output's last newline.
    EXPECT_EQ(readme.substr(begin + prompt.size(), end - begin - prompt.size()), ChokeText(arguments));

    const std::string command = "orben calc choke --core FT240-31 --stack 3 --ucm 400 --mode ft8 --f 7 --json\n";
    // The search starts at the end of the text example, so the JSON example has to come after it
    // in the README.
    const std::size_t jsonCommand = readme.find(command, end);
    ASSERT_NE(jsonCommand, std::string::npos);
    const std::size_t jsonBegin = readme.find("```json\n", jsonCommand);
    ASSERT_NE(jsonBegin, std::string::npos);
    // "```json" and its newline are 8 characters. Without skipping them the search would find the
    // opening fence again instead of the closing one.
    const std::size_t jsonEnd = readme.find("```", jsonBegin + 8);
    std::vector<std::string> withF = arguments;
    // --json is not added here because ChokeJson appends it.
    withF.insert(withF.end(), {"--f", "7"});
    EXPECT_TRUE(SameJson(ParseJson(readme.substr(jsonBegin + 8, jsonEnd - jsonBegin - 8)), ChokeJson(withF)));
}

}  // namespace
}  // namespace orben::test
