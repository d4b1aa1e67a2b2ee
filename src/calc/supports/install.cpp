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
constexpr TwoPanels kWallBracketPanels{u"TabSheet21", sRadioButton9, {u"sPanel15", u"sPanel41", sRadioButton10}};

// The two radios at the left of the page, "Стандартный" chosen and its panel shown.
void buildSwitch(Workbench& w, const TwoPanels& s)
{
    forms::TabSheet& page = w.tabSheet(QString::fromUtf16(s.page));
    int top = 40;
    for (const auto& [name, caption] : {std::pair{s.standardRadio, u"Стандартный"}, std::pair{s.panels.nonStandardRadio, u"Нестандартный"}}) {
        auto& radio = w.add<forms::RadioButton>(QString::fromUtf16(name), &page);
        radio.setCaption(QString::fromUtf16(caption));
        radio.setFontBold(true);
        radio.setGeometry({20, top, -1, -1});
        top += 48;
    }
    w.radio(QString::fromUtf16(s.standardRadio)).setChecked(true);
    showPanel(w, s.panels, false);
}

}  // namespace

void sRadioButton9Click(forms::Form& w)
{
    showPanel(w, kWallBracketPanels.panels, false);
}
void sRadioButton10Click(forms::Form& w)
{
    showPanel(w, kWallBracketPanels.panels, true);
}

void installSupports(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    for (const ProductTab* tab : {&kWallBracketTab, &kWallBracketNsTab, &kTensionClampTab, &kSplitClampTab,
                                  &kGuyWireClampTab, &kHangingClampTab}) {
        buildProductTab(w, *tab);
    }
    buildSwitch(w, kWallBracketPanels);
    sRadioButton9.in(w).onClick = [&w] { sRadioButton9Click(w); };
    sRadioButton10.in(w).onClick = [&w] { sRadioButton10Click(w); };
    for (const CalculatorDecl* decl : {&kWallBracket, &kWallBracketNs, &kTensionClamp, &kSplitClamp, &kGuyWireClamp,
                                       &kHangingClamp}) {
        calculators.add(*decl);
    }
    for (const RestoreDecl* restore : {&kWallBracketRestore, &kWallBracketNsRestore, &kTensionClampRestore,
                                       &kSplitClampRestore, &kGuyWireClampRestore, &kHangingClampRestore}) {
        calculators.addRestore(*restore);
    }
}

}  // namespace calc::supports
