// The core check as a full-screen page: a core chosen from the catalogue
// (its maker, part, revision, size and AL in the list), the core shown above
// the prompts for the winding (turns, R, power, the mode or a duty, the
// wire), and a table over the amateur bands with the verdict and its reasons.
#pragma once

namespace orben {

// The page until Esc in its core list: list, prompts, result, and back to
// the list. Esc in a prompt, or "Ende" on the result, returns to the list.
void CoreCheckLoop();

}  // namespace orben
