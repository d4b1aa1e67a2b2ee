#include "calc/branchins/panels.h"
#include "calc/common/calculators.h"
#include "calc/common/workbench.h"
#include "calc/crosses/crosses.h"

using namespace Qt::StringLiterals;

namespace calc::crosses {

namespace {

// The cross picture refresh `sButton47` is made by the round crosses, which install first; it refreshes
// the sketches of every cross tab.
forms::Button& pictureButton(Workbench& w)
{
    return w.get<forms::Button>(u"sButton47"_s);
}

}  // namespace

void installCrosses(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    for (const ProductTab* tab : {&kRectCrossTab, &kRectCrossNTab, &kRoundBranchesCrossTab, &kMixedBranchesCrossTab}) {
        buildProductTab(w, *tab);
    }
    branchins::installPanelSwitch(w, {u"TabSheet51", {u"sRadioButton11"}, {u"sRadioButton12"}, u"sPanel21", u"sPanel42"});
    // An optional length is typed only while its box is ticked.
    for (auto [box, length] : {std::pair{u"sCheckBox26", u"sEdit163"}, std::pair{u"sCheckBox27", u"sEdit174"},
                               std::pair{u"sCheckBox28", u"sEdit175"}, std::pair{u"sCheckBox38", u"sEdit327"},
                               std::pair{u"sCheckBox39", u"sEdit328"}, std::pair{u"sCheckBox40", u"sEdit329"},
                               std::pair{u"sCheckBox42", u"sEdit341"}, std::pair{u"sCheckBox43", u"sEdit342"},
                               std::pair{u"sCheckBox44", u"sEdit343"}}) {
        auto& b = w.check(QString::fromUtf16(box));
        auto& e = w.edit(QString::fromUtf16(length));
        b.onClick = [&b, &e] { e.setEnabled(b.checked()); };
    }
    // The sketches follow the angles as they are typed, whatever the key.
    forms::Button& refresh = pictureButton(w);
    for (const char16_t* angle : {u"sEdit288", u"sEdit289", u"sEdit322", u"sEdit323", u"sEdit336", u"sEdit337"}) {
        w.edit(QString::fromUtf16(angle)).onKeyUp = [&refresh] { refresh.click(); };
    }
    for (const CalculatorDecl* decl : {&kRectCross, &kRectCrossN, &kRoundBranchesCross, &kMixedBranchesCross}) {
        calculators.add(*decl);
    }
    for (const RestoreDecl* restore :
         {&kRectCrossRestore, &kRectCrossNRestore, &kRoundBranchesCrossRestore, &kMixedBranchesCrossRestore}) {
        calculators.addRestore(*restore);
    }
}

}  // namespace calc::crosses
