#pragma once

#include "calc/common/connections.h"
#include "calc/common/metal.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/rect_ends.h"
#include "calc/common/round_ends.h"
#include "calc/common/workbench.h"

#include <QString>
#include <array>
#include <initializer_list>
#include <optional>

// What the rectangular elbows and the rectangular offset share: their connection lists, the
// material list of the non-standard elbow and the offset, the sheet prices of rectangular fittings,
// the end allowances and the angle rules.
namespace calc::elbows {

// The 19 ends of a rectangular fitting; the lists differ only in their separator's text.
#define STAVLO_FITTING_CONNECTIONS(separator)                                                                   \
    {kRectDuctConnections[0], kRectDuctConnections[1], kRectDuctConnections[2], {separator, RectEnd::Separator}, \
     kRectDuctConnections[4], kRectDuctConnections[5], kRectDuctConnections[6], kRectDuctConnections[8],         \
     kRectDuctConnections[9], kRectDuctConnections[10], kRectDuctConnections[11], kRectDuctConnections[12],      \
     kRectDuctConnections[13], kRectDuctConnections[14], kRectDuctConnections[15], kRectDuctConnections[16],     \
     kRectDuctConnections[17], kRectDuctConnections[18], kRectDuctConnections[19]}

// A material item of a rectangular fitting: its metal, sheet (0: by the size) and whether a black
// steel sheet is welded (stainless is welded from 1 mm).
struct FittingMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
    bool welded = false;
};
// The list of the non-standard rectangular elbow and of the rectangular offset.
inline constexpr FittingMaterial kFittingMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0},   {u"Нерж.(Авто.)", Metal::Stainless, 0},
    {u"Сталь 2 мм", Metal::Steel, 2, true}, {u"Сталь 2,5 мм", Metal::Steel, 2.5},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7},   {u"Сталь 0,8 мм", Metal::Steel, 0.8},
    {u"Сталь 1 мм", Metal::Steel, 1},       {u"Сталь 1,5 мм", Metal::Steel, 1.5, true},
    {u"Сталь 3 мм", Metal::Steel, 3, true}, {u"Сталь 4 мм", Metal::Steel, 4, true},
    {u"Сталь 5 мм", Metal::Steel, 5, true}, {u"Сталь 6 мм", Metal::Steel, 6, true},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5}, {u"Нерж. 1 мм", Metal::Stainless, 1},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2}, {u"Нерж. 1,5 мм", Metal::Stainless, 1.5},
    {u"Нерж. 2 мм", Metal::Stainless, 2},   {u"Нерж. 0,8 мм", Metal::Stainless, 0.8},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, true},
};
inline constexpr auto kFittingMaterialItems = itemTexts(kFittingMaterials);

// The sheet of a rectangular fitting by thickness text: price per m2, work on one piece, purchase.
// Galvanised from the settings' fitting prices, stainless and black steel from their fitting grids.
struct FittingSheet {
    double perM2 = 0;
    double work = 0;
    Purchase purchase;
};
FittingSheet rectFittingSheet(const Calculation& run, Metal metal, const QString& thicknessText);

// The end of a rectangular fitting's run: its material class and code, its rail columns (end 1's
// codes in 35 and 36 where `firstEndToCD`), its cost (sheet, rails, flanges, labour, tax) and the
// main row's figures.
struct RectFittingRow {
    Metal metal;
    double thickness;
    double area;  // one piece, m2
    int quantity;
    double price;
    int labour;
    double volume;
    std::optional<QString> picture = {};
    bool firstEndToCD = true;
};
void writeRectFittingRow(Calculation& run, const RectEnds& ends, const FittingSheet& sheet, const RectFittingRow& r);

// A product priced without its sheet is refused: the standards grid gives no stainless thickness.
void refuseMissingStainless(const Calculation& run, double thickness, int size);

// The straight collar at an end (mm): a rail by its width (`rail20`, `rail30`), other ends by the
// section (`small`, or `large` when a side of the end passes the bound).
struct Allowances {
    double rail20, rail30, small, large;
    bool largeFromBound;  // `large` from a side of 1 m on (the elbow), or only above it (the offset)
};
double endAllowance(const RectEnds& ends, const RectConnection& c, int end, double sideA, double sideB,
                    const Allowances& a);

// The angle as the packing volume divides by it: 1.5 up to 35 degrees ... 1 from 81 to 180.
double volumeAngleFactor(int degrees);

// Whether any of the edits is empty.
bool anyEmpty(const Calculation& run, std::initializer_list<EditName> edits);

// The 22 ends of the round elbow and the round offset: the round insert's flanges with the star
// first and the seal in the middle.
extern const RoundConnection kRoundFittingConnections[22];
extern const std::array<const char16_t*, 22> kRoundFittingConnectionItems;

// The refusal of an angle that no rule prices, also while the limits are off.
void refuseAngleOutside(const Calculation& run, int degrees);

// The straight collar at each end of a round elbow or offset by the rounded diameter (m).
double roundAllowance(int diameter);

// A material item of the round offset and the non-standard round elbow: its sheet (0: by the size),
// the smallest diameter made of it, the welding rate of its flanges and seams and whether the star,
// the seal and the flanged edge are made on it. The automatic stainless sheet welds and takes those
// ends by the thickness it gets.
enum class Weld { None, Steel, Stainless, ByThickness };
struct RoundFittingMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
    int minDiameter;
    Weld weld;
    bool thinEnds;
};
// The round offset's list; the non-standard round elbow adds "Нерж. 3 мм" after "Нерж. 2 мм".
inline constexpr RoundFittingMaterial kRoundFittingMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, 80, Weld::None, true},
    {u"Нерж.(Авто.)", Metal::Stainless, 0, 80, Weld::ByThickness, true},
    {u"Сталь 2 мм", Metal::Steel, 2, 130, Weld::Steel, false},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, 80, Weld::None, true},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7, 80, Weld::None, true},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, 80, Weld::None, true},
    {u"Сталь 1 мм", Metal::Steel, 1, 80, Weld::Steel, true},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5, 130, Weld::Steel, false},
    {u"Сталь 3 мм", Metal::Steel, 3, 130, Weld::Steel, false},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, 80, Weld::None, true},
    {u"Нерж. 1 мм", Metal::Stainless, 1, 80, Weld::Stainless, true},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, 80, Weld::Stainless, false},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, 130, Weld::Stainless, false},
    {u"Нерж. 2 мм", Metal::Stainless, 2, 130, Weld::Stainless, false},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, 80, Weld::None, true},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, 80, Weld::Steel, false},
};
inline constexpr int kAutoStainless = 1;

// The welding rate per metre of a material of sheet thickness t (0 for an unwelded one).
double weldRate(const Calculation& run, const RoundFittingMaterial& m, double t);
// Whether the star, the seal and the flanged edge are made: the automatic stainless sheet up to 1 mm.
bool thinEnds(const RoundFittingMaterial& m, double t);
// Column 4 of the row: the automatic stainless item is "Нерж", a fixed stainless sheet "Нерж.".
QString roundMaterialText(const RoundFittingMaterial& m);

// The price per m2 and the work on one piece of a round fitting's sheet by its thickness text:
// galvanised from the settings' round fitting prices, stainless from its fittings grid (the work
// with the stainless work coefficient), black steel from its grid with the galvanised work of 1 mm.
struct RoundFittingSheet {
    double perM2 = 0;
    double work = 0;
};
RoundFittingSheet roundFittingSheet(const Calculation& run, Metal metal, const QString& thicknessText);

// The main row of a round fitting of one piece's `area` m2: its material class and code, the angle
// metres of its flanges and the figures, with the cost of the sheet (over the round fittings' waste),
// the flanges and seal rows of its ends, the labour in the cost and the tax.
struct RoundFittingRow {
    Metal metal;
    double thickness;
    double area;
    int quantity;
    double price;
    int labour;
    double volume;
    std::optional<QString> picture = {};
};
void writeRoundFittingRow(Calculation& run, const RoundEnds& ends, const QString& thicknessText, const RoundFittingRow& r);

// The packing of a round elbow by its angle: 1,5 up to 35 degrees ... 1 from 81 on.
double roundPackingFactor(int degrees);

// The two panels of an elbow tab in one place: "Стандартный" shows the standard panel (in front at
// start), "Нестандартный" the other and is drawn red while it is chosen (and at start, as the form
// has it). Inputs stay as they were.
void installPanelSwitch(Workbench& w, RadioName standardRadio, RadioName nonStandardRadio,
                        const char16_t* standardPanel, const char16_t* nonStandardPanel);

// A shell of the insulated elbow (`TolUOtv` 1 the inner, 2 the outer one) takes the thickness its
// caller hands over in the call, where it gives one; otherwise the elbow chooses its own.
std::optional<double> shellThickness(const Calculation& run);
// The metal factor of a shell: the insulated elbow's area coefficient `sEdit48` for the inner shell.
double shellAreaFactor(const Calculation& run);

}  // namespace calc::elbows
