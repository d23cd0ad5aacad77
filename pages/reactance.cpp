#include "pages/reactance.hpp"

#include "calc/designs.hpp"
#include "pages/result_page.hpp"
#include "ui/command_bar.hpp"
#include "ui/windows.hpp"

namespace orben {

void CalcReactanceToInductance() {
    DrawCalculationPage(ReactanceToInductanceTitle);
    const double reactance = AskParameter(ReactanceToInductancePrompts[0]);
    const double frequency = AskParameter(ReactanceToInductancePrompts[1]);
    const ResultBox box = ReactanceToInductanceBox(ConvertReactanceToInductance(reactance, frequency));
    ShowResult(box.caption, box.text);
    ShowListBar();
    ShowInductanceBandTable(reactance);
}

void CalcInductanceToReactance() {
    DrawCalculationPage(InductanceToReactanceTitle);
    const double inductance = AskParameter(InductanceToReactancePrompts[0]);
    const double frequency = AskParameter(InductanceToReactancePrompts[1]);
    const ResultBox box = InductanceToReactanceBox(ConvertInductanceToReactance(inductance, frequency));
    ShowResult(box.caption, box.text);
    ShowListBar();
    ShowReactanceBandTable(inductance);
}

void ShowInductanceBandTable(double reactance) {
    DrawResultPage(InductanceBandPage(InductanceBandTable(reactance)));
    ShowEndBar();
}

void ShowReactanceBandTable(double inductance) {
    DrawResultPage(ReactanceBandPage(ReactanceBandTable(inductance)));
    ShowEndBar();
}

}  // namespace orben
