#include "app/main_window.h"
#include "calc/adapters/adapters.h"
#include "calc/adapters/branch_and_hole_adapters.h"
#include "calc/adapters/round_branch_adapters.h"
#include "calc/common/calculators.h"

using namespace Qt::StringLiterals;

namespace calc::adapters {

void installAdapters(Calculators& calculators)
{
    app::MainWindow& w = calculators.window();
    w.button(u"sButton54"_s).onClick = [&w] { sButton54Click(w); };
    installBranchAndHoleAdapters(calculators);
    installRoundBranchAdapters(calculators);
}

}  // namespace calc::adapters
