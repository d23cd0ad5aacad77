// The title screen: two lines of nine large letters, each an 8 x 8 block
// of full blocks from the glyph font, shown for at least two seconds.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace orben {

inline constexpr std::string_view kTitleWord = "ORBEN";
// The first line is texts/classic_texts.hpp's kTitleFirstLine; only its
// first nine characters are drawn.
inline constexpr std::int64_t kTitleMilliseconds = 2000;

// Draws the title and returns once at least 2000 ms have passed on the
// steady clock since drawing began. Reads no keys. `whileShown` runs once
// the title is on the screen, within the two seconds.
void ShowTitleScreen(const std::function<void()>& whileShown = {});

// The full-screen frame, then the first line's nine letters (text cut to
// 80) alternating with the second line's: two blanks, kTitleWord, two blanks.
void DrawTitle(std::string_view firstLine);

// One letter block at the current attribute: columns leftBase + trunc(8 ×
// index) on, rows trunc(8 × factor) + 2 on. A code without glyph draws blank.
void DrawBlockLetter(std::uint8_t leftBase, double index, double factor, std::uint8_t character);

}  // namespace orben
