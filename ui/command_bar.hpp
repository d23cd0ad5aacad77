// The command bar: one small framed button in the bottom band of a page
// (rows 22 to 24) that waits for its hotkey, Esc or a left-button press.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc_keys.hpp"

namespace orben {

enum class BarKind {
    End,   // "  Ende", "  End"
    List,  // "  Liste", "  List"
};

// Waits on the bar until its hotkey or Esc and gives the key that ended it
// (the upper-case hotkey letter, or Esc). The bar band is blank again when
// it returns.
PcKey CommandBar(BarKind kind);
// Colour role 0, the whole screen, then the bar.
void ShowEndBar();
void ShowListBar();
// The end bar with texts beside its button in the bottom band (CP437): up
// to three lines at the left (columns 3 to 33) and at the right (columns 49
// to 78), written after the band is cleared, cut to their room.
struct BarBandText {
    std::vector<std::string> left;
    std::vector<std::string> right;
};
void ShowEndBar(const BarBandText& band);

// One 14 x 3 button at column, row with the text's hotkey at hotkeyPosition.
// Its background is never 1, besides what the menu buttons avoid.
void DrawBarButton(int column, int row, std::string_view text, int hotkeyPosition);

// Looks at the mouse once: Esc for a left-button press on the page frame's
// marker, the hotkey for one on the button (columns 34 to 45, rows 22 to 24),
// else no key.
PcKey BarMouseHit(std::uint8_t hotkey);

}  // namespace orben
