// Test kind: script
// Each of the four configuration files in every state a working directory
// can hold it in. Whatever the state, the program starts, reaches the main
// menu and ends with exit code 0; it writes only what the loaders are meant
// to write, byte for byte, and touches no other file. A write that fails
// leaves nothing behind, so a file that could not be created is created by
// the next run.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include "child_process.hpp"
#include "scenario.hpp"
#include "small_disk.hpp"

namespace orben::test {
namespace {

std::string Doubles(std::initializer_list<double> values) {
    std::string bytes;
    for (const double value : values) {
        char raw[8];
        std::memcpy(raw, &value, 8);  // the test machines are little-endian, like the files
        bytes.append(raw, 8);
    }
    return bytes;
}

std::string Words(std::initializer_list<unsigned> values) {
    std::string bytes;
    for (const unsigned value : values) {
        bytes += static_cast<char>(value & 0xFF);
        bytes += static_cast<char>(value >> 8);
    }
    return bytes;
}

struct ConfigFile {
    const char* name;
    std::string valid;     // a whole file with values other than the defaults
    std::string defaults;  // what the program creates
    std::string shortFile;
    // What a short file becomes, when the program rewrites it.
    std::optional<std::string> shortRewritten;
    std::optional<std::string> emptyRewritten;
};

const std::vector<ConfigFile>& ConfigFiles() {
    static const std::vector<ConfigFile> files = {
        {"farben.col", "\x0F\x03", "\x0E\x01", "\x0C", std::nullopt, std::nullopt},
        {"time.cfg", Doubles({2.0}), Doubles({0.0}), Doubles({2.0}).substr(0, 5), std::nullopt, std::nullopt},
        {"ao40.cfg", Doubles({145.8, 250.0, 7.5, 2.0}), Doubles({144.0, 0.0, 21.0, 1.0}),
         Doubles({145.8, 250.0, 7.5}).substr(0, 20), std::nullopt, std::nullopt},
        // Two whole words and half a third: the rest comes from the defaults.
        {"Rotor.cfg", Words({1, 2, 3, 4, 9}), Words({0, 0, 0, 0, 5}), Words({2, 7}) + "\x09",
         Words({2, 7, 0, 0, 5}), Words({0, 0, 0, 0, 5})},
    };
    return files;
}

enum class State { Missing, Empty, Short, Exact, TooLong, RandomBytes, Directory, Unreadable, DanglingLink,
                   MissingInReadOnlyDirectory, ShortInReadOnlyDirectory, MissingOnFullDisk, ShortOnFullDisk };

struct StateCase {
    State state;
    const char* name;
};

constexpr StateCase kStates[] = {
    {State::Missing, "missing"},
    {State::Empty, "empty"},
    {State::Short, "short"},
    {State::Exact, "exact"},
    {State::TooLong, "too long"},
    {State::RandomBytes, "random bytes"},
    {State::Directory, "a directory"},
    {State::Unreadable, "unreadable"},
    {State::DanglingLink, "a link to a missing file"},
    {State::MissingInReadOnlyDirectory, "missing in a read-only directory"},
    {State::ShortInReadOnlyDirectory, "short in a read-only directory"},
    {State::MissingOnFullDisk, "missing on a full disk"},
    {State::ShortOnFullDisk, "short on a full disk"},
};

void PrintTo(const StateCase& state, std::ostream* out) { *out << state.name; }

// What a directory entry is, as far as the program could change it.
struct Entry {
    mode_t mode = 0;
    timespec modified{};
    std::optional<std::string> bytes;  // nullopt: not a file, or not readable by the test
    bool operator==(const Entry& other) const {
        return mode == other.mode && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec && bytes == other.bytes;
    }
};

std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::map<std::string, Entry> Snapshot(const std::filesystem::path& dir) {
    std::map<std::string, Entry> entries;
    for (auto it = std::filesystem::recursive_directory_iterator(dir);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        struct stat info {};
        if (lstat(it->path().c_str(), &info) != 0) continue;
        Entry entry;
        entry.mode = info.st_mode;
        entry.modified = info.st_mtim;
        if (S_ISREG(info.st_mode)) entry.bytes = ReadBytes(it->path());
        entries[std::filesystem::relative(it->path(), dir).string()] = entry;
    }
    return entries;
}

std::string Hex(const std::optional<std::string>& bytes) {
    if (!bytes) return "(none)";
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const char c : *bytes) {
        text += kDigits[static_cast<unsigned char>(c) >> 4];
        text += kDigits[static_cast<unsigned char>(c) & 15];
        text += ' ';
    }
    return text;
}

bool NeedsPermissionChecks(State state) {
    return state == State::Unreadable || state == State::MissingInReadOnlyDirectory ||
           state == State::ShortInReadOnlyDirectory;
}

class FileFaults : public testing::TestWithParam<std::tuple<int, StateCase>> {};

// Every case must reach the main menu.
TEST_P(FileFaults, StartsReachesTheMenuAndWritesOnlyWhatIsDue) {
    const bool root = geteuid() == 0;
    const ConfigFile& file = ConfigFiles()[static_cast<std::size_t>(std::get<0>(GetParam()))];
    const StateCase state = std::get<1>(GetParam());
    Scenario scenario;                   // the working directory
    Scenario outside;                    // script, screens and logs
    const std::filesystem::path& dir = scenario.Dir();
    const bool fullDisk = state.state == State::MissingOnFullDisk || state.state == State::ShortOnFullDisk;
    std::optional<SmallDisk> disk;
    if (fullDisk) {
        disk.emplace(dir);
        if (!disk->Mounted()) GTEST_SKIP() << disk->Reason();
    }
    for (const ConfigFile& other : ConfigFiles())
        if (other.name != file.name) scenario.WriteFile(other.name, other.valid);

    const std::filesystem::path target = dir / file.name;
    std::mt19937 random(static_cast<unsigned>(std::hash<std::string>{}(file.name)));
    std::string randomBytes(64, '\0');
    for (char& c : randomBytes) c = static_cast<char>(random());
    switch (state.state) {
        case State::Missing:
        case State::MissingInReadOnlyDirectory:
        case State::MissingOnFullDisk: break;
        case State::Empty: scenario.WriteFile(file.name, ""); break;
        case State::Short:
        case State::ShortInReadOnlyDirectory:
        case State::ShortOnFullDisk: scenario.WriteFile(file.name, file.shortFile); break;
        case State::Exact: scenario.WriteFile(file.name, file.valid); break;
        case State::TooLong: scenario.WriteFile(file.name, file.valid + std::string(100, '\x55')); break;
        case State::RandomBytes: scenario.WriteFile(file.name, randomBytes); break;
        case State::Directory: std::filesystem::create_directory(target); break;
        case State::Unreadable:
            scenario.WriteFile(file.name, file.valid);
            std::filesystem::permissions(target, std::filesystem::perms::none);
            break;
        case State::DanglingLink: std::filesystem::create_symlink(outside.Dir() / "elsewhere", target); break;
    }
    if (fullDisk) disk->Fill();

    // Root passes every permission check, so the cases that need
    // one run the program as an unprivileged user.
    ChildOptions options;
    options.directory = dir;
    if (NeedsPermissionChecks(state.state) && root) options.runAs = kUnprivilegedUser;
    using std::filesystem::perms;
    const bool readOnly = state.state == State::MissingInReadOnlyDirectory ||
                          state.state == State::ShortInReadOnlyDirectory;
    std::filesystem::permissions(dir, readOnly ? perms::owner_read | perms::owner_exec | perms::group_read |
                                                     perms::group_exec | perms::others_read |
                                                     perms::others_exec
                                               : perms::all);
    std::filesystem::permissions(outside.Dir(), perms::all);
    const auto trace = outside.Dir() / "trace.log";
    const auto menu = outside.Dir() / "menu.txt";
    outside.WriteFile("script.txt", "screen " + menu.string() + "\nesc\n");
    options.arguments = {"--script", (outside.Dir() / "script.txt").string(), "--clock", kFixedClock,
                         "--trace-files", trace.string(), "--port-log",
                         (outside.Dir() / "port.log").string()};
    options.errorsFile = outside.Dir() / "stderr.txt";
    const auto before = Snapshot(dir);

    const ChildResult result = RunChild(options);
    if (options.runAs && (result.Exited(125) || result.Exited(126) || result.Exited(127)))
        GTEST_SKIP() << "cannot run the program as user " << kUnprivilegedUser
                     << " here (binary not reachable or no setuid); " << result.Describe();
    ASSERT_TRUE(result.Exited(0)) << result.Describe() << "\n" << result.errors;
    ASSERT_TRUE(std::filesystem::exists(menu));
    EXPECT_TRUE(Screen(menu).Contains("Torvalin ORBEN, Version 1.0")) << "the main menu was not reached";

    // What the loader must have done to the file.
    bool attempt = false;                  // it tries to write the file
    std::optional<std::string> written;    // and the bytes it must hold afterwards
    switch (state.state) {
        case State::Missing:
        case State::DanglingLink: attempt = true; written = file.defaults; break;
        case State::Empty: attempt = file.emptyRewritten.has_value(); written = file.emptyRewritten; break;
        case State::Short: attempt = file.shortRewritten.has_value(); written = file.shortRewritten; break;
        case State::Directory:
        case State::Unreadable:
        case State::MissingInReadOnlyDirectory:
        case State::MissingOnFullDisk: attempt = true; break;
        case State::ShortInReadOnlyDirectory:
        case State::ShortOnFullDisk: attempt = file.shortRewritten.has_value(); break;
        default: break;
    }
    const std::string expectedTrace = attempt ? std::string("write ") + file.name + "\n" : "";
    EXPECT_EQ(ReadBytes(trace).value_or(""), expectedTrace);

    std::filesystem::permissions(dir, perms::all);
    if (state.state == State::Unreadable) std::filesystem::permissions(target, perms::owner_read);
    auto after = Snapshot(dir);
    auto expected = before;
    if (written) {
        // A rewritten file must hold exactly the due bytes, as a plain file.
        ASSERT_TRUE(after.count(file.name)) << "not created";
        EXPECT_EQ(Hex(after[file.name].bytes), Hex(written));
        EXPECT_TRUE(S_ISREG(after[file.name].mode));
        after.erase(file.name);
        expected.erase(file.name);
    } else if (state.state == State::Unreadable) {
        // Compare its bytes, now that the test may read them.
        after[file.name].mode = expected[file.name].mode;
        expected[file.name].bytes = file.valid;
    }
    for (const auto& [name, entry] : after) {
        const auto was = expected.find(name);
        if (was == expected.end()) {
            ADD_FAILURE() << "new file " << name << ": " << Hex(entry.bytes);
        } else if (!(was->second == entry)) {
            ADD_FAILURE() << name << " was changed: " << Hex(was->second.bytes) << "-> " << Hex(entry.bytes);
        }
    }
    for (const auto& [name, entry] : expected)
        if (!after.count(name)) ADD_FAILURE() << name << " is gone";
    // A link is replaced by the file, not written through.
    EXPECT_FALSE(std::filesystem::exists(outside.Dir() / "elsewhere"));

    if (state.state == State::MissingOnFullDisk) {
        // With room again, the next run creates the file.
        disk->Free();
        std::filesystem::remove(trace);
        ASSERT_TRUE(RunChild(options).Exited(0));
        EXPECT_EQ(Hex(ReadBytes(target)), Hex(file.defaults));
    }
}

std::string CaseName(const testing::TestParamInfo<FileFaults::ParamType>& info) {
    std::string name = ConfigFiles()[static_cast<std::size_t>(std::get<0>(info.param))].name;
    name += std::string("_") + std::get<1>(info.param).name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(FourFiles, FileFaults, testing::Combine(testing::Range(0, 4), testing::ValuesIn(kStates)),
                         CaseName);

}  // namespace
}  // namespace orben::test
