#include "app/main_window.h"
#include "calc/branchins/branchins.h"
#include "calc/common/calculators.h"

using namespace Qt::StringLiterals;

namespace calc::branchins {

void installBranchIns(Calculators& calculators)
{
    app::MainWindow& w = calculators.window();
    buildProductTab(w, kRoundStraightTab);
    w.button(u"sButton58"_s).onClick = [&w] { sButton58Click(w); };
    w.combo(u"sComboBox21"_s).onChange = [&w] { w.button(u"sButton58"_s).click(); };
    calculators.add(kRoundStraight);
    calculators.addRestore(kRoundStraightRestore);
}

}  // namespace calc::branchins
