// The core check as a full-screen page: a core chosen from the catalogue
// (its maker, part, revision, size and AL in the list), the core shown above
// the prompts for the winding (turns, R, power, the mode or a duty, the
// wire), and a table over the amateur bands with the verdict and its reasons.
#pragma once

#include "calc/catalogue.hpp"
#include "calc/check_limits.hpp"
#include "report/check_words.hpp"

namespace orben {

// The page until Esc in its core list: list, prompts, result, and back to
// the list. Esc in a prompt, or "Ende" on the result, returns to the list.
void CoreCheckLoop();

// What another page opens the check with: a core, and the values the
// prompts hold from then on.
struct CheckPageStart {
    const ToroidCore* core = nullptr;  // none: the page starts at its list
    int turns = kDefaultCheckTurns;
    double resistance = kDefaultCheckResistance;
    double power = kDefaultCheckPower;
    DutyChoice duty{TransmitMode::Key, 1};
    double wireMm = kDefaultWireDiameter;
    double ambient = kDefaultAmbient;  // not asked: the check's from then on
};
// The page opened on the start's core: its check with the start's values
// at once, then the page as CoreCheckLoop runs it, until Esc in its list.
void CoreCheckLoopFrom(const CheckPageStart& start);

}  // namespace orben
