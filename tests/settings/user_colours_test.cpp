// Test kind: unit
#include "settings/user_colours.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "fake_device.hpp"
#include "ui/colours.hpp"
#include "ui/console.hpp"
#include "ui/display_flags.hpp"
#include "working_dir.hpp"

namespace orben::test {
namespace {

// The colour file, read or created in a fresh working directory, with the
// default colours in the colour table to begin with.
class ColourFileTest : public ::testing::Test, protected ConsoleFixtureBase {
protected:
    // The flags and the colour table outlive a single test, so both are set again here for every
    // test.
    ColourFileTest() {
        Flags().lcdMode = false;
        SetUserColours(kDefaultTextColour, kDefaultBackgroundColour);
    }

    ScopedWorkingDirectory dir;
};

TEST_F(ColourFileTest, MissingFileIsCreatedWithTheDefaults) {
    // Values other than the defaults, so the 14 and 1 expected below must have been set by the
    // load itself.
    SetUserColours(3, 3);
    LoadColours();
    EXPECT_EQ(TextColour(), 14);
    EXPECT_EQ(BackgroundColour(), 1);
    // The text colour is the first byte and the background the second.
    EXPECT_EQ(dir.Read("farben.col"), std::string("\x0E\x01", 2));
    SetColourRole(ColourRole::PageText);
    // The attribute holds the background in its high four bits and the text colour in the low
    // four: 1 * 16 + 14 is 0x1E.
    EXPECT_EQ(CurrentAttribute(), 0x1E);
}

TEST_F(ColourFileTest, BytesPresentAreTakenTheRestStayDefault) {
    struct Case {
        std::string bytes;
        std::uint8_t text, background;
    };
    // Each byte counts by itself: the single 0x0C sets the text to 12 and leaves the background at
    // 1. Zero is a colour like the others and does not mean "use the default". Bytes after the
    // second are ignored.
    const Case cases[] = {
        {std::string("\x0F\x08", 2), 15, 8},
        {std::string("\x0C", 1), 12, 1},
        {std::string("\x00\x00", 2), 0, 0},
        {"", 14, 1},
        {std::string("\x0B\x06\x01\x02\x03", 5), 11, 6},
        {std::string(5000, '\x02'), 2, 2},
    };
    for (const auto& c : cases) {
        dir.Write("farben.col", c.bytes);
        // No row expects 99, so a colour the load failed to set would show up.
        SetUserColours(99, 99);
        LoadColours();
        EXPECT_EQ(TextColour(), c.text) << c.bytes.size() << " bytes";
        EXPECT_EQ(BackgroundColour(), c.background) << c.bytes.size() << " bytes";
        EXPECT_EQ(dir.Read("farben.col"), c.bytes) << "an existing file is never rewritten";
    }
}

TEST_F(ColourFileTest, DirectoryOrFifoLeavesTheDefaults) {
    std::filesystem::create_directory("farben.col");
    SetUserColours(3, 3);
    LoadColours();
    EXPECT_EQ(TextColour(), 14);
    EXPECT_EQ(BackgroundColour(), 1);
    EXPECT_TRUE(std::filesystem::is_directory("farben.col"));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"farben.col"});

    std::filesystem::remove("farben.col");
    ASSERT_EQ(::mkfifo("farben.col", 0644), 0);
    SetUserColours(3, 3);
    LoadColours();  // must not block on the fifo
    EXPECT_EQ(TextColour(), 14);
    EXPECT_EQ(BackgroundColour(), 1);
    // Neither a colour file nor a temporary one may appear beside the fifo.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"farben.col"});
}

TEST_F(ColourFileTest, UnreadableFileLeavesTheDefaults) {
    if (RerunAsUnprivilegedUserWhenRoot()) return;  // root reads a file without permissions
    // 15 and 8 differ from both defaults, so the checks below would notice if the file had been
    // read after all.
    dir.Write("farben.col", std::string("\x0F\x08", 2));
    std::filesystem::permissions("farben.col", std::filesystem::perms::none);
    LoadColours();
    EXPECT_EQ(TextColour(), 14);
    EXPECT_EQ(BackgroundColour(), 1);
}

}  // namespace
}  // namespace orben::test
