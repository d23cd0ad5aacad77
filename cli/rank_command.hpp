// `orben calc rank`: every core and stack of the catalogue tried on one job,
// with the turns the job needs, sorted by verdict and a criterion:
//     orben calc rank [--job transformer|choke|winding] [the job's options]
//                     [--max-od MM] [--material M]... [--stacks 1-3]
//                     [--by loss|rise|size] [--json] [--svg FILE]
// The job's options are those of `orben calc transformer`, `choke` and
// `check` (for a winding across R), without the core: each core gets its
// own turns.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "report/rank_report.hpp"

namespace orben {

// args are the words after "rank". Returns the exit code: 0, 1 when the
// output or the picture cannot be written, 2 for a bad option or value
// (one line on err).
int RunRankCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// "Aufruf: orben calc rank ..."
std::string RankCommandUsage();

}  // namespace orben
