#pragma once

#include "forms/string_grid.h"
#include "forms/ui.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>

// The estimate grid `glavtab`: its columns, row kinds, codes and the commands on row groups.
namespace estimate {

constexpr int kColumnCount = 91;
constexpr int kDefaultRowHeight = 24;
constexpr int kDefaultColWidth = 64;

// Columns that the program reads or writes by meaning.
namespace col {
constexpr int Number = 0, Name = 1, Size1 = 2, Size2 = 3, Material = 4, Thickness = 5, Quantity = 6, Unit = 7,
              Length = 8, RailMetres = 9, Corners = 10, FlangeAngleMetres = 11, AreaOne = 12, AreaTotal = 13,
              AreaActual = 14, UnitPrice = 15, TotalPrice = 16, Discount = 17, DiscountedUnit = 18,
              DiscountedTotal = 19, NetUnit = 20, NetTotal = 21, Cost = 22, Labour = 23, PerSquareMetre = 24,
              Coefficient = 25, Volume = 26, NetWeight = 27, ActualWeight = 28, TotalWeight = 29,
              MaterialClass = 30, ProductType = 31, MaterialCode = 32, PanelKind = 49, SnapshotFirst = 55,
              SnapshotLast = 83, Article = 84, Picture = 89, Document = 90;
// A line of the goods catalogue keeps here the catalogue's number of its item,
constexpr int CatalogueItem = 58;
// and marks here a price the user typed ("1"); empty, the price is the catalogue's.
constexpr int CatalogueOwnPrice = 61;
}  // namespace col

// Who is looking at the grid: the access mode and the rights of the logged-in user.
struct Viewer {
    bool fullMode = false;    // access mode "Marvek"
    bool fullRights = false;  // may change prices
};

struct ColumnInfo {
    QString title;
    bool fullModeTitle;  // the title is written only in the full mode
    enum Shown { All, Full, Rights } shown;
};
const ColumnInfo& columnInfo(int column);
// Whether the viewer sees the column (a column not seen has width 0).
bool columnShown(int column, const Viewer& viewer);

// Product type codes (column 31): the product tab a row came from.
namespace product {
constexpr int RectElbow = 10001, RoundDuct = 10002, RectDuct = 10023, Nipple = 10007, RectCap = 10006, RoundFlange = 10036, RectFlange = 10082,
              BusBarFlange = 10041, EndFrame = 10044, RubberSeal = 10030, Accessory = 99999,
              InsulatedChimneyRow = 99905, Goods = 20100, Services = 40400;
}  // namespace product

// A line of the goods catalogue (goods and services, or products made to order): its article is the
// catalogue's own, not built from the line's inputs.
inline bool isCatalogueLine(const QStringList& cells)
{
    const QString type = cells.value(col::ProductType);
    return type == QString::number(product::Goods) || type == QString::number(product::Services);
}

struct ProductTab {
    int code;
    QString tabName;
    QString caption;
};
// Every code that names a product tab, in ascending order.
std::span<const ProductTab> productTabs();
// The tab a code names; nullptr for accessory codes and any other value.
const ProductTab* productTab(int code);

// Material class codes (column 30).
namespace material {
constexpr int RoundFittingZinc = 1000, RoundFittingStainless = 1001, RoundFittingBlack = 1011,
              RectFittingZinc = 1002, RectFittingStainless = 1003, RectFittingBlack = 1012,
              RectDuctZinc = 1006, RectDuctStainless = 1007, RectDuctBlack = 2008,
              SpiralDuctZinc = 1004, SpiralDuctStainless = 1005, SpiralDuctBlack = 1010,
              SeamDuctZinc = 2004, SeamDuctStainless = 2005, SeamDuctBlack = 2010,
              Flange = 1120, BusBarFlange = 1121, RoundFlexInsert = 1115, RectFlexInsert = 1116, RubberSeal = 1441,
              WeldedMesh = 1081, Insulation = 1111, Fastener = 1112, Fastener2 = 1335, Nut = 1935, Nut2 = 1936,
              ThreadedRod = 1937, Consumable = 9203, InsulatedFirst = 9995, InsulatedLast = 9998, FreeForm = 2222;
}  // namespace material

// The grid as the main window is designed: the title row and one empty row, 91 columns.
void setUpGrid(forms::StringGrid& grid);
// Writes the titles (those of the full mode only in the full mode), fitting columns 0 to 30.
void writeTitles(forms::StringGrid& grid, bool fullMode, const forms::Ui& ui);
// Sets the width of every column the viewer may not see to 0.
void hideColumns(forms::StringGrid& grid, const Viewer& viewer);

// How an estimate cell is painted: the background (0xRRGGBB) behind its black, word-wrapped text,
// or nothing where the grid's own painting stands (titles, the number column, hidden rows, an empty
// grid). The two price columns keep their colour in the selected row.
std::optional<std::uint32_t> DrawTableCell(const forms::StringGrid& grid, int column, int row, int selectedRow);

// A row of height greater than 1 is seen; numbering, sums and save checks skip the others.
inline bool isVisibleRow(const forms::StringGrid& grid, int row) { return grid.rowHeight(row) > 1; }
// The number the user sees beside a row in messages: the visible rows from the first up to it.
int visibleNumber(const forms::StringGrid& grid, int row);

// Writes the running number into column 0 of the visible estimate rows.
void RenumberTableRows(forms::StringGrid& grid);
// Sets each visible estimate row's height from its widest wrapped text.
// With a cache, a row is measured again only when its texts, the column widths or the font changed.
struct RowHeightCache {
    const forms::StringGrid* grid = nullptr;
    const forms::Ui* ui = nullptr;
    std::uint64_t layout = 0;
    std::unordered_map<std::uint64_t, int> heights;  // by StringGrid::rowVersion
};
void FitTableRowHeights(forms::StringGrid& grid, const forms::Ui& ui, RowHeightCache* cache = nullptr);
// Inserts an empty row above the row group that contains the row.
void InsertRowAfterVisible(forms::StringGrid& grid, int row);
// Deletes the row group whose main row is `selectedRow` (its hidden rows above it with it).
void DeleteRowGroup(forms::StringGrid& grid, int selectedRow);
// The text of the sums box, or nothing when there is nothing to sum. Throws ConversionError.
std::optional<QString> SumsText(const forms::StringGrid& grid, const Viewer& viewer);

}  // namespace estimate
