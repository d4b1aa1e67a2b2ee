#include "application.h"
#include "documents/quick_print.h"
#include "gui/quick_print_view.h"

#include <QFile>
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

}  // namespace
