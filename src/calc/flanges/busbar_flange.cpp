// The bus-bar flange `sTabSheet18` "Фланец из шинки": a rectangular frame of four bus-bar pieces
// joined by four corners, priced per metre of bar and per corner.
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

constexpr const char16_t* kKindItems[] = {u"Оцин.  №20", u"Оцин.  №30", u"Нерж. №20"};

constexpr ControlDecl kControls[] = {
    edit(u"sEdit88", u"Введите А, мм", u"100", {Keys::Size, {u"sEdit89"}}, {190, 10, 100, -1}),
    edit(u"sEdit89", u"Введите В, мм", u"100", {Keys::Size, {u"sEdit90"}}, {190, 40, 100, -1}),
    edit(u"sEdit90", u"Количество, шт.", u"1", {Keys::Quantity, {u"sComboBox84", u"sEdit91", u"sButton12"}},
         {190, 70, 100, -1}),
    checkBox(u"sCheckBox135", u"", {10, 102, 20, -1}),
    disabled(label(u"sLabel532", u"Вид шинки", {110, 103, -1, -1})),
    disabled(list(u"sComboBox84", u"", kKindItems, 0, {Keys::ListText, {u"sEdit91", u"sButton12"}}, {190, 100, 130, -1})),
    edit(u"sEdit91", u"Скидка, %", u"", {Keys::Discount, {u"sButton12"}}, {190, 130, 100, -1}),
    button(u"sButton12", u"Расчет", {190, 165, 100, -1}),
    label(u"BusBarFlangeNote", u"Если вид шинки не выбран, оцинкованная шинка выбирается автоматически.",
          {10, 200, -1, -1}),
    image(u"Image66", u"flanshina.jpg", {380, 10, 240, 180}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, u"sEdit88"},
    {56, Field::Text, u"sEdit89"},
    {57, Field::Text, u"sEdit90", Mark::Quantity},
    {58, Field::Checked, u"sCheckBox135"},
    {59, Field::ItemIndex, u"sComboBox84"},
    {60, Field::Text, u"sEdit91", Mark::Discount},
};
// Restoring a row ends with "Принять" of the zinc-thickness dialog.
constexpr const char16_t* kThenClick[] = {u"TOKBottomDlg1.OKBtn"};

// A bar kind: prices of a metre of bar and of a corner, their purchase prices, whether the stainless
// coefficient applies, the material text, the bar and corner codes and the columns that take the
// bar metres and the corner count.
struct Kind {
    const char16_t* barPrice;
    const char16_t* cornerPrice;
    const char16_t* barCost;
    const char16_t* cornerCost;
    bool stainless;
    const char16_t* text;
    const char16_t* barCode;
    const char16_t* cornerCode;
    int barColumn;
    int cornerColumn;
};
constexpr Kind kGalvanised20Corner65{u"sEdit405", u"sEdit409", u"sh20", u"ug200", false, u"Шин.20 Оцин.",
                                     u"00000353", u"00000352", 41, 43};
constexpr Kind kGalvanised20Corner95{u"sEdit405", u"sEdit410", u"sh20", u"ug201", false, u"Шин.20 Оцин.",
                                     u"00000353", u"00000480", 41, 44};
constexpr Kind kGalvanised30{u"sEdit406", u"sEdit411", u"sh30", u"ug30", false, u"Шин.30 Оцин.",
                             u"00002198", u"00002199", 42, 45};
constexpr Kind kStainless20{u"sEdit407", u"sEdit408", u"sEdit9", u"sEdit11", true, u"Шин.20 Нерж.",
                            u"00012599", u"00012600", 46, 48};

QString str(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// The kind the user chose, or by the larger side: corner 65 up to 399 mm, corner 95 up to 999 mm,
// bar 30 up to 9000 mm; none beyond.
const Kind* kindOf(bool chosen, int item, std::int64_t larger)
{
    if (chosen) {
        switch (item) {
        case 0: return &kGalvanised20Corner95;
        case 1: return &kGalvanised30;
        case 2: return &kStainless20;
        default: return nullptr;
        }
    }
    if (larger >= 1 && larger <= 399) return &kGalvanised20Corner65;
    if (larger >= 400 && larger <= 999) return &kGalvanised20Corner95;
    if (larger >= 1000 && larger <= 9000) return &kGalvanised30;
    return nullptr;
}

// The bar kind returns to automatic after every run, and the manual zinc thickness is off.
void finish(Calculation& run)
{
    app::MainWindow& w = run.window();
    w.check(u"sCheckBox135"_s).setChecked(false);
    w.combo(u"sComboBox84"_s).setEnabled(false);
    w.label(u"sLabel532"_s).setEnabled(false);
    clearAndHideZincSwitch(run);
}

}  // namespace

const ProductTab kBusBarFlangeTab{u"sTabSheet18", u"sPanel34", kControls};
const Snapshot kBusBarFlangeSnapshot{kSnapshotEntries, {}, kThenClick};
const CalculatorDecl kBusBarFlange{u"sButton12", u"sEdit88", &kBusBarFlangeSnapshot, {}, sButton12Click, finish};
const RestoreDecl kBusBarFlangeRestore{10041, &kBusBarFlangeTab, &kBusBarFlange};

void sCheckBox135Click(app::MainWindow& w)
{
    const bool chosen = w.check(u"sCheckBox135"_s).checked();
    w.combo(u"sComboBox84"_s).setEnabled(chosen);
    w.label(u"sLabel532"_s).setEnabled(chosen);
}

void sButton12Click(Calculation& run)
{
    app::MainWindow& w = run.window();
    const bool kindChosen = w.check(u"sCheckBox135"_s).checked();
    run.checkBan(u"65"_s);
    if (run.text(u"sEdit88"_s).isEmpty() || run.text(u"sEdit89"_s).isEmpty() || run.text(u"sEdit90"_s).isEmpty()
        || (kindChosen && w.combo(u"sComboBox84"_s).text().isEmpty())) {
        run.refuse(u"Не хватает данных!!!"_s, forms::MessageKind::Error);
    }
    const double sideA = run.number(u"sEdit88"_s);
    const double sideB = run.number(u"sEdit89"_s);
    const std::int64_t larger = std::max(util::roundHalfEven(sideA), util::roundHalfEven(sideB));
    const auto k = run.priceCoefficients(u"65"_s, static_cast<double>(larger));
    if (run.limitsOn()) {
        if (sideA < 100 || sideB < 100) run.refuse(u"Минимальный размер A,B "_s + u"100"_s + u" мм."_s);
        if (sideA > 6000 || sideB > 6000) run.refuse(u"Максимальный размер A,B "_s + u"6000"_s + u" мм."_s);
    }
    run.takeTargetRow();

    const int n = util::toInt(run.text(u"sEdit90"_s));
    const double a = sideA / 1000;
    const double b = sideB / 1000;
    const double barMetres = (a + b) * 2 * n;
    const double corners = 4.0 * n;
    const double retail = run.retail();
    Row& row = run.mainRow();

    const Kind* kind = kindOf(kindChosen, w.combo(u"sComboBox84"_s).itemIndex(), larger);
    double price0 = 0, purchase = 0;
    if (kind) {
        row.set(col::Material, str(kind->text));
        row.set(33, str(kind->barCode));
        row.set(34, str(kind->cornerCode));
        row.setGen(kind->barColumn, barMetres);
        row.setGen(kind->cornerColumn, corners);
        const double coefficient = kind->stainless ? k.stainless : k.galvanised;
        const double bars = run.number(str(kind->barPrice)) * barMetres + run.number(str(kind->cornerPrice)) * corners;
        price0 = static_cast<double>(
            util::roundHalfEven(static_cast<double>(util::roundHalfEven(ratio(coefficient * bars, n))) * retail));
        purchase = run.number(str(kind->barCost)) * barMetres + run.number(str(kind->cornerCost)) * corners;
    }
    row.set(col::MaterialCode, u"33333333"_s);

    const int labour = run.labourCost(u"16"_s, static_cast<double>(larger), ratio(barMetres, n), 1);
    const double labourInPrice = run.checked(u"sCheckBox7"_s) ? labour : 0;
    const double labourInCost = run.checked(u"sCheckBox51"_s) ? static_cast<double>(labour) * n : 0;
    const double price = price0 + labourInPrice;
    const double total = price * n;
    const double cost = purchase + labourInCost;
    const double weight = kind ? 0.6 * barMetres + 0.07 * corners : 0;

    row.set(col::Name, w.tabSheet(u"sTabSheet18"_s).caption());
    row.set(col::Size1, run.text(u"sEdit88"_s) + u"x"_s + run.text(u"sEdit89"_s));
    row.set(col::Quantity, run.text(u"sEdit90"_s));
    row.set(col::Unit, u"шт."_s);
    row.setFixed(col::RailMetres, barMetres, 4, 2);
    row.setGen(col::Corners, corners);
    row.setGen(col::UnitPrice, price);
    row.setGen(col::TotalPrice, total);
    const Discounted discounted =
        writeDiscount(row, price, n, run.text(u"sEdit91"_s), w.coefficients.VatPercent, PlainForm::Gen);
    row.setFixed(col::Cost, cost, 8, 2);
    row.setGen(col::Labour, static_cast<double>(labour) * n);
    row.setFixed(col::Coefficient, ratio(discounted.total, cost), 3, 2);
    row.set(col::Volume, volumeText((a + 0.03) * (b + 0.03) * 0.03 * n));
    for (int c : {col::NetWeight, col::ActualWeight, col::TotalWeight}) row.setFixed(c, weight, 8, 3);
    row.set(col::MaterialClass, u"1121"_s);
    row.set(col::ProductType, QString::number(estimate::product::BusBarFlange));
    row.set(col::Picture, u"flanshina.jpg"_s);
    run.writeSnapshot(kBusBarFlangeSnapshot);
    run.fitColumnRange(1, estimate::kColumnCount - 1);
}

}  // namespace calc::flanges
