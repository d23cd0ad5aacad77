/*
 * Lets the user pick one entry from a framed list on the text screen. ChooseFromList brings the
 * caller's ListState into range, draws the box and polls mouse and keyboard through WaitForChoice.
 * A press sets the highlight directly, while keys go through ListKey, which changes only the
 * state. The lines are drawn again when the highlight, the first line or the search text has
 * changed.
 */
#include "ui/list_box.hpp"

#include <algorithm>

#include "base/cp437.hpp"
#include "base/german_text.hpp"
#include "platform/key_codes.hpp"
#include "texts/ui_texts.hpp"
#include "ui/boxes.hpp"
#include "ui/colour_roles.hpp"
#include "ui/colours.hpp"
#include "ui/console.hpp"
#include "ui/display_flags.hpp"
#include "ui/menu.hpp"
#include "ui/mouse.hpp"

namespace orben {
namespace {

constexpr int kWheelLines = 3;
constexpr std::size_t kLongestSearch = 20;

constexpr ColourRole kBoxRole = ColourRole::Typing;
constexpr ColourRole kHighlightRole = ColourRole::ListHighlight;

// Expects a key already upper-cased: 'a' itself is refused. The point is accepted besides letters,
// digits and '-'; a space is not.
bool Searchable(std::uint8_t key) {
    return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || key == '-' || key == '.';
}

// The entry whose key is the text, else the first whose key starts with
// it; only where no key does, the same among the other keys.
std::optional<std::size_t> FirstWithPrefix(const std::vector<ListEntry>& entries, std::string_view prefix) {
    // Runs once per kind of key, with keysOf giving the names of one entry. An exact match returns
    // at once, while a prefix match is only remembered: with the keys AB1 and AB, the text AB
    // gives index 1, not 0.
    const auto search = [&](const auto& keysOf) -> std::optional<std::size_t> {
        std::optional<std::size_t> first;
        for (std::size_t i = 0; i < entries.size(); ++i)
            for (const std::string& each : keysOf(entries[i])) {
                // Only the entry's side is upper-cased here, so the prefix must come in upper
                // case.
                const std::string key = UpperText(each);
                if (key == prefix) return i;
                if (!first && key.starts_with(prefix)) first = i;
            }
        return first;
    };
    if (const auto byKey = search([](const ListEntry& e) { return std::span<const std::string>(&e.key, 1); }))
        return byKey;
    return search([](const ListEntry& e) { return std::span<const std::string>(e.otherKeys); });
}

// The view follows the highlight: it scrolls only as far as needed.
void KeepHighlightVisible(ListState& state, std::size_t count, int visibleLines) {
    // With zero lines the step below would put the first entry past the highlight, so at least one
    // is assumed.
    const auto lines = static_cast<std::size_t>(std::max(visibleLines, 1));
    if (state.highlighted < state.first) state.first = state.highlighted;
    // With 10 lines from first 0, highlight 14 gives first 5, so entries 5 to 14 show.
    if (state.highlighted >= state.first + lines) state.first = state.highlighted + 1 - lines;
    // Stops the view where the last entry meets the bottom line; the test keeps the unsigned
    // difference from wrapping when the list is shorter than the box.
    const std::size_t lastFirst = count > lines ? count - lines : 0;
    state.first = std::min(state.first, lastFirst);
}

// A move ends the search, so the next character typed starts a new one. The target is signed and
// clamped, not wrapped: from entry 2, a move by -10 lands on 0.
void MoveHighlight(ListState& state, std::size_t count, int visibleLines, long long by) {
    if (count == 0) return;
    const long long target = static_cast<long long>(state.highlighted) + by;
    state.highlighted = static_cast<std::size_t>(std::clamp(target, 0LL, static_cast<long long>(count) - 1));
    state.search.clear();
    KeepHighlightVisible(state, count, visibleLines);
}

int InnerWidth(const ListBoxPlace& place) { return place.right - place.left - 1; }

std::string Fitted(std::string_view text, int width) {
    std::string line = cp437::CutAtWord(text, static_cast<std::size_t>(std::max(width, 0)));
    line.resize(static_cast<std::size_t>(std::max(width, 0)), ' ');
    return line;
}

// Repaints each line inside the frame, blank past the last entry, and the bottom frame line, so a
// shortened search text leaves no remains. Positions are screen coordinates, hence the
// whole-screen window first.
void DrawLines(const std::vector<ListEntry>& entries, const ListBoxPlace& place, const ListState& state) {
    SetWindow(1, 1, kScreenColumns, kScreenRows);
    const int width = InnerWidth(place);
    for (int line = 0; line < VisibleLines(place); ++line) {
        const std::size_t index = state.first + static_cast<std::size_t>(line);
        SetColourRole(index == state.highlighted && index < entries.size() ? kHighlightRole : kBoxRole);
        MoveCursor(place.left + 1, place.top + 1 + line);
        WriteText(Fitted(index < entries.size() ? std::string_view(entries[index].text) : "", width));
    }
    // The search text stands in the bottom line of the frame.
    SetColourRole(kBoxRole);
    const int bottomLine = place.bottom;
    MoveCursor(place.left + 1, bottomLine);
    const std::string label = state.search.empty() ? std::string() : TrString(ui_texts::kSearch) + state.search + " ";
    const std::string_view horizontal = "─"_cp;
    std::string line;
    for (int i = 0; i < width; ++i) line += horizontal;
    // Replaces as many cells as the label fills and cuts it to fit, so the line keeps its width.
    // One frame cell stays before the label: width 39 and a label of 12 leave 26 after it.
    line.replace(1, std::min(label.size(), line.size() - 1), label.substr(0, line.size() - 1));
    WriteText(line);
    SetColourRole(ColourRole::PageText);
}

void DrawBox(const std::vector<ListEntry>& entries, const ListBoxPlace& place, const ListState& state) {
    OpenFrame(place.left, place.top, place.right, place.bottom, kBoxRole);
    SetWindow(1, 1, kScreenColumns, kScreenRows);
    // Centres the caption over the frame's full width: left 10, right 50 and 11 characters give
    // column 25. An odd spare cell falls to the right.
    const int captionColumn = place.left + (place.right - place.left + 1 - static_cast<int>(place.caption.size())) / 2;
    MoveCursor(captionColumn, place.top);
    WriteText(place.caption);
    DrawLines(entries, place, state);
}

// One look at the mouse: a left-button press on a line chooses its entry, on
// the page frame's marker it is Esc.
enum class MouseAnswer { None, Choose, Escape };
MouseAnswer LookAtMouse(const ListBoxPlace& place, ListState& state, std::size_t count) {
    const auto [column, row, buttons] = MouseGetState();
    if (buttons != 1) return MouseAnswer::None;
    if (row == 1 && column >= 3 && column <= 5) return MouseAnswer::Escape;
    if (column <= place.left || column >= place.right) return MouseAnswer::None;
    const int line = row - place.top - 1;
    if (line < 0 || line >= VisibleLines(place)) return MouseAnswer::None;
    const std::size_t index = state.first + static_cast<std::size_t>(line);
    if (index >= count) return MouseAnswer::None;
    // The pressed line is already in view, so the first entry stays as it is.
    state.highlighted = index;
    return MouseAnswer::Choose;
}

}  // namespace

int VisibleLines(const ListBoxPlace& place) { return std::max(place.bottom - place.top - 1, 0); }

// Here the view leads and the highlight follows, the reverse of KeepHighlightVisible; the search
// text stays. With 30 entries and 10 lines, scrolling by 3 from first 0 and highlight 1 gives 3
// for both.
void ScrollList(ListState& state, std::size_t entryCount, int visibleLines, int lines) {
    if (entryCount == 0) return;
    const auto shown = static_cast<long long>(std::max(visibleLines, 1));
    const long long lastFirst = std::max(static_cast<long long>(entryCount) - shown, 0LL);
    state.first = static_cast<std::size_t>(std::clamp(static_cast<long long>(state.first) + lines, 0LL, lastFirst));
    const auto first = static_cast<long long>(state.first);
    state.highlighted = static_cast<std::size_t>(
        std::clamp(static_cast<long long>(state.highlighted), first, first + shown - 1));
    // A list shorter than the box ends before its last line, so the highlight is held to the last
    // entry too.
    state.highlighted = std::min(state.highlighted, entryCount - 1);
}

bool ListKey(ListState& state, const std::vector<ListEntry>& entries, int visibleLines, const PcKey& key) {
    const std::size_t count = entries.size();
    const long long page = std::max(visibleLines, 1);
    if (key.IsExtended()) {
        switch (key.Code()) {
            case keys::kUp: MoveHighlight(state, count, visibleLines, -1); break;
            case keys::kDown: MoveHighlight(state, count, visibleLines, 1); break;
            case keys::kPageUp: MoveHighlight(state, count, visibleLines, -page); break;
            case keys::kPageDown: MoveHighlight(state, count, visibleLines, page); break;
            case keys::kHome: MoveHighlight(state, count, visibleLines, -static_cast<long long>(count)); break;
            case keys::kEnd: MoveHighlight(state, count, visibleLines, static_cast<long long>(count)); break;
            case keys::kScrollUp: ScrollList(state, count, visibleLines, -kWheelLines); break;
            case keys::kScrollDown: ScrollList(state, count, visibleLines, kWheelLines); break;
            default: break;  // other extended keys choose nothing
        }
        return false;
    }
    if (key.Is(keys::kEnter)) return count > 0;
    if (key.Is(keys::kBackspace)) {
        if (state.search.empty()) return false;
        state.search.pop_back();
        // When the last character goes, the highlight stays: an empty prefix would match the first
        // entry.
        if (const auto at = FirstWithPrefix(entries, state.search); at && !state.search.empty()) {
            state.highlighted = *at;
            KeepHighlightVisible(state, count, visibleLines);
        }
        return false;
    }
    const std::uint8_t upper = UpCaseGerman(key.Code());
    if (!Searchable(upper) || state.search.size() >= kLongestSearch) return false;
    const std::string longer = state.search + static_cast<char>(upper);
    // Text without a match is dropped, so the search and highlight stay as they were.
    if (const auto at = FirstWithPrefix(entries, longer)) {
        state.search = longer;
        state.highlighted = *at;
        KeepHighlightVisible(state, count, visibleLines);
    }
    return false;
}

std::optional<std::size_t> ChooseFromList(const std::vector<ListEntry>& entries, const ListBoxPlace& place,
                                          ListState& state) {
    const int lines = VisibleLines(place);
    // The state may come from a call with a longer list.
    if (!entries.empty()) state.highlighted = std::min(state.highlighted, entries.size() - 1);
    KeepHighlightVisible(state, entries.size(), lines);
    HideCursor();
    DrawBox(entries, place, state);
    std::optional<std::size_t> chosen;
    WaitForChoice([&] {
        HideCursor();
        if (Flags().mouseEnabled) {
            const MouseAnswer answer = LookAtMouse(place, state, entries.size());
            if (answer == MouseAnswer::Choose) {
                DrawLines(entries, place, state);
                chosen = state.highlighted;
                return true;
            }
            if (answer == MouseAnswer::Escape) return true;
        }
        if (!KeyWaiting()) return false;
        const PcKey key = NextKey();
        // ListKey knows no Esc, so it is settled here, with chosen left empty. In an empty list
        // Enter chooses nothing.
        if (key.Is(keys::kEscape)) return true;
        const ListState before = state;
        const bool taken = ListKey(state, entries, lines, key);
        if (state.highlighted != before.highlighted || state.first != before.first || state.search != before.search)
            DrawLines(entries, place, state);
        if (taken) chosen = state.highlighted;
        return taken;
    });
    SetWindow(1, 1, kScreenColumns, kScreenRows);
    SetColourRole(ColourRole::PageText);
    return chosen;
}

}  // namespace orben
