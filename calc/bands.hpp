// The amateur bands, one table for every page: each band's name, its lower
// edge and, for the nine bands of the classic reactance tables, the
// frequency those tables have always used.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"

namespace orben {

struct AmateurBand {
    std::string_view name;    // "160 m"
    double lowerEdge;         // MHz, IARU Region 1
    double classicFrequency;  // MHz; 0: not in the classic tables
};

inline constexpr std::array<AmateurBand, 11> kAmateurBands = {{
    {"160 m", 1.81, 1.82},
    {"80 m", 3.5, 3.6},
    {"60 m", 5.3515, 0},
    {"40 m", 7.0, 7.0},
    {"30 m", 10.1, 10.1},
    {"20 m", 14.0, 14.0},
    {"17 m", 18.068, 0},
    {"15 m", 21.0, 21.0},
    {"12 m", 24.89, 24.9},
    {"10 m", 28.0, 28.5},
    {"6 m", 50.0, 51.0},
}};

// A band at one frequency of it.
struct BandFrequency {
    std::string_view name;
    double frequency;  // MHz
};

namespace detail {

constexpr std::size_t ClassicBandCount() {
    std::size_t count = 0;
    for (const AmateurBand& band : kAmateurBands) count += band.classicFrequency > 0 ? 1 : 0;
    return count;
}

}  // namespace detail

// The bands of the classic tables at their classic frequencies.
inline constexpr auto kClassicBands = [] {
    std::array<BandFrequency, detail::ClassicBandCount()> bands{};
    std::size_t i = 0;
    for (const AmateurBand& band : kAmateurBands)
        if (band.classicFrequency > 0) bands[i++] = {band.name, band.classicFrequency};
    return bands;
}();

// Every band at its lower edge: where the core check looks.
inline constexpr auto kBandEdges = [] {
    std::array<BandFrequency, kAmateurBands.size()> bands{};
    for (std::size_t i = 0; i < bands.size(); ++i) bands[i] = {kAmateurBands[i].name, kAmateurBands[i].lowerEdge};
    return bands;
}();

// The bands a text names: a band ("40", "40m", "40 m"), a run of bands
// from one to another ("80-10", either way round) or a list of both
// separated by commas ("80,40,20", "160,80-40"); each band once, in the
// table's order. Refused with a German message: an unknown band, an empty
// item.
Result<std::vector<BandFrequency>> BandsNamed(std::string_view text);
// "160, 80, 60, 40, 30, 20, 17, 15, 12, 10, 6": the names a text may use.
std::string BandNameList();

// The rows of a design's check: its lowest frequency ("fmin"), then every
// band whose lower edge lies above it.
std::vector<BandFrequency> FromLowestFrequency(double lowestMhz);

}  // namespace orben
