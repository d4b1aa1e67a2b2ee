/*
 * Writes the ticked columns of the estimate grid into a workbook made from a template, with totals
 * below and, on request, a graphic appendix. The file name is asked first, then whether equal
 * lines are merged; merging works on the grid itself, with the original put aside in a
 * PreparedTable. Each exported row then fills one sheet row, followed by totals and formatting.
 * Files are collected as they are made and opened only after the grid has been restored.
 */
#include "documents/price_analysis.h"

#include "app/main_window.h"
#include "documents/column_export.h"
#include "documents/documents.h"
#include "documents/graphic_appendix.h"
#include "documents/preparation.h"
#include "estimate/estimate_grid.h"
#include "office/workbook.h"
#include "util/error.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace documents {

namespace col = estimate::col;

namespace {

QString letters(int column)
{
    return office::Workbook::columnLetters(column);
}

QString cellRef(int column, int row)
{
    return letters(column) + QString::number(row);
}

// A product column: its formula multiplies the quantity by the unit figure of the same row when
// all three boxes are ticked.
struct Product {
    int column;  // the product's grid column
    int factor;  // the unit figure's grid column
    bool on;
};

}  // namespace

void PriceAnalysis(app::MainWindow& w, Documents& docs, const ColumnChoice& choice)
{
    auto& ui = w.ui();
    auto& glavtab = w.glavtab();
    const auto chosen = ui.saveFileName(DocumentSaveDialog(u"Excel|*.xlsx"_s, u".xlsx"_s));
    if (!chosen) return;
    // Each entry is on only if the quantity, the unit figure and the product are all ticked, so a
    // formula cannot refer to a column that is not in the sheet.
    const Product products[] = {
        {col::AreaTotal, col::AreaOne, choice.all({6, 12, 13})},
        {col::TotalPrice, col::UnitPrice, choice.all({6, 15, 16})},
        {col::NetTotal, col::NetUnit, choice.all({6, 20, 21})},
    };
    ProgressPanel& progress = docs.progress();
    progress.show(glavtab, u"% Подготовка данных, ждите..."_s);
    const bool merge = ui.question(u"Сложить одинаковые детали?"_s) == forms::Yes;
    const int count = static_cast<int>(ExportedRows(glavtab).size());
    // One step for each exported row and one for finishing the workbook; the appendix gets as many
    // steps again as there are rows. Ten rows give 11, or 21 with the appendix.
    progress.setMaxValue(choice.appendix ? 2 * count + 1 : count + 1);
    const QString output = WithExtension(*chosen, u".xlsx"_s);
    std::optional<office::Workbook> opened = OpenExportTemplate(w, u"AnalisPrays.xlsx"_s);
    // The grid has not been touched yet, so hiding the panel is all there is to undo.
    if (!opened) {
        progress.hide();
        return;
    }
    office::Workbook& book = *opened;
    // Declared outside the try so that the handler and the normal end can both restore the grid
    // early. An exception of another type restores it through the destructor.
    std::optional<PreparedTable> prepared;
    QStringList made;
    try {
        if (merge) prepared.emplace(glavtab, docs.copyTab(), progress, Consolidation::ClassList, LineKey::ArticleAndDiscount, w.productKey);
        RenumberLines(glavtab);
        progress.setSuffix(u"% Создание отчета..."_s);
        // The sheet's name and paper are the program's, whatever a workshop made of the template.
        book.setSheetName(u"Таблица из Marvek"_s);

        SumColumns sums{9, 10, 11, 13, 14, 16, 19, 20, 21, 22, 23, 26, 27, 28, 29};
        int row = 0, lastColumn = 0;
        for (int r : ExportedRows(glavtab)) {
            ++row;
            int column = 0;
            const bool line = r > 0;
            std::map<int, QString> factors;  // the cells of columns 6, 12, 15 and 20 of this row
            for (int n = 0; n < kChoiceBoxes; ++n) {
                if (!choice.ticked[static_cast<size_t>(n)]) continue;
                // A box number is also its grid column, except box 30, which stands for the
                // article.
                const int source = n == 30 ? col::Article : n;
                QString text = !line && n == 30 ? u"Артикул"_s : ExportedCell(glavtab, source, r);
                const bool weight = n >= 27 && n <= 29;
                // A figure such as "1,5" goes on as "1.5"; the weights keep their comma and are
                // written by NumberOrText.
                if (line && !weight) text.replace(u',', u'.');
                // Counts ticked boxes, so the sheet has no gaps. It must advance before any
                // continue below, or the later cells of a row with a skipped cell would slip to
                // the left.
                const QString at = letters(++column);
                // Boxes are walked in ascending order, so these references exist before the
                // product needs them. With only 6, 12 and 13 ticked, row 2 gets A2*B2 in column C.
                if (n == 6 || n == 12 || n == 15 || n == 20) factors[n] = cellRef(column, row);
                sums.note(n, column);
                if (!line) {
                    book.setText(row, at, text);
                    book.autofitColumn(at);
                    if (choice.wrapTitles) {
                        book.changeFormat(cellRef(column, row), cellRef(column, row), [](office::CellFormat& f) { f.wrap = true; });
                    }
                    continue;
                }
                const Product* product = nullptr;
                for (const Product& p : products) {
                    if (p.column == n) product = &p;
                }
                const QString type = glavtab.cell(col::ProductType, r);
                if (n == col::Length) {
                    if (!type.isEmpty()) book.setValue(row, at, text);
                } else if (product) {
                    // The totals of a product: a row of another kind leaves them empty.
                    if (type.isEmpty()) continue;
                    util::toInt(type);
                    if (product->on) book.setFormula(row, at, factors[6] + u'*' + factors[product->factor]);
                    else book.setValue(row, at, text);
                } else if (weight) {
                    NumberOrText(book, row, at, text);
                } else {
                    book.setValue(row, at, text);
                }
            }
            lastColumn = column;
            progress.advance();
        }
        // The title is sheet row 1 and the lines start at row 2, hence the 2 passed below. A title
        // and nine lines put the totals in row 11 and the discount label in row 12.
        const int total = row + 1;
        WriteTotalLabel(book, total, sums, lastColumn, u"Итого"_s);
        WriteLineSums(book, total, sums, 2);
        ShowMoneyColumns(book, choice, 2, total);
        book.autofitColumns(1, lastColumn);
        // With no box ticked lastColumn stays 0, which names no sheet column, so the range formats
        // are skipped.
        if (lastColumn > 0) book.changeFormat(cellRef(1, 1), cellRef(lastColumn, 1), [](office::CellFormat& f) { f.bold = true; });
        WriteTotalLabel(book, total + 1, sums, lastColumn, u"Итого со скидкой"_s);
        if (lastColumn > 0) {
            book.changeFormat(cellRef(1, 1), cellRef(lastColumn, total + 1), [](office::CellFormat& f) {
                f.left = f.right = f.top = f.bottom = true;
            });
        }
        book.setPrintTitleRows(1, 1);
        book.setPaperSize(9);  // A4
        progress.advance();
        progress.hide();
        book.saveAs(output);
        // Added once saveAs has returned, so the loop at the end opens no workbook whose saving
        // failed.
        made << output;
        if (choice.appendix) {
            // Runs while the prepared grid is still in place, so the appendix is made from the
            // same merged lines as the workbook.
            const QString file = MakeGraphicAppendix(glavtab, w.session().programFolder, output, progress, ui);
            if (!file.isEmpty()) made << file;
        }
    } catch (const util::Error&) {
        // The estimate is put back and the user learns that no workbook was made.
        prepared.reset();
        progress.hide();
        ui.error(u"Ошибка при создании файла."_s);
    }
    // The estimate is whole again before the user looks at what was made.
    prepared.reset();
    for (const QString& file : made) docs.openForUser(file);
}

}  // namespace documents
