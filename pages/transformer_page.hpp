// The high-ratio transformer as a full-screen page: a core chosen from the
// catalogue, the ratio, the primary's turns (or the choice of them), the
// wiring, the power, the mode, the bands, the wire and the leakage, then the
// figures per band in two views, the match and the power.
#pragma once

#include "report/transformer_report.hpp"

namespace orben {

// The page until Esc in its core list: list, questions, result, and back to
// the list. Esc in a question, or "Ende" on the result, returns to the list.
void TransformerPageLoop();

// The page opened by another page on a design: the setup its questions
// would give (setup.input.core the core, the turns given, not chosen). Its
// result shows at once, in the page's two views; "Ende" or Esc returns.
void TransformerPageFrom(const TransformerSetup& start);

}  // namespace orben
