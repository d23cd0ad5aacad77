// The second menu, of the pages built on the core model: the main menu's
// button "Werkzeuge" opens it. One entry a page, in the order shown; a new
// page is one more entry in ToolPages().
#pragma once

#include <string_view>
#include <vector>

namespace orben {

struct ToolPage {
    std::string_view key;   // what the list's search matches by prefix (ASCII)
    std::string_view line;  // the entry as the list shows it (CP437)
    void (*run)();          // the page, until the user leaves it
};

// Every page of the second menu.
const std::vector<ToolPage>& ToolPages();

// The menu as a list box over a cleared page: Enter, the left button on a
// line or the search by the first letters opens that page; when the page
// ends, the menu shows again. Esc (or the page frame's marker) returns.
void ToolMenuLoop();

}  // namespace orben
