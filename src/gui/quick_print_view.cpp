#include "gui/quick_print_view.h"

#include "documents/quick_print.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace gui {

namespace {

using namespace documents::quickprint;

// Text of the report in band pixels; the font's pixel size follows its point size at 96 pixels an inch.
QFont reportFont(int points, bool bold = false)
{
    QFont f(u"Arial"_s);
    f.setPixelSize(points * 96 / 72);
    f.setBold(bold);
    return f;
}

void field(QPainter& p, int left, int top, int width, int height, const QString& text, int flags = 0)
{
    p.drawText(QRect(left + 2, top, width - 4, height), Qt::AlignLeft | Qt::AlignVCenter | flags, text);
}

int fieldWidth(int index)
{
    const int count = static_cast<int>(std::size(kDetailLefts));
    return (index + 1 < count ? kDetailLefts[index + 1] : kBandWidth) - kDetailLefts[index];
}

// A detail band grows by the lines its name wraps to beyond the first, as the painter lays them out
// in the name field.
std::vector<int> lineHeights(const documents::QuickPrintReport& report, QPainter& p)
{
    p.setFont(reportFont(kFieldFontSize));
    const QRect box(kDetailLefts[kNameField] + 2, 0, fieldWidth(kNameField) - 4, 100000);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const int oneLine = p.boundingRect(box, flags, u"Ж"_s).height();
    std::vector<int> heights;
    heights.reserve(report.lines.size());
    for (const auto& line : report.lines) {
        const int wrapped = p.boundingRect(box, flags, line[kNameField]).height();
        heights.push_back(std::max(kDetailHeight, kDetailHeight + wrapped - oneLine));
    }
    return heights;
}

}  // namespace

std::vector<int> drawQuickPrint(const documents::QuickPrintReport& report, const QString& picture, QPrinter& printer)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&printer)) return {};
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = page.width() / kBandWidth;
    const int pageHeight = static_cast<int>(page.height() / scale);
    const QImage logo(picture);
    p.save();
    p.scale(scale, scale);
    const std::vector<int> heights = lineHeights(report, p);
    p.restore();
    const auto pages = documents::QuickPrintPages(heights);
    for (std::size_t k = 0; k < pages.size(); ++k) {
        if (k > 0) printer.newPage();
        p.save();
        p.scale(scale, scale);
        p.setPen(QPen(Qt::black, 1));
        // Page header: the file and the column titles.
        p.setFont(reportFont(10, true));
        field(p, 0, 0, kBandWidth, 20, u"Файл: "_s + report.fileName);
        p.setFont(reportFont(10, true));
        for (std::size_t t = 0; t < std::size(kTitles); ++t) {
            const int right = t + 1 < std::size(kTitles) ? kTitles[t + 1].left : kBandWidth;
            field(p, kTitles[t].left, kTitlesTop, right - kTitles[t].left, kHeaderHeight - kTitlesTop,
                  QString::fromUtf16(kTitles[t].text));
        }
        int y = kHeaderHeight;
        const documents::QuickPrintPage& pg = pages[k];
        for (int i = pg.firstLine; i < pg.firstLine + pg.lineCount; ++i) {
            const auto& line = report.lines[static_cast<std::size_t>(i)];
            const int height = heights[static_cast<std::size_t>(i)];
            p.drawRect(QRect(0, y, kBandWidth - 1, height));
            for (int f = 0; f < static_cast<int>(line.size()); ++f) {
                p.setFont(reportFont(f == kLengthField ? kLengthFontSize : kFieldFontSize));
                field(p, kDetailLefts[f], y, fieldWidth(f), height, line[static_cast<std::size_t>(f)],
                      f == kNameField ? int(Qt::TextWordWrap) : 0);
            }
            y += height;
        }
        if (pg.summary) {
            p.drawRect(QRect(0, y, kBandWidth - 1, kSummaryHeight));
            p.setFont(reportFont(10, true));
            field(p, kSummaryLabelLeft, y, 200, kSummaryHeight, u"Итого"_s);
            field(p, kAreaTotalLeft, y, kWeightTotalLeft - kAreaTotalLeft, kSummaryHeight, report.areaTotal);
            field(p, kWeightTotalLeft, y, kBandWidth - kWeightTotalLeft, kSummaryHeight, report.weightTotal);
        }
        // Page footer at the bottom of the page.
        const int top = pageHeight - kFooterHeight;
        const int half = kFooterHeight / 2;
        p.setFont(reportFont(9));
        field(p, kFooterTextLeft, top, 60, half, u"Сайт: "_s);
        field(p, kFooterValueLeft, top, kFooterPhoneLeft - kFooterValueLeft, half, report.site);
        field(p, kFooterTextLeft, top + half, 60, half, u"E-mail: "_s);
        field(p, kFooterValueLeft, top + half, kFooterPhoneLeft - kFooterValueLeft, half, report.email);
        field(p, kFooterPhoneLeft, top, kFooterPictureLeft - kFooterPhoneLeft, half, report.phone1);
        field(p, kFooterPhoneLeft, top + half, kFooterPictureLeft - kFooterPhoneLeft, half, report.phone2);
        if (!logo.isNull()) {
            const QImage scaled = logo.scaled(kPictureWidth, kPictureHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawImage(QPoint(kFooterPictureLeft + (kPictureWidth - scaled.width()) / 2,
                               top + (kPictureHeight - scaled.height()) / 2),
                        scaled);
        }
        p.restore();
    }
    p.end();
    return heights;
}

void previewQuickPrint(const documents::QuickPrintReport& report, const QString& picture, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(u"Быстрая печать"_s);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&report, &picture](QPrinter* target) { drawQuickPrint(report, picture, *target); });
    if (auto* view = dialog.findChild<QPrintPreviewWidget*>()) view->fitInView();
    dialog.setWindowState(Qt::WindowMaximized);
    dialog.exec();
}

}  // namespace gui
