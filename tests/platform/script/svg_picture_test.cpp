// Test kind: script
#include "platform/script/svg_picture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/cp437.hpp"
#include "picture_reader.hpp"
#include "platform/script/script_device.hpp"
#include "platform/script/script_parser.hpp"
#include "scenario.hpp"

namespace orben {
namespace {

using test::Picture;
using test::PictureCell;
using test::ReadPicture;

// Draws screens as SVG, reads the drawing back into cells and compares them with what character,
// attribute and bright flag call for. A test screen is filled cell by cell, rendered to text and
// parsed again; the picture's error is checked before its cells are relied on in most tests.
// Expected colours come from this table, indexed by a four-bit colour number from the attribute.
// The last tests let a script device and then a scenario run write the picture file.
constexpr const char* kVga[16] = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF",
};

// A screen to draw pictures of; the cursor is hidden unless a test shows it.
struct TestScreen {
    ScreenImage image{};
    Frame frame;

    explicit TestScreen(std::uint8_t attribute = 0x07) {
        for (std::size_t i = 0; i < image.size(); i += 2) {
            image[i] = ' ';
            image[i + 1] = attribute;
        }
        // The frame points into this object's own image, so a copied screen would still draw the
        // cells of the one it was copied from.
        frame.image = &image;
        // Bit 5 of the start line (20h) hides the cursor, so no bar adds a rectangle to the counts
        // the tests check.
        frame.cursor.startLine = 0x26;
    }
    // Takes 1-based positions and one byte per cell. The text has to fit the screen, as the column
    // is not checked and would run on into the next row.
    void Put(int column, int row, std::string_view cp437Text, std::uint8_t attribute) {
        for (const char c : cp437Text) {
            // Two bytes per cell, character first: column 10 in row 5 is cell 4 * 80 + 9 = 329, at
            // byte 658.
            const std::size_t at = static_cast<std::size_t>((row - 1) * 80 + (column++ - 1)) * 2;
            image[at] = static_cast<std::uint8_t>(c);
            image[at + 1] = attribute;
        }
    }
    Picture Draw() const { return ReadPicture(RenderSvg(frame)); }
};

// Codes that leave no text in the picture: 0, 32 and 255 are blank, and 219 to 223 are blocks,
// drawn as filled areas.
bool IsBlockOrBlank(std::uint8_t c) { return c == 0 || c == ' ' || c == 255 || (c >= 219 && c <= 223); }

// What a cell must look like in the picture, worked out from its character and attribute.
void ExpectCellShows(const PictureCell& cell, std::uint8_t character, std::uint8_t attribute, bool bright,
                     const std::string& where) {
    const std::string foreground = kVga[attribute & 0x0F];
    // Bit 7 is either the background's fourth bit or the blink flag: 9Fh has background 9 when
    // bright, otherwise background 1 with blinking text.
    const std::string background = kVga[bright ? attribute >> 4 : (attribute >> 4) & 7];
    const bool blinks = !bright && (attribute & 0x80);
    // Which quarter points the character's block covers.
    std::array<bool, 4> covered{};
    // Points 0 and 1 lie in the upper half, 2 and 3 in the lower, with the even ones on the left.
    // So the lower half block 220 covers 2 and 3, and the left half block 221 covers 0 and 2.
    switch (character) {
        case 219: covered = {true, true, true, true}; break;
        case 220: covered = {false, false, true, true}; break;
        case 223: covered = {true, true, false, false}; break;
        case 221: covered = {true, false, true, false}; break;
        case 222: covered = {false, true, false, true}; break;
        default: break;
    }
    for (std::size_t point = 0; point < 4; ++point) {
        EXPECT_EQ(cell.fill[point], covered[point] ? foreground : background) << where << " point " << point;
        // Only the area in the text colour blinks; the background around a half block stays
        // steady.
        EXPECT_EQ(cell.fillBlinks[point], covered[point] && blinks) << where << " point " << point;
    }
    if (IsBlockOrBlank(character)) {
        EXPECT_EQ(cell.character, U' ') << where;
    } else {
        EXPECT_EQ(cell.character, cp437::ToUnicode(character)) << where;
        EXPECT_EQ(cell.textFill, foreground) << where;
        EXPECT_EQ(cell.textBlinks, blinks) << where;
    }
}

TEST(SvgPicture, EveryCharacterAndAttributeComesBackFromThePicture) {
    for (const bool bright : {false, true}) {
        TestScreen screen;
        for (std::size_t cell = 0; cell < 2000; ++cell) {
            // The cast keeps the low byte, so the codes run from 0 to 255 and start over, nearly
            // eight times in 2000 cells.
            screen.image[cell * 2] = static_cast<std::uint8_t>(cell);
            // Runs of a few cells share an attribute, so merging is exercised too.
            screen.image[cell * 2 + 1] = static_cast<std::uint8_t>((cell / 3) * 29 + cell / 240);
        }
        screen.frame.brightBackgrounds = bright;
        const Picture picture = screen.Draw();
        // Stops at a picture that could not be read, instead of reporting a failure for each of
        // its cells.
        ASSERT_EQ(picture.error, "");
        for (int row = 1; row <= 25; ++row)
            for (int column = 1; column <= 80; ++column) {
                const std::size_t at = static_cast<std::size_t>((row - 1) * 80 + column - 1) * 2;
                ExpectCellShows(picture.At(column, row), screen.image[at], screen.image[at + 1], bright,
                                "cell " + std::to_string(column) + "," + std::to_string(row) +
                                    (bright ? " bright" : " blinking"));
            }
    }
}

TEST(SvgPicture, ColoursAreTheVgaColoursWithBlinkOrBrightHonoured) {
    struct Case {
        std::uint8_t attribute;
        bool bright;
        const char* background;
        const char* text;
        bool blinks;
    };
    // 9Fh and CFh come with both settings of the flag: CFh is light red (12) behind steady text
    // when bright, and red (4) behind blinking text when not.
    const Case cases[] = {
        {0x1E, false, "#0000AA", "#FFFF55", false},  // yellow on blue
        {0x4F, false, "#AA0000", "#FFFFFF", false},  // white on red
        {0x70, false, "#AAAAAA", "#000000", false},  // black on light grey
        {0x68, true, "#AA5500", "#555555", false},   // dark grey on brown
        {0x9F, true, "#5555FF", "#FFFFFF", false},   // bright background: light blue
        {0x9F, false, "#0000AA", "#FFFFFF", true},   // blinking: dark background, text blinks
        {0xCF, true, "#FF5555", "#FFFFFF", false},
        {0xCF, false, "#AA0000", "#FFFFFF", true},
        {0xE3, true, "#FFFF55", "#00AAAA", false},
        {0x5D, false, "#AA00AA", "#FF55FF", false},
        {0x2A, false, "#00AA00", "#55FF55", false},
        {0x0B, false, "#000000", "#55FFFF", false},
        {0x09, false, "#000000", "#5555FF", false},
        {0x0C, false, "#000000", "#FF5555", false},
    };
    for (const auto& c : cases) {
        TestScreen screen;
        screen.frame.brightBackgrounds = c.bright;
        screen.Put(10, 5, "Ende", c.attribute);
        const Picture picture = screen.Draw();
        ASSERT_EQ(picture.error, "");
        // The second letter of the word, so the check falls inside a run and not on its first
        // cell.
        const PictureCell& cell = picture.At(11, 5);
        EXPECT_EQ(cell.character, U'n');
        EXPECT_EQ(cell.fill[0], c.background) << int{c.attribute};
        EXPECT_EQ(cell.textFill, c.text) << int{c.attribute};
        EXPECT_EQ(cell.textBlinks, c.blinks) << int{c.attribute};
        EXPECT_EQ(picture.At(9, 5).fill[0], "#000000");  // the light grey on black around it
        EXPECT_EQ(picture.At(9, 5).character, U' ');
    }
}

TEST(SvgPicture, TextIsEscapedAndRunsAreMerged) {
    TestScreen screen(0x1E);
    screen.Put(3, 2, "╔═ Grün <5> & 6 ═╗"_cp, 0x1E);
    screen.Put(30, 2, "rot"_cp, 0x4F);
    screen.Put(40, 2, "  \"x\"  "_cp, 0x1E);
    const std::string svg = RenderSvg(screen.frame);
    EXPECT_NE(svg.find("&lt;5&gt; &amp; 6"), std::string::npos);
    EXPECT_NE(svg.find("Grün"), std::string::npos);  // UTF-8, not a character reference
    const Picture picture = ReadPicture(svg);
    ASSERT_EQ(picture.error, "");
    // One background under all, one strip for "rot"; texts: the yellow run
    // from column 3 to 44 is broken only by the red one.
    EXPECT_EQ(picture.rects, 2);
    // The texts are columns 3 to 20, "rot" at 30 to 32 and the quoted x at 42 to 44. Blanks inside
    // a text do not split it.
    EXPECT_EQ(picture.texts, 3);
    // Each character takes one cell from column 3 on, which puts ü at 8, < at 11 and & at 15,
    // although each of them takes several bytes in the SVG.
    EXPECT_EQ(picture.At(3, 2).character, U'╔');
    EXPECT_EQ(picture.At(8, 2).character, U'ü');
    EXPECT_EQ(picture.At(11, 2).character, U'<');
    EXPECT_EQ(picture.At(15, 2).character, U'&');
    EXPECT_EQ(picture.At(30, 2).textFill, "#FFFFFF");
    EXPECT_EQ(picture.At(30, 2).fill[3], "#AA0000");
    // The first cell after "rot": the red strip must end right before it.
    EXPECT_EQ(picture.At(33, 2).fill[3], "#0000AA");
    EXPECT_EQ(picture.At(42, 2).character, U'"');
}

TEST(SvgPicture, AnEmptyScreenIsOneRectangle) {
    const TestScreen screen(0x17);
    const std::string svg = RenderSvg(screen.frame);
    const Picture picture = ReadPicture(svg);
    ASSERT_EQ(picture.error, "");
    EXPECT_EQ(picture.rects, 1);
    EXPECT_EQ(picture.texts, 0);
    // Drawing the 2000 cells one by one could not stay below this size, so the limit guards the
    // merging.
    EXPECT_LT(svg.size(), 1000u);
    // The last cell's lower right point shows that the one rectangle reaches the far corner.
    EXPECT_EQ(picture.At(80, 25).fill[3], "#0000AA");
}

TEST(SvgPicture, MousePointerIsDrawnWhereShown) {
    TestScreen screen(0x1E);
    screen.Put(20, 7, "R"_cp, 0x1E);
    // The AND mask FFFFh keeps the whole cell, and the XOR mask 7700h has a zero low byte, so only
    // attribute bits flip.
    screen.frame.pointer = {true, 20, 7, 0xFFFF, 0x7700};
    Picture picture = screen.Draw();
    ASSERT_EQ(picture.error, "");
    // Attribute 1Eh XOR 77h = 69h: light blue on brown, the character kept.
    EXPECT_EQ(picture.At(20, 7).character, U'R');
    EXPECT_EQ(picture.At(20, 7).textFill, "#5555FF");
    EXPECT_EQ(picture.At(20, 7).fill[0], "#AA5500");
    // The masks apply to the drawing and not to the stored cell, so hiding the pointer brings back
    // the colours of 1Eh.
    screen.frame.pointer.shown = false;
    picture = screen.Draw();
    EXPECT_EQ(picture.At(20, 7).textFill, "#FFFF55");
    EXPECT_EQ(picture.At(20, 7).fill[0], "#0000AA");
}

TEST(SvgPicture, VisibleCursorIsABlinkingBarOverItsScanLines) {
    struct Case {
        std::uint8_t startLine, endLine;
        bool drawn;
        std::array<bool, 4> covered;  // quarter points under the bar
    };
    const Case cases[] = {
        {6, 7, true, {false, false, true, true}},  // underline
        {0, 7, true, {true, true, true, true}},    // full block
        {0, 3, true, {true, true, false, false}},  // upper half
        {0x26, 7, false, {}},                      // hidden
        {5, 2, false, {}},                         // start after end shows nothing
    };
    for (const auto& c : cases) {
        TestScreen screen(0x1E);
        screen.frame.cursor = {12, 4, c.startLine, c.endLine};
        const Picture picture = screen.Draw();
        ASSERT_EQ(picture.error, "");
        // The screen's background is one rectangle; a drawn bar is the second.
        EXPECT_EQ(picture.rects, c.drawn ? 2 : 1) << int{c.startLine};
        const PictureCell& cell = picture.At(12, 4);
        for (std::size_t point = 0; point < 4; ++point) {
            // The bar takes the cell's text colour, yellow for 1Eh, and leaves the blue background
            // elsewhere.
            EXPECT_EQ(cell.fill[point], c.covered[point] ? "#FFFF55" : "#0000AA") << int{c.startLine};
            EXPECT_EQ(cell.fillBlinks[point], c.covered[point]) << int{c.startLine};
        }
    }
}

TEST(XmlReader, RefusesWhatIsNotWellFormed) {
    // Each text breaks a rule of XML: crossed tags, an unquoted value, a repeated attribute, an
    // undefined entity, a bare <, two roots, an unclosed element, text without an element, a
    // control character, a byte that is not UTF-8, a < in a value, and no space between
    // attributes.
    const char* bad[] = {
        "<a><b></a></b>", "<a x=1/>", "<a x=\"1\" x=\"2\"/>", "<a>&nbsp;</a>", "<a>1 < 2</a>", "<a/><b/>",
        "<a>", "text", "<a>\x01</a>", "<a>\xFF</a>", "<a x=\"<\"/>", "<a x=\"1\"y=\"2\"/>",
    };
    for (const char* text : bad) EXPECT_NE(test::ReadXml(text).error, "") << text;
    // The accepted text mixes a declaration, single quotes, a comment, and named and numeric
    // references. The comment is no child, so b is the only one, and 3A9h is Ω.
    const auto good = test::ReadXml("<?xml version=\"1.0\"?>\n<a k='v &amp; w'><!-- c --><b/>x&lt;&#x3A9;</a>\n");
    ASSERT_EQ(good.error, "");
    EXPECT_EQ(good.root->Attribute("k"), "v & w");
    EXPECT_EQ(good.root->children.size(), 1u);
    EXPECT_EQ(good.root->text, "x<Ω");
}

// A picture held by `at` is taken during the wait that reaches its time,
// of the screen as it is then.
TEST(SvgPicture, HeldPictureIsTakenWhenTheWaitReachesItsTime) {
    test::Scenario scratch;
    const std::filesystem::path file = scratch.Dir() / "held.svg";
    ParsedScript script = ParseScript("at 1000\npicture " + file.string() + "\nenter\n");
    ASSERT_FALSE(script.error);
    ScriptDevice device(ScriptOptions{}, std::move(script.script));
    TestScreen screen(0x1E);
    // The callback captures the screen by reference, so a picture shows the cells as they are when
    // it is taken, not when the source was set.
    device.SetFrameSource([&] { return screen.frame; });
    screen.Put(1, 1, "alt"_cp, 0x1E);
    // One millisecond short of the time given by the at line, so no file may exist yet; the next
    // sleep of 1 reaches it.
    device.Sleep(999);
    EXPECT_FALSE(std::filesystem::exists(file));
    screen.Put(1, 1, "neu"_cp, 0x1E);
    device.Sleep(1);
    ASSERT_TRUE(std::filesystem::exists(file));
    const Picture picture = ReadPicture(scratch.ReadFile("held.svg"));
    ASSERT_EQ(picture.error, "");
    // The n of "neu" proves that the picture was taken at 1000; one taken earlier would show the a
    // of "alt".
    EXPECT_EQ(picture.At(1, 1).character, U'n');
    EXPECT_EQ(device.ReadKey(), PcKey::Plain(13));  // the key after the held lines is still there
}

// The script event writes the picture of the moment it is carried out:
// the same cells the `screen` and `attrs` files show.
TEST(SvgPicture, ScriptPictureAgreesWithScreenAndAttrs) {
    test::Scenario scenario;
    // The three output lines follow the same at line with no wait between them, so their files can
    // be compared cell by cell.
    const test::RunResult result = scenario.Run("at 2500\npicture p.svg\nscreen s.txt\nattrs a.txt\nesc\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::string svg = scenario.ReadFile("p.svg");
    const Picture picture = ReadPicture(svg);
    ASSERT_EQ(picture.error, "");
    const test::Screen text = scenario.ScreenFile("s.txt");
    const test::Attributes attributes = scenario.AttrsFile("a.txt");
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column) {
            const PictureCell& cell = picture.At(column, row);
            const std::uint8_t attribute = attributes.At(column, row);
            const char32_t shown = text.Cell(column, row);
            // Blanks and the block characters between U+2580 and U+2590 have no text in the
            // picture, so only the other cells are compared by character and text colour.
            if (shown != U' ' && shown != U'\u00A0' && !(shown >= U'\u2580' && shown <= U'\u2590')) {
                EXPECT_EQ(cell.character, shown) << column << ',' << row;
                EXPECT_EQ(cell.textFill, kVga[attribute & 0x0F]) << column << ',' << row;
            }
            const std::string& background = cell.fill[0];
            if (shown == U' ') {
                // Whether bit 7 means bright or blinking is not known here, so either reading
                // passes: attribute 9Fh may show background 9 or 1.
                EXPECT_TRUE(background == kVga[attribute >> 4] || background == kVga[(attribute >> 4) & 7])
                    << column << ',' << row;
            }
        }
    // A real XML parser agrees, where one is at hand.
    if (std::system("command -v python3 >/dev/null 2>&1") == 0) {
        const std::string command = "python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' " +
                                    (scenario.Dir() / "p.svg").string();
        // Malformed XML ends python with an uncaught exception and so with a status other than 0.
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
}

}  // namespace
}  // namespace orben
