/*
 * Paints two lines of large letters by turning each glyph bit into a full block or a blank, then
 * holds the picture for its minimum time. The time is measured from before the drawing, so drawing
 * and the caller's callback count towards it. Colour is shared state: the frame's role also
 * colours the letters and is reset at the end.
 */
#include "pages/title.hpp"

#include <string>

#include "base/cp437.hpp"
#include "platform/glyph_font.hpp"
#include "texts/classic_texts.hpp"
#include "ui/boxes.hpp"
#include "ui/clock_text.hpp"
#include "ui/colours.hpp"
#include "ui/console.hpp"

namespace orben {
namespace {

constexpr std::size_t kTextLength = 80;
constexpr std::size_t kLettersPerLine = 9;

struct TitleLine {
    std::uint8_t leftBase;
    double factor;
};
constexpr TitleLine kFirstLine{8, 0.3};
constexpr TitleLine kSecondLine{6, 1.8};

constexpr std::string_view kFullBlock = "█"_cp;

std::uint8_t LetterAt(std::string_view text, std::size_t index) {
    // Past the end of a short text a blank is drawn, so nine letter places are always painted.
    return index < text.size() ? static_cast<std::uint8_t>(text[index]) : ' ';
}

}  // namespace

void DrawBlockLetter(std::uint8_t leftBase, double index, double factor, std::uint8_t character) {
    const auto col0 = static_cast<std::uint8_t>(index * 8.0);
    // The fraction is cut off: 0.3 gives 2, so the first line starts at row 4; 1.8 gives 14, so
    // the second starts at row 16.
    const auto row0 = static_cast<std::uint8_t>(factor * 8.0);
    const Glyph blank{};
    // A code beyond the glyph table must not index it and takes the empty glyph instead.
    const Glyph& glyph = character < kGlyphCodes ? GlyphTable()[character] : blank;
    for (int i = 0; i < kGlyphRows; ++i) {
        MoveCursor(leftBase + col0, row0 + i + 2);
        const std::uint8_t bits = glyph[static_cast<std::size_t>(i)];
        for (int j = 0; j < 8; ++j) {
            // The highest bit is the leftmost column: j = 0 tests 0x80, j = 7 tests 0x01.
            const std::uint8_t mask = static_cast<std::uint8_t>(0x80 >> j);
            WriteText((bits & mask) == mask ? kFullBlock : " ");
        }
    }
}

void DrawTitle(std::string_view firstLine) {
    firstLine = firstLine.substr(0, kTextLength);
    HideCursor();
    OpenFrame(1, 1, 80, 25, ColourRole::PromptBox);  // the role stays set for the letter cells
    const std::string secondLine = "  " + std::string(kTitleWord) + "  ";
    for (std::size_t r = 0; r < kLettersPerLine; ++r) {
        const double index = static_cast<double>(r);
        DrawBlockLetter(kFirstLine.leftBase, index, kFirstLine.factor, LetterAt(firstLine, r));
        DrawBlockLetter(kSecondLine.leftBase, index, kSecondLine.factor, LetterAt(secondLine, r));
    }
}

void ShowTitleScreen(const std::function<void()>& whileShown) {
    // The steady clock, not the time of day: a title drawn across midnight
    // still shows its full time.
    const std::int64_t start = MonotonicMilliseconds();
    DrawTitle(Tr(classic_texts::kTitleFirstLine));
    if (whileShown) {
        // Brings the drawing to the screen before the callback runs, which may take a while.
        ShowScreenNow();
        whileShown();
    }
    const std::int64_t elapsed = MonotonicMilliseconds() - start;
    // Waits only for the rest: after 700 ms another 1300 ms, after 2000 ms or more none.
    if (elapsed < kTitleMilliseconds) ClockWait(static_cast<std::int32_t>(kTitleMilliseconds - elapsed));
    SetColourRole(ColourRole::PageText);
}

}  // namespace orben
