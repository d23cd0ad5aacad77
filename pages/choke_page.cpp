/*
 * Runs the choke design dialogue: a core is picked from a list, questions complete the design, and
 * the result fills a summary page and a table page. ChokeLoop starts each round with a fresh
 * ChokeSetup, which AskStack, AskTurns, AskCable, AskCapacitance and AskDrive fill in that order;
 * AskCapacitance depends on the turns stored by AskTurns. A second setup, the last one answered in
 * full, supplies the defaults. A CalculationAbort raised during the questions unwinds to the loop,
 * which drops the unfinished setup and shows the core list again.
 */
#include "pages/choke_page.hpp"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "base/cp437.hpp"
#include "calc/bands.hpp"
#include "calc/choke_inputs.hpp"
#include "calc/measured_core.hpp"
#include "pages/core_page_parts.hpp"
#include "pages/result_page.hpp"
#include "report/choke_report.hpp"
#include "report/core_report.hpp"
#include "report/figures.hpp"
#include "texts/check_texts.hpp"
#include "texts/choke_texts.hpp"
#include "ui/boxes.hpp"
#include "ui/calculation_abort.hpp"
#include "ui/colour_roles.hpp"
#include "ui/colours.hpp"
#include "ui/command_bar.hpp"
#include "ui/console.hpp"
#include "ui/list_box.hpp"
#include "ui/note_box.hpp"

namespace orben {
namespace {

using namespace choke_texts;

ListBoxPlace MoreListPlace() { return {3, 7, 78, 20, ScreenText(kMoreListCaption)}; }
ListBoxPlace CableListPlace() { return {16, 7, 65, 18, ScreenText(kCableListCaption)}; }
ListBoxPlace ModeListPlace() { return {20, 7, 61, 18, ScreenText(kModeListCaption)}; }

// A prompt of the page in the language in use.
ParameterPrompt Prompt(double value, const Text& caption, const Text& label, int width, double minimum,
                       double maximum) {
    return {value, ScreenText(caption), ScreenText(label), width, minimum, maximum};
}
// The minimum is 0 although a winding needs a turn: 0 is the answer that makes AskTurns ask for a
// target resistance and a range of bands instead.
ParameterPrompt TurnsPrompt() {
    return Prompt(kDefaultChokeTurns, kTurnsCaption, kTurnsLabel, 3, 0, kChokeTurnsLimit.maximum);
}
ParameterPrompt TargetPrompt() {
    return Prompt(kDefaultTargetResistance, kTargetCaption, kTargetLabel, 6, kTargetResistanceLimit.minimum,
                  kTargetResistanceLimit.maximum);
}
// Lowest and highest refer to frequency while the numbers are wavelengths in metres, so the lowest
// band starts at 160 and the highest at 6.
ParameterPrompt LowestBandPrompt() { return Prompt(160, kLowestBandCaption, kBandLabel, 3, 6, 160); }
ParameterPrompt HighestBandPrompt() { return Prompt(6, kHighestBandCaption, kBandLabel, 3, 6, 160); }
ParameterPrompt CableOdPrompt() {
    return Prompt(kDefaultCableOd, kCableOdCaption, kCableOdLabel, 5, kCableOdLimit.minimum, kCableOdLimit.maximum);
}
// 0 stands for no measurement, so the prompt's minimum lies below kResonanceLimit.minimum.
// AskCapacitance asks again for values in between.
ParameterPrompt ResonancePrompt() {
    return Prompt(0, kResonanceCaption, kResonanceLabel, 6, 0, kResonanceLimit.maximum);
}
ParameterPrompt CapacitancePrompt() {
    return Prompt(kDefaultSelfCapacitancePf, kCapacitanceCaption, kCapacitanceLabel, 6, kCapacitanceLimit.minimum,
                  kCapacitanceLimit.maximum);
}
ParameterPrompt PathPrompt() {
    return Prompt(kDefaultCommonModeImpedance, kPathCaption, kPathLabel, 6, kCommonModeImpedanceLimit.minimum,
                  kCommonModeImpedanceLimit.maximum);
}
// 0 means no current is given; AskDrive then goes on to the voltage, where 0 means no drive at
// all.
ParameterPrompt CurrentPrompt() {
    return Prompt(0, kCurrentCaption, kCurrentLabel, 6, 0, kCommonModeCurrentLimit.maximum);
}
ParameterPrompt VoltagePrompt() {
    return Prompt(0, kVoltageCaption, kVoltageLabel, 6, 0, kCommonModeVoltageLimit.maximum);
}
// Asked in percent; AskDrive divides by 100 before storing it.
ParameterPrompt DutyPrompt() { return Prompt(100, kDutyCaption, kDutyLabel, 3, 1, 100); }
ParameterPrompt AmbientPrompt() {
    return Prompt(kDefaultAmbient, kAmbientCaption, kAmbientLabel, 4, kAmbientLimit.minimum, kAmbientLimit.maximum);
}

// The hints in the bottom band while a list or a prompt waits (CP437).
using Hint = std::array<std::string_view, 1>;
std::array<std::string_view, 3> ListHints() {
    return {ScreenText(check_texts::kListScrollHint), ScreenText(kListTakeHint),
            ScreenText(check_texts::kComputedAlHint)};
}
Hint MoreHints() { return {ScreenText(kMoreHint)}; }
Hint PromptHints() { return {PromptHint()}; }
Hint ChoiceHints() { return {ScreenText(kChoiceHint)}; }

constexpr ColourRole kPageRole = ColourRole::PageText;
constexpr ColourRole kHeadingRole = ColourRole::Caption;

// Rows and column of the pages' pieces, inside the page frame.
constexpr int kFirstRow = 5;
constexpr int kStackRow = 5;  // above the list of a further core
// Title lines start at row 5, so three of them fit in rows 5 to 7 before the heading would
// overwrite the next.
constexpr int kHeadingRow = 8;
constexpr int kFirstBandRow = 9;
constexpr int kLeftColumn = 3;

// The cores the model can work with, and where the default stands.
struct CoreList {
    // cores and entries run in parallel: the index ChooseFromList returns for an entry is used
    // directly as an index into cores. Filter or reorder both together.
    std::vector<const ToroidCore*> cores;
    std::vector<ListEntry> entries;
    std::size_t defaultIndex = 0;
};

// The catalogue's cores, then the user's measured ones; those without
// permeability data are left out.
CoreList MakeCoreList() {
    CoreList list;
    for (const ToroidCore* core : CatalogueAndMeasuredToroids()) {
        if (!ModelRevision(*core, {})) continue;
        // Taken before the push, the size is the index this core is about to get. Counting in the
        // filtered list matters: with three cores ahead of the default and one of them left out,
        // the index is 2, not 3.
        if (core->name == kDefaultChokeCore) list.defaultIndex = list.cores.size();
        list.cores.push_back(core);
    }
    list.entries = CatalogueEntries(list.cores);
    return list;
}

void WriteRow(int row, std::string_view text) {
    MoveCursor(kLeftColumn, row);
    WriteText(text);
}

// A cleared page with the hints for what waits on it.
void DrawPage(std::span<const std::string_view> hints) {
    DrawCalculationPage(ScreenText(kPageTitle));
    WriteBandHints(hints);
}

// The entries keep the order of kChokeCables, and the one for another diameter comes last, at
// index kChokeCables.size(). AskCable relies on both to tell a table cable from a typed diameter.
std::vector<ListEntry> CableEntries() {
    std::vector<ListEntry> entries;
    entries.reserve(kChokeCables.size() + 1);
    for (const ChokeCable& cable : kChokeCables) entries.push_back({std::string(cable.name), ChokeCableEntry(cable)});
    entries.push_back({TrString(kOtherName), OtherCableEntry()});
    return entries;
}

// Same layout as the cable list: the modes in table order, then the typed duty at index
// kTransmitModes.size(), which AskDrive tests for. The duty is held as a fraction and shown in
// percent.
std::vector<ListEntry> ModeEntries() {
    std::vector<ListEntry> entries;
    entries.reserve(kTransmitModes.size() + 1);
    for (const TransmitMode mode : kTransmitModes) {
        std::string text = " " + std::string(ModeText(mode));
        text.resize(std::max<std::size_t>(TextWidth(text) + 1, 16), ' ');
        entries.push_back({std::string(ModeName(mode)),
                           ScreenBytes(text + BoundedFigure(DutyOf(mode) * 100, kGivenFigure) + " %")});
    }
    entries.push_back({TrString(kOtherName), ScreenBytes(Tr(kOtherDuty))});
    return entries;
}

// The prompt with the value of the design before as its default.
ParameterPrompt WithValue(ParameterPrompt prompt, double value) {
    prompt.defaultValue = value;
    return prompt;
}

// "160" of "160-6", or "6" of it; the fallback where the text names no run.
double RunEnd(std::string_view bands, bool last, double fallback) {
    // For "160-6" the dash is at index 3: the first part is read as 1, 16, 160 and the last part
    // as 6. A text without a dash, with an empty end or with anything but digits in the chosen
    // part gives the fallback.
    const std::size_t dash = bands.find('-');
    if (dash == std::string_view::npos) return fallback;
    const std::string_view end = last ? bands.substr(dash + 1) : bands.substr(0, dash);
    double metres = 0;
    for (const char c : end) {
        if (c < '0' || c > '9') return fallback;
        metres = metres * 10 + (c - '0');
    }
    return end.empty() ? fallback : metres;
}

// A band by its metres; another number is asked again.
std::string_view AskBand(const ParameterPrompt& prompt) {
    for (;;) {
        const int metres = AskWholeNumber(prompt);
        // 160 is compared as "160 m". A number inside the prompt's range that names no band falls
        // through to the next round of the outer loop. The name returned is the table's own, not
        // the temporary built for the comparison.
        for (const AmateurBand& band : kAmateurBands)
            if (band.name == std::to_string(metres) + " m") return band.name;
    }
}

// The cores of the stack, one list after the other: each with its count;
// Esc in the list of a further core ends the stack.
void AskStack(const CoreList& list, std::size_t first, ChokeSetup& setup) {
    // pieces counts single cores over the whole stack, while distinct counts the passes through
    // the list; either one reaching its limit ends the questions.
    setup.cores.clear();
    int pieces = 0;
    std::size_t distinct = 0;
    ListState more;
    more.highlighted = first;
    std::optional<std::size_t> chosen = first;
    while (chosen) {
        // The count offered shrinks to what the stack can still hold: with two places left, 1 or 2
        // is accepted. The return below leaves before pieces can reach the limit and another round
        // starts, so room is at least 1.
        const int room = std::min(static_cast<int>(kChokeStackLimit.maximum), kMostChokePieces - pieces);
        const ParameterPrompt count = Prompt(1, kCountCaption, kCountLabel, 2, 1, static_cast<double>(room));
        const int n = AskWholeNumber(count);
        // A count of n becomes n separate entries with the same core pointer, so the setup holds
        // one element per piece.
        for (int i = 0; i < n; ++i) setup.cores.push_back({list.cores[*chosen], ""});
        pieces += n;
        ++distinct;
        if (distinct >= static_cast<std::size_t>(kMostDistinctChokeCores) || pieces >= kMostChokePieces) return;
        DrawPage(MoreHints());
        SetColourRole(kPageRole);
        WriteCentred(ScreenBytes(Filled(Tr(kStackSoFar), {StackText(setup, Form::Screen)})), kStackRow);
        // An empty result, from Esc, ends the loop without an abort, so the cores chosen so far
        // are kept. The first core was picked before this function ran, so the stack holds at
        // least one group.
        chosen = ChooseFromList(list.entries, MoreListPlace(), more);
        WriteBandHints(PromptHints());
    }
}

// The turns, or the fewest for a target on a range of bands.
void AskTurns(ChokeSetup& setup, const ChokeSetup& last) {
    // A last design that was made for a target has no turns, so the prompt then offers 0 and Enter
    // leads down the same path again.
    const int turns = AskWholeNumber(WithValue(TurnsPrompt(), last.turns.value_or(0)));
    if (turns > 0) {
        setup.turns = turns;
        return;
    }
    setup.turns = std::nullopt;
    setup.targetOhm = AskParameter(WithValue(TargetPrompt(), last.targetOhm));
    // The band range of the last design is offered again if that design searched for its turns;
    // otherwise the defaults are the full range, 160 to 6.
    const bool chosenBefore = !last.turns;
    const std::string_view lowest =
        AskBand(WithValue(LowestBandPrompt(), chosenBefore ? RunEnd(last.bands, false, LowestBandPrompt().defaultValue)
                                                           : LowestBandPrompt().defaultValue));
    const std::string_view highest =
        AskBand(WithValue(HighestBandPrompt(), chosenBefore ? RunEnd(last.bands, true, HighestBandPrompt().defaultValue)
                                                            : HighestBandPrompt().defaultValue));
    // "160 m" to "160".
    const auto metres = [](std::string_view band) { return std::string(band.substr(0, band.find(' '))); };
    setup.bands = metres(lowest) + "-" + metres(highest);
    // Replaces the band edges ChokeLoop put into places, so a search for turns works on the bands
    // just named, while given turns keep the edges.
    setup.places = BandsNamed(setup.bands).value();
}

void AskCable(ChokeSetup& setup, const ChokeSetup& last) {
    static const std::vector<ListEntry> entries = CableEntries();
    ListState state;
    state.highlighted = kChokeCables.size();  // another diameter
    // Compares addresses, which works because setup.cable is stored as a pointer into this same
    // table. A null pointer, left by a typed diameter, matches no entry and leaves the last line
    // highlighted.
    for (std::size_t i = 0; i < kChokeCables.size(); ++i)
        if (&kChokeCables[i] == last.cable) state.highlighted = i;
    DrawPage(ChoiceHints());
    const auto chosen = ChooseFromList(entries, CableListPlace(), state);
    WriteBandHints(PromptHints());
    // Unlike Esc in the list of a further core, Esc here gives up the whole design, since there is
    // no cable to go on with.
    if (!chosen) throw CalculationAbort();
    if (*chosen < kChokeCables.size()) {
        setup.cable = &kChokeCables[*chosen];
        setup.cableOdMm = setup.cable->outerDiameterMm;
        return;
    }
    setup.cable = nullptr;
    setup.cableOdMm = AskParameter(WithValue(CableOdPrompt(), last.cableOdMm));
}

// A measured self-resonance of the winding (where its turns are given), or
// the capacitance (its estimate by default).
void AskCapacitance(ChokeSetup& setup, const ChokeSetup& last) {
    double resonance = 0;
    const double lastResonance = last.capacitance == CapacitanceSource::FromResonance ? last.resonanceMhz : 0;
    // Without given turns the loop is skipped and resonance stays 0, which leads straight to the
    // capacitance. With turns, 0 or a value from the limit's minimum upwards ends it; a smaller
    // positive value is asked again.
    while (setup.turns) {
        resonance = AskParameter(WithValue(ResonancePrompt(), lastResonance));
        if (resonance == 0 || resonance >= kResonanceLimit.minimum) break;
    }
    if (resonance > 0) {
        setup.capacitance = CapacitanceSource::FromResonance;
        setup.resonanceMhz = resonance;
        return;
    }
    setup.capacitancePf = AskParameter(WithValue(CapacitancePrompt(), last.capacitancePf));
    // The source is told from the value alone: entering the default figure by hand counts as the
    // estimate, just like accepting it.
    setup.capacitance = setup.capacitancePf == kDefaultSelfCapacitancePf ? CapacitanceSource::Estimate
                                                                          : CapacitanceSource::Given;
}

// A current, else a voltage, else nothing; with a drive its mode and the
// ambient temperature.
void AskDrive(ChokeSetup& setup, const ChokeSetup& last) {
    // The last value returns under the kind of drive it belonged to. After a design driven by
    // voltage, the current prompt shows 0 and the voltage prompt shows the old value.
    const auto lastValue = [&](ChokeDrive drive) { return last.drive == drive ? last.driveValue : 0; };
    if (const double current = AskParameter(WithValue(CurrentPrompt(), lastValue(ChokeDrive::Current))); current > 0) {
        setup.drive = ChokeDrive::Current;
        setup.driveValue = current;
    } else if (const double voltage = AskParameter(WithValue(VoltagePrompt(), lastValue(ChokeDrive::Voltage)));
               voltage > 0) {
        setup.drive = ChokeDrive::Voltage;
        setup.driveValue = voltage;
    } else {
        // Leaves drive, duty and ambient as the fresh setup had them; the mode and temperature
        // questions make sense only with a drive.
        return;
    }
    static const std::vector<ListEntry> entries = ModeEntries();
    ListState state;
    if (last.drive != ChokeDrive::None) {
        state.highlighted = kTransmitModes.size();  // the duty typed
        for (std::size_t i = 0; i < kTransmitModes.size(); ++i)
            if (last.duty.mode == kTransmitModes[i]) state.highlighted = i;
    }
    DrawPage(ChoiceHints());
    const auto chosen = ChooseFromList(entries, ModeListPlace(), state);
    if (!chosen) throw CalculationAbort();
    // Clears the mode list from the screen before the duty and ambient prompts appear.
    DrawPage(PromptHints());
    if (*chosen < kTransmitModes.size()) {
        const TransmitMode mode = kTransmitModes[*chosen];
        setup.duty = {mode, DutyOf(mode)};
    } else {
        // An empty mode marks a typed duty. A stored 0.25 is offered as 25 and divided by 100
        // again on the way back; after a listed mode or no drive the prompt starts at 100.
        const bool typedBefore = last.drive != ChokeDrive::None && !last.duty.mode;
        setup.duty = {std::nullopt, AskParameter(WithValue(
                                        DutyPrompt(), typedBefore ? last.duty.duty * 100 : DutyPrompt().defaultValue)) /
                                        100};
    }
    setup.ambient = AskParameter(WithValue(AmbientPrompt(), last.ambient));
}

void DrawSummary(const ChokeScreen& lines) {
    DrawCalculationPage(ScreenText(kPageTitle));
    SetColourRole(kPageRole);
    int row = kFirstRow;
    for (const std::string& line : lines.summary) WriteRow(row++, line);
}

void DrawTable(const ChokeScreen& lines) {
    DrawCalculationPage(ScreenText(kPageTitle));
    SetColourRole(kPageRole);
    int row = kFirstRow;
    for (const std::string& line : lines.title) WriteRow(row++, line);
    SetColourRole(kHeadingRole);
    WriteRow(kHeadingRow, lines.heading);
    row = kFirstBandRow;
    for (const ChokeScreenRow& band : lines.rows) {
        MoveCursor(kLeftColumn, row++);
        for (const ChokeScreenSegment& segment : band.segments) {
            // Set for each segment because a verdict colour would otherwise carry over into the
            // text after it. A band without a level is written wholly in the page colour.
            SetColourRole(segment.inVerdictColour && band.level ? LevelRole(*band.level) : kPageRole);
            WriteText(segment.text);
        }
    }
}

void ShowChoke(const ChokeSetup& setup) {
    const Result<ChokeReport> report = RunChoke(setup);
    if (!report) {
        // The note takes lines of up to 70 characters.
        const std::vector<std::string> lines = WrappedAtBlanks(ScreenBytes(report.failure().message), 70);
        // The views point into lines, which therefore has to outlive the call to ShowNote.
        const std::vector<std::string_view> views(lines.begin(), lines.end());
        ShowNote(ScreenText(kPageTitle), views);
        return;
    }
    const ChokeScreen lines = ChokeScreenLines(*report);
    DrawSummary(lines);
    // Stands between the two pages because DrawTable clears the summary.
    ShowListBar();
    DrawTable(lines);
    ShowEndBar({lines.legend, {"", std::string(ScreenText(check_texts::kBackToList))}});
}

}  // namespace

// Shows the result of a setup that is already complete, without questions and without touching the
// defaults ChokeLoop keeps.
void ChokePageFrom(const ChokeSetup& start) { ShowChoke(start); }

void ChokeLoop() {
    const CoreList list = MakeCoreList();
    // Declared outside the loop so that the highlight survives each round and each abort.
    ListState state;
    state.highlighted = list.defaultIndex;
    // The answers of the last design: the next one's defaults.
    ChokeSetup last;
    for (;;) {
        DrawPage(ListHints());
        const auto chosen = ChooseFromList(list.entries, CatalogueListPlace(), state);
        if (!chosen) return;
        try {
            ChokeSetup setup;
            // The default places for a design with given turns; AskTurns overwrites them when it
            // searches for the turns.
            setup.places.assign(kBandEdges.begin(), kBandEdges.end());
            WriteBandHints(PromptHints());
            AskStack(list, *chosen, setup);
            DrawPage(PromptHints());
            AskTurns(setup, last);
            AskCable(setup, last);
            DrawPage(PromptHints());
            AskCapacitance(setup, last);
            setup.commonModeOhm = AskParameter(WithValue(PathPrompt(), last.commonModeOhm));
            AskDrive(setup, last);
            // Reached once every question is answered, so an abort halfway leaves the earlier
            // defaults intact. It comes before ShowChoke so that a design the calculation refuses
            // can still be corrected from its own answers.
            last = setup;
            ShowChoke(setup);
        } catch (const CalculationAbort&) {
            // Esc in a prompt or a list: back to the core list, where it stood.
        }
    }
}

}  // namespace orben
