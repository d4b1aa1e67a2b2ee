// The round flange calculator pressed again and again into a growing estimate, as the price lists
// and a long estimate do: the cost of a press must not grow with the rows already in the grid.
#include "app/main_window.h"
#include "calc/install.h"
#include "forms/scripted_ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// A main window with its calculators on a copy of the default Data folder, the round flange tab
// filled in (D 500, two pieces, material by diameter).
struct Estimate {
    QTemporaryDir dir;
    forms::ScriptedUi ui;
    std::unique_ptr<app::MainWindow> window;
    std::unique_ptr<calc::Calculators> calculators;

    Estimate()
    {
        const QDir source(QStringLiteral(STAVLO_DATA));
        const QDir target(dir.path());
        target.mkpath(QStringLiteral("Data/sql"));
        target.mkpath(QStringLiteral("Data/Temp"));
        for (const QString& f : QDir(source.filePath(QStringLiteral("sql"))).entryList({QStringLiteral("*.sql")})) {
            QFile::copy(source.filePath(QStringLiteral("sql/") + f), target.filePath(QStringLiteral("Data/sql/") + f));
        }
        for (const char* f : {"dbconnect.inf", "setkos.inf", "setzak.inf", "setset.inf", "setkof.inf", "SetPrays.inf"}) {
            QFile::copy(source.filePath(QLatin1String(f)), target.filePath(QStringLiteral("Data/") + QLatin1String(f)));
        }
        app::Session s;
        s.programFolder = dir.path() + QLatin1Char('/');
        s.accessMode = app::kFullMode;
        s.rightsLevel = true;
        window = std::make_unique<app::MainWindow>(ui, s);
        window->programFilesDir = dir.path() + QStringLiteral("/pf");
        calculators = calc::installCalculators(*window);
        window->firstShow();
        window->edit(QStringLiteral("sEdit13")).setText(QStringLiteral("500"));
        window->edit(QStringLiteral("sEdit14")).setText(QStringLiteral("2"));
    }
    void press() { window->button(QStringLiteral("sButton2")).click(); }
    int rows() const { return window->glavtab().rowCount() - 2; }
};

// Calculations per second with that many rows in the estimate before timing starts (the estimate
// grows by one row per calculation while it is timed).
void RoundFlangeIntoEstimate(benchmark::State& state)
{
    Estimate e;
    for (int i = 0; i < state.range(0); ++i) e.press();
    for (auto _ : state) e.press();
    state.SetItemsProcessed(state.iterations());
    state.counters["rows_at_end"] = e.rows();
}
BENCHMARK(RoundFlangeIntoEstimate)->Arg(0)->Arg(1500)->Arg(6000)->Unit(benchmark::kMicrosecond);

// A price list's worth of presses in one go: the time per row of the first and the last hundred.
void RoundFlange1500Presses(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        state.PauseTiming();
        Estimate e;
        state.ResumeTiming();
        double first = 0, last = 0;
        for (int i = 0; i < 1500; ++i) {
            const auto start = Clock::now();
            e.press();
            const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
            if (i < 100) first += us;
            if (i >= 1400) last += us;
        }
        state.counters["first_100_us_per_row"] = first / 100;
        state.counters["last_100_us_per_row"] = last / 100;
    }
}
BENCHMARK(RoundFlange1500Presses)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
