// The calculations' pages: each calculation's descriptor joined with its
// page and its button in the main menu. The main menu and its dispatch
// read this table; `orben calc` reads report/calculations.hpp.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/menu.hpp"

namespace orben {

struct CalculationPage {
    std::string_view name;     // the calculation's name for `orben calc`
    std::uint16_t menuChoice;  // the main menu's answer for it, 1 to 6
    MenuItem button;
    void (*run)();             // the page: prompts, design, result
};

// Every calculation, in the order `orben calc` lists them.
const std::vector<CalculationPage>& CalculationPages();

// The calculation with this menu choice, or nullptr (0 ends the menu loop).
const CalculationPage* PageForMenuChoice(std::uint16_t choice);

// The main menu's buttons, in item order.
const MenuItems& MainMenuItems();
// The button below the six that opens the second menu, of the pages on the
// core model (pages/tool_pages.hpp): "Werkzeuge", hotkey W.
const BandButton& ToolMenuButton();
// Draws the main menu and waits; its answer for the main loop: 0, a
// calculation's menuChoice, or kBandButtonChoice for the second menu.
std::uint16_t ShowMainMenu();

}  // namespace orben
