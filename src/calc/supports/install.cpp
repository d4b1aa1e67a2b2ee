/*
 * Builds the support and clamp tabs and connects them to the calculators. The order in
 * installSupports matters: the tabs come first, because the panel switches and the click handlers
 * look up panels and controls that the tabs create, and the calculators and their restore
 * declarations are registered after that. Three tabs have a standard and a non-standard panel, and
 * their radio handlers show one of the two through showPanel.
 */
#include "calc/common/calculators.h"
#include "calc/common/workbench.h"
#include "calc/supports/controls.h"
#include "calc/supports/support_parts.h"
#include "calc/supports/supports.h"

using namespace Qt::StringLiterals;

namespace calc::supports {

namespace {

// A two-panel tab: its page, its radios and the panels they show.
struct TwoPanels {
    const char16_t* page;
    const char16_t* standardRadio;
    PanelSwitch panels;
};
// In the inner braces the standard panel comes first, then the non-standard one and the radio that
// belongs to it.
constexpr TwoPanels kWallBracketPanels{u"TabSheet21", sRadioButton9, {u"sPanel15", u"sPanel41", sRadioButton10}};
constexpr TwoPanels kSupportBracketPanels{u"sTabSheet29", sRadioButton17, {u"sPanel46", u"sPanel45", sRadioButton18}};
constexpr TwoPanels kSupportPlatePanels{u"sTabSheet30", sRadioButton19, {u"sPanel48", u"sPanel47", sRadioButton20}};

// The two radios at the left of the page, "Стандартный" chosen and its panel shown.
void buildSwitch(Workbench& w, const TwoPanels& s)
{
    forms::TabSheet& page = w.tabSheet(QString::fromUtf16(s.page));
    int top = 40;
    // The standard radio comes first, at top 40, and the other 48 lower, at 88.
    for (const auto& [name, caption] : {std::pair{s.standardRadio, u"Стандартный"}, std::pair{s.panels.nonStandardRadio, u"Нестандартный"}}) {
        auto& radio = w.add<forms::RadioButton>(QString::fromUtf16(name), &page);
        radio.setCaption(QString::fromUtf16(caption));
        radio.setFontBold(true);
        radio.setGeometry({20, top, -1, -1});
        top += 48;
    }
    w.radio(QString::fromUtf16(s.standardRadio)).setChecked(true);
    // Shown explicitly, since the radios have no click handler yet: installSupports assigns them
    // after this call.
    showPanel(w, s.panels, false);
}

}  // namespace

// The last argument of showPanel is false for the standard panel and true for the non-standard
// one, in the six radio handlers alike.
void sRadioButton9Click(forms::Form& w)
{
    showPanel(w, kWallBracketPanels.panels, false);
}
void sRadioButton10Click(forms::Form& w)
{
    showPanel(w, kWallBracketPanels.panels, true);
}

void sRadioButton17Click(forms::Form& w)
{
    showPanel(w, kSupportBracketPanels.panels, false);
}
void sRadioButton18Click(forms::Form& w)
{
    showPanel(w, kSupportBracketPanels.panels, true);
}
void sRadioButton19Click(forms::Form& w)
{
    showPanel(w, kSupportPlatePanels.panels, false);
}
void sRadioButton20Click(forms::Form& w)
{
    showPanel(w, kSupportPlatePanels.panels, true);
}

void installSupports(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    for (const ProductTab* tab : {&kWallBracketTab, &kWallBracketNsTab, &kSupportBracketTab, &kSupportBracketNsTab,
                                  &kSupportPlateTab, &kSupportPlateNsTab, &kIntermediateBracketTab, &kTensionClampTab,
                                  &kSplitClampTab, &kGuyWireClampTab, &kHangingClampTab}) {
        buildProductTab(w, *tab);
    }
    for (const TwoPanels* panels : {&kWallBracketPanels, &kSupportBracketPanels, &kSupportPlatePanels}) buildSwitch(w, *panels);
    // The handlers keep a reference to the workbench, so it has to live as long as its controls.
    sRadioButton9.in(w).onClick = [&w] { sRadioButton9Click(w); };
    sRadioButton10.in(w).onClick = [&w] { sRadioButton10Click(w); };
    sRadioButton17.in(w).onClick = [&w] { sRadioButton17Click(w); };
    sRadioButton18.in(w).onClick = [&w] { sRadioButton18Click(w); };
    sRadioButton19.in(w).onClick = [&w] { sRadioButton19Click(w); };
    sRadioButton20.in(w).onClick = [&w] { sRadioButton20Click(w); };
    sCheckBox5.in(w).onClick = [&w] { sCheckBox5Click(w); };
    sCheckBox6.in(w).onClick = [&w] { sCheckBox6Click(w); };
    sCheckBox11.in(w).onClick = [&w] { sCheckBox11Click(w); };
    for (const CalculatorDecl* decl : {&kWallBracket, &kWallBracketNs, &kSupportBracket, &kSupportBracketNs, &kSupportPlate,
                                       &kSupportPlateNs, &kIntermediateBracket, &kTensionClamp, &kSplitClamp,
                                       &kGuyWireClamp, &kHangingClamp}) {
        calculators.add(*decl);
    }
    // A new product needs an entry in three lists of this function: its tab, its calculator and
    // its restore declaration.
    for (const RestoreDecl* restore :
         {&kWallBracketRestore, &kWallBracketNsRestore, &kSupportBracketRestore, &kSupportBracketNsRestore,
          &kSupportPlateRestore, &kSupportPlateNsRestore, &kIntermediateBracketRestore, &kTensionClampRestore,
          &kSplitClampRestore, &kGuyWireClampRestore, &kHangingClampRestore}) {
        calculators.addRestore(*restore);
    }
}

}  // namespace calc::supports
