// Figures as every output of the core pages prints them: each in a range,
// with no more digits than the material's spread of ±20–25 % warrants. A
// figure outside its range says so ("> 999"), a missing or non-finite one
// shows a sign ("--"); nothing prints as NaN or inf. The text, the screen
// and the picture all print a figure with the same digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orben {

struct FigureRange {
    // At most this many significant digits, but the whole part is never
    // rounded away: 2 gives 0.16, 3.7, 28, 911.
    int significant;
    int maxDecimals;  // and never more decimals than this (0: whole numbers)
    double largest;   // above it "> largest", below −largest "< −largest"
    // A figure between 0 and this prints "< smallest"; 0: none (a figure that
    // rounds to nothing prints 0).
    double smallest = 0;
};

// Inputs as they were given (5.3515 MHz): the shortest digits that read back.
inline constexpr int kAsGiven = 0;
inline constexpr FigureRange kGivenFigure{kAsGiven, 0, 1e15};

// What a missing or non-finite figure shows.
inline constexpr std::string_view kNoFigure = "--";

// The figure within its range, or the text that says where it lies.
std::string BoundedFigure(double value, const FigureRange& range);
// A missing figure shows `missing`.
std::string BoundedFigure(std::optional<double> value, const FigureRange& range,
                          std::string_view missing = kNoFigure);

// The ranges the core pages share.
namespace figures {
inline constexpr FigureRange kKelvin{3, 0, 999};                // ΔT, whole kelvin
inline constexpr FigureRange kWatt{2, 3, 99999, 0.001};         // a loss: 28, 3.7, 0.012
inline constexpr FigureRange kDecibel{2, 2, 99, 0.01};          // 0.16
inline constexpr FigureRange kSwr{3, 2, 99};                    // 1.21, 14.6
inline constexpr FigureRange kOhm{2, 1, 99999, 0.1};            // |Z|: 262, 14, 1.2
inline constexpr FigureRange kMargin{2, 2, 999, 0.01};          // |Z|/R: 5.2, 0.28
inline constexpr FigureRange kPermeability{2, 3, 99999, 0.001};  // µ′, µ″: 911, 180, 0.033
inline constexpr FigureRange kGauss{2, 1, 99999, 0.1};          // B: 254, 93, 5.8
inline constexpr FigureRange kGuideline{3, 0, 99999};           // the guideline, whole gauss
inline constexpr FigureRange kMinutes{2, 1, 999, 0.1};          // τ
inline constexpr FigureRange kMegahertz{3, 2, 9999, 0.01};      // a self-resonance: 39.6, 13
inline constexpr FigureRange kPicofarad{3, 2, 9999, 0.01};      // C_s: 1.5, 1.45
inline constexpr FigureRange kVolt{3, 0, 999999};               // 194, 2450
inline constexpr FigureRange kCelsius{3, 0, 9999};              // the core's temperature
}  // namespace figures

}  // namespace orben
