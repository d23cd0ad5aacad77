/*
 * Runs the program under test as a child process under a time limit and reports how it ended.
 * Everything that allocates memory, such as the argument list, is prepared before the fork,
 * because the child may then make only simple system calls. The child sets up its streams, user
 * and directory and starts the program, while the parent polls it, calls the observer and collects
 * status, peak memory and error text.
 */
#include "child_process.hpp"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace orben::test {

std::string ChildResult::Describe() const {
    if (timedOut) return "killed after the time limit";
    if (signal != 0) return "ended by signal " + std::to_string(signal);
    return "exit code " + std::to_string(exitCode);
}

ChildResult RunChild(const ChildOptions& options, const std::function<void(pid_t)>& whileRunning) {
    std::vector<std::string> argv = {ORBEN_BINARY};
    argv.insert(argv.end(), options.arguments.begin(), options.arguments.end());
    std::vector<char*> pointers;
    // These pointers lead into the strings of argv, which must not change until execv has used
    // them.
    for (auto& argument : argv) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    const std::string errors = options.errorsFile.empty() ? "/dev/null" : options.errorsFile.string();

    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        const int errorsFd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const int nullFd = open("/dev/null", O_RDWR);
        // The child can report a failed setup only by its exit code: 126 for files or directory,
        // 125 for the user, 127 for execv.
        if (errorsFd < 0 || nullFd < 0) _exit(126);
        dup2(nullFd, 0);
        dup2(nullFd, 1);
        dup2(errorsFd, 2);
        // If the parent ran with a standard stream closed, open may return 0 to 2, which must stay
        // open.
        if (errorsFd > 2) close(errorsFd);
        if (nullFd > 2) close(nullFd);
        if (options.runAs) {
            const gid_t group = static_cast<gid_t>(*options.runAs);
            // The user changes last, since without root rights the groups could no longer be set.
            if (setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(*options.runAs) != 0) _exit(125);
        }
        if (chdir(options.directory.c_str()) != 0) _exit(126);
        execv(pointers[0], pointers.data());
        _exit(127);
    }

    ChildResult result;
    const auto deadline = std::chrono::steady_clock::now() + options.timeLimit;
    auto pause = std::chrono::microseconds(100);
    int status = 0;
    rusage usage{};
    while (true) {
        const pid_t done = wait4(child, &status, WNOHANG, &usage);
        if (done == child) break;
        if (done < 0) throw std::runtime_error("wait4 failed");
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(child, SIGKILL);
            // After the kill, a blocking wait reaps the child and still fills in its usage.
            wait4(child, &status, 0, &usage);
            result.timedOut = true;
            break;
        }
        if (whileRunning) whileRunning(child);
        std::this_thread::sleep_for(pause);
        // The pause doubles from 100 µs up to 5000 µs: short runs are noticed quickly, long ones
        // cost little polling.
        pause = std::min(pause * 2, std::chrono::microseconds(5000));
    }
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status) && !result.timedOut) result.signal = WTERMSIG(status);
    result.peakResidentKb = usage.ru_maxrss;
    if (!options.errorsFile.empty()) {
        std::ifstream in(options.errorsFile, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        result.errors = text.str();
    }
    return result;
}

}  // namespace orben::test
