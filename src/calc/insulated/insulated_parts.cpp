/*
 * Prices an insulated product's own rows and sums all its rows into one main row. The caller runs
 * the inner and outer shells through their calculators and hands each finished row to addShell,
 * then writes insulation, fasteners and flanges, and closes with writeInsulatedMainRow. A Sums
 * object passed by reference links these steps, collecting figures read back from the written
 * rows. Both shells must be added before writeInsulationRows, which halves their summed area, and
 * the main row comes last because it holds only what has been summed by then. The bind functions
 * at the end wire optional inputs to their boxes.
 */
#include "calc/insulated/insulated_parts.h"

#include "calc/insulated/controls.h"

#include "calc/common/call_protocol.h"
#include "calc/common/limits.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "calc/common/settings_texts.h"
#include "calc/flanges/flanges.h"
#include "estimate/estimate_grid.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::insulated {

namespace col = estimate::col;

// Positions carry meaning: innerWall and innerShellItem test the item number, and the tee also
// stores it in its row. Item 16 is steel again after the stainless items 9 to 15, so a new
// material can only go at the end without shifting the others.
const std::array<const char16_t*, 17> kInnerMaterialItems = {
    u"Оцинковка",    u"Нерж.(Авто.)", u"Сталь 2 мм",   u"Сталь 2,5 мм", u"Сталь 0,7 мм", u"Сталь 0,8 мм",
    u"Сталь 1 мм",   u"Сталь 1,5 мм", u"Сталь 3 мм",   u"Нерж. 0,5 мм", u"Нерж. 1 мм",   u"Нерж. 1,2 мм",
    u"Нерж. 1,5 мм", u"Нерж. 2 мм ",  u"Нерж. 3 мм",   u"Нерж. 0,8 мм", u"Сталь 1,2 мм",
};
const std::array<const char16_t*, 2> kOuterMaterialItems = {u"Оцинковка", u"Нержавейка"};
// The thicknesses are out of order, 0,8 coming after 1. The tee stores the chosen item number, so
// sorting the list would change what stored rows mean.
const std::array<const char16_t*, 9> kWallItems = {u"0,45", u"0,5", u"0,55", u"0,6", u"0,7",
                                                   u"0,9",  u"1",   u"0,8",  u"1,2"};
// Same order as kBrands, which writeInsulationRows indexes with this list's item.
const std::array<const char16_t*, 2> kInsulationItems = {u"Батиз", u"Knauf"};
// Item 8, "Без соединения", sits between two runs of flanges, which is why flangeChoice subtracts
// 2 before it and 3 after it.
const std::array<const char16_t*, 20> kConnectionItems = {
    u"Звездочка",           u"Флан.(по умолчанию)", u"Флан.(Полоса 30х4)",  u"Флан.(Полоса 40х4)",
    u"Флан.(Сталь 2 мм)",   u"Флан.(Сталь 3 мм)",   u"Флан.(Нерж. 2 мм)",   u"Флан.(Оцин. 2 мм)",
    u"Без соединения",      u"Флан.(Оцин. 1 мм)",   u"Флан.(Сталь 4 мм)",   u"Флан.(Сталь 5 мм)",
    u"Флан.(Сталь 2,5 мм)", u"Флан.(Нерж. 1 мм)",   u"Флан.(Нерж. 3 мм)",   u"Флан.(Нерж. 1,2 мм)",
    u"Флан.(Уголок 32x32)", u"Флан.(Уголок 40x40)", u"Флан.(Уголок 45x45)", u"Флан.(Уголок 25x25)",
};

namespace {

// The maximum diameter of a sheet flange by the flange material list's item (2 to 12); the strips
// (0, 1) have no limit, the angles (13 to 16) go to 3000.
constexpr EditName kSheetMaximum[] = {
    {}, {}, set::flangeMaxDiameterSteel2, set::flangeMaxDiameterSteel3, set::flangeMaxDiameterStainless2,
    set::flangeMaxDiameterGalvanised2, set::flangeMaxDiameterGalvanised1, set::flangeMaxDiameterSteel4,
    set::flangeMaxDiameterSteel5, set::flangeMaxDiameterSteel2_5, set::flangeMaxDiameterStainless1,
    set::flangeMaxDiameterStainless3, set::flangeMaxDiameterStainless1_2};

// The price setting leads to the selling price, the cost setting to the cost column; both are
// applied per square metre.
struct Brand {
    const char16_t* name;
    EditName price;
    EditName cost;
    const char16_t* code;
};
// Knauf has to stay second, since writeInsulationRows takes kBrands[1] by number for its second
// row.
constexpr Brand kBrands[] = {
    {u"Батиз", set::batizPerM2, set::batizPurchasePerM2, u"11111111"},
    {u"Knauf", set::knaufPerM2, set::knaufPurchasePerM2, u"11100111"},
};

// The ratio columns 24 and 25 (24 only where asked), from the texts written.
void writeRatios(Row& row, bool perSquareMetre)
{
    // Both ratios read columns back from the row, so the discounted total, the total area and the
    // cost must be written before this call.
    if (perSquareMetre) row.setFixed(col::PerSquareMetre, ratio(row.number(col::DiscountedTotal), row.number(col::AreaTotal)), 8, 2);
    row.setFixed(col::Coefficient, ratio(row.number(col::DiscountedTotal), row.number(col::Cost)), 3, 2);
}

// Only money columns are summed here, so insulation and fastener rows leave the areas and weights
// in Sums untouched.
void addPrices(Sums& s, const Row& row)
{
    s.c15 += row.number(col::UnitPrice);
    s.c16 += row.number(col::TotalPrice);
    s.c18 += row.number(col::DiscountedUnit);
    s.c19 += row.number(col::DiscountedTotal);
    s.c22 += row.number(col::Cost);
}

// The areas arrive as texts and are parsed again, so the price follows the figure shown in the
// row. The selling price starts from the area of one piece, the cost from the area of all pieces,
// without the retail coefficient.
void writeInsulationRow(Calculation& run, Sums& s, const Brand& brand, const Row& source, const QString& area,
                        const QString& areaTotal, const OwnRows& own)
{
    const double areaOne = util::toFloat(area), areaAll = util::toFloat(areaTotal);
    // Rounding happens at each stage, so the total is an exact multiple of the unit price: 1.3 m²
    // at 500 gives 650, a retail coefficient of 1.2 makes it 780, and 3 pieces cost 2340.
    const double price = static_cast<double>(util::roundHalfEven(areaOne * setting(run, brand.price)));
    const double unit = static_cast<double>(util::roundHalfEven(price * own.retail));
    const Row& row = run.writeAccessoryRow({.name = u"Утеплитель"_s,
                                            .size = source.text(col::Size1),
                                            .material = QString::fromUtf16(brand.name),
                                            .thickness = u"50"_s,
                                            .quantity = source.text(col::Quantity),
                                            .areas = AccessoryAreas{area, areaTotal, source.text(col::AreaTotal)},
                                            .unitPrice = unit,
                                            .totalPrice = static_cast<double>(util::roundHalfEven(unit * util::toInt(own.quantity))),
                                            .unitForm = PlainForm::Int,
                                            .totalForm = PlainForm::Int,
                                            .discountRule = AccessoryDiscount::OfWritten,
                                            .discount = own.discount,
                                            .cost = areaAll * setting(run, brand.cost),
                                            .perSquareMetreArea = areaAll,
                                            .materialClass = u"1111"_s,
                                            .materialCode = QString::fromUtf16(brand.code)});
    addPrices(s, row);
}

}  // namespace

double setting(const Calculation& run, EditName name)
{
    return settingNumber(name.in(run.form().settings));
}

// Item 8 is still steel, 9 to 15 are stainless and 16 is steel again; an unselected list (-1)
// would also come out as steel, so callers rule it out first.
Wall innerWall(int item)
{
    if (item == 0) return Wall::Galvanised;
    if (item == 1 || (item >= 9 && item <= 15)) return Wall::Stainless;
    return Wall::Steel;
}

Wall outerWall(int item)
{
    return item == 1 ? Wall::Stainless : Wall::Galvanised;
}

QString wallLabel(Wall wall)
{
    switch (wall) {
    case Wall::Galvanised: return u"оц."_s;
    case Wall::Stainless: return u"нер."_s;
    case Wall::Steel: return u"ст."_s;
    }
    // Reached only by a value outside the enumeration.
    return {};
}

double labourFactor(const Calculation& run, Wall wall)
{
    return wall == Wall::Stainless ? run.number(set::stainlessPayrollCoefficient) : 1.0;
}

// 297 gives item 9 and 298 gives item 15. The tee passes a rounded diameter, so 297.6 already
// counts as 298.
int innerShellItem(int item, double diameter)
{
    if (item != 1) return item;
    return diameter < 298 ? 9 : 15;
}

// The upper bounds are inclusive: for a non-galvanised item 160 gives 80, 161 gives 100, 300 gives
// 145 and 396 gives 160. A fraction above a bound falls into the next band, so the tee rounds the
// diameter first.
int shellGap(int innerItem, double d)
{
    if (innerItem == 0) return d <= 395 ? 80 : 100;
    if (d <= 160) return 80;
    if (d <= 299) return 100;
    if (d <= 395) return 145;
    return 160;
}

// Items 2 to 7 become materials 0 to 5 and items 9 to 19 become 6 to 16, closing the hole left by
// item 8. Item 9, "Флан.(Оцин. 1 мм)", gives 6, which is also its place in kSheetMaximum; item 16,
// the first angle, gives 13.
FlangeChoice flangeChoice(int item)
{
    if (item == kStar || item == kNoConnection || item < 0) return {};
    if (item == 1) return {true, -1};
    return {true, item <= 7 ? item - 2 : item - 3};
}

void checkFlangeLimits(const Calculation& run, int connection, int flangeMaterial, double diameter)
{
    // Angles are split off first because kSheetMaximum ends at index 12. The strips and the
    // automatic choice (-1) match neither branch and pass without a check.
    if (flangeMaterial >= 13) checkAngleFlangeConnection(run, connection, diameter);
    else if (flangeMaterial >= 2) checkSheetFlangeConnection(run, connection, diameter, kSheetMaximum[flangeMaterial]);
}

void addShell(Sums& s, const Row& shell, bool volume)
{
    s.c12 += shell.number(col::AreaOne);
    s.c13 += shell.number(col::AreaTotal);
    s.c14 += shell.number(col::AreaActual);
    addPrices(s, shell);
    // The inner shell lies within the outer one, so adding both volumes would count the same space
    // twice.
    if (volume) s.c26 += shell.number(col::Volume);
    s.c27 += shell.number(col::NetWeight);
    s.c28 += shell.number(col::ActualWeight);
    s.c29 += shell.number(col::TotalWeight);
}

void writeRowDiscount(Row& row, const QString& discount)
{
    row.set(col::Discount, discount);
    // Exactly "0" or an empty text copies the price texts unchanged; other texts go through the
    // calculation below and are rewritten with two decimals.
    if (discount.isEmpty() || discount == u"0"_s) {
        row.set(col::DiscountedUnit, row.text(col::UnitPrice));
        row.set(col::DiscountedTotal, row.text(col::TotalPrice));
        return;
    }
    // The discount is a percentage: 1500 with 10 becomes 1500 - 1500 * 10 / 100 = 1350.
    const double d = util::toFloat(discount);
    const double c15 = row.number(col::UnitPrice), c16 = row.number(col::TotalPrice);
    row.setFixed(col::DiscountedUnit, c15 - c15 * d / 100, 8, 2);
    row.setFixed(col::DiscountedTotal, c16 - c16 * d / 100, 8, 2);
}

void writeInsulationRows(Calculation& run, Sums& s, int brand, const Row& first, const Row& outer, const OwnRows& own)
{
    // Halving is right only when exactly two shells have been added to s: areas of 0.9 and 0.5
    // give a mean of 0.7, and 1.4 for 2 pieces.
    const double mean = s.c12 / 2;
    // The brand indexes kBrands directly, so it must be 0 or 1.
    writeInsulationRow(run, s, kBrands[brand], first, util::genText(mean), util::genText(mean * util::toInt(own.quantity)), own);
    writeInsulationRow(run, s, kBrands[1], outer, outer.text(col::AreaOne), outer.text(col::AreaTotal), own);
}

// The count already covers all pieces of the order, so the total is the unit price times sets and
// the quantity in own is not used.
void writeFastenerRow(Calculation& run, Sums& s, int sets, const QString& material, const OwnRows& own)
{
    const double price = static_cast<double>(util::roundHalfEven(setting(run, set::insulatedFastenerM8StainlessSet)));
    const double unit = static_cast<double>(util::roundHalfEven(price * own.retail));
    const Row& row = run.writeAccessoryRow({.name = u"Крепежи"_s,
                                            .size = u"Ф8"_s,
                                            .material = material,
                                            .quantity = QString::number(sets),
                                            .unitPrice = unit,
                                            .totalPrice = static_cast<double>(util::roundHalfEven(unit * sets)),
                                            .unitForm = PlainForm::Int,
                                            .totalForm = PlainForm::Int,
                                            .discountRule = AccessoryDiscount::OfWritten,
                                            .discount = own.discount,
                                            .cost = sets * setting(run, set::insulatedFastenerM8StainlessPurchaseSet),
                                            .materialClass = u"1112"_s,
                                            .materialCode = u"22222222"_s});
    addPrices(s, row);
}

QString priceFlange(Calculation& run, Sums& s, const QString& flag, const QString& diameter, const FlangeChoice& choice,
                    bool galvanised1mm, GalvanisedLabel rule, const OwnRows& own)
{
    const Row& row = flanges::runRoundFlangeRow(run, {diameter, own.quantity, choice.material, own.discount}, {flag, 3});
    const FlangeRow f = readFlangeRow(row);
    QString label = f.roundLabel.value_or(u"-"_s);
    // ByItem trusts the caller's flag for the 1 mm item, whereas ByThickness looks at the
    // thickness text the flange row ended up with and rewrites nothing but "ф(о2)".
    if (rule == GalvanisedLabel::ByItem && galvanised1mm) label = u"ф(о1)"_s;
    if (rule == GalvanisedLabel::ByThickness && label == u"ф(о2)"_s && row.text(col::Thickness) != u"2"_s) label = u"ф(о1)"_s;
    // Columns 51 to 54 map to indexes 0 to 3, so 53 adds to angles[2]; zero means the flange has
    // no angle.
    if (f.angleColumn) s.angles[static_cast<std::size_t>(f.angleColumn - 51)] += f.angleMetres;
    // Labour is kept per piece, unlike the totals around it, and is multiplied by the quantity in
    // the main row.
    s.labour += f.labourPerPiece;
    s.c26 += row.number(col::Volume);
    addPrices(s, row);
    s.c29 += row.number(col::TotalWeight);
    return label;
}

// Several columns are read back after being written, so the order of the steps matters. The
// quantity must parse to a non-zero number because it is used as a divisor.
void writeInsulatedMainRow(Calculation& run, Row& row, const Sums& s, const OwnRows& own, const MainRowOrder& order)
{
    const int q = util::toInt(own.quantity);
    row.set(col::Quantity, own.quantity);
    row.set(col::Unit, u"шт."_s);
    const double angles = s.angles[0] + s.angles[1] + s.angles[2] + s.angles[3];
    if (angles != 0) row.setFixed(col::FlangeAngleMetres, angles, 4, 2);
    if (order.areas == Areas::PerPiece) {
        // The total is built from the rounded area of one piece so the two columns agree: 1.0 over
        // 3 pieces gives 0.333 and then 0.999.
        row.setFixed(col::AreaOne, s.c13 / q, 8, 3);
        row.setFixed(col::AreaTotal, row.number(col::AreaOne) * q, 8, 3);
    } else {
        row.setGen(col::AreaOne, s.c12);
        row.setGen(col::AreaTotal, s.c13);
    }
    row.setGen(col::AreaActual, s.c14);
    const bool labourInPrice = run.checked(set::payrollInPrice), labourInCost = run.checked(set::payrollInCost);
    // The summed prices and the assembly cover all pieces, hence the division. With 9000, assembly
    // 600, coefficient 1.1 and 2 pieces the result is 5280. Labour joins after the coefficient and
    // rounding, so 300 more gives 5580.
    const double unit = static_cast<double>(util::roundHalfEven((s.c16 + order.assembly) * order.coefficient / q))
                        + (labourInPrice ? s.labour : 0);
    row.setInt(col::UnitPrice, unit);
    row.setInt(col::TotalPrice, static_cast<double>(util::roundHalfEven(unit * q)));
    writeRowDiscount(row, own.discount);
    const double vat = run.coefficients().VatPercent;
    const double c18 = row.number(col::DiscountedUnit);
    // The price includes VAT, so the tax share is taken out of it: 1200 at 20 percent contains
    // 1200 * 20 / 120 = 200, leaving 1000.
    row.setFixed(col::NetUnit, c18 - c18 * vat / (100 + vat), 8, 2);
    row.setFixed(col::NetTotal, row.number(col::NetUnit) * row.number(col::Quantity), 8, 2);
    row.setGen(col::Cost, s.c22 + (labourInCost ? static_cast<double>(q) * s.labour : 0));
    row.setGen(col::Labour, static_cast<double>(q) * s.labour);
    writeRatios(row, true);
    row.setFixed(col::Volume, s.c26, 8, 3);
    row.setGen(col::NetWeight, s.c27);
    row.setGen(col::ActualWeight, s.c28);
    row.setGen(col::TotalWeight, s.c29);
    row.set(col::MaterialClass, QString::number(order.materialClass));
    row.set(col::ProductType, QString::number(order.productType));
    row.set(col::MaterialCode, u"99999999"_s);
    for (std::size_t i = 0; i < 4; ++i) {
        if (s.angles[i] != 0) row.setFixed(51 + static_cast<int>(i), s.angles[i], 4, 2);
    }
    row.set(col::Picture, QString::fromUtf16(order.picture));
}

// Inputs are disabled by name instead of counting on the unticking to do it. The tee treats an
// enabled input as a manual value, so one left enabled would steer the next calculation.
void resetManualInputs(Calculation& run, std::initializer_list<BoxName> boxes, std::initializer_list<const char16_t*> inputs)
{
    for (BoxName box : boxes) run[box].setChecked(false);
    for (const char16_t* input : inputs) run.form().control(QString::fromUtf16(input)).setEnabled(false);
    hideZincSwitch(run);
}

void showOwnPage(Calculation& run, const char16_t* page)
{
    const Workbench& w = run.form();
    if (w.has(u"PageControl1"_s)) w.pageControl(u"PageControl1"_s).setActivePage(&w.tabSheet(QString::fromUtf16(page)));
}

// The handlers run long after this call, so they copy b, which may be a temporary, and hold w by
// reference; the workbench must outlive them.
void bindWallBox(Workbench& w, const WallBox& b)
{
    const auto blocked = [&w, b] {
        const int item = b.material.in(w).itemIndex();
        return item >= b.firstBlocked && item <= b.lastBlocked;
    };
    const auto follow = [&w, b, blocked] {
        auto& box = b.box.in(w);
        // Unticking comes before the state is read, so a refused tick ends with the list and
        // caption disabled.
        if (blocked() && box.checked()) box.setChecked(false);
        const bool on = box.checked() && !blocked();
        b.wall.in(w).setEnabled(on);
        b.caption.in(w).setEnabled(on);
    };
    b.box.in(w).onClick = follow;
    b.material.in(w).onChange = [&w, b, blocked] {
        if (!blocked()) return;
        b.box.in(w).setChecked(false);
        b.wall.in(w).setEnabled(false);
        b.caption.in(w).setEnabled(false);
    };
}

void bindOptionalInput(Workbench& w, BoxName box, std::initializer_list<const char16_t*> inputs)
{
    // The names are copied into strings because the initializer list's array is gone by the time
    // the box is clicked.
    std::vector<QString> names;
    for (const char16_t* i : inputs) names.push_back(QString::fromUtf16(i));
    box.in(w).onClick = [&w, box, names] {
        for (const QString& n : names) w.control(n).setEnabled(box.in(w).checked());
    };
}

}  // namespace calc::insulated
