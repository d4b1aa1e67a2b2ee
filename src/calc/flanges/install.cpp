/*
 * Puts the three flange products into the workbench: it builds their tabs first, because the click
 * handlers are attached to boxes looked up by name, then registers the calculators and the restore
 * declarations.
 */
#include "calc/common/calculators.h"
#include "calc/common/workbench.h"
#include "calc/flanges/flanges.h"

using namespace Qt::StringLiterals;

namespace calc::flanges {

void installFlanges(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    for (const ProductTab* tab : {&kRoundFlangeTab, &kRectFlangeTab, &kBusBarFlangeTab}) buildProductTab(w, *tab);
    // The handlers keep a reference to the workbench, so it must outlive them.
    w.check(u"sCheckBox9"_s).onClick = [&w] { sCheckBox9Click(w); };
    w.check(u"sCheckBox55"_s).onClick = [&w] { sCheckBox55Click(w); };
    w.check(u"sCheckBox56"_s).onClick = [&w] { sCheckBox56Click(w); };
    w.check(u"sCheckBox135"_s).onClick = [&w] { sCheckBox135Click(w); };
    for (const CalculatorDecl* decl : {&kRoundFlange, &kRectFlange, &kBusBarFlange}) calculators.add(*decl);
    for (const RestoreDecl* restore : {&kRoundFlangeRestore, &kRectFlangeRestore, &kBusBarFlangeRestore}) calculators.addRestore(*restore);
}

}  // namespace calc::flanges
