// The common-mode choke as a full-screen page: one or more catalogue cores
// stacked, the turns (or the fewest for a target resistance), the cable,
// the self-capacitance, the common-mode path and what drives the choke;
// then a summary and the band table, as `orben calc choke` prints them.
#pragma once

#include "report/choke_report.hpp"

namespace orben {

// The page until Esc in its core list: the cores, the prompts and lists,
// the summary ("Liste"), the band table ("Ende"), and back to the list.
// Esc in a prompt or in the cable or mode list returns to the core list.
void ChokeLoop();

// The page opened by another page on a choke: the setup its prompts would
// give (the stack, the turns, the cable, C_s, the path, the drive, the bands).
// Its summary shows at once, "Liste" the band table; "Ende" returns.
void ChokePageFrom(const ChokeSetup& start);

}  // namespace orben
