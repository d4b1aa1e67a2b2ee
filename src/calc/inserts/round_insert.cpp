// The round flexible insert `TabSheet49` "Гибкая вставка круглая": a ring of insert fabric for a
// round duct of diameter D with a connection at each end; flanged ends are priced by the round
// flange calculator.
#include "calc/common/calculators.h"
#include "calc/common/call_protocol.h"
#include "calc/common/connections.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "calc/flanges/flanges.h"
#include "calc/inserts/controls.h"
#include "calc/inserts/fabric.h"
#include "calc/inserts/inserts.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::inserts {

namespace col = estimate::col;

namespace {

// Item 1 is compared by number in sButton3Click to choose the stainless diameter limit, so the
// order matters.
constexpr const char16_t* kMaterials[] = {u"Оцинковка", u"Нержавейка"};

// The hidden nipple material list has the same position as the discount field, so showing it would
// need a new layout. Its item still counts: a negative index is refused and item 1 changes the
// limits.
constexpr ControlDecl kControls[] = {
    edit(sEdit18, u"Диаметр, мм", u"315", {Keys::Size, {sEdit19}}, {190, 10, 100, -1}),
    edit(sEdit19, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox9, sEdit20}}, {190, 40, 100, -1}),
    namedInMessages(u"Ширина вставки", checkBox(sCheckBox10, u"", {10, 72, 20, -1})),
    disabled(list(sComboBox9, u"Ширина вставки", kFabricWidthItems, 0, {Keys::List, {sEdit20}}, {190, 70, 100, -1})),
    hidden(list(sComboBox8, u"Материал ниппеля", kMaterials, 0, {Keys::List, {sEdit20, sButton3}},
                {190, 100, 170, -1})),
    edit(sEdit20, u"Скидка, %", u"", {Keys::Discount, {sButton3}}, {190, 100, 100, -1}),
    list(sComboBox11, u"Вид соединения 1", kRoundConnectionItems, 0, {Keys::List, {}}, {190, 130, 170, -1}),
    list(sComboBox139, u"Вид соединения 2", kRoundConnectionItems, 0, {Keys::List, {}}, {190, 160, 170, -1}),
    button(sButton3, u"Расчет", {190, 195, 100, -1}),
    hidden(label(sLabel364, u"Гибкая вставка", {})),
    hidden(label(NipTag, u"", {})),
    image(Image60, u"vstavkakr.jpg", {380, 10, 240, 180}),
};

// Connections are recorded as positions in kRoundConnections, so reordering that table would
// change what a recorded index refers to.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit18},
    {56, Field::Text, sEdit19, Mark::Quantity},
    {57, Field::Checked, sCheckBox10},
    {58, Field::Enabled, sComboBox9},
    {59, Field::ItemIndex, sComboBox9},
    {60, Field::ItemIndex, sComboBox8},
    {61, Field::Text, sEdit20, Mark::Discount},
    {62, Field::ItemIndex, sComboBox11},
    {63, Field::ItemIndex, sComboBox139},
};

}  // namespace

const ProductTab kRoundInsertTab{u"TabSheet49", u"sPanel24", kControls};
const Snapshot kRoundInsertSnapshot{kSnapshotEntries, {ZincList::Fittings, 64, 66}};
const CalculatorDecl kRoundInsert{
    .button = sButton3,
    .firstInput = sEdit18,
    .snapshot = &kRoundInsertSnapshot,
    .calculate = sButton3Click,
    .productId = u"52",
    .productType = 10037,
    .picture = u"vstavkakr.jpg",
    .form = {.prices = PlainForm::Gen, .areas = false, .ratios = Ratios::WhereNonZero},
    .finish = clearAndHideZincSwitch,
};
const RestoreDecl kRoundInsertRestore{.tab = &kRoundInsertTab, .calculator = &kRoundInsert};

void sCheckBox10Click(forms::Form& w)
{
    // This changes the list's state alone; whether its item is used is decided from the box itself
    // during the calculation.
    sComboBox9.in(w).setEnabled(sCheckBox10.in(w).checked());
}

// Checks the input, measures the fabric ring from the circumference, then goes through the two
// ends, handing flanges to the round flange calculator and pricing a flanged edge itself. As for
// the rectangular insert, price and labour are for one piece, and cost, weight and volume for the
// whole quantity.
void sButton3Click(Calculation& run)
{
    // Both indexes are tested for -1 below, before they are used on kRoundConnections.
    const int connections[2] = {run.itemIndex(sComboBox11), run.itemIndex(sComboBox139)};
    run.checkBan();
    if (run.text(sEdit18).isEmpty() || run.text(sEdit19).isEmpty()
        || (run.checked(sCheckBox10) && run.itemIndex(sComboBox9) < 0) || run.itemIndex(sComboBox8) < 0
        || connections[0] < 0 || connections[1] < 0) {
        run.refuse(u"Не все данные."_s);
    }
    const double diameter = run.number(sEdit18);
    const auto k = run.priceCoefficients(diameter);

    // These limits apply only while limits are switched on, and the bounds themselves pass: 80 and
    // 3000 are accepted, as is 500 for stainless.
    if (run.limitsOn()) {
        const bool stainless = run.itemIndex(sComboBox8) == 1;
        if (diameter < 80) run.refuse(u"Минимальный диаметр 80 мм."_s);
        if (!stainless && diameter > 3000) run.refuse(u"Максимальный диаметр "_s + u"3000"_s + u" мм."_s);
        if (stainless && diameter > 500) run.refuse(u"Максимальный диаметр 500 мм нерж."_s);
        // Ends are passed as 1 and 2, matching the captions of the two connection lists.
        for (int end = 0; end < 2; ++end) checkRoundConnection(run, kRoundConnections[connections[end]], end + 1, diameter);
    }
    run.takeTargetRow();

    const int n = run.quantity();
    // The fabric rule works on a whole diameter, while the length and the limits use the value as
    // entered.
    const Fabric fabric = insertFabric(run, sCheckBox10, sComboBox9, util::roundedInt(diameter), 1, 6000);
    // Metres of fabric for one piece, the circumference plus 0.05: diameter 315 gives 0.9891 +
    // 0.05 = 1.0391.
    const double length = 3.14 * diameter / 1000 + 0.05;

    // The ends: flanges run the round flange calculator, the rest are priced here.
    QString labels[2] = {u"-"_s, u"-"_s};
    double flangePrice = 0, flangeCost = 0, flangeWeight = 0, edgePrice = 0;
    int flangeLabour = 0;
    AngleMetres angles;
    for (int end = 0; end < 2; ++end) {
        const RoundConnection& c = kRoundConnections[connections[end]];
        if (c.end == RoundEnd::Flange) {
            // The flange calculator gets the diameter and quantity as entered text, together with
            // the material number from the connection table. Its unitPrice and labourPerPiece are
            // for one piece, whereas cost and weight already include the quantity.
            const FlangeRow f =
                flanges::runRoundFlange(run, {run.text(sEdit18), run.text(sEdit19), c.flangeMaterial}, {u"FlanTag"_s, 1});
            // A label in the connection table takes precedence over the one from the flange
            // calculator, and such an end adds nothing to the angle metres written to the row.
            if (c.label) {
                labels[end] = QString::fromUtf16(c.label);
            } else {
                if (f.roundLabel) labels[end] = *f.roundLabel;
                angles.add(f);
            }
            flangeWeight += f.weight;
            flangePrice += f.unitPrice;
            flangeCost += f.cost;
            flangeLabour += f.labourPerPiece;
        } else if (c.end == RoundEnd::Star) {
            // A star end changes the name and adds no price here; ends of the kinds not tested in
            // this chain keep "-" and add nothing.
            labels[end] = u"зв."_s;
        } else if (c.end == RoundEnd::FlangedEdge) {
            labels[end] = u"отб."_s;
            // Priced by the bare circumference, without the 0.05 added for the fabric: 0.9891 m
            // for diameter 315.
            edgePrice += run.number(set::roundFlangingPerMetre) * 3.14 * diameter / 1000;
        }
    }

    const int labour = run.labourCost(u"14"_s, diameter, length, 1.0) + flangeLabour;
    const LabourShare l = run.labourShare(labour, n);
    // Flanges are left out of this sum because it is multiplied by the retail factor next; the
    // rectangular insert, by contrast, includes its rails at this step.
    const double p1 = static_cast<double>(util::roundHalfEven(length * fabric.price * k.galvanised
                                                              + run.number(set::flexibleInsertWorkPrice) + edgePrice));
    // The flange price and the labour share join after the retail factor, so moving either into p1
    // would raise the price by that factor.
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + flangePrice + l.inPrice));
    // flangeCost is added as it is, since the flange run was given the quantity; the fabric still
    // needs the factor n.
    const double cost = length * fabric.cost * n + flangeCost + l.inCost;

    Row& row = run.mainRow();
    row.set(col::Name, u"Гибкая вставка "_s + labels[0] + u"/"_s + labels[1]);
    row.set(col::Size1, u"Ф"_s + run.text(sEdit18));
    row.set(col::Size2, u"H="_s + util::genText(fabric.width) + u"мм"_s);
    row.set(col::Material, u"Мягкая вст-ка"_s);
    // Millimetres for all pieces: two of diameter 315 give 2078.2, written as 2078.
    row.set(col::Length, QString::number(util::roundHalfEven(n * length * 1000)));
    angles.write(row, false);
    row.set(col::MaterialClass, QString::number(estimate::material::RoundFlexInsert));
    // Written even when no fabric was picked; the column then receives an empty code.
    row.set(col::MaterialCode, fabric.code);
    const double dm = diameter / 1000;
    // The volume takes a square of side D: two pieces of diameter 315 with 150 mm fabric give
    // 0.315 * 0.315 * 0.25 * 2, about 0.0496.
    run.writeMainRow({.extraWeight = flangeWeight, .volume = dm * dm * (fabric.width / 1000.0 + 0.1) * n,
                      .price = price, .cost = cost, .labour = labour});
}

}  // namespace calc::inserts
