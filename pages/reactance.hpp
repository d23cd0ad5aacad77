// Menu items 4 and 5: a coil's reactance as inductance and back, each
// followed by the same conversion on the nine amateur bands.
#pragma once

namespace orben {

void CalcReactanceToInductance();
void CalcInductanceToReactance();
// The band-table pages, each waiting on the end bar.
void ShowInductanceBandTable(double reactance);
void ShowReactanceBandTable(double inductance);

}  // namespace orben
