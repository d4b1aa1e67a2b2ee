#include "gui/quick_print_view.h"

#include "documents/quick_print.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <algorithm>
#include <cmath>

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
    const QRect box(left + kFieldPadding, top, width - 2 * kFieldPadding, height);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | flags, text);
}

QFont fieldFont(int column)
{
    return reportFont(column == kLengthField ? kLengthFontSize : kFieldFontSize);
}

// How far a column's title and its total stand from the column's left edge.
int titleShift(int column)
{
    return column < kFieldCount ? kTitles[column].left - kDetailLefts[column] : 0;
}
constexpr int kAreaTotalShift = kAreaTotalLeft - kDetailLefts[kAreaField];
constexpr int kWeightTotalShift = kWeightTotalLeft - kDetailLefts[kWeightField];

// The width of a text as the painter lays it out in that font, band pixels, rounded up.
int textWidth(QPainter& p, const QFont& font, const QString& text)
{
    if (text.isEmpty()) return 0;
    p.setFont(font);
    const QRectF laid = p.boundingRect(QRectF(0, 0, 1e6, 1e4), Qt::AlignLeft | Qt::AlignTop, text);
    return static_cast<int>(std::ceil(laid.width()));
}

// Each column takes the room its widest text needs (its title, every line's field and, under the area
// and the weight, the totals) with the padding on both sides; the last one also keeps clear of the
// border drawn around the line. A column whose texts fit keeps its usual width. The name, which
// wraps, takes what is left; when that is less than its title needs, the widest columns give way to a
// common width, so that one long text (a length typed in words) is cut rather than pushing the other
// columns off the page.
std::array<int, kFieldCount + 1> columnEdges(const documents::QuickPrintReport& report, QPainter& p)
{
    std::array<int, kFieldCount> need{};
    const auto hold = [&](int column, const QFont& font, const QString& text, int beyond) {
        int& n = need[static_cast<size_t>(column)];
        n = std::max(n, textWidth(p, font, text) + 2 * kFieldPadding + beyond);
    };
    const QFont bold = reportFont(10, true);
    for (int c = 0; c < kFieldCount; ++c) {
        hold(c, bold, QString::fromUtf16(kTitles[c].text), titleShift(c) - titleShift(c + 1));
    }
    for (const auto& line : report.lines) {
        for (int c = 0; c < kFieldCount; ++c) {
            if (c != kNameField) hold(c, fieldFont(c), line[static_cast<size_t>(c)], 0);
        }
    }
    hold(kAreaField, bold, report.areaTotal, kAreaTotalShift - kWeightTotalShift);
    hold(kWeightField, bold, report.weightTotal, kWeightTotalShift);
    need.back() += 1;  // the border's line

    std::array<int, kFieldCount> width{};
    for (int c = 0; c < kFieldCount; ++c) {
        if (c == kNameField) continue;
        const int usual = (c + 1 < kFieldCount ? kDetailLefts[c + 1] : kBandWidth) - kDetailLefts[c];
        width[static_cast<size_t>(c)] = std::max(usual, need[static_cast<size_t>(c)]);
    }
    const auto within = [&width](int cap) {
        int sum = 0;
        for (int w : width) sum += std::min(w, cap);
        return sum;
    };
    const int room = kBandWidth - need[kNameField];
    if (within(kBandWidth) > room) {
        // The largest common width that leaves the name its room.
        int low = 0, high = kBandWidth;
        while (low < high) {
            const int cap = (low + high + 1) / 2;
            if (within(cap) <= room) {
                low = cap;
            } else {
                high = cap - 1;
            }
        }
        for (int& w : width) w = std::min(w, low);
    }
    width[kNameField] = kBandWidth - within(kBandWidth);

    std::array<int, kFieldCount + 1> edges{};
    for (size_t c = 0; c < width.size(); ++c) edges[c + 1] = edges[c] + width[c];
    return edges;
}

// A detail band grows by the lines its name wraps to beyond the first, as the painter lays them out
// in the name field.
std::vector<int> lineHeights(const documents::QuickPrintReport& report, const QuickPrintLayout& layout, QPainter& p)
{
    p.setFont(reportFont(kFieldFontSize));
    const QRect box(layout.left(kNameField) + kFieldPadding, 0, layout.width(kNameField) - 2 * kFieldPadding, 100000);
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

QuickPrintLayout drawQuickPrint(const documents::QuickPrintReport& report, const QString& picture, QPrinter& printer)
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
    QuickPrintLayout layout;
    layout.edges = columnEdges(report, p);
    layout.heights = lineHeights(report, layout, p);
    const std::vector<int>& heights = layout.heights;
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
        for (int t = 0; t < kFieldCount; ++t) {
            const int left = layout.left(t) + titleShift(t), right = layout.left(t + 1) + titleShift(t + 1);
            field(p, left, kTitlesTop, right - left, kHeaderHeight - kTitlesTop, QString::fromUtf16(kTitles[t].text));
        }
        int y = kHeaderHeight;
        const documents::QuickPrintPage& pg = pages[k];
        for (int i = pg.firstLine; i < pg.firstLine + pg.lineCount; ++i) {
            const auto& line = report.lines[static_cast<std::size_t>(i)];
            const int height = heights[static_cast<std::size_t>(i)];
            p.drawRect(QRect(0, y, kBandWidth - 1, height));
            for (int f = 0; f < kFieldCount; ++f) {
                p.setFont(fieldFont(f));
                field(p, layout.left(f), y, layout.width(f), height, line[static_cast<std::size_t>(f)],
                      f == kNameField ? int(Qt::TextWordWrap) : 0);
            }
            y += height;
        }
        if (pg.summary) {
            p.drawRect(QRect(0, y, kBandWidth - 1, kSummaryHeight));
            p.setFont(reportFont(10, true));
            field(p, kSummaryLabelLeft, y, 200, kSummaryHeight, u"Итого"_s);
            const int area = layout.left(kAreaField) + kAreaTotalShift;
            const int weight = layout.left(kWeightField) + kWeightTotalShift;
            field(p, area, y, weight - area, kSummaryHeight, report.areaTotal);
            field(p, weight, y, kBandWidth - weight, kSummaryHeight, report.weightTotal);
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
    return layout;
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
