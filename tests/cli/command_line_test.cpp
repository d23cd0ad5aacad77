// Test kind: script
// The help of every command: asked for anywhere among its words, and before
// any of them is checked, it prints the command's own usage, exits 0 and
// touches no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scenario.hpp"

namespace orben::test {
namespace {

TEST(CommandLine, EveryCommandPrintsItsOwnUsageOnHelp) {
    struct Case {
        std::vector<std::string> arguments;
        const char* usage;  // the output's beginning
    };
    const Case cases[] = {
        {{"calc", "-h"}, "Aufruf: orben calc toroid|unun|standard|line|x2l|l2x|check|transformer|choke|rank "},
        {{"calc", "toroid", "--help"}, "Aufruf: orben calc toroid [--al N] [--l UH] [--core NAME] [--json]\n"},
        {{"calc", "unun", "-h"}, "Aufruf: orben calc unun [--rin OHM] [--rout OHM] [--fmin MHZ]"},
        {{"calc", "check", "--help"}, "Aufruf: orben calc check [--turns N] [--r OHM]"},
        {{"calc", "choke", "--help"}, "Aufruf: orben calc choke [--core NAME]... [--stack K]"},
        {{"calc", "transformer", "-h"}, "Aufruf: orben calc transformer [--core NAME] [--revision REV]"},
        {{"calc", "rank", "--help"}, "Aufruf: orben calc rank [--job transformer|choke|winding]"},
        {{"cores", "--help"}, "Aufruf: orben cores [--material M] [--kind ferrite|iron-powder]"},
        {{"cores", "-h"}, "Aufruf: orben cores [--material M]"},
        {{"measure", "--help"}, "Aufruf: orben measure DATEI.s1p|DATEI.s2p --core NAME --turns N"},
        {{"measure", "-h"}, "Aufruf: orben measure DATEI.s1p|DATEI.s2p"},
        // After other words, bad ones among them: the help answers first.
        {{"calc", "toroid", "--al", "x", "--help"}, "Aufruf: orben calc toroid [--al N]"},
        {{"calc", "check", "--turns", "0", "--help"}, "Aufruf: orben calc check [--turns N]"},
        {{"cores", "--material", "99", "--help"}, "Aufruf: orben cores [--material M]"},
        {{"measure", "missing.s1p", "--core", "FT999", "--help"}, "Aufruf: orben measure DATEI.s1p|DATEI.s2p"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.usage);
        Scenario scenario;
        const RunResult result = scenario.RunRaw(c.arguments);
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_EQ(result.errors, "");
        EXPECT_EQ(result.output.rfind(c.usage, 0), 0u) << result.output;
        EXPECT_TRUE(std::filesystem::is_empty(scenario.Dir()));
    }
}

// A bad language option stops every mode before anything runs.
TEST(CommandLine, ABadLanguageOptionEndsWithExitTwo) {
    const std::vector<std::string> runs[] = {
        {"--lang", "fr"}, {"--script", "s.txt", "--lang"}, {"calc", "toroid", "--lang=xx"}, {"cores", "--lang", "fr"}};
    for (const std::vector<std::string>& arguments : runs) {
        SCOPED_TRACE(arguments.back());
        Scenario scenario;
        const RunResult result = scenario.RunRaw(arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.output, "");
        EXPECT_EQ(result.errors.rfind("orben: ", 0), 0u) << result.errors;
        EXPECT_NE(result.errors.find("(de oder en)\n"), std::string::npos) << result.errors;
        EXPECT_TRUE(std::filesystem::is_empty(scenario.Dir()));
    }
}

}  // namespace
}  // namespace orben::test
