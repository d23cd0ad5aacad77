// Test kind: unit
// What the core pages share in their words: figures in their ranges, the
// modes and the duty, the verdict with its reasons, the self-resonance line.
#include "report/check_words.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <string>

#include "base/cp437.hpp"
#include "report/figures.hpp"
#include "texts/language.hpp"

namespace orben {
namespace {

// Each row sends a value through BoundedFigure with the range of its column and compares the exact
// characters. The range alone decides the digits, the bounds and the smallest figure shown, so the
// same function serves watts, kelvin, permeability and SWR.
TEST(BoundedFigure, DigitsRangeAndSigns) {
    struct Case {
        double value;
        FigureRange range;
        const char* text;
    };
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // The bound is judged on the rounded figure: 999.4 K rounds to 999 and is shown, 999.6 K would
    // round to 1000 and so becomes "> 999". Trailing zeros go, so 1.4999 at two decimals is 1.50
    // and reads "1.5". A tiny negative value loses its sign with its digits: -0.0001 gives "0",
    // not "-0".
    const Case cases[] = {
        // two significant digits, the whole part kept
        {0.1643, figures::kDecibel, "0.16"},
        {3.712, figures::kWatt, "3.7"},
        {27.84, figures::kWatt, "28"},
        {911.4, figures::kPermeability, "911"},
        {0.03296, figures::kPermeability, "0.033"},
        {9.96, figures::kWatt, "10"},  // the rounding carries into a new digit
        {-8.23, figures::kPermeability, "-8.2"},
        // whole kelvin and its bound
        {96.35, figures::kKelvin, "96"},
        {999.4, figures::kKelvin, "999"},
        {999.6, figures::kKelvin, "> 999"},
        {223638, figures::kKelvin, "> 999"},
        {-1e6, figures::kPermeability, "< -99999"},
        // too small to show, and nothing at all
        {0.0004, figures::kWatt, "< 0.001"},
        {0.001, figures::kWatt, "0.001"},
        {0, figures::kWatt, "0"},
        {-0.0001, figures::kPermeability, "0"},
        {1e-9, figures::kKelvin, "0"},
        // the SWR to two decimals where 1.5 and 2 decide
        {1.206, figures::kSwr, "1.21"},
        {1.4999, figures::kSwr, "1.5"},
        {14.6, figures::kSwr, "14.6"},
        {150, figures::kSwr, "> 99"},
        // never NaN or inf
        {std::nan(""), figures::kWatt, "--"},
        {kInf, figures::kKelvin, "--"},
        {-kInf, figures::kKelvin, "--"},
        // an input as it was given
        {5.3515, kGivenFigure, "5.3515"},
    };
    // The value is streamed so that a failing row names itself; the expected text alone would not
    // say which input gave it.
    for (const Case& c : cases) EXPECT_EQ(BoundedFigure(c.value, c.range), c.text) << c.value;
    // With no value, the caller's own words stand in place of the figure.
    EXPECT_EQ(BoundedFigure(std::nullopt, figures::kDecibel, "trägt nicht"), "trägt nicht");
    // An optional that holds a value is formatted like a plain number: 2.0 gives "2", without a
    // decimal.
    EXPECT_EQ(BoundedFigure(std::optional<double>{2.0}, figures::kDecibel), "2");
}

TEST(Modes, NamesWordsAndDuty) {
    // Pins both the names and their order. A mode added to kTransmitModes is picked up by the loop
    // below, but this string has to be extended by hand.
    EXPECT_EQ(ModeNameList(), "key|ssb|cw|ft8|ft4|rtty|am|fm");
    for (const TransmitMode mode : kTransmitModes) {
        EXPECT_EQ(ModeNamed(ModeName(mode)), mode);
        std::string upper(ModeName(mode));
        // std::toupper is undefined for a negative char, hence the cast to unsigned char before
        // the call and back to char after it.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(ModeNamed(upper), mode) << upper;
    }
    // Only a whole name counts: "ft" begins both ft8 and ft4, "keyx" goes on past key, and an
    // empty text must find nothing rather than the first mode.
    EXPECT_FALSE(ModeNamed("ft"));
    EXPECT_FALSE(ModeNamed("keyx"));
    EXPECT_FALSE(ModeNamed(""));

    struct Case {
        DutyChoice choice;
        const char* text;
        const char* screen;
    };
    // The share is a fraction of 1 and is printed in percent, with a decimal only where it has
    // one: 0.5 gives 50 %, 0.125 gives 12.5 %. Without a mode the duty stands alone instead of in
    // brackets.
    const Case cases[] = {
        {{TransmitMode::Key, 1}, "Dauerträger (Tastverhältnis 100 %)", "Dauerträger (100 %)"},
        {{TransmitMode::Ft8, 0.42}, "FT8 (Tastverhältnis 42 %)", "FT8 (42 %)"},
        {{std::nullopt, 0.5}, "Tastverhältnis 50 %", "Tastv. 50 %"},
        {{std::nullopt, 0.125}, "Tastverhältnis 12.5 %", "Tastv. 12.5 %"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DutyText(c.choice, Form::Text), c.text);
        EXPECT_EQ(DutyText(c.choice, Form::Screen), c.screen);
    }
}

// Builds a verdict by hand, without the model. Level, word and reasons are set independently and
// nothing checks that they agree, so a caller has to pass as level the worst one among its
// reasons. Reasons not listed keep the default of CoreVerdict, which the first case below shows to
// print as no reason.
CoreVerdict VerdictOf(Level level, std::initializer_list<std::pair<Reason, Level>> reasons, VerdictWord word) {
    CoreVerdict verdict;
    verdict.level = level;
    verdict.word = word;
    // The array is indexed by the reason itself, so the order of the list is lost here, and a
    // reason listed twice keeps its last level.
    for (const auto& [reason, at] : reasons) verdict.reasons[static_cast<std::size_t>(reason)] = at;
    return verdict;
}

TEST(VerdictWords, TheWordTheReasonsThatGiveItAndTheRest) {
    struct Case {
        CoreVerdict verdict;
        const char* text;
        const char* screen;
        const char* json;
    };
    // Level::Bad comes with both "schlecht" and "heiß", so the word is taken from its own field,
    // not from the level. In the fourth row Match is only Warn under a Bad verdict: the text puts
    // it in brackets, the screen drops it, and the JSON still lists it with its own level.
    const Case cases[] = {
        {VerdictOf(Level::Ok, {}, VerdictWord::Gut), "gut", "gut", "{}"},
        {VerdictOf(Level::Warn, {{Reason::Heat, Level::Warn}}, VerdictWord::Warm), "warm: Wärme", "warm: Wärme",
         R"({"heat":"warn"})"},
        {VerdictOf(Level::Bad, {{Reason::Match, Level::Bad}}, VerdictWord::Schlecht), "schlecht: Anpassung",
         "schlecht: Anpassung", R"({"match":"bad"})"},
        // the reasons in the order of the model, those below the level in brackets in the text
        {VerdictOf(Level::Bad, {{Reason::Match, Level::Warn}, {Reason::Heat, Level::Bad}, {Reason::Curie, Level::Bad}},
                   VerdictWord::Heiss),
         "heiß: Curie, Wärme (Anpassung)", "heiß: Curie, Wärme", R"({"curie":"bad","heat":"bad","match":"warn"})"},
        {VerdictOf(Level::Bad, {{Reason::Carry, Level::Bad}, {Reason::Saturation, Level::Bad}}, VerdictWord::Heiss),
         "heiß: trägt nicht, Sättigung", "heiß: trägt nicht, Sättigung", R"({"carry":"bad","saturation":"bad"})"},
        {VerdictOf(Level::Warn, {{Reason::Flux, Level::Warn}}, VerdictWord::Knapp), "knapp: Fluss", "knapp: Fluss",
         R"({"flux":"warn"})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VerdictText(c.verdict, Form::Text), c.text);
        EXPECT_EQ(VerdictText(c.verdict, Form::Screen), c.screen);
        EXPECT_EQ(ReasonsJson(c.verdict), c.json);
    }
}

TEST(SelfResonanceLine, EachSourceOfTheCapacitance) {
    struct Case {
        SelfResonanceFacts facts;
        const char* text;
        const char* screen;
    };
    // The values are the source, C_s in pF, the measured resonance in MHz, then the resonance of
    // the nominal and of the weakest core. Figures take three significant digits, so 13.0000004
    // reads 13 and 44.851 reads 44.9. An empty fourth value replaces the whole opening by "keine
    // Eigenresonanz", an empty fifth only the part in brackets. The third is 0 where the
    // capacitance was not found from a resonance.
    const Case cases[] = {
        {{CapacitanceSource::Estimate, 1.5, 0, 39.613, 44.851},
         "Eigenresonanz 39.6 MHz (schwächster Kern 44.9 MHz), C_s 1.5 pF geschätzt",
         "Eigenresonanz 39.6 MHz (schwächster Kern 44.9 MHz), Cs 1.5 pF geschätzt"},
        {{CapacitanceSource::FromResonance, 1.4503, 13, 13.0000004, 14.53},
         "Eigenresonanz 13 MHz (schwächster Kern 14.5 MHz), C_s 1.45 pF aus der gemessenen Eigenresonanz 13 MHz",
         "Eigenresonanz 13 MHz (schwächster Kern 14.5 MHz), Cs 1.45 pF gemessen"},
        {{CapacitanceSource::Given, 0, 0, std::nullopt, std::nullopt},
         "keine Eigenresonanz von 0.1 bis 1000 MHz, C_s 0 pF angegeben",
         "keine Eigenresonanz von 0.1 bis 1000 MHz, Cs 0 pF angegeben"},
        {{CapacitanceSource::Given, 2, 0, 0.95, std::nullopt},
         "Eigenresonanz 0.95 MHz (schwächster Kern keine), C_s 2 pF angegeben",
         "Eigenresonanz 0.95 MHz (schwächster Kern keine), Cs 2 pF angegeben"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SelfResonanceLine(c.facts, Form::Text), c.text);
        EXPECT_EQ(SelfResonanceLine(c.facts, Form::Screen), c.screen);
    }
}

// The language for one test, and German again after it.
struct InLanguage {
    explicit InLanguage(Language language) { SetLanguage(language); }
    // Runs on an early return from a failed ASSERT too, so later tests still find German. It sets
    // German outright, not the language found before, so these guards do not nest.
    ~InLanguage() { SetLanguage(Language::German); }
    // A copy would switch back to German at the end of its own life, while the first one is still
    // in use.
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

// The same words in English: the verdict, its reasons (shortened to fit a
// column), the duty and the self-resonance.
TEST(CheckWordsInEnglish, VerdictDutyAndSelfResonance) {
    // The guard needs a name: an unnamed temporary would end with this statement, and the checks
    // below would run in German.
    const InLanguage english(Language::English);
    const CoreVerdict hot =
        VerdictOf(Level::Bad, {{Reason::Match, Level::Warn}, {Reason::Heat, Level::Bad}, {Reason::Curie, Level::Bad}},
                  VerdictWord::Heiss);
    EXPECT_EQ(VerdictText(hot, Form::Text), "hot: Curie, heat (match)");
    // The same keys and levels as in the German test: the JSON does not follow the language.
    EXPECT_EQ(ReasonsJson(hot), R"({"curie":"bad","heat":"bad","match":"warn"})");
    const CoreVerdict all = VerdictOf(Level::Bad,
                                      {{Reason::Carry, Level::Bad},
                                       {Reason::Saturation, Level::Bad},
                                       {Reason::Match, Level::Bad},
                                       {Reason::Heat, Level::Bad}},
                                      VerdictWord::Schlecht);
    EXPECT_EQ(VerdictText(all, Form::Screen), "bad: cannot carry, saturation, heat, match");
    // A width in place of a form gives the short words and counts what is left out: of four
    // reasons one is shown, hence "+3".
    EXPECT_EQ(VerdictText(all, 19), "bad: no carry+3");
    // A single reason leaves nothing to count, so no "+" follows.
    EXPECT_EQ(VerdictText(VerdictOf(Level::Warn, {{Reason::Flux, Level::Warn}}, VerdictWord::Knapp), 19),
              "tight: flux");
    EXPECT_EQ(ShownVerdictWord(VerdictWord::Gut), "good");

    EXPECT_EQ(DutyText({TransmitMode::Key, 1}, Form::Text), "key-down (duty cycle 100 %)");
    EXPECT_EQ(DutyText({std::nullopt, 0.5}, Form::Screen), "duty 50 %");
    // Only the count 1 takes the singular.
    EXPECT_EQ(TurnsText(1), "1 turn");
    EXPECT_EQ(TurnsText(3), "3 turns");

    EXPECT_EQ(SelfResonanceLine({CapacitanceSource::FromResonance, 1.4503, 13, 13.0000004, 14.53}, Form::Text),
              "Self-resonance 13 MHz (weakest core 14.5 MHz), C_s 1.45 pF from the measured self-resonance 13 MHz");
    EXPECT_EQ(SelfResonanceLine({CapacitanceSource::Estimate, 2, 0, std::nullopt, std::nullopt}, Form::Screen),
              "no self-resonance from 0.1 to 1000 MHz, Cs 2 pF estimated");
}

}  // namespace
}  // namespace orben
