#pragma once

#include "documents/column_choice.h"

#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace app {
class MainWindow;
}

namespace forms {
class StringGrid;
}

namespace office {
class Workbook;
}

// The column exports of the estimate: the print export of the limited mode (a workbook or an
// OpenDocument spreadsheet) and, in price_analysis.h, the analysis workbook of the full mode.
namespace documents {

class Documents;

// The rows a column export writes, in grid order: the title row 0 and every row up to RowCount-2
// with a name and a height above 2.
std::vector<int> ExportedRows(const forms::StringGrid& grid);
// Lines 1 to RowCount-2 with a name and a height above 1 are numbered 1, 2, 3 ... in column 0.
void RenumberLines(forms::StringGrid& grid);

// The sheet columns the ticked sum columns landed in, by grid column.
class SumColumns {
public:
    explicit SumColumns(std::initializer_list<int> gridColumns) : m_candidates(gridColumns) {}
    void note(int gridColumn, int sheetColumn);
    // The leftmost remembered sheet column; 0 when no sum column was exported.
    int leftmost() const;
    const std::map<int, int>& landed() const { return m_landed; }

private:
    std::vector<int> m_candidates;
    std::map<int, int> m_landed;
};

// The label of a total row ("Итого"): merged from A to the column left of the leftmost sum column,
// across the whole table when there is no sum column, and beside the table when the first column
// is itself a sum column. Sets the row bold from A to the last column.
void WriteTotalLabel(office::Workbook& book, int row, const SumColumns& sums, int lastColumn, const QString& label);
// The sums of the lines from firstLine to the row above, each in its column (0 when there are no lines):
// the title and the template's header above the lines are never summed.
void WriteLineSums(office::Workbook& book, int row, const SumColumns& sums, int firstLine);
// The text a column export writes for a grid cell: a line's money in kopecks, anything else as the
// grid shows it.
QString ExportedCell(const forms::StringGrid& grid, int column, int row);
// The money columns among the ticked ones show their two decimals from the first line's row to lastRow
// (the total's).
void ShowMoneyColumns(office::Workbook& book, const ColumnChoice& choice, int firstLine, int lastRow);
// A weight cell: the grid text as a number read with the decimal comma, else the text unchanged.
void NumberOrText(office::Workbook& book, int row, const QString& column, const QString& text);

// Opens a template workbook under Data; when it cannot be opened the user is told which.
std::optional<office::Workbook> OpenExportTemplate(app::MainWindow& w, const QString& name);

// The print export (`TForm9.sButton1Click` in the limited mode): the save dialog decides between
// the workbook and the OpenDocument spreadsheet.
void PrintExport(app::MainWindow& w, Documents& docs, const ColumnChoice& choice);

}  // namespace documents
