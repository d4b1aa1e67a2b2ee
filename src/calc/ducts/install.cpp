/*
 * Builds the duct tabs, attaches their control handlers, then registers the calculators and their
 * restore declarations. The tabs come first because the handlers are attached to controls that the
 * tabs declare. A change in either rectangular-cap list clicks the hidden sButton56, and its
 * handler redraws the picture.
 */
#include "calc/common/calculators.h"
#include "calc/common/workbench.h"
#include "calc/ducts/ducts.h"

using namespace Qt::StringLiterals;

namespace calc::ducts {

void installDucts(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    for (const ProductTab* tab : {&kRectDuctTab, &kNippleTab, &kRectCapTab, &kRoundCapTab}) buildProductTab(w, *tab);
    buildRoundDuctTab(w);
    // Going through the button gives list changes and kRectCapRestore the same path.
    for (const char16_t* list : {u"sComboBox19", u"sComboBox250"}) {
        w.combo(QString::fromUtf16(list)).onChange = [&w] { w.button(u"sButton56"_s).click(); };
    }
    w.button(u"sButton56"_s).onClick = [&w] { sButton56Click(w); };
    w.combo(u"sComboBox169"_s).onChange = [&w] { sComboBox169Change(w); };
    w.check(u"sCheckBox13"_s).onClick = [&w] { sCheckBox13Click(w); };
    w.button(u"RoundCapPicture"_s).onClick = [&w] { RoundCapPictureClick(w); };
    for (const CalculatorDecl* decl : {&kRectDuct, &kNipple, &kRectCap, &kSeamDuct, &kRoundCap, &kSpiralDuct}) calculators.add(*decl);
    for (const RestoreDecl* restore : {&kRectDuctRestore, &kNippleRestore, &kRectCapRestore, &kSeamDuctRestore, &kRoundCapRestore,
                                          &kSpiralDuctRestore}) {
        calculators.addRestore(*restore);
    }
}

}  // namespace calc::ducts
