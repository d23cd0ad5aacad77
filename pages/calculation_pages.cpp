/*
 * Joins each calculation to its page and its main menu button, and serves the main menu from that
 * one table. The table is built on first use and stays unchanged; the button list is derived from
 * it. An answer from ShowMainMenu goes to PageForMenuChoice, and the run function of the entry
 * found opens the page.
 */
#include "pages/calculation_pages.hpp"

#include <algorithm>

#include "pages/reactance.hpp"
#include "pages/result_page.hpp"
#include "pages/toroid.hpp"
#include "pages/transmission_line.hpp"
#include "pages/unun_chosen_ratio.hpp"
#include "pages/unun_standard_ratios.hpp"
#include "texts/classic_texts.hpp"

namespace orben {
namespace {

using namespace classic_texts;

// Descriptor and ShowDesign are template arguments, so the lambda captures nothing and converts to
// the plain function pointer that run needs.
template <const auto& Descriptor, auto ShowDesign>
CalculationPage PageOf(std::uint16_t menuChoice, MenuItem button) {
    return {Descriptor.name, menuChoice, std::move(button),
            [] { RunCalculationPage(Descriptor, ShowDesign); }};
}

}  // namespace

const std::vector<CalculationPage>& CalculationPages() {
    static const std::vector<CalculationPage> pages = {
        PageOf<kToroidCalculation, ShowToroidWindingCount>(3, MenuItemOf(kToroidButton)),
        PageOf<kUnunChosenRatioCalculation, ShowUnunChosenRatio>(1, MenuItemOf(kUnunChosenButton)),
        PageOf<kStandardRatiosCalculation, ShowUnunStandardRatios>(2, MenuItemOf(kUnunAllButton)),
        PageOf<kTransmissionLineCalculation, ShowTransmissionLineUnun>(6, MenuItemOf(kLineButton)),
        PageOf<kReactanceToInductanceCalculation, ShowReactanceToInductance>(4, MenuItemOf(kReactanceToLButton)),
        PageOf<kInductanceToReactanceCalculation, ShowInductanceToReactance>(5, MenuItemOf(kReactanceFromLButton)),
    };
    return pages;
}

// The pointer leads into the static table and stays valid until the program ends. No entry has
// choice 0, so 0 gives nullptr.
const CalculationPage* PageForMenuChoice(std::uint16_t choice) {
    const auto& pages = CalculationPages();
    const auto page =
        std::find_if(pages.begin(), pages.end(), [&](const CalculationPage& p) { return p.menuChoice == choice; });
    return page == pages.end() ? nullptr : &*page;
}

const MenuItems& MainMenuItems() {
    static const MenuItems items = [] {
        MenuItems all;
        // The table's order is not the menu's: the toroid page comes first but has choice 3, so
        // its button goes to index 2.
        for (const CalculationPage& page : CalculationPages()) all.at(page.menuChoice - 1u) = page.button;
        return all;
    }();
    return items;
}

const BandButton& ToolMenuButton() {
    static const BandButton button = BandButtonOf(kToolsButton);
    return button;
}

std::uint16_t ShowMainMenu() { return ButtonMenu(MainMenuItems(), kMainMenuCaption, ToolMenuButton()); }

}  // namespace orben
