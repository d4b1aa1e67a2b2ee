// The rectangular flexible insert `TabSheet53` "Гибкая вставка прямоугольная": a band of insert
// fabric around a duct section A x B with a rail frame (or none) at each end.
#include "app/main_window.h"
#include "calc/common/calculators.h"
#include "calc/common/pricing_rules.h"
#include "calc/common/zinc_thickness.h"
#include "calc/grilles/rails.h"
#include "calc/inserts/fabric.h"
#include "calc/inserts/inserts.h"
#include "util/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::inserts {

namespace col = estimate::col;
using grilles::RailKind;

namespace {

constexpr const char16_t* kWidths[] = {u"150", u"240"};
constexpr const char16_t* kConnections[] = {
    u"Шинка(по умолч.)", u"Шина 20 оц.", u"Шина 30 оц.", u"Шина 20 нер.", u"Без соединения", u"Отбортовка",
};

constexpr ControlDecl kControls[] = {
    edit(u"sEdit1", u"Введите А, мм", u"100", {Keys::Size, {u"sEdit2"}}, {190, 10, 100, -1}),
    edit(u"sEdit2", u"Введите В, мм", u"100", {Keys::Size, {u"sEdit3"}}, {190, 40, 100, -1}),
    edit(u"sEdit3", u"Количество, шт.", u"1", {Keys::Quantity, {u"sComboBox6", u"sEdit4", u"sButton1"}},
         {190, 70, 100, -1}),
    checkBox(u"sCheckBox8", u"", {10, 102, 20, -1}),
    disabled(list(u"sComboBox6", u"Ширина вставки, мм", kWidths, 0, {Keys::ListText, {u"sEdit4", u"sButton1"}},
                  {190, 100, 100, -1})),
    edit(u"sEdit4", u"Скидка, %", u"", {Keys::Discount, {u"sButton1"}}, {190, 130, 100, -1}),
    list(u"sComboBox50", u"Вид соединения 1", kConnections, 0, {Keys::List, {}}, {190, 160, 170, -1}),
    list(u"sComboBox51", u"Вид соединения 2", kConnections, 0, {Keys::List, {}}, {190, 190, 170, -1}),
    button(u"sButton1", u"Расчет", {190, 225, 100, -1}),
    hidden(label(u"sLabel390", u"Гибкая вставка", {})),
    image(u"Image61", u"vstavkapr.jpg", {380, 10, 240, 180}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, u"sEdit1"},
    {56, Field::Text, u"sEdit2"},
    {57, Field::Text, u"sEdit3", Mark::Quantity},
    {58, Field::Checked, u"sCheckBox8"},
    {59, Field::Enabled, u"sComboBox6"},
    {60, Field::ItemIndex, u"sComboBox6"},
    {61, Field::Text, u"sEdit4", Mark::Discount},
    {62, Field::ItemIndex, u"sComboBox50"},
    {63, Field::ItemIndex, u"sComboBox51"},
};

enum Connection { DefaultRail = 0, Rail20 = 1, Rail30 = 2, Rail20Stainless = 3, None = 4, FlangedEdge = 5 };

const RailKind* railKind(int item, int size)
{
    switch (item) {
    case DefaultRail: return grilles::defaultRail(size);
    case Rail20: return grilles::galvanisedRail20(size);
    case Rail30: return &grilles::kRail30Corner105;
    case Rail20Stainless: return &grilles::kStainlessRail20Corner65;
    default: return nullptr;
    }
}

QString str(const char16_t* s)
{
    return QString::fromUtf16(s);
}

}  // namespace

const ProductTab kRectInsertTab{u"TabSheet53", u"sPanel25", kControls};
const Snapshot kRectInsertSnapshot{kSnapshotEntries, {ZincList::Fittings, 64, 66}};
const CalculatorDecl kRectInsert{u"sButton1", u"sEdit1", &kRectInsertSnapshot, {}, sButton1Click, clearAndHideZincSwitch};
const RestoreDecl kRectInsertRestore{10035, &kRectInsertTab, &kRectInsert};

void sCheckBox8Click(app::MainWindow& w)
{
    w.combo(u"sComboBox6"_s).setEnabled(w.check(u"sCheckBox8"_s).checked());
}

void sButton1Click(Calculation& run)
{
    app::MainWindow& w = run.window();
    const int connections[2] = {w.combo(u"sComboBox50"_s).itemIndex(), w.combo(u"sComboBox51"_s).itemIndex()};
    run.checkBan(u"58"_s);
    if (run.text(u"sEdit1"_s).isEmpty() || run.text(u"sEdit2"_s).isEmpty() || run.text(u"sEdit3"_s).isEmpty()
        || (run.checked(u"sCheckBox8"_s) && w.combo(u"sComboBox6"_s).itemIndex() < 0) || connections[0] < 0
        || connections[1] < 0) {
        run.refuse(u"Не все данные."_s);
    }
    double a = run.number(u"sEdit1"_s);
    double b = run.number(u"sEdit2"_s);
    const int size = static_cast<int>(std::max(util::roundHalfEven(a), util::roundHalfEven(b)));
    const auto k = run.priceCoefficients(u"58"_s, size);
    for (const char* name : {"sh20", "sh30", "ug200", "ug201", "ug30"}) run.number(QLatin1String(name));
    if (run.limitsOn()) {
        if (a < 100 || b < 100) run.refuse(u"Минимальный размер A,B "_s + u"100"_s + u" мм."_s);
        if (a > 6000 || b > 6000) run.refuse(u"Максимальный размер A,B "_s + u"6000"_s + u" мм."_s);
    }
    // Each piece's rail and labour are shared out by the quantity; none cannot be priced.
    const int n = util::toInt(run.text(u"sEdit3"_s));
    if (n <= 0) run.refuse(u"Не все данные."_s);
    run.takeTargetRow();

    Row& row = run.mainRow();
    const Fabric fabric = insertFabric(run, u"sCheckBox8"_s, u"sComboBox6"_s, size, 10, 4000);
    if (!fabric.code.isEmpty()) row.set(col::MaterialCode, fabric.code);
    a /= 1000;
    b /= 1000;
    const double length = 2 * (a + b) + 0.05;
    const double frame = 2 * (a + b) * n;

    QString labels[2] = {u"-"_s, u"-"_s};
    const RailKind* kinds[2] = {nullptr, nullptr};
    int railConnections = 0, corners = 0;
    double railMetres = 0, rail20 = 0, railPrice = 0, railCost = 0, edgePrice = 0;
    for (int end = 0; end < 2; ++end) {
        const int item = connections[end];
        if (item <= Rail20Stainless) {
            ++railConnections;
            railMetres += frame;
            corners += 4 * n;
            kinds[end] = railKind(item, size);
            if (kinds[end]) {
                labels[end] = str(kinds[end]->label);
                const grilles::RailPrice p = grilles::priceRail(run, *kinds[end], frame, 4 * n);
                railPrice += p.price;
                railCost += p.cost;
                if (kinds[end]->galvanisedRail20) rail20 += frame;
            }
        } else if (item == FlangedEdge) {
            labels[end] = u"отб."_s;
            edgePrice += run.number(u"sEdit122"_s);
        }
    }

    // Codes and amounts of the rail frames: one pair of code columns for each end.
    const auto writeRail = [&](int end, double metres, int cornerCount) {
        const RailKind& kind = *kinds[end];
        row.set(end == 0 ? 33 : 35, str(kind.railCode));
        row.set(end == 0 ? 34 : 36, str(kind.cornerCode));
        row.setGen(kind.railColumn, kind.galvanisedRail20 ? rail20 : metres);
        row.setGen(kind.cornerColumn, cornerCount);
    };
    if (railConnections == 2 && kinds[0] && kinds[0] == kinds[1]) {
        writeRail(1, 2 * frame, 8 * n);
        writeRail(0, 2 * frame, 8 * n);
    } else {
        if (kinds[1]) writeRail(1, frame, 4 * n);
        if (kinds[0]) writeRail(0, frame, 4 * n);
    }

    const int labour = run.labourCost(u"16"_s, size, railMetres / n, 1.0) + run.labourCost(u"14"_s, size, length, 1.0);
    const double labourInPrice = run.checked(u"sCheckBox7"_s) ? labour : 0;
    const double labourInCost = run.checked(u"sCheckBox51"_s) ? static_cast<double>(labour) * n : 0;
    const double p1 = static_cast<double>(
        util::roundHalfEven(length * fabric.price * k.galvanised + railPrice / n + run.number(u"strab"_s) + edgePrice));
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + labourInPrice));
    const double cost = length * fabric.cost * n + railCost + labourInCost;
    const double weight = 0.6 * railMetres + 0.07 * corners;

    row.set(col::Name, u"Гибкая вставка "_s + labels[0] + u"/"_s + labels[1]);
    row.set(col::Size1, run.text(u"sEdit1"_s) + u"x"_s + run.text(u"sEdit2"_s));
    row.set(col::Size2, u"H="_s + util::genText(fabric.width) + u"мм"_s);
    row.set(col::Material, u"Мягкая вст-ка"_s);
    row.set(col::Quantity, run.text(u"sEdit3"_s));
    row.set(col::Unit, u"шт."_s);
    row.set(col::Length, QString::number(util::roundHalfEven(length * 1000 * n)));
    row.setFixed(col::RailMetres, railMetres, 4, 2);
    row.set(col::Corners, QString::number(corners));
    row.setGen(col::UnitPrice, price);
    row.setGen(col::TotalPrice, price * n);
    const Discounted d = writeDiscount(row, price, n, run.text(u"sEdit4"_s), w.coefficients.VatPercent);
    row.setFixed(col::Cost, cost, 8, 2);
    row.setGen(col::Labour, static_cast<double>(labour) * n);
    // A cost of 0 gives no ratio rather than a division by zero.
    if (cost != 0) row.setFixed(col::Coefficient, d.total / cost, 3, 2);
    row.set(col::Volume, volumeText((fabric.width / 1000.0 + 0.08) * a * b * n));
    for (int c : {col::NetWeight, col::ActualWeight, col::TotalWeight}) row.setFixed(c, weight, 8, 3);
    row.set(col::MaterialClass, QString::number(estimate::material::RectFlexInsert));
    row.set(col::ProductType, u"10035"_s);
    row.set(col::Picture, u"vstavkapr.jpg"_s);
    run.writeSnapshot(kRectInsertSnapshot);
    run.fitColumnRange(1, estimate::kColumnCount - 2);
}

}  // namespace calc::inserts
