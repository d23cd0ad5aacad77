/*
 * Lays the finished design out as a page, draws it, then shows the bar.
 */
#include "pages/unun_standard_ratios.hpp"

#include "pages/result_page.hpp"
#include "ui/command_bar.hpp"

namespace orben {

void ShowUnunStandardRatios(const StandardRatioDesign& design) {
    DrawResultPage(StandardRatiosPage(design));
    ShowEndBar();
}

}  // namespace orben
