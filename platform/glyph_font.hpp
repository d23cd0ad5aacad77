// An 8 x 8 font of our own for codes 0 to 127, drawn for the title's block
// letters: eight rows from the top, bit 7 the leftmost cell.
#pragma once

#include <array>
#include <cstdint>

namespace orben {

inline constexpr int kGlyphCodes = 128;
inline constexpr int kGlyphRows = 8;

using Glyph = std::array<std::uint8_t, kGlyphRows>;

// Codes 0 to 31 are blank; 32 to 126 are the printable characters, 127 a house.
const std::array<Glyph, kGlyphCodes>& GlyphTable();

}  // namespace orben
