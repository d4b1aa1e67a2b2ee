#include "workbench/main_window_workbench.h"

#include "app/edit_mode.h"
#include "app/main_window.h"
#include "app/product_tree.h"
#include "calc/chimneys/chimneys.h"
#include "calc/consumables/consumables.h"
#include "calc/consumables/controls.h"
#include "calc/common/recalculation.h"
#include "calc/common/restore.h"
#include "calc/common/settings_controls.h"
#include "calc/install.h"
#include "db/databases.h"
#include "db/price_book.h"

#include <utility>

namespace app {

calc::Workbench calculatorWorkbench(MainWindow& w)
{
    calc::Workbench bench{.form = w,
                          .settings = w,
                          .glavtab = w.glavtab(),
                          .ui = w.ui(),
                          .currentRow = w.currentRow,
                          .selectedRow = w.selectedRow,
                          .coefficients = w.coefficients,
                          .loadedSettings = w.loadedSettings};
    bench.priceBook = [&w]() -> db::PriceBook* { return w.databases() ? &w.databases()->priceBook() : nullptr; };
    bench.databases = [&w] { return w.databases(); };
    bench.dataPath = [&w](const QString& relative) { return w.session().dataPath(relative); };
    bench.viewer = [&w] { return w.viewer(); };
    bench.moveFocus = [&w](forms::Control& c) {
        if (w.moveFocus) w.moveFocus(c);
    };
    bench.selectAll = [&w](forms::Control& c) {
        if (w.selectAll) w.selectAll(c);
    };
    bench.command = [&w](std::function<void()> handler) { return w.command(std::move(handler)); };
    bench.menuCommand = [&w](const QString& item, std::function<void()> handler) { w.menuCommand(item, std::move(handler)); };
    bench.window = [&w](const QString& className) -> forms::Form& { return w.window(className); };
    bench.adoptWindow = [&w](std::unique_ptr<forms::Form> window) { w.adoptWindow(std::move(window)); };
    bench.showModal = [&w](forms::Form& window) {
        if (w.showModal) w.showModal(window);
        else window.setVisible(true);
    };
    bench.leaveEditMode = [&w] { leaveEditMode(w); };
    return bench;
}

std::unique_ptr<calc::Calculators> installCalculators(MainWindow& w)
{
    auto calculators = calc::installCalculators(calculatorWorkbench(w));
    calc::installEditing(*calculators);
    w.productKey = [all = calculators.get()](const forms::StringGrid& grid, int row) {
        return calc::ProductKey(all->restores(), grid, row);
    };
    // The chimney tabs' option routines that the first show runs once the settings are loaded.
    calc::Workbench* bench = &calculators->workbench();
    const auto routine = [&w, bench](void (*refresh)(calc::Workbench&)) { return w.command([bench, refresh] { refresh(*bench); }); };
    namespace ch = calc::chimneys;
    w.chimneyRoutines = {routine(ch::RefreshInsulatedPipeThickness), routine(ch::RefreshInsulatedPipeLengths),
                         routine(ch::RefreshInsulatedPipeInputs),    routine(ch::RefreshSingleWallPipeThickness),
                         routine(ch::RefreshSingleWallPipeLengths),  routine(ch::RefreshSingleWallPipeInputs)};
    w.followPriceMode = [bench] { calc::consumables::followPriceMode(*bench); };
    w.followCatalogue = [bench] { calc::consumables::followCatalogue(*bench); };
    // A command that shows another page or turns the goods page to the other kind of line moves the
    // tree's mark with it, once it is over (a recalculation turns it for every line).
    forms::Label& goodsKind = calc::consumables::IdTovNizd.in(*bench);
    const auto markShown = [&w, &goodsKind] {
        w.afterCommand(QStringLiteral("markShownPage"), [&w, &goodsKind] { markShownPage(w, goodsKind.tag()); });
    };
    goodsKind.subscribe(markShown);
    w.pageControl(QStringLiteral("PageControl1")).subscribe(markShown);
    calc::set::retailCoefficient.in(*bench).onChange = w.command([bench] { calc::consumables::followRetailCoefficient(*bench); });
    return calculators;
}

}  // namespace app
