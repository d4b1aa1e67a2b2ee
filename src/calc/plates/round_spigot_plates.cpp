// Plates with a round spigot: a rectangular plate A x B (`sTabSheet68`) or a disc D (`sTabSheet69`)
// with a round spigot of diameter d and height H let in at the angle k, its free end finished with
// one round connection.
#include "calc/common/calculators.h"
#include "calc/common/fitting_lists.h"
#include "calc/common/limits.h"
#include "calc/common/round_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/plates/controls.h"
#include "calc/plates/plates.h"
#include "calc/plates/spigot_plate.h"
#include "util/numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::plates {

namespace col = estimate::col;

namespace {

// The item both connection lists start with, in keeping with the pictures the tabs open with,
// whose names end in "not".
constexpr int kNoConnection = kNoSpigotConnection;

// The picture of column 89 by the connection's kind and the angle text.
QString spigotPicture(const QString& stem, const RoundConnection& c, const QString& sealEnding, const QString& angle)
{
    // A kind other than star, none or seal falls through to the flange ending. The seal's ending
    // is passed in because the two plates name that picture differently.
    const QString ending = c.end == RoundEnd::Star   ? u"zv"_s
                           : c.end == RoundEnd::None ? u"not"_s
                           : c.end == RoundEnd::Seal ? sealEnding
                                                     : u"fl"_s;
    // Any angle text but 90 takes the picture for 45. The stem plprkr with a seal at 90 gives
    // plprkr90rez.gif.
    return u"plastin\\"_s + stem + (angle == u"90"_s ? u"90"_s : u"45"_s) + ending + u".gif"_s;
}

// What differs between the rectangular and the round plate.
struct RoundSpigotPlate {
    // Read as text for the item's name and the end's order, while the numbers k, d and h are
    // passed to the pricing function separately.
    EditName k, d, h, quantity, discount;
    ListName material, connection;
    Family family;
    const char16_t* stem;         // of the picture names
    const char16_t* sealEnding;   // of the seal picture
    const char16_t* labourCategory;
    bool stainlessWorkCoefficient;  // the stainless work price takes the stainless work coefficient
    // Has to agree with family: false goes with RectFitting and true with RoundFitting in the two
    // constants below.
    bool roundPlate;
};

// The plate's own sizes and figures.
struct Plate {
    double size;   // thickness, coefficients and sheet labour
    double area;   // the plate of one piece, m2
    // For a disc this is the square of its diameter, larger than its area: 0.16 against 0.1256 for
    // D = 400.
    double volumeBase;  // m2 the volume stands on
    double waste;
    QString size1;
};

// Shared by both click handlers. The plate's size settles the sheet and the coefficients, while d
// settles the end, the joint and the spigot's wall. The handlers must have refused an angle of 0
// beforehand, since the wall length divides by the tangent of k.
void priceRoundSpigotPlate(Calculation& run, const RoundSpigotPlate& p, const Plate& plate, double k, double d,
                           double h)
{
    const int item = run.itemIndex(p.material);
    const ShortMaterial& m = kShortMaterials[item];
    const RoundConnection& c = kSpigotConnections[run.itemIndex(p.connection)];
    const int n = run.quantity();
    const auto coefficients = run.priceCoefficients(plate.size);

    run.takeTargetRow();
    // The thickness: the item's, the galvanised rule or the stainless table for the plate's size.
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, p.roundPlate ? u"k"_s : u"p"_s, u"n"_s, plate.size);
    const double t = sheet.thickness;
    const QString tt = util::genText(t);
    // Needs the thickness actually chosen, so it follows chooseSheet. The first value charges a
    // flanged joint, the second is handed on to the pricing of the end.
    const auto [flangedJoint, thin] = shortSheet(m, t);
    const double weld = thickSheetWeldRate(run, m.metal, t);
    const double dm = d / 1000, hm = h / 1000;
    // One seam round the spigot and one along its height. For d = 200 and H = 100 that is 0.628 +
    // 0.1 = 0.728 m times the rate; the angle does not lengthen it.
    double spigotWeld = 3.14 * dm * weld + weld * hm;
    // This flange material sets the flange's weld rate to 0 in the order below. The spigot's own
    // seams, already summed above, keep theirs.
    const bool zinc1 = c.flangeMaterial == 6;
    RoundEnds ends;
    const RoundEndsOrder order{.diameter = run.text(p.d),
                               .quantity = run.text(p.quantity),
                               .discount = run.text(p.discount),
                               .thinEnds = thin,
                               .edgeRate = run.number(set::roundFlangingPerMetre),
                               .flangeWeldRate = zinc1 ? 0 : weld};
    // Fills slot 0, the spigot's one free end. The charges, labour, label and costs taken from
    // ends further down depend on this call coming first.
    priceRoundEnd(run, c, 0, order, ends);
    spigotWeld += ends.weldingCharge;
    double extras = ends.flangingCharge;
    // The joint's length is the spigot's circumference, 0.628 m for d = 200, whatever the angle.
    if (flangedJoint) extras += run.number(set::roundFlangingPerMetre) * 3.14 * d / 1000;

    // The last argument differs by plate: the rectangular one asks for the stainless work
    // coefficient, the disc does not.
    const auto [perM2, work] = spigotSheetPrice(run, m.metal, tt, p.roundPlate, p.stainlessWorkCoefficient);
    const Purchase purchase = sheetPurchase(run, m.metal, tt);

    // The spigot's wall is its circumference times H, a fixed 0.02 m and the part added by the
    // slope. A plate 400 x 400 with d = 200, H = 100 and k = 45 gives 0.16 + 0.628 * 0.32, about
    // 0.361 m2. At 90 degrees the sloped part nearly vanishes and about 0.235 remains.
    const double s1 = plate.area + 3.14 * dm * (0.02 + hm + dm / std::tan(k * 3.14 / 180));
    const double density = sheetDensity(m.metal);
    // Adds the end's labour to that of the sheet, which goes by the plate's size and the full area
    // with the spigot's wall.
    const int labour =
        ends.labour + run.labourCost(QString::fromUtf16(p.labourCategory), plate.size, s1, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    // The price of one piece before the retail factor. The metal's coefficient acts on the sheet
    // alone, and the factor for small diameters on the work alone; that factor goes by the
    // spigot's d, also when the plate is a disc.
    const double p1 = static_cast<double>(util::roundHalfEven(s1 * perM2 * coefficients.of(m.metal)
                                                              + work * run.smallDiameterWork(d) + ends.sealPrice
                                                              + extras + spigotWeld));
    // Flanges and the labour share join after the retail factor and are not raised by it; the seal
    // is already inside p1 and is.
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + ends.flangePrice + share.inPrice));
    // Covers all n pieces, whereas the price is for one. The waste factor applies to the purchased
    // sheet, not to the taxed area.
    const double cost = purchase.pricePerKg * s1 * n * plate.waste * density * t + ends.flangeCost + ends.sealCost
                        + share.inCost + run.coefficients().TaxPerM2 * s1 * n;

    Row& row = run.mainRow();
    writeSpigotPlateNames(row,
                          {u"Пластина с врезкой "_s + run.text(p.k) + u"° "_s + ends.labels[0], plate.size1,
                           u"Ф"_s + run.text(p.d), run.text(p.h), m.metal, tt, p.family},
                          purchase);
    ends.angles.write(row, false);
    // The height in the volume is H plus the rise of the tilted spigot. For a plate 400 x 400, d =
    // 200, H = 100 and k = 60 that is 0.16 * (0.2 * 0.501 + 0.1), about 0.032 m3 a piece; at 90
    // degrees H alone counts.
    run.writeMainRow({.area = s1,
                      .waste = plate.waste,
                      .thickness = t,
                      .density = density,
                      .extraWeight = ends.flangeWeight,
                      .volume = plate.volumeBase * (dm * std::sin((90 - k) * 0.0175) + hm) * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour,
                      .picture = spigotPicture(QString::fromUtf16(p.stem), c, QString::fromUtf16(p.sealEnding),
                                               run.text(p.k))});
}

// --- The rectangular plate with a round spigot ---

const ControlDecl kRectRoundControls[] = {
    edit(sEdit461, u"k, град.", u"45", {Keys::Digits, {sEdit462}}, {190, 6, 100, -1}),
    edit(sEdit462, u"A, мм", u"400", {Keys::Digits, {sEdit463}}, {190, 33, 100, -1}),
    edit(sEdit463, u"B, мм", u"400", {Keys::Digits, {sEdit464}}, {190, 60, 100, -1}),
    edit(sEdit464, u"D, мм", u"200", {Keys::Digits, {sEdit465}}, {190, 87, 100, -1}),
    edit(sEdit465, u"H, мм", u"100", {Keys::Digits, {sEdit466}}, {190, 114, 100, -1}),
    edit(sEdit466, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox283}}, {190, 141, 100, -1}),
    list(sComboBox283, u"Материал", kShortMaterialItems, 0, {Keys::List, {sEdit467}}, {190, 168, 170, -1}),
    edit(sEdit467, u"Скидка, %", u"", {Keys::Discount, {sButton75}}, {190, 195, 100, -1}),
    list(sComboBox284, u"Вид соединения врезки 1", kSpigotConnectionItems, kNoConnection, {Keys::List, {}},
         {190, 222, 170, -1}),
    button(sButton75, u"Расчет", {380, 222, 100, -1}),
    image(Image98, u"plastin\\plprkr45not.gif", {380, 10, 240, 180}),
};
// Each column must keep its field, because stored rows are read back by these numbers. Quantity
// and discount carry marks that single them out from the plain sizes.
constexpr SnapshotEntry kRectRoundEntries[] = {
    {55, Field::Text, sEdit461},
    {56, Field::Text, sEdit462},
    {57, Field::Text, sEdit463},
    {58, Field::Text, sEdit464},
    {59, Field::Text, sEdit465},
    {60, Field::Text, sEdit466, Mark::Quantity},
    {61, Field::ItemIndex, sComboBox283},
    {62, Field::Text, sEdit467, Mark::Discount},
    {63, Field::ItemIndex, sComboBox284},
};
// Columns 64 and 66 follow the last input, 63, and must not be reused for another field.
const Snapshot kRectRoundSnapshot{kRectRoundEntries, {ZincList::Fittings, 64, 66}};

// --- The round plate with a round spigot ---

const ControlDecl kRoundRoundControls[] = {
    edit(sEdit468, u"k, град.", u"45", {Keys::Digits, {sEdit469}}, {190, 6, 100, -1}),
    edit(sEdit469, u"D, мм", u"400", {Keys::Digits, {sEdit470}}, {190, 33, 100, -1}),
    edit(sEdit470, u"d, мм", u"200", {Keys::Digits, {sEdit472}}, {190, 60, 100, -1}),
    edit(sEdit472, u"H, мм", u"100", {Keys::Digits, {sEdit473}}, {190, 87, 100, -1}),
    edit(sEdit473, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox285}}, {190, 114, 100, -1}),
    list(sComboBox285, u"Материал", kShortMaterialItems, 0, {Keys::List, {sEdit474}}, {190, 141, 170, -1}),
    edit(sEdit474, u"Скидка, %", u"", {Keys::Discount, {sButton76}}, {190, 168, 100, -1}),
    list(sComboBox286, u"Вид соединения врезки 1", kSpigotConnectionItems, kNoConnection, {Keys::List, {}},
         {190, 195, 170, -1}),
    button(sButton76, u"Расчет", {190, 220, 100, -1}),
    image(Image99, u"plastin\\krkr45not.gif", {380, 10, 240, 180}),
};
// The step from sEdit470 to sEdit472 is intended: sEdit471 is the angle field of the disc with a
// rectangular spigot. With one plate size instead of two, every column from the spigot's diameter
// on sits one lower than in the list above.
constexpr SnapshotEntry kRoundRoundEntries[] = {
    {55, Field::Text, sEdit468},
    {56, Field::Text, sEdit469},
    {57, Field::Text, sEdit470},
    {58, Field::Text, sEdit472},
    {59, Field::Text, sEdit473, Mark::Quantity},
    {60, Field::ItemIndex, sComboBox285},
    {61, Field::Text, sEdit474, Mark::Discount},
    {62, Field::ItemIndex, sComboBox286},
};
const Snapshot kRoundRoundSnapshot{kRoundRoundEntries, {ZincList::Fittings, 63, 65}};

// Local to this file through the unnamed namespace, so the rectangular spigots' file can have a
// constant of the same name.
constexpr ButtonName kRefreshPictures[] = {ButtonName{u"sButton54"}};

// Filled by position: k, d, H, quantity and discount share one type, so the compiler would not
// notice two of them swapped.
constexpr RoundSpigotPlate kRectRound{sEdit461,         sEdit464, sEdit465, sEdit466, sEdit467, sComboBox283,
                                      sComboBox284,     Family::RectFitting,  u"plprkr",  u"rez",    u"5",
                                      true,             false};
// Besides its controls the disc has its own labour category, picture names and seal ending, and
// leaves the stainless work coefficient off.
constexpr RoundSpigotPlate kRoundRound{sEdit468,        sEdit470, sEdit472, sEdit473, sEdit474, sComboBox285,
                                       sComboBox286,    Family::RoundFitting, u"krkr",    u"upl",    u"6",
                                       false,           true};

}  // namespace

const ProductTab kRectPlateRoundSpigotTab{u"sTabSheet68", u"sPanel168", kRectRoundControls};
const ProductTab kRoundPlateRoundSpigotTab{u"sTabSheet69", u"sPanel169", kRoundRoundControls};

// Button, first input and snapshot all refer to controls of kRectRoundControls, so a control
// renamed there has to be followed up here.
const CalculatorDecl kRectPlateRoundSpigot{.button = sButton75,
                                           .firstInput = sEdit461,
                                           .snapshot = &kRectRoundSnapshot,
                                           .calculate = sButton75Click,
                                           .productId = u"103",
                                           .productType = code::RectPlateRoundSpigot,
                                           .picture = u"",
                                           .form = {.prices = PlainForm::Gen}};
const CalculatorDecl kRoundPlateRoundSpigot{.button = sButton76,
                                            .firstInput = sEdit468,
                                            .snapshot = &kRoundRoundSnapshot,
                                            .calculate = sButton76Click,
                                            .productId = u"104",
                                            .productType = code::RoundPlateRoundSpigot,
                                            .picture = u"",
                                            .form = {.prices = PlainForm::Gen}};
// Pairs the tab with the calculator whose snapshot describes the stored columns; a mismatched pair
// would put values into another form's fields.
const RestoreDecl kRectPlateRoundSpigotRestore{.tab = &kRectPlateRoundSpigotTab,
                                               .calculator = &kRectPlateRoundSpigot,
                                               .then = kRefreshPictures};
const RestoreDecl kRoundPlateRoundSpigotRestore{.tab = &kRoundPlateRoundSpigotTab,
                                                .calculator = &kRoundPlateRoundSpigot,
                                                .then = kRefreshPictures};

// Shared by all four spigot handlers, which call it inside their limits block. Both bounds of the
// angle are allowed, so 45 and 90 pass and 44 is refused; a height of exactly 50 passes too.
void refuseAngleAndHeight(const Calculation& run, double k, double h)
{
    if (k < 45 || k > 90) run.refuse(u"Угол врезки должен быть в пределах 45-90 градусов."_s);
    if (h < 50) run.refuse(u"Минимальная длина H = 50 мм."_s);
}

// The handlers call this after the limits block and outside it, so that it also guards a run with
// the limits off. The pricing functions count on it when they divide by the tangent of k.
void refuseUndefined(const Calculation& run, double k)
{
    refuseZeroAngle(run, k, u"Угол врезки должен быть больше 0 градусов."_s);
}

// Checks the form and passes the figures on to priceRoundSpigotPlate. The inputs are required
// first, since the material and connection indexes are then used directly on their tables.
void sButton75Click(Calculation& run)
{
    run.checkBan();
    requireSpigotInputs(run, {sEdit461, sEdit462, sEdit463, sEdit464, sEdit465, sEdit466}, sComboBox283,
                        static_cast<int>(std::size(kShortMaterials)), sComboBox284, 22);
    const double k = run.number(sEdit461), a = run.number(sEdit462), b = run.number(sEdit463);
    const double d = run.number(sEdit464), h = run.number(sEdit465);
    run.quantity();
    // Looked up before the limits because the smallest diameter allowed depends on the material.
    const ShortMaterial& m = kShortMaterials[run.itemIndex(sComboBox283)];
    if (run.limitsOn()) {
        refuseAngleAndHeight(run, k, h);
        // The spigot needs 30 mm to spare on each side's measure: d = 200 asks for A and B of at
        // least 230, and 230 itself passes.
        if (d + 30 > a) run.refuse(u"Минимальный размер A = "_s + util::genText(d + 30) + u" мм."_s);
        if (d + 30 > b) run.refuse(u"Минимальный размер B = "_s + util::genText(d + 30) + u" мм."_s);
        if (a > 6000 || b > 6000) run.refuse(u"Максимальный размер A,B 6000 мм."_s);
        if (d < m.minimumD) run.refuse(u"Минимальный диаметр D = "_s + QString::number(m.minimumD) + u" мм."_s);
        if (d > 3000) run.refuse(u"Максимальный диаметр D = 3000 мм."_s);
        // Whether the connection can be had depends on the spigot's diameter, so both are passed.
        // With the limits off this check is skipped as well.
        refuseSpigotConnection(run, kSpigotConnections[run.itemIndex(sComboBox284)], d);
    }
    refuseUndefined(run, k);
    const double am = a / 1000, bm = b / 1000;
    // The longer side, rounded, stands for the plate's size: 400 x 600 is priced as size 600 with
    // an area and volume base of 0.24 m2.
    priceRoundSpigotPlate(run, kRectRound,
                          {static_cast<double>(util::roundHalfEven(std::max(a, b))), am * bm, am * bm,
                           run.coefficients().WasteRectFitting, run.text(sEdit462) + u'x' + run.text(sEdit463)},
                          k, d, h);
}

// Here D is the plate and d the spigot, whereas on the rectangular plate's form the spigot's
// diameter is labelled D.
void sButton76Click(Calculation& run)
{
    run.checkBan();
    requireSpigotInputs(run, {sEdit468, sEdit469, sEdit470, sEdit472, sEdit473}, sComboBox285, static_cast<int>(std::size(kShortMaterials)),
                        sComboBox286, 22);
    const double k = run.number(sEdit468), plateD = run.number(sEdit469), d = run.number(sEdit470);
    const double h = run.number(sEdit472);
    run.quantity();
    const ShortMaterial& m = kShortMaterials[run.itemIndex(sComboBox285)];
    if (run.limitsOn()) {
        refuseAngleAndHeight(run, k, h);
        if (d < m.minimumD) run.refuse(u"Минимальный диаметр d = "_s + QString::number(m.minimumD) + u" мм."_s);
        // The same 30 mm seen from the plate: a disc of 400 takes a spigot of up to 370.
        if (d > plateD - 30) run.refuse(u"Максимальный диаметр d = "_s + util::genText(plateD - 30) + u" мм."_s);
        if (plateD > 3000) run.refuse(u"Максимальный диаметр D = 3000 мм."_s);
        refuseSpigotConnection(run, kSpigotConnections[run.itemIndex(sComboBox286)], d);
    }
    refuseUndefined(run, k);
    const double pm = plateD / 1000;
    // The diameter goes in as the size without rounding. Area and volume base part ways here: D =
    // 400 gives 0.1256 m2 of sheet but a base of 0.16 m2.
    priceRoundSpigotPlate(run, kRoundRound,
                          {plateD, 3.14 * (pm / 2) * (pm / 2), pm * pm, run.coefficients().WasteRoundFitting,
                           u"Ф"_s + run.text(sEdit469)},
                          k, d, h);
}

}  // namespace calc::plates
