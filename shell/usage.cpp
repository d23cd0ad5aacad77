/*
 * Builds the help and version texts as whole strings and writes such a string to stdout, turning
 * the outcome into an exit code. The help joins a head, one line per entry of the calculation
 * table and a tail; its wording comes through Tr, so the language has to be set first.
 */
#include "shell/usage.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "base/exit_codes.hpp"
#include "base/version.hpp"
#include "platform/config_files.hpp"
#include "report/calculations.hpp"
#include "texts/cli_texts.hpp"

namespace orben {

namespace {

constexpr std::size_t kPageNameWidth = 11;

// "  toroid     Windungszahl eines Ringkerns: --al, --l"
std::string HelpLine(const CalculationCommand& command) {
    std::string line = "  " + std::string(command.name);
    // Summaries line up at column 13: "  toroid" grows from 8 characters to 13. A name of 11 or
    // more still gets one blank, since size + 1 then wins.
    line.resize(std::max(line.size() + 1, kPageNameWidth + 2), ' ');
    line += Tr(command.summary);
    for (std::size_t i = 0; i < command.options.size(); ++i)
        line += (i == 0 ? ": --" : ", --") + std::string(command.options[i].option);
    return line + '\n';
}

}  // namespace

std::string UsageText() {
    std::string text(Tr(cli_texts::kUsageHead));
    for (const CalculationCommand& command : CalculationCommands()) text += HelpLine(command);
    text += Tr(cli_texts::kUsageTail);
    return text += Tr(cli_texts::kUsageLanguageNow);
}

std::string VersionText() { return std::string("orben ") + ORBEN_VERSION + "\n"; }

int PrintToStandardOutput(std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    // The flush runs even after a short write, and it matters after a full one: stdout is
    // buffered, so a full disk may show only here.
    if (std::fflush(stdout) != 0 || !written) {
        // Quietly when the reader has gone (`orben --help | head`).
        if (errno != EPIPE)
            std::fputs(("orben: " + TrString(cli_texts::kCannotWriteOutput) + FileErrorText(errno) + "\n").c_str(),
                       stderr);
        return kExitFailure;
    }
    return kExitNormal;
}

}  // namespace orben
