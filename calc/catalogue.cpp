/*
 * Looks up cores and material revisions in the compiled-in tables and derives from them the
 * figures a check needs. Names are compared through one normal form, the key from LabelKeyOf:
 * FindToroid tries the catalogue by binary search, then the measured cores, and NearestToroidNames
 * ranks both by edit distance. For a found core, ModelRevision lets ChooseRevision pick the data
 * and then refuses a ferrite without a permeability table. The remaining functions give AL,
 * tolerance, saturation and surface, the first three with a fallback where a figure is missing.
 */
#include "calc/catalogue.hpp"

#include <algorithm>
#include <numbers>
#include <numeric>
#include <string>

#include "calc/measured_core.hpp"

namespace orben {

namespace {

constexpr double kMu0 = 4e-7 * std::numbers::pi;  // H/m
// Where the maker gives no AL tolerance.
constexpr double kFerriteTolerance = 0.20;
constexpr double kIronPowderTolerance = 0.05;

// Levenshtein distance.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    // Two rows are enough: previous holds the distances from the first i - 1 characters of a to
    // every prefix of b, current those from the first i.
    std::vector<std::size_t> previous(b.size() + 1);
    std::vector<std::size_t> current(b.size() + 1);
    std::iota(previous.begin(), previous.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        // The finished row is now previous, so the result is read there, also for an empty a,
        // where it is b's length.
        std::swap(previous, current);
    }
    return previous[b.size()];
}

std::string RevisionList(std::string_view material) {
    std::string list;
    for (const MaterialRevision* r : RevisionsOf(material)) {
        if (!list.empty()) list += ", ";
        list += r->revision;
    }
    return list;
}

}  // namespace

std::string_view MakerName(Maker maker) {
    switch (maker) {
        case Maker::FairRite: return "Fair-Rite";
        case Maker::Amidon: return "Amidon";
        case Maker::Micrometals: return "Micrometals";
    }
    return "Fair-Rite";
}

std::string_view MaterialKindName(MaterialKind kind) {
    return kind == MaterialKind::Ferrite ? "ferrite" : "iron-powder";
}

std::string LabelKeyOf(std::string_view label) {
    std::string key;
    key.reserve(label.size());
    for (const char c : label) {
        if (c == ' ' || c == '\t') continue;
        // Only ASCII letters change, whatever the locale; hyphens stay, so "FT 240-43" gives
        // "ft240-43", which differs from "ft-240-43".
        key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}

const ToroidCore* FindToroid(std::string_view nameOrAlias) {
    // The catalogue goes first, so a measured core with a catalogue label as its name is not
    // reached here.
    if (const ToroidCore* core = FindCatalogueToroid(nameOrAlias)) return core;
    return FindMeasuredToroid(nameOrAlias);
}

const ToroidCore* FindCatalogueToroid(std::string_view nameOrAlias) {
    const std::string key = LabelKeyOf(nameOrAlias);
    const auto labels = CoreLabels();
    const auto found = std::lower_bound(labels.begin(), labels.end(), key,
                                        [](const CoreLabel& label, const std::string& k) { return label.key < k; });
    // lower_bound stops at the first key not less than the wanted one, which may be a different
    // label; hence the comparison.
    if (found == labels.end() || found->key != key) return nullptr;
    return &ToroidCores()[found->core];
}

std::vector<std::string_view> NearestToroidNames(std::string_view nameOrAlias, std::size_t count) {
    const std::string key = LabelKeyOf(nameOrAlias);
    const auto cores = ToroidCores();
    const std::vector<const ToroidCore*> measured = MeasuredToroids();
    // Starts at the largest value, so that the minimum over a core's name and aliases replaces it.
    std::vector<std::size_t> distance(cores.size(), static_cast<std::size_t>(-1));
    for (const CoreLabel& label : CoreLabels())
        distance[label.core] = std::min(distance[label.core], EditDistance(key, label.key));
    // Measured cores take the indices from cores.size() on; nameAt relies on this order.
    for (const ToroidCore* core : measured) distance.push_back(EditDistance(key, LabelKeyOf(core->name)));
    const auto nameAt = [&](std::size_t i) {
        return i < cores.size() ? cores[i].name : measured[i - cores.size()]->name;
    };
    std::vector<std::size_t> order(distance.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const std::size_t kept = std::min(count, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(kept), order.end(),
                      [&](std::size_t a, std::size_t b) {
                          // partial_sort does not keep the order of equals, so the index decides
                          // ties.
                          return distance[a] != distance[b] ? distance[a] < distance[b] : a < b;
                      });
    std::vector<std::string_view> names;
    names.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) names.push_back(nameAt(order[i]));
    return names;
}

std::vector<const MaterialRevision*> RevisionsOf(std::string_view material) {
    std::vector<const MaterialRevision*> revisions;
    // By reference, since the pointers kept must lead to the table's entries and not to a loop
    // copy.
    for (const MaterialRevision& r : MaterialRevisions())
        if (r.material == material) revisions.push_back(&r);
    return revisions;
}

Result<const MaterialRevision*> ChooseRevision(const ToroidCore& core, std::string_view revision) {
    const std::string wanted = LabelKeyOf(revision);
    if (wanted.empty()) return core.revision;
    // Comes before the search by material, so that a measured core never takes a revision from the
    // makers' tables.
    if (MeasurementOf(core) != nullptr) {
        if (wanted == LabelKeyOf(core.revision->revision)) return core.revision;
        return Failure{std::string(core.name) + " ist gemessen und hat nur die eigene Messung (" +
                       std::string(core.revision->revision) + "), keine Revision " + std::string(revision)};
    }
    for (const MaterialRevision* r : RevisionsOf(core.material))
        if (LabelKeyOf(r->revision) == wanted) return r;
    // Reached only when the core's own material lacks the revision; this search serves to name the
    // material it belongs to.
    for (const MaterialRevision& r : MaterialRevisions())
        if (LabelKeyOf(r.revision) == wanted)
            return Failure{"Die Revision " + std::string(r.revision) + " gehört zu Material " +
                           std::string(r.material) + ", " + std::string(core.name) + " ist aus Material " +
                           std::string(core.material) + " (" + RevisionList(core.material) + ")"};
    return Failure{"Material " + std::string(core.material) + " hat keine Revision " + std::string(revision) + " (" +
                   RevisionList(core.material) + ")"};
}

ModelSupport SupportOf(const MaterialRevision& revision) {
    return revision.kind == MaterialKind::Ferrite && revision.permeability.empty() ? ModelSupport::NoPermeabilityTable
                                                                                    : ModelSupport::Checkable;
}

Result<const MaterialRevision*> ModelRevision(const ToroidCore& core, std::string_view revision) {
    Result<const MaterialRevision*> chosen = ChooseRevision(core, revision);
    // The failure test must come first, as ** does not check; a refusal from ChooseRevision passes
    // through unchanged.
    if (chosen && SupportOf(**chosen) == ModelSupport::NoPermeabilityTable)
        return Failure{"Für Material " + std::string((*chosen)->material) + " (" + std::string(core.name) +
                       ") ist keine Permeabilitätstabelle veröffentlicht: AL und Größe stehen fest, Impedanz, "
                       "Verlust und Erwärmung nicht. Eine gemessene Wicklung gibt die Werte."};
    return chosen;
}

InductanceFactor AlOf(const ToroidCore& core) {
    if (core.alPublished) return {*core.alPublished, false};
    // mm² and mm become m² and m, and 1e9 turns henry into nanohenry: µi 800, Ae 100 mm² and le
    // 100 mm give about 1005 nH.
    return {1e9 * kMu0 * core.revision->muInitial * (core.ae * 1e-6) / (core.le * 1e-3), true};
}

double ToleranceOf(const ToroidCore& core) {
    if (core.alTolerancePct) return *core.alTolerancePct / 100;
    return core.kind == MaterialKind::Ferrite ? kFerriteTolerance : kIronPowderTolerance;
}

double SaturationOf(const MaterialRevision& revision) {
    // The data generator refuses a material without either figure.
    return revision.bsat100Gauss.value_or(revision.bsat25Gauss.value_or(0));
}

double RingSurface(const RingSize& ring) {
    const double pi = std::numbers::pi;
    // Both ring faces, then the outer and inner walls; 100 turns mm² into cm². OD 20, ID 10 and
    // height 10 give 471 + 942 mm², about 14.1 cm².
    return (pi / 2 * (ring.od * ring.od - ring.id * ring.id) + pi * (ring.od + ring.id) * ring.height) / 100;
}

// A stack counts as one tall ring, so the faces between its cores add no surface.
double SurfaceOf(const ToroidCore& core) { return RingSurface({core.od, core.id, core.height}); }

}  // namespace orben
