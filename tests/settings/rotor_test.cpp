// Test kind: script
#include "settings/rotor.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fake_device.hpp"
#include "little_endian_words.hpp"
#include "scenario.hpp"
#include "working_dir.hpp"

namespace orben::test {
namespace {

class StationFilesTest : public ::testing::Test, protected ConsoleFixtureBase {
protected:
    ScopedWorkingDirectory dir;
};

// A load takes the whole words present, fills the rest from the defaults 0, 0, 0, 0, 5, rewrites a
// missing or short file at its full ten bytes, and then writes 0 once to the port the first word
// selects.
TEST_F(StationFilesTest, RotorFileReadRewrittenAndPortReset) {
    struct Case {
        const char* what;
        bool present;
        std::string file;
        std::vector<std::uint16_t> words;  // expected in memory
        std::string fileAfter;
    };
    // An odd last byte is dropped, not widened to a word: in "half a word is not read" the third
    // word stays 0 and not 9, and in "nine bytes" the fifth stays 5 and not 8. In "too long" the
    // fifth word is 0 because the file says so; the default 5 applies only where the file has no
    // such word, and the surplus 77 stays on disk.
    const Case cases[] = {
        {"missing", false, "", {0, 0, 0, 0, 5}, Words({0, 0, 0, 0, 5})},
        {"empty", true, "", {0, 0, 0, 0, 5}, Words({0, 0, 0, 0, 5})},
        {"two words", true, Words({2, 7}), {2, 7, 0, 0, 5}, Words({2, 7, 0, 0, 5})},
        {"half a word is not read", true, Words({3, 0x1234}) + "\x09", {3, 0x1234, 0, 0, 5},
         Words({3, 0x1234, 0, 0, 5})},
        {"nine bytes", true, Words({1, 2, 3, 4}) + "\x08", {1, 2, 3, 4, 5}, Words({1, 2, 3, 4, 5})},
        {"exact", true, Words({1, 0xABCD, 3, 4, 9}), {1, 0xABCD, 3, 4, 9}, Words({1, 0xABCD, 3, 4, 9})},
        {"too long", true, Words({3, 0, 0, 0, 0, 77}), {3, 0, 0, 0, 0}, Words({3, 0, 0, 0, 0, 77})},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(kRotorFileName);
        if (c.present) ScopedWorkingDirectory::Write(kRotorFileName, c.file);
        // The device is shared by all cases, and the check below expects the writes of this load
        // alone.
        device.portWrites.clear();
        LoadRotorSettings(device);
        const RotorSettings& r = Rotor();
        // The fields are listed in file order, so they line up with the expected words.
        EXPECT_EQ((std::vector<std::uint16_t>{r.portIndex, r.unknownAt2, r.unknownAt4, r.unknownAt6, r.unknownAt8}),
                  c.words)
            << c.what;
        EXPECT_EQ(ScopedWorkingDirectory::Read(kRotorFileName), c.fileAfter) << c.what;
        // The reset must use the index just loaded, not the default: for "two words" it is one
        // write of 0 to index 2.
        const std::vector<std::pair<unsigned, std::uint8_t>> reset = {{c.words[0], 0}};
        EXPECT_EQ(device.portWrites, reset) << c.what;
    }
}

// The outcome depends on length first: five words or more are Read, even from a read-only file, as
// nothing has to be written. A shorter or missing file is Written, or LeftReadOnly if it is
// read-only, and then the filled-up values exist in memory only.
TEST_F(StationFilesTest, RotorFileOutcome) {
    using enum RotorFileOutcome;
    struct Case {
        const char* what;
        // nullopt means no file at all, while an empty string means a file of no bytes.
        std::optional<std::string> file;
        bool readOnly;
        RotorFileOutcome outcome;
        std::vector<std::uint16_t> words;  // expected in memory
    };
    const Case cases[] = {
        {"missing", std::nullopt, false, Written, {0, 0, 0, 0, 5}},
        {"short", Words({4, 6}), false, Written, {4, 6, 0, 0, 5}},
        {"exact", Words({1, 2, 3, 4, 9}), false, Read, {1, 2, 3, 4, 9}},
        {"too long", Words({1, 2, 3, 4, 9, 7}), false, Read, {1, 2, 3, 4, 9}},
        {"short, read-only", Words({4, 6}), true, LeftReadOnly, {4, 6, 0, 0, 5}},
        {"empty, read-only", "", true, LeftReadOnly, {0, 0, 0, 0, 5}},
        {"exact, read-only", Words({1, 2, 3, 4, 9}), true, Read, {1, 2, 3, 4, 9}},
    };
    for (const auto& c : cases) {
        // This also clears away a read-only file of the case before, as POSIX removal needs write
        // permission on the directory and not on the file. Writing over such a file instead could
        // fail.
        std::filesystem::remove(kRotorFileName);
        if (c.file) ScopedWorkingDirectory::Write(kRotorFileName, *c.file);
        // Set only after the content is in place, since the file must be writable until then.
        if (c.readOnly) std::filesystem::permissions(kRotorFileName, std::filesystem::perms::owner_read);
        EXPECT_EQ(LoadRotorSettings(device), c.outcome) << c.what;
        const RotorSettings& r = Rotor();
        EXPECT_EQ((std::vector<std::uint16_t>{r.portIndex, r.unknownAt2, r.unknownAt4, r.unknownAt6, r.unknownAt8}),
                  c.words)
            << c.what;
        if (c.readOnly) {
            EXPECT_EQ(ScopedWorkingDirectory::Read(kRotorFileName), *c.file) << c.what;
        }
    }
}

TEST_F(StationFilesTest, RotorFileThatCannotBeWrittenLeavesTheValuesHeld) {
    // A directory in the file's place can be neither read nor written.
    std::filesystem::create_directory(kRotorFileName);
    // The load must carry on past the failed read and write: the default 5 is held and the port
    // reset still goes out, to index 0.
    LoadRotorSettings(device);
    EXPECT_EQ(Rotor().unknownAt8, 5);
    EXPECT_TRUE(std::filesystem::is_directory(kRotorFileName));
    // An assertion, as the next line indexes the first element.
    ASSERT_EQ(device.portWrites.size(), 1u);
    EXPECT_EQ(device.portWrites[0].first, 0u);
}

// Whole runs: the files left behind, the port writes and the file writes.
const std::vector<std::string> kLogs = {"--port-log", "ports.txt", "--trace-files", "files.txt"};

TEST(StationFilesRun, RotorFileAndPortWrites) {
    struct Case {
        const char* what;
        bool present;
        std::string file;
        std::string fileAfter;
        bool written;
        std::string ports;
    };
    // Indices 0 to 3 give two port lines in a whole run; 4, 9 and 65535 give none, though the
    // index is kept in the file. The last row holds just one word, so it is also short and gets
    // written out in full. The explicit length 10 in the first row is needed because the literal
    // contains zero bytes.
    const Case cases[] = {
        {"missing", false, "", std::string("\0\0\0\0\0\0\0\0\x05\0", 10), true, "lpt 0 0\nlpt 0 0\n"},
        {"four bytes", true, Words({2, 7}), Words({2, 7, 0, 0, 5}), true, "lpt 2 0\nlpt 2 0\n"},
        {"exact", true, Words({3, 1, 2, 3, 4}), Words({3, 1, 2, 3, 4}), false, "lpt 3 0\nlpt 3 0\n"},
        {"too long", true, Words({1, 0, 0, 0, 5, 6}), Words({1, 0, 0, 0, 5, 6}), false, "lpt 1 0\nlpt 1 0\n"},
        {"index 4 names no port", true, Words({4, 0, 0, 0, 5}), Words({4, 0, 0, 0, 5}), false, ""},
        {"index 9 names no port", true, Words({9, 0, 0, 0, 5}), Words({9, 0, 0, 0, 5}), false, ""},
        {"index 65535", true, Words({65535}), Words({65535, 0, 0, 0, 5}), true, ""},
    };
    for (const auto& c : cases) {
        Scenario scenario;
        if (c.present) scenario.WriteFile("Rotor.cfg", c.file);
        ASSERT_EQ(scenario.Run("esc\n", kLogs).exitCode, 0) << c.what;
        EXPECT_EQ(scenario.ReadFile("Rotor.cfg"), c.fileAfter) << c.what;
        const bool written = scenario.ReadFileIfPresent("files.txt").find("write Rotor.cfg\n") != std::string::npos;
        EXPECT_EQ(written, c.written) << c.what;
        EXPECT_EQ(scenario.ReadFileIfPresent("ports.txt"), c.ports) << c.what;
    }
}

}  // namespace
}  // namespace orben::test
