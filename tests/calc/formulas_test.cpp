// Test kind: unit
#include "calc/formulas.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using namespace orben;

// Each row holds the call as text, its result and the expected figure, so a failure names the
// formula that broke.
TEST(Formulas, RealValuedResults) {
    struct Case {
        const char* name;
        double result;
        double expected;
    };
    // The arguments are in MHz and µH, whose powers of ten cancel: 2π · 3.6 · 20 gives 452.39 Ω,
    // and the inverse 20 / (2π · 3.6) gives 0.884 µH. The winding's reactance is four times the
    // resistance, so 50 Ω needs 200 Ω.
    const Case cases[] = {
        {"InductiveReactance(3.6, 20)", InductiveReactance(3.6, 20), 452.3893421169302},
        {"InductanceForReactance(3.6, 20)", InductanceForReactance(3.6, 20), 0.8841941282883075},
        {"InductanceForReactance(1.81, 200)", InductanceForReactance(1.81, 200), 17.58618155711551},
        {"InductanceForReactance(1.81, 1800)", InductanceForReactance(1.81, 1800), 158.27563401403958},
        {"WindingReactance(50)", WindingReactance(50), 200},
        {"WindingReactance(450)", WindingReactance(450), 1800},
        // 750 W: the voltage's peak is sqrt(2 P R), the current's RMS value sqrt(P / R).
        {"RfPeakVoltage(50)", RfPeakVoltage(50), 273.8612787525831},
        {"RfRmsCurrent(50)", RfRmsCurrent(50), 3.872983346207417},
        {"RfPeakCurrent(50)", RfPeakCurrent(50), 5.477225575051661},
        {"RfPeakVoltage(450)", RfPeakVoltage(450), 821.5838362577492},
        {"RfRmsCurrent(450)", RfRmsCurrent(450), 1.2909944487358056},
        {"ImpedanceRatio(50, 450)", ImpedanceRatio(50, 450), 9},
        {"ImpedanceRatio(60, 450): not cut to 7", ImpedanceRatio(60, 450), 7.5},
        {"ImpedanceRatio(500, 450): not cut to 0", ImpedanceRatio(500, 450), 0.9},
        {"ImpedanceRatio(1, 5000)", ImpedanceRatio(1, 5000), 5000},
    };
    // The tolerance is relative, about 4.5e-11 for 452.39, so large and small results are held to
    // the same number of digits. It needs a positive expected value: a negative one would make the
    // bound negative, and a zero would demand an exact match.
    for (const auto& c : cases) EXPECT_NEAR(c.result, c.expected, 1e-13 * c.expected) << c.name;
}

TEST(Formulas, WholeNumberResultsRoundAsTheRulesSay) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* name;
        std::int32_t result;
        std::int32_t expected;
    };
    // Turns are the root of 1000 · L / AL, rounded: 15 µH at 2150 gives √6.98 = 2.64, so 3. Ties
    // go to the even number, which is why 2.5 gives 2 but 3.5 gives 4. The whole winding is the
    // tap's turns times the root of the ratio: 3 · √6 = 7.35 gives 7, and 1 · √0.01 = 0.1 is
    // raised to 1.
    const Case cases[] = {
        {"TurnsForInductance(15, 2150)", TurnsForInductance(15, 2150), 3},
        {"TurnsForInductance(6.25, 1000): 2.5 to even", TurnsForInductance(6.25, 1000), 2},
        {"TurnsForInductance(12.25, 1000): 3.5 to even", TurnsForInductance(12.25, 1000), 4},
        {"TurnsForInductance(2.25, 1000): 1.5 to even", TurnsForInductance(2.25, 1000), 2},
        {"TurnsForInductance(17.586.., 2150)", TurnsForInductance(InductanceForReactance(1.81, 200), 2150), 3},
        {"TurnsForInductance(158.27.., 2150)", TurnsForInductance(InductanceForReactance(1.81, 1800), 2150), 9},
        {"TurnsForInductance(1E6, 1)", TurnsForInductance(1e6, 1), 31623},
        {"TurnsForInductance(0.001, 2150)", TurnsForInductance(0.001, 2150), 0},
        {"TurnsForInductance beyond 32 bits is held", TurnsForInductance(1e300, 1e-300), kMax},
        // A winding that must reach its reactance has at least one turn.
        {"WoundTurns(0.001, 2150)", WoundTurns(0.001, 2150), 1},
        {"WoundTurns(15, 2150)", WoundTurns(15, 2150), 3},
        // The whole winding from the tap: 3 turns at 1:49 make 21, not 20 (1:44).
        {"WholeWindingTurns(3, 49)", WholeWindingTurns(3, 49), 21},
        {"WholeWindingTurns(3, 16)", WholeWindingTurns(3, 16), 12},
        {"WholeWindingTurns(3, 6): 7.35", WholeWindingTurns(3, 6), 7},
        {"WholeWindingTurns(2, 2.25): 3 exactly", WholeWindingTurns(2, 2.25), 3},
        {"WholeWindingTurns(4, 0.9): a step down", WholeWindingTurns(4, 0.9), 4},
        {"WholeWindingTurns(1, 0.01): at least one", WholeWindingTurns(1, 0.01), 1},
        {"WholeWindingTurns beyond 32 bits is held", WholeWindingTurns(1e300, 4), kMax},
    };
    for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.name;
}

// The ratio as it is gives the fold that its whole part always gave.
TEST(Formulas, WindingArrangementFollowsTheRatio) {
    struct Case {
        double ratio;
        int fold;
        bool tap;
        bool made;  // by a two- to four-fold winding
    };
    // The rows sit on both sides of each step: the fold goes to 3 at 5 and to 4 at 10, and the tap
    // applies from 10 to just below 16. A fold of n alone gives n², so 16 needs no tap. Fold and
    // tap don't show whether a ratio can be made: 0.45 still gets fold 2 and 16.01 fold 4, both
    // without a tap, and only the last column rules them out.
    const Case cases[] = {
        {0.45, 2, false, false}, {3.99, 2, false, false}, {4, 2, false, true},   {4.99, 2, false, true},
        {5, 3, false, true},     {9, 3, false, true},     {9.5, 3, false, true}, {10, 4, true, true},
        {12, 4, true, true},     {15.9, 4, true, true},   {16, 4, false, true},  {16.01, 4, false, false},
        {800, 4, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WindingFold(c.ratio), c.fold) << c.ratio;
        EXPECT_EQ(NeedsFourthWindingTap(c.ratio), c.tap) << c.ratio;
        EXPECT_EQ(LineWindingMakes(c.ratio), c.made) << c.ratio;
    }
}

}  // namespace
