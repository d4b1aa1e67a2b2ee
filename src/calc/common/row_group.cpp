#include "calc/common/row_group.h"

#include "estimate/grid_routines.h"
#include "util/error.h"

#include <algorithm>

namespace calc {

Row& RowGroup::add()
{
    return m_rows.emplace_back();
}

int writeRowGroup(forms::StringGrid& grid, const RowGroup& group, ColumnWidths& widths, const forms::Ui& ui)
{
    const int n = group.size();
    if (n == 0 || !group.target()) throw util::Error(QStringLiteral("Строки изделия не готовы к записи в таблицу"));
    const RowGroup::Target target = *group.target();
    const int cols = grid.colCount();
    const forms::Font& font = grid.font();
    const auto width = [&](const QString& text) { return text.isEmpty() ? 0 : ui.textWidth(text, font); };

    // What is known of each column before the change, without the rows the group replaces: the
    // widest text stays known unless it may have been one of theirs.
    std::vector<std::optional<int>> rest(static_cast<std::size_t>(cols));
    for (int c = 0; c < cols; ++c) {
        const std::optional<int> widest = widths.known(grid, c, ui);
        if (!widest) continue;
        int replaced = 0;
        for (int r = target.first; r <= target.last; ++r) replaced = std::max(replaced, width(grid.cell(c, r)));
        if (replaced < *widest || replaced == 0) rest[static_cast<std::size_t>(c)] = widest;
    }

    const int mainHeight = grid.rowHeight(target.last);
    const int defaultHeight = grid.defaultRowHeight();
    if (!target.replace) {
        // The old empty last row takes the first row; a new empty last row follows the group.
        // (Inserted at the end rather than by a new row count, so the rows are not copied each time.)
        grid.insertRows(grid.rowCount(), n);
    } else {
        const int replacedCount = target.last - target.first + 1;
        if (n > replacedCount) grid.insertRows(target.last + 1, n - replacedCount);
        if (n < replacedCount) grid.removeRows(target.first + n, replacedCount - n);
        // Each row opened below an accessory row gives the last row the default height.
        if (n > 1) grid.setRowHeight(grid.rowCount() - 1, defaultHeight);
    }
    for (int i = 0; i < n; ++i) {
        const Row& row = group.at(i);
        grid.setRowCells(target.first + i, row.cells());
        grid.setRowHeight(target.first + i, row.hidden() ? 0 : (n == 1 ? mainHeight : defaultHeight));
    }

    const auto restOf = [&](int c) -> int {
        auto& known = rest[static_cast<std::size_t>(c)];
        if (!known) {
            int w = 0;
            for (int r = 0; r < grid.rowCount(); ++r) {
                if (r >= target.first && r < target.first + n) continue;
                w = std::max(w, width(grid.cell(c, r)));
            }
            known = w;
        }
        return *known;
    };
    for (const auto& [c, seen] : group.fits()) {
        if (c < 0 || c >= cols) continue;
        int widest = restOf(c);
        for (int i = 0; i < seen && i < n; ++i) widest = std::max(widest, width(group.at(i).text(c)));
        estimate::SetFittedColumnWidth(grid, c, widest);
    }
    for (int c = 0; c < cols; ++c) {
        const auto& known = rest[static_cast<std::size_t>(c)];
        if (!known) continue;
        int widest = *known;
        for (int i = 0; i < n; ++i) widest = std::max(widest, width(group.at(i).text(c)));
        widths.remember(grid, c, widest, ui);
    }
    return target.first + n - 1;
}

}  // namespace calc
