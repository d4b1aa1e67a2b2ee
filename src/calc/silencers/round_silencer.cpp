// The round silencer `sTabSheet35` "Шумоглушитель круглый": a casing D1 x L closed by two caps, each
// with a spigot D, lined inside with welded mesh, glass fabric and insulation. The casing, the caps,
// the spigots and the flanges are priced by their own calculators and summed into the main row.
#include "calc/branchins/branchins.h"
#include "calc/common/accessory_rows.h"
#include "calc/common/calculators.h"
#include "calc/common/connections.h"
#include "calc/common/settings_controls.h"
#include "calc/common/zinc_thickness.h"
#include "calc/ducts/ducts.h"
#include "calc/flanges/flanges.h"
#include "calc/silencers/controls.h"
#include "calc/silencers/lining_rows.h"
#include "calc/silencers/silencers.h"
#include "util/numbers.h"

#include <array>

using namespace Qt::StringLiterals;

namespace calc::silencers {

namespace col = estimate::col;

namespace {

using R = RoundEnd;
using L = FlangeLimit;
// Both ends of the silencer: the flange items carry the round flange's material item and limits.
const RoundConnection kEnds[21] = {
    {u"Без соединения", R::None, -1, L::None, {}, u"-"},
    {u"Звездочка", R::Star, -1, L::None, {}, u"зв."},
    {u"Флан.(по умолчанию)", R::Flange},
    {u"Флан.(Полоса 30х4)", R::Flange, 0},
    {u"Флан.(Полоса 40х4)", R::Flange, 1},
    {u"Флан.(Сталь 2 мм)", R::Flange, 2, L::Sheet, set::flangeMaxDiameterSteel2},
    {u"Флан.(Сталь 3 мм)", R::Flange, 3, L::Sheet, set::flangeMaxDiameterSteel3},
    {u"Флан.(Нерж. 2 мм)", R::Flange, 4, L::Sheet, set::flangeMaxDiameterStainless2},
    {u"Флан.(Оцин. 2 мм)", R::Flange, 5, L::Sheet, set::flangeMaxDiameterGalvanised2},
    {u"Рез. уплотнитель", R::Seal, -1, L::None, {}, u"упл."},
    {u"Флан.(Оцин. 1 мм)", R::Flange, 6, L::Sheet, set::flangeMaxDiameterGalvanised1, u"ф(о1)"},
    {u"Флан.(Сталь 4 мм)", R::Flange, 7, L::Sheet, set::flangeMaxDiameterSteel4},
    {u"Флан.(Сталь 5 мм)", R::Flange, 8, L::Sheet, set::flangeMaxDiameterSteel5},
    {u"Флан.(Сталь 2,5 мм)", R::Flange, 9, L::Sheet, set::flangeMaxDiameterSteel2_5},
    {u"Флан.(Нерж. 1 мм)", R::Flange, 10, L::Sheet, set::flangeMaxDiameterStainless1},
    {u"Флан.(Нерж. 3 мм)", R::Flange, 11, L::Sheet, set::flangeMaxDiameterStainless3},
    {u"Флан.(Нерж. 1,2 мм)", R::Flange, 12, L::Sheet, set::flangeMaxDiameterStainless1_2},
    {u"Флан.(Уголок 32x32)", R::Flange, 13, L::Angle},
    {u"Флан.(Уголок 40x40)", R::Flange, 14, L::Angle},
    {u"Флан.(Уголок 45x45)", R::Flange, 15, L::Angle},
    {u"Флан.(Уголок 25x25)", R::Flange, 16, L::Angle},
};
// Both connection lists take their texts from here in the order of kEnds, so the chosen item index
// is also the index into kEnds. sButton34Click looks the connection up that way.
const std::array<const char16_t*, 21> kEndItems = itemTexts(kEnds);

// The index matters: sButton34Click takes 1 as stainless, and the same index goes to the casing,
// cap and spigot calculators as their material.
constexpr const char16_t* kMaterials[] = {u"Оцинковка", u"Нержавейка"};
// Feeds only the hidden list sComboBox182, whose preset index 4 is "160". The calculation reads D
// from sEdit582, so a diameter outside this list can be entered.
constexpr const char16_t* kDiameters[] = {u"100", u"125", u"140", u"150", u"160", u"180", u"200", u"225",
                                          u"250", u"280", u"300", u"315", u"355", u"400", u"450", u"500",
                                          u"560", u"630", u"710", u"800", u"900", u"1000", u"1120", u"1250"};

constexpr int kLeft = 450;
const ControlDecl kControls[] = {
    image(Image52, u"shumkr.jpg", {10, 16, 300, 170}),
    edit(sEdit582, u"D, мм", u"100", {Keys::Digits, {sEdit583, sEdit584}}, {kLeft, 4, 100, -1}),
    namedInMessages(u"D1, мм", checkBox(sCheckBox52, u"", {kLeft + 110, 32, 20, -1})),
    disabled(edit(sEdit583, u"D1, мм", u"200", {Keys::Digits, {sEdit584}}, {kLeft, 30, 100, -1})),
    edit(sEdit584, u"L, мм", u"600", {Keys::Digits, {sEdit221}}, {kLeft, 56, 100, -1}),
    edit(sEdit221, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox184, sEdit222}}, {kLeft, 82, 100, -1}),
    list(sComboBox184, u"Материал", kMaterials, 0, {Keys::List, {sEdit222, sButton34}}, {kLeft, 108, 100, -1}),
    edit(sEdit222, u"Скидка, %", u"", {Keys::Discount, {sButton34}}, {kLeft, 134, 100, -1}),
    list(sComboBox186, u"Тип соединения 1", kEndItems, 0, {Keys::Locked, {}}, {kLeft, 160, 160, -1}),
    list(sComboBox185, u"Тип соединения 2", kEndItems, 0, {Keys::Locked, {}}, {kLeft, 186, 160, -1}),
    button(sButton34, u"Расчет", {kLeft, 216, 115, 30}),
    hidden(list(sComboBox182, u"D, мм", kDiameters, 4, {Keys::List, {sEdit221}}, {})),
    hidden(label(sLabel824, u"D, мм", {})),
    hidden(label(sLabel825, u"L, мм", {})),
};

// The material and both connections are kept as item indexes, not as texts. Reordering kMaterials
// or kEnds would therefore change what an already stored snapshot selects; new items belong at the
// end.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {67, Field::Text, sEdit582},       {68, Field::Checked, sCheckBox52},
    {69, Field::Text, sEdit583},       {70, Field::Text, sEdit584},
    {57, Field::Text, sEdit221, Mark::Quantity},
    {58, Field::ItemIndex, sComboBox184},
    {59, Field::ItemIndex, sComboBox186},
    {60, Field::ItemIndex, sComboBox185},
    {61, Field::Text, sEdit222, Mark::Discount},
};

// The work price of one silencer by its material and D.
double workPrice(const Calculation& run, bool stainless, int d)
{
    // Stays 0 for a galvanised D outside 1 to 9000. D is a whole number, so the bands 1 to 629,
    // 630 to 999 and 1000 to 9000 leave no gap between them.
    double w = 0;
    if (stainless) w = run.number(set::roundFittingWork0_9To1);
    else if (d >= 1 && d <= 629) w = run.number(set::roundFittingWork0_45To0_5);
    else if (d >= 630 && d <= 999) w = run.number(set::roundFittingWork0_6To0_7);
    else if (d >= 1000 && d <= 9000) w = run.number(set::roundFittingWork0_9To1);
    // A second charge on top of the first, not another branch, and it applies to both materials.
    // Galvanised D 200 pays the 0_45To0_5 rate twice, D 500 pays it once, and stainless D 200 pays
    // the 0_9To1 rate plus this one.
    if (d >= 1 && d <= 390) w += run.number(set::roundFittingWork0_45To0_5);
    return w;
}

// What the main row sums from the rows of its group.
struct Sums {
    // These totals cover the whole quantity, so sButton34Click divides by n where it needs a
    // figure for one silencer. The areas and the net weight come only from the casing, caps and
    // spigots; the lining, flanges and seals add to price and cost.
    double area = 0, actualArea = 0, price = 0, cost = 0, volume = 0, weight = 0, grossWeight = 0;
    std::array<double, 4> angles = {};  // columns 51 to 54
    int labour = 0;                     // per silencer
};

}  // namespace

const ProductTab kRoundSilencerTab{u"sTabSheet35", u"sPanel53", kControls};
const Snapshot kRoundSilencerSnapshot{kSnapshotEntries, {ZincList::Fittings, 62, 64}};
const CalculatorDecl kRoundSilencer{
    .button = sButton34,
    .firstInput = sEdit582,
    .snapshot = &kRoundSilencerSnapshot,
    .calculate = sButton34Click,
    .productId = u"75",
    .productType = 10050,
    .picture = u"shumkr.jpg",
    .fitLast = 29,
    .finish = hideZincSwitch,
};
const RestoreDecl kRoundSilencerRestore{.tab = &kRoundSilencerTab, .calculator = &kRoundSilencer};

void sCheckBox52Click(forms::Form& w)
{
    // Only switches the field on or off and leaves its text alone. While the box is unticked, the
    // next calculation replaces that text with D + 100.
    sEdit583.in(w).setEnabled(sCheckBox52.in(w).checked());
}

// Goes through the button, so the inputs pass the same checks as a user's. The three fields and
// the ticked box keep their new state afterwards; quantity, material, discount and connections are
// used as found.
void pressRoundSilencer(forms::Form& w, const QString& diameter, const QString& casing, const QString& length)
{
    sEdit582.in(w).setText(diameter);
    // Without the tick sButton34Click would overwrite the casing diameter given here with D + 100.
    sCheckBox52.in(w).setChecked(true);
    sEdit583.in(w).setText(casing);
    sEdit584.in(w).setText(length);
    sButton34.in(w).click();
}

// Checks the inputs, then appends the lining, casing, cap, spigot and connection rows while adding
// their totals into Sums, and fills the main row last because its price, areas and weights are
// derived from those sums.
void sButton34Click(Calculation& run)
{
    run.checkBan();
    const int material = run.itemIndex(sComboBox184);
    const std::array<int, 2> items = {run.itemIndex(sComboBox186), run.itemIndex(sComboBox185)};
    const bool casingTyped = run.checked(sCheckBox52);
    // An index below 0 means nothing is selected. The code further down relies on refuse not
    // returning: the item indexes go straight into kEnds, and the mesh pointer is dereferenced
    // after its own check.
    if (run.text(sEdit221).isEmpty() || run.text(sEdit582).isEmpty() || run.text(sEdit584).isEmpty() || material < 0
        || items[0] < 0 || items[1] < 0 || (casingTyped && run.text(sEdit583).isEmpty())) {
        run.refuse(u"Не все данные."_s);
    }
    // The manual zinc thickness never applies to the silencer nor to its parts.
    run[set::manualZincThickness].setChecked(false);
    const double length = run.number(sEdit584);
    // The rounded D serves the limits and formulas, while the row texts and the spigot, flange and
    // seal calculations receive D as typed.
    const int d = util::roundedInt(run.number(sEdit582));
    // The default is written into the field before D1 is read back from it, so the user sees the
    // value used: D 100 gives D1 200. It always satisfies the D + 50 minimum below.
    if (!casingTyped) run[sEdit583].setText(util::genText(d + 100));
    const int d1 = util::roundedInt(run.number(sEdit583));
    const bool stainless = material == 1;
    // The coefficient is picked by D, not D1, and later multiplies the summed price of the parts
    // but not the work price or the labour share.
    const double k = stainless ? run.priceCoefficients(d).stainless : run.priceCoefficients(d).galvanised;
    const std::array<const RoundConnection*, 2> ends = {&kEnds[items[0]], &kEnds[items[1]]};
    if (run.limitsOn()) {
        if (d > 8000) run.refuse(u"Максимальный диаметр D 8000 мм."_s);
        if (d < 50) run.refuse(u"Минимальный диаметр D 50 мм."_s);
        if (length < 100) run.refuse(u"Минимальный размер L 100 мм."_s);
        if (length > 6000) run.refuse(u"Максимальный размер L 6000 мм."_s);
        // D 200 needs a D1 of at least 250. Together with the 3000 mm ceiling on D1 this keeps D
        // at 2950 or less whenever limits are on, although D alone is allowed up to 8000.
        if (d1 < d + 50) run.refuse(u"Минимальный диаметр D1 "_s + util::genText(d + 50) + u" мм."_s);
        // The casing and the caps are made up to 3000 mm.
        if (d1 > 3000) run.refuse(u"Максимальный диаметр D1 3000 мм."_s);
        // The connections are checked against D because they sit on the spigots, not on the
        // casing.
        for (int end = 0; end < 2; ++end) checkRoundConnection(run, *ends[end], end + 1, d);
    }
    run.takeTargetRow();

    const QString& quantity = run.text(sEdit221);
    const QString& discount = run.text(sEdit222);
    const QString& diameter = run.text(sEdit582);
    const int n = run.quantity();
    const double r = run.retail();
    Sums s;

    // The lining: mesh and glass fabric round the spigot's diameter, insulation also round the casing
    // from 400 mm.
    const MeshGrade* mesh = meshGrade(d);
    // This check runs even with the limits switched off, since the mesh row below cannot be built
    // without a grade.
    if (!mesh) run.refuse(u"Для таких размеров изделия нет материала или толщины металла. Проверьте размеры."_s);
    // Square metres for one silencer, as the quantity is passed to addLiningRow separately. D 200
    // and L 600 give 0.2 * 3.14 * 0.6 = 0.3768.
    const double face = d / 1000.0 * 3.14 * length / 1000;
    // The casing's circumference always counts; the spigot diameter's is added only for D from 400
    // to 9000. With L 600, D 200 and D1 300 give 0.3 * 3.14 * 0.6 = 0.5652, while D 400 and D1 500
    // give 0.9 * 3.14 * 0.6 = 1.6956.
    const double insulated = ((d >= 400 && d <= 9000 ? 1 : 0) * d / 1000.0 + d1 / 1000.0) * 3.14 * length / 1000;
    const Row& meshRow = addLiningRow(run,
                                      {u"Сетка сварная"_s, u"10x10"_s, u"Оцин."_s, util::genText(mesh->wire), face,
                                       mesh->price, mesh->cost, mesh->kgPerM2, estimate::material::WeldedMesh,
                                       QString::fromUtf16(mesh->code), true},
                                      quantity, discount, r);
    // The mesh is the only lining with a weight, since fabric and insulation are passed 0 kg per
    // square metre. It counts towards the gross weight but not the net weight.
    s.grossWeight += meshRow.number(col::TotalWeight);
    const Row& fabric =
        addLiningRow(run,
                       {u"Стеклоткань"_s, u"Ф"_s + diameter, u"Стеклоткань"_s, u"1"_s, face, set::glassClothPerM2,
                        set::glassClothPurchasePerM2, 0, estimate::material::Insulation, u"10100101"_s, true},
                       quantity, discount, r);
    const Row& insulation =
        addLiningRow(run,
                       {u"Утеплитель"_s, u"Ф"_s + diameter, u"Knauf"_s, u"50"_s, insulated, set::knaufPerM2,
                        set::knaufPurchasePerM2, 0, estimate::material::Insulation, u"11100111"_s, true},
                       quantity, discount, r);
    // The mesh and fabric rows are read here after further rows were added, so references returned
    // by addLiningRow must stay valid while the estimate grows.
    for (const Row* row : {&meshRow, &fabric, &insulation}) {
        s.price += row->number(col::TotalPrice);
        s.cost += row->number(col::Cost);
    }

    // The casing, the two caps and the two spigots, by their own calculators.
    const Row& casing = ducts::runSeamDuct(
        run, {util::genText(d1), util::genText(length), quantity, material, discount, {0, 0}}, {u"sComboBox183"_s, 1});
    // The main row shows the casing's sheet thickness as that of the whole silencer.
    const double thickness = casing.number(col::Thickness);
    for (const Row* row : {&casing}) {
        s.area += row->number(col::AreaTotal);
        s.actualArea += row->number(col::AreaActual);
        s.price += row->number(col::TotalPrice);
        s.cost += row->number(col::Cost);
        s.volume += row->number(col::Volume);
        s.weight += row->number(col::NetWeight);
        s.grossWeight += row->number(col::TotalWeight);
    }
    // Two caps per silencer, made to the casing's diameter: 3 silencers need 6 caps. They
    // contribute no volume to the sums.
    const Row& caps = ducts::runRoundCap(run, {QString::number(d1), QString::number(2 * n), material, discount, 0},
                                         {u"TolUVoz"_s, 4});
    s.area += caps.number(col::AreaTotal);
    s.actualArea += caps.number(col::AreaActual);
    s.price += caps.number(col::TotalPrice);
    s.cost += caps.number(col::Cost);
    s.weight += caps.number(col::NetWeight);
    s.grossWeight += caps.number(col::TotalWeight);
    // The spigots are flanged ("Отбортовка") where they meet the connection, whatever the branch-in's tab holds.
    const branchins::BranchInRow spigots = branchins::runRoundBranchIn(
        run, {.diameter = diameter, .quantity = QString::number(2 * n), .material = material, .discount = discount,
              .connection1 = 0, .connection2 = 0});
    // These totals already cover all 2 * n spigots, so they are added without multiplying.
    s.area += spigots.areaTotal;
    s.actualArea += spigots.areaActual;
    s.price += spigots.totalPrice;
    s.cost += spigots.cost;
    s.volume += spigots.volume;
    s.weight += spigots.netWeight;
    s.grossWeight += spigots.totalWeight;

    // The two connections.
    std::array<QString, 2> labels = {u"-"_s, u"-"_s};
    for (int end = 0; end < 2; ++end) {
        const RoundConnection& c = *ends[end];
        if (c.label && c.end != R::Flange) labels[end] = QString::fromUtf16(c.label);
        if (c.end == R::Flange) {
            const FlangeRow f = flanges::runRoundFlange(
                run, {.diameter = diameter, .quantity = quantity, .material = c.flangeMaterial, .discount = discount},
                {u"TolUVoz"_s, 3});
            // The connection's own label wins over the one the flange calculator offers, and "-"
            // remains if neither exists. A star at one end and a seal at the other give the name
            // "Шумоглушитель зв./упл.".
            if (c.label) labels[end] = QString::fromUtf16(c.label);
            else if (f.roundLabel) labels[end] = *f.roundLabel;
            // A column of 0 means the flange uses no angle. Otherwise it must be 51 to 54, as it
            // selects the slot: column 52 goes to slot 1. Two flanges of the same angle add up in
            // one slot.
            if (f.angleColumn) s.angles[f.angleColumn - 51] += f.angleMetres;
            s.labour += f.labourPerPiece;
            s.price += f.totalPrice;
            s.cost += f.cost;
            s.grossWeight += f.weight;
        } else if (c.end == R::Seal) {
            const SealPrice seal = AddRubberSealLine(run, diameter, quantity, discount);
            s.labour += seal.labourPerPiece;
            // The seal reports a price per unit, unlike the flange's total, so it is multiplied by
            // n to match the other sums.
            s.price += seal.unitPrice * n;
            s.cost += seal.cost;
        }
    }

    Row& row = run.mainRow();
    row.set(col::Name, u"Шумоглушитель "_s + labels[0] + u"/"_s + labels[1]);
    row.set(col::Size1, u"Ф"_s + diameter);
    row.set(col::Size2, u"Ф"_s + QString::number(d1));
    row.set(col::Material, stainless ? u"Нерж."_s : u"Оцин."_s);
    row.setGen(col::Thickness, thickness);
    row.set(col::Length, run.text(sEdit584));
    const double angles = s.angles[0] + s.angles[1] + s.angles[2] + s.angles[3];
    if (angles != 0) row.setFixed(col::FlangeAngleMetres, angles, 4, 2);
    for (int i = 0; i < 4; ++i) {
        // Slot i goes back to column 51 + i, the reverse of the mapping used when the flanges were
        // summed. Zero metres are not written.
        if (s.angles[i] != 0) row.setFixed(51 + i, s.angles[i], 4, 2);
    }
    const double labourFactor = stainless ? run.number(set::stainlessPayrollCoefficient) : 1;
    // Labour is counted for one silencer, hence the area divided by n. It is added to the flange
    // and seal labour collected above, and the stainless factor applies only to this part.
    s.labour += run.labourCost(u"9"_s, d1, s.area / n, labourFactor);
    const LabourShare share = run.labourShare(s.labour, n);
    const double work = workPrice(run, stainless, d);
    // The price of one silencer. With a parts total of 1000, n 2, k 1.2 and work 150 it is 1000 /
    // 2 * 1.2 + 150 = 750. The labour share is added after rounding, so it is neither rounded here
    // nor multiplied by k.
    const double price =
        static_cast<double>(util::roundHalfEven(s.price / n * k + work)) + share.inPrice;
    run.writeMainRow({.area = s.area / n, .volume = s.volume, .price = price, .cost = share.inCost + s.cost,
                      .labour = s.labour});
    // The areas, the cost and the weights are those of the parts, as they were summed.
    row.setFixed(col::AreaOne, s.area / n, 8, 3);
    // Multiplies the area as already written in the row, so the total agrees with the shown area
    // of one silencer times n.
    row.setFixed(col::AreaTotal, row.number(col::AreaOne) * n, 8, 3);
    row.setGen(col::AreaActual, s.actualArea);
    row.setGen(col::Cost, share.inCost + s.cost);
    // Both ratios read cells back from the row, so they must follow the lines that set the total
    // area and the cost.
    row.setFixed(col::PerSquareMetre, ratio(row.number(col::DiscountedTotal), row.number(col::AreaTotal)), 8, 2);
    row.setFixed(col::Coefficient, ratio(row.number(col::DiscountedTotal), row.number(col::Cost)), 3, 2);
    row.setFixed(col::Volume, s.volume, 8, 3);
    row.setGen(col::NetWeight, s.weight);
    // The waste coefficient applies to the net weight of the casing, caps and spigots; mesh and
    // flange weights appear only in the total weight below.
    row.setGen(col::ActualWeight, s.weight * run.coefficients().WasteRoundFitting);
    row.setGen(col::TotalWeight, s.grossWeight);
    row.set(col::MaterialClass, u"9995"_s);
    row.set(col::MaterialCode, u"99999999"_s);
}

}  // namespace calc::silencers
