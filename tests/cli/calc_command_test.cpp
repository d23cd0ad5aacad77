// Test kind: script
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/cp437.hpp"
#include "base/format.hpp"
#include "calc/designs.hpp"
#include "json_reader.hpp"
#include "report/classic_pages.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {


// True when the line holds the number as a word of its own (a "/" counts as a blank).
bool HasNumber(const std::string& line, const std::string& number) {
    const auto apart = [](char c) { return c == ' ' || c == '/'; };
    // The search goes on one character after a rejected match. For "7.5" in "17.5 / 7.5", the
    // match at 1 fails because a "1" stands before it, and the one at 7 counts, with a blank
    // before it and the line's end after it.
    for (std::size_t pos = line.find(number); pos != std::string::npos; pos = line.find(number, pos + 1)) {
        const std::size_t end = pos + number.size();
        if ((pos == 0 || apart(line[pos - 1])) && (end == line.size() || apart(line[end]))) return true;
    }
    return false;
}

// ---------------------------------------------------------------- tests

// `orben calc` prints the report's lines of a result, as the page shows
// them, in UTF-8 without their trailing blanks.
std::vector<std::string> PrintedLines(const std::vector<std::string>& cp437Lines) {
    std::vector<std::string> lines;
    for (const std::string& line : cp437Lines) {
        std::string text = cp437::ToUtf8(line);
        // For a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole line is erased and an empty one remains.
        text.erase(text.find_last_not_of(' ') + 1);
        lines.push_back(text);
    }
    return lines;
}
// A framed page: its heading, then its lines in row order.
std::vector<std::string> Printed(const ResultPage& page) {
    std::vector<PageLine> byRow = page.lines;
    // Sorts a copy, because a page may hold its lines in the order they were written rather than
    // by row. The stable sort keeps lines of the same row in their written order.
    std::stable_sort(byRow.begin(), byRow.end(), [](const PageLine& a, const PageLine& b) { return a.row < b.row; });
    std::vector<std::string> lines = {page.heading};
    for (const PageLine& line : byRow) lines.push_back(line.text);
    return PrintedLines(lines);
}
// A result box: its caption, then its text; then the band table that follows it, if any.
std::vector<std::string> Printed(const ResultBox& box, const ResultPage* bands = nullptr) {
    std::vector<std::string> lines = PrintedLines({box.caption, box.text});
    if (bands != nullptr)
        for (std::string& line : Printed(*bands)) lines.push_back(std::move(line));
    return lines;
}
// The band table depends on the reactance alone; the frequency entered matters only for the box
// above it. The overload is chosen by the input's type, so a case in the tables below picks the
// direction of the conversion by the struct it names.
std::vector<std::string> PrintedConversion(const ReactanceToInductanceInput& input) {
    const ResultPage bands = InductanceBandPage(InductanceBandTable(input.reactanceOhm));
    return Printed(ReactanceToInductanceBox(ConvertReactanceToInductance(input)), &bands);
}
// The same in the other direction: the bands come from the inductance alone, so changing --f must
// leave the table as it was.
std::vector<std::string> PrintedConversion(const InductanceToReactanceInput& input) {
    const ResultPage bands = ReactanceBandPage(ReactanceBandTable(input.inductanceMicrohenry));
    return Printed(InductanceToReactanceBox(ConvertInductanceToReactance(input)), &bands);
}

// The expected text is built by calling the calculation and the page functions directly. The test
// thus ties the command to them and pins its default values, but does not check the formulas
// themselves.
TEST(CalcCommand, EveryPageWithItsDefaultsPrintsWhatThePageShows) {
    struct Case {
        const char* page;
        std::vector<std::string> expected;
    };
    // The numbers are the defaults the command has to fill in by itself. Where they apply, they
    // are 50 and 450 ohm, 1.81 MHz and an AL of 2150, in the order of each input's fields.
    const Case cases[] = {
        {"toroid", Printed(ToroidResultBox(DesignToroid({2150, 15})))},
        {"unun", Printed(UnunChosenRatioPage(DesignUnunChosenRatio({50, 450, 1.81, 2150})))},
        {"standard", Printed(StandardRatiosPage(DesignStandardRatios({50, 1.81, 2150})))},
        {"line", Printed(TransmissionLinePage(DesignTransmissionLine({50, 450, 1.81, 2150})))},
        {"x2l", PrintedConversion(ReactanceToInductanceInput{20, 3.6})},
        {"l2x", PrintedConversion(InductanceToReactanceInput{20, 3.6})},
    };
    for (const auto& c : cases) {
        // A new scenario for each page, so that the check for an empty directory below concerns
        // this run alone.
        Scenario scenario;
        const RunResult result = scenario.RunRaw({"calc", c.page});
        EXPECT_EQ(result.exitCode, 0) << c.page << ": " << result.errors;
        EXPECT_EQ(result.errors, "") << c.page;
        EXPECT_EQ(Lines(result.output), c.expected) << c.page;
        // No screen, and not one file read or written.
        EXPECT_TRUE(std::filesystem::is_empty(scenario.Dir())) << c.page;
    }
}

TEST(CalcCommand, OptionsChangeTheDesign) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> expected;
    };
    // An option changes its own field and leaves the others at their defaults: --rin 60 gives {60,
    // 450, 1.81, 2150}. The cases also cover the ways to write a number: "6,25" means 6.25, "1E6"
    // and "1e-3" have exponents, and "--al=1000" equals "--al 1000". The long --fmin value must
    // reach the calculation with all its digits.
    const Case cases[] = {
        {{"toroid", "--al", "1000", "--l", "6,25"}, Printed(ToroidResultBox(DesignToroid({1000, 6.25})))},
        {{"toroid", "--al", "1", "--l", "1E6"}, Printed(ToroidResultBox(DesignToroid({1, 1e6})))},
        {{"toroid", "--al=1000", "--l=12.25"}, Printed(ToroidResultBox(DesignToroid({1000, 12.25})))},
        {{"toroid", "--l", "1e-3"}, Printed(ToroidResultBox(DesignToroid({2150, 0.001})))},
        {{"unun", "--rin", "60"}, Printed(UnunChosenRatioPage(DesignUnunChosenRatio({60, 450, 1.81, 2150})))},
        {{"unun", "--rin", "50000", "--rout", "450"},
         Printed(UnunChosenRatioPage(DesignUnunChosenRatio({50000, 450, 1.81, 2150})))},
        {{"unun", "--fmin", "1.8123456789"},
         Printed(UnunChosenRatioPage(DesignUnunChosenRatio({50, 450, 1.8123456789, 2150})))},
        {{"standard", "--rin", "75"}, Printed(StandardRatiosPage(DesignStandardRatios({75, 1.81, 2150})))},
        {{"line", "--rin", "100", "--fmin", "3.5"},
         Printed(TransmissionLinePage(DesignTransmissionLine({100, 450, 3.5, 2150})))},
        {{"l2x", "--f", "100"}, PrintedConversion(InductanceToReactanceInput{20, 100})},
    };
    for (const auto& c : cases) {
        const RunResult result = Calc(c.arguments);
        // Each case has at least a page and one option, so arguments[1] exists and names the
        // option in a failure.
        EXPECT_EQ(result.exitCode, 0) << c.arguments[1] << ": " << result.errors;
        EXPECT_EQ(Lines(result.output), c.expected) << c.arguments[1];
    }
}

// With 600 ohm at the output the page gets a line that is written early but belongs at the bottom.
// Printed in written order it would come seventh, counting the heading, and not last.
TEST(CalcCommand, TapLineComesLastInRowOrder) {
    const RunResult result = Calc({"line", "--rout", "600"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const ResultPage page = TransmissionLinePage(DesignTransmissionLine({50, 600, 1.81, 2150}));
    const auto lines = Lines(result.output);
    // The heading and ten lines; this is asserted first because back() below needs a line to look
    // at.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines, Printed(page));
    EXPECT_EQ(page.lines[5].row, 11);  // written right after row 6
    EXPECT_EQ(lines.back(), PrintedLines({page.lines[5].text}).front());
}

// A value is refused for one of two reasons, being out of range or not being a number, and the
// message repeats it as typed together with the limits.
TEST(CalcCommand, ValuesOutsideThePromptsLimitsAreRefused) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // The first cases lie just past the ends of a range: 99 and 5001 for 100 to 5000. The range
    // belongs to the page, not to the option: --al begins at 3 for standard but at 1 for toroid.
    // "1E999" is too large for a double and still counts as out of range, not as unreadable. "-5"
    // is taken as the value of --l and not as an option. An empty value leaves two blanks in the
    // message, and three typed blanks leave five.
    const Case cases[] = {
        {{"unun", "--rout", "99"}, "orben calc unun: --rout 99 liegt außerhalb der Grenzen (erlaubt: 100 bis 5000)"},
        {{"unun", "--rout", "5001"}, "--rout 5001 liegt außerhalb der Grenzen (erlaubt: 100 bis 5000)"},
        {{"line", "--rout", "449"}, "--rout 449 liegt außerhalb der Grenzen (erlaubt: 450 bis 800)"},
        {{"line", "--rout", "801"}, "--rout 801 liegt außerhalb der Grenzen (erlaubt: 450 bis 800)"},
        {{"standard", "--al", "2"}, "--al 2 liegt außerhalb der Grenzen (erlaubt: 3 bis 150000)"},
        {{"toroid", "--al", "0"}, "--al 0 liegt außerhalb der Grenzen (erlaubt: 1 bis 100000)"},
        {{"toroid", "--l", "1E7"}, "--l 1E7 liegt außerhalb der Grenzen (erlaubt: 0.000001 bis 1000000)"},
        {{"toroid", "--al", "1E999"}, "--al 1E999 liegt außerhalb der Grenzen (erlaubt: 1 bis 100000)"},
        {{"x2l", "--f", "0,001"}, "--f 0,001 liegt außerhalb der Grenzen (erlaubt: 0.01 bis 10000)"},
        {{"l2x", "--l", "-5"}, "--l -5 liegt außerhalb der Grenzen (erlaubt: 0.000001 bis 1000000000)"},
        {{"unun", "--rin", "abc"}, "--rin abc ist keine Zahl (erlaubt: 1 bis 50000)"},
        {{"unun", "--rin", "+50"}, "--rin +50 ist keine Zahl"},
        {{"unun", "--fmin", "1-2"}, "--fmin 1-2 ist keine Zahl"},
        {{"unun", "--al="}, "--al  ist keine Zahl"},
        {{"unun", "--al", "   "}, "--al     ist keine Zahl"},
        {{"unun", "--al", "12 5"}, "--al 12 5 ist keine Zahl"},
    };
    for (const auto& c : cases) {
        const RunResult result = Calc(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_EQ(result.output, "") << c.message;
        // One line only: a bad value does not bring up the usage text, unlike an unknown option.
        EXPECT_EQ(Lines(result.errors).size(), 1u) << result.errors;
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
    }
}

// A line winding makes 1:4 to 1:16: any other ratio is refused with the
// reason and where it can be computed, with or without --json or a core.
TEST(CalcCommand, RatiosTheLineWindingCannotMakeAreRefused) {
    struct Case {
        std::vector<std::string> arguments;
        const char* ratio;
    };
    // Every resistance here lies within its own limits, so only their ratio can be the reason for
    // a refusal. The message puts the 1 on the smaller side: 50000 / 450 gives "111.11:1", while
    // 450 / 300 gives "1:1.5". The last case is the counterpart, since 450 / 40 = 11.25 lies
    // between 4 and 16 and must be accepted.
    const Case cases[] = {
        {{"line", "--rin", "50000", "--rout", "450"}, "111.11:1"},
        {{"line", "--rin", "300", "--rout", "450"}, "1:1.5"},
        {{"line", "--rin", "1", "--rout", "800", "--json"}, "1:800"},
        {{"line", "--rin", "40", "--core", "FT240-43"}, "1:11.25"},
    };
    for (const auto& c : cases) {
        const RunResult result = Calc(c.arguments);
        // The accepted case is recognised by its last argument, so a further case ending in this
        // core's name would be expected to succeed too.
        if (c.arguments.back() == "FT240-43") {
            EXPECT_EQ(result.exitCode, 0) << "1:11.25 is made: " << result.errors;
            continue;
        }
        EXPECT_EQ(result.exitCode, 2) << c.ratio;
        EXPECT_EQ(result.output, "") << c.ratio;
        // Compares the whole text, including the line break at its end, so nothing may be printed
        // before or after this message.
        EXPECT_EQ(result.errors, std::string("orben calc line: Eine 2-, 3- oder 4fach-Wicklung macht 1:4 bis 1:16, "
                                             "nicht ") +
                                     c.ratio + "; dafür gibt es den UNUN für best. Z (orben calc unun)\n");
    }
}

TEST(CalcCommand, UnknownPagesAndOptionsShowTheUsage) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
        const char* usage;
    };
    // The usage shown depends on how far the command line was understood. Without a known page it
    // lists the pages, and after a known page it lists that page's options. The expected usage may
    // be just its beginning, as the check searches for it within the output.
    const Case cases[] = {
        {{}, "orben calc: welche Berechnung?", "Aufruf: orben calc toroid|unun|standard|line|x2l|l2x|check"},
        {{"balun"}, "unbekannte Berechnung 'balun'", "Aufruf: orben calc toroid|unun|standard|line|x2l|l2x|check"},
        {{"toroid", "--rin", "50"}, "orben calc toroid: unbekannte Option '--rin'",
         "Aufruf: orben calc toroid [--al N] [--l UH] [--core NAME] [--json]"},
        {{"unun", "50"}, "unerwartetes Argument '50'", "Aufruf: orben calc unun [--rin OHM] [--rout OHM]"},
        {{"unun", "--al"}, "orben calc unun: --al braucht einen Wert", "Aufruf: orben calc unun [--rin OHM]"},
        {{"toroid", "--json=yes"}, "orben calc toroid: --json nimmt keinen Wert", "Aufruf: orben calc toroid [--al N]"},
    };
    for (const auto& c : cases) {
        const RunResult result = Calc(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_EQ(result.output, "");
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
        EXPECT_NE(result.errors.find(c.usage), std::string::npos) << result.errors;
    }
    // Help that was asked for is a success: it goes to the standard output with code 0, while the
    // same kind of text after a mistake goes to the error output with code 2.
    const RunResult help = Calc({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("orben calc l2x [--l UH] [--f MHZ] [--json]"), std::string::npos) << help.output;
}

// Every option, the switch --json as much as a value, may be given once.
TEST(CalcCommand, EveryRepeatedOptionIsRefused) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // "--f 3.6" and "--f=3.6" count as the same option, and repeating the same value is refused
    // just like giving a different one. An option between the two, as in the third case, makes no
    // difference.
    const Case cases[] = {
        {{"toroid", "--json", "--json"}, "orben calc toroid: --json ist zweimal angegeben\n"},
        {{"unun", "--al", "3", "--al", "4"}, "orben calc unun: --al ist zweimal angegeben\n"},
        {{"unun", "--al=3", "--json", "--al", "3"}, "orben calc unun: --al ist zweimal angegeben\n"},
        {{"x2l", "--f", "3.6", "--f=3.6"}, "orben calc x2l: --f ist zweimal angegeben\n"},
    };
    for (const auto& c : cases) {
        const RunResult result = Calc(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_EQ(result.output, "");
        // rfind with position 0 looks only at the very start, so the message must come first but
        // other text may follow it.
        EXPECT_EQ(result.errors.rfind(c.message, 0), 0u) << result.errors;
    }
}

// What a user may type around a value or in a page name gives the same result.
TEST(CalcCommand, BlanksAroundValuesAndCapitalsInPageNamesAreAccepted) {
    struct Case {
        std::vector<std::string> typed;
        std::vector<std::string> plain;
    };
    const std::vector<std::string> toroid = {"calc", "toroid", "--al", "1250", "--l", "3.3", "--json"};
    // Blanks and tabs may stand before or after a value, also behind the "=", and capitals are
    // accepted in "calc" itself as well as in the page name. The fourth case combines these with a
    // decimal comma, so "3,3" must give the output of "3.3".
    const Case cases[] = {
        {{"calc", "toroid", "--al", "1250 ", "--l", " 3.3", "--json"}, toroid},
        {{"calc", "toroid", "--al", "  1250\t", "--l=3.3  ", "--json"}, toroid},
        {{"calc", "TOROID", "--al", "1250", "--l", "3.3", "--json"}, toroid},
        {{"CALC", "Toroid", "--al= 1250 ", "--l", "3,3", "--json"}, toroid},
        {{"calc", "check", "--turns", " 5 ", "--f", "7 "}, {"calc", "check", "--turns", "5", "--f", "7"}},
        {{"Calc", "CHECK", "--turns", "5"}, {"calc", "check", "--turns", "5"}},
    };
    for (const auto& c : cases) {
        Scenario scenario;
        const RunResult expected = scenario.RunRaw(c.plain);
        const RunResult result = scenario.RunRaw(c.typed);
        // The plain form has to succeed first, as otherwise two runs that fail alike would have
        // equal outputs to compare.
        ASSERT_EQ(expected.exitCode, 0) << expected.errors;
        EXPECT_EQ(result.exitCode, 0) << c.typed[1] << ' ' << c.typed[2] << ": " << result.errors;
        EXPECT_EQ(result.output, expected.output) << c.typed[1] << ' ' << c.typed[2];
    }
}

// The numbers of --json, formatted as the page formats them, give the text.
TEST(CalcCommand, JsonAgreesWithTheText) {
    // Width and decimals are those the page uses for this number, since the JSON value is
    // formatted with them before it is looked up in the text. With an empty line, the check only
    // asks that the path leads to a number.
    struct Check {
        std::string path;  // member names, "." between; a number picks an array item
        int width, decimals;
        std::string line;  // the start of the text line that shows it; "" for a number not shown
    };
    struct Case {
        std::vector<std::string> arguments;
        std::vector<Check> checks;
    };
    // In "bands.8.inductance" the 8 picks the ninth item of "bands", and "inductance" is then a
    // member of that item. In the first case "1250,5" has a decimal comma, and design.al must
    // still be a JSON number.
    const Case cases[] = {
        {{"unun", "--rin", "60", "--al", "1250,5"},
         {{"inputs.rin", 0, 0, ""}, {"design.ratio", 0, 0, ""}, {"design.lh", 3, 1, "Induktivität Hauptspule"},
          {"design.nk", 1, 0, "Windungsanzahl Koppelspule"}, {"design.uoutPeakV", 3, 0, "HF-Uspitze Ausgang"},
          {"design.iinRmsA", 2, 2, "HF-Ieff Eingang"}, {"design.al", 0, 1, ""}}},
        {{"standard"}, {{"design.turns.0.main", 2, 0, "Windungen"}, {"design.turns.0.coupling", 2, 0, "Windungen"}, {"design.r2", 0, 0, ""}}},
        {{"line", "--rout", "600"},
         {{"design.totalInductance", 3, 1, "Gesamt Induktivität"}, {"design.totalReactance", 3, 0, "Gesamt Reaktanz"},
          {"design.turns", 3, 0, "4fach-Windungen"}, {"design.ioutRmsA", 2, 2, "HF-Ieff Ausgang"}}},
        {{"toroid", "--al", "1", "--l", "1E6"}, {{"design.turns", 0, 0, " Die Windungszahl"}}},
        {{"x2l"}, {{"design.inductance", 1, 2, "Die Induktivität"}, {"bands.8.inductance", 3, 2, " 6 m bei"}}},
        {{"l2x"}, {{"design.reactance", 1, 2, "Der Blindwiderstand"}, {"bands.0.reactance", 3, 1, " 160 m"}}},
    };
    // The same arguments run twice, once for the text and once with --json added, so both outputs
    // describe the same design.
    for (const auto& c : cases) {
        const RunResult text = Calc(c.arguments);
        std::vector<std::string> jsonArguments = c.arguments;
        jsonArguments.push_back("--json");
        const RunResult json = Calc(jsonArguments);
        ASSERT_EQ(json.exitCode, 0) << json.errors;
        EXPECT_EQ(Lines(json.output).size(), 1u) << json.output;
        Json document;
        ASSERT_NO_THROW(document = ParseJson(json.output)) << json.output;
        EXPECT_EQ(document["page"].string, c.arguments[0]);
        for (const auto& check : c.checks) {
            // Walks down the tree one step at a time with a pointer into document, which therefore
            // has to outlive the walk. A step that begins with a digit is an array index, and at()
            // throws if there are too few items.
            const Json* node = &document;
            std::istringstream path(check.path);
            for (std::string step; std::getline(path, step, '.');)
                node = std::isdigit(static_cast<unsigned char>(step[0])) ? &node->items.at(std::stoul(step))
                                                                          : &(*node)[step];
            ASSERT_EQ(node->kind, Json::Kind::Number) << check.path;
            if (check.line.empty()) continue;
            std::string shown = FormatReal(node->number, check.width, check.decimals);
            // Padding from the format width is removed, because HasNumber looks for the bare
            // number as a word and the page may set its own blanks around it.
            shown.erase(0, shown.find_first_not_of(' '));
            shown.erase(shown.find_last_not_of(' ') + 1);
            const auto lines = Lines(text.output);
            // Takes the first line with this beginning. Main and coupling turns share the line
            // "Windungen", which is why HasNumber lets a "/" separate two numbers.
            const auto line = std::find_if(lines.begin(), lines.end(),
                                           [&](const std::string& l) { return l.rfind(check.line, 0) == 0; });
            ASSERT_NE(line, lines.end()) << check.line;
            EXPECT_TRUE(HasNumber(*line, shown)) << check.path << ": " << shown << " in " << *line;
        }
    }
}

// Numbers that come straight from the input or from a simple quotient are compared exactly, such
// as 450 / 50 = 9. Calculated ones may differ by 1e-12, which rules out rounding for display:
// 273.86 in place of 273.8612787525831 would be off by about 0.0013.
TEST(CalcCommand, JsonHoldsTheRecordAtFullPrecision) {
    const Json unun = ParseJson(Calc({"unun", "--json"}).output);
    EXPECT_EQ(unun["inputs"]["fmin"].number, 1.81);
    EXPECT_EQ(unun["design"]["ratio"].number, 9);
    EXPECT_EQ(unun["design"]["nh"].number, 9);
    EXPECT_NEAR(unun["design"]["lk"].number, 17.58618155711551, 1e-12);
    // The names callers know keep their values (the voltage's and the
    // current's peak); the names after them say which value they hold.
    const std::vector<std::string> fields = {"rin",  "rout", "ratio", "al",   "xk",       "xh",        "lk",
                                             "lh",   "nk",   "nh",    "uin",  "uout",     "iin",       "iout",
                                             "fmin", "uinPeakV", "uoutPeakV", "iinRmsA", "ioutRmsA"};
    // Names and order are both fixed, so a field that is added, renamed or moved fails here. The
    // size is asserted first because the loop indexes members by the expected count.
    ASSERT_EQ(unun["design"].members.size(), fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(unun["design"].members[i].first, fields[i]);
    EXPECT_NEAR(unun["design"]["uin"].number, 273.8612787525831, 1e-12);
    EXPECT_NEAR(unun["design"]["iin"].number, 5.477225575051661, 1e-12);
    EXPECT_EQ(unun["design"]["uinPeakV"].number, unun["design"]["uin"].number);
    // The effective value is the peak divided by the root of 2: 5.4772 / 1.4142 = 3.8730. At a
    // ratio of 1:9 the output current is smaller by the root of 9, so 3.8730 / 3 = 1.2910.
    EXPECT_NEAR(unun["design"]["iinRmsA"].number, 3.872983346207417, 1e-12);
    EXPECT_NEAR(unun["design"]["ioutRmsA"].number, 1.2909944487358056, 1e-12);
    const Json ratio = ParseJson(Calc({"unun", "--rin", "60", "--json"}).output);
    // 450 / 60 = 7.5: the ratio must keep its fraction and not be rounded to a whole number.
    EXPECT_EQ(ratio["design"]["ratio"].number, 7.5);
    const Json standard = ParseJson(Calc({"standard", "--rin", "75", "--json"}).output);
    EXPECT_EQ(standard["design"]["turns"].items.at(0)["ratio"].number, 4);

    // 600 / 50 gives 1:12, less than the 1:16 of a full fourfold winding, so the record must name
    // "4fach" and also report the tap on the fourth winding.
    const Json line = ParseJson(Calc({"line", "--rout", "600", "--json"}).output);
    EXPECT_EQ(line["design"]["multiplicity"].string, "4fach");
    EXPECT_TRUE(line["design"]["fourthWindingTap"].boolean);

    // A decimal comma is accepted as input but must come back as the JSON number 0.5, since a
    // comma would separate two values there.
    const Json bands = ParseJson(Calc({"l2x", "--json", "--l", "0,5"}).output);
    EXPECT_EQ(bands["inputs"]["l"].number, 0.5);
    // Asserted before items 0 and 8 are read, because the last of the nine bands has index 8.
    ASSERT_EQ(bands["bands"].items.size(), 9u);
    EXPECT_EQ(bands["bands"].items[0]["band"].string, "160 m bei 1.82 MHz");
    EXPECT_EQ(bands["bands"].items[8]["frequency"].number, 51.0);
}

TEST(CalcCommand, JsonReaderRefusesMalformedText) {
    // The JSON tests above are only as strict as this reader: if it let a trailing comma or text
    // after the end pass, broken output of the command would go unnoticed. Each text holds one
    // kind of fault, among them a missing value, a leading zero, a point without digits, a raw
    // control character and single quotes.
    for (const char* bad : {"{", "{\"a\":}", "[1,]", "{\"a\":1}x", "01", "1.", "\"\x01\"", "{'a':1}"})
        EXPECT_ANY_THROW(ParseJson(bad)) << bad;
}

}  // namespace
}  // namespace orben::test
