// A framed list box over the page: one line per entry, a highlighted line,
// scrolling, search by prefix, and a choice by Enter or a left-button press.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc_keys.hpp"

namespace orben {

struct ListEntry {
    std::string key;   // what the search matches, by prefix and regardless of case
    std::string text;  // the line shown (CP437), cut to the box's width
    std::vector<std::string> otherKeys = {};  // more names it is found by (part numbers), after every key
};

// The box on the screen: its frame's corners (screen coordinates) and the
// caption in its top line.
struct ListBoxPlace {
    int left;
    int top;
    int right;
    int bottom;
    std::string_view caption;
};

// What the keys and the mouse have done to the list so far.
struct ListState {
    std::size_t highlighted = 0;
    std::size_t first = 0;  // the entry on the box's first line
    std::string search;     // upper-cased CP437
};

// The lines inside the frame.
int VisibleLines(const ListBoxPlace& place);

// The pure part: one key on the list. Returns true when the key chooses
// the highlighted entry (Enter).
// Moves keep the highlight visible; letters, digits and '-' extend the
// search and jump to the entry of that name, else the first with that
// prefix (a character that matches nothing is not taken); Backspace shortens the search.
bool ListKey(ListState& state, const std::vector<ListEntry>& entries, int visibleLines, const PcKey& key);
// Scrolls the view by lines (negative: up) and keeps the highlight inside it.
void ScrollList(ListState& state, std::size_t entryCount, int visibleLines, int lines);

// Draws the box and waits: the chosen entry's index, or nullopt for Esc (or
// a press on the page frame's marker). The state holds where the list stood,
// so a later call starts there again.
std::optional<std::size_t> ChooseFromList(const std::vector<ListEntry>& entries, const ListBoxPlace& place,
                                          ListState& state);

}  // namespace orben
