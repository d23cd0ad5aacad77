// Test kind: allocation
// Memory that runs out, at every allocation of a run in turn: the program's
// entry (shell/main.cpp, compiled into this test program as OrbenMain) is
// run in a child process whose operator new fails from the Nth allocation
// on, for N from 1 to the number the whole run makes. Each run must end by
// itself with its normal result, or with the German message and exit code
// 1, and leave no temporary file: never by a crash, a signal or an English
// "terminate called".
//
// The file is a test program of its own (tests/CMakeLists.txt), as it
// replaces the global operator new. Another run is one more line in kRuns.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "temporary_files.hpp"

int OrbenMain(int argc, char** argv);

#if defined(ORBEN_COVERAGE)
// libgcov's: writes this process's counts now (the coverage build's children
// end by _exit, which writes none).
extern "C" void __gcov_dump();  // NOLINT(bugprone-reserved-identifier)
#endif

namespace {

std::atomic<long> gAllocations{0};
std::atomic<long> gFailFrom{0};  // 0: no allocation fails

// From the Nth allocation counted from now on, every allocation fails, as
// when memory has run out for good (0: none fails).
void FailAllocationsFrom(long n) {
    gAllocations = 0;
    gFailFrom = n;
}

void* Allocate(std::size_t size) {
    const long n = ++gAllocations;
    const long from = gFailFrom;
    if (from != 0 && n >= from) return nullptr;
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    const long n = ++gAllocations;
    const long from = gFailFrom;
    if (from != 0 && n >= from) return nullptr;
    const auto align = static_cast<std::size_t>(alignment);
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}

}  // namespace

// The replacements take their memory from malloc and give it back to free;
// gcc, seeing both, would take each delete for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* memory = AllocateAligned(size, alignment)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    if (void* memory = AllocateAligned(size, alignment)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

namespace {

constexpr const char* kOutOfMemory = "orben: nicht genug Arbeitsspeicher\n";

struct ProgramRun {
    const char* name;
    std::vector<std::string> arguments;  // after the program's name
    const char* script;                  // written to `file` first; nullptr: none
    int exitCode;                        // its normal result
    const char* file = "script.txt";
};

constexpr const char* kSweep = "# MHz Z RI R 50\n1 0.0032 0.1068\n2 0.01 0.2\n";

// Through the pages and every script output, the choke's and the
// transformer's pages to their results; the option errors; the commands of
// the command line, in text, JSON and pictures, with a measured core saved.
const ProgramRun kRuns[] = {
    {"script",
     {"--script", "script.txt", "--clock", "2024-03-05T10:20:30", "--trace-files", "trace.log", "--port-log",
      "port.log"},
     "at 2500\nscreen menu.txt\ntype r\ntype 1250\nenter\nenter\nattrs result.txt\npicture result.svg\ntype e\n"
     "esc\n",
     0},
    {"script error", {"--script", "script.txt"}, "enter\nkey 300\n", 2},
    {"option error", {"--script", "script.txt", "--bogus"}, nullptr, 2},
    {"calc", {"calc", "unun", "--rin", "50", "--rout", "450", "--json"}, nullptr, 0},
    {"calc error", {"calc", "toroid", "--al", "x"}, nullptr, 2},
    {"check", {"calc", "check", "--power", "300", "--svg", "check.svg"}, nullptr, 0},
    {"cores", {"cores", "--material", "43"}, nullptr, 0},
    {"help", {"--help"}, nullptr, 0},
    {"measure",
     {"measure", "sweep.s1p", "--core", "FT240-43", "--turns", "1", "--save", "mine", "--svg", "m.svg", "--json"},
     kSweep, 0, "sweep.s1p"},
    {"measure error", {"measure", "sweep.s1p", "--core", "FT240-43", "--turns", "1"}, "# MHz Z RI R 50\n1 x\n", 2,
     "sweep.s1p"},
    {"choke page", {"--script", "script.txt"},
     "at 2500\ntype w\ntype d\nenter\nenter\nenter\nenter\nenter\nenter\nenter\nenter\nenter\nenter\nenter\nenter\n"
     "enter\nenter\nenter\nenter\nenter\nenter\nenter\ntype l\nscreen table.txt\n",
     3},
    {"transformer page", {"--script", "script.txt"},
     "at 2500\ntype w\ntype u\nenter\nenter\nenter\nenter\nenter\nenter\nenter\nenter\nenter\nenter\nenter\nenter\n"
     "enter\nenter\nenter\nscreen result.txt\n",
     3},
    {"choke",
     {"calc", "choke", "--core", "FT240-31", "--stack", "3", "--ucm", "400", "--mode", "ft8", "--f", "7", "--json"},
     nullptr, 0},
    {"choke picture", {"calc", "choke", "--svg", "choke.svg"}, nullptr, 0},
    {"transformer", {"calc", "transformer", "--mode", "ft8", "--leakage", "190", "--json"}, nullptr, 0},
    {"transformer picture", {"calc", "transformer", "--svg", "transformer.svg"}, nullptr, 0},
    {"rank", {"calc", "rank", "--job", "choke", "--material", "31", "--stacks", "1"}, nullptr, 0},
    {"rank json", {"calc", "rank", "--job", "winding", "--material", "43", "--stacks", "1", "--json"}, nullptr, 0},
    {"check json", {"calc", "check", "--json"}, nullptr, 0},
    {"toroid", {"calc", "toroid", "--al", "1250", "--l", "15"}, nullptr, 0},
    {"cores json", {"cores", "--json"}, nullptr, 0},
    {"measure text", {"measure", "sweep.s1p", "--core", "FT240-43", "--turns", "1"}, kSweep, 0, "sweep.s1p"},
    {"choke chosen", {"calc", "choke", "--turns", "choose", "--icm", "0.5"}, nullptr, 0},
    {"transformer chosen", {"calc", "transformer", "--np", "choose", "--bands", "40,20"}, nullptr, 0},
    {"rank picture", {"calc", "rank", "--material", "43", "--stacks", "1", "--svg", "rank.svg"}, nullptr, 0},
    {"line", {"calc", "line", "--core", "FT240-61"}, nullptr, 0},
    {"command errors", {"calc", "choke", "--stack", "7"}, nullptr, 2},
    {"stored core error", {"cores", "--remove", "nothing"}, nullptr, 2},
};

struct Ending {
    bool exited = false;
    int code = -1;           // exit code, or the signal's number
    long allocations = 0;    // how many the run made (when none failed)
    std::string errors;      // standard error
    std::vector<std::string> temporaries;  // files left by a write-then-rename
    // On a terminal: what the program wrote to it, and whether the terminal
    // is back in the modes it had before.
    std::string shown;
    bool modesGivenBack = true;
};

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A directory of the test's own, removed with it.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orben-memory-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    const std::filesystem::path& Path() const { return path_; }

    // The files a write-then-rename left behind.
    std::vector<std::string> Temporaries() const { return orben::test::TemporaryFilesIn(path_); }

private:
    std::filesystem::path path_;
};

// In a child process: the program's entry with the given arguments, every
// allocation from `failFrom` on failing; it tells the parent through
// `counted` how many allocations the run made. Standard input and output
// are what the caller has set up, standard error goes to `errors`.
[[noreturn]] void RunInChild(std::vector<std::string> arguments, long failFrom, const std::filesystem::path& dir,
                             const std::filesystem::path& errors, int counted) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int errorsFd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (errorsFd < 0 || ::chdir(dir.c_str()) != 0) ::_exit(126);
    ::dup2(errorsFd, 2);
    ::setenv("XDG_DATA_HOME", (dir / "data-home").c_str(), 1);  // where measured cores go
    FailAllocationsFrom(failFrom);
    const int code = OrbenMain(static_cast<int>(arguments.size()), argv.data());
    const long made = gAllocations;
    gFailFrom = 0;
    std::fflush(nullptr);
    if (::write(counted, &made, sizeof made) != sizeof made) ::_exit(125);
#if defined(ORBEN_COVERAGE)
    __gcov_dump();  // what each failing allocation ran counts in the coverage figures
#endif
    ::_exit(code);
}

// Forks the child of one run. `counted` is the end of the pipe it tells its
// count through: the child's in the child, the parent's in the parent.
pid_t ForkRun(int& counted) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("pipe failed");
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    ::close(ends[child == 0 ? 0 : 1]);
    counted = ends[child == 0 ? 1 : 0];
    return child;
}

// The parent's side: how the child ended and how many allocations it made.
Ending AwaitChild(pid_t child, int counted, const std::filesystem::path& errors) {
    Ending ending;
    if (::read(counted, &ending.allocations, sizeof ending.allocations) != sizeof ending.allocations)
        ending.allocations = 0;
    ::close(counted);
    int status = 0;
    ::waitpid(child, &status, 0);
    ending.exited = WIFEXITED(status);
    ending.code = ending.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    ending.errors = ReadWhole(errors);
    return ending;
}

// One run in an empty directory of its own, standard input and output
// on /dev/null.
Ending RunFailingFrom(const ProgramRun& run, long failFrom) {
    const ScratchDirectory dir;
    if (run.script != nullptr) std::ofstream(dir.Path() / run.file, std::ios::binary) << run.script;
    std::vector<std::string> arguments = {"orben"};
    arguments.insert(arguments.end(), run.arguments.begin(), run.arguments.end());
    int counted = -1;
    const pid_t child = ForkRun(counted);
    if (child == 0) {
        const int nullFd = ::open("/dev/null", O_RDWR);
        ::dup2(nullFd, 0);
        ::dup2(nullFd, 1);
        RunInChild(arguments, failFrom, dir.Path(), dir.Path() / "stderr.txt", counted);
    }
    Ending ending = AwaitChild(child, counted, dir.Path() / "stderr.txt");
    ending.temporaries = dir.Temporaries();
    return ending;
}

void PrintTo(const ProgramRun& run, std::ostream* out) { *out << run.name; }

class OutOfMemory : public ::testing::TestWithParam<ProgramRun> {};

TEST_P(OutOfMemory, EveryAllocationThatFailsEndsTheRunWithTheMessage) {
    const ProgramRun& run = GetParam();
    const Ending whole = RunFailingFrom(run, 0);
    ASSERT_TRUE(whole.exited) << "signal " << whole.code << "\n" << whole.errors;
    ASSERT_EQ(whole.code, run.exitCode) << whole.errors;
    ASSERT_GT(whole.allocations, 0);
    int failures = 0;
    for (long n = 1; n <= whole.allocations && failures < 5; ++n) {
        const Ending ending = RunFailingFrom(run, n);
        const bool normal = ending.exited && ending.code == run.exitCode && ending.errors == whole.errors;
        const bool outOfMemory = ending.exited && ending.code == 1 && ending.errors == kOutOfMemory;
        const bool clean = ending.temporaries.empty();
        if (normal || (outOfMemory && clean)) continue;
        ++failures;  // a few are enough to see the fault
        ADD_FAILURE() << "allocation " << n << " of " << whole.allocations << ": "
                      << (ending.exited ? "exit code " : "signal ") << ending.code << "\n"
                      << ending.errors << (clean ? "" : "left " + ending.temporaries.front());
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, OutOfMemory, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<ProgramRun>& param) {
                             std::string name = param.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

// The full-screen program on a terminal (a pseudo-terminal of xterm's type,
// 80 × 25): `orben check`, the check page at once, ended with Esc. Each run
// ends as above, and the terminal is given back: the shell's modes, the
// shell's screen, mouse reporting off, whatever allocation failed.
Ending RunOnTerminalFailingFrom(long failFrom) {
    const ScratchDirectory dir;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) throw std::runtime_error("no pty");
    const std::string slave = ::ptsname(master);
    const winsize size{25, 80, 0, 0};
    ::ioctl(master, TIOCSWINSZ, &size);
    termios before{};
    int counted = -1;
    const pid_t child = ForkRun(counted);
    if (child == 0) {
        ::close(master);
        ::setsid();
        const int terminal = ::open(slave.c_str(), O_RDWR);  // the controlling terminal now
        if (terminal < 0) ::_exit(126);
        ::dup2(terminal, 0);
        ::dup2(terminal, 1);
        ::setenv("TERM", "xterm-256color", 1);
        ::setenv("LC_ALL", "C.UTF-8", 1);
        RunInChild({"orben", "check"}, failFrom, dir.Path(), dir.Path() / "stderr.txt", counted);
    }
    // Esc once the program has drawn (or ended): it ends the check page.
    Ending ending;
    bool keySent = false;
    for (;;) {
        pollfd output{master, POLLIN, 0};
        if (::poll(&output, 1, 10'000) <= 0) break;
        char buffer[4096];
        const ssize_t got = ::read(master, buffer, sizeof buffer);
        if (got <= 0) break;  // the program has closed the terminal
        ending.shown.append(buffer, static_cast<std::size_t>(got));
        if (!keySent && ::tcgetattr(master, &before) == 0 && (before.c_lflag & ICANON) == 0) {
            keySent = ::write(master, "\x1b", 1) == 1;
        }
    }
    termios after{};
    ending.modesGivenBack = ::tcgetattr(master, &after) != 0 || (after.c_lflag & (ICANON | ECHO)) == (ICANON | ECHO);
    const Ending whole = AwaitChild(child, counted, dir.Path() / "stderr.txt");
    ::close(master);
    ending.exited = whole.exited;
    ending.code = whole.code;
    ending.allocations = whole.allocations;
    ending.errors = whole.errors;
    ending.temporaries = dir.Temporaries();
    return ending;
}

// After the last switch on of the alternate screen and of mouse reports,
// their switch off.
bool ScreenGivenBack(const std::string& shown) {
    for (const auto& [on, off] : {std::pair{"\x1b[?1049h", "\x1b[?1049l"}, std::pair{"\x1b[?1000h", "\x1b[?1000l"}}) {
        const std::size_t switchedOn = shown.rfind(on);
        if (switchedOn != std::string::npos && shown.find(off, switchedOn) == std::string::npos) return false;
    }
    return true;
}

TEST(OutOfMemoryOnATerminal, EveryAllocationThatFailsGivesTheTerminalBackFirst) {
    const Ending whole = RunOnTerminalFailingFrom(0);
    ASSERT_TRUE(whole.exited && whole.code == 0) << whole.code << "\n" << whole.errors;
    ASSERT_TRUE(whole.modesGivenBack && ScreenGivenBack(whole.shown));
    int failures = 0;
    for (long n = 1; n <= whole.allocations && failures < 5; ++n) {
        const Ending ending = RunOnTerminalFailingFrom(n);
        const bool ended = ending.exited && ((ending.code == 0 && ending.errors.empty()) ||
                                             (ending.code == 1 && ending.errors == kOutOfMemory));
        if (ended && ending.modesGivenBack && ScreenGivenBack(ending.shown) && ending.temporaries.empty()) continue;
        ++failures;
        ADD_FAILURE() << "allocation " << n << " of " << whole.allocations << ": "
                      << (ending.exited ? "exit code " : "signal ") << ending.code << "\n"
                      << ending.errors << (ending.modesGivenBack ? "" : "the terminal stays in raw mode\n")
                      << (ScreenGivenBack(ending.shown) ? "" : "the screen is not given back\n");
    }
}

}  // namespace
