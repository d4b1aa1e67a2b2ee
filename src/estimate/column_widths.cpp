/*
 * Keeps one measured width per column for a single combination of grid, Ui and font at a time.
 * remember() drops all entries when that combination changes, and known() answers only while the
 * column's text version equals the stored one.
 */
#include "estimate/column_widths.h"

namespace estimate {

bool ColumnWidths::sameSetting(const forms::StringGrid& grid, const forms::Ui& ui) const
{
    const forms::Font& f = grid.font();
    return m_grid == &grid && m_ui == &ui && m_font.family == f.family && m_font.pixelHeight == f.pixelHeight
           && m_font.bold == f.bold;
}

std::optional<int> ColumnWidths::known(const forms::StringGrid& grid, int col, const forms::Ui& ui) const
{
    if (!sameSetting(grid, ui) || col < 0 || col >= static_cast<int>(m_entries.size())) return std::nullopt;
    const Entry& e = m_entries[static_cast<std::size_t>(col)];
    // Remembering column 5 first also creates entries 0 to 4; `valid` keeps them from passing as
    // measured.
    if (!e.valid || e.version != grid.textVersion(col)) return std::nullopt;
    return e.widest;
}

void ColumnWidths::remember(const forms::StringGrid& grid, int col, int widest, const forms::Ui& ui)
{
    if (!sameSetting(grid, ui)) {
        m_grid = &grid;
        m_ui = &ui;
        m_font = grid.font();
        m_entries.clear();
    }
    if (col < 0) return;
    if (col >= static_cast<int>(m_entries.size())) m_entries.resize(static_cast<std::size_t>(col) + 1);
    m_entries[static_cast<std::size_t>(col)] = {grid.textVersion(col), widest, true};
}

}  // namespace estimate
