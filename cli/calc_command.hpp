// `orben calc PAGE [--OPTION VALUE]... [--json]`: one calculation from the
// command line, without screen or files. Each option stands for one prompt
// of the page and is held to that prompt's default and limits; the output is
// the result page's lines in UTF-8, or one JSON object with --json.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orben {

// args are the words after "calc". Returns the exit code: 0, or 2 for a bad
// page, option or value (one line on err).
int RunCalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace orben
