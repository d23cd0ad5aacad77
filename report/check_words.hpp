// The words the core pages share: the turns, the transmit modes, the duty,
// the verdict's word with its reasons, the legends of the weakest core and
// the guideline, and the self-resonance line, in the language in use
// (texts/check_texts.hpp). Composed in UTF-8; the screen takes them through
// ScreenBytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/core_model.hpp"
#include "report/forms.hpp"

namespace orben {

// "3 Windungen", "1 Windung" ("3 turns", "1 turn").
std::string TurnsText(int turns);

// ---------------------------------------------------------------- modes and duty

// "key", "ssb", "cw", "ft8", "ft4", "rtty", "am", "fm": the option's words
// and the JSON's.
std::string_view ModeName(TransmitMode mode);
// The mode a word names, case ignored; none for another word.
std::optional<TransmitMode> ModeNamed(std::string_view word);
// "key|ssb|cw|ft8|ft4|rtty|am|fm".
std::string ModeNameList();
// "Dauerträger" (English "key-down"), "SSB", "CW", "FT8", "FT4", "RTTY", "AM" and "FM".
std::string_view ModeText(TransmitMode mode);

// How the duty was given: by a mode, or as a number.
struct DutyChoice {
    std::optional<TransmitMode> mode;  // none: typed
    double duty = 1;                   // the factor, 0 < d ≤ 1
};
// Text: "Dauerträger (Tastverhältnis 100 %)", "FT8 (Tastverhältnis 42 %)",
// "Tastverhältnis 50 %"; screen: "Dauerträger (100 %)", "Tastv. 50 %".
std::string DutyText(const DutyChoice& choice, Form form);

// ---------------------------------------------------------------- the verdict

// The verdict's word as every output shows it: "gut", "warm", "knapp",
// "heiß", "schlecht" (the model's VerdictWordText), in English "good",
// "warm", "tight", "hot", "bad".
std::string_view ShownVerdictWord(VerdictWord word);
// The reasons in words: "trägt nicht", "Curie", "Sättigung", "Wärme",
// "Anpassung", "Fluss".
std::string_view ReasonText(Reason reason);
// The word and the reasons that give it: "heiß: Curie, Wärme", "gut". In
// the text the reasons of a lower level follow in brackets ("heiß: Curie,
// Wärme (Anpassung)"); the screen leaves them out.
std::string VerdictText(const CoreVerdict& verdict, Form form);
// The screen's words in at most `width` characters: the reasons that give
// the word, shortened where they do not fit ("trägt n.", "Sätt.", "Anp."),
// and as many as fit with the count of the rest ("heiß: trägt n.+3") where
// even that is too long.
std::string VerdictText(const CoreVerdict& verdict, std::size_t width);
// {"curie": "bad", "heat": "bad", "match": "warn"}: every reason that holds,
// with its level, in the order of kReasons.
std::string ReasonsJson(const CoreVerdict& verdict);
// "passt in eine Lage", "passt nicht in eine Lage" ("fits in one layer",
// "does not fit in one layer").
std::string_view OneLayerText(bool fits);

// ---------------------------------------------------------------- the self-resonance

// What the self-resonance line tells.
struct SelfResonanceFacts {
    CapacitanceSource source = CapacitanceSource::Estimate;
    double capacitancePf = kDefaultSelfCapacitancePf;
    double measuredMhz = 0;              // FromResonance: the self-resonance given
    std::optional<double> nominalMhz;    // none: no self-resonance in 0.1–1000 MHz
    std::optional<double> worstMhz;      // the weakest core the maker may ship
};
// "Eigenresonanz 39.6 MHz (schwächster Kern 44.9 MHz), C_s 1.5 pF geschätzt";
// the text says where a C_s from a self-resonance comes from
// ("C_s 1.45 pF aus der gemessenen Eigenresonanz 13 MHz"), the screen
// shortly ("Cs 1.45 pF gemessen").
std::string SelfResonanceLine(const SelfResonanceFacts& facts, Form form);
// "estimate", "given", "resonance": the JSON's names of the C_s sources.
std::string_view CapacitanceSourceName(CapacitanceSource source);

}  // namespace orben
