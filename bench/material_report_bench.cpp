// The material accounting report ("Таблица" > "Отчеты" > "Учет материалов") of an estimate of many
// different rectangular ducts, one line each: every line is a block of four rows copied from the
// template's block, so the workbook's block copy must not grow with the rows already written.
#include "bench_window.h"
#include "documents/documents.h"
#include "estimate/estimate_grid.h"

#include <benchmark/benchmark.h>

namespace {

namespace col = estimate::col;

struct ReportWindow : BenchWindow {
    std::unique_ptr<documents::Documents> docs;

    ReportWindow()
    {
        const QDir source(QStringLiteral(STAVLO_DATA));
        QFile::copy(source.filePath(QStringLiteral("ShablonZakaz.xlsx")), dir.filePath(QStringLiteral("Data/ShablonZakaz.xlsx")));
        docs = documents::installDocuments(*window);
    }

    // Ducts of galvanised sheet, each of its own size and so its own article.
    void fill(int lines)
    {
        forms::StringGrid& grid = window->glavtab();
        for (int i = 0; i < lines; ++i) {
            const int r = grid.rowCount() - 1;
            const QString a = QString::number(200 + 10 * (i % 100)), b = QString::number(100 + 10 * (i / 100));
            const std::pair<int, QString> cells[] = {
                {col::Name, QStringLiteral("Воздуховод")}, {col::Size1, a + QLatin1Char('x') + b},
                {col::Material, QStringLiteral("Оцинк.")}, {col::Thickness, QStringLiteral("0,5")},
                {col::Quantity, QStringLiteral("2")}, {col::Unit, QStringLiteral("шт.")},
                {col::Length, QStringLiteral("1250")}, {col::AreaTotal, QStringLiteral("1,5")},
                {col::AreaActual, QStringLiteral("1,75")}, {col::DiscountedTotal, QStringLiteral("300")},
                {col::Cost, QStringLiteral("100,5")}, {col::Labour, QStringLiteral("20,25")},
                {col::NetWeight, QStringLiteral("6,5")}, {col::ActualWeight, QStringLiteral("7")},
                {col::MaterialClass, QStringLiteral("1006")}, {col::ProductType, QStringLiteral("10023")},
                {col::MaterialCode, QStringLiteral("00002075")}, {41, QStringLiteral("1,5")},
                {col::Article, QStringLiteral("10023S") + a + QLatin1Char('x') + b},
            };
            for (const auto& [c, text] : cells) grid.setCell(c, r, text);
            grid.setRowHeight(r, 24);
            grid.setRowCount(r + 2);
        }
    }
};

void MaterialReport(benchmark::State& state)
{
    ReportWindow w;
    w.fill(static_cast<int>(state.range(0)));
    const QString file = w.dir.filePath(QStringLiteral("report"));
    for (auto _ : state) {
        // A file already there would make the save dialog ask about replacing it.
        state.PauseTiming();
        QFile::remove(file + QStringLiteral(".xlsx"));
        state.ResumeTiming();
        w.ui.queue(file);
        w.window->runCommand([&] { w.window->menuItem(QStringLiteral("N16")).onClick(); });
    }
    state.counters["files"] = static_cast<double>(w.docs->lastFiles().size());
    state.counters["messages"] = static_cast<double>(w.ui.messageLines().size());
}
BENCHMARK(MaterialReport)->Arg(400)->Arg(1600)->Arg(3200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
