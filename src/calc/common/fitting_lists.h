#pragma once

#include "calc/common/connections.h"
#include "calc/common/metal.h"

#include <array>

// Item lists that the plates with a spigot and the adapters share, each with its meaning: the short
// fitting material list, the spigot's round connections, the fitting material list and the
// rectangular connections of a spigot or body end.
namespace calc {

// The short fitting material list: metal, thickness (0: by the size), whether the joint of a spigot
// is flanged, whether the thin-sheet ends (star, seal, flanged edge) apply, and the least diameter.
struct ShortMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
    bool flangedJoint;
    bool thinSheet;
    int minimumD;
};
inline constexpr ShortMaterial kShortMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, true, true, 80},    {u"Нерж.(Авто.)", Metal::Stainless, 0, true, true, 80},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, true, true, 80}, {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, true, true, 80},
    {u"Нерж. 1 мм", Metal::Stainless, 1, false, true, 80},    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, false, false, 130},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, false, false, 130}, {u"Нерж. 2 мм", Metal::Stainless, 2, false, false, 130},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, true, true, 80},     {u"Сталь 0,7 мм", Metal::Steel, 0.7, true, true, 80},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, true, true, 80},     {u"Сталь 1 мм", Metal::Steel, 1, true, true, 80},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, false, false, 130},  {u"Сталь 1,5 мм", Metal::Steel, 1.5, false, false, 130},
    {u"Сталь 2 мм", Metal::Steel, 2, false, false, 130},      {u"Сталь 3 мм", Metal::Steel, 3, false, false, 130},
};
inline constexpr auto kShortMaterialItems = itemTexts(kShortMaterials);

// An automatic stainless item takes its joint and its thin-sheet ends from the thickness it got.
struct ShortSheet {
    bool flangedJoint;
    bool thin;
};
ShortSheet shortSheet(const ShortMaterial& m, double thickness);

// The round connections of a spigot or a round body end: the insert's flanges, the star, no
// connection, the rubber seal and the flanged edge.
extern const RoundConnection kSpigotConnections[22];
extern const std::array<const char16_t*, 22> kSpigotConnectionItems;
inline constexpr int kNoSpigotConnection = 8;

// The limits of such a connection (end 1): the flange's, and the seal's least diameter.
void refuseSpigotConnection(const Calculation& run, const RoundConnection& c, double diameter);

// The fitting material list (20 items): galvanised, the stainless and then the black steel sheets.
inline constexpr SheetMaterial kFittingMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0},   {u"Нерж.(Авто.)", Metal::Stainless, 0},  {u"Нерж. 0,5 мм", Metal::Stainless, 0.5},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8}, {u"Нерж. 1 мм", Metal::Stainless, 1},    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5}, {u"Нерж. 2 мм", Metal::Stainless, 2},    {u"Нерж. 3 мм", Metal::Stainless, 3},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5},     {u"Сталь 0,7 мм", Metal::Steel, 0.7},    {u"Сталь 0,8 мм", Metal::Steel, 0.8},
    {u"Сталь 1 мм", Metal::Steel, 1},         {u"Сталь 1,2 мм", Metal::Steel, 1.2},    {u"Сталь 1,5 мм", Metal::Steel, 1.5},
    {u"Сталь 2 мм", Metal::Steel, 2},         {u"Сталь 3 мм", Metal::Steel, 3},        {u"Сталь 4 мм", Metal::Steel, 4},
    {u"Сталь 5 мм", Metal::Steel, 5},         {u"Сталь 6 мм", Metal::Steel, 6},
};
inline constexpr auto kFittingMaterialItems = itemTexts(kFittingMaterials);

// The rectangular connections of a spigot or body end (18 items): rails, none, flanged edge, angle
// and plate flanges in the rectangular flange's order.
inline constexpr RectConnection kRectSpigotConnections[] = {
    {u"Шинка по умолч.", RectEnd::DefaultRail},  {u"Без соединения", RectEnd::None},
    {u"Шина 20 оц.", RectEnd::Rail20},           {u"Шина 30 оц.", RectEnd::Rail30},
    {u"Шина 20 нер.", RectEnd::Rail20Stainless}, {u"Отбортовка", RectEnd::FlangedEdge},
    kRectDuctConnections[8],  kRectDuctConnections[9],  kRectDuctConnections[10], kRectDuctConnections[11],
    kRectDuctConnections[12], kRectDuctConnections[13], kRectDuctConnections[14], kRectDuctConnections[15],
    kRectDuctConnections[16], kRectDuctConnections[17], kRectDuctConnections[18], kRectDuctConnections[19],
};
inline constexpr auto kRectSpigotConnectionItems = itemTexts(kRectSpigotConnections);
inline constexpr int kNoRectSpigotConnection = 1;

// The seam welding rate per metre of a fitting's sheet: from the welding grid for stainless from
// 1 mm and black steel over 1,2 mm, else 0 (galvanised is never welded).
double thickSheetWeldRate(const Calculation& run, Metal metal, double thickness);

}  // namespace calc
