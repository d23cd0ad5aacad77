// A table as aligned text: the writer behind every table `orben calc` and
// `orben cores` print.
#pragma once

#include <string>
#include <vector>

namespace orben {

enum class Align { Left, Right };

// The rows (UTF-8 cells) with every column as wide as its widest cell, two
// blanks apart, and no blanks at the end of a line.
std::vector<std::string> AlignedColumns(const std::vector<std::vector<std::string>>& rows,
                                        const std::vector<Align>& align);

}  // namespace orben
