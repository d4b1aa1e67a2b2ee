// Every document of "Таблица" > "Отчеты", the exports and the send of a large order made by pressing the
// calculators (see pressed_estimate.h), at 400, 1,600 and 3,200 lines, and those that merge lines of a
// goods-heavy one of 3,200: each must grow with its lines, never with their square. The estimate is
// pressed once for each size; only the command is timed.
#include "pressed_estimate.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>

#include <functional>

namespace {

struct Command {
    const char* item;
    // The file the save dialog is given (with the extension the command appends), or none.
    const char* file = nullptr;
    const char* extension = "";
    // The answers after the file: questions asked on the way.
    QStringList answers;
    bool appendix = false;
    // Runs the command in place of clicking the item.
    std::function<void(PressedEstimate&)> run;
};

void Run(benchmark::State& state, const Command& c, PressedEstimate::Mix mix)
{
    PressedEstimate& e = PressedEstimate::of(static_cast<int>(state.range(0)), mix);
    e.appendix = c.appendix;
    const QString base = e.dir.filePath(QStringLiteral("out/"));
    QDir().mkpath(base);
    QStringList made;
    for (auto _ : state) {
        // A file already there would make the save dialog ask about replacing it.
        state.PauseTiming();
        for (const QString& f : made) QFile::remove(f);
        e.ui.clearMessages();
        e.ui.clearAnswers();
        if (c.file) e.ui.queue(base + QString::fromUtf8(c.file));
        for (const QString& a : c.answers) e.ui.queue(a);
        e.window->tableFileName.clear();
        const qsizetype from = e.docs->lastFiles().size();
        state.ResumeTiming();
        if (c.run) c.run(e);
        else e.window->runCommand([&] { e.window->menuItem(QLatin1String(c.item)).onClick(); });
        state.PauseTiming();
        made = e.docs->lastFiles().mid(from);
        if (c.file) made << base + QString::fromUtf8(c.file) + QLatin1String(c.extension);
        state.ResumeTiming();
    }
    // What the last run wrote and told, to see that the command ran through.
    state.counters["files"] = static_cast<double>(e.docs->lastFiles().isEmpty() ? 0 : made.size() - (c.file ? 1 : 0));
    state.counters["lines"] = documents::DocumentLineCount(e.window->glavtab());
    state.counters["messages"] = static_cast<double>(e.ui.messageLines().size());
    state.counters["unanswered"] = static_cast<double>(e.ui.pendingAnswers().size());
    if (!e.ui.messageLines().isEmpty()) state.SetLabel(e.ui.messageLines().constLast().left(60).toStdString());
    // To compare the files of two builds: DOCUMENTS_BENCH_KEEP names a folder that gets a copy of them.
    if (const QString keep = qEnvironmentVariable("DOCUMENTS_BENCH_KEEP"); !keep.isEmpty()) {
        QDir().mkpath(keep);
        const QString prefix = keep + QLatin1Char('/') + (mix == PressedEstimate::Mix::HalfGoods ? QStringLiteral("goods") : QString())
                               + QString::number(state.range(0)) + QLatin1Char('-');
        for (const QString& f : made) {
            if (!QFile::exists(f)) continue;
            QFile::remove(prefix + QFileInfo(f).fileName());
            QFile::copy(f, prefix + QFileInfo(f).fileName());
        }
        // The last order sent: its lines as the orders file holds them, and its table file.
        const QDir orders(e.dir.filePath(QStringLiteral("Data/zakaz")));
        const QFileInfoList sent = orders.entryInfoList(QDir::Files, QDir::Time);
        if (!sent.isEmpty()) {
            QFile::remove(prefix + QStringLiteral("order-file"));
            QFile::copy(sent.front().filePath(), prefix + QStringLiteral("order-file"));
            QSqlQuery q = e.window->databases()->exec(
                db::Base::ViDuvo, QStringLiteral("SELECT idProduct, Kol, Stoimost FROM lkZakProd WHERE idZakaz = "
                                                 "(SELECT MAX(id) FROM stZakaz) ORDER BY id"));
            QFile lines(prefix + QStringLiteral("order-lines.txt"));
            if (lines.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                while (q.next()) lines.write((q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString() + QLatin1Char(' ') + q.value(2).toString() + QLatin1Char('\n')).toUtf8());
            }
        }
    }
}

// The export window ("Отправить в Excel"): the column export in the limited mode, the price analysis in
// the full one.
std::function<void(PressedEstimate&)> columnWindow(const QString& mode)
{
    return [mode](PressedEstimate& e) { e.exportColumns(mode); };
}

Command command(const char* item, const char* file = nullptr, const char* extension = "", QStringList answers = {},
                bool appendix = false, std::function<void(PressedEstimate&)> run = {})
{
    return {item, file, extension, std::move(answers), appendix, std::move(run)};
}

void Documents(benchmark::State& state, const Command& c)
{
    Run(state, c, PressedEstimate::Mix::Standard);
}

// Half the lines goods lines of one item, at typed prices that two in a row share: every line of the
// item shares its article, and a document must still not compare each with every other.
void HalfGoods(benchmark::State& state, const Command& c)
{
    Run(state, c, PressedEstimate::Mix::HalfGoods);
}

#define DOCUMENT(name, ...)                                                                                     \
    BENCHMARK_CAPTURE(Documents, name, command(__VA_ARGS__))->Arg(400)->Arg(1600)->Arg(3200)->Unit(benchmark::kMillisecond) \
        ->Iterations(2)

DOCUMENT(ProductionOrder, "N75", "order", ".xlsx");
DOCUMENT(OfferToOrganisation, "N59", "offer", ".docx");
DOCUMENT(OfferWithGraphicAppendix, "N59", "offer2", ".docx", {}, true);
DOCUMENT(InvoiceToOrganisation, "N57", "invoice", ".docx");
DOCUMENT(OfferFromSoleTrader, "N73", "offerIP", ".docx");
DOCUMENT(InvoiceFromSoleTrader, "N72", "invoiceIP", ".docx");
DOCUMENT(MaterialReport, "N16", "materials", ".xlsx");
DOCUMENT(ShiftReport, "G1", "shift", ".xlsx");
DOCUMENT(DetailedMaterialReport, "N25", "detailed", ".xlsx");
DOCUMENT(OrderBlank, "N30", "blank", ".xlsx");
DOCUMENT(ColumnExportToExcel, "N37", "columns", ".xlsx", {QStringLiteral("no")}, false, columnWindow(app::kLimitedMode));
DOCUMENT(ColumnExportToCalc, "N37", "columns.ods", "", {QStringLiteral("no")}, false, columnWindow(app::kLimitedMode));
DOCUMENT(PriceAnalysis, "N37", "analysis", ".xlsx", {QStringLiteral("no")}, false, columnWindow(app::kFullMode));
DOCUMENT(QuickPrint, "N45", nullptr, "", {QStringLiteral("no")});
DOCUMENT(QuickPrintWithGraphicAppendix, "N45", nullptr, "", {QStringLiteral("yes")});
DOCUMENT(SaveTable, "N77", "table.inf", "");
DOCUMENT(Export1C, "N1C1", "1c", ".xlsx");
DOCUMENT(SendToBase, "N67");

#define HALF_GOODS(name, ...) \
    BENCHMARK_CAPTURE(HalfGoods, name, command(__VA_ARGS__))->Arg(3200)->Unit(benchmark::kMillisecond)->Iterations(2)

HALF_GOODS(ProductionOrder, "N75", "order", ".xlsx");
HALF_GOODS(OfferToOrganisation, "N59", "offer", ".docx");
HALF_GOODS(InvoiceToOrganisation, "N57", "invoice", ".docx");
HALF_GOODS(MaterialReport, "N16", "materials", ".xlsx");
HALF_GOODS(ColumnExportToExcel, "N37", "columns", ".xlsx", {QStringLiteral("yes")}, false, columnWindow(app::kLimitedMode));
HALF_GOODS(SendToBase, "N67");

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, PressedEstimate::forgetAll);
}
