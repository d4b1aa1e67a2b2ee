// Saving and opening an estimate of 5,000 rows as a table file: the F2 save, the autosave and the
// open command all go through these two paths.
#include "estimate/estimate_grid.h"
#include "estimate/table_file.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 5000;

// Rows as the calculators write them: names, sizes and numbers in the columns they fill, and a
// hidden accessory row before every fourth main row.
void fillEstimate(forms::StringGrid& grid)
{
    estimate::setUpGrid(grid);
    grid.setRowCount(kRows + 2);
    for (int r = 1; r <= kRows; ++r) {
        const bool accessory = r % 4 == 0;
        grid.setCell(1, r, accessory ? QStringLiteral("Фланец 30 (шинка) 500x300")
                                     : QStringLiteral("Воздуховод прямоугольный 500x300 L=1250, оцинк. 0,7 мм"));
        grid.setCell(2, r, QStringLiteral("500x300"));
        grid.setCell(4, r, QStringLiteral("Оцинковка"));
        grid.setCell(5, r, QStringLiteral("0,7"));
        grid.setCell(6, r, QString::number(r % 17 + 1));
        grid.setCell(7, r, QStringLiteral("шт."));
        for (int c = 8; c <= 30; ++c) grid.setCell(c, r, QStringLiteral("%1,%2").arg(r % 1000).arg(c));
        grid.setCell(31, r, accessory ? QStringLiteral("99999") : QStringLiteral("10023"));
        grid.setCell(32, r, QStringLiteral("12010070"));
        for (int c = 55; c <= 83; c += 2) grid.setCell(c, r, QStringLiteral("1250"));
        grid.setCell(84, r, QStringLiteral("ВПР-500x300-1250-0,7"));
        grid.setRowHeight(r, accessory ? 0 : 24);
    }
}

void BM_SaveTableFile(benchmark::State& state)
{
    QTemporaryDir dir;
    forms::StringGrid grid(QStringLiteral("glavtab"));
    fillEstimate(grid);
    const QString path = dir.filePath(QStringLiteral("smeta.inf"));
    for (auto _ : state) estimate::SaveTableFile(grid, path);
    state.SetLabel("5000 rows");
}
BENCHMARK(BM_SaveTableFile)->Unit(benchmark::kMillisecond);

void BM_OpenTableFile(benchmark::State& state)
{
    QTemporaryDir dir;
    forms::StringGrid grid(QStringLiteral("glavtab"));
    fillEstimate(grid);
    const QString path = dir.filePath(QStringLiteral("smeta.inf"));
    estimate::SaveTableFile(grid, path);
    forms::StringGrid opened(QStringLiteral("glavtab"));
    estimate::setUpGrid(opened);
    for (auto _ : state) {
        estimate::LoadTableFile(opened, estimate::ReadTableFile(path, estimate::kColumnCount));
        benchmark::DoNotOptimize(opened.rowCount());
    }
    state.SetLabel("5000 rows");
}
BENCHMARK(BM_OpenTableFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
