// The high-ratio transformer on the command line:
//     orben calc transformer [--core NAME] [--revision REV] [--ratio N | --rout OHM] [--rin OHM]
//                            [--np N|choose] [--wiring auto|two] [--power W] [--mode M | --duty D]
//                            [--bands 80-10|80,40,20 | --f MHZ] [--wire MM] [--leakage NH] [--cs PF]
//                            [--cap PF] [--ambient C] [--json] [--svg FILE]
// It prints UTF-8 text in German, or one JSON object with --json.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "cli/command_options.hpp"
#include "report/transformer_report.hpp"

namespace orben {

// args are the words after "transformer". Returns the exit code: 0, 1 when
// the output or the picture cannot be written (then nothing else is
// printed), 2 for a bad option or value, or a design the model refuses (one
// line on err).
int RunTransformerCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// "Aufruf: orben calc transformer [--core NAME] ..."
std::string TransformerCommandUsage();

// The options read into the transformer's setup, with the defaults where
// one is not given.
Result<TransformerSetup> ReadTransformerSetup(const CommandOptions& options);
// The command's options, for CommandOptions::Read.
std::vector<KnownOption> TransformerKnownOptions();
// The transformer's own values into the setup (the ratio or R_out, R_in,
// the wiring, the leakage, C_s, the capacitor); what is not given stays as
// it is. The ranking reads a transformer's job so too.
Outcome ReadTransformerValues(const CommandOptions& options, TransformerSetup& setup);

}  // namespace orben
