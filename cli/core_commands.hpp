// The core catalogue and the core check on the command line:
//     orben cores [--material M] [--kind ferrite|iron-powder] [--maker NAME] [--json]
//     orben calc check [--core NAME] [--revision REV] [--turns N] [--r OHM] [--rout OHM]
//                      [--power W] [--mode M | --duty D] [--ambient C] [--cs PF | --srf MHZ]
//                      [--wire MM] [--bands LIST | --f MHZ] [--minutes T] [--json] [--svg FILE]
// Both print UTF-8 text in the language in use, or one JSON object with --json.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace orben {

// args are the words after "cores". Returns the exit code: 0, 1 when the
// output cannot be written, 2 for a bad option (one line on err).
int RunCoresCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// args are the words after "check". Exit codes as above; 1 also when the
// picture cannot be written (then nothing else is printed); 2 also for a
// core the model cannot check (the line says why and what is known of it).
int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// "Aufruf: orben calc check [--core NAME] ..."
std::string CheckCommandUsage();

}  // namespace orben
