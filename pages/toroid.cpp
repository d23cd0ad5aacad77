#include "pages/toroid.hpp"

#include "calc/designs.hpp"
#include "pages/result_page.hpp"
#include "ui/command_bar.hpp"
#include "ui/windows.hpp"

namespace orben {

void CalcToroidWindingCount() {
    DrawCalculationPage(ToroidTitle);
    const double al = AskParameter(ToroidPrompts[0]);
    const double inductance = AskParameter(ToroidPrompts[1]);
    const ResultBox box = ToroidResultBox(DesignToroid(al, inductance));
    ShowResult(box.caption, box.text);
    ShowEndBar();
}

}  // namespace orben
