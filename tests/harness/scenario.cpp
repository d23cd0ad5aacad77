/*
 * Starts the program as a child process in a temporary directory and gives back its exit code and
 * both output streams; the screens it saved there are then parsed from their files. The directory
 * belongs to the scenario object and is deleted with it, so files must be read while that object
 * lives. A run can also be recorded before it starts, for replaying elsewhere. Screen and
 * attribute files are held as 25 rows and addressed from 1, with 0 free to mean that a text was
 * not found.
 */
#include "scenario.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/cp437.hpp"
#include "english_layout.hpp"

namespace orben::test {

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    // The loop has no step of its own: it moves on because decoding advances `pos`. Bytes that do
    // not decode show up as U+FFFD, so a comparison fails visibly instead of skipping them.
    for (std::size_t pos = 0; pos < text.size();) {
        const auto c = cp437::DecodeUtf8(text, pos);
        out += c ? *c : U'\uFFFD';
    }
    return out;
}

std::string EncodeUtf8(const std::u32string& text) {
    std::string out;
    for (const char32_t c : text) cp437::AppendUtf8(out, c);
    return out;
}

namespace {

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// With ORBEN_SCENARIO_RECORD set to a directory, every run is kept there
// as it starts: the files of its directory and its arguments (the
// directory's own path written as @DIR@). tests/tools/replay-on-windows runs
// them again with the Linux and the Windows build and compares what each
// leaves. Runs whose directory holds anything but plain files and folders
// (links, pipes) cannot be carried over and are only listed, with why.
void Record(const std::filesystem::path& dir, const std::vector<std::string>& arguments) {
    const char* root = std::getenv("ORBEN_SCENARIO_RECORD");
    if (root == nullptr || *root == '\0') return;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Names of parameterised tests contain slashes, which would otherwise be taken for folders in
    // the path.
    std::string name = test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : "run";
    for (char& c : name)
        if (c == '/') c = '_';
    static int runs = 0;
    // The process id separates test programs that record at the same time, the counter separates
    // the runs within one of them.
    name += "-" + std::to_string(getpid()) + "-" + std::to_string(++runs);
    std::error_code error;
    // The entire tree is checked before anything is copied, so a refused run leaves no half-made
    // recording. symlink_status looks at a link itself; following it would make a link to a file
    // pass as a file.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const auto status = it->symlink_status(error);
        if (!std::filesystem::is_regular_file(status) && !std::filesystem::is_directory(status)) {
            std::ofstream(std::filesystem::path(root) / "not-recorded.txt", std::ios::app)
                << name << ": " << it->path().filename().string() << " is neither a file nor a folder\n";
            return;
        }
    }
    const std::filesystem::path target = std::filesystem::path(root) / name;
    std::filesystem::create_directories(target / "in", error);
    std::filesystem::copy(dir, target / "in", std::filesystem::copy_options::recursive, error);
    std::ofstream list(target / "args", std::ios::binary);
    for (std::string argument : arguments) {
        // Every occurrence is replaced: with the directory /tmp/orben-test-ab12cd, the argument
        // /tmp/orben-test-ab12cd/out is listed as @DIR@/out.
        for (std::size_t at; (at = argument.find(dir.string())) != std::string::npos;)
            argument.replace(at, dir.string().size(), "@DIR@");
        list << argument << '\n';
    }
}

}  // namespace

Screen::Screen(const std::filesystem::path& file) {
    for (const auto& line : Lines(Slurp(file))) rows_.push_back(DecodeUtf8(line));
    // A line end after the last row adds no row. Row widths are not checked here; reading a cell
    // beyond a row's end throws.
    if (rows_.size() != 25) throw std::runtime_error("screen file without 25 rows: " + file.string());
}

// A length that reaches past the end of the row is cut off there, so the result can be shorter
// than asked.
std::string Screen::Text(int column, int row, int length) const {
    return EncodeUtf8(rows_.at(static_cast<std::size_t>(row - 1))
                          .substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length)));
}

char32_t Screen::Cell(int column, int row) const {
    return rows_.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(column - 1));
}

bool Screen::Contains(const std::string& utf8) const { return RowOf(utf8) != 0; }

int Screen::RowOf(const std::string& utf8) const {
    // Decoded first so that the search goes by characters, one to a cell. It looks within single
    // rows: a text that wraps onto the next row is not found, and of several matches the topmost
    // row counts.
    const std::u32string wanted = DecodeUtf8(utf8);
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].find(wanted) != std::u32string::npos) return static_cast<int>(i + 1);
    return 0;
}

Attributes::Attributes(const std::filesystem::path& file) {
    for (const auto& line : Lines(Slurp(file))) {
        std::vector<std::uint8_t> row;
        // Each cell is two hexadecimal digits: "1F07" gives the attributes 0x1F and 0x07 for
        // columns 1 and 2.
        for (std::size_t i = 0; i + 1 < line.size(); i += 2)
            row.push_back(static_cast<std::uint8_t>(std::stoi(line.substr(i, 2), nullptr, 16)));
        rows_.push_back(row);
    }
    if (rows_.size() != 25) throw std::runtime_error("attrs file without 25 rows: " + file.string());
}

std::uint8_t Attributes::At(int column, int row) const {
    return rows_.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(column - 1));
}

Scenario::Scenario() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orben-test-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so `pattern` holds the real path afterwards.
    // It also creates the directory, which keeps tests running side by side apart.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
}

Scenario::~Scenario() {
    std::error_code ignored;
    // Tests may leave read-only parts behind; make them removable first.
    for (auto it = std::filesystem::recursive_directory_iterator(dir_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    // The walk above covers what lies inside the directory but not the directory itself, whose
    // write permission is needed to remove its entries.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(dir_, ignored);
}

RunResult Scenario::Run(const std::string& script, const std::vector<std::string>& arguments,
                        const std::string& clock) {
    WriteFile("script.txt", script);
    std::vector<std::string> all = {"--script", "script.txt", "--clock", clock};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // The layout replay is prepared while the directory is still as the test left it, before the
    // run can change files. It may come back empty, and then there is nothing to check afterwards.
    const auto englishLayout = EnglishLayoutReplay::Prepare(dir_, arguments);
    RunResult result = RunRaw(all);
    if (englishLayout) englishLayout->Check(script, clock);
    return result;
}

RunResult Scenario::RunRaw(const std::vector<std::string>& arguments) {
    if (replayedOnWindows_) Record(dir_, arguments);
    // Both streams go to files, which cannot fill up and block the child as a pipe could while the
    // parent waits.
    const std::filesystem::path errorsFile = dir_ / ".stderr";
    const std::filesystem::path outputFile = dir_ / ".stdout";
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        // From here on the child leaves only through execv or _exit: returning or calling exit
        // would run the test program's own cleanup a second time, including the removal of the
        // directory.
        if (chdir(dir_.c_str()) != 0) _exit(126);
        // The user's own data (measured cores) lies in the scenario, never in the tester's home.
        setenv("XDG_DATA_HOME", DataHome().c_str(), 1);
        const int errorsFd = open(errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int outputFd = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int nullFd = open("/dev/null", O_RDWR);
        // Input comes from /dev/null, so a program that reads it gets the end of the file at once
        // instead of waiting for the tester's keyboard.
        dup2(nullFd, 0);
        dup2(outputFd, 1);
        dup2(errorsFd, 2);
        std::vector<char*> argv;
        std::string binary = ORBEN_BINARY;
        argv.push_back(binary.data());
        // execv wants writable strings, so the arguments are copied. The pointers go into these
        // copies, which therefore must not change or move before the call.
        std::vector<std::string> copies = arguments;
        for (auto& argument : copies) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        // Reached only when the program could not be started; 127 is what a shell reports for that
        // as well.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    RunResult result;
    // A child ended by a signal reports 128 plus its number, as in a shell: signal 11 gives 139,
    // so a crash can be told from an ordinary failure.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.errors = Slurp(errorsFile);
    result.output = Slurp(outputFile);
    // Removed so that tests looking through the directory, and later recordings of it, see only
    // files of the test and the program.
    std::filesystem::remove(errorsFile);
    std::filesystem::remove(outputFile);
    return result;
}

std::string Scenario::ReadFile(const std::string& name) const { return Slurp(dir_ / name); }

std::string Scenario::ReadFileIfPresent(const std::string& name) const {
    return std::filesystem::exists(dir_ / name) ? ReadFile(name) : "";
}

void Scenario::WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final line end adds no empty line, but empty lines in between are kept: "a\n\nb\n" gives
    // "a", "" and "b".
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

RunResult Calc(const std::vector<std::string>& arguments) {
    Scenario scenario;
    std::vector<std::string> all = {"calc"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // The directory is gone once this returns; the result carries its own copies of the output. No
    // script or clock is passed, as this goes straight to the raw run.
    return scenario.RunRaw(all);
}

}  // namespace orben::test
