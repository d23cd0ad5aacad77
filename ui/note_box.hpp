// A note over the screen: a framed box with a few lines of text that waits
// for a key, then puts back what it covered.
#pragma once

#include <span>
#include <string_view>

namespace orben {

// The caption in the top line, each line (CP437, up to 70 characters) on a
// row of its own and "Weiter mit einer Taste" below them, centred on the
// screen. Any key (an extended one whole) ends it; the screen, the window,
// the cursor, the attribute and the background mode are as before.
void ShowNote(std::string_view caption, std::span<const std::string_view> lines);

}  // namespace orben
