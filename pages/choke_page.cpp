#include "pages/choke_page.hpp"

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

constexpr std::string_view kTitle = " Gleichtaktdrossel "_cp;
constexpr ListBoxPlace kMoreListPlace{3, 7, 78, 20, " Weiterer Kern im Stapel? Esc: keiner "_cp};
constexpr ListBoxPlace kCableListPlace{16, 7, 65, 18, " Kabel wählen "_cp};
constexpr ListBoxPlace kModeListPlace{20, 7, 61, 18, " Betriebsart wählen "_cp};

constexpr ParameterPrompt kTurnsPrompt{kDefaultChokeTurns, " Windungen, 0: die wenigsten für ein Ziel "_cp,
                                       " Eingabe Windungen "_cp, 3, 0, kChokeTurnsLimit.maximum};
constexpr ParameterPrompt kTargetPrompt{kDefaultTargetResistance, " Ziel: R auf jedem Band in Ohm "_cp,
                                        " Eingabe Widerstand in Ohm "_cp, 6, kTargetResistanceLimit.minimum,
                                        kTargetResistanceLimit.maximum};
constexpr ParameterPrompt kLowestBandPrompt{160, " Unterstes Band in m "_cp, " Eingabe Band in m "_cp, 3, 6, 160};
constexpr ParameterPrompt kHighestBandPrompt{6, " Oberstes Band in m "_cp, " Eingabe Band in m "_cp, 3, 6, 160};
constexpr ParameterPrompt kCableOdPrompt{kDefaultCableOd, " Außendurchmesser des Kabels in mm "_cp,
                                         " Eingabe Durchmesser in mm "_cp, 5, kCableOdLimit.minimum,
                                         kCableOdLimit.maximum};
constexpr ParameterPrompt kResonancePrompt{0, " Gemessene Eigenresonanz in MHz, 0: keine "_cp,
                                           " Eingabe Eigenresonanz in MHz "_cp, 6, 0, kResonanceLimit.maximum};
constexpr ParameterPrompt kCapacitancePrompt{kDefaultSelfCapacitancePf, " Wicklungskapazität in pF "_cp,
                                             " Eingabe Kapazität in pF "_cp, 6, kCapacitanceLimit.minimum,
                                             kCapacitanceLimit.maximum};
constexpr ParameterPrompt kPathPrompt{kDefaultCommonModeImpedance, " Impedanz des Gleichtaktpfads in Ohm "_cp,
                                      " Eingabe Impedanz in Ohm "_cp, 6, kCommonModeImpedanceLimit.minimum,
                                      kCommonModeImpedanceLimit.maximum};
constexpr ParameterPrompt kCurrentPrompt{0, " Gleichtaktstrom in A, 0: keiner "_cp, " Eingabe Strom in A "_cp, 6, 0,
                                         kCommonModeCurrentLimit.maximum};
constexpr ParameterPrompt kVoltagePrompt{0, " Gleichtaktspannung in V, 0: keine "_cp, " Eingabe Spannung in V "_cp,
                                         6, 0, kCommonModeVoltageLimit.maximum};
constexpr ParameterPrompt kDutyPrompt{100, " Tastverhältnis in Prozent "_cp, " Eingabe Tastverhältnis in % "_cp, 3,
                                      1, 100};
constexpr ParameterPrompt kAmbientPrompt{kDefaultAmbient, " Umgebungstemperatur in °C "_cp,
                                         " Eingabe Temperatur in °C "_cp, 4, kAmbientLimit.minimum,
                                         kAmbientLimit.maximum};

constexpr std::string_view kBackHint = "E oder Esc: zurück zur Liste"_cp;
// The hints in the bottom band while a list or a prompt waits (CP437).
constexpr std::string_view kListHints[] = {
    " ↑↓ Bild↑↓ Pos1 Ende: blättern   Buchstaben, Ziffern: den Namen suchen"_cp,
    " Enter oder ein Klick: diesen Kern nehmen   Esc: Ende"_cp,
    " * AL berechnet aus µi: der Hersteller nennt keinen"_cp,
};
constexpr std::string_view kMoreHints[] = {
    " Enter oder ein Klick: diesen Kern dazu   Esc: der Stapel ist fertig"_cp,
};
constexpr std::string_view kPromptHints[] = {
    " Enter: den Wert nehmen (oder die Vorgabe)   Esc: zurück zur Kernliste"_cp,
};
constexpr std::string_view kChoiceHints[] = {
    " ↑↓ Buchstaben: wählen   Enter, Klick: nehmen   Esc: zurück zur Kernliste"_cp,
};

constexpr ColourRole kPageRole = ColourRole::PageText;
constexpr ColourRole kHeadingRole = ColourRole::Caption;

// Rows and column of the pages' pieces, inside the page frame.
constexpr int kFirstRow = 5;
constexpr int kStackRow = 5;  // above the list of a further core
constexpr int kHeadingRow = 8;
constexpr int kFirstBandRow = 9;
constexpr int kLeftColumn = 3;

// The cores the model can work with, and where the default stands.
struct CoreList {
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
    DrawCalculationPage(kTitle);
    WriteBandHints(hints);
}

std::vector<ListEntry> CableEntries() {
    std::vector<ListEntry> entries;
    entries.reserve(kChokeCables.size() + 1);
    for (const ChokeCable& cable : kChokeCables) entries.push_back({std::string(cable.name), ChokeCableEntry(cable)});
    entries.push_back({"anderes", OtherCableEntry()});
    return entries;
}

std::vector<ListEntry> ModeEntries() {
    std::vector<ListEntry> entries;
    entries.reserve(kTransmitModes.size() + 1);
    for (const TransmitMode mode : kTransmitModes) {
        std::string text = " " + std::string(ModeText(mode));
        text.resize(std::max<std::size_t>(TextWidth(text) + 1, 16), ' ');
        entries.push_back({std::string(ModeName(mode)),
                           ScreenBytes(text + BoundedFigure(DutyOf(mode) * 100, kGivenFigure) + " %")});
    }
    entries.push_back({"anderes", ScreenBytes(" anderes Tastverhältnis eingeben")});
    return entries;
}

// The prompt with the value of the design before as its default.
ParameterPrompt WithValue(ParameterPrompt prompt, double value) {
    prompt.defaultValue = value;
    return prompt;
}

// "160" of "160-6", or "6" of it; the fallback where the text names no run.
double RunEnd(std::string_view bands, bool last, double fallback) {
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
        for (const AmateurBand& band : kAmateurBands)
            if (band.name == std::to_string(metres) + " m") return band.name;
    }
}

// The cores of the stack, one list after the other: each with its count;
// Esc in the list of a further core ends the stack.
void AskStack(const CoreList& list, std::size_t first, ChokeSetup& setup) {
    setup.cores.clear();
    int pieces = 0;
    std::size_t distinct = 0;
    ListState more;
    more.highlighted = first;
    std::optional<std::size_t> chosen = first;
    while (chosen) {
        const int room = std::min(static_cast<int>(kChokeStackLimit.maximum), kMostChokePieces - pieces);
        const ParameterPrompt count{1, " Anzahl dieses Kerns im Stapel "_cp, " Eingabe Anzahl "_cp, 2, 1,
                                    static_cast<double>(room)};
        const int n = AskWholeNumber(count);
        for (int i = 0; i < n; ++i) setup.cores.push_back({list.cores[*chosen], ""});
        pieces += n;
        ++distinct;
        if (distinct >= static_cast<std::size_t>(kMostDistinctChokeCores) || pieces >= kMostChokePieces) return;
        DrawPage(kMoreHints);
        SetColourRole(kPageRole);
        WriteCentred(ScreenBytes("Stapel bisher: " + StackText(setup, Form::Screen)), kStackRow);
        chosen = ChooseFromList(list.entries, kMoreListPlace, more);
        WriteBandHints(kPromptHints);
    }
}

// The turns, or the fewest for a target on a range of bands.
void AskTurns(ChokeSetup& setup, const ChokeSetup& last) {
    const int turns = AskWholeNumber(WithValue(kTurnsPrompt, last.turns.value_or(0)));
    if (turns > 0) {
        setup.turns = turns;
        return;
    }
    setup.turns = std::nullopt;
    setup.targetOhm = AskParameter(WithValue(kTargetPrompt, last.targetOhm));
    const bool chosenBefore = !last.turns;
    const std::string_view lowest =
        AskBand(WithValue(kLowestBandPrompt, chosenBefore ? RunEnd(last.bands, false, kLowestBandPrompt.defaultValue)
                                                          : kLowestBandPrompt.defaultValue));
    const std::string_view highest =
        AskBand(WithValue(kHighestBandPrompt, chosenBefore ? RunEnd(last.bands, true, kHighestBandPrompt.defaultValue)
                                                           : kHighestBandPrompt.defaultValue));
    // "160 m" to "160".
    const auto metres = [](std::string_view band) { return std::string(band.substr(0, band.find(' '))); };
    setup.bands = metres(lowest) + "-" + metres(highest);
    setup.places = BandsNamed(setup.bands).value();
}

void AskCable(ChokeSetup& setup, const ChokeSetup& last) {
    static const std::vector<ListEntry> entries = CableEntries();
    ListState state;
    state.highlighted = kChokeCables.size();  // another diameter
    for (std::size_t i = 0; i < kChokeCables.size(); ++i)
        if (&kChokeCables[i] == last.cable) state.highlighted = i;
    DrawPage(kChoiceHints);
    const auto chosen = ChooseFromList(entries, kCableListPlace, state);
    WriteBandHints(kPromptHints);
    if (!chosen) throw CalculationAbort();
    if (*chosen < kChokeCables.size()) {
        setup.cable = &kChokeCables[*chosen];
        setup.cableOdMm = setup.cable->outerDiameterMm;
        return;
    }
    setup.cable = nullptr;
    setup.cableOdMm = AskParameter(WithValue(kCableOdPrompt, last.cableOdMm));
}

// A measured self-resonance of the winding (where its turns are given), or
// the capacitance (its estimate by default).
void AskCapacitance(ChokeSetup& setup, const ChokeSetup& last) {
    double resonance = 0;
    const double lastResonance = last.capacitance == CapacitanceSource::FromResonance ? last.resonanceMhz : 0;
    while (setup.turns) {
        resonance = AskParameter(WithValue(kResonancePrompt, lastResonance));
        if (resonance == 0 || resonance >= kResonanceLimit.minimum) break;
    }
    if (resonance > 0) {
        setup.capacitance = CapacitanceSource::FromResonance;
        setup.resonanceMhz = resonance;
        return;
    }
    setup.capacitancePf = AskParameter(WithValue(kCapacitancePrompt, last.capacitancePf));
    setup.capacitance = setup.capacitancePf == kDefaultSelfCapacitancePf ? CapacitanceSource::Estimate
                                                                          : CapacitanceSource::Given;
}

// A current, else a voltage, else nothing; with a drive its mode and the
// ambient temperature.
void AskDrive(ChokeSetup& setup, const ChokeSetup& last) {
    const auto lastValue = [&](ChokeDrive drive) { return last.drive == drive ? last.driveValue : 0; };
    if (const double current = AskParameter(WithValue(kCurrentPrompt, lastValue(ChokeDrive::Current))); current > 0) {
        setup.drive = ChokeDrive::Current;
        setup.driveValue = current;
    } else if (const double voltage = AskParameter(WithValue(kVoltagePrompt, lastValue(ChokeDrive::Voltage)));
               voltage > 0) {
        setup.drive = ChokeDrive::Voltage;
        setup.driveValue = voltage;
    } else {
        return;
    }
    static const std::vector<ListEntry> entries = ModeEntries();
    ListState state;
    if (last.drive != ChokeDrive::None) {
        state.highlighted = kTransmitModes.size();  // the duty typed
        for (std::size_t i = 0; i < kTransmitModes.size(); ++i)
            if (last.duty.mode == kTransmitModes[i]) state.highlighted = i;
    }
    DrawPage(kChoiceHints);
    const auto chosen = ChooseFromList(entries, kModeListPlace, state);
    if (!chosen) throw CalculationAbort();
    DrawPage(kPromptHints);
    if (*chosen < kTransmitModes.size()) {
        const TransmitMode mode = kTransmitModes[*chosen];
        setup.duty = {mode, DutyOf(mode)};
    } else {
        const bool typedBefore = last.drive != ChokeDrive::None && !last.duty.mode;
        setup.duty = {
            std::nullopt,
            AskParameter(WithValue(kDutyPrompt, typedBefore ? last.duty.duty * 100 : kDutyPrompt.defaultValue)) / 100};
    }
    setup.ambient = AskParameter(WithValue(kAmbientPrompt, last.ambient));
}

void DrawSummary(const ChokeScreen& lines) {
    DrawCalculationPage(kTitle);
    SetColourRole(kPageRole);
    int row = kFirstRow;
    for (const std::string& line : lines.summary) WriteRow(row++, line);
}

void DrawTable(const ChokeScreen& lines) {
    DrawCalculationPage(kTitle);
    SetColourRole(kPageRole);
    int row = kFirstRow;
    for (const std::string& line : lines.title) WriteRow(row++, line);
    SetColourRole(kHeadingRole);
    WriteRow(kHeadingRow, lines.heading);
    row = kFirstBandRow;
    for (const ChokeScreenRow& band : lines.rows) {
        MoveCursor(kLeftColumn, row++);
        for (const ChokeScreenSegment& segment : band.segments) {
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
        const std::vector<std::string_view> views(lines.begin(), lines.end());
        ShowNote(" Gleichtaktdrossel "_cp, views);
        return;
    }
    const ChokeScreen lines = ChokeScreenLines(*report);
    DrawSummary(lines);
    ShowListBar();
    DrawTable(lines);
    ShowEndBar({lines.legend, {"", std::string(kBackHint)}});
}

}  // namespace

void ChokePageFrom(const ChokeSetup& start) { ShowChoke(start); }

void ChokeLoop() {
    const CoreList list = MakeCoreList();
    ListState state;
    state.highlighted = list.defaultIndex;
    // The answers of the last design: the next one's defaults.
    ChokeSetup last;
    for (;;) {
        DrawPage(kListHints);
        const auto chosen = ChooseFromList(list.entries, CatalogueListPlace(), state);
        if (!chosen) return;
        try {
            ChokeSetup setup;
            setup.places.assign(kBandEdges.begin(), kBandEdges.end());
            WriteBandHints(kPromptHints);
            AskStack(list, *chosen, setup);
            DrawPage(kPromptHints);
            AskTurns(setup, last);
            AskCable(setup, last);
            DrawPage(kPromptHints);
            AskCapacitance(setup, last);
            setup.commonModeOhm = AskParameter(WithValue(kPathPrompt, last.commonModeOhm));
            AskDrive(setup, last);
            last = setup;
            ShowChoke(setup);
        } catch (const CalculationAbort&) {
            // Esc in a prompt or a list: back to the core list, where it stood.
        }
    }
}

}  // namespace orben
