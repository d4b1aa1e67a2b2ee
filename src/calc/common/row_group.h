#pragma once

#include "calc/common/row.h"
#include "estimate/column_widths.h"
#include "forms/string_grid.h"
#include "forms/ui.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace calc {

// The rows of one product as one press of "Расчет" builds them: its hidden accessory rows (those of
// sub-calculators included) in the order they are made, then its main row. Nothing reaches the grid
// until the group is whole, so a refusal or an error on the way leaves the estimate as it was.
class RowGroup {
public:
    // A new empty row at the end of the group; references to rows stay valid as the group grows.
    Row& add();
    int size() const { return static_cast<int>(m_rows.size()); }
    const Row& at(int i) const { return m_rows.at(static_cast<std::size_t>(i)); }

    // The grid rows the group takes the place of: the empty last row (normal mode), or the selected
    // row group, rows first to last (edit mode). Unset until the target row is taken.
    struct Target {
        bool replace = false;
        int first = 0;
        int last = 0;
    };
    const std::optional<Target>& target() const { return m_target; }
    void setTarget(const Target& t) { m_target = t; }

    // Asks for the column to be fitted to its texts as they stand with the group's rows so far in the
    // grid (rows added later are not seen by this fit, as a calculator that fits a column right after
    // writing it does not see the rows written after it).
    void fitColumn(int col) { m_fits[col] = size(); }
    // Each column asked for and how many of the group's rows its last fit sees.
    const std::map<int, int>& fits() const { return m_fits; }

private:
    std::deque<Row> m_rows;
    std::optional<Target> m_target;
    std::map<int, int> m_fits;
};

using ColumnWidths = estimate::ColumnWidths;

// Writes the group into the grid in one step, in place of its target rows, leaving the grid as
// writing the rows one by one would: accessory rows of height 0; the main row keeps the height of
// the row it takes when it comes alone, else it gets the default height; in normal mode a new empty
// last row follows. Then fits the columns the group asks for. Returns the main row's index.
int writeRowGroup(forms::StringGrid& grid, const RowGroup& group, ColumnWidths& widths, const forms::Ui& ui);

}  // namespace calc
