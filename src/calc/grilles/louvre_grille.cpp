// The louvre grille `sTabSheet9` "Решетка": a rectangular grille A x B, optionally with a spigot of
// length L behind it, with one end connection (on the frame, or on the spigot's free end).
#include "calc/common/calculators.h"
#include "calc/common/call_protocol.h"
#include "calc/common/limits.h"
#include "calc/common/metal.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "calc/grilles/controls.h"
#include "calc/grilles/grille_connection.h"
#include "calc/grilles/grille_materials.h"
#include "calc/grilles/grilles.h"
#include "util/numbers.h"
#include "util/paths.h"

#include <QFileInfo>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::grilles {

namespace col = estimate::col;

namespace {

// The frame's list: the spigot's without the separator and the angles and flanges.
constexpr RectConnection kFrameConnections[] = {
    kRectConnections[0], kRectConnections[1], kRectConnections[2],
    kRectConnections[4], kRectConnections[5], kRectConnections[6],
};
constexpr auto kFrameConnectionItems = itemTexts(kFrameConnections);

constexpr ControlDecl kControls[] = {
    edit(sEdit25, u"Введите А, мм", u"100", {Keys::Size, {sEdit26}}, {190, 6, 100, -1}),
    edit(sEdit26, u"Введите В, мм", u"100", {Keys::Size, {sEdit27, sEdit28}}, {190, 34, 100, -1}),
    namedInMessages(u"Длина L, мм", checkBox(sCheckBox48, u"", {10, 64, 20, -1})),
    disabled(edit(sEdit27, u"Длина L, мм", u"100", {Keys::Digits, {sEdit28}}, {190, 62, 100, -1})),
    edit(sEdit28, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox47}}, {190, 90, 100, -1}),
    list(sComboBox47, u"Материал", kGrilleMaterialItems, 0, {Keys::List, {sEdit29, sButton5}}, {190, 118, 170, -1}),
    edit(sEdit29, u"Скидка, %", u"", {Keys::Discount, {sButton5}}, {190, 146, 100, -1}),
    label(sLabel692, u"На решетке 1", {10, 177, 170, -1}),
    list(sComboBox49, u"", kFrameConnectionItems, 1, {Keys::List, {}}, {190, 174, 170, -1}),
    disabled(label(sLabel693, u"На патрубке 2", {10, 205, 170, -1})),
    disabled(list(sComboBox48, u"", kRectConnectionItems, 0, {Keys::List, {}}, {190, 202, 170, -1})),
    button(sButton5, u"Расчет", {380, 200, 100, -1}),
    hidden(button(sButton57, u"Обновить\nрисунок", {490, 200, 100, -1})),
    image(Image59, u"reshnosh.gif", {380, 6, 240, 180}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, sEdit25},
    {56, Field::Text, sEdit26},
    {68, Field::Checked, sCheckBox48},
    {57, Field::Text, sEdit27},
    {58, Field::Text, sEdit28, Mark::Quantity},
    {59, Field::ItemIndex, sComboBox47},
    {60, Field::Text, sEdit29, Mark::Discount},
    {61, Field::ItemIndex, sComboBox49},
    {62, Field::ItemIndex, sComboBox48},
};

// The louvre grille's sheet prices by metal and thickness text: the spigot's work and price per m2,
// the grille's work and face price per m2, the purchase and the price coefficient. A galvanised
// thickness outside the price table is priced at 0.
struct SheetPrices {
    double spigotWork = 0;
    double spigotPrice = 0;
    double grilleWork = 0;
    double grillePrice = 0;
    Purchase purchase;
    double coefficient = 1;
};
SheetPrices sheetPrices(const Calculation& run, Metal metal, const QString& tt, const Calculation::PriceCoefficients& k)
{
    SheetPrices p;
    if (metal == Metal::Galvanised) {
        const GalvanisedGrille g = galvanisedGrille(run, tt);
        return {g.spigotWork, g.spigotPrice, g.grilleWork, g.grillePrice, g.purchase, k.galvanised};
    }
    const forms::StringGrid& prices = fittingsPriceGrid(run, metal);
    p.spigotPrice = gridPrice(prices, tt, 1);
    p.grillePrice = p.spigotPrice * 1.9;
    p.spigotWork = gridPrice(prices, tt, 2);
    p.grilleWork = run.number(set::grilleWork0_6);
    p.purchase = sheetPurchase(run, metal, tt);
    p.coefficient = k.of(metal);
    if (metal == Metal::Stainless) p.spigotWork *= run.coefficients().StainlessWorkCoef;
    return p;
}

QString pictureName(const forms::Form& w)
{
    if (sCheckBox48.in(w).checked()) {
        const int item = sComboBox48.in(w).itemIndex();
        if (item < 0) return {};
        return kRectConnections[item].end == RectEnd::None ? u"patrnosh.gif"_s : u"patrsh.gif"_s;
    }
    const int item = sComboBox49.in(w).itemIndex();
    if (item < 0) return {};
    return kFrameConnections[item].end == RectEnd::None ? u"reshnosh.gif"_s : u"reshsh.gif"_s;
}

}  // namespace

const ProductTab kLouvreGrilleTab{u"sTabSheet9", u"sPanel26", kControls};
const Snapshot kLouvreGrilleSnapshot{kSnapshotEntries, {ZincList::Fittings, 63, 65}};
const CalculatorDecl kLouvreGrille{
    .button = sButton5,
    .firstInput = sEdit25,
    .snapshot = &kLouvreGrilleSnapshot,
    .calculate = sButton5Click,
    .productId = u"59",
    .productType = 10039,
    .picture = u"",
    .form = {.prices = PlainForm::Gen},
};
// Older rows have no spigot column: a spigot is taken. The picture follows the restored inputs.
constexpr RestoreOverride kRestoreOverrides[] = {{68, RestoreRule::FallbackWhenEmpty, u"-1"}};
constexpr ButtonName kBeforeCalculator[] = {sButton57};
const RestoreDecl kLouvreGrilleRestore{
    .tab = &kLouvreGrilleTab,
    .calculator = &kLouvreGrille,
    .overrides = kRestoreOverrides,
    .beforeCalculator = kBeforeCalculator,
};

void sButton57Click(Workbench& w)
{
    const QString name = pictureName(w);
    if (name.isEmpty()) return;
    QString file = w.dataPath(u"Data\\Pict\\"_s + name);
    if (!QFileInfo::exists(file)) file = w.dataPath(u"Data\\Pict\\nopic2.gif"_s);
    Image59.in(w).setPictureFile(file);
}

void sCheckBox48Click(forms::Form& w)
{
    const bool spigot = sCheckBox48.in(w).checked();
    sEdit27.in(w).setEnabled(spigot);
    sLabel693.in(w).setEnabled(spigot);
    sComboBox48.in(w).setEnabled(spigot);
    sLabel692.in(w).setEnabled(!spigot);
    sComboBox49.in(w).setEnabled(!spigot);
    sButton57.in(w).click();
}

void sButton5Click(Calculation& run)
{
    const bool spigot = run.checked(sCheckBox48);
    const forms::ComboBox& frameList = run[sComboBox49];
    const forms::ComboBox& spigotList = run[sComboBox48];
    const int materialItem = run.itemIndex(sComboBox47);

    run.checkBan();
    if (run.text(sEdit25).isEmpty() || run.text(sEdit26).isEmpty() || run.text(sEdit28).isEmpty()
        || (spigot && run.text(sEdit27).isEmpty()) || materialItem < 0
        || (frameList.enabled() && frameList.itemIndex() < 0)
        || (spigotList.enabled()
            && (spigotList.itemIndex() < 0 || kRectConnections[spigotList.itemIndex()].end == RectEnd::Separator
                || spigotList.text() == u"---"_s))) {
        run.refuse(u"Введены не все данные!"_s);
    }

    // Purchase prices are converted first so that a bad one stops the run before anything else.
    checkRailPurchases(run);
    checkGalvanisedPurchases(run);
    double a = run.number(sEdit25);
    double b = run.number(sEdit26);
    double length = spigot ? run.number(sEdit27) : 0;
    const int size = util::roundedInt(std::max(a, b));
    const auto k = run.priceCoefficients(size);
    const QString picture = pictureName(run.form());

    // Material and thickness come before the limits: a non-galvanised item unticks the manual zinc
    // thickness even when the run stops there.
    const GrilleMaterial& m = kGrilleMaterials[materialItem];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"n"_s, size);
    const double t = sheet.thickness;

    checkSides(run, a, b, 100, 6000);
    if (run.limitsOn() && spigot && length < 30) run.refuse(u"Минимальная длина патрубка L = 30 мм."_s);
    run.takeTargetRow();

    // The flange fits over the spigot with 1 mm to spare on each side.
    const double flangeA = static_cast<double>(util::roundHalfEven(2 * t + a + 2));
    const double flangeB = static_cast<double>(util::roundHalfEven(2 * t + b + 2));
    const int n = run.quantity();
    a /= 1000;
    b /= 1000;
    length /= 1000;

    // The one connection: on the spigot's end while there is a spigot, else on the frame.
    const RectConnection& connection =
        spigot ? kRectConnections[spigotList.itemIndex()] : kFrameConnections[frameList.itemIndex()];
    const double perimeter = spigot ? 2 * (a + b) * n : 2 * (a + b + 0.06) * n;
    const ConnectionPrice c = priceGrilleConnection(
        run, connection, perimeter,
        {a, b, size, t, m.metal == Metal::Stainless, flangeA, flangeB, run.text(sEdit28), run.text(sEdit29)});

    // Geometry.
    const double face = (a + 0.06) * (b + 0.06);
    const double spigotArea = length != 0 ? 2 * (a + b) * (length + 0.02) : 0;
    const double area = face + spigotArea;
    const double waste = run.coefficients().WasteRectFitting;
    const double density = sheetDensity(m.metal);

    // Labour: the rail frames by the metre, the sheet by the m2, and the flange's.
    const int labour = c.flange.labourPerPiece + run.labourCost(u"16"_s, size, c.rails / n, 1)
                       + run.labourCost(u"5"_s, size, area, sheet.labourCoefficient);
    const LabourShare l = run.labourShare(labour, n);

    // Price and cost.
    const QString tt = util::genText(t);
    const SheetPrices p = sheetPrices(run, m.metal, tt, k);
    const double spigotWork = length == 0 ? 0 : p.spigotWork;
    // The welding of the flange is part of the stainless and black-steel price only.
    const double weldingInPrice = m.metal == Metal::Galvanised ? 0 : c.welding;
    const double p1 = static_cast<double>(util::roundHalfEven(face * p.grillePrice * p.coefficient + p.grilleWork
                                                              + spigotArea * p.spigotPrice * p.coefficient + spigotWork
                                                              + c.price / n + c.flangedEdge + weldingInPrice));
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + c.flange.unitPrice + l.inPrice));
    const double cost = p.purchase.pricePerKg * (area * n * waste) * density * t + c.cost + c.flange.cost + l.inCost
                        + run.coefficients().TaxPerM2 * area * n;

    Row& row = run.mainRow();
    row.set(col::Name, u"Решетка жалюзийная "_s + c.label.value_or(u"-"_s));
    row.set(col::Size1, run.text(sEdit25) + u"x"_s + run.text(sEdit26));
    row.set(col::Material, QString::fromUtf16(metalText(m.metal)));
    row.set(col::Thickness, tt);
    if (length != 0) row.set(col::Length, util::genText(length * 1000));
    row.setFixed(col::RailMetres, c.rails, 4, 2);
    row.set(col::Corners, QString::number(c.corners));
    c.angles.write(row, true);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, m.metal)));
    if (p.purchase.found) row.set(col::MaterialCode, p.purchase.materialCode);
    writeGrilleRails(row, c, a, b, n);
    run.writeMainRow({.area = area, .waste = waste, .thickness = t, .density = density,
                      .extraWeight = c.flange.weight + 0.6 * c.rails + 0.07 * c.corners,
                      .volume = (a + 0.06) * (b + 0.06) * (length + 0.02) * n, .price = price, .cost = cost,
                      .labour = labour, .picture = picture});
}

}  // namespace calc::grilles
