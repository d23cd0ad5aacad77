// Test kind: script
// docs/core-check.md goes through one check step by step: every figure it
// prints is the model's, rounded as printed, and the program's output it
// shows is what the program prints.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "calc/catalogue.hpp"
#include "calc/core_model.hpp"
#include "printed_figures.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

std::string Document() {
    // Binary mode keeps the line ends as they are in the file, since parts of the text are
    // compared exactly with the program's output. A file that cannot be opened gives an empty
    // string, and both tests then stop at their first search.
    std::ifstream file(std::string(ORBEN_SOURCE_DIR) + "/docs/core-check.md", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The figures the page names, each as the model computes it.
std::map<std::string, double> ModelFigures() {
    const ToroidCore* core = FindToroid("FT240-43x2");
    std::map<std::string, double> figures;
    // Two checks of the same winding at 1.81 MHz: 750 W at full duty and 100 W at a duty of 0.2.
    for (const auto& [power, duty] : {std::pair{750.0, 1.0}, std::pair{100.0, 0.2}}) {
        CoreCheckInput input;
        input.core = core;
        input.turns = 3;
        input.resistance = 50;
        input.power = power;
        input.duty = duty;
        const Result<CoreCheck> check = CheckCore(input, std::vector<double>{1.81});
        // ASSERT needs a function that returns void, so a failed check is thrown instead;
        // GoogleTest reports the exception as a failure of the calling test.
        if (!check) throw std::runtime_error(check.failure().message);
        const CheckPoint& p = check->points.at(0);
        // Gives "@750" or "@100". The cast to int matters because std::to_string of the double
        // would give "750.000000".
        const std::string at = "@" + std::to_string(static_cast<int>(power));
        // The turns must stay the same as input.turns above, or L0 and omegaL0 would describe
        // another winding than the rest.
        const double l0 = BaseInductance(3, core->ae, core->le);
        // These names carry no power, so the page prints each once. insert leaves existing keys
        // alone: the values come from the 750 W pass, and the 100 W pass changes nothing here.
        figures.insert({
            {"muReal", p.nominal.mu.real},
            {"muImag", p.nominal.mu.imag},
            {"L0", l0 * 1e9},
            {"omegaL0", 2 * std::numbers::pi * 1.81e6 * l0},
            {"zL.re", p.nominal.zL.re},
            {"zL.im", p.nominal.zL.im},
            {"inductance", p.nominal.inductance},
            {"resistance", p.nominal.zw.re},
            {"reactance", p.nominal.zw.im},
            {"impedance", p.nominal.impedance},
            {"selfResonance", *check->selfResonanceMhz},
            {"selfResonanceWorst", *check->selfResonanceWorstMhz},
            {"margin", p.nominal.margin},
            {"zIn.re", p.nominal.zIn.re},
            {"zIn.im", p.nominal.zIn.im},
            {"reflection", p.nominal.reflection},
            {"swr", *p.nominal.swr},
            {"fluxLimit", p.fluxGuideline},
            {"saturation", p.saturation},
            {"conductance", (ComplexNumber{1, 0} / p.nominal.zL).re},
            {"lossShare", p.nominal.loss.share},
            {"lossDb", *p.nominal.loss.decibel},
            {"worst.muReal", p.worst.mu.real},
            {"worst.muImag", p.worst.mu.imag},
            {"worst.impedance", p.worst.impedance},
            {"swrWorst", *p.worst.swr},
            {"worst.lossShare", p.worst.loss.share},
            {"lossDbWorst", *p.worst.loss.decibel},
            {"surface", check->surfaceCm2},
            {"perTurn", check->wire.perTurn},
            {"perWinding", check->wire.perWinding},
            {"layerPlaces", static_cast<double>(check->wire.layerPlaces)},
        });
        // From here on the figures depend on power or duty, so the suffix keeps both passes apart,
        // as in "flux@750" and "flux@100".
        figures["voltage" + at] = p.voltage;
        figures["voltagePeak" + at] = p.voltagePeak;
        figures["flux" + at] = p.flux;
        figures["coreLoss" + at] = p.nominal.coreLoss;
        figures["coreLossWorst" + at] = p.worst.coreLoss;
        figures["rise" + at] = p.nominal.heat.rise;
        figures["riseWorst" + at] = p.worst.heat.rise;
        figures["coreTemperatureWorst" + at] = p.coreTemperatureWorst;
        figures["tau" + at] = *p.nominal.heat.tauMinutes;
    }
    return figures;
}

// The rows "| what | value | `name` |" of the page's tables.
std::map<std::string, std::string> PrintedFigures(const std::string& document) {
    std::map<std::string, std::string> printed;
    std::size_t at = 0;
    // The bar, blank and backtick before a name mark a row. In "| a | 12.3 | `x` |" they are found
    // at 11, and the name starts 3 further on.
    while ((at = document.find("| `", at)) != std::string::npos) {
        const std::size_t nameEnd = document.find('`', at + 3);
        const std::string name = document.substr(at + 3, nameEnd - at - 3);
        // Searching back from at - 1 skips the bar just found and reaches the one before the
        // value. In that row it is at 4, so the value starts at 6 and is 10 - 6 = 4 characters
        // long, "12.3", without the blank after it.
        const std::size_t valueStart = document.rfind("| ", at - 1) + 2;
        printed[name] = document.substr(valueStart, at - 1 - valueStart);
        at = nameEnd;
    }
    return printed;
}

// Checked in both directions: a model figure missing from the page fails, and so does a name on
// the page that the model figures lack. A new row in the document therefore needs an entry in
// ModelFigures.
TEST(CoreCheckDocument, EveryFigureOnThePageIsTheModels) {
    const std::map<std::string, std::string> printed = PrintedFigures(Document());
    const std::map<std::string, double> model = ModelFigures();
    std::vector<std::string> names;
    std::vector<PrintedFigure> figures;
    for (const auto& [name, value] : model) {
        const auto found = printed.find(name);
        // ASSERT, because found is dereferenced below.
        ASSERT_NE(found, printed.end()) << name << " is not on the page";
        names.push_back(name);
        figures.push_back({names.back().c_str(), value, found->second.c_str()});
    }
    ExpectAsPrinted(figures);
    for (const auto& [name, text] : printed) EXPECT_TRUE(model.count(name)) << name << " is on the page, not in the test";
}

TEST(CoreCheckDocument, TheProgramsOutputIsWhatThePageShows) {
    const std::string document = Document();
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--f", "1.81", "--power", "750"},
          std::vector<std::string>{"--f", "1.81", "--power", "100", "--mode", "ssb"}}) {
        std::string prompt = "$ orben calc check";
        for (const std::string& word : arguments) prompt += " " + word;
        // The line end makes the whole command match, so "--power 750" cannot be found as the
        // start of a longer command line.
        prompt += "\n";
        const std::size_t begin = document.find(prompt);
        ASSERT_NE(begin, std::string::npos) << prompt;
        // The output shown runs up to the fence that closes the block, so nothing else may follow
        // it there.
        const std::size_t end = document.find("```", begin);
        Scenario scenario;
        std::vector<std::string> command = {"calc", "check"};
        // The prompt and the command are built from the same words, so the command searched for on
        // the page is the one that is run.
        command.insert(command.end(), arguments.begin(), arguments.end());
        const RunResult result = scenario.RunRaw(command);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        // Compared exactly, including blanks and the last line end before the fence.
        EXPECT_EQ(document.substr(begin + prompt.size(), end - begin - prompt.size()), result.output);
    }
}

}  // namespace
}  // namespace orben::test
