#pragma once

#include "forms/string_grid.h"

#include <QStringList>

namespace documents {

// The bus-bar flanges an estimate needs: one line per flange kind and size in the output grid
// (column 0 "name LxS", column 1 pieces), collected in the work grid (name, size, quantity). The
// source grid, consolidated with hidden rows blank, is only read. Returns a message for every end
// whose rail code names no known bus-bar; such ends are not counted. A size or a summed quantity
// that is not a number throws util::ConversionError.
QStringList BuildFlangeList(const forms::StringGrid& source, forms::StringGrid& output, forms::StringGrid& work);

}  // namespace documents
