/*
 * Registers the eight plate calculators: it builds their tab pages, ties the connection and angle
 * inputs to the sketch button, then hands over the calculators and their restore declarations. The
 * pages come first because the spigot tabs declare the lists and angle fields that are then looked
 * up by name. The handlers keep a reference to the workbench, so it has to outlive them.
 */
#include "calc/common/calculators.h"
#include "calc/common/workbench.h"
#include "calc/plates/plates.h"

using namespace Qt::StringLiterals;

namespace calc::plates {

void installPlates(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    for (const ProductTab* tab : {&kRoundPlateTab, &kRoundPlateHoleTab, &kRectPlateTab, &kRectPlateHoleTab,
                                  &kRectPlateRoundSpigotTab, &kRoundPlateRoundSpigotTab, &kRectPlateRectSpigotTab,
                                  &kRoundPlateRectSpigotTab}) {
        buildProductTab(w, *tab);
    }
    // A new hole shape, spigot connection or angle shows its sketch (and the hole shape enables the
    // second hole size).
    const auto refresh = [&w] { w.button(u"sButton54"_s).click(); };
    for (const char16_t* list : {u"sComboBox277", u"sComboBox279", u"sComboBox284", u"sComboBox286", u"sComboBox282",
                                 u"sComboBox288"}) {
        w.combo(QString::fromUtf16(list)).onChange = refresh;
    }
    // These are the k fields of the four spigot plates. They refresh on key release, so the sketch
    // can follow the angle before a calculation is run.
    for (const char16_t* angle : {u"sEdit461", u"sEdit468", u"sEdit453", u"sEdit471"}) w.edit(QString::fromUtf16(angle)).onKeyUp = refresh;
    for (const CalculatorDecl* decl : {&kRoundPlate, &kRoundPlateHole, &kRectPlate, &kRectPlateHole, &kRectPlateRoundSpigot,
                                       &kRoundPlateRoundSpigot, &kRectPlateRectSpigot, &kRoundPlateRectSpigot}) {
        calculators.add(*decl);
    }
    for (const RestoreDecl* restore : {&kRoundPlateRestore, &kRoundPlateHoleRestore, &kRectPlateRestore,
                                       &kRectPlateHoleRestore, &kRectPlateRoundSpigotRestore,
                                       &kRoundPlateRoundSpigotRestore, &kRectPlateRectSpigotRestore,
                                       &kRoundPlateRectSpigotRestore}) {
        calculators.addRestore(*restore);
    }
}

}  // namespace calc::plates
