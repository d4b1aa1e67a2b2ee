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

// The price columns of a hidden part row (a plate, sides, base, clamp or stands row): the unit price and
// total as whole numbers, the discount text, the discounted unit and total (whole numbers without a
// discount or with "0", two decimals otherwise). Returns the discounted unit price and total.
Discounted writePartPrices(Row& row, double price, int quantity, const QString& discount);

// The price ratios every row of these products writes: the discounted total per square metre and per
// rouble of cost, 0 where the divisor is 0.
void writeRatios(Row& row, double discountedTotal, double area, double cost);

// The panel switch of a two-panel tab: the standard panel shown, or the non-standard one shown and its
// radio red.
struct PanelSwitch {
    const char16_t* standardPanel;
    const char16_t* nonStandardPanel;
    const char16_t* nonStandardRadio;
};
void showPanel(forms::Form& w, const PanelSwitch& s, bool nonStandard);

}  // namespace calc::supports

namespace calc::supports {

// The price list's press of a calculator whose inputs it has filled: the limits off for the press
// (`N12` as it was afterwards). Returns the appended main row, or nothing when the run refused.
std::optional<QStringList> priceListPress(Workbench& w, ButtonName button);

}  // namespace calc::supports
