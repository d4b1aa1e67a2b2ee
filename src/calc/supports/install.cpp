#include "calc/common/calculators.h"
#include "calc/common/workbench.h"
#include "calc/supports/supports.h"

using namespace Qt::StringLiterals;

namespace calc::supports {

void installSupports(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    for (const ProductTab* tab : {&kTensionClampTab, &kSplitClampTab, &kGuyWireClampTab, &kHangingClampTab}) {
        buildProductTab(w, *tab);
    }
    for (const CalculatorDecl* decl : {&kTensionClamp, &kSplitClamp, &kGuyWireClamp, &kHangingClamp}) {
        calculators.add(*decl);
    }
    for (const RestoreDecl* restore :
         {&kTensionClampRestore, &kSplitClampRestore, &kGuyWireClampRestore, &kHangingClampRestore}) {
        calculators.addRestore(*restore);
    }
}

}  // namespace calc::supports
