// Message texts by number, in the language in use, and the month names
// built from them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orben {

// A copy of the text of a message; empty for a number without entry.
std::string MessageText(std::uint16_t number);

// Fills the month names, four of them from the message table, each cut to
// three characters. Runs once at start-up.
void InitMonthNames();
// Entry m - 1 holds the name of month m; all empty before InitMonthNames.
const std::array<std::string, 12>& MonthNames();

}  // namespace orben
