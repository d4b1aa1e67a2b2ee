// The round flange `TabSheet50` "Фланец круглый": a loose flange for a duct of diameter D, a flat
// ring cut from sheet, a ring rolled from strip, or a ring bent from angle.
#include "app/main_window.h"
#include "calc/common/calculators.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/zinc_thickness.h"
#include "calc/flanges/flanges.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::flanges {

namespace col = estimate::col;

namespace {

constexpr const char16_t* kMaterialItems[] = {
    u"Полоса 30х4",       u"Полоса 40х4",       u"Лист черн. 2 мм", u"Лист черн. 3 мм", u"Лист нерж. 2 мм",
    u"Лист оцин. 2 мм",   u"Лист оцин. 1 мм",   u"Лист черн. 4 мм", u"Лист черн. 5 мм", u"Лист черн. 2,5 мм",
    u"Лист нерж. 1 мм",   u"Лист нерж. 3 мм",   u"Лист нерж. 1,2 мм", u"Уголок 32x32",  u"Уголок 40x40",
    u"Уголок 45x45",      u"Уголок 25x25",
};

constexpr ControlDecl kControls[] = {
    edit(u"sEdit13", u"Диаметр, мм", u"315", {Keys::Size, {u"sEdit14"}}, {190, 10, 100, -1}),
    edit(u"sEdit14", u"Количество, шт.", u"1", {Keys::Quantity, {u"sEdit596", u"sComboBox7", u"sEdit17", u"sButton2"}},
         {190, 40, 100, -1}),
    disabled(list(u"sComboBox7", u"Материал", kMaterialItems, 0, {Keys::List, {u"sEdit17", u"sButton2"}},
                  {190, 70, 170, -1})),
    checkBox(u"sCheckBox9", u"", {10, 72, 20, -1}),
    edit(u"sEdit17", u"Скидка, %", u"", {Keys::Discount, {u"sButton2"}}, {190, 130, 100, -1}),
    button(u"sButton2", u"Расчет", {190, 165, 100, -1}),
    disabled(edit(u"sEdit596", u"Н, мм (ширина фланца)", u"30", {Keys::Digits, {u"sComboBox7", u"sEdit17", u"sButton2"}},
                  {190, 100, 100, -1})),
    checkBox(u"sCheckBox55", u"", {10, 102, 20, -1}),
    hidden(label(u"sLabel365", u"Фланец круглый", {})),
    hidden(label(u"sLabel1373", u"Если материал не выбран, то выбирается (по умолчанию).", {})),
    image(u"Image56", u"flankr.jpg", {380, 10, 240, 180}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, u"sEdit13"},
    {56, Field::Text, u"sEdit14", Mark::Quantity},
    {66, Field::Checked, u"sCheckBox55", Mark::None, 66, u"0"},
    {67, Field::Text, u"sEdit596", Mark::None, 66, u"25"},
    {57, Field::Checked, u"sCheckBox9"},
    {58, Field::Enabled, u"sComboBox7"},
    {59, Field::ItemIndex, u"sComboBox7"},
    {60, Field::Text, u"sEdit17", Mark::Discount},
};

// Every caller that prices a flanged connection runs it: with its own flag at 3, the round flexible
// insert with `FlanTag` at 1.
constexpr CallMode kCallModes[] = {
    {u"TolUVoz", 3}, {u"TolUPer", 3}, {u"TolUOtv", 3}, {u"TolUTr", 3}, {u"FlanTag", 1},
};

enum class Shape { Strip, Sheet, Angle };
enum class Coefficient { Steel, Stainless, Galvanised };

// A flange material: thickness, width (0: the user's width or 25), the area formula, the price per kg
// and its coefficient, where its purchase price comes from (an edit, or the row of a purchase grid
// for the thickness text), the material text and code, the labour coefficient (none: 1), the limit
// of its diameter and the angle column.
struct Material {
    double thickness;
    double width;
    Shape shape;
    const char16_t* price;
    Coefficient coefficient;
    const char16_t* costEdit;
    const char16_t* costGrid;
    const char16_t* costRow;
    const char16_t* text;
    const char16_t* code;
    const char16_t* labour;
    const char16_t* maximum;
    int angleColumn;
};

using S = Shape;
using K = Coefficient;
constexpr Material kMaterials[] = {
    {4, 30, S::Strip, u"sth2", K::Steel, u"h2", nullptr, nullptr, u"Полоса 30х4", u"00010993", nullptr, nullptr, 0},
    {4, 40, S::Strip, u"sth3", K::Steel, u"h3", nullptr, nullptr, u"Полоса 40х4", u"00010994", nullptr, nullptr, 0},
    {2, 0, S::Sheet, u"sth42", K::Steel, u"h42", nullptr, nullptr, u"Сталь", u"00013691", u"sEdit590", u"st2f", 0},
    {3, 0, S::Sheet, u"sth4", K::Steel, u"h4", nullptr, nullptr, u"Сталь", u"30013691", u"sEdit590", u"st3f", 0},
    {2, 0, S::Sheet, u"Stnerg", K::Stainless, u"Mnerg", nullptr, nullptr, u"Лист нерж.", u"20000739", u"sEdit554",
     u"nerg2f", 0},
    {2, 0, S::Sheet, u"sEdit126", K::Galvanised, u"ll1", nullptr, nullptr, u"Лист оцин.", u"00002487", nullptr, u"oz2f", 0},
    {1, 0, S::Sheet, u"sEdit126", K::Galvanised, u"ll1", nullptr, nullptr, u"Лист оцин.", u"00002487", nullptr, u"oz1f", 0},
    {4, 0, S::Sheet, u"sEdit333", K::Steel, nullptr, u"TabMatSt", u"4", u"Сталь", nullptr, u"sEdit590", u"st4f", 0},
    {5, 0, S::Sheet, u"sEdit334", K::Steel, nullptr, u"TabMatSt", u"5", u"Сталь", nullptr, u"sEdit590", u"st5f", 0},
    {2.5, 0, S::Sheet, u"sEdit335", K::Steel, nullptr, u"TabMatSt", u"2,5", u"Сталь", nullptr, u"sEdit590", u"st6f", 0},
    {1, 0, S::Sheet, u"sEdit361", K::Stainless, nullptr, u"TabMatNer", u"1", u"Лист нерж.", nullptr, u"sEdit554",
     u"nerg1f", 0},
    {3, 0, S::Sheet, u"sEdit362", K::Stainless, nullptr, u"TabMatNer", u"3", u"Лист нерж.", nullptr, u"sEdit554",
     u"nerg3f", 0},
    {1.2, 0, S::Sheet, u"sEdit412", K::Stainless, nullptr, u"TabMatNer", u"1,2", u"Лист нерж.", nullptr, u"sEdit554",
     u"nerg12f", 0},
    {3, 32, S::Angle, u"Ug32FlKr", K::Steel, u"MatUg32", nullptr, nullptr, u"Уголок 32х32", u"323213691", nullptr, nullptr, 52},
    {3, 40, S::Angle, u"Ug40FlKr", K::Steel, u"MatUg40", nullptr, nullptr, u"Уголок 40х40", u"404013691", nullptr, nullptr, 54},
    {3, 45, S::Angle, u"Ug45FlKr", K::Steel, u"MatUg35", nullptr, nullptr, u"Уголок 45х45", u"353513691", nullptr, nullptr, 53},
    {3, 25, S::Angle, u"Ug25FlKr", K::Steel, u"MatUg25", nullptr, nullptr, u"Уголок 25х25", u"252513691", nullptr, nullptr, 51},
};

QString str(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// Without a chosen material: sheet steel 2 mm up to 280 mm, angle 25 up to 999 mm, angle 32 up to
// 6000 mm; none beyond.
int defaultMaterial(double diameter)
{
    const std::int64_t d = util::roundHalfEven(diameter);
    if (d >= 1 && d <= 280) return 2;
    if (d >= 281 && d <= 999) return 16;
    if (d >= 1000 && d <= 6000) return 13;
    return -1;
}

bool fixedWidth(int item)
{
    return item >= 0 && item < static_cast<int>(std::size(kMaterials)) && kMaterials[item].shape != Shape::Sheet;
}

void checkLimits(const Calculation& run, const Material& m, double diameter)
{
    if (m.shape == Shape::Strip) return;
    if (diameter < run.number(u"Flist"_s)) {
        run.refuse(u"Минимальный диаметр Фланца для этого материала "_s + run.text(u"Flist"_s) + u" мм."_s);
    }
    if (m.shape == Shape::Angle) {
        if (diameter > 3000) run.refuse(u"Максимальный диаметр Фланца для этого материала 3000 мм."_s);
    } else if (diameter > run.number(str(m.maximum))) {
        run.refuse(u"Максимальный диаметр Фланца для этого материала "_s + run.text(str(m.maximum)) + u" мм."_s);
    }
}

}  // namespace

const ProductTab kRoundFlangeTab{u"TabSheet50", u"sPanel23", kControls};
const Snapshot kRoundFlangeSnapshot{kSnapshotEntries, {ZincList::Fittings, 61, 63}};
const CalculatorDecl kRoundFlange{u"sButton2", u"sEdit13", &kRoundFlangeSnapshot, kCallModes, sButton2Click, hideZincSwitch};
// A row goes back with the width and material boxes first, so their handlers enable what they hold;
// the recalculation runs it with its own bans and diameter limits in force.
const RestoreDecl kRoundFlangeRestore{10036, &kRoundFlangeTab, &kRoundFlange, PanelChoice::Single, nullptr, {}, {}, {}, true};

void sCheckBox9Click(app::MainWindow& w)
{
    w.combo(u"sComboBox7"_s).setEnabled(w.check(u"sCheckBox9"_s).checked());
}

void sCheckBox55Click(app::MainWindow& w)
{
    w.edit(u"sEdit596"_s).setEnabled(w.check(u"sCheckBox55"_s).checked());
}

void sButton2Click(Calculation& run)
{
    app::MainWindow& w = run.window();
    const bool materialChosen = w.check(u"sCheckBox9"_s).checked();
    const int chosenItem = w.combo(u"sComboBox7"_s).itemIndex();
    // The default material and the strips and angles have a width of their own.
    if (!materialChosen || fixedWidth(chosenItem)) {
        w.check(u"sCheckBox55"_s).setChecked(false);
        w.edit(u"sEdit596"_s).setEnabled(false);
    }
    const bool widthGiven = w.check(u"sCheckBox55"_s).checked();

    run.checkBan(u"53"_s);
    if (run.text(u"sEdit13"_s).isEmpty() || run.text(u"sEdit14"_s).isEmpty() || (materialChosen && chosenItem < 0)
        || (widthGiven && run.text(u"sEdit596"_s).isEmpty())) {
        run.refuse(u"Не все данные."_s);
    }
    const double diameter = run.number(u"sEdit13"_s);
    const double userWidth = widthGiven ? run.number(u"sEdit596"_s) : 25;
    const auto k = run.priceCoefficients(u"53"_s, diameter);
    if (run.limitsOn() && materialChosen) checkLimits(run, kMaterials[chosenItem], diameter);
    run.takeTargetRow();

    const int n = util::toInt(run.text(u"sEdit14"_s));
    const double retail = run.retail();
    const int item = materialChosen ? chosenItem : defaultMaterial(diameter);
    const Material* m = item >= 0 ? &kMaterials[item] : nullptr;
    Row& row = run.mainRow();

    // Material: thickness, width, prices and code. With no material (a diameter beyond the default
    // rule) everything stays 0.
    double t = 0, width = 25, pricePerKg = 0, purchase = 0, labourCoefficient = 1, waste = 1, work = 0;
    if (m) {
        t = m->thickness;
        width = m->width > 0 ? m->width : userWidth;
        const double coefficient = m->coefficient == K::Steel ? k.steel : m->coefficient == K::Stainless ? k.stainless
                                                                                                           : k.galvanised;
        pricePerKg = run.number(str(m->price)) * coefficient;
        // The galvanised sheet is priced per m2 of 1 mm sheet.
        if (m->coefficient == K::Galvanised) pricePerKg /= 7.85 * t;
        if (m->costEdit) {
            purchase = run.number(str(m->costEdit));
            row.set(col::MaterialCode, str(m->code));
        } else {
            const Purchase p = purchaseRow(w.grid(str(m->costGrid)), str(m->costRow));
            purchase = p.pricePerKg;
            if (p.found) row.set(col::MaterialCode, p.materialCode);
        }
        if (m->labour) labourCoefficient = run.number(str(m->labour));
        if (m->shape == Shape::Strip) waste = w.coefficients.WasteRoundFlangeLarge;
        if (m->shape == Shape::Sheet) waste = w.coefficients.WasteRoundFlangeSmall;
        work = run.number(u"hrab"_s);
        row.set(col::Material, str(m->text));
    }

    // Area of one piece and weights.
    const double d = diameter / 1000;
    const double h = width / 1000;
    double area = 0;
    if (m && m->shape == Shape::Strip) area = (h + d) * 3.14 * h;
    if (m && m->shape == Shape::Sheet) area = 3.14 * ((2 * h + d) / 2) * ((2 * h + d) / 2) - 3.14 * (d / 2) * (d / 2);
    if (m && m->shape == Shape::Angle) {
        area = ((2 * h + d) * (2 * h + d) - d * d) * 0.785 + 3.14 * d * h;
        const double metres = (h + d) * 3.14 * n;
        row.setFixed(col::FlangeAngleMetres, metres, 4, 2);
        row.setFixed(m->angleColumn, metres, 4, 2);
    }
    const double areaTotal = area * n;
    const double areaActual = areaTotal * waste;
    const double netWeight = areaTotal * 8.0 * t;
    const double actualWeight = areaActual * 8.0 * t;

    // Labour: a flange priced for a caller carries its labour only in column 23.
    const int labour = run.labourCost(u"17"_s, diameter, ratio(netWeight, n), labourCoefficient);
    const bool forCaller = run.isSub();
    const double labourInPrice = !forCaller && run.checked(u"sCheckBox7"_s) ? labour : 0;
    const double labourInCost = !forCaller && run.checked(u"sCheckBox51"_s) ? labour * n : 0;

    const double price = static_cast<double>(util::roundHalfEven(area * 8.0 * t * pricePerKg + work)) * retail + labourInPrice;
    const double total = price * n;
    const double tax = w.coefficients.TaxPerM2 * areaTotal;
    const double cost = areaActual * 8.0 * t * purchase + labourInCost + tax;

    row.set(col::Name, w.label(u"sLabel365"_s).caption());
    row.set(col::Size1, u"Ф"_s + run.text(u"sEdit13"_s));
    row.setGen(col::Thickness, t);
    row.set(col::Quantity, run.text(u"sEdit14"_s));
    row.set(col::Unit, u"шт."_s);
    if (widthGiven) row.set(col::Length, u"H="_s + run.text(u"sEdit596"_s));
    row.setFixed(col::AreaOne, area, 4, 3);
    row.setFixed(col::AreaTotal, areaTotal, 4, 3);
    row.setFixed(col::AreaActual, areaActual, 4, 3);
    row.setInt(col::UnitPrice, price);
    row.setInt(col::TotalPrice, total);
    writeSaleColumns(row, {price, n, run.text(u"sEdit17"_s), cost, labour, areaTotal}, w.coefficients.VatPercent);
    row.set(col::Volume, volumeText((d + 0.08) * (d + 0.08) * t / 1000 * n));
    row.setFixed(col::NetWeight, netWeight, 8, 3);
    row.setFixed(col::ActualWeight, actualWeight, 8, 3);
    row.setFixed(col::TotalWeight, netWeight, 8, 3);
    row.set(col::MaterialClass, u"1120"_s);
    row.set(col::ProductType, QString::number(estimate::product::RoundFlange));
    row.set(col::Picture, u"flankr.jpg"_s);
    run.writeSnapshot(kRoundFlangeSnapshot);
    run.fitColumns({1, 2, 4, 5, 6, 12, 13, 14, 15, 16, 18, 19, 22, 26, 20, 21, 27, 29, 28});
}

}  // namespace calc::flanges
