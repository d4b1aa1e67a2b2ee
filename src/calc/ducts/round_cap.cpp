// The round cap `TabSheet19` "Заглушка круглая": a disc with a rim that closes a round duct of
// diameter D, flat or raised for a condensate drain or a hole, joined by a star, a rubber seal or a
// flange, or made with a welded mesh. The round silencer has it price its two end caps.
#include "calc/common/accessory_rows.h"
#include "calc/common/calculators.h"
#include "calc/common/call_protocol.h"
#include "calc/common/metal.h"
#include "calc/common/round_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "calc/ducts/controls.h"
#include "calc/ducts/ducts.h"
#include "util/numbers.h"

#include <QFileInfo>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::ducts {

namespace col = estimate::col;

namespace {

// A material item: its metal and sheet (0: by the diameter), the smallest diameter, the flange
// welding rate of a flanged cap (none, or from 1 mm of sheet only) and whether the star and the
// seal are made on it (up to 1 mm for the automatic stainless).
enum class Weld { None, Steel, Stainless, StainlessFrom1mm };
// A lets the star and the seal be made whatever the sheet, B does not, and AUpTo1mm waits for the
// thickness actually chosen; Button3Click turns the three into one flag.
enum class Group { A, B, AUpTo1mm };
struct CapMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
    // Goes as it stands into the row's Material column.
    const char16_t* column4;
    // In mm, and tested only while the limits are on.
    int minimum;
    Weld weld;
    Group group;
};
// The position in this table is what the snapshot keeps and what RoundCapOrder::material passes,
// so reordering it changes the meaning of saved rows and of calls. Positions 0 to 13 hold the same
// materials as the straight-seam duct's list, but from 14 on the two differ: stainless 0.8 mm is
// 14 here and 15 there.
constexpr CapMaterial kMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, u"Оцин", 60, Weld::None, Group::A},
    {u"Нерж.(Авто.)", Metal::Stainless, 0, u"Нерж", 60, Weld::StainlessFrom1mm, Group::AUpTo1mm},
    {u"Сталь 2 мм", Metal::Steel, 2, u"Сталь", 130, Weld::Steel, Group::B},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, u"Сталь", 60, Weld::None, Group::A},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7, u"Сталь", 60, Weld::None, Group::A},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, u"Сталь", 60, Weld::None, Group::A},
    {u"Сталь 1 мм", Metal::Steel, 1, u"Сталь", 60, Weld::Steel, Group::A},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5, u"Сталь", 130, Weld::Steel, Group::B},
    {u"Сталь 3 мм", Metal::Steel, 3, u"Сталь", 130, Weld::Steel, Group::B},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, u"Нерж.", 60, Weld::None, Group::A},
    {u"Нерж. 1 мм", Metal::Stainless, 1, u"Нерж.", 60, Weld::Stainless, Group::A},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, u"Нерж.", 60, Weld::Stainless, Group::B},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, u"Нерж.", 130, Weld::Stainless, Group::B},
    {u"Нерж. 2 мм", Metal::Stainless, 2, u"Нерж.", 130, Weld::Stainless, Group::B},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, u"Нерж.", 60, Weld::None, Group::A},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, u"Сталь", 60, Weld::Steel, Group::B},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);

// The cap's own kinds beside the round ends: a raised cap with a condensate drain or a hole, and
// the cap made with a welded mesh.
enum class Kind { End, Condensate, Hole, Mesh };
struct CapConnection {
    const char16_t* text;
    Kind kind;
    // A position in another table, not in this one: item 12 here, the 1 mm galvanised flange, has
    // end 10.
    int end;  // the round end of the insert's list (`kRoundConnections`), or -1 for the cap's own
};
constexpr int kSealEnd = 100;  // the rubber seal, which the insert's list has not
// Positions are saved in the snapshot and passed in RoundCapOrder::connection, so the order
// matters here too.
constexpr CapConnection kConnections[] = {
    {u"Стандартный(Звезд.)", Kind::End, 8},  {u"Без соединения", Kind::End, 0},
    {u"Рез. уплотнитель", Kind::End, kSealEnd}, {u"Конденсатоотвод", Kind::Condensate, -1},
    {u"Отверстие", Kind::Hole, -1},           {u"Флан.(по умолчанию)", Kind::End, 1},
    {u"Флан.(Полоса 30х4)", Kind::End, 2},    {u"Флан.(Полоса 40х4)", Kind::End, 3},
    {u"Флан.(Сталь 2 мм)", Kind::End, 4},     {u"Флан.(Сталь 3 мм)", Kind::End, 5},
    {u"Флан.(Нерж. 2 мм)", Kind::End, 6},     {u"Флан.(Оцин. 2 мм)", Kind::End, 7},
    {u"Флан.(Оцин. 1 мм)", Kind::End, 10},    {u"Флан.(Сталь 4 мм)", Kind::End, 11},
    {u"Флан.(Сталь 5 мм)", Kind::End, 12},    {u"Флан.(Сталь 2,5 мм)", Kind::End, 13},
    {u"Флан.(Нерж. 1 мм)", Kind::End, 14},    {u"Флан.(Нерж. 3 мм)", Kind::End, 15},
    {u"Флан.(Нерж. 1,2 мм)", Kind::End, 16},  {u"Флан.(Уголок 32x32)", Kind::End, 17},
    {u"Флан.(Уголок 40x40)", Kind::End, 18},  {u"Флан.(Уголок 45x45)", Kind::End, 19},
    {u"Флан.(Уголок 25x25)", Kind::End, 20},  {u"ЗАГЛУШКА С СЕТКОЙ", Kind::Mesh, -1},
};
constexpr auto kConnectionItems = itemTexts(kConnections);
// These are positions in kConnections and must move with it: counting from 0, the drain is item 3,
// the hole item 4 and the mesh cap item 23, the last one. The handlers compare the list's index
// with them, while the calculation mostly goes by Kind.
constexpr int kCondensate = 3, kHole = 4, kMeshCap = 23;

// The seal is tested first because its 100 would otherwise pass the `>= 0` test and be used as an
// index. The drain, the hole and the mesh cap have -1 and get an empty end; it is static so that
// the returned reference stays valid.
const RoundConnection& roundEnd(const CapConnection& c)
{
    static const RoundConnection none{u"", RoundEnd::None};
    if (c.end == kSealEnd) return kRoundDuctConnections[9];
    return c.end >= 0 ? kRoundConnections[c.end] : none;
}

constexpr ControlDecl kControls[] = {
    edit(LabeledEdit7, u"Диаметр, мм", u"100", {Keys::Size, {LabeledEdit8}}, {190, 10, 100, -1}),
    edit(LabeledEdit8, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox1}}, {190, 40, 100, -1}),
    list(ComboBox1, u"Материал", kMaterialItems, 0, {Keys::List, {Edit4, Button3}}, {190, 70, 170, -1}),
    edit(Edit4, u"Скидка, %", u"", {Keys::Discount, {Button3}}, {190, 100, 100, -1}),
    list(sComboBox169, u"Соединение заглушки", kConnectionItems, 1, {Keys::List, {}}, {190, 130, 170, -1}),
    button(Button3, u"Расчет", {190, 165, 100, -1}),
    hidden(checkBox(sCheckBox13, u"Использовать сетку", {190, 200, 170, -1})),
    hidden(label(Label4, u"Заглушка", {})),
    hidden(button(RoundCapPicture, u"", {300, 200, 100, -1})),
    image(Image3, u"zagkr.gif", {380, 10, 240, 180}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit7},
    {56, Field::Text, LabeledEdit8, Mark::Quantity},
    {57, Field::ItemIndex, ComboBox1},
    {58, Field::Text, Edit4, Mark::Discount},
    {65, Field::ItemIndex, sComboBox169, Mark::None, 65, u"0"},
    {66, Field::Checked, sCheckBox13, Mark::None, 66, u"0"},
};

// The round silencer has it price its end caps.
constexpr CallMode kCallModes[] = {{u"TolUVoz", 4}};
constexpr ButtonName kThen[] = {RoundCapPicture};

// The picture of the chosen kind: the raised caps their own, the others with or without the mesh.
QString pictureName(int kind, bool mesh)
{
    if (kind == kCondensate) return u"zagkon.gif"_s;
    if (kind == kHole) return u"zagotv.gif"_s;
    return mesh ? u"zagkrset.gif"_s : u"zagkr.gif"_s;
}

// Shows a picture of Data\Pict; a file that is missing leaves the picture as it was.
void showPicture(Workbench& w, const QString& name)
{
    const QString file = w.dataPath(u"Data\\Pict\\"_s + name);
    if (QFileInfo::exists(file)) Image3.in(w).setPictureFile(file);
}

// The rim's height by the rounded diameter, m.
double rimHeight(double diameter)
{
    // Rounding first leaves no gap between the bands: 499.4 becomes 499 and gives 0.06, 499.6
    // becomes 500 and gives 0.08. Outside 10 to 3000 the height is 0, and the rim then drops out
    // of both the area and the volume.
    const auto d = util::roundHalfEven(diameter);
    if (d >= 10 && d <= 499) return 0.06;
    if (d >= 500 && d <= 800) return 0.08;
    if (d >= 801 && d <= 3000) return 0.1;
    return 0;
}

// The price per m2, the work and the work factor of the sheet, by the thickness text.
struct SheetPrice {
    double perM2 = 0;
    double work = 0;
    double workFactor = 1;
};
// Galvanised prices come from settings found by the thickness text, the other metals from columns
// 1 and 2 of their price grid. A galvanised thickness with no entry gives zero prices rather than
// a refusal. Only stainless has a work factor other than the plain 1.
SheetPrice sheetPrice(const Calculation& run, Metal metal, const QString& tt)
{
    if (metal == Metal::Galvanised) {
        const GalvanisedPrices* g = galvanisedPrices(tt);
        return g ? SheetPrice{run.number(g->roundPerM2), run.number(g->roundWork), 1} : SheetPrice{};
    }
    const forms::StringGrid& grid = fittingsPriceGrid(run, metal);
    return {gridPrice(grid, tt, 1), gridPrice(grid, tt, 2),
            metal == Metal::Stainless ? run.coefficients().StainlessWorkCoef : 1};
}

}  // namespace

const ProductTab kRoundCapTab{u"TabSheet19", u"sPanel14", kControls};
const Snapshot kRoundCapSnapshot{kSnapshotEntries, {ZincList::Fittings, 60, 62}};
const CalculatorDecl kRoundCap{
    .button = Button3,
    .firstInput = LabeledEdit7,
    .snapshot = &kRoundCapSnapshot,
    .calculate = Button3Click,
    .productId = u"39",
    .productType = 10024,
    .picture = u"zagkr.gif",
    .form = {.prices = PlainForm::Gen},
    .callModes = kCallModes,
};
const RestoreDecl kRoundCapRestore{.tab = &kRoundCapTab, .calculator = &kRoundCap, .then = kThen};

// The mesh box follows the list, so it has to be set before the picture is chosen from it.
void sComboBox169Change(Workbench& w)
{
    const int kind = sComboBox169.in(w).itemIndex();
    sCheckBox13.in(w).setChecked(kind == kMeshCap);
    showPicture(w, pictureName(kind, sCheckBox13.in(w).checked()));
}

// Ticking the box changes the picture only for the first three items, and the raised caps clear it
// again. The box does not decide the price: Button3Click sets it anew from the connection before
// it calculates.
void sCheckBox13Click(Workbench& w)
{
    const int kind = sComboBox169.in(w).itemIndex();
    if (kind >= 0 && kind <= 2) showPicture(w, pictureName(kind, sCheckBox13.in(w).checked()));
    if (kind == kCondensate || kind == kHole) sCheckBox13.in(w).setChecked(false);
}

// Brings the list's colour and the picture into line with the current selection. With no
// selection, or with an item past the hole (the flanges and the mesh cap), it returns at once and
// both stay as they are.
void RoundCapPictureClick(Workbench& w)
{
    auto& list = sComboBox169.in(w);
    const int kind = list.itemIndex();
    if (kind < 0 || kind > kHole) return;
    // The list shows red while it names a cap other than the standard one.
    list.setColor(kind == 0 ? 0xFFFFFFu : 0xFF0000u);
    if (kind == kCondensate || kind == kHole) sCheckBox13.in(w).setChecked(false);
    showPicture(w, pictureName(kind, sCheckBox13.in(w).checked()));
}

Row& runRoundCap(Calculation& caller, const RoundCapOrder& order, const Call& call)
{
    // Made before the first input is overwritten, and it lives until runSub has returned, so the
    // whole nested calculation runs within its scope. The mesh box needs no filling, since the
    // calculation derives it from the connection.
    const KeptTab kept(caller, kRoundCap);
    caller[LabeledEdit7].setText(order.diameter);
    caller[LabeledEdit8].setText(order.quantity);
    caller[ComboBox1].setItemIndex(order.material);
    caller[Edit4].setText(order.discount);
    caller[sComboBox169].setItemIndex(order.connection);
    return caller.runSub(kRoundCap, call);
}

// Fills the tab and presses its button, so the order takes the same path as one entered by hand,
// unlike runRoundCap, which runs the calculation within a caller's.
void pressCondensateCap(forms::Form& w, const QString& diameter, const QString& quantity, const QString& discount,
                        const QString& material)
{
    LabeledEdit7.in(w).setText(diameter);
    LabeledEdit8.in(w).setText(quantity);
    Edit4.in(w).setText(discount);
    auto& materials = ComboBox1.in(w);
    // The material is matched by its whole text; one that the list does not have leaves the
    // current selection in force.
    if (const auto item = materials.items().indexOf(material); item >= 0) materials.setItemIndex(static_cast<int>(item));
    sComboBox169.in(w).setItemIndex(kCondensate);
    sCheckBox13.in(w).setChecked(false);
    Button3.in(w).click();
}

void Button3Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox1);
    const int kind = run.itemIndex(sComboBox169);
    // The discount may stay empty, the other inputs may not. Both tables are indexed below without
    // another test, so this check has to come before them.
    if (run.text(LabeledEdit7).isEmpty() || item < 0 || run.text(LabeledEdit8).isEmpty() || kind < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    // Keeps the box in step with the connection even when a caller has set only the list; the
    // picture written to the row at the end is chosen by it.
    run[sCheckBox13].setChecked(kind == kMeshCap);
    const double d = run.number(LabeledEdit7);
    const auto k = run.priceCoefficients(d);
    const CapMaterial& m = kMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, d);
    requireThickness(run, sheet, d);
    const double t = sheet.thickness;
    const CapConnection& c = kConnections[kind];
    const RoundConnection& end = roundEnd(c);
    // The refusals stand before takeTargetRow, so an order out of range is turned down before a
    // row is taken. For example, 100 mm in 2 mm steel is below that material's minimum of 130.
    if (run.limitsOn()) {
        if (d < m.minimum) run.refuse(u"Минимальный диаметр "_s + QString::number(m.minimum) + u" мм."_s);
        if (d > 3000) run.refuse(u"Максимальный диаметр "_s + u"3000"_s + u" мм."_s);
        checkRoundConnection(run, end, 0, d);
    }
    run.takeTargetRow();

    const int n = run.quantity();
    const double dm = d / 1000;
    // For the automatic stainless this test and the welding one below overlap at exactly 1 mm: a
    // 0.8 mm sheet allows the star and the seal without a welding rate, 1 mm has both, and 1.2 mm
    // has only the welding rate.
    const bool groupA = m.group == Group::A || (m.group == Group::AUpTo1mm && t <= 1);
    double weldRate = 0;
    if (m.weld == Weld::Steel) weldRate = run.number(set::flangeWeldSteelPerMetre);
    if (m.weld == Weld::Stainless || (m.weld == Weld::StainlessFrom1mm && t >= 1)) {
        weldRate = run.number(set::flangeWeldStainlessPerMetre);
    }

    double meshPrice = 0, meshCost = 0, meshWeight = 0;
    QString suffix;
    // The mesh is a line of its own, made from the same diameter, quantity and discount. Its
    // figures are copied out here because the cap's price, cost and weight take them in further
    // down.
    if (c.kind == Kind::Mesh) {
        const Row& mesh = AddWeldedMeshLine(run, run.text(LabeledEdit7), QString(), run.text(LabeledEdit8),
                                            run.text(Edit4), u"Kr"_s);
        meshPrice = mesh.number(col::UnitPrice);
        meshCost = mesh.number(col::Cost);
        meshWeight = mesh.number(col::NetWeight);
        suffix = u" с сеткой"_s;
    }
    RoundEnds e;
    // Only the sheet flag and the flange welding rate are given. The star and flanging rates,
    // which the straight-seam duct fills in, keep their defaults for a cap.
    RoundEndsOrder order{run.text(LabeledEdit7), run.text(LabeledEdit8), run.text(Edit4), groupA};
    order.flangeWeldRate = weldRate;
    priceRoundEnd(run, end, 0, order, e);
    QString label = e.labels[0];
    if (c.kind == Kind::Condensate) label = u"конд."_s;
    if (c.kind == Kind::Hole) label = u"отв."_s;
    // A flange row without a known material, and the mesh cap, name no connection.
    if ((end.end == RoundEnd::Flange && label == u"-"_s) || c.kind == Kind::Mesh) label.clear();

    const double rim = rimHeight(d);
    double area = 0;
    if (c.kind == Kind::Condensate || c.kind == Kind::Hole) {
        // A raised cap is a truncated cone 50 mm high that narrows from r to a radius of 5 mm: the
        // root is its slant, and r + 0.005 the sum of the two radii. For 100 mm, r is 0.0525 and
        // the cone about 0.0125 m2; the rim adds 0.0188, about 0.0313 m2 in all.
        const double r = (dm + 0.005) / 2;
        area = 3.14 * std::sqrt((r - 0.005) * (r - 0.005) + 0.05 * 0.05) * (r + 0.005) + 3.14 * dm * rim;
    } else {
        // A flat disc 5 mm wider than the duct, plus the rim. For 100 mm that is about 0.0087 +
        // 0.0188 = 0.0275 m2.
        area = 3.14 * ((dm + 0.005) / 2) * ((dm + 0.005) / 2) + 3.14 * dm * rim;
    }
    const double extra = c.kind == Kind::Condensate ? run.number(set::condensateDrainPrice) : 0;
    const QString tt = util::genText(t);

    Row& row = run.mainRow();
    row.set(col::Thickness, tt);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, m.metal)));
    // The hidden label supplies the product's word, so a drain cap reads "Заглушка конд." and a
    // mesh cap "Заглушка с сеткой" with an empty label after it.
    row.set(col::Name, run[Label4].caption() + suffix + u" "_s + label);
    row.set(col::Size1, u"Ф"_s + run.text(LabeledEdit7));
    row.set(col::Material, QString::fromUtf16(m.column4));
    e.angles.write(row, false);

    const double waste = run.coefficients().WasteRoundFitting;
    const double density = sheetDensity(m.metal);
    const int labour = e.labour + run.labourCost(u"6"_s, d, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    const double flanging = c.kind == Kind::Mesh ? run.number(set::roundFlangingPerMetre) * 3.14 * dm : 0;

    const SheetPrice p = sheetPrice(run, m.metal, tt);
    const Purchase purchase = sheetPurchase(run, m.metal, tt);
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    // What stands here is multiplied by the retail factor below, so the drain, the seal and the
    // welding are marked up along with the sheet. The sum is rounded before that multiplication,
    // and moving the rounding would change prices.
    const double p1 = static_cast<double>(util::roundHalfEven(area * p.perM2 * k.of(m.metal)
                                                              + p.work * p.workFactor * run.smallDiameterWork(d) + extra
                                                              + e.sealPrice + e.weldingCharge));
    // The mesh, its flanging, the flange and the labour share are added after the retail factor
    // and are not multiplied by it.
    const double price = static_cast<double>(
        util::roundHalfEven(p1 * run.retail() + meshPrice / 2 + flanging + e.flangePrice + share.inPrice));
    // The sheet's weight is area times density times thickness in mm, so the density is per m2 and
    // mm of sheet. Only the sheet and the tax are multiplied by the quantity here; the other parts
    // are added as they come.
    const double cost = purchase.pricePerKg * area * n * waste * density * t + e.sealCost + meshCost + e.flangeCost
                        + share.inCost + run.coefficients().TaxPerM2 * area * n;
    // The volume is that of a square box 10 mm wider than the duct and as high as the rim: 0.11 *
    // 0.11 * 0.06 = 0.000726 m3 for one 100 mm cap.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = density,
                      .extraWeight = meshWeight + e.flangeWeight,
                      .volume = (dm + 0.01) * (dm + 0.01) * rim * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour,
                      .picture = pictureName(kind, run.checked(sCheckBox13))});
}

}  // namespace calc::ducts
