#include "calc/common/calculators.h"
#include "calc/common/workbench.h"
#include "calc/silencers/controls.h"
#include "calc/silencers/silencers.h"

namespace calc::silencers {

void installSilencers(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    for (const ProductTab* tab : {&kRoundSilencerTab, &kGpTab, &kRsaTab, &kGtpTab, &kGtpiTab}) buildProductTab(w, *tab);
    sCheckBox52.in(w).onClick = [&w] { sCheckBox52Click(w); };
    // The ends of ГП, RSA and ГТП show white on the default rail and red on any other choice.
    for (ListName end : {sComboBox305, sComboBox304, sComboBox308, sComboBox309, sComboBox312, sComboBox313}) {
        auto& list = end.in(w);
        list.onChange = [&list] { colourConnectionList(list, [](int item) { return item != 0; }); };
    }
    for (const CalculatorDecl* decl : {&kRoundSilencer, &kGp, &kRsa, &kGtp, &kGtpi}) calculators.add(*decl);
    for (const RestoreDecl* restore : {&kRoundSilencerRestore, &kGpRestore, &kRsaRestore, &kGtpRestore, &kGtpiRestore}) {
        calculators.addRestore(*restore);
    }
}

}  // namespace calc::silencers
