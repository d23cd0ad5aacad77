// The ranking of the cores for a job as every output shows it: the text of
// `orben calc rank`, its JSON and its picture, and the lines of the ranking
// page. One list of columns says what a ranked core's row holds; the text
// table, the JSON rows and the screen lines are all drawn from it, and the
// lines around the table are each written once here.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/json.hpp"
#include "base/result.hpp"
#include "calc/bands.hpp"
#include "calc/rank.hpp"
#include "report/check_report.hpp"
#include "report/check_words.hpp"
#include "report/forms.hpp"
#include "report/text_table.hpp"
#include "texts/text.hpp"

namespace orben {

// What was ranked: the job with its values, the frequencies by name and how
// the duty was given.
struct RankSetup {
    RankInput input;  // its frequenciesMhz are the bands' frequencies
    std::vector<BandFrequency> bands;
    DutyChoice duty;
    bool singleFrequency = false;  // one frequency (--f) rather than bands
};

// The frequencies of the bands, for RankInput.
std::vector<double> FrequenciesOf(std::span<const BandFrequency> bands);

// "transformer", "choke", "winding"; "loss", "rise", "size": the option's
// words and the JSON's.
std::string_view JobName(RankJob job);
std::optional<RankJob> JobNamed(std::string_view word);
std::string_view CriterionName(RankCriterion criterion);
std::optional<RankCriterion> CriterionNamed(std::string_view word);
// "Übertrager", "Drossel", "Wicklung"; "nach Verlust", "nach Erwärmung", "nach
// Größe": in the language in use.
std::string_view JobText(RankJob job);
std::string_view CriterionText(RankCriterion criterion);

// ---------------------------------------------------------------- the column model

// A ranked core's design as its job's own report holds it, whose column
// model words the row's figures as that job's command prints them: the
// check's for a winding across R.
using JobReport = std::variant<std::monostate, CheckReport>;
JobReport JobReportOf(const RankSetup& setup, const RankedCore& core);

// One ranked core's row as the columns read it.
struct RankRow {
    const RankSetup& setup;
    const RankedCore& core;
    std::size_t place;  // 1 for the best
    const JobReport& report;
};

// Which jobs show a column, or take an option: these or-ed together.
inline constexpr unsigned kTransformerJob = 1u << 0;
inline constexpr unsigned kChokeJob = 1u << 1;
inline constexpr unsigned kWindingJob = 1u << 2;
inline constexpr unsigned kEveryJob = kTransformerJob | kChokeJob | kWindingJob;
bool ShowsJob(unsigned jobs, RankJob job);

// A column's heading in the language in use (UTF-8); empty where there is none.
struct ColumnHeading {
    const Text* text = nullptr;
    std::string_view Shown() const { return text != nullptr ? Tr(*text) : std::string_view{}; }
    operator std::string_view() const { return Shown(); }  // NOLINT(google-explicit-constructor)
};

struct RankColumn {
    ColumnHeading heading;        // the text table's
    ColumnHeading screenHeading;  // the page's; none: the text's
    std::size_t screenWidth;         // 0: not on the page
    Align align;
    unsigned jobs;
    // The cell: the text's figures and words, or the page's (UTF-8 either way).
    std::string (*cell)(const RankRow& row, Form form);
    // Its members in a JSON row.
    void (*json)(JsonObject& into, const RankRow& row);
};

// Every column, in the order of the text table and the page.
std::span<const RankColumn> RankColumns();

// Why the ranking refuses its input, in words: "Keine Frequenz gewählt".
std::string RankInputErrorText(const RankInputError& error);
// RankCatalogue with its refusal in words.
Result<Ranking> RankCores(const RankInput& input);

// Why a core has no design, in words: "zu groß: AD 61 mm über 40 mm",
// "keine Permeabilitätstabelle für Material Amidon-43: messen", "60
// Windungen erreichen 1000 Ω nicht (höchstens 870 Ω bei 7 MHz)", or the
// design's own message. The screen's is shorter where it can be ("60 Wdg.
// erreichen 1000 Ω nicht (max. 870 Ω bei 7 MHz)").
std::string UnrankedText(const RankSetup& setup, const UnrankedCore& core, Form form = Form::Text);
// "noPermeabilityTable", "tooLarge", "noTurns", "refused".
std::string_view RefusalName(RankRefusal reason);

// ---------------------------------------------------------------- the lines around the table

// "Übertrager 1:49 (Spartrafo) an 50 Ω, 100 W, FT8 (Tastverhältnis 42 %)" and
// the like: the job and its values (UTF-8; the screen shortens the duty).
std::string JobLine(const RankSetup& setup, Form form);
// "80 m bis 10 m, Umgebung 25 °C, AD bis 40 mm, Material 43, 61, 1 bis 2
// Kerne, nach Verlust": the frequencies, the limits and the order.
std::string LimitsLine(const RankSetup& setup, Form form);
// "108 Kerne versucht: 99 in der Rangliste, 9 ohne Entwurf".
std::string CountLine(const Ranking& ranking);

// ---------------------------------------------------------------- the forms

std::vector<std::string> RankText(const RankSetup& setup, const Ranking& ranking);
std::string RankJson(const RankSetup& setup, const Ranking& ranking);
// The criterion's figure of every ranked core as a bar in its verdict's
// colour, best at the top, with its turns and worst band.
std::string RankPicture(const RankSetup& setup, const Ranking& ranking);

// The ranking page's lines (CP437): the heading over the list and one entry
// per core, the ranked ones first, then those without a design; each entry
// within the list's width, cut only between words.
inline constexpr std::size_t kRankScreenWidth = 76;
struct RankScreenEntry {
    std::string key;           // the core's name, for the list's search
    std::string text;          // CP437
    const RankedCore* ranked;  // none for a core without a design
};
struct RankScreen {
    std::string jobLine;
    std::string limitsLine;
    std::string countLine;
    std::string heading;
    std::vector<RankScreenEntry> entries;
};
RankScreen RankScreenLines(const RankSetup& setup, const Ranking& ranking);

}  // namespace orben
