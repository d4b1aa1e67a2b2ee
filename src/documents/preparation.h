#pragma once

#include "forms/control.h"
#include "forms/status_bar.h"
#include "forms/string_grid.h"
#include "forms/ui.h"

#include <QDate>
#include <QString>
#include <functional>

// What every document command does around its output: the table checks, the progress panel, the
// copy of the estimate grid put aside, the blanking of hidden rows, the consolidation of equal
// lines, the document line texts, and the restore of the grid on every exit.
namespace documents {

// The progress panel `sPanel27` with its gauge `sGauge1` (a label that shows "NN" + suffix).
class ProgressPanel {
public:
    ProgressPanel(forms::Panel& panel, forms::Gauge& gauge) : m_panel(panel), m_gauge(gauge) {}

    // Places the panel over the middle of the grid, resets the gauge and shows the suffix.
    void show(const forms::StringGrid& grid, const QString& suffix);
    void hide() { m_panel.setVisible(false); }
    bool visible() const { return m_panel.visible(); }
    // A maximum below the position brings the position down; a position stays within 0..max.
    void setMaxValue(int max);
    void setProgress(int progress);
    void advance() { setProgress(m_progress + 1); }
    void setSuffix(const QString& suffix);
    int maxValue() const { return m_max; }
    int progress() const { return m_progress; }
    const QString& suffix() const { return m_suffix; }

private:
    void paint();
    forms::Panel& m_panel;
    forms::Gauge& m_gauge;
    int m_max = 0;
    int m_progress = 0;
    QString m_suffix = QStringLiteral("%");
};

enum class Consolidation { Off, ClassList, NonEmptyArticle };

// Whether a document may be made: false silently for an estimate without rows, and with
// "Удалите пустые строки!!!" for a visible row without a material code.
bool CheckTableForDocument(const forms::StringGrid& grid, forms::Ui& ui);
// "5 марта 2010 г."
QString DocumentDateText(const QDate& date);
// The output file name: the extension appended unless the name already ends in it (any case).
QString WithExtension(const QString& fileName, const QString& extension);
// The save dialog of a document: the file it writes, and asks about replacing, is the name chosen
// with the extension (WithExtension).
forms::FileDialog DocumentSaveDialog(const QString& filter, const QString& extension);

// Rows 1 on cleared and the row count set to 2: a work grid with no rows.
void EmptyGrid(forms::StringGrid& grid);
void CopyTableAside(const forms::StringGrid& glavtab, forms::StringGrid& copyTab);
void BlankHiddenRows(forms::StringGrid& glavtab);
// What makes rows one line: the article code alone where a line shows no price (the production order,
// the material reports), or the article code and the discount where it does (the order, the offers and
// invoices, the order blank, the column exports): a line's price per piece is that of one discount, so
// rows of another discount stay lines of their own, each with its own price and sum; so do catalogue
// lines of one item at another unit price or of another origin (the catalogue's price, or one typed).
enum class LineKey { Article, ArticleAndDiscount };
// What tells apart rows of one article code that are different products (the calculators know which cells
// an article is built from, and two products can share one): rows of one product made one way give equal
// keys; none: the article decides.
using ProductKey = std::function<QStringList(const forms::StringGrid& grid, int row)>;
// Everything of the row that decides whether it is one line with another under the key: rows are the same
// line when theirs are equal (article codes equal and one product, and discounts of one percentage, an
// empty one 0, and catalogue lines at one unit price of one origin). Empty for a row without an article
// code, which is a line of its own.
QStringList LineIdentity(const forms::StringGrid& grid, int row, LineKey key, const ProductKey& productKey);
// Merges later rows of the same line into the first one. With the class list only rows of the
// listed material classes absorb; with the non-empty article filter every row with an article code
// does. A row with an empty article code never takes part. A summed cell that is not a number throws
// util::ConversionError.
void ConsolidateLines(forms::StringGrid& glavtab, Consolidation filter, LineKey key = LineKey::Article,
                      const ProductKey& productKey = {});
void RestoreTableFromCopy(forms::StringGrid& glavtab, forms::StringGrid& copyTab, ProgressPanel& progress);

// The grid put aside while it lives: copied, hidden rows blanked and lines consolidated on
// construction; put back, the copy emptied and the progress panel hidden when it ends, however
// the command ends.
class PreparedTable {
public:
    PreparedTable(forms::StringGrid& glavtab, forms::StringGrid& copyTab, ProgressPanel& progress,
                  Consolidation filter, LineKey key, const ProductKey& productKey = {});
    ~PreparedTable();
    PreparedTable(const PreparedTable&) = delete;
    PreparedTable& operator=(const PreparedTable&) = delete;

private:
    forms::StringGrid& m_glavtab;
    forms::StringGrid& m_copyTab;
    ProgressPanel& m_progress;
};

// A row that a document lists: a name and a height above 2.
bool IsDocumentLine(const forms::StringGrid& grid, int row);
int DocumentLineCount(const forms::StringGrid& grid);
// "Name (500)-(300) Оцинк. 0,7 L=1250": the line text of the documents. The Word documents add the
// length whenever column 8 holds one; the workbooks only when the row has a product type code.
QString DocumentLineText(const forms::StringGrid& grid, int row, bool lengthNeedsProductType);

}  // namespace documents
