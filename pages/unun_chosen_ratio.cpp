/*
 * Turns the finished design into a page, draws that, then shows the bar.
 */
#include "pages/unun_chosen_ratio.hpp"

#include "pages/result_page.hpp"
#include "ui/command_bar.hpp"

namespace orben {

void ShowUnunChosenRatio(const AutotransformerDesign& design) {
    DrawResultPage(UnunChosenRatioPage(design));
    ShowEndBar();
}

}  // namespace orben
