// Test kind: script
// Soak: thousands of complete calculations over all six pages, with aborts
// in between, in one run of the program. Memory and file descriptors in use
// after the last one must not exceed those after the first hundred.
//
// How the program is measured: script mode never blocks, so the test makes
// it wait. A `screen` line naming a fifo blocks the program in open() until
// the test opens the other end; while it is blocked at the main menu the
// test reads VmRSS from /proc/PID/status and counts /proc/PID/fd, then reads
// the screen from the fifo (it must show the main menu) and lets it go on.
// Both probes see the same state of the program (waiting at the main menu,
// opening the fifo), so any growth between them is growth of the program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

#include "child_process.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

constexpr int kWarmUpCalculations = 100;
constexpr int kCalculations = 2000;
// Heap pages touched late (a longer text here, a deeper stack there) may add
// a little; a leak of even a few bytes per calculation over 1,900 of them
// would exceed this.
constexpr long kResidentMarginKb = 256;

// The menu's six hotkeys. Every calculation accepts its defaults with Enter;
// extra Enters are ignored by the command bars and the menu, "l" ends a list
// bar and is ignored elsewhere, "e" ends the end bar and is no hotkey of the
// main menu. So one sequence completes every page, however many prompts it has.
constexpr const char* kHotkeys = "nurakm";

// `capture` names a screen file taken on the last page, before "e".
std::string Calculation(char hotkey, const std::string& capture = "") {
    std::string events = std::string("type ") + hotkey + "\n";
    for (int i = 0; i < 10; ++i) events += "enter\n";
    events += "type l\n";
    for (int i = 0; i < 3; ++i) events += "enter\n";
    if (!capture.empty()) events += "screen " + capture + "\n";
    events += "type e\n";
    return events;
}

// Esc in the first or second prompt: every calculation has at least two.
std::string Abort(char hotkey, int entersBefore) {
    std::string events = std::string("type ") + hotkey + "\n";
    for (int i = 0; i < entersBefore; ++i) events += "enter\n";
    return events + "esc\n";
}

struct Probe {
    long residentKb = -1;
    int descriptors = -1;
    std::string screen;
};

long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

int Descriptors(pid_t pid) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd"))
        ++count;
    return count;
}

TEST(Soak, MemoryAndDescriptorsStayFlatOverThousandsOfCalculations) {
    Scenario scenario;
    std::mt19937 random(2024);
    std::ostringstream script;
    const std::string probes[2] = {(scenario.Dir() / "probe1").string(), (scenario.Dir() / "probe2").string()};
    for (const auto& probe : probes) ASSERT_EQ(mkfifo(probe.c_str(), 0600), 0);
    std::string captured;  // the pages whose last screen is kept
    for (int done = 0; done < kCalculations;) {
        const char hotkey = kHotkeys[random() % 6];
        if (random() % 4 == 0) {
            script << Abort(hotkey, static_cast<int>(random() % 2));
        } else {
            const bool first = captured.find(hotkey) == std::string::npos;
            script << Calculation(hotkey, first ? std::string("last-") + hotkey + ".txt" : "");
            if (first) captured += hotkey;
            ++done;
            if (done == kWarmUpCalculations) script << "screen " << probes[0] << "\n";
        }
    }
    script << "screen " << probes[1] << "\nesc\n";
    scenario.WriteFile("script.txt", script.str());

    ChildOptions options;
    options.directory = scenario.Dir();
    options.arguments = {"--script", "script.txt", "--clock", kFixedClock};
    options.errorsFile = scenario.Dir() / ".stderr";
    options.timeLimit = std::chrono::minutes(4);
    Probe seen[2];
    int next = 0;
    const ChildResult result = RunChild(options, [&](pid_t pid) {
        if (next >= 2 || !WaitsForFifo(pid)) return;
        seen[next].residentKb = ResidentKb(pid);
        seen[next].descriptors = Descriptors(pid);
        const int fd = open(probes[next].c_str(), O_RDONLY);
        if (fd < 0) return;
        char buffer[4096];
        for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
            seen[next].screen.append(buffer, static_cast<std::size_t>(got));
        close(fd);
        ++next;
    });
    ASSERT_TRUE(result.Exited(0)) << result.Describe() << "\n" << result.errors;
    ASSERT_EQ(next, 2) << "the program never stopped at both probes";
    for (const auto& probe : seen)
        EXPECT_NE(probe.screen.find("Torvalin ORBEN, Version 1.0"), std::string::npos)
            << "a probe did not find the main menu:\n" << probe.screen;

    // Every page was worked to its end: its last screen waits on "Ende".
    ASSERT_EQ(captured.size(), 6u);
    for (const char hotkey : captured) {
        const Screen last = scenario.ScreenFile(std::string("last-") + hotkey + ".txt");
        EXPECT_TRUE(last.Contains("Ende")) << "page " << hotkey << " did not reach its end bar:\n"
                                           << [&] {
                                                  std::string rows;
                                                  for (int row = 1; row <= 25; ++row) rows += last.Row(row) + "\n";
                                                  return rows;
                                              }();
    }

    std::cout << "after " << kWarmUpCalculations << " calculations: " << seen[0].residentKb << " kB resident, "
              << seen[0].descriptors << " descriptors; after " << kCalculations << ": " << seen[1].residentKb
              << " kB, " << seen[1].descriptors << "\n";
    EXPECT_LE(seen[1].descriptors, seen[0].descriptors) << "file descriptors leak";
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory in quarantine on purpose, so the
    // resident size grows there without a leak; LeakSanitizer checks leaks.
    std::cout << "resident memory not compared under AddressSanitizer\n";
#else
    EXPECT_LE(seen[1].residentKb, seen[0].residentKb + kResidentMarginKb)
        << "resident memory grew from " << seen[0].residentKb << " kB to " << seen[1].residentKb << " kB";
#endif
}

}  // namespace
}  // namespace orben::test
