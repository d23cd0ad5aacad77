// The common-mode choke on the command line:
//     orben calc choke [--core NAME]... [--stack K] [--turns N|choose]
//                      [--target-r OHM] [--cable NAME | --cable-od MM]
//                      [--cs PF | --srf MHZ] [--icm A | --ucm V] [--zcm OHM]
//                      [--bands 80-10|80,40,20 | --f MHZ] [--mode M | --duty D]
//                      [--revision REV] [--ambient C] [--json] [--svg FILE]
// --core again for each core of a mixed stack; --stack K stacks the cores
// named K times. Prints UTF-8 text in German, or one JSON object with --json.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "calc/choke.hpp"
#include "cli/command_options.hpp"

namespace orben {

// args are the words after "choke". Returns the exit code: 0, 1 when the
// output or the picture cannot be written (then nothing else is printed),
// 2 for a bad option or value (one line on err).
int RunChokeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// "Aufruf: orben calc choke [--core NAME]... ..."
std::string ChokeCommandUsage();

// --zcm, and --icm or --ucm (the caller refuses both), within the choke's
// limits; what is not given stays as it is. The ranking reads them so too.
Outcome ReadChokePathAndDrive(const CommandOptions& options, double& commonModeOhm, ChokeDrive& drive,
                              double& driveValue);

}  // namespace orben
