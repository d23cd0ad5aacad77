// Test kind: unit
#include "report/calculations.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/cp437.hpp"
#include "base/decimal_text.hpp"

namespace {

using namespace orben;

// Turns code page 437 text into UTF-8, so that it can be compared with this file's literals and
// read in failure messages.
std::string Utf8(std::string_view cp437Text) { return cp437::ToUtf8(cp437Text); }

// The prompts of every calculation, as its page asks them.
std::vector<std::pair<std::string_view, std::vector<ParameterPrompt>>> PagePrompts() {
    // Pairs each calculation's name with its prompts in field order; the name lets a failure say
    // which page it came from.
    std::vector<std::pair<std::string_view, std::vector<ParameterPrompt>>> pages;
    // Generic because the calculations differ in type: one's InputFrom gives a ToroidInput,
    // another's a TransmissionLineInput.
    const auto add = [&](const auto& calculation) {
        std::vector<ParameterPrompt> prompts;
        for (const auto& field : calculation.fields) prompts.push_back(field.prompt.Shown());
        pages.emplace_back(calculation.name, std::move(prompts));
    };
    // The list is kept by hand: a calculation not added here escapes the checks of defaults,
    // limits and lengths.
    add(kUnunChosenRatioCalculation);
    add(kStandardRatiosCalculation);
    add(kTransmissionLineCalculation);
    add(kToroidCalculation);
    add(kReactanceToInductanceCalculation);
    add(kInductanceToReactanceCalculation);
    return pages;
}

TEST(Prompts, EveryDefaultFitsItsFieldAndLimits) {
    for (const auto& [name, prompts] : PagePrompts())
        for (const auto& p : prompts) {
            // Both limits are inclusive, so a default may equal its minimum or maximum.
            EXPECT_LE(p.minimum, p.defaultValue) << name << Utf8(p.label);
            EXPECT_LE(p.defaultValue, p.maximum) << name << Utf8(p.label);
            // The width counts characters: the output resistance of the transmission line has
            // width 3, which its maximum of 800 just fills.
            EXPECT_LE(ShortestPlainText(p.defaultValue).size(), static_cast<std::size_t>(p.width)) << name;
            // The limits fit written out, as a user types them.
            EXPECT_LE(ShortestPlainText(p.minimum).size(), static_cast<std::size_t>(p.width)) << name << Utf8(p.label);
            EXPECT_LE(ShortestPlainText(p.maximum).size(), static_cast<std::size_t>(p.width)) << name << Utf8(p.label);
            // Measured before conversion: in code page 437 a character is one byte, so size()
            // counts screen columns, while in UTF-8 an ü would count twice.
            EXPECT_LE(p.caption.size(), 80u);
            EXPECT_LE(p.label.size(), 80u);
        }
}

// The texts are compared whole, with their outer blanks and the case of n^2 and N^2, so sharing
// one prompt between these pages would fail here.
TEST(Prompts, PagesDifferWhereTheyShould) {
    EXPECT_EQ(Utf8(kUnunChosenRatioCalculation.fields[3].prompt.Shown().label), " Eingabe AL-Wert in nH/n^2 ");
    EXPECT_EQ(Utf8(kStandardRatiosCalculation.fields[2].prompt.Shown().label), " Eingabe AL-Wert in nH/N^2 ");
    EXPECT_EQ(Utf8(kTransmissionLineCalculation.fields[3].prompt.Shown().caption), " AL-Wert des Ringkerns");
    EXPECT_EQ(Utf8(kToroidCalculation.fields[0].prompt.Shown().caption), " AL-Wert des Ringkerns (Amidon Tabelle) ");
    const ParameterPrompt lineOutput = kTransmissionLineCalculation.fields[1].prompt.Shown();
    EXPECT_EQ(lineOutput.width, 3);
    EXPECT_EQ(lineOutput.minimum, 450);
    EXPECT_EQ(lineOutput.maximum, 800);
    EXPECT_EQ(kUnunChosenRatioCalculation.fields[1].prompt.minimum, 100);
    EXPECT_EQ(kUnunChosenRatioCalculation.fields[1].prompt.maximum, 5000);
    EXPECT_EQ(Utf8(kToroidCalculation.fields[1].prompt.Shown().caption), " Gewünschte Induktivität ");
}

// Each prompt fills the member of the input record its option names: the
// values given by name reach the design under the right names.
TEST(Calculations, FieldsFillTheMembersTheirOptionsName) {
    // The values differ from each other, so two swapped members would show. Exact comparison also
    // demands that 3.3 arrives unscaled.
    const ToroidInput toroid = kToroidCalculation.InputFrom({{"al", 1250}, {"l", 3.3}});
    EXPECT_EQ(toroid.alNanohenry, 1250);
    EXPECT_EQ(toroid.inductanceMicrohenry, 3.3);
    const ToroidDesign design = kToroidCalculation.design(toroid);
    EXPECT_EQ(design.al, 1250);
    EXPECT_EQ(design.inductance, 3.3);

    // The 3.5 would also reveal a member that drops the fraction.
    const TransmissionLineInput input =
        kTransmissionLineCalculation.InputFrom({{"rin", 40}, {"rout", 500}, {"fmin", 3.5}, {"al", 800}});
    EXPECT_EQ(input.inputOhm, 40);
    EXPECT_EQ(input.outputOhm, 500);
    EXPECT_EQ(input.lowestFrequencyMegahertz, 3.5);
    EXPECT_EQ(input.alNanohenry, 800);
}

}  // namespace
