/*
 * Takes the page built from the finished design, draws it, then shows the bar.
 */
#include "pages/transmission_line.hpp"

#include "pages/result_page.hpp"
#include "ui/command_bar.hpp"

namespace orben {

void ShowTransmissionLineUnun(const TransmissionLineDesign& design) {
    DrawResultPage(TransmissionLinePage(design));
    ShowEndBar();
}

}  // namespace orben
