// Test kind: script
// `orben calc check`, `orben cores` and the designs' --core with --lang en:
// the text, the JSON's words and the picture in English, with no German word
// left, the JSON the same as the German one but for its words, and the
// messages of a refused input in English.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "json_reader.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

// Each run gets a scenario of its own, which ends with this function, so only the exit code and
// the two outputs survive. A test that needs a file written by the run has to keep its own
// Scenario.
RunResult RunOrben(const std::vector<std::string>& arguments) {
    Scenario scenario;
    return scenario.RunRaw(arguments);
}

// German words the English output must not hold, each matched whole.
std::vector<std::string> GermanWordsIn(const std::string& text) {
    // The match is case-sensitive and covers whole words only, so an inflected form such as
    // "Windungen" needs its own entry beside "Windung". "warm" can't be listed because it is
    // spelled the same in both languages.
    static const char* const kWords[] = {
        "und",           "auf",         "an",          "bei",
        "nicht",         "ist",         "Kern",        "Windung",
        "Windungen",     "Urteil",      "gut",         "knapp",
        "heiß",          "schlecht",    "Leistung",    "Verlust",
        "Wärme",         "Draht",       "Lage",        "Spannung",
        "Eigenresonanz", "Umgebung",    "Dauerträger", "Tastverhältnis",
        "Ferrit",        "Eisenpulver", "berechnet",   "Hersteller",
        "Richtwert",     "Frequenz",    "Erwärmung",   "Aufruf",
        "geschätzt",     "Kernprüfung", "erlaubt",
    };
    std::vector<std::string> found;
    // The word has to stand at an end of the text or next to something that is not a letter.
    // Umlauts and ß are named among the letters, since the range A-Z does not hold them. "Kern" is
    // thus not found inside "Kernprüfung", which has its own entry. Each word is reported once,
    // however often it occurs.
    for (const char* word : kWords)
        if (std::regex_search(text, std::regex(std::string("(^|[^A-Za-zÄÖÜäöüß])") + word + "($|[^A-Za-zÄÖÜäöüß])")))
            found.emplace_back(word);
    return found;
}

// Makes the list comparable with "": no words give an empty string, and a failure then shows the
// words that were found.
std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    // The parentheses matter: without them the word would belong only to the ", " branch, and the
    // first one would be dropped.
    for (const std::string& word : words) text += (text.empty() ? "" : ", ") + word;
    return text;
}

// A newline at the end adds no empty last line, while blank lines in between are kept. "a\n\nb\n"
// gives "a", "" and "b", so the line numbers used below count blank lines too.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        // Without a further newline `end` is npos and the length becomes very large; substr then
        // stops at the end of the text.
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// A check that shows every line and sign: the high side, the minutes, a C_s
// from a self-resonance, a winding that cannot carry the power, B above the
// guideline and the weakest core's figures.
const std::vector<std::string> kFullCheck = {"calc",      "check", "--core",  "T200-2", "--turns", "1",
                                             "--r",       "1000",  "--power", "10",     "--rout",  "2450",
                                             "--minutes", "5",     "--srf",   "13",     "--bands", "160,80,10"};

TEST(CheckInEnglish, TheTextSpeaksEnglishThroughout) {
    // A copy, since several tests share the constant and each adds its own options.
    std::vector<std::string> arguments = kFullCheck;
    arguments.insert(arguments.begin(), {"--lang", "en"});
    const RunResult result = RunOrben(arguments);
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(Joined(GermanWordsIn(result.output)), "") << result.output;
    // The German check finds its words.
    EXPECT_NE(Joined(GermanWordsIn(RunOrben(kFullCheck).output)), "");
    const std::vector<std::string> lines = Lines(result.output);
    // Fatal, because the checks below read fixed positions up to lines[7].
    ASSERT_GE(lines.size(), 12u) << result.output;
    // With --turns 1 the heading has to use the singular, "1 turn". No mode is given, which makes
    // it key-down with a duty cycle of 100 %.
    EXPECT_EQ(lines[0], "Core check: 1 turn on T200-2 at 1000 Ω, 10 W, key-down (duty cycle 100 %), ambient 25 °C");
    EXPECT_EQ(lines[1], "Core T200-2: Micrometals, iron powder, material 2, revision MM-2");
    EXPECT_EQ(lines[3].rfind("Self-resonance ", 0), 0u) << lines[3];
    EXPECT_NE(lines[3].find(" pF from the measured self-resonance 13 MHz"), std::string::npos) << lines[3];
    EXPECT_NE(lines[4].find("V RMS, "), std::string::npos) << lines[4];
    EXPECT_NE(lines[4].find("; the high side at 2450 Ω: "), std::string::npos) << lines[4];
    const std::string& heading = lines[6];
    for (const char* column : {"Band", "Guideline G", "Core W", "Loss dB", "ΔT after 5 min K", "Verdict"})
        EXPECT_NE(heading.find(column), std::string::npos) << column << " in " << heading;
    // lines[7] is the first row below the heading, that of the first band asked for, 160 m. Its
    // verdict names the reason after the colon.
    EXPECT_NE(lines[7].find("cannot carry"), std::string::npos) << lines[7];
    EXPECT_NE(lines[7].find("hot: cannot carry"), std::string::npos) << lines[7];
    EXPECT_NE(result.output.find("* |Z| below 4 · R: too few turns for this frequency\n"), std::string::npos);
    EXPECT_NE(result.output.find("\n+ B above the guideline: "), std::string::npos);
    // One search text spans two lines, so it also requires that the line about the layer directly
    // follows the one about the wire.
    EXPECT_NE(result.output.find("\nWire: 0.15 m for the winding (1 mm with insulation, 2 × 5 cm leads)\n"
                                 "One layer holds 96 turns: fits in one layer\n"),
              std::string::npos)
        << result.output;
}

// The JSON's members and figures stay; only the words meant to be read follow
// the language: the verdict's word.
TEST(CheckInEnglish, TheJsonDiffersFromTheGermanOnlyInTheVerdictsWord) {
    std::vector<std::string> arguments = kFullCheck;
    arguments.push_back("--json");
    // The German run comes first because --lang en is put into the same argument list afterwards.
    // Everything else is identical in both runs.
    const RunResult german = RunOrben(arguments);
    arguments.insert(arguments.begin(), {"--lang", "en"});
    const RunResult english = RunOrben(arguments);
    ASSERT_EQ(german.exitCode, 0) << german.errors;
    ASSERT_EQ(english.exitCode, 0) << english.errors;
    const std::map<std::string, std::string> kWords = {
        {"gut", "good"}, {"warm", "warm"}, {"knapp", "tight"}, {"heiß", "hot"}, {"schlecht", "bad"}};
    // The expected English output is the German one with the verdict's words exchanged. It is then
    // compared as raw text, so the order of members, the spacing and the format of the numbers
    // have to agree as well.
    std::string expected = german.output;
    for (const auto& [word, translation] : kWords)
        for (std::size_t at = 0; (at = expected.find("\"word\":\"" + word + "\"", at)) != std::string::npos;)
            expected.replace(at + 8, word.size(), translation);
    EXPECT_EQ(english.output, expected);
    const Json shown = ParseJson(english.output);
    ASSERT_EQ(shown["rows"].items.size(), 3u);
    // `word` is translated, whereas `verdict` and `kind` are fixed values that a program can rely
    // on in either language. That is why the kind is "iron-powder" here, while the text output
    // says "iron powder".
    EXPECT_EQ(shown["rows"].items[0]["word"].string, "hot");
    EXPECT_EQ(shown["rows"].items[0]["verdict"].string, "bad");
    EXPECT_EQ(shown["core"]["kind"].string, "iron-powder");
}

TEST(CheckInEnglish, ThePictureSpeaksEnglish) {
    // Unlike RunOrben, this keeps the scenario until the picture has been read from its directory.
    Scenario scenario;
    std::vector<std::string> arguments = kFullCheck;
    arguments.insert(arguments.begin(), {"--lang", "en"});
    arguments.insert(arguments.end(), {"--svg", "check.svg"});
    const RunResult result = scenario.RunRaw(arguments);
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::string svg = scenario.ReadFile("check.svg");
    EXPECT_EQ(Joined(GermanWordsIn(svg)), "");
    // Entries between > and < have to be the whole text of an element, so an addition to them
    // fails. The ones without these signs may be part of a longer text. The word in the data-word
    // attribute follows the language too.
    for (const char* text : {">Core check: 1 turn on T200-2<", ">Frequency in MHz (logarithmic)<", ">self-resonance<",
                             ">R_s (loss)<", "Temperature rise ΔT per band", "data-word=\"hot\""})
        EXPECT_NE(svg.find(text), std::string::npos) << text;
}

TEST(CoresInEnglish, TheListAndItsNoteSpeakEnglish) {
    // Here --lang comes after the command, while the other tests put it in front; both places have
    // to work.
    const RunResult result = RunOrben({"cores", "--lang", "en"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(Joined(GermanWordsIn(result.output)), "");
    const std::vector<std::string> lines = Lines(result.output);
    ASSERT_FALSE(lines.empty());
    // The blanks between the titles are part of the comparison, so a change of these column widths
    // fails here.
    EXPECT_EQ(lines[0].rfind("Core         Maker        Part number     Material", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("OD × ID × H mm"), std::string::npos) << lines[0];
    EXPECT_NE(result.output.find(" 31 ferrite "), std::string::npos);
    EXPECT_NE(result.output.find(" iron powder "), std::string::npos);
    EXPECT_NE(
        result.output.find("\n* AL computed from µi · Ae/le: the maker publishes none (it gives the impedance)\n"),
        std::string::npos);
}

// A classic design on a catalogue core: its check's heading and lines.
TEST(DesignCoreInEnglish, TheCheckOfTheDesignsWindingSpeaksEnglish) {
    struct Case {
        std::vector<std::string> arguments;
        std::string heading;
    };
    // The headings differ because the unun's check concerns its coupling winding, while the line
    // design's covers each winding.
    const Case cases[] = {
        {{"calc", "unun", "--core", "FT240-43"}, "Core check of the coupling winding: "},
        {{"calc", "line", "--core", "FT240-43"}, "Core check of each winding: "},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.begin(), {"--lang", "en"});
        const RunResult result = RunOrben(arguments);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_NE(result.output.find("\n" + c.heading), std::string::npos) << result.output;
        EXPECT_EQ(Joined(GermanWordsIn(result.output)), "") << result.output;
    }
    // The toroid calculation is tested apart because what is looked for is the line describing the
    // core, not the heading of a check.
    const RunResult toroid = RunOrben({"--lang", "en", "calc", "toroid", "--core", "FT240-43"});
    ASSERT_EQ(toroid.exitCode, 0) << toroid.errors;
    EXPECT_NE(toroid.output.find("\nCore FT240-43: Fair-Rite 5943003801, ferrite"), std::string::npos) << toroid.output;
}

// The messages these commands write themselves, in English.
TEST(CoreMessagesInEnglish, RefusedInputsAreSaidInEnglish) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;  // the whole first line on stderr
    };
    // Every message starts with the command that refused the input. They cover unknown names,
    // options that exclude each other, an empty value and an option that needs another one. The
    // texts are compared in full, so the list of known materials has to be updated here when the
    // catalogue gains one.
    const Case cases[] = {
        {{"calc", "check", "--core", "FT999"},
         "orben calc check: core 'FT999' is not in the catalogue (nearest: T94-2, T94-6, 2631626302; orben cores lists "
         "them all)"},
        {{"calc", "check", "--mode", "x"}, "orben calc check: --mode x: allowed are key|ssb|cw|ft8|ft4|rtty|am|fm"},
        {{"calc", "check", "--cs", "1", "--srf", "3"}, "orben calc check: --cs and --srf exclude each other"},
        {{"calc", "check", "--svg="}, "orben calc check: --svg needs a file name"},
        {{"cores", "--kind", "x"}, "orben cores: --kind x: allowed are ferrite and iron-powder"},
        {{"cores", "--maker", "x"}, "orben cores: --maker x: allowed are Fair-Rite, Amidon and Micrometals"},
        {{"cores", "--material", "zz"},
         "orben cores: material 'zz' is not in the catalogue (known: 31, 43, 52, 61, 77, Amidon-43, 2, 6)"},
        {{"calc", "unun", "--power", "5"}, "orben calc unun: --power holds only with --core"},
        {{"calc", "toroid", "--core", "FT240-43", "--al", "1"},
         "orben calc toroid: --core and --al exclude each other: the core brings its own AL value"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.begin(), {"--lang", "en"});
        const RunResult result = RunOrben(arguments);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        // Only the first line is compared, so further lines on stderr don't affect the result.
        EXPECT_EQ(Lines(result.errors).front(), c.message);
    }
}

}  // namespace
}  // namespace orben::test
