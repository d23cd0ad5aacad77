// The toroid core catalogue: the cores' sizes and AL values, the materials'
// saturation and loss figures, the ferrites' complex permeability over
// frequency and the guideline for the highest flux density at RF. The
// tables are compiled in from data/cores/*.csv (the build generates them),
// so nothing has to be found at run time. Every record keeps the source
// its figures come from.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace orben {

enum class CoreKind { Ferrite, IronPowder };

// "ferrite" or "iron-powder", as in the data files and the JSON.
std::string_view CoreKindName(CoreKind kind);
std::optional<CoreKind> CoreKindFromName(std::string_view name);

// One core, or a stack of equal cores glued together (FT240-43x2). Lengths
// in mm; the height, AL, Ae and Ve are those of the whole stack.
struct Core {
    std::string_view name;      // as users write it: "FT240-43", "T200-2"
    std::string_view material;  // the mix: "43", "2"
    CoreKind kind;
    std::string_view partNumber;
    int stacked;  // cores in the stack, 1 to 3
    double od;    // outer diameter
    double id;    // inner diameter
    double height;
    double al;  // nH per turn squared
    double ae;  // effective cross-section, mm²
    double le;  // effective magnetic path length, mm
    double ve;  // effective volume, mm³
    std::string_view source;
};

// The makers' core-loss coefficients of an iron-powder mix (see CoreLoss).
struct IronPowderLoss {
    double a, b, c, d;
};

struct Material {
    std::string_view name;  // "43", "2"
    CoreKind kind;
    double muInitial;                       // initial permeability
    std::optional<double> saturationGauss;  // ferrites only
    std::optional<double> curieCelsius;     // ferrites only
    std::optional<IronPowderLoss> loss;     // iron powder only
    std::string_view source;
};

// One measured point of a ferrite's complex initial permeability µ′ − jµ″.
struct PermeabilityPoint {
    std::string_view material;
    double frequencyHz;
    double muReal;
    double muImag;
};

// The classic guideline for the highest peak flux density in a toroid at RF.
struct FluxGuidelinePoint {
    double frequencyMhz;
    double maxGauss;
    std::string_view source;
};

// ---------------------------------------------------------------- the tables, in file order

std::span<const Core> Cores();
std::span<const Material> Materials();
// Grouped by material, each group in rising frequency.
std::span<const PermeabilityPoint> PermeabilityPoints();
// In rising frequency.
std::span<const FluxGuidelinePoint> FluxGuideline();

// ---------------------------------------------------------------- look-ups

// The core of that name, regardless of case ("ft240-43X2"), or nullptr.
const Core* FindCore(std::string_view name);
// The catalogue's names closest to a name that is not in it (edit distance,
// regardless of case; ties in catalogue order), at most `count` of them.
std::vector<std::string_view> NearestCoreNames(std::string_view name, std::size_t count = 3);
// The material of that name, regardless of case, or nullptr.
const Material* FindMaterial(std::string_view name);
// The core's material. Every core's material is in the catalogue: the
// build's tables hold it, and the catalogue test checks every core.
const Material& MaterialOf(const Core& core);
// The measured permeability points of a ferrite, in rising frequency (empty
// for iron powder).
std::span<const PermeabilityPoint> PermeabilityOf(const Material& material);

// The cores of one material and/or kind, in catalogue order; an empty
// material or no kind leaves that filter out.
std::vector<const Core*> SelectCores(std::string_view material, std::optional<CoreKind> kind);

}  // namespace orben
