// The user's measured cores as a full-screen page: a list of the stored
// ones, and for the one chosen its µ′ and µ″ beside the maker's for the
// same material, band by band, with their ratio.
#pragma once

namespace orben {

// The page until Esc in its list; "Ende" on a core goes back to the list.
// With no core stored it says how to store one and waits on "Ende".
void MeasuredCoresLoop();

}  // namespace orben
