/*
 * Sets up the four insulated products in passes: their tabs, then their handlers, then their
 * calculators and restore rules.
 */
#include "calc/common/calculators.h"
#include "calc/common/workbench.h"
#include "calc/insulated/insulated.h"

namespace calc::insulated {

void installInsulated(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    for (const ProductTab* tab : {&kInsulatedDuctTab, &kInsulatedElbowTab, &kInsulatedTransitionTab, &kInsulatedTeeTab}) {
        buildProductTab(w, *tab);
    }
    // The tabs must be built by now: the duct's installer wraps the key handler its length edit
    // already has, and before that there would be none to wrap.
    installInsulatedDuctHandlers(w);
    installInsulatedElbowHandlers(w);
    installInsulatedTransitionHandlers(w);
    installInsulatedTeeHandlers(w);
    for (const CalculatorDecl* decl : {&kInsulatedDuct, &kInsulatedElbow, &kInsulatedTransition, &kInsulatedTee}) {
        calculators.add(*decl);
    }
    for (const RestoreDecl* restore : {&kInsulatedDuctRestore, &kInsulatedElbowRestore, &kInsulatedTransitionRestore,
                                       &kInsulatedTeeRestore}) {
        calculators.addRestore(*restore);
    }
}

}  // namespace calc::insulated
