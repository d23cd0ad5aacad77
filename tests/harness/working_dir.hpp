// Runs a test inside a fresh temporary directory and goes back afterwards,
// for code that opens files by name in the working directory.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace orben::test {

// Creates a new directory, moves the process into it, and on destruction moves back and deletes
// it. The working directory belongs to the whole process, so other threads see the change and
// overlapping objects must end in reverse order. Write and Read resolve relative names against the
// current directory, while Names lists the one created here.
class ScopedWorkingDirectory {
public:
    ScopedWorkingDirectory() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "orben-wd-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
        std::filesystem::current_path(dir_);
    }
    ~ScopedWorkingDirectory() {
        // The error-code overloads keep the destructor from throwing.
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        // A test may have taken rights away; the owner needs them back on the directory before its
        // entries can be listed and removed.
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ignored);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(dir_, ignored);
    }
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

    const std::filesystem::path& Dir() const { return dir_; }

    static void Write(const std::string& name, const std::string& bytes) {
        // Replaces earlier content. The temporary stream closes at the end of the statement, so
        // Read sees the bytes at once.
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& name) {
        // A file that cannot be opened reads as "".
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The names in the directory, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path dir_;
};

}  // namespace orben::test
