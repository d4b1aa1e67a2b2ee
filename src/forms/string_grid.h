#pragma once

#include "forms/control.h"
#include "forms/ui.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace forms {

// A grid of text cells with row heights and column widths. Cells are addressed (column, row).
class StringGrid : public Control {
public:
    explicit StringGrid(QString name);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // New rows are empty with the default height; rows past the new count are dropped.
    void setRowCount(int count);
    int colCount() const { return m_colCount; }
    void setColCount(int count);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int n);
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int n);

    // A cell outside the grid reads as empty; writing one is a program fault (util::Error).
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);
    const QStringList& rowCells(int row) const;
    void setRowCells(int row, const QStringList& cells);
    void clearRow(int row);
    // A number that changes whenever a text of the column may have changed (a cell written, rows
    // replaced, cleared or removed), so that what is known of a column's texts holds until then.
    std::uint64_t textVersion(int col) const
    {
        return m_rowsVersion + (col >= 0 && col < m_colCount ? m_cellVersions[col] : 0);
    }

    // A number that changes whenever a text of the row may have changed; rows of equal number hold
    // equal texts (0: every cell empty). It moves with the row when rows are inserted or removed.
    std::uint64_t rowVersion(int row) const { return (row >= 0 && row < rowCount()) ? m_rows[row].version : 0; }
    // A number that changes whenever the column widths or the font change.
    std::uint64_t layoutVersion() const { return m_layoutVersion; }

    int defaultRowHeight() const { return m_defaultRowHeight; }
    void setDefaultRowHeight(int h);
    int rowHeight(int row) const;
    void setRowHeight(int row, int h);
    int defaultColWidth() const { return m_defaultColWidth; }
    void setDefaultColWidth(int w);
    int colWidth(int col) const;
    void setColWidth(int col, int w);
    int gridLineWidth() const { return 1; }

    // Inserts count empty rows of the default height before row pos (pos may equal rowCount).
    void insertRows(int pos, int count = 1);
    // Removes count rows starting at pos, moving the rows below up with their heights.
    void removeRows(int pos, int count = 1);

    // The current cell; setting the row or column asks onSelectCell first, as a click does.
    int row() const { return m_row; }
    int col() const { return m_col; }
    void setRow(int row);
    void setCol(int col);
    // A click or key that moves to another cell: asks onSelectCell once for the cell it lands on, however
    // many of the row and the column change.
    void moveTo(int col, int row);
    // A click on the current cell moves nothing, but is a click all the same: asks onSelectCell again.
    void clickCurrentCell() { selectCell(m_col, m_row); }
    struct Selection { int left = 0, top = 0, right = 0, bottom = 0; };
    const Selection& selection() const { return m_selection; }
    void setSelection(const Selection& s);
    bool focused() const { return m_focused; }
    void setFocus();

    const Font& font() const { return m_font; }
    void setFont(const Font& f);
    // Whether the user may type into non-fixed cells; the key filter decides what a key does.
    bool editing() const { return m_editing; }
    void setEditing(bool v);
    // Whether the user can select a range of cells.
    bool rangeSelect() const { return m_rangeSelect; }
    void setRangeSelect(bool v);

    std::function<void(int col, int row, bool& canSelect)> onSelectCell;
    // The background the program paints a cell with (0xRRGGBB, text black and word-wrapped), or
    // nothing for the grid's own painting. The view asks it for every cell it paints.
    std::function<std::optional<std::uint32_t>(int col, int row)> cellColor;
    std::function<void(int col, int row, const QString& text)> onSetEditText;
    KeyFilter onKeyPress;

private:
    struct Row {
        QStringList cells;
        int height;
        std::uint64_t version = 0;  // 0: every cell empty
    };
    void touch(Row& row) { row.version = ++m_lastRowVersion; }
    void checkCell(int col, int row) const;
    bool selectCell(int col, int row);

    std::vector<Row> m_rows;
    std::vector<int> m_colWidths;
    std::uint64_t m_rowsVersion = 0;
    std::uint64_t m_lastRowVersion = 0;
    std::uint64_t m_layoutVersion = 0;
    std::vector<std::uint64_t> m_cellVersions;
    int m_colCount = 5;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_defaultRowHeight = 24;
    int m_defaultColWidth = 64;
    int m_row = 1;
    int m_col = 1;
    Selection m_selection{1, 1, 1, 1};
    bool m_focused = false;
    bool m_editing = false;
    bool m_rangeSelect = false;
    Font m_font;
};

}  // namespace forms
