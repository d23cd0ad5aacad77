/*
 * Offers the tool pages in a list box and runs the chosen one through its function pointer,
 * returning to the menu when that page ends. One table supplies both the list's texts and the
 * functions, so an entry's position links what is shown to what is run.
 */
#include "pages/tool_pages.hpp"

#include <string>

#include "pages/choke_page.hpp"
#include "pages/core_check_page.hpp"
#include "pages/measured_core_page.hpp"
#include "pages/rank_page.hpp"
#include "pages/result_page.hpp"
#include "pages/transformer_page.hpp"
#include "texts/tool_menu_texts.hpp"
#include "ui/list_box.hpp"

namespace orben {
namespace {

using namespace tool_menu_texts;

// Room for the pages to come; the box keeps its size as entries are added.
constexpr ListBoxPlace kMenuPlace{10, 7, 71, 15, ""};

}  // namespace

const std::vector<ToolPage>& ToolPages() {
    // Built on the first call and kept, so the returned reference stays valid and positions do not
    // change between calls.
    static const std::vector<ToolPage> pages = {
        {kCheckEntry.key, kCheckEntry.line, CoreCheckLoop},
        {kTransformerEntry.key, kTransformerEntry.line, TransformerPageLoop},
        {kChokeEntry.key, kChokeEntry.line, ChokeLoop},
        {kRankEntry.key, kRankEntry.line, RankLoop},
        {kMeasuredCoresEntry.key, kMeasuredCoresEntry.line, MeasuredCoresLoop},
    };
    return pages;
}

void ToolMenuLoop() {
    std::vector<ListEntry> entries;
    for (const ToolPage& page : ToolPages()) entries.push_back({std::string(Tr(page.key)), std::string(Tr(page.line))});
    ListBoxPlace place = kMenuPlace;
    place.caption = Tr(kChoosePage);
    // Declared outside the loop so that the menu gets its state back after a page.
    ListState state;
    for (;;) {
        DrawCalculationPage(Tr(kMenuTitle));
        const auto chosen = ChooseFromList(entries, place, state);
        if (!chosen) return;
        ToolPages()[*chosen].run();
    }
}

}  // namespace orben
