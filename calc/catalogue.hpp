// The makers' toroid data: each core's maker, part number, size and AL;
// each material revision's permeability, saturation, Curie point, density
// and (iron powder) loss coefficients; each ferrite revision's complex
// permeability over frequency; the classic flux guideline. Compiled in from
// data/cores/*.csv by cmake/catalogue_tables.py, so that nothing is parsed
// at start-up; every record keeps its source and note.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"

namespace orben {

enum class Maker { FairRite, Amidon, Micrometals };
enum class MaterialKind { Ferrite, IronPowder };

// "Fair-Rite", "Amidon", "Micrometals": as in the data files.
std::string_view MakerName(Maker maker);
// "ferrite", "iron-powder": as in the data files.
std::string_view MaterialKindName(MaterialKind kind);

// One row of a ferrite's complex permeability µ′ − jµ″ at a frequency.
struct PermeabilitySample {
    double frequencyMhz;
    double muReal;  // µ′
    double muImag;  // µ″
    std::string_view source;
};

// Micrometals' loss formula of an iron powder, in mW/cm³ with B peak in
// gauss and f in Hz: f / (a/B³ + b/B^2.3 + c/B^1.65) + d·B²·f².
struct IronPowderLossCoefficients {
    double a, b, c, d;
};

// One revision of a material's data ("43" FR-2020-02 and FR-pre-2020).
struct MaterialRevision {
    std::string_view material;      // "43", "2", "Amidon-43"
    std::string_view revision;      // "FR-2020-02"
    std::string_view revisionDate;  // "2020-02", "before 2020-02", "undated"
    MaterialKind kind;
    Maker maker;
    double muInitial;  // iron powder: the permeability the model uses
    std::optional<double> bsat25Gauss;
    std::optional<double> bsat100Gauss;
    std::optional<double> bsatTestFieldOe;
    std::optional<double> curieCelsius;  // none for iron powder
    std::optional<double> densityGramPerCm3;
    std::optional<IronPowderLossCoefficients> loss;  // iron powder only
    // Rising in frequency; empty for iron powder and for a ferrite whose
    // maker publishes none (Amidon's 43).
    std::span<const PermeabilitySample> permeability;
    std::string_view source;
    std::string_view note;
};

// One core, or a stack of equal cores (FT240-43x2). Lengths in mm; height,
// Ae, Ve and AL are the whole stack's.
struct ToroidCore {
    std::string_view name;  // "FT240-43", "FT-240-43" (Amidon's), "T200-2"
    std::span<const std::string_view> aliases;  // part numbers, old names
    Maker maker;
    MaterialKind kind;
    std::string_view material;
    const MaterialRevision* revision;  // the default: the maker's current data
    std::string_view partNumber;       // of a single core, also for a stack
    double od;
    double id;
    double height;
    double ae;  // mm²
    double le;  // mm
    double ve;  // mm³
    std::optional<double> alPublished;       // nH/N²; none where the maker rates the part by impedance
    std::optional<double> alTolerancePct;    // ± %, where a figure was found
    std::string_view alBasis;                // "maker", "stack-derived" (N × the maker's), "none"
    int stack;                               // cores in the stack, 1 to 3
    std::string_view geometryBasis;          // where Ae, le, Ve come from
    std::string_view source;
    std::string_view note;
};

// The classic guideline for the highest peak flux density at RF.
struct FluxGuidePoint {
    double frequencyMhz;
    double maxGauss;
    std::string_view source;
};

// A name or alias as a look-up compares it (lower case, no blanks) and the
// index of its core.
struct CoreLabel {
    std::string_view key;
    std::size_t core;
};

// ---------------------------------------------------------------- the tables, in file order

std::span<const ToroidCore> ToroidCores();
std::span<const MaterialRevision> MaterialRevisions();
// Every material revision's rows, one run per revision.
std::span<const PermeabilitySample> PermeabilitySamples();
std::span<const FluxGuidePoint> FluxGuidePoints();
// Sorted by key.
std::span<const CoreLabel> CoreLabels();

// ---------------------------------------------------------------- look-ups

// A label as the look-ups compare it: ASCII lower case, blanks dropped.
std::string LabelKeyOf(std::string_view label);

// The core a name or alias names: case and blanks ignored, hyphens count
// ("ft 240-43" finds FT240-43, "FT-240-43" Amidon's part, "5943003801"
// FT240-43); then the user's measured cores (calc/measured_core.hpp) by
// their names; nullptr if none.
const ToroidCore* FindToroid(std::string_view nameOrAlias);
// The same among the makers' cores only.
const ToroidCore* FindCatalogueToroid(std::string_view nameOrAlias);
// The names of the cores whose name or an alias is closest to one not found
// (edit distance as the look-up compares; ties in catalogue order, the
// measured cores after the catalogue), at most `count` of them, each once.
std::vector<std::string_view> NearestToroidNames(std::string_view nameOrAlias, std::size_t count = 3);

// The revisions of a material in file order ("43": FR-2020-02, FR-pre-2020).
std::vector<const MaterialRevision*> RevisionsOf(std::string_view material);
// The revision a check of the core uses: the core's default where
// `revision` is empty, another revision of its material by name (case and
// blanks ignored); a revision of another material, or an unknown one, is
// refused. A measured core has its own revision only.
Result<const MaterialRevision*> ChooseRevision(const ToroidCore& core, std::string_view revision);

// Whether the model can check a winding on the material: a ferrite needs
// its permeability table (Amidon's 43 has none: measure the core).
enum class ModelSupport { Checkable, NoPermeabilityTable };
ModelSupport SupportOf(const MaterialRevision& revision);
// The revision as ChooseRevision finds it, refused where the model cannot
// use it: a ferrite without permeability table keeps its AL and size, but
// has no impedance, loss or heat (the message says so and suggests
// measuring the core).
Result<const MaterialRevision*> ModelRevision(const ToroidCore& core, std::string_view revision);

// ---------------------------------------------------------------- derived figures

struct InductanceFactor {
    double nanohenry;  // per turn squared
    bool computed;     // µ0·µi·Ae/le, where the maker publishes no AL
};
InductanceFactor AlOf(const ToroidCore& core);

// The share t the core's permeability may fall short: its AL tolerance, or
// 20 % for a ferrite and 5 % for iron powder where none is given.
double ToleranceOf(const ToroidCore& core);

// Bsat for the check: at 100 °C, or at 25 °C where that is missing; gauss.
double SaturationOf(const MaterialRevision& revision);

// A ring's outer and inner diameter and height, mm.
struct RingSize {
    double od;
    double id;
    double height;
};
// The surface a ring sheds its heat from, cm²:
// [π/2·(OD² − ID²) + π·(OD + ID)·H] / 100.
double RingSurface(const RingSize& ring);
// The core's (stack's).
double SurfaceOf(const ToroidCore& core);

}  // namespace orben
