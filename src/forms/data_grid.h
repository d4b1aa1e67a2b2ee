#pragma once

#include "forms/control.h"
#include "forms/ui.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace forms {

// One field of the result a data grid shows, and the column that shows it (column i shows field i).
struct DataColumn {
    QString fieldName;
    QString title;          // the title caption; the field name until a layout sets another
    bool visible = true;
    QString displayFormat;  // a numeric display format such as "0.##"; empty for none
    int width = 64;
    bool readOnly = false;  // in an editable grid, a column the user cannot edit
};

// A grid bound to the result of a database query: its fields, its rows of values and a current row.
// The rows are a copy of the result; the program re-opens the grid to show fresh data.
class DataGrid : public Control {
public:
    explicit DataGrid(QString name);

    // Shows a new result: the columns take the field names as titles, the first row becomes
    // current and, when there is one, onScroll fires (as opening a dataset scrolls to its first row).
    void open(const QStringList& fieldNames, std::vector<QVariantList> rows);
    // Drops the result; a closed grid has its columns (titles and widths stay) but no rows.
    void close();
    bool active() const { return m_active; }

    int fieldCount() const { return static_cast<int>(m_columns.size()); }
    const DataColumn& column(int field) const;
    // The field of that name, compared without regard to letter case; -1 when there is none.
    int fieldIndex(const QString& fieldName) const;
    void setColumnTitle(int field, const QString& title);
    void setColumnVisible(int field, bool visible);
    void setColumnFormat(int field, const QString& format);
    void setColumnWidth(int field, int width);
    void setColumnReadOnly(int field, bool readOnly);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // A cell outside the result is a program fault (util::Error), as is an unknown field name.
    const QVariant& value(int row, int field) const;
    QVariant value(int row, const QString& fieldName) const;
    // The value as the grid shows it: numbers with the column's display format (or the general
    // form; any number, however large, as util::shownText does), Booleans as True and False, empty
    // for a missing value.
    QString displayText(int row, int field) const;

    // The program's own changes of the rows it shows (a value written back, a row appended or
    // removed by a data-aware grid). insertRow makes the new row current; removeRow moves to the
    // row that takes its place (the one before at the end). Both fire onScroll when the current
    // record changes.
    void setValue(int row, int field, const QVariant& value);
    void insertRow(int row, QVariantList values);
    void removeRow(int row);

    // A user's edit of a cell: runs onEditCell when the grid and the column may be edited.
    bool cellEditable(int field) const;
    void editCell(int row, int field, const QString& text);

    // -1 when the grid is closed or empty.
    int currentRow() const { return m_currentRow; }
    // Moves to another row; fires onScroll when the row changes.
    void setCurrentRow(int row);
    QVariant currentValue(const QString& fieldName) const;

    const Font& font() const { return m_font; }
    void setFont(const Font& f);
    const Font& titleFont() const { return m_titleFont; }
    void setTitleFont(const Font& f);
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool v);
    // Whether the user may move a column by dragging its title.
    bool columnMoving() const { return m_columnMoving; }
    void setColumnMoving(bool v);

    // Runs after the current row has changed, also when a result is opened.
    Handler onScroll;
    // Takes the text typed into a cell; unset, the grid cannot be edited.
    std::function<void(int row, int field, const QString& text)> onEditCell;
    // The key filter of the cell editor.
    KeyFilter onKeyPress;

private:
    DataColumn& columnRef(int field);
    int requireField(const QString& fieldName) const;

    std::vector<DataColumn> m_columns;
    std::vector<QVariantList> m_rows;
    bool m_active = false;
    int m_currentRow = -1;
    Font m_font;
    Font m_titleFont;
    bool m_readOnly = true;
    bool m_columnMoving = true;
};

// A number in a display format of the form "0.##": the digits after the point give the most
// decimals, the zeros among them the fewest; the decimal comma separates. A value past the holdable
// range is shown as util::shownText shows it.
QString formatNumber(double value, const QString& format);

}  // namespace forms
