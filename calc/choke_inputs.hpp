// The choke's inputs with their defaults and limits, one table that the
// command line and the full-screen page both hold a value to, and the
// cables a choke is commonly wound with.
#pragma once

#include <array>
#include <string_view>

#include "calc/check_limits.hpp"
#include "calc/choke.hpp"

namespace orben {

// ---------------------------------------------------------------- defaults

inline constexpr std::string_view kDefaultChokeCore = "FT240-31x2";
inline constexpr int kDefaultChokeTurns = 12;
inline constexpr double kDefaultTargetResistance = 1000;  // Ohm, R on every band when choosing
inline constexpr double kDefaultCableOd = 5;              // mm, as RG-58
inline constexpr double kDefaultCommonModeImpedance = 100;  // Ohm, resistive

// ---------------------------------------------------------------- limits

inline constexpr CheckLimit kChokeTurnsLimit{1, kMostChokeTurns};  // whole numbers
inline constexpr CheckLimit kChokeStackLimit{1, 6};                // whole numbers
inline constexpr int kMostDistinctChokeCores = 4;   // different cores in one stack
inline constexpr int kMostChokePieces = 12;         // entries in one stack, each a catalogue core
inline constexpr CheckLimit kTargetResistanceLimit{1, 100000};  // Ohm
inline constexpr CheckLimit kCableOdLimit{0.3, 30};             // mm
inline constexpr CheckLimit kCommonModeImpedanceLimit{1, 100000};  // Ohm
inline constexpr CheckLimit kCommonModeCurrentLimit{0, 100, false};   // A RMS
inline constexpr CheckLimit kCommonModeVoltageLimit{0, 10000, false};  // V RMS

// ---------------------------------------------------------------- cables

struct ChokeCable {
    std::string_view name;  // ASCII, as the option takes it
    double outerDiameterMm;
    bool coax;  // false: a pair of insulated wires
    double wireMm = 0;  // a pair: each wire with its insulation
};

// Typical outer diameters from the makers' data sheets; the pair is two
// wires of 1.6 mm with insulation, twisted.
inline constexpr std::array<ChokeCable, 8> kChokeCables = {{
    {"RG-174", 2.8, true},
    {"RG-316", 2.5, true},
    {"RG-58", 5.0, true},
    {"RG-400", 4.95, true},
    {"RG-8X", 6.1, true},
    {"Aircell 7", 7.3, true},
    {"RG-213", 10.3, true},
    {"Zweidraht", 3.2, false, 1.6},
}};
inline constexpr std::string_view kDefaultChokeCable = "RG-58";

// The cable of that name, compared in ASCII lower case on its letters and
// digits alone ("rg58", "RG 58" and "RG-58" are the same); nullptr if none.
constexpr const ChokeCable* FindChokeCable(std::string_view name) {
    const auto next = [](std::string_view text, std::size_t& at) -> char {
        while (at < text.size()) {
            char c = text[at++];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return c;
        }
        return 0;
    };
    for (const ChokeCable& cable : kChokeCables) {
        std::size_t a = 0;
        std::size_t b = 0;
        for (;;) {
            const char x = next(name, a);
            const char y = next(cable.name, b);
            if (x != y) break;
            if (x == 0) return &cable;
        }
    }
    return nullptr;
}

}  // namespace orben
