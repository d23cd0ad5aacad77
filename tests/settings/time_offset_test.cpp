// Test kind: unit
#include "settings/time_offset.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "working_dir.hpp"

namespace orben::test {
namespace {

class TimeOffsetFileTest : public ::testing::Test {
protected:
    // The eight bytes of one double as they lie in memory; 2.0 gives seven zero bytes and then
    // 0x40.
    static std::string Record(double value) {
        std::string bytes(8, '\0');
        std::memcpy(bytes.data(), &value, 8);  // the test machines are little-endian
        return bytes;
    }
    ScopedWorkingDirectory dir;
};

TEST_F(TimeOffsetFileTest, MissingFileIsCreatedHoldingZero) {
    LoadTimeOffset();
    EXPECT_EQ(TimeOffsetHours(), 0.0);
    // Comparing bytes is stricter than the check above: -0.0 equals 0.0 as a number but would
    // leave its sign bit in the file.
    EXPECT_EQ(dir.Read("time.cfg"), std::string(8, '\0'));
}

TEST_F(TimeOffsetFileTest, ExistingFileIsReadAndLeftAlone) {
    struct Case {
        std::string bytes;
        double offset;
    };
    // The order matters: "abc" follows a load that gave 1.0, so its 0.0 shows that a short file
    // resets the offset and does not keep the last one.
    const Case cases[] = {
        {Record(2.0), 2.0},
        {Record(-5.5), -5.5},
        {Record(1.0) + "junk", 1.0},  // only the first record counts
        {"abc", 0.0},                 // shorter than a record: no offset
        {"", 0.0},
    };
    for (const auto& c : cases) {
        dir.Write("time.cfg", c.bytes);
        LoadTimeOffset();
        EXPECT_EQ(TimeOffsetHours(), c.offset) << c.bytes.size() << " bytes";
        EXPECT_EQ(dir.Read("time.cfg"), c.bytes);
    }
}

TEST_F(TimeOffsetFileTest, DirectoryOrFifoGivesZero) {
    // Loads a nonzero offset first, so that the zeros below must come from the later loads and not
    // from the initial state.
    dir.Write("time.cfg", Record(3.0));
    LoadTimeOffset();
    ASSERT_EQ(TimeOffsetHours(), 3.0);
    std::filesystem::remove("time.cfg");

    std::filesystem::create_directory("time.cfg");
    LoadTimeOffset();
    EXPECT_EQ(TimeOffsetHours(), 0.0);
    EXPECT_TRUE(std::filesystem::is_directory("time.cfg"));
    std::filesystem::remove("time.cfg");

    // Opening a fifo for reading normally waits for a writer, and there is none here.
    ASSERT_EQ(::mkfifo("time.cfg", 0644), 0);
    LoadTimeOffset();  // must not block on the fifo
    EXPECT_EQ(TimeOffsetHours(), 0.0);
    // The fifo is still the only entry, so the load added no file beside it.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"time.cfg"});
}

TEST_F(TimeOffsetFileTest, UnreadableFileGivesZero) {
    if (RerunAsUnprivilegedUserWhenRoot()) return;  // root reads a file without permissions
    dir.Write("time.cfg", Record(3.0));
    std::filesystem::permissions("time.cfg", std::filesystem::perms::none);
    LoadTimeOffset();
    EXPECT_EQ(TimeOffsetHours(), 0.0);
}

}  // namespace
}  // namespace orben::test
