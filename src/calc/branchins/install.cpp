#include "app/main_window.h"
#include "calc/branchins/branchins.h"
#include "calc/branchins/panels.h"
#include "calc/common/calculators.h"

using namespace Qt::StringLiterals;

namespace calc::branchins {

void installBranchIns(Calculators& calculators)
{
    app::MainWindow& w = calculators.window();
    for (const ProductTab* tab : {&kRoundStraightTab, &kRoundStraightFreeTab}) buildProductTab(w, *tab);
    installPanelSwitch(w, {u"TabSheet13", {u"RadioButton13"}, {u"RadioButton14"}, u"Panel15", u"Panel16"});
    w.button(u"sButton58"_s).onClick = [&w] { sButton58Click(w); };
    for (const char16_t* list : {u"sComboBox21", u"sComboBox88"}) {
        w.combo(QString::fromUtf16(list)).onChange = [&w] { w.button(u"sButton58"_s).click(); };
    }
    for (const ProductTab* tab : {&kRectStraightTab, &kRectStraightFreeTab}) buildProductTab(w, *tab);
    installPanelSwitch(w, {u"TabSheet4", {u"RadioButton15"}, {u"RadioButton16"}, u"Panel17", u"Panel18"});
    w.button(u"sButton92"_s).onClick = [&w] { sButton92Click(w); };
    for (const char16_t* list : {u"sComboBox35", u"sComboBox34"}) {
        w.combo(QString::fromUtf16(list)).onChange = [&w] { w.button(u"sButton92"_s).click(); };
    }
    buildProductTab(w, kRectIntoDuctTab);
    buildProductTab(w, kRoundIntoDuctTab);
    w.button(u"sButton81"_s).onClick = [&w] { sButton81Click(w); };
    w.check(u"sCheckBox50"_s).onClick = [&w] { w.button(u"sButton81"_s).click(); };
    for (const CalculatorDecl* decl :
         {&kRoundStraight, &kRoundStraightFree, &kRectStraight, &kRectStraightFree, &kRectIntoDuct, &kRoundIntoDuct}) {
        calculators.add(*decl);
    }
    for (const RestoreDecl* restore :
         {&kRoundStraightRestore, &kRoundStraightFreeRestore, &kRectStraightRestore, &kRectStraightFreeRestore,
          &kRectIntoDuctRestore, &kRoundIntoDuctRestore}) {
        calculators.addRestore(*restore);
    }
}

}  // namespace calc::branchins
