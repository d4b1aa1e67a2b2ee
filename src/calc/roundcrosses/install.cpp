/*
 * Builds the round cross tabs, connects their controls and registers their calculators with the
 * program. The tabs are built first, because the later steps look controls up by name and need
 * them to exist. The handlers keep references to the workbench and its controls, so these must
 * live as long as the handlers do. The calculators and their restore declarations are handed over
 * at the end.
 */
#include "calc/common/calculators.h"
#include "calc/common/workbench.h"
#include "calc/roundcrosses/controls.h"
#include "calc/roundcrosses/roundcrosses.h"

using namespace Qt::StringLiterals;

namespace calc::roundcrosses {

namespace {

const ControlDecl kSwitchControls[] = {
    radio(sRadioButton24, u"Стандартный", true, {10, 4, 120, -1}),
    radio(sRadioButton23, u"Нестандартный", false, {140, 4, 140, -1}),
};

// Shows one panel of the tab; the chosen "Нестандартный" stands on red. The inputs stay as typed.
void showPanel(forms::Form& w, bool nonStandard)
{
    // Both panels are set in one call, so that exactly one of them is shown after each click.
    w.control(u"sPanel33"_s).setVisible(!nonStandard);
    w.control(u"sPanel58"_s).setVisible(nonStandard);
    sRadioButton23.in(w).setColor(nonStandard ? std::optional<quint32>(0xFF0000u) : std::nullopt);
}

}  // namespace

const ProductTab kRoundCrossSwitch{u"TabSheet52", u"sPanelKrKrSwitch", kSwitchControls, forms::Align::Top, 28};

void sRadioButton24Click(forms::Form& w)
{
    showPanel(w, false);
}

void sRadioButton23Click(forms::Form& w)
{
    showPanel(w, true);
}

void installRoundCrosses(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    for (const ProductTab* tab :
         {&kRoundCrossSwitch, &kRoundCrossTab, &kRoundCrossNsTab, &kRoundCrossRectTab, &kRoundCrossBranchesTab}) {
        buildProductTab(w, *tab);
    }
    for (RadioName r : {sRadioButton24, sRadioButton23}) r.in(w).setFontBold(true);
    sRadioButton24.in(w).onClick = [&w] { sRadioButton24Click(w); };
    sRadioButton23.in(w).onClick = [&w] { sRadioButton23Click(w); };
    // No click handler runs at the start, so the second panel is hidden by hand to agree with the
    // radio button that is declared as checked.
    w.panel(u"sPanel58"_s).setVisible(false);
    installUniversalCross(w);

    // The optional lengths are typed only while their box is ticked; the edit keeps its text.
    for (auto [box, length] : {std::pair{u"sCheckBox16", u"sEdit258"}, std::pair{u"sCheckBox17", u"sEdit259"},
                               std::pair{u"sCheckBox18", u"sEdit264"}, std::pair{u"sCheckBox32", u"sEdit307"},
                               std::pair{u"sCheckBox33", u"sEdit308"}, std::pair{u"sCheckBox34", u"sEdit309"},
                               std::pair{u"sCheckBox35", u"sEdit317"}, std::pair{u"sCheckBox36", u"sEdit318"},
                               std::pair{u"sCheckBox37", u"sEdit319"}}) {
        // Enabling the edit is what makes its length count: optionalLength reads that state and
        // not the box.
        auto& b = w.check(QString::fromUtf16(box));
        auto& e = w.edit(QString::fromUtf16(length));
        b.onClick = [&b, &e] { e.setEnabled(b.checked()); };
    }

    // The hidden picture refresh of the cross tabs, pressed by the key releases in the angle edits.
    auto& refresh = w.add<forms::Button>(u"sButton47"_s, &w.tabSheet(u"sTabSheet45"_s));
    refresh.setCaption(u"sButton47"_s);
    refresh.setVisible(false);
    refresh.onClick = [&w] { sButton47Click(w); };
    // The handler holds the button by reference and goes through its click, so the refresh itself
    // is bound in one place.
    for (const QString& angle : {u"sEdit254"_s, u"sEdit262"_s, u"sEdit295"_s}) w.edit(angle).onKeyUp = [&refresh] { refresh.click(); };

    // A restore declaration points to its calculator's declaration, so a new cross needs an entry
    // in both of these lists.
    for (const CalculatorDecl* decl : {&kRoundCross, &kRoundCrossNs, &kRoundCrossRect, &kRoundCrossBranches}) {
        calculators.add(*decl);
    }
    for (const RestoreDecl* restore :
         {&kRoundCrossRestore, &kRoundCrossNsRestore, &kRoundCrossRectRestore, &kRoundCrossBranchesRestore}) {
        calculators.addRestore(*restore);
    }
}

}  // namespace calc::roundcrosses
