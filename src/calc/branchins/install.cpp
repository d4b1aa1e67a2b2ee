/*
 * Puts the branch-in tabs together and connects their events pair by pair: build the standard and
 * the non-standard tab, add the switch between their panels, then bind the sketch button where
 * there is one. Controls are looked up by name, so a pair must be built before the lines that bind
 * its controls. The calculators and restore declarations are registered last, once all four pairs
 * exist.
 */
#include "calc/branchins/branchins.h"
#include "calc/branchins/panels.h"
#include "calc/common/calculators.h"
#include "calc/common/workbench.h"

using namespace Qt::StringLiterals;

namespace calc::branchins {

void installBranchIns(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    for (const ProductTab* tab : {&kRoundStraightTab, &kRoundStraightFreeTab}) buildProductTab(w, *tab);
    installPanelSwitch(w, {u"TabSheet13", {u"RadioButton13"}, {u"RadioButton14"}, u"Panel15", u"Panel16"});
    w.button(u"sButton58"_s).onClick = [&w] { sButton58Click(w); };
    for (const char16_t* list : {u"sComboBox21", u"sComboBox88"}) {
        // The list clicks the button rather than calling sButton58Click, so both routes run
        // whatever handler the button holds. Only w is captured, by reference, so the workbench
        // must outlive these handlers.
        w.combo(QString::fromUtf16(list)).onChange = [&w] { w.button(u"sButton58"_s).click(); };
    }
    for (const ProductTab* tab : {&kRectStraightTab, &kRectStraightFreeTab}) buildProductTab(w, *tab);
    installPanelSwitch(w, {u"TabSheet4", {u"RadioButton15"}, {u"RadioButton16"}, u"Panel17", u"Panel18"});
    w.button(u"sButton92"_s).onClick = [&w] { sButton92Click(w); };
    for (const char16_t* list : {u"sComboBox35", u"sComboBox34"}) {
        w.combo(QString::fromUtf16(list)).onChange = [&w] { w.button(u"sButton92"_s).click(); };
    }
    // This pair gets a panel switch but no sketch button binding here.
    for (const ProductTab* tab : {&kRectIntoDuctTab, &kRectIntoDuctFreeTab}) buildProductTab(w, *tab);
    installPanelSwitch(w, {u"TabSheet1", {u"RadioButton17"}, {u"RadioButton18"}, u"Panel19", u"Panel20"});
    for (const ProductTab* tab : {&kRoundIntoDuctTab, &kRoundIntoDuctFreeTab}) buildProductTab(w, *tab);
    installPanelSwitch(w, {u"TabSheet23", {u"RadioButton19"}, {u"RadioButton20"}, u"Panel21", u"Panel22"});
    w.button(u"sButton81"_s).onClick = [&w] { sButton81Click(w); };
    for (const char16_t* box : {u"sCheckBox50", u"sCheckBox49"}) {
        // The check boxes are bound through onClick, where the lists above use onChange.
        w.check(QString::fromUtf16(box)).onClick = [&w] { w.button(u"sButton81"_s).click(); };
    }
    for (const CalculatorDecl* decl : {&kRoundStraight, &kRoundStraightFree, &kRectStraight, &kRectStraightFree, &kRectIntoDuct,
                                       &kRectIntoDuctFree, &kRoundIntoDuct, &kRoundIntoDuctFree}) {
        calculators.add(*decl);
    }
    for (const RestoreDecl* restore :
         {&kRoundStraightRestore, &kRoundStraightFreeRestore, &kRectStraightRestore, &kRectStraightFreeRestore,
          &kRectIntoDuctRestore, &kRectIntoDuctFreeRestore, &kRoundIntoDuctRestore, &kRoundIntoDuctFreeRestore}) {
        calculators.addRestore(*restore);
    }
}

}  // namespace calc::branchins
