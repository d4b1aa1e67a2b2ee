// The round pass-through unit `sTabSheet90` "Узел прохода(круглый)" УП1 of black steel: a sleeve of
// diameter D and length L through a plate of outer diameter D2, two rings around the sleeve, four
// gussets and, on request, a condensate collector.
#include "calc/chimneys/chimneys.h"
#include "calc/chimneys/controls.h"
#include "calc/common/calculators.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/settings_controls.h"
#include "calc/common/settings_texts.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::chimneys {

namespace col = estimate::col;

namespace {

// Runs parallel to kThickness: the list position picks the thickness in sButton93Click, so both
// arrays need the same order and length. Item 2, "Сталь 1,5 мм", gives 1.5.
constexpr const char16_t* kMaterialItems[] = {u"Сталь 1 мм", u"Сталь 1,2 мм", u"Сталь 1,5 мм", u"Сталь 2,0 мм"};
constexpr double kThickness[] = {1.0, 1.2, 1.5, 2.0};

// Two columns of inputs beside their captions and the sketch right of them, all within the width the
// page shows in a window of the least size.
constexpr int kLeft = 115, kRight = 330;
// D2 starts disabled, matching its unticked box; sCheckBox53Click changes that state later. D
// therefore names both D2 and L as its followers.
constexpr ControlDecl kControls[] = {
    edit(sEdit585, u"D, мм", u"100", {Keys::Digits, {sEdit586, sEdit587}}, {kLeft, 10, 100, -1}),
    namedInMessages(u"D2, мм", checkBox(sCheckBox53, u"", {kLeft + 110, 40, 20, -1})),
    disabled(edit(sEdit586, u"D2, мм", u"540", {Keys::Digits, {sEdit587}}, {kLeft, 38, 100, -1})),
    edit(sEdit587, u"L, мм", u"1000", {Keys::Digits, {sEdit588}}, {kLeft, 66, 100, -1}),
    edit(sEdit588, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox315}}, {kLeft, 94, 100, -1}),
    list(sComboBox315, u"Материал", kMaterialItems, 0, {Keys::List, {sEdit589}}, {kLeft, 122, 120, -1}),
    edit(sEdit589, u"Скидка, %", u"", {Keys::Discount, {sButton93}}, {kRight, 10, 100, -1}),
    checkBox(sCheckBox54, u"Конденсатосборник", {kRight, 40, 170, -1}),
    button(sButton93, u"Расчет", {kRight, 80, 100, -1}),
    image(PassThroughImage, u"uzelprohkrug.jpg", {kRight + 180, 10, 200, 180}),
};

// The numbers are the columns of the estimate row that hold the inputs. Mark::Quantity is what
// Calculation::quantity() searches for to find the piece count, so it has to stay on the quantity
// edit.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit585},
    {56, Field::Checked, sCheckBox53},
    {57, Field::Text, sEdit586},
    {58, Field::Checked, sCheckBox54},
    {59, Field::Text, sEdit587},
    {60, Field::Text, sEdit588, Mark::Quantity},
    {61, Field::ItemIndex, sComboBox315},
    {62, Field::Text, sEdit589, Mark::Discount},
};
const Snapshot kSnapshot{kSnapshotEntries};

// The plate's outer diameter D2 by the sleeve's diameter; 0 where there is none.
int defaultOuterDiameter(int d)
{
    // The bands include both ends and leave no gap between whole millimetres, so the caller rounds
    // D first: 350.4 becomes 350 and gives 540, while 351 gives 840.
    if (d >= 1 && d <= 350) return 540;
    if (d >= 351 && d <= 600) return 840;
    if (d >= 601 && d <= 900) return 1140;
    if (d >= 901 && d <= 1200) return 1340;
    if (d >= 1201 && d <= 6000) return 1590;
    return 0;
}

}  // namespace

const ProductTab kPassThroughTab{u"sTabSheet90", u"PassThroughPanel", kControls};
const CalculatorDecl kPassThrough{
    .button = sButton93,
    .firstInput = sEdit585,
    .snapshot = &kSnapshot,
    .calculate = sButton93Click,
    .productId = u"115",
    .productType = kPassThroughType,
    .picture = u"uzelprohkrug.jpg",
    .form = {.prices = PlainForm::Gen},
};
const RestoreDecl kPassThroughRestore{.tab = &kPassThroughTab, .calculator = &kPassThrough};

void sCheckBox53Click(forms::Form& w)
{
    // An unticked box only locks the field. The text in it is replaced by the default D2 at the
    // next calculation.
    sEdit586.in(w).setEnabled(sCheckBox53.in(w).checked());
}

void sButton93Click(Calculation& run)
{
    run.checkBan();
    const bool ownOuter = run.checked(sCheckBox53);
    // D2 counts as missing only when the user has chosen to enter it, because otherwise it is
    // filled in below. A refusal throws, so everything after this check can rely on a selected
    // material.
    if (run.text(sEdit585).isEmpty() || (ownOuter && run.text(sEdit586).isEmpty()) || run.text(sEdit587).isEmpty()
        || run.text(sEdit588).isEmpty() || run.itemIndex(sComboBox315) < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const double d = run.number(sEdit585);
    double outer = 0;
    if (ownOuter) {
        outer = run.number(sEdit586);
    } else {
        // This lookup comes before the size limits, so a D of 7000 without its own D2 stops here
        // and not at the 3000 mm limit.
        outer = defaultOuterDiameter(util::roundedInt(d));
        // Only with the limits off can D lie beyond the table; a plate of D2 = 0 would have no area.
        if (outer == 0) {
            run.refuse(u"Для диаметра D = "_s + util::genText(d) + u" мм нет диаметра D2 по умолчанию: укажите D2."_s);
        }
    }
    // The D2 used for pricing goes back into its field before the row is filled. Both the Size2
    // column below and the snapshot taken after this method read that field, so they match the
    // price.
    run[sEdit586].setText(util::genText(outer));
    const double length = run.number(sEdit587);
    const int n = run.quantity();
    // The discount is read before anything is priced: a text that is no number names its field.
    if (!run.text(sEdit589).isEmpty()) run.number(sEdit589);

    const bool collector = run.checked(sCheckBox54);
    const double dm = d / 1000, d2m = outer / 1000, lm = length / 1000;
    // The collector is a flat ring 20 mm wide inside the sleeve plus two 10 mm rims, one on each
    // edge of the ring. For D = 100 that is 0.005024 + 0.00314 + 0.001884 = 0.010048 m2.
    const double collectorArea =
        collector ? 0.785 * (dm * dm - (dm - 0.04) * (dm - 0.04)) + 3.14 * 0.01 * dm + 3.14 * 0.01 * (dm - 0.04) : 0;
    // The price coefficient is looked up under id 135, while checkBan uses this calculator's own
    // id 115.
    const double k = run.priceCoefficients(d, u"135"_s).steel;
    // D2 is already settled here, so the default is tested like a typed one. Above D = 1540 the
    // default 1590 is less than D + 50, and with the limits on such a sleeve needs its own D2.
    if (run.limitsOn()) {
        if (d < 50) run.refuse(u"Минимальный диаметр D = 50 мм."_s);
        if (d > 3000) run.refuse(u"Максимальный диаметр D = 3000 мм."_s);
        if (outer < d + 50) run.refuse(u"Минимальный диаметр D2 = "_s + util::genText(d + 50) + u" мм."_s);
        if (outer > 5000) run.refuse(u"Максимальный диаметр D2 = 5000 мм."_s);
        if (length < 200) run.refuse(u"Минимальная длина L = 200 мм."_s);
        if (length > 5000) run.refuse(u"Максимальная длина L = 5000 мм."_s);
    }
    // Chooses whether the result is appended or replaces the selected row, and refuses zero or
    // negative sizes the limits let through. It has to run before pricing, and run() throws if a
    // product never reached it.
    run.takeTargetRow();

    const double t = kThickness[run.itemIndex(sComboBox315)];
    const QString tt = util::genText(t);
    const double labourFactor = run.number(set::steelPayrollCoefficient);
    const double smallWork = run.smallDiameterWork(d);

    // The gussets are right triangles whose two legs both equal the plate's overhang beyond the
    // sleeve. D = 100 and D2 = 540 give 0.22 m.
    const double leg = (d2m - dm) / 2;
    // In order: sleeve, two rings 30 mm wide, plate without the sleeve's hole, four gussets,
    // collector. For D = 100, D2 = 540, L = 1000 and no collector: 0.314 + 0.024492 + 0.221056 +
    // 0.0968 = 0.656348 m2.
    const double area = 3.14 * dm * lm + 2 * 0.785 * ((dm + 0.06) * (dm + 0.06) - dm * dm) + 0.785 * (d2m * d2m - dm * dm)
                        + 4 * leg * leg / 2 + collectorArea;
    const double waste = run.coefficients().WasteRoundFitting;
    const int labour = run.labourCost(u"21"_s, d, area, labourFactor);
    const LabourShare share = run.labourShare(labour, n);

    double perM2 = 0, work = 0;
    const forms::StringGrid& prices = run[set::steelFittingPrices];
    for (int r = 1; r < prices.rowCount(); ++r) {
        // Rows are matched by text, so the cell has to read exactly as genText writes the
        // thickness. Without a match both figures stay 0.
        if (prices.cell(0, r) != tt) continue;
        perM2 = settingCell(prices, 1, r);
        work = settingCell(prices, 2, r);
    }
    const Purchase purchase = purchaseRow(run, set::steelSheetPurchase, tt);
    // The piece is rounded to a whole number before the retail coefficient and again after it, so
    // merging the two steps can change prices. The labour share is added after the coefficient and
    // is not raised by it.
    const double p1 = static_cast<double>(util::roundHalfEven(area * perM2 * k + work * smallWork));
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + share.inPrice));
    // Price is for one piece, cost for all n. Area in m2 times thickness in mm times 8.0 gives
    // kilograms, which the purchase price per kilogram multiplies.
    const double cost = purchase.pricePerKg * area * n * 8.0 * t + share.inCost + run.coefficients().TaxPerM2 * area * n;

    Row& row = run.mainRow();
    row.set(col::Name, u"Узел прохода УП1 "_s + (collector ? u"с/к"_s : u"б/к"_s));
    row.set(col::Size1, u"Ф"_s + run.text(sEdit585));
    row.set(col::Size2, u"Ф"_s + run.text(sEdit586));
    row.set(col::Material, u"Сталь"_s);
    row.set(col::Thickness, tt);
    row.set(col::Length, run.text(sEdit587));
    row.set(col::MaterialClass, u"1011"_s);
    // Without a purchase row the code stays empty, and refuseUnpricedSize then refuses the product
    // once this method returns.
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    // Area and labour are passed per piece, but the volume already covers all n: a box with sides
    // of D + 60 mm and length L.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = 8.0,
                      .volume = (dm + 0.06) * (dm + 0.06) * lm * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour});
}

}  // namespace calc::chimneys
