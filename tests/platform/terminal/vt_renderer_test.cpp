// Test kind: unit
// The terminal renderer against a small model terminal: whatever it sends
// must leave the model showing the wanted picture, and the common updates
// must cost the bytes a careful hand would spend.
#include "platform/terminal/vt_renderer.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace orben {
namespace {

// A model of an ECMA-48 terminal for the sequences the renderer uses. It
// records the glyph bytes and the SGR state of every cell it is sent.
class ModelTerminal {
public:
    // One screen position as the terminal was told to draw it: the glyph's raw bytes, the SGR
    // state at that moment, and whether the line-drawing set was selected. ExpectShows compares
    // all three with the wanted picture.
    struct Cell {
        std::string bytes = " ";
        VtLook look{};
        bool alternate = false;
    };

    // Keeps a reference to caps, not a copy, so the capabilities must outlive the model.
    ModelTerminal(const VtCapabilities& caps, int columns, int rows)
        : caps_(caps), columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows)) {}

    // Works through the bytes one sequence at a time. No partial sequence is kept between calls,
    // so each call must be given whole ones. A failed ASSERT leaves only the function it stands
    // in; callers go on.
    void Feed(const std::string& bytes) {
        for (std::size_t i = 0; i < bytes.size();) {
            const unsigned char c = static_cast<unsigned char>(bytes[i]);
            if (c == 0x1B && i + 1 < bytes.size() && bytes[i + 1] == '[') {
                // A CSI ends at its first byte in 0x40 to 0x7E: "\033[4;6H" reaches Csi as the
                // text "4;6" and the final 'H'.
                std::size_t end = i + 2;
                while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) ++end;
                ASSERT_LT(end, bytes.size()) << "unfinished CSI";
                Csi(bytes.substr(i + 2, end - i - 2), bytes[end]);
                i = end + 1;
            } else if (c == 0x1B && i + 2 < bytes.size() && bytes[i + 1] == '(') {
                // ESC ( 0 selects the line-drawing set; ESC ( with another letter, such as B,
                // leaves it.
                alternate_ = bytes[i + 2] == '0';
                i += 3;
            } else if (c == 0x0E || c == 0x0F) {
                // The other way to switch sets: 0x0E (SO) selects line drawing, 0x0F (SI) goes
                // back.
                alternate_ = c == 0x0E;
                ++i;
            } else if (c == '\r') {
                // Carriage return and backspace leave pendingWrap_ set, so after a glyph in the
                // last column only a CSI can make printing legal again.
                column_ = 0, ++i;
            } else if (c == '\b') {
                column_ = std::max(0, column_ - 1), ++i;
            } else {
                ASSERT_GE(c, 0x20) << "control " << int{c};
                // The lead byte tells the length of a UTF-8 character: 0xE2, which begins the
                // box-drawing characters, gives 3. The bytes are stored together as one cell's
                // glyph.
                std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                Print(bytes.substr(i, length));
                i += length;
            }
        }
    }

    // Column and row count from 0, and the cells lie row after row. The position is not checked
    // against the screen.
    const Cell& At(int column, int row) const { return cells_[static_cast<std::size_t>(row * columns_ + column)]; }
    int CursorColumn() const { return column_; }
    int CursorRow() const { return row_; }

private:
    // Puts one glyph at the cursor in the current look and moves right. Both refusals report a
    // failure and leave the picture as it was.
    void Print(const std::string& glyph) {
        // After a glyph in the last column the cursor stays there, and the next glyph would wrap
        // to the following row. The renderer must move first.
        if (pendingWrap_) {
            ADD_FAILURE() << "printed past the right margin";
            return;
        }
        if (caps_.lastCellScrolls && row_ == rows_ - 1 && column_ == columns_ - 1) {
            ADD_FAILURE() << "wrote the bottom-right cell: the screen scrolled";
            return;
        }
        Cell& cell = cells_[static_cast<std::size_t>(row_ * columns_ + column_)];
        // A blank looks the same in either character set, so it is recorded as not alternate
        // whichever set is selected.
        cell = {glyph, look_, alternate_ && glyph != " "};
        last_ = glyph;
        if (column_ == columns_ - 1)
            pendingWrap_ = true;
        else
            ++column_;
    }
    // Leaves the cursor where it is and cuts off at the margin, so `to` may lie beyond the row.
    // Bold, underline, blink and reverse are dropped in the erased cells. Colours stay only with
    // background colour erase; otherwise -1 stands for the terminal's own.
    void Erase(int from, int to) {  // cells [from, to) of the cursor's row
        for (int c = from; c < to && c < columns_; ++c) {
            VtLook erased{};
            erased.background = caps_.backColourErase ? look_.background : -1;
            erased.foreground = caps_.backColourErase ? look_.foreground : -1;
            cells_[static_cast<std::size_t>(row_ * columns_ + c)] = {" ", erased, false};
        }
    }
    // Splits at semicolons: "4;6" gives {4, 6}, and an empty text gives {0}. Only digits and
    // semicolons are understood, so texts such as "?25" must not come here.
    static std::vector<int> Parameters(const std::string& text) {
        std::vector<int> values{0};
        for (const char c : text) {
            if (c == ';')
                values.push_back(0);
            else
                values.back() = values.back() * 10 + (c - '0');
        }
        return values;
    }
    void Csi(const std::string& text, char final) {
        // This return has to come before the parameters are read, since mode texts may start with
        // '?'.
        if (final == 'h' || final == 'l') return;  // modes: the cursor's look
        const std::vector<int> p = Parameters(text);
        // A missing or zero count means one: "\033[B" moves down a single row.
        const int n = std::max(1, p[0]);
        // A colour change does not move the cursor, and REP prints, so both must leave a pending
        // wrap in force. Clearing it here would hide a write past the margin.
        if (final != 'm' && final != 'b') pendingWrap_ = false;
        switch (final) {
            // Positions are sent counting from 1 and kept from 0: "4;6" becomes row 3, column 5.
            // Missing numbers mean the first row or column.
            case 'H': row_ = std::max(1, p[0]) - 1; column_ = p.size() > 1 ? std::max(1, p[1]) - 1 : 0; break;
            case 'A': row_ -= n; break;
            case 'B': row_ += n; break;
            case 'C': column_ += n; break;
            case 'D': column_ -= n; break;
            case 'G': column_ = n - 1; break;
            case 'd': row_ = n - 1; break;
            case 'X': Erase(column_, column_ + n); break;
            // With "abcdyf" and the cursor on the y, one inserted blank gives "abcd y": the y
            // reaches the last column without being printed there.
            case '@': {  // blanks inserted at the cursor; the row's end falls off
                const int count = std::min(n, columns_ - column_);
                const auto rowStart = cells_.begin() + row_ * columns_;
                // As many cells leave the row's end as come in at the cursor, so the rows below
                // keep their places. The insertion point is computed afresh because erasing a
                // whole row invalidates rowStart.
                cells_.erase(rowStart + columns_ - count, rowStart + columns_);
                cells_.insert(cells_.begin() + row_ * columns_ + column_, static_cast<std::size_t>(count), Cell{});
                break;
            }
            case 'K': Erase(column_, columns_); break;
            case 'J':
                // Clears the whole screen whatever the parameter. Erase works on the cursor's row,
                // so each swap lends row_ the next row number and the second swap puts the cursor
                // back.
                for (int r = 0; r < rows_; ++r) {
                    std::swap(r, row_);
                    Erase(0, columns_);
                    std::swap(r, row_);
                }
                break;
            case 'b':
                // Each copy goes through Print, so a repeat that runs over the margin or into a
                // scrolling corner is reported too. "=\033[11b" fills 12 cells.
                for (int i = 0; i < n; ++i) Print(last_);
                break;
            case 'm': Sgr(p); break;
            default: ADD_FAILURE() << "unexpected CSI " << final;
        }
        // Moves are not stopped at the screen's edge as a terminal would stop them: a move beyond
        // it fails the test.
        ASSERT_TRUE(row_ >= 0 && row_ < rows_ && column_ >= 0 && column_ < columns_) << "cursor left the screen";
    }
    // Codes take effect from left to right, so "0;97;44" first resets and then sets bright white
    // (15) on blue (4). An empty "\033[m" arrives as a single 0. Codes not listed here fail, so a
    // renderer that starts to use a new one needs it added.
    void Sgr(const std::vector<int>& codes) {
        for (const int code : codes) {
            if (code == 0) look_ = VtLook{};
            else if (code == 1) look_.bold = true;
            else if (code == 4) look_.underline = true;
            else if (code == 5) look_.blink = true;
            else if (code == 7) look_.reverse = true;
            else if (code == 22) look_.bold = false;
            else if (code == 24) look_.underline = false;
            else if (code == 25) look_.blink = false;
            else if (code == 27) look_.reverse = false;
            else if (code >= 30 && code <= 37) look_.foreground = code - 30;
            else if (code >= 90 && code <= 97) look_.foreground = code - 90 + 8;
            else if (code >= 40 && code <= 47) look_.background = code - 40;
            else if (code >= 100 && code <= 107) look_.background = code - 100 + 8;
            else ADD_FAILURE() << "unexpected SGR " << code;
        }
    }

    const VtCapabilities& caps_;
    int columns_, rows_;
    std::vector<Cell> cells_;
    int column_ = 0, row_ = 0;
    // Set by a glyph in the last column, cleared by a CSI other than h, l, m and b.
    bool pendingWrap_ = false;
    bool alternate_ = false;
    VtLook look_{};
    // The glyph REP repeats. Erasing and moving leave it unchanged.
    std::string last_ = " ";
};

// Colours are numbered 0 to 15, with 8 to 15 the bright ones. The attributes stay at their
// defaults.
VtLook Colours(int foreground, int background) {
    VtLook look;
    look.foreground = foreground;
    look.background = background;
    return look;
}

const VtLook kWhiteOnBlue = Colours(15, 4);
const VtLook kYellowOnBlue = Colours(11, 4);

// Checks the model against the image cell by cell and stops at the first difference. Terminal and
// image must have their top-left corners in common.
void ExpectShows(const ModelTerminal& terminal, const VtCapabilities& caps, const VtImage& image) {
    for (int row = 0; row < image.rows; ++row) {
        for (int column = 0; column < image.columns; ++column) {
            const VtCell& want = image.At(column, row);
            const ModelTerminal::Cell& got = terminal.At(column, row);
            const bool blank = IsBlankCharacter(want.character);
            SCOPED_TRACE("cell " + std::to_string(column) + "," + std::to_string(row));
            ASSERT_EQ(got.bytes, blank ? std::string(" ") : caps.glyphs[want.character].bytes);
            if (!blank) {
                ASSERT_EQ(got.alternate, caps.glyphs[want.character].alternate);
            }
            // On a plain blank only the background can be seen, so the renderer may leave a
            // different foreground or bold there. Reverse or underline makes the foreground
            // visible, and then the whole look must match.
            if (blank && !want.look.reverse && !want.look.underline) {
                ASSERT_FALSE(got.look.reverse || got.look.underline);
                ASSERT_EQ(got.look.background, want.look.background);
            } else {
                ASSERT_EQ(got.look, want.look);
            }
        }
    }
}

// The renderer and a model terminal side by side.
struct Rig {
    // The terminal refers to the member caps, which must therefore stay declared before it. The
    // picture starts as blanks, white on blue or without colours where the terminal has none.
    explicit Rig(VtCapabilities capabilities, int columns = 20, int rows = 5)
        : caps(std::move(capabilities)),
          image(columns, rows, VtCell{' ', caps.colours > 0 ? kWhiteOnBlue : VtLook{}}),
          terminal(caps, columns, rows) {
        placement.terminalColumns = columns;
        placement.terminalRows = rows;
    }
    // Renders the image; gives the bytes sent.
    std::string Show(VtCursor cursor = {0, 0, 1}) {
        // The state carries over from call to call, so a second Show gives only the update. Each
        // call also checks the model, so a short but wrong update fails as well.
        std::string out;
        RenderUpdate(caps, image, placement, cursor, state, out);
        terminal.Feed(out);
        ExpectShows(terminal, caps, image);
        // A hidden cursor may be left anywhere, so its position is checked only while it is
        // visible.
        if (cursor.visibility != 0) {
            EXPECT_EQ(terminal.CursorColumn(), cursor.column);
            EXPECT_EQ(terminal.CursorRow(), cursor.row);
        }
        return out;
    }
    // Each byte of the text is taken as one character code, not as UTF-8. There is no wrapping:
    // the text must fit in the row.
    void Write(int column, int row, const std::string& text, VtLook look) {
        for (const char c : text) image.At(column++, row) = {static_cast<std::uint8_t>(c), look};
    }

    VtCapabilities caps;
    VtImage image;
    VtPlacement placement;
    VtState state;
    ModelTerminal terminal;
};

VtCapabilities Plain() {
    // A VT220-like terminal: no colours, no REP, no ECH without colours.
    VtCapabilities caps = XtermCapabilities();
    // Without colours, Rig and the random edits below use looks that differ in attributes only.
    caps.colours = 0;
    caps.repeat = false;
    caps.backColourErase = false;
    caps.attributesOff = false;
    caps.columnAddress = caps.rowAddress = false;
    return caps;
}

// Random edits under five sets of capabilities, with the model checked after every update. It asks
// only for the right picture, not for few bytes.
TEST(VtRenderer, RandomEditsAlwaysLeaveTheWantedPicture) {
    struct Case {
        const char* name;
        VtCapabilities caps;
    };
    VtCapabilities noExtras = XtermCapabilities();
    noExtras.repeat = noExtras.eraseCharacters = noExtras.eraseLine = false;
    noExtras.relativeMoves = noExtras.columnAddress = noExtras.rowAddress = false;
    noExtras.backspaceMoves = false;
    noExtras.clearScreen.clear();
    VtCapabilities lineDrawing = XtermCapabilities();
    for (const int code : {0xC4, 0xB3, 0xDA, 0xDB}) lineDrawing.glyphs[code] = {std::string(1, "qxl0"[code % 4]), true};
    VtCapabilities noBce = XtermCapabilities();
    noBce.backColourErase = false;
    noBce.attributesOff = false;
    Case cases[] = {{"xterm", XtermCapabilities()},
                    {"no optional capabilities", noExtras},
                    {"line drawing set", lineDrawing},
                    {"no background colour erase", noBce},
                    {"monochrome", Plain()}};
    const std::uint8_t characters[] = {' ', 0, 'a', 'b', 0xC4, 0xB3, 0xDA, 0xDB, 0x84};
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixed seed makes a failing step come up again at the same number in the next run.
        std::mt19937 random(7);
        Rig rig(c.caps, 24, 6);
        const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        for (int step = 0; step < 300; ++step) {
            // One to twelve edits a step, since the count runs down to 0 inclusive.
            for (int edits = pick(12); edits >= 0; --edits) {
                const int column = pick(24), row = pick(6), length = 1 + pick(10);
                VtLook look = c.caps.colours > 0 ? Colours(pick(16), pick(8)) : VtLook{};
                look.bold = pick(4) == 0;
                look.reverse = pick(5) == 0;
                look.underline = pick(7) == 0;
                look.blink = pick(9) == 0;
                const std::uint8_t character = characters[pick(static_cast<int>(sizeof characters))];
                for (int i = 0; i < length && column + i < 24; ++i) rig.image.At(column + i, row) = {character, look};
            }
            // At steps 49, 99 and so on the renderer forgets what is shown, while the model keeps
            // its old picture, colours and cursor. The next update must be right without relying
            // on them.
            if (step % 50 == 49) rig.state.Invalidate();
            rig.Show({pick(24), pick(6), pick(3)});
            // A failed ASSERT inside Show does not end this test by itself. Without this check,
            // one wrong cell would be followed by failures from the later steps.
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

// Compares the exact bytes of a second update; those of the first, with its clearing of the
// screen, are not looked at. A change in how the renderer weighs its moves shows up here even if
// the picture stays right.
TEST(VtRenderer, CommonUpdatesCostNoMoreThanNeeded) {
    struct Case {
        const char* name;
        std::function<void(Rig&)> before;  // drawn and shown first
        VtCursor start;                    // where the cursor is then
        std::function<void(Rig&)> change;
        VtCursor cursor;
        std::string expected;
    };
    const VtLook field = Colours(15, 12);
    const auto none = [](Rig&) {};
    // The rig has 20 columns and 5 rows. Fifteen blanks from column 5 reach the margin, so erasing
    // to the end of the line serves; ten from column 2 stop before a '!' in column 16, so exactly
    // ten cells are erased.
    const Case cases[] = {
        {"nothing changed", none, {0, 0, 1}, none, {0, 0, 1}, ""},
        {"a digit echoed where the cursor is, in the same colours", [&](Rig& r) { r.Write(3, 2, "1", field); },
         {4, 2, 1}, [&](Rig& r) { r.Write(4, 2, "2", field); }, {5, 2, 1}, "2"},
        {"foreground and background in one SGR from the shown state", none, {0, 0, 1},
         [](Rig& r) { r.Write(0, 0, "x", Colours(11, 1)); }, {1, 0, 1}, "\033[93;41mx"},
        {"only the attribute that changes", none, {0, 0, 1},
         [](Rig& r) {
             VtLook look = kWhiteOnBlue;
             look.bold = true;
             r.Write(0, 0, "x", look);
         },
         {1, 0, 1}, "\033[1mx"},
        {"a blank differing only in foreground is not sent again", none, {0, 0, 1},
         [](Rig& r) { r.Write(0, 1, "     ", kYellowOnBlue); }, {0, 0, 1}, ""},
        {"a run of the same character by REP", none, {0, 0, 1},
         [](Rig& r) { r.Write(0, 0, std::string(12, '='), kWhiteOnBlue); }, {12, 0, 1}, "=\033[11b"},
        {"a row's tail erased to the margin", [](Rig& r) { r.Write(5, 3, std::string(15, 'z'), kWhiteOnBlue); },
         {0, 0, 1}, [](Rig& r) { r.Write(5, 3, std::string(15, ' '), kWhiteOnBlue); }, {5, 3, 1},
         "\033[4;6H\033[K"},
        {"blanks inside a row erased in place",
         [](Rig& r) { r.Write(2, 1, std::string(10, 'z') + "    !", kWhiteOnBlue); }, {2, 1, 1},
         [](Rig& r) { r.Write(2, 1, std::string(10, ' '), kWhiteOnBlue); }, {2, 1, 1}, "\033[10X"},
        {"a short hop right over unchanged cells rewrites them", [](Rig& r) { r.Write(0, 0, "abcd", kWhiteOnBlue); },
         {0, 0, 1}, [](Rig& r) { r.Write(2, 0, "C", kWhiteOnBlue); }, {3, 0, 1}, "abC"},
        {"backspace to a cell left of the cursor", [](Rig& r) { r.Write(0, 0, "abcd", kWhiteOnBlue); }, {3, 0, 1},
         [](Rig& r) { r.Write(2, 0, " ", kWhiteOnBlue); }, {2, 0, 1}, "\b \b"},
        {"a move down in the same column", none, {0, 0, 1}, [](Rig& r) { r.Write(0, 1, "q", kWhiteOnBlue); },
         {1, 1, 1}, "\033[Bq"},
        {"the cursor hidden", none, {0, 0, 1}, none, {0, 0, 0}, "\033[?25l"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so neither picture nor cursor carries over.
        Rig rig(XtermCapabilities());
        c.before(rig);
        rig.Show(c.start);
        c.change(rig);
        EXPECT_EQ(rig.Show(c.cursor), c.expected);
    }
}

TEST(VtRenderer, FirstUpdateClearsInTheMostCommonBackground) {
    Rig rig(XtermCapabilities(), 10, 3);
    rig.Write(0, 0, "ab", Colours(15, 1));
    // White on blue covers 28 of the 30 cells, so the clear paints it and only "ab" is drawn. Its
    // foreground is the same 15, so 41 alone is sent, and the cursor already stands in column 2.
    EXPECT_EQ(rig.Show({2, 0, 1}), "\033(B\033[0;97;44m\033[H\033[2J\033[41mab\033[?12l\033[?25h");
    // Without background colour erase the clear leaves the terminal's own
    // colours, so every cell is drawn.
    VtCapabilities caps = XtermCapabilities();
    caps.backColourErase = false;
    Rig plain(caps, 10, 3);
    // Each row is one blank and nine repeats, 10 columns in all. Only the background 44 is set,
    // because a blank shows no foreground. The last move brings the cursor home.
    EXPECT_EQ(plain.Show({0, 0, 1}), "\033(B\033[m\033[H\033[2J\033[44m \033[9b\033[2H \033[9b\033[3H \033[9b\033[H"
                                     "\033[?12l\033[?25h");
}

TEST(VtRenderer, ShownCursorStartsFromTheNormalCursor) {
    // Where the "very visible" string alone would not undo a hidden cursor,
    // showing it sends the normal cursor first.
    VtCapabilities caps = XtermCapabilities();
    caps.hideCursor = "\033[?25l";
    // Carries the 34h that undoes the block cursor's 34l, so the same string serves from hidden
    // and from block to normal.
    caps.showCursor = "\033[34h\033[?25h";
    caps.blockCursor = "\033[34l";
    const struct {
        int from, to;
        const char* expected;
    } cases[] = {
        {1, 0, "\033[?25l"},
        {0, 1, "\033[34h\033[?25h"},
        {0, 2, "\033[34h\033[?25h\033[34l"},
        {2, 1, "\033[34h\033[?25h"},
        {2, 2, ""},
    };
    for (const auto& c : cases) {
        Rig rig(caps);
        // Brings the cursor to the starting visibility; only the bytes of the next Show are
        // compared.
        rig.Show({0, 0, c.from});
        EXPECT_EQ(rig.Show({0, 0, c.to}), c.expected) << c.from << " -> " << c.to;
    }
}

// Where writing the bottom-right cell scrolls the screen (am without
// xenl, as TERM=ansi), the cell is written one to its left and pushed into
// place by an inserted blank; runs of blanks and of equal characters stop
// short of it.
TEST(VtRenderer, TheBottomRightCellIsDrawnWithoutScrolling) {
    VtCapabilities caps = XtermCapabilities();
    // Makes the model report a glyph printed in the corner. No bytes are compared here: the steps
    // pass if the picture is right and that report stays away.
    caps.lastCellScrolls = true;
    caps.insertCharacter = true;
    Rig rig(caps, 6, 2);
    rig.Write(0, 1, "abcdef", kWhiteOnBlue);
    rig.Show();
    rig.Write(4, 1, "xy", kYellowOnBlue);  // the last two change
    rig.Show();
    rig.Write(0, 1, "zzzzzz", kWhiteOnBlue);  // a run of equal characters to the corner
    rig.Show();
    rig.Write(0, 1, "      ", kYellowOnBlue);  // and of blanks
    rig.Show({2, 0, 1});
    rig.Write(5, 1, "j", kWhiteOnBlue);  // the corner alone
    rig.Show({0, 0, 0});
}

TEST(VtRenderer, PlacedInALargerTerminalAndNeverWritingPastTheMargin) {
    Rig rig(XtermCapabilities(), 6, 2);
    // The image in the middle of a 10 x 4 terminal is reached by absolute moves.
    rig.placement = {2, 1, 10, 4};
    // The rig's own terminal is only as large as the image, so the update goes to a second model
    // and Show is not used. Image column 5, row 1 lands at column 7, row 2.
    ModelTerminal large(rig.caps, 10, 4);
    rig.Write(0, 0, "abcdef", kWhiteOnBlue);
    std::string out;
    RenderUpdate(rig.caps, rig.image, rig.placement, {5, 1, 1}, rig.state, out);
    large.Feed(out);
    EXPECT_EQ(large.At(2, 1).bytes, "a");
    EXPECT_EQ(large.At(7, 1).bytes, "f");
    EXPECT_EQ(large.CursorColumn(), 7);
    EXPECT_EQ(large.CursorRow(), 2);

    // Filling the bottom row of an exactly fitting terminal leaves the
    // cursor at the margin; the next move is absolute.
    Rig fit(XtermCapabilities(), 4, 2);
    fit.Write(0, 1, "wxyz", kWhiteOnBlue);
    // With the cursor hidden, no move has to follow the z, so the next update starts with the wrap
    // still pending.
    fit.Show({0, 0, 0});
    fit.Write(0, 0, "a", kWhiteOnBlue);
    EXPECT_EQ(fit.Show({1, 0, 1}), "\033[Ha\033[?12l\033[?25h");
}

TEST(VtRenderer, SgrTakesTheShorterOfAChangeAndAReset) {
    VtCapabilities caps = XtermCapabilities();
    VtLook boldBlinkReverse = kWhiteOnBlue;
    boldBlinkReverse.bold = boldBlinkReverse.blink = boldBlinkReverse.reverse = true;
    // Where `known` is false, `from` is not used: SgrChange gets a null pointer and must begin
    // with a reset. Ending three attributes singly would take "22;25;27", one byte more than
    // "0;97;44".
    const struct {
        const char* name;
        bool known;
        VtLook from, to;
        std::string expected;
    } cases[] = {
        {"unknown state", false, {}, kWhiteOnBlue, "\033[0;97;44m"},
        {"same", true, kWhiteOnBlue, kWhiteOnBlue, ""},
        {"background only", true, kWhiteOnBlue, Colours(15, 2), "\033[42m"},
        {"three attributes off: a reset is shorter", true, boldBlinkReverse, Colours(15, 4), "\033[0;97;44m"},
        {"to no colours at all", true, kWhiteOnBlue, VtLook{}, "\033[m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SgrChange(caps, c.known ? &c.from : nullptr, c.to), c.expected) << c.name;
    // A terminal without the codes that end one attribute always resets.
    caps.attributesOff = false;
    // The foreground has not changed, but the reset drops it, so 97 must be sent again with the
    // new background.
    EXPECT_EQ(SgrChange(caps, &kWhiteOnBlue, Colours(15, 2)), "\033[0;97;42m");
}

}  // namespace
}  // namespace orben
