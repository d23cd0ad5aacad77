/*
 * Turns a typed choice of bands into rows of name and frequency, and builds the rows of a design's
 * check. A choice is stripped of blanks, split at commas, resolved to table indices and collected
 * as flags, which are then read out in table order. One index serves both kAmateurBands and
 * kBandEdges, as the second is built from the first entry by entry.
 */
#include "calc/bands.hpp"

#include <algorithm>
#include <optional>

namespace orben {

namespace {

// "40 m" as a text names it: "40".
std::string_view ShortName(std::string_view name) { return name.substr(0, name.find(' ')); }

std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    for (const char c : text)
        if (c != ' ' && c != '\t') kept += c;
    return kept;
}

// The index of the band a word names ("40", "40m", "40M"), or none.
std::optional<std::size_t> BandIndex(std::string word) {
    // Only one trailing letter goes: "40mm" becomes "40m" and matches no band.
    if (!word.empty() && (word.back() == 'm' || word.back() == 'M')) word.pop_back();
    for (std::size_t i = 0; i < kAmateurBands.size(); ++i)
        if (ShortName(kAmateurBands[i].name) == word) return i;
    return std::nullopt;
}

}  // namespace

std::string BandNameList() {
    std::string list;
    for (const AmateurBand& band : kAmateurBands) list += (list.empty() ? "" : ", ") + std::string(ShortName(band.name));
    return list;
}

Result<std::vector<BandFrequency>> BandsNamed(std::string_view text) {
    const std::string all = WithoutBlanks(text);
    // Flags rather than a list, so that overlapping items such as "80-40,40" yield each band once.
    std::array<bool, kAmateurBands.size()> chosen{};
    const auto refused = [&](const std::string& item) {
        return Failure{(item.empty() ? "Ein Eintrag in '" + std::string(text) + "' ist leer"
                                     : "Kein Band '" + item + "'") +
                       " (Bänder: " + BandNameList() + "; eine Folge wie 80-10 oder eine Liste wie 80,40,20)"};
    };
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = all.find(',', start);
        const std::string item = all.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t dash = item.find('-');
        // Only the first dash splits: "80-40-20" leaves "40-20" as the last name, which no band
        // has.
        const std::string first = item.substr(0, dash);
        const std::string last = dash == std::string::npos ? first : item.substr(dash + 1);
        const auto from = BandIndex(first);
        const auto to = BandIndex(last);
        if (item.empty()) return refused(item);
        if (!from) return refused(first.empty() ? item : first);
        if (!to) return refused(last.empty() ? item : last);
        // "80-40" and "40-80" both run over indices 1 to 3, so 60 m is included.
        for (std::size_t i = std::min(*from, *to); i <= std::max(*from, *to); ++i) chosen[i] = true;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    std::vector<BandFrequency> bands;
    for (std::size_t i = 0; i < chosen.size(); ++i)
        if (chosen[i]) bands.push_back(kBandEdges[i]);
    return bands;
}

std::vector<BandFrequency> FromLowestFrequency(double lowestMhz) {
    std::vector<BandFrequency> rows = {{"fmin", lowestMhz}};
    for (const BandFrequency& band : kBandEdges)
        if (band.frequency > lowestMhz) rows.push_back(band);
    return rows;
}

}  // namespace orben
