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
#include "documents/documents.h"
#include "documents/quick_print.h"
#include "forms/status_bar.h"
#include "gui/qt_ui.h"
#include "gui/quick_print_view.h"
#include "test_support/page_measures.h"

#include <QAction>
#include <QBrush>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

#include <memory>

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

// A command that works on the grid (here "Отправить в Excel" with its equal lines merged, which puts the
// merged lines into the grid and then the estimate back) paints the grid as the user made it all along, its
// texts and its colours: a painting its progress causes shows no step of its work. So with the grid's view
// made before its rows, as the program makes it, and after them, as a window opened later finds them.
TEST_F(LongCommandView, TheGridShowsTheEstimateAsItWasWhileACommandWorksOnIt)
{
    const QString tpl = dir.filePath(u"Data/AnalisPrays.xlsx"_s);
    if (!QFileInfo::exists(tpl)) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(STAVLO_TEST_DATA "/AnalisPrays.xlsx"), tpl));
    }
    auto view = std::make_unique<gui::FormWindow>(w(), ui);
    view->followModel();
    forms::runCommand(ui, [&] { w().setVisible(true); });
    settle();
    for (int i = 0; i < 3; ++i) priceRectDuct(0, 0, "1");
    ASSERT_EQ(lastRow(), 3) << messages();
    settle();

    for (const bool viewFirst : {true, false}) {
        SCOPED_TRACE(viewFirst ? "the view made before the rows" : "the view made after the rows");
        if (!viewFirst) {
            view.reset();
            view = std::make_unique<gui::FormWindow>(w(), ui);
            view->followModel();
            settle();
        }
        auto* gridView = qobject_cast<gui::GridView*>(view->widgetFor(u"glavtab"_s));
        ASSERT_NE(gridView, nullptr);
        const QAbstractItemModel& shown = *gridView->model();
        const auto shownCells = [&] {
            QStringList cells;
            for (int r = 0; r < shown.rowCount(); ++r) {
                for (int c = 0; c < shown.columnCount(); ++c) {
                    const QModelIndex index = shown.index(r, c);
                    const QVariant background = index.data(Qt::BackgroundRole);
                    cells << index.data().toString()
                          << (background.isValid() ? background.value<QBrush>().color().name() : QString());
                }
            }
            return cells;
        };
        const QStringList before = shownCells();
        ASSERT_TRUE(before.contains(cell(1, 1)));
        ASSERT_TRUE(before.contains(u"#c0dcc0"_s));  // the unit prices' background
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
        const QString file = dir.filePath(viewFirst ? u"Смета.xlsx"_s : u"Смета 2.xlsx"_s);
        ui.queue(file);
        ui.queue(u"yes"_s);
        view->actionFor(u"N37"_s)->trigger();
        auto& columns = w().window(u"TForm9"_s);
        ASSERT_TRUE(columns.visible()) << messages();
        columns.button(u"sButton1"_s).click();
        grid().unsubscribe(id);
        settle();

        EXPECT_TRUE(QFileInfo::exists(file)) << messages();
        EXPECT_GT(changedSteps, 0) << "the merged lines never reached the grid";
        EXPECT_EQ(shownOtherwise, 0) << steps;
        EXPECT_EQ(shownCells(), before);
    }
}

// The progress strip of "Пересчитать" is on the screen while the rest of the window is held: it appears as
// the command shows it, with the gauge as the command stands, and is drawn while the command works.
TEST_F(LongCommandView, TheProgressStripIsOnTheScreenWhileARecalculationWorks)
{
    gui::FormWindow view(w(), ui);
    gui::shapeMainWindow(view);
    view.followModel();
    forms::runCommand(ui, [&] { w().setVisible(true); });
    settle();
    for (int i = 0; i < 30; ++i) priceRectDuct(0, 0, "1");
    ASSERT_EQ(lastRow(), 30) << messages();
    settle();
    QWidget* panel = view.widgetFor(u"sPanel27"_s);
    auto* gauge = qobject_cast<QProgressBar*>(view.widgetFor(u"sGauge1"_s));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(gauge, nullptr);
    forms::Control& panelModel = w().control(u"sPanel27"_s);
    auto& gaugeModel = w().get<forms::Gauge>(u"sGauge1"_s);

    // At each step of the gauge while the panel is up: is the strip on the screen, showing that step?
    int stepsUp = 0, stepsShown = 0;
    const int id = gaugeModel.subscribe([&] {
        if (!panelModel.visible()) return;
        ++stepsUp;
        if (panel->isVisible() && gauge->isVisible() && gauge->value() == gaugeModel.percent() && gauge->format() == gaugeModel.text()) {
            ++stepsShown;
        }
    });
    // What the strip drew while the command worked.
    struct Paints : QObject {
        QProgressBar* gauge;
        QStringList texts;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && forms::commandDepth() > 0) texts << gauge->text();
            return false;
        }
    } paints;
    paints.gauge = gauge;
    gauge->installEventFilter(&paints);
    // Drawn as it appears, before the command's first step (which may wait long for a database).
    qsizetype paintsAsShown = -1;
    const int panelId = panelModel.subscribe([&] {
        if (panelModel.visible() && paintsAsShown < 0) paintsAsShown = paints.texts.size();
    });
    QElapsedTimer running;
    running.start();
    view.actionFor(u"N34"_s)->trigger();
    const qint64 ranMs = running.elapsed();
    gaugeModel.unsubscribe(id);
    panelModel.unsubscribe(panelId);
    gauge->removeEventFilter(&paints);
    settle();

    EXPECT_GE(stepsUp, 30) << messages();
    EXPECT_EQ(stepsShown, stepsUp);
    EXPECT_GE(paintsAsShown, 1);
    // As it appears, then a few times a second at most (not at each of its thirty steps).
    EXPECT_LE(paints.texts.size(), ranMs / 200 + 2) << ranMs << " ms";
    ASSERT_FALSE(paints.texts.isEmpty());
    EXPECT_TRUE(paints.texts.first().endsWith(u"% Пересчитываю ждите..."_s)) << paints.texts.first().toStdString();
    EXPECT_FALSE(panel->isVisible());
}

// The view of the program with an edit of the duct page: a command that types into the edit shows the text
// once it ends, and what the edit showed while it ran.
class HeldEditView : public LongCommandView {
public:
    void makeView()
    {
        view = std::make_unique<gui::FormWindow>(w(), ui);
        gui::shapeMainWindow(*view);
        view->followModel();
        forms::runCommand(ui, [&] { w().setVisible(true); });
        settle();
        widget = qobject_cast<QLineEdit*>(view->widgetFor(calc::ducts::LabeledEdit1.in(w()).name()));
        ASSERT_NE(widget, nullptr);
    }
    // Types the text in a command, which then runs what follows; what the edit showed meanwhile.
    QString shownWhileTyping(const QString& text, const std::function<void()>& then = {})
    {
        QString shown;
        forms::runCommand(ui, [&] {
            set(calc::ducts::LabeledEdit1, text);
            shown = widget->text();
            if (then) then();
        });
        EXPECT_EQ(widget->text(), text);
        return shown;
    }
    // At the first pass of the event loop the command runs next: what the edit shows; then the dialog
    // that loop is for is closed.
    void atNextPass(QString& shown)
    {
        QTimer::singleShot(0, [this, &shown] {
            shown = widget->text();
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->reject();
        });
    }
    void TearDown() override
    {
        view.reset();
        LongCommandView::TearDown();
    }
    std::unique_ptr<gui::FormWindow> view;
    QLineEdit* widget = nullptr;
};

// A message box that waited for the user inside a command: the next command holds again.
TEST_F(HeldEditView, ACommandAfterAMessageBoxHoldsAgain)
{
    makeView();
    gui::QtUi screen;
    const QString first = widget->text();
    ASSERT_NE(first, u"200"_s);
    EXPECT_EQ(shownWhileTyping(u"200"_s), first);
    QString shownUnder;
    EXPECT_EQ(shownWhileTyping(u"300"_s,
                               [&] {
                                   atNextPass(shownUnder);
                                   screen.information(u"Готово"_s);
                               }),
              u"200"_s);
    EXPECT_EQ(shownUnder, u"300"_s);  // the box opened over what the command stood at
    EXPECT_EQ(shownWhileTyping(u"400"_s), u"300"_s);
}

// A command that runs an event loop of its own, one the view does not know of (the quick print preview),
// shows what it held at that loop's first pass: also in an application that comes after one that ended with
// such a show still to come.
TEST_F(HeldEditView, ACommandThatRunsAnEventLoopOfItsOwnShowsWhatItHeld)
{
    priceRectDuct(0, 0, "1");
    ASSERT_EQ(lastRow(), 1) << messages();
    if (!QFileInfo::exists(data(u"FastPrint.inf"_s))) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(STAVLO_TEST_DATA "/FastPrint.inf"), data(u"FastPrint.inf"_s)));
    }
    for (const bool afterAnother : {false, true}) {
        SCOPED_TRACE(afterAnother ? "after an application that ended with a show to come" : "the first application");
        if (afterAnother) {
            shownWhileTyping(u"250"_s);  // leaves a show for the next pass, which this application never makes
            view.reset();
            application.reset();
            application = std::make_unique<QApplication>(argc, argv);
        }
        makeView();
        installed.documents->quickPrint().preview = [this](const documents::QuickPrintReport& report) {
            gui::previewQuickPrint(report, data(u"pict/about.png"_s), view.get());
        };
        const QString before = widget->text();
        QString shownInPreview;
        ui.queue(u"no"_s);  // no graphic appendix
        EXPECT_EQ(shownWhileTyping(u"700"_s,
                                   [&] {
                                       atNextPass(shownInPreview);
                                       w().menuItem(u"N43"_s).click();
                                   }),
                  before);
        EXPECT_EQ(shownInPreview, u"700"_s) << messages();
        installed.documents->quickPrint().preview = {};
    }
}

}  // namespace
