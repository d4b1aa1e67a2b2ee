// The recalculation of a long estimate: 2,000 product rows of every built family, each put back into
// its tab and its calculator pressed again; a row of it reopened in edit mode, near its start and near
// its end; and estimates of goods catalogue lines, recalculated and sent.
#include "admin/administration.h"
#include "bench_window.h"
#include "db/databases.h"
#include "estimate/estimate_grid.h"
#include "orders/orders.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

struct Estimate : BenchWindow {
    void set(const char* name, const char* value) const
    {
        forms::Control& c = window->control(QLatin1String(name));
        if (auto* e = dynamic_cast<forms::Edit*>(&c)) e->setText(QString::fromUtf8(value));
        if (auto* l = dynamic_cast<forms::ComboBox*>(&c)) l->userSelect(QByteArray(value).toInt());
    }

    // A product of one of the eleven calculators, in turn.
    void addProduct(int i) const
    {
        using Inputs = std::vector<std::pair<const char*, const char*>>;
        static const std::vector<std::pair<const char*, Inputs>> products{
            {"sButton2", {{"sEdit13", "400"}}},  {"sButton84", {{"sEdit525", "300"}}},
            {"sButton12", {{"sEdit88", "300"}}}, {"sButton5", {{"sEdit25", "300"}}},
            {"sButton43", {{"sEdit281", "300"}}}, {"sButton14", {{"sEdit92", "200"}}},
            {"sButton15", {{"sEdit107", "200"}}}, {"sButton1", {{"sEdit1", "300"}}},
            {"sButton3", {{"sEdit18", "250"}}},  {"Button42", {{"ComboBox49", "3"}}},
            {"Button43", {{"ComboBox51", "2"}}},
        };
        const auto& [button, inputs] = products[static_cast<std::size_t>(i) % products.size()];
        for (const auto& [name, value] : inputs) set(name, value);
        window->button(QLatin1String(button)).click();
    }
    // Products of the eleven calculators in turn until there are `rows`.
    void fill(int rows)
    {
        for (int i = 0; visibleRows() < rows; ++i) addProduct(i);
    }
    // A category of the goods catalogue (group 3: goods and services; 4: non-standard products) and an item of it.
    void addCategory(int id, int group) const
    {
        window->databases()->exec(db::Base::TovarBase,
                                  QStringLiteral("INSERT INTO SpisKateg (idKat, NaimKat, DopIdKat) VALUES (?, ?, ?)"),
                                  {id, QStringLiteral("Bench %1").arg(id), group});
    }
    void addItem(int id, int category) const
    {
        window->databases()->exec(
            db::Base::TovarBase,
            QStringLiteral("INSERT INTO AllSpisMatJob (idSpis, NaimSpis, StoimZaEdin, SebestZaEdin, KodMat, ArtikMat, idK, idEdIz)"
                           " VALUES (?, ?, ?, 800, 9001, ?, ?, 1)"),
            {id, QStringLiteral("Item %1").arg(id), 1000 + id % 1000, QStringLiteral("B-%1").arg(id), category});
    }
    // A line of the item written on the goods page, as a line of goods (kind 1) or a non-standard one (2).
    void addLine(int item, int kind) const
    {
        window->label(QStringLiteral("IdTovNizd")).setTag(kind);
        set("IdSpisTov", QByteArray::number(item).constData());
        set("sEdit534", "1000");
        set("sEdit533", "2");
        window->button(QStringLiteral("sButton87")).click();
    }
    int visibleRows() const
    {
        int n = 0;
        const auto& grid = window->glavtab();
        for (int r = 1; r < grid.rowCount() - 1; ++r) n += grid.rowHeight(r) > 1 ? 1 : 0;
        return n;
    }
};

void Recalculate2000Rows(benchmark::State& state)
{
    Estimate e;
    e.fill(2000);
    for (auto _ : state) e.window->menuItem(QStringLiteral("N34")).click();
    state.counters["rows"] = e.visibleRows();
    state.counters["messages"] = static_cast<double>(e.ui.messageLines().size());
}
BENCHMARK(Recalculate2000Rows)->Unit(benchmark::kMillisecond)->Iterations(3);

// Clicks in edit mode on two product rows of the same calculator in turn, so that every click reopens
// its row: the first two of the estimate, or the last two. A reopening must cost the same anywhere in it.
void Reopen(benchmark::State& state, bool nearEnd)
{
    Estimate e;
    e.fill(2000);
    forms::StringGrid& grid = e.window->glavtab();
    std::vector<int> flanges;  // the rows of the fill's first product, the round flange
    QString code;
    for (int r = 1; r < grid.rowCount() - 1; ++r) {
        if (grid.rowHeight(r) <= 1) continue;
        if (code.isEmpty()) code = grid.cell(estimate::col::ProductType, r);
        if (grid.cell(estimate::col::ProductType, r) == code) flanges.push_back(r);
    }
    const int a = nearEnd ? flanges[flanges.size() - 2] : flanges[0];
    const int b = nearEnd ? flanges[flanges.size() - 1] : flanges[1];
    e.ui.queue(QStringLiteral("ok"));
    e.window->menuItem(QStringLiteral("N41")).click();
    for (auto _ : state) {
        for (int row : {a, b}) forms::runCommand(e.ui, [&] { grid.setRow(row); });
    }
    state.counters["row"] = a;
    state.counters["messages"] = static_cast<double>(e.ui.messageLines().size());
}
BENCHMARK_CAPTURE(Reopen, AtTheStart, false)->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK_CAPTURE(Reopen, NearTheEnd, true)->Unit(benchmark::kMicrosecond)->Iterations(100);

// "Пересчитать" over 400 lines of the goods catalogue, items of a category of 500, each put back into the
// goods page (its lists show the line's item) and priced again.
void Recalculate400CatalogueLines(benchmark::State& state)
{
    Estimate e;
    e.addCategory(900, 3);
    for (int i = 0; i < 500; ++i) e.addItem(90000 + i, 900);
    for (int i = 0; i < 400; ++i) e.addLine(90000 + i % 500, 1);
    for (auto _ : state) e.window->menuItem(QStringLiteral("N34")).click();
    state.counters["rows"] = e.visibleRows();
    state.counters["messages"] = static_cast<double>(e.ui.messageLines().size());
}
BENCHMARK(Recalculate400CatalogueLines)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Пересчитать" over 2,000 rows, every other one a catalogue line whose category is not that of the line
// before: 8 items in 4 categories, two of goods and two of non-standard products. Only the last line
// decides what the goods page shows; the page is the program's, with its own handlers.
struct LinesChangingCategory : Estimate {
    std::unique_ptr<admin::Administration> administration = admin::installAdministration(*window);

    LinesChangingCategory()
    {
        for (int c = 0; c < 4; ++c) {
            addCategory(910 + c, c < 2 ? 3 : 4);
            for (int i = 0; i < 2; ++i) addItem(91000 + 10 * c + i, 910 + c);
        }
        for (int i = 0; visibleRows() < 2000; ++i) {
            addProduct(i);
            const int c = i % 4;
            addLine(91000 + 10 * c + (i / 4) % 2, c < 2 ? 1 : 2);
        }
    }
};

void Recalculate2000RowsOfLinesChangingCategory(benchmark::State& state)
{
    LinesChangingCategory e;
    for (auto _ : state) e.window->menuItem(QStringLiteral("N34")).click();
    const forms::StringGrid& grid = e.window->glavtab();
    int lines = 0;
    for (int r = 1; r < grid.rowCount() - 1; ++r) lines += grid.cell(estimate::col::Article, r).startsWith(u"B-") ? 1 : 0;
    state.counters["rows"] = e.visibleRows();
    state.counters["lines"] = lines;
    state.counters["messages"] = static_cast<double>(e.ui.messageLines().size());
}
BENCHMARK(Recalculate2000RowsOfLinesChangingCategory)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same estimate sent to the orders database by the first operator: the send merges its rows into lines,
// prices the lines and then the rows of each merged line alone, and writes the order.
void Send2000RowsOfLinesChangingCategory(benchmark::State& state)
{
    LinesChangingCategory e;
    orders::installOrders(*e.window, *e.calculators);
    e.window->showModal = [](forms::Form& f) {
        f.combo(QStringLiteral("sComboBox1")).setItemIndex(0);
        f.edit(QStringLiteral("PasEd")).setText(QStringLiteral("zakaz"));
        f.button(QStringLiteral("OKButton")).click();
    };
    for (auto _ : state) e.window->menuItem(QStringLiteral("N67")).click();
    state.counters["rows"] = e.visibleRows();
    state.counters["sent"] = static_cast<double>(e.ui.messageLines().count(QStringLiteral("information: Таблица отправлена в базу.")));
    state.counters["messages"] = static_cast<double>(e.ui.messageLines().size());
}
BENCHMARK(Send2000RowsOfLinesChangingCategory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
