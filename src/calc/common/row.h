#pragma once

#include "estimate/estimate_grid.h"

#include <QString>
#include <QStringList>

namespace calc {

// One estimate row as a calculator builds it, before it goes into the grid: the text of every
// column, and whether it is a hidden accessory row (height 0) or a visible main row.
class Row {
public:
    Row() : m_cells(estimate::kColumnCount) {}

    const QStringList& cells() const { return m_cells; }
    const QString& text(int col) const { return m_cells.at(col); }
    void set(int col, const QString& text) { m_cells[col] = text; }
    // The grid's number texts.
    void setInt(int col, double x);
    void setGen(int col, double x);
    void setFixed(int col, double x, int precision, int decimals);

    // What a reader of the row gets from a cell: its text as a number (util::ConversionError
    // naming the text when it is none, an empty cell included).
    double number(int col) const;
    int integer(int col) const;

    bool hidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }

private:
    QStringList m_cells;
    bool m_hidden = false;
};

}  // namespace calc
