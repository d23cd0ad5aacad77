// Test kind: unit
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "calc/formulas.hpp"

namespace {

using namespace orben;

TEST(Formulas, RealValuedResults) {
    struct Case {
        const char* name;
        double result;
        double expected;
    };
    const Case cases[] = {
        {"InductiveReactance(3.6, 20)", InductiveReactance(3.6, 20), 452.3893421169302},
        {"InductanceForReactance(3.6, 20)", InductanceForReactance(3.6, 20), 0.8841941282883075},
        {"InductanceForReactance(1.81, 200)", InductanceForReactance(1.81, 200), 17.58618155711551},
        {"InductanceForReactance(1.81, 1800)", InductanceForReactance(1.81, 1800), 158.27563401403958},
        {"WindingReactance(50)", WindingReactance(50), 200},
        {"WindingReactance(450)", WindingReactance(450), 1800},
        {"RfVoltage(50)", RfVoltage(50), 273.8612787525831},
        {"RfCurrent(50)", RfCurrent(50), 5.477225575051661},
        {"RfVoltage(450)", RfVoltage(450), 821.5838362577492},
        {"RfCurrent(450)", RfCurrent(450), 1.8257418583505538},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.result, c.expected, 1e-13 * c.expected) << c.name;
}

TEST(Formulas, WholeNumberResultsRoundAsTheRulesSay) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* name;
        std::int32_t result;
        std::int32_t expected;
    };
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
        {"ImpedanceRatio(50, 450)", ImpedanceRatio(50, 450), 9},
        {"ImpedanceRatio(60, 450): 7.5 truncated", ImpedanceRatio(60, 450), 7},
        {"ImpedanceRatio(500, 450): 0.9 truncated", ImpedanceRatio(500, 450), 0},
        {"ImpedanceRatio(100, 450): 4.5 truncated", ImpedanceRatio(100, 450), 4},
        {"ImpedanceRatio(1, 5000)", ImpedanceRatio(1, 5000), 5000},
        {"ImpedanceRatio beyond 32 bits is held", ImpedanceRatio(1e-300, 1e300), kMax},
    };
    for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.name;
}

TEST(Formulas, WindingArrangementFollowsTheRatio) {
    struct Case {
        double ratio;
        int fold;
        bool tap;
    };
    const Case cases[] = {
        {0, 2, false},  {4, 2, false},  {5, 3, false},  {9, 3, false},  {10, 4, true},
        {12, 4, true},  {15, 4, true},  {16, 4, false}, {5000, 4, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WindingFold(c.ratio), c.fold) << c.ratio;
        EXPECT_EQ(NeedsFourthWindingTap(c.ratio), c.tap) << c.ratio;
    }
}

}  // namespace
