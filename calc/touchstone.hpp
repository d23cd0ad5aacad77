// Touchstone files of a VNA sweep (.s1p, .s2p), read from their bytes, and
// the impedance of a test winding worked out from them.
//
// What is read:
//   version 1.1  the option line `# [Hz|kHz|MHz|GHz] [S|Y|Z] [DB|MA|RI] [R n]`
//                (any order, any case; left-out words: GHz S MA R 50; only the
//                first option line counts, later ones are ignored), `!`
//                comments, blank lines, one-port lines of 3 numbers and
//                two-port points of 9 numbers (N11 N21 N12 N22), which may
//                continue over several lines between two pairs;
//   version 2.0  [Version] 2.0 first, then [Number of Ports] 1 or 2,
//                [Two-Port Data Order] 12_21 or 21_12, [Number of
//                Frequencies] (checked against the points read), [Reference]
//                (one value per port, equal for both ports), [Matrix Format]
//                Full, [Begin Information] ... [End Information] (skipped),
//                [Network Data] and [End].
// Refused with the reason: H and G parameters, more than two ports, noise
// data, mixed-mode data, a Lower or Upper matrix of a two-port, different
// references per port, another [Version], an unknown keyword.
//
// Numbers: [+|-] digits [. digits] [e|E [+|-] digits], ".5" and "5." too;
// read without the locale and correctly rounded. Lines end in LF, CR LF or
// CR; a UTF-8 byte order mark is skipped.
//
// The file is read in one pass over its lines; nothing is allocated per
// line or per number (only the point list grows, by doubling, and a number
// of more than 19 digits or beyond 10^±22 takes a string), so a sweep of
// 10,001 two-port points reads in milliseconds.
#pragma once

#include <complex>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"

namespace orben {

// The largest file read: the caller refuses a larger one before reading it,
// and the parser refuses it again.
inline constexpr std::size_t kTouchstoneSizeLimit = std::size_t{32} * 1024 * 1024;

// ---------------------------------------------------------------- the data

enum class NetworkParameter { S, Y, Z };

// One frequency point. A one-port file fills p11 only. Z and Y parameters
// are normalised to the reference, as version 1.1 files hold them (a 2.0
// file's ohms and siemens are divided and multiplied by the reference).
struct NetworkPoint {
    double frequency = 0;  // Hz
    std::complex<double> p11, p21, p12, p22;
};

struct TouchstoneData {
    int ports = 1;  // 1 or 2
    NetworkParameter parameter = NetworkParameter::S;
    double reference = 50;             // Ohm, the option line's R or [Reference]
    std::vector<NetworkPoint> points;  // at least one, frequencies strictly rising, every value finite
};

// ---------------------------------------------------------------- the errors

// What was wrong. Where a problem names "expected, found", the error's
// counts hold them.
enum class TouchstoneProblem {
    TooLarge,            // larger than the limit: expected = the limit, found = the size, in bytes
    Binary,              // a NUL byte anywhere, or in the first 4 KiB a control byte or invalid UTF-8 outside a comment
    MissingOptionLine,   // a data line, or [Network Data], before any option line
    BadOption,           // an unknown or repeated word on the option line, R without a positive number
    BadKeyword,          // a keyword with a wrong or missing value, out of its place, or in a file without
                         // [Version] first; a [Reference] short of one value per port (expected, found);
                         // data before [Network Data]
    Unsupported,         // something the reader does not take (see the top of this file); the text names it
    TooManyPorts,        // more than 2 ports, by [Number of Ports] or by the name: expected = 2, found
    WrongPortCount,      // [Number of Ports] against the ports the name gives: expected, found
    WrongColumnCount,    // a point without the numbers it takes: expected, found (on a line that continues
                         // a point: the numbers still missing, and the line's)
    TextInNumber,        // a word that is not a number where a number belongs
    NumberOutOfRange,    // a number, or a value made from it, beyond a double
    NegativeFrequency,   // a frequency below 0
    FrequencyNotRising,  // a frequency not above the one before
    WrongPointCount,     // [Number of Frequencies] against the points read: expected, found
    NoData,              // no frequency point at all
};

struct TouchstoneError {
    TouchstoneProblem problem = TouchstoneProblem::NoData;
    // 1-based; 0 where no line is meant (too large, no data, too many ports by the name).
    std::size_t line = 0;
    // The offending text: printable ASCII, every other byte and the backslash
    // escaped (\xNN, \\), cut after 40 characters with "...".
    std::string text;
    std::size_t expected = 0;
    std::size_t found = 0;
};

// The data or the error that stands in for it.
using TouchstoneResult = Result<TouchstoneData, TouchstoneError>;

// ---------------------------------------------------------------- reading

struct TouchstoneOptions {
    int ports = 0;  // from the file's name (TouchstonePortsOfName); 0: from the data
    std::size_t sizeLimit = kTouchstoneSizeLimit;
};

// The ports a name's extension gives: N for ".sNp" (any case, N from 1 to
// 99), 0 for any other name. More than 2 is refused by the parser.
int TouchstonePortsOfName(std::string_view fileName);

// Any bytes; never throws for any input.
TouchstoneResult ParseTouchstone(std::string_view bytes, const TouchstoneOptions& options = {});

// ---------------------------------------------------------------- the winding's impedance

// How the winding was measured.
enum class Fixture {
    Reflection,     // on port 1: S11, or a one-port file of Z or Y
    SeriesThrough,  // in series between the ports: S21
    ShuntThrough,   // across the through line: S21
};

struct WindingImpedance {
    std::complex<double> ohm;  // 0 where not defined
    bool defined = false;      // false where the formula divides by zero or leaves a double (Γ = 1, S21 = 0 ...)
    bool trusted = false;      // |Z| within the fixture's range; false where not defined
};

// Reflection: Z = Z0 (1 + Γ)/(1 − Γ); series-through: Z = 2 Z0 (1 − S21)/S21;
// shunt-through: Z = Z0 S21 / (2 (1 − S21)). z0 > 0.
WindingImpedance ImpedanceFromReflection(std::complex<double> s11, double z0);
WindingImpedance ImpedanceFromSeriesThrough(std::complex<double> s21, double z0);
WindingImpedance ImpedanceFromShuntThrough(std::complex<double> s21, double z0);
// A one-port's normalised z or y: Z = R·z, Z = R/y; trusted as a reflection.
WindingImpedance ImpedanceFromNormalisedZ(std::complex<double> z, double reference);
WindingImpedance ImpedanceFromNormalisedY(std::complex<double> y, double reference);

// Where a tenth of a dB moves Z by less than 10 %: a reflection for
// Z0/10 ≤ |Z| ≤ 10·Z0, series-through for |Z| ≥ Z0/10, shunt-through for
// |Z| ≤ 10·Z0.
bool ImpedanceTrusted(Fixture fixture, double magnitude, double z0);

// Whether the data can give the fixture's impedance: a reflection needs S
// parameters or a one-port of Z or Y, a through fixture a two-port of S.
bool FixtureFits(const TouchstoneData& data, Fixture fixture);

// The winding's impedance at every point, nullopt where the fixture does
// not fit the data.
std::optional<std::vector<WindingImpedance>> WindingImpedances(const TouchstoneData& data, Fixture fixture);

}  // namespace orben
