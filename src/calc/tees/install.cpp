/*
 * Builds the tees pages and connects their controls. Controls are found by name, so the order
 * matters: the radio strips and product tabs are created first, then handlers are bound to them,
 * and last the calculators and their restore declarations are registered. The handlers run long
 * after installation and keep references to the workbench and its controls, which therefore have
 * to outlive them.
 */
#include "calc/common/calculators.h"
#include "calc/common/workbench.h"
#include "calc/tees/tees.h"

#include <tuple>

using namespace Qt::StringLiterals;

namespace calc::tees {

namespace {

// The two radio buttons in a band above a tab's two panels, which lie on the same place (as the
// branch-ins have them): "Стандартный" shows the standard panel, "Нестандартный" (red while chosen) the
// non-standard one. Each panel keeps its inputs while hidden.
void panelChoice(Workbench& w, const QString& page, const QString& standardRadio, const QString& otherRadio)
{
    // The strip is named after its page, for example "TabSheet15Choice", which keeps the names
    // distinct as long as a page gets one strip.
    auto& choice = w.add<forms::Panel>(page + u"Choice"_s, &w.tabSheet(page));
    choice.setAlign(forms::Align::Top);
    choice.setGeometry({0, 0, -1, 28});
    auto& standard = w.add<forms::RadioButton>(standardRadio, &choice);
    standard.setCaption(u"Стандартный"_s);
    standard.setGeometry({10, 4, 110, -1});
    auto& other = w.add<forms::RadioButton>(otherRadio, &choice);
    other.setCaption(u"Нестандартный"_s);
    other.setGeometry({130, 4, 130, -1});
    standard.setChecked(true);
}

// Needs both radios and both panels to exist, so it may run only after `panelChoice` and
// `buildProductTab` for that page.
void onPanelChoice(Workbench& w, const QString& standardRadio, const QString& otherRadio,
                   const QString& standardPanel, const QString& otherPanel)
{
    auto& standard = w.radio(standardRadio);
    auto& other = w.radio(otherRadio);
    // The panel names are captured by value because the caller passes temporaries that are gone by
    // the time of a click.
    standard.onClick = [&w, &other, standardPanel, otherPanel] {
        w.panel(otherPanel).setVisible(false);
        w.panel(standardPanel).setVisible(true);
        // The red has to be cleared here, since the click on the standard radio is what ends the
        // other choice.
        other.setFontColor(std::nullopt);
    };
    other.onClick = [&w, &other, standardPanel, otherPanel] {
        w.panel(standardPanel).setVisible(false);
        w.panel(otherPanel).setVisible(true);
        other.setFontColor(0xFF0000);
    };
    // The standard radio was checked before any handler was bound, so the starting state has to be
    // set by hand.
    w.panel(otherPanel).setVisible(false);
}

}  // namespace

void installTees(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    panelChoice(w, u"TabSheet15"_s, u"sRadioButton15"_s, u"sRadioButton16"_s);
    panelChoice(w, u"TabSheet16"_s, u"sRadioButton5"_s, u"sRadioButton6"_s);
    panelChoice(w, u"TabSheet18"_s, u"RadioButton5"_s, u"RadioButton6"_s);
    panelChoice(w, u"TabSheet3"_s, u"RadioButton7"_s, u"RadioButton8"_s);
    for (const ProductTab* tab : {&kRoundTeeTab, &kRoundTeeNTab, &kRoundTeeRectBranchTab, &kRoundTeeRectBranchNTab}) {
        buildProductTab(w, *tab);
    }
    for (const ProductTab* tab : {&kRectTeeTab, &kRectTeeRectBranchTab, &kRectTeeRectBranchNTab, &kRectTeeRoundBranchTab,
                                  &kRectTeeRoundBranchNTab}) {
        buildProductTab(w, *tab);
    }
    onPanelChoice(w, u"sRadioButton15"_s, u"sRadioButton16"_s, u"sPanel4"_s, u"sPanel44"_s);
    onPanelChoice(w, u"sRadioButton5"_s, u"sRadioButton6"_s, u"sPanel39"_s, u"sPanel5"_s);
    onPanelChoice(w, u"RadioButton5"_s, u"RadioButton6"_s, u"Panel9"_s, u"Panel10"_s);
    // The round tee's lengths L and H, with their captions, are typed only while ticked; D3 follows D1.
    for (auto [box, size, caption] : {std::tuple{u"sCheckBox1", u"sEdit180", u"sLabel737"},
                                      std::tuple{u"sCheckBox2", u"sEdit181", u"sLabel738"}}) {
        auto& b = w.check(QString::fromUtf16(box));
        auto& e = w.edit(QString::fromUtf16(size));
        auto& l = w.control(QString::fromUtf16(caption));
        // `b`, `e` and `l` refer to workbench controls, so capturing them by reference stays valid
        // after the loop step ends. The handler acts on clicks only and sets no starting state.
        b.onClick = [&b, &e, &l] {
            e.setEnabled(b.checked());
            l.setEnabled(b.checked());
        };
    }
    // The copy goes one way and replaces whatever `sEdit179` held; a different value typed there
    // lasts until `sEdit177` is left again.
    w.edit(u"sEdit177"_s).onExit = [&w] { w.edit(u"sEdit179"_s).setText(w.edit(u"sEdit177"_s).text()); };
    onPanelChoice(w, u"RadioButton7"_s, u"RadioButton8"_s, u"Panel1"_s, u"Panel2"_s);
    // An optional size is typed only while its box is ticked.
    for (auto [box, size] : {std::pair{u"sCheckBox22", u"LabeledEdit52"}, std::pair{u"sCheckBox24", u"LabeledEdit53"},
                             std::pair{u"sCheckBox23", u"LabeledEdit61"}, std::pair{u"sCheckBox25", u"LabeledEdit62"}}) {
        auto& b = w.check(QString::fromUtf16(box));
        auto& e = w.edit(QString::fromUtf16(size));
        b.onClick = [&b, &e] { e.setEnabled(b.checked()); };
    }
    // One invisible button serves as the common trigger for the three angle edits below, so its
    // handler is the single place that calls `sButton53Click`.
    auto& refresh = w.add<forms::Button>(u"sButton53"_s, &w.tabSheet(u"TabSheet18"_s));
    refresh.setCaption(u"обнов.\r\nтройн."_s);
    refresh.setVisible(false);
    refresh.onClick = [&w] { sButton53Click(w); };
    for (const QString& angle : {u"sEdit285"_s, u"sEdit287"_s, u"sEdit176"_s}) w.edit(angle).onKeyUp = [&refresh] { refresh.click(); };
    for (const CalculatorDecl* decl :
         {&kRoundTee, &kRoundTeeN, &kRoundTeeRectBranch, &kRoundTeeRectBranchN, &kRectTee, &kRectTeeRectBranch, &kRectTeeRectBranchN, &kRectTeeRoundBranch, &kRectTeeRoundBranchN}) {
        calculators.add(*decl);
    }
    // A new tee has to be entered in three places: a tab list, the calculator list and this one.
    for (const RestoreDecl* restore : {&kRoundTeeRestore, &kRoundTeeNRestore, &kRoundTeeRectBranchRestore,
                                        &kRoundTeeRectBranchNRestore, &kRectTeeRestore, &kRectTeeRectBranchRestore, &kRectTeeRectBranchNRestore,
                                        &kRectTeeRoundBranchRestore, &kRectTeeRoundBranchNRestore}) {
        calculators.addRestore(*restore);
    }
}

}  // namespace calc::tees
