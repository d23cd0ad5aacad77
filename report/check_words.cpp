#include "report/check_words.hpp"

#include <array>
#include <vector>

#include "base/json.hpp"
#include "report/figures.hpp"

namespace orben {

namespace {

struct ModeWords {
    TransmitMode mode;
    std::string_view name;
    std::string_view text;
};
constexpr std::array<ModeWords, kTransmitModes.size()> kModeWords = {{
    {TransmitMode::Key, "key", "Dauerträger"},
    {TransmitMode::Ssb, "ssb", "SSB"},
    {TransmitMode::Cw, "cw", "CW"},
    {TransmitMode::Ft8, "ft8", "FT8"},
    {TransmitMode::Ft4, "ft4", "FT4"},
    {TransmitMode::Rtty, "rtty", "RTTY"},
    {TransmitMode::Am, "am", "AM"},
    {TransmitMode::Fm, "fm", "FM"},
}};

const ModeWords& WordsOf(TransmitMode mode) {
    for (const ModeWords& words : kModeWords)
        if (words.mode == mode) return words;
    return kModeWords.front();
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string PerCent(double duty) { return BoundedFigure(duty * 100, {3, 1, 100}) + " %"; }

}  // namespace

std::string TurnsText(int turns) { return std::to_string(turns) + (turns == 1 ? " Windung" : " Windungen"); }

std::string_view OneLayerText(bool fits) { return fits ? "passt in eine Lage" : "passt nicht in eine Lage"; }

std::string_view ModeName(TransmitMode mode) { return WordsOf(mode).name; }

std::optional<TransmitMode> ModeNamed(std::string_view word) {
    for (const ModeWords& words : kModeWords) {
        if (words.name.size() != word.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < word.size(); ++i) same = same && Lower(word[i]) == words.name[i];
        if (same) return words.mode;
    }
    return std::nullopt;
}

std::string ModeNameList() {
    std::string list;
    for (const ModeWords& words : kModeWords) list += (list.empty() ? "" : "|") + std::string(words.name);
    return list;
}

std::string_view ModeText(TransmitMode mode) { return WordsOf(mode).text; }

std::string DutyText(const DutyChoice& choice, Form form) {
    const std::string share = PerCent(choice.duty);
    if (form == Form::Screen) {
        if (!choice.mode) return "Tastv. " + share;
        return std::string(ModeText(*choice.mode)) + " (" + share + ")";
    }
    if (!choice.mode) return "Tastverhältnis " + share;
    return std::string(ModeText(*choice.mode)) + " (Tastverhältnis " + share + ")";
}

std::string_view ReasonText(Reason reason) {
    switch (reason) {
        case Reason::Carry: return "trägt nicht";
        case Reason::Curie: return "Curie";
        case Reason::Saturation: return "Sättigung";
        case Reason::Heat: return "Wärme";
        case Reason::Match: return "Anpassung";
        case Reason::Flux: return "Fluss";
    }
    return "trägt nicht";
}

std::string VerdictText(const CoreVerdict& verdict, Form form) {
    std::string atLevel;
    std::string below;
    for (const Reason reason : kReasons) {
        const Level level = verdict.Of(reason);
        if (level == Level::Ok) continue;
        std::string& into = level == verdict.level ? atLevel : below;
        into += (into.empty() ? "" : ", ") + std::string(ReasonText(reason));
    }
    std::string text(VerdictWordText(verdict.word));
    if (!atLevel.empty()) text += ": " + atLevel;
    if (form == Form::Text && !below.empty()) text += " (" + below + ")";
    return text;
}

std::string VerdictText(const CoreVerdict& verdict, std::size_t width) {
    std::string full = VerdictText(verdict, Form::Screen);
    if (TextWidth(full) <= width) return full;
    const auto shortText = [](Reason reason) -> std::string_view {
        switch (reason) {
            case Reason::Carry: return "trägt n.";
            case Reason::Saturation: return "Sätt.";
            case Reason::Match: return "Anp.";
            case Reason::Curie:
            case Reason::Heat:
            case Reason::Flux: break;
        }
        return ReasonText(reason);
    };
    std::vector<std::string_view> reasons;
    for (const Reason reason : kReasons)
        if (verdict.level != Level::Ok && verdict.Of(reason) == verdict.level) reasons.push_back(shortText(reason));
    const std::string word(VerdictWordText(verdict.word));
    // As many reasons as fit, with the count of those left out.
    for (std::size_t kept = reasons.size();; --kept) {
        std::string text = word + ":";
        for (std::size_t i = 0; i < kept; ++i) text += (i == 0 ? " " : ",") + std::string(reasons[i]);
        if (kept < reasons.size()) text += "+" + std::to_string(reasons.size() - kept);
        if (TextWidth(text) <= width || kept == 0) return text;
    }
}

std::string ReasonsJson(const CoreVerdict& verdict) {
    JsonObject reasons;
    for (const Reason reason : kReasons)
        if (verdict.Of(reason) != Level::Ok) reasons.String(ReasonName(reason), LevelName(verdict.Of(reason)));
    return reasons.Text();
}

std::string SelfResonanceLine(const SelfResonanceFacts& facts, Form form) {
    using figures::kMegahertz;
    std::string line = facts.nominalMhz ? "Eigenresonanz " + BoundedFigure(*facts.nominalMhz, kMegahertz) + " MHz"
                                        : "keine Eigenresonanz von 0.1 bis 1000 MHz";
    if (facts.nominalMhz || facts.worstMhz)
        line += " (schwächster Kern " +
                (facts.worstMhz ? BoundedFigure(*facts.worstMhz, kMegahertz) + " MHz" : std::string("keine")) + ")";
    // The screen's cells leave no room below the line for an underscore.
    line += (form == Form::Screen ? ", Cs " : ", C_s ") + BoundedFigure(facts.capacitancePf, figures::kPicofarad) +
            " pF ";
    switch (facts.source) {
        case CapacitanceSource::Estimate: line += "geschätzt"; break;
        case CapacitanceSource::Given: line += "angegeben"; break;
        case CapacitanceSource::FromResonance:
            line += form == Form::Screen ? "gemessen"
                                         : "aus der gemessenen Eigenresonanz " +
                                               BoundedFigure(facts.measuredMhz, kGivenFigure) + " MHz";
            break;
    }
    return line;
}

std::string_view CapacitanceSourceName(CapacitanceSource source) {
    switch (source) {
        case CapacitanceSource::Estimate: return "estimate";
        case CapacitanceSource::Given: return "given";
        case CapacitanceSource::FromResonance: return "resonance";
    }
    return "estimate";
}

}  // namespace orben
