/*
 * Checks that a run refused at the start exits with code 2 and names the reason in its error text,
 * both for a script holding an unknown event and for options that are wrong, incomplete, repeated
 * or used without --script.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "scenario.hpp"

namespace orben::test {
namespace {

TEST(ScriptMode, BadScriptIsRefusedBeforeAnythingRuns) {
    Scenario scenario;
    // The valid `enter` comes first, so a run that checked events one at a time would act on it
    // before reaching the bad one.
    const RunResult result = scenario.Run("enter\n\nfly away\n");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.errors.find("script.txt:3:"), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find("unknown event 'fly'"), std::string::npos) << result.errors;
    // Nothing ran: none of the configuration files was created.
    for (const char* name : {"farben.col", "time.cfg", "ao40.cfg", "Rotor.cfg"})
        EXPECT_FALSE(std::filesystem::exists(scenario.Dir() / name)) << name;
}

TEST(ScriptMode, BadArgumentsExitTwo) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"--script", "missing.txt"}, "cannot read the script"},
        {{"--script"}, "orben: --script braucht einen Wert"},
        {{"--script", "s.txt", "--clock", "2024-02-30T00:00:00"}, "bad --clock"},
        {{"--script", "s.txt", "--clock", "tomorrow"}, "bad --clock"},
        {{"--script", "s.txt", "--frobnicate"}, "orben: unbekannte Option --frobnicate"},
        {{"--script", "s.txt", "--script", "s.txt"}, "orben: --script ist doppelt angegeben"},
        {{"--script", "s.txt", "--no-mouse-driver", "--no-mouse-driver"}, "--no-mouse-driver ist doppelt angegeben"},
        {{"--clock", "2024-03-05T10:20:30"}, "gelten nur mit --script"},
    };
    for (const auto& c : cases) {
        Scenario scenario;
        // Written for every case, so a row that names s.txt cannot be refused for want of the
        // script.
        scenario.WriteFile("s.txt", "enter\n");
        const RunResult result = scenario.RunRaw(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
    }
}

}  // namespace
}  // namespace orben::test
