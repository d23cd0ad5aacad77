/*
 * Turns a finished core ranking into a text table, a JSON document, an SVG picture and the lines
 * of the page. The column table kColumns drives the text, the JSON and the page: each column holds
 * its headings, its screen width, its jobs and the functions for its cell and its JSON members.
 * For each ranked core the renderers first build a JobReport and then a RankRow with the setup and
 * the place, and the column functions work from that row alone. The picture does not walk the
 * table but calls a few of the same cell functions, so its figures agree with the text. RankCores
 * stands before all this: it runs the catalogue ranking and turns a faulty input into a readable
 * message.
 */
#include "report/rank_report.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/cp437.hpp"
#include "base/decimal_text.hpp"
#include "base/json.hpp"
#include "report/core_report.hpp"
#include "report/figures.hpp"
#include "report/svg_writer.hpp"
#include "texts/rank_texts.hpp"

namespace orben {

namespace {

using namespace rank_texts;

// An option's word, the JSON's name, and the text of one value.
template <class Key>
struct Words {
    // The tables below are searched by this member or by the name; a key may stand in a table
    // once, as the first match wins.
    Key key;
    std::string_view name;
    // A reference, not a copy: the constexpr tables can only hold it because the texts have static
    // storage. The text is looked up through Tr when it is used, not when the table is built.
    const Text& text;
};
// The names serve both ways, for reading a word with JobNamed and for writing it into the JSON, so
// a changed name changes both. The first entry is also what WordsOf falls back on.
constexpr std::array<Words<RankJob>, 3> kJobWords = {{
    {RankJob::Transformer, "transformer", kTransformerJobName},
    {RankJob::Choke, "choke", kChokeJobName},
    {RankJob::Winding, "winding", kWindingJobName},
}};
constexpr std::array<Words<RankCriterion>, 3> kCriterionWords = {{
    {RankCriterion::Loss, "loss", kByLoss},
    {RankCriterion::Rise, "rise", kByRise},
    {RankCriterion::Size, "size", kBySize},
}};

// Looks a key up by a plain search and always returns a reference into the table, which must
// therefore have at least one entry.
template <class Key, std::size_t N>
const Words<Key>& WordsOf(const std::array<Words<Key>, N>& table, Key key) {
    for (const Words<Key>& w : table)
        if (w.key == key) return w;
    // A key without an entry gets the words of the first one, so a new enumerator needs its own
    // line in the table or it is shown as "transformer" or "loss".
    return table.front();
}

// Folds only A to Z, whatever the locale; other bytes, such as those of a UTF-8 letter, pass
// unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The four-iterator form of std::equal also compares the lengths, so "CHOKE" matches "choke" but
// the beginning "cho" does not.
bool SameWord(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// The reverse of WordsOf, but without a fallback: an unknown word gives nothing, and the caller
// has to deal with it.
template <class Key, std::size_t N>
std::optional<Key> NamedIn(const std::array<Words<Key>, N>& table, std::string_view word) {
    for (const Words<Key>& w : table)
        if (SameWord(w.name, word)) return w.key;
    return std::nullopt;
}

using figures::kDecibel;
using figures::kKelvin;
using figures::kOhm;
using figures::kSwr;
using figures::kWatt;
constexpr FigureRange kPicofarads{4, 0, 9999};
constexpr FigureRange kMillimetres{4, 2, 9999};
// Shared by the core column and by the entries of cores without a design, so that the text after
// the name begins at a fixed place in both.
constexpr std::size_t kNameWidth = 12;  // the core's name on the page

// ---------------------------------------------------------------- cells

const TransformerDesign* TransformerOf(const RankRow& row) { return std::get_if<TransformerDesign>(&row.core.design); }

// The worst point is an index into the setup's bands, so the bands must stay in the order in which
// the ranking was worked out. An index past the end gives an empty name.
std::string_view BandOf(const RankRow& row) {
    const std::size_t i = row.core.worst.point;
    return i < row.setup.bands.size() ? row.setup.bands[i].name : std::string_view{};
}

// Places count from 1; the renderers pass the index in the ranking plus one.
std::string PlaceCell(const RankRow& row, Form) { return std::to_string(row.place); }
void PlaceMembers(JsonObject& into, const RankRow& row) { into.Number("rank", static_cast<double>(row.place)); }

std::string CoreCell(const RankRow& row, Form) { return std::string(row.core.core->name); }
// Writes the core as one nested object under "core". Its revision pointer is followed without a
// test, so it has to be set for a ranked core.
void CoreMembers(JsonObject& into, const RankRow& row) {
    const ToroidCore& core = *row.core.core;
    // The ranking takes every core's own revision.
    const std::string_view revision = core.revision->revision;
    into.Raw("core", JsonObject()
                         .String("name", core.name)
                         .String("maker", MakerName(core.maker))
                         .String("partNumber", core.partNumber)
                         .String("material", core.material)
                         .String("revision", revision)
                         .Text());
}

// This column has no JSON function, because CoreMembers already writes the material inside the
// "core" object.
std::string MaterialCell(const RankRow& row, Form) { return std::string(row.core.core->material); }

std::string OdCell(const RankRow& row, Form form) { return Figure(row.core.core->od, form); }
// Height and volume have no column of their own, so they reach the JSON together with the outer
// diameter.
void OdMembers(JsonObject& into, const RankRow& row) {
    into.Number("od", row.core.core->od).Number("height", row.core.core->height).Number("ve", row.core.core->ve);
}

// A transformer shows its turns and the total: 2 turns with a total of 14 read "2:14". The other
// jobs show the one number.
std::string TurnsCell(const RankRow& row, Form) {
    if (row.setup.input.job == RankJob::Transformer)
        return std::to_string(row.core.turns) + ":" + std::to_string(row.core.totalTurns);
    return std::to_string(row.core.turns);
}
void TurnsMembers(JsonObject& into, const RankRow& row) {
    into.Number("turns", row.core.turns);
    // The total is left out, not written as null, for a choke or a winding.
    if (row.setup.input.job == RankJob::Transformer) into.Number("totalTurns", row.core.totalTurns);
}

// A design that is not a transformer's gets the sign for no figure. In practice the column's job
// mask keeps such rows away.
std::string CapacitorCell(const RankRow& row, Form) {
    const TransformerDesign* t = TransformerOf(row);
    return t ? BoundedFigure(t->capacitorPf, kPicofarads) : std::string(kNoFigure);
}
void CapacitorMembers(JsonObject& into, const RankRow& row) {
    if (const TransformerDesign* t = TransformerOf(row)) into.Number("capacitance", t->capacitorPf);
}

// The layers the winding takes on the core's inner edge: its wires (a
// transformer's two windings both) over what one layer holds; none where
// the wire is too thick for the hole.
std::optional<int> LayersOf(const RankRow& row) {
    // The design variant decides where the two numbers come from. If none of the three branches is
    // taken, both stay 0 and the test further down returns nothing.
    const ToroidCore& core = *row.core.core;
    int places = 0;
    int perLayer = 0;
    if (const auto* t = TransformerOf(row)) {
        // With two separate windings the primary's wires are added to the total: a total of 14
        // with a primary of 2 needs 16 places, while an autotransformer with the same numbers
        // needs 14.
        places = t->turns.total + (t->wiring == Wiring::TwoWindings ? t->turns.primary : 0);
        // For a transformer the places per layer are worked out here from the core's size and the
        // wire in the input; the choke and the winding bring theirs along in the design.
        perLayer = WireOf({core.od, core.id, core.height}, 1, row.setup.input.transformer.wireMm).layerPlaces;
    } else if (const auto* c = std::get_if<ChokeDesign>(&row.core.design)) {
        places = c->turns;
        perLayer = c->wire.layerPlaces;
    } else if (const auto* w = std::get_if<CoreCheck>(&row.core.design)) {
        places = w->placesNeeded;
        perLayer = w->wire.layerPlaces;
    }
    // This must come before the division, which would otherwise divide by zero.
    if (perLayer <= 0) return std::nullopt;
    // Rounds up in whole numbers: 25 wires at 12 per layer give (25 + 11) / 12 = 3 layers, and 24
    // wires give 35 / 12 = 2.
    return (places + perLayer - 1) / perLayer;
}

std::string LayersCell(const RankRow& row, Form) {
    const auto layers = LayersOf(row);
    return layers ? std::to_string(*layers) : std::string(kNoFigure);
}
// The member is always present, as null where no layer count exists, so a reader can rely on
// finding it.
void LayersMembers(JsonObject& into, const RankRow& row) {
    if (const auto layers = LayersOf(row))
        into.Number("layers", *layers);
    else
        into.Null("layers");
}

std::string BandCell(const RankRow& row, Form) {
    // With a single given frequency the cell shows that frequency itself instead of a band's name.
    if (row.setup.singleFrequency) return BoundedFigure(row.core.worst.frequencyMhz, kGivenFigure) + " MHz";
    return std::string(BandOf(row));
}
// "f" stands in the place of a band name for a single frequency. The frequency is written in both
// cases, so a reader need not know the band's name.
void BandMembers(JsonObject& into, const RankRow& row) {
    into.String("band", row.setup.singleFrequency ? "f" : BandOf(row)).Number("frequency", row.core.worst.frequencyMhz);
}

// The figure as the job's own command prints it at that band, by its
// column model where the job has one; else in the range of every core page.
std::string OwnCell(const RankRow& row, std::string_view checkKey, Form form, std::optional<double> figure,
                    const FigureRange& range) {
    // Only a winding carries a CheckReport, as JobReportOf makes it; the other jobs hold an empty
    // variant and go on to the plain figure below.
    if (const auto* check = std::get_if<CheckReport>(&row.report)) {
        // The rows are worked out anew for every cell that asks, so a winding does this once for
        // each of its columns that come through here.
        const std::vector<CheckRow> rows = RowsOf(*check);
        // The worst point can serve as the row's index because JobReportOf hands over the setup's
        // bands as the places to check. An index beyond the rows falls through to the plain
        // figure.
        if (row.core.worst.point < rows.size())
            return CheckCellText(CheckColumnFor(checkKey), rows[row.core.worst.point], form);
    }
    // Here neither the key nor the form matters; the figure is kept within the given range, and
    // one that is missing is passed on as such.
    return BoundedFigure(figure, range);
}

std::string LossCell(const RankRow& row, Form form) {
    return OwnCell(row, "lossDb", form, row.core.worst.lossDb, kDecibel);
}
// A loss that is not known becomes null, so it cannot be mistaken for a loss of 0 dB.
void LossMembers(JsonObject& into, const RankRow& row) {
    if (row.core.worst.lossDb)
        into.Number("lossDb", *row.core.worst.lossDb);
    else
        into.Null("lossDb");
}

std::string ResistanceCell(const RankRow& row, Form) { return BoundedFigure(row.core.worst.resistance, kOhm); }
// A missing resistance is written as 0, while a missing loss or SWR is written as null.
void ResistanceMembers(JsonObject& into, const RankRow& row) {
    into.Number("resistance", row.core.worst.resistance.value_or(0));
}

// "coreLoss" is the key of the check command's column, not the JSON name: the ranking's own member
// is called "dissipation".
std::string DissipationCell(const RankRow& row, Form form) {
    return OwnCell(row, "coreLoss", form, row.core.worst.dissipation, kWatt);
}
void DissipationMembers(JsonObject& into, const RankRow& row) {
    into.Number("dissipation", row.core.worst.dissipation);
}

std::string RiseCell(const RankRow& row, Form form) { return OwnCell(row, "rise", form, row.core.worst.rise, kKelvin); }
void RiseMembers(JsonObject& into, const RankRow& row) { into.Number("rise", row.core.worst.rise); }

std::string SwrCell(const RankRow& row, Form form) { return OwnCell(row, "swr", form, row.core.worst.swr, kSwr); }
void SwrMembers(JsonObject& into, const RankRow& row) {
    if (row.core.worst.swr)
        into.Number("swr", *row.core.worst.swr);
    else
        into.Null("swr");
}

// The page's room for the verdict: what the other columns leave of the list's 76.
std::size_t VerdictRoom(const RankSetup& setup);

// The page gets the verdict cut to a width in columns, the other forms get it by form. VerdictRoom
// is only declared ahead of this because it walks kColumns, and kColumns needs this function.
std::string VerdictCell(const RankRow& row, Form form) {
    if (form == Form::Screen) return VerdictText(row.core.worst.verdict, VerdictRoom(row.setup));
    return VerdictText(row.core.worst.verdict, form);
}
void VerdictMembers(JsonObject& into, const RankRow& row) {
    const CoreVerdict& v = row.core.worst.verdict;
    // The reasons arrive as finished JSON and go in raw; as a string they would be quoted a second
    // time.
    into.String("verdict", LevelName(v.level)).Raw("reasons", ReasonsJson(v)).String("word", VerdictWordText(v.word));
}

// For the columns of loss and SWR, which a choke does not have; it shows resistance and heat in
// their place.
constexpr unsigned kTransformerOrWinding = kTransformerJob | kWindingJob;

// heading, screen heading, screen width, align, jobs, cell, json
constexpr std::array<RankColumn, 14> kColumns = {{
    {{&kPlaceHeading}, {}, 0, Align::Right, kEveryJob, PlaceCell, PlaceMembers},
    {{&kCoreHeading}, {}, kNameWidth, Align::Left, kEveryJob, CoreCell, CoreMembers},
    {{&kMaterialHeading}, {}, 0, Align::Left, kEveryJob, MaterialCell, nullptr},
    {{&kOdHeading}, {&kOdScreenHeading}, 6, Align::Right, kEveryJob, OdCell, OdMembers},
    {{&kTurnsHeading}, {&kTurnsScreenHeading}, 8, Align::Right, kEveryJob, TurnsCell, TurnsMembers},
    {{&kLayersHeading}, {&kLayersScreenHeading}, 3, Align::Right, kEveryJob, LayersCell, LayersMembers},
    {{&kCapacitorHeading}, {&kCapacitorScreenHeading}, 6, Align::Right, kTransformerJob, CapacitorCell,
     CapacitorMembers},
    {{&kBandHeading}, {}, 6, Align::Right, kEveryJob, BandCell, BandMembers},
    {{&kLossHeading}, {&kLossScreenHeading}, 7, Align::Right, kTransformerOrWinding, LossCell, LossMembers},
    {{&kResistanceHeading}, {&kResistanceScreenHeading}, 7, Align::Right, kChokeJob, ResistanceCell,
     ResistanceMembers},
    {{&kHeatHeading}, {&kHeatScreenHeading}, 7, Align::Right, kChokeJob, DissipationCell, DissipationMembers},
    {{&kRiseHeading}, {&kRiseScreenHeading}, 7, Align::Right, kEveryJob, RiseCell, RiseMembers},
    {{&kSwrHeading}, {}, 6, Align::Right, kTransformerOrWinding, SwrCell, SwrMembers},
    {{&kVerdictHeading}, {}, 0, Align::Left, kEveryJob, VerdictCell, VerdictMembers},
}};

// The capacitor is a column only where one is fitted or chosen.
bool Shown(const RankColumn& column, const RankSetup& setup) {
    if (!ShowsJob(column.jobs, setup.input.job)) return false;
    // Columns are told apart by their cell function. Such a test only works while no second column
    // uses the same function.
    if (column.cell == CapacitorCell) {
        const TransformerInput& t = setup.input.transformer;
        // A capacitor that was given counts even if its value is 0, whereas the leakage has to be
        // above 0.
        return t.capacitorPf.has_value() || t.leakageNh > 0;
    }
    return true;
}

// The dissipation is a JSON member of every job, and the text's column of
// a transformer and a winding too.
bool InText(const RankColumn& column, const RankSetup& setup) {
    return Shown(column, setup) || column.cell == DissipationCell;
}

// A screen width of 0 keeps a column off the page, as for the place and the material. The verdict
// also has width 0 but is always shown, since its width is what remains.
bool OnScreen(const RankColumn& column, const RankSetup& setup) {
    if (column.cell == VerdictCell) return true;
    return column.screenWidth > 0 && Shown(column, setup);
}

constexpr std::size_t kScreenWidth = 76;  // inside the page's list

// Adds up the fixed widths for the job in hand. A choke uses 12 + 6 + 8 + 3 + 6 + 7 + 7 + 7 = 56
// and the blank, 57 in all, which leaves 19 for the verdict. A transformer with its capacitor
// column uses 62 and leaves 14.
std::size_t VerdictRoom(const RankSetup& setup) {
    std::size_t used = 1;  // the blank before the verdict
    for (const RankColumn& column : kColumns)
        if (column.cell != VerdictCell && OnScreen(column, setup)) used += column.screenWidth;
    // The numbers are unsigned, so columns wider than the list would wrap round to a huge room
    // without this test.
    return used < kScreenWidth ? kScreenWidth - used : 0;
}

// Only exactly 1 takes the singular; 0 takes the plural.
std::string Plural(std::size_t n, const Text& one, const Text& many) {
    return std::to_string(n) + " " + std::string(Tr(n == 1 ? one : many));
}

std::string Ohm(double value) { return BoundedFigure(value, kGivenFigure) + " Ω"; }

// "80 m bis 10 m", "80 m, 40 m, 20 m", "Band 40 m", "f 7 MHz".
std::string FrequencyText(const RankSetup& setup) {
    // The cases go from the narrowest to the widest: one frequency, one band, a run of neighbours,
    // then a plain list. An empty setup falls through all of them to the list with nothing in it.
    const auto& bands = setup.bands;
    if (setup.singleFrequency && !bands.empty())
        return "f " + BoundedFigure(bands.front().frequency, kGivenFigure) + " MHz";
    if (bands.size() == 1) return Filled(Tr(kSingleBand), {bands.front().name});
    // A run of neighbouring bands is named by its ends.
    const auto indexOf = [](const BandFrequency& b) {
        for (std::size_t i = 0; i < kBandEdges.size(); ++i)
            if (kBandEdges[i].name == b.name) return i;
        return kBandEdges.size();
    };
    bool run = bands.size() > 1;
    // Every band must follow directly on the one before it in kBandEdges. One gap, or a descending
    // order, ends the run, and all the names are then listed.
    for (std::size_t i = 1; i < bands.size() && run; ++i) run = indexOf(bands[i]) == indexOf(bands[i - 1]) + 1;
    if (run) return Filled(Tr(kBandRun), {bands.front().name, bands.back().name});
    std::string list;
    for (const BandFrequency& b : bands) list += (list.empty() ? "" : ", ") + std::string(b.name);
    return Filled(Tr(kBandList), {list});
}

}  // namespace

// Rebuilds for one ranked core what the winding check would have been given, so that OwnCell can
// print its figures through the check's own columns. The result of the check is taken over from
// the design and not calculated again.
JobReport JobReportOf(const RankSetup& setup, const RankedCore& core) {
    if (const auto* check = std::get_if<CoreCheck>(&core.design)) {
        CheckSetup checked;
        checked.input = setup.input.winding;
        // The winding input is common to all cores, so the core and the turns have to be set after
        // the copy, or every row would describe the same one.
        checked.input.core = core.core;
        checked.input.turns = core.turns;
        checked.input.findSelfResonance = false;
        checked.duty = setup.duty;
        // OwnCell depends on this: the same bands in the same order make the worst point a valid
        // row index.
        checked.places = setup.bands;
        return CheckReport{checked, *check};
    }
    // Transformers and chokes have no report of this kind, which sends OwnCell to the figures in
    // the ranking itself.
    return std::monostate{};
}

// Order and count are kept, so the same index means the same place here and in the bands.
std::vector<double> FrequenciesOf(std::span<const BandFrequency> bands) {
    std::vector<double> f;
    f.reserve(bands.size());
    for (const BandFrequency& b : bands) f.push_back(b.frequency);
    return f;
}

// The fixed word for the command line and the JSON; JobText gives the one that is shown to a
// reader.
std::string_view JobName(RankJob job) { return WordsOf(kJobWords, job).name; }
std::optional<RankJob> JobNamed(std::string_view word) { return NamedIn(kJobWords, word); }
std::string_view CriterionName(RankCriterion criterion) { return WordsOf(kCriterionWords, criterion).name; }
std::optional<RankCriterion> CriterionNamed(std::string_view word) { return NamedIn(kCriterionWords, word); }
std::string_view JobText(RankJob job) { return Tr(WordsOf(kJobWords, job).text); }
std::string_view CriterionText(RankCriterion criterion) { return Tr(WordsOf(kCriterionWords, criterion).text); }

// The mask says which jobs a column belongs to, one bit for each. The switch has no default, so a
// compiler can warn when a new job is not handled.
bool ShowsJob(unsigned jobs, RankJob job) {
    switch (job) {
        case RankJob::Transformer: return (jobs & kTransformerJob) != 0;
        case RankJob::Choke: return (jobs & kChokeJob) != 0;
        case RankJob::Winding: return (jobs & kWindingJob) != 0;
    }
    return false;
}

// The span looks at a constant table with static storage, so it stays valid for as long as the
// program runs.
std::span<const RankColumn> RankColumns() { return kColumns; }

// These names go into the JSON as the reason, so a reader of the file may depend on their
// spelling.
std::string_view RefusalName(RankRefusal reason) {
    switch (reason) {
        case RankRefusal::NoPermeabilityTable: return "noPermeabilityTable";
        case RankRefusal::TooLarge: return "tooLarge";
        case RankRefusal::NoTurns: return "noTurns";
        case RankRefusal::Refused: return "refused";
    }
    return "refused";
}

std::string RankInputErrorText(const RankInputError& error) {
    switch (error.fault) {
        case RankInputFault::NoFrequency: return std::string(Tr(kNoFrequency));
        case RankInputFault::FrequencyNotPositive: return std::string(Tr(kFrequencyNotPositive));
        case RankInputFault::StacksOutOfRange: return std::string(Tr(kStacksOutOfRange));
        // Leaves the switch, because this message first needs the list of known materials built
        // below.
        case RankInputFault::UnknownMaterial: break;
    }
    std::string known;
    for (const std::string_view name : CatalogueMaterials()) known += (known.empty() ? "" : ", ") + std::string(name);
    // The message names the material that was asked for and then everything the catalogue knows,
    // so the user can pick one.
    return Filled(Tr(kUnknownMaterial), {error.material, known});
}

// Only the error changes its type, from a fault code to a text. A successful ranking is moved out,
// which avoids copying its lists.
Result<Ranking> RankCores(const RankInput& input) {
    Result<Ranking, RankInputError> ranking = RankCatalogue(input);
    if (!ranking) return Failure{RankInputErrorText(ranking.failure())};
    return std::move(ranking).value();
}

// The form chooses only the wording, and only where the turns miss the target. The text is not yet
// converted for the page; RankScreenLines does that.
std::string UnrankedText(const RankSetup& setup, const UnrankedCore& core, Form form) {
    const bool screen = form == Form::Screen;
    switch (core.reason) {
        case RankRefusal::NoPermeabilityTable: return Filled(Tr(kNoPermeabilityTable), {core.core->material});
        case RankRefusal::TooLarge:
            // The limit is optional in the input, so 0 stands in for it should it be unset.
            return Filled(Tr(kTooLarge), {BoundedFigure(core.core->od, kMillimetres),
                                          BoundedFigure(setup.input.limits.largestOdMm.value_or(0), kGivenFigure)});
        case RankRefusal::NoTurns:
            // Names the most turns tried and the target, then the lowest resistance reached and
            // the frequency where it occurred, so the reader sees how far off the core was.
            return Filled(Tr(screen ? kTurnsMissTargetScreen : kTurnsMissTarget),
                          {std::to_string(kMostChokeTurns), Ohm(setup.input.targetResistance),
                           BoundedFigure(core.lowestResistance, kOhm), BoundedFigure(core.lowestAt, kGivenFigure)});
        // The refusal brought its own message, which is passed on as it is.
        case RankRefusal::Refused: return core.message;
    }
    return core.message;
}

// Builds the line from the job's name and the values of that job only. Optional values are added
// only where they were given, and the whole line is brought into the wanted form at the end.
std::string JobLine(const RankSetup& setup, Form form) {
    const RankInput& in = setup.input;
    const std::string duty = DutyText(setup.duty, form);
    std::string line(JobText(in.job));
    switch (in.job) {
        case RankJob::Transformer: {
            const TransformerInput& t = in.transformer;
            line += Filled(Tr(kTransformerValues),
                           {BoundedFigure(t.ratio, kGivenFigure),
                            Tr(t.wiring == Wiring::Autotransformer ? kAutotransformer : kTwoWindings),
                            Ohm(t.inputResistance), BoundedFigure(t.power, kGivenFigure), duty});
            // Turns are mentioned only if the input fixes them; otherwise they differ from core to
            // core and stand in the rows.
            if (in.turns) line += Filled(Tr(kPrimaryTurns), {std::to_string(*in.turns)});
            if (t.leakageNh > 0) line += Filled(Tr(kLeakage), {BoundedFigure(t.leakageNh, kGivenFigure)});
            // Shown whenever a value was given, even 0, unlike the leakage above, for which 0
            // means nothing to show.
            if (t.capacitorPf) line += ", C " + BoundedFigure(*t.capacitorPf, kGivenFigure) + " pF";
            break;
        }
        case RankJob::Choke: {
            const ChokeInput& c = in.choke;
            // Fixed turns take the place of the target resistance, so the line names one or the
            // other and never both.
            if (in.turns)
                line += Filled(Tr(kChokeTurns), {std::to_string(*in.turns)});
            else
                line += Filled(Tr(kChokeTarget), {Ohm(in.targetResistance)});
            // The unit of the drive value depends on the kind of drive, so current and voltage
            // have texts of their own. Any other kind adds nothing.
            if (c.drive == ChokeDrive::Current)
                line += Filled(Tr(kCommonModeCurrent), {BoundedFigure(c.driveValue, kGivenFigure), duty});
            else if (c.drive == ChokeDrive::Voltage)
                line += Filled(Tr(kCommonModeVoltage), {BoundedFigure(c.driveValue, kGivenFigure), duty});
            line += Filled(Tr(kCable), {BoundedFigure(c.cableOdMm, kGivenFigure)});
            break;
        }
        case RankJob::Winding: {
            const CoreCheckInput& w = in.winding;
            line += Filled(Tr(kWindingValues), {Ohm(w.resistance), BoundedFigure(w.power, kGivenFigure), duty});
            if (in.turns) line += Filled(Tr(kWindingTurns), {std::to_string(*in.turns)});
            break;
        }
    }
    return InForm(line, form);
}

std::string LimitsLine(const RankSetup& setup, Form form) {
    const RankInput& in = setup.input;
    const RankLimits& limits = in.limits;
    // Each job's input has its own ambient temperature; the transformer's is the starting value
    // and the other two jobs replace it.
    double ambient = in.transformer.ambient;
    if (in.job == RankJob::Choke) ambient = in.choke.ambient;
    if (in.job == RankJob::Winding) ambient = in.winding.ambient;
    std::string line = FrequencyText(setup) + Filled(Tr(kAmbient), {BoundedFigure(ambient, kGivenFigure)});
    if (limits.largestOdMm) line += Filled(Tr(kLargestOd), {BoundedFigure(*limits.largestOdMm, kGivenFigure)});
    if (!limits.materials.empty()) {
        line += Tr(limits.materials.size() == 1 ? kOneMaterial : kMaterials);
        for (std::size_t i = 0; i < limits.materials.size(); ++i) line += (i > 0 ? ", " : "") + limits.materials[i];
    }
    // A stack of 1 to 3 cores is the usual range and is left unsaid. Limits of 2 and 2 give a
    // single count per stack, and 1 and 2 give a range.
    if (limits.fewestStacked != 1 || limits.mostStacked != 3) {
        line += limits.fewestStacked == limits.mostStacked
                    ? ", " + Plural(static_cast<std::size_t>(limits.mostStacked), kCore, kCores) +
                          std::string(Tr(kPerStack))
                    : Filled(Tr(kStackRange),
                             {std::to_string(limits.fewestStacked), std::to_string(limits.mostStacked)});
    }
    line += ", " + std::string(CriterionText(in.criterion));
    return InForm(line, form);
}

std::string CountLine(const Ranking& ranking) {
    return Plural(ranking.tried, kCore, kCores) +
           Filled(Tr(kTried), {std::to_string(ranking.ranked.size()), std::to_string(ranking.unranked.size())});
}

// Always gives the three lines at the top; each table follows after a blank line, and only if it
// has rows.
std::vector<std::string> RankText(const RankSetup& setup, const Ranking& ranking) {
    std::vector<std::string> lines = {std::string(Tr(kRankingOf)) + JobLine(setup, Form::Text),
                                      LimitsLine(setup, Form::Text), CountLine(ranking)};
    if (!ranking.ranked.empty()) {
        // Row 0 is for the headings, which are aligned together with the cells below them.
        std::vector<std::vector<std::string>> rows(1);
        std::vector<Align> align;
        for (const RankColumn& column : kColumns)
            if (InText(column, setup)) {
                // Heading, alignment and cells are all chosen by the same InText test. They have
                // to stay so, or the cells would slip under the wrong heading.
                rows[0].emplace_back(column.heading.Shown());
                align.push_back(column.align);
            }
        for (std::size_t i = 0; i < ranking.ranked.size(); ++i) {
            const JobReport report = JobReportOf(setup, ranking.ranked[i]);
            const RankRow row{setup, ranking.ranked[i], i + 1, report};
            // The reference points into rows and holds only until the next row is added, so the
            // row must be filled before the loop goes on.
            std::vector<std::string>& cells = rows.emplace_back();
            for (const RankColumn& column : kColumns)
                if (InText(column, setup)) cells.push_back(column.cell(row, Form::Text));
        }
        lines.emplace_back();
        for (std::string& line : AlignedColumns(rows, align)) lines.push_back(std::move(line));
    }
    if (!ranking.unranked.empty()) {
        lines.emplace_back();
        lines.emplace_back(Tr(kWithoutDesign));
        std::vector<std::vector<std::string>> rows = {{std::string(Tr(kCoreHeading)), std::string(Tr(kReasonHeading))}};
        for (const UnrankedCore& core : ranking.unranked)
            rows.push_back({std::string(core.core->name), UnrankedText(setup, core)});
        for (std::string& line : AlignedColumns(rows, {Align::Left, Align::Left})) lines.push_back(std::move(line));
    }
    return lines;
}

// Writes the input first, with the members of its job, then the limits, and last the ranked and
// the refused cores. Finished arrays and objects go in through Raw, which must be given valid
// JSON.
std::string RankJson(const RankSetup& setup, const Ranking& ranking) {
    const RankInput& in = setup.input;
    JsonObject json;
    json.Number("schema", 2).String("job", JobName(in.job));
    std::vector<std::string> bands;
    for (const BandFrequency& b : setup.bands)
        bands.push_back(JsonObject().String("band", b.name).Number("frequency", b.frequency).Text());
    json.Raw("bands", JsonArray(bands));
    // Without a mode the member is left out altogether, not written as null.
    if (setup.duty.mode) json.String("mode", ModeName(*setup.duty.mode));
    switch (in.job) {
        case RankJob::Transformer: {
            const TransformerInput& t = in.transformer;
            json.Number("ratio", t.ratio).Number("rin", t.inputResistance);
            json.String("wiring", t.wiring == Wiring::Autotransformer ? "auto" : "two");
            json.Number("power", t.power).Number("duty", t.duty).Number("wire", t.wireMm);
            json.Number("leakage", t.leakageNh).Number("cs", t.selfCapacitancePf);
            if (t.capacitorPf)
                json.Number("cap", *t.capacitorPf);
            else
                json.Null("cap");
            json.Number("ambient", t.ambient);
            break;
        }
        case RankJob::Choke: {
            const ChokeInput& c = in.choke;
            json.Number("targetR", in.targetResistance).Number("cableOd", c.cableOdMm);
            json.Number("cs", c.capacitancePf).Number("zcm", c.commonModeOhm);
            // At most one of the two drive members appears, so its name tells the reader whether
            // the value is a current or a voltage.
            if (c.drive == ChokeDrive::Current) json.Number("icm", c.driveValue);
            if (c.drive == ChokeDrive::Voltage) json.Number("ucm", c.driveValue);
            json.Number("duty", c.duty).Number("ambient", c.ambient);
            break;
        }
        case RankJob::Winding: {
            const CoreCheckInput& w = in.winding;
            json.Number("r", w.resistance).Number("power", w.power).Number("duty", w.duty);
            json.Number("wire", w.wireMm).Number("cs", w.capacitancePf).Number("ambient", w.ambient);
            break;
        }
    }
    // The member changes its type: a number where the turns are fixed, the word "choose" where the
    // ranking picks them for each core.
    if (in.turns)
        json.Number("turns", *in.turns);
    else
        json.String("turns", "choose");
    if (in.limits.largestOdMm)
        json.Number("maxOd", *in.limits.largestOdMm);
    else
        json.Null("maxOd");
    std::vector<std::string> materials;
    // Each name is quoted here because the array takes its items as finished JSON.
    for (const std::string& m : in.limits.materials) materials.push_back(JsonString(m));
    json.Raw("materials", JsonArray(materials));
    json.Raw("stacks", JsonArray({JsonNumber(in.limits.fewestStacked), JsonNumber(in.limits.mostStacked)}));
    json.String("by", CriterionName(in.criterion));
    json.Number("tried", static_cast<double>(ranking.tried));

    std::vector<std::string> ranked;
    for (std::size_t i = 0; i < ranking.ranked.size(); ++i) {
        const JobReport report = JobReportOf(setup, ranking.ranked[i]);
        const RankRow row{setup, ranking.ranked[i], i + 1, report};
        JsonObject item;
        // This tests only the job, not Shown, so a transformer's "capacitance" is written even
        // where the text has no such column. The dissipation is written for every job. The order
        // of kColumns is the order of the members.
        for (const RankColumn& column : kColumns)
            if (column.json != nullptr && (ShowsJob(column.jobs, in.job) || column.cell == DissipationCell))
                column.json(item, row);
        ranked.push_back(item.Text());
    }
    json.Raw("ranked", JsonArray(ranked));
    std::vector<std::string> unranked;
    for (const UnrankedCore& core : ranking.unranked)
        unranked.push_back(JsonObject()
                               .String("name", core.core->name)
                               .String("reason", RefusalName(core.reason))
                               .String("message", UnrankedText(setup, core))
                               .Text());
    json.Raw("unranked", JsonArray(unranked));
    return json.Text();
}

std::string RankPicture(const RankSetup& setup, const Ranking& ranking) {
    using svg::Text;
    constexpr double kWidth = 900;
    constexpr double kLeft = 300;  // the bars; the labels stand left of them
    constexpr double kRight = 800;
    constexpr double kTop = 110;
    constexpr double kRowHeight = 16;
    constexpr double kNoteHeight = 15;
    const RankInput& in = setup.input;
    const std::size_t count = ranking.ranked.size();
    // An empty ranking still gets the height of one row, so the frame does not collapse.
    const double bottom = kTop + kRowHeight * static_cast<double>(std::max<std::size_t>(count, 1));
    const double notesTop = bottom + 50;
    // The notes need one line for their heading and one per refused core. Three ranked cores put
    // the bottom at 158 and the notes at 208; with two refused cores the height is 208 + 45 + 10 =
    // 263.
    const double height =
        notesTop + (ranking.unranked.empty() ? 0 : kNoteHeight * static_cast<double>(ranking.unranked.size() + 1)) + 10;

    // The axis holds the figures of every core that is not bad, or of all
    // where every one is: a bad core's bar may run off its end.
    double largest = 0;
    double largestAll = 0;
    for (const RankedCore& core : ranking.ranked) {
        const double v = CriterionFigure(core, in.job, in.criterion);
        // An infinite figure would stretch the axis without limit, so it takes no part in the
        // scale; its bar is dealt with further down.
        if (!std::isfinite(v)) continue;
        largestAll = std::max(largestAll, v);
        if (core.level != Level::Bad) largest = std::max(largest, v);
    }
    const double top = svg::NiceTop(largest > 0 ? largest : largestAll);
    // The unit and the title begin with those for the loss criterion, heat for a choke and dB
    // otherwise, and the two other criteria replace them. They must match the figure that is
    // printed after each bar.
    std::string unit = in.job == RankJob::Choke ? "W" : "dB";
    const orben::Text* what = in.job == RankJob::Choke ? &kHeatInCore : &kLoss;
    if (in.criterion == RankCriterion::Rise) {
        unit = "K";
        what = &kRise;
    }
    if (in.criterion == RankCriterion::Size) {
        unit = "mm³";
        what = &kVolume;
    }
    // Holds a figure within the axis before scaling it. With top = 2, 0.5 lands at 300 + 0.25 ×
    // 500 = 425, and 3 lands at the right edge, 800. It divides by top, which must therefore be
    // above 0.
    const auto x = [&](double v) { return kLeft + std::min(std::max(v, 0.0), top) / top * (kRight - kLeft); };

    std::string picture = svg::Start(kWidth, height);
    picture += Text(20, 28, std::string(Tr(kRankingOf)) + JobLine(setup, Form::Text),
                    "font-size=\"15\" font-weight=\"bold\"");
    picture += Text(20, 48, LimitsLine(setup, Form::Text), "fill=\"#444444\"");
    picture += Text(20, 66, CountLine(ranking) + std::string(Tr(kColourKey)), "fill=\"#444444\"");
    picture += Text(kLeft, kTop - 26, Filled(Tr(kOnWorstBand), {Tr(*what), unit}));
    picture += Text(20, kTop - 8, std::string(Tr(kPlaceAndCore)), "font-weight=\"bold\"");
    picture += Text(170, kTop - 8, std::string(Tr(kTurnsLabel)), "font-weight=\"bold\"");
    picture += Text(kLeft - 8, kTop - 8, std::string(Tr(kBandHeading)), "font-weight=\"bold\" text-anchor=\"end\"");
    picture += "<g id=\"axis\">\n";
    // Five lines at the quarters of the axis; a top of 2 is marked 0, 0.5, 1, 1.5 and 2.
    for (int i = 0; i <= 4; ++i) {
        const double v = top * i / 4;
        picture += svg::Line(x(v), kTop, x(v), bottom, "stroke=\"#dddddd\"");
        picture += Text(x(v), bottom + 16, ShortestPlainText(v), "text-anchor=\"middle\"");
    }
    picture += "</g>\n" + svg::Frame(kLeft, kTop, kRight - kLeft, bottom - kTop);
    picture += "<g id=\"ranked\">\n";
    for (std::size_t i = 0; i < count; ++i) {
        const JobReport report = JobReportOf(setup, ranking.ranked[i]);
        const RankRow row{setup, ranking.ranked[i], i + 1, report};
        const double y = kTop + kRowHeight * static_cast<double>(i);
        const double v = CriterionFigure(row.core, in.job, in.criterion);
        // A figure that is not finite counts as beyond the axis too.
        const bool beyond = !std::isfinite(v) || v > top;
        // Such a figure cannot be scaled, so its bar is drawn over the full width.
        const double end = std::isfinite(v) ? x(v) : kRight;
        picture += Text(38, y + 12, PlaceCell(row, Form::Text), "text-anchor=\"end\" font-size=\"11\"");
        picture += Text(48, y + 12, CoreCell(row, Form::Text), "font-size=\"11\"");
        picture += Text(170, y + 12, TurnsCell(row, Form::Text), "font-size=\"11\"");
        picture += Text(kLeft - 8, y + 12, BandCell(row, Form::Text), "text-anchor=\"end\" font-size=\"11\"");
        // The core's name and its level are also kept as data attributes, and the full verdict is
        // the bar's title. Names and verdicts are escaped because they stand inside markup.
        picture += "<rect class=\"bar\" data-core=\"" + svg::Escaped(row.core.core->name) + "\" data-verdict=\"" +
                   std::string(LevelName(row.core.level)) + "\" x=\"" + svg::Number(kLeft) + "\" y=\"" +
                   svg::Number(y + 2) + "\" width=\"" + svg::Number(end - kLeft) + "\" height=\"" +
                   svg::Number(kRowHeight - 4) + "\" fill=\"" + std::string(svg::LevelColour(row.core.level)) +
                   "\"><title>" + svg::Escaped(VerdictCell(row, Form::Text)) + "</title></rect>\n";
        // The figure after its bar; one that runs off the axis says so.
        std::string figure = in.criterion == RankCriterion::Size   ? BoundedFigure(v, kGivenFigure)
                             : in.criterion == RankCriterion::Rise ? RiseCell(row, Form::Text)
                             : in.job == RankJob::Choke            ? DissipationCell(row, Form::Text)
                                                                   : LossCell(row, Form::Text);
        // The mark before the figure shows that the bar was cut at the axis, so its length must
        // not be compared with the others.
        picture += Text(end + 4, y + 12, (beyond ? "» " : "") + figure, "font-size=\"10\" fill=\"#444444\"");
    }
    picture += "</g>\n";
    if (!ranking.unranked.empty()) {
        picture += "<g id=\"unranked\">\n" + Text(20, notesTop, std::string(Tr(kWithoutDesign)), "font-weight=\"bold\"");
        for (std::size_t i = 0; i < ranking.unranked.size(); ++i) {
            const UnrankedCore& core = ranking.unranked[i];
            // The heading takes the first line at notesTop, so the first core stands one line
            // lower.
            picture += Text(20, notesTop + kNoteHeight * static_cast<double>(i + 1),
                            std::string(core.core->name) + ": " + UnrankedText(setup, core),
                            "font-size=\"11\" fill=\"#444444\"");
        }
        picture += "</g>\n";
    }
    return picture + svg::End();
}

// Gives the page its three lines at the top, a heading, and one entry per core, first the ranked
// ones in order and then those without a design.
RankScreen RankScreenLines(const RankSetup& setup, const Ranking& ranking) {
    RankScreen screen;
    screen.jobLine = JobLine(setup, Form::Screen);
    screen.limitsLine = LimitsLine(setup, Form::Screen);
    screen.countLine = ScreenBytes(CountLine(ranking));
    const auto cellAt = [](const RankColumn& column, const std::string& text, bool first) {
        // Only the verdict comes here with width 0. Its leading blank is the one that VerdictRoom
        // counts.
        if (column.screenWidth == 0) return " " + text;
        if (column.align == Align::Right) return RightAligned(text, column.screenWidth);
        // A text aligned to the left needs a blank to part it from the column before; the first
        // column has none before it. Right-aligned columns get their gap from the padding.
        return LeftAligned((first ? "" : " ") + text, column.screenWidth);
    };
    std::string heading;
    bool first = true;
    for (const RankColumn& column : kColumns) {
        if (!OnScreen(column, setup)) continue;
        // A column without a heading of its own for the page uses the one of the text table.
        const ColumnHeading& shown = column.screenHeading.text != nullptr ? column.screenHeading : column.heading;
        heading += cellAt(column, std::string(shown.Shown()), first);
        first = false;
    }
    screen.heading = ScreenBytes(heading);
    for (std::size_t i = 0; i < ranking.ranked.size(); ++i) {
        const JobReport report = JobReportOf(setup, ranking.ranked[i]);
        const RankRow row{setup, ranking.ranked[i], i + 1, report};
        std::string text;
        first = true;
        for (const RankColumn& column : kColumns) {
            if (!OnScreen(column, setup)) continue;
            text += cellAt(column, column.cell(row, Form::Screen), first);
            first = false;
        }
        // The entry keeps a pointer into ranking.ranked, so the ranking must outlive the screen
        // and its list must not change meanwhile.
        screen.entries.push_back({std::string(row.core.core->name),
                                  cp437::CutAtWord(ScreenBytes(text), kRankScreenWidth), &ranking.ranked[i]});
    }
    for (const UnrankedCore& core : ranking.unranked) {
        const std::string name(core.core->name);
        // A null pointer marks a core without a design, so whoever opens an entry has to test for
        // it. The name is padded to the width of the core column, and the reason takes the rest of
        // the line.
        screen.entries.push_back({name,
                                  cp437::CutAtWord(ScreenBytes(LeftAligned(name, kNameWidth) + " " +
                                                               UnrankedText(setup, core, Form::Screen)),
                                                   kRankScreenWidth),
                                  nullptr});
    }
    return screen;
}

}  // namespace orben
