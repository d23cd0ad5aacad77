/*
 * The argument and environment arrays are built first, then RunChild forks: the child sets up its
 * standard streams, drops its user if asked, changes directory and executes the program, while the
 * parent polls until the end or the time limit. Setup failures in the child come back as exit
 * codes 125 to 127, which RerunAsUnprivilegedUserWhenRoot tells apart from a failed test.
 * ProcessFileText and WaitsForFifo look at a process from outside through /proc, so they can be
 * used in the callback that RunChild makes between polls.
 */
#include "child_process.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace orben::test {
namespace {

// The child's environment: this process's, except that a child run as
// another user in a coverage build writes its coverage counts under the
// directory that ORBEN_UNPRIVILEGED_GCOV_PREFIX names (scripts/coverage
// makes it, owned by that user, and merges it afterwards): the counts
// beside the objects belong to root, and a failed write of them would
// also print a complaint on the child's stderr.
std::vector<std::string> ChildEnvironment(const ChildOptions& options) {
    std::vector<std::string> environment;
    const char* prefix = std::getenv("ORBEN_UNPRIVILEGED_GCOV_PREFIX");
    const bool redirect = options.runAs && prefix && *prefix;
    // Compares the names with their "=", so LANG=de in this process gives way to LANG=C in the
    // options, while LANGUAGE=de stays. Without this the child would get two entries of one name,
    // and which one counts would depend on how it looks them up.
    const auto given = [&](std::string_view entry) {
        return std::any_of(options.environment.begin(), options.environment.end(), [&](const std::string& set) {
            return entry.substr(0, entry.find('=') + 1) == set.substr(0, set.find('=') + 1);
        });
    };
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        // An inherited prefix would compete with the one appended below.
        if (redirect && (text.starts_with("GCOV_PREFIX=") || text.starts_with("GCOV_PREFIX_STRIP="))) continue;
        if (given(text)) continue;
        environment.emplace_back(text);
    }
    environment.insert(environment.end(), options.environment.begin(), options.environment.end());
    if (redirect) {
        environment.push_back(std::string("GCOV_PREFIX=") + prefix);
        environment.emplace_back("GCOV_PREFIX_STRIP=0");
    }
    return environment;
}

// A file that cannot be opened reads as an empty string, not as an error.
std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string ChildResult::Describe() const {
    // The time limit comes first because RunChild leaves the signal at 0 for a child it killed
    // itself.
    if (timedOut) return "killed after the time limit";
    if (signal != 0) return "ended by signal " + std::to_string(signal);
    return "exit code " + std::to_string(exitCode);
}

// Throws when pipe, fork or wait4 fails; what goes wrong in the child after the fork shows only in
// its exit code.
ChildResult RunChild(const ChildOptions& options, const std::function<void(pid_t)>& whileRunning) {
    std::vector<std::string> argv = {options.program.empty() ? std::string(ORBEN_BINARY) : options.program.string()};
    argv.insert(argv.end(), options.arguments.begin(), options.arguments.end());
    std::vector<char*> pointers;
    // These pointers lead into the strings of argv, so argv must not change from here until
    // execve. The null pointer ends the array, as execve requires.
    for (auto& argument : argv) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    std::vector<std::string> environment = ChildEnvironment(options);
    std::vector<char*> environmentPointers;
    for (auto& entry : environment) environmentPointers.push_back(entry.data());
    environmentPointers.push_back(nullptr);
    const std::string errors = options.errorsFile.empty() ? "/dev/null" : options.errorsFile.string();
    const std::string output = options.outputFile.empty() ? "/dev/null" : options.outputFile.string();

    int gonePipe[2] = {-1, -1};
    if (options.outputReaderGone) {
        if (pipe(gonePipe) != 0) throw std::runtime_error("pipe failed");
        // The reader is gone before the child starts: closed after the fork,
        // a fast child could still write into the pipe's buffer.
        close(gonePipe[0]);
    }
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        const int errorsFd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        // The files are opened before the user is dropped, so a child run as another user can
        // write to files that only the parent's user may create.
        const int outputFd =
            options.outputReaderGone ? gonePipe[1] : open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (options.outputReaderGone) signal(SIGPIPE, SIG_DFL);  // as a shell starts it: a write would end it
        const int nullFd = open("/dev/null", O_RDWR);
        if (errorsFd < 0 || outputFd < 0 || nullFd < 0) _exit(126);
        dup2(nullFd, 0);
        dup2(outputFd, 1);
        dup2(errorsFd, 2);
        if (errorsFd > 2) close(errorsFd);
        if (outputFd > 2) close(outputFd);
        if (nullFd > 2) close(nullFd);
        // The order matters: once setuid has given up root, the calls that change the groups would
        // be refused.
        if (options.runAs) {
            const gid_t group = static_cast<gid_t>(*options.runAs);
            if (setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(*options.runAs) != 0) _exit(125);
        }
        // This runs as the new user, who therefore needs access to the directory. A relative
        // program path is resolved from there, as execve does not search PATH.
        if (chdir(options.directory.c_str()) != 0) _exit(126);
        execve(pointers[0], pointers.data(), environmentPointers.data());
        // Reached only when execve failed. _exit skips the exit handlers and stream buffers copied
        // from the parent, which would otherwise run or be written twice.
        _exit(127);
    }

    if (options.outputReaderGone) close(gonePipe[1]);
    ChildResult result;
    const auto deadline = std::chrono::steady_clock::now() + options.timeLimit;
    auto pause = std::chrono::microseconds(100);
    int status = 0;
    rusage usage{};
    while (true) {
        // wait4 rather than waitpid, because it also hands over the resource usage of this one
        // child.
        const pid_t done = wait4(child, &status, WNOHANG, &usage);
        if (done == child) break;
        if (done < 0) throw std::runtime_error("wait4 failed");
        // Checked only between polls, so a callback that blocks also holds up the time limit.
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(child, SIGKILL);
            // Waits without WNOHANG, since SIGKILL cannot be caught; this reaps the child and
            // fills in its usage.
            wait4(child, &status, 0, &usage);
            result.timedOut = true;
            break;
        }
        if (whileRunning) whileRunning(child);
        std::this_thread::sleep_for(pause);
        // The pause doubles from 100 microseconds through 200, 400 and so on to 3200, then stays
        // at 5000: short children are noticed quickly and long ones cost little polling.
        pause = std::min(pause * 2, std::chrono::microseconds(5000));
    }
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status) && !result.timedOut) result.signal = WTERMSIG(status);
    // Linux gives ru_maxrss in kilobytes.
    result.peakResidentKb = usage.ru_maxrss;
    if (!options.errorsFile.empty()) result.errors = ReadWhole(options.errorsFile);
    if (!options.outputFile.empty() && !options.outputReaderGone) result.output = ReadWhole(options.outputFile);
    return result;
}

bool RerunAsUnprivilegedUserWhenRoot() {
    // This also ends the recursion: the test program started below no longer runs as root, gets
    // false here and goes through the test body.
    if (geteuid() != 0) return false;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() /
                                          ("orben-rerun-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    ChildOptions options;
    options.program = std::filesystem::read_symlink("/proc/self/exe");
    options.directory = std::filesystem::temp_directory_path();
    // The filter names just the current test, so the second program does not run the rest of the
    // suite.
    options.arguments = {std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name()};
    options.runAs = kUnprivilegedUser;
    options.outputFile = scratch / "output.txt";
    options.errorsFile = scratch / "errors.txt";
    const ChildResult result = RunChild(options);
    // The output has already been read into the result, so the files can go before the verdict is
    // recorded.
    std::filesystem::remove_all(scratch);
    if (result.Exited(125) || result.Exited(126) || result.Exited(127))
        ADD_FAILURE() << "cannot run the test as user " << kUnprivilegedUser << ": " << result.Describe();
    else
        EXPECT_TRUE(result.Exited(0)) << "as user " << kUnprivilegedUser << ": " << result.Describe() << "\n"
                                      << result.output << result.errors;
    return true;
}

std::string ProcessFileText(pid_t pid, const std::string& name) {
    try {
        std::ifstream file("/proc/" + std::to_string(pid) + "/" + name);
        // Reads up to the end of the stream, as files in /proc commonly report a size of 0.
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    } catch (const std::exception&) {
        return {};
    }
}

bool WaitsForFifo(pid_t pid) {
    std::istringstream wchan(ProcessFileText(pid, "wchan"));
    std::string where;
    wchan >> where;
    if (where == "wait_for_partner") return true;
    // Another name means it sleeps elsewhere; "0" or nothing leaves the question open for the
    // check below.
    if (where != "0" && !where.empty()) return false;
    // No kernel symbols here: the system call it sleeps in must be openat.
    std::istringstream syscall(ProcessFileText(pid, "syscall"));
    std::string number;
    syscall >> number;
    std::istringstream stat(ProcessFileText(pid, "stat"));
    std::string field;
    // Leaves the third field, the state: "4711 (orben) S" ends with field at "S". An empty stat
    // leaves it empty, and the answer is false.
    for (int i = 0; i < 3 && stat >> field; ++i) {
    }
    // 257 is openat on x86-64. The state must be S as well, so that a call merely passing through
    // does not count.
    return number == "257" && field == "S";
}

}  // namespace orben::test
