// Test kind: unit
#include "platform/terminal/terminal_look.hpp"

#include <gtest/gtest.h>

#include "base/cp437.hpp"

namespace orben {
namespace {

TEST(TerminalLook, AttributesShowInTheTerminalsColours) {
    struct Case {
        std::uint8_t attribute;
        bool brightBackgrounds;
        int colours;
        VtLook expected;
    };
    // Terminal colours: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
    const Case cases[] = {
        {0x07, false, 16, {7, 0, false, false, false}},
        {0x1E, false, 16, {11, 4, false, false, false}},  // yellow on blue
        {0x36, false, 16, {3, 6, false, false, false}},   // brown on cyan
        {0x4F, false, 16, {15, 1, false, false, false}},  // white on red
        {0x25, false, 16, {5, 2, false, false, false}},   // magenta on green
        {0x08, false, 16, {8, 0, false, false, false}},   // dark grey
        {0x9F, false, 16, {15, 4, false, true, false}},   // bit 7 blinks
        {0x9F, true, 16, {15, 12, false, false, false}},  // or brightens the background
        {0xCF, true, 16, {15, 9, false, false, false}},
        {0x1E, false, 8, {3, 4, true, false, false}},     // bright text shows bold
        {0x9F, true, 8, {7, 4, true, false, false}},      // bright background as its dark twin
        {0x9F, false, 8, {7, 4, true, true, false}},
        {0x07, false, 8, {7, 0, false, false, false}},
        {0x70, false, 0, {-1, -1, false, false, true}},   // no colours: dark on light reversed
        {0x1E, false, 0, {-1, -1, true, false, false}},
        {0x07, false, 0, {-1, -1, false, false, false}},
        // Without colours a band on a ground other than black or blue is
        // reversed, and a yellow hotkey on it underlined as well.
        {0x4F, false, 0, {-1, -1, true, false, true}},
        {0x3B, false, 0, {-1, -1, true, false, true}},
        {0x3E, false, 0, {-1, -1, true, false, true, true}},
        // The typing colour stays plain inside the reversed prompt box (0xCF);
        // a button on light blue is still a band.
        {0x9F, true, 0, {-1, -1, true, false, false}},
        {0xCF, true, 0, {-1, -1, true, false, true}},
        {0x9B, true, 0, {-1, -1, true, false, true}},
        {0x9F, false, 0, {-1, -1, true, true, false}},
        {0x1F, false, 0, {-1, -1, true, false, false}},
    };
    for (const auto& c : cases) {
        const VtLook look = LookOfAttribute(c.attribute, c.brightBackgrounds, c.colours);
        EXPECT_EQ(look, c.expected) << std::hex << int{c.attribute} << " bright " << c.brightBackgrounds << " colours "
                                    << std::dec << c.colours << ": " << look.foreground << "/" << look.background
                                    << " bold " << look.bold << " blink " << look.blink << " reverse " << look.reverse
                                    << " underline " << look.underline;
    }
}

TEST(TerminalLook, CursorShapesMapToTheNearestVisibility) {
    struct Case {
        std::uint8_t start, end;
        int expected;
    };
    const Case cases[] = {
        {0x26, 0x07, 0},  // bit 5: hidden
        {0x20, 0x07, 0},
        {6, 7, 1},        // the usual underline
        {0, 7, 2},        // a full block
        {3, 7, 2},
        {4, 7, 1},        // half a cell is still a line
        {0x13, 0x15, 1},  // the exit shape
        {11, 13, 1},      // monochrome underline
        {0, 13, 2},
        {7, 6, 1},        // start below end
    };
    for (const auto& c : cases) {
        CursorState cursor;
        cursor.startLine = c.start;
        cursor.endLine = c.end;
        EXPECT_EQ(CursorVisibilityOf(cursor), c.expected) << int{c.start} << ".." << int{c.end};
    }
}

TEST(TerminalLook, CharactersTheTerminalCannotShowHaveStandIns) {
    struct Case {
        char32_t character;
        char alternate;  // 0: none
        char ascii;
    };
    const Case cases[] = {
        {U'─', 'q', '?'}, {U'═', 'q', '?'}, {U'║', 'x', '?'}, {U'╔', 'l', '?'}, {U'╗', 'k', '?'},
        {U'╚', 'm', '?'}, {U'╝', 'j', '?'}, {U'╠', 't', '?'}, {U'╣', 'u', '?'}, {U'╦', 'w', '?'},
        {U'╩', 'v', '?'}, {U'╬', 'n', '?'}, {U'░', 'a', '?'}, {U'▓', 'h', '?'}, {U'▀', '0', '?'},
        {U'°', 'f', '?'}, {U'±', 'g', '?'}, {U'π', '{', '?'}, {U'►', '+', '?'}, {U'▼', '.', '?'},
        {U'ä', 0, 'a'},   {U'Ö', 0, 'O'},   {U'Ü', 0, 'U'},   {U'ß', 0, 's'},   {U'µ', 0, 'u'},
        {U'²', 0, '2'},   {U'«', 0, '<'},   {U'\u00A0', 0, ' '}, {U'♥', 0, '?'}, {U'Σ', 0, '?'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AlternateCharacterFor(c.character), c.alternate) << "U+" << std::hex << unsigned{c.character};
        EXPECT_EQ(AsciiTwin(c.character), c.ascii) << "U+" << std::hex << unsigned{c.character};
    }
    // Every frame and block piece of code page 437 can be drawn from the line-drawing set.
    for (unsigned code = 0xB0; code <= 0xDF; ++code)
        EXPECT_NE(AlternateCharacterFor(cp437::ToUnicode(static_cast<std::uint8_t>(code))), 0) << std::hex << code;
}

// Where the terminal cannot show Ω it reads "Ohm": two blanks of the
// nearest run of three or more make the room, the rest of the row stays.
TEST(TerminalLook, OhmIsSpelledOutWhereTheRowHasRoom) {
    struct Case {
        const char* row;  // UTF-8, 24 cells
        const char* shown;
    };
    const Case cases[] = {
        {"   |Z|/Ω  |Z|/R  B/G   ", " |Z|/Ohm  |Z|/R  B/G   "},
        {"an 50 Ω, 100 W      │  ", "an 50 Ohm, 100 W    │  "},
        {"Ω   x                  ", "Ohm x                  "},
        {"Ω, Ω                   ", "Ohm, Ohm               "},
        // No run of three blanks: the Ω stays for the glyph's stand-in.
        {"a Ω b  c  d  e  f  g  h", "a Ω b  c  d  e  f  g  h"},
    };
    for (const Case& c : cases) {
        const std::u32string row = [&] {
            std::u32string text;
            const std::string_view utf8 = c.row;
            for (std::size_t pos = 0; pos < utf8.size();) text += *cp437::DecodeUtf8(utf8, pos);
            return text;
        }();
        VtImage image(static_cast<int>(row.size()), 1);
        for (std::size_t i = 0; i < row.size(); ++i)
            image.At(static_cast<int>(i), 0) = {*cp437::FromUnicode(row[i]), {}};
        SpellOutOhm(image);
        std::string shown;
        for (int i = 0; i < image.columns; ++i) cp437::AppendUtf8(shown, cp437::ToUnicode(image.At(i, 0).character));
        EXPECT_EQ(shown, c.shown) << c.row;
    }
    // Blanks of another background are not taken.
    VtImage image(6, 1);
    VtLook red;
    red.background = 1;
    image.At(0, 0) = {*cp437::FromUnicode(U'Ω'), {}};
    for (int i = 1; i < 6; ++i) image.At(i, 0) = {' ', red};
    SpellOutOhm(image);
    EXPECT_EQ(image.At(0, 0).character, *cp437::FromUnicode(U'Ω'));
}

}  // namespace
}  // namespace orben
