// Test kind: script
// `orben measure --lang en` and the stored measured cores in English: the
// lines, the warning (in the text and the JSON), the picture, the reader's
// and the command's errors, and `orben cores` listing, skipping and
// removing. The number of turns is the core check's word ("2 Windungen"
// until it speaks English) and is left to its tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "english_checks.hpp"
#include "json_reader.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

namespace fs = std::filesystem;

// Puts --lang en right behind the command word, so {"measure", "a.s1p"} runs as measure --lang en
// a.s1p. The list must hold at least the command word, since the insertion point is begin() + 1.
// It is taken by value, so the caller's arguments stay unchanged.
RunResult InEnglish(Scenario& scenario, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin() + 1, {"--lang", "en"});
    return scenario.RunRaw(arguments);
}

// The German words of the text, the check's words for the turns left out.
std::vector<std::string> GermanWordsBesideTheTurns(std::string text) {
    // The longer word goes first: cutting "Windung" out of "Windungen" would leave "en" behind in
    // the text. The search starts again at the front after each cut and ends because the text gets
    // shorter.
    for (const std::string turns : {"Windungen", "Windung"})
        for (std::size_t at = text.find(turns); at != std::string::npos; at = text.find(turns))
            text.erase(at, turns.size());
    return GermanWordsIn(text);
}

TEST(MeasureCommandInEnglish, TheLinesTheWarningAndThePicture) {
    Scenario scenario;
    // A version 1 file gives Z divided by the reference, so this point is 50 · (0.0032 + j0.1068)
    // = 0.16 + j5.34 Ω.
    scenario.WriteFile("duffy.s1p", "! Z of one turn on FT240-43\n# MHz Z RI R 50\n1 0.0032 0.1068\n");
    // --fixture-nh 2 brings the "Taken out" line checked below as the third line; the 0 pF in it
    // stands for a --cs that is not given.
    const RunResult result = InEnglish(scenario, {"measure", "duffy.s1p", "--core", "FT240-43", "--turns", "1",
                                                  "--fixture-nh", "2", "--svg", "mu.svg"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::vector<std::string> lines = Lines(result.output);
    ASSERT_GE(lines.size(), 5U);
    // Only the number and what follows the word for the turns are pinned, so that word may change
    // its language. rfind with position 0 tests how the line begins.
    EXPECT_EQ(lines[0].rfind("Measurement: 1 ", 0), 0U) << lines[0];
    EXPECT_NE(lines[0].find(" on FT240-43, Z parameters at 50 Ω, from duffy.s1p"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "Core FT240-43: material 43 (FR-2020-02), Ae 158 mm², le 145 mm, L0 1.369 nH");
    EXPECT_EQ(lines[2], "Taken out: 2 nH of the fixture in series, then 0 pF of the winding in parallel");
    EXPECT_NE(result.output.find("µ′ maker  µ″ maker"), std::string::npos) << result.output;
    EXPECT_EQ(GermanWordsBesideTheTurns(result.output), std::vector<std::string>{}) << result.output;
    const std::string picture = scenario.ReadFile("mu.svg");
    // The > and < belong to the picture's tags: with both, the text must fill its element from end
    // to end. The title is checked by its beginning and its end, with the word for the turns left
    // free between them.
    for (const char* text : {">Measured permeability: 1 ", " on FT240-43 (material 43)<", ">from duffy.s1p<",
                             ">Frequency in MHz (logarithmic)<", ">µ′ measured<"})
        EXPECT_NE(picture.find(text), std::string::npos) << text;
    EXPECT_EQ(GermanWordsBesideTheTurns(picture), std::vector<std::string>{});

    // Points that cannot be trusted: the warning in the text and the JSON alike.
    scenario.WriteFile("mixed.s1p", "# MHz S RI R 50\n1 -0.6 0.3\n2 1 0\n3 0.2 1.0\n");
    // Times 50 Ω these are 0.1 + j2, 0.5 + j2000 and 10 + j50 Ω, so |Z| is about 2, 2000 and 51 Ω:
    // the first two lie outside 5 to 500 Ω, the third is reliable.
    scenario.WriteFile("edges.s1p", "# MHz Z RI R 50\n1 0.002 0.04\n2 0.01 40\n3 0.2 1\n");
    struct Case {
        const char* file;
        const char* warning;
    };
    // The kinds add up to the count in front: in mixed.s1p 1 with µ″ < 0 and 1 without an
    // impedance make 2 of 3. A kind that no point has is not mentioned.
    const Case cases[] = {
        {"mixed.s1p",
         "Caution: 2 of 3 points are uncertain: 1 with µ″ < 0 (!: check the fixture or the calibration); 1 without an "
         "impedance (-: open, short). Only reliable points go into a stored core."},
        {"edges.s1p",
         "Caution: 2 of 3 points are uncertain: 2 with |Z| outside 5 to 500 Ω (*: a tenth of a dB changes Z there by "
         "more than 10 %). Only reliable points go into a stored core."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const RunResult text = InEnglish(scenario, {"measure", c.file, "--core", "FT240-43", "--turns", "1"});
        // The warning follows the lines for the measurement and the core. at(2) throws on a
        // shorter output, which fails the test instead of reading past the end.
        EXPECT_EQ(Lines(text.output).at(2), c.warning);
        const RunResult json = InEnglish(scenario, {"measure", c.file, "--core", "FT240-43", "--turns", "1", "--json"});
        // The JSON carries the same sentence, so a change of wording has to reach both outputs.
        EXPECT_EQ(ParseJson(json.output)["warning"].string, c.warning);
    }
}

TEST(MeasureCommandInEnglish, BadFilesAndOptions) {
    Scenario scenario;
    scenario.WriteFile("a.s1p", "! sweep\n1000000 0.5 0.1\n");
    scenario.WriteFile("b.s1p", "# Hz S RI R 50\n1e6 0.5 0.1\n2e6 0.5\n");
    scenario.WriteFile("e.s1p", "# Hz S RI R 50\n2e6 0.5 0.1\n! again\n1e6 0.5 0.1\n");
    scenario.WriteFile("h.s1p", "# Hz S RI R 50\n! nothing\n");
    // A well-formed one-point file, so that the cases using it fail because of their options.
    scenario.WriteFile("s.s1p", "# MHz S RI R 50\n1 -0.6 0.3\n");
    // A directory with the ending of a one-port file, so that its name alone gives no reason to
    // refuse it.
    fs::create_directories(scenario.Dir() / "folder.s1p");
    const std::vector<std::string> core = {"--core", "FT240-43", "--turns", "1"};
    // Returns the first list with the second behind it. The first is a copy, so the same core
    // options serve several cases. The loop below uses it too, to put measure in front.
    const auto with = [&](std::vector<std::string> arguments, const std::vector<std::string>& more) {
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    };
    struct Case {
        std::vector<std::string> arguments;  // after the file
        const char* message;
    };
    // The messages are compared as beginnings: the one for FT999 stops at "nearest: ", so the
    // names suggested after it are not pinned here.
    const Case cases[] = {
        {with({"a.s1p"}, core),
         "a.s1p, line 2: data before the option line (such as \"# Hz S RI R 50\"): '1000000 0.5 0.1'"},
        {with({"b.s1p"}, core), "b.s1p, line 3: 2 numbers where 3 belong: '2e6 0.5'"},
        {with({"e.s1p"}, core),
         "e.s1p, line 4: the frequency '1e6' is not above the one before (the frequencies must rise)"},
        {with({"h.s1p"}, core), "h.s1p: no measured point in the file"},
        {with({"folder.s1p"}, core), "folder.s1p is a directory"},
        {{"s.s1p", "--turns", "1", "--core", "FT999"}, "Core 'FT999' is not in the catalogue (nearest: "},
        {{"s.s1p", "--turns", "1"}, "--core NAME is missing: the core the test winding is wound on"},
        {{"s.s1p", "--core", "FT240-43"}, "--turns N is missing: the turns of the test winding"},
        {with({"s.s1p", "--fixture", "open"}, core), "--fixture open: series and shunt are allowed (for S21)"},
        {with({"s.s1p", "--svg", ""}, core), "--svg needs a file name"},
        {{"s.s1p", "--core", "T200-2", "--turns", "1", "--save", "Mine"},
         "--save: T200-2 is iron powder; the check takes its µ″"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The list has to start with measure before InEnglish gets it, because the language option
        // goes in behind the first word.
        const RunResult result = InEnglish(scenario, with({"measure"}, c.arguments));
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.errors.rfind(std::string("orben measure: ") + c.message, 0), 0U) << result.errors;
    }
    const RunResult none = InEnglish(scenario, {"measure"});
    EXPECT_EQ(Lines(none.errors).at(0),
              "orben measure: which file? The measurement is a Touchstone file (.s1p, .s2p)");
    EXPECT_EQ(Lines(none.errors).at(1).rfind("Usage: orben measure FILE.s1p|FILE.s2p --core NAME", 0), 0U);
    // "[--svg FILE]\n" has 13 characters, so a first match at size − 13 means that the help ends
    // with it and has it nowhere earlier.
    EXPECT_EQ(InEnglish(scenario, {"measure", "--help"}).output.find("[--svg FILE]\n"),
              InEnglish(scenario, {"measure", "--help"}).output.size() - 13);
}

TEST(MeasureCommandInEnglish, StoredCoresAreSavedListedSkippedAndRemoved) {
    Scenario scenario;
    scenario.UsesStoredCores();
    // WriteFile and ReadFile reach this same folder as data-home/orben, relative to the scenario's
    // directory.
    const fs::path folder = scenario.DataHome() / "orben";
    scenario.WriteFile("sweep.s1p", "# MHz S RI R 50\n1 -0.6 0.3\n2 -0.5 0.3\n");
    const RunResult saved =
        InEnglish(scenario, {"measure", "sweep.s1p", "--core", "FT240-43", "--turns", "2", "--save", "Bench-43"});
    ASSERT_EQ(saved.exitCode, 0) << saved.errors;
    EXPECT_NE(saved.output.find("Stored as Bench-43 in " + (folder / "Bench-43.core").string()), std::string::npos);
    // The file stays as it is in both languages.
    EXPECT_EQ(scenario.ReadFile("data-home/orben/Bench-43.core").rfind("ORBEN gemessener Kern 1\nname Bench-43\n", 0),
              0U);

    scenario.WriteFile("data-home/orben/Broken.core", "ORBEN gemessener Kern 1\nname Broken\ncore FT240-43\nturns x\n");
    const RunResult listed = InEnglish(scenario, {"cores", "--material", "43"});
    EXPECT_EQ(listed.exitCode, 0);
    // An unreadable file costs a notice in the errors, not the command: the exit code stays 0 and
    // the readable core is still listed. The comparison is exact, so nothing else may be reported.
    EXPECT_EQ(listed.errors, "orben cores: skipped: " + (folder / "Broken.core").string() +
                                 ": line 4: turns needs a number from 0\n");
    // The line break inside the text ties the heading to the column titles directly below it.
    EXPECT_NE(listed.output.find("Your own measured cores (points: reliable/all):\nMeasured  on core   Material"),
              std::string::npos)
        << listed.output;

    struct Case {
        const char* name;
        int exitCode;
        std::string message;
    };
    // The second message lists Broken beside Bench-43: a stored name counts even when its file
    // cannot be read.
    const Case removals[] = {
        {"FT240-43", 2,
         "orben cores: --remove FT240-43: 'FT240-43' is a core of the catalogue (FT240-43); only measured cores can "
         "be deleted\n"},
        {"Bench-44", 2,
         "orben cores: --remove Bench-44: no stored measured core is named 'Bench-44' (stored: Bench-43, Broken)\n"},
    };
    for (const Case& c : removals) {
        const RunResult result = InEnglish(scenario, {"cores", "--remove", c.name});
        EXPECT_EQ(result.exitCode, c.exitCode);
        // Whatever stands before the refusal is cut off, such as a notice about Broken.core; from
        // there to the end the errors must match exactly. Without the refusal find gives npos and
        // substr throws, which fails the test.
        EXPECT_EQ(result.errors.substr(result.errors.find("orben cores: --remove")), c.message);
    }
    // The unreadable file still holds its name, so saving under it is refused, and the message
    // gives the command that frees the name.
    const RunResult taken =
        InEnglish(scenario, {"measure", "sweep.s1p", "--core", "FT240-43", "--turns", "1", "--save", "Broken"});
    EXPECT_NE(taken.errors.find("is there already but cannot be read; orben cores --remove Broken deletes it"),
              std::string::npos)
        << taken.errors;
    // The name to remove matches in any case, while the answer gives the spelling that was stored.
    const RunResult removed = InEnglish(scenario, {"cores", "--remove", "bench-43"});
    EXPECT_EQ(removed.output, "Deleted: Bench-43 (" + (folder / "Bench-43.core").string() + ")\n");
}

}  // namespace
}  // namespace orben::test
