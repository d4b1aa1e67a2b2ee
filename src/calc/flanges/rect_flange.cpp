// The rectangular flange `sTabSheet74` "Фланец прямоугольный": a loose flange frame for a duct of
// A x B, bent from angle or cut from black-steel or stainless sheet.
#include "app/main_window.h"
#include "calc/common/calculators.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/zinc_thickness.h"
#include "calc/flanges/flanges.h"
#include "util/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::flanges {

namespace col = estimate::col;

namespace {

constexpr int kDefaultItem = 4;

constexpr const char16_t* kMaterialItems[] = {
    u"Уголок 25x25", u"Уголок 32x32", u"Уголок 45x45", u"Уголок 40x40", u"По умолчанию",  u"Сталь 2 мм",
    u"Сталь 3 мм",   u"Сталь 4 мм",   u"Сталь 5 мм",   u"Нерж. 1,2 мм", u"Нерж. 2 мм",    u"Нерж. 3 мм",
};

constexpr ControlDecl kControls[] = {
    edit(u"sEdit525", u"А, мм", u"100", {Keys::Digits, {u"sEdit526"}}, {190, 10, 100, -1}),
    edit(u"sEdit526", u"В, мм", u"100", {Keys::Digits, {u"sEdit597", u"sEdit528"}}, {190, 40, 100, -1}),
    disabled(edit(u"sEdit597", u"Н, мм (ширина флан.)", u"25", {Keys::Digits, {u"sEdit528"}}, {190, 70, 100, -1})),
    checkBox(u"sCheckBox56", u"", {10, 72, 20, -1}),
    edit(u"sEdit528", u"Количество, шт.", u"1", {Keys::Quantity, {u"sComboBox302"}}, {190, 100, 100, -1}),
    list(u"sComboBox302", u"Материал", kMaterialItems, kDefaultItem, {Keys::List, {u"sEdit529"}}, {190, 130, 170, -1}),
    edit(u"sEdit529", u"Скидка, %", u"", {Keys::Discount, {u"sButton84"}}, {190, 160, 100, -1}),
    button(u"sButton84", u"Расчет", {190, 195, 100, -1}),
    label(u"RectFlangeNote", u"Размеры А и В указываются с учетом толщины металла воздуховода\n"
                             u"и зазора 1 мм с каждой стороны.", {10, 230, -1, -1}),
    image(u"Image90", u"flanpram.jpg", {380, 10, 240, 180}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, u"sEdit525"},
    {56, Field::Text, u"sEdit526"},
    {59, Field::Text, u"sEdit528", Mark::Quantity},
    {60, Field::ItemIndex, u"sComboBox302"},
    {61, Field::Text, u"sEdit529", Mark::Discount},
    {62, Field::Checked, u"sCheckBox56", Mark::None, 62, u"0"},
    {63, Field::Text, u"sEdit597", Mark::None, 62, u"25"},
};

constexpr CallMode kCallModes[] = {{u"TolUVoz", 3}};

enum class Coefficient { Steel, Stainless };

// A frame material: thickness, width (0: the user's width or 25), legs (2 for an angle, 1 for a flat
// frame), the price per kg and its coefficient, the purchase price (an edit per running metre for
// angles or per kg for sheet, or the row of a purchase grid), material text and code, angle column
// (0 for sheet) and labour coefficient (none: 1).
struct Material {
    double thickness;
    double width;
    int legs;
    const char16_t* price;
    Coefficient coefficient;
    const char16_t* costEdit;
    const char16_t* costGrid;
    const char16_t* costRow;
    const char16_t* text;
    const char16_t* code;
    int angleColumn;
    const char16_t* labour;
};

using K = Coefficient;
constexpr Material kMaterials[] = {
    {3, 25, 2, u"StUg25", K::Steel, u"MatUg25", nullptr, nullptr, u"Уголок 25х25", u"252513691", 51, nullptr},
    {3, 32, 2, u"StUg32", K::Steel, u"MatUg32", nullptr, nullptr, u"Уголок 32х32", u"323213691", 52, nullptr},
    {3, 45, 2, u"StUg35", K::Steel, u"MatUg35", nullptr, nullptr, u"Уголок 45х45", u"353513691", 53, nullptr},
    {3, 40, 2, u"StUg40", K::Steel, u"MatUg40", nullptr, nullptr, u"Уголок 40х40", u"404013691", 54, nullptr},
    {},  // "По умолчанию": an angle by size
    {2, 0, 1, u"sEdit601", K::Steel, u"h42", nullptr, nullptr, u"Сталь", u"00013691", 0, u"sEdit590"},
    {3, 0, 1, u"sEdit600", K::Steel, u"h4", nullptr, nullptr, u"Сталь", u"30013691", 0, u"sEdit590"},
    {4, 0, 1, u"sEdit599", K::Steel, nullptr, u"TabMatSt", u"4", u"Сталь", nullptr, 0, u"sEdit590"},
    {5, 0, 1, u"sEdit598", K::Steel, nullptr, u"TabMatSt", u"5", u"Сталь", nullptr, 0, u"sEdit590"},
    {1.2, 0, 1, u"sEdit604", K::Stainless, nullptr, u"TabMatNer", u"1,2", u"Лист нерж.", nullptr, 0, u"sEdit554"},
    {2, 0, 1, u"sEdit603", K::Stainless, u"Mnerg", nullptr, nullptr, u"Лист нерж.", u"20000739", 0, u"sEdit554"},
    {3, 0, 1, u"sEdit602", K::Stainless, nullptr, u"TabMatNer", u"3", u"Лист нерж.", nullptr, 0, u"sEdit554"},
};

QString str(const char16_t* s)
{
    return QString::fromUtf16(s);
}

bool angleOrDefault(int item)
{
    return item >= 0 && item <= kDefaultItem;
}

}  // namespace

const ProductTab kRectFlangeTab{u"sTabSheet74", u"RectFlangePanel", kControls};
const Snapshot kRectFlangeSnapshot{kSnapshotEntries};
const CalculatorDecl kRectFlange{u"sButton84", u"sEdit525", &kRectFlangeSnapshot, kCallModes, sButton84Click, hideZincSwitch};
const RestoreDecl kRectFlangeRestore{10082, &kRectFlangeTab, &kRectFlange};

void sCheckBox56Click(app::MainWindow& w)
{
    w.edit(u"sEdit597"_s).setEnabled(w.check(u"sCheckBox56"_s).checked());
}

void sButton84Click(Calculation& run)
{
    app::MainWindow& w = run.window();
    const int chosenItem = w.combo(u"sComboBox302"_s).itemIndex();
    // Angles have their own width.
    if (angleOrDefault(chosenItem)) {
        w.check(u"sCheckBox56"_s).setChecked(false);
        w.edit(u"sEdit597"_s).setEnabled(false);
    }
    const bool widthGiven = w.check(u"sCheckBox56"_s).checked();

    run.checkBan(u"109"_s);
    if (run.text(u"sEdit525"_s).isEmpty() || run.text(u"sEdit526"_s).isEmpty() || run.text(u"sEdit528"_s).isEmpty()
        || chosenItem < 0 || (widthGiven && run.text(u"sEdit597"_s).isEmpty())) {
        run.refuse(u"Не все данные."_s);
    }
    const double userWidth = widthGiven ? run.number(u"sEdit597"_s) : 25;
    const double sideA = run.number(u"sEdit525"_s);
    const double sideB = run.number(u"sEdit526"_s);
    const std::int64_t larger = util::roundHalfEven(std::max(sideA, sideB));
    const auto k = run.priceCoefficients(u"109"_s, static_cast<double>(larger));
    const int n = util::toInt(run.text(u"sEdit528"_s));
    if (run.limitsOn() && util::roundHalfEven(std::min(sideA, sideB)) < 50) run.refuse(u"Минимальный размер А,В = 50 мм."_s);
    run.takeTargetRow();

    const double retail = run.retail();
    // It does not use the manual zinc thickness; a caller reading the box afterwards sees it off.
    w.check(u"CheckBox55"_s).setChecked(false);

    int item = chosenItem;
    if (item == kDefaultItem) item = larger >= 1 && larger <= 999 ? 0 : larger >= 1000 && larger <= 9000 ? 1 : -1;
    const Material* m = item >= 0 ? &kMaterials[item] : nullptr;
    Row& row = run.mainRow();

    const double a = sideA / 1000;
    const double b = sideB / 1000;
    const double perimeter = 2 * a + 2 * b;
    double t = 0, width = 0, pricePerKg = 0, purchase = 0, labourCoefficient = 1, angleMetres = 0, work = 0;
    int legs = 0;
    if (m) {
        t = m->thickness;
        width = (m->width > 0 ? m->width : userWidth) / 1000;
        legs = m->legs;
        pricePerKg = run.number(str(m->price)) * (m->coefficient == K::Steel ? k.steel : k.stainless);
        if (m->costEdit) {
            purchase = run.number(str(m->costEdit));
            row.set(col::MaterialCode, str(m->code));
        } else {
            const Purchase p = purchaseRow(w.grid(str(m->costGrid)), str(m->costRow));
            purchase = p.pricePerKg;
            if (p.found) row.set(col::MaterialCode, p.materialCode);
        }
        if (m->labour) labourCoefficient = run.number(str(m->labour));
        if (m->angleColumn) {
            angleMetres = perimeter * n;
            row.setFixed(m->angleColumn, angleMetres, 4, 2);
        }
        work = run.number(u"hrab"_s);
        row.set(col::Material, str(m->text));
    }

    const double area = perimeter * legs * width;
    const double areaTotal = area * n;
    const double weight = areaTotal * 8.0 * t;
    const double tax = w.coefficients.TaxPerM2 * areaTotal;

    const int labour = run.labourCost(u"18"_s, static_cast<double>(larger), ratio(weight, n), labourCoefficient);
    const bool forCaller = run.isSub();
    const double labourInPrice = !forCaller && run.checked(u"sCheckBox7"_s) ? labour : 0;
    const double labourInCost = !forCaller && run.checked(u"sCheckBox51"_s) ? labour * n : 0;

    const double price =
        static_cast<double>(util::roundHalfEven(ratio(weight, n) * pricePerKg + work)) * retail + labourInPrice;
    const double total = price * n;
    const double cost = (m && m->angleColumn ? angleMetres * purchase : weight * purchase) + labourInCost + tax;

    row.set(col::Name, u"Фланец"_s);
    row.set(col::Size1, run.text(u"sEdit525"_s) + u"x"_s + run.text(u"sEdit526"_s));
    row.setGen(col::Thickness, t);
    row.set(col::Quantity, run.text(u"sEdit528"_s));
    row.set(col::Unit, u"шт."_s);
    if (widthGiven) row.set(col::Length, u"H="_s + run.text(u"sEdit597"_s));
    if (angleMetres != 0) row.setFixed(col::FlangeAngleMetres, angleMetres, 4, 2);
    row.setFixed(col::AreaOne, area, 4, 3);
    row.setFixed(col::AreaTotal, areaTotal, 4, 3);
    row.setFixed(col::AreaActual, areaTotal, 4, 3);
    row.setInt(col::UnitPrice, price);
    row.setInt(col::TotalPrice, total);
    writeSaleColumns(row, {price, n, run.text(u"sEdit529"_s), cost, labour, areaTotal}, w.coefficients.VatPercent);
    row.set(col::Volume, volumeText((a + 2 * width) * (b + 2 * width) * width * n));
    row.setFixed(col::NetWeight, weight, 8, 3);
    row.setFixed(col::ActualWeight, weight, 8, 3);
    row.setFixed(col::TotalWeight, weight, 8, 3);
    row.set(col::MaterialClass, u"1120"_s);
    row.set(col::ProductType, QString::number(estimate::product::RectFlange));
    row.set(col::Picture, u"flanpram.jpg"_s);
    run.writeSnapshot(kRectFlangeSnapshot);
    // Fitted only when the row is the user's; a caller fits its own group.
    if (!run.isSub()) run.fitColumnRange(1, estimate::kColumnCount - 2);
}

}  // namespace calc::flanges
