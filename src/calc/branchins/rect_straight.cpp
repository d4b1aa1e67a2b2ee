// The rectangular straight branch-in `TabSheet4` "Врезки прямоугольная прямая": a rectangular
// spigot A x B let into a duct wall, its free end with a connection, the other flanged. The standard
// panel `Panel17` has a fixed length of 100 mm, the non-standard `Panel18` a typed length L. The
// rectangular branch-in into a round duct `TabSheet1` "Врезка прямоугольная в диаметр" (standard
// panel `Panel19`) is the same spigot cut to the curve of a duct of diameter D across its side B.
#include "calc/branchins/branchins.h"
#include "calc/branchins/controls.h"
#include "calc/branchins/sketches.h"
#include "calc/common/calculators.h"
#include "calc/common/limits.h"
#include "calc/common/metal.h"
#include "calc/common/rect_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "util/numbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::branchins {

namespace col = estimate::col;

namespace {

// The free end's 19 items, as the rectangular ducts name them; item 3 is the separator.
const RectConnection (&D)[34] = kRectDuctConnections;
// Both are positions in the panels' connection lists. Items 0 to 6 hold the same places in the
// ducts' list, so kNoConnection also indexes D directly when a plain end has to be priced.
constexpr int kNoConnection = 1, kRectSeparator = 3;

// A row's position is its item index in the material list, so priceRectStraight gets from the
// chosen item to metal and thickness by plain indexing.
struct RectMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;  // 0: by the size
    bool separator = false;
};
using M = Metal;
// The snapshots record the item index, not the text, so inserting or moving a row changes which
// material an earlier snapshot stands for. The separator's metal and thickness are fillers;
// priceRectStraight refuses that row before they are used.
constexpr RectMaterial kMaterials[] = {
    {u"Оцинковка", M::Galvanised, 0},   {u"Нерж.(Авто.)", M::Stainless, 0}, {u"----------------", M::Steel, 0, true},
    {u"Сталь 2,5 мм", M::Steel, 2.5},   {u"Сталь 0,7 мм", M::Steel, 0.7},   {u"Сталь 0,8 мм", M::Steel, 0.8},
    {u"Сталь 1 мм", M::Steel, 1},       {u"Сталь 1,2 мм", M::Steel, 1.2},   {u"Сталь 1,5 мм", M::Steel, 1.5},
    {u"Сталь 2 мм", M::Steel, 2},       {u"Сталь 3 мм", M::Steel, 3},       {u"Сталь 4 мм", M::Steel, 4},
    {u"Сталь 5 мм", M::Steel, 5},       {u"Сталь 6 мм", M::Steel, 6},       {u"Нерж. 0,5 мм", M::Stainless, 0.5},
    {u"Нерж. 0,8 мм", M::Stainless, 0.8}, {u"Нерж. 1 мм", M::Stainless, 1}, {u"Нерж. 1,2 мм", M::Stainless, 1.2},
    {u"Нерж. 1,5 мм", M::Stainless, 1.5}, {u"Нерж. 2 мм", M::Stainless, 2},
};
// Built from the table itself, so a list text and the metal and thickness behind it cannot drift
// apart.
constexpr auto kMaterialItems = itemTexts(kMaterials);
// The same 19 materials without a separator and in another order: item 2 is steel 2 mm here but
// the separator in kMaterials. An index therefore has a meaning only together with its own table.
constexpr RectMaterial kFreeMaterials[] = {
    {u"Оцинковка", M::Galvanised, 0},   {u"Нерж.(Авто.)", M::Stainless, 0}, {u"Сталь 2 мм", M::Steel, 2},
    {u"Сталь 2,5 мм", M::Steel, 2.5},   {u"Сталь 0,7 мм", M::Steel, 0.7},   {u"Сталь 0,8 мм", M::Steel, 0.8},
    {u"Сталь 1 мм", M::Steel, 1},       {u"Сталь 1,5 мм", M::Steel, 1.5},   {u"Сталь 3 мм", M::Steel, 3},
    {u"Сталь 4 мм", M::Steel, 4},       {u"Сталь 5 мм", M::Steel, 5},       {u"Сталь 6 мм", M::Steel, 6},
    {u"Нерж. 0,5 мм", M::Stainless, 0.5}, {u"Нерж. 1 мм", M::Stainless, 1}, {u"Нерж. 1,2 мм", M::Stainless, 1.2},
    {u"Нерж. 1,5 мм", M::Stainless, 1.5}, {u"Нерж. 2 мм", M::Stainless, 2}, {u"Нерж. 0,8 мм", M::Stainless, 0.8},
    {u"Сталь 1,2 мм", M::Steel, 1.2},
};
constexpr auto kFreeMaterialItems = itemTexts(kFreeMaterials);

// The three panels' lists differ in their separators only.
constexpr std::array<const char16_t*, 19> connectionItems(const char16_t* separator)
{
    // The order is tied to kDuctItem in connection(): a text added or moved here needs the same
    // change there, or the item is priced as another connection.
    return {u"Шинка(по умолч.)", u"Без соедин.", u"Отбортовка", separator, u"Шина 20 оц.", u"Шина 30 оц.",
            u"Шина 20 нер.", u"Уголок 25х25", u"Уголок 32х32", u"Уголок 45х45", u"Уголок 40х40", u"Флан.(по умолч.)",
            u"Флан.(Сталь 2 мм)", u"Флан.(Сталь 3 мм)", u"Флан.(Сталь 4 мм)", u"Флан.(Сталь 5 мм)", u"Флан.(Нерж. 1,2 мм)",
            u"Флан.(Нерж. 2 мм)", u"Флан.(Нерж. 3 мм)"};
}
constexpr auto kConnectionItems = connectionItems(u"--------------");
constexpr auto kFreeConnectionItems = connectionItems(u"---------");
constexpr auto kIntoDuctFreeConnectionItems = connectionItems(u"----------");
// What each item is, by the ducts' list.
const RectConnection& connection(int item)
{
    // Entry 7 of the ducts' list is not offered here, so later items shift by one: item 7, the
    // 25x25 angle, reads D[8], and item 18 reads D[19]. There is no range check; the caller must
    // have ruled out -1 beforehand.
    static const int kDuctItem[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    return D[kDuctItem[item]];
}

// The hidden controls are still in use. The caption of Label20 begins the product name in the row,
// and sButton92 is the button that kRefreshSketch names for both panels of this tab, which is why
// Panel18 declares none.
constexpr ControlDecl kControls[] = {
    edit(LabeledEdit17, u"Введите А, мм", u"100", {Keys::Size, {LabeledEdit18}}, {190, 10, 100, -1}),
    edit(LabeledEdit18, u"Введите В, мм", u"100", {Keys::Size, {LabeledEdit19}}, {190, 40, 100, -1}),
    edit(LabeledEdit19, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox11}}, {190, 70, 100, -1}),
    list(ComboBox11, u"Материал", kMaterialItems, 0, {Keys::List, {Edit11, Button8}}, {190, 100, 170, -1}),
    edit(Edit11, u"Скидка, %", u"", {Keys::Discount, {Button8}}, {190, 130, 100, -1}),
    list(sComboBox35, u"Вид соединения 1", kConnectionItems, 0, {Keys::List, {}}, {190, 160, 170, -1}),
    button(Button8, u"Расчет", {190, 192, 100, -1}),
    hidden(label(Label20, u"Врезка", {})),
    hidden(button(sButton92, u"обн. изобр", {})),
    image(Image42, u"vrezprampl\\shinotb.gif", {380, 4, 240, 180}),
};
// ComboBox43 shows kFreeMaterialItems, so kFree has to carry kFreeMaterials. Pairing it with the
// standard table would compile and price the wrong sheet.
constexpr ControlDecl kFreeControls[] = {
    edit(LabeledEdit175, u"Введите А, мм", u"100", {Keys::Size, {LabeledEdit176}}, {190, 10, 100, -1}),
    edit(LabeledEdit176, u"Введите В, мм", u"100", {Keys::Size, {LabeledEdit177}}, {190, 40, 100, -1}),
    edit(LabeledEdit177, u"Длина L, мм", u"150", {Keys::Size, {LabeledEdit178}}, {190, 70, 100, -1}),
    edit(LabeledEdit178, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox43}}, {190, 100, 100, -1}),
    list(ComboBox43, u"Материал", kFreeMaterialItems, 0, {Keys::List, {Edit37, Button35}}, {190, 130, 170, -1}),
    edit(Edit37, u"Скидка, %", u"", {Keys::Discount, {Button35}}, {190, 160, 100, -1}),
    list(sComboBox34, u"Вид соединения 1", kFreeConnectionItems, 0, {Keys::List, {}}, {190, 190, 170, -1}),
    button(Button35, u"Расчет", {380, 190, 100, -1}),
    hidden(label(Label89, u"Врезка", {})),
    image(Image30, u"vrezprampl\\shinotb.gif", {380, 4, 240, 180}),
};

// There is no image control here: the picture of a branch-in into a duct does not depend on the
// connection, so nothing has to be redrawn when the list changes.
constexpr ControlDecl kIntoDuctControls[] = {
    edit(LabeledEdit83, u"Введите А, мм", u"250", {Keys::Size, {LabeledEdit84}}, {190, 10, 100, -1}),
    edit(LabeledEdit84, u"Введите В, мм", u"250", {Keys::Size, {LabeledEdit85}}, {190, 40, 100, -1}),
    edit(LabeledEdit85, u"Диаметр воздух., мм", u"315", {Keys::Size, {LabeledEdit86}}, {190, 70, 100, -1}),
    edit(LabeledEdit86, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox31}}, {190, 100, 100, -1}),
    list(ComboBox31, u"Материал", kMaterialItems, 0, {Keys::List, {Edit28, Button25}}, {540, 10, 170, -1}),
    edit(Edit28, u"Скидка, %", u"", {Keys::Discount, {Button25}}, {540, 40, 100, -1}),
    list(sComboBox36, u"Вид соединения AxB", kConnectionItems, 0, {Keys::List, {}}, {540, 70, 170, -1}),
    button(Button25, u"Расчет", {540, 102, 100, -1}),
    hidden(label(Label58, u"Врезка", {})),
};

// The duct diameter comes before the length L, both in this column of fields and in the snapshot
// numbers, whereas RectPanel takes the length in the middle and the duct last.
constexpr ControlDecl kIntoDuctFreeControls[] = {
    edit(LabeledEdit179, u"Введите А, мм", u"100", {Keys::Size, {LabeledEdit180}}, {190, 10, 100, -1}),
    edit(LabeledEdit180, u"Введите В, мм", u"100", {Keys::Size, {LabeledEdit181}}, {190, 40, 100, -1}),
    edit(LabeledEdit181, u"Диаметр воздух., мм", u"315", {Keys::Size, {LabeledEdit182}}, {190, 70, 100, -1}),
    edit(LabeledEdit182, u"Введите L, мм", u"150", {Keys::Size, {LabeledEdit183}}, {190, 100, 100, -1}),
    edit(LabeledEdit183, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox44}}, {190, 130, 100, -1}),
    list(ComboBox44, u"Материал", kFreeMaterialItems, 0, {Keys::List, {Edit38, Button36}}, {540, 10, 170, -1}),
    edit(Edit38, u"Скидка, %", u"", {Keys::Discount, {Button36}}, {540, 40, 100, -1}),
    list(sComboBox37, u"Вид соединения AxB", kIntoDuctFreeConnectionItems, 0, {Keys::List, {}}, {540, 70, 170, -1}),
    button(Button36, u"Расчет", {540, 102, 100, -1}),
    hidden(label(Label92, u"Врезка", {})),
};

// Number 57 is left out because the non-standard panel keeps its length there. Each input the two
// panels share thus has the same number in both snapshots.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit17},
    {56, Field::Text, LabeledEdit18},
    {58, Field::Text, LabeledEdit19, Mark::Quantity},
    {59, Field::ItemIndex, ComboBox11},
    {60, Field::Text, Edit11, Mark::Discount},
    {61, Field::ItemIndex, sComboBox35},
};
constexpr SnapshotEntry kFreeSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit175},
    {56, Field::Text, LabeledEdit176},
    {57, Field::Text, LabeledEdit177},
    {58, Field::Text, LabeledEdit178, Mark::Quantity},
    {59, Field::ItemIndex, ComboBox43},
    {60, Field::Text, Edit37, Mark::Discount},
    {61, Field::ItemIndex, sComboBox34},
};
// Here 57 is the duct diameter and 58, skipped, is the length of the non-standard panel. Quantity,
// material, discount and connection therefore sit one number higher than for the straight
// branch-in, at 59 to 62.
constexpr SnapshotEntry kIntoDuctSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit83},
    {56, Field::Text, LabeledEdit84},
    {57, Field::Text, LabeledEdit85},
    {59, Field::Text, LabeledEdit86, Mark::Quantity},
    {60, Field::ItemIndex, ComboBox31},
    {61, Field::Text, Edit28, Mark::Discount},
    {62, Field::ItemIndex, sComboBox36},
};
// Matches the standard panel's numbers and fills in 58 with the typed length.
constexpr SnapshotEntry kIntoDuctFreeSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit179},
    {56, Field::Text, LabeledEdit180},
    {57, Field::Text, LabeledEdit181},
    {58, Field::Text, LabeledEdit182},
    {59, Field::Text, LabeledEdit183, Mark::Quantity},
    {60, Field::ItemIndex, ComboBox44},
    {61, Field::Text, Edit38, Mark::Discount},
    {62, Field::ItemIndex, sComboBox37},
};
constexpr ButtonName kRefreshSketch[] = {sButton92};

// The sketch and picture of a free end's item; none for the separator.
const char16_t* endPicture(int item)
{
    switch (item) {
    case kNoConnection: return u"vrezprampl\\notsoedotb.gif";
    case 2: return u"vrezprampl\\otbotb.gif";
    // The null makes sButton92Click leave the present sketch in place. In pricing the separator
    // has already been refused, so null does not get as far as the row's picture.
    case kRectSeparator: return nullptr;
    // Flanges and angles share the picture of the default rail.
    default: return u"vrezprampl\\shinotb.gif";
    }
}

// A panel's inputs; `length` only on the non-standard one, `duct` only into a round duct.
struct RectPanel {
    // An input left empty has a null `name`, and priceRectStraight tests just that to tell the
    // panels apart. Naming a `length` or a `duct` is thus what switches on the non-standard or the
    // round-duct rules.
    EditName a, b, length, quantity, discount;
    ListName material, connection;
    LabelName name;
    // Has to be the table whose texts fill the `material` list, since the item index is looked up
    // in it.
    std::span<const RectMaterial> materials;
    EditName duct = {};
};
// The initialisers go by position and the first five are of one type, so two swapped fields would
// still compile. The empty third place marks a panel without a typed length.
const RectPanel kStandard{LabeledEdit17, LabeledEdit18, {}, LabeledEdit19, Edit11, ComboBox11, sComboBox35, Label20, kMaterials};
const RectPanel kFree{LabeledEdit175, LabeledEdit176, LabeledEdit177, LabeledEdit178, Edit37, ComboBox43, sComboBox34, Label89,
                      kFreeMaterials};
const RectPanel kIntoDuct{LabeledEdit83, LabeledEdit84, {}, LabeledEdit86, Edit28, ComboBox31, sComboBox36, Label58, kMaterials,
                          LabeledEdit85};
const RectPanel kIntoDuctFree{LabeledEdit179, LabeledEdit180, LabeledEdit182, LabeledEdit183, Edit38, ComboBox44, sComboBox37,
                              Label92, kFreeMaterials, LabeledEdit181};
constexpr const char16_t* kIntoDuctPicture = u"vrprvozkr.jpg";

// Both panels price alike; the non-standard one takes its length, the non-standard coefficient, its
// own stainless work and flanged edge, and welds stainless flanges too. Into a round duct the spigot
// side facing the duct follows its curve: a saddle of depth h along side A.
void priceRectStraight(Calculation& run, const RectPanel& p)
{
    // The two flags are independent and give the four panels: fixed or typed length, flat wall or
    // round duct.
    const bool free = p.length.name != nullptr;
    const bool intoDuct = p.duct.name != nullptr;
    run.checkBan();
    const int item = run.itemIndex(p.material);
    const int kind = run.itemIndex(p.connection);
    // The order matters: `item < 0` ends the test before the table is indexed, as -1 cast to
    // size_t would be a huge index. The code below uses item and kind without another check, so it
    // relies on refuse not returning.
    if (run.text(p.a).isEmpty() || run.text(p.b).isEmpty() || (free && run.text(p.length).isEmpty())
        || (intoDuct && run.text(p.duct).isEmpty())
        || run.text(p.quantity).isEmpty() || item < 0 || kind < 0 || kind == kRectSeparator
        || p.materials[static_cast<std::size_t>(item)].separator) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const double sideA = run.number(p.a);
    const double sideB = run.number(p.b);
    // The longer side alone picks the price coefficients, the automatic sheet and the labour: 100
    // x 250 counts as size 250, the same as 250 x 250.
    const int size = util::roundedInt(std::max(sideA, sideB));
    const auto k = run.priceCoefficients(size);
    const RectMaterial& m = p.materials[static_cast<std::size_t>(item)];
    // A material thickness of 0 leaves the choice to the size, so from here on the thickness must
    // be read from `sheet`, not from `m`.
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, free ? u"n"_s : u"s"_s, size);
    const double lengthMm = free ? run.number(p.length) : 100;
    checkSides(run, sideA, sideB, 100, 6000);
    const double ductMm = intoDuct ? run.number(p.duct) : 0;
    // A side B wider than the duct has no saddle: refused with the limits off too.
    if (intoDuct && sideB > ductMm) run.refuse(u"Сторона B не должна быть больше диаметра воздуховода."_s);
    // The bound is inclusive, so 50 passes. The standard panel's fixed 100 mm needs no such test.
    if (free && run.limitsOn() && lengthMm < 50) run.refuse(u"Минимальная длина 50 мм."_s);
    // Stands after the checks above, so input they refuse does not get as far as taking a row.
    run.takeTargetRow();

    const double t = sheet.thickness;
    const QString tt = util::genText(t);
    const int n = run.quantity();
    // In metres, from sides in millimetres: 100 x 100 gives 0.4.
    const double perimeter = 2 * (sideA + sideB) / 1000;
    const RectConnection& c = connection(kind);
    // The rate stays 0 for galvanised sheet on every panel and for stainless on the standard ones.
    double weldRate = 0;
    if (m.metal == Metal::Steel) weldRate = run.number(set::flangeWeldSteelPerMetre);
    if (m.metal == Metal::Stainless && free) weldRate = run.number(set::flangeWeldStainlessPerMetre);
    // The second end is the edge at the duct, priced as having no connection; the name below shows
    // it as a fixed `отб.`.
    const RectConnection* ends[2] = {&c, &D[kNoConnection]};
    // The standard panel's flanged edge costs the same whatever the sheet.
    if (!free && c.end == RectEnd::FlangedEdge) ends[0] = &D[kNoConnection];
    RectEnds e = priceRectEnds(run, {ends[0], ends[1]},
                               {.sideA = sideA, .sideB = sideB, .size = size, .quantity = n,
                                .quantityText = run.text(p.quantity), .discountText = run.text(p.discount),
                                .thickness = t, .stainless = m.metal == Metal::Stainless, .flangeWeldRate = weldRate});
    // Has to follow priceRectEnds: that call was given a plain end in place of the flanged edge,
    // and its label and flanging price are overwritten here with the edge's own label and the sum
    // from the settings.
    if (!free && c.end == RectEnd::FlangedEdge) {
        e.labels[0] = u"отб."_s;
        e.flangingPrice = run.number(set::rectFlangingPerSide);
    }

    Row& row = run.mainRow();
    row.set(col::Material, m.metal == Metal::Galvanised ? u"Оцин."_s : m.metal == Metal::Stainless ? u"Нерж."_s : u"Сталь"_s);
    row.set(col::Thickness, tt);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, m.metal)));
    if (free) row.set(col::PanelKind, u"n"_s);
    // With the caption `Врезка` and a flanged free end this reads `Врезка отб./отб.`.
    row.set(col::Name, run[p.name].caption() + u" "_s + e.labels[0] + u"/отб."_s);
    // The sides are written as typed, not as the parsed numbers, so the column repeats the user's
    // own spelling.
    row.set(col::Size1, run.text(p.a) + u"x"_s + run.text(p.b));
    if (intoDuct) row.set(col::Size2, u"Ф"_s + run.text(p.duct));
    row.setGen(col::Length, lengthMm);
    writeRectEnds(row, e, n);

    const double length = lengthMm / 1000;
    const double r = ductMm / 2000;
    const double halfB = sideB / 2000;
    // The depth of the curve under a chord of width B, in metres. For D = 315 and B = 250: r =
    // 0.1575, half of B = 0.125, the root is about 0.0958 and the depth about 0.0617. At B = D it
    // reaches the full radius. The max keeps the root's argument from dropping below zero.
    const double saddleDepth = intoDuct ? r - std::sqrt(std::max(0.0, r * r - halfB * halfB)) : 0;
    // The fixed 0.12 is the 100 mm length plus the same 20 mm that is added to a typed length. A
    // 100 x 100 spigot takes 0.4 * 0.12 = 0.048 m2, and with L = 150 it takes 0.4 * 0.17 = 0.068
    // m2. The saddle adds two full strips along A: 250 x 250 into 315 gives 0.12 + 2 * 0.25 *
    // 0.0617, about 0.151 m2.
    const double area = (free ? perimeter * (length + 0.02) : 0.12 * perimeter) + 2 * (sideA / 1000) * saddleDepth;
    const double waste = run.coefficients().WasteRectFitting;
    // `labour` is for one piece, while the rail metres cover the whole quantity and so are divided
    // by n first.
    const int labour = e.flangeLabour + run.labourCost(u"16"_s, size, e.railMetres / n, 1)
                       + run.labourCost(u"5"_s, size, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);

    double perM2 = 0, work = 0;
    // From 2000 mm on the work counts double, but just for steel and for stainless on the standard
    // panels; the galvanised and the non-standard stainless work below do not use it.
    const double large = size >= 2000 ? 2 : 1;
    if (m.metal == Metal::Galvanised) {
        // A thickness without an entry gives null and leaves both the sheet price and the work at
        // 0.
        if (const GalvanisedPrices* g = galvanisedPrices(tt)) {
            perM2 = run.number(g->spigotPrice);
            work = run.number(g->spigotWork);
        }
    } else {
        const forms::StringGrid& grid = fittingsPriceGrid(run, m.metal);
        // The grid is searched by the thickness text, so `tt` must be spelled as the grid spells
        // it. Column 1 is the price per m2, column 2 the work.
        perM2 = gridPrice(grid, tt, 1);
        if (m.metal == Metal::Steel) work = gridPrice(grid, tt, 2) * large;
        else if (free) work = gridPrice(grid, tt, 2) * run.coefficients().StainlessWorkCoef;
        else work = run.number(set::branchInWork1) * large * run.coefficients().StainlessWorkCoef;
    }
    const Purchase purchase = sheetPurchase(run, m.metal, tt);
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    const double density = sheetDensity(m.metal);
    const double nonStandard = free ? run.number(set::nonStandardCoefficient) : 1;
    // The price of one piece before the retail factor. The non-standard and metal coefficients
    // raise the sheet part alone, not rails, work or welding. The rail price covers the whole
    // quantity, hence the division by n.
    const double p0 = static_cast<double>(util::roundHalfEven(area * perM2 * nonStandard * k.of(m.metal) + e.railPrice / n + work
                                                              + e.flangingPrice + e.weld));
    // Flanges and the labour share are added after the retail factor, so it does not multiply
    // them. As p0 is already whole, rounding happens twice: 100.4 becomes 100, and at a factor of
    // 1.5 the result is 150, where a single rounding would give 151.
    const double price = static_cast<double>(util::roundHalfEven(p0 * run.retail() + e.flangePrice + share.inPrice));
    // Unlike the price, the cost is for all n pieces. Area times waste, density and thickness is
    // the sheet's weight, which the purchase price per kg multiplies; the tax goes by area without
    // the waste.
    const double cost = purchase.pricePerKg * area * n * waste * density * t + e.railCost + e.flangeCost + share.inCost
                        + run.coefficients().TaxPerM2 * area * n;
    // A connection widens the bounding box by 50 mm on both sides: 100 x 100 x 100 mm takes 0.15 *
    // 0.15 * 0.1 = 0.00225 m3 a piece, against 0.001 m3 without one.
    const double allowance = kind == kNoConnection ? 0 : 0.05;
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = density,
                      .extraWeight = e.flangeWeight + 0.6 * e.railMetres + 0.07 * e.corners,
                      .volume = (sideA / 1000 + allowance) * (sideB / 1000 + allowance) * ((free ? length : 0.1) + saddleDepth) * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour,
                      .picture = QString::fromUtf16(intoDuct ? kIntoDuctPicture : endPicture(kind))});
}

}  // namespace

const ProductTab kRectStraightTab{u"TabSheet4", u"Panel17", kControls};
// The two zinc numbers lie beyond the last entry, 61. The snapshots into a duct end at 62 and use
// 63 and 65 instead, so a new entry must stay clear of these numbers too.
const Snapshot kRectStraightSnapshot{kSnapshotEntries, {ZincList::Fittings, 62, 64}};
// Both panels of a tab share the product type, and the product id tells them apart.
const CalculatorDecl kRectStraight{
    .button = Button8,
    .firstInput = LabeledEdit17,
    .snapshot = &kRectStraightSnapshot,
    .calculate = Button8Click,
    .productId = u"29",
    .productType = 10018,
    .picture = u"vrezprampl\\shinotb.gif",
};
// The snapshot holds the connection item but not the sketch, so the refresh has to run after the
// fields are restored. The radio button named here is also one that sButton92Click looks for.
const RestoreDecl kRectStraightRestore{.tab = &kRectStraightTab,
                                       .calculator = &kRectStraight,
                                       .panel = PanelChoice::Standard,
                                       .radio = u"RadioButton15",
                                       .then = kRefreshSketch};

const ProductTab kRectStraightFreeTab{u"TabSheet4", u"Panel18", kFreeControls};
const Snapshot kRectStraightFreeSnapshot{kFreeSnapshotEntries, {ZincList::Fittings, 62, 64}};
const CalculatorDecl kRectStraightFree{
    .button = Button35,
    .firstInput = LabeledEdit175,
    .snapshot = &kRectStraightFreeSnapshot,
    .calculate = Button35Click,
    .productId = u"30",
    .productType = 10018,
    .picture = u"vrezprampl\\shinotb.gif",
};
// The refresh button stands on the other panel but serves this one too, since its handler goes by
// the checked radio button.
const RestoreDecl kRectStraightFreeRestore{.tab = &kRectStraightFreeTab,
                                           .calculator = &kRectStraightFree,
                                           .panel = PanelChoice::NonStandard,
                                           .radio = u"RadioButton16",
                                           .then = kRefreshSketch};

const ProductTab kRectIntoDuctTab{u"TabSheet1", u"Panel19", kIntoDuctControls};
const Snapshot kRectIntoDuctSnapshot{kIntoDuctSnapshotEntries, {ZincList::Fittings, 63, 65}};
const CalculatorDecl kRectIntoDuct{
    .button = Button25,
    .firstInput = LabeledEdit83,
    .snapshot = &kRectIntoDuctSnapshot,
    .calculate = Button25Click,
    .productId = u"31",
    .productType = 10019,
    .picture = kIntoDuctPicture,
};
// There is no refresh step because this panel has no sketch to bring in line with the restored
// connection.
const RestoreDecl kRectIntoDuctRestore{.tab = &kRectIntoDuctTab,
                                       .calculator = &kRectIntoDuct,
                                       .panel = PanelChoice::Standard,
                                       .radio = u"RadioButton17"};

const ProductTab kRectIntoDuctFreeTab{u"TabSheet1", u"Panel20", kIntoDuctFreeControls};
const Snapshot kRectIntoDuctFreeSnapshot{kIntoDuctFreeSnapshotEntries, {ZincList::Fittings, 63, 65}};
const CalculatorDecl kRectIntoDuctFree{
    .button = Button36,
    .firstInput = LabeledEdit179,
    .snapshot = &kRectIntoDuctFreeSnapshot,
    .calculate = Button36Click,
    .productId = u"32",
    .productType = 10019,
    .picture = kIntoDuctPicture,
};
const RestoreDecl kRectIntoDuctFreeRestore{.tab = &kRectIntoDuctFreeTab,
                                           .calculator = &kRectIntoDuctFree,
                                           .panel = PanelChoice::NonStandard,
                                           .radio = u"RadioButton18"};

// The four calculating handlers differ just in the panel description they pass, so a change to
// priceRectStraight reaches all four products.
void Button36Click(Calculation& run)
{
    priceRectStraight(run, kIntoDuctFree);
}

void Button25Click(Calculation& run)
{
    priceRectStraight(run, kIntoDuct);
}

void Button8Click(Calculation& run)
{
    priceRectStraight(run, kStandard);
}

void Button35Click(Calculation& run)
{
    priceRectStraight(run, kFree);
}

void sButton92Click(Workbench& w)
{
    // Only the sketch of the panel shown follows its list.
    const std::pair<const char16_t*, std::pair<ListName, ImageName>> panels[] = {
        {u"RadioButton15", {sComboBox35, Image42}}, {u"RadioButton16", {sComboBox34, Image30}}};
    for (const auto& [radio, pair] : panels) {
        // The radio button decides which panel's list is read; the other panel's sketch stays as
        // it was.
        if (!w.radio(QString::fromUtf16(radio)).checked()) continue;
        const int item = pair.first.in(w).itemIndex();
        // With nothing selected the index is negative, and both that and the separator give no
        // file, so the old sketch remains.
        const char16_t* file = item >= 0 ? endPicture(item) : nullptr;
        if (file) loadSketch(w, pair.second, QString::fromUtf16(file));
    }
}

}  // namespace calc::branchins
