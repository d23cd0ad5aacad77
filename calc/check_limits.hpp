// The inputs of the core pages (the check, and the pages built on the same
// model) with their defaults and limits: one table that the command line and
// the full-screen pages both hold a value to.
#pragma once

#include <string_view>

namespace orben {

struct CheckLimit {
    double minimum;
    double maximum;
    bool minimumIncluded = true;
};

constexpr bool WithinLimit(double value, const CheckLimit& limit) {
    const bool aboveMinimum = limit.minimumIncluded ? value >= limit.minimum : value > limit.minimum;
    return aboveMinimum && value <= limit.maximum;
}

// ---------------------------------------------------------------- defaults

inline constexpr std::string_view kDefaultCheckCore = "FT240-43x2";
inline constexpr int kDefaultCheckTurns = 3;
inline constexpr double kDefaultCheckResistance = 50;  // Ohm
inline constexpr double kDefaultCheckPower = 100;      // W
inline constexpr double kDefaultWireDiameter = 1.0;    // mm, with its insulation
inline constexpr double kDefaultAmbient = 25;          // °C

// ---------------------------------------------------------------- limits

inline constexpr CheckLimit kTurnsLimit{1, 1000};  // whole numbers
inline constexpr CheckLimit kResistanceLimit{1, 100000};
inline constexpr CheckLimit kPowerLimit{0.1, 100000};
// A duty as typed: up to 1 the factor, above 1 a per cent (0.5 and 50 are
// the same); from 1 % on.
inline constexpr CheckLimit kTypedDutyLimit{0.01, 100};
inline constexpr CheckLimit kFrequencyLimit{0.01, 1000};  // MHz
inline constexpr CheckLimit kWireLimit{0.05, 10};         // mm
inline constexpr CheckLimit kAmbientLimit{-40, 100};      // °C
inline constexpr CheckLimit kCapacitanceLimit{0, 1000};   // pF, the winding's self-capacitance
inline constexpr CheckLimit kResonanceLimit{0.1, 1000};   // MHz, a measured self-resonance
inline constexpr CheckLimit kMinutesLimit{0, 1440};       // minutes of steady sending

}  // namespace orben
