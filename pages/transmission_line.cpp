#include "pages/transmission_line.hpp"

#include "pages/result_page.hpp"
#include "ui/command_bar.hpp"

namespace orben {

void CalcTransmissionLineUnun() {
    DrawCalculationPage(TransmissionLineTitle);
    const double rin = AskParameter(TransmissionLinePrompts[0]);
    const double rout = AskParameter(TransmissionLinePrompts[1]);
    const double fmin = AskParameter(TransmissionLinePrompts[2]);
    const double al = AskParameter(TransmissionLinePrompts[3]);
    const TransmissionLineDesign design = DesignTransmissionLine(rin, rout, fmin, al);
    ShowTransmissionLineUnun(design);
    ShowEndBar();
}

void ShowTransmissionLineUnun(const TransmissionLineDesign& design) { DrawResultPage(TransmissionLinePage(design)); }

}  // namespace orben
