#include "pages/calculation_pages.hpp"

#include <algorithm>

#include "base/cp437.hpp"
#include "pages/reactance.hpp"
#include "pages/result_page.hpp"
#include "pages/toroid.hpp"
#include "pages/transmission_line.hpp"
#include "pages/unun_chosen_ratio.hpp"
#include "pages/unun_standard_ratios.hpp"

namespace orben {
namespace {

constexpr std::string_view kUnunForChosen = " UNUN für "_cp;
constexpr std::string_view kUnunForAll = " UNUN für"_cp;

template <const auto& Descriptor, auto ShowDesign>
CalculationPage PageOf(std::uint16_t menuChoice, MenuItem button) {
    return {Descriptor.name, menuChoice, std::move(button),
            [] { RunCalculationPage(Descriptor, ShowDesign); }};
}

}  // namespace

const std::vector<CalculationPage>& CalculationPages() {
    static const std::vector<CalculationPage> pages = {
        PageOf<kToroidCalculation, ShowToroidWindingCount>(3, {" Ringkern", " Windung", 2}),
        PageOf<kUnunChosenRatioCalculation, ShowUnunChosenRatio>(1, {std::string(kUnunForChosen), " best. Z", 3}),
        PageOf<kStandardRatiosCalculation, ShowUnunStandardRatios>(2, {std::string(kUnunForAll), " alle Z", 2}),
        PageOf<kTransmissionLineCalculation, ShowTransmissionLineUnun>(6, {"Magnetisch", "  UNUN", 1}),
        PageOf<kReactanceToInductanceCalculation, ShowReactanceToInductance>(4, {" Reaktanz ", "  in L", 4}),
        PageOf<kInductanceToReactanceCalculation, ShowInductanceToReactance>(5, {" Reaktanz ", "  aus L", 5}),
    };
    return pages;
}

const CalculationPage* PageForMenuChoice(std::uint16_t choice) {
    const auto& pages = CalculationPages();
    const auto page =
        std::find_if(pages.begin(), pages.end(), [&](const CalculationPage& p) { return p.menuChoice == choice; });
    return page == pages.end() ? nullptr : &*page;
}

const MenuItems& MainMenuItems() {
    static const MenuItems items = [] {
        MenuItems all;
        for (const CalculationPage& page : CalculationPages()) all.at(page.menuChoice - 1u) = page.button;
        return all;
    }();
    return items;
}

const BandButton& ToolMenuButton() {
    static const BandButton button{"Werkzeuge", 1};
    return button;
}

std::uint16_t ShowMainMenu() { return ButtonMenu(MainMenuItems(), kMainMenuCaption, ToolMenuButton()); }

}  // namespace orben
