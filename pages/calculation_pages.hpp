// The registry of calculations: each calculation's descriptor joined with
// its page and its button in the main menu. The main menu, its dispatch and
// `orben calc` all read this table.
#pragma once

#include <cstdint>
#include <vector>

#include "calc/calculations.hpp"
#include "ui/menu.hpp"

namespace orben {

struct CalculationPage {
    CalculationCommand command;  // what `orben calc` runs
    std::uint16_t menuChoice;    // the main menu's answer for it, 1 to 6
    MenuItem button;
    void (*run)();               // the page: prompts, design, result
};

// Every calculation, in the order `orben calc` lists them.
const std::vector<CalculationPage>& CalculationPages();

// The calculation with this menu choice, or nullptr (0 ends the menu loop).
const CalculationPage* PageForMenuChoice(std::uint16_t choice);

// The main menu's buttons, in item order.
const MenuItems& MainMenuItems();
// Draws the main menu and waits; its answer for the main loop.
std::uint16_t ShowMainMenu();

}  // namespace orben
