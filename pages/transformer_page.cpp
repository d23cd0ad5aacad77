#include "pages/transformer_page.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "base/cp437.hpp"
#include "base/german_text.hpp"
#include "platform/key_codes.hpp"
#include "pages/result_page.hpp"
#include "report/core_report.hpp"
#include "report/transformer_report.hpp"
#include "ui/boxes.hpp"
#include "ui/calculation_abort.hpp"
#include "ui/colour_roles.hpp"
#include "ui/colours.hpp"
#include "ui/command_bar.hpp"
#include "ui/console.hpp"
#include "ui/display_flags.hpp"
#include "ui/list_box.hpp"
#include "ui/menu.hpp"
#include "ui/mouse.hpp"
#include "ui/note_box.hpp"

namespace orben {
namespace {

constexpr std::string_view kTitle = " Übertrager für hohe Impedanzen "_cp;
constexpr ListBoxPlace kCorePlace{3, 5, 78, 20, " Kern wählen "_cp};
constexpr ListBoxPlace kWiringPlace{11, 9, 69, 12, " Wicklung "_cp};
constexpr ListBoxPlace kModePlace{24, 6, 57, 16, " Betriebsart "_cp};
constexpr ListBoxPlace kBandsPlace{11, 5, 69, 20, " Bänder "_cp};

constexpr ParameterPrompt kRatioPrompt{
    kDefaultTransformerRatio, " Impedanzverhältnis 1:N "_cp, " Eingabe N (49 für 1:49) "_cp, 7, 1.01,
    kRatioLimit.maximum};
constexpr ParameterPrompt kTurnsPrompt{
    kDefaultPrimaryTurns,      " Windungen der Primärseite "_cp, " Eingabe Windungen (0: wählen) "_cp, 4, 0,
    kPrimaryTurnsLimit.maximum};
constexpr ParameterPrompt kPowerPrompt{kDefaultCheckPower,  " Leistung in Watt "_cp, " Eingabe Leistung in Watt "_cp, 6,
                                       kPowerLimit.minimum, kPowerLimit.maximum};
constexpr ParameterPrompt kDutyPrompt{100, " Tastverhältnis in Prozent "_cp, " Eingabe Tastverhältnis in % "_cp, 3, 1,
                                      100};
constexpr ParameterPrompt kWirePrompt{kDefaultWireDiameter,       " Drahtdurchmesser mit Isolation "_cp,
                                      " Eingabe Draht in mm "_cp, 5,
                                      kWireLimit.minimum,         kWireLimit.maximum};
constexpr ParameterPrompt kLeakagePrompt{0,
                                         " Streuinduktivität: primär, hohe Seite kurzgeschlossen "_cp,
                                         " Eingabe in nH (0: nicht gemessen) "_cp,
                                         7,
                                         kLeakageLimit.minimum,
                                         kLeakageLimit.maximum};

// The band sets to choose from: runs first, then each band alone.
constexpr std::string_view kBandRuns[] = {"80-10", "160-10", "160-6", "80-6", "40-10", "20-10"};

constexpr ColourRole kPageRole = ColourRole::PageText;
constexpr ColourRole kHeadingRole = ColourRole::Caption;

// Row and column of the result's pieces, inside the page frame.
constexpr int kFirstFactRow = 5;
constexpr int kHeadingRow = 9;
constexpr int kFirstBandRow = 10;
constexpr int kLeftColumn = 3;
// The bottom band: the legend left of the buttons, "Ende" where every page
// has it, the other view's button beside it.
constexpr int kBarRow = 22;
constexpr int kEndColumn = 34;
constexpr int kViewColumn = 50;  // a blank column apart, so that the buttons stand apart
constexpr int kSideLegendColumn = 65;

// ---------------------------------------------------------------- the questions

std::vector<ListEntry> CoreEntries() {
    std::vector<ListEntry> entries;
    for (const ToroidCore& core : ToroidCores()) {
        std::string name(core.name);
        name.resize(std::max<std::size_t>(name.size(), 12), ' ');
        std::string maker(MakerName(core.maker));
        maker.resize(12, ' ');
        std::string size = Figure(core.od, Form::Screen) + " x " + Figure(core.id, Form::Screen) + " x " +
                           Figure(core.height, Form::Screen) + " mm";
        size.resize(std::max<std::size_t>(size.size(), 25), ' ');
        entries.push_back({std::string(core.name), " " + name + " " + maker + size + AlText(core, Form::Screen)});
    }
    return entries;
}

std::size_t DefaultCoreIndex() {
    const auto cores = ToroidCores();
    const ToroidCore* wanted = FindToroid(kDefaultTransformerCore);
    for (std::size_t i = 0; i < cores.size(); ++i)
        if (&cores[i] == wanted) return i;
    return 0;
}

// A list's choice; Esc leaves the questions.
std::size_t Choose(const std::vector<ListEntry>& entries, const ListBoxPlace& place, std::size_t first = 0) {
    ListState state;
    state.highlighted = first;
    const auto chosen = ChooseFromList(entries, place, state);
    if (!chosen) throw CalculationAbort{};
    return *chosen;
}

Wiring AskWiring() {
    const std::vector<ListEntry> entries = {
        {"Spartransformator", std::string(" Spartransformator   eine Wicklung mit Anzapfung"_cp)},
        {"Zwei Wicklungen", std::string(" Zwei Wicklungen     Primär- und Sekundärseite getrennt"_cp)},
    };
    return Choose(entries, kWiringPlace) == 0 ? Wiring::Autotransformer : Wiring::TwoWindings;
}

DutyChoice AskDuty() {
    std::vector<ListEntry> entries;
    for (const TransmitMode mode : kTransmitModes) {
        std::string text(ModeText(mode));
        text.resize(TextWidth(text) < 14 ? text.size() + 14 - TextWidth(text) : text.size(), ' ');
        entries.push_back({std::string(ModeText(mode)),
                           ScreenBytes(" " + text + BoundedFigure(100 * DutyOf(mode), kGivenFigure) + " %")});
    }
    entries.push_back({"Tastverhaeltnis", std::string(" Tastverhältnis eingeben"_cp)});
    const std::size_t chosen = Choose(entries, kModePlace);
    if (chosen < kTransmitModes.size()) return {kTransmitModes[chosen], DutyOf(kTransmitModes[chosen])};
    DrawCalculationPage(kTitle);
    return {std::nullopt, AskParameter(kDutyPrompt) / 100};
}

std::vector<BandFrequency> AskBands() {
    std::vector<ListEntry> entries;
    std::vector<std::vector<BandFrequency>> sets;
    const auto add = [&](std::string_view name) {
        const auto bands = BandsNamed(name);
        if (!bands) return;
        std::string label(name);
        label += " m";
        label.resize(10, ' ');
        std::string list;
        for (const BandFrequency& band : *bands)
            list += (list.empty() ? "" : ", ") + std::string(band.name.substr(0, band.name.find(' ')));
        entries.push_back({std::string(name), ScreenBytes(" " + label + list)});
        sets.push_back(*bands);
    };
    for (const std::string_view run : kBandRuns) add(run);
    for (const AmateurBand& band : kAmateurBands) add(band.name.substr(0, band.name.find(' ')));
    return sets[Choose(entries, kBandsPlace)];
}

// A whole number of turns, or 0 for the choice: a fraction is asked again.
int AskTurns() {
    for (;;) {
        const double turns = AskParameter(kTurnsPrompt);
        if (turns == std::floor(turns)) return static_cast<int>(turns);
    }
}

TransformerSetup AskSetup(const ToroidCore& core) {
    TransformerSetup setup;
    TransformerInput& in = setup.input;
    in.core = &core;
    in.ratio = AskParameter(kRatioPrompt);
    const int turns = AskTurns();
    setup.choosePrimary = turns == 0;
    in.primaryTurns = turns == 0 ? kDefaultPrimaryTurns : turns;
    in.wiring = AskWiring();
    DrawCalculationPage(kTitle);
    in.power = AskParameter(kPowerPrompt);
    setup.duty = AskDuty();
    in.duty = setup.duty.duty;
    setup.places = AskBands();
    DrawCalculationPage(kTitle);
    in.wireMm = AskParameter(kWirePrompt);
    in.leakageNh = AskParameter(kLeakagePrompt);
    return setup;
}

// The model's refusal in a note, in lines that fit it.
void ShowRefusal(const std::string& message) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start < message.size()) {
        std::size_t end = message.find(' ', start);
        if (end == std::string::npos) end = message.size();
        const std::string word = message.substr(start, end - start);
        if (!line.empty() && TextWidth(line) + 1 + TextWidth(word) > 68) {
            lines.push_back(ScreenBytes(line));
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    if (!line.empty()) lines.push_back(ScreenBytes(line));
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    ShowNote(" Nicht zu berechnen "_cp, views);
}

// ---------------------------------------------------------------- the result

ColourRole LevelRole(Level level) {
    switch (level) {
        case Level::Ok: return ColourRole::VerdictGood;
        case Level::Warn: return ColourRole::VerdictWarm;
        case Level::Bad: return ColourRole::VerdictHot;
    }
    return kPageRole;
}

void WriteRow(int column, int row, std::string_view text) {
    MoveCursor(column, row);
    WriteText(text);
}

void DrawView(const TransformerScreen& screen, const TransformerView& view) {
    DrawCalculationPage(kTitle);
    SetColourRole(kPageRole);
    int row = kFirstFactRow;
    for (const std::string& fact : screen.facts) WriteRow(kLeftColumn, row++, fact);
    SetColourRole(kHeadingRole);
    WriteRow(kLeftColumn, kHeadingRow, view.heading);
    row = kFirstBandRow;
    for (const TransformerScreenRow& band : view.rows) {
        MoveCursor(kLeftColumn, row++);
        for (const TransformerSegment& segment : band.segments) {
            SetColourRole(segment.inVerdictColour ? LevelRole(band.level) : kPageRole);
            WriteText(segment.text);
        }
    }
    SetColourRole(kPageRole);
}

enum class ViewKey { End, Other };

// The bottom band: the view's legend, "Ende" and the other view's button;
// waits for their hotkeys, Esc or a left-button press on a button.
struct ViewButton {
    std::string_view text;
    int hotkeyPosition;
};

ViewKey WaitOnViewBar(const TransformerView& view, const ViewButton& other) {
    SetWindow(1, 1, kScreenColumns, kScreenRows);
    SetColourRole(kPageRole);
    int row = kBarRow;
    for (const std::string& entry : view.legend)
        if (row < kBarRow + 3) WriteRow(kLeftColumn, row++, entry);
    row = kBarRow;
    for (const std::string& entry : view.sideLegend)
        if (row < kBarRow + 3) WriteRow(kSideLegendColumn, row++, entry);
    HideCursor();
    DrawBarButton(kEndColumn, kBarRow, "  Ende", 3);
    DrawBarButton(kViewColumn, kBarRow, other.text, other.hotkeyPosition);
    const auto hotkey = static_cast<std::size_t>(other.hotkeyPosition - 1);
    const std::uint8_t otherKey = UpCaseGerman(static_cast<std::uint8_t>(other.text[hotkey]));
    PcKey key = PcKey::None();
    WaitForChoice([&] {
        // One look at the mouse (a second would take the next event): the
        // page frame's marker, "Ende", or the other view's button.
        key = PcKey::None();
        const MouseState mouse = MouseGetState();
        const auto on = [&](int column) {
            return mouse.row >= kBarRow && mouse.row <= kBarRow + 2 && mouse.column >= column &&
                   mouse.column <= column + 11;
        };
        if (mouse.buttons == 1) {
            if (mouse.row == 1 && mouse.column >= 3 && mouse.column <= 5)
                key = PcKey::Plain(keys::kEscape);
            else if (on(kEndColumn))
                key = PcKey::Plain('E');
            else if (on(kViewColumn))
                key = PcKey::Plain(otherKey);
        }
        ReadWaitingKey(key);
        return key.Is('E') || key.Is(keys::kEscape) || key.Is(otherKey);
    });
    return key.Is(otherKey) ? ViewKey::Other : ViewKey::End;
}

// The power view first (the verdict), the match on its button; "Ende" back.
void ShowResultViews(const TransformerReport& report) {
    const TransformerScreen screen = TransformerScreenLines(report);
    bool power = true;
    for (;;) {
        const TransformerView& view = power ? screen.power : screen.match;
        DrawView(screen, view);
        const ViewButton other = power ? ViewButton{"Anpassung", 1} : ViewButton{" Leistung", 2};
        if (WaitOnViewBar(view, other) == ViewKey::End) return;
        power = !power;
    }
}

}  // namespace

void TransformerPageLoop() {
    const std::vector<ListEntry> entries = CoreEntries();
    ListState list;
    list.highlighted = DefaultCoreIndex();
    for (;;) {
        DrawCalculationPage(kTitle);
        const auto chosen = ChooseFromList(entries, kCorePlace, list);
        if (!chosen) return;
        const ToroidCore& core = ToroidCores()[*chosen];
        // A core the model cannot compute is said so before any question.
        if (const auto usable = ModelRevision(core, ""); !usable) {
            ShowRefusal(usable.failure().message);
            continue;
        }
        try {
            DrawCalculationPage(kTitle);
            const TransformerSetup setup = AskSetup(core);
            const Result<TransformerReport> report = RunTransformer(setup);
            if (report)
                ShowResultViews(*report);
            else
                ShowRefusal(report.failure().message);
        } catch (const CalculationAbort&) {
            // Esc in a question: back to the list, where it stood.
        }
    }
}

}  // namespace orben
