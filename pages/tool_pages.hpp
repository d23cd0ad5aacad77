// The second menu, of the pages built on the core model: the main menu's
// button "Werkzeuge" (Tools) opens it. One entry a page, in the order shown; a new
// page is one more entry in ToolPages().
#pragma once

#include <vector>

#include "texts/text.hpp"

namespace orben {

struct ToolPage {
    const Text& key;   // what the list's search matches by prefix (ASCII)
    const Text& line;  // the entry as the list shows it (CP437)
    void (*run)();     // the page, until the user leaves it
};

// Every page of the second menu.
const std::vector<ToolPage>& ToolPages();

// The menu as a list box over a cleared page: Enter, the left button on a
// line or the search by the first letters opens that page; when the page
// ends, the menu shows again. Esc (or the page frame's marker) returns.
void ToolMenuLoop();

}  // namespace orben
