#include "pages/unun_standard_ratios.hpp"

#include "pages/result_page.hpp"
#include "ui/command_bar.hpp"

namespace orben {

void CalcUnunStandardRatios() {
    DrawCalculationPage(UnunTitle);
    const double rin = AskParameter(StandardRatioPrompts[0]);
    const double fmin = AskParameter(StandardRatioPrompts[1]);
    const double al = AskParameter(StandardRatioPrompts[2]);
    const StandardRatioDesign design = DesignStandardRatios(rin, fmin, al);
    ShowUnunStandardRatios(design);
    ShowEndBar();
}

void ShowUnunStandardRatios(const StandardRatioDesign& design) { DrawResultPage(StandardRatiosPage(design)); }

}  // namespace orben
