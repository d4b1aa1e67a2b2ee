#include "application.h"
#include "documents/quick_print.h"
#include "gui/quick_print_view.h"

#include <QFile>
#include <QFontMetrics>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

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
    const std::vector<int> heights = gui::drawQuickPrint(report, QString(), printer);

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

}  // namespace
