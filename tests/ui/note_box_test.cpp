// Test kind: unit
#include "ui/note_box.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "fake_device.hpp"
#include "platform/key_codes.hpp"
#include "ui/colours.hpp"
#include "ui/console.hpp"

namespace orben::test {
namespace {

// Opens a note box over a prepared screen and checks that one key closes it and that the caller's
// state is back afterwards. The fixture sets up an image, window, cursor and colours unlike plain
// defaults, so a value that is not restored stands out. The cases share one fixture, so each
// starts from the state the previous note left.
constexpr std::array<std::string_view, 2> kLines = {"Die erste Zeile.", "Die zweite, etwas längere Zeile."};

class NoteBoxTest : public ::testing::Test, protected ConsoleFixtureBase {
protected:
    NoteBoxTest() {
        // Dots in every cell, and a window, a cursor and colours of the caller's.
        auto& image = ScreenMemory();
        for (std::size_t i = 0; i < image.size(); i += 2) {
            image[i] = '.';
            // Neighbouring cells get different attributes (0, 2, 4, 6, 1, 3, 5, then again), so an
            // image put back one cell off would not compare equal.
            image[i + 1] = static_cast<std::uint8_t>(i % 7);
        }
        SetWindow(5, 3, 60, 20);
        MoveCursor(7, 4);
        SetCurrentAttribute(0x1E);
        SetCursorShape(0x06, 0x07);
        // Blinking is on here, so the check for BrightBackgrounds() being false catches a note
        // that leaves its own setting behind.
        SetBlinking(true);
    }
};

TEST_F(NoteBoxTest, TakesAnExtendedKeyWholeAndPutsEverythingBack) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> keys;
        std::size_t left;  // keys left for what comes next
    };
    const Case cases[] = {
        {"a letter", {'a', 'b'}, 1},
        {"Esc", {keys::kEscape}, 0},
        {"an arrow", {keys::kExtendedKey, keys::kUp, 'b'}, 1},
    };
    for (const Case& c : cases) {
        const ScreenImage before = ScreenMemory();
        // The keys are queued before the call because the note takes one before it returns. An
        // arrow is two bytes, and both must go: of three bytes only 'b' is left.
        device.keys.assign(c.keys.begin(), c.keys.end());
        ShowNote(" Hinweis ", kLines);
        EXPECT_EQ(device.keys.size(), c.left) << c.what;
        EXPECT_TRUE(ScreenMemory() == before) << c.what;
        EXPECT_EQ(WindowLeft(), 5) << c.what;
        EXPECT_EQ(WindowTop(), 3) << c.what;
        EXPECT_EQ(WindowRight(), 60) << c.what;
        EXPECT_EQ(WindowBottom(), 20) << c.what;
        EXPECT_EQ(CursorColumn(), 7) << c.what;
        EXPECT_EQ(CursorRow(), 4) << c.what;
        EXPECT_EQ(CurrentAttribute(), 0x1E) << c.what;
        EXPECT_EQ(CurrentFrame().cursor.startLine, 0x06) << c.what;
        EXPECT_FALSE(BrightBackgrounds()) << c.what;
    }
}

}  // namespace
}  // namespace orben::test
