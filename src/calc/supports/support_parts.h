#pragma once

#include "calc/common/calculation.h"
#include "calc/common/controls.h"
#include "calc/common/metal.h"
#include "calc/common/product_tab.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/row.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the supports and clamps share: the fastener sets and their hidden rows, the prices of the
// hidden part rows, and the panel switches of the two-panel tabs.
namespace calc::supports {

// The material list of the wall bracket and the intermediate bracket: the metal, the sheet thickness
// (0: by the size, galvanised or stainless) and column 4.
struct BracketMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
    const char16_t* column4;
};
inline constexpr BracketMaterial kBracketMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, u"Оцин."},   {u"Нерж.(Авто.)", Metal::Stainless, 0, u"Нерж."},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, u"Нерж."}, {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, u"Нерж."},
    {u"Нерж. 1 мм", Metal::Stainless, 1, u"Нерж."},     {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, u"Нерж."},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, u"Нерж."}, {u"Нерж. 2 мм", Metal::Stainless, 2, u"Нерж."},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, u"Сталь"},     {u"Сталь 0,7 мм", Metal::Steel, 0.7, u"Сталь"},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, u"Сталь"},     {u"Сталь 1 мм", Metal::Steel, 1, u"Сталь"},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, u"Сталь"},     {u"Сталь 1,5 мм", Metal::Steel, 1.5, u"Сталь"},
    {u"Сталь 2 мм", Metal::Steel, 2, u"Сталь"},         {u"Сталь 3 мм", Metal::Steel, 3, u"Сталь"},
};
inline constexpr auto kBracketMaterialItems = itemTexts(kBracketMaterials);

// Where the brackets, support brackets, plates and clamps show their sketch: right of the column of
// inputs, which all these tabs put at the same place.
inline constexpr forms::Geometry kSketchPlace{450, 10, 200, 180};

// The inner and outer diameters of the double-walled ducts the support brackets and plates are made
// for, by the item of their standard list, with the price factor of the pair.
struct DiameterPair {
    const char16_t* text;
    int inner;
    int outer;
    double factor;
};
inline constexpr DiameterPair kDiameterPairs[] = {
    {u"ф100 - ф200", 100, 200, 1.0}, {u"ф110 - ф225", 110, 225, 1.0}, {u"ф125 - ф225", 125, 225, 1.1},
    {u"ф140 - ф250", 140, 250, 1.0}, {u"ф150 - ф250", 150, 250, 1.0}, {u"ф160 - ф280", 160, 280, 1.0},
    {u"ф180 - ф280", 180, 280, 1.0}, {u"ф200 - ф315", 200, 315, 1.0}, {u"ф225 - ф355", 225, 355, 1.0},
    {u"ф250 - ф355", 250, 355, 1.0}, {u"ф280 - ф400", 280, 400, 1.0}, {u"ф315 - ф450", 315, 450, 1.1},
    {u"ф355 - ф500", 355, 500, 1.0}, {u"ф400 - ф560", 400, 560, 1.0}, {u"ф450 - ф630", 450, 630, 1.0},
    {u"ф500 - ф710", 500, 710, 1.0}, {u"ф560 - ф800", 560, 800, 1.0}, {u"ф630 - ф800", 630, 800, 1.0},
    {u"ф710 - ф900", 710, 900, 1.0},
};
inline constexpr auto kDiameterPairItems = itemTexts(kDiameterPairs);

// A support bracket's or plate's sheet: black steel or stainless, its thickness and the prices and
// purchase of that thickness (sheet price with the product's coefficient, work, price per kg, code).
struct SupportSheet {
    Metal metal;
    double thickness;
    double perM2 = 0;
    double work = 0;
    Purchase purchase = {};
};
SupportSheet supportSheet(const Calculation& run, Metal metal, double thickness, double coefficient);

// The non-standard support's refusal of an outer diameter too small for its inner one: the least
// non-standard one and the first standard one that fits (CR LF between the lines).
void checkOuterDiameter(const Calculation& run, int inner, int outer);

// The sum of the three amounts of a fastener-set mask edit ("12,50+03,00+01,25"): the text up to the
// first "+", between the first and the second, and the rest. A piece that is no number stops the run
// naming the edit.
double maskSum(const Calculation& run, EditName mask);

// A fastener set (or a rivet nut) as its hidden row names it, with its price and cost per piece.
// A set that the size does not reach has no name, material, class or code and costs nothing.
struct FastenerSet {
    const char16_t* size = nullptr;      // column 2: "Ф6", "Ф8", "Ф10"
    const char16_t* material = nullptr;  // column 4: "Нерж." or "Оцин."
    const char16_t* materialClass = nullptr;  // column 30
    const char16_t* code = nullptr;           // column 32
    double price = 0;
    double cost = 0;
};
// The stainless M6 set: price `sMaskEdit1`, cost `sMaskEdit2`.
FastenerSet stainlessM6Set(const Calculation& run);
// The galvanised M8 set up to a diameter of 400 mm, the M10 set from 401 to 3000 mm, none beyond.
FastenerSet galvanisedSetFor(const Calculation& run, double diameter);
// The galvanised M10 set alone.
FastenerSet galvanisedM10Set(const Calculation& run);

// The hidden row of `count` sets or nuts: price and total in the general form, no discount, the cost
// and its ratio to the price.
void addFastenerRow(Calculation& run, const QString& name, const FastenerSet& set, int count);

// The panel switch of a two-panel tab: the standard panel shown, or the non-standard one shown and its
// radio red.
struct PanelSwitch {
    const char16_t* standardPanel;
    const char16_t* nonStandardPanel;
    const char16_t* nonStandardRadio;
};
void showPanel(forms::Form& w, const PanelSwitch& s, bool nonStandard);

// What a support's run leaves for the next press: the manual zinc thickness switched off.
void clearZincSwitch(Calculation& run);

}  // namespace calc::supports
