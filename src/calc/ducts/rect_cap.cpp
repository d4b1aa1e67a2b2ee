// The rectangular cap `TabSheet11` "Заглушка прямоугольная": a flat sheet that closes a duct A x B,
// with one connection around its edge and one option (welded mesh, a hole, a condensate drain).
#include "calc/common/accessory_rows.h"
#include "calc/common/calculators.h"
#include "calc/common/metal.h"
#include "calc/common/rect_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "calc/ducts/controls.h"
#include "calc/ducts/ducts.h"
#include "util/numbers.h"
#include "util/paths.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calc::ducts {

namespace col = estimate::col;

namespace {

// This table is shared, and its order matters here: the ComboBox7 index selects the entry and is
// kept in column 58 of the row.
constexpr auto& kMaterials = kRectSheetMaterials;
constexpr auto kMaterialItems = itemTexts(kMaterials);

// The cap's edge: a rail frame, a flanged edge or a flange, worded its own way.
constexpr RectConnection kConnections[] = {
    {u"Шинка по умолч.", RectEnd::DefaultRail}, {u"Отбортовка", RectEnd::FlangedEdge},
    kRectDuctConnections[4],  kRectDuctConnections[5],  kRectDuctConnections[6],  kRectDuctConnections[8],
    kRectDuctConnections[9],  kRectDuctConnections[10], kRectDuctConnections[11], kRectDuctConnections[12],
    kRectDuctConnections[13], kRectDuctConnections[14], kRectDuctConnections[15], kRectDuctConnections[16],
    kRectDuctConnections[17], kRectDuctConnections[18], kRectDuctConnections[19],
};
// The list index selects the entry in kConnections and is kept in column 60. All but the first two
// entries are taken from kRectDuctConnections by position, so inserting an item into that table
// changes what the cap offers.
constexpr auto kConnectionItems = itemTexts(kConnections);
// priceRectEnds takes a pair of ends, and a cap has only one edge; this entry fills the second
// place.
constexpr RectConnection kNoEnd{u"", RectEnd::None};

// Mesh adds a row of its own and an edging charge. Hole and Drain raise the sheet price by a
// fifth, and Drain also adds a set price.
enum class Option { None, Mesh, Hole, Drain };
struct CapOption {
    const char16_t* text;
    Option option;
    // Appended to the row's name; empty for the default option, which leaves the name as it is.
    const char16_t* label;
    const char16_t* railPicture;  // every edge but the flanged one
    const char16_t* edgePicture;
};
// The default must stay first: Button5Click falls back to index 0 when no option is selected, and
// the restore rule for an empty column 67 also gives 0.
constexpr CapOption kOptions[] = {
    {u"По умолчанию", Option::None, u"", u"zprsh.gif", u"zpr.gif"},
    {u"Сетка", Option::Mesh, u"/сетка", u"zprshset.gif", u"zprset.gif"},
    {u"Отверстие", Option::Hole, u"/отв.", u"zprshotv.gif", u"zprotv.gif"},
    {u"Конденсатоотвод", Option::Drain, u"/конд.", u"zprshkon.gif", u"zprkon.gif"},
};
constexpr auto kOptionItems = itemTexts(kOptions);

// The hidden sButton56 serves as the one trigger for redrawing Image5, and the hidden Label15
// supplies the start of the row's name.
constexpr ControlDecl kControls[] = {
    edit(LabeledEdit10, u"Введите А, мм", u"100", {Keys::Size, {LabeledEdit12}}, {190, 10, 100, -1}),
    edit(LabeledEdit12, u"Введите В, мм", u"100", {Keys::Size, {LabeledEdit13}}, {190, 40, 100, -1}),
    edit(LabeledEdit13, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox7}}, {190, 70, 100, -1}),
    list(ComboBox7, u"Материал", kMaterialItems, 0, {Keys::List, {Edit9, Button5}}, {190, 100, 170, -1}),
    edit(Edit9, u"Скидка, %", u"", {Keys::Discount, {Button5}}, {190, 130, 100, -1}),
    list(sComboBox19, u"Вид соединения", kConnectionItems, 0, {Keys::List, {}}, {190, 160, 170, -1}),
    list(sComboBox250, u"Дополнительно", kOptionItems, 0, {Keys::List, {}}, {190, 190, 170, -1}),
    button(Button5, u"Расчет", {190, 220, 100, -1}),
    hidden(button(sButton56, u"", {300, 225, 100, -1})),
    hidden(label(Label15, u"Заглушка", {})),
    image(Image5, u"zpr/zprsh.gif", {380, 10, 240, 180}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit10},
    {56, Field::Text, LabeledEdit12},
    {57, Field::Text, LabeledEdit13, Mark::Quantity},
    {58, Field::ItemIndex, ComboBox7},
    {59, Field::Text, Edit9, Mark::Discount},
    {60, Field::ItemIndex, sComboBox19},
    {67, Field::ItemIndex, sComboBox250},
};

// The picture of the edge and option chosen (a file under Data\Pict\zpr); none while either is unset.
QString pictureName(const forms::Form& w)
{
    const int edge = sComboBox19.in(w).itemIndex();
    const int option = sComboBox250.in(w).itemIndex();
    if (edge < 0 || option < 0) return {};
    const CapOption& o = kOptions[option];
    // Connection 1 is the flanged edge, so with option 1 the result is zprset.gif; connection 0
    // with the same option gives zprshset.gif.
    return u"zpr\\"_s + QString::fromUtf16(kConnections[edge].end == RectEnd::FlangedEdge ? o.edgePicture : o.railPicture);
}

// What the cap takes from its welded-mesh row.
struct MeshPrice {
    // All three stay 0 without a mesh, so the price, cost and weight sums can add them
    // unconditionally.
    double unitPrice = 0;
    double cost = 0;
    double weight = 0;
};

// The sheet margin of the edge: the rail's, the flanged edge's or the flange's.
double edgeMargin(const RectEnds& e, RectEnd end)
{
    // Margins are in metres and are added once to each side. The two edges handled first return
    // before the rail is looked at, so they do not need one.
    if (end == RectEnd::FlangedEdge) return 0.03;
    if (end == RectEnd::Flange) return 0.07;
    if (!e.rails[0]) return -1;  // no rail for the size: no sheet either
    // The null test above must stay ahead of this read.
    return e.rails[0]->railColumn == 42 ? 0.07 : 0.06;
}

}  // namespace

const ProductTab kRectCapTab{u"TabSheet11", u"sPanel2", kControls};
const Snapshot kRectCapSnapshot{kSnapshotEntries, {ZincList::Fittings, 61, 63}};
// The picture declared here is that of connection 0 with option 0; Button5Click passes the name
// for the actual choice to the row.
const CalculatorDecl kRectCap{
    .button = Button5,
    .firstInput = LabeledEdit10,
    .snapshot = &kRectCapSnapshot,
    .calculate = Button5Click,
    .productId = u"11",
    .productType = estimate::product::RectCap,
    .picture = u"zpr\\zprsh.gif",
    .form = {.prices = PlainForm::Gen},
};
// Older rows kept the mesh as a tick in column 66; rows older still have no option at all. The
// picture follows the restored edge and option.
constexpr RestoreOverride kRestoreOverrides[] = {
    {67, RestoreRule::ItemFromOldTick, nullptr, 66},
    {67, RestoreRule::FallbackWhenEmpty, u"0"},
};
// Clicking the hidden button after a restore reuses sButton56Click, so the choice of picture is
// not repeated here.
constexpr ButtonName kThen[] = {sButton56};
const RestoreDecl kRectCapRestore{
    .tab = &kRectCapTab,
    .calculator = &kRectCap,
    .overrides = kRestoreOverrides,
    .then = kThen,
};

void sButton56Click(Workbench& w)
{
    // An empty name means that a list has no selection; the picture already shown is then left
    // alone.
    const QString name = pictureName(w);
    if (name.isEmpty()) return;
    QString file = w.dataPath(u"Data\\Pict\\"_s + name);
    // A missing sketch is replaced on screen only: the name that Button5Click stores comes
    // straight from pictureName.
    if (!QFileInfo::exists(file)) file = w.dataPath(u"Data\\Pict\\zpr\\nopic.gif"_s);
    Image5.in(w).setPictureFile(file);
}

// Checks the input, lets the mesh and edge helpers do their part, then fills the main row. Helper
// results for rails, flanges and mesh are a mix of amounts for one cap and for the whole order, so
// watch where n divides or multiplies.
void Button5Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox7);
    const int connection = run.itemIndex(sComboBox19);
    // The option is not tested here because an unset one has a default; an unset edge or material
    // has none, and their indexes are used for lookups below.
    if (run.text(LabeledEdit10).isEmpty() || run.text(LabeledEdit12).isEmpty() || run.text(LabeledEdit13).isEmpty()
        || item < 0 || connection < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    checkRailPurchases(run);
    checkGalvanisedPurchases(run);
    const double sideA = run.number(LabeledEdit10);
    const double sideB = run.number(LabeledEdit12);
    // The larger side governs the coefficients, sheet, labour and work surcharge: a 300 x 500 cap
    // counts as 500.
    const int size = util::roundedInt(std::max(sideA, sideB));
    const auto k = run.priceCoefficients(size);
    const SheetMaterial& m = kMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"n"_s, size);
    // A thickness of 0 means that no sheet was found, so the calculation stops before the zero
    // reaches the weight and price lookups.
    if (sheet.thickness == 0) {
        run.refuse(u"Нет толщины нержавеющей стали для размера "_s + QString::number(size)
                   + u" мм в таблице стандартов."_s);
    }
    if (run.limitsOn()) {
        // The unrounded sides are compared, and both bounds are allowed: 100 and 6000 pass. With
        // limits off neither test runs.
        if (sideA < 100 || sideB < 100) run.refuse(u"Минимальный размер A,B "_s + u"100"_s + u" мм."_s);
        if (sideA > 6000 || sideB > 6000) run.refuse(u"Максимальный размер A,B "_s + u"6000"_s + u" мм."_s);
    }
    run.takeTargetRow();
    const int n = run.quantity();
    // An unset list gives -1, which becomes item 0, the default option.
    const int optionItem = std::max(run.itemIndex(sComboBox250), 0);
    const CapOption& option = kOptions[optionItem];

    MeshPrice mesh;
    // The mesh gets its own row before the main one is filled. Its figures are copied at once, so
    // the sums below do not depend on the reference to that row.
    if (option.option == Option::Mesh) {
        const Row& meshRow = AddWeldedMeshLine(run, run.text(LabeledEdit10), run.text(LabeledEdit12),
                                               run.text(LabeledEdit13), run.text(Edit9), u"Pr"_s);
        mesh = {meshRow.number(col::UnitPrice), meshRow.number(col::Cost), meshRow.number(col::NetWeight)};
    }
    const double t = sheet.thickness;
    // Galvanised also gets the steel rate here, but the resulting e.weld is added to the price
    // only for steel and stainless.
    const double weldRate = run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                                   : set::flangeWeldSteelPerMetre);
    const RectConnection& edge = kConnections[connection];
    // The 0 stands where the rectangular duct passes its cap welding rate; a cap has no such
    // welding of its own.
    const RectEnds e = priceRectEnds(run, {&edge, &kNoEnd},
                                     {sideA, sideB, size, n, run.text(LabeledEdit13), run.text(Edit9), t,
                                      m.metal == Metal::Stainless, 0, weldRate});
    const double a = sideA / 1000, b = sideB / 1000;
    const double margin = edgeMargin(e, edge.end);
    // With a margin of 0.06, a 300 x 200 cap needs 0.36 * 0.26 = 0.0936 m2. The negative marker
    // from edgeMargin gives area 0, which removes the sheet from both price and cost.
    const double area = margin < 0 ? 0 : (a + margin) * (b + margin);
    // Applied to the sheet price only; the cost below uses the plain area.
    const double factor = option.option == Option::Hole || option.option == Option::Drain ? 1.2 : 1;
    const double drain = option.option == Option::Drain ? run.number(set::condensateDrainPrice) : 0;

    Row& row = run.mainRow();
    const QString tt = util::genText(t);
    const QString picture = pictureName(run.form());
    row.set(col::Name, run[Label15].caption() + u" "_s + e.labels[0] + QString::fromUtf16(option.label));
    row.set(col::Size1, run.text(LabeledEdit10) + u"x"_s + run.text(LabeledEdit12));
    row.set(col::Material, QString::fromUtf16(metalText(m.metal)) + (m.metal == Metal::Steel ? u""_s : u"."_s));
    row.set(col::Thickness, tt);
    writeRectEnds(row, e, n);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, m.metal)));

    const double waste = run.coefficients().WasteRectFitting;
    const double density = sheetDensity(m.metal);
    // Labour is worked out for one cap, while railMetres covers the whole order, hence the
    // division. The quantity must not be 0.
    const int labour = e.flangeLabour + run.labourCost(u"16"_s, size, e.railMetres / n, 1)
                       + run.labourCost(u"5"_s, size, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);

    // Galvanised leaves welding at 0. If its thickness has no price entry, the sheet price and
    // work stay 0 as well.
    double perM2 = 0, work = 0, welding = 0;
    if (m.metal == Metal::Galvanised) {
        if (const GalvanisedPrices* g = galvanisedPrices(tt)) {
            perM2 = run.number(g->spigotPrice);
            work = run.number(g->rectWork);
        }
    } else {
        const forms::StringGrid& grid = fittingsPriceGrid(run, m.metal);
        perM2 = gridPrice(grid, tt, 1);
        work = gridPrice(grid, tt, 2) * (m.metal == Metal::Stainless ? run.coefficients().StainlessWorkCoef : 1);
        welding = e.weld;
    }
    // This stands after both branches so that it applies to every metal: 1999 mm keeps the work as
    // it is, 2000 mm doubles it. Welding is not doubled.
    if (size >= 2000) work *= 2;
    const Purchase purchase = sheetPurchase(run, m.metal, tt);
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    // The length is the cap's perimeter in metres: 300 x 200 gives 2 * (0.3 + 0.2) = 1 m.
    const double meshEdge = option.option == Option::Mesh ? run.number(set::roundFlangingPerMetre) * 2 * (a + b) : 0;
    // Gives the price of one cap before retail. The option factor and metal coefficient act on the
    // sheet alone, and the rail price is divided by n because it is a total.
    const double p1 = static_cast<double>(util::roundHalfEven(area * perM2 * factor * k.of(m.metal) + e.railPrice / n
                                                              + work + drain + welding));
    // Half the mesh unit price, its edging, the flange and the labour share are added after the
    // retail factor and so are not marked up.
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + mesh.unitPrice / 2 + meshEdge
                                                                 + e.flangePrice + share.inPrice));
    // The cost is for the whole order: the sheet and tax terms are multiplied by n, and the other
    // parts are added as totals.
    const double cost = purchase.pricePerKg * area * n * waste * density * t + e.railCost + mesh.cost + e.flangeCost
                        + share.inCost + run.coefficients().TaxPerM2 * area * n;
    // The volume counts each cap as 30 mm thick: 300 x 200 and 10 pieces give 0.3 * 0.2 * 0.03 *
    // 10 = 0.018 m3. The extra weight covers rails, flanges, corners and mesh, which the sheet
    // area does not include.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = density,
                      .extraWeight = 0.6 * e.railMetres + e.flangeWeight + 0.07 * e.corners + mesh.weight,
                      .volume = a * b * 0.03 * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour,
                      .picture = picture});
}

}  // namespace calc::ducts
