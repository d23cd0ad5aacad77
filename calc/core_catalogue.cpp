/*
 * Answers look-ups by name, kind and material with linear scans over the compiled-in tables.
 * Results are pointers, spans or string views into those tables rather than copies. Names given by
 * a user are matched regardless of ASCII case, and a name that matches nothing can be turned into
 * suggestions by edit distance.
 */
#include "calc/core_catalogue.hpp"

#include <algorithm>
#include <numeric>

namespace orben {

namespace {

// Folds A to Z alone, independent of the locale; other bytes pass unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    // The sizes must be compared first, since `std::equal` reads as many characters from `b` as
    // `a` has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// Levenshtein distance, regardless of case.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    // Two rows of the distance table are enough. `previous[j]` is the distance from the part of
    // `a` handled so far to the first j characters of `b`; for an empty part that is j insertions.
    // "FT50" and "FT-50" are 1 apart.
    std::vector<std::size_t> previous(b.size() + 1);
    std::vector<std::size_t> current(b.size() + 1);
    std::iota(previous.begin(), previous.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t substitution = previous[j - 1] + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        std::swap(previous, current);
    }
    // After the swap the finished row is in `previous`, which also gives the right answer, b's
    // length, for an empty `a`.
    return previous[b.size()];
}

}  // namespace

std::string_view CoreKindName(CoreKind kind) { return kind == CoreKind::Ferrite ? "ferrite" : "iron-powder"; }

std::optional<CoreKind> CoreKindFromName(std::string_view name) {
    if (SameName(name, "ferrite")) return CoreKind::Ferrite;
    if (SameName(name, "iron-powder")) return CoreKind::IronPowder;
    return std::nullopt;
}

const Core* FindCore(std::string_view name) {
    const auto cores = Cores();
    const auto found = std::find_if(cores.begin(), cores.end(), [&](const Core& c) { return SameName(c.name, name); });
    return found == cores.end() ? nullptr : &*found;
}

std::vector<std::string_view> NearestCoreNames(std::string_view name, std::size_t count) {
    struct Candidate {
        std::size_t distance;
        std::size_t index;
    };
    const auto cores = Cores();
    std::vector<Candidate> candidates;
    candidates.reserve(cores.size());
    for (std::size_t i = 0; i < cores.size(); ++i) candidates.push_back({EditDistance(name, cores[i].name), i});
    // Keeps the sort within range when more names are asked for than exist.
    const std::size_t kept = std::min(count, candidates.size());
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(kept), candidates.end(),
                      [](const Candidate& a, const Candidate& b) {
                          // The index breaks ties because `std::partial_sort` does not keep the
                          // order of equal elements.
                          return a.distance != b.distance ? a.distance < b.distance : a.index < b.index;
                      });
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < kept; ++i) names.push_back(cores[candidates[i].index].name);
    return names;
}

const Material* FindMaterial(std::string_view name) {
    const auto materials = Materials();
    const auto found =
        std::find_if(materials.begin(), materials.end(), [&](const Material& m) { return SameName(m.name, name); });
    return found == materials.end() ? nullptr : &*found;
}

const Material& MaterialOf(const Core& core) { return *FindMaterial(core.material); }

// Takes the first unbroken run of the material's points, so it depends on the table being grouped.
// The name is compared exactly here. Without a match both iterators are at the end and the span is
// empty.
std::span<const PermeabilityPoint> PermeabilityOf(const Material& material) {
    const auto points = PermeabilityPoints();
    const auto same = [&](const PermeabilityPoint& p) { return p.material == material.name; };
    const auto first = std::find_if(points.begin(), points.end(), same);
    const auto last = std::find_if_not(first, points.end(), same);
    return {first, last};
}

std::vector<const Core*> SelectCores(std::string_view material, std::optional<CoreKind> kind) {
    std::vector<const Core*> selected;
    for (const Core& core : Cores())
        if ((material.empty() || SameName(core.material, material)) && (!kind || core.kind == *kind))
            selected.push_back(&core);
    return selected;
}

}  // namespace orben
