// The rectangular flexible insert `TabSheet53` "Гибкая вставка прямоугольная": a band of insert
// fabric around a duct section A x B with a rail frame (or none) at each end.
#include "calc/common/calculators.h"
#include "calc/common/connections.h"
#include "calc/common/limits.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/rails.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "calc/inserts/controls.h"
#include "calc/inserts/fabric.h"
#include "calc/inserts/inserts.h"
#include "util/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::inserts {

namespace col = estimate::col;

namespace {

// Each end: a rail frame, none or a flanged edge.
constexpr RectConnection kConnections[] = {
    kRectConnections[0], kRectConnections[4], kRectConnections[5],
    kRectConnections[6], kRectConnections[1], kRectConnections[2],
};
// Same order as kConnections, so the item index of either connection list is used directly as an
// index into that table.
constexpr auto kConnectionItems = itemTexts(kConnections);

// The width list starts disabled to match the unticked box beside it; sCheckBox8Click keeps the
// two in step afterwards.
constexpr ControlDecl kControls[] = {
    edit(sEdit1, u"Введите А, мм", u"100", {Keys::Size, {sEdit2}}, {190, 6, 100, -1}),
    edit(sEdit2, u"Введите В, мм", u"100", {Keys::Size, {sEdit3}}, {190, 34, 100, -1}),
    edit(sEdit3, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox6, sEdit4, sButton1}},
         {190, 62, 100, -1}),
    namedInMessages(u"Ширина вставки, мм", checkBox(sCheckBox8, u"", {10, 92, 20, -1})),
    disabled(list(sComboBox6, u"Ширина вставки, мм", kFabricWidthItems, 0, {Keys::ListText, {sEdit4, sButton1}},
                  {190, 90, 100, -1})),
    edit(sEdit4, u"Скидка, %", u"", {Keys::Discount, {sButton1}}, {190, 118, 100, -1}),
    list(sComboBox50, u"Вид соединения 1", kConnectionItems, 0, {Keys::List, {}}, {190, 146, 170, -1}),
    list(sComboBox51, u"Вид соединения 2", kConnectionItems, 0, {Keys::List, {}}, {190, 174, 170, -1}),
    button(sButton1, u"Расчет", {190, 206, 100, -1}),
    hidden(label(sLabel390, u"Гибкая вставка", {})),
    image(Image61, u"vstavkapr.jpg", {380, 6, 240, 180}),
};

// The lists are recorded by item index and not by text, so reordering kConnections or
// kFabricWidths would change what a recorded number refers to.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit1},
    {56, Field::Text, sEdit2},
    {57, Field::Text, sEdit3, Mark::Quantity},
    {58, Field::Checked, sCheckBox8},
    {59, Field::Enabled, sComboBox6},
    {60, Field::ItemIndex, sComboBox6},
    {61, Field::Text, sEdit4, Mark::Discount},
    {62, Field::ItemIndex, sComboBox50},
    {63, Field::ItemIndex, sComboBox51},
};

}  // namespace

const ProductTab kRectInsertTab{u"TabSheet53", u"sPanelRectInsert", kControls};
const Snapshot kRectInsertSnapshot{kSnapshotEntries, {ZincList::Fittings, 64, 66}};
const CalculatorDecl kRectInsert{
    .button = sButton1,
    .firstInput = sEdit1,
    .snapshot = &kRectInsertSnapshot,
    .calculate = sButton1Click,
    .productId = u"58",
    .productType = 10035,
    .picture = u"vstavkapr.jpg",
    .form = {.prices = PlainForm::Gen, .areas = false, .ratios = Ratios::WhereNonZero},
    .finish = clearAndHideZincSwitch,
};
// Refers to the tab and the calculator by address, which works because both are objects of static
// lifetime.
const RestoreDecl kRectInsertRestore{.tab = &kRectInsertTab, .calculator = &kRectInsert};

void sCheckBox8Click(forms::Form& w)
{
    // Disabling the list keeps its chosen item, but insertFabric ignores that item while the box
    // is unticked.
    sComboBox6.in(w).setEnabled(sCheckBox8.in(w).checked());
}

// Checks the input, prices the fabric band, then adds a rail frame or flanged edge for each end,
// and last the labour. Price and labour are worked out for one piece, while cost, weight, volume
// and the rail amounts cover the whole quantity; mixing the two scales is the main risk when
// changing a formula here.
void sButton1Click(Calculation& run)
{
    // An index of -1 means nothing is chosen; it is refused below, before these values index
    // kConnections.
    const int connections[2] = {run.itemIndex(sComboBox50), run.itemIndex(sComboBox51)};
    run.checkBan();
    if (run.text(sEdit1).isEmpty() || run.text(sEdit2).isEmpty() || run.text(sEdit3).isEmpty()
        || (run.checked(sCheckBox8) && run.itemIndex(sComboBox6) < 0) || connections[0] < 0 || connections[1] < 0) {
        // No return follows, here or at the later refusals: the code below relies on refuse ending
        // the calculation.
        run.refuse(u"Не все данные."_s);
    }
    double a = run.number(sEdit1);
    double b = run.number(sEdit2);
    // The longer side decides the coefficients, the rail and, with the box unticked, the fabric:
    // 300 x 700 gives 700 and so the 240 mm fabric.
    const int size = std::max(util::roundedInt(a), util::roundedInt(b));
    const auto k = run.priceCoefficients(size);
    checkRailPurchases(run);
    // The limits are in millimetres, so this check has to run before a and b are divided by 1000.
    checkSides(run, a, b, 100, 6000);
    // Each piece's rail and labour are shared out by the quantity; none cannot be priced.
    const int n = run.whole(sEdit3);
    if (n <= 0) run.refuse(u"Не все данные."_s);
    run.takeTargetRow();

    Row& row = run.mainRow();
    const Fabric fabric = insertFabric(run, sCheckBox8, sComboBox6, size, 10, 4000);
    // With no fabric picked the code is empty and the column is left as it is.
    if (!fabric.code.isEmpty()) row.set(col::MaterialCode, fabric.code);
    a /= 1000;
    b /= 1000;
    // Metres of fabric for one piece, the perimeter plus 0.05: 300 x 700 gives 2 * (0.3 + 0.7) +
    // 0.05 = 2.05.
    const double length = 2 * (a + b) + 0.05;
    // Metres of rail for one end over all pieces: for two pieces of 300 x 700 it is 2 * 1.0 * 2 =
    // 4.
    const double frame = 2 * (a + b) * n;

    QString labels[2] = {u"-"_s, u"-"_s};
    const RailKind* kinds[2] = {nullptr, nullptr};
    int railConnections = 0, corners = 0;
    // The rail totals build up for the whole quantity, but edgePrice is for one piece; that is why
    // the price formula divides railPrice by n and not edgePrice.
    double railMetres = 0, rail20 = 0, railPrice = 0, railCost = 0, edgePrice = 0;
    for (int end = 0; end < 2; ++end) {
        const RectEnd kind = kConnections[connections[end]].end;
        if (kind == RectEnd::DefaultRail || kind == RectEnd::Rail20 || kind == RectEnd::Rail30
            || kind == RectEnd::Rail20Stainless) {
            ++railConnections;
            railMetres += frame;
            corners += 4 * n;
            kinds[end] = chooseRail(kind, size, false);
            // Without a rail the end keeps its "-" label and adds no rail price or cost, though
            // its metres and corners are already counted.
            if (kinds[end]) {
                labels[end] = QString::fromUtf16(kinds[end]->label);
                const RailPrice p = priceRail(run, *kinds[end], frame, 4 * n);
                railPrice += p.price;
                railCost += p.cost;
                if (kinds[end]->galvanisedRail20) rail20 += frame;
            }
        } else if (kind == RectEnd::FlangedEdge) {
            labels[end] = u"отб."_s;
            edgePrice += run.number(set::rectFlangingPerSide);
        }
    }

    // Codes and amounts of the rail frames: one pair of code columns for each end, the second end's
    // written first; two ends of one kind are written as one frame of both.
    if (railConnections == 2 && kinds[0] && kinds[0] == kinds[1]) {
        // Kinds are compared by address, and the null test keeps two ends without a rail from
        // counting as a pair. With two pieces of 300 x 700 both column pairs receive 8 m and 16
        // corners.
        writeRailColumns(row, *kinds[1], 35, 2 * frame, rail20, 8 * n);
        writeRailColumns(row, *kinds[0], 33, 2 * frame, rail20, 8 * n);
    } else {
        if (kinds[1]) writeRailColumns(row, *kinds[1], 35, frame, rail20, 4 * n);
        if (kinds[0]) writeRailColumns(row, *kinds[0], 33, frame, rail20, 4 * n);
    }

    // Labour is for one piece, so the rail metres are divided by n: 8 m over two pieces counts as
    // 4.
    const int labour = run.labourCost(u"16"_s, size, railMetres / n, 1.0) + run.labourCost(u"14"_s, size, length, 1.0);
    const LabourShare l = run.labourShare(labour, n);
    // The galvanised coefficient applies to the fabric alone. This sum is rounded to a whole
    // number before the retail factor is applied.
    const double p1 = static_cast<double>(util::roundHalfEven(length * fabric.price * k.galvanised + railPrice / n
                                                              + run.number(set::flexibleInsertWorkPrice) + edgePrice));
    // The labour share is added after the multiplication, so the retail factor does not touch it.
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + l.inPrice));
    // Purchase cost of all pieces, left unrounded; railCost already includes the quantity and must
    // not be multiplied by n.
    const double cost = length * fabric.cost * n + railCost + l.inCost;

    row.set(col::Name, u"Гибкая вставка "_s + labels[0] + u"/"_s + labels[1]);
    row.set(col::Size1, run.text(sEdit1) + u"x"_s + run.text(sEdit2));
    row.set(col::Size2, u"H="_s + util::genText(fabric.width) + u"мм"_s);
    row.set(col::Material, u"Мягкая вст-ка"_s);
    // Millimetres of fabric for all pieces: 2.05 m and two pieces give 4100.
    row.set(col::Length, QString::number(util::roundHalfEven(length * 1000 * n)));
    row.setFixed(col::RailMetres, railMetres, 4, 2);
    row.set(col::Corners, QString::number(corners));
    row.set(col::MaterialClass, QString::number(estimate::material::RectFlexInsert));
    // For two pieces of 300 x 700 with rails at both ends the extra weight is 0.6 * 8 + 0.07 * 16
    // = 5.92, and with 240 mm fabric the volume is 0.32 * 0.3 * 0.7 * 2 = 0.1344.
    run.writeMainRow({.extraWeight = 0.6 * railMetres + 0.07 * corners,
                      .volume = (fabric.width / 1000.0 + 0.08) * a * b * n, .price = price, .cost = cost,
                      .labour = labour});
}

}  // namespace calc::inserts
