// The database lookups of one calculator run: a ban check, the three price coefficients and a
// labour cost, on an embedded KofBase made from the scripts in a temporary Data folder: each a
// statement of its own, and the same from the price book with its test for changes once a press.
#include "db/databases.h"
#include "db/price_book.h"
#include "db/pricing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<db::Databases> dbs;

    Fixture()
    {
        const QDir source(QStringLiteral(STAVLO_DATA));
        QDir(dir.path()).mkpath(QStringLiteral("Data/sql"));
        for (const QString& f : QDir(source.filePath(QStringLiteral("sql"))).entryList({QStringLiteral("*.sql")})) {
            QFile::copy(source.filePath(QStringLiteral("sql/") + f), dir.filePath(QStringLiteral("Data/sql/") + f));
        }
        QFile::copy(source.filePath(QStringLiteral("dbconnect.inf")), dir.filePath(QStringLiteral("Data/dbconnect.inf")));
        dbs = std::make_unique<db::Databases>(dir.path() + QLatin1Char('/'));
        // A workshop's worth of ranges: 20 per table for each of 50 products.
        for (const char* table : {"KofAllIzd", "KofAllIzdNerg", "KofAllIzdStal"}) {
            dbs->exec(db::Base::KofBase, QStringLiteral("BEGIN"));
            for (int product = 1; product <= 50; ++product) {
                for (int r = 0; r < 20; ++r) {
                    dbs->exec(db::Base::KofBase,
                              QStringLiteral("INSERT INTO %1 (idIzd, RazmOt, RazmDo, KofStoim) VALUES (?, ?, ?, ?)")
                                  .arg(QLatin1String(table)),
                              {product, r * 100, r * 100 + 99, 1.0 + r / 100.0});
                }
            }
            dbs->exec(db::Base::KofBase, QStringLiteral("COMMIT"));
        }
    }
};

void CalculatorRunLookups(benchmark::State& state)
{
    Fixture f;
    db::Databases& dbs = *f.dbs;
    const QString product = QStringLiteral("36");
    const QString category = QStringLiteral("6");
    for (auto _ : state) {
        benchmark::DoNotOptimize(db::IsProductBanned(dbs, product));
        benchmark::DoNotOptimize(db::PriceCoefficient(dbs, product, 1250));
        benchmark::DoNotOptimize(db::StainlessPriceCoefficient(dbs, product, 1250));
        benchmark::DoNotOptimize(db::SteelPriceCoefficient(dbs, product, 1250));
        benchmark::DoNotOptimize(db::LabourCost(dbs, category, 1250, 1.75, 1.0));
    }
}
BENCHMARK(CalculatorRunLookups)->Unit(benchmark::kMicrosecond);

void CalculatorRunLookupsFromPriceBook(benchmark::State& state)
{
    Fixture f;
    db::PriceBook& book = f.dbs->priceBook();
    const QString product = QStringLiteral("36");
    const QString category = QStringLiteral("6");
    using enum db::PriceBook::Coefficients;
    for (auto _ : state) {
        book.recheck();
        benchmark::DoNotOptimize(book.isProductBanned(product));
        benchmark::DoNotOptimize(book.priceCoefficient(Galvanised, product, 1250));
        benchmark::DoNotOptimize(book.priceCoefficient(Stainless, product, 1250));
        benchmark::DoNotOptimize(book.priceCoefficient(Steel, product, 1250));
        benchmark::DoNotOptimize(book.labourCost(category, 1250, 1.75, 1.0));
    }
}
BENCHMARK(CalculatorRunLookupsFromPriceBook)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
