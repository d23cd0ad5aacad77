/*
 * Draws the pieces that pages about a toroid core have in common, and asks for the values they
 * need. Catalogue texts pass through ScreenText or ScreenBytes before they are padded, wrapped or
 * written, so a byte counts as one screen cell. Lists, prompts and the core's rows share the
 * console's cursor, window and colour, so each drawing function sets its colour role before it
 * writes. Leaving a question with Esc unwinds to the page as CalculationAbort.
 */
#include "pages/core_page_parts.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "pages/result_page.hpp"
#include "report/core_report.hpp"
#include "report/figures.hpp"
#include "texts/check_texts.hpp"
#include "ui/calculation_abort.hpp"
#include "ui/colours.hpp"
#include "ui/command_bar.hpp"
#include "ui/console.hpp"

namespace orben {
namespace {

using namespace check_texts;

constexpr ColourRole kPageRole = ColourRole::PageText;
constexpr int kBandRow = 22;  // the bottom band, where the hints stand
constexpr int kLeftColumn = 3;
constexpr int kCoreRow = 5;
constexpr int kSizeRow = 6;
constexpr int kMaterialRow = kChosenCoreLastRow;

// Writes in the colour last set; callers choose the role first.
void WriteRow(int row, std::string_view text) {
    MoveCursor(kLeftColumn, row);
    WriteText(text);
}

}  // namespace

// The returned view stays valid because map nodes don't move and none is erased. The key holds the
// text's address, so the Text must live as long as the program.
std::string_view ScreenText(const Text& text) {
    // Each text turned into CP437 once for each language, and kept.
    static std::map<std::pair<const Text*, Language>, std::string> kept;
    const std::pair key{&text, CurrentLanguage()};
    auto it = kept.find(key);
    if (it == kept.end()) it = kept.emplace(key, ScreenBytes(Tr(text))).first;
    return it->second;
}

ListBoxPlace CatalogueListPlace() { return {3, 5, 78, 20, ScreenText(kCatalogueListCaption)}; }

std::string_view PromptHint() { return ScreenText(check_texts::kPromptHint); }

// Entries keep the order of `cores`, so the index a list returns is also the index into that
// vector.
std::vector<ListEntry> CatalogueEntries(const std::vector<const ToroidCore*>& cores) {
    std::vector<ListEntry> entries;
    entries.reserve(cores.size());
    for (const ToroidCore* core : cores) {
        // A part number finds its core as its name does ("5943003801").
        std::vector<std::string> partNumbers(core->aliases.begin(), core->aliases.end());
        entries.push_back({std::string(core->name), CoreListEntry(*core), std::move(partNumbers)});
    }
    return entries;
}

std::vector<const ToroidCore*> CatalogueToroids() {
    std::vector<const ToroidCore*> cores;
    for (const ToroidCore& core : ToroidCores()) cores.push_back(&core);
    return cores;
}

std::size_t CatalogueIndexOf(std::string_view name) {
    const auto cores = ToroidCores();
    // Compared by address, so an unknown name, matching no element, ends at 0.
    const ToroidCore* wanted = FindToroid(name);
    for (std::size_t i = 0; i < cores.size(); ++i)
        if (&cores[i] == wanted) return i;
    return 0;
}

void WriteBandHints(std::span<const std::string_view> hints) {
    SetColourRole(kPageRole);
    SetWindow(2, kBandRow, 79, kBandRow + 2);
    ClearWindow();
    // The full screen is restored first, since WriteRow is given screen rows; hints beyond the
    // band's three rows, 22 to 24, are dropped.
    SetWindow(1, 1, kScreenColumns, kScreenRows);
    for (std::size_t i = 0; i < hints.size() && i < 3; ++i) WriteRow(kBandRow + static_cast<int>(i), hints[i]);
}

ParameterPrompt PromptWithin(double value, std::string_view caption, std::string_view label, int width,
                             const CheckLimit& limit) {
    return {value, caption, label, width, limit.minimum, limit.maximum};
}

double AskParameterUntil(const ParameterPrompt& prompt, const std::function<bool(double)>& fits) {
    for (;;) {
        const double value = AskParameter(prompt);
        if (fits(value)) return value;
    }
}

// 12 is taken, 12.5 asked again. The prompt's limits must lie within int for the cast.
int AskWholeNumber(const ParameterPrompt& prompt) {
    return static_cast<int>(AskParameterUntil(prompt, [](double value) { return value == std::floor(value); }));
}

// `width` must be at least 1, or the loop could cut nothing and never end. Empty text gives no
// lines.
std::vector<std::string> WrappedAtBlanks(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    std::string_view rest = text;
    while (!rest.empty()) {
        // The search starts at index `width`, so a word may fill the line exactly: "abc def" at
        // width 3 gives "abc" and "def". Without a usable blank, "abcdef" at width 4 gives "abcd"
        // and "ef".
        std::size_t cut = rest.size() <= width ? rest.size() : rest.rfind(' ', width);
        if (cut == std::string_view::npos || cut == 0) cut = std::min(width, rest.size());
        lines.emplace_back(rest.substr(0, cut));
        rest.remove_prefix(cut);
        const std::size_t word = rest.find_first_not_of(' ');
        rest.remove_prefix(word == std::string_view::npos ? rest.size() : word);
    }
    return lines;
}

// The core must have a revision, as it is dereferenced here.
void DrawChosenCore(std::string_view title, const ToroidCore& core) {
    DrawCalculationPage(title);
    SetColourRole(kPageRole);
    WriteRow(kCoreRow, CoreIdentity(core, *core.revision, Form::Screen));
    WriteRow(kSizeRow, CoreSize(core, Form::Screen));
    WriteRow(kMaterialRow, MaterialLine(core, *core.revision, Form::Screen));
}

DutyChoice AskDutyFromList(const DutyChoice& last) {
    std::vector<ListEntry> entries;
    ListState state;
    for (std::size_t i = 0; i < kTransmitModes.size(); ++i) {
        const TransmitMode mode = kTransmitModes[i];
        std::string line = ScreenBytes(" " + std::string(ModeText(mode)));
        line.resize(15, ' ');
        line += std::string(ModeName(mode));
        line.resize(22, ' ');
        const std::string share = BoundedFigure(DutyOf(mode) * 100, {3, 0, 100});
        // Right-aligns the share: "50" gets one blank, "100" none. It must not exceed three
        // characters, because the unsigned subtraction would wrap.
        line += std::string(3 - share.size(), ' ') + share + " %";
        entries.push_back({std::string(ModeName(mode)), line});
        if (last.mode == mode) state.highlighted = i;
    }
    entries.push_back({"T", std::string(ScreenText(kTypeDuty))});
    // A duty without a mode was typed, so the typing entry is highlighted again.
    if (!last.mode) state.highlighted = entries.size() - 1;
    const std::string_view modeHints[] = {ScreenText(kModeChooseHint), ScreenText(kModeTakeHint)};
    WriteBandHints(modeHints);
    const auto chosen = ChooseFromList(entries, {22, 8, 59, 18, ScreenText(kModeCaption)}, state);
    // Esc in the list becomes the same exception as Esc in a prompt, so callers need one handler.
    if (!chosen) throw CalculationAbort();
    if (*chosen < kTransmitModes.size()) {
        const TransmitMode mode = kTransmitModes[*chosen];
        return {mode, DutyOf(mode)};
    }
    const std::string_view prompt[] = {PromptHint()};
    WriteBandHints(prompt);
    // The prompt offers the last duty as a per cent: 0.5 appears as 50.
    const double typed = AskParameter(
        PromptWithin(last.duty * 100, ScreenText(kDutyCaption), ScreenText(kDutyLabel), 5, kTypedDutyLimit));
    return {std::nullopt, DutyFromTyped(typed).value_or(1)};
}

void ShowUncomputable(std::string_view title, const ToroidCore& core, std::string_view lead, const std::string& why,
                      std::string_view backHint) {
    DrawChosenCore(title, core);
    SetColourRole(kPageRole);
    // The reason in lines of the page's width, broken at blanks.
    int row = kMaterialRow + 2;
    // Lead and reason are joined and converted before wrapping, so umlauts count as one cell; the
    // lines start at row 9.
    for (const std::string& line : WrappedAtBlanks(ScreenBytes(std::string(lead) + why), 76)) WriteRow(row++, line);
    ShowEndBar({{}, {"", std::string(backHint)}});
}

ColourRole LevelRole(Level level) {
    switch (level) {
        case Level::Ok: return ColourRole::VerdictGood;
        case Level::Warn: return ColourRole::VerdictWarm;
        case Level::Bad: return ColourRole::VerdictHot;
    }
    return kPageRole;
}

}  // namespace orben
