#pragma once

#include "calc/common/settings_controls.h"
#include "calc/adapters/controls.h"
#include "calc/branchins/controls.h"
#include "calc/chimneys/controls.h"
#include "calc/consumables/controls.h"
#include "calc/crosses/controls.h"
#include "calc/dampers/controls.h"
#include "calc/ducts/controls.h"
#include "calc/elbows/controls.h"
#include "calc/flanges/controls.h"
#include "calc/grilles/controls.h"
#include "calc/hoods/controls.h"
#include "calc/inserts/controls.h"
#include "calc/insulated/controls.h"
#include "calc/plates/controls.h"
#include "calc/roundcrosses/controls.h"
#include "calc/supports/controls.h"
#include "calc/silencers/controls.h"
#include "calc/tees/controls.h"
#include "calc/transitions/controls.h"

// The tests name the controls of the main window as the calculators do: `flanges::sEdit13`,
// `set::sth2`; a renamed control fails the build of the tests too.
namespace adapters = calc::adapters;
namespace branchins = calc::branchins;
namespace chimneys = calc::chimneys;
namespace consumables = calc::consumables;
namespace crosses = calc::crosses;
namespace dampers = calc::dampers;
namespace ducts = calc::ducts;
namespace elbows = calc::elbows;
namespace flanges = calc::flanges;
namespace grilles = calc::grilles;
namespace hoods = calc::hoods;
namespace inserts = calc::inserts;
namespace insulated = calc::insulated;
namespace plates = calc::plates;
namespace roundcrosses = calc::roundcrosses;
namespace silencers = calc::silencers;
namespace tees = calc::tees;
namespace transitions = calc::transitions;
namespace supports = calc::supports;
namespace set = calc::set;
