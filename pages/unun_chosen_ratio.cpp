#include "pages/unun_chosen_ratio.hpp"

#include "pages/result_page.hpp"
#include "ui/command_bar.hpp"

namespace orben {

void CalcUnunChosenRatio() {
    DrawCalculationPage(UnunTitle);
    const double rin = AskParameter(UnunChosenRatioPrompts[0]);
    const double rout = AskParameter(UnunChosenRatioPrompts[1]);
    const double fmin = AskParameter(UnunChosenRatioPrompts[2]);
    const double al = AskParameter(UnunChosenRatioPrompts[3]);
    const AutotransformerDesign design = DesignUnunChosenRatio(rin, rout, fmin, al);
    ShowUnunChosenRatio(design);
    ShowEndBar();
}

void ShowUnunChosenRatio(const AutotransformerDesign& design) { DrawResultPage(UnunChosenRatioPage(design)); }

}  // namespace orben
