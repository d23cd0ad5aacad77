#include "calc/rank.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "calc/measured_core.hpp"

namespace orben {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool KnownMaterial(std::string_view name) {
    const auto revisions = MaterialRevisions();
    return std::any_of(revisions.begin(), revisions.end(),
                       [&](const MaterialRevision& r) { return SameName(r.material, name); });
}

bool Allowed(const ToroidCore& core, const RankLimits& limits) {
    if (core.stack < limits.fewestStacked || core.stack > limits.mostStacked) return false;
    if (limits.materials.empty()) return true;
    return std::any_of(limits.materials.begin(), limits.materials.end(),
                       [&](const std::string& m) { return SameName(core.material, m); });
}

// The highest level of a design's points, and the first point that has it.
template <class Point>
std::pair<Level, std::size_t> HighestLevel(const std::vector<Point>& points) {
    std::pair<Level, std::size_t> highest{Level::Ok, 0};
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].verdict.level > highest.first) highest = {points[i].verdict.level, i};
    return highest;
}

// A design with the turns it was made for.
template <class Design>
struct TurnsChoice {
    int turns;
    Design design;
};

// The fewest turns in 1–most whose worst level over the frequencies is the
// lowest any of them reaches, with its design: the rule of
// ChoosePrimaryTurns. Each number is judged first at the one frequency that
// decided against the number before (`levelAt(n, i)`: the level of n turns
// at frequency i, a floor of their worst level); only a number that may
// still win there is designed whole (`whole(n)`). The search ends at the
// first ok, as none is lower. Turns that cannot be built are skipped; where
// none can, the first failure.
template <class Design, class LevelAt, class Whole>
Result<TurnsChoice<Design>> FewestTurnsOfBestLevel(int most, LevelAt levelAt, Whole whole) {
    std::optional<Design> best;
    std::optional<Level> bestLevel;
    int bestTurns = 0;
    std::size_t deciding = 0;
    std::optional<Failure> firstFailure;
    for (int n = 1; n <= most && bestLevel != Level::Ok; ++n) {
        const Result<Level> floor = levelAt(n, deciding);
        if (!floor) {
            if (!firstFailure) firstFailure = floor.failure();
            continue;
        }
        if (bestLevel && *floor >= *bestLevel) continue;
        if (*floor == Level::Bad) {
            // Bad at one frequency is bad over all; the first such number
            // stands until a better one is found, designed only if none is.
            bestLevel = Level::Bad;
            bestTurns = n;
            continue;
        }
        Result<Design> design = whole(n);
        if (!design) {
            if (!firstFailure) firstFailure = design.failure();
            continue;
        }
        const auto [level, at] = HighestLevel(design->points);
        deciding = at;
        if (!bestLevel || level < *bestLevel) {
            bestLevel = level;
            bestTurns = n;
            best = std::move(design).value();
        }
    }
    if (!bestLevel) return *firstFailure;
    if (!best) {
        Result<Design> design = whole(bestTurns);
        if (!design) return design.failure();
        best = std::move(design).value();
    }
    return TurnsChoice<Design>{bestTurns, std::move(*best)};
}

Result<TurnsChoice<TransformerDesign>> TransformerFor(const RankInput& in, const ToroidCore& core) {
    TransformerInput base = in.transformer;
    base.core = &core;
    base.findSecondaryResonance = false;
    const std::span<const double> frequencies = in.frequenciesMhz;
    const auto whole = [&](int n) {
        TransformerInput each = base;
        each.primaryTurns = n;
        return DesignTransformer(each, frequencies);
    };
    if (in.turns) {
        Result<TransformerDesign> design = whole(*in.turns);
        if (!design) return design.failure();
        return TurnsChoice<TransformerDesign>{*in.turns, std::move(design).value()};
    }
    // A capacitor chosen over all the frequencies ties them together: then
    // one frequency alone says nothing, and each N_p is designed whole.
    const bool capacitorChosen = !base.capacitorPf && base.leakageNh > 0;
    return FewestTurnsOfBestLevel<TransformerDesign>(
        kMostPrimaryTurns,
        [&](int n, std::size_t i) -> Result<Level> {
            if (capacitorChosen) return Level::Ok;
            TransformerInput each = base;
            each.primaryTurns = n;
            const Result<TransformerDesign> design = DesignTransformer(each, frequencies.subspan(i, 1));
            if (!design) return design.failure();
            return design->worstLevel;
        },
        whole);
}

Result<TurnsChoice<CoreCheck>> WindingFor(const RankInput& in, const ToroidCore& core) {
    CoreCheckInput base = in.winding;
    base.core = &core;
    base.findSelfResonance = false;
    const std::span<const double> frequencies = in.frequenciesMhz;
    const auto checkOf = [&](int n, std::span<const double> at) {
        CoreCheckInput each = base;
        each.turns = n;
        return CheckCore(each, at);
    };
    const auto whole = [&](int n) { return checkOf(n, frequencies); };
    if (in.turns) {
        Result<CoreCheck> check = whole(*in.turns);
        if (!check) return check.failure();
        return TurnsChoice<CoreCheck>{*in.turns, std::move(check).value()};
    }
    return FewestTurnsOfBestLevel<CoreCheck>(
        kMostWindingTurns,
        [&](int n, std::size_t i) -> Result<Level> {
            const Result<CoreCheck> check = checkOf(n, frequencies.subspan(i, 1));
            if (!check) return check.failure();
            return check->points.front().verdict.level;
        },
        whole);
}

// The choke's turns: the fewest in 1–60 whose R reaches the target at
// every frequency, the rule of ChooseChokeTurns. Each number is judged first
// at the frequency where the number before fell short, and designed at
// every frequency only where it reaches the target there. Where no number
// does, the core stands apart with the lowest R of 60 turns and where.
Result<std::variant<TurnsChoice<ChokeDesign>, UnrankedCore>> ChokeFor(const RankInput& in, const ToroidCore& core) {
    ChokeInput base = in.choke;
    base.cores = {{&core, {}}};
    base.findSweepAndResonance = false;
    const std::span<const double> frequencies = in.frequenciesMhz;
    const auto designOf = [&](int n, std::span<const double> at) {
        ChokeInput each = base;
        each.turns = n;
        return DesignChoke(each, at);
    };
    using Chosen = std::variant<TurnsChoice<ChokeDesign>, UnrankedCore>;
    if (in.turns) {
        Result<ChokeDesign> design = designOf(*in.turns, frequencies);
        if (!design) return design.failure();
        return Chosen{TurnsChoice<ChokeDesign>{*in.turns, std::move(design).value()}};
    }
    // The first point whose R falls short of the target, or none.
    const auto shortAt = [&](const ChokeDesign& design) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < design.points.size(); ++i)
            if (design.points[i].nominal.zw.re < in.targetResistance) return i;
        return std::nullopt;
    };
    std::size_t deciding = 0;
    for (int n = 1; n <= kMostChokeTurns; ++n) {
        const Result<ChokeDesign> one = designOf(n, frequencies.subspan(deciding, 1));
        if (!one) return one.failure();
        if (shortAt(*one)) continue;
        Result<ChokeDesign> design = designOf(n, frequencies);
        if (!design) return design.failure();
        if (const auto at = shortAt(*design)) {
            deciding = *at;
            continue;
        }
        return Chosen{TurnsChoice<ChokeDesign>{n, std::move(design).value()}};
    }
    const Result<ChokeDesign> most = designOf(kMostChokeTurns, frequencies);
    if (!most) return most.failure();
    UnrankedCore apart{&core, RankRefusal::NoTurns, {}, 0, 0};
    for (const ChokePoint& p : most->points)
        if (apart.lowestAt == 0 || p.nominal.zw.re < apart.lowestResistance) {
            apart.lowestResistance = p.nominal.zw.re;
            apart.lowestAt = p.frequencyMhz;
        }
    return Chosen{apart};
}

// One frequency's figures, and the key that picks the worst of them.
struct Candidate {
    RankFigures figures;
    double lastly;  // a choke's −R, else the SWR (+∞ where there is none)
};

bool Worse(const Candidate& a, const Candidate& b) {
    if (a.figures.verdict.level != b.figures.verdict.level) return a.figures.verdict.level > b.figures.verdict.level;
    if (a.figures.dissipation != b.figures.dissipation) return a.figures.dissipation > b.figures.dissipation;
    if (a.lastly != b.lastly) return a.lastly > b.lastly;
    return a.figures.frequencyMhz < b.figures.frequencyMhz;
}

constexpr double kInfinite = std::numeric_limits<double>::infinity();

Candidate CandidateOf(const TransformerPoint& p) {
    RankFigures f;
    f.frequencyMhz = p.frequencyMhz;
    f.verdict = p.verdict;
    f.lossDb = p.nominal.lossDb;
    f.dissipation = p.nominal.coreLoss + p.nominal.copperLoss;
    f.rise = p.nominal.heat.rise;
    f.swr = p.nominal.swr;
    return {f, p.nominal.swr.value_or(kInfinite)};
}

Candidate CandidateOf(const ChokePoint& p) {
    RankFigures f;
    f.frequencyMhz = p.frequencyMhz;
    f.verdict = p.verdict;
    f.dissipation = p.nominal.dissipation;
    f.rise = p.nominal.heat.rise;
    f.resistance = p.nominal.zw.re;
    return {f, -p.nominal.zw.re};
}

Candidate CandidateOf(const CheckPoint& p) {
    RankFigures f;
    f.frequencyMhz = p.frequencyMhz;
    f.verdict = p.verdict;
    f.lossDb = p.nominal.loss.decibel;
    f.dissipation = p.nominal.coreLoss;
    f.rise = p.nominal.heat.rise;
    f.swr = p.nominal.swr;
    return {f, p.nominal.swr.value_or(kInfinite)};
}

template <class Point>
RankFigures WorstOf(const std::vector<Point>& points) {
    std::optional<Candidate> worst;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Candidate c = CandidateOf(points[i]);
        c.figures.point = i;
        if (!worst || Worse(c, *worst)) worst = c;
    }
    return worst ? worst->figures : RankFigures{};
}

template <class Design>
RankedCore Ranked(const ToroidCore& core, int turns, int totalTurns, Design design) {
    RankedCore r;
    r.core = &core;
    r.turns = turns;
    r.totalTurns = totalTurns;
    r.worst = WorstOf(design.points);
    r.level = r.worst.verdict.level;
    r.design = std::move(design);
    return r;
}

UnrankedCore Refused(const ToroidCore& core, const Failure& failure) {
    return {&core, RankRefusal::Refused, failure.message, 0, 0};
}

// The core's design for the job, or why it has none.
std::variant<RankedCore, UnrankedCore> Try(const RankInput& in, const ToroidCore& core) {
    switch (in.job) {
        case RankJob::Transformer: {
            Result<TurnsChoice<TransformerDesign>> chosen = TransformerFor(in, core);
            if (!chosen) return Refused(core, chosen.failure());
            const TransformerTurns turns = chosen->design.turns;
            return Ranked(core, turns.primary, turns.total, std::move(chosen->design));
        }
        case RankJob::Choke: {
            Result<std::variant<TurnsChoice<ChokeDesign>, UnrankedCore>> chosen = ChokeFor(in, core);
            if (!chosen) return Refused(core, chosen.failure());
            if (auto* apart = std::get_if<UnrankedCore>(&*chosen)) return std::move(*apart);
            auto& choke = std::get<TurnsChoice<ChokeDesign>>(*chosen);
            return Ranked(core, choke.turns, choke.turns, std::move(choke.design));
        }
        case RankJob::Winding: {
            Result<TurnsChoice<CoreCheck>> chosen = WindingFor(in, core);
            if (!chosen) return Refused(core, chosen.failure());
            const int turns = chosen->turns;
            return Ranked(core, turns, turns, std::move(chosen->design));
        }
    }
    return Refused(core, Failure{});
}

}  // namespace

std::vector<std::string_view> CatalogueMaterials() {
    std::vector<std::string_view> names;
    for (const MaterialRevision& r : MaterialRevisions())
        if (std::find(names.begin(), names.end(), r.material) == names.end()) names.push_back(r.material);
    return names;
}

double CriterionFigure(const RankedCore& core, RankJob job, RankCriterion criterion) {
    switch (criterion) {
        case RankCriterion::Loss:
            if (job == RankJob::Choke) return core.worst.dissipation;
            return core.worst.lossDb.value_or(kInfinite);
        case RankCriterion::Rise: return core.worst.rise;
        case RankCriterion::Size: return core.core->ve;
    }
    return 0;
}

Result<Ranking, RankInputError> RankCatalogue(const RankInput& input) {
    if (input.frequenciesMhz.empty()) return RankInputError{RankInputFault::NoFrequency, {}};
    for (const double f : input.frequenciesMhz)
        if (!(f > 0) || !std::isfinite(f)) return RankInputError{RankInputFault::FrequencyNotPositive, {}};
    const RankLimits& limits = input.limits;
    if (limits.fewestStacked < 1 || limits.mostStacked > 3 || limits.fewestStacked > limits.mostStacked)
        return RankInputError{RankInputFault::StacksOutOfRange, {}};
    for (const std::string& material : limits.materials)
        if (!KnownMaterial(material)) return RankInputError{RankInputFault::UnknownMaterial, material};

    Ranking ranking;
    for (const ToroidCore* each : CatalogueAndMeasuredToroids()) {
        const ToroidCore& core = *each;
        if (!Allowed(core, limits)) continue;
        ++ranking.tried;
        if (limits.largestOdMm && core.od > *limits.largestOdMm) {
            ranking.unranked.push_back({&core, RankRefusal::TooLarge, {}, 0, 0});
            continue;
        }
        if (SupportOf(*core.revision) != ModelSupport::Checkable) {
            ranking.unranked.push_back({&core, RankRefusal::NoPermeabilityTable, {}, 0, 0});
            continue;
        }
        std::variant<RankedCore, UnrankedCore> tried = Try(input, core);
        if (auto* ranked = std::get_if<RankedCore>(&tried))
            ranking.ranked.push_back(std::move(*ranked));
        else
            ranking.unranked.push_back(std::get<UnrankedCore>(std::move(tried)));
    }
    const auto before = [&](const RankedCore& a, const RankedCore& b) {
        if (a.level != b.level) return a.level < b.level;
        const double x = CriterionFigure(a, input.job, input.criterion);
        const double y = CriterionFigure(b, input.job, input.criterion);
        if (x != y) return x < y;
        if (a.turns != b.turns) return a.turns < b.turns;
        return a.core->ve < b.core->ve;
    };
    std::stable_sort(ranking.ranked.begin(), ranking.ranked.end(), before);
    return ranking;
}

}  // namespace orben
