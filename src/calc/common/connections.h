#pragma once

#include "calc/common/call_protocol.h"
#include "calc/common/controls.h"
#include "calc/common/product_tab.h"
#include "calc/common/row.h"

#include <array>
#include <cstddef>

// The connection lists of product ends, each item with what it means in one table, and the angle
// columns that flanged ends fill.
namespace calc {

class Calculation;

// A rectangular end: a rail frame, nothing, a flanged edge, or an angle or flange frame priced by the
// rectangular flange (`flangeMaterial` is its material list's item).
enum class RectEnd { DefaultRail, None, FlangedEdge, Separator, Rail20, Rail30, Rail20Stainless, Flange, Cap };
// `label` replaces the rail's own label in the product name; `sf` appends "сф" to a flange's label.
struct RectConnection {
    const char16_t* text;
    RectEnd end;
    int flangeMaterial = -1;
    const char16_t* label = nullptr;
    bool sf = false;
};

// The ends of rectangular ducts and fittings: 34 items, with the caps and the "СФ" kinds.
inline constexpr RectConnection kRectDuctConnections[] = {
    {u"Шинка(по умолч.)", RectEnd::DefaultRail},
    {u"Без соедин.", RectEnd::None},
    {u"Отбортовка", RectEnd::FlangedEdge},
    {u"-----------", RectEnd::Separator},
    {u"Шина 20 оц.", RectEnd::Rail20},
    {u"Шина 30 оц.", RectEnd::Rail30},
    {u"Шина 20 нер.", RectEnd::Rail20Stainless},
    {u"Заглушка", RectEnd::Cap},
    {u"Уголок 25х25", RectEnd::Flange, 0},
    {u"Уголок 32х32", RectEnd::Flange, 1},
    {u"Уголок 45х45", RectEnd::Flange, 2},
    {u"Уголок 40х40", RectEnd::Flange, 3},
    {u"Флан.(по умолч.)", RectEnd::Flange, 4},
    {u"Флан.(Сталь 2 мм)", RectEnd::Flange, 5},
    {u"Флан.(Сталь 3 мм)", RectEnd::Flange, 6},
    {u"Флан.(Сталь 4 мм)", RectEnd::Flange, 7},
    {u"Флан.(Сталь 5 мм)", RectEnd::Flange, 8},
    {u"Флан.(Нерж. 1,2 мм)", RectEnd::Flange, 9},
    {u"Флан.(Нерж. 2 мм)", RectEnd::Flange, 10},
    {u"Флан.(Нерж. 3 мм)", RectEnd::Flange, 11},
    {u"Шина 20 оц. СФ", RectEnd::Rail20, -1, u"ш20сф"},
    {u"Шина 30 оц. СФ", RectEnd::Rail30, -1, u"ш30сф"},
    {u"Шина 20 нер. СФ", RectEnd::Rail20Stainless, -1, u"ш20нсф"},
    {u"Уголок 25х25 СФ", RectEnd::Flange, 0, nullptr, true},
    {u"Уголок 32х32 СФ", RectEnd::Flange, 1, nullptr, true},
    {u"Уголок 45х45 СФ", RectEnd::Flange, 2, nullptr, true},
    {u"Уголок 40х40 СФ", RectEnd::Flange, 3, nullptr, true},
    {u"Фл.(Сталь 2 мм) СФ", RectEnd::Flange, 5, nullptr, true},
    {u"Фл.(Сталь 3 мм) СФ", RectEnd::Flange, 6, nullptr, true},
    {u"Фл.(Сталь 4 мм) СФ", RectEnd::Flange, 7, nullptr, true},
    {u"Фл.(Сталь 5 мм) СФ", RectEnd::Flange, 8, nullptr, true},
    {u"Фл.(Нерж.1,2 мм) СФ", RectEnd::Flange, 9, nullptr, true},
    {u"Фл.(Нерж. 2 мм) СФ", RectEnd::Flange, 10, nullptr, true},
    {u"Фл.(Нерж. 3 мм) СФ", RectEnd::Flange, 11, nullptr, true},
};
inline constexpr auto kRectDuctConnectionItems = itemTexts(kRectDuctConnections);

// The grilles' list: the ducts' without the cap and the "СФ" kinds, two items worded their own way.
inline constexpr RectConnection kRectConnections[] = {
    kRectDuctConnections[0], {u"Без соединения", RectEnd::None}, kRectDuctConnections[2],
    {u"----------", RectEnd::Separator}, kRectDuctConnections[4], kRectDuctConnections[5], kRectDuctConnections[6],
    kRectDuctConnections[8], kRectDuctConnections[9], kRectDuctConnections[10], kRectDuctConnections[11],
    kRectDuctConnections[12], kRectDuctConnections[13], kRectDuctConnections[14], kRectDuctConnections[15],
    kRectDuctConnections[16], kRectDuctConnections[17], kRectDuctConnections[18], kRectDuctConnections[19],
};
inline constexpr auto kRectConnectionItems = itemTexts(kRectConnections);

// A round end: nothing, the star, a flanged edge, or a flange priced by the round flange
// (`flangeMaterial` is its material list's item, -1 the default by the diameter) with the limits of
// its sheet (`maximum`) or of angle; `label` names the connection where the flange row does not.
// A rubber seal end carries a seal row; a mesh end is refused by the ducts (src/calc/common/round_ends.h).
// A fixed cap and the separator line belong to the lists of round fittings (round_fitting_ends.h).
enum class RoundEnd { None, Flange, Star, FlangedEdge, Seal, Mesh, Cap, Separator };
enum class FlangeLimit { None, Sheet, Angle };
struct RoundConnection {
    const char16_t* text;
    RoundEnd end;
    int flangeMaterial = -1;
    FlangeLimit limit = FlangeLimit::None;
    EditName maximum = {};
    const char16_t* label = nullptr;
};
// The round flexible insert's list of connections.
extern const RoundConnection kRoundConnections[21];
extern const std::array<const char16_t*, 21> kRoundConnectionItems;

// Checks a flanged or sealed round end's diameter against its limits (only while they are on); end 0
// is the only end of a product with one, named without a number.
void checkRoundConnection(const Calculation& run, const RoundConnection& c, int end, double diameter);

// Metres of angle 25, 32, 45 and 40 of flanged ends (columns 51 to 54), and their sum in column 11.
struct AngleMetres {
    std::array<double, 4> metres = {};
    void add(const FlangeRow& flange);
    double sum() const { return metres[0] + metres[1] + metres[2] + metres[3]; }
    // Column 11 (always, or only where the sum is not 0) and each column 51 to 54 that is not 0.
    void write(Row& row, bool sumAlways) const;
};

}  // namespace calc
