#include "app/main_window.h"
#include "calc/common/calculators.h"
#include "calc/ducts/ducts.h"

namespace calc::ducts {

void installDucts(Calculators& calculators)
{
    app::MainWindow& w = calculators.window();
    for (const ProductTab* tab : {&kRectDuctTab, &kNippleTab, &kRectCapTab}) buildProductTab(w, *tab);
    for (const CalculatorDecl* decl : {&kRectDuct, &kNipple, &kRectCap}) calculators.add(*decl);
}

}  // namespace calc::ducts
