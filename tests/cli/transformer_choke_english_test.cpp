// Test kind: script
// `orben calc transformer` and `orben calc choke` with --lang en: the
// text's lines and the picture's labels in English with no German word
// left, the JSON the German one but for the words meant to be
// read, and the usage and the refusals in English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "english_checks.hpp"
#include "json_reader.hpp"
#include "scenario.hpp"
#include "xml_reader.hpp"

namespace orben::test {
namespace {

// Runs the transformer and choke calculators with English asked for and looks for fixed English
// wording in the text, the JSON, the SVG labels, the usage and the refusals. CalcIn puts the
// command in front of the options and the language switch behind them, so the tables of cases hold
// only what lies between. The text and picture tests then pass everything they read to
// GermanWordsIn, which must return an empty list. The JSON test instead runs each question twice,
// without and with the switch, and ExpectSameJson walks both trees side by side.
RunResult CalcIn(bool english, const std::string& command, std::vector<std::string> options) {
    options.insert(options.begin(), command);
    if (english) options.insert(options.end(), {"--lang", "en"});
    return Calc(options);
}

TEST(EnglishCommands, TheTransformersTextInEnglish) {
    // Choosing the turns and asking for two windings brings out wording a plain run does not need.
    // The ratio 1:49 asks for a turns ratio of 7, hence 6 and 42 turns.
    const RunResult result = CalcIn(true, "transformer", {"--leakage", "190", "--np", "choose", "--wiring", "two"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::vector<std::string> lines = Lines(result.output);
    // Full lines, table headings included, so the spacing between the columns counts as well as
    // the words.
    const std::vector<std::string> expected = {
        "Transformer 1:49 at 50 Ω on FT240-43: 6 and 42 turns (primary chosen) on two windings, reaching 1:49",
        "Primary turns chosen: 6, the fewest with the best verdict on every band (N_p 1–20: 1–3 hot/bad, 4–5 "
        "warm/tight, 6–20 good)",
        "Match: the magnetising admittance Y_m = G_m + j·B_m of the primary and the SWR at the input",
        "Band   f MHz  G_m mS  B_m mS  G_m·R %  SWR without C  SWR with C  U_C V  I_C A",
        "Power: where the transmitter's power goes, the heating and the voltage of the high side",
        "Band   f MHz  Core W  Core %  Copper W  Loss dB  ΔT K  U_high V  Peak V  Verdict",
    };
    // Equality with a whole line is asked for, but not the order in which the lines come.
    for (const std::string& line : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << result.output;
    // From here three lines are taken by their position, so a line added above them in the report
    // breaks these checks even if no wording changed.
    EXPECT_TRUE(lines[3].starts_with("100 W, ")) << lines[3];
    EXPECT_NE(lines[3].find(", ambient 25 °C; wire 1 mm, one turn "), std::string::npos) << lines[3];
    EXPECT_TRUE(lines[5].starts_with("Leakage inductance 190 nH; capacitor across the input ")) << lines[5];
    EXPECT_TRUE(lines[6].starts_with("High side, 42 turns: ")) << lines[6];
    EXPECT_EQ(GermanWordsIn(result.output), std::vector<std::string>{}) << result.output;
}

TEST(EnglishCommands, TheChokesTextInEnglish) {
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> lines;  // each the start of a line
    };
    // The four cases reach different branches of the text: given turns with a common-mode current,
    // turns chosen at one frequency, a target no number of turns reaches, and a cable too thick
    // for the core.
    const Case cases[] = {
        {{"--icm", "0.5"},
         {"Choke: 12 ", "Stack: 2 cores, 61 × 35.55 × 25.4 mm, Ae 316 mm², surface 116 cm², Bsat 2100 G, Curie point",
          "largest R on 40 m: 12151 Ω; over the sweep from 1 to 60 MHz largest at 7.56 MHz: 12223 Ω",
          "Band    f MHz    R Ω     X Ω  |Z| Ω  Rejection dB   B G    P W   ΔT K  Core °C  τ min  Verdict",
          "* R below the target of 1000 Ω", "+ B above the guideline: for ferrite only a note",
          "Cable: 1.14 m for the winding (RG-58, 5 mm outer diameter, 2 × 5 cm leads)", "One layer holds 19 "}},
        {{"--turns", "choose", "--cable-od", "5", "--f", "7"},
         {"Chosen: 5 ", "R from 1 to 60 MHz largest at 23.8 MHz: 3221 Ω", "4 ", "Cable: 0.53 m for the winding"}},
        {{"--turns", "choose", "--target-r", "100000"},
         {"No number of turns up to 60 reaches R ≥ 100000 Ω on every band"}},
        {{"--core", "FT82-43", "--cable-od", "20"}, {"The cable does not pass through the core (inner diameter"}},
    };
    for (const Case& c : cases) {
        const RunResult result = CalcIn(true, "choke", c.options);
        // An unreachable target and a cable that does not fit are answers, not refused input, so
        // these cases also end with exit code 0.
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const std::vector<std::string> lines = Lines(result.output);
        // Only the start of a line is compared, which leaves the figures behind it free: "4 " is
        // met by any line that begins with a 4 and a space.
        for (const std::string& start : c.lines)
            EXPECT_NE(
                std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); }),
                lines.end())
                << start << "\n"
                << result.output;
        EXPECT_EQ(GermanWordsIn(result.output), std::vector<std::string>{}) << result.output;
    }
}

// The same members in the same order, the same numbers and the same
// machine words; only the words meant to be read may differ.
void ExpectSameJson(const Json& german, const Json& english, const std::string& where) {
    // A failed ASSERT returns from this call only. The caller goes on with the next sibling, so
    // one run can report several differing places.
    ASSERT_EQ(english.kind, german.kind) << where;
    EXPECT_EQ(english.number, german.number) << where;
    EXPECT_EQ(english.boolean, german.boolean) << where;
    // The path decides what may differ: "transformer.rows[0].word" and whatever lies under
    // ".reasons" are free in their text, while their kind and their size are still compared. A new
    // member with translated text has to be added here.
    const bool read = where.ends_with(".word") || where.find(".reasons") != std::string::npos;
    if (!read) {
        EXPECT_EQ(english.string, german.string) << where;
    }
    // The sizes must agree before the loop, because one index reads both lists.
    ASSERT_EQ(english.items.size(), german.items.size()) << where;
    for (std::size_t i = 0; i < german.items.size(); ++i)
        ExpectSameJson(german.items[i], english.items[i], where + "[" + std::to_string(i) + "]");
    ASSERT_EQ(english.members.size(), german.members.size()) << where;
    for (std::size_t i = 0; i < german.members.size(); ++i) {
        // Members are paired by position, so a changed order fails here. The path goes on with the
        // German run's key.
        EXPECT_EQ(english.members[i].first, german.members[i].first) << where;
        ExpectSameJson(german.members[i].second, english.members[i].second, where + "." + german.members[i].first);
    }
}

TEST(EnglishCommands, TheJsonKeepsItsMembersAndMachineWords) {
    // Both commands appear with given and with chosen turns, since choosing may fill members that
    // a fixed number leaves otherwise.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"transformer", {"--leakage", "190", "--json"}},
        {"transformer", {"--np", "choose", "--bands", "160-6", "--json"}},
        {"choke", {"--icm", "0.5", "--json"}},
        {"choke", {"--turns", "choose", "--f", "7", "--json"}},
    };
    for (const auto& [command, options] : cases) {
        const RunResult german = CalcIn(false, command, options);
        const RunResult english = CalcIn(true, command, options);
        ASSERT_EQ(german.exitCode, 0) << german.errors;
        ASSERT_EQ(english.exitCode, 0) << english.errors;
        // The command is the root of the path, so a failure message names the command and the
        // member.
        ExpectSameJson(ParseJson(german.output), ParseJson(english.output), command);
    }
}

// The picture's texts, one after the other.
std::string PictureTexts(const std::string& command, const std::vector<std::string>& options) {
    Scenario scenario;
    // RunRaw takes the full argument list, so "calc" is written out here. The scenario is kept in
    // hand because the picture has to be read back from its directory.
    std::vector<std::string> arguments = {"calc", command, "--svg", "p.svg", "--lang", "en"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const RunResult result = scenario.RunRaw(arguments);
    // EXPECT and not ASSERT, since ASSERT can only be used in a function returning void.
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    const XmlDocument document = ReadXml(scenario.ReadFile("p.svg"));
    EXPECT_TRUE(document.root) << document.error;
    std::string texts;
    // An unreadable picture gives an empty string. That would pass the search for German words,
    // but the label checks in the calling test fail on it.
    if (!document.root) return texts;
    // Each text ends with a newline, so a label cannot be found by accident across two
    // neighbouring elements. Titles are included because their words are read too.
    for (const XmlElement* text : ElementsNamed(*document.root, "text")) texts += text->text + "\n";
    for (const XmlElement* title : ElementsNamed(*document.root, "title")) texts += title->text + "\n";
    return texts;
}

TEST(EnglishCommands, ThePicturesInEnglish) {
    const std::string transformer = PictureTexts("transformer", {"--leakage", "190"});
    // The figures are part of the labels: SWR 1.18 and loss 0.48 dB at 80 m are 1.182 and 0.477 of
    // the worked example, rounded.
    for (const char* label : {"Frequency in MHz (logarithmic); the bands shaded, the chosen ones darker",
                              "SWR at the input", "Loss dB", "with C 54 pF", "without C", "weakest core",
                              "core and copper: −10·log10(P_load/P)", "80 m: SWR 1.18, loss 0.48 dB, "})
        EXPECT_NE(transformer.find(label), std::string::npos) << label << "\n" << transformer;
    EXPECT_EQ(GermanWordsIn(transformer), std::vector<std::string>{}) << transformer;

    const std::string choke = PictureTexts("choke", {"--icm", "0.5"});
    // The largest R, 12223 Ω at 7.56 MHz, is the figure the text test expects for the same
    // options.
    for (const char* label :
         {"Choke: 12 ", "largest R at 7.56 MHz: 12223 Ω", "Frequency in MHz (logarithmic)", "self-resonance 6.62 MHz",
          "target R 1000 Ω", "R (loss)", "Rejection in a common-mode path of 100 Ω",
          "Rise ΔT per band: green good, yellow warm or tight, red hot"})
        EXPECT_NE(choke.find(label), std::string::npos) << label << "\n" << choke;
    EXPECT_EQ(GermanWordsIn(choke), std::vector<std::string>{}) << choke;
}

TEST(EnglishCommands, UsageAndRefusalsInEnglish) {
    struct Case {
        const char* command;
        std::vector<std::string> options;
        const char* message;  // part of the one error line
    };
    // Some cases lean on defaults or on a product: --rout 40 fails against the default --rin of 50
    // Ω, and three cores times --stack 5 make 15, above the limit of 12.
    const Case cases[] = {
        {"transformer",
         {"--wiring", "three"},
         "--wiring three: allowed are auto (autotransformer) and two (two windings)"},
        {"transformer", {"--ratio", "9", "--rout", "450"}, "--ratio and --rout exclude each other"},
        {"transformer", {"--rout", "40"}, "--rout must be larger than --rin (40 Ω against 50 Ω)"},
        {"transformer", {"--svg", ""}, "--svg needs a file name"},
        {"choke",
         {"--core", "FT240-31", "--core", "FT240-43", "--core", "FT240-61", "--core", "FT140-43", "--core",
          "FT240-31x2"},
         "at most 4 different cores in a stack"},
        {"choke",
         {"--core", "FT240-31", "--core", "FT240-43", "--core", "FT240-61", "--stack", "5"},
         "at most 12 cores in a stack (--core times --stack)"},
        {"choke", {"--turns", "choose", "--srf", "13"}, "--srf holds only with --turns N"},
        {"choke", {"--cable", "RG-59"}, "--cable RG-59: known are RG-174, RG-316, RG-58"},
        {"choke", {"--svg", ""}, "--svg needs a file name"},
    };
    for (const Case& c : cases) {
        const RunResult result = CalcIn(true, c.command, c.options);
        // Exit code 2 marks refused input. EXPECT lets the remaining cases run after a failure.
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
    }
    for (const char* command : {"transformer", "choke"}) {
        const RunResult help = CalcIn(true, command, {"--help"});
        ASSERT_EQ(help.exitCode, 0) << help.errors;
        // Start and end are pinned, the options between them are not. The end includes the
        // newline, so nothing may follow the --svg option.
        EXPECT_TRUE(help.output.starts_with(std::string("Usage: orben calc ") + command + " ")) << help.output;
        EXPECT_TRUE(help.output.ends_with(" [--json] [--svg FILE]\n")) << help.output;
    }
}

}  // namespace
}  // namespace orben::test
