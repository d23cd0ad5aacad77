#include "pages/transformer_page.hpp"

#include <string>
#include <vector>

#include "base/cp437.hpp"
#include "base/german_text.hpp"
#include "calc/measured_core.hpp"
#include "pages/core_page_parts.hpp"
#include "pages/result_page.hpp"
#include "platform/key_codes.hpp"
#include "report/transformer_report.hpp"
#include "texts/check_texts.hpp"
#include "texts/transformer_texts.hpp"
#include "texts/ui_texts.hpp"
#include "ui/boxes.hpp"
#include "ui/calculation_abort.hpp"
#include "ui/colour_roles.hpp"
#include "ui/colours.hpp"
#include "ui/command_bar.hpp"
#include "ui/console.hpp"
#include "ui/list_box.hpp"
#include "ui/menu.hpp"
#include "ui/mouse.hpp"

namespace orben {
namespace {

using namespace transformer_texts;

// Below the core above the questions.
ListBoxPlace WiringPlace() { return {11, 10, 69, 13, ScreenText(kWiringCaption)}; }
ListBoxPlace BandsPlace() { return {11, 8, 69, 20, ScreenText(kBandsCaption)}; }

// The hints in the bottom band while a list or a prompt waits (CP437).
std::array<std::string_view, 3> ListHints() {
    return {ScreenText(check_texts::kListScrollHint), ScreenText(kListTakeHint),
            ScreenText(check_texts::kComputedAlHint)};
}
std::array<std::string_view, 1> ChoiceHints() { return {ScreenText(kChoiceHint)}; }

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

// What the page asks, kept from one design to the next.
struct PageValues {
    double ratio = kDefaultTransformerRatio;
    double turns = kDefaultPrimaryTurns;  // 0: chosen
    Wiring wiring = Wiring::Autotransformer;
    double power = kDefaultCheckPower;
    DutyChoice duty{TransmitMode::Key, 1};
    std::size_t bands = 0;  // the entry of the band list
    double wireMm = kDefaultWireDiameter;
    double leakageNh = 0;
};

// A list's choice, `first` highlighted; Esc leaves the questions.
std::size_t Choose(const std::vector<ListEntry>& entries, const ListBoxPlace& place, std::size_t first) {
    ListState state;
    state.highlighted = first;
    WriteBandHints(ChoiceHints());
    const auto chosen = ChooseFromList(entries, place, state);
    if (!chosen) throw CalculationAbort{};
    return *chosen;
}

Wiring AskWiring(Wiring last) {
    const std::vector<ListEntry> entries = {
        {TrString(kAutotransformerName), std::string(ScreenText(kAutotransformerEntry))},
        {TrString(kTwoWindingsName), std::string(ScreenText(kTwoWindingsEntry))},
    };
    return Choose(entries, WiringPlace(), last == Wiring::Autotransformer ? 0 : 1) == 0 ? Wiring::Autotransformer
                                                                                        : Wiring::TwoWindings;
}

// The band sets of the list, in its order.
struct BandSets {
    std::vector<ListEntry> entries;
    std::vector<std::vector<BandFrequency>> sets;
};

BandSets BandList() {
    BandSets list;
    const auto add = [&](std::string_view name) {
        const auto bands = BandsNamed(name);
        if (!bands) return;
        std::string label(name);
        label += " m";
        label.resize(10, ' ');
        std::string names;
        for (const BandFrequency& band : *bands)
            names += (names.empty() ? "" : ", ") + std::string(band.name.substr(0, band.name.find(' ')));
        list.entries.push_back({std::string(name), ScreenBytes(" " + label + names)});
        list.sets.push_back(*bands);
    };
    for (const std::string_view run : kBandRuns) add(run);
    for (const AmateurBand& band : kAmateurBands) add(band.name.substr(0, band.name.find(' ')));
    return list;
}

// A whole number of turns, or 0 for the choice: a fraction is asked again.
double AskTurns(double last) {
    return AskWholeNumber(
        PromptWithin(last, ScreenText(kTurnsCaption), ScreenText(kTurnsLabel), 4, {0, kPrimaryTurnsLimit.maximum}));
}

// The values of one design, asked one by one below the core; Esc throws
// CalculationAbort.
PageValues AskValues(const ToroidCore& core, const PageValues& last, const BandSets& bands) {
    PageValues values;
    const std::string_view promptHints[] = {PromptHint()};
    const auto again = [&](std::span<const std::string_view> hints) {
        DrawChosenCore(ScreenText(kPageTitle), core);
        WriteBandHints(hints);
    };
    WriteBandHints(promptHints);
    // A ratio that makes no step-up with the turns is said after the questions.
    values.ratio = AskParameter(
        PromptWithin(last.ratio, ScreenText(kRatioCaption), ScreenText(kRatioLabel), 7, {1.01, kRatioLimit.maximum}));
    values.turns = AskTurns(last.turns);
    values.wiring = AskWiring(last.wiring);
    again(promptHints);
    values.power = AskParameter(
        PromptWithin(last.power, ScreenText(kPowerPromptCaption), ScreenText(kPowerLabel), 6, kPowerLimit));
    values.duty = AskDutyFromList(last.duty);
    again(ChoiceHints());
    values.bands = Choose(bands.entries, BandsPlace(), last.bands);
    again(promptHints);
    values.wireMm =
        AskParameter(PromptWithin(last.wireMm, ScreenText(kWireCaption), ScreenText(kWireLabel), 5, kWireLimit));
    values.leakageNh = AskParameter(
        PromptWithin(last.leakageNh, ScreenText(kLeakageCaption), ScreenText(kLeakageLabel), 7, kLeakageLimit));
    return values;
}

TransformerSetup PageSetup(const ToroidCore& core, const PageValues& values, const BandSets& bands) {
    TransformerSetup setup;
    TransformerInput& in = setup.input;
    in.core = &core;
    in.ratio = values.ratio;
    setup.choosePrimary = values.turns == 0;
    in.primaryTurns = setup.choosePrimary ? kDefaultPrimaryTurns : static_cast<int>(values.turns);
    in.wiring = values.wiring;
    in.power = values.power;
    in.duty = values.duty.duty;
    setup.duty = values.duty;
    setup.places = bands.sets[values.bands];
    in.wireMm = values.wireMm;
    in.leakageNh = values.leakageNh;
    return setup;
}

// ---------------------------------------------------------------- the result

void WriteRow(int column, int row, std::string_view text) {
    MoveCursor(column, row);
    WriteText(text);
}

void DrawView(const TransformerScreen& screen, const TransformerView& view) {
    DrawCalculationPage(ScreenText(kPageTitle));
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
ViewKey WaitOnViewBar(const TransformerView& view, const BandButton& other) {
    SetWindow(1, 1, kScreenColumns, kScreenRows);
    SetColourRole(kPageRole);
    int row = kBarRow;
    for (const std::string& entry : view.legend)
        if (row < kBarRow + 3) WriteRow(kLeftColumn, row++, entry);
    row = kBarRow;
    for (const std::string& entry : view.sideLegend)
        if (row < kBarRow + 3) WriteRow(kSideLegendColumn, row++, entry);
    HideCursor();
    DrawBarButton(kEndColumn, kBarRow, Tr(ui_texts::kEndButton), 3);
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
        const BandButton other = BandButtonOf(power ? kMatchButton : kPowerButton);
        if (WaitOnViewBar(view, other) == ViewKey::End) return;
        power = !power;
    }
}

// The setup's design in the two views, or why it has none below the core.
void ShowDesign(const TransformerSetup& setup) {
    const Result<TransformerReport> report = RunTransformer(setup);
    if (report)
        ShowResultViews(*report);
    else
        ShowUncomputable(ScreenText(kPageTitle), *setup.input.core, Tr(kCannotCompute), report.failure().message,
                         ScreenText(check_texts::kBackToList));
}

}  // namespace

void TransformerPageFrom(const TransformerSetup& start) {
    if (start.input.core == nullptr) return;
    if (const auto usable = ModelRevision(*start.input.core, {}); !usable) {
        ShowUncomputable(ScreenText(kPageTitle), *start.input.core, Tr(kCannotCompute), usable.failure().message,
                         ScreenText(check_texts::kBackToList));
        return;
    }
    ShowDesign(start);
}

void TransformerPageLoop() {
    const std::vector<const ToroidCore*> cores = CatalogueAndMeasuredToroids();
    const std::vector<ListEntry> entries = CatalogueEntries(cores);
    const BandSets bands = BandList();
    ListState list;
    list.highlighted = CatalogueIndexOf(kDefaultTransformerCore);
    PageValues values;
    for (;;) {
        DrawCalculationPage(ScreenText(kPageTitle));
        WriteBandHints(ListHints());
        const auto chosen = ChooseFromList(entries, CatalogueListPlace(), list);
        if (!chosen) return;
        const ToroidCore& core = *cores[*chosen];
        // A core the model cannot compute is said so before any question.
        if (const auto usable = ModelRevision(core, {}); !usable) {
            ShowUncomputable(ScreenText(kPageTitle), core, Tr(kCannotCompute), usable.failure().message,
                             ScreenText(check_texts::kBackToList));
            continue;
        }
        try {
            DrawChosenCore(ScreenText(kPageTitle), core);
            values = AskValues(core, values, bands);
            ShowDesign(PageSetup(core, values, bands));
        } catch (const CalculationAbort&) {
            // Esc in a question: back to the list, where it stood.
        }
    }
}

}  // namespace orben
