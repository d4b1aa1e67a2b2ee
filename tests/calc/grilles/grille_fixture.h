#pragma once

#include "calc/flanges/flange_fixture.h"
#include "util/numbers.h"

// Sets the cell of a price grid in the row whose column 0 holds the thickness text.
inline void gridPrice(forms::StringGrid& grid, const char* thickness, int column, const char* value)
{
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (grid.cell(0, r) == nameOf(thickness)) {
            grid.setCell(column, r, QString::fromUtf8(value));
            return;
        }
    }
    FAIL() << "no row " << thickness;
}
