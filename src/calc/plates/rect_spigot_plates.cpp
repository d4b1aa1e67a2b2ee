// Plates with a rectangular spigot: a rectangular plate A x B (`sTabSheet67`) with a spigot C x D, or
// a disc D (`sTabSheet70`) with a spigot A x B, let in at the angle k with its height H and its free
// end finished with one rectangular connection.
#include "calc/common/calculators.h"
#include "calc/common/fitting_lists.h"
#include "calc/common/rect_ends.h"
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

// An item of the fitting material list: metal, thickness (0: by the size) and whether the round
// plate's spigot is joined by a flanged seam (thin sheet; the automatic stainless below 1 mm).
struct FittingMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
    bool flangedJoint;
};
// A position in this table is also the item index of the material list, and the snapshots refer to
// the material by that index. Moving or inserting an entry in the middle therefore changes what an
// already stored index means. The flanged flag of the automatic stainless entry is not used as it
// stands: the pricing function decides it from the thickness found.
constexpr FittingMaterial kFittingMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, true},    {u"Нерж.(Авто.)", Metal::Stainless, 0, true},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, true}, {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, true},
    {u"Нерж. 1 мм", Metal::Stainless, 1, false},    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, false},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, false}, {u"Нерж. 2 мм", Metal::Stainless, 2, false},
    {u"Нерж. 3 мм", Metal::Stainless, 3, false},    {u"Сталь 2,5 мм", Metal::Steel, 2.5, true},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7, true},     {u"Сталь 0,8 мм", Metal::Steel, 0.8, true},
    {u"Сталь 1 мм", Metal::Steel, 1, true},         {u"Сталь 1,2 мм", Metal::Steel, 1.2, false},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5, false},    {u"Сталь 2 мм", Metal::Steel, 2, false},
    {u"Сталь 3 мм", Metal::Steel, 3, false},        {u"Сталь 4 мм", Metal::Steel, 4, false},
    {u"Сталь 5 мм", Metal::Steel, 5, false},        {u"Сталь 6 мм", Metal::Steel, 6, false},
};
// Taken from the table itself, so that the list and the table cannot get out of step.
constexpr auto kFittingMaterialItems = itemTexts(kFittingMaterials);

// The material is taken before the limits: a sheet other than galvanised switches the manual zinc
// thickness off also for a run that a limit then refuses.
void takeMaterial(Calculation& run, ListName material)
{
    // The index is used here without a check of its own; both click handlers first call
    // requireSpigotInputs with the table's size.
    if (kFittingMaterials[run.itemIndex(material)].metal != Metal::Galvanised) {
        run[set::manualZincThickness].setChecked(false);
    }
}

constexpr const auto& kSpigotConnections = kRectSpigotConnections;
constexpr const auto& kSpigotConnectionItems = kRectSpigotConnectionItems;
// A position in the connection list. It decides the ending of the picture name and nothing else;
// the price comes from the connection entry itself.
constexpr int kWithoutConnection = 1;

// What differs between the rectangular and the round plate.
struct RectSpigotPlate {
    // The fields that the shared pricing function reads again as text. The plate's own sides are
    // missing because one form has A and B and the other a single D; they arrive through Plate
    // instead.
    EditName k, h, quantity, discount;
    ListName material, connection;
    // Decides whether the joint can be flanged, which work price applies and which size the rails'
    // labour goes by.
    Family family;
    const char16_t* sheetKind;       // of the automatic stainless thickness
    const char16_t* labourCategory;  // of the sheet
    const char16_t* picture;         // stem of the picture names
    const char16_t* withoutEnding;   // their ending without a connection
};

// The plate's own sizes and figures: its size for the thickness, coefficients and sheet labour, its
// sheet area, the spigot's sides (mm), the base the volume stands on and the waste.
struct Plate {
    // In mm: the larger side of a rectangle, so 400 x 600 gives 600, or the diameter of a disc.
    double size;
    // One piece without its spigot, in m2: 0.16 for a plate 400 x 400, 0.1256 for a disc of 400.
    double area;
    // C and D of the rectangular plate's form, but A and B of the disc's form.
    double sideA, sideB;
    // In m2. For the disc it is the square around it, so a diameter of 400 gives 0.16 and not the
    // 0.1256 of its area.
    double volumeBase;
    double waste;
    QString size1, size2;
};

// Shared by both click handlers. The plate's size settles the sheet, the spigot's sides settle the
// end, the seams and the walls, and the sums go into the main row. The angle k must already be
// known not to be 0, because the seam length divides by its sine and the wall length by its
// tangent.
void priceRectSpigotPlate(Calculation& run, const RectSpigotPlate& p, const Plate& plate, double k, double h)
{
    const int item = run.itemIndex(p.material);
    const FittingMaterial& m = kFittingMaterials[item];
    const RectConnection& c = kSpigotConnections[run.itemIndex(p.connection)];
    const int n = run.quantity();
    const auto coefficients = run.priceCoefficients(plate.size);
    run.takeTargetRow();

    // One sheet serves plate and spigot, and it is chosen by the plate's size. A small spigot on a
    // large plate thus gets the large plate's thickness.
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, QString::fromUtf16(p.sheetKind), u"n"_s, plate.size);
    const double t = sheet.thickness;
    // The two price lookups and the item's name all take this text, so they speak of the same
    // thickness.
    const QString tt = util::genText(t);
    // The seams of the spigot are welded on stainless from 1 mm and on black steel over 1,2 mm; a
    // thickness without a welding row is not welded.
    const double weldRate = thickSheetWeldRate(run, m.metal, t);
    const double a = plate.sideA / 1000, b = plate.sideB / 1000, hm = h / 1000;
    // With 3.14 for pi the tangent at 90 degrees is a large finite number, about 1256, so a /
    // slope shrinks to almost nothing there.
    const double slope = std::tan(k * 3.14 / 180);
    // The outline on the plate has two sides stretched by the slope and two straight ones; two
    // seams of height H are added. For a 200 x 200 spigot with H = 100 at 45 degrees that is 0.566
    // + 0.2 + 0.4, about 1.17 m, times the rate.
    const double spigotWeld = (2 * a / std::sin(k * 3.14 / 180) + 2 * hm + 2 * b) * weldRate;

    const int spigotSize = util::roundedInt(std::max(plate.sideA, plate.sideB));
    // The order is filled by position, so its values must keep the order of the struct's fields.
    // Galvanised sheet also gets the steel flange rate here, which does no harm to the price
    // because the welding sum below is set to 0 for that metal.
    RectEndsOrder order{plate.sideA, plate.sideB, spigotSize, n, run.text(p.quantity), run.text(p.discount), t,
                        m.metal == Metal::Stainless, 0,
                        run.number(m.metal == Metal::Stainless ? set::flangeWeldStainlessPerMetre
                                                               : set::flangeWeldSteelPerMetre)};
    RectEnds ends;
    // The spigot has one free end, so just slot 0 is priced. This must run before the flanging,
    // rail, flange and label values of ends are read.
    priceRectEnd(run, ends, 0, c, {plate.sideA, plate.sideB, true, 0, 0}, order);
    double flanging = ends.flangingPrice;
    // For automatic stainless the thickness is known only now, so the table's flag gives way to
    // the test: 0.8 mm is flanged, 1 mm is not. Other items keep their flag.
    const bool flangedJoint = m.metal == Metal::Stainless && m.thickness == 0 ? t < 1.0 : m.flangedJoint;
    // The joint runs round the whole spigot, 2 * (a + b), which is 0.8 m for 200 x 200. The
    // rectangular plate has no such charge.
    if (p.family == Family::RoundFitting && flangedJoint) {
        flanging += run.number(set::roundFlangingPerMetre) * 2 * (a + b);
    }

    // The spigot's walls are its perimeter times a length made of H, a fixed 0.02 m and the part
    // added by the slope. A plate 400 x 400 with a spigot 200 x 200, H = 100 and k = 45 gives 0.16
    // + 0.8 * 0.32, about 0.416 m2; at 90 degrees it is about 0.256.
    const double area = plate.area + 2 * (a + b) * (hm + 0.02 + a / slope);
    // The first value is multiplied by the area; the second is a plain amount that enters the
    // piece's price once.
    const auto [perM2, work] = spigotSheetPrice(run, m.metal, tt, p.family == Family::RoundFitting, true);
    const Purchase purchase = sheetPurchase(run, m.metal, tt);
    // The rails' labour goes by the rectangular plate's size, by the spigot's on the disc.
    const double railSize = p.family == Family::RectFitting ? plate.size : spigotSize;
    // The rail metres are divided by n to bring them to one piece, as the rail price is below. The
    // sheet's labour goes by the full area, spigot walls included.
    const int labour = ends.flangeLabour + run.labourCost(u"16"_s, railSize, ends.railMetres / n, 1)
                       + run.labourCost(QString::fromUtf16(p.labourCategory), plate.size, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    // For galvanised sheet this drops both the end's welding and the spigot's seams.
    const double welding = m.metal == Metal::Galvanised ? 0 : ends.weld + spigotWeld;
    // The price of one piece before the retail factor. The metal's coefficient acts on the sheet
    // alone, not on rails, work, flanging or welding.
    const double p1 = static_cast<double>(util::roundHalfEven(area * perM2 * coefficients.of(m.metal)
                                                              + ends.railPrice / n + work + flanging + welding));
    // Flanges and the labour share are added after the retail factor, so it does not raise them.
    // Rounding p1 first matters: 1000.6 becomes 1001, and at a factor of 1.5 the result is 1502,
    // where the unrounded value would give 1501.
    const double price = static_cast<double>(util::roundHalfEven(p1 * run.retail() + ends.flangePrice + share.inPrice));
    const double density = sheetDensity(m.metal);
    // Unlike the price, this is for the whole quantity. The waste factor enlarges the sheet's
    // purchased mass but not the area that the tax is taken on.
    const double cost = purchase.pricePerKg * area * n * plate.waste * density * t + ends.flangeCost + ends.railCost
                        + share.inCost + run.coefficients().TaxPerM2 * area * n;

    Row& row = run.mainRow();
    writeSpigotPlateNames(row,
                          {u"Пластина с врезкой "_s + run.text(p.k) + u"° "_s + ends.labels[0], plate.size1, plate.size2,
                           run.text(p.h), m.metal, tt, p.family},
                          purchase);
    writeRectEndsByEnd(row, ends, n, true);
    // The angle is compared as typed text. Just the exact text 90 selects the right-angle picture;
    // 60, for instance, shows the one for 45.
    const bool right = run.text(p.k) == u"90"_s;
    const bool without = run.itemIndex(p.connection) == kWithoutConnection;
    // The volume is the base times the spigot's reach above the plate. For the 400 x 400 example
    // at 45 degrees that is 0.16 * (0.1 + 0.2 * 0.709), about 0.039 m3 a piece; at 90 degrees the
    // sine is 0 and H alone remains. The picture name is put together from stem, angle and ending,
    // such as plprpr45soed.
    run.writeMainRow({.area = area,
                      .waste = plate.waste,
                      .thickness = t,
                      .density = density,
                      .extraWeight = ends.flangeWeight + 0.6 * ends.railMetres + 0.07 * ends.corners,
                      .volume = plate.volumeBase * (hm + a * std::sin((90 - k) * 0.0175)) * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour,
                      .picture = u"plastin\\"_s + QString::fromUtf16(p.picture) + (right ? u"90"_s : u"45"_s)
                                 + (without ? QString::fromUtf16(p.withoutEnding) : u"soed"_s) + u".gif"_s});
}

// The same button that the handlers in installPlates click, so a restored tab gets its sketch the
// way a changed list does.
constexpr ButtonName kRefreshPictures[] = {ButtonName{u"sButton54"}};

// --- The rectangular plate with a rectangular spigot ---

const ControlDecl kRectRectControls[] = {
    edit(sEdit453, u"k, град.", u"45", {Keys::Digits, {sEdit454}}, {190, 6, 100, -1}),
    edit(sEdit454, u"A, мм", u"400", {Keys::Digits, {sEdit455}}, {190, 33, 100, -1}),
    edit(sEdit455, u"B, мм", u"400", {Keys::Digits, {sEdit456}}, {190, 60, 100, -1}),
    edit(sEdit456, u"C, мм", u"200", {Keys::Digits, {sEdit457}}, {190, 87, 100, -1}),
    edit(sEdit457, u"D, мм", u"200", {Keys::Digits, {sEdit458}}, {190, 114, 100, -1}),
    edit(sEdit458, u"H, мм", u"100", {Keys::Digits, {sEdit459}}, {190, 141, 100, -1}),
    edit(sEdit459, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox281}}, {190, 168, 100, -1}),
    list(sComboBox281, u"Материал", kFittingMaterialItems, 0, {Keys::List, {sEdit460}}, {190, 195, 170, -1}),
    edit(sEdit460, u"Скидка, %", u"", {Keys::Discount, {sButton74}}, {190, 222, 100, -1}),
    list(sComboBox282, u"Вид соединения врезки 1", kSpigotConnectionItems, 0, {Keys::Locked, {}}, {540, 192, 140, -1}),
    button(sButton74, u"Расчет", {540, 220, 100, -1}),
    image(Image97, u"plastin\\plprpr45soed.gif", {380, 10, 240, 180}),
};
// The column numbers belong to this product: 61 is the quantity here but the material on the
// disc's form. A change to them breaks the reading of rows stored earlier.
constexpr SnapshotEntry kRectRectEntries[] = {
    {55, Field::Text, sEdit453},
    {56, Field::Text, sEdit454},
    {57, Field::Text, sEdit455},
    {58, Field::Text, sEdit456},
    {59, Field::Text, sEdit457},
    {60, Field::Text, sEdit458},
    {61, Field::Text, sEdit459, Mark::Quantity},
    {62, Field::ItemIndex, sComboBox281},
    {63, Field::Text, sEdit460, Mark::Discount},
    {64, Field::ItemIndex, sComboBox282},
};
// Columns 65 and 67 lie past the last input, 64. A further input has to keep clear of them.
const Snapshot kRectRectSnapshot{kRectRectEntries, {ZincList::Fittings, 65, 67}};

// --- The round plate with a rectangular spigot ---

const ControlDecl kRoundRectControls[] = {
    edit(sEdit471, u"k, град.", u"45", {Keys::Digits, {sEdit475}}, {190, 6, 100, -1}),
    edit(sEdit475, u"D, мм", u"400", {Keys::Digits, {sEdit476}}, {190, 33, 100, -1}),
    edit(sEdit476, u"A, мм", u"200", {Keys::Digits, {sEdit477}}, {190, 60, 100, -1}),
    edit(sEdit477, u"B, мм", u"200", {Keys::Digits, {sEdit478}}, {190, 87, 100, -1}),
    edit(sEdit478, u"H, мм", u"100", {Keys::Digits, {sEdit479}}, {190, 114, 100, -1}),
    edit(sEdit479, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox287}}, {190, 141, 100, -1}),
    list(sComboBox287, u"Материал", kFittingMaterialItems, 0, {Keys::List, {sEdit480}}, {190, 168, 170, -1}),
    edit(sEdit480, u"Скидка, %", u"", {Keys::Discount, {sButton77}}, {190, 195, 100, -1}),
    list(sComboBox288, u"Вид соединения врезки 1", kSpigotConnectionItems, 0, {Keys::Locked, {}}, {190, 222, 170, -1}),
    button(sButton77, u"Расчет", {380, 222, 100, -1}),
    image(Image100, u"plastin\\krpr45soed.gif", {380, 10, 240, 180}),
};
// One column shorter than the rectangular plate's list, since a single D stands in place of A and
// B.
constexpr SnapshotEntry kRoundRectEntries[] = {
    {55, Field::Text, sEdit471},
    {56, Field::Text, sEdit475},
    {57, Field::Text, sEdit476},
    {58, Field::Text, sEdit477},
    {59, Field::Text, sEdit478},
    {60, Field::Text, sEdit479, Mark::Quantity},
    {61, Field::ItemIndex, sComboBox287},
    {62, Field::Text, sEdit480, Mark::Discount},
    {63, Field::ItemIndex, sComboBox288},
};
const Snapshot kRoundRectSnapshot{kRoundRectEntries, {ZincList::Fittings, 64, 66}};

// Filled by position, and neighbouring members share a type, so two swapped fields would still
// compile. The order is k, H, quantity, discount, then material and connection.
constexpr RectSpigotPlate kRectRect{sEdit453, sEdit458, sEdit459, sEdit460, sComboBox281, sComboBox282,
                                    Family::RectFitting, u"p", u"5", u"plprpr", u"notsoed"};
constexpr RectSpigotPlate kRoundRect{sEdit471, sEdit478, sEdit479, sEdit480, sComboBox287, sComboBox288,
                                     Family::RoundFitting, u"k", u"6", u"krpr", u"not"};

}  // namespace

const ProductTab kRectPlateRectSpigotTab{u"sTabSheet67", u"sPanel167", kRectRectControls};
const ProductTab kRoundPlateRectSpigotTab{u"sTabSheet70", u"sPanel170", kRoundRectControls};

// The button, the first input and the snapshot's fields all belong to kRectRectControls; a renamed
// control has to be changed in all these places.
const CalculatorDecl kRectPlateRectSpigot{.button = sButton74,
                                          .firstInput = sEdit453,
                                          .snapshot = &kRectRectSnapshot,
                                          .calculate = sButton74Click,
                                          .productId = u"102",
                                          .productType = code::RectPlateRectSpigot,
                                          .picture = u"",
                                          .form = {.prices = PlainForm::Gen}};
const CalculatorDecl kRoundPlateRectSpigot{.button = sButton77,
                                           .firstInput = sEdit471,
                                           .snapshot = &kRoundRectSnapshot,
                                           .calculate = sButton77Click,
                                           .productId = u"105",
                                           .productType = code::RoundPlateRectSpigot,
                                           .picture = u"",
                                           .form = {.prices = PlainForm::Gen}};
// The columns to read back are not repeated here; they come with the calculator's snapshot.
const RestoreDecl kRectPlateRectSpigotRestore{.tab = &kRectPlateRectSpigotTab,
                                              .calculator = &kRectPlateRectSpigot,
                                              .then = kRefreshPictures};
const RestoreDecl kRoundPlateRectSpigotRestore{.tab = &kRoundPlateRectSpigotTab,
                                               .calculator = &kRoundPlateRectSpigot,
                                               .then = kRefreshPictures};

// Reads and checks the form, then leaves the pricing to priceRectSpigotPlate. The required inputs
// are checked before the material, whose index goes straight into a table, and the limits come
// after it.
void sButton74Click(Calculation& run)
{
    run.checkBan();
    requireSpigotInputs(run, {sEdit453, sEdit454, sEdit455, sEdit456, sEdit457, sEdit458, sEdit459}, sComboBox281,
                        static_cast<int>(std::size(kFittingMaterials)), sComboBox282,
                        static_cast<int>(std::size(kSpigotConnections)));
    takeMaterial(run, sComboBox281);
    const double k = run.number(sEdit453), a = run.number(sEdit454), b = run.number(sEdit455);
    const double c = run.number(sEdit456), d = run.number(sEdit457), h = run.number(sEdit458);
    // The value is dropped, because the pricing function asks for it again; the call puts the
    // quantity ahead of the limits.
    run.quantity();
    if (run.limitsOn()) {
        refuseAngleAndHeight(run, k, h);
        // C is held against A and D against B. With C = 200 the plate needs A of at least 230, and
        // 230 itself passes.
        if (c + 30 > a) run.refuse(u"Минимальный размер A = "_s + util::genText(c + 30) + u" мм."_s);
        if (d + 30 > b) run.refuse(u"Минимальный размер B = "_s + util::genText(d + 30) + u" мм."_s);
        if (a > 6000 || b > 6000) run.refuse(u"Максимальный размер A,B 6000 мм."_s);
        if (c < 50 || d < 50) run.refuse(u"Минимальный размер C,D 50 мм."_s);
    }
    // Stands outside the limits block on purpose: with the limits off, an angle of 0 would
    // otherwise reach the divisions by sine and tangent.
    refuseUndefined(run, k);
    const double am = a / 1000, bm = b / 1000;
    // C and D go in as the spigot's sides. The plate's area doubles as the base of the volume,
    // which is not so for the disc.
    priceRectSpigotPlate(run, kRectRect,
                         {static_cast<double>(util::roundHalfEven(std::max(a, b))), am * bm, c, d, am * bm,
                          run.coefficients().WasteRectFitting, run.text(sEdit454) + u'x' + run.text(sEdit455),
                          run.text(sEdit456) + u'x' + run.text(sEdit457)},
                         k, h);
}

// Follows the same steps as the rectangular plate, but here A and B are the spigot's sides and D
// is the plate.
void sButton77Click(Calculation& run)
{
    run.checkBan();
    requireSpigotInputs(run, {sEdit471, sEdit475, sEdit476, sEdit477, sEdit478, sEdit479}, sComboBox287,
                        static_cast<int>(std::size(kFittingMaterials)), sComboBox288,
                        static_cast<int>(std::size(kSpigotConnections)));
    takeMaterial(run, sComboBox287);
    const double k = run.number(sEdit471), plateD = run.number(sEdit475), a = run.number(sEdit476);
    const double b = run.number(sEdit477), h = run.number(sEdit478);
    run.quantity();
    if (run.limitsOn()) {
        refuseAngleAndHeight(run, k, h);
        if (a < 50 || b < 50) run.refuse(u"Минимальный размер А,В = 50 мм."_s);
        if (plateD > 3000) run.refuse(u"Максимальный диаметр D = 3000 мм."_s);
        // The spigot must fit by its diagonal, not its side. For 200 x 200 the diagonal rounds to
        // 283, so a disc below 313 is refused.
        if (static_cast<double>(util::roundHalfEven(std::sqrt(a * a + b * b))) + 30 > plateD) {
            run.refuse(u"Слишком маленький диаметр D, при данных размерах A,B врезки."_s);
        }
    }
    refuseUndefined(run, k);
    const double pm = plateD / 1000;
    priceRectSpigotPlate(run, kRoundRect,
                         {plateD, 3.14 * (pm / 2) * (pm / 2), a, b, pm * pm, run.coefficients().WasteRoundFitting,
                          u"Ф"_s + run.text(sEdit475), run.text(sEdit476) + u'x' + run.text(sEdit477)},
                         k, h);
}

}  // namespace calc::plates
