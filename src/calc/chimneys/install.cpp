#include "calc/chimneys/chimneys.h"
#include "calc/chimneys/controls.h"
#include "calc/common/calculators.h"
#include "calc/common/workbench.h"

namespace calc::chimneys {

void installChimneys(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    for (const ProductTab* tab : {&kSingleWallPipeTab, &kInsulatedPipeTab, &kPassThroughTab}) buildProductTab(w, *tab);

    // A changed input brings the inputs that follow from it up to date. A settings text the routine
    // reads that the settings files would refuse ends the command with its refusal, as a press is
    // refused, and the lists that follow from it stay as they were.
    const auto routine = [&w](ListName list, void (*refresh)(Workbench&), bool picture = false) {
        list.in(w).onChange = w.command([&w, refresh, picture] {
            refresh(w);
            if (picture) sButton68.in(w).click();
        });
    };
    routine(sComboBox270, RefreshSingleWallPipeThickness);
    routine(sComboBox271, RefreshSingleWallPipeThickness);
    routine(sComboBox272, RefreshSingleWallPipeLengths);
    routine(sComboBox273, RefreshSingleWallPipeInputs);
    routine(sComboBox274, RefreshSingleWallPipeInputs, true);
    routine(sComboBox261, RefreshInsulatedPipeThickness);
    routine(sComboBox262, RefreshInsulatedPipeThickness);
    routine(sComboBox263, RefreshInsulatedPipeOuter);
    routine(sComboBox264, RefreshInsulatedPipeLengths);
    routine(sComboBox266, RefreshInsulatedPipeInputs);
    routine(sComboBox267, RefreshInsulatedPipeInputs, true);
    routine(sComboBox268, RefreshInsulatedPipeInputs, true);
    sButton68.in(w).onClick = w.command([&w] { sButton68Click(w); });
    sCheckBox53.in(w).onClick = [&w] { sCheckBox53Click(w); };

    for (const CalculatorDecl* decl : {&kSingleWallPipe, &kInsulatedPipe, &kPassThrough}) calculators.add(*decl);
    for (const RestoreDecl* restore : {&kSingleWallPipeRestore, &kInsulatedPipeRestore, &kPassThroughRestore}) {
        calculators.addRestore(*restore);
    }
}

}  // namespace calc::chimneys
