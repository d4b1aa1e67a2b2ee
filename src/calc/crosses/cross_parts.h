#pragma once

#include "calc/common/calculation.h"
#include "calc/common/metal.h"
#include "calc/common/product_tab.h"
#include "calc/common/rect_ends.h"
#include "calc/common/rect_fitting.h"
#include "calc/common/round_branch.h"

#include <QString>
#include <array>

// What the three non-standard rectangular crosses (Пр/Пр, Кр/Кр, Пр/Кр) share: their material lists,
// their run start, the round branch list and the main row with its price.
namespace calc::crosses {

// A material item: its metal and sheet (0: by the size); whether caps and round branch flanges are
// welded on; whether a round branch may take a seal or a flanged edge (thin sheet); the smallest round
// branch it allows (mm). The automatic stainless item decides the last two by its thickness where its
// list says so.
struct CrossMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
    bool welded = false;
    bool lightGauge = true;
    int minimumDiameter = 60;
};

// The Пр/Пр non-standard panel's list (19 items).
extern const CrossMaterial kRectCrossMaterials[19];
extern const std::array<const char16_t*, 19> kRectCrossMaterialItems;
// The list of the crosses with round branches (16 items).
extern const CrossMaterial kRoundCrossMaterials[16];
extern const std::array<const char16_t*, 16> kRoundCrossMaterialItems;

// The round branches' list: the tees' round branch list with a welded cap as item 8.
extern const RoundBranchConnection kCrossRoundConnections[24];
extern const std::array<const char16_t*, 24> kCrossRoundConnectionItems;

// A rectangular or round connection list left without a connection: nothing chosen, the separator,
// or (rectangular only) the text "---".
bool noRectEnd(const Calculation& run, ListName list);
bool noRoundEnd(const Calculation& run, ListName list);

// The sheet of a cross and what follows from it for its ends.
struct CrossSheet {
    Metal metal = Metal::Galvanised;
    Sheet sheet = {0, 1};
    double flangeWeldRate = 0;  // a flange on a rectangular end: by the metal
    double capWeldRate = 0;     // a cap (and a round branch's flange): by the material item
    bool lightGauge = true;
};
// Chooses the sheet of the material item for the size (automatic stainless without the 0,8 cap);
// `automaticByThickness`: the automatic stainless item is welded from 1 mm and thin up to 1 mm.
// A stainless size the standards grid does not cover has no sheet: the caller refuses it after its
// limits (`requireThickness`), so that a size beyond them is told as such.
CrossSheet crossSheet(Calculation& run, const CrossMaterial& m, int size, bool automaticByThickness);

// The rectangular ends' order of a cross: flanging over 1 mm costs the price times t.
RectEndsOrder crossEndsOrder(const Calculation& run, const CrossSheet& s, EditName quantity, EditName discount);

// A sketch by the texts of the two angle edits (only "90" is a right angle): both right, neither,
// only u3, only u2.
QString crossPictureName(const QString& u2, const QString& u3, const char16_t* both, const char16_t* neither,
                         const char16_t* onlyU3, const char16_t* onlyU2);

// The rim of a capped round branch's sheet (m) by its diameter.
double rimAllowance(double diameter);

// The main row of a cross from its figures: texts, rails and angles, labour, price and weights.
// `price` carries what differs between the crosses (its size decides whether the work doubles); the
// labour goes by `size`.
struct CrossRow {
    QString name, size1, size2;
    QString material;                    // column 4
    bool nonStandard = true;             // column 49 "n"
    double length = 0, h2 = 0, h3 = 0;  // mm, for column 8
    double area = 0;                     // S of one piece, m2
    double volume = 0;                   // m3 of all pieces
    QString picture = {};                // the declaration's when empty
};
void writeCrossRow(Calculation& run, const CrossSheet& s, int size, const RectEnds& ends, const CrossRow& r,
                   RectFittingPriceOrder price);

}  // namespace calc::crosses
