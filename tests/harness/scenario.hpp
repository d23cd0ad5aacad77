// Runs `orben --script` in a fresh temporary directory and reads back the
// screens it wrote.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace orben::test {

inline constexpr const char* kFixedClock = "2024-03-05T10:20:30";

struct RunResult {
    int exitCode = -1;
    std::string errors;  // what the program wrote to stderr
    std::string output;  // what it wrote to stdout
};

// One captured screen: 25 rows of 80 cells.
class Screen {
public:
    explicit Screen(const std::filesystem::path& file);
    // The cells from column, row (1-based) on, as UTF-8.
    std::string Text(int column, int row, int length) const;
    std::string Row(int row) const { return Text(1, row, 80); }
    char32_t Cell(int column, int row) const;
    bool Contains(const std::string& utf8) const;
    // The row holding the text, or 0.
    int RowOf(const std::string& utf8) const;

private:
    std::vector<std::u32string> rows_;
};

class Attributes {
public:
    explicit Attributes(const std::filesystem::path& file);
    std::uint8_t At(int column, int row) const;

private:
    std::vector<std::vector<std::uint8_t>> rows_;
};

class Scenario {
public:
    Scenario();
    ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    // Writes the script and runs it with --clock and the given arguments
    // (options or command words).
    RunResult Run(const std::string& script, const std::vector<std::string>& arguments = {},
                  const std::string& clock = kFixedClock);
    // Runs orben with exactly these arguments in the directory.
    RunResult RunRaw(const std::vector<std::string>& arguments);

    Screen ScreenFile(const std::string& name) const { return Screen(dir_ / name); }
    Attributes AttrsFile(const std::string& name) const { return Attributes(dir_ / name); }
    const std::filesystem::path& Dir() const { return dir_; }
    // XDG_DATA_HOME of the runs: "data-home" in the directory (not made
    // until a run writes there); the measured cores lie in its "orben".
    std::filesystem::path DataHome() const { return dir_ / "data-home"; }
    // The runs store or read measured cores in DataHome(), so the Windows
    // stage does not replay them: what they print and store names the data
    // folder, which is each system's own (%APPDATA%\ORBEN under wine, and
    // wine lets no variable move it). tests/platform/windows/windows_build_test.cpp
    // checks it.
    void UsesStoredCores() { replayedOnWindows_ = false; }
    std::string ReadFile(const std::string& name) const;
    // The file's bytes, or "" when the run left no such file.
    std::string ReadFileIfPresent(const std::string& name) const;
    void WriteFile(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path dir_;
    bool replayedOnWindows_ = true;
};

// The text's lines, without their line ends.
std::vector<std::string> Lines(const std::string& text);
// `orben calc ARGUMENTS` in a fresh directory.
RunResult Calc(const std::vector<std::string>& arguments);

std::u32string DecodeUtf8(const std::string& text);
std::string EncodeUtf8(const std::u32string& text);

}  // namespace orben::test
