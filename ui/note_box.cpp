/*
 * Copies the screen image and text state, draws a box sized to its longest text, blocks until a
 * key arrives, then writes the copies back. The state is read before the first drawing call, which
 * would otherwise overwrite it.
 */
#include "ui/note_box.hpp"

#include <algorithm>

#include "texts/ui_texts.hpp"
#include "ui/boxes.hpp"
#include "ui/colours.hpp"
#include "ui/console.hpp"

namespace orben {
namespace {

constexpr std::size_t kLongestLine = 70;
constexpr int kMargin = 3;  // frame and blank either side

}  // namespace

void ShowNote(std::string_view caption, std::span<const std::string_view> lines) {
    const ScreenImage covered = ScreenMemory();
    const CursorState cursor = CurrentFrame().cursor;
    const int window[] = {WindowLeft(), WindowTop(), WindowRight(), WindowBottom()};
    const int column = CursorColumn();
    const int row = CursorRow();
    const std::uint8_t attribute = CurrentAttribute();
    const bool bright = BrightBackgrounds();

    const std::string_view anyKey = Tr(ui_texts::kAnyKey);
    std::size_t longest = std::max(caption.size(), anyKey.size());
    // Lines count for at most 70 characters, matching the cut made when they are drawn; caption
    // and hint count in full.
    for (const std::string_view line : lines) longest = std::max(longest, std::min(line.size(), kLongestLine));
    const int width = static_cast<int>(longest) + 2 * kMargin;
    const int height = static_cast<int>(lines.size()) + 6;  // frame, blank, lines, blank, hint, frame
    // A longest text of 30 gives width 36 and left (80 - 36) / 2 + 1 = 23, so columns 23 to 58.
    const int left = (kScreenColumns - width) / 2 + 1;
    const int top = (kScreenRows - height) / 2 + 1;
    HideCursor();
    OpenFrame(left, top, left + width - 1, top + height - 1, ColourRole::PromptBox);
    WriteAt((width - static_cast<int>(caption.size())) / 2 + 1, 1, caption);
    int lineRow = 3;
    for (const std::string_view line : lines) WriteAt(kMargin + 1, lineRow++, line.substr(0, kLongestLine));
    // lineRow is now one past the last line: three lines fill rows 3 to 5, and the hint goes on
    // row 7.
    WriteAt((width - static_cast<int>(anyKey.size())) / 2 + 1, lineRow + 1, anyKey);

    NextKey();

    ScreenMemory() = covered;
    SetWindow(window[0], window[1], window[2], window[3]);
    MoveCursor(column, row);
    SetCursorShape(cursor.startLine, cursor.endLine);
    SetBrightBackgrounds(bright);
    SetCurrentAttribute(attribute);
}

}  // namespace orben
