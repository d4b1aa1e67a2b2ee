/*
 * Builds the four grille tabs on the shared workbench, hooks up their input handlers and registers
 * a calculator and a restore declaration for each. The tabs come first, because the handlers are
 * attached to controls looked up by name.
 */
#include "calc/common/calculators.h"
#include "calc/common/workbench.h"
#include "calc/grilles/grilles.h"

using namespace Qt::StringLiterals;

namespace calc::grilles {

void installGrilles(Calculators& calculators)
{
    // The handlers keep a reference to this workbench after the function returns, so it must
    // outlive them.
    Workbench& w = calculators.workbench();
    for (const ProductTab* tab : {&kLouvreGrilleTab, &kAdjustableGrilleTab, &kRoundGrilleTab, &kEndFrameTab}) buildProductTab(w, *tab);
    w.check(u"sCheckBox48"_s).onClick = [&w] { sCheckBox48Click(w); };
    w.combo(u"sComboBox49"_s).onChange = [&w] {
        colourConnectionList(w.combo(u"sComboBox49"_s), [](int item) { return item == 0 || (item >= 2 && item <= 5); });
        w.button(u"sButton57"_s).click();
    };
    w.combo(u"sComboBox170"_s).onChange = [&w] {
        // Picks the star (0) and the rubber seal (2), leaving out "Без соединения" (1); reordering
        // `kConnections` would shift this.
        colourConnectionList(w.combo(u"sComboBox170"_s), [](int item) { return item == 0 || item == 2; });
    };
    w.combo(u"sComboBox48"_s).onChange = [&w] { w.button(u"sButton57"_s).click(); };
    w.button(u"sButton57"_s).onClick = [&w] { sButton57Click(w); };
    w.check(u"sCheckBox4"_s).onClick = [&w] { sCheckBox4Click(w); };
    for (const CalculatorDecl* decl : {&kLouvreGrille, &kAdjustableGrille, &kRoundGrille, &kEndFrame}) calculators.add(*decl);
    for (const RestoreDecl* restore : {&kLouvreGrilleRestore, &kAdjustableGrilleRestore, &kRoundGrilleRestore, &kEndFrameRestore}) calculators.addRestore(*restore);
}

}  // namespace calc::grilles
