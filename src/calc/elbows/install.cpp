/*
 * Builds the elbow and offset tabs, connects the handlers of the rectangular and round elbows, and
 * adds a calculator and a restore declaration for each of the six product panels.
 */
#include "calc/common/calculators.h"
#include "calc/common/workbench.h"
#include "calc/elbows/elbows.h"

namespace calc::elbows {

void installElbows(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    for (const ProductTab* tab : {&kRectElbowSwitch, &kRectElbowTab, &kRectElbowNsTab, &kRectOffsetTab, &kRoundElbowSwitch, &kRoundElbowTab, &kRoundElbowNsTab, &kRoundOffsetTab}) {
        buildProductTab(w, *tab);
    }
    // The rectangular handlers look their controls up in the workbench, so the loop above must run
    // first.
    installRectElbowHandlers(w);
    installRoundElbowHandlers(w);
    for (const CalculatorDecl* decl : {&kRectElbow, &kRectElbowNs, &kRectOffset, &kRoundElbow, &kRoundElbowNs, &kRoundOffset}) calculators.add(*decl);
    for (const RestoreDecl* restore : {&kRectElbowRestore, &kRectElbowNsRestore, &kRectOffsetRestore, &kRoundElbowRestore, &kRoundElbowNsRestore, &kRoundOffsetRestore}) {
        calculators.addRestore(*restore);
    }
}

}  // namespace calc::elbows
