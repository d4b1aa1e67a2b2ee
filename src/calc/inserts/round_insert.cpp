// The round flexible insert `TabSheet49` "Гибкая вставка круглая": a ring of insert fabric for a
// round duct of diameter D with a connection at each end; flanged ends are priced by the round
// flange calculator.
#include "app/main_window.h"
#include "calc/common/calculators.h"
#include "calc/common/call_protocol.h"
#include "calc/common/limits.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/zinc_thickness.h"
#include "calc/inserts/fabric.h"
#include "calc/inserts/inserts.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::inserts {

namespace col = estimate::col;

namespace {

constexpr const char16_t* kWidths[] = {u"150", u"240"};
constexpr const char16_t* kMaterials[] = {u"Оцинковка", u"Нержавейка"};
constexpr const char16_t* kConnections[] = {
    u"Без соединения",      u"Флан.(по умолчанию)", u"Флан.(Полоса 30х4)",  u"Флан.(Полоса 40х4)",
    u"Флан.(Сталь 2 мм)",   u"Флан.(Сталь 3 мм)",   u"Флан.(Нерж. 2 мм)",   u"Флан.(Оцин. 2 мм)",
    u"Звездочка",           u"Отбортовка",          u"Флан.(Оцин. 1 мм)",   u"Флан.(Сталь 4 мм)",
    u"Флан.(Сталь 5 мм)",   u"Флан.(Сталь 2,5 мм)", u"Флан.(Нерж. 1 мм)",   u"Флан.(Нерж. 3 мм)",
    u"Флан.(Нерж. 1,2 мм)", u"Флан.(Уголок 32x32)", u"Флан.(Уголок 40x40)", u"Флан.(Уголок 45x45)",
    u"Флан.(Уголок 25x25)",
};

constexpr ControlDecl kControls[] = {
    edit(u"sEdit18", u"Диаметр, мм", u"315", {Keys::Size, {u"sEdit19"}}, {190, 10, 100, -1}),
    edit(u"sEdit19", u"Количество, шт.", u"1", {Keys::Quantity, {u"sComboBox9", u"sEdit20"}}, {190, 40, 100, -1}),
    checkBox(u"sCheckBox10", u"", {10, 72, 20, -1}),
    disabled(list(u"sComboBox9", u"Ширина вставки", kWidths, 0, {Keys::List, {u"sEdit20"}}, {190, 70, 100, -1})),
    hidden(list(u"sComboBox8", u"Материал ниппеля", kMaterials, 0, {Keys::List, {u"sEdit20", u"sButton3"}},
                {190, 100, 170, -1})),
    edit(u"sEdit20", u"Скидка, %", u"", {Keys::Discount, {u"sButton3"}}, {190, 100, 100, -1}),
    list(u"sComboBox11", u"Вид соединения 1", kConnections, 0, {Keys::List, {}}, {190, 130, 170, -1}),
    list(u"sComboBox139", u"Вид соединения 2", kConnections, 0, {Keys::List, {}}, {190, 160, 170, -1}),
    button(u"sButton3", u"Расчет", {190, 195, 100, -1}),
    hidden(label(u"sLabel364", u"Гибкая вставка", {})),
    hidden(label(u"NipTag", u"", {})),
    image(u"Image60", u"vstavkakr.jpg", {380, 10, 240, 180}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, u"sEdit18"},
    {56, Field::Text, u"sEdit19", Mark::Quantity},
    {57, Field::Checked, u"sCheckBox10"},
    {58, Field::Enabled, u"sComboBox9"},
    {59, Field::ItemIndex, u"sComboBox9"},
    {60, Field::ItemIndex, u"sComboBox8"},
    {61, Field::Text, u"sEdit20", Mark::Discount},
    {62, Field::ItemIndex, u"sComboBox11"},
    {63, Field::ItemIndex, u"sComboBox139"},
};

enum Connection { None = 0, DefaultFlange = 1, Star = 8, FlangedEdge = 9, Galvanised1mm = 10, FirstAngle = 17 };

// The round flange tab's material position of a flange item; -1 for the flange's own choice.
int flangeMaterial(int item)
{
    if (item >= 2 && item <= 7) return item - 2;
    if (item == Galvanised1mm) return 6;
    if (item >= 11 && item <= 20) return item - 4;
    return -1;
}

bool isFlange(int item)
{
    return item == DefaultFlange || flangeMaterial(item) >= 0;
}

// The standards' maximum of a sheet flange item (the strips and angles have none of their own).
const char16_t* flangeMaximum(int item)
{
    switch (item) {
    case 4: return u"st2f";
    case 5: return u"st3f";
    case 6: return u"nerg2f";
    case 7: return u"oz2f";
    case 10: return u"oz1f";
    case 11: return u"st4f";
    case 12: return u"st5f";
    case 13: return u"st6f";
    case 14: return u"nerg1f";
    case 15: return u"nerg3f";
    case 16: return u"nerg12f";
    default: return nullptr;
    }
}

}  // namespace

const ProductTab kRoundInsertTab{u"TabSheet49", u"sPanel24", kControls};
const Snapshot kRoundInsertSnapshot{kSnapshotEntries, {ZincList::Fittings, 64, 66}};
const CalculatorDecl kRoundInsert{u"sButton3", u"sEdit18", &kRoundInsertSnapshot, {}, sButton3Click, clearAndHideZincSwitch};
const RestoreDecl kRoundInsertRestore{10037, &kRoundInsertTab, &kRoundInsert};

void sCheckBox10Click(app::MainWindow& w)
{
    w.combo(u"sComboBox9"_s).setEnabled(w.check(u"sCheckBox10"_s).checked());
}

void sButton3Click(Calculation& run)
{
    app::MainWindow& w = run.window();
    const int connections[2] = {w.combo(u"sComboBox11"_s).itemIndex(), w.combo(u"sComboBox139"_s).itemIndex()};
    run.checkBan(u"52"_s);
    if (run.text(u"sEdit18"_s).isEmpty() || run.text(u"sEdit19"_s).isEmpty()
        || (run.checked(u"sCheckBox10"_s) && w.combo(u"sComboBox9"_s).itemIndex() < 0)
        || w.combo(u"sComboBox8"_s).itemIndex() < 0 || connections[0] < 0 || connections[1] < 0) {
        run.refuse(u"Не все данные."_s);
    }
    const double diameter = run.number(u"sEdit18"_s);
    const auto k = run.priceCoefficients(u"52"_s, diameter);

    if (run.limitsOn()) {
        const bool stainless = w.combo(u"sComboBox8"_s).itemIndex() == 1;
        if (diameter < 80) run.refuse(u"Минимальный диаметр 80 мм."_s);
        if (!stainless && diameter > 3000) run.refuse(u"Максимальный диаметр "_s + u"3000"_s + u" мм."_s);
        if (stainless && diameter > 500) run.refuse(u"Максимальный диаметр 500 мм нерж."_s);
        for (int end = 0; end < 2; ++end) {
            if (const char16_t* maximum = flangeMaximum(connections[end])) {
                checkSheetFlangeConnection(run, end + 1, diameter, QString::fromUtf16(maximum));
            } else if (connections[end] >= FirstAngle) {
                checkAngleFlangeConnection(run, end + 1, diameter);
            }
        }
    }
    run.takeTargetRow();

    const int n = util::toInt(run.text(u"sEdit19"_s));
    const Fabric fabric = insertFabric(run, u"sCheckBox10"_s, u"sComboBox9"_s,
                                       static_cast<int>(util::roundHalfEven(diameter)), 1, 6000);
    const double length = 3.14 * diameter / 1000 + 0.05;

    // The ends: flanges run the round flange calculator, the rest are priced here.
    QString labels[2] = {u"-"_s, u"-"_s};
    double flangePrice = 0, flangeCost = 0, flangeWeight = 0, edgePrice = 0;
    int flangeLabour = 0;
    double angles[4] = {0, 0, 0, 0};
    for (int end = 0; end < 2; ++end) {
        const int item = connections[end];
        if (isFlange(item)) {
            w.check(u"sCheckBox55"_s).setChecked(false);
            if (item == DefaultFlange) {
                w.check(u"sCheckBox9"_s).setChecked(false);
            } else {
                w.check(u"sCheckBox9"_s).setChecked(true);
                w.combo(u"sComboBox7"_s).setItemIndex(flangeMaterial(item));
            }
            w.edit(u"sEdit13"_s).setText(run.text(u"sEdit18"_s));
            w.edit(u"sEdit14"_s).setText(run.text(u"sEdit19"_s));
            const FlangeRow f = readFlangeRow(run.runSub(u"sButton2"_s, {u"FlanTag"_s, 1}));
            if (item == Galvanised1mm) {
                labels[end] = u"ф(о1)"_s;
            } else {
                if (f.roundLabel) labels[end] = *f.roundLabel;
                if (f.angleColumn) angles[f.angleColumn - 51] += f.angleMetres;
            }
            flangeWeight += f.weight;
            flangePrice += f.unitPrice;
            flangeCost += f.cost;
            flangeLabour += f.labourPerPiece;
        } else if (item == Star) {
            labels[end] = u"зв."_s;
        } else if (item == FlangedEdge) {
            labels[end] = u"отб."_s;
            edgePrice += run.number(u"sEdit188"_s) * 3.14 * diameter / 1000;
        }
    }

    const int labour = run.labourCost(u"14"_s, diameter, length, 1.0) + flangeLabour;
    const double labourInPrice = run.checked(u"sCheckBox7"_s) ? labour : 0;
    const double labourInCost = run.checked(u"sCheckBox51"_s) ? static_cast<double>(labour) * n : 0;
    const double p1 = static_cast<double>(util::roundHalfEven(length * fabric.price * k.galvanised + run.number(u"strab"_s) + edgePrice));
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + flangePrice + labourInPrice));
    const double cost = length * fabric.cost * n + flangeCost + labourInCost;

    Row& row = run.mainRow();
    row.set(col::Name, u"Гибкая вставка "_s + labels[0] + u"/"_s + labels[1]);
    row.set(col::Size1, u"Ф"_s + run.text(u"sEdit18"_s));
    row.set(col::Size2, u"H="_s + util::genText(fabric.width) + u"мм"_s);
    row.set(col::Material, u"Мягкая вст-ка"_s);
    row.set(col::Quantity, run.text(u"sEdit19"_s));
    row.set(col::Unit, u"шт."_s);
    row.set(col::Length, QString::number(util::roundHalfEven(n * length * 1000)));
    const double angleSum = angles[0] + angles[1] + angles[2] + angles[3];
    if (angleSum != 0) row.setFixed(col::FlangeAngleMetres, angleSum, 4, 2);
    for (int i = 0; i < 4; ++i) {
        if (angles[i] != 0) row.setFixed(51 + i, angles[i], 4, 2);
    }
    row.setGen(col::UnitPrice, price);
    row.setGen(col::TotalPrice, price * n);
    const Discounted d = writeDiscount(row, price, n, run.text(u"sEdit20"_s), w.coefficients.VatPercent);
    row.setFixed(col::Cost, cost, 8, 2);
    row.setGen(col::Labour, static_cast<double>(labour) * n);
    // A cost of 0 gives no ratio rather than a division by zero.
    if (cost != 0) row.setFixed(col::Coefficient, d.total / cost, 3, 2);
    const double dm = diameter / 1000;
    row.set(col::Volume, volumeText(dm * dm * (fabric.width / 1000.0 + 0.1) * n));
    for (int c : {col::NetWeight, col::ActualWeight, col::TotalWeight}) row.setFixed(c, flangeWeight, 8, 3);
    row.set(col::MaterialClass, QString::number(estimate::material::RoundFlexInsert));
    row.set(col::ProductType, u"10037"_s);
    row.set(col::MaterialCode, fabric.code);
    row.set(col::Picture, u"vstavkakr.jpg"_s);
    run.writeSnapshot(kRoundInsertSnapshot);
    run.fitColumnRange(1, estimate::kColumnCount - 2);
}

}  // namespace calc::inserts
