/*
 * Binds the hidden picture refresh to its button, then runs the two adapter installers; the
 * handler holds the workbench by reference, so the workbench must outlive it.
 */
#include "calc/adapters/adapters.h"
#include "calc/adapters/branch_and_hole_adapters.h"
#include "calc/adapters/round_branch_adapters.h"
#include "calc/common/calculators.h"
#include "calc/common/workbench.h"

using namespace Qt::StringLiterals;

namespace calc::adapters {

void installAdapters(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    w.button(u"sButton54"_s).onClick = [&w] { sButton54Click(w); };
    installBranchAndHoleAdapters(calculators);
    installRoundBranchAdapters(calculators);
}

}  // namespace calc::adapters
