#pragma once

#include "office/package.h"

#include <QString>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace office {

// The first sheet of an OpenDocument spreadsheet made from a template (.ots or .ods), filled cell
// by cell and saved as an .ods file that LibreOffice opens as OpenDocument.
class OdsSheet {
public:
    static OdsSheet open(const QString& templatePath);  // throws office::Error when unreadable
    OdsSheet(OdsSheet&&) noexcept;
    OdsSheet& operator=(OdsSheet&&) noexcept;
    ~OdsSheet();

    void setText(int row, int column, const QString& text);  // zero-based; always a text cell
    QString text(int row, int column) const;
    void fitColumn(int column);  // optimal width for its texts
    // Every cell of the block gets a thin black line on all four sides.
    void frame(int left, int top, int right, int bottom);
    // Prints on A4, one page wide: scaled down to the page's width where the columns are wider, and
    // turned landscape where they are wider than an upright page. Written into the sheet's page
    // style when the sheet is saved.
    void printOnePageWide();
    // Writes the document (mimetype stored first, uncompressed; manifest; content; styles) through
    // a temporary file beside the target, so a failure leaves no partial file; throws office::Error.
    void saveAs(const QString& path);

    struct Cell {
        QString text;
        QString style;  // the template's cell style, kept while the cell is not framed
        bool framed = false;
    };

private:
    OdsSheet();

    Package m_package;
    std::map<std::pair<int, int>, Cell> m_cells;  // (row, column)
    std::vector<QString> m_columnStyles;          // the template's column styles, by column
    std::map<int, double> m_fittedWidths;         // centimetres, by column
    std::map<int, QString> m_rowStyles;           // the template's row styles, by row
    QString m_defaultColumnStyle;
    QString m_defaultRowStyle;
    bool m_onePageWide = false;
};

}  // namespace office
