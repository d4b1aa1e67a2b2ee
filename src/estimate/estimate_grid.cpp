/*
 * Holds the fixed tables of columns and product tabs and the routines that lay out, number, paint,
 * edit and sum the estimate rows. Row 0 carries the titles and the last row is left out of
 * numbering, fitting and sums, so those loops run from 1 to rowCount() - 2. Row height doubles as
 * state: a row of height 0 is a hidden part of the first visible row below it, and the two form a
 * group that is inserted before or deleted as a whole. Column visibility is likewise expressed as
 * width 0, which the row fitting relies on.
 */
#include "estimate/estimate_grid.h"

#include "estimate/grid_routines.h"
#include "util/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace estimate {

namespace {

using S = ColumnInfo;

// Fills the table by column number. Each index from 0 to 90 is set once, so a new column needs its
// own entry here as well as a larger kColumnCount.
std::array<ColumnInfo, kColumnCount> makeColumns()
{
    std::array<ColumnInfo, kColumnCount> c{};
    const auto set = [&c](int i, const QString& title, bool full, ColumnInfo::Shown shown) { c[i] = {title, full, shown}; };
    set(0, u"№"_s, false, S::All);
    set(1, u"Наименование"_s, false, S::All);
    set(2, u"D1,А,B мм"_s, false, S::All);
    set(3, u"D2,C,D мм"_s, false, S::All);
    set(4, u"Мат-л"_s, false, S::All);
    set(5, u"Тол, мм"_s, false, S::All);
    set(6, u"Кол."_s, false, S::All);
    set(7, u"Ед."_s, false, S::All);
    set(8, u"Д-на L,H, мм"_s, false, S::All);
    set(9, u"Шин,м"_s, false, S::All);
    set(10, u"Уг,шт"_s, false, S::All);
    set(11, u"Фл.Уг.,м"_s, false, S::All);
    set(12, u"Sчист, 1шт,м2"_s, true, S::Rights);
    set(13, u"Sобщ,м2"_s, false, S::Rights);
    set(14, u"Sфакт,м2"_s, false, S::All);
    set(15, u"1 шт, руб."_s, true, S::Rights);
    set(16, u"Общ., руб."_s, false, S::Full);
    set(17, u"Скид., %"_s, false, S::Full);
    set(18, u"Со ск.1шт."_s, true, S::Rights);
    set(19, u"Со ск.общ."_s, false, S::Full);
    set(20, u"Без НДС 1шт."_s, true, S::Rights);
    set(21, u"Без НДС общ."_s, true, S::Rights);
    set(22, u"Себест."_s, true, S::Rights);
    set(23, u"ФОТ, руб."_s, true, S::Rights);
    set(24, u"Ст-ть 1м2"_s, true, S::Rights);
    set(25, u"Коэф."_s, true, S::Rights);
    set(26, u"Vобщ,м3"_s, false, S::All);
    set(27, u"Вес чист,кг"_s, true, S::Rights);
    set(28, u"Вес факт,кг"_s, true, S::Rights);
    set(29, u"Вес общ,кг"_s, false, S::All);
    set(30, u"ID"_s, true, S::Rights);
    set(31, u"index"_s, true, S::Rights);
    set(32, u"Код материала"_s, true, S::Rights);
    const QString railAngle[] = {u"Код шинки A,B"_s, u"Код уголка A,B"_s, u"Код шинки C,D"_s, u"Код уголка C,D"_s,
                                 u"Код шинки K,M"_s, u"Код уголка K,M"_s, u"Код шинки L,N"_s, u"Код уголка L,N"_s,
                                 u"шина 20 оц."_s,   u"шина 30 оц."_s,    u"угол 65 оц."_s,   u"угол 95 оц."_s,
                                 u"угол 105 оц."_s,  u"шина 20 нер."_s,   u"шина 30 нер."_s,  u"угол 65 нер."_s};
    // The position in the array decides the column: label 0 goes to column 33 and label 15 to
    // column 48. Inserting a label would shift all that follow it away from their data.
    for (int i = 0; i < 16; ++i) set(33 + i, railAngle[i], true, S::Rights);
    set(49, u"вид изделия"_s, true, S::Rights);
    set(50, u"угол 95 нер."_s, true, S::Rights);
    const QString angles[] = {u"уголок 25*25"_s, u"уголок 32*32"_s, u"уголок 35*35"_s, u"уголок 40*40"_s};
    for (int i = 0; i < 4; ++i) set(51 + i, angles[i], true, S::Rights);
    // The snapshot columns have no title. As `full` is false, writeTitles puts an empty text in
    // their title cells in both modes.
    for (int i = 55; i <= 83; ++i) set(i, QString(), false, S::Rights);
    set(84, u"Артикул"_s, true, S::Rights);
    for (int i = 85; i < kColumnCount; ++i) set(i, QString(), false, S::Rights);
    return c;
}

// Must stay in ascending order of code, because productTab searches it by halves. The tab name is
// no unique key: 20100 and 40400 share one tab. A leading "s" matters too, as TabSheet9 and
// sTabSheet9 belong to different products.
const ProductTab kProductTabs[] = {
    {10001, u"TabSheet2"_s, u"Отвод прямоугольный"_s},
    {10002, u"TabSheet5"_s, u"Воздуховод круглый"_s},
    {10003, u"TabSheet7"_s, u"Переход круглый"_s},
    {10004, u"TabSheet8"_s, u"Переход квадрат - круг"_s},
    {10005, u"TabSheet9"_s, u"Переход квадрат - квадрат"_s},
    {10006, u"TabSheet11"_s, u"Заглушка прямоугольная"_s},
    {10007, u"TabSheet12"_s, u"Ниппель"_s},
    {10008, u"TabSheet13"_s, u"Врезка круглая прямая"_s},
    {10009, u"TabSheet15"_s, u"Тройник круглый"_s},
    {10010, u"TabSheet16"_s, u"Тройник круглый с квадратной врезкой"_s},
    {10011, u"TabSheet17"_s, u"Тройник квадратный"_s},
    {10012, u"TabSheet18"_s, u"Тройник с квадратной врезкой"_s},
    {10013, u"TabSheet20"_s, u"Зонт круглый"_s},
    {10014, u"TabSheet22"_s, u"Шибер круглый"_s},
    {10015, u"TabSheet24"_s, u"Дроссель круглый"_s},
    {10016, u"TabSheet25"_s, u"Дефлектор"_s},
    {10017, u"TabSheet26"_s, u"Дроссель прямоугольный"_s},
    {10018, u"TabSheet4"_s, u"Врезки прямоугольная прямая"_s},
    {10019, u"TabSheet1"_s, u"Врезка прямоугольная в диаметр"_s},
    {10020, u"TabSheet3"_s, u"Тройник с круглой врезкой"_s},
    {10021, u"TabSheet6"_s, u"Утка прямоугольная"_s},
    {10022, u"TabSheet10"_s, u"Отвод круглый"_s},
    {10023, u"TabSheet14"_s, u"Воздуховод прямоугольный"_s},
    {10024, u"TabSheet19"_s, u"Заглушка круглая"_s},
    {10025, u"TabSheet21"_s, u"Кронштейн"_s},
    {10026, u"TabSheet23"_s, u"Врезка круглая в диаметр"_s},
    {10027, u"TabSheet27"_s, u"Шибер прямоугольный"_s},
    {10028, u"TabSheet28"_s, u"Утка круглая"_s},
    {10029, u"TabSheet42"_s, u"Вытяжной зонт"_s},
    {10031, u"sTabSheet29"_s, u"Кронштейн опорный"_s},
    {10032, u"TabSheet46"_s, u"П/ж овал."_s},
    {10033, u"TabSheet47"_s, u"П/ж круг."_s},
    {10034, u"TabSheet51"_s, u"Крестовина прямоугольная Пр/Пр"_s},
    {10035, u"TabSheet53"_s, u"Гибкая вставка прямоугольная"_s},
    {10036, u"TabSheet50"_s, u"Фланец круглый"_s},
    {10037, u"TabSheet49"_s, u"Гибкая вставка круглая"_s},
    {10038, u"TabSheet29"_s, u"Зонт прямоугольный"_s},
    {10039, u"sTabSheet9"_s, u"Решетка"_s},
    {10040, u"TabSheet52"_s, u"Крестовина круглая Кр/Кр"_s},
    {10041, u"sTabSheet18"_s, u"Фланец из шинки"_s},
    {10042, u"TabSheet30"_s, u"Решетка круглая"_s},
    {10043, u"sTabSheet15"_s, u"Конич. окончание"_s},
    {10044, u"sTabSheet19"_s, u"Торцевое обрамление"_s},
    {10045, u"sTabSheet30"_s, u"Пластина опорная"_s},
    {10046, u"sTabSheet31"_s, u"Хомут стяжной"_s},
    {10047, u"sTabSheet32"_s, u"Хомут под растяжку"_s},
    {10048, u"sTabSheet33"_s, u"Хомут подвесной"_s},
    {10049, u"sTabSheet34"_s, u"Промежуточный кронштейн"_s},
    {10050, u"sTabSheet35"_s, u"Шумоглушитель круглый"_s},
    {10051, u"sTabSheet38"_s, u"Адаптер прям. с круг. врезкой"_s},
    {10052, u"sTabSheet39"_s, u"Адаптер круг. с круг. врезкой"_s},
    {10053, u"sTabSheet40"_s, u"Хомут разборный"_s},
    {10054, u"sTabSheet41"_s, u"Фартук"_s},
    {10055, u"sTabSheet42"_s, u"Жироуловитель"_s},
    {10056, u"sTabSheet43"_s, u"Регулируемая решетка"_s},
    {10057, u"sTabSheet45"_s, u"Крестовина круглая Кр/Пр"_s},
    {10058, u"sTabSheet46"_s, u"Крестовина круглая Пр/Пр"_s},
    {10059, u"sTabSheet47"_s, u"Крестовина прямоугольная Кр/Кр"_s},
    {10060, u"sTabSheet48"_s, u"Крестовина прямоугольная Пр/Кр"_s},
    {10061, u"sTabSheet49"_s, u"Адаптер прям. с прям. врезкой"_s},
    {10062, u"sTabSheet50"_s, u"Конус"_s},
    {10064, u"sTabSheet54"_s, u"Шинка"_s},
    {10065, u"sTabSheet53"_s, u"Уголок"_s},
    {10066, u"sTabSheet55"_s, u"Скоба стяжная"_s},
    {10067, u"sTabSheet56"_s, u"Лента"_s},
    {10068, u"sTabSheet57"_s, u"Скотч"_s},
    {10069, u"sTabSheet62"_s, u"Труба однослойная"_s},
    {10070, u"sTabSheet63"_s, u"Пластина круглая простая"_s},
    {10071, u"sTabSheet64"_s, u"Пластина круглая с отверстием"_s},
    {10072, u"sTabSheet65"_s, u"Пластина прямоугольная простая"_s},
    {10073, u"sTabSheet66"_s, u"Пластина прямоугольная с отверстием"_s},
    {10074, u"sTabSheet67"_s, u"Пластина прям. с прям. врезкой"_s},
    {10075, u"sTabSheet68"_s, u"Пластина прям. с круг. врезкой"_s},
    {10076, u"sTabSheet69"_s, u"Пластина круг. с круг. врезкой"_s},
    {10077, u"sTabSheet70"_s, u"Пластина круг. с прям. врезкой"_s},
    {10078, u"sTabSheet71"_s, u"Адаптер круг. с прям. врезкой"_s},
    {10079, u"sTabSheet72"_s, u"Адаптер прям. с отверстием"_s},
    {10080, u"sTabSheet73"_s, u"Адаптер круг. с отверстием"_s},
    {10081, u"sTabSheet58"_s, u"Свободная форма"_s},
    {10082, u"sTabSheet74"_s, u"Фланец прямоугольный"_s},
    {10083, u"sTabSheet81"_s, u"Шумоглушитель ГП"_s},
    {10084, u"sTabSheet82"_s, u"Шумоглушитель RSA"_s},
    {10085, u"sTabSheet83"_s, u"Шумоглушитель ГТП"_s},
    {10086, u"sTabSheet90"_s, u"Узел прохода(круглый)"_s},
    {10087, u"sTabSheet91"_s, u"Шумоглушитель ГТПи"_s},
    {20100, u"sTabSheet77"_s, u"Оборудование"_s},
    {40400, u"sTabSheet77"_s, u"Оборудование"_s},
    {99995, u"sTabSheet11"_s, u"Воздуховод утепл."_s},
    {99996, u"sTabSheet12"_s, u"Тройник утепл."_s},
    {99997, u"sTabSheet14"_s, u"Переход утепл."_s},
    {99998, u"sTabSheet13"_s, u"Отвод утепл."_s},
};

}  // namespace

const ColumnInfo& columnInfo(int column)
{
    // Built on the first call and kept until the program ends, so the returned references stay
    // valid. at() throws std::out_of_range for a column beyond 90, and for a negative one too,
    // since the cast turns it into a huge index.
    static const auto columns = makeColumns();
    return columns.at(static_cast<std::size_t>(column));
}

bool columnShown(int column, const Viewer& viewer)
{
    switch (columnInfo(column).shown) {
    case ColumnInfo::All: return true;
    case ColumnInfo::Full: return viewer.fullMode;
    // Rights count only together with the full mode: a user with full rights outside it sees the
    // same columns as everyone else.
    case ColumnInfo::Rights: return viewer.fullMode && viewer.fullRights;
    }
    return false;
}

std::span<const ProductTab> productTabs()
{
    return kProductTabs;
}

const ProductTab* productTab(int code)
{
    const auto tabs = productTabs();
    // Finds the first code not below the wanted one, which still has to be compared. For 10030,
    // which has no tab, the search stops at 10031 and the result is nullptr. A found pointer leads
    // into the static table, so the caller does not own it.
    const auto it = std::lower_bound(tabs.begin(), tabs.end(), code,
                                     [](const ProductTab& t, int c) { return t.code < c; });
    return (it != tabs.end() && it->code == code) ? &*it : nullptr;
}

void setUpGrid(forms::StringGrid& grid)
{
    grid.setColCount(kColumnCount);
    // One title row and one empty row are the state that the other routines take for an estimate
    // without lines.
    grid.setRowCount(2);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setDefaultRowHeight(kDefaultRowHeight);
    grid.setDefaultColWidth(kDefaultColWidth);
    grid.setFont(forms::Font{u"Arial"_s, 11, false});
    grid.setRangeSelect(true);
    grid.setEditing(false);
    for (int r = 0; r < grid.rowCount(); ++r) grid.clearRow(r);
}

void writeTitles(forms::StringGrid& grid, bool fullMode, const forms::Ui& ui)
{
    for (int c = 0; c < kColumnCount; ++c) {
        const ColumnInfo& info = columnInfo(c);
        // Outside the full mode a title reserved for it is not written and the cell keeps what it
        // had. The width is fitted after the title is set, so that the fit can take the new title
        // into account.
        if (!info.fullModeTitle || fullMode) grid.setCell(c, 0, info.title);
        if (c <= 30) FitColumnWidth(grid, c, ui);
    }
}

void hideColumns(forms::StringGrid& grid, const Viewer& viewer)
{
    // Both limits are needed: the grid may have fewer columns than the table, and columnInfo
    // throws for a column past its end. Widths are only set to 0 here, so a column that becomes
    // visible again needs its width from elsewhere.
    for (int c = 0; c < grid.colCount() && c < kColumnCount; ++c) {
        if (!columnShown(c, viewer)) grid.setColWidth(c, 0);
    }
}

std::optional<std::uint32_t> DrawTableCell(const forms::StringGrid& grid, int column, int row, int selectedRow)
{
    if (grid.rowCount() <= 2 || row == 0 || column == 0 || !isVisibleRow(grid, row)) return std::nullopt;
    constexpr std::uint32_t unitPrice = 0xC0DCC0, selected = 0xD8E4F8, plain = 0xFAFAFA;
    // The price columns are tested before the selection, which is why selecting a row does not
    // recolour them. The total price has the selection colour in every visible row.
    if (column == col::UnitPrice) return unitPrice;
    if (column == col::TotalPrice) return selected;
    return row == selectedRow ? selected : plain;
}

// For a hidden row this gives the number of the nearest visible row above it. With heights 24, 0,
// 24 in rows 1 to 3, row 2 gives 1 and row 3 gives 2. A row past the end counts as the last one.
int visibleNumber(const forms::StringGrid& grid, int row)
{
    int n = 0;
    for (int r = 1; r <= row && r < grid.rowCount(); ++r) n += isVisibleRow(grid, r) ? 1 : 0;
    return n;
}

void RenumberTableRows(forms::StringGrid& grid)
{
    int n = 1;
    for (int r = 1; r <= grid.rowCount() - 2; ++r) {
        // A hidden row takes no number, and whatever stands in its number cell is left there.
        if (!isVisibleRow(grid, r)) continue;
        grid.setCell(col::Number, r, QString::number(n++));
    }
}

namespace {

// Estimates the lines each text in columns 1 to 30 needs as its width divided by the column's,
// rounded up, and takes the greatest. A text 150 pixels wide in a column of 64 needs 3 lines; at a
// line height of 13 the row becomes 13 x 3 + 4 + 6 = 49.
int measuredRowHeight(const forms::StringGrid& grid, int r, const forms::Ui& ui)
{
    int lines = 1;
    int lineHeight = 1;
    for (int c = 1; c <= 30 && c < grid.colCount(); ++c) {
        const int width = grid.colWidth(c);
        // Hidden columns must not stretch the row, and a width of 0 would also be a division by
        // zero.
        if (width <= 0) continue;
        const QString& text = grid.rowCells(r)[c];
        // The division is done in double because an integer one would drop the fraction before
        // rounding up: 150 / 64 would give 2 lines.
        const int n = static_cast<int>(std::ceil(double(ui.textWidth(text, grid.font())) / width));
        if (n > lines) {
            lines = n;
            lineHeight = ui.textHeight(text, grid.font());
        }
    }
    // When no text needs a second line, lineHeight is still 1 and the sum is 7, so the default
    // height applies.
    const int height = lineHeight * lines + 4 + 2 * lines;
    return height <= kDefaultRowHeight ? kDefaultRowHeight : height;
}

}  // namespace

void FitTableRowHeights(forms::StringGrid& grid, const forms::Ui& ui, RowHeightCache* cache)
{
    // Heights are stored by row version alone, so they mean nothing once the grid, the Ui or the
    // layout differs. Each edit leaves the height of the old version behind; the size limit, 656
    // entries for 100 rows, clears these out.
    if (cache && (cache->grid != &grid || cache->ui != &ui || cache->layout != grid.layoutVersion()
                  || cache->heights.size() > 4 * std::size_t(grid.rowCount()) + 256)) {
        *cache = {&grid, &ui, grid.layoutVersion(), {}};
    }
    for (int r = 1; r <= grid.rowCount() - 2; ++r) {
        // Hidden rows must keep their height, since a new one would make them visible and break up
        // their group.
        if (grid.rowHeight(r) <= 2) continue;
        const std::uint64_t version = grid.rowVersion(r);
        // Version 0 is not used as a key; such a row is measured on each call.
        if (cache && version) {
            const auto it = cache->heights.find(version);
            if (it != cache->heights.end()) {
                grid.setRowHeight(r, it->second);
                continue;
            }
        }
        const int height = measuredRowHeight(grid, r, ui);
        if (cache && version) cache->heights.emplace(version, height);
        grid.setRowHeight(r, height);
    }
}

void InsertRowAfterVisible(forms::StringGrid& grid, int row)
{
    // Climbs over the hidden rows directly above to the top of the group, so that the new row does
    // not split it. With row 5 visible and rows 3 and 4 hidden, the insertion is at row 3.
    int r = row;
    while (r - 1 >= 0 && grid.rowHeight(r - 1) == 0) --r;
    InsertGridRow(grid, r);
}

void DeleteRowGroup(forms::StringGrid& grid, int s)
{
    // Refuses the title row, the last row and anything outside the grid, as well as a grid that
    // has no estimate lines.
    if (grid.rowCount() == 2 || s == grid.rowCount() - 1 || s < 1 || s >= grid.rowCount()) return;
    // A group is deleted through its visible main row; a call on one of its hidden rows does
    // nothing.
    if (grid.rowHeight(s) == 0) return;
    int k = s - 1;
    while (k >= 1 && grid.rowHeight(k) == 0) --k;
    // The climb ends on the row above the group, or on the title row, so one step down is the
    // group's first row. For main row 5 with rows 3 and 4 hidden, k goes from 4 to 2 and back to
    // 3.
    ++k;
    // The index stays at k because the rows below move up after each deletion: three deletions at
    // row 3 remove rows 3, 4 and 5.
    for (int i = 0; i < s - k + 1; ++i) DeleteGridRow(grid, k);
}

std::optional<QString> SumsText(const forms::StringGrid& grid, const Viewer& viewer)
{
    // An empty name in the first line counts as an empty estimate, whatever the rows below hold.
    if (grid.rowCount() == 2 || grid.cell(col::Name, 1).isEmpty()) return std::nullopt;
    const int summed[] = {16, 19, 21, 22, 23, 13, 14, 29, 26};
    // Indexed by column number, so the texts below name the same columns as the grid; columns that
    // are not summed stay 0.
    double sum[kColumnCount] = {};
    for (int r = 1; r <= grid.rowCount() - 2; ++r) {
        if (!isVisibleRow(grid, r)) continue;
        for (int c : summed) {
            const QString& text = grid.rowCells(r)[c];
            // Empty cells are passed over, but a text that cannot be converted throws and no sums
            // are shown at all. This holds for all nine columns, including those this viewer's
            // text leaves out.
            if (!text.isEmpty()) sum[c] += util::toFloat(text);
        }
    }
    const QString money = u" руб."_s;
    const QString weight = u"Общий вес = "_s + util::fixedText(sum[29], 8, 3) + u" кг"_s;
    const QString volume = u"Общий объем = "_s + util::fixedText(sum[26], 8, 3) + u" м3"_s;
    QStringList lines;
    // The viewer decides which area is reported. With full rights it is column 13; without them,
    // or outside the full mode, it is column 14, as column 13 is hidden from those viewers.
    // Outside the full mode column 14 carries the plain label that column 13 has for full rights.
    if (viewer.fullMode) {
        lines << u"Общая сумма (без скидки) = "_s + util::genText(sum[16]) + money
              << u"Общая сумма (со скидкой) = "_s + util::fixedText(sum[19], 8, 2) + money
              << u"Общая сумма (без НДС) = "_s + util::fixedText(sum[21], 8, 2) + money;
        if (viewer.fullRights) {
            lines << u"Общая себестоимость = "_s + util::fixedText(sum[22], 8, 2) + money
                  << u"Общий ФОТ = "_s + util::fixedText(sum[23], 8, 2) + money
                  << u"Общая площадь = "_s + util::fixedText(sum[13], 8, 3) + u" м2"_s;
        } else {
            lines << u"Общая площадь факт. = "_s + util::fixedText(sum[14], 8, 3) + u" м2"_s;
        }
    } else {
        lines << u"Общая площадь = "_s + util::fixedText(sum[14], 8, 3) + u" м2"_s;
    }
    lines << weight << volume;
    return lines.join(u"\r\n"_s);
}

}  // namespace estimate
