#pragma once

#include "calc/common/controls.h"
#include "calc/common/workbench.h"

// The two panels of a branch-in tab in one place, and the radio buttons "Стандартный" and
// "Нестандартный" above them that choose which one shows.
namespace calc::branchins {

using RadioName = Ctl<forms::RadioButton>;

struct PanelPair {
    const char16_t* page;
    RadioName standardRadio, nonStandardRadio;
    const char16_t* standardPanel;
    const char16_t* nonStandardPanel;
};

// Puts the radio buttons on the page above the panels (both panels already built) and binds the
// switch: the standard panel shows at start; "Нестандартный" is red while its panel shows.
void installPanelSwitch(Workbench& w, const PanelPair& pair);

// The switch itself: shows the chosen panel, hides the other and marks "Нестандартный" red while its
// panel shows. Inputs, sketches and the estimate stay as they are.
void switchPanel(Workbench& w, const PanelPair& pair, bool nonStandard);

}  // namespace calc::branchins
