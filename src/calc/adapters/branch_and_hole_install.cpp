#include "calc/adapters/branch_and_hole_adapters.h"
#include "calc/common/calculators.h"
#include "calc/common/workbench.h"

using namespace Qt::StringLiterals;

namespace calc::adapters {

namespace {

// The hidden kind list and kind box of the rectangular adapter with a rectangular branch hold each
// other in step: an adapter has a body of length L, a plate has none.
void bindAdapterKind(Workbench& w)
{
    forms::CheckBox& box = w.check(u"sCheckBox45"_s);
    forms::ComboBox& kind = w.combo(u"sComboBox249"_s);
    box.setChecked(true);  // before its handler: the sketches are drawn when the tab is first shown
    box.onClick = [&w, &box, &kind] {
        w.edit(u"sEdit355"_s).setEnabled(box.checked());
        kind.setItemIndex(box.checked() ? 1 : 0);
        w.button(u"sButton54"_s).click();
    };
    kind.onChange = [&w, &box, &kind] {
        if (kind.itemIndex() < 0 || kind.itemIndex() > 1) return;
        w.button(u"sButton54"_s).click();
        box.setChecked(kind.itemIndex() == 1);
    };
}

}  // namespace

void installBranchAndHoleAdapters(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    for (const ProductTab* tab :
         {&kRectAdapterRectBranchTab, &kRoundAdapterRectBranchTab, &kRectHoleAdapterTab, &kRoundHoleAdapterTab}) {
        buildProductTab(w, *tab);
    }
    bindAdapterKind(w);
    // A new angle or hole shape shows its sketch; the hole shape also enables the second hole size
    // only for a rectangular hole.
    const auto refresh = [&w] { w.button(u"sButton54"_s).click(); };
    for (const char16_t* angle : {u"sEdit354", u"sEdit481"}) w.edit(QString::fromUtf16(angle)).onKeyUp = refresh;
    for (const char16_t* list : {u"sComboBox292", u"sComboBox295"}) w.combo(QString::fromUtf16(list)).onChange = refresh;
    for (const CalculatorDecl* decl :
         {&kRectAdapterRectBranch, &kRoundAdapterRectBranch, &kRectHoleAdapter, &kRoundHoleAdapter}) {
        calculators.add(*decl);
    }
    for (const RestoreDecl* restore : {&kRectAdapterRectBranchRestore, &kRoundAdapterRectBranchRestore,
                                       &kRectHoleAdapterRestore, &kRoundHoleAdapterRestore}) {
        calculators.addRestore(*restore);
    }
}

}  // namespace calc::adapters
