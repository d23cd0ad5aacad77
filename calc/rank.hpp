// Which core for a job: every core and stack of the catalogue, and every
// core the user measured (calc/measured_core.hpp), tried on one
// job (a transformer of a ratio, a choke of a target resistance, or a single
// winding across R), each with the turns the job needs, judged over the
// chosen frequencies and sorted by verdict and then by a criterion. The
// figures of each core are those of its own design (calc/transformer.hpp,
// calc/choke.hpp, calc/core_model.hpp) for those turns; cores that cannot
// do the job are kept apart with the reason. Frequencies in MHz.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/result.hpp"
#include "calc/catalogue.hpp"
#include "calc/choke.hpp"
#include "calc/core_model.hpp"
#include "calc/transformer.hpp"

namespace orben {

enum class RankJob { Transformer, Choke, Winding };
// What orders the cores of one verdict: the loss at their worst frequency
// (a choke's dissipation), its temperature rise, or the core's volume.
enum class RankCriterion { Loss, Rise, Size };

// The cores the user allows; a core outside the materials or stacks is not
// tried, one above the largest outside diameter is listed as too large.
struct RankLimits {
    std::optional<double> largestOdMm;
    std::vector<std::string> materials;  // the catalogue's names ("43", "2"), case ignored; empty: every one
    int fewestStacked = 1;
    int mostStacked = 3;
};

// The turns of a winding across R: the fewest in 1–60 whose worst level over
// the frequencies is the lowest any number in 1–60 reaches.
inline constexpr int kMostWindingTurns = 60;

struct RankInput {
    RankJob job = RankJob::Transformer;
    // The job's values; the core (cores) and turns of each are set per core.
    TransformerInput transformer;
    ChokeInput choke;
    CoreCheckInput winding;
    // None: chosen per core (the transformer's N_p as ChoosePrimaryTurns
    // chooses it, the choke's N as ChooseChokeTurns, the winding's as above).
    std::optional<int> turns;
    double targetResistance = 1000;  // a choke's R to reach, Ohm
    std::vector<double> frequenciesMhz;
    RankLimits limits;
    RankCriterion criterion = RankCriterion::Loss;
};

// The figures of a core's worst frequency: the one with the highest level;
// among those, the most dissipation, then (a choke) the lowest R or the
// highest SWR, then the lowest frequency.
struct RankFigures {
    std::size_t point = 0;  // index into the frequencies
    double frequencyMhz = 0;
    CoreVerdict verdict;
    // Transformer −10·log10 η; winding the insertion loss; none where the
    // winding cannot carry the power or nothing reaches the load; a choke has none.
    std::optional<double> lossDb;
    double dissipation = 0;            // W while sending: core and copper, or I²R of a choke
    double rise = 0;                   // ΔT, K, nominal
    std::optional<double> swr;         // with the capacitor; a choke has none
    std::optional<double> resistance;  // a choke's R = Re Z_w, Ohm
};

struct RankedCore {
    const ToroidCore* core = nullptr;
    int turns = 0;            // N_p, or the choke's or winding's N
    int totalTurns = 0;       // a transformer's N_t; else the same as turns
    Level level = Level::Ok;  // the worst over the frequencies
    RankFigures worst;
    // Its design, as the transformer, choke or check computes it for those
    // turns (the transformer's high side and the check's winding without
    // their self-resonance search, which no figure of the ranking uses).
    std::variant<TransformerDesign, ChokeDesign, CoreCheck> design;
};

enum class RankRefusal {
    NoPermeabilityTable,  // the model has no µ for its material: measure it
    TooLarge,             // outside diameter above the limit
    NoTurns,              // no number of turns reaches the choke's target
    Refused,              // the design refused (the message says why)
};

struct UnrankedCore {
    const ToroidCore* core = nullptr;
    RankRefusal reason = RankRefusal::Refused;
    std::string message;  // Refused: the design's message
    // NoTurns: the choke's lowest R at 60 turns, and where.
    double lowestResistance = 0;
    double lowestAt = 0;
};

struct Ranking {
    std::vector<RankedCore> ranked;      // best first
    std::vector<UnrankedCore> unranked;  // in catalogue order, the measured cores last
    std::size_t tried = 0;               // cores within the materials and stacks
};

// The figure the criterion orders by, of a ranked core: the loss in dB
// (+∞ where there is none), a choke's dissipation, ΔT, or Ve in mm³.
double CriterionFigure(const RankedCore& core, RankJob job, RankCriterion criterion);

// The catalogue's materials, each once, in file order ("31", …, "2", "6").
std::vector<std::string_view> CatalogueMaterials();

// Why the ranking refuses its input (report/rank_report.hpp words it).
enum class RankInputFault {
    NoFrequency,
    FrequencyNotPositive,  // one of them is 0, negative or not a number
    StacksOutOfRange,      // outside 1–3 or the wrong way round
    UnknownMaterial,
};
struct RankInputError {
    RankInputFault fault = RankInputFault::NoFrequency;
    std::string material;  // UnknownMaterial: the name given
};

// Refused: no frequency, a material not in the catalogue, stacks outside
// 1–3 or the wrong way round; the job's own values are checked by its design.
Result<Ranking, RankInputError> RankCatalogue(const RankInput& input);

}  // namespace orben
