/*
 * Turns a finished toroid design into its result box, draws it and shows the end bar.
 */
#include "pages/toroid.hpp"

#include "report/classic_pages.hpp"
#include "ui/boxes.hpp"
#include "ui/command_bar.hpp"

namespace orben {

void ShowToroidWindingCount(const ToroidDesign& design) {
    const ResultBox box = ToroidResultBox(design);
    ShowResult(box.caption, box.text);
    ShowEndBar();
}

}  // namespace orben
