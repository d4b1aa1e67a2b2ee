#pragma once

#include <QString>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace documents {
struct QuickPrintReport;
}

namespace gui {

// Draws the quick printout on the printer's pages: A4 landscape, 10 mm margins, the bands scaled
// from their 1047-pixel width to the printable width. `picture` is the footer picture's file.
// Returns the height of every line's detail band as drawn, in band pixels: a long name wraps and its
// band grows to hold it.
std::vector<int> drawQuickPrint(const documents::QuickPrintReport& report, const QString& picture, QPrinter& printer);

// The print preview, maximised and fitted to the page; the user prints from it (to a printer or,
// through the print dialog, to a PDF file).
void previewQuickPrint(const documents::QuickPrintReport& report, const QString& picture, QWidget* parent);

}  // namespace gui
