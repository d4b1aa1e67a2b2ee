// The simple plates: plain round `sTabSheet63` and rectangular `sTabSheet65` plates and the same with
// one round or rectangular hole (`sTabSheet64`, `sTabSheet66`), cut by plasma from sheet whose
// thickness the material item names.
#include "calc/common/calculators.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/plates/controls.h"
#include "calc/plates/plates.h"
#include "util/numbers.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace calc::plates {

namespace col = estimate::col;

namespace {

// An item of the plate material list: the metal and the sheet thickness it names.
constexpr SheetMaterial kMaterials[] = {
    {u"Оцин. 0,45 мм", Metal::Galvanised, 0.45}, {u"Оцин. 0,5 мм", Metal::Galvanised, 0.5},
    {u"Оцин. 0,55 мм", Metal::Galvanised, 0.55}, {u"Оцин. 0,6 мм", Metal::Galvanised, 0.6},
    {u"Оцин. 0,7 мм", Metal::Galvanised, 0.7},   {u"Оцин. 0,9 мм", Metal::Galvanised, 0.9},
    {u"Оцин. 1 мм", Metal::Galvanised, 1.0},     {u"Нерж. 0,5 мм", Metal::Stainless, 0.5},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8},    {u"Нерж. 1 мм", Metal::Stainless, 1.0},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2},    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5},
    {u"Нерж. 2 мм", Metal::Stainless, 2.0},      {u"Нерж. 3 мм", Metal::Stainless, 3.0},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5},        {u"Сталь 0,7 мм", Metal::Steel, 0.7},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8},        {u"Сталь 1 мм", Metal::Steel, 1.0},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2},        {u"Сталь 1,5 мм", Metal::Steel, 1.5},
    {u"Сталь 2 мм", Metal::Steel, 2.0},          {u"Сталь 3 мм", Metal::Steel, 3.0},
    {u"Сталь 4 мм", Metal::Steel, 4.0},          {u"Сталь 5 мм", Metal::Steel, 5.0},
    {u"Сталь 6 мм", Metal::Steel, 6.0},          {u"Оцин. 0,8 мм", Metal::Galvanised, 0.8},
    {u"Оцин. 1,2 мм", Metal::Galvanised, 1.2},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);
constexpr const char16_t* kHoleShapes[] = {u"Прямоугольное", u"Круглое"};
enum Hole { Rectangular = 0, Round = 1 };

// The plate's sheet, with what its metal brings: the price coefficient, the labour coefficient, the
// thickness surcharge per mm, the largest size the sheet length allows, the plasma cutting price per
// metre and the purchase.
struct PlateSheet {
    Metal metal;
    double t;
    QString thicknessText;
    double k;
    double labourCoefficient;
    double surcharge;
    double sheetLength;
    double cut;
    Purchase purchase;
};

// Galvanised sheet is cut at the rate of the next thicker class of the cutting grid.
QString cuttingKey(Metal metal, double t, const QString& thicknessText)
{
    if (metal != Metal::Galvanised) return thicknessText;
    const auto n = util::roundHalfEven(t * 100);
    if (n >= 1 && n <= 55) return u"0,5"_s;
    if (n >= 56 && n <= 70) return u"0,7"_s;
    if (n >= 71 && n <= 80) return u"0,8"_s;
    if (n >= 81 && n <= 99) return u"1"_s;
    return thicknessText;
}

// The stainless plate with a rectangular hole takes its labour at the galvanised coefficient.
enum class StainlessLabour { Own, AsGalvanised };

PlateSheet plateSheet(const Calculation& run, int item, double size, StainlessLabour stainless = StainlessLabour::Own)
{
    const SheetMaterial& m = kMaterials[item];
    PlateSheet s{m.metal, m.thickness, util::genText(m.thickness), 0, 1, 6, 0, 0, {}};
    s.k = run.priceCoefficients(size).of(m.metal);
    GridName lengths = set::galvanisedSheetLengths, purchases = set::galvanisedSheetPurchase;
    int cutColumn = 1;
    if (m.metal == Metal::Stainless) {
        if (stainless == StainlessLabour::Own) s.labourCoefficient = run.number(set::stainlessPayrollCoefficient);
        s.surcharge = 10;
        lengths = set::stainlessSheetLengths;
        purchases = set::stainlessSheetPurchase;
        cutColumn = 2;
    } else if (m.metal == Metal::Steel) {
        s.labourCoefficient = run.number(set::steelPayrollCoefficient);
        lengths = set::steelSheetLengths;
        purchases = set::steelSheetPurchase;
    }
    s.sheetLength = gridPrice(run[lengths], s.thicknessText, 1);
    s.cut = gridPrice(run[set::plasmaCuttingPerMetre], cuttingKey(m.metal, m.thickness, s.thicknessText), cutColumn);
    s.purchase = purchaseRow(run, purchases, s.thicknessText);
    return s;
}

// The common start of the four: the material item chosen, every required input filled.
int requireInputs(const Calculation& run, ListName material, std::initializer_list<EditName> required,
                  ListName hole = {}, EditName second = {})
{
    const int item = run.itemIndex(material);
    bool complete = item >= 0 && item < static_cast<int>(std::size(kMaterials));
    for (EditName e : required) complete = complete && !run.text(e).isEmpty();
    if (hole.name) complete = complete && run.itemIndex(hole) >= 0 && run.itemIndex(hole) <= 1;
    if (second.name && run[second].enabled()) complete = complete && !run.text(second).isEmpty();
    if (!complete) run.refuse(u"Введены не все данные!"_s);
    return item;
}

// The row's identity and the figures every simple plate writes alike.
void writePlate(Calculation& run, const PlateSheet& s, Family family, const QString& name, const QString& size1,
                const QString& size2)
{
    Row& row = run.mainRow();
    row.set(col::Name, name);
    row.set(col::Size1, size1);
    row.set(col::Size2, size2);
    row.set(col::Material, QString::fromUtf16(metalText(s.metal)));
    row.set(col::Thickness, s.thicknessText);
    row.set(col::MaterialClass, QString::number(materialClass(family, s.metal)));
    if (s.purchase.found) row.set(col::MaterialCode, s.purchase.materialCode);
}

// Round plates: a disc of diameter D cut from a square blank D x D; the hole adds its cut and one
// more thickness surcharge to the price, nothing else.
void priceRoundPlate(Calculation& run, const PlateSheet& s, double d, double holeCut, int surcharges,
                     std::optional<QString> picture = {})
{
    const int n = run.quantity();
    const double dm = d / 1000;
    const double s1 = 3.14 * (dm / 2) * (dm / 2);
    const double blank = dm * dm * s.purchase.pricePerKg * 7.9 * s.t;
    const int labour = run.labourCost(u"6"_s, d, s1, s.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    const double p1 = static_cast<double>(
        util::roundHalfEven(blank * s.k + 3.14 * s.cut * dm + holeCut + surcharges * s.surcharge * s.t));
    run.writeMainRow({.area = s1,
                      .waste = run.coefficients().WasteRoundFitting,
                      .thickness = s.t,
                      .density = 8.0,
                      .volume = dm * dm * (s.t / 1000) * n,
                      .price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + share.inPrice)),
                      .cost = blank * n + share.inCost + run.coefficients().TaxPerM2 * s1 * n,
                      .labour = labour,
                      .picture = std::move(picture),
                      .actualArea = dm * dm * n * run.coefficients().WasteRoundFitting});
}

// Rectangular plates: the plate itself A x B; its outline is cut along the perimeter, or one cut of
// a metre where a side is the sheet's length.
void priceRectPlate(Calculation& run, const PlateSheet& s, double a, double b, double holeCut, int surcharges,
                    std::optional<QString> picture = {})
{
    const int n = run.quantity();
    const double am = a / 1000, bm = b / 1000;
    const double s1 = am * bm;
    const double waste = run.coefficients().WasteRectFitting;
    const double cutLength = (a == s.sheetLength || b == s.sheetLength) ? 1 : 2 * (a + b) / 1000;
    const int labour = run.labourCost(u"5"_s, b, s1, s.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    const double p1 = static_cast<double>(util::roundHalfEven(s.purchase.pricePerKg * s1 * 7.9 * s.t * s.k
                                                              + s.cut * cutLength + holeCut
                                                              + surcharges * s.surcharge * s.t));
    run.writeMainRow({.area = s1,
                      .waste = waste,
                      .thickness = s.t,
                      .density = 8.0,
                      .volume = am * bm * (s.t / 1000) * n,
                      .price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + share.inPrice)),
                      .cost = s.purchase.pricePerKg * s1 * n * waste * 7.9 * s.t + share.inCost
                              + run.coefficients().TaxPerM2 * s1 * n,
                      .labour = labour,
                      .picture = std::move(picture)});
}

// The cut of a hole of width w and height h in mm (round: diameter w).
double holeCut(int shape, double cutPrice, double w, double h)
{
    return shape == Round ? 3.14 * cutPrice * w / 1000 : 2 * cutPrice * (w + h) / 1000;
}

// The largest side of a rectangular plate of the metal, whatever the thickness.
int largestSide(Metal metal)
{
    return metal == Metal::Galvanised ? 5000 : metal == Metal::Stainless ? 2000 : 2500;
}

void refuseRectSizes(const Calculation& run, const PlateSheet& s, double a, double b)
{
    if (a > s.sheetLength || b > largestSide(s.metal)) {
        run.refuse(u"Максимальный размер из данного материала А = "_s + util::genText(s.sheetLength) + u" мм, В = "_s
                   + QString::number(largestSide(s.metal)) + u" мм."_s);
    }
    if (a < 30 || b < 30) run.refuse(u"Минимальный размер А,В = 30 мм."_s);
}

void refuseRoundSizes(const Calculation& run, const PlateSheet& s, double d)
{
    if (d > s.sheetLength) {
        run.refuse(u"Максимальный диаметр из данного материала "_s + util::genText(s.sheetLength) + u" мм"_s);
    }
    if (d < 30) run.refuse(u"Минимальный диаметр 30 мм"_s);
}

// --- The plain round plate ---

constexpr ControlDecl kRoundPlateControls[] = {
    edit(sEdit435, u"D, мм", u"200", {Keys::Digits, {sEdit436}}, {190, 10, 100, -1}),
    edit(sEdit436, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox275}}, {190, 40, 100, -1}),
    list(sComboBox275, u"Материал", kMaterialItems, 1, {Keys::List, {sEdit437}}, {190, 70, 170, -1}),
    edit(sEdit437, u"Скидка, %", u"", {Keys::Discount, {sButton70}}, {190, 100, 100, -1}),
    button(sButton70, u"Расчет", {190, 135, 100, -1}),
    image(Image93, u"plastin\\krplprost.gif", {380, 10, 240, 180}),
};
constexpr SnapshotEntry kRoundPlateEntries[] = {
    {55, Field::Text, sEdit435},
    {56, Field::Text, sEdit436, Mark::Quantity},
    {57, Field::ItemIndex, sComboBox275},
    {58, Field::Text, sEdit437, Mark::Discount},
};
const Snapshot kRoundPlateSnapshot{kRoundPlateEntries};

// --- The round plate with a hole ---

constexpr ControlDecl kRoundPlateHoleControls[] = {
    edit(sEdit438, u"D, мм", u"200", {Keys::Digits, {sEdit441}}, {190, 10, 100, -1}),
    list(sComboBox277, u"Сечение отверстия", kHoleShapes, 0, {Keys::List, {}}, {190, 40, 170, -1}),
    edit(sEdit441, u"А, мм", u"100", {Keys::Digits, {sEdit442, sEdit439}}, {190, 70, 100, -1}),
    edit(sEdit442, u"В, мм", u"100", {Keys::Digits, {sEdit439}}, {190, 100, 100, -1}),
    edit(sEdit439, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox276}}, {190, 130, 100, -1}),
    list(sComboBox276, u"Материал", kMaterialItems, 1, {Keys::List, {sEdit440}}, {190, 160, 170, -1}),
    edit(sEdit440, u"Скидка, %", u"", {Keys::Discount, {sButton71}}, {190, 190, 100, -1}),
    button(sButton71, u"Расчет", {190, 220, 100, -1}),
    image(Image94, u"plastin\\krplprotv.gif", {380, 10, 240, 180}),
};
constexpr SnapshotEntry kRoundPlateHoleEntries[] = {
    {55, Field::Text, sEdit438},
    {56, Field::Text, sEdit441},
    {57, Field::Text, sEdit442},
    {62, Field::Enabled, sEdit442},
    {58, Field::Text, sEdit439, Mark::Quantity},
    {59, Field::ItemIndex, sComboBox276},
    {60, Field::Text, sEdit440, Mark::Discount},
    {61, Field::ItemIndex, sComboBox277},
};
const Snapshot kRoundPlateHoleSnapshot{kRoundPlateHoleEntries};

// --- The plain rectangular plate ---

constexpr ControlDecl kRectPlateControls[] = {
    edit(sEdit443, u"А, мм", u"200", {Keys::Digits, {sEdit446}}, {190, 10, 100, -1}),
    edit(sEdit446, u"В, мм", u"200", {Keys::Digits, {sEdit444}}, {190, 40, 100, -1}),
    edit(sEdit444, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox278}}, {190, 70, 100, -1}),
    list(sComboBox278, u"Материал", kMaterialItems, 1, {Keys::List, {sEdit445}}, {190, 100, 170, -1}),
    edit(sEdit445, u"Скидка, %", u"", {Keys::Discount, {sButton72}}, {190, 130, 100, -1}),
    button(sButton72, u"Расчет", {190, 165, 100, -1}),
    image(Image95, u"plastin\\prplprost.gif", {380, 10, 240, 180}),
};
constexpr SnapshotEntry kRectPlateEntries[] = {
    {55, Field::Text, sEdit443},
    {56, Field::Text, sEdit446},
    {57, Field::Text, sEdit444, Mark::Quantity},
    {58, Field::ItemIndex, sComboBox278},
    {59, Field::Text, sEdit445, Mark::Discount},
};
const Snapshot kRectPlateSnapshot{kRectPlateEntries};

// --- The rectangular plate with a hole ---

constexpr ControlDecl kRectPlateHoleControls[] = {
    list(sComboBox279, u"Сечение отверстия", kHoleShapes, 0, {Keys::List, {sEdit447}}, {190, 6, 170, -1}),
    edit(sEdit447, u"A, мм", u"200", {Keys::Digits, {sEdit448}}, {190, 33, 100, -1}),
    edit(sEdit448, u"B, мм", u"400", {Keys::Digits, {sEdit449}}, {190, 60, 100, -1}),
    edit(sEdit449, u"C, мм", u"100", {Keys::Digits, {sEdit452, sEdit450}}, {190, 87, 100, -1}),
    edit(sEdit452, u"D, мм", u"100", {Keys::Digits, {sEdit450}}, {190, 114, 100, -1}),
    edit(sEdit450, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox280}}, {190, 141, 100, -1}),
    list(sComboBox280, u"Материал", kMaterialItems, 1, {Keys::List, {sEdit451}}, {190, 168, 170, -1}),
    edit(sEdit451, u"Скидка, %", u"", {Keys::Discount, {sButton73}}, {190, 195, 100, -1}),
    button(sButton73, u"Расчет", {190, 222, 100, -1}),
    image(Image96, u"plastin\\PrPrOtv.gif", {380, 10, 240, 180}),
};
constexpr SnapshotEntry kRectPlateHoleEntries[] = {
    {55, Field::ItemIndex, sComboBox279},
    {56, Field::Text, sEdit447},
    {57, Field::Text, sEdit448},
    {58, Field::Text, sEdit449},
    {59, Field::Enabled, sEdit452},
    {60, Field::Text, sEdit452},
    {61, Field::Text, sEdit450, Mark::Quantity},
    {62, Field::ItemIndex, sComboBox280},
    {63, Field::Text, sEdit451, Mark::Discount},
};
const Snapshot kRectPlateHoleSnapshot{kRectPlateHoleEntries};

constexpr ButtonName kRefreshPictures[] = {ButtonName{u"sButton54"}};

}  // namespace

const ProductTab kRoundPlateTab{u"sTabSheet63", u"sPanel163", kRoundPlateControls};
const ProductTab kRoundPlateHoleTab{u"sTabSheet64", u"sPanel164", kRoundPlateHoleControls};
const ProductTab kRectPlateTab{u"sTabSheet65", u"sPanel165", kRectPlateControls};
const ProductTab kRectPlateHoleTab{u"sTabSheet66", u"sPanel166", kRectPlateHoleControls};

const CalculatorDecl kRoundPlate{.button = sButton70,
                                 .firstInput = sEdit435,
                                 .snapshot = &kRoundPlateSnapshot,
                                 .calculate = sButton70Click,
                                 .productId = u"98",
                                 .productType = code::RoundPlate,
                                 .picture = u"plastprost.jpg",
                                 .form = {.prices = PlainForm::Gen}};
const CalculatorDecl kRoundPlateHole{.button = sButton71,
                                     .firstInput = sEdit438,
                                     .snapshot = &kRoundPlateHoleSnapshot,
                                     .calculate = sButton71Click,
                                     .productId = u"99",
                                     .productType = code::RoundPlateHole,
                                     .picture = u"plastin\\krplprotv.gif",
                                     .form = {.prices = PlainForm::Gen}};
const CalculatorDecl kRectPlate{.button = sButton72,
                                .firstInput = sEdit443,
                                .snapshot = &kRectPlateSnapshot,
                                .calculate = sButton72Click,
                                .productId = u"100",
                                .productType = code::RectPlate,
                                .picture = u"plastprprost.jpg",
                                .form = {.prices = PlainForm::Gen}};
const CalculatorDecl kRectPlateHole{.button = sButton73,
                                    .firstInput = sComboBox279,
                                    .snapshot = &kRectPlateHoleSnapshot,
                                    .calculate = sButton73Click,
                                    .productId = u"101",
                                    .productType = code::RectPlateHole,
                                    .picture = u"plastin\\PrPrOtv.gif",
                                    .form = {.prices = PlainForm::Gen}};

const RestoreDecl kRoundPlateRestore{.tab = &kRoundPlateTab, .calculator = &kRoundPlate};
const RestoreDecl kRoundPlateHoleRestore{.tab = &kRoundPlateHoleTab, .calculator = &kRoundPlateHole,
                                         .then = kRefreshPictures};
const RestoreDecl kRectPlateRestore{.tab = &kRectPlateTab, .calculator = &kRectPlate};
const RestoreDecl kRectPlateHoleRestore{.tab = &kRectPlateHoleTab, .calculator = &kRectPlateHole,
                                        .then = kRefreshPictures};

void sButton70Click(Calculation& run)
{
    run.checkBan();
    const int item = requireInputs(run, sComboBox275, {sEdit435, sEdit436});
    const double d = run.number(sEdit435);
    run.quantity();
    run[set::manualZincThickness].setChecked(false);
    const PlateSheet s = plateSheet(run, item, d);
    if (run.limitsOn()) refuseRoundSizes(run, s, d);
    run.takeTargetRow();
    writePlate(run, s, Family::RoundFitting, u"Пластина"_s, u"Ф"_s + run.text(sEdit435), {});
    priceRoundPlate(run, s, d, 0, 1);
}

void sButton71Click(Calculation& run)
{
    run.checkBan();
    const int item = requireInputs(run, sComboBox276, {sEdit438, sEdit441, sEdit439}, sComboBox277, sEdit442);
    const double d = run.number(sEdit438);
    const double a = run.number(sEdit441);
    const int shape = run.itemIndex(sComboBox277);
    double b = 0;
    std::int64_t hole = 0;
    QString holeText;
    if (shape == Rectangular) {
        b = run.number(sEdit442);
        hole = util::roundHalfEven(1000 * std::sqrt((a / 1000) * (a / 1000) + (b / 1000) * (b / 1000)));
        holeText = run.text(sEdit441) + u'x' + run.text(sEdit442);
    } else {
        hole = util::roundHalfEven(a);
        holeText = u"Ф"_s + run.text(sEdit441);
    }
    run.quantity();
    run[set::manualZincThickness].setChecked(false);
    const PlateSheet s = plateSheet(run, item, d);
    if (run.limitsOn()) {
        refuseRoundSizes(run, s, d);
        if (static_cast<double>(hole) > d - 10) run.refuse(u"Слишком большое отверстие!"_s);
    }
    run.takeTargetRow();
    writePlate(run, s, Family::RoundFitting, u"Пластина с отверстием"_s, u"Ф"_s + run.text(sEdit438), holeText);
    priceRoundPlate(run, s, d, holeCut(shape, s.cut, a, b), 2,
                    shape == Rectangular ? u"plastin\\krplprotv.gif"_s : u"plastin\\krplkrotv.gif"_s);
}

void sButton72Click(Calculation& run)
{
    run.checkBan();
    const int item = requireInputs(run, sComboBox278, {sEdit443, sEdit446, sEdit444});
    // The smaller side goes first, also into the tab, before any limit is looked at.
    const int a0 = run.whole(sEdit443);
    const int b0 = run.whole(sEdit446);
    run[sEdit443].setText(QString::number(std::min(a0, b0)));
    run[sEdit446].setText(QString::number(std::max(a0, b0)));
    const double a = run.whole(sEdit443);
    const double b = run.whole(sEdit446);
    run.quantity();
    run[set::manualZincThickness].setChecked(false);
    const PlateSheet s = plateSheet(run, item, b);
    if (run.limitsOn()) refuseRectSizes(run, s, a, b);
    run.takeTargetRow();
    writePlate(run, s, Family::RectFitting, u"Пластина"_s, run.text(sEdit443) + u'x' + run.text(sEdit446), {});
    priceRectPlate(run, s, a, b, 0, 1);
}

void sButton73Click(Calculation& run)
{
    run.checkBan();
    const int item = requireInputs(run, sComboBox280, {sEdit447, sEdit448, sEdit449, sEdit450}, sComboBox279, sEdit452);
    const double a = run.whole(sEdit447);
    const double b = run.whole(sEdit448);
    const double c = run.whole(sEdit449);
    const int shape = run.itemIndex(sComboBox279);
    const double d = shape == Rectangular ? run.whole(sEdit452) : 0;
    const QString holeText = shape == Rectangular ? run.text(sEdit449) + u'x' + run.text(sEdit452)
                                                  : u"Ф"_s + run.text(sEdit449);
    run.quantity();
    run[set::manualZincThickness].setChecked(false);
    const PlateSheet s = plateSheet(run, item, b, StainlessLabour::AsGalvanised);
    if (run.limitsOn()) {
        if (a > b) run.refuse(u"Сторона А должна быть меньше стороны В."_s);
        refuseRectSizes(run, s, a, b);
        if (c > a - 10) run.refuse(u"Максимальный размер С = "_s + util::genText(a - 10) + u" мм."_s);
        if (d > b - 10) run.refuse(u"Максимальный размер D = "_s + util::genText(b - 10) + u" мм."_s);
    }
    run.takeTargetRow();
    writePlate(run, s, Family::RectFitting, u"Пластина с отверстием"_s, run.text(sEdit447) + u'x' + run.text(sEdit448),
               holeText);
    priceRectPlate(run, s, a, b, holeCut(shape, s.cut, c, d), 2,
                   shape == Rectangular ? u"plastin\\PrPrOtv.gif"_s : u"plastin\\PrKrOtv.gif"_s);
}

}  // namespace calc::plates
