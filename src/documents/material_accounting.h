#pragma once

#include "forms/control.h"
#include "forms/string_grid.h"
#include "util/numbers.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The workshop's material accounting: which materials of a fixed list an estimate uses and how
// much of each (sheet areas and weights, strip, angle and insert lengths, fastener counts), the
// bus-bar and angle totals, and the lines of the estimate as the reports print them.
namespace documents {

// The material codes the reports survey, in the order of their lines (92; the detailed report
// takes the first 88).
const QStringList& MaterialCodeList();
constexpr int kDetailedCodeCount = 88;

// One line of the material table: caption, thickness, total area, actual area, net weight,
// actual weight and the four angle lengths (columns 51, 52, 53, 54).
struct MaterialLine {
    QString code;
    std::array<QString, 10> cells;
};

struct BusBarTotal {
    QString name = QStringLiteral("0");
    util::WrittenSum amount;
};

struct MaterialSurvey {
    std::vector<MaterialLine> lines;
    // Over the matched rows: columns 13, 14, 27 and 28.
    util::WrittenSum totalArea, actualArea, netWeight, actualWeight;
    // Angles 65, 95, 105 and stainless 65 (pieces); bus-bars 20, 30 and stainless 20 (metres).
    std::array<BusBarTotal, 7> busBars;
    int busBarLineCount = 0;
};

// The survey of the estimate as the user left it (hidden rows included): the found codes go into
// the list box and the count, each found code gets its material line, filled from every row that
// carries the code, and the bus-bar and angle totals are summed. The shift report writes its angle
// lengths in " м." rather than " метров". A number that does not convert throws
// util::ConversionError; a hidden row whose material code is no whole number is passed over.
MaterialSurvey SurveyMaterials(const forms::StringGrid& grid, forms::ListBox& foundCodes, int& foundCount,
                               bool shiftReport);

// The order and units in which the reports print the bus-bar and angle totals.
struct BusBarLine {
    int index;
    const char16_t* unit;
};
extern const std::array<BusBarLine, 7> kBusBarLineOrder;
// "Шина монтажная 20 ОЦИН - 12,5 м."
QString BusBarLineText(const MaterialSurvey& survey, const BusBarLine& line);

// A line of the consolidated estimate as the material accounting workbook prints it (its cost and
// labour in kopecks).
struct ReportLine {
    QString description, quantity, totalArea, actualArea, cost, netWeight, actualWeight, labour;
    // Columns 41 to 48 and 50 to 54.
    std::array<QString, 55> amounts;
};
struct SpecialItem {
    QString name, quantity, unit, netWeight;
};
struct ReportLines {
    std::vector<ReportLine> lines;
    std::vector<SpecialItem> specials;
    util::WrittenSum cost, labour;
};
// The listed lines (a name and a height above 2) and the special items (product type 30200) of the
// consolidated grid; the special items' areas and weights are added to the survey's totals.
ReportLines ListReportLines(const forms::StringGrid& grid, MaterialSurvey& survey);

// The shift report's totals over its listed lines (special items left out), of their money in kopecks.
struct ShiftTotals {
    int lines = 0;
    util::WrittenSum discounted, cost, labour;
};
ShiftTotals SumShiftLines(const forms::StringGrid& grid);

// The detailed report: the stock name that replaces column 4 of a row of that material code
// (empty for none), what its listing shows in column D, and the material table, six cells a line
// (caption, thickness or length, areas, weights), made from the grid as the listing left it.
QString StockMaterialName(int code);
// Whether the listing shows (a) the stock name, (b) the row's own material, or nothing.
enum class ListedMaterial { Stock, Own, None };
ListedMaterial ListingMaterial(int code);
bool IsLengthProductType(int productType);
struct DetailedLine {
    int code = 0;
    std::array<QString, 6> cells;
};
std::vector<DetailedLine> DetailedMaterialLines(const forms::StringGrid& grid, const QStringList& foundCodes);
// The eight codes whose second cell is a total length.
bool IsLengthTotalCode(int code);

}  // namespace documents
