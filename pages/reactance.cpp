/*
 * Leads a finished conversion through two screens: its result box waits on the list bar, then a
 * fresh page with the band table waits on the end bar. The table is computed from the conversion's
 * reactance or inductance, depending on the direction.
 */
#include "pages/reactance.hpp"

#include "pages/result_page.hpp"
#include "ui/boxes.hpp"
#include "ui/command_bar.hpp"

namespace orben {
namespace {

void ShowBoxThenBandTable(const ResultBox& box, const ResultPage& bandTable) {
    ShowResult(box.caption, box.text);
    ShowListBar();
    DrawResultPage(bandTable);
    ShowEndBar();
}

}  // namespace

void ShowReactanceToInductance(const ReactanceConversion& conversion) {
    ShowBoxThenBandTable(ReactanceToInductanceBox(conversion),
                         InductanceBandPage(InductanceBandTable(conversion.reactance)));
}

void ShowInductanceToReactance(const InductanceConversion& conversion) {
    ShowBoxThenBandTable(InductanceToReactanceBox(conversion),
                         ReactanceBandPage(ReactanceBandTable(conversion.inductance)));
}

}  // namespace orben
