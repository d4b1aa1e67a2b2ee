#include "gui/form_window.h"
#include "gui/main_window_view.h"
#include "gui/wheel_keys.h"

#include "application.h"
#include "forms/scripted_ui.h"
#include "forms/status_bar.h"
#include "forms/tree_view.h"
#include "test_support/when_shown.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace forms;
using gui::FormWindow;

// The frame of a main window: a tree on the left, pages beside it, a grid below, a status bar.
struct ShellForm {
    Form form{"TKolvane", "Оболочка"};
    QStringList opened;

    ShellForm()
    {
        auto& upper = form.add<Panel>("UpperBand", nullptr);
        upper.setAlign(Align::Top);
        upper.setGeometry({-1, -1, -1, 290});
        auto& tree = form.add<TreeView>("TreeView1", &upper);
        tree.setAlign(Align::Left);
        tree.setGeometry({-1, -1, 200, -1});
        auto& ducts = tree.addNode(nullptr, "Воздуховоды");
        tree.addNode(&ducts, "Круглые", "TabSheet5");
        tree.addNode(&ducts, "Прямоугольные", "TabSheet14");
        tree.addNode(nullptr, "Ниппель", "TabSheet12");
        tree.onChange = [this, &tree] { opened << (tree.selected() ? tree.selected()->text() : QString()); };
        auto& pages = form.add<PageControl>("PageControl1", &upper);
        pages.setAlign(Align::Client);
        for (const char* name : {"TabSheet5", "TabSheet14", "TabSheet12"}) {
            form.add<TabSheet>(name, &pages).setCaption(name);
        }
        auto& grid = form.add<StringGrid>("glavtab", nullptr);
        grid.setAlign(Align::Client);
        auto& status = form.add<StatusBar>("StatusBar1", nullptr);
        for (int w : {220, 350, 120}) status.addPanel(w);
        auto& password = form.add<Edit>("sEdit1", nullptr);
        password.setPasswordChar('*');
        password.setVisible(false);
        form.add<Gauge>("Gauge1", nullptr).setMaxValue(0);
    }
};

class ShellViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }
    ScriptedUi ui;
    ShellForm s;
};

TEST_F(ShellViewTest, TreeNodesAndSelectionBothWays)
{
    FormWindow w(s.form, ui);
    auto* tree = qobject_cast<QTreeWidget*>(w.widgetFor("TreeView1"));
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->child(1)->text(0), "Прямоугольные");

    // The user's choice reaches the model; the model's choice shows.
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    auto& model = s.form.get<TreeView>("TreeView1");
    ASSERT_NE(model.selected(), nullptr);
    EXPECT_EQ(model.selected()->page(), "TabSheet5");
    model.select(model.find("Ниппель"));
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(1));
    EXPECT_EQ(s.opened, (QStringList{"Круглые", "Ниппель"}));  // the program's choice fires too, once
}

TEST_F(ShellViewTest, AWheelStepMovesTheTreeOneNode)
{
    FormWindow w(s.form, ui);
    w.show();
    auto* tree = qobject_cast<QTreeWidget*>(w.widgetFor("TreeView1"));
    tree->expandAll();
    auto& model = s.form.get<TreeView>("TreeView1");
    model.select(model.find("Воздуховоды > Круглые"));
    tree->setFocus();
    QApplication::setActiveWindow(&w);
    gui::WheelToArrowKeys wheelKeys;
    qApp->installEventFilter(&wheelKeys);
    const auto turn = [&](int amount) {
        QWheelEvent wheel(QPointF(5, 5), tree->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, amount),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tree->viewport(), &wheel);
    };
    turn(-360);  // however far it turns, one node
    EXPECT_EQ(model.selected()->text(), "Прямоугольные");
    turn(120);
    EXPECT_EQ(model.selected()->text(), "Круглые");
    qApp->removeEventFilter(&wheelKeys);
}

TEST_F(ShellViewTest, EdgesAlignedPanelsStatusBarAndPassword)
{
    FormWindow w(s.form, ui);
    w.resize(940, 700);
    w.show();
    QCoreApplication::processEvents();
    QWidget* tree = w.widgetFor("TreeView1");
    QWidget* pages = w.widgetFor("PageControl1");
    QWidget* grid = w.widgetFor("glavtab");
    EXPECT_EQ(tree->width(), 200);
    EXPECT_EQ(tree->height(), 290);
    EXPECT_EQ(pages->x(), 200);
    EXPECT_GE(grid->mapTo(&w, QPoint(0, 0)).y(), tree->mapTo(&w, QPoint(0, 290)).y());

    // Without a visible tab the page control has no row of tabs.
    auto* tabs = qobject_cast<QTabWidget*>(pages);
    EXPECT_TRUE(tabs->tabBar()->isVisible());
    for (auto* page : s.form.pageControl("PageControl1").pages()) page->setTabVisible(false);
    EXPECT_FALSE(tabs->tabBar()->isVisible());

    auto panels = w.statusBar()->findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 3);
    s.form.get<StatusBar>("StatusBar1").setPanelText(2, "Ограничения: Выкл.");
    EXPECT_EQ(panels[2]->text(), "Ограничения: Выкл.");
    EXPECT_EQ(panels[0]->width(), 220);

    auto* password = qobject_cast<QLineEdit*>(w.widgetFor("sEdit1"));
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    auto* gauge = qobject_cast<QProgressBar*>(w.widgetFor("Gauge1"));
    EXPECT_EQ(gauge->maximum(), 100);  // a percentage: an idle gauge is never Qt's busy one
    auto& model = s.form.get<Gauge>("Gauge1");
    model.setMaxValue(4);
    model.setSuffix("% Добавление файлов. Ждите...");
    model.setProgress(1);
    EXPECT_EQ(gauge->text(), "25% Добавление файлов. Ждите...");
}

// Counts the events of one type that reach the objects it watches (a widget hidden, a layout asked for).
struct EventCounter : QObject {
    explicit EventCounter(QEvent::Type counted) : type(counted) {}
    QEvent::Type type;
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type) ++count;
        return false;
    }
};

TEST_F(ShellViewTest, WindowsFollowTheModelAndAModalOneWaitsUntilItHides)
{
    Form dialog("TForm13", "Доступ в программу");
    auto& ok = dialog.add<Button>("sButton1", nullptr);
    ok.onClick = [&] { dialog.setVisible(false); };
    FormWindow view(dialog, ui);
    view.followModel();
    EXPECT_FALSE(view.isVisible());
    dialog.setVisible(true);
    EXPECT_TRUE(view.isVisible());
    dialog.setEnabled(false);
    EXPECT_FALSE(view.isEnabled());
    dialog.setEnabled(true);
    // The close box asks the model: unset, the window hides.
    view.close();
    EXPECT_FALSE(dialog.visible());
    EXPECT_FALSE(view.isVisible());
    int asked = 0;
    dialog.onClose = [&] { ++asked; };
    dialog.setVisible(true);
    view.close();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(view.isVisible());

    // A window already on the screen stays there: hidden and at once shown again as modal, a window
    // manager still mapping it could leave it unmapped.
    EventCounter counter(QEvent::Hide);
    view.installEventFilter(&counter);
    // Answered from the window's own loop: nothing before it handles events, and the window, already
    // shown, shows nothing new to wait for.
    QMetaObject::invokeMethod(&view, [&] {
        EXPECT_TRUE(view.isVisible());
        ok.click();
    }, Qt::QueuedConnection);
    view.execModal();
    EXPECT_FALSE(dialog.visible());
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(counter.count, 1);  // once, when it closed
    view.removeEventFilter(&counter);
}

TEST_F(ShellViewTest, AModalWindowIsShownOnceAndModalFromItsFirstAppearance)
{
    // A window manager may lose a window that is hidden and shown again at once. The login shows its
    // window, modal from the start, before its loop runs; the send window comes to its loop hidden.
    for (const bool modalFromTheStart : {true, false}) {
        SCOPED_TRACE(modalFromTheStart ? "modal from the start" : "made modal by its loop");
        Form dialog("TForm13", "Доступ в программу");
        auto& ok = dialog.add<Button>("sButton1", nullptr);
        ok.onClick = [&] { dialog.setVisible(false); };
        FormWindow view(dialog, ui);
        if (modalFromTheStart) view.setWindowModality(Qt::ApplicationModal);
        view.followModel();
        EventCounter counter(QEvent::Hide);
        view.installEventFilter(&counter);
        int answered = 0;
        WhenShown answering([&](QWidget* w) {
            if (w != &view || answered++) return;
            EXPECT_EQ(QApplication::activeModalWidget(), &view);
            ok.click();
        });
        if (modalFromTheStart) dialog.setVisible(true);
        view.execModal();
        EXPECT_EQ(counter.count, 1);  // once, when it closed
        view.removeEventFilter(&counter);
    }
}

// The progress panel of the long commands, shown (before a question, as a document does), lies over the
// middle of the estimate grid and takes none of its room; it follows the grid when the window grows.
TEST_F(ShellViewTest, TheProgressPanelLiesOverTheMiddleOfTheGridWithoutPushingItDown)
{
    auto& progress = s.form.add<Panel>("sPanel27", nullptr);
    progress.setAlign(Align::Top);
    progress.setGeometry({0, 0, 400, 20});
    progress.setVisible(false);
    s.form.add<Gauge>("sGauge1", &progress).setAlign(Align::Client);
    auto& grid = s.form.get<StringGrid>("glavtab");
    grid.setColCount(5);
    grid.setColWidth(0, 30);
    FormWindow w(s.form, ui);
    gui::shapeMainWindow(w);
    w.resize(940, 700);
    w.show();
    QCoreApplication::processEvents();
    QWidget* gridView = w.widgetFor("glavtab");
    QWidget* panel = w.widgetFor("sPanel27");
    const QRect before = gridView->geometry();
    for (const QSize size : {QSize(940, 700), QSize(1200, 900)}) {
        SCOPED_TRACE(size.width());
        w.resize(size);
        progress.setVisible(true);
        QCoreApplication::processEvents();
        const QRect g = gridView->geometry();
        if (size.width() == 940) {
            EXPECT_EQ(g, before);
        }
        const int middle = static_cast<int>(std::nearbyint(g.height() / 2.0));
        const QRect placed(panel->mapTo(gridView->parentWidget(), QPoint(0, 0)), panel->size());
        EXPECT_EQ(placed, QRect(g.left() + 30 + 2 + 20, g.top() + middle, g.width() - 60 - 40, 20));
        progress.setVisible(false);
        QCoreApplication::processEvents();
    }
}

TEST_F(ShellViewTest, TheBandGrowsWithTheWindowAndTheWheelScrollsAPageThatDoesNotFit)
{
    // A page taller than the band.
    auto& page = s.form.get<TabSheet>("TabSheet5");
    for (int i = 0; i < 20; ++i) s.form.add<Edit>(QStringLiteral("Edit%1").arg(i), &page).setGeometry({10, 10 + 30 * i, 80, -1});
    FormWindow w(s.form, ui);
    w.setMinimumSize(940, 700);
    w.growWithWindow("UpperBand", 50);
    w.resize(940, 700);
    w.show();
    QApplication::setActiveWindow(&w);
    QCoreApplication::processEvents();
    QWidget* band = w.widgetFor("UpperBand");
    EXPECT_EQ(band->height(), 290);
    w.resize(1600, 1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(band->height(), 290 + 150);
    w.resize(940, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(band->height(), 290);

    // The wheel over the page scrolls it, and leaves the focus and its text alone.
    QWidget* edit = w.widgetFor("Edit1");
    auto* scroll = qobject_cast<QScrollArea*>(w.widgetFor("TabSheet5")->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);
    s.form.setFocus(s.form.control("Edit0"));
    gui::WheelToArrowKeys wheelKeys;
    qApp->installEventFilter(&wheelKeys);
    const auto turn = [&](int amount) {
        QWheelEvent wheel(QPointF(5, 5), edit->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, amount), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(edit, &wheel);
    };
    turn(-120);
    const int down = scroll->verticalScrollBar()->value();
    EXPECT_GT(down, 0);
    turn(120);
    EXPECT_LT(scroll->verticalScrollBar()->value(), down);
    qApp->removeEventFilter(&wheelKeys);

    // The focus brings a control out of sight into view.
    s.form.setFocus(s.form.control("Edit19"));
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QWidget* last = w.widgetFor("Edit19");
    EXPECT_TRUE(scroll->viewport()->rect().contains(QRect(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size())));
}


// The clock beside the pages changes its text twice a second: a text of the same size is shown without
// laying out the window (which measures every product page) or any panel around it; a longer one gets its room.
TEST_F(ShellViewTest, TheClockChangesItsTextWithoutLayingTheWindowOut)
{
    Form form("TKolvane", "Часы");
    auto& upper = form.add<Panel>("UpperBand", nullptr);
    upper.setAlign(Align::Top);
    upper.setGeometry({-1, -1, -1, 290});
    form.add<TreeView>("TreeView1", &upper).setAlign(Align::Left);
    auto& right = form.add<Panel>("PagesArea", &upper);
    right.setAlign(Align::Client);
    auto& strip = form.add<Panel>("sPanel69", &right);
    strip.setAlign(Align::Top);
    strip.setGeometry({-1, -1, -1, 20});
    auto& clock = form.add<Label>("sLabelFX2", &strip);
    clock.setAlign(Align::Left);
    auto& site = form.add<Label>("sWebLabel1", &strip);
    site.setAlign(Align::Right);
    site.setGeometry({-1, -1, 150, -1});
    site.setCaption("www.example.com");
    auto& pages = form.add<PageControl>("PageControl1", &right);
    pages.setAlign(Align::Client);
    form.add<TabSheet>("TabSheet31", &pages).setCaption("Приветсвие");
    form.add<StringGrid>("glavtab", nullptr).setAlign(Align::Client);
    const QString day = QStringLiteral("Сегодня: вторник 29 декабрь 2026г.  Время: 21:21:%1");
    clock.setCaption(day.arg(30));

    FormWindow w(form, ui);
    w.resize(940, 700);
    w.show();
    QCoreApplication::processEvents();
    auto* label = qobject_cast<QLabel*>(w.widgetFor("sLabelFX2"));
    ASSERT_NE(label, nullptr);
    EventCounter counter(QEvent::LayoutRequest);
    for (QWidget* around = label->parentWidget(); around; around = around->parentWidget()) around->installEventFilter(&counter);
    for (int second = 31; second < 40; ++second) {
        clock.setCaption(day.arg(second));
        QCoreApplication::processEvents();
        EXPECT_EQ(label->text(), day.arg(second));
    }
    EXPECT_EQ(counter.count, 0);

    clock.setCaption(QStringLiteral("Сегодня: понедельник 28 сентябрь 2026г.  Время: 21:21:40"));
    QCoreApplication::processEvents();
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_EQ(w.widgetFor("sWebLabel1")->geometry().right(), w.widgetFor("sPanel69")->width() - 1);
}

}  // namespace
