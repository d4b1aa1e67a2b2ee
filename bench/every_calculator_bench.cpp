// One press of every registered calculator with the inputs of the contract test, on the default
// Data folder: the time of a press and the database statements it runs, by family (the caption of
// the calculator's page). The estimate is emptied every few hundred presses, out of the timing, so
// that the figures are those of a press and not of a long estimate (calc_bench measures that).
#include "bench_window.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/editing/product_inputs.h"
#include "db/databases.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Presses : BenchWindow {
    void input(const QString& name, const QString& value) const
    {
        forms::Control& c = window->control(name);
        if (auto* e = dynamic_cast<forms::Edit*>(&c)) e->setText(value);
        if (auto* l = dynamic_cast<forms::ComboBox*>(&c)) l->userSelect(value.mid(1).toInt());
        if (auto* b = dynamic_cast<forms::CheckBox*>(&c)) b->setChecked(value == QStringLiteral("+"));
    }
    void emptyEstimate() const
    {
        window->glavtab().setRowCount(1);
        window->glavtab().setRowCount(2);
    }
    QString family(const calc::CalculatorDecl& decl) const
    {
        for (const calc::RestoreDecl* r : calculators->restores()) {
            if (r->calculator == &decl) return window->tabSheet(QString::fromUtf16(r->tab->page)).caption();
        }
        return QStringLiteral("?");
    }
};

Presses* presses = nullptr;

void OnePress(benchmark::State& state, const calc::CalculatorDecl* decl)
{
    Presses& p = *presses;
    const QString button = QString::fromUtf16(decl->button);
    for (const auto& [name, value] : editing::productInputs().value(button)) {
        p.input(name.str(), QString::fromUtf8(value));
    }
    forms::Button& b = p.window->button(button);
    forms::MenuItem& limitsOff = p.window->menuItem(QStringLiteral("N12"));
    p.emptyEstimate();
    p.ui.clearMessages();
    b.click();
    if (!p.ui.messageLines().isEmpty()) {
        // A few contract inputs lie below a seal's or a flange's least size: those are priced with the
        // limits off, as the price lists and the recalculation price them.
        limitsOff.setChecked(true);
        p.emptyEstimate();
        p.ui.clearMessages();
        b.click();
    }
    state.counters["limits_off"] = limitsOff.checked() ? 1 : 0;
    if (!p.ui.messageLines().isEmpty()) {
        limitsOff.setChecked(false);
        const std::string refusal = p.ui.messageLines().join(QLatin1Char(' ')).toStdString();
        state.SkipWithError(refusal.c_str());
        return;
    }
    const db::Databases& dbs = *p.window->databases();
    const std::uint64_t statements = dbs.statementsRun();
    std::int64_t n = 0;
    for (auto _ : state) {
        b.click();
        if (++n % 200 == 0) {
            state.PauseTiming();
            p.emptyEstimate();
            state.ResumeTiming();
        }
    }
    state.counters["statements"] = static_cast<double>(dbs.statementsRun() - statements) / static_cast<double>(n);
    limitsOff.setChecked(false);
}

// Prints each press as Google Benchmark does, then the median and the slowest press of each family
// and of all.
class Summary : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const std::string name = r.benchmark_name();
            m_times.push_back({name.substr(0, name.find('/')), r.GetAdjustedRealTime()});
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::vector<std::string> families;
        for (const auto& t : m_times) {
            if (std::find(families.begin(), families.end(), t.family) == families.end()) families.push_back(t.family);
        }
        std::printf("\n%-40s %6s %10s %10s\n", "family", "count", "median_us", "max_us");
        for (const std::string& f : families) print(f, [&](const Time& t) { return t.family == f; });
        print("all", [](const Time&) { return true; });
    }

private:
    struct Time {
        std::string family;
        double us;
    };
    template <class Pred>
    void print(const std::string& name, Pred pred) const
    {
        std::vector<double> us;
        for (const Time& t : m_times) {
            if (pred(t)) us.push_back(t.us);
        }
        if (us.empty()) return;
        std::sort(us.begin(), us.end());
        const std::size_t m = us.size() / 2;
        const double median = us.size() % 2 ? us[m] : (us[m - 1] + us[m]) / 2;
        std::printf("%-40s %6zu %10.1f %10.1f\n", name.c_str(), us.size(), median, us.back());
    }
    std::vector<Time> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    auto p = std::make_unique<Presses>();
    presses = p.get();
    // The catalogue line prices an item of the goods catalogue, of which the default data hold none.
    editing::addCatalogueItem(*p->window->databases());
    for (const calc::CalculatorDecl* decl : p->calculators->all()) {
        const std::string name = p->family(*decl).toStdString() + "/" + QString::fromUtf16(decl->button).toStdString();
        benchmark::RegisterBenchmark(name.c_str(), [decl](benchmark::State& s) { OnePress(s, decl); })->Unit(benchmark::kMicrosecond);
    }
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    benchmark::Shutdown();
    return 0;
}
