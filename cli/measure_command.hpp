// `orben measure FILE.s1p|FILE.s2p --core NAME --turns N [--fixture series|shunt]
//  [--fixture-nh NH] [--cs PF] [--save NAME] [--json] [--svg FILE]`: µ′ and
// µ″ of a catalogue core from a VNA sweep of a test winding on it, beside
// the maker's data; with --save the user's own core, which every look-up
// then finds. And `orben cores --remove NAME`, which deletes one.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/catalogue.hpp"
#include "cli/command_options.hpp"

namespace orben {

// args are the words after "measure"; the stored measured cores are
// loaded (cli/measured_core_store.hpp). Returns the exit code: 0; 1 where
// an output, the picture or the stored core cannot be written; 2 for a bad
// option or a bad file (one line on err, with the file and its line).
int RunMeasureCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// "Aufruf: orben measure DATEI ...", in the language in use.
std::string_view MeasureCommandUsage();

// `orben cores --remove NAME`: exit code 0 with the file deleted named on
// out, 2 for a name that is not a stored measured core, 1 where the file
// cannot be deleted.
int RemoveMeasuredCoreCommand(std::string_view name, std::ostream& out, std::ostream& err);

// The measured cores `orben cores` lists after the catalogue's, marked as
// measured: those of the --material, --kind and --maker given (compared
// regardless of case), all where none is.
struct MeasuredCoreList {
    std::vector<const ToroidCore*> cores;
    std::vector<std::string> Text() const;  // a heading and a line per core; nothing where there are none
    std::string Json() const;               // an array
};
MeasuredCoreList MeasuredCoresFor(const CommandOptions& options);

// The stored files that `orben cores` could not use, one line each on err.
void ReportStoredCoreProblems(std::ostream& err);

}  // namespace orben
