// Test kind: script
// Runs ended by a signal while they write: every file is written to a
// temporary file beside it first and then renamed over it. A signal that
// can be caught removes the temporary file in flight before the program
// ends; what a run killed outright (SIGKILL) leaves is removed by a later
// start once it is old enough not to belong to a run writing it right now.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "scenario.hpp"
#include "temporary_files.hpp"

namespace orben::test {
namespace {

// A start-up that creates the four files, then a screen written over and
// over: most of the run is spent in the write-then-rename.
std::string ManyWrites() {
    std::string script = "at 2500\n";
    for (int i = 0; i < 3000; ++i) script += "screen menu.txt\n";
    return script + "esc\n";
}

// One run, ended by `signalNumber` once `delay` has passed.
ChildResult RunAndSignal(const Scenario& scenario, int signalNumber, std::chrono::microseconds delay) {
    ChildOptions options;
    options.directory = scenario.Dir();
    options.arguments = {"--script", "script.txt", "--clock", kFixedClock};
    const auto start = std::chrono::steady_clock::now();
    bool sent = false;
    return RunChild(options, [&](pid_t child) {
        if (!sent && std::chrono::steady_clock::now() - start >= delay) sent = kill(child, signalNumber) == 0;
    });
}

TEST(InterruptedWrites, ACaughtSignalRemovesTheFileInFlight) {
    std::mt19937 random(20240305);
    std::uniform_int_distribution<int> delay(500, 40'000);  // microseconds
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signalNumber));
        Scenario scenario;
        scenario.WriteFile("script.txt", ManyWrites());
        int interrupted = 0;
        for (int run = 0; run < 100; ++run) {
            const ChildResult result = RunAndSignal(scenario, signalNumber, std::chrono::microseconds(delay(random)));
            interrupted += result.signal == signalNumber;
            const auto left = TemporaryFilesIn(scenario.Dir());
            ASSERT_TRUE(left.empty()) << "run " << run << " left " << left.front() << " (" << result.Describe() << ")";
            // The screen replaced is whole: the old one or the new one.
            if (std::filesystem::exists(scenario.Dir() / "menu.txt")) {
                ASSERT_EQ(Lines(scenario.ReadFile("menu.txt")).size(), 25u) << "run " << run;
            }
        }
        EXPECT_GT(interrupted, 50) << "the runs should mostly end by the signal, in the middle of their writes";
    }
}

// Start-ups killed outright (SIGKILL) while they create the four files
// may leave their temporary files; the next start removes them once they
// are older than a minute.
TEST(InterruptedWrites, TheFilesOfKilledStartUpsGoAtALaterStart) {
    std::mt19937 random(20240306);
    std::uniform_int_distribution<int> delay(200, 8'000);
    Scenario scenario;
    scenario.WriteFile("script.txt", "esc\n");
    for (int run = 0; run < 60; ++run) {
        for (const char* name : {"farben.col", "time.cfg", "ao40.cfg", "Rotor.cfg"})
            std::filesystem::remove(scenario.Dir() / name);  // each run a first start, writing all four
        RunAndSignal(scenario, SIGKILL, std::chrono::microseconds(delay(random)));
    }
    // Made more than a minute ago, as far as the next start can tell.
    const std::vector<std::string> left = TemporaryFilesIn(scenario.Dir());
    const timespec past[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
    for (const std::string& name : left)
        ASSERT_EQ(utimensat(AT_FDCWD, (scenario.Dir() / name).c_str(), past, AT_SYMLINK_NOFOLLOW), 0);
    const RunResult result = scenario.Run("esc\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const auto still = TemporaryFilesIn(scenario.Dir());
    EXPECT_TRUE(still.empty()) << still.size() << " of " << left.size() << " left, " << still.front();
}

// What a start removes: only what the program itself could have made, in
// the folder it writes, old enough.
TEST(InterruptedWrites, AStartRemovesOnlyItsOwnStaleFiles) {
    enum class Kind { File, Link, Folder, HardLink, OtherUser };
    struct Entry {
        const char* name;
        Kind kind;
        bool old;
        bool removed;
    };
    const Entry entries[] = {
        {"Rotor.cfg.Ab12Cd", Kind::File, true, true},
        {"farben.col.xyzXYZ", Kind::File, true, true},
        {"time.cfg.000000", Kind::File, true, true},
        {"ao40.cfg.aaaaaa", Kind::File, true, true},
        // Young: another run in this folder may be writing it now.
        {"ao40.cfg.bbbbbb", Kind::File, false, false},
        // Not the pattern.
        {"Rotor.cfg.Ab12C", Kind::File, true, false},
        {"Rotor.cfg.Ab12Cde", Kind::File, true, false},
        {"Rotor.cfg.Ab-2Cd", Kind::File, true, false},
        {"rotor.cfg.Ab12Cd", Kind::File, true, false},
        {"menu.txt.Ab12Cd", Kind::File, true, false},
        {"Rotor.cfgAb12Cd", Kind::File, true, false},
        // Not a file it made.
        {"time.cfg.link00", Kind::Link, true, false},
        {"time.cfg.folder", Kind::Folder, true, false},
        {"time.cfg.hard00", Kind::HardLink, true, false},
        {"time.cfg.other0", Kind::OtherUser, true, false},
    };
    Scenario scenario;
    const std::filesystem::path dir = scenario.Dir();
    scenario.WriteFile("kept.txt", "a file of the user's\n");
    const bool root = geteuid() == 0;
    for (const Entry& entry : entries) {
        const std::filesystem::path path = dir / entry.name;
        switch (entry.kind) {
            case Kind::File: scenario.WriteFile(entry.name, "x"); break;
            case Kind::Link: std::filesystem::create_symlink("kept.txt", path); break;
            case Kind::Folder: std::filesystem::create_directory(path); break;
            case Kind::HardLink: std::filesystem::create_hard_link(dir / "kept.txt", path); break;
            case Kind::OtherUser:
                scenario.WriteFile(entry.name, "x");
                if (root) {
                    ASSERT_EQ(lchown(path.c_str(), kUnprivilegedUser, kUnprivilegedUser), 0);
                }
                break;
        }
        const time_t when = time(nullptr) - (entry.old ? 120 : 5);
        const timespec times[2] = {{when, 0}, {when, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << entry.name;
    }
    const RunResult result = scenario.Run("esc\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    for (const Entry& entry : entries) {
        // Without root no file of another user can be made: it is the user's own then.
        if (entry.kind == Kind::OtherUser && !root) continue;
        EXPECT_EQ(!std::filesystem::exists(std::filesystem::symlink_status(dir / entry.name)), entry.removed)
            << entry.name;
    }
    EXPECT_EQ(scenario.ReadFile("kept.txt"), "a file of the user's\n");
}

}  // namespace
}  // namespace orben::test
