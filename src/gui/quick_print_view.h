#pragma once

#include <QString>
#include <array>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace documents {
struct QuickPrintReport;
}

namespace gui {

// The quick printout's table as drawn, in band pixels.
struct QuickPrintLayout {
    std::array<int, 11> edges{};  // the left edge of each of the ten columns, then the right end of the last
    std::vector<int> heights;     // each line's detail band: a long name wraps and its band grows to hold it
    int left(int column) const { return edges[static_cast<size_t>(column)]; }
    int width(int column) const { return left(column + 1) - left(column); }
};

// Draws the quick printout on the printer's pages: A4 landscape, 10 mm margins, the bands scaled
// from their 1047-pixel width to the printable width. `picture` is the footer picture's file.
QuickPrintLayout drawQuickPrint(const documents::QuickPrintReport& report, const QString& picture, QPrinter& printer);

// The print preview, maximised and fitted to the page; the user prints from it (to a printer or,
// through the print dialog, to a PDF file).
void previewQuickPrint(const documents::QuickPrintReport& report, const QString& picture, QWidget* parent);

}  // namespace gui
