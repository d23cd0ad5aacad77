/*
 * Compares the wanted image with the record of what the terminal shows and appends the bytes that
 * close the gap, picking among equivalent sequences by length. An update clears first when the
 * image size changed or nothing is recorded, then goes down the rows, and puts the cursor in place
 * last. In a row, the next differing cell is found, the cursor moved there, and a run of blanks or
 * characters written, which gives the column to go on from. The helpers share one VtState:
 * whatever they append, they also record there, and later choices are priced from that record. The
 * output therefore has to reach the terminal complete and in order, or the record no longer
 * matches it.
 */
#include "platform/terminal/vt_renderer.hpp"

#include <algorithm>
#include <charconv>

#include "base/cp437.hpp"

namespace orben {
namespace {

// Twelve characters hold the sign and ten digits of a 32-bit int. to_chars writes no terminating
// null, so the string's end comes from the pointer it returns.
std::string Number(int value) {
    char digits[12];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// A CSI sequence with one count; a count of 1 is the default and left out.
std::string Csi(int count, char final) {
    std::string text = "\033[";
    // Only 1 is dropped; 0 is written out. DrawCells asks for a count of 0 when there is nothing
    // to repeat, and then discards the text.
    if (count != 1) text += Number(count);
    text += final;
    return text;
}

// Turns 0-based cells into CUP's 1-based parameters and leaves out those that equal the default:
// (0, 0) gives "ESC [ H", (4, 0) gives "ESC [ 5 H" and (0, 9) gives "ESC [ 1 ; 10 H".
std::string DefaultPlaceCursor(int row, int column) {
    std::string text = "\033[";
    if (row > 0 || column > 0) text += Number(row + 1);
    if (column > 0) text += ";" + Number(column + 1);
    return text + "H";
}

// A blank shows only its background unless reversed or underlined.
bool PlainBlank(const VtCell& cell) {
    return IsBlankCharacter(cell.character) && !cell.look.reverse && !cell.look.underline;
}

// Two plain blanks match on background alone, so a red-on-blue space equals a white-on-blue
// character 0. In other pairs the whole look counts, but characters 0 and 32 are still treated as
// the same.
bool LooksAlike(const VtCell& a, const VtCell& b) {
    if (PlainBlank(a) && PlainBlank(b)) return a.look.background == b.look.background;
    const auto character = [](std::uint8_t c) { return IsBlankCharacter(c) ? std::uint8_t{' '} : c; };
    return character(a.character) == character(b.character) && a.look == b.look;
}

void AddParameter(std::string& parameters, const std::string& code) {
    // An attribute the terminal lacks has an empty code. Adding it would leave an empty parameter,
    // which SGR reads as 0, a reset.
    if (code.empty()) return;
    if (!parameters.empty()) parameters += ';';
    parameters += code;
}

// The mask keeps the index inside the 16 entries. Callers test for -1 first, since it would
// otherwise select colour 15.
const std::string& ColourCode(const std::array<std::string, 16>& codes, int colour) {
    return codes[static_cast<std::size_t>(colour & 15)];
}

// Describes the look from scratch, so it holds whatever was set before. Colours of -1 need no code
// because the reset already gives the terminal's own. With the xterm capabilities, bold in
// foreground 1 becomes "ESC [ 0 ; 1 ; 31 m".
std::string FullSgr(const VtCapabilities& caps, const VtLook& to) {
    std::string parameters;
    if (to.bold) AddParameter(parameters, caps.bold);
    if (to.blink) AddParameter(parameters, caps.blink);
    if (to.reverse) AddParameter(parameters, caps.reverse);
    if (to.underline) AddParameter(parameters, caps.underline);
    if (caps.colours > 0 && to.foreground >= 0) AddParameter(parameters, ColourCode(caps.foreground, to.foreground));
    if (caps.colours > 0 && to.background >= 0) AddParameter(parameters, ColourCode(caps.background, to.background));
    // "ESC [ m" resets everything; anything else starts from a reset too.
    return parameters.empty() ? "\033[m" : "\033[0;" + parameters + "m";
}

// Only valid when no colour goes from set to -1: such a change adds nothing here, and SgrChange
// takes the full form for it before calling.
std::string ChangedSgr(const VtCapabilities& caps, const VtLook& from, const VtLook& to) {
    std::string parameters;
    const auto flag = [&](bool was, bool is, const std::string& on, const char* off) {
        // An attribute without an "on" code was not switched on in the first place, so it needs no
        // code to end it either.
        if (was == is || on.empty()) return;
        AddParameter(parameters, is ? on : std::string(off));
    };
    // Each attribute that changes, by its own code or the one that ends it.
    flag(from.bold, to.bold, caps.bold, "22");
    flag(from.blink, to.blink, caps.blink, "25");
    flag(from.reverse, to.reverse, caps.reverse, "27");
    flag(from.underline, to.underline, caps.underline, "24");
    if (caps.colours > 0 && to.foreground >= 0 && from.foreground != to.foreground)
        AddParameter(parameters, ColourCode(caps.foreground, to.foreground));
    if (caps.colours > 0 && to.background >= 0 && from.background != to.background)
        AddParameter(parameters, ColourCode(caps.background, to.background));
    // Reached when the looks differ only in something the terminal lacks. "ESC [ m" with no
    // parameters would reset everything instead of changing nothing.
    if (parameters.empty()) return "";
    return "\033[" + parameters + "m";
}

// The renderer's working view of one update.
class Update {
public:
    // Holds references only, so the arguments must outlive the object; RenderUpdate uses it as a
    // temporary for a single Run.
    Update(const VtCapabilities& caps, const VtImage& wanted, const VtPlacement& placement, const VtCursor& cursor,
           VtState& state, std::string& out)
        : caps_(caps), wanted_(wanted), placement_(placement), cursor_(cursor), state_(state), out_(out) {}

    // Clear has to come first because it sizes the record that the rows are compared with. The
    // cursor comes last because drawing moves it.
    void Run() {
        if (state_.columns != wanted_.columns || state_.rows != wanted_.rows || state_.shown.empty()) Clear();
        for (int row = 0; row < wanted_.rows; ++row) DrawRow(row);
        PlaceCursor(cursor_);
    }

private:
    // Takes image cells, not terminal cells, and uses the wanted image's width. That fits the
    // record only once Run has made sure both have the same size.
    VtState::Shown& Shown(int column, int row) {
        return state_.shown[static_cast<std::size_t>(row) * static_cast<std::size_t>(wanted_.columns) +
                            static_cast<std::size_t>(column)];
    }
    bool Differs(int column, int row) {
        const VtState::Shown& shown = Shown(column, row);
        return !shown.known || !LooksAlike(shown.cell, wanted_.At(column, row));
    }
    // The record and the image count in image cells, while the cursor in the state counts in
    // terminal cells. These two methods are the way from one to the other.
    int TerminalColumn(int column) const { return placement_.left + column; }
    int TerminalRow(int row) const { return placement_.top + row; }
    // Without back colour erase, erased cells do not take the current background, so an erase is
    // allowed only while neither colour is set.
    bool Erasable(const VtLook& look) const {
        return caps_.backColourErase || (look.background < 0 && look.foreground < 0);
    }

    // All SGR output goes through here, so the recorded look stays in step with the bytes. With an
    // unknown look, SgrChange gets nullptr and answers with a full sequence starting from a reset.
    void SetSgr(const VtLook& to) {
        if (state_.sgrKnown && state_.sgr == to) return;
        out_ += SgrChange(caps_, state_.sgrKnown ? &state_.sgr : nullptr, to);
        state_.sgr = to;
        state_.sgrKnown = true;
    }
    // A blank needs only the background: keep whatever foreground is set
    // when that is cheaper than the cell's own look.
    void SetSgrForBlank(const VtLook& look) {
        if (state_.sgrKnown && !state_.sgr.reverse && !state_.sgr.underline &&
            state_.sgr.background == look.background)
            return;
        if (state_.sgrKnown) {
            // Tries the current look with only the background changed. With the xterm
            // capabilities, going from 7 on 1 to a blank of 0 on 4 takes "ESC [ 44 m", 5 bytes,
            // instead of "ESC [ 30 ; 44 m", 8 bytes. The recorded look then differs from the
            // cell's own, which LooksAlike accepts for plain blanks.
            VtLook kept = state_.sgr;
            kept.background = look.background;
            kept.reverse = kept.underline = false;
            if (SgrChange(caps_, &state_.sgr, kept).size() < SgrChange(caps_, &state_.sgr, look).size()) {
                SetSgr(kept);
                return;
            }
        }
        SetSgr(look);
    }
    void SetCharset(bool alternate) {
        if (state_.charsetKnown && state_.alternate == alternate) return;
        const std::string& change = alternate ? caps_.enterAlternate : caps_.exitAlternate;
        out_ += change;
        state_.alternate = alternate;
        state_.charsetKnown = true;
    }

    // The whole screen is unknown: clear it in the look most of the image's
    // blanks have, where the clear leaves that look.
    void Clear() {
        // The knowledge of look, character set and cursor is dropped before anything is sent, so
        // that SetCharset and SetSgr below do not skip their output as already in effect.
        state_.columns = wanted_.columns;
        state_.rows = wanted_.rows;
        state_.shown.assign(static_cast<std::size_t>(wanted_.columns) * static_cast<std::size_t>(wanted_.rows), {});
        state_.cursorColumn = state_.cursorRow = -1;
        state_.sgrKnown = false;
        state_.charsetKnown = false;
        SetCharset(false);
        // Without a clear string the cells stay unknown, and the row pass writes them one and all.
        if (caps_.clearScreen.empty()) return;
        // The clear colours the whole terminal. If the image leaves a margin, a background taken
        // from the image would spill into it.
        const bool coversTerminal = placement_.left == 0 && placement_.top == 0 &&
                                    wanted_.columns >= placement_.terminalColumns &&
                                    wanted_.rows >= placement_.terminalRows;
        VtLook ground{};
        if (coversTerminal) {
            // The most frequent background among the plain blanks.
            std::array<int, 17> counts{};
            // Slot 0 counts background -1 and slots 1 to 16 the colours 0 to 15, so backgrounds
            // must lie between -1 and 15 here.
            for (const VtCell& cell : wanted_.cells)
                if (PlainBlank(cell)) ++counts[static_cast<std::size_t>(cell.look.background + 1)];
            // On a tie max_element gives the first, so the lowest background number wins.
            const auto most = std::max_element(counts.begin(), counts.end());
            if (*most > 0) {
                for (const VtCell& cell : wanted_.cells)
                    if (PlainBlank(cell) && cell.look.background + 1 == most - counts.begin()) {
                        // Only the background was counted, but the whole look of the first such
                        // blank is taken, its foreground included.
                        ground = cell.look;
                        break;
                    }
            }
        }
        // If the clear would not leave this background, clear in the terminal's own colours;
        // blanks of another background are then drawn by the row pass.
        if (!Erasable(ground)) ground = VtLook{};
        SetSgr(ground);
        out_ += caps_.clearScreen;
        // The clear string also homes the cursor, to the terminal's corner rather than the
        // image's.
        state_.cursorColumn = state_.cursorRow = 0;
        if (!Erasable(ground)) return;
        // Blanks of the ground's background now count as already drawn, which is what makes the
        // choice of background pay.
        for (VtState::Shown& shown : state_.shown) shown = {VtCell{' ', ground}, true};
    }

    // The cells of one row from `from` up to `to`, not including it.
    struct RowSpan {
        int row;
        int from;
        int to;
    };

    // Rewriting the cells between the cursor and the span's end moves the
    // cursor there; empty when they are not all known and in the current look.
    bool OverwriteMove(const RowSpan& span, std::string& text) {
        // Collects what is already on the screen, so writing it again changes nothing and the
        // record stays right. On failure the text may be half filled; use it only when the result
        // is true.
        text.clear();
        if (!state_.sgrKnown || !state_.charsetKnown) return false;
        for (int c = span.from; c < span.to; ++c) {
            const VtState::Shown& shown = Shown(c, span.row);
            if (!shown.known) return false;
            const VtCell& cell = shown.cell;
            const VtGlyph& glyph = caps_.glyphs[cell.character];
            if (PlainBlank(cell)) {
                // A plain blank needs only the matching background. Other cells need the exact
                // look and character set, since a switch in between would have to be sent and
                // undone.
                if (state_.sgr.reverse || state_.sgr.underline || state_.sgr.background != cell.look.background)
                    return false;
            } else if (cell.look != state_.sgr || glyph.alternate != state_.alternate) {
                return false;
            }
            text += IsBlankCharacter(cell.character) ? std::string(" ") : glyph.bytes;
            if (text.size() > 8) return false;
        }
        return true;
    }

    // The shortest way from where the cursor is to an image cell.
    std::string Move(int column, int row, int fromTerminalColumn, int fromTerminalRow) {
        // Prices absolute placement against a vertical plus a horizontal part and sends nothing
        // itself, so DrawBlanks can also use it for costs. With the xterm capabilities, from row
        // 4, column 10 to row 5, column 12: absolute is "ESC [ 6 ; 13 H", 7 bytes; down is "ESC [
        // B", 3; right is "ESC [ 2 C", 4, or 2 if the two cells passed can be rewritten as single
        // bytes. So 3 + 2 wins, while 3 + 4 would tie and keep the absolute form.
        const int targetColumn = TerminalColumn(column);
        const int targetRow = TerminalRow(row);
        std::string best = caps_.placeCursor ? caps_.placeCursor(targetRow, targetColumn)
                                             : DefaultPlaceCursor(targetRow, targetColumn);
        // From an unknown position only absolute placement is certain to arrive.
        if (fromTerminalColumn < 0 || fromTerminalRow < 0) return best;
        if (fromTerminalColumn == targetColumn && fromTerminalRow == targetRow) return "";
        std::string vertical;
        const int down = targetRow - fromTerminalRow;
        if (down != 0) {
            vertical = best + "x";  // longer than any choice
            if (caps_.relativeMoves) vertical = Csi(down < 0 ? -down : down, down < 0 ? 'A' : 'B');
            if (caps_.rowAddress) {
                const std::string address = Csi(targetRow + 1, 'd');
                if (address.size() < vertical.size()) vertical = address;
            }
        }
        std::string horizontal;
        const int right = targetColumn - fromTerminalColumn;
        if (right != 0) {
            horizontal = "\r";
            // A carriage return reaches terminal column 0; from there a relative move goes on to
            // the target. Where relative moves are missing, the added text makes this choice
            // longer than the absolute one, so it loses.
            if (targetColumn > 0) horizontal += caps_.relativeMoves ? Csi(targetColumn, 'C') : best + "x";
            const auto consider = [&](const std::string& choice) {
                if (choice.size() < horizontal.size()) horizontal = choice;
            };
            if (caps_.relativeMoves) consider(Csi(right < 0 ? -right : right, right < 0 ? 'D' : 'C'));
            if (caps_.columnAddress) consider(Csi(targetColumn + 1, 'G'));
            // Two cells left cost 2 backspaces against 4 bytes for "ESC [ 2 D". At four cells both
            // cost 4, so going further would gain nothing over the relative move.
            if (caps_.backspaceMoves && right < 0 && right >= -4)
                consider(std::string(static_cast<std::size_t>(-right), '\b'));
            std::string overwrite;
            // column - right is the image column the cursor is in now; it is negative when the
            // cursor stands left of the image, where nothing is recorded. The cells are looked up
            // on the target row, so this depends on the vertical part being sent first.
            if (right > 0 && column - right >= 0 && OverwriteMove({.row = row, .from = column - right, .to = column}, overwrite))
                consider(overwrite);
        }
        if (vertical.size() + horizontal.size() < best.size()) best = vertical + horizontal;
        return best;
    }

    void MoveTo(int column, int row) {
        out_ += Move(column, row, state_.cursorColumn, state_.cursorRow);
        state_.cursorColumn = TerminalColumn(column);
        state_.cursorRow = TerminalRow(row);
    }

    // The cursor has been advanced by `count` cells from `column`.
    void Advance(int column, int row, int count) {
        // On 80 columns, a run that ends in terminal column 79 gives 80 here. Both coordinates
        // then become -1, and the next Move uses absolute placement.
        const int next = TerminalColumn(column) + count;
        state_.cursorRow = TerminalRow(row);
        // At the right margin the next position depends on the terminal.
        state_.cursorColumn = next >= placement_.terminalColumns ? -1 : next;
        if (state_.cursorColumn < 0) state_.cursorRow = -1;
    }

    // Gives the image width when nothing further differs, which ends the loop in DrawRow.
    int NextDifference(int row, int column) {
        while (column < wanted_.columns && !Differs(column, row)) ++column;
        return column;
    }

    // The bottom-right cell of a terminal where writing it scrolls.
    bool ScrollingCell(int column, int row) const {
        return caps_.lastCellScrolls && TerminalRow(row) == placement_.terminalRows - 1 &&
               TerminalColumn(column) == placement_.terminalColumns - 1;
    }
    // Where the runs of a row end: before a cell that must not be written.
    int RunEnd(int row) const {
        return ScrollingCell(wanted_.columns - 1, row) ? wanted_.columns - 1 : wanted_.columns;
    }

    void DrawRow(int row) {
        for (int column = NextDifference(row, 0); column < wanted_.columns; column = NextDifference(row, column)) {
            if (ScrollingCell(column, row)) {
                if (caps_.insertCharacter && column > 0)
                    DrawScrollingCell(column, row);
                else
                    Shown(column, row) = {wanted_.At(column, row), true};  // cannot be written without scrolling
                // Both branches recorded the cell as shown, so the search now passes it. Without
                // that record the same column would come up again without end.
                continue;
            }
            MoveTo(column, row);
            // Both calls give a column beyond the one just drawn, so the loop makes progress.
            column = PlainBlank(wanted_.At(column, row)) ? DrawBlanks(column, row) : DrawCells(column, row);
        }
    }

    // The cell written one to its left, pushed into place by inserting a
    // blank before it, and the cell to its left written again over the blank.
    void DrawScrollingCell(int column, int row) {
        // On 80 columns, the cell meant for column 79 is written in 78, the cursor goes back to
        // 78, the insert pushes the cell to 79, and 78 gets its own content back. The corner
        // itself is not written to, so nothing scrolls. The caller makes sure there is a cell to
        // the left.
        const auto write = [&](const VtCell& cell) {
            SetSgr(cell.look);
            const VtGlyph& glyph = caps_.glyphs[cell.character];
            SetCharset(IsBlankCharacter(cell.character) ? false : glyph.alternate);
            out_ += IsBlankCharacter(cell.character) ? std::string(" ") : glyph.bytes;
        };
        MoveTo(column - 1, row);
        write(wanted_.At(column, row));
        out_ += Move(column - 1, row, TerminalColumn(column), TerminalRow(row));
        out_ += "\033[@";
        write(wanted_.At(column - 1, row));
        Shown(column - 1, row) = {wanted_.At(column - 1, row), true};
        Shown(column, row) = {wanted_.At(column, row), true};
        // The last write was in the cell to the left, so the cursor now stands on the corner cell,
        // a known position.
        Advance(column - 1, row, 1);
    }

    // A run of blanks from `column`: spaces, REP or an erase, whichever
    // costs least with the move to the next change. Gives the column after.
    int DrawBlanks(int column, int row) {
        const VtCell& first = wanted_.At(column, row);
        int end = column;
        int lastChange = column;
        // The run also passes over blanks that are already right, but only up to the last one that
        // differs is written. If columns 10, 11 and 14 differ in a run from 10 to 19, five cells
        // are written.
        while (end < RunEnd(row) && PlainBlank(wanted_.At(end, row)) &&
               wanted_.At(end, row).look.background == first.look.background) {
            if (Differs(end, row)) lastChange = end;
            ++end;
        }
        const int count = lastChange - column + 1;
        SetSgrForBlank(first.look);
        // Taken after the look is set, because SetSgrForBlank may have kept another foreground.
        // This is the look the cells really get and the one to record.
        const VtLook shownLook = state_.sgr;
        // EL erases to the terminal's edge, so the run must end at the edge of both image and
        // terminal; otherwise it would wipe cells right of the image.
        const bool toMargin = TerminalColumn(end) == placement_.terminalColumns && end == wanted_.columns;
        const int next = NextDifference(row, lastChange + 1);
        // What follows on this row: the next change, or the cursor's place.
        int target = next;
        // With no further change on the row, a visible cursor that belongs on it is the next stop.
        // Otherwise -1 makes the onward move cost nothing.
        if (next >= wanted_.columns) target = cursor_.row == row && cursor_.visibility != 0 ? cursor_.column : -1;
        const auto moveCost = [&](int fromColumn) -> std::size_t {
            if (target < 0) return 0;
            const int from = TerminalColumn(fromColumn);
            return Move(target, row, from >= placement_.terminalColumns ? -1 : from, TerminalRow(row)).size();
        };
        std::string write(static_cast<std::size_t>(count), ' ');
        if (caps_.repeat && count > 1) {
            // One space, then REP for the rest. Five blanks cost 5 bytes either way and stay
            // spaces; from six on REP is shorter.
            const std::string repeated = " " + Csi(count - 1, 'b');
            if (repeated.size() < write.size()) write = repeated;
        }
        std::string erase;
        int erased = 0;
        if (Erasable(shownLook)) {
            if (caps_.eraseLine && toMargin && next >= wanted_.columns) {
                erase = "\033[K";
                erased = end - column;
            } else if (caps_.eraseCharacters) {
                erase = Csi(count, 'X');
                erased = count;
            }
        }
        SetCharsetForBlank();
        // An erase leaves the cursor where it is, so its price includes the move past the run. Ten
        // xterm blanks before another change cost 6 + 6 bytes erased but 5 written, so they are
        // written. At the right margin with nothing to follow, "ESC [ K" wins with 3 against 5.
        if (erased > 0 && erase.size() + moveCost(column) <= write.size() + moveCost(column + count)) {
            out_ += erase;
            // No Advance here: the recorded cursor stays at the run's first column, where the
            // erase left it.
            for (int c = column; c < column + erased; ++c) Shown(c, row) = {VtCell{' ', shownLook}, true};
            return column + erased;
        }
        out_ += write;
        for (int c = column; c < column + count; ++c) Shown(c, row) = {VtCell{' ', shownLook}, true};
        Advance(column, row, count);
        return column + count;
    }
    // A space is a space in either character set.
    void SetCharsetForBlank() {
        if (!state_.charsetKnown) SetCharset(false);
    }

    // A cell, and the identical cells after it by REP where that is shorter.
    int DrawCells(int column, int row) {
        const VtCell& cell = wanted_.At(column, row);
        const VtGlyph& glyph = caps_.glyphs[cell.character];
        SetSgr(cell.look);
        SetCharset(glyph.alternate);
        const std::string& bytes = IsBlankCharacter(cell.character) ? caps_.glyphs[' '].bytes : glyph.bytes;
        out_ += bytes;
        Shown(column, row) = {cell, true};
        int count = 1;
        // REP repeats the character just sent, so nothing may come between the two. Characters of
        // several bytes qualify only where the terminal is known to repeat them whole.
        if (caps_.repeat && (bytes.size() == 1 || caps_.repeatMultibyte)) {
            int end = column + 1, lastChange = column;
            while (end < RunEnd(row) && wanted_.At(end, row) == cell) {
                if (Differs(end, row)) lastChange = end;
                ++end;
            }
            const int more = lastChange - column;
            const std::string repeated = Csi(more, 'b');
            // For a one-byte character REP pays from five repeats on, 4 bytes against 5. For a
            // three-byte one two repeats are enough, 4 against 6.
            if (more > 0 && repeated.size() < bytes.size() * static_cast<std::size_t>(more)) {
                out_ += repeated;
                for (int c = column + 1; c <= lastChange; ++c) Shown(c, row) = {cell, true};
                count += more;
            }
        }
        Advance(column, row, count);
        return column + count;
    }

    // A hidden cursor is not moved, which saves the bytes. The position is clamped to the image,
    // which needs at least one column and row; RenderUpdate turns away anything smaller.
    void PlaceCursor(const VtCursor& cursor) {
        const int visibility = cursor.visibility;
        if (visibility != 0) {
            MoveTo(std::clamp(cursor.column, 0, wanted_.columns - 1), std::clamp(cursor.row, 0, wanted_.rows - 1));
        }
        if (visibility == state_.cursorVisibility) return;
        // Some terminals' "very visible" string does not undo a hidden
        // cursor: a shown cursor always starts from the normal one.
        if (visibility == 0)
            out_ += caps_.hideCursor;
        else
            out_ += caps_.showCursor;
        // Follows the normal cursor string sent just before, so a block cursor takes both strings,
        // in this order.
        if (visibility == 2) out_ += caps_.blockCursor;
        state_.cursorVisibility = visibility;
    }

    const VtCapabilities& caps_;
    const VtImage& wanted_;
    const VtPlacement& placement_;
    const VtCursor& cursor_;
    VtState& state_;
    std::string& out_;
};

}  // namespace

// Builds the full and the incremental form and gives the shorter, the full one on a tie. Ending
// bold, blink and underline with no colours set would take "ESC [ 22 ; 25 ; 24 m", so "ESC [ m"
// wins; ending bold alone on coloured text takes just "ESC [ 22 m".
std::string SgrChange(const VtCapabilities& caps, const VtLook* from, const VtLook& to) {
    if (from != nullptr && *from == to) return "";
    std::string full = FullSgr(caps, to);
    // Colours can be changed but not taken away without a reset.
    if (from == nullptr || !caps.attributesOff || (from->foreground >= 0 && to.foreground < 0) ||
        (from->background >= 0 && to.background < 0))
        return full;
    std::string changed = ChangedSgr(caps, *from, to);
    return changed.size() < full.size() ? changed : full;
}

VtCapabilities XtermCapabilities() {
    VtCapabilities caps;
    caps.colours = 16;
    for (int colour = 0; colour < 8; ++colour) {
        // The bright colours have their own code ranges: colour 1 gets "31" and "41", its bright
        // twin 9 gets "91" and "101".
        caps.foreground[static_cast<std::size_t>(colour)] = Number(30 + colour);
        caps.foreground[static_cast<std::size_t>(colour + 8)] = Number(90 + colour);
        caps.background[static_cast<std::size_t>(colour)] = Number(40 + colour);
        caps.background[static_cast<std::size_t>(colour + 8)] = Number(100 + colour);
    }
    caps.attributesOff = true;
    caps.backColourErase = true;
    caps.eraseCharacters = caps.eraseLine = caps.repeat = caps.repeatMultibyte = true;
    caps.columnAddress = caps.rowAddress = caps.relativeMoves = true;
    caps.clearScreen = "\033[H\033[2J";
    caps.enterAlternate = "\033(0";
    caps.exitAlternate = "\033(B";
    caps.hideCursor = "\033[?25l";
    caps.showCursor = "\033[?12l\033[?25h";
    caps.blockCursor = "\033[?12;25h";
    for (int code = 0; code < 256; ++code) {
        std::string& bytes = caps.glyphs[static_cast<std::size_t>(code)].bytes;
        // A glyph starts out as one space, which would otherwise remain in front of the character.
        // No glyph is marked alternate here, since UTF-8 covers the line-drawing characters too.
        bytes.clear();
        cp437::AppendUtf8(bytes, cp437::ToUnicode(static_cast<std::uint8_t>(code)));
    }
    return caps;
}

void RenderUpdate(const VtCapabilities& caps, const VtImage& wanted, const VtPlacement& placement,
                  const VtCursor& cursor, VtState& state, std::string& out) {
    // An empty image leaves output and state untouched, the cursor's visibility included.
    if (wanted.columns <= 0 || wanted.rows <= 0) return;
    Update(caps, wanted, placement, cursor, state, out).Run();
}

}  // namespace orben
