// Test kind: unit
// What the renderer learns from terminfo for the common terminal types.
#include "platform/terminal/terminal_caps.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

namespace orben {
namespace {

TEST(TerminalCaps, TerminfoEntriesGiveTheRenderersCapabilities) {
    struct Case {
        const char* term;
        bool utf8;
        int colours;
        const char* brightRed;  // SGR parameter of colour 9
        bool repeat, erase, backColourErase;
        const char* showCursor;
        std::string horizontalLine;  // what code 0xC4 sends
        bool lineDrawingSet;
        std::string block;  // code 0xDB
    };
    const Case cases[] = {
        {"xterm-256color", true, 16, "91", true, true, true, "\033[?12l\033[?25h", "─", false, "█"},
        {"tmux-256color", true, 16, "91", false, false, false, "\033[34h\033[?25h", "─", false, "█"},
        {"screen", false, 8, "31", false, false, false, "\033[34h\033[?25h", "q", true, "0"},
        {"linux", false, 8, "31", false, true, true, "\033[?25h\033[?0c", "q", true, "0"},
        // No colours, padding in every string, no way to hide the cursor.
        {"vt100", false, 0, "", false, false, false, "", "q", true, "#"},
        {"vt220", false, 0, "", false, true, false, "\033[?25h", "q", true, "#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        ASSERT_TRUE(LoadTerminfo(STDERR_FILENO, c.term));
        const VtCapabilities caps = CapabilitiesFromTerminfo(c.utf8);
        EXPECT_EQ(caps.colours, c.colours);
        if (c.colours > 0) {
            EXPECT_EQ(caps.foreground[9], c.brightRed);
        }
        EXPECT_EQ(caps.bold, "1");
        EXPECT_EQ(caps.reverse, "7");
        EXPECT_EQ(caps.repeat, c.repeat);
        EXPECT_EQ(caps.eraseCharacters, c.erase);
        EXPECT_EQ(caps.backColourErase, c.backColourErase);
        EXPECT_EQ(caps.showCursor, c.showCursor);
        EXPECT_TRUE(caps.relativeMoves);
        EXPECT_FALSE(caps.placeCursor) << "plain CUP needs no terminfo at run time";
        EXPECT_EQ(caps.glyphs[0xC4].bytes, c.horizontalLine);
        EXPECT_EQ(caps.glyphs[0xC4].alternate, c.lineDrawingSet);
        EXPECT_EQ(caps.glyphs[0xDB].bytes, c.block);
        // Letters the locale cannot show fall back to ASCII twins.
        EXPECT_EQ(caps.glyphs[0x84].bytes, c.utf8 ? "ä" : "a");
        UnloadTerminfo();
    }
    EXPECT_FALSE(LoadTerminfo(STDERR_FILENO, "no-such-terminal"));
}

// Terminals older or plainer than the renderer's usual ones: a cursor
// address that is no ANSI sequence goes through terminfo, line-drawing
// letters their terminal lacks become ASCII, and without colours or moves
// the renderer is told so.
TEST(TerminalCaps, PlainTerminalsGetWhatTheyCanShow) {
    struct Case {
        const char* term;
        const char* placed;  // the cursor placed at row 4, column 9 (0-based)
        bool relativeMoves;
        std::string horizontalLine, verticalLine, corner, block;  // codes 0xC4, 0xB3, 0xDA, 0xDB
        bool horizontalAlternate;
    };
    const Case cases[] = {
        // Its own cursor address, ESC Y and the row and column offset by a blank.
        {"vt52", "\033Y$)", false, "p", "|", "+", "a", true},
        // No cursor address, no line-drawing set at all.
        {"dumb", "", false, "-", "|", "+", "#", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        ASSERT_TRUE(LoadTerminfo(STDERR_FILENO, c.term));
        const VtCapabilities caps = CapabilitiesFromTerminfo(false);
        EXPECT_EQ(caps.colours, 0);
        EXPECT_FALSE(caps.attributesOff);
        ASSERT_TRUE(caps.placeCursor);
        EXPECT_EQ(caps.placeCursor(4, 9), c.placed);
        EXPECT_EQ(caps.relativeMoves, c.relativeMoves);
        EXPECT_EQ(caps.glyphs[0xC4].bytes, c.horizontalLine);
        EXPECT_EQ(caps.glyphs[0xC4].alternate, c.horizontalAlternate);
        EXPECT_EQ(caps.glyphs[0xB3].bytes, c.verticalLine);
        EXPECT_FALSE(caps.glyphs[0xB3].alternate);
        EXPECT_EQ(caps.glyphs[0xDA].bytes, c.corner);
        EXPECT_EQ(caps.glyphs[0xDB].bytes, c.block);
        UnloadTerminfo();
    }
}

}  // namespace
}  // namespace orben
