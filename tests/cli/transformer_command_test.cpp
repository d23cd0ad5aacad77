// Test kind: script
// `orben calc transformer` through the program: the data README's 1:49
// example in the text and the JSON to its digits, the published figures in
// their own conventions, the capacitor's cases, the picture and every
// refused input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "json_reader.hpp"
#include "printed_figures.hpp"
#include "report/transformer_report.hpp"
#include "scenario.hpp"
#include "transformer_text.hpp"
#include "xml_reader.hpp"

namespace orben::test {
namespace {

// Runs the transformer calculator through the program and holds its JSON, text, refusals, help and
// picture against figures written down in tables. Most tests build their arguments with With,
// which returns an extended copy and leaves the shared lists untouched, then read the result
// through RunJson or cut the text into tables with TablesOf. The JSON and the text test of the
// worked example share kExample, kExampleFigures and kExampleVerdicts, so both outputs answer to
// the same numbers. The README's examples are compared with a fresh run, and the picture tests use
// a Scenario because they need files.
std::vector<std::string> With(std::vector<std::string> arguments, const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// (d): FT240-43, 1:49, 100 W FT8, leakage 190 nH, 1 mm wire, C_s 1.5 pF;
// N_p = 3, or chosen.
const std::vector<std::string> kExampleBut = {"transformer", "--core", "FT240-43",  "--ratio", "49",
                                              "--mode",      "ft8",    "--leakage", "190"};
// Must stay below kExampleBut: variables with dynamic initialisation in one source file are set up
// from top to bottom, and this one copies the other. The test that chooses the turns starts from
// kExampleBut, so --np is given only once.
const std::vector<std::string> kExample = With(kExampleBut, {"--np", "3"});

// Adds --json itself, so callers pass the same arguments they would use for the text. A failed run
// is reported by EXPECT, as ASSERT cannot be used in a function that returns a value, and the
// output is parsed even then.
Json RunJson(const std::vector<std::string>& arguments) {
    const RunResult result = Calc(With(arguments, {"--json"}));
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    return ParseJson(result.output);
}

// Returns a reference into the given tree, so the Json must outlive its use; do not pass a
// temporary and keep the result. The single row of an --f run is found under the name "f".
const Json& RowOf(const Json& json, const std::string& band) {
    for (const Json& row : json["rows"].items)
        if (row["band"].string == band) return row;
    // There is no row to refer to, so it throws. GoogleTest reports the exception as a failure of
    // the running test, with the missing band in its message.
    throw std::runtime_error("no row " + band);
}

// The figures of (d) at one band, as the data README prints them: the
// JSON's member, the text's column, and the figure.
struct ExampleFigure {
    const char* band;
    const char* member;   // in the JSON row
    const char* heading;  // in the text's table; "" where the text does not show it
    // Kept as text because the number of digits matters: as a double, 34.0 would lose its last
    // digit and with it the precision that was printed.
    const char* printed;
};
const ExampleFigure kExampleFigures[] = {
    {"80 m", "copperResistance", "", "0.0211"},
    {"80 m", "magnetisingConductance", "G_m mS", "2.31"},
    {"80 m", "magnetisingSusceptance", "B_m mS", "-3.87"},
    {"80 m", "swrWithoutCapacitor", "SWR ohne C", "1.245"},
    {"80 m", "swr", "SWR mit C", "1.182"},
    {"80 m", "coreLoss", "Kern W", "10.36"},
    {"80 m", "copperLoss", "Kupfer W", "0.048"},
    {"80 m", "efficiencyPercent", "", "89.59"},
    {"80 m", "lossDb", "Verlust dB", "0.477"},
    {"80 m", "highVoltage", "U_hoch V", "468.5"},
    {"80 m", "highVoltagePeak", "Spitze V", "662.6"},
    {"80 m", "capacitorVoltage", "U_C V", "67.9"},
    {"80 m", "capacitorCurrent", "I_C A", "0.081"},
    {"80 m", "rise", "", "28.9"},
    {"80 m", "riseWorst", "", "34.0"},
    {"40 m", "magnetisingConductance", "G_m mS", "2.31"},
    {"40 m", "magnetisingSusceptance", "B_m mS", "-2.33"},
    {"40 m", "swrWithoutCapacitor", "SWR ohne C", "1.193"},
    {"40 m", "swr", "SWR mit C", "1.102"},
    {"40 m", "coreLoss", "Kern W", "10.35"},
    {"40 m", "efficiencyPercent", "", "89.59"},
    {"40 m", "lossDb", "Verlust dB", "0.478"},
    {"40 m", "highVoltage", "U_hoch V", "468.5"},
    {"40 m", "highVoltagePeak", "Spitze V", "662.6"},
    {"40 m", "capacitorVoltage", "U_C V", "67.6"},
    {"40 m", "capacitorCurrent", "I_C A", "0.161"},
    {"40 m", "rise", "", "28.9"},
    {"40 m", "riseWorst", "", "34.0"},
    {"20 m", "magnetisingConductance", "G_m mS", "1.97"},
    {"20 m", "magnetisingSusceptance", "B_m mS", "-1.52"},
    {"20 m", "swrWithoutCapacitor", "SWR ohne C", "1.229"},
    {"20 m", "swr", "SWR mit C", "1.137"},
    {"20 m", "coreLoss", "Kern W", "8.95"},
    {"20 m", "efficiencyPercent", "", "90.95"},
    {"20 m", "lossDb", "Verlust dB", "0.412"},
    {"20 m", "highVoltage", "U_hoch V", "472.1"},
    {"20 m", "highVoltagePeak", "Spitze V", "667.6"},
    {"20 m", "capacitorVoltage", "U_C V", "66.7"},
    {"20 m", "capacitorCurrent", "I_C A", "0.317"},
    {"20 m", "rise", "", "25.7"},
    {"20 m", "riseWorst", "", "30.3"},
    {"10 m", "copperResistance", "", "0.0597"},
    {"10 m", "magnetisingConductance", "G_m mS", "1.62"},
    {"10 m", "magnetisingSusceptance", "B_m mS", "-0.97"},
    {"10 m", "swrWithoutCapacitor", "SWR ohne C", "1.603"},
    {"10 m", "swr", "SWR mit C", "1.224"},
    {"10 m", "coreLoss", "Kern W", "7.47"},
    {"10 m", "copperLoss", "Kupfer W", "0.168"},
    {"10 m", "efficiencyPercent", "", "92.36"},
    {"10 m", "lossDb", "Verlust dB", "0.345"},
    {"10 m", "highVoltage", "U_hoch V", "475.7"},
    {"10 m", "highVoltagePeak", "Spitze V", "672.7"},
    {"10 m", "capacitorVoltage", "U_C V", "63.9"},
    {"10 m", "capacitorCurrent", "I_C A", "0.607"},
    {"10 m", "rise", "", "22.3"},
    {"10 m", "riseWorst", "", "26.4"},
};

// The verdict of (d) per band: warm by heat from 80 to 20 m, good at 10 m.
struct ExampleVerdict {
    const char* band;
    const char* verdict;
    const char* word;
    const char* text;  // the text's Urteil
    const char* rise;  // the text's ΔT: the weakest core's beside it where it decides
};
const ExampleVerdict kExampleVerdicts[] = {
    {"80 m", "warn", "warm", "warm: Wärme", "29/34"},
    {"40 m", "warn", "warm", "warm: Wärme", "29/34"},
    {"20 m", "warn", "warm", "warm: Wärme", "26/30"},
    {"10 m", "ok", "gut", "gut", "22"},
};

TEST(TransformerCommand, TheWorkedExampleInTheJsonToItsDigits) {
    const Json json = RunJson(kExample);
    // The whole design, apart from the bands. The ratio 1:49 needs seven times the turns, so 3
    // become 21, and 2450 Ω divided by 49 appears as 50 Ω at the primary. The largest SWR values
    // are those of the 10 m row, 1.224 with and 1.603 without the capacitor.
    const PrintedFigure design[] = {
        {"N_t", json["turns"]["total"].number, "21"},
        {"achieved ratio", json["turns"]["achievedRatio"].number, "49.00"},
        {"R_L", json["loadAtPrimary"].number, "50"},
        {"one turn", json["turnLength"].number, "52.85"},
        {"capacitor", json["capacitor"]["capacitance"].number, "54"},
        {"largest SWR", json["capacitor"]["largestSwr"].number, "1.224"},
        {"largest SWR at", json["capacitor"]["largestSwrAt"].number, "28"},
        {"largest SWR without", json["capacitor"]["largestSwrWithout"].number, "1.603"},
        {"largest SWR without at", json["capacitor"]["largestSwrWithoutAt"].number, "28"},
        {"secondary self-resonance", json["highSide"]["selfResonance"].number, "5.748"},
    };
    ExpectAsPrinted(design);
    EXPECT_TRUE(json["capacitor"]["chosen"].boolean);
    EXPECT_EQ(json["schema"].number, 2);
    EXPECT_EQ(json["core"]["name"].string, "FT240-43");
    EXPECT_EQ(json["core"]["revision"].string, "FR-2020-02");
    EXPECT_EQ(json["mode"].string, "ft8");
    // The duty was not given as an option; it follows from the mode ft8.
    EXPECT_EQ(json["duty"].number, 0.42);
    // A duty given as a number is no mode.
    const Json byDuty = ParseJson(Calc({"transformer", "--duty", "0.5", "--json"}).output);
    // Kind Null means that the member is still there and only its value is missing, so the set of
    // members does not depend on the options.
    EXPECT_EQ(byDuty["mode"].kind, Json::Kind::Null);
    EXPECT_EQ(byDuty["duty"].number, 0.5);
    EXPECT_EQ(json["np"].number, 3);
    // No --bands was given, so nine is the size of the default choice. The tables above carry
    // figures for four of these bands.
    EXPECT_EQ(json["rows"].items.size(), 9u);

    std::vector<PrintedFigure> rows;
    std::vector<std::string> names;
    names.reserve(std::size(kExampleFigures));
    // All names are built before a pointer into them is taken below. They carry the band as well,
    // since a member such as "swr" occurs at several bands.
    for (const ExampleFigure& f : kExampleFigures) names.push_back(std::string(f.band) + " " + f.member);
    for (std::size_t i = 0; i < std::size(kExampleFigures); ++i) {
        const ExampleFigure& f = kExampleFigures[i];
        // Hands over c_str(), so names must neither change nor go out of scope before
        // ExpectAsPrinted has run.
        rows.push_back({names[i].c_str(), RowOf(json, f.band)[f.member].number, f.printed});
    }
    ExpectAsPrinted(rows);
    for (const ExampleVerdict& v : kExampleVerdicts) {
        SCOPED_TRACE(v.band);
        const Json& row = RowOf(json, v.band);
        EXPECT_EQ(row["verdict"].string, v.verdict);
        EXPECT_EQ(row["word"].string, v.word);
        // The reasons are an object with one member for each cause. A good row has none, a warm
        // row of this example exactly one, the heat, so a second cause turning up would fail here.
        EXPECT_EQ(row["reasons"].members.size(), std::string(v.verdict) == "ok" ? 0u : 1u);
        if (std::string(v.verdict) != "ok") {
            EXPECT_EQ(row["reasons"]["heat"].string, "warn");
        }
    }
    // The verdict on the whole design is not better than its rows: 10 m is good, yet the warm
    // bands make it "warn".
    EXPECT_EQ(json["verdict"].string, "warn");
}

TEST(TransformerCommand, TheWorkedExampleInTheTextToItsDigits) {
    const RunResult result = Calc(kExample);
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::vector<std::string> lines = Lines(result.output);
    // Guards the access to lines[0]. A report cut short should fail here and not read past the
    // end.
    ASSERT_GT(lines.size(), 6u);
    EXPECT_EQ(lines[0],
              "Übertrager 1:49 an 50 Ω auf FT240-43: 3:21 Windungen, Spartransformator (Anzapfung bei Windung 3), "
              "erreicht 1:49");
    // The load of 2450 Ω is 49 times the input's 50 Ω, and the 21:3 turns bring it back to 50 Ω.
    EXPECT_NE(result.output.find("eine Windung 52.85 mm; die Last von 2450 Ω erscheint an der Primärseite als 50 Ω"),
              std::string::npos);
    // The sentence rounds more than the JSON does: 1.224 is written as 1.22 and 1.603 as 1.6,
    // without a trailing zero.
    EXPECT_NE(result.output.find("Streuinduktivität 190 nH; Kondensator über dem Eingang 54 pF, gewählt: er gibt über "
                                 "die Bänder das kleinste größte SWR, 1.22 bei 28 MHz (ohne ihn 1.6 bei 28 MHz)"),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("Hohe Seite, 21 Windungen: Eigenresonanz 5.75 MHz"), std::string::npos);

    // The text holds two tables, first the match and then the power. The indices used below rest
    // on that order.
    const std::vector<TextTable> tables = TablesOf(lines);
    ASSERT_EQ(tables.size(), 2u);
    for (const ExampleFigure& f : kExampleFigures) {
        // Figures the text does not show under a heading of their own are left to the JSON test.
        if (std::string(f.heading).empty()) continue;
        // The heading tells the table: "SWR", "_m" and "_C" occur only in headings of the match,
        // and the rest, such as "Kern W" or "U_hoch V", is looked up in the power table. A new
        // match column without one of these marks would be sought in the wrong table.
        const TextTable& table = std::string(f.heading).find("SWR") != std::string::npos ||
                                         std::string(f.heading).find("_m") != std::string::npos ||
                                         std::string(f.heading).find("_C") != std::string::npos
                                     ? tables[0]
                                     : tables[1];
        const std::string cell = table.Cell(f.band, f.heading);
        // The two are compared as numbers to the digits they show, since the text and the printed
        // figure need not have the same number of decimals.
        EXPECT_TRUE(SameToTheirDigits(cell, f.printed))
            << f.band << " " << f.heading << ": " << cell << " against " << f.printed;
    }
    for (const ExampleVerdict& v : kExampleVerdicts) {
        // These cells are compared as strings, because they hold words or two figures with a slash
        // between them.
        EXPECT_EQ(tables[1].Cell(v.band, "Urteil"), v.text);
        EXPECT_EQ(tables[1].Cell(v.band, "ΔT K"), v.rise);
    }
}

TEST(TransformerCommand, ChoosingThePrimaryTurnsOfTheExample) {
    const Json json = RunJson(With(kExampleBut, {"--np", "choose"}));
    EXPECT_EQ(json["np"].string, "choose");
    // Three turns are only warm, so the choice goes on to 4, and 4 times 7 gives 28 in all. The
    // capacitor is chosen anew for these turns and comes out at 50 pF where 3 turns had 54 pF.
    EXPECT_EQ(json["turns"]["primary"].number, 4);
    EXPECT_EQ(json["turns"]["total"].number, 28);
    EXPECT_EQ(json["capacitor"]["capacitance"].number, 50);
    std::vector<std::string> levels;
    for (const Json& level : json["primaryLevels"].items) levels.push_back(level.string);
    // Has to be an ASSERT, as the next check takes the first four entries by iterator.
    ASSERT_EQ(levels.size(), 20u);
    // Entry 0 stands for one turn, so the first "ok" at index 3 means 4 turns, the number chosen
    // above.
    EXPECT_EQ(std::vector<std::string>(levels.begin(), levels.begin() + 4),
              (std::vector<std::string>{"bad", "bad", "warn", "ok"}));

    // The keyword is accepted in capitals too. The sentence gathers the same levels into ranges,
    // 1–2 bad and 3 warm, and the search stops after the 4 so that the end of the good range stays
    // open.
    const RunResult text = Calc(With(kExampleBut, {"--np", "CHOOSE"}));
    ASSERT_EQ(text.exitCode, 0) << text.errors;
    EXPECT_NE(text.output.find("4:28 Windungen (primär gewählt)"), std::string::npos) << text.output;
    EXPECT_NE(text.output.find("Primärwindungen gewählt: 4, die wenigsten mit dem besten Urteil auf jedem Band "
                               "(N_p 1–20: 1–2 heiß/schlecht, 3 warm/knapp, 4"),
              std::string::npos)
        << text.output;
}

// Each in its source's convention, on the 43 data those analyses used, and
// without self-capacitance: the JSON's figure and the text's cell within
// the tolerance.
TEST(TransformerCommand, PublishedFiguresInTheirConventions) {
    // The turns and the frequency are strings because they go into the command line as they stand.
    // The member and the heading name the same quantity in the JSON and in the text, so one
    // published figure checks both outputs.
    struct Case {
        const char* source;
        const char* core;
        const char* turns;
        const char* frequency;
        const char* member;
        const char* heading;
        int table;  // 0 the match, 1 the power
        double published;
        double tolerance;  // relative
    };
    const Case cases[] = {
        {"Owen Duffy ?p=20623: G_m", "FT240-43", "4", "3.5", "magnetisingConductance", "G_m mS", 0, 1.68, 0.05},
        {"Owen Duffy ?p=20623: loss, load transformed", "FT240-43", "4", "3.5", "lossDb", "Verlust dB", 1, 0.35, 0.05},
        {"Owen Duffy ?p=15040: G_m", "FT240-43", "3", "3.6", "magnetisingConductance", "G_m mS", 0, 3.05, 0.05},
        {"Owen Duffy ?p=15040: B_m", "FT240-43", "3", "3.6", "magnetisingSusceptance", "B_m mS", 0, -6.4, 0.05},
        {"Owen Duffy ?p=15040: insertion SWR", "FT240-43", "3", "3.6", "swrWithoutCapacitor", "SWR ohne C", 0, 1.39,
         0.05},
        {"Owen Duffy ?p=6891: share lost, input matched", "FT240-43", "2", "7", "magnetisingShare", "G_m·R %", 0, 29,
         0.05},
        {"Owen Duffy ?p=6891: share lost, input matched", "FT140-43", "2", "7", "magnetisingShare", "G_m·R %", 0, 36,
         0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + ", " + c.core + " " + c.turns + " turns at " + c.frequency + " MHz");
        const std::vector<std::string> arguments = {"transformer", "--core", c.core,  "--revision",
                                                    "FR-pre-2020", "--np",   c.turns, "--f",
                                                    c.frequency,   "--cs",   "0"};
        const Json json = RunJson(arguments);
        // The tolerance is relative, so it is turned into an absolute one. Without fabs a negative
        // figure would give a negative tolerance: for -6.4 it is 0.05 times 6.4, or 0.32, which
        // allows -6.72 to -6.08.
        const double within = c.tolerance * std::fabs(c.published);
        // The cases give --f and no bands, so their only row is named "f" in the JSON and in both
        // tables.
        EXPECT_NEAR(RowOf(json, "f")[c.member].number, c.published, within);
        const RunResult text = Calc(arguments);
        const std::vector<TextTable> tables = TablesOf(Lines(text.output));
        ASSERT_EQ(tables.size(), 2u);
        // std::stod turns the cell into a number and throws if the cell does not begin with one,
        // which also fails the test.
        EXPECT_NEAR(std::stod(tables[static_cast<std::size_t>(c.table)].Cell("f", c.heading)), c.published, within);
    }
}

// With a leakage the capacitor is chosen; one given is checked, 0 is none;
// without a leakage the text says how to measure it and chooses none.
TEST(TransformerCommand, TheCapacitorChosenGivenNoneOrUnmeasured) {
    // Each case names the expected state in three ways: the capacitance, whether the program chose
    // it, and whether the text has columns for it. The capacitance 0 stands for no capacitor,
    // whatever the reason.
    struct Case {
        const char* name;
        std::vector<std::string> options;
        double capacitance;
        bool chosen;
        std::string says;
        bool capacitorColumns;
    };
    // Leakage and capacitor are given or left out in turn. The last two cases both end without a
    // capacitor but must say different things: one was told to use none, the other has no leakage
    // to calculate from.
    const Case cases[] = {
        {"chosen", {"--leakage", "190"}, 54, true, "Kondensator über dem Eingang 54 pF, gewählt", true},
        {"given",
         {"--leakage", "190", "--cap", "100"},
         100,
         false,
         "Kondensator über dem Eingang 100 pF, angegeben: größtes SWR ",
         true},
        {"given without leakage",
         {"--cap", "82"},
         82,
         false,
         "Streuinduktivität nicht angegeben; Kondensator über dem Eingang 82 pF, angegeben",
         true},
        {"none",
         {"--leakage", "190", "--cap", "0"},
         0,
         false,
         "Streuinduktivität 190 nH; kein Kondensator: größtes SWR 1.6 bei 28 MHz",
         false},
        {"not measured",
         {},
         0,
         false,
         "Streuinduktivität nicht angegeben: kein Kondensator berechnet. Sie ist die Induktivität der Primärwicklung "
         "bei kurzgeschlossener hoher Seite: gemessen mit --leakage NH angeben",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> arguments = With({"transformer", "--mode", "ft8"}, c.options);
        const Json json = RunJson(arguments);
        EXPECT_EQ(json["capacitor"]["capacitance"].number, c.capacitance);
        EXPECT_EQ(json["capacitor"]["chosen"].boolean, c.chosen);
        for (const Json& row : json["rows"].items) {
            // Without a capacitor both SWR members must be exactly equal, not only close, and no
            // current flows in it. With one, the current must be above 0 on each row.
            if (c.capacitance == 0) {
                EXPECT_EQ(row["swr"].number, row["swrWithoutCapacitor"].number);
                EXPECT_EQ(row["capacitorCurrent"].number, 0);
            } else {
                EXPECT_GT(row["capacitorCurrent"].number, 0);
            }
        }
        const RunResult text = Calc(arguments);
        ASSERT_EQ(text.exitCode, 0) << text.errors;
        EXPECT_NE(text.output.find(c.says), std::string::npos) << text.output;
        const std::vector<TextTable> tables = TablesOf(Lines(text.output));
        ASSERT_EQ(tables.size(), 2u);
        const auto& headings = tables[0].headings;
        // The three columns come and go together, also where a capacitor is given without a
        // leakage.
        for (const char* heading : {"SWR mit C", "U_C V", "I_C A"})
            EXPECT_EQ(std::find(headings.begin(), headings.end(), heading) != headings.end(), c.capacitorColumns)
                << heading;
    }
}

// The forms of the same question give the same design.
TEST(TransformerCommand, TheRatioAsNumberAsRatioOrAsResistances) {
    const Json plain = RunJson({"transformer", "--ratio", "64", "--rin", "50"});
    const Json written = RunJson({"transformer", "--ratio", "1:64"});
    const Json resistances = RunJson({"transformer", "--rout", "3200"});
    // The ratio 64 asks for 8 times the turns, so the default 3 become 24, and 64 times 50 Ω is
    // 3200 Ω. The three forms must fill the same members, whichever of them was typed.
    for (const Json* json : {&written, &resistances}) {
        EXPECT_EQ((*json)["turns"]["total"].number, 24);
        EXPECT_EQ((*json)["ratio"].number, 64);
        EXPECT_EQ((*json)["rout"].number, 3200);
        // The losses are compared exactly: the forms have to lead to the same numbers before
        // anything is calculated, not to nearly the same.
        for (std::size_t i = 0; i < plain["rows"].items.size(); ++i)
            EXPECT_EQ((*json)["rows"].items[i]["lossDb"].number, plain["rows"].items[i]["lossDb"].number);
    }
    // Given as resistances, the title names these first and the ratio in brackets: 1225 divided by
    // 25 is 49. The value of --wiring is accepted in capitals.
    const RunResult text = Calc({"transformer", "--rin", "25", "--rout", "1225", "--wiring", "TWO"});
    ASSERT_EQ(text.exitCode, 0) << text.errors;
    EXPECT_EQ(Lines(text.output).front(),
              "Übertrager 25 Ω auf 1225 Ω (1:49) auf FT240-43: 3 und 21 Windungen auf zwei Wicklungen, erreicht 1:49");
    // Whole turns that miss the ratio say what they make.
    const Json missed = RunJson({"transformer", "--ratio", "64", "--np", "2"});
    // Two turns times 8 gives 16, so this ratio is met without rounding.
    EXPECT_EQ(missed["turns"]["total"].number, 16);
    const Json rounded = RunJson({"transformer", "--ratio", "40", "--np", "3"});
    EXPECT_EQ(rounded["turns"]["total"].number, 19);
    // The square root of 40 is about 6.325, times 3 is 18.97, and this is rounded to 19 turns.
    // What is then achieved is (19/3)² = 361/9, about 40.11, which the title below must say.
    EXPECT_NEAR(rounded["turns"]["achievedRatio"].number, 361.0 / 9, 1e-12);
    EXPECT_NE(Calc({"transformer", "--ratio", "40"})
                  .output.find("3:19 Windungen, Spartransformator (Anzapfung bei "
                               "Windung 3), erreicht 1:40.11"),
              std::string::npos);
}

TEST(TransformerCommand, OneFrequencyIsARowOfItsOwn) {
    const Json json = RunJson({"transformer", "--f", "3.6"});
    // A run has either bands or one frequency. The member that does not apply stays in the JSON as
    // null.
    EXPECT_EQ(json["bands"].kind, Json::Kind::Null);
    EXPECT_EQ(json["f"].number, 3.6);
    ASSERT_EQ(json["rows"].items.size(), 1u);
    EXPECT_EQ(json["rows"].items[0]["band"].string, "f");
    // The list mixes a single band with a range. The range takes in both of its ends and the 30 m
    // band between them.
    const Json bands = RunJson({"transformer", "--bands", "160,40-20"});
    std::vector<std::string> names;
    for (const Json& name : bands["bands"].items) names.push_back(name.string);
    EXPECT_EQ(names, (std::vector<std::string>{"160 m", "40 m", "30 m", "20 m"}));
    EXPECT_EQ(bands["f"].kind, Json::Kind::Null);
}

// Every row holds every column of the model, in its order.
TEST(TransformerCommand, TheJsonRowsAreTheColumnModel) {
    const Json json = RunJson(kExample);
    std::vector<std::string> want;
    // The expected keys come from the report's own column model, so a new column needs no change
    // here, but a row that leaves one out or changes the order fails.
    for (const TransformerColumn& column : TransformerColumns()) want.emplace_back(column.key);
    for (const Json& row : json["rows"].items) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : row.members) keys.push_back(key);
        EXPECT_EQ(keys, want);
    }
    std::vector<std::string> top;
    for (const auto& [key, value] : json.members) top.push_back(key);
    // Written out by hand, unlike the row keys. A member added to the top level of the JSON, or
    // moved in it, has to be entered here at its place.
    EXPECT_EQ(top, (std::vector<std::string>{"schema",     "core",      "ratio",   "rin",           "rout",
                                             "np",         "wiring",    "power",   "mode",          "duty",
                                             "bands",      "f",         "wire",    "leakage",       "cs",
                                             "cap",        "ambient",   "turns",   "primaryLevels", "loadAtPrimary",
                                             "turnLength", "tolerance", "surface", "capacitor",     "highSide",
                                             "verdict",    "rows"}));
}

TEST(TransformerCommand, RefusedInputExitsTwoAndSaysWhy) {
    struct Case {
        std::vector<std::string> options;
        std::string says;
    };
    // Several cases sit at a limit or depend on a default. A ratio of 1 is refused because the
    // range begins above 1. For 1.01 the primary has 3 turns, and 3 times 1.005 rounds to 3 again,
    // so the high side has no more turns than the primary. The options --turns and --srf belong to
    // the choke and are unknown here.
    const Case cases[] = {
        {{"--ratio", "49", "--rout", "2450"}, "--ratio und --rout schließen einander aus"},
        {{"--ratio", "1"}, "--ratio 1 liegt außerhalb der Grenzen (erlaubt: über 1 bis 10000, N für 1:N)"},
        {{"--ratio", "1:abc"}, "--ratio 1:abc ist keine Zahl"},
        {{"--rout", "40"}, "--rout muss größer als --rin sein (40 Ω gegen 50 Ω)"},
        {{"--rin", "0.5"}, "--rin 0.5 liegt außerhalb der Grenzen"},
        {{"--np", "2.5"}, "--np 2.5 ist keine ganze Zahl (erlaubt: eine ganze Zahl von 1 bis 100, oder choose)"},
        {{"--np", "0"}, "--np 0 liegt außerhalb der Grenzen"},
        {{"--np", "wählen"}, "--np wählen ist keine Zahl"},
        {{"--wiring", "three"}, "--wiring three: erlaubt sind auto (Spartransformator) und two (zwei Wicklungen)"},
        {{"--leakage", "-5"}, "--leakage -5 liegt außerhalb der Grenzen"},
        {{"--cap", "20000"}, "--cap 20000 liegt außerhalb der Grenzen (erlaubt: 0 bis 10000, 0: keiner)"},
        {{"--cs", "2000"}, "--cs 2000 liegt außerhalb der Grenzen"},
        {{"--mode", "ft8", "--duty", "0.5"}, "--mode und --duty schließen einander aus"},
        {{"--bands", "80,99"}, "Kein Band '99'"},
        {{"--core", "FT999-43"}, "Kern 'FT999-43' ist nicht im Katalog"},
        {{"--core", "FT240-43", "--revision", "FR-31"}, "FR-31"},
        {{"--core", "FT-240-43"}, "messen"},
        {{"--ratio", "1.01"}, "hat die hohe Seite nicht mehr Windungen als die Primärwicklung"},
        {{"--svg", ""}, "--svg braucht einen Dateinamen"},
        {{"--turns", "3"}, "unbekannte Option '--turns'"},
        {{"--srf", "13"}, "unbekannte Option '--srf'"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> arguments = With({"transformer"}, c.options);
        const RunResult result = Calc(arguments);
        SCOPED_TRACE(c.says);
        EXPECT_EQ(result.exitCode, 2);
        // A refusal leaves standard output empty, so a caller that reads only the output never
        // gets half a report. The message goes to the error stream with the command in front.
        EXPECT_EQ(result.output, "");
        EXPECT_TRUE(result.errors.starts_with("orben calc transformer: ")) << result.errors;
        EXPECT_NE(result.errors.find(c.says), std::string::npos) << result.errors;
    }
}

TEST(TransformerCommand, HelpNamesEveryOption) {
    const RunResult help = Calc({"transformer", "--help"});
    ASSERT_EQ(help.exitCode, 0);
    // The options are searched with their placeholders, so the way a value is written in the usage
    // is checked too, not only the name.
    for (const char* option : {"--core NAME", "--revision REV", "--ratio N | --rout OHM", "--rin OHM", "--np N|choose",
                               "--wiring auto|two", "--power W", "--mode", "--duty D", "--bands", "--f MHZ",
                               "--wire MM", "--leakage NH", "--cs PF", "--cap PF", "--ambient C", "--json", "--svg"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option << " in " << help.output;
    // The general help has to list the command as well, or a user could not find it from there.
    EXPECT_NE(Calc({"--help"}).output.find("orben calc transformer"), std::string::npos);
}

// ---------------------------------------------------------------- the README

std::string Readme() {
    // Read in binary mode so that the bytes reach the comparison unchanged. If the file cannot be
    // opened the result is empty, which the test notices through the ASSERT on the printed block.
    std::ifstream file(std::string(ORBEN_SOURCE_DIR) + "/README.md", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The block after the command line, up to the closing fence.
std::string Printed(const std::string& readme, const std::string& command) {
    // The newline belongs to the prompt. Without it the short command would also match at the
    // start of a longer one, such as the README's second example, which begins with the whole of
    // the first.
    const std::string prompt = "$ " + command + "\n";
    const std::size_t begin = readme.find(prompt);
    if (begin == std::string::npos) return "";
    const std::size_t end = readme.find("```", begin);
    // Cuts from behind the prompt up to the fence and keeps the last newline, because the
    // program's output ends with one too.
    return readme.substr(begin + prompt.size(), end - begin - prompt.size());
}

void ExpectSameJson(const Json& a, const Json& b, const std::string& where) {
    // Unlike a comparison between two languages, nothing is exempt here: every string must agree.
    // As ASSERT returns from this call only, the other branches of the tree are still compared
    // after a mismatch.
    ASSERT_EQ(a.kind, b.kind) << where;
    EXPECT_EQ(a.number, b.number) << where;
    EXPECT_EQ(a.boolean, b.boolean) << where;
    EXPECT_EQ(a.string, b.string) << where;
    ASSERT_EQ(a.items.size(), b.items.size()) << where;
    for (std::size_t i = 0; i < a.items.size(); ++i)
        ExpectSameJson(a.items[i], b.items[i], where + "[" + std::to_string(i) + "]");
    ASSERT_EQ(a.members.size(), b.members.size()) << where;
    for (std::size_t i = 0; i < a.members.size(); ++i) {
        // Members are compared by position, so the README must show them in the order the program
        // prints them.
        EXPECT_EQ(a.members[i].first, b.members[i].first) << where;
        ExpectSameJson(a.members[i].second, b.members[i].second, where + "." + a.members[i].first);
    }
}

TEST(TransformerCommand, TheReadmesExamplesAreWhatItPrints) {
    const std::string readme = Readme();
    const std::string text = Printed(readme, "orben calc transformer --mode ft8 --leakage 190");
    ASSERT_FALSE(text.empty());
    // The text must agree byte for byte, so a change to the report's wording or spacing requires
    // the README's block to be replaced.
    EXPECT_EQ(text, Calc({"transformer", "--mode", "ft8", "--leakage", "190"}).output);
    const std::string json = Printed(readme, "orben calc transformer --mode ft8 --leakage 190 --bands 80 --json");
    ASSERT_FALSE(json.empty());
    // The JSON is compared after parsing, so the README may break its lines differently. The path
    // begins empty, and failures therefore read like ".rows[0].swr".
    ExpectSameJson(ParseJson(json), RunJson({"transformer", "--mode", "ft8", "--leakage", "190", "--bands", "80"}), "");
}

// ---------------------------------------------------------------- the picture

TEST(TransformerPicture, CurvesBandsShadedAndEachRowInItsVerdictsColour) {
    struct Case {
        std::vector<std::string> options;
        bool withCapacitor;
    };
    // The first case has a capacitor and the default bands. The second has none and takes all the
    // bands on the axis, which leaves no unchosen band to compare with.
    const Case cases[] = {{{"--mode", "ft8", "--leakage", "190"}, true}, {{"--bands", "160-6"}, false}};
    for (const Case& c : cases) {
        Scenario scenario;
        // Picture and JSON come from the same run, so the circles can be held against exactly the
        // rows they were drawn from.
        std::vector<std::string> arguments = With({"calc", "transformer", "--svg", "t.svg", "--json"}, c.options);
        const RunResult result = scenario.RunRaw(arguments);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const XmlDocument document = ReadXml(scenario.ReadFile("t.svg"));
        ASSERT_TRUE(document.root) << document.error;
        std::vector<std::string> curves = {"swr", "swr-worst", "loss", "loss-worst"};
        if (c.withCapacitor) curves.push_back("swr-without");
        for (const std::string& id : curves) {
            const XmlElement* curve = ElementWithId(*document.root, id);
            ASSERT_NE(curve, nullptr) << id;
            const std::vector<double> xs = PolylineXs(*curve);
            EXPECT_GT(xs.size(), 100u) << id;
            // With less_equal, is_sorted also rejects two equal neighbours, so each point must lie
            // strictly to the right of the one before it.
            EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end(), std::less_equal<>())) << id;  // left to right
        }
        // The curve without the capacitor makes sense only beside one with it, so its absence is
        // checked as well.
        EXPECT_EQ(ElementWithId(*document.root, "swr-without") != nullptr, c.withCapacitor);

        const Json json = ParseJson(result.output);
        std::set<std::string> chosen;
        for (const Json& band : json["bands"].items) chosen.insert(band.string);
        const std::vector<const XmlElement*> rects = ElementsNamed(*ElementWithId(*document.root, "bands"), "rect");
        std::set<std::string> shaded;
        std::set<std::string> fills[2];
        for (const XmlElement* rect : rects) {
            const std::string band = rect->Attribute("data-band").value_or("");
            shaded.insert(band);
            // The count in a set is 0 or 1 and serves as the index: fills[0] collects the colours
            // of the unchosen bands, fills[1] those of the chosen ones.
            fills[chosen.count(band)].insert(rect->Attribute("fill").value_or(""));
        }
        // Every band from 160 to 6 m lies on the axis, the chosen ones darker.
        EXPECT_EQ(shaded.size(), 11u);
        EXPECT_EQ(fills[1].size(), 1u);
        // When all 11 bands are chosen fills[0] is empty, and reading its first element would be
        // undefined.
        if (chosen.size() < 11) {
            EXPECT_EQ(fills[0].size(), 1u);
            EXPECT_NE(*fills[0].begin(), *fills[1].begin());
        }
        const std::vector<const XmlElement*> circles = ElementsNamed(*ElementWithId(*document.root, "rows"), "circle");
        const auto& rows = json["rows"].items;
        ASSERT_EQ(circles.size(), 2 * rows.size());  // on the SWR and on the loss
        // The circles come in pairs in the order of the rows, so circles 0 and 1 belong to row 0,
        // and 2 and 3 to row 1. Drawing first all the SWR circles and then all the loss circles
        // would break this.
        for (std::size_t i = 0; i < circles.size(); ++i) {
            EXPECT_EQ(circles[i]->Attribute("data-band"), rows[i / 2]["band"].string);
            EXPECT_EQ(circles[i]->Attribute("data-verdict"), rows[i / 2]["verdict"].string);
        }
    }
}

TEST(TransformerPicture, RendersAndAFailedWriteLeavesNothing) {
    Scenario scenario;
    // The converter is an optional tool: where it is not installed this part is passed over, and
    // only the failed write below is tested.
    if (std::system("command -v rsvg-convert >/dev/null 2>&1") == 0) {
        ASSERT_EQ(scenario.RunRaw({"calc", "transformer", "--svg", "t.svg"}).exitCode, 0);
        // The paths are put in single quotes because the command goes through a shell, which would
        // split a directory name at a space.
        const std::string command = "rsvg-convert -o '" + (scenario.Dir() / "t.png").string() + "' '" +
                                    (scenario.Dir() / "t.svg").string() + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        // The size shows that an image of some substance was written, as an exit code of 0 alone
        // would not.
        EXPECT_GT(std::filesystem::file_size(scenario.Dir() / "t.png"), 1000u);
    }
    const RunResult failed = scenario.RunRaw({"calc", "transformer", "--svg", "missing/t.svg"});
    // The directory does not exist, so writing fails. This is exit code 1, apart from the 2 for
    // refused input, and the empty output shows that no report is printed when the picture could
    // not be written.
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.output, "");
    EXPECT_NE(failed.errors.find("das Bild missing/t.svg lässt sich nicht schreiben"), std::string::npos)
        << failed.errors;
}

}  // namespace
}  // namespace orben::test
