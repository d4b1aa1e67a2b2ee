// The louvre grille `sTabSheet9` "Решетка": a rectangular grille A x B, optionally with a spigot of
// length L behind it, with one end connection (on the frame, or on the spigot's free end).
#include "app/main_window.h"
#include "calc/common/calculators.h"
#include "calc/common/call_protocol.h"
#include "calc/common/metal.h"
#include "calc/common/zinc_thickness.h"
#include "calc/grilles/grille_connection.h"
#include "calc/grilles/grille_materials.h"
#include "calc/grilles/grilles.h"
#include "calc/grilles/rails.h"
#include "calc/grilles/sheet_prices.h"
#include "util/numbers.h"
#include "util/paths.h"

#include <QFileInfo>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::grilles {

namespace col = estimate::col;

namespace {

constexpr const char16_t* kFrameConnections[] = {
    u"Шинка(по умолч.)", u"Без соединения", u"Отбортовка", u"Шина 20 оц.", u"Шина 30 оц.", u"Шина 20 нер.",
};

constexpr ControlDecl kControls[] = {
    edit(u"sEdit25", u"Введите А, мм", u"100", {Keys::Size, {u"sEdit26"}}, {190, 10, 100, -1}),
    edit(u"sEdit26", u"Введите В, мм", u"100", {Keys::Size, {u"sEdit27", u"sEdit28"}}, {190, 40, 100, -1}),
    checkBox(u"sCheckBox48", u"", {10, 72, 20, -1}),
    disabled(edit(u"sEdit27", u"Длина L, мм", u"100", {Keys::Digits, {u"sEdit28"}}, {190, 70, 100, -1})),
    edit(u"sEdit28", u"Количество, шт.", u"1", {Keys::Quantity, {u"sComboBox47"}}, {190, 100, 100, -1}),
    list(u"sComboBox47", u"Материал", kMaterialItems, 0, {Keys::List, {u"sEdit29", u"sButton5"}}, {190, 130, 170, -1}),
    edit(u"sEdit29", u"Скидка, %", u"", {Keys::Discount, {u"sButton5"}}, {190, 160, 100, -1}),
    label(u"sLabel692", u"На решетке 1", {10, 193, 170, -1}),
    list(u"sComboBox49", u"", kFrameConnections, 1, {Keys::List, {}}, {190, 190, 170, -1}),
    disabled(label(u"sLabel693", u"На патрубке 2", {10, 223, 170, -1})),
    disabled(list(u"sComboBox48", u"", kSpigotConnections, 0, {Keys::List, {}}, {190, 220, 170, -1})),
    button(u"sButton5", u"Расчет", {190, 255, 100, -1}),
    hidden(button(u"sButton57", u"Обновить\nрисунок", {300, 255, 100, -1})),
    image(u"Image59", u"reshnosh.gif", {380, 10, 240, 180}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, u"sEdit25"},
    {56, Field::Text, u"sEdit26"},
    {68, Field::Checked, u"sCheckBox48"},
    {57, Field::Text, u"sEdit27"},
    {58, Field::Text, u"sEdit28", Mark::Quantity},
    {59, Field::ItemIndex, u"sComboBox47"},
    {60, Field::Text, u"sEdit29", Mark::Discount},
    {61, Field::ItemIndex, u"sComboBox49"},
    {62, Field::ItemIndex, u"sComboBox48"},
};

QString pictureName(const app::MainWindow& w)
{
    if (w.check(u"sCheckBox48"_s).checked()) {
        const int item = w.combo(u"sComboBox48"_s).itemIndex();
        if (item < 0) return {};
        return item == NoConnection ? u"patrnosh.gif"_s : u"patrsh.gif"_s;
    }
    const int item = w.combo(u"sComboBox49"_s).itemIndex();
    if (item < 0) return {};
    return item == NoConnection ? u"reshnosh.gif"_s : u"reshsh.gif"_s;
}

}  // namespace

const ProductTab kLouvreGrilleTab{u"sTabSheet9", u"sPanel26", kControls};
const Snapshot kLouvreGrilleSnapshot{kSnapshotEntries, {ZincList::Fittings, 63, 65}};
const CalculatorDecl kLouvreGrille{u"sButton5", u"sEdit25", &kLouvreGrilleSnapshot, {}, sButton5Click};
// Older rows have no spigot column: a spigot is taken. The picture follows the restored inputs.
constexpr RestoreOverride kRestoreOverrides[] = {{68, RestoreRule::FallbackWhenEmpty, u"-1"}};
constexpr const char16_t* kBeforeCalculator[] = {u"sButton57"};
const RestoreDecl kLouvreGrilleRestore{10039, &kLouvreGrilleTab, &kLouvreGrille, PanelChoice::Single, nullptr,
                                       kRestoreOverrides, kBeforeCalculator};

void sButton57Click(app::MainWindow& w)
{
    const QString name = pictureName(w);
    if (name.isEmpty()) return;
    QString file = w.session().dataPath(u"Data\\Pict\\"_s + name);
    if (!QFileInfo::exists(file)) file = w.session().dataPath(u"Data\\Pict\\nopic2.gif"_s);
    w.image(u"Image59"_s).setPictureFile(file);
}

void sCheckBox48Click(app::MainWindow& w)
{
    const bool spigot = w.check(u"sCheckBox48"_s).checked();
    w.edit(u"sEdit27"_s).setEnabled(spigot);
    w.control(u"sLabel693"_s).setEnabled(spigot);
    w.combo(u"sComboBox48"_s).setEnabled(spigot);
    w.control(u"sLabel692"_s).setEnabled(!spigot);
    w.combo(u"sComboBox49"_s).setEnabled(!spigot);
    w.button(u"sButton57"_s).click();
}

void sButton5Click(Calculation& run)
{
    app::MainWindow& w = run.window();
    const bool spigot = run.checked(u"sCheckBox48"_s);
    const forms::ComboBox& frameList = w.combo(u"sComboBox49"_s);
    const forms::ComboBox& spigotList = w.combo(u"sComboBox48"_s);
    const int materialItem = w.combo(u"sComboBox47"_s).itemIndex();

    run.checkBan(u"59"_s);
    if (run.text(u"sEdit25"_s).isEmpty() || run.text(u"sEdit26"_s).isEmpty() || run.text(u"sEdit28"_s).isEmpty()
        || (spigot && run.text(u"sEdit27"_s).isEmpty()) || materialItem < 0
        || (frameList.enabled() && frameList.itemIndex() < 0)
        || (spigotList.enabled()
            && (spigotList.itemIndex() < 0 || spigotList.itemIndex() == Separator || spigotList.text() == u"---"_s))) {
        run.refuse(u"Введены не все данные!"_s);
    }

    // Purchase prices are converted first so that a bad one stops the run before anything else.
    for (const char* name : {"sh20", "sh30", "ug200", "ug201", "ug30", "l055", "l06", "l07", "ll1"}) {
        run.number(QLatin1String(name));
    }
    double a = run.number(u"sEdit25"_s);
    double b = run.number(u"sEdit26"_s);
    double length = spigot ? run.number(u"sEdit27"_s) : 0;
    const int size = static_cast<int>(util::roundHalfEven(std::max(a, b)));
    const auto k = run.priceCoefficients(u"59"_s, size);
    const QString picture = pictureName(w);

    // Material and thickness come before the limits: a non-galvanised item unticks the manual zinc
    // thickness even when the run stops there.
    const Material& m = kMaterials[materialItem];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"n"_s, size);
    const double t = sheet.thickness;
    const double labourCoefficient = sheet.labourCoefficient;

    if (run.limitsOn()) {
        if (a < 100 || b < 100) run.refuse(u"Минимальный размер A,B "_s + util::genText(100) + u" мм."_s);
        if (a > 6000 || b > 6000) run.refuse(u"Максимальный размер A,B "_s + util::genText(6000) + u" мм."_s);
        if (spigot && length < 30) run.refuse(u"Минимальная длина патрубка L = 30 мм."_s);
    }
    run.takeTargetRow();

    // The flange fits over the spigot with 1 mm to spare on each side.
    const double flangeA = static_cast<double>(util::roundHalfEven(2 * t + a + 2));
    const double flangeB = static_cast<double>(util::roundHalfEven(2 * t + b + 2));
    const int n = util::toInt(run.text(u"sEdit28"_s));
    a /= 1000;
    b /= 1000;
    length /= 1000;

    // The one connection: on the spigot's end while there is a spigot, else on the frame.
    const int connection = spigot ? spigotList.itemIndex()
                                  : (frameList.itemIndex() >= Separator ? frameList.itemIndex() + 1 : frameList.itemIndex());
    const double perimeter = spigot ? 2 * (a + b) * n : 2 * (a + b + 0.06) * n;
    const ConnectionPrice c = priceGrilleConnection(
        run, connection, perimeter,
        {a, b, size, t, m.metal == Metal::Stainless, flangeA, flangeB, run.text(u"sEdit28"_s), run.text(u"sEdit29"_s)});
    const double rails = c.rails;
    const int corners = c.corners;

    // Geometry.
    const double face = (a + 0.06) * (b + 0.06);
    const double spigotArea = length != 0 ? 2 * (a + b) * (length + 0.02) : 0;
    const double area = face + spigotArea;
    const double waste = w.coefficients.WasteRectFitting;
    const double density = sheetDensity(m.metal);
    Row& row = run.mainRow();
    row.setFixed(col::AreaOne, area, 4, 3);
    row.setFixed(col::AreaTotal, area * n, 4, 3);
    row.setFixed(col::AreaActual, area * n * waste, 4, 3);
    row.set(col::Volume, volumeText((a + 0.06) * (b + 0.06) * (length + 0.02) * n));
    row.setFixed(col::NetWeight, t * area * n * density, 8, 3);
    row.setFixed(col::ActualWeight, t * area * n * waste * density, 8, 3);
    row.setFixed(col::TotalWeight, row.number(col::NetWeight) + c.flange.weight + 0.6 * rails + 0.07 * corners, 8, 3);

    // Labour: the rail frames by the metre, the sheet by the m2, and the flange's.
    const int labour = c.flange.labourPerPiece + run.labourCost(u"16"_s, size, rails / n, 1)
                       + run.labourCost(u"5"_s, size, area, labourCoefficient);
    const double labourInPrice = run.checked(u"sCheckBox7"_s) ? labour : 0;
    const double labourInCost = run.checked(u"sCheckBox51"_s) ? static_cast<double>(labour) * n : 0;

    // Price and cost.
    const QString tt = util::genText(t);
    double spigotWork = 0, spigotPrice = 0, grilleWork = 0, grillePrice = 0, coefficient = k.galvanised;
    Purchase purchase;
    if (m.metal == Metal::Galvanised) {
        const GalvanisedGrillePrices g = galvanisedGrillePrices(run, tt);
        spigotWork = g.spigotWork;
        spigotPrice = g.spigotPrice;
        grilleWork = g.grilleWork;
        grillePrice = g.grillePrice;
        purchase = g.purchase;
    } else {
        const bool stainless = m.metal == Metal::Stainless;
        const forms::StringGrid& prices = w.grid(stainless ? u"TabStNerFas"_s : u"TabStStFas"_s);
        spigotPrice = gridPrice(prices, tt, 1);
        grillePrice = spigotPrice * 1.9;
        spigotWork = gridPrice(prices, tt, 2);
        grilleWork = run.number(u"sEdit39"_s);
        purchase = purchaseRow(w.grid(stainless ? u"TabMatNer"_s : u"TabMatSt"_s), tt);
        coefficient = stainless ? k.stainless : k.steel;
        if (stainless) spigotWork *= w.coefficients.StainlessWorkCoef;
    }
    if (length == 0) spigotWork = 0;
    // The welding of the flange is part of the stainless and black-steel price only.
    const double weldingInPrice = m.metal == Metal::Galvanised ? 0 : c.welding;
    const double p1 = static_cast<double>(util::roundHalfEven(face * grillePrice * coefficient + grilleWork
                                                              + spigotArea * spigotPrice * coefficient + spigotWork
                                                              + c.price / n + c.flangedEdge + weldingInPrice));
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + c.flange.unitPrice + labourInPrice));
    const double cost = purchase.pricePerKg * (area * n * waste) * density * t + c.cost + c.flange.cost
                        + labourInCost + w.coefficients.TaxPerM2 * area * n;

    row.set(col::Name, u"Решетка жалюзийная "_s + c.label.value_or(u"-"_s));
    row.set(col::Size1, run.text(u"sEdit25"_s) + u"x"_s + run.text(u"sEdit26"_s));
    row.set(col::Material, m.metal == Metal::Galvanised ? u"Оцин"_s : m.metal == Metal::Stainless ? u"Нерж"_s : u"Сталь"_s);
    row.set(col::Thickness, tt);
    row.set(col::Quantity, run.text(u"sEdit28"_s));
    row.set(col::Unit, u"шт."_s);
    if (length != 0) row.set(col::Length, util::genText(length * 1000));
    row.setFixed(col::RailMetres, rails, 4, 2);
    row.set(col::Corners, QString::number(corners));
    writeAngleColumns(row, c);
    row.setGen(col::UnitPrice, price);
    row.setGen(col::TotalPrice, price * n);
    writeSaleColumns(row, {price, n, run.text(u"sEdit29"_s), cost, labour, area * n, PlainForm::Gen}, w.coefficients.VatPercent);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, m.metal)));
    row.set(col::ProductType, u"10039"_s);
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    writeRailColumns(row, c, a, b, n);
    row.set(col::Picture, picture);
    run.writeSnapshot(kLouvreGrilleSnapshot);
    run.fitColumnRange(1, estimate::kColumnCount - 2);
}

}  // namespace calc::grilles
