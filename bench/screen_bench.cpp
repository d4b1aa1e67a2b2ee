// The commands that go over a long estimate row by row, with the main window on a screen (an offscreen
// one, 1024 x 768, with the widgets the program builds) and headless beside them, at 600 and 1,600
// rectangular ducts (see pressed_estimate.h): "Пересчитать" with the duct page shown and with the goods
// page, "Отправить в базу" (also of a mixed order of 1,600 and 3,200 lines), edit mode's reopening of a
// row, the column export with its lines merged, and the opening of a table file of the estimate. The
// time is the main thread's CPU time, the event loop's pass after the command included (the grid shown
// again, the window repainted).
// "pageMeasures" is how many times, for each command, the main window's layouts measured its product
// pages anew: every relayout of the window does it, and it is the costly part of one. "messages" is
// what the command told.
// Beside them: the program's start up to its login window (its windows and their views, as main()
// makes them), with "listViews", how many of its lists made their drop-down list; and the memory the
// program holds after a table file of 3,200 lines is opened and "Пересчитать" is run five times.
#include "app/main_menus.h"
#include "app/shell.h"
#include "forms/tree_view.h"
#include "gui/form_window.h"
#include "gui/main_window_view.h"
#include "gui/skins.h"
#include "gui/window_flags.h"
#include "main/program.h"
#include "pressed_estimate.h"
#include "test_support/page_measures.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The program's style (as its main() sets it), wrapped in the counter once.
PageMeasures& style()
{
    static PageMeasures* counting = [] {
        gui::applySkin(app::kLightSkin);
        auto* s = new PageMeasures(QApplication::style());
        QApplication::setStyle(s);
        return s;
    }();
    return *counting;
}

// What a command left for the event loop: the grids it changed, the layouts and the paint.
void settle()
{
    QCoreApplication::processEvents();
}

// The main window on the screen as the program shows it.
struct MainView {
    gui::FormWindow view;

    explicit MainView(PressedEstimate& e) : view(*e.window, e.ui)
    {
        gui::shapeMainWindow(view);
        view.followModel();
        if (!view.isVisible()) view.show();
        style().pages = view.widgetFor(QStringLiteral("PageControl1"));
        settle();
    }
    ~MainView() { style().pages = nullptr; }
};

void choose(PressedEstimate& e, const char* item)
{
    e.window->runCommand([&] { e.window->menuItem(QLatin1String(item)).click(); });
}

// Shows a page by its node of the product tree, chosen anew as a user does.
void showPage(PressedEstimate& e, const QString& node)
{
    forms::TreeView& tree = app::productTree(*e.window);
    forms::TreeNode* wanted = tree.find(node);
    forms::runCommand(e.ui, [&] {
        if (tree.selected() == wanted) tree.select(tree.find(QStringLiteral("Воздуховоды > Круглые")));
        tree.select(wanted);
    });
}

const QString kDuctPage = QStringLiteral("Воздуховоды > Прямоугольные");
const QString kGoodsPage = QStringLiteral("Товары\\услуги");

struct Command {
    // Before the runs, before each run (not timed), the run, after the runs.
    std::function<void(PressedEstimate&)> setUp, prepare, run, tearDown;
    // The estimate of the benchmark's count of ducts or lines.
    PressedEstimate& (*estimate)(int) = PressedEstimate::ofDucts;
};

void Screen(benchmark::State& state, const Command& c)
{
    PressedEstimate& e = c.estimate(static_cast<int>(state.range(0)));
    // The autosave would write in the middle of a timed command; headless it never runs.
    e.window->timer(QStringLiteral("Timer1")).setEnabled(false);
    style();  // before the first widget
    std::unique_ptr<MainView> screen;
    if (state.range(1)) screen = std::make_unique<MainView>(e);
    if (c.setUp) c.setUp(e);
    settle();
    long long measures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        e.ui.clearMessages();
        e.ui.clearAnswers();
        if (c.prepare) c.prepare(e);
        settle();
        const long long before = style().count;
        state.ResumeTiming();
        c.run(e);
        settle();
        measures += style().count - before;
    }
    if (c.tearDown) c.tearDown(e);
    state.counters["pageMeasures"] = benchmark::Counter(static_cast<double>(measures), benchmark::Counter::kAvgIterations);
    state.counters["messages"] = static_cast<double>(e.ui.messageLines().size());
    state.counters["unanswered"] = static_cast<double>(e.ui.pendingAnswers().size());
    if (!e.ui.messageLines().isEmpty()) state.SetLabel(e.ui.messageLines().constLast().left(60).toStdString());
}

Command recalculation(const QString& page)
{
    return {{}, [page](PressedEstimate& e) { showPage(e, page); }, [](PressedEstimate& e) { choose(e, "N34"); }, {}};
}

Command send(const QString& page, PressedEstimate& (*estimate)(int) = PressedEstimate::ofDucts)
{
    return {[page](PressedEstimate& e) { showPage(e, page); }, {}, [](PressedEstimate& e) { choose(e, "N67"); }, {}, estimate};
}

// In edit mode, clicks on the last two ducts in turn: each click reopens its row in the duct page.
Command reopening()
{
    auto rows = std::make_shared<std::vector<int>>();
    return {[rows](PressedEstimate& e) {
                showPage(e, kDuctPage);
                const forms::StringGrid& grid = e.window->glavtab();
                rows->clear();
                for (int r = grid.rowCount() - 2; r > 0 && rows->size() < 2; --r) {
                    if (grid.rowHeight(r) > 1) rows->push_back(r);
                }
                e.ui.queue(QStringLiteral("ok"));
                choose(e, "N41");
            },
            {},
            [rows](PressedEstimate& e) {
                for (int row : *rows) forms::runCommand(e.ui, [&] { e.window->glavtab().setRow(row); });
            },
            [](PressedEstimate& e) { choose(e, "N41"); }};
}

// "Отправить в Excel" with «Сложить одинаковые детали?» answered Yes: the lines are merged in the grid
// and the grid is put back.
Command mergedExport()
{
    return {[](PressedEstimate& e) { showPage(e, kDuctPage); },
            [](PressedEstimate& e) {
                const QString file = e.dir.filePath(QStringLiteral("merged"));
                QFile::remove(file + QStringLiteral(".xlsx"));
                e.ui.queue(file);
                e.ui.queue(QStringLiteral("yes"));
            },
            [](PressedEstimate& e) { e.exportColumns(app::kLimitedMode); },
            {}};
}

// "Открыть таблицу из файла" of the estimate saved as it stands; the estimate it replaces is not saved.
Command opening()
{
    const auto file = [](PressedEstimate& e) { return e.dir.filePath(QStringLiteral("estimate.inf")); };
    return {[file](PressedEstimate& e) {
                showPage(e, kDuctPage);
                if (QFile::exists(file(e))) return;
                e.window->tableFileName.clear();
                e.ui.queue(file(e));
                choose(e, "N77");
            },
            [file](PressedEstimate& e) {
                e.ui.queue(QStringLiteral("no"));
                e.ui.queue(file(e));
            },
            [](PressedEstimate& e) { choose(e, "N18"); },
            {}};
}

// Each command headless and on the screen, on estimates of 600 and 1,600 ducts, or of 1,600 and 3,200
// lines of a mixed order.
void ducts(benchmark::internal::Benchmark* b)
{
    b->ArgsProduct({{600, 1600}, {0, 1}})->ArgNames({"ducts", "screen"});
}
void orderLines(benchmark::internal::Benchmark* b)
{
    b->ArgsProduct({{1600, 3200}, {0, 1}})->ArgNames({"lines", "screen"});
}

#define ON_SCREEN(name, command, estimates, iterations) \
    BENCHMARK_CAPTURE(Screen, name, command)->Apply(estimates)->Unit(benchmark::kMillisecond)->Iterations(iterations)

ON_SCREEN(RecalculateOnDuctPage, recalculation(kDuctPage), ducts, 2);
ON_SCREEN(RecalculateOnGoodsPage, recalculation(kGoodsPage), ducts, 2);
ON_SCREEN(SendToBase, send(kDuctPage), ducts, 2);
// The order's last line is a goods line: its page is the one shown when the order is sent.
ON_SCREEN(SendOrderToBase, send(kGoodsPage, [](int lines) -> PressedEstimate& { return PressedEstimate::of(lines); }), orderLines, 1);
ON_SCREEN(ReopenInEditMode, reopening(), ducts, 10);
ON_SCREEN(ExportMergingLines, mergedExport(), ducts, 2);
ON_SCREEN(OpenTableFile, opening(), ducts, 2);

// The windows the program makes before its login window: the main window with everything the program
// installs on it, and a view of it and of each further window, as main() makes them.
struct ProgramStart {
    app::MainWindow window;
    program::Installed installed;
    gui::FormWindow mainView;
    std::vector<std::unique_ptr<gui::FormWindow>> views;

    ProgramStart(forms::Ui& ui, app::Session& session)
        : window(ui, session), installed(program::installProgram(window)), mainView(window, ui)
    {
        gui::shapeMainWindow(mainView);
        std::vector<forms::Form*> further = window.furtherWindows();
        further.push_back(&window.window(QStringLiteral("sCalculator1")));
        for (forms::Form* form : further) {
            auto view = std::make_unique<gui::FormWindow>(*form, ui);
            view->setWindowFlags(gui::windowFlagsOf(*form));
            view->followModel();
            views.push_back(std::move(view));
        }
        mainView.followModel();
    }

    // How many lists there are, and how many of them have made their drop-down list.
    std::pair<int, int> lists() const
    {
        int all = 0, built = 0;
        const auto count = [&](const QWidget& w) {
            for (const QComboBox* c : w.findChildren<QComboBox*>()) {
                ++all;
                if (c->findChild<QAbstractItemView*>()) ++built;
            }
        };
        count(mainView);
        for (const auto& v : views) count(*v);
        return {all, built};
    }
};

// The start on a Data folder of its own, its databases made by a first start before the runs. Its
// instructions are counted with callgrind's --toggle-collect='*ProgramStart::ProgramStart*'.
void StartUp(benchmark::State& state)
{
    QTemporaryDir dir;
    copyFolder(QStringLiteral(STAVLO_DATA), dir.filePath(QStringLiteral("Data")));
    forms::ScriptedUi ui;
    app::Session session;
    session.programFolder = dir.path() + QLatin1Char('/');
    session.accessMode = app::kFullMode;
    style();
    std::make_unique<ProgramStart>(ui, session).reset();
    std::pair<int, int> lists;
    for (auto _ : state) {
        auto start = std::make_unique<ProgramStart>(ui, session);
        lists = start->lists();
        state.PauseTiming();
        start.reset();
        state.ResumeTiming();
    }
    state.counters["lists"] = lists.first;
    state.counters["listViews"] = lists.second;
    state.counters["messages"] = static_cast<double>(ui.messageLines().size());
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond)->Iterations(3);

// The program's resident memory in megabytes, as Linux tells it (0 elsewhere).
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1000;
    }
    return 0;
}

// A table file of 3,200 lines (the mixed order) opened with the main window on the screen, and
// "Пересчитать" five times: "opened" is the memory held after the opening, "recalculatedN" after the
// Nth run, "growth" what the five runs added. What the view keeps must not grow with the runs.
void MemoryOfRecalculations(benchmark::State& state)
{
    PressedEstimate& e = PressedEstimate::of(3200);
    e.window->timer(QStringLiteral("Timer1")).setEnabled(false);
    style();
    const QString file = e.dir.filePath(QStringLiteral("memory.inf"));
    e.window->tableFileName.clear();
    e.ui.queue(file);
    choose(e, "N77");
    MainView screen(e);
    for (auto _ : state) {
        e.ui.queue(QStringLiteral("no"));
        e.ui.queue(file);
        choose(e, "N18");
        settle();
        const double opened = residentMegabytes();
        state.counters["opened"] = opened;
        for (int run = 1; run <= 5; ++run) {
            choose(e, "N34");
            settle();
            state.counters["recalculated" + std::to_string(run)] = residentMegabytes();
        }
        state.counters["growth"] = residentMegabytes() - opened;
    }
    state.counters["messages"] = static_cast<double>(e.ui.messageLines().size());
}
BENCHMARK(MemoryOfRecalculations)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    // An offscreen screen of 1024 x 768, unless the run names a platform.
    QTemporaryDir config;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        QFile screen(config.filePath(QStringLiteral("screen.json")));
        if (screen.open(QIODevice::WriteOnly)) {
            screen.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96}]})");
            screen.close();
        }
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    }
    return runBenchmarks<QApplication>(argc, argv, PressedEstimate::forgetAll);
}
