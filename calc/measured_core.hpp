// Cores the user measured: µ′ and µ″ over frequency from a VNA sweep of a
// test winding on a catalogue core (calc/touchstone.hpp gives the winding's
// impedance), and the registry that lets the look-ups of calc/catalogue.hpp
// find such a core beside the makers' ones. A measured core keeps the
// catalogue core's geometry, AL and material figures (Bsat, Curie point,
// density, tolerance) and takes its own permeability table, so the core
// model uses it unchanged. The registry is filled at start-up from the
// stored files (cli/measured_core_store.hpp); nothing here reads a file.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "calc/catalogue.hpp"
#include "calc/complex_number.hpp"
#include "calc/core_model.hpp"
#include "calc/touchstone.hpp"

namespace orben {

// ---------------------------------------------------------------- from the impedance to µ

// How a test winding was measured, and what is taken out of its impedance.
struct MeasurementSetup {
    const ToroidCore* core = nullptr;  // a catalogue core: Ae and le
    int turns = 1;
    Fixture fixture = Fixture::Reflection;
    double fixtureNh = 0;      // the fixture's series inductance
    double capacitancePf = 0;  // the winding's self-capacitance
};

// What is taken out of a measured impedance.
struct TakenOut {
    double fixtureNh = 0;      // in series
    double capacitancePf = 0;  // in parallel, once the fixture is out
};
// Z' = Z − jωL_f, then Y_L = 1/Z' − jωC_s and Z_L = 1/Y_L: the core's own
// impedance. None where Z' or Y_L is 0.
std::optional<ComplexNumber> CoreImpedanceOf(ComplexNumber measured, double frequencyMhz, const TakenOut& out);
// µ′ = Im Z_L / (ωL0), µ″ = Re Z_L / (ωL0).
ComplexPermeability PermeabilityFromImpedance(ComplexNumber zL, double baseInductance, double frequencyMhz);

// Whether a point can be relied on.
enum class PointTrust {
    Trusted,
    OutsideRange,  // |Z| outside the fixture's range: a tenth of a dB moves Z by more than 10 %
    NegativeLoss,  // µ″ < 0: no core has that; the fixture or the calibration is off
    Undefined,     // no impedance (Γ = 1, S21 = 0) or nothing left once the fixture is taken out
};

struct MeasuredPoint {
    double frequencyMhz = 0;
    ComplexNumber impedance;  // as measured
    ComplexPermeability mu;   // 0 where Undefined
    PointTrust trust = PointTrust::Undefined;
};

// µ at every point of the sweep. Refused: no core, turns below 1, a
// fixture the data cannot give (a through fixture needs a two-port of S
// parameters), a negative fixture inductance or capacitance.
Result<std::vector<MeasuredPoint>> MeasurePermeability(const TouchstoneData& data, const MeasurementSetup& setup);

// ---------------------------------------------------------------- a stored measured core

// One row of a measured core's table; only trusted rows enter the model.
struct MeasuredSample {
    double frequencyMhz = 0;
    ComplexPermeability mu;
    bool trusted = true;
};

struct MeasuredCoreRecord {
    std::string name;      // the user's, checked by CheckMeasuredName
    std::string baseCore;  // the catalogue core the winding was on
    int turns = 1;
    Fixture fixture = Fixture::Reflection;
    double fixtureNh = 0;
    double capacitancePf = 0;
    std::string sourceFile;               // the Touchstone file, as it was named
    std::string date;                     // YYYY-MM-DD, when it was stored
    std::vector<MeasuredSample> samples;  // rising in frequency
};

// The record of a sweep: every point with an impedance, its trust kept.
MeasuredCoreRecord RecordOf(const MeasurementSetup& setup, std::span<const MeasuredPoint> points);

// ---------------------------------------------------------------- names

// The longest name a measured core may have.
inline constexpr std::size_t kLongestMeasuredName = 40;

// A name for a new measured core: 1 to 40 letters, digits and "-_.+",
// starting with a letter or digit (so never a path nor a hidden file, and
// never a device name of Windows such as NUL or COM1); no catalogue name or
// alias and no measured core's name, as the look-up compares them.
Outcome CheckMeasuredName(std::string_view name);

// ---------------------------------------------------------------- the registry

// Whether the record can join the registry. Refused, with the reason: a
// name CheckMeasuredName refuses, a base core that is not in the catalogue
// or is iron powder (the model takes its µ″ from the loss at the winding's
// flux, which a small-signal sweep cannot stand for), no turn, a negative
// fixture inductance or capacitance, samples that do not rise in frequency
// or hold a figure that is not finite, a trusted sample with µ″ < 0, no
// trusted sample.
Outcome CheckMeasuredCore(const MeasuredCoreRecord& record);
// Adds a measured core, which the look-ups then find by its name; refused
// as CheckMeasuredCore refuses it.
Outcome AddMeasuredCore(MeasuredCoreRecord record);
// Forgets every measured core; pointers handed out before go stale.
void ClearMeasuredCores();

// The measured cores in the order they were added.
std::vector<const ToroidCore*> MeasuredToroids();
// Every core a list offers: the catalogue's in its order, then the measured ones.
std::vector<const ToroidCore*> CatalogueAndMeasuredToroids();
// The measured core of that name or nullptr, compared as FindToroid does.
const ToroidCore* FindMeasuredToroid(std::string_view name);
// The record behind a measured core; nullptr for a catalogue core.
const MeasuredCoreRecord* MeasurementOf(const ToroidCore& core);
// The catalogue core a measured core was measured on (the core itself for
// a catalogue core).
const ToroidCore& BaseCoreOf(const ToroidCore& core);

// A measured core beside the maker's data for its material, band by band
// (the lower edges of calc/bands.hpp): µ as the model takes it from each.
struct BandComparison {
    std::string_view band;
    double frequencyMhz = 0;
    ComplexPermeability measured;
    std::optional<ComplexPermeability> maker;  // none where the maker publishes no table
    bool withinMeasurement = false;            // between the first and the last trusted sample; else held at the end
};
std::vector<BandComparison> CompareWithMaker(const ToroidCore& measured);

// The revision name measured cores carry.
inline constexpr std::string_view kMeasuredRevision = "measured";

}  // namespace orben
