/*
 * Turns transmit modes, duty, verdicts and the self-resonance into short phrases for the text, the
 * screen and the JSON. One table ties each transmit mode to its option word and its shown word, so
 * parsing, listing and display read the same rows. The verdict functions walk kReasons from front
 * to back, which gives text, screen and JSON one common order of reasons. No state is kept between
 * calls: a shown phrase depends on the arguments and on the language that Tr reads.
 */
#include "report/check_words.hpp"

#include <array>
#include <vector>

#include "base/json.hpp"
#include "report/figures.hpp"
#include "texts/check_texts.hpp"

namespace orben {

namespace {

using namespace check_texts;

struct ModeWords {
    TransmitMode mode;
    std::string_view name;
    const Text* text;  // none: `same` in every language
    std::string_view same;
};
// A mode added to kTransmitModes needs its row here. A row too many does not compile, but a
// missing one leaves a zeroed row at the end, whose empty name an empty word would match in
// ModeNamed.
constexpr std::array<ModeWords, kTransmitModes.size()> kModeWords = {{
    {TransmitMode::Key, "key", &kKeyDown, ""},
    {TransmitMode::Ssb, "ssb", nullptr, "SSB"},
    {TransmitMode::Cw, "cw", nullptr, "CW"},
    {TransmitMode::Ft8, "ft8", nullptr, "FT8"},
    {TransmitMode::Ft4, "ft4", nullptr, "FT4"},
    {TransmitMode::Rtty, "rtty", nullptr, "RTTY"},
    {TransmitMode::Am, "am", nullptr, "AM"},
    {TransmitMode::Fm, "fm", nullptr, "FM"},
}};

const ModeWords& WordsOf(TransmitMode mode) {
    for (const ModeWords& words : kModeWords)
        if (words.mode == mode) return words;
    // A value without a row gets the first one, so callers can use the reference without a check.
    return kModeWords.front();
}

// Works on ASCII letters alone and ignores the locale; the bytes of a UTF-8 character pass through
// unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string PerCent(double duty) { return BoundedFigure(duty * 100, {3, 1, 100}) + " %"; }

}  // namespace

// The singular is for exactly 1, so 0 takes the plural. No blank is added here: it has to come
// with the catalogue's word.
std::string TurnsText(int turns) { return std::to_string(turns) + TrString(turns == 1 ? kTurn : kTurns); }

std::string_view OneLayerText(bool fits) { return Tr(fits ? kFitsOneLayer : kFitsNotOneLayer); }

std::string_view ModeName(TransmitMode mode) { return WordsOf(mode).name; }

std::optional<TransmitMode> ModeNamed(std::string_view word) {
    for (const ModeWords& words : kModeWords) {
        // Equal lengths come first, so the index below stays inside both words and "ft" cannot
        // match "ft8". Only the typed word is lowered, which is why the table's names have to be
        // in lower case.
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

std::string_view ModeText(TransmitMode mode) {
    const ModeWords& words = WordsOf(mode);
    return words.text != nullptr ? Tr(*words.text) : words.same;
}

std::string DutyText(const DutyChoice& choice, Form form) {
    const std::string share = PerCent(choice.duty);
    if (form == Form::Screen) {
        if (!choice.mode) return TrString(kDutyShort) + share;
        return std::string(ModeText(*choice.mode)) + " (" + share + ")";
    }
    if (!choice.mode) return TrString(kDutyWord) + share;
    return std::string(ModeText(*choice.mode)) + " (" + TrString(kDutyWord) + share + ")";
}

std::string_view ReasonText(Reason reason) {
    switch (reason) {
        case Reason::Carry: return Tr(kCarry);
        case Reason::Curie: return Tr(kCurie);
        case Reason::Saturation: return Tr(kSaturation);
        case Reason::Heat: return Tr(kHeat);
        case Reason::Match: return Tr(kMatch);
        case Reason::Flux: return Tr(kFlux);
    }
    // Reached only by a value that is none of the enumerators; without this return the function
    // would run off its end.
    return Tr(kCarry);
}

std::string_view ShownVerdictWord(VerdictWord word) {
    switch (word) {
        case VerdictWord::Gut: return Tr(kGood);
        case VerdictWord::Warm: return Tr(kWarm);
        case VerdictWord::Knapp: return Tr(kTight);
        case VerdictWord::Heiss: return Tr(kHot);
        case VerdictWord::Schlecht: return Tr(kBad);
    }
    return Tr(kGood);
}

std::string VerdictText(const CoreVerdict& verdict, Form form) {
    std::string atLevel;
    std::string below;
    for (const Reason reason : kReasons) {
        const Level level = verdict.Of(reason);
        if (level == Level::Ok) continue;
        // One pass fills two lists: what stands at the verdict's own level explains the word, and
        // every other reason that is not Ok goes to the list for the brackets.
        std::string& into = level == verdict.level ? atLevel : below;
        into += (into.empty() ? "" : ", ") + std::string(ReasonText(reason));
    }
    std::string text(ShownVerdictWord(verdict.word));
    if (!atLevel.empty()) text += ": " + atLevel;
    if (form == Form::Text && !below.empty()) text += " (" + below + ")";
    return text;
}

std::string VerdictText(const CoreVerdict& verdict, std::size_t width) {
    // Three attempts, each shorter than the one before: the full words, then the short ones with a
    // bare comma between them, then fewer and fewer of those.
    std::string full = VerdictText(verdict, Form::Screen);
    if (TextWidth(full) <= width) return full;
    const auto shortText = [](Reason reason) -> std::string_view {
        switch (reason) {
            case Reason::Carry: return Tr(kCarryShort);
            case Reason::Saturation: return Tr(kSaturationShort);
            case Reason::Match: return Tr(kMatchShort);
            case Reason::Curie:
            case Reason::Heat:
            case Reason::Flux: break;
        }
        return ReasonText(reason);
    };
    std::vector<std::string_view> reasons;
    // The test for Ok matters: with a verdict at Ok, each reason that is Ok too would equal its
    // level and be listed as a cause.
    for (const Reason reason : kReasons)
        if (verdict.level != Level::Ok && verdict.Of(reason) == verdict.level) reasons.push_back(shortText(reason));
    const std::string word(ShownVerdictWord(verdict.word));
    // As many reasons as fit, with the count of those left out.
    for (std::size_t kept = reasons.size();; --kept) {
        std::string text = word + ":";
        for (std::size_t i = 0; i < kept; ++i) text += (i == 0 ? " " : ",") + std::string(reasons[i]);
        // With three reasons and one kept, "+2" follows it. Reasons are dropped from the end, so
        // the first ones in kReasons stay longest.
        if (kept < reasons.size()) text += "+" + std::to_string(reasons.size() - kept);
        // `kept` is unsigned, so the loop has to end at 0, before --kept would wrap round to a
        // huge count.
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
    std::string line = facts.nominalMhz
                           ? TrString(kSelfResonance) + BoundedFigure(*facts.nominalMhz, kMegahertz) + " MHz"
                           : TrString(kNoSelfResonance);
    // The bracket appears when at least one of the two frequencies exists, and a missing worst one
    // is then named as none. Its closing half is added here, so the opening half has to be part of
    // the kWeakestCore text.
    if (facts.nominalMhz || facts.worstMhz)
        line += TrString(kWeakestCore) +
                (facts.worstMhz ? BoundedFigure(*facts.worstMhz, kMegahertz) + " MHz" : TrString(kNone)) + ")";
    // The screen's cells leave no room below the line for an underscore.
    line += (form == Form::Screen ? ", Cs " : ", C_s ") + BoundedFigure(facts.capacitancePf, figures::kPicofarad) +
            " pF ";
    switch (facts.source) {
        case CapacitanceSource::Estimate: line += Tr(kEstimated); break;
        case CapacitanceSource::Given: line += Tr(kGiven); break;
        case CapacitanceSource::FromResonance:
            line += form == Form::Screen
                        ? TrString(kMeasured)
                        : TrString(kFromMeasuredResonance) + BoundedFigure(facts.measuredMhz, kGivenFigure) + " MHz";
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
