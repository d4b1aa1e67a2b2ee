#pragma once

#include "calc/common/calculation.h"
#include "calc/common/connections.h"
#include "calc/common/round_ends.h"
#include "calc/common/metal.h"
#include "calc/common/product_tab.h"

#include <QString>
#include <array>

// The ends of the round branch-ins: the 22 items of the first connection (the spigot's free end,
// which may also take a rubber seal, the star or nothing) and the 19 of the second (where it meets
// the duct: a flanged edge or a flange), and pricing them.
namespace calc {

class Calculation;

namespace branchins {

// The material list of the standard round branch-ins (straight and into a duct); `capable`: the
// material takes the seal, the flanged edge and the short labels of the first end.
struct RoundBranchMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;  // 0: by the size
    bool capable;
};
inline constexpr RoundBranchMaterial kRoundBranchMaterials[17] = {
    {u"Оцинковка", Metal::Galvanised, 0, true},     {u"Нерж.(Авто.)", Metal::Stainless, 0, true},
    {u"----------------", Metal::Steel, 0, false},  {u"Сталь 2,5 мм", Metal::Steel, 2.5, true},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7, true},     {u"Сталь 0,8 мм", Metal::Steel, 0.8, true},
    {u"Сталь 1 мм", Metal::Steel, 1, true},         {u"Сталь 1,2 мм", Metal::Steel, 1.2, false},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5, false},    {u"Сталь 2 мм", Metal::Steel, 2, false},
    {u"Сталь 3 мм", Metal::Steel, 3, false},        {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, true},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, true}, {u"Нерж. 1 мм", Metal::Stainless, 1, true},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, false}, {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, false},
    {u"Нерж. 2 мм", Metal::Stainless, 2, false},
};
inline constexpr int kRoundBranchSeparator = 2;

// The first connection's items that are neither flanges nor the flanged edge.
inline constexpr int kStarItem = 0, kNoConnectionItem = 8, kSealItem = 9, kFlangedEdgeItem = 10;

extern const RoundConnection kFirstEnds[22];
extern const std::array<const char16_t*, 22> kFirstEndItems;
extern const RoundConnection kSecondEnds[19];
extern const std::array<const char16_t*, 19> kSecondEndItems;

// The sketch of a first connection (also the picture of the row), under Data\Pict.
const char16_t* firstEndPicture(int item);

// Checks the limits of both ends (only while the limits are on): the flanges' diameters, and the
// rubber seal's minimum on the first end.
void checkRoundEnds(const Calculation& run, int first, int second, double diameter);

// How a material meets the ends: `capable` takes the seal, the flanged edge and the short labels of
// the first end, otherwise the first end is named `otherLabel`; a flange is welded on at
// `weldingPerMetre` of its circumference (0: not welded; the galvanised 1 mm flange never is).
struct EndRules {
    bool capable = true;
    const char16_t* otherLabel = u"";
    double weldingPerMetre = 0;
};

// Prices both ends through the round end kit, first end first, the flanges run under `flangeCall`:
// the labels, seal, flanged edge (`flangingCharge`), welding (`weldingCharge`) and flange sums.
RoundEnds priceRoundEnds(Calculation& run, int first, int second, const QString& diameter, const QString& quantity,
                         const QString& discount, const EndRules& rules, const Call& flangeCall);

// The one end of a branch-in into a round duct (the first end's list): its limits name no end; a
// thick sheet's end without a flange is named `otherLabel` (the standard panel leaves it unnamed).
RoundEnds priceOneRoundEnd(Calculation& run, int end, const QString& diameter, const QString& quantity,
                           const QString& discount, const EndRules& rules, const Call& flangeCall);

}  // namespace branchins
}  // namespace calc
