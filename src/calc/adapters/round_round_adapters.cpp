// The round adapter with a round branch (`sTabSheet39`): a disc D with a collar that slides onto the
// duct and a round spigot d cut into the disc, each end with a round connection. The standard panel's
// collar and spigot follow from D and d and the spigot stands at 90°; the non-standard panel takes
// the angle, the spigot height and the collar length, and with the kind "Пластина" prices a plate.
#include "calc/adapters/adapter_keys.h"
#include "calc/adapters/adapter_parts.h"
#include "calc/adapters/controls.h"
#include "calc/adapters/round_branch_adapters.h"
#include "calc/common/calculators.h"
#include "calc/common/fitting_lists.h"
#include "calc/common/round_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "util/numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::adapters {

namespace col = estimate::col;

namespace {

// The standard panel's own list, with a separator; its branch group goes by the item.
using M = Metal;
// The item index picks the metal and thickness here and is also what the snapshot stores in column
// 58, so inserting or moving an item changes what saved rows mean. The dashed line has the
// separator flag set and is refused as a missing choice before its metal is used.
constexpr AdapterMaterial kStandardMaterials[17] = {
    {u"Оцинковка", M::Galvanised, 0},       {u"Нерж.(Авто.)", M::Stainless, 0},
    {u"----------------", M::Galvanised, 0, true, true, 60, false, true},
    {u"Сталь 2,5 мм", M::Steel, 2.5},       {u"Сталь 0,7 мм", M::Steel, 0.7},          {u"Сталь 0,8 мм", M::Steel, 0.8},
    {u"Сталь 1 мм", M::Steel, 1},           {u"Сталь 1,2 мм", M::Steel, 1.2, false},   {u"Сталь 1,5 мм", M::Steel, 1.5, false},
    {u"Сталь 2 мм", M::Steel, 2, false},    {u"Сталь 3 мм", M::Steel, 3, false},       {u"Нерж. 0,5 мм", M::Stainless, 0.5},
    {u"Нерж. 0,8 мм", M::Stainless, 0.8},   {u"Нерж. 1 мм", M::Stainless, 1},          {u"Нерж. 1,2 мм", M::Stainless, 1.2, false},
    {u"Нерж. 1,5 мм", M::Stainless, 1.5, false}, {u"Нерж. 2 мм", M::Stainless, 2, false},
};
// The list texts come from the same table that the calculation indexes, so item and material
// cannot drift apart.
constexpr auto kStandardMaterialItems = itemTexts(kStandardMaterials);

// Both round connections: the branch's (on d, label 2) before the end's (on D, label 1).
struct Connection {
    // A reference into kSpigotConnections, not a copy; both calculations fill it from that table
    // by list index. The diameter beside it is the text as typed.
    const RoundConnection& kind;
    QString diameter;
};
// A null branch leaves the second end unpriced, whatever its list says. The ends add their prices,
// costs, labour and labels into one RoundEnds, which both calculations then spread over price,
// cost and weight.
RoundEnds priceConnections(Calculation& run, const AdapterSheet& s, const Connection* branch, const Connection& end,
                           const QString& quantity, const QString& discount, bool welded)
{
    RoundEnds r;
    const auto price = [&](const Connection& c, int label) {
        priceRoundEnd(run, c.kind, label,
                      {.diameter = c.diameter,
                       .quantity = quantity,
                       .discount = discount,
                       .thinEnds = s.thinBranch,
                       .edgeRate = run.number(set::roundFlangingPerMetre),
                       // Galvanised 1 mm flanges are riveted, not welded.
                       .flangeWeldRate = welded && c.kind.flangeMaterial != 6 ? s.weldRate : 0},
                      r);
    };
    // The last argument is the place in `labels`: the end takes 0 and the branch 1, so product
    // names read end first although the branch is priced first.
    if (branch) price(*branch, 1);
    price(end, 0);
    return r;
}

// The limits of both connections.
void checkConnections(const Calculation& run, const RoundConnection& branch, double d, const RoundConnection& end,
                      double bigD)
{
    // The branch is checked first, so when both connections break a limit the user is told about
    // the branch.
    checkAdapterConnection(run, branch, 2, u"на врезке 2 "_s, d);
    checkAdapterConnection(run, end, 1, u"на пластине 1 "_s, bigD);
}

// The standard collar length by the diameter in mm.
double standardCollar(double diameter)
{
    // Rounding comes first because the bands have whole-number edges: 499.6 would fall between 499
    // and 500, but becomes 500 and gets a collar of 80.
    const auto d = util::roundHalfEven(diameter);
    if (d >= 10 && d <= 499) return 60;
    if (d >= 500 && d <= 800) return 80;
    if (d >= 801 && d <= 3000) return 100;
    // Below 10 or above 3000 the length is 0, which takes the collar out of the area and the
    // volume.
    return 0;
}

// --- Non-standard panel ---

const ControlDecl kNControls[] = {
    edit(sEdit276, u"a, (угол врезки)", u"45", keys::size(sEdit271), {150, 4, 80, -1}),
    edit(sEdit271, u"D, мм", u"400", keys::size(sEdit272), {150, 31, 80, -1}),
    edit(sEdit272, u"d, мм", u"200", keys::zeroAllowed(sEdit275), {150, 58, 80, -1}),
    edit(sEdit275, u"H, мм", u"100", keys::zeroAllowed(sEdit277, sEdit273), {150, 85, 80, -1}),
    edit(sEdit277, u"L, мм", u"100", keys::size(sEdit273), {150, 112, 80, -1}),
    edit(sEdit273, u"Количество, шт.", u"1", keys::quantity(sComboBox213), {150, 139, 80, -1}),
    list(sComboBox213, u"Материал", kAdapterMaterialItems, 0, keys::material(sEdit274), {420, 4, 150, -1}),
    edit(sEdit274, u"Скидка, %", u"", keys::discount(sButton41), {420, 31, 80, -1}),
    list(sComboBox212, u"Соед. адаптера 1", kSpigotConnectionItems, kNoSpigotConnection, keys::listOnly(),
         {420, 58, 150, -1}),
    list(sComboBox211, u"Соед. врезки 2", kSpigotConnectionItems, kNoSpigotConnection, keys::listOnly(),
         {420, 85, 150, -1}),
    button(sButton41, u"Расчет", {420, 118, 100, -1}),
    hidden(list(sComboBox214, u"Вид изделия", kKindItems, 1, keys::listOnly(), {420, 150, 110, -1})),
    hidden(namedInMessages(u"Адаптер с длиной L", checkBox(sCheckBox21, u"", {540, 150, 20, -1}))),
    scaled(image(Image73, u"adkrvr45.gif", {580, 4, 150, 130})),
};

// These are the column numbers a saved row is read back from, so they must stay as they are. Lists
// are stored by item index rather than by text, which also fixes the order of their items. The
// branch connection (65) comes before the end connection (66).
constexpr SnapshotEntry kNEntries[] = {
    {55, Field::Text, sEdit271},
    {56, Field::Text, sEdit272},
    {57, Field::Text, sEdit275},
    {58, Field::Text, sEdit276},
    {59, Field::Checked, sCheckBox21},
    {60, Field::Text, sEdit277},
    {61, Field::Text, sEdit273, Mark::Quantity},
    {62, Field::ItemIndex, sComboBox214},
    {63, Field::ItemIndex, sComboBox213},
    {64, Field::Text, sEdit274, Mark::Discount},
    {65, Field::ItemIndex, sComboBox211},
    {66, Field::ItemIndex, sComboBox212},
};
// 67 continues directly from the last entry, so a new entry must not take 67 or 69.
const Snapshot kNSnapshot{kNEntries, {ZincList::Fittings, 67, 69}};

// --- Standard panel ---

const ControlDecl kControls[] = {
    edit(sEdit238, u"D, мм", u"200", keys::size(sEdit239), {150, 4, 80, -1}),
    edit(sEdit239, u"d, мм", u"100", keys::size(sEdit240), {150, 31, 80, -1}),
    edit(sEdit240, u"Количество, шт.", u"1", keys::quantity(sComboBox190), {150, 58, 80, -1}),
    list(sComboBox190, u"Материал", kStandardMaterialItems, 0, keys::material(sEdit241), {420, 4, 150, -1}),
    edit(sEdit241, u"Скидка, %", u"", keys::discount(sButton36), {150, 85, 80, -1}),
    list(sComboBox192, u"Вид соединения 1", kSpigotConnectionItems, kNoSpigotConnection, keys::listOnly(),
         {420, 31, 150, -1}),
    list(sComboBox191, u"Вид соединения врезки 2", kSpigotConnectionItems, kNoSpigotConnection,
         keys::listOnly(), {420, 58, 150, -1}),
    button(sButton36, u"Расчет", {420, 90, 100, -1}),
    hidden(button(Image68Refresh, u"", {540, 150, 20, -1})),
    scaled(image(Image68, u"adaptkr.gif", {580, 4, 150, 130})),
};

// The numbering starts at 55 as on the non-standard panel, but the meanings differ: 57 is the
// quantity here and the height H there. A row therefore has to be read with the snapshot of the
// calculator that wrote it.
constexpr SnapshotEntry kEntries[] = {
    {55, Field::Text, sEdit238},
    {56, Field::Text, sEdit239},
    {57, Field::Text, sEdit240, Mark::Quantity},
    {58, Field::ItemIndex, sComboBox190},
    {59, Field::Text, sEdit241, Mark::Discount},
    {60, Field::ItemIndex, sComboBox191},
    {61, Field::ItemIndex, sComboBox192},
};
// With two inputs fewer than columns 55 to 66 would need plus the three controls this panel lacks,
// the list ends at 61 and these columns follow from 62.
const Snapshot kSnapshot{kEntries, {ZincList::Fittings, 62, 64}};

// Named in the non-standard restore entry; it is the same button the L switch and the kind list
// click to refresh the sketches.
constexpr ButtonName kRefreshPictures[] = {ButtonName{u"sButton54"}};
// The click handler of this button runs showRoundAdapterEnd, which brings both the sketch and the
// list colour in line with the restored connection.
constexpr ButtonName kEndPicture[] = {Image68Refresh};

}  // namespace

// Both panels share one tab sheet, where sRadioButton25 and sRadioButton26 switch between them;
// the restore entries below name the same radio buttons.
const ProductTab kRoundAdapterTab{u"sTabSheet39", u"sPanel55", kControls};
const ProductTab kRoundAdapterNTab{u"sTabSheet39", u"sPanel60", kNControls};

// The product type is the same for both panels, so it cannot tell their rows apart; the product id
// can, 78 here and 79 for the non-standard panel.
const CalculatorDecl kRoundAdapter{.button = sButton36,
                                   .firstInput = sEdit238,
                                   .snapshot = &kSnapshot,
                                   .calculate = sButton36Click,
                                   .productId = u"78",
                                   .productType = code::RoundAdapterRoundBranch,
                                   .picture = u"adaptkr.gif",
                                   .form = {.prices = PlainForm::Gen}};
// The picture is the one for a slanted spigot; the calculation replaces it with adkrvr90.gif when
// the angle typed is 90.
const CalculatorDecl kRoundAdapterN{.button = sButton41,
                                    .firstInput = sEdit276,
                                    .snapshot = &kNSnapshot,
                                    .calculate = sButton41Click,
                                    .productId = u"79",
                                    .productType = code::RoundAdapterRoundBranch,
                                    .picture = u"adkrvr45.gif",
                                    .form = {.prices = PlainForm::Gen}};
const RestoreDecl kRoundAdapterRestore{.tab = &kRoundAdapterTab,
                                       .calculator = &kRoundAdapter,
                                       .panel = PanelChoice::Standard,
                                       .radio = u"sRadioButton25",
                                       .then = kEndPicture};
const RestoreDecl kRoundAdapterNRestore{.tab = &kRoundAdapterNTab,
                                        .calculator = &kRoundAdapterN,
                                        .panel = PanelChoice::NonStandard,
                                        .radio = u"sRadioButton26",
                                        .then = kRefreshPictures};

// Validates the input, prices the connections, then takes one of two routes: a plate without a
// spigot is priced as a square blank with plasma cutting, everything else by its developed area
// plus work and welding. Both routes end in the same main row.
void sButton41Click(Calculation& run)
{
    run.checkBan();
    bool complete = true;
    for (EditName e : {sEdit272, sEdit271, sEdit275, sEdit276}) complete = complete && !run.text(e).isEmpty();
    // The L switch disables this field when it is not ticked, so an empty length is missing input
    // only while the field is enabled.
    if (run[sEdit277].enabled()) complete = complete && !run.text(sEdit277).isEmpty();
    complete = complete && !run.text(sEdit273).isEmpty();
    for (ListName l : {sComboBox214, sComboBox213, sComboBox211, sComboBox212}) complete = complete && run.itemIndex(l) >= 0;
    // The table lookups below use the list indexes directly, so they rely on refuse not returning:
    // an index of -1 must not reach them.
    if (!complete) run.refuse(u"Введены не все данные!"_s);
    const bool plate = run.itemIndex(sComboBox214) == kPlate;
    const RoundConnection& branch = kSpigotConnections[run.itemIndex(sComboBox211)];
    const RoundConnection& end = kSpigotConnections[run.itemIndex(sComboBox212)];
    // The end connection belongs to the collar. A plate's name has no room for it either, as the
    // texts below leave out label1 for plates.
    if (plate && run.itemIndex(sComboBox212) != kNoSpigotConnection) {
        run.refuse(u"У Пластины Вид соединения 1 должен быть Без соединения."_s);
    }

    const double angle = run.number(sEdit276);
    checkGalvanisedPurchases(run);
    const double bigD = run.number(sEdit271), d = run.number(sEdit272);
    const int n = run.quantity();
    const double h = run.number(sEdit275);
    // The stainless and black-steel products of this panel carry no product coefficient.
    const double galvanisedK = run.priceCoefficients(bigD).galvanised;
    // Zero stands for no collar and removes its area, its work and its share of the volume, even
    // if the disabled field still holds a number.
    const double l = run.checked(sCheckBox21) ? run.number(sEdit277) : 0;
    const AdapterMaterial& m = kAdapterMaterials[run.itemIndex(sComboBox213)];
    const AdapterSheet s = adapterSheet(run, m, u"k"_s, u"n"_s, bigD, false);
    // These ranges can be switched off, so the formulas below must also cope with values outside
    // them.
    if (run.limitsOn()) {
        if (angle < 45 || angle > 90) run.refuse(u"Угол должен быть в пределах 45-90 градусов."_s);
        if (h > 0 && h < 50) run.refuse(u"Минимальная длина H = 50 мм."_s);
        // H = 0 means a face without a spigot, where d is the hole: 0 for none, otherwise at least
        // 5 mm. The material's own minimum diameter applies only when there is a height.
        if (h == 0) {
            if (d != 0 && d < 5) run.refuse(u"При Н = 0 мм, минимальный диаметр d = 0 мм или d = 5 мм."_s);
        } else {
            if (d < m.minimumD) run.refuse(u"Минимальный диаметр d = "_s + QString::number(m.minimumD) + u" мм."_s);
            if (d > 3000 || bigD > 3000) run.refuse(u"Максимальный диаметр d или D = 3000 мм."_s);
        }
        // The disc must reach 15 mm past the branch on each side: d = 200 needs D of at least 230.
        if (bigD < d + 30) run.refuse(u"Минимальный диаметр D = "_s + util::genText(d + 30) + u" мм."_s);
        if (run.checked(sCheckBox21) && l < 50) run.refuse(u"Минимальная длина L = 50 мм;"_s);
        checkConnections(run, branch, d, end, bigD);
    }
    // A spigot needs a hole to stand in: with the limits off a height without a diameter is a plain face.
    const bool spigot = h != 0 && d != 0;
    // Called with the limits off too, because the spigot area divides by the tangent of the angle,
    // which is 0 at 0°.
    if (spigot) refuseFlatSpigot(run, angle);

    // The refusals written out in this function all stand above this call, so rejected input does
    // not get as far as taking a row.
    run.takeTargetRow();
    const Connection branchAt{branch, run.text(sEdit272)};
    // Without a spigot the branch connection is dropped here, so a flange still chosen in its list
    // adds nothing. The final true lets flanges be charged for welding.
    const RoundEnds r = priceConnections(run, s, spigot ? &branchAt : nullptr, {end, run.text(sEdit271)},
                                         run.text(sEdit273), run.text(sEdit274), true);
    const QString& label1 = r.labels[0];
    const QString& label2 = r.labels[1];

    // Which seams are welded and what the face is cut from, by kind, spigot and hole.
    const bool seam = !s.thinFlag;
    // Thin sheet starts with no welded seams; its branch is flanged instead, under `extras`. The
    // cases below then switch off the seam of a part the product does not have.
    bool mainSeam = seam, branchSeam = seam, blank = false;
    // Tells plainPlateBase whether a hole is cut. An adapter with a hole does not set it, since it
    // is not priced as a blank.
    const bool hole = plate && h == 0 && d != 0;
    const QString aText = run.text(sEdit276), hText = run.text(sEdit275), lText = run.text(sEdit277);
    Row& row = run.mainRow();
    row.set(col::Size1, u"Ф"_s + run.text(sEdit271));
    if (d != 0) row.set(col::Size2, u"Ф"_s + run.text(sEdit272));
    if (plate) {
        mainSeam = false;
        // A plate with a height but no diameter also lands here and is named and priced as a plain
        // plate.
        if (!spigot) {
            blank = true;
            branchSeam = false;
            row.set(col::Name, d == 0 ? u"Пластина"_s : u"Пластина с отверстием"_s);
        } else {
            row.set(col::Name, u"Пластина с врезкой "_s + aText + u"° "_s + label2);
            row.set(col::Length, u"Hвр="_s + hText);
        }
    } else if (!spigot) {
        branchSeam = false;
        row.set(col::Name, (d == 0 ? u"Адаптер без отверстия "_s : u"Адаптер с отверстием "_s) + label1);
        row.set(col::Length, u"Lад="_s + lText);
    } else {
        row.set(col::Name, u"Адаптер с врезкой "_s + aText + u"° "_s + label1 + u'/' + label2);
        row.set(col::Length, u"Hвр="_s + hText + u" Lад="_s + lText);
    }
    row.set(col::Material, adapterMetalText(s.metal));
    row.set(col::Thickness, s.tt);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, s.metal)));
    row.set(col::PanelKind, u"n"_s);
    r.angles.write(row, false);

    const double dm = d / 1000, bigDm = bigD / 1000, hm = h / 1000, lm = l / 1000;
    // Disc, spigot and collar in m²; the hole is not subtracted. The spigot is 20 mm longer than
    // H, plus d / tan(angle) for the slant, which almost vanishes at 90°. For D 400, d 200, H 100,
    // L 100 at 45°: 0.1256 + 0.2011 + 0.1256, about 0.452.
    const double area = 3.14 * (bigDm / 2) * (bigDm / 2)
                        + (spigot ? 3.14 * dm * (hm + 0.02 + dm / std::tan(3.14 * angle / 180)) : 0) + 3.14 * bigDm * lm;
    const double waste = run.coefficients().WasteRoundFitting;
    const int labour = r.labour + run.labourCost(u"6"_s, bigD, area, s.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    const AdapterPrices p = adapterPrices(run, s, false, false);
    // Other metals get 1, so the coefficient looked up by D affects galvanised sheet alone.
    const double k = s.metal == Metal::Galvanised ? galvanisedK : 1;
    const double tax = run.coefficients().TaxPerM2 * area * n;
    const double density = sheetDensity(s.metal);
    double price = 0, cost = 0;
    if (blank) {
        // A plain plate is cut by plasma round the disc and the hole from a square blank.
        const double rate = gridPrice(run[set::plasmaCuttingPerMetre], s.tt, s.metal == Metal::Stainless ? 2 : 1);
        // The sheet is charged as the full D by D square, and the cut as both circumferences: for
        // D 400 and d 200 that is 0.16 m² and 0.6 * 3.14 = 1.884 m.
        const double base = plainPlateBase(p.purchase.pricePerKg, bigDm * bigDm, s.t, k, (bigDm + dm) * 3.14, rate,
                                           s.metal, hole);
        // The labour share is added after the retail factor, so it carries no markup; the other
        // route does the same.
        price = static_cast<double>(util::roundHalfEven(base * run.retail() + share.inPrice));
        cost = p.purchase.pricePerKg * bigDm * bigDm * 7.9 * s.t * n + share.inCost + tax;
    } else {
        const double wb = spigot ? p.branchWork : 0;
        // No collar means no collar work. Steel takes the branch work for it, which is 0 without a
        // spigot; the other metals take their own adapter work.
        const double wa = l == 0 ? 0 : s.metal == Metal::Steel ? wb : p.adapterWork;
        double weld = 0;
        // For galvanised sheet the whole sum stays 0, including the welding charge collected from
        // the connections.
        if (s.metal != Metal::Galvanised) {
            const double seamRate = gridPrice(run[set::weldingPerMetre], s.tt, s.metal == Metal::Stainless ? 2 : 1);
            // Each seam counts 3.14 times diameter plus length: with D 400 and L 100 the main one
            // is 1.57 times the rate, with d 200 and H 100 the branch one is 0.942 times.
            weld = r.weldingCharge + 3.14 * seamRate * (mainSeam ? 1 : 0) * (bigDm + lm)
                   + 3.14 * seamRate * (branchSeam ? 1 : 0) * (dm + hm);
        }
        const double extras =
            r.flangingCharge + run.number(set::roundFlangingPerMetre) * 3.14 * dm * (s.thinFlag ? 1 : 0);
        // The non-standard coefficient and k multiply the sheet term alone; work, seals, flanging
        // and welding are added unscaled. The base is rounded to a whole number before the retail
        // factor, so moving the rounding would change prices.
        const double base = static_cast<double>(
            util::roundHalfEven(area * p.perM2 * run.number(set::nonStandardCoefficient) * k
                                + wb * run.smallDiameterWork(d) + wa + r.sealPrice + extras + weld));
        // Flanges join after the retail factor, while seals are already inside the base and are
        // marked up with it.
        price = static_cast<double>(util::roundHalfEven(base * run.retail() + r.flangePrice + share.inPrice));
        // The sheet term here covers all n pieces, whereas the one in the price is for a single
        // piece.
        cost = p.purchase.pricePerKg * area * n * waste * density * s.t + r.flangeCost + r.sealCost + share.inCost + tax;
    }
    // Without a purchase the code column is left unset here.
    if (p.purchase.found) row.set(col::MaterialCode, p.purchase.materialCode);
    // The volume is a D by D box, with D * sin(90° - angle) added to the height for the slant;
    // 0.0175 turns degrees into radians. The area example above gives about 0.077 m³ per piece.
    // The picture compares the typed text, so "90.0" gets the 45° one.
    Figures f{.area = area,
              .waste = waste,
              .thickness = s.t,
              .density = density,
              .extraWeight = r.flangeWeight,
              .volume = n * bigDm * bigDm * (bigDm * std::sin((90 - angle) * 0.0175) + lm + hm),
              .price = price,
              .cost = cost,
              .labour = labour,
              .picture = aText == u"90"_s ? u"adkrvr90.gif"_s : u"adkrvr45.gif"_s};
    // The sheet really used by a blank is the square, while `area` stays that of the round disc.
    if (blank) f.actualArea = bigDm * bigDm * n * waste;
    run.writeMainRow(f);
}

// A shorter run than the non-standard one: both connections are always present, there is no angle
// or plate, and no welding is charged. Lengths come from the diameters instead of from input.
void sButton36Click(Calculation& run)
{
    run.checkBan();
    bool complete = !run.text(sEdit238).isEmpty() && !run.text(sEdit239).isEmpty() && !run.text(sEdit240).isEmpty();
    for (ListName l : {sComboBox190, sComboBox191, sComboBox192}) complete = complete && run.itemIndex(l) >= 0;
    // The order matters: `complete` is tested first, so an unselected list (-1) does not index the
    // table.
    if (!complete || kStandardMaterials[run.itemIndex(sComboBox190)].separator) run.refuse(u"Введены не все данные!"_s);

    checkGalvanisedPurchases(run);
    const double bigD = run.number(sEdit238), d = run.number(sEdit239);
    const int n = run.quantity();
    const auto k = run.priceCoefficients(bigD);
    const AdapterMaterial& m = kStandardMaterials[run.itemIndex(sComboBox190)];
    const RoundConnection& branch = kSpigotConnections[run.itemIndex(sComboBox191)];
    const RoundConnection& end = kSpigotConnections[run.itemIndex(sComboBox192)];
    const AdapterSheet s = adapterSheet(run, m, u"k"_s, u"s"_s, bigD, true);
    if (run.limitsOn()) {
        if (bigD < d + 30) run.refuse(u"Минимальный диаметр D = "_s + util::genText(d + 30) + u" мм."_s);
        checkConnections(run, branch, d, end, bigD);
    }

    run.takeTargetRow();
    const Connection branchAt{branch, run.text(sEdit239)};
    // The branch is passed unconditionally, and false keeps the flange welding rate at 0.
    const RoundEnds r = priceConnections(run, s, &branchAt, {end, run.text(sEdit238)}, run.text(sEdit240),
                                         run.text(sEdit241), false);
    // The collar goes by D and the spigot by d, both in mm: D = 200 gives a collar of 60.
    const double l = standardCollar(bigD), h = standardSpigotHeight(d);
    Row& row = run.mainRow();
    row.set(col::Name, u"Адаптер с врезкой 90° "_s + r.labels[0] + u'/' + r.labels[1]);
    row.set(col::Length, u"Нвр="_s + util::genText(h) + u" Lад="_s + util::genText(l));
    row.set(col::Size1, u"Ф"_s + run.text(sEdit238));
    row.set(col::Size2, u"Ф"_s + run.text(sEdit239));
    row.set(col::Material, adapterMetalText(s.metal));
    row.set(col::Thickness, s.tt);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RoundFitting, s.metal)));
    r.angles.write(row, false);

    const double dm = d / 1000, bigDm = bigD / 1000;
    // Plain cylinders, without the slant and the extra 20 mm of the non-standard spigot. At D =
    // 200 the disc is 0.0314 m² and the collar 0.0377 m².
    const double area = 3.14 * (bigDm / 2) * (bigDm / 2) + 3.14 * dm * (h / 1000) + 3.14 * bigDm * (l / 1000);
    const double waste = run.coefficients().WasteRoundFitting;
    const int labour = r.labour + run.labourCost(u"6"_s, bigD, area, s.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    const AdapterPrices p = adapterPrices(run, s, false, true);
    const double density = sheetDensity(s.metal);
    // The flanging of one branch circumference comes with every adapter.
    const double extras = r.flangingCharge + run.number(set::roundFlangingPerMetre) * 3.14 * dm;
    // Unlike on the other panel, the coefficient is looked up for the metal in hand, whichever it
    // is, and there is no non-standard factor. The rounding and the places of seals, flanges and
    // labour are the same.
    const double base = static_cast<double>(util::roundHalfEven(area * p.perM2 * k.of(s.metal)
                                                                + p.branchWork * run.smallDiameterWork(d) + p.adapterWork
                                                                + r.sealPrice + extras));
    const double price = static_cast<double>(util::roundHalfEven(base * run.retail() + r.flangePrice + share.inPrice));
    const double cost = p.purchase.pricePerKg * area * n * waste * density * s.t + r.flangeCost + r.sealCost
                        + share.inCost + run.coefficients().TaxPerM2 * area * n;
    if (p.purchase.found) row.set(col::MaterialCode, p.purchase.materialCode);
    // No picture is given here, in contrast to the non-standard row, where it depends on the
    // angle.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = s.t,
                      .density = density,
                      .extraWeight = r.flangeWeight,
                      .volume = bigDm * bigDm * (h / 1000 + l / 1000) * n,
                      .price = price,
                      .cost = cost,
                      .labour = labour});
}

}  // namespace calc::adapters
