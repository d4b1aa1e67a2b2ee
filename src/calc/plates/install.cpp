#include "app/main_window.h"
#include "calc/common/calculators.h"
#include "calc/plates/plates.h"

using namespace Qt::StringLiterals;

namespace calc::plates {

void installPlates(Calculators& calculators)
{
    app::MainWindow& w = calculators.window();
    for (const ProductTab* tab : {&kRoundPlateTab, &kRoundPlateHoleTab, &kRectPlateTab, &kRectPlateHoleTab}) {
        buildProductTab(w, *tab);
    }
    // A new hole shape, spigot connection or angle shows its sketch (and the hole shape enables the
    // second hole size).
    const auto refresh = [&w] { w.button(u"sButton54"_s).click(); };
    for (const char16_t* list : {u"sComboBox277", u"sComboBox279"}) w.combo(QString::fromUtf16(list)).onChange = refresh;
    for (const CalculatorDecl* decl : {&kRoundPlate, &kRoundPlateHole, &kRectPlate, &kRectPlateHole}) calculators.add(*decl);
    for (const RestoreDecl* restore : {&kRoundPlateRestore, &kRoundPlateHoleRestore, &kRectPlateRestore,
                                       &kRectPlateHoleRestore}) {
        calculators.addRestore(*restore);
    }
}

}  // namespace calc::plates
