// The galvanised price list end to end (the batch made, the template opened, every size priced and
// written, the workbook saved) against the time its presses take alone. Aim: the whole under a second
// and within 1.5 times the presses.
#include "bench_window.h"
#include "office/workbook.h"
#include "pricelists/families.h"
#include "pricelists/generator.h"
#include "pricelists/price_list_run.h"
#include "workbench/batch_estimate.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

struct PriceLists : BenchWindow {
    PriceLists()
    {
        for (const char* f : {"PrOzin.xlsx", "PrOzinMagaz.xlsx"}) {
            QFile::copy(QStringLiteral(STAVLO_DATA "/") + QLatin1String(f), dir.path() + QStringLiteral("/Data/") + QLatin1String(f));
        }
        generator = pricelists::installPriceLists(*window);
        window->window(QStringLiteral("TForm7")).radio(QStringLiteral("RadioButton1")).setChecked(true);
    }
    std::unique_ptr<pricelists::Generator> generator;
};

PriceLists* lists = nullptr;

// The window's run after the save dialog: what a user waits for.
void GalvanisedListEndToEnd(benchmark::State& state)
{
    const QString output = lists->dir.path() + QStringLiteral("/прайс.xlsx");
    const pricelists::PriceKind& kind = pricelists::chosenKind(lists->window->window(QStringLiteral("TForm7")));
    for (auto _ : state) lists->generator->makePriceList(kind, output);
    if (lists->generator->savedFiles().isEmpty()) state.SkipWithError("no workbook saved");
}
BENCHMARK(GalvanisedListEndToEnd)->Unit(benchmark::kMillisecond)->MinTime(3);

// The same families on the same template: the whole and the part of it spent in the presses.
void GalvanisedListPressesAlone(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    double presses = 0, whole = 0;
    int count = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        app::BatchEstimate batch(*lists->window);
        batch.setLimitsOff(true);
        auto book = office::Workbook::open(lists->dir.path() + QStringLiteral("/Data/PrOzin.xlsx"));
        pricelists::PriceListRun run(batch, book, lists->window->window(QStringLiteral("TForm7")), QStringLiteral("15 декабря 2026"));
        for (auto family : {pricelists::priceRectangularProducts, pricelists::priceRoundDucts, pricelists::priceRoundFittings,
                            pricelists::priceRoundTeesBranchesTransitions, pricelists::priceInsertsSupportsFlanges}) {
            family(run);
        }
        book.saveAs(lists->dir.path() + QStringLiteral("/прайс2.xlsx"));
        whole += std::chrono::duration<double>(Clock::now() - start).count();
        presses += run.pressSeconds();
        count = run.presses();
        state.SetIterationTime(run.pressSeconds());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["presses"] = count;
    state.counters["whole_ms"] = 1000 * whole / n;
    state.counters["whole_over_presses"] = whole / presses;
}
BENCHMARK(GalvanisedListPressesAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    auto p = std::make_unique<PriceLists>();
    lists = p.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
