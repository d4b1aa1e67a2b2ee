/*
 * Writes the ticked columns of the estimate to an Excel workbook or an OpenDocument spreadsheet.
 * PrintExport asks for the file and whether equal parts are merged, shows the progress panel and
 * hands over to toWorkbook or toSpreadsheet by file type. Both walk the rows of ExportedRows and
 * the boxes in order, where the box number is also the grid column and ticked columns close up
 * from the left. With merging, a PreparedTable holds the changed estimate while it is read and
 * must be released before the result is opened. SumColumns remembers where summable columns
 * landed, for the total row of the workbook.
 */
#include "documents/column_export.h"

#include "app/main_window.h"
#include "documents/documents.h"
#include "documents/graphic_appendix.h"
#include "documents/money_cells.h"
#include "documents/preparation.h"
#include "estimate/estimate_grid.h"
#include "office/ods_sheet.h"
#include "office/workbook.h"
#include "util/error.h"
#include "util/numbers.h"
#include "util/paths.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace documents {

namespace col = estimate::col;

namespace {

const QString kPreparing = u"% Подготовка данных, ждите..."_s;
const QString kCreating = u"% Создание отчета..."_s;
const QString kFailed = u"Ошибка при создании файла."_s;

QString letters(int column)
{
    return office::Workbook::columnLetters(column);
}

// Takes the column first, as in A4 for (1, 4), while the workbook's own setters take the row
// first.
QString cellRef(int column, int row)
{
    return letters(column) + QString::number(row);
}

void bold(office::CellFormat& f)
{
    f.bold = true;
}

void grid(office::CellFormat& f)
{
    f.left = f.right = f.top = f.bottom = true;
}

// The file the print export writes: the name chosen with the extension of the type picked beside it.
QString exportFileOf(const forms::SaveChoice& chosen)
{
    // The type counts the entries of the dialog's filter from 1, so 2 is the OpenOffice entry;
    // whatever else is picked gives .xlsx.
    return WithExtension(chosen.fileName, chosen.fileType == 2 ? u".ods"_s : u".xlsx"_s);
}

// The print export's workbook: the template's three header rows, the title row 4, the lines and
// the total row.
void toWorkbook(app::MainWindow& w, Documents& docs, const ColumnChoice& choice, const QString& output, bool merge)
{
    auto& ui = w.ui();
    auto& glavtab = w.glavtab();
    ProgressPanel& progress = docs.progress();
    // The template is opened before the estimate is merged or renumbered, so a missing one leaves
    // the grid as it was. The panel that PrintExport showed still has to be hidden.
    std::optional<office::Workbook> opened = OpenExportTemplate(w, u"TabPechat.xlsx"_s);
    if (!opened) {
        progress.hide();
        return;
    }
    office::Workbook& book = *opened;
    // Declared outside the try so that the handler can restore the estimate before the error
    // message appears.
    std::optional<PreparedTable> prepared;
    QStringList made;
    try {
        if (merge) prepared.emplace(glavtab, docs.copyTab(), progress, Consolidation::ClassList, LineKey::ArticleAndDiscount, w.productKey);
        // Runs after the merge, so the numbers count the merged lines. It writes into the estimate
        // grid itself, from which the cells are read below.
        RenumberLines(glavtab);
        progress.setSuffix(kCreating);

        // The grid columns that get a sum in the total row if they are ticked. Others, such as 15
        // with the price of one piece, get none.
        SumColumns sums{9, 10, 11, 13, 14, 16, 19, 23, 26, 27, 28, 29};
        // The row is raised before it is used, so the grid's title row lands on 4 and the lines
        // start at 5. With two lines they take rows 5 and 6, and the total takes 7.
        int row = 3, lastColumn = 0;
        for (int r : ExportedRows(glavtab)) {
            ++row;
            int column = 0;
            const bool line = r > 0;
            for (int n = 0; n < kChoiceBoxes; ++n) {
                if (!choice.ticked[static_cast<size_t>(n)]) continue;
                QString text = ExportedCell(glavtab, n, r);
                // Weights keep their comma here, because NumberOrText converts them to numbers
                // itself.
                const bool weight = n >= 27 && n <= 29;
                if (line && !weight) text.replace(u',', u'.');
                // The increment inside the call is what moves on to the next sheet column. With
                // boxes 1, 6 and 9 ticked, grid column 9 is noted as sheet column 3. The title row
                // is noted as well, so the places are known even without lines.
                sums.note(n, ++column);
                const QString at = letters(column);
                if (!line) {
                    book.setText(row, at, text);
                } else if (n == col::Length) {
                    // A length belongs to a product; a row of another kind leaves it empty.
                    const QString type = glavtab.cell(col::ProductType, r);
                    if (!type.isEmpty()) {
                        // The result is not used: the call is there to throw on a type that is no
                        // whole number, which ends the export before this length is written.
                        util::toInt(type);
                        book.setValue(row, at, text);
                    }
                } else if (weight) {
                    NumberOrText(book, row, at, text);
                } else {
                    book.setValue(row, at, text);
                }
            }
            lastColumn = column;
            progress.advance();
        }
        const int total = row + 1;
        WriteTotalLabel(book, total, sums, lastColumn, u"Итого"_s);
        WriteLineSums(book, total, sums, 5);
        ShowMoneyColumns(book, choice, 5, total);
        // With no box ticked lastColumn is 0, and there is no cell range to format.
        if (lastColumn > 0) {
            book.autofitColumns(1, lastColumn);
            book.changeFormat(cellRef(1, 1), cellRef(lastColumn, 1), bold);
            book.changeFormat(cellRef(1, 4), cellRef(lastColumn, total), grid);
        }
        book.setPrintTitleRows(1, 4);
        progress.advance();
        progress.hide();
        book.saveAs(output);
        // Listed as soon as it is saved, so that a failure in the appendix below still leaves the
        // finished workbook to be opened after the error message.
        made << output;
        if (choice.appendix) {
            // Made while the merged estimate is still in place, so the appendix works from the
            // same lines as the table.
            const QString file = MakeGraphicAppendix(glavtab, w.session().programFolder, output, progress, ui);
            if (!file.isEmpty()) made << file;
        }
    } catch (const util::Error&) {
        prepared.reset();
        progress.hide();
        ui.error(kFailed);
    }
    // The estimate is whole again before the user looks at what was made.
    prepared.reset();
    for (const QString& file : made) docs.openForUser(file);
}

// The print export's OpenDocument spreadsheet: the grid's texts as they stand, from A1, fitted and
// framed, printed one page wide. It is written only when it is whole.
void toSpreadsheet(app::MainWindow& w, Documents& docs, const ColumnChoice& choice, const QString& output, bool merge)
{
    auto& ui = w.ui();
    auto& glavtab = w.glavtab();
    ProgressPanel& progress = docs.progress();
    const QString& folder = w.session().programFolder;
    std::optional<office::OdsSheet> opened;
    try {
        opened.emplace(office::OdsSheet::open(util::resolvePath(folder, u"Data\\ShablonOO.ots"_s)));
    } catch (const office::Error&) {
        progress.hide();
        ui.information(u"Не найден файл шаблона.  "_s + folder + u"Data\\ShablonOO.ots"_s);
        return;
    }
    office::OdsSheet& sheet = *opened;
    QStringList made;
    {
        // The inner block ends the life of the prepared table, so the estimate is restored before
        // the sheet is saved and opened.
        std::optional<PreparedTable> prepared;
        try {
            if (merge) prepared.emplace(glavtab, docs.copyTab(), progress, Consolidation::ClassList, LineKey::ArticleAndDiscount, w.productKey);
            RenumberLines(glavtab);
            progress.setSuffix(kCreating);
            // Rows and columns count from 0 here, unlike in the workbook, so both start at -1 and
            // are raised before use; -1 left over at the end means that there is nothing to frame.
            int row = -1, lastColumn = -1;
            for (int r : ExportedRows(glavtab)) {
                ++row;
                int column = -1;
                for (int n = 0; n < kChoiceBoxes; ++n) {
                    if (choice.ticked[static_cast<size_t>(n)]) sheet.setText(row, ++column, ExportedCell(glavtab, n, r));
                }
                lastColumn = column;
                progress.advance();
            }
            for (int c = 0; c <= lastColumn; ++c) sheet.fitColumn(c);
            if (row >= 0 && lastColumn >= 0) sheet.frame(0, 0, lastColumn, row);
            sheet.printOnePageWide();
            progress.advance();
            if (choice.appendix) {
                // The appendix comes before the sheet is saved, so an error in it also leaves no
                // spreadsheet behind. In toWorkbook the order is the other way round.
                const QString file = MakeGraphicAppendix(glavtab, folder, output, progress, ui);
                if (!file.isEmpty()) made << file;
            }
        } catch (const util::Error&) {
            // Nothing is stored from a sheet that was not filled; the user reads why.
            prepared.reset();
            progress.hide();
            throw;
        }
    }
    progress.hide();
    sheet.saveAs(output);
    // Put in front so that the sheet is opened before its appendix.
    made.prepend(output);
    for (const QString& file : made) docs.openForUser(file);
}

}  // namespace

std::vector<int> ExportedRows(const forms::StringGrid& grid)
{
    std::vector<int> rows;
    // Row 0 is the title row and is tested like the others. The last grid row is left out: with a
    // rowCount of 5, rows 0 to 3 are looked at.
    for (int r = 0; r <= grid.rowCount() - 2; ++r) {
        if (IsDocumentLine(grid, r)) rows.push_back(r);
    }
    return rows;
}

void RenumberLines(forms::StringGrid& grid)
{
    int number = 0;
    for (int r = 1; r <= grid.rowCount() - 2; ++r) {
        // A height of 1 or less marks a row that is not counted, as does an empty name. Such rows
        // keep whatever number they hold, and the lines around them are numbered without a gap.
        if (grid.rowHeight(r) > 1 && !grid.cell(col::Name, r).isEmpty()) grid.setCell(col::Number, r, QString::number(++number));
    }
}

// Columns that are not candidates are ignored. A repeated call for another row stores the same
// place again, so calling it for each row does no harm.
void SumColumns::note(int gridColumn, int sheetColumn)
{
    if (std::find(m_candidates.begin(), m_candidates.end(), gridColumn) != m_candidates.end())
        m_landed[gridColumn] = sheetColumn;
}

// Sheet columns count from 1, so 0 is free to mean that no summable column was ticked.
int SumColumns::leftmost() const
{
    int least = 0;
    for (const auto& [gridColumn, sheetColumn] : m_landed) {
        if (least == 0 || sheetColumn < least) least = sheetColumn;
    }
    return least;
}

void WriteTotalLabel(office::Workbook& book, int row, const SumColumns& sums, int lastColumn, const QString& label)
{
    const int first = sums.leftmost();
    if (first == 1) {
        // No column is left of the sums: the label stands beside the table.
        book.setText(row, letters(lastColumn + 1), label);
    } else {
        // The label fills the columns left of the first sum: with sums from column 4 it spans A to
        // C, and with sums from column 2 it takes A unmerged. Without sums it spans the whole
        // table, or A when there are no columns.
        const int end = first == 0 ? std::max(lastColumn, 1) : first - 1;
        if (end > 1) book.merge(cellRef(1, row) + u':' + cellRef(end, row));
        book.setText(row, u"A"_s, label);
    }
    if (lastColumn > 0) book.changeFormat(cellRef(1, row), cellRef(lastColumn, row), bold);
}

void WriteLineSums(office::Workbook& book, int row, const SumColumns& sums, int firstLine)
{
    for (const auto& [gridColumn, sheetColumn] : sums.landed()) {
        const QString at = letters(sheetColumn);
        // With lines from 5 and the total in row 8, column H gets SUM(H5:H7). Without lines the
        // total is in row 5 itself, and the range H5:H4 would take in its own cell, so a plain 0
        // is written instead.
        if (row - 1 >= firstLine) {
            book.setFormula(row, at, u"SUM("_s + at + QString::number(firstLine) + u':' + at + QString::number(row - 1) + u')');
        } else {
            book.setNumber(row, at, 0);
        }
    }
}

// Row 0 holds the column titles, which must not go through KopecksText even in a money column.
QString ExportedCell(const forms::StringGrid& grid, int column, int row)
{
    return row > 0 && IsMoneyColumn(column) ? KopecksText(grid.cell(column, row)) : grid.cell(column, row);
}

void ShowMoneyColumns(office::Workbook& book, const ColumnChoice& choice, int firstLine, int lastRow)
{
    int column = 0;
    for (int n = 0; n < kChoiceBoxes; ++n) {
        if (!choice.ticked[static_cast<size_t>(n)]) continue;
        // Counts ticked columns just as toWorkbook does; if the two differed, the format would
        // land on the wrong columns. The total row is part of the range, so the sums are shown in
        // kopecks too.
        ++column;
        if (IsMoneyColumn(n) && lastRow >= firstLine) ShowKopecks(book, cellRef(column, firstLine), cellRef(column, lastRow));
    }
}

void NumberOrText(office::Workbook& book, int row, const QString& column, const QString& text)
{
    // A weight that is no number is written as it stands, so one odd cell does not end the whole
    // export.
    try {
        book.setNumber(row, column, util::toFloat(text));
    } catch (const util::ConversionError&) {
        book.setText(row, column, text);
    }
}

// The user has already been told when this returns nullopt, so the caller has no message of its
// own to show.
std::optional<office::Workbook> OpenExportTemplate(app::MainWindow& w, const QString& name)
{
    const QString& folder = w.session().programFolder;
    try {
        return office::Workbook::open(util::resolvePath(folder, u"Data\\"_s + name));
    } catch (const office::Error&) {
        w.ui().information(u"Не найден файл шаблона.  "_s + folder + u"Data\\"_s + name);
        return std::nullopt;
    }
}

void PrintExport(app::MainWindow& w, Documents& docs, const ColumnChoice& choice)
{
    auto& ui = w.ui();
    auto& glavtab = w.glavtab();
    const auto chosen = ui.saveFileAndType({{}, u"Excel|*.xlsx|OpenOffice.Calc|*.ods"_s, {}, {}, {}, exportFileOf});
    if (!chosen) return;
    const bool merge = ui.question(u"Сложить одинаковые детали?"_s) == forms::Yes;
    ProgressPanel& progress = docs.progress();
    progress.show(glavtab, kPreparing);
    // Counted before any merging, title row included. Three exported rows give 4 steps, one for
    // each row and one for finishing; the appendix adds as many again as there are rows, which
    // makes 7.
    const int count = static_cast<int>(ExportedRows(glavtab).size());
    progress.setMaxValue(choice.appendix ? 2 * count + 1 : count + 1);
    // The file type picked in the dialog decides, whatever the name holds ("Смета 15.01.26").
    const QString output = exportFileOf(*chosen);
    if (chosen->fileType == 2) toSpreadsheet(w, docs, choice, output, merge);
    else toWorkbook(w, docs, choice, output, merge);
}

}  // namespace documents
