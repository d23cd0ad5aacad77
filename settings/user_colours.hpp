// The colour file "farben.col": the text and the background colour of the
// pages, read (or created) at start-up and rewritten by the colour dialog.
#pragma once

#include <cstdint>

namespace orben {

inline constexpr const char* kColourFileName = "farben.col";
inline constexpr std::uint8_t kDefaultTextColour = 14;       // yellow
inline constexpr std::uint8_t kDefaultBackgroundColour = 1;  // blue

// The two user colours, as loaded or set.
std::uint8_t TextColour();
std::uint8_t BackgroundColour();
void SetUserColours(std::uint8_t text, std::uint8_t background);

// Reads the colour file into the user colours, or creates it with the
// defaults. Only the first two bytes count; a shorter file leaves the rest
// at the defaults.
void LoadColours();

// Writes the two colours as the colour file's new content, replacing what
// is there; false when it could not be written.
bool WriteColoursFile(std::uint8_t text, std::uint8_t background);

}  // namespace orben
