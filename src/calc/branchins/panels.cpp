/*
 * Shows one of two panels on a tab page according to a pair of radio buttons. installPanelSwitch
 * adds the buttons and binds them; a click then ends in switchPanel, which finds the panels by
 * name at that moment.
 */
#include "calc/branchins/panels.h"

#include "calc/common/workbench.h"

using namespace Qt::StringLiterals;

namespace calc::branchins {

namespace {

constexpr quint32 kRed = 0xFF0000;

}  // namespace

void switchPanel(Workbench& w, const PanelPair& pair, bool nonStandard)
{
    w.get<forms::Panel>(QString::fromUtf16(pair.standardPanel)).setVisible(!nonStandard);
    w.get<forms::Panel>(QString::fromUtf16(pair.nonStandardPanel)).setVisible(nonStandard);
    pair.nonStandardRadio.in(w).setColor(nonStandard ? std::optional<quint32>(kRed) : std::nullopt);
}

void installPanelSwitch(Workbench& w, const PanelPair& pair)
{
    auto& page = w.tabSheet(QString::fromUtf16(pair.page));
    // The bar is named after its page, TabSheet13Panels for TabSheet13, so a second switch on one
    // page would repeat the name.
    auto& bar = w.add<forms::Panel>(QString::fromUtf16(pair.page) + u"Panels"_s, &page);
    bar.setAlign(forms::Align::Top);
    bar.setGeometry({0, 0, -1, 28});
    auto& standard = w.add<forms::RadioButton>(pair.standardRadio.str(), &bar);
    standard.setCaption(u"Стандартный"_s);
    standard.setGeometry({10, 4, 110, -1});
    auto& nonStandard = w.add<forms::RadioButton>(pair.nonStandardRadio.str(), &bar);
    nonStandard.setCaption(u"Нестандартный"_s);
    nonStandard.setGeometry({130, 4, 130, -1});
    // The pair is copied because a caller may pass a temporary that is gone by the time of the
    // click; w is held by reference.
    standard.onClick = [&w, pair] { switchPanel(w, pair, false); };
    nonStandard.onClick = [&w, pair] { switchPanel(w, pair, true); };
    standard.setChecked(true);
}

}  // namespace calc::branchins
