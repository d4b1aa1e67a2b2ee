// The round flange calculator pressed again and again into a growing estimate, as the price lists
// and a long estimate do: the cost of a press must not grow with the rows already in the grid.
#include "bench_window.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// The round flange tab filled in (D 500, two pieces, material by diameter).
struct Estimate : BenchWindow {
    Estimate()
    {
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
    return runBenchmarks(argc, argv);
}
