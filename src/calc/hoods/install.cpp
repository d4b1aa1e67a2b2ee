/*
 * Builds the tabs of the hoods and roof products on the workbench, then registers their
 * calculators and restore declarations. Each tab is built before its controls are looked up for
 * fonts, start states and handlers. The handlers capture the workbench by reference, so it has to
 * outlive them. The switch band of the exhaust hood is built like a tab but has no calculator or
 * restore declaration of its own.
 */
#include "calc/common/calculators.h"
#include "calc/common/workbench.h"
#include "calc/hoods/controls.h"
#include "calc/hoods/hoods.h"

using namespace Qt::StringLiterals;

namespace calc::hoods {

void installHoods(Calculators& calculators)
{
    Workbench& w = calculators.workbench();

    // The exhaust hood: the tab opens on the standard panel.
    buildProductTab(w, kExhaustHoodSwitch);
    buildProductTab(w, kExhaustHoodTab);
    buildProductTab(w, kExhaustHoodNsTab);
    w.panel(u"sPanel43"_s).setVisible(false);
    for (const LabelName label : {sLabel1347}) w.label(label.str()).setFontBold(true);
    for (const RadioName radio : {sRadioButton13, sRadioButton14}) w.radio(radio.str()).setFontBold(true);
    w.radio(sRadioButton13.str()).onClick = [&w] { sRadioButton13Click(w); };
    w.radio(sRadioButton14.str()).onClick = [&w] { sRadioButton14Click(w); };
    w.combo(sComboBox145.str()).onChange = [&w] { sComboBox145Change(w); };
    w.combo(sComboBox146.str()).onChange = [&w] { sComboBox146Change(w); };
    // The flag picks the list whose type is drawn: false for the standard panel, true for the
    // non-standard one.
    w.button(kExhaustHoodPictureButton[0].str()).onClick = [&w] { loadExhaustHoodPicture(w, false); };
    w.button(kExhaustHoodNsPictureButton[0].str()).onClick = [&w] { loadExhaustHoodPicture(w, true); };

    // The deflector: the material list is open while the material is chosen.
    buildProductTab(w, kDeflectorTab);
    // Ticked before the handler is attached, so this start state does not go through
    // sCheckBox47Click.
    w.check(sCheckBox47.str()).setChecked(true);
    w.check(sCheckBox47.str()).onClick = [&w] { sCheckBox47Click(w); };

    buildProductTab(w, kRoundHoodTab);
    buildProductTab(w, kRectHoodTab);
    w.label(sLabel1112.str()).setFontBold(true);

    // The roof apron: D and H are typed only while their boxes are ticked.
    buildProductTab(w, kRoofApronTab);
    w.check(sCheckBox19.str()).onClick = [&w] { sCheckBox19Click(w); };
    w.check(sCheckBox20.str()).onClick = [&w] { sCheckBox20Click(w); };

    buildProductTab(w, kGreaseTrapTab);

    for (const CalculatorDecl* decl :
         {&kExhaustHood, &kExhaustHoodNs, &kDeflector, &kRoundHood, &kRectHood, &kRoofApron, &kGreaseTrap}) {
        calculators.add(*decl);
    }
    for (const RestoreDecl* restore : {&kExhaustHoodRestore, &kExhaustHoodNsRestore, &kDeflectorRestore, &kRoundHoodRestore,
                                       &kRectHoodRestore, &kRoofApronRestore, &kGreaseTrapRestore}) {
        calculators.addRestore(*restore);
    }
}

}  // namespace calc::hoods
