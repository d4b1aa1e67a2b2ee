// The round duct tab `TabSheet5` "Воздуховод круглый" with its two makes chosen by radio buttons, and
// the straight-seam duct of its panel `sPanel1`: a rolled sheet with a longitudinal seam, of any
// diameter up to 3000 mm and length up to 10000 mm, with a connection at each end. It also prices the
// shells of insulated ducts and the casing of the round silencer for those products.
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
#include "forms/number_keys.h"
#include "settings/input_filters.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::ducts {

namespace col = estimate::col;

namespace {

// How the sheet is priced: galvanised and black steel with a work price per duct, stainless without
// one, the thick black steel with a welded seam along the duct.
enum class Pricing { Galvanised, Stainless, WeldedSteel, Steel };
// Where the star, the seal and the flanged edge can be made: always, never, or up to 1 mm of sheet
// (the automatic stainless, whose flanges are flanged only below 1 mm).
enum class Thin { Yes, No, UpTo1mm };

struct SeamMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;  // 0: by the diameter
    Pricing pricing;
    Thin thin;
};
constexpr SeamMaterial kMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, Pricing::Galvanised, Thin::Yes},
    {u"Нерж.(Авто.)", Metal::Stainless, 0, Pricing::Stainless, Thin::UpTo1mm},
    {u"Сталь 2 мм", Metal::Steel, 2, Pricing::WeldedSteel, Thin::No},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, Pricing::Steel, Thin::Yes},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7, Pricing::Steel, Thin::Yes},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, Pricing::Steel, Thin::Yes},
    {u"Сталь 1 мм", Metal::Steel, 1, Pricing::WeldedSteel, Thin::Yes},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5, Pricing::WeldedSteel, Thin::No},
    {u"Сталь 3 мм", Metal::Steel, 3, Pricing::WeldedSteel, Thin::No},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, Pricing::Stainless, Thin::Yes},
    {u"Нерж. 1 мм", Metal::Stainless, 1, Pricing::Stainless, Thin::Yes},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, Pricing::Stainless, Thin::No},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, Pricing::Stainless, Thin::No},
    {u"Нерж. 2 мм ", Metal::Stainless, 2, Pricing::Stainless, Thin::No},
    {u"Нерж. 3 мм ", Metal::Stainless, 3, Pricing::Stainless, Thin::No},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, Pricing::Stainless, Thin::Yes},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, Pricing::WeldedSteel, Thin::No},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);

constexpr ControlDecl kControls[] = {
    edit(Edit1, u"Диаметр воздуховода", u"100", {Keys::Size, {Edit5}}, {145, 10, 90, -1}),
    edit(Edit5, u"Длина, мм", u"1250", {Keys::Size, {sEdit95}}, {145, 40, 90, -1}),
    edit(sEdit95, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox2}}, {145, 70, 90, -1}),
    list(ComboBox2, u"Материал", kMaterialItems, 0, {Keys::List, {Edit2, BitBtn1}}, {145, 100, 140, -1}),
    edit(Edit2, u"Скидка, %", u"", {Keys::Discount, {BitBtn1}}, {145, 130, 90, -1}),
    button(BitBtn1, u"Расчет", {145, 165, 100, -1}),
    list(sComboBox13, u"Тип соединения 1", kRoundDuctConnectionItems, 0, {Keys::List, {}}, {380, 10, 150, -1}),
    list(sComboBox14, u"Тип соединения 2", kRoundDuctConnectionItems, 0, {Keys::List, {}}, {380, 40, 150, -1}),
    hidden(label(Label7, u"Воздуховод прямошовный", {})),
    image(Image34, u"vozkrprshow.jpg", {300, 75, 250, 150}),
};

constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, Edit1},
    {67, Field::Text, Edit5},
    {57, Field::Text, sEdit95, Mark::Quantity},
    {58, Field::ItemIndex, ComboBox2},
    {59, Field::Text, Edit2, Mark::DuctDiscount},
    {60, Field::ItemIndex, sComboBox13},
    {61, Field::ItemIndex, sComboBox14},
};

// The insulated duct runs it for its inner (1) and outer (2) shell, the round silencer for its casing.
constexpr CallMode kCallModes[] = {{u"TolUVoz", 1}, {u"TolUVoz", 2}, {u"sComboBox183", 1}};

// The length in metres as priced. Older rows keep the length in metres only.
constexpr ComputedColumn kMetres{56};
constexpr ComputedColumn kComputed[] = {kMetres};
constexpr RestoreOverride kRestoreOverrides[] = {{67, RestoreRule::MetresWhenEmpty, nullptr, 56}};

// The radio buttons that choose the make, on a strip of their own beside the two panels.
constexpr const char16_t* kRadioPanel = u"RoundDuctMakes";

// The sheet's prices of the thickness text: per m2 and the work per duct (not for stainless), the
// welding per metre of seam (welded steel), and the purchase.
struct SheetPrice {
    double perM2 = 0;
    double work = 0;
    double weldRate = 0;
    Purchase purchase;
};
SheetPrice sheetPrice(const Calculation& run, Pricing pricing, const QString& tt)
{
    SheetPrice p;
    switch (pricing) {
    case Pricing::Galvanised:
        p.perM2 = gridPrice(run[set::roundSeamDuctPrices], tt, 1);
        p.work = gridPrice(run[set::roundSeamDuctPrices], tt, 2);
        p.purchase = purchaseRow(run, set::galvanisedSheetPurchase, tt);
        break;
    case Pricing::Stainless:
        p.perM2 = gridPrice(run[set::stainlessDuctPrices], tt, 1);
        p.purchase = purchaseRow(run, set::stainlessSheetPurchase, tt);
        break;
    case Pricing::WeldedSteel: p.weldRate = gridPrice(run[set::weldingPerMetre], tt, 1); [[fallthrough]];
    case Pricing::Steel:
        p.perM2 = gridPrice(run[set::steelDuctPrices], tt, 1);
        p.work = gridPrice(run[set::steelDuctPrices], tt, 2);
        p.purchase = purchaseRow(run, set::steelSheetPurchase, tt);
        break;
    }
    return p;
}

// Reads the order into the panel's inputs, as the silencer and the insulated duct fill them.
void fill(const Calculation& caller, const RoundDuctOrder& order)
{
    caller[Edit1].setText(order.diameter);
    caller[Edit5].setText(order.length);
    caller[sEdit95].setText(order.quantity);
    caller[ComboBox2].setItemIndex(order.material);
    caller[Edit2].setText(order.discount);
    caller[sComboBox13].setItemIndex(order.ends[0]);
    caller[sComboBox14].setItemIndex(order.ends[1]);
}

}  // namespace

const ProductTab kSeamDuctTab{u"TabSheet5", u"sPanel1", kControls};
const Snapshot kSeamDuctSnapshot{.entries = kSnapshotEntries, .zinc = {ZincList::Fittings, 62, 64}, .computed = kComputed};
const CalculatorDecl kSeamDuct{
    .button = BitBtn1,
    .firstInput = Edit1,
    .snapshot = &kSeamDuctSnapshot,
    .calculate = BitBtn1Click,
    .productId = u"4",
    .productType = estimate::product::RoundDuct,
    .picture = u"vozkrprshow.jpg",
    .form = {.prices = PlainForm::Gen},
    .fitAsSub = true,
    .callModes = kCallModes,
};
const RestoreDecl kSeamDuctRestore{.tab = &kSeamDuctTab,
                                   .calculator = &kSeamDuct,
                                   .panel = PanelChoice::NonStandard,
                                   .radio = u"sRadioButton4",
                                   .overrides = kRestoreOverrides};

void sRadioButton3Click(forms::Form& w)
{
    w.control(u"sPanel1"_s).setVisible(false);
    w.control(u"sPanel38"_s).setVisible(true);
    w.control(u"sRadioButton4"_s).setFontColor(std::nullopt);
}

void sRadioButton4Click(forms::Form& w)
{
    w.control(u"sPanel38"_s).setVisible(false);
    w.control(u"sPanel1"_s).setVisible(true);
    // The chosen straight-seam make stands out in red.
    w.control(u"sRadioButton4"_s).setFontColor(0xFF0000u);
}

void buildRoundDuctTab(Workbench& w)
{
    auto& makes = w.add<forms::Panel>(QString::fromUtf16(kRadioPanel), &w.tabSheet(u"TabSheet5"_s));
    makes.setAlign(forms::Align::Left);
    makes.setGeometry({-1, -1, 180, -1});
    auto& spiral = w.add<forms::RadioButton>(u"sRadioButton3"_s, &makes);
    spiral.setCaption(u"Спирально - навивной"_s);
    spiral.setGeometry({8, 10, -1, -1});
    auto& seam = w.add<forms::RadioButton>(u"sRadioButton4"_s, &makes);
    seam.setCaption(u"Прямошовный"_s);
    seam.setFontBold(true);
    seam.setGeometry({8, 40, -1, -1});
    buildProductTab(w, kSpiralDuctTab);
    buildProductTab(w, kSeamDuctTab);
    spiral.setChecked(true);
    w.control(u"sPanel1"_s).setVisible(false);
    spiral.onClick = [&w] { sRadioButton3Click(w); };
    // The spiral duct's diameter and length are texts of lists (the length may be typed).
    for (const char16_t* list : {u"ComboBox53", u"sComboBox104"}) w.combo(QString::fromUtf16(list)).setDropDownList(false);
    seam.onClick = [&w] { sRadioButton4Click(w); };

    // The length may hold one decimal comma ("." typed gives it too); the quantity never stays
    // empty, "0" or with leading zeros once a key is released.
    auto& length = w.edit(Edit5.str());
    length.onKeyPress = [&length, size = length.onKeyPress](QChar c) -> std::optional<QChar> {
        if (const auto separator = forms::separatorKey(c, forms::Separator::OneComma, length.text())) return separator;
        return size(c);
    };
    auto& quantity = w.edit(sEdit95.str());
    quantity.onKeyUp = [&quantity] { settings::countKeyRelease(quantity); };
}

Row& runSeamDuct(Calculation& caller, const RoundDuctOrder& order, const Call& call)
{
    const KeptTab kept(caller, kSeamDuct);
    fill(caller, order);
    return caller.runSub(kSeamDuct, call);
}

void BitBtn1Click(Calculation& run)
{
    const bool shell = run.flag(u"TolUVoz"_s) == 1 || run.flag(u"TolUVoz"_s) == 2;
    const int item = run.itemIndex(ComboBox2);
    const int endItems[2] = {run.itemIndex(sComboBox13), run.itemIndex(sComboBox14)};
    run.checkBan();
    if (run.text(Edit1).isEmpty() || run.text(Edit5).isEmpty() || run.text(sEdit95).isEmpty() || item < 0
        || endItems[0] < 0 || endItems[1] < 0) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const std::array<const RoundConnection*, 2> ends = {&kRoundDuctConnections[endItems[0]],
                                                       &kRoundDuctConnections[endItems[1]]};
    refuseRoundMesh(run, ends);
    const double d = run.number(Edit1);
    const double lengthMm = run.number(Edit5);
    const auto k = run.priceCoefficients(d);

    const SeamMaterial& m = kMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"k"_s, u"n"_s, d);
    requireThickness(run, sheet, d);
    if (run.limitsOn()) {
        if (d > 3000) run.refuse(u"Максимальный диаметр "_s + u"3000"_s + u" мм."_s);
        for (int end = 0; end < 2; ++end) checkRoundConnection(run, *ends[end], end + 1, d);
        if (lengthMm > 10000) run.refuse(u"Максимальная длина 10000 мм."_s);
    }
    run.takeTargetRow();

    const int n = run.quantity();
    double t = sheet.thickness;
    const bool thin = m.thin == Thin::Yes || (m.thin == Thin::UpTo1mm && t <= 1);
    const bool welded = m.pricing == Pricing::WeldedSteel;
    RoundEndsOrder order{run.text(Edit1), run.text(sEdit95), run.text(Edit2), thin, run.number(set::starEndPerMetre),
                         run.number(set::starEndPerMetre), run.number(set::roundFlangingPerMetre)};
    // A flange end is flanged, or welded on the welded steel; the automatic stainless from 1 mm is
    // neither. The 1 mm galvanised flange is flanged on any sheet.
    if (welded) order.flangeWeldRate = run.number(set::flangeWeldSteelPerMetre);
    else if (m.thin != Thin::UpTo1mm || t < 1) order.flangeEdgeRate = order.edgeRate;
    RoundEnds e;
    for (int end = 0; end < 2; ++end) {
        RoundEndsOrder o = order;
        // The 1 mm galvanised flange (the one end that names itself) is flanged on any sheet.
        if (ends[end]->label) {
            o.flangeEdgeRate = order.edgeRate;
            o.flangeWeldRate = 0;
        }
        priceRoundEnd(run, *ends[end], end, o, e);
    }

    // A shell takes the insulated duct's thickness where it gives one, and the shell's area factor.
    double f = 1;
    if (shell) {
        if (!run.call().caption.isEmpty()) t = util::toFloat(run.call().caption);
        f = run.number(set::insulatedDuctAreaCoefficient);
    }
    const QString tt = util::genText(t);
    const double l = lengthMm / 1000;
    const double area = 3.14 * l * d / 1000;
    const int seams = d <= 800 ? 1 : 2;
    const double waste = run.coefficients().WasteRoundFitting;
    const double density = sheetDensity(m.metal);
    const double labour = e.labour + run.labourCostExact(u"1"_s, d, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);

    Row& row = run.mainRow();
    row.set(col::Name, run[Label7].caption() + u" "_s + e.labels[0] + u"/"_s + e.labels[1]);
    row.set(col::Size1, u"Ф"_s + run.text(Edit1));
    row.set(col::Material, QString::fromUtf16(metalText(m.metal)));
    row.set(col::Thickness, tt);
    row.set(col::Length, run.text(Edit5));
    e.angles.write(row, false);
    row.set(col::MaterialClass, QString::number(materialClass(Family::SeamDuct, m.metal)));
    row.set(col::PanelKind, u"n"_s);
    run.keep(kMetres, util::genText(l));

    const SheetPrice p = sheetPrice(run, m.pricing, tt);
    if (p.purchase.found) row.set(col::MaterialCode, p.purchase.materialCode);
    const double sheetPart = area * p.perM2 * f * k.of(m.metal);
    const double work = p.work * run.smallDiameterWork(d);
    double p1 = 0;
    switch (m.pricing) {
    case Pricing::Galvanised:
    case Pricing::Steel:
        p1 = sheetPart + work + e.starCharge + e.sealPrice + e.flangingCharge + share.inPrice;
        break;
    case Pricing::Stainless:
        p1 = sheetPart + e.starCharge + e.sealPrice + e.flangingCharge + e.weldingCharge + share.inPrice;
        break;
    case Pricing::WeldedSteel:
        p1 = sheetPart + work + l * p.weldRate * seams + e.weldingCharge + e.starCharge + e.sealPrice + share.inPrice;
        break;
    }
    const double price = static_cast<double>(
        util::roundHalfEven(static_cast<double>(util::roundHalfEven(p1)) * run.retail() + e.flangePrice));
    const double cost = p.purchase.pricePerKg * area * n * waste * density * t + e.flangeCost + e.sealCost + share.inCost
                        + run.coefficients().TaxPerM2 * area * n;
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = density,
                      .extraWeight = e.flangeWeight,
                      .volume = d / 1000 * d / 1000 * l * n,
                      .price = price,
                      .cost = cost});
    // The duct's labour is not rounded per piece.
    row.setGen(col::Labour, static_cast<double>(util::roundHalfEven(labour * n)));
}

}  // namespace calc::ducts
