#include "calc/install.h"

#include "app/main_window.h"

#include "calc/common/call_protocol.h"
#include "calc/common/recalculation.h"
#include "calc/common/settings_controls.h"
#include "calc/common/zinc_thickness.h"
#include "calc/dampers/dampers.h"
#include "calc/ducts/ducts.h"
#include "calc/elbows/elbows.h"
#include "calc/branchins/branchins.h"
#include "calc/flanges/flanges.h"
#include "calc/grilles/grilles.h"
#include "calc/inserts/inserts.h"
#include "calc/tees/tees.h"
#include "calc/plates/plates.h"
#include "calc/adapters/adapters.h"
#include "calc/transitions/transitions.h"
#include "calc/roundcrosses/roundcrosses.h"
#include "calc/crosses/crosses.h"

namespace calc {

std::unique_ptr<Calculators> installCalculators(app::MainWindow& w)
{
    auto calculators = std::make_unique<Calculators>(w);
    createFlagLabels(w);
    installZincThickness(w);
    flanges::installFlanges(*calculators);
    grilles::installGrilles(*calculators);
    inserts::installInserts(*calculators);
    ducts::installDucts(*calculators);
    elbows::installElbows(*calculators);
    branchins::installBranchIns(*calculators);
    dampers::installDampers(*calculators);
    tees::installTees(*calculators);
    plates::installPlates(*calculators);
    adapters::installAdapters(*calculators);
    transitions::installTransitions(*calculators);
    roundcrosses::installRoundCrosses(*calculators);
    crosses::installCrosses(*calculators);
    installEditing(*calculators);
    // A settings control named wrongly stops the start, not the first press of a button.
    checkSettingsControls(w);
    return calculators;
}

}  // namespace calc
