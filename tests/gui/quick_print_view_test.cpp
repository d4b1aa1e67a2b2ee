#include "application.h"
#include "documents/quick_print.h"
#include "gui/quick_print_view.h"

#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

namespace qp = documents::quickprint;

// The report printed to a PDF file in the folder; the columns and line heights as drawn.
gui::QuickPrintLayout printToPdf(const documents::QuickPrintReport& report, const QTemporaryDir& dir)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(u"quick.pdf"_s));
    return gui::drawQuickPrint(report, QString(), printer);
}

// The width of a text in the printout's font of that size, band pixels.
double textWidth(const QString& text, int points, bool bold = false)
{
    QFont font(u"Arial"_s);
    font.setPixelSize(points * 96 / 72);
    font.setBold(bold);
    return QFontMetricsF(font).horizontalAdvance(text);
}

// Printed to a PDF file, a report of 70 lines takes three A4 landscape pages (34, 34, then 2 lines
// with the totals), as the page plan says.
TEST(QuickPrintView, PrintsThePlannedPagesOnA4Landscape)
{
    ensureApplication();
    documents::QuickPrintReport report;
    report.fileName = u"объект.inf"_s;
    for (int i = 1; i <= 70; ++i) {
        report.lines.push_back({QString::number(i), u"Ниппель"_s, u"Ф100"_s, {}, u"Оцинк."_s, u"0,5"_s, u"1 шт."_s,
                                u"100"_s, u"0,038"_s, u"0,123"_s});
    }
    report.areaTotal = u"2,66"_s;
    report.weightTotal = u"8,61"_s;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"quick.pdf"_s);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    gui::drawQuickPrint(report, QString(), printer);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_EQ(pdf.count("/Type /Page\n"), 3);
    EXPECT_EQ(static_cast<int>(documents::QuickPrintPages(70).size()), 3);
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 842"));  // wider than high
}

// A name longer than its field wraps, and its line grows to hold every wrapped line (QuickReport's
// stretching band), so that nothing of the name is cut; a short name keeps the line one text line
// high. The taller lines take more pages.
TEST(QuickPrintView, ALongNameWrapsAndItsLineGrowsToHoldIt)
{
    ensureApplication();
    const QString longName = u"Воздуховод прямоугольный с ребрами жесткости"_s;
    QFont font(u"Arial"_s);
    font.setPixelSize(documents::quickprint::kFieldFontSize * 96 / 72);
    const int nameWidth = documents::quickprint::kDetailLefts[2] - documents::quickprint::kDetailLefts[1];
    ASSERT_GT(QFontMetrics(font).horizontalAdvance(longName), nameWidth);  // it cannot stand on one line

    documents::QuickPrintReport report;
    for (int i = 1; i <= 40; ++i) {
        report.lines.push_back({QString::number(i), i == 1 ? u"Ниппель"_s : longName, u"500x300"_s, {}, u"Оцинк."_s,
                                u"0,7"_s, u"1 шт."_s, u"1250"_s, u"2,05"_s, u"11,3"_s});
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(u"quick.pdf"_s);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const std::vector<int> heights = gui::drawQuickPrint(report, QString(), printer).heights;

    ASSERT_EQ(heights.size(), 40u);
    EXPECT_EQ(heights[0], documents::quickprint::kDetailHeight);
    // Two text lines of 10 points: the second adds at least its own height.
    EXPECT_GE(heights[1], documents::quickprint::kDetailHeight + QFontMetrics(font).ascent());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto pages = documents::QuickPrintPages(heights);
    EXPECT_EQ(f.readAll().count("/Type /Page\n"), static_cast<qsizetype>(pages.size()));
    EXPECT_GT(pages.size(), documents::QuickPrintPages(40).size());
}

// Each column is as wide as its widest text with the padding on both sides, so that a quantity of
// "1250 шт." is not covered by the length beside it and a weight of 41043,750 keeps clear of the
// table's border; the name, which wraps, gives up the room. Texts that fit leave the columns where
// they have always been.
TEST(QuickPrintView, EachColumnHoldsItsWidestText)
{
    ensureApplication();
    const std::array<QString, qp::kFieldCount> ordinary = {u"1"_s, u"Ниппель"_s, u"Ф100"_s, {}, u"Оцинк."_s, u"0,5"_s,
                                              u"1 шт."_s, u"100"_s, u"0,038"_s, u"0,123"_s};
    const std::array<QString, qp::kFieldCount> large = {u"12"_s, u"Воздуховод прямоугольный"_s, u"1000x1000"_s, {}, u"Оцинк."_s,
                                           u"0,7"_s, u"1250 шт."_s, u"1250"_s, u"5312,5"_s, u"41043,750"_s};
    documents::QuickPrintReport report;
    report.lines = {ordinary};
    report.areaTotal = u"0,038"_s;
    report.weightTotal = u"0,123"_s;
    QTemporaryDir dir;
    const gui::QuickPrintLayout plain = printToPdf(report, dir);
    for (int f = 0; f < qp::kFieldCount; ++f) EXPECT_EQ(plain.left(f), qp::kDetailLefts[f]) << f;
    EXPECT_EQ(plain.left(qp::kFieldCount), qp::kBandWidth);

    report.lines.push_back(large);
    report.areaTotal = u"5312,538"_s;
    report.weightTotal = u"41043,873"_s;
    const gui::QuickPrintLayout laid = printToPdf(report, dir);
    EXPECT_EQ(laid.left(0), 0);
    EXPECT_EQ(laid.left(qp::kFieldCount), qp::kBandWidth);
    for (int f = 0; f < qp::kFieldCount; ++f) {
        if (f == qp::kNameField) continue;
        const int points = f == qp::kLengthField ? qp::kLengthFontSize : qp::kFieldFontSize;
        // The last column ends at the border drawn around the line, on its last pixel.
        const int room = laid.width(f) - 2 * qp::kFieldPadding - (f == qp::kWeightField ? 1 : 0);
        for (const auto& line : report.lines) EXPECT_GE(room, textWidth(line[static_cast<size_t>(f)], points)) << f;
    }
    EXPECT_LT(laid.width(qp::kNameField), plain.width(qp::kNameField));

    // A length typed as a whole sentence cannot have its width: it is cut, and the table stays on the
    // page with room for the name's title and every other text.
    report.lines.push_back(large);
    report.lines.back()[qp::kLengthField] = u"по месту, уточнить у монтажников на объекте перед раскроем "_s.repeated(4);
    const gui::QuickPrintLayout cut = printToPdf(report, dir);
    EXPECT_EQ(cut.left(qp::kFieldCount), qp::kBandWidth);
    EXPECT_GE(cut.width(qp::kNameField), textWidth(u"Наименование"_s, qp::kFieldFontSize, true) + 2 * qp::kFieldPadding);
    for (int f = 0; f < qp::kFieldCount; ++f) {
        if (f == qp::kNameField || f == qp::kLengthField) continue;
        EXPECT_GE(cut.width(f), laid.width(f)) << f;
    }
}

}  // namespace
