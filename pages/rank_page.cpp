/*
 * Asks for a job and its values, has the cores ranked for them and shows the ranking as a list
 * from which a core's own page opens. The answers are gathered as plain numbers and list indexes,
 * then translated once into a setup that serves the ranking, its screen lines and the pages opened
 * from it. Esc in a prompt or a short list travels as an exception to the job loop, which drops
 * the unfinished answers; Esc in the ranking or the job list is an ordinary return. Answers from a
 * completed round become the defaults of the next.
 */
#include "pages/rank_page.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/cp437.hpp"
#include "calc/bands.hpp"
#include "calc/check_limits.hpp"
#include "pages/choke_page.hpp"
#include "pages/core_check_page.hpp"
#include "pages/core_page_parts.hpp"
#include "pages/result_page.hpp"
#include "pages/transformer_page.hpp"
#include "report/core_report.hpp"
#include "report/rank_report.hpp"
#include "texts/rank_texts.hpp"
#include "ui/boxes.hpp"
#include "ui/calculation_abort.hpp"
#include "ui/colour_roles.hpp"
#include "ui/colours.hpp"
#include "ui/console.hpp"
#include "ui/list_box.hpp"

namespace orben {
namespace {

using namespace rank_texts;

constexpr ListBoxPlace kJobPlace{6, 8, 75, 12, ""};
constexpr ListBoxPlace kChoicePlace{22, 7, 59, 18, ""};
// The ranking fills the page's width; its caption is the heading of the
// entries' columns, as wide as the inside of the frame.
constexpr int kRankLeft = 2;
constexpr int kRankRight = 79;
constexpr int kRankTop = 8;
constexpr int kRankBottom = 20;
// The two frame columns are left out: columns 3 to 78 remain, 79 - 2 - 1 = 76 characters.
constexpr std::size_t kRankWidth = kRankRight - kRankLeft - 1;
static_assert(kRankWidth == kRankScreenWidth, "the ranking's entries are made for the list's width");

constexpr ColourRole kPageRole = ColourRole::PageText;
constexpr int kJobRow = 5;
constexpr int kLimitsRow = 6;
constexpr int kCountRow = 7;
constexpr int kLeftColumn = 3;

constexpr const Text* kJobHints[] = {&kJobHint};
constexpr const Text* kPromptHints[] = {&kPromptHint};
constexpr const Text* kChoiceHints[] = {&kChoiceHint};
constexpr const Text* kRankHints[] = {&kRankScrollHint, &kRankOpenHint, &kRankBackHint};

// The job list returns an index into this array, so its order must match that of JobEntries.
constexpr RankJob kJobs[] = {RankJob::Transformer, RankJob::Choke, RankJob::Winding};
constexpr RankCriterion kCriteria[] = {RankCriterion::Loss, RankCriterion::Rise, RankCriterion::Size};

// The cast drops any fraction, so 80.5 would give "80"; IsBand therefore tests for a whole number
// before it looks the name up.
std::string Metres(double metres) { return std::to_string(static_cast<int>(metres)); }

// Whether a prompt's metres name a band ("80" is 80 m).
bool IsBand(double metres) { return metres == std::floor(metres) && BandsNamed(Metres(metres)).ok(); }

// What the page asks, kept from one ranking to the next.
struct PageValues {
    RankJob job = RankJob::Transformer;
    double ratio = 49;
    double power = kDefaultCheckPower;
    double targetResistance = 1000;
    double commonModeCurrent = 0;  // A; 0: no heat judged
    double resistance = kDefaultCheckResistance;
    double dutyPerCent = 100;
    double lowestBand = 80;  // metres
    double highestBand = 10;
    double ambient = kDefaultAmbient;
    double largestOd = 0;  // mm; 0: any
    double mostStacked = 3;
    std::size_t material = 0;  // 0: every one, else the material list's entry
    RankCriterion criterion = RankCriterion::Loss;
};

void WriteRow(int row, std::string_view text) {
    MoveCursor(kLeftColumn, row);
    // From column 3, 76 characters end at column 78, which keeps the text clear of the page
    // frame's right edge.
    WriteText(cp437::CutAtWord(text, 76));
}

template <std::size_t N>
void WriteHints(const Text* const (&hints)[N]) {
    // N comes from the hint array itself, so the number of lines cannot differ from the number of
    // hints.
    std::array<std::string_view, N> lines;
    for (std::size_t i = 0; i < N; ++i) lines[i] = ScreenText(*hints[i]);
    WriteBandHints(lines);
}

// One entry of a short list; Esc throws CalculationAbort.
std::size_t AskChoice(const std::vector<ListEntry>& entries, const Text& caption, std::size_t last) {
    WriteHints(kChoiceHints);
    ListState state;
    state.highlighted = last;
    ListBoxPlace place = kChoicePlace;
    // The box shrinks to its entries: three criteria give 7 + 3 + 1 = 11 as the bottom row, with
    // rows 8 to 10 inside. From twelve entries on it stays at row 20.
    place.bottom = std::min(place.top + static_cast<int>(entries.size()) + 1, 20);
    place.caption = ScreenText(caption);
    const auto chosen = ChooseFromList(entries, place, state);
    // Throwing makes Esc in a list look the same to the caller as Esc in a prompt, so one handler
    // covers both.
    if (!chosen) throw CalculationAbort();
    return *chosen;
}

// Overwrites the values one after another as they are answered. If Esc throws halfway, the earlier
// answers are already stored, so the caller must pass a copy it can discard.
void AskJobValues(PageValues& v) {
    WriteHints(kPromptHints);
    switch (v.job) {
        case RankJob::Transformer:
            // The limits admit 1, but the extra test asks again for it: a ratio must be above 1.
            v.ratio = AskParameterUntil(
                PromptWithin(v.ratio, ScreenText(kRatioCaption), ScreenText(kRatioLabel), 6, {1, 10000}),
                [](double n) { return n > 1; });
            v.power =
                AskParameter(PromptWithin(v.power, ScreenText(kPowerCaption), ScreenText(kPowerLabel), 6, kPowerLimit));
            break;
        case RankJob::Choke:
            v.targetResistance = AskParameter(PromptWithin(v.targetResistance, ScreenText(kTargetCaption),
                                                           ScreenText(kResistanceLabel), 6, {1, 100000}));
            v.commonModeCurrent = AskParameter(
                PromptWithin(v.commonModeCurrent, ScreenText(kCurrentCaption), ScreenText(kCurrentLabel), 6, {0, 100}));
            break;
        case RankJob::Winding:
            v.resistance = AskParameter(PromptWithin(v.resistance, ScreenText(kResistanceCaption),
                                                     ScreenText(kResistanceLabel), 6, kResistanceLimit));
            v.power =
                AskParameter(PromptWithin(v.power, ScreenText(kPowerCaption), ScreenText(kPowerLabel), 6, kPowerLimit));
            break;
    }
    // A choke with a current of 0 has no heat judged, so its duty is not asked and the value from
    // before stays. The other two jobs ask it each time.
    if (v.job != RankJob::Choke || v.commonModeCurrent > 0)
        v.dutyPerCent =
            AskParameter(PromptWithin(v.dutyPerCent, ScreenText(kDutyCaption), ScreenText(kDutyLabel), 3, {1, 100}));
    // The limits alone would let through metres between two bands. IsBand also requires a whole
    // number that BandsNamed knows, which SetupOf relies on when it builds the band name.
    v.lowestBand = AskParameterUntil(
        PromptWithin(v.lowestBand, ScreenText(kLowestBandCaption), ScreenText(kBandLabel), 3, {6, 160}), IsBand);
    v.highestBand = AskParameterUntil(
        PromptWithin(v.highestBand, ScreenText(kHighestBandCaption), ScreenText(kBandLabel), 3, {6, 160}), IsBand);
    v.ambient =
        AskParameter(PromptWithin(v.ambient, ScreenText(kAmbientCaption), ScreenText(kAmbientLabel), 4, kAmbientLimit));
    v.largestOd = AskParameter(
        PromptWithin(v.largestOd, ScreenText(kLargestOdCaption), ScreenText(kDiameterLabel), 5, {0, 1000}));
    v.mostStacked =
        AskWholeNumber(PromptWithin(v.mostStacked, ScreenText(kStackedCaption), ScreenText(kStackedLabel), 1, {1, 3}));

    std::vector<ListEntry> materials;
    // This entry takes index 0, so the catalogue's materials start at 1 in the list; SetupOf
    // subtracts that one again.
    materials.push_back(ListEntry{"*", std::string(ScreenText(kEveryMaterial))});
    for (const std::string_view name : CatalogueMaterials()) {
        ListEntry material{std::string(name), " " + std::string(name)};
        materials.push_back(std::move(material));
    }
    v.material = AskChoice(materials, kMaterialCaption, v.material);
    std::vector<ListEntry> criteria;
    // The list works with positions while the page keeps the criterion itself, so the last
    // criterion is turned into its index here and the chosen index back into a criterion below.
    std::size_t last = 0;
    for (std::size_t i = 0; i < std::size(kCriteria); ++i) {
        criteria.push_back(
            {std::string(CriterionName(kCriteria[i])), ScreenBytes(" " + std::string(CriterionText(kCriteria[i])))});
        if (kCriteria[i] == v.criterion) last = i;
    }
    v.criterion = kCriteria[AskChoice(criteria, kOrderCaption, last)];
}

// The ranking the page's values ask for: what `orben calc rank` ranks for
// the same values.
RankSetup SetupOf(const PageValues& v) {
    // Values of the jobs not chosen are filled in as well; the job field decides which of them
    // count. Fields not set here keep the defaults of their types.
    RankSetup setup;
    RankInput& in = setup.input;
    in.job = v.job;
    // The two prompts are joined to one range name, 80 and 10 becoming "80-10". The frequencies on
    // the next line are derived from these bands, so the bands must be set first.
    setup.bands = BandsNamed(Metres(v.lowestBand) + "-" + Metres(v.highestBand)).value();
    in.frequenciesMhz = FrequenciesOf(setup.bands);
    const double duty = v.dutyPerCent / 100;
    // The prompt's per cent become a fraction, 50 giving 0.5. No transmit mode goes with it, since
    // the page asks for the bare number.
    setup.duty = {std::nullopt, duty};
    in.transformer.ratio = v.ratio;
    in.transformer.power = v.power;
    in.transformer.duty = duty;
    in.transformer.ambient = v.ambient;
    in.targetResistance = v.targetResistance;
    in.choke.duty = duty;
    in.choke.ambient = v.ambient;
    // At 0 the drive keeps its default instead of becoming a current of 0 A.
    if (v.commonModeCurrent > 0) {
        in.choke.drive = ChokeDrive::Current;
        in.choke.driveValue = v.commonModeCurrent;
    }
    in.winding.resistance = v.resistance;
    in.winding.power = v.power;
    in.winding.duty = duty;
    in.winding.ambient = v.ambient;
    // 0 means any diameter, so the limit is left unset; passing the 0 on would state a largest
    // diameter of 0 mm.
    if (v.largestOd > 0) in.limits.largestOdMm = v.largestOd;
    in.limits.mostStacked = static_cast<int>(v.mostStacked);
    // Entry 0 stands for every material and leaves the limit untouched. Entry 1 is the catalogue's
    // material 0, hence the subtraction, which the test above 0 keeps from wrapping round.
    if (v.material > 0) in.limits.materials = {std::string(CatalogueMaterials()[v.material - 1])};
    in.criterion = v.criterion;
    return setup;
}

// "80 m" to "80".
std::string_view MetresOf(const BandFrequency& band) { return band.name.substr(0, band.name.find(' ')); }

// The transformer page's setup of a ranked core: that core, those primary
// turns and the job's values, the bands ranked over.
TransformerSetup TransformerStart(const RankSetup& setup, const RankedCore& ranked) {
    TransformerSetup start;
    // The whole input is copied first, then the core and turns are replaced by the ranked ones; in
    // the other order the copy would overwrite them.
    start.input = setup.input.transformer;
    start.input.core = ranked.core;
    start.input.primaryTurns = ranked.turns;
    start.duty = setup.duty;
    // Counts the capacitance as given only when it differs from the default; a value equal to the
    // default cannot be told from one left alone.
    start.selfCapacitanceGiven = start.input.selfCapacitancePf != kDefaultSelfCapacitancePf;
    start.places = setup.bands;
    return start;
}

// The choke page's setup of a ranked core: the core (a catalogue stack is
// one row), those turns, the target, the cable's diameter, C_s, the path
// and the drive, the bands ranked over.
ChokeSetup ChokeStart(const RankSetup& setup, const RankedCore& ranked) {
    const ChokeInput& in = setup.input.choke;
    ChokeSetup start;
    start.cores = {{ranked.core, {}}};
    start.turns = ranked.turns;
    start.targetOhm = setup.input.targetResistance;
    // No cable is named; its diameter goes along as a number instead.
    start.cable = nullptr;
    start.cableOdMm = in.cableOdMm;
    start.capacitance = in.capacitance;
    start.capacitancePf = in.capacitancePf;
    start.resonanceMhz = in.resonanceMhz;
    start.drive = in.drive;
    start.driveValue = in.driveValue;
    start.commonModeOhm = in.commonModeOhm;
    start.duty = setup.duty;
    start.ambient = in.ambient;
    start.places = setup.bands;
    // Bands from "80 m" to "10 m" give the text "80-10". A single frequency has no such range, and
    // an empty list must be caught before front() and back(), which need an element.
    start.bands = setup.singleFrequency || setup.bands.empty()
                      ? std::string()
                      : std::string(MetresOf(setup.bands.front())) + "-" + std::string(MetresOf(setup.bands.back()));
    return start;
}

// The page of a ranked core with its turns and the job's values: the
// transformer's, the choke's, or the check's for a winding.
void OpenRanked(const RankSetup& setup, const RankedCore& ranked) {
    // Two jobs return from inside the switch; the winding breaks out of it, so the code below
    // serves that job alone.
    switch (setup.input.job) {
        case RankJob::Transformer: TransformerPageFrom(TransformerStart(setup, ranked)); return;
        case RankJob::Choke: ChokePageFrom(ChokeStart(setup, ranked)); return;
        case RankJob::Winding: break;
    }
    const CoreCheckInput& in = setup.input.winding;
    CheckPageStart start;
    start.core = ranked.core;
    start.turns = ranked.turns;
    start.resistance = in.resistance;
    start.power = in.power;
    start.duty = setup.duty;
    start.wireMm = in.wireMm;
    start.ambient = in.ambient;
    CoreCheckLoopFrom(start);
}

// The ranking until Esc; a chosen core opens its page.
void ShowRanking(const RankSetup& setup, const Ranking& ranking) {
    const RankScreen lines = RankScreenLines(setup, ranking);
    std::vector<ListEntry> entries;
    entries.reserve(lines.entries.size());
    for (const RankScreenEntry& e : lines.entries) entries.push_back({e.key, e.text});
    std::string caption = lines.heading;
    // Pads a short heading with blanks, or cuts a long one, to exactly the 76 columns inside the
    // frame.
    caption.resize(kRankWidth, ' ');
    const ListBoxPlace place{kRankLeft, kRankTop, kRankRight, kRankBottom, caption};
    const std::string title = std::string(ScreenText(kPageTitle));
    // Kept across the loop, so the list gets its state back when the opened page returns.
    ListState state;
    for (;;) {
        DrawCalculationPage(title);
        SetColourRole(kPageRole);
        WriteRow(kJobRow, lines.jobLine);
        WriteRow(kLimitsRow, lines.limitsLine);
        WriteRow(kCountRow, lines.countLine);
        WriteHints(kRankHints);
        const auto chosen = ChooseFromList(entries, place, state);
        if (!chosen) return;
        // An entry need not carry a ranked core. Choosing one without it opens nothing and the
        // ranking is drawn again.
        if (const RankedCore* ranked = lines.entries[*chosen].ranked) OpenRanked(setup, *ranked);
    }
}

std::vector<ListEntry> JobEntries() {
    return {
        {std::string(Tr(kTransformerKey)), std::string(ScreenText(kTransformerEntry))},
        {std::string(Tr(kChokeKey)), std::string(ScreenText(kChokeEntry))},
        {std::string(Tr(kWindingKey)), std::string(ScreenText(kWindingEntry))},
    };
}

}  // namespace

void RankLoop() {
    const std::vector<ListEntry> jobs = JobEntries();
    const std::string title = std::string(ScreenText(kPageTitle));
    const std::string jobCaption = std::string(ScreenText(kChooseJob));
    ListBoxPlace jobPlace = kJobPlace;
    jobPlace.caption = jobCaption;
    ListState jobList;
    PageValues values;
    for (;;) {
        DrawCalculationPage(title);
        WriteHints(kJobHints);
        const auto chosen = ChooseFromList(jobs, jobPlace, jobList);
        if (!chosen) return;
        // The prompts work on a copy, so Esc halfway leaves the values of the last completed round
        // as they were.
        PageValues asked = values;
        const RankJob job = kJobs[*chosen];
        // The bands are reset only on a change of job; repeating a job offers the bands last
        // answered. Since the values start with the transformer, choosing the choke first offers
        // 160 and 6.
        if (job != asked.job) {
            // Each job's own bands: the transformer's 80 to 10 m, the others' every band.
            asked.lowestBand = job == RankJob::Transformer ? 80 : 160;
            asked.highestBand = job == RankJob::Transformer ? 10 : 6;
        }
        asked.job = job;
        try {
            DrawCalculationPage(title);
            AskJobValues(asked);
        } catch (const CalculationAbort&) {
            continue;  // Esc in a prompt: back to the jobs
        }
        // Reached only when no prompt was left with Esc, so a complete set of answers becomes the
        // next defaults.
        values = asked;
        const RankSetup setup = SetupOf(values);
        const Result<Ranking> ranking = RankCores(setup.input);
        if (ranking) ShowRanking(setup, *ranking);
    }
}

}  // namespace orben
