#pragma once

#include "forms/string_grid.h"
#include "forms/ui.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace estimate {

// The widest text of each column of a grid, kept between fits so that fitting a column measures only
// the rows that changed and not the whole estimate. An entry holds while the grid
// reports no change to the column's texts since it was taken (StringGrid::textVersion) and the Ui
// and font are the same.
class ColumnWidths {
public:
    std::optional<int> known(const forms::StringGrid& grid, int col, const forms::Ui& ui) const;
    void remember(const forms::StringGrid& grid, int col, int widest, const forms::Ui& ui);

private:
    struct Entry {
        std::uint64_t version = 0;
        int widest = 0;
        bool valid = false;
    };
    bool sameSetting(const forms::StringGrid& grid, const forms::Ui& ui) const;

    const forms::StringGrid* m_grid = nullptr;
    const forms::Ui* m_ui = nullptr;
    forms::Font m_font;
    std::vector<Entry> m_entries;
};

}  // namespace estimate
