// A command that works through many rows ("Пересчитать") on the screen: its outcome is shown once, when
// it ends. Shown as it went, every row put back into its tab showed and hid that tab's controls and laid
// the main window out anew, which made the command dozens of times slower on the screen than without it.
#include "calc/view/view_fixture.h"
#include "forms/tree_view.h"
#include "gui/form_window.h"
#include "gui/grid_model.h"
#include "gui/grid_view.h"
#include "gui/main_window_view.h"
#include "db/databases.h"
#include "main/program.h"
#include "test_support/page_measures.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

using LongCommandView = ProgramViewTest;

TEST_F(LongCommandView, ARecalculationLaysTheWindowOutOnceWhateverItsRowsAndPage)
{
    auto* measures = new PageMeasures(QApplication::style());
    QApplication::setStyle(measures);
    gui::FormWindow view(w(), ui);
    gui::shapeMainWindow(view);
    view.followModel();
    measures->pages = view.widgetFor(u"PageControl1"_s);
    ASSERT_NE(measures->pages, nullptr);
    forms::runCommand(ui, [&] { w().setVisible(true); });
    settle();
    QAction* recalculate = view.actionFor(u"N34"_s);
    ASSERT_NE(recalculate, nullptr);

    auto& tree = w().get<forms::TreeView>(u"TreeView1"_s);
    forms::TreeNode* goods = nullptr;
    forms::TreeNode* ducts = nullptr;
    for (forms::TreeNode* node : tree.nodes()) {
        if (node->page().isEmpty()) continue;
        if (node->text() == u"Товары\\услуги"_s) goods = node;
        if (!ducts && node->page() == u"TabSheet14"_s) ducts = node;
    }
    ASSERT_NE(goods, nullptr);
    ASSERT_NE(ducts, nullptr);
    // The goods base is open, as the first show of the program finds it: its node opens the goods page.
    ASSERT_TRUE(w().databases()->isOpen(db::Base::TovarBase));
    w().label(u"sLabel1310"_s).setTag(1);
    const QString blank = dir.filePath(u"Data/pict/ImgOborud/blanck.jpg"_s);
    QDir().mkpath(QFileInfo(blank).absolutePath());
    QFile::copy(QStringLiteral(STAVLO_TEST_DATA "/pict/ImgOborud/blanck.jpg"), blank);

    // What "Пересчитать" does to the window, with the page of a duct or of the goods shown.
    const auto eventsOfRecalculation = [&](forms::TreeNode* page) {
        forms::runCommand(ui, [&] { tree.select(page); });
        settle();
        const long long before = measures->count;
        recalculate->trigger();
        settle();
        return measures->count - before;
    };
    // Ducts of sizes of their own, as an estimate holds them.
    const auto priceDucts = [&](int count) {
        forms::runCommand(ui, [&] { tree.select(ducts); });
        for (int i = 0; i < count; ++i) {
            const int n = lastRow();
            set(calc::ducts::LabeledEdit1, QString::number(200 + 10 * (n % 100)));
            set(calc::ducts::LabeledEdit2, QString::number(100 + 10 * (n / 100)));
            set(calc::ducts::LabeledEdit3, u"2500"_s);
            set(calc::ducts::LabeledEdit144, u"1"_s);
            press(calc::ducts::Button1);
        }
        settle();
    };

    priceDucts(15);
    const long long fewOnDucts = eventsOfRecalculation(ducts);
    const long long fewOnGoods = eventsOfRecalculation(goods);
    priceDucts(45);
    ASSERT_EQ(lastRow(), 60) << messages();
    const long long manyOnDucts = eventsOfRecalculation(ducts);
    const long long manyOnGoods = eventsOfRecalculation(goods);

    // Forty-five rows more: not one more layout of the window a row (shown as it went, every row put into
    // its tab and the goods page back laid the window out about thirty times).
    EXPECT_LT(manyOnDucts - fewOnDucts, 45) << fewOnDucts << " " << manyOnDucts;
    EXPECT_LT(manyOnGoods - fewOnGoods, 45) << fewOnGoods << " " << manyOnGoods;
    // The grid shows the rows it ends with.
    auto* gridView = qobject_cast<gui::GridView*>(view.widgetFor(u"glavtab"_s));
    ASSERT_NE(gridView, nullptr);
    EXPECT_EQ(gridView->model()->rowCount(), grid().rowCount() - grid().fixedRows());
}

}  // namespace

// A command that works on the grid (here "Отправить в Excel" with its equal lines merged, which puts the
// merged lines into the grid and then the estimate back) paints the grid as the user made it all along:
// a painting its progress causes shows no step of its work.
TEST_F(LongCommandView, TheGridShowsTheEstimateAsItWasWhileACommandWorksOnIt)
{
    for (int i = 0; i < 3; ++i) priceRectDuct(0, 0, "1");
    ASSERT_EQ(lastRow(), 3) << messages();
    const QString tpl = dir.filePath(u"Data/AnalisPrays.xlsx"_s);
    if (!QFileInfo::exists(tpl)) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(STAVLO_TEST_DATA "/AnalisPrays.xlsx"), tpl));
    }
    gui::FormWindow view(w(), ui);
    view.followModel();
    forms::runCommand(ui, [&] { w().setVisible(true); });
    settle();
    auto* gridView = qobject_cast<gui::GridView*>(view.widgetFor(u"glavtab"_s));
    ASSERT_NE(gridView, nullptr);
    const QAbstractItemModel& shown = *gridView->model();
    const auto shownCells = [&] {
        QStringList cells;
        for (int r = 0; r < shown.rowCount(); ++r) {
            for (int c = 0; c < shown.columnCount(); ++c) cells << shown.index(r, c).data().toString();
        }
        return cells;
    };
    const QStringList before = shownCells();
    const std::vector<QStringList> rowsBefore = [&] {
        std::vector<QStringList> rows;
        for (int r = 0; r < grid().rowCount(); ++r) rows.push_back(grid().rowCells(r));
        return rows;
    }();

    int steps = 0, changedSteps = 0, shownOtherwise = 0;
    const int id = grid().subscribe([&] {
        ++steps;
        bool same = grid().rowCount() == static_cast<int>(rowsBefore.size());
        for (int r = 0; same && r < grid().rowCount(); ++r) same = grid().rowCells(r) == rowsBefore[static_cast<std::size_t>(r)];
        if (!same) ++changedSteps;
        if (shownCells() != before) ++shownOtherwise;
    });
    ui.queue(dir.filePath(u"Смета.xlsx"_s));
    ui.queue(u"yes"_s);
    view.actionFor(u"N37"_s)->trigger();
    auto& columns = w().window(u"TForm9"_s);
    ASSERT_TRUE(columns.visible()) << messages();
    columns.button(u"sButton1"_s).click();
    grid().unsubscribe(id);
    settle();

    EXPECT_TRUE(QFileInfo::exists(dir.filePath(u"Смета.xlsx"_s))) << messages();
    EXPECT_GT(changedSteps, 0) << "the merged lines never reached the grid";
    EXPECT_EQ(shownOtherwise, 0) << steps;
    EXPECT_EQ(shownCells(), before);
}
