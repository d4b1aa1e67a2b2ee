// A Word document's table filled line by line, as the offers, invoices and the graphic appendix fill
// theirs: a row added and its cells written for each of 400, 1,600 and 3,200 lines, then saved. Finding
// a row must not cost more in a longer table.
#include "office/word_document.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void FillTable(benchmark::State& state)
{
    QTemporaryDir dir;
    const int lines = static_cast<int>(state.range(0));
    for (auto _ : state) {
        office::WordDocument doc = office::WordDocument::open(QStringLiteral(STAVLO_DATA "/Schet.docx"));
        for (int k = 1; k < lines; ++k) doc.addRow(3);
        for (int k = 1; k <= lines; ++k) {
            for (int c = 1; c <= 6; ++c) doc.setCellText(3, k + 1, c, QStringLiteral("Воздуховод %1").arg(k));
        }
        doc.saveAs(dir.filePath(QStringLiteral("offer.docx")));
    }
}
BENCHMARK(FillTable)->Arg(400)->Arg(1600)->Arg(3200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
