#pragma once

#include "calc/calc_fixture.h"
#include "calc/common/zinc_thickness.h"
#include "estimate/estimate_grid.h"

// The columns 1 to 32 of a row joined by "|", as the worked figures are written.
inline std::string columns1to32(const forms::StringGrid& grid, int row)
{
    QStringList out;
    for (int c = 1; c <= 32; ++c) out << grid.cell(c, row);
    return out.join(u'|').toStdString();
}

// The non-empty cells of columns from..to as "col=text", joined by blanks.
inline std::string filled(const forms::StringGrid& grid, int row, int from, int to)
{
    QStringList out;
    for (int c = from; c <= to; ++c) {
        if (!grid.cell(c, row).isEmpty()) out << QString::number(c) + u'=' + grid.cell(c, row);
    }
    return out.join(u' ').toStdString();
}

// A purchase grid holding exactly these rows (thickness text, price per kg, material code).
inline void purchaseRows(forms::StringGrid& grid, std::initializer_list<std::array<const char*, 3>> rows)
{
    for (int r = 1; r < grid.rowCount(); ++r) {
        for (int c = 0; c < 3; ++c) grid.setCell(c, r, QString());
    }
    int r = 1;
    for (const auto& row : rows) {
        for (int c = 0; c < 3; ++c) grid.setCell(c, r, QString::fromUtf8(row[c]));
        ++r;
    }
}
