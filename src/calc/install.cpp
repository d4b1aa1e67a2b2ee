/*
 * Puts together the full set of calculators around one workbench and hands it to the caller. The
 * shared parts go in first, then the product groups one after another on the same object, and a
 * check of the settings controls closes the sequence.
 */
#include "calc/install.h"

#include "calc/common/call_protocol.h"
#include "calc/common/settings_controls.h"
#include "calc/common/zinc_thickness.h"
#include "calc/dampers/dampers.h"
#include "calc/ducts/ducts.h"
#include "calc/elbows/elbows.h"
#include "calc/branchins/branchins.h"
#include "calc/flanges/flanges.h"
#include "calc/grilles/grilles.h"
#include "calc/hoods/hoods.h"
#include "calc/inserts/inserts.h"
#include "calc/insulated/insulated.h"
#include "calc/tees/tees.h"
#include "calc/plates/plates.h"
#include "calc/adapters/adapters.h"
#include "calc/transitions/transitions.h"
#include "calc/roundcrosses/roundcrosses.h"
#include "calc/crosses/crosses.h"
#include "calc/supports/supports.h"
#include "calc/consumables/consumables.h"
#include "calc/silencers/silencers.h"
#include "calc/chimneys/chimneys.h"

#include <utility>

namespace calc {

// The result owns the workbench, so destroying it while the form still calls the handlers would
// leave them with a dangling reference.
std::unique_ptr<Calculators> installCalculators(Workbench workbench)
{
    // The parameter is moved from here and must not be used again; the code below goes through w.
    auto calculators = std::make_unique<Calculators>(std::move(workbench));
    // The handlers keep the calculators' own workbench, which lives as long as they do.
    Workbench& w = calculators->workbench();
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
    supports::installSupports(*calculators);
    hoods::installHoods(*calculators);
    consumables::installConsumables(*calculators);
    silencers::installSilencers(*calculators);
    chimneys::installChimneys(*calculators);
    // When they calculate, the insulated duct and elbow run shell calculations from the duct and
    // elbow modules.
    insulated::installInsulated(*calculators);
    // A settings control named wrongly stops the start, not the first press of a button.
    checkSettingsControls(w);
    return calculators;
}

}  // namespace calc
