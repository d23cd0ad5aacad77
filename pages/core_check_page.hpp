// The core check as a full-screen page: a core chosen from the catalogue,
// four prompts for the winding, and a table of loss, flux and heat over the
// amateur bands.
#pragma once

namespace orben {

// The page until Esc in its core list: list, prompts, result, and back to
// the list. Esc in a prompt, or "Ende" on the result, returns to the list.
void CoreCheckLoop();

}  // namespace orben
