// The exhaust hood `TabSheet42` "Вытяжной зонт": a hood over a rectangular base A x B that narrows over
// its height to a round spigot. The standard panel `sPanel18` has five catalogue types; the
// non-standard panel `sPanel43` six types of free sizes with a top C x D and the spigot K on it.
#include "calc/common/calculators.h"
#include "calc/common/limits.h"
#include "calc/common/metal.h"
#include "calc/common/rect_ends.h"
#include "calc/common/round_ends.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/hoods/controls.h"
#include "calc/hoods/hoods.h"
#include "calc/hoods/spigot_ends.h"
#include "calc/transitions/rect_sheet.h"
#include "util/numbers.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calc::hoods {

namespace col = estimate::col;

namespace {

// The position of a type selects its area formula and, plus one, the number of its sketch.
constexpr const char16_t* kFiveTypes[] = {u"Тип 1", u"Тип 2", u"Тип 3", u"Тип 4", u"Тип 5"};
constexpr const char16_t* kSixTypes[] = {u"Тип 1", u"Тип 2", u"Тип 3", u"Тип 4", u"Тип 5", u"Тип 6"};

// The base's connections ("Вид соединения 1"); the panels spell the separator differently.
constexpr RectConnection kBaseEnds[] = {
    kRectDuctConnections[0],  kRectDuctConnections[1],  kRectDuctConnections[2],  {u"---------------", RectEnd::Separator},
    kRectDuctConnections[4],  kRectDuctConnections[5],  kRectDuctConnections[6],  kRectDuctConnections[8],
    kRectDuctConnections[9],  kRectDuctConnections[10], kRectDuctConnections[11], kRectDuctConnections[12],
    kRectDuctConnections[13], kRectDuctConnections[14], kRectDuctConnections[15], kRectDuctConnections[16],
    kRectDuctConnections[17], kRectDuctConnections[18], kRectDuctConnections[19],
};
// List items and kBaseEnds share their positions, but these are not the positions of
// kRectDuctConnections: entry 7 is left out there, so item 7 here is entry 8. The index is stored
// with the row, so the order must stay.
constexpr auto kBaseEndItems = itemTexts(kBaseEnds);
constexpr RectConnection kNsBaseEnds[] = {
    kRectDuctConnections[0],  kRectDuctConnections[1],  kRectDuctConnections[2],  {u"----------", RectEnd::Separator},
    kRectDuctConnections[4],  kRectDuctConnections[5],  kRectDuctConnections[6],  kRectDuctConnections[8],
    kRectDuctConnections[9],  kRectDuctConnections[10], kRectDuctConnections[11], kRectDuctConnections[12],
    kRectDuctConnections[13], kRectDuctConnections[14], kRectDuctConnections[15], kRectDuctConnections[16],
    kRectDuctConnections[17], kRectDuctConnections[18], kRectDuctConnections[19],
};
constexpr auto kNsBaseEndItems = itemTexts(kNsBaseEnds);

using transitions::kStandardRectMaterials;
// Built from the same table that Button38Click indexes, so the selected item always leads to its
// own material.
constexpr auto kMaterialItems = itemTexts(kStandardRectMaterials);

// The non-standard panel's materials: which welding rate its round flanges take, and whether the
// sheet is thin enough for the star, the rubber seal and the flanged edge of the spigot. The
// automatic stainless item decides both by its thickness.
enum class Weld { None, Steel, Stainless };
struct NsMaterial {
    const char16_t* text;
    Metal metal;
    double thickness;
    Weld weld;
    bool thin;
};
// Stored rows keep the index of the material, not its text. The entries therefore cannot be sorted
// by thickness, and additions belong at the end.
constexpr NsMaterial kNsMaterials[] = {
    {u"Оцинковка", Metal::Galvanised, 0, Weld::None, true},
    {u"Нерж.(Авто.)", Metal::Stainless, 0, Weld::None, true},
    {u"Сталь 2 мм", Metal::Steel, 2, Weld::Steel, false},
    {u"Сталь 2,5 мм", Metal::Steel, 2.5, Weld::None, true},
    {u"Сталь 0,7 мм", Metal::Steel, 0.7, Weld::None, true},
    {u"Сталь 0,8 мм", Metal::Steel, 0.8, Weld::None, true},
    {u"Сталь 1 мм", Metal::Steel, 1, Weld::Steel, true},
    {u"Сталь 1,5 мм", Metal::Steel, 1.5, Weld::Steel, false},
    {u"Сталь 3 мм", Metal::Steel, 3, Weld::Steel, false},
    {u"Сталь 4 мм", Metal::Steel, 4, Weld::Steel, false},
    {u"Сталь 5 мм", Metal::Steel, 5, Weld::Steel, false},
    {u"Сталь 6 мм", Metal::Steel, 6, Weld::Steel, false},
    {u"Нерж. 0,5 мм", Metal::Stainless, 0.5, Weld::None, true},
    {u"Нерж. 1 мм", Metal::Stainless, 1, Weld::Stainless, true},
    {u"Нерж. 1,2 мм", Metal::Stainless, 1.2, Weld::Stainless, false},
    {u"Нерж. 1,5 мм", Metal::Stainless, 1.5, Weld::Stainless, false},
    {u"Нерж. 2 мм", Metal::Stainless, 2, Weld::Stainless, false},
    {u"Нерж. 0,8 мм", Metal::Stainless, 0.8, Weld::None, true},
    {u"Сталь 1,2 мм", Metal::Steel, 1.2, Weld::Steel, false},
};
constexpr auto kNsMaterialItems = itemTexts(kNsMaterials);
// Must stay the position of the automatic stainless entry in kNsMaterials, because sButton23Click
// replaces that entry's weld and thin by the real thickness.
constexpr int kAutoStainless = 1;

// The starting state has to agree with switchPanel for the standard panel: the first radio set,
// its type list open and the other one disabled.
constexpr ControlDecl kSwitchControls[] = {
    image(Image45, u"vitzontsttip1.gif", {13, 0, 143, 235}),
    label(sLabel1347, u"Зонт без Ж.У.", {170, 6, 140, -1}),
    radio(sRadioButton13, u"Стандартный", true, {170, 30, 140, -1}),
    list(sComboBox145, u"", kFiveTypes, 0, {Keys::Locked, {}}, {170, 54, 100, -1}),
    radio(sRadioButton14, u"Нестандартный", false, {170, 90, 140, -1}),
    disabled(list(sComboBox146, u"", kSixTypes, 0, {Keys::Locked, {}}, {170, 114, 100, -1})),
    hidden(button(kExhaustHoodPictureButton[0], u"обнов", {})),
    hidden(button(kExhaustHoodNsPictureButton[0], u"обнов", {})),
};

constexpr ControlDecl kControls[] = {
    edit(LabeledEdit188, u"Введите А, мм", u"400", {Keys::Size, {LabeledEdit189}}, {150, 6, 90, -1}),
    edit(LabeledEdit189, u"Введите В, мм", u"400", {Keys::Size, {LabeledEdit190}}, {150, 30, 90, -1}),
    edit(LabeledEdit190, u"Введите D, мм", u"250", {Keys::Size, {LabeledEdit191}}, {150, 54, 90, -1}),
    edit(LabeledEdit191, u"Введите Н, мм", u"300", {Keys::Size, {LabeledEdit192}}, {150, 78, 90, -1}),
    edit(LabeledEdit192, u"Количество, шт.", u"1", {Keys::Quantity, {ComboBox46}}, {150, 102, 90, -1}),
    list(ComboBox46, u"Материал", kMaterialItems, 0, {Keys::List, {Edit40, Button38}}, {150, 126, 150, -1}),
    edit(Edit40, u"Скидка, %", u"", {Keys::Discount, {Button38}}, {150, 150, 90, -1}),
    list(sComboBox46, u"Вид соединения 1", kBaseEndItems, 0, {Keys::Locked, {}}, {150, 174, 160, -1}),
    list(sComboBox147, u"Вид соединения 2", kSpigotEndItems, kNoSpigotEnd, {Keys::Locked, {}}, {150, 198, 160, -1}),
    button(Button38, u"Расчет", {320, 198, 60, -1}),
    hidden(label(Label80, u"Зонт вытяж.", {})),
};

// The letters mean other things than on the standard panel: D is a side of the top here and K the
// spigot's diameter, while there D is the diameter. E and F start disabled and open with the sixth
// type.
constexpr ControlDecl kNsControls[] = {
    edit(sEdit164, u"Введите А, мм", u"400", {Keys::Size, {sEdit165}}, {110, 4, 60, -1}),
    edit(sEdit165, u"Введите В, мм", u"400", {Keys::Size, {sEdit166}}, {110, 26, 60, -1}),
    edit(sEdit166, u"Введите С, мм", u"200", {Keys::Size, {sEdit167}}, {110, 48, 60, -1}),
    edit(sEdit167, u"Введите D, мм", u"200", {Keys::Size, {sEdit168, sEdit170}}, {110, 70, 60, -1}),
    disabled(label(sLabel720, u"Введите E, мм", {200, 4, 90, -1})),
    disabled(edit(sEdit168, u"", u"50", {Keys::Digits, {sEdit169}}, {300, 4, 60, -1})),
    disabled(label(sLabel721, u"Введите F, мм", {200, 26, 90, -1})),
    disabled(edit(sEdit169, u"", u"50", {Keys::Digits, {sEdit170}}, {300, 26, 60, -1})),
    edit(sEdit170, u"Введите K, мм", u"125", {Keys::Size, {sEdit171}}, {110, 92, 60, -1}),
    edit(sEdit171, u"Введите Н, мм", u"300", {Keys::Size, {sEdit172}}, {110, 114, 60, -1}),
    edit(sEdit172, u"Количество, шт.", u"1", {Keys::Quantity, {sComboBox148}}, {300, 48, 60, -1}),
    list(sComboBox148, u"Материал", kNsMaterialItems, 0, {Keys::List, {sEdit173, sButton23}}, {110, 136, 150, -1}),
    edit(sEdit173, u"Скидка, %", u"", {Keys::Discount, {sButton23}}, {300, 70, 60, -1}),
    list(sComboBox149, u"Вид соединения 1", kNsBaseEndItems, 0, {Keys::Locked, {}}, {110, 176, 160, -1}),
    list(sComboBox150, u"Вид соединения 2", kSpigotEndItems, kNoSpigotEnd, {Keys::Locked, {}}, {110, 214, 160, -1}),
    button(sButton23, u"Расчет", {300, 214, 60, -1}),
    hidden(label(Label14, u"Зонт вытяж.", {})),
};

// The columns shared with the non-standard panel hold the matching input, except 58: the spigot's
// diameter here, a side of the top there.
constexpr SnapshotEntry kSnapshotEntries[] = {
    {55, Field::Text, LabeledEdit188},
    {56, Field::Text, LabeledEdit189},
    {58, Field::Text, LabeledEdit190},
    {66, Field::Text, LabeledEdit191},
    {67, Field::Text, LabeledEdit192, Mark::Quantity},
    {68, Field::ItemIndex, ComboBox46},
    {69, Field::Text, Edit40, Mark::Discount},
    {70, Field::ItemIndex, sComboBox46},
    {71, Field::ItemIndex, sComboBox147},
    {72, Field::ItemIndex, sComboBox145},
};

// The enabled states are stored along with the texts because sButton23Click decides by them
// whether E and F are read.
constexpr SnapshotEntry kNsSnapshotEntries[] = {
    {55, Field::Text, sEdit164},
    {56, Field::Text, sEdit165},
    {57, Field::Text, sEdit166},
    {58, Field::Text, sEdit167},
    {59, Field::Enabled, sLabel720},
    {60, Field::Enabled, sEdit168},
    {61, Field::Text, sEdit168},
    {62, Field::Enabled, sLabel721},
    {63, Field::Enabled, sEdit169},
    {64, Field::Text, sEdit169},
    {65, Field::Text, sEdit170},
    {66, Field::Text, sEdit171},
    {67, Field::Text, sEdit172, Mark::Quantity},
    {68, Field::ItemIndex, sComboBox148},
    {69, Field::Text, sEdit173, Mark::Discount},
    {70, Field::ItemIndex, sComboBox149},
    {71, Field::ItemIndex, sComboBox150},
    {72, Field::ItemIndex, sComboBox146},
};

const Snapshot kSnapshot{kSnapshotEntries, {ZincList::Fittings, 73, 75}};
const Snapshot kNsSnapshot{kNsSnapshotEntries, {ZincList::Fittings, 73, 75}};

// A list without a selection gives a negative index, which is refused here before it can be used
// on a table. The count must be that of the table to be indexed.
bool validItem(int item, std::size_t count)
{
    return item >= 0 && item < static_cast<int>(count);
}

// The band of rail or flanging that the base's connection leaves straight (m): 30 mm, 35 mm for rail
// 30 or, on the default items, a side over 1000 mm; angles and flanges none.
double railAllowance(const RectConnection& c, double a, double b)
{
    // The sides come in mm and the result is in metres. A side of exactly 1000 mm still gives
    // 0,030, one of 1001 mm gives 0,035. The separator is grouped here although both calculators
    // refuse it beforehand.
    switch (c.end) {
    case RectEnd::DefaultRail:
    case RectEnd::None:
    case RectEnd::FlangedEdge:
    case RectEnd::Separator: return a > 1000 || b > 1000 ? 0.035 : 0.030;
    case RectEnd::Rail30: return 0.035;
    case RectEnd::Rail20:
    case RectEnd::Rail20Stainless: return 0.030;
    default: return 0;
    }
}

// The recommended height: a third of A + B to the nearest 10 mm (halves to even), at least 100 mm. A
// height other than it is asked about (Yes takes it into the height edit); a height of one's own below
// 100 mm is refused. Only while the limits are on.
void askRecommendedHeight(Calculation& run, EditName heightEdit, double a, double b)
{
    if (!run.limitsOn()) return;
    // A and B of 400 mm give 266,7 and so 270 mm; 100 by 100 mm would give 70 and is raised to
    // 100.
    const auto recommended = std::max<std::int64_t>(10 * util::roundHalfEven((a + b) / 3 / 10), 100);
    const double h = run.number(heightEdit);
    if (h == static_cast<double>(recommended)) return;
    if (run.askYesNo(u"Рекомендуемая высота зонта H = "_s + QString::number(recommended)
                     + u" мм.\r\nYes - Принять рекомендуемую, No - Оставить свою."_s,
                     heightEdit)) {
        // The answer goes into the edit, not back to the caller, so callers must read the height
        // again afterwards.
        run[heightEdit].setText(QString::number(recommended));
    } else if (h < 100) {
        run.refuse(u"Минимальный размер H = "_s + u"100"_s + u" мм."_s);
    }
}

// What both panels hand to the end of the run once the ends are priced.
struct HoodFigures {
    // The figures are for one hood apart from the volume, which already includes the quantity.
    Metal metal;
    double thickness;
    double labourCoefficient;
    int size;  // the larger side rounded
    double area;  // one hood, m2
    // Each panel decides by metal what counts: the standard one passes the base's weld for black
    // steel, the other one base and spigot for steel and stainless.
    double welding;  // of one piece, in the sheet part of the price
    bool nonStandard;
    double volume;
    // The file name alone; the folder is added where the sketch is shown on the form.
    QString picture;
};

// Rails and angle columns, material class and code, labour, price, cost and weights of the main row.
void writeHood(Calculation& run, RectEnds& rect, const RoundEnds& round, const HoodFigures& f)
{
    // The common end of both calculators. It expects the ends to be priced and the target row
    // taken, and it turns the rail sums, which cover the whole order, into figures for one hood
    // where the price and the labour need them.
    const int n = run.quantity();
    Row& row = run.mainRow();
    // The spigot's angles are added to the base's before the columns are written; after
    // writeRectEnds they would be missing from the row.
    for (std::size_t i = 0; i < rect.angles.metres.size(); ++i) rect.angles.metres[i] += round.angles.metres[i];
    writeRectEnds(row, rect, n);
    row.set(col::MaterialClass, QString::number(materialClass(Family::RectFitting, f.metal)));
    const QString tt = util::genText(f.thickness);
    // The price is looked up by the thickness text and the larger side. The non-standard flag is
    // passed on because the two panels are priced differently there.
    const transitions::RectSheetPrice p = transitions::rectSheetPrice(run, f.metal, tt, f.size, f.nonStandard);
    row.set(col::MaterialCode, p.purchase.materialCode);
    const double coefficient = run.priceCoefficients(f.size).of(f.metal);
    // Adds up the ends' own labour, that for the rail by its metres per hood and that for the
    // sheet by area. The payroll coefficient of the metal applies to the sheet part alone.
    const int labour = round.labour + rect.flangeLabour + run.labourCost(u"16"_s, f.size, rect.railMetres / n, 1)
                       + run.labourCost(u"5"_s, f.size, f.area, f.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);
    // The price of one hood before retail. The rail price covers the order and is divided by the
    // quantity, whereas the flanging, seal and welding are added as they stand.
    const double p1 = static_cast<double>(
        util::roundHalfEven(f.area * p.perM2 * coefficient + p.work + rect.railPrice / n + rect.flangingPrice
                            + round.flangingCharge + round.sealPrice + f.welding));
    // The flanges are added after the retail factor, so they are not marked up by it. The labour
    // share goes in before the rounding here, unlike in the deflector, so the price is always a
    // whole number.
    const double price =
        static_cast<double>(util::roundHalfEven(p1 * run.retail() + round.flangePrice + rect.flangePrice + share.inPrice));
    const double waste = run.coefficients().WasteRectFitting;
    const double density = sheetDensity(f.metal);
    // The cost covers the whole order. Sheet and tax are multiplied by the quantity here, while
    // the rail, flange, seal and labour figures enter as totals. Thickness in mm times density
    // gives kilograms per m2.
    const double cost = p.purchase.pricePerKg * f.area * n * waste * f.thickness * density + rect.railCost
                        + rect.flangeCost + round.flangeCost + round.sealCost + share.inCost
                        + run.coefficients().TaxPerM2 * f.area * n;
    // The extra weight takes the flanges of both ends plus 0,6 for each metre of rail and 0,07 for
    // each corner.
    run.writeMainRow({.area = f.area,
                      .waste = waste,
                      .thickness = f.thickness,
                      .density = density,
                      .extraWeight = round.flangeWeight + rect.flangeWeight + 0.6 * rect.railMetres + 0.07 * rect.corners,
                      .volume = f.volume,
                      .price = price,
                      .cost = cost,
                      .labour = labour,
                      .picture = f.picture});
}

// The area of one standard hood (m2) over A x B, spigot D, height H and rail band w (all in m).
double standardArea(int type, double a, double b, double d, double h, double w)
{
    // Height left for the slope once the rail band is taken off: H = 430 mm with a 30 mm band
    // leaves 0,4 m. The first type does not use it and takes a fixed 0,05 m off instead.
    const double hh = h - w;
    const double spigot = 3.14 * d * 0.11;
    const double top = (d + 0.16) * (d + 0.16);
    switch (type) {
    case 0: {
        // The top opening never narrows below the spigot and 5 cm each side.
        const double ta = std::max(a - 2 * h, d + 0.1), tb = std::max(b - 2 * h, d + 0.1);
        // With A = B = 400, D = 250 and H = 300 mm the top would come out negative, so it is held
        // at 0,35 m. The offset xa is then 0,025 m and the slant la about 0,251 m.
        const double h1 = h - 0.05;
        const double xa = (a - ta) / 2, xb = (b - tb) / 2;
        const double la = std::sqrt(xa * xa + h1 * h1), lb = std::sqrt(xb * xb + h1 * h1);
        // Each product of a sum of widths and a slant covers two opposite trapezoids. The terms
        // with 0,025 are bands round the base and the top, and the spigot has its own length here
        // instead of the shared one.
        return (a + ta) * la + (b + tb) * lb + 2 * (a + b) * 0.025 + 2 * (ta + tb) * 0.025 + (ta + 0.025) * (tb + 0.025)
               + 3.14 * d * 0.12 + 2 * 0.024 * std::sqrt(xa * xa + la * la) + 2 * 0.024 * std::sqrt(xb * xb + lb * lb);
    }
    case 1:
    case 2: {
        // The offset of the top on each side. eb + d + 0,1 is the mean width of a slope: for B =
        // 0,4 and D = 0,25 it is 0,375, halfway between 0,4 and 0,35.
        const double ea = (a - d - 0.1) / 2, eb = (b - d - 0.1) / 2;
        // The factor 1,15 raises the slopes and the rail band, but not the top plate and the
        // spigot.
        return top
               + 1.15 * (2 * std::sqrt(ea * ea + hh * hh) * (eb + d + 0.1) + 2 * std::sqrt(eb * eb + hh * hh) * (ea + d + 0.1)
                         + 2 * (a + b) * w)
               + spigot;
    }
    case 3: {
        // The whole offset along A falls on one side, so the wall opposite stands upright with
        // height hh; along B the top stays centred. With an offset of 0,3 m and hh = 0,4 m the
        // slant is 0,5 m.
        const double fa = a - d - 0.1, eb = (b - d - 0.1) / 2;
        const double slope = std::sqrt(fa * fa + hh * hh);
        return top + (slope + hh) * (d + 0.1 + b) / 2 + std::sqrt(eb * eb + hh * hh) * (d + 0.1 + a) + 2 * w * (a + b)
               + 0.16 * slope + spigot;
    }
    // Left for the fifth type, as the caller has checked the range. It is the fourth type with A
    // and B exchanged, so a change to one formula normally belongs in the other too.
    default: {
        const double fb = b - d - 0.1, ea = (a - d - 0.1) / 2;
        const double slope = std::sqrt(fb * fb + hh * hh);
        return top + (slope + hh) * (a + d + 0.1) / 2 + std::sqrt(ea * ea + hh * hh) * (b + d + 0.1) + 2 * w * (a + b)
               + 0.16 * slope + spigot;
    }
    }
}

// The area of one non-standard hood (m2): base A x B, top C x D with the spigot K, height H, rail band
// r (all in m).
double nsArea(int type, double a, double b, double c, double d, double k, double h, double r)
{
    // These may be negative when a top side is larger than the base side, which is allowed on one
    // side. They enter the formulas squared, so the slant comes out right either way.
    const double ha = (a - c) / 2, hb = (b - d) / 2, hh = h - r;
    // Unlike in standardArea the square plate round the spigot is included here. The first type
    // leaves this sum out and adds its own spigot term.
    const double spigot = (k + 0.16) * (k + 0.16) + 3.14 * k * 0.11;
    switch (type) {
    case 0: {
        const double h1 = h - 0.05;
        const double s1 = std::sqrt(ha * ha + h1 * h1), s2 = std::sqrt(hb * hb + h1 * h1);
        return (a + c) * s1 + (b + d) * s2 + 2 * 0.024 * std::sqrt(ha * ha + s1 * s1) + 2 * 0.024 * std::sqrt(hb * hb + s2 * s2)
               + 2 * (a + b) * 0.025 + 2 * (c + d) * 0.025 + (c + 0.025) * (d + 0.025) + 3.14 * k * 0.12;
    }
    case 1:
    case 2:
        return 1.15 * ((a + c) * std::sqrt(hb * hb + hh * hh) + (b + d) * std::sqrt(ha * ha + hh * hh) + 2 * (a + b) * r)
               + spigot;
    // The top is offset along A to one side, leaving the wall opposite upright. For A = 0,5, C =
    // 0,2, B = 0,4, D = 0,2 and hh = 0,4 the slant is 0,5 and the two walls together 0,9 x 0,6 / 2
    // = 0,27 m2.
    case 3: {
        const double slope = std::sqrt((a - c) * (a - c) + hh * hh);
        return (slope + hh) * (b + d) / 2 + (a + c) * std::sqrt(hb * hb + hh * hh) + 2 * r * (a + b) + 0.16 * slope + spigot;
    }
    case 4: {
        const double slope = std::sqrt((b - d) * (b - d) + hh * hh);
        return (slope + hh) * (a + c) / 2 + (b + d) * std::sqrt(ha * ha + hh * hh) + 0.16 * slope + 2 * r * (a + b) + spigot;
    }
    // The sixth type: the slopes of the second and third without the factor 1,15. E and F do not
    // enter the area and so do not change the price.
    default:
        return (a + c) * std::sqrt(hb * hb + hh * hh) + (b + d) * std::sqrt(ha * ha + hh * hh) + 2 * (a + b) * r + spigot;
    }
}

QString picturePath(const Workbench& w, const QString& file)
{
    return w.dataPath(u"Data\\Pict\\"_s + file);
}

// Item 0 of the standard list gives vitzontsttip1.gif. Without a selection the number becomes 0.
// The calculators store the same name in the row, so it must match the files in the picture
// folder.
QString typePicture(bool nonStandard, int item)
{
    return (nonStandard ? u"vitzontnesttip"_s : u"vitzontsttip"_s) + QString::number(item + 1) + u".gif"_s;
}

// A type's sketch, or the fallback; a picture that cannot be found at all leaves the old one.
void showTypeSketch(Workbench& w, bool nonStandard, int item)
{
    QString file = picturePath(w, typePicture(nonStandard, item));
    if (!QFileInfo::exists(file)) file = picturePath(w, u"nopic2.gif"_s);
    if (QFileInfo::exists(file)) w.image(Image45.str()).setPictureFile(file);
}

// Shows one panel and opens its type list while closing the other. The panels are switched before
// the sketch is looked for, so a missing file is reported but leaves the new panel in place with
// the old picture. Nothing stands in for the missing sketch here, unlike in showTypeSketch.
void switchPanel(Workbench& w, bool nonStandard)
{
    w.combo(sComboBox146.str()).setEnabled(nonStandard);
    w.combo(sComboBox145.str()).setEnabled(!nonStandard);
    w.panel(u"sPanel43"_s).setVisible(nonStandard);
    w.panel(u"sPanel18"_s).setVisible(!nonStandard);
    // An empty colour takes the highlight off again when the standard panel returns.
    w.radio(sRadioButton14.str()).setColor(nonStandard ? std::optional<quint32>(0xFF0000u) : std::nullopt);
    const int item = w.combo((nonStandard ? sComboBox146 : sComboBox145).str()).itemIndex();
    const QString file = picturePath(w, typePicture(nonStandard, item));
    if (!QFileInfo::exists(file)) {
        w.ui.error(u"Не найден файл изображения!"_s);
        return;
    }
    w.image(Image45.str()).setPictureFile(file);
}

}  // namespace

const ProductTab kExhaustHoodSwitch{u"TabSheet42", u"sPanelVitZont", kSwitchControls, forms::Align::Left, 320};
// Both panels sit on the same tab and switchPanel shows one at a time.
const ProductTab kExhaustHoodTab{u"TabSheet42", u"sPanel18", kControls};
const ProductTab kExhaustHoodNsTab{u"TabSheet42", u"sPanel43", kNsControls};

const CalculatorDecl kExhaustHood{
    .button = Button38,
    .firstInput = LabeledEdit188,
    .snapshot = &kSnapshot,
    .calculate = Button38Click,
    .productId = u"48",
    .productType = kExhaustHoodCode,
    .picture = u"vitzontsttip1.gif",
};
// Shares the product type with the standard hood but has its own product id and snapshot.
const CalculatorDecl kExhaustHoodNs{
    .button = sButton23,
    .firstInput = sEdit164,
    .snapshot = &kNsSnapshot,
    .calculate = sButton23Click,
    .productId = u"49",
    .productType = kExhaustHoodCode,
    .picture = u"vitzontnesttip1.gif",
};
// Names the panel and the radio that belong to the row, so that a standard hood reopens on the
// standard panel; the picture button then follows to bring the sketch up to date.
const RestoreDecl kExhaustHoodRestore{.tab = &kExhaustHoodTab,
                                      .calculator = &kExhaustHood,
                                      .panel = PanelChoice::Standard,
                                      .radio = sRadioButton13,
                                      .then = kExhaustHoodPictureButton};
const RestoreDecl kExhaustHoodNsRestore{.tab = &kExhaustHoodNsTab,
                                        .calculator = &kExhaustHoodNs,
                                        .panel = PanelChoice::NonStandard,
                                        .radio = sRadioButton14,
                                        .then = kExhaustHoodNsPictureButton};

void sRadioButton13Click(Workbench& w)
{
    switchPanel(w, false);
}

void sRadioButton14Click(Workbench& w)
{
    switchPanel(w, true);
}

void sComboBox145Change(Workbench& w)
{
    showTypeSketch(w, false, w.combo(sComboBox145.str()).itemIndex());
}

void sComboBox146Change(Workbench& w)
{
    const int item = w.combo(sComboBox146.str()).itemIndex();
    showTypeSketch(w, true, item);
    // E and F belong to "Тип 6" whatever became of the sketch.
    if (item < 0) return;
    // Items count from 0, so 5 is the sixth type. The texts in E and F are kept while disabled and
    // come back when that type is picked again.
    for (const QString& name : {sLabel720.str(), sEdit168.str(), sLabel721.str(), sEdit169.str()}) {
        w.control(name).setEnabled(item == 5);
    }
}

// The quiet variant: a missing file leaves the picture as it is, with neither the fallback of
// showTypeSketch nor the message of switchPanel.
void loadExhaustHoodPicture(Workbench& w, bool nonStandard)
{
    const int item = w.combo((nonStandard ? sComboBox146 : sComboBox145).str()).itemIndex();
    const QString file = picturePath(w, typePicture(nonStandard, item));
    if (QFileInfo::exists(file)) w.image(Image45.str()).setPictureFile(file);
}

// Checks the input, chooses the sheet, applies the limits, takes the target row, prices the spigot
// and then the base, and leaves the sums to writeHood. The ends must be priced first because the
// row's name needs their labels and writeHood their totals.
void Button38Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(ComboBox46), baseItem = run.itemIndex(sComboBox46);
    const int spigotItem = run.itemIndex(sComboBox147), type = run.itemIndex(sComboBox145);
    for (EditName e : {LabeledEdit188, LabeledEdit189, LabeledEdit190, LabeledEdit192, LabeledEdit191}) {
        if (run.text(e).isEmpty()) run.refuse(u"Введены не все данные!"_s);
    }
    // The index is tested before it is used, which the short-circuit guarantees. The shared
    // material table also has entries with a negative thickness that cannot be calculated, and the
    // separator line of the connections is refused in the same way.
    if (!validItem(item, std::size(kStandardRectMaterials)) || kStandardRectMaterials[item].thickness < 0
        || !validItem(baseItem, std::size(kBaseEnds)) || kBaseEnds[baseItem].end == RectEnd::Separator
        || !validItem(spigotItem, std::size(kSpigotEnds)) || !validItem(type, std::size(kFiveTypes))) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const double a = run.number(LabeledEdit188), b = run.number(LabeledEdit189), d = run.number(LabeledEdit190);
    // The value is dropped on purpose of order: the question about the height may still rewrite
    // the edit, so the figure used is read after the target row is taken.
    run.number(LabeledEdit191);
    // The larger side of the base stands for the size of the hood in the sheet choice, the price
    // coefficients and the labour.
    const int size = std::max(util::roundedInt(a), util::roundedInt(b));
    const transitions::TransitionMaterial& m = kStandardRectMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"s"_s, size);
    requireThickness(run, sheet, size);
    const double t = sheet.thickness;
    // Steel from 2 mm (but 2,5) and stainless 2 mm take no star, seal or flanged edge on the spigot.
    const bool thin = m.thickness == 0 || m.thickness == 2.5 || m.thickness < 2;
    const RoundConnection& spigot = kSpigotEnds[spigotItem];
    const RectConnection& base = kBaseEnds[baseItem];
    if (run.limitsOn()) {
        checkSides(run, a, b, 100, 6000);
        // A diameter equal to a side of the base still passes.
        if (d > a || d > b) run.refuse(u"Уменьшите диаметр D!"_s, forms::MessageKind::Error);
        checkRoundConnection(run, spigot, 2, d);
        // Comes after the other checks, so nobody is asked about a height for sizes that are then
        // refused.
        askRecommendedHeight(run, LabeledEdit191, a, b);
    }
    run.takeTargetRow();
    // Read only now, because accepting the recommendation has changed the edit.
    const double h = run.number(LabeledEdit191);
    const int n = run.quantity();

    // The spigot is priced at position 1 and the base at position 0, so their labels are later
    // read from labels[1] and labels[0].
    RoundEnds round;
    RoundEndsOrder roundOrder{run.text(LabeledEdit190), run.text(LabeledEdit192), run.text(Edit40), thin};
    roundOrder.edgeRate = run.number(set::roundFlangingPerMetre);
    priceRoundEnd(run, spigot, 1, roundOrder, round);
    // The base's flanges are welded on black steel only.
    RectEndsOrder rectOrder{a, b, size, n, run.text(LabeledEdit192), run.text(Edit40), t, m.metal == Metal::Stainless,
                            0, m.metal == Metal::Steel ? run.number(set::flangeWeldSteelPerMetre) : 0};
    rectOrder.flangingByThickness = false;
    RectEnds rect;
    priceRectEnd(run, rect, 0, base, {a, b, true, 0, 0}, rectOrder);

    // The inputs are in mm, while the area and volume formulas expect metres.
    const double am = a / 1000, bm = b / 1000, dm = d / 1000, hm = h / 1000;
    const double area = standardArea(type, am, bm, dm, hm, railAllowance(base, a, b));
    Row& row = run.mainRow();
    row.set(col::Name, run[Label80].caption() + u" "_s + run[sComboBox145].text() + u" "_s + rect.labels[0] + u"/"_s
                           + round.labels[1]);
    row.set(col::Size1, run.text(LabeledEdit188) + u"x"_s + run.text(LabeledEdit189));
    row.set(col::Size2, u"Ф"_s + run.text(LabeledEdit190));
    row.set(col::Material, m.metal == Metal::Galvanised  ? u"Оцин."_s
                           : m.metal == Metal::Stainless ? u"Нерж."_s
                                                         : u"Сталь"_s);
    row.set(col::Thickness, util::genText(t));
    row.setGen(col::Length, h);
    // The volume allows for a top wider than the base and adds 0,1 m to the height. A hood of 400
    // x 400 x 300 mm with a 250 mm spigot takes 0,4 x 0,4 x 0,4 = 0,064 m3, times the quantity.
    writeHood(run, rect, round,
              {m.metal, t, sheet.labourCoefficient, size, area, m.metal == Metal::Steel ? rect.weld : 0, false,
               std::max(am, dm + 0.1) * (hm + 0.1) * std::max(bm, dm + 0.1) * n, typePicture(false, type)});
}

// Follows the order of Button38Click with a free top, the optional E and F and welding for the
// spigot as well.
void sButton23Click(Calculation& run)
{
    run.checkBan();
    const int item = run.itemIndex(sComboBox148), baseItem = run.itemIndex(sComboBox149);
    const int spigotItem = run.itemIndex(sComboBox150), type = run.itemIndex(sComboBox146);
    const bool withE = run[sEdit168].enabled(), withF = run[sEdit169].enabled();
    for (EditName e : {sEdit164, sEdit165, sEdit166, sEdit167}) {
        if (run.text(e).isEmpty()) run.refuse(u"Введены не все данные!"_s);
    }
    // E and F are read while they are open: an open one must hold a size.
    if ((withE || withF) && (run.text(sEdit168).isEmpty() || run.text(sEdit169).isEmpty())) {
        run.refuse(u"Введены не все данные!"_s);
    }
    for (EditName e : {sEdit170, sEdit171, sEdit172}) {
        if (run.text(e).isEmpty()) run.refuse(u"Введены не все данные!"_s);
    }
    if (!validItem(item, std::size(kNsMaterials)) || !validItem(baseItem, std::size(kNsBaseEnds))
        || kNsBaseEnds[baseItem].end == RectEnd::Separator || !validItem(spigotItem, std::size(kSpigotEnds))
        || !validItem(type, std::size(kSixTypes))) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const double a = run.number(sEdit164), b = run.number(sEdit165), c = run.number(sEdit166), d = run.number(sEdit167);
    const double k = run.number(sEdit170);
    // A closed edit counts as 0 even if it still shows a number.
    const double e = withE ? run.number(sEdit168) : 0, f = withF ? run.number(sEdit169) : 0;
    run.number(sEdit171);
    const int size = std::max(util::roundedInt(a), util::roundedInt(b));
    // A copy, not a reference, because the automatic stainless entry is adjusted below and the
    // table is constant.
    NsMaterial m = kNsMaterials[item];
    const Sheet sheet = chooseSheet(run, m.metal, m.thickness, u"p"_s, u"n"_s, size);
    requireThickness(run, sheet, size);
    const double t = sheet.thickness;
    // At exactly 1 mm both hold: the sheet is thin and its flange is welded, just as in the table
    // entry for 1 mm stainless.
    if (item == kAutoStainless) {
        m.thin = t <= 1;
        m.weld = t >= 1 ? Weld::Stainless : Weld::None;
    }
    const RoundConnection& spigot = kSpigotEnds[spigotItem];
    const RectConnection& base = kNsBaseEnds[baseItem];
    if (run.limitsOn()) {
        checkSides(run, a, b, 100, 6000);
        checkRoundConnection(run, spigot, 2, k);
        // Leaves 30 mm beyond the spigot on each side length: K = 125 asks for C and D of at least
        // 155 mm, and the message names that number.
        if (k + 30 > c || k + 30 > d) run.refuse(u"Минимальный размер C,D "_s + util::genText(k + 30) + u" мм."_s);
        // Refused when the top exceeds the base in both directions. A base of 400 x 400 with a top
        // of 500 x 300 passes.
        if (a < c && b < d) {
            run.refuse(u"Не выполняется следующее условие: ( A>C или B>D )"_s, forms::MessageKind::Error);
        }
        askRecommendedHeight(run, sEdit171, a, b);
    }
    run.takeTargetRow();
    const double h = run.number(sEdit171);
    const int n = run.quantity();

    // The spigot's rate follows the weld kind of the material, the base's rate further down just
    // its metal. Stainless 0,5 mm therefore has a rate for the base but none for the spigot.
    const double spigotWeld = m.weld == Weld::Steel       ? run.number(set::flangeWeldSteelPerMetre)
                              : m.weld == Weld::Stainless ? run.number(set::flangeWeldStainlessPerMetre)
                                                          : 0;
    RoundEnds round;
    RoundEndsOrder roundOrder{run.text(sEdit170), run.text(sEdit172), run.text(sEdit173), m.thin};
    roundOrder.edgeRate = run.number(set::roundFlangingPerMetre);
    // The 1 mm galvanised flange is not welded on.
    roundOrder.flangeWeldRate = spigot.label ? 0 : spigotWeld;
    priceRoundEnd(run, spigot, 1, roundOrder, round);
    const double baseWeld = m.metal == Metal::Steel       ? run.number(set::flangeWeldSteelPerMetre)
                            : m.metal == Metal::Stainless ? run.number(set::flangeWeldStainlessPerMetre)
                                                          : 0;
    RectEndsOrder rectOrder{a, b, size, n, run.text(sEdit172), run.text(sEdit173), t, m.metal == Metal::Stainless, 0, baseWeld};
    RectEnds rect;
    priceRectEnd(run, rect, 0, base, {a, b, true, 0, 0}, rectOrder);

    const double am = a / 1000, bm = b / 1000, cm = c / 1000, dm = d / 1000, km = k / 1000, hm = h / 1000;
    const double area = nsArea(type, am, bm, cm, dm, km, hm, railAllowance(base, a, b));
    Row& row = run.mainRow();
    row.set(col::Name, run[Label14].caption() + u" "_s + run[sComboBox146].text() + u" "_s + rect.labels[0] + u"/"_s
                           + round.labels[1]);
    row.set(col::Size1, run.text(sEdit164) + u"x"_s + run.text(sEdit165));
    row.set(col::Size2, u"("_s + run.text(sEdit166) + u"x"_s + run.text(sEdit167) + u") Ф"_s + run.text(sEdit170));
    row.set(col::Material, m.metal == Metal::Galvanised  ? u"Оцин"_s
                           : m.metal == Metal::Stainless ? u"Нерж"_s
                                                         : u"Сталь"_s);
    row.set(col::Thickness, util::genText(t));
    // The sixth type is the one that shows E and F, for example L=300 E=50 F=50; the others show
    // the height alone.
    row.set(col::Length, type == 5 ? u"L="_s + util::genText(h) + u" E="_s + util::genText(e) + u" F="_s + util::genText(f)
                                   : util::genText(h));
    // Marks the row as coming from the non-standard panel; Button38Click does not set this column.
    row.set(col::PanelKind, u"n"_s);
    // Welding of both ends counts for steel and stainless but not for galvanised sheet. The volume
    // takes the larger of base and top in each direction, since the top may overhang on one of
    // them.
    writeHood(run, rect, round,
              {m.metal, t, sheet.labourCoefficient, size, area, m.metal == Metal::Galvanised ? 0 : rect.weld + round.weldingCharge,
               true, std::max(am, cm) * (hm + 0.1) * std::max(bm, dm) * n, typePicture(true, type)});
}

}  // namespace calc::hoods
