// Saving and opening an estimate as a table file: the F2 save, the autosave and the open command
// all go through these two paths. Each is measured beside a plain read of the same file's bytes
// (the ratio is the counter "x_plain_read") and beside a read of its lines as texts ("x_text_read"),
// and the open of a large estimate reports the memory it takes beside the file's size.
#include "estimate/estimate_grid.h"
#include "estimate/table_file.h"
#include "util/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Rows as the calculators write them: names, sizes and numbers in the columns they fill, and a
// hidden accessory row before every fourth main row.
void fillEstimate(forms::StringGrid& grid, int rows)
{
    estimate::setUpGrid(grid);
    grid.setRowCount(rows + 2);
    for (int r = 1; r <= rows; ++r) {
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

// The time of one plain read of the file's bytes, the best of a few.
double plainReadSeconds(const QString& path)
{
    double best = 1e9;
    for (int i = 0; i < 20; ++i) {
        const auto start = std::chrono::steady_clock::now();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        benchmark::DoNotOptimize(bytes.data());
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// The time of reading the same file as lines of text (split and decoded, nothing kept beyond the
// list of lines): what any reader of a line-per-cell format does at the least.
double textReadSeconds(const QString& path)
{
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const QStringList lines = util::readTextLines(path);
        benchmark::DoNotOptimize(lines.size());
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM").
long statusKb(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
    }
    return 0;
}

// Resets the peak resident size to the current one (Linux).
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Estimate {
    QTemporaryDir dir;
    QString path;
    forms::StringGrid grid{QStringLiteral("glavtab")};
    explicit Estimate(int rows) : path(dir.filePath(QStringLiteral("smeta.inf")))
    {
        fillEstimate(grid, rows);
        estimate::SaveTableFile(grid, path);
    }
};

// Runs one save or open per iteration, timed, and reports its time beside the two reads.
template <class Action>
void timedAgainstReads(benchmark::State& state, const QString& path, Action action)
{
    const double plain = plainReadSeconds(path);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        action();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double each = total / static_cast<double>(state.iterations());
    state.counters["x_plain_read"] = each / plain;
    state.counters["x_text_read"] = each / textReadSeconds(path);
    state.counters["plain_read_ms"] = plain * 1000;
    state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / 1e6;
}

void BM_SaveTableFile(benchmark::State& state)
{
    Estimate e(static_cast<int>(state.range(0)));
    timedAgainstReads(state, e.path, [&] { estimate::SaveTableFile(e.grid, e.path); });
}
BENCHMARK(BM_SaveTableFile)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_OpenTableFile(benchmark::State& state)
{
    Estimate e(static_cast<int>(state.range(0)));
    forms::StringGrid opened(QStringLiteral("glavtab"));
    estimate::setUpGrid(opened);
    timedAgainstReads(state, e.path, [&] {
        estimate::LoadTableFile(opened, estimate::ReadTableFile(e.path, estimate::kColumnCount));
        benchmark::DoNotOptimize(opened.rowCount());
    });
}
BENCHMARK(BM_OpenTableFile)->Arg(5000)->Unit(benchmark::kMillisecond);

// Memory of opening a large estimate into an empty grid, as the open command does: the peak while
// reading and what the opened grid keeps, both beside the file's size.
void BM_OpenLargeTableFileMemory(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.inf"));
    // Written by a child process, so that the memory of building it is not this process's to reuse.
    if (const pid_t child = fork(); child == 0) {
        forms::StringGrid grid(QStringLiteral("glavtab"));
        fillEstimate(grid, static_cast<int>(state.range(0)));
        estimate::SaveTableFile(grid, path);
        _exit(0);
    } else {
        waitpid(child, nullptr, 0);
    }
    const double fileMb = static_cast<double>(QFileInfo(path).size()) / 1e6;
    double peakMb = 0;
    double keptMb = 0;
    for (auto _ : state) {
        forms::StringGrid opened(QStringLiteral("glavtab"));
        estimate::setUpGrid(opened);
        const long before = statusKb("VmRSS");
        resetPeak();
        estimate::LoadTableFile(opened, estimate::ReadTableFile(path, estimate::kColumnCount));
        peakMb = static_cast<double>(statusKb("VmHWM") - before) / 1000;
        keptMb = static_cast<double>(statusKb("VmRSS") - before) / 1000;
        benchmark::DoNotOptimize(opened.rowCount());
    }
    state.counters["file_MB"] = fileMb;
    state.counters["peak_MB"] = peakMb;
    state.counters["kept_MB"] = keptMb;
    state.counters["peak_x_file"] = peakMb / fileMb;
}
BENCHMARK(BM_OpenLargeTableFileMemory)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
