// Test kind: script
// Monkey runs: the whole program in script mode on many random event
// streams (keys, extended keys, mouse moves and presses, waits). Each run
// has its own fixed seed, so a failure names the seed and the script that
// shows it. Every run must end by itself with exit code 0 (Esc in the main
// menu) or 3 (the script ran dry while a key was awaited), and every screen
// captured on the way must either be a page with its frame intact or the
// blank screen left at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>

#include "child_process.hpp"
#include "page_frame.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

constexpr int kShards = 10;
constexpr int kRunsPerShard = 200;  // 2,000 runs in all
constexpr int kEventsPerRun = 120;
// A stream this short finishes in milliseconds; the limit only catches a
// hang, and leaves room for a slow sanitizer build on a busy machine.
constexpr std::chrono::seconds kTimeLimit{20};

struct Stream {
    std::string script;
    std::vector<std::string> arguments;
    std::vector<std::string> screens;
};

class StreamMaker {
public:
    explicit StreamMaker(std::uint64_t seed) : random_(seed) {}

    Stream Make() {
        Stream stream;
        const int words = Below(10);
        if (words == 0) stream.arguments.push_back("X");
        if (words == 1) stream.arguments.push_back("lcd");
        if (words == 2) stream.arguments.push_back("cfg");
        if (Below(10) == 0) stream.arguments.push_back("--no-mouse-driver");
        std::ostringstream script;
        for (int event = 0; event < kEventsPerRun; ++event) {
            script << Event() << '\n';
            if (Below(8) == 0) {
                const std::string name = "screen" + std::to_string(stream.screens.size()) + ".txt";
                script << "screen " << name << '\n';
                stream.screens.push_back(name);
            }
        }
        stream.script = script.str();
        return stream;
    }

private:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    char Pick(std::string_view from) { return from[static_cast<std::size_t>(Below(static_cast<int>(from.size())))]; }

    std::string Event() {
        const int roll = Below(100);
        if (roll < 24) return "enter";
        if (roll < 38) return std::string("type ") + Pick("nurakmNURAKM");  // main menu hotkeys
        if (roll < 46) return std::string("type ") + Pick("eElL");           // command bars
        if (roll < 58) return std::string("type ") + Pick("0123456789.,-eE");
        if (roll < 60) return std::string("type ") + Pick("hlgrtbHLGRTB");   // colour dialog
        if (roll < 62) return "esc";  // rare: in the main menu it ends the run
        if (roll < 67) return "backspace";
        if (roll < 69) return std::string("ctrl ") + Pick("sycSYC");
        if (roll < 74) return "ext " + std::to_string(Between(0, 255));
        if (roll < 79) return "key " + std::to_string(Between(0, 255));
        if (roll < 97) return Mouse();
        return "wait " + std::to_string(Between(0, 3000));
    }

    std::string Mouse() {
        int column = Between(1, 80);
        int row = Between(1, 25);
        switch (Below(8)) {
            case 0: row = 1; break;                                        // frame top: marker, menu exit
            case 1:
            case 4: row = Below(2) == 0 ? Between(6, 10) : Between(14, 18); break;  // menu buttons
            case 2:
            case 3: row = Between(22, 24); column = Between(30, 50); break;  // command bar
            default: break;
        }
        const int roll = Below(10);
        const int mask = roll < 6 ? 1 : roll < 8 ? 0 : Between(2, 7);
        return "mouse " + std::to_string(column) + ' ' + std::to_string(row) + ' ' + std::to_string(mask);
    }

    std::mt19937_64 random_;
};

// CI runs the same 2,000 seeds every time; ORBEN_MONKEY_SEED_BASE=N runs
// another 2,000 for a longer hunt by hand.
std::uint64_t SeedBase() {
    const char* base = std::getenv("ORBEN_MONKEY_SEED_BASE");
    return base ? std::strtoull(base, nullptr, 10) : 0;
}

class MonkeyRuns : public testing::TestWithParam<int> {};

TEST_P(MonkeyRuns, EndCleanlyAndKeepThePageFrame) {
    const int shard = GetParam();
    for (int run = 0; run < kRunsPerShard; ++run) {
        const std::uint64_t seed =
            SeedBase() + static_cast<std::uint64_t>(shard) * kRunsPerShard + static_cast<std::uint64_t>(run);
        const Stream stream = StreamMaker(seed).Make();
        Scenario scenario;
        scenario.WriteFile("script.txt", stream.script);
        ChildOptions options;
        options.directory = scenario.Dir();
        options.arguments = {"--script", "script.txt", "--clock", kFixedClock};
        options.arguments.insert(options.arguments.end(), stream.arguments.begin(), stream.arguments.end());
        options.timeLimit = kTimeLimit;
        options.errorsFile = scenario.Dir() / ".stderr";
        const ChildResult result = RunChild(options);

        std::string arguments;
        for (const auto& argument : stream.arguments) arguments += ' ' + argument;
        const std::string context = "seed " + std::to_string(seed) + ", words:" + arguments + "\n" + result.errors +
                                    "script:\n" + stream.script;
        ASSERT_TRUE(result.Exited(0) || result.Exited(3)) << result.Describe() << "; " << context;

        for (const auto& name : stream.screens) {
            if (!std::filesystem::exists(scenario.Dir() / name)) continue;  // the run ended before it
            const Screen screen = scenario.ScreenFile(name);
            if (IsBlankScreen(screen)) continue;  // after the end
            const auto faults = PageFrameFaults(screen, true);
            ASSERT_TRUE(faults.empty()) << name << " breaks the page frame:\n"
                                        << DescribeFaults(faults) << context;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, MonkeyRuns, testing::Range(0, kShards));

}  // namespace
}  // namespace orben::test
