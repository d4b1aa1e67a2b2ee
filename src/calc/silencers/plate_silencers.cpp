// The plate silencers ГП `sTabSheet81`, RSA `sTabSheet82`, ГТП `sTabSheet83` and ГТПи `sTabSheet91`:
// one calculator for a rectangular casing with a rail frame, a flanged edge or nothing at each end,
// and the lining of its plates (ГТП: of its walls) as three hidden rows. The four differ only in
// their geometry: plate count and thickness, the lining's areas, the name and which sizes key the
// coefficient and the rails.
#include "calc/common/calculators.h"
#include "calc/common/connections.h"
#include "calc/common/rails.h"
#include "calc/common/settings_controls.h"
#include "calc/common/sheet_prices.h"
#include "calc/common/zinc_thickness.h"
#include "calc/silencers/controls.h"
#include "calc/silencers/lining_rows.h"
#include "calc/silencers/silencers.h"
#include "util/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace calc::silencers {

namespace col = estimate::col;

namespace {

// The six connections of every plate silencer's two ends.
constexpr RectConnection kEnds[] = {
    kRectDuctConnections[0], kRectDuctConnections[1], kRectDuctConnections[2],
    kRectDuctConnections[4], kRectDuctConnections[5], kRectDuctConnections[6],
};
// Built from kEnds in its order, so the item index of an end list is also the index into kEnds
// when pricing.
constexpr auto kEndItems = itemTexts(kEnds);
// The position is the meaning: pricing treats item 1 as stainless.
constexpr const char16_t* kMaterials[] = {u"Оцинковка", u"Нержавейка"};

// Selects the geometry in platesOf and in the lining and sheet switches of pricePlateSilencer.
enum class Plate { Gp, Rsa, Gtp, Gtpi };

// A plate silencer's tab and codes.
struct PlateKind {
    Plate plate;
    // first and second are A and B, but B and H of the passage for ГТП. Pricing calls them a and b
    // for all four.
    EditName first, second, length, quantity, discount;
    ListName material, end1, end2;
    const char16_t* word;           // in the name after "Шумоглушитель "
    // Equal to the declaration's product id for ГП, RSA and ГТП; ГТПи has 136 here and 116 in
    // kGtpi.
    const char16_t* coefficientId;  // the price coefficients' id (the ban's is the declaration's)
};
constexpr PlateKind kGpKind{Plate::Gp, sEdit573, sEdit574, sEdit575, sEdit547, sEdit548, sComboBox303, sComboBox305,
                        sComboBox304, u"ГП", u"111"};
constexpr PlateKind kRsaKind{Plate::Rsa, sEdit576, sEdit577, sEdit578, sEdit549, sEdit550, sComboBox307, sComboBox308,
                         sComboBox309, u"RSA", u"112"};
constexpr PlateKind kGtpKind{Plate::Gtp, sEdit579, sEdit580, sEdit581, sEdit551, sEdit552, sComboBox311, sComboBox312,
                         sComboBox313, u"ГТП", u"113"};
constexpr PlateKind kGtpiKind{Plate::Gtpi, sEdit591, sEdit592, sEdit593, sEdit594, sEdit595, sComboBox318, sComboBox317,
                          sComboBox316, u"ГТПи", u"136"};

constexpr int kLeft = 450;
constexpr const char16_t* kModels[] = {u"ГП 1-1   800x500/1000"};

// The controls of one tab: the sizes, quantity, material, discount, the two ends and "Расчет", with
// a picture on the left.
constexpr std::array<ControlDecl, 10> plateControls(const PlateKind& k, ButtonName press, ImageName picture,
                                                    const char16_t* pictureFile,
                                                    std::array<const char16_t*, 3> captions,
                                                    std::array<const char16_t*, 3> defaults)
{
    return {
        image(picture, pictureFile, {10, 16, 300, 180}),
        edit(k.first, captions[0], defaults[0], {Keys::Digits, {k.second}}, {kLeft, 4, 100, -1}),
        edit(k.second, captions[1], defaults[1], {Keys::Digits, {k.length}}, {kLeft, 30, 100, -1}),
        edit(k.length, captions[2], defaults[2], {Keys::Digits, {k.quantity}}, {kLeft, 56, 100, -1}),
        edit(k.quantity, u"Количество, шт.", u"1", {Keys::Quantity, {k.material}}, {kLeft, 82, 100, -1}),
        list(k.material, u"Материал", kMaterials, 0, {Keys::List, {k.discount, press}}, {kLeft, 108, 100, -1}),
        edit(k.discount, u"Скидка, %", u"", {Keys::Discount, {press}}, {kLeft, 134, 100, -1}),
        list(k.end1, u"Вид соединения 1", kEndItems, 0, {Keys::Locked, {}}, {kLeft, 160, 160, -1}),
        list(k.end2, u"Вид соединения 2", kEndItems, 0, {Keys::Locked, {}}, {kLeft, 186, 160, -1}),
        button(press, u"Расчет", {kLeft, 216, 115, 30}),
    };
}

// The same with the tab's hidden controls of standard models (no input of the calculator).
template <std::size_t N>
constexpr std::array<ControlDecl, 10 + N> withHidden(std::array<ControlDecl, 10> controls, std::array<ControlDecl, N> more)
{
    // The visible controls keep places 0 to 9 and the hidden ones follow. Another visible control
    // changes the 10 in both array types, the loop bound and the offset alike.
    std::array<ControlDecl, 10 + N> all{};
    for (std::size_t i = 0; i < 10; ++i) all[i] = controls[i];
    for (std::size_t i = 0; i < N; ++i) all[10 + i] = more[i];
    return all;
}

constexpr auto kGpControls = withHidden<2>(
    plateControls(kGpKind, sButton85, Image105, u"glushgp.jpg", {u"А, мм", u"B, мм", u"L, мм"}, {u"800", u"500", u"1000"}),
    {hidden(list(sComboBox198, u"AxB/L, мм", kModels, -1, {Keys::List, {sEdit547}}, {})),
     hidden(label(sLabel1323, u"AxB/L, мм", {}))});
constexpr auto kRsaControls = withHidden<1>(
    plateControls(kRsaKind, sButton86, ImageRsa, u"glushrsa.jpg", {u"А, мм", u"B, мм", u"L, мм"}, {u"300", u"150", u"1000"}),
    {hidden(list(sComboBox306, u"AxB/L, мм", {}, -1, {Keys::List, {sEdit549}}, {}))});
constexpr auto kGtpControls = withHidden<1>(
    plateControls(kGtpKind, sButton88, ImageGtp, u"glushgtp.jpg", {u"B, мм", u"H, мм", u"L, мм"}, {u"300", u"150", u"1000"}),
    {hidden(list(sComboBox310, u"HxB/L, мм", {}, -1, {Keys::List, {sEdit551}}, {}))});
constexpr auto kGtpiControls =
    plateControls(kGtpiKind, sButton94, ImageGtpi, u"shumgtpi.jpg", {u"А, мм", u"B, мм", u"L, мм"}, {u"800", u"500", u"1000"});

// Columns 56 to 68: the sizes first (only from rows that have them, but for ГТПи), then the rest.
template <const PlateKind& k>
constexpr std::array<SnapshotEntry, 8> plateSnapshot()
{
    return {{{66, Field::Text, k.first},
             {67, Field::Text, k.second},
             {68, Field::Text, k.length},
             {56, Field::Text, k.quantity, Mark::Quantity},
             {57, Field::ItemIndex, k.material},
             {58, Field::Text, k.discount, Mark::Discount},
             {59, Field::ItemIndex, k.end1},
             {60, Field::ItemIndex, k.end2}}};
}
constexpr auto kGpEntries = plateSnapshot<kGpKind>();
constexpr auto kRsaEntries = plateSnapshot<kRsaKind>();
constexpr auto kGtpEntries = plateSnapshot<kGtpKind>();
constexpr auto kGtpiEntries = plateSnapshot<kGtpiKind>();
const Snapshot kGpSnapshot{kGpEntries, {ZincList::Fittings, 61, 63}};
const Snapshot kRsaSnapshot{kRsaEntries, {ZincList::Fittings, 61, 63}};
const Snapshot kGtpSnapshot{kGtpEntries, {ZincList::Fittings, 61, 63}};
const Snapshot kGtpiSnapshot{kGtpiEntries, {ZincList::Fittings, 61, 63}};

// Rows of older versions have no sizes: the tab keeps the ones it shows.
constexpr RestoreOverride kSizesWhenGiven[] = {{66, RestoreRule::KeepWhenEmpty, nullptr, 66},
                                               {67, RestoreRule::KeepWhenEmpty, nullptr, 66},
                                               {68, RestoreRule::KeepWhenEmpty, nullptr, 66}};

// The galvanised sheet price per m2 and work of a plate silencer by the thickness text.
struct GalvanisedSheet {
    // Compared as text with util::genText of the thickness, so it must be spelled exactly as that
    // function writes it.
    const char16_t* thickness;
    EditName perM2;
    EditName work;
};
// Has to cover every thickness that DefaultSheetThickness gives for these silencers, because the
// search in pricePlateSilencer leaves price and work at zero without a match.
constexpr GalvanisedSheet kGalvanised[] = {
    {u"0,5", set::rectFittingGalvanised0_5PerM2, set::rectFittingWork0_45To0_5},
    {u"0,7", set::rectFittingGalvanised0_7PerM2, set::rectFittingWork0_6To0_7},
    {u"1", set::rectFittingGalvanised1PerM2, set::rectFittingWork0_9To1},
};

// The plates of a silencer: count, thickness (mm) and insulation layers.
struct Plates {
    int count = 0;
    double thickness = 0;
    int layers = 0;
};
// size is the larger side in whole millimetres, and sideB matters for ГТПи alone. ГП and RSA get a
// count of 0 outside 1 to 9000; meshGrade returns null for the same sizes, so the caller refuses
// them before the count is used.
Plates platesOf(Plate plate, int size, double sideB)
{
    switch (plate) {
    case Plate::Gp: {
        // A side of 999 mm still has two plates, 1000 mm has three.
        const int n = size >= 1 && size <= 999       ? 2
                      : size >= 1000 && size <= 1500 ? 3
                      : size >= 1501 && size <= 1999 ? 4
                      : size >= 2000 && size <= 9000 ? 5
                                                     : 0;
        // Four layers of the 50 mm insulation fill the 200 mm plate; RSA fills its 100 mm with
        // two.
        return {n, 200, 4};
    }
    case Plate::Rsa: {
        const int n = size >= 1 && size <= 499     ? 2
                      : size >= 500 && size <= 699 ? 3
                      : size >= 700 && size <= 999 ? 4
                      : size >= 1000 && size <= 9000 ? 5
                                                     : 0;
        return {n, 100, 2};
    }
    case Plate::Gtpi: {
        // One plate a third of B thick, in whole millimetres: B = 500 gives 167, and 167 / 50 =
        // 3,34 gives three layers. B = 77 gives 26 and 0,52, which is still one layer.
        const double e = static_cast<double>(util::roundHalfEven(sideB / 3));
        return {1, e, util::roundedInt(e / 50)};
    }
    // ГТП has no plates; its lining and sheet are computed from the passage and the casing
    // instead.
    case Plate::Gtp: break;
    }
    return {};
}

// Checks the input, writes the three lining rows, then prices rails, sheet and labour and fills
// the main row, which takes in the lining's price, cost and mesh weight. Amounts come in two kinds
// that must not be mixed: area, work, flanging and labour are for one silencer, while rail metres,
// corners, rail prices and lining totals are for the whole quantity.
void pricePlateSilencer(Calculation& run, const PlateKind& k)
{
    run.checkBan();
    const int material = run.itemIndex(k.material);
    const std::array<int, 2> items = {run.itemIndex(k.end1), run.itemIndex(k.end2)};
    // The indexes are tested here because kEnds is later indexed with them, and -1 means nothing
    // is chosen.
    if (run.text(k.quantity).isEmpty() || run.text(k.first).isEmpty() || run.text(k.second).isEmpty()
        || run.text(k.length).isEmpty() || material < 0 || items[0] < 0 || items[1] < 0) {
        run.refuse(u"Не все данные."_s);
    }
    // The galvanised thickness is always the standard one: the switch is off and hidden also when a
    // limit then ends the press.
    clearAndHideZincSwitch(run);
    const double first = run.number(k.first);
    const double second = run.number(k.second);
    const double lengthMm = run.number(k.length);
    const bool gtp = k.plate == Plate::Gtp;
    // ГТП: the passage B x H inside a lining of 100 mm on every side.
    const double outerB = first + 200, outerH = second + 200;
    // For ГТП this is the casing, not the passage: 300 x 150 has a casing of 500 x 350, so size is
    // 500. It keys the mesh, the sheet thickness and the labour; such a silencer gets the 1,2 mm
    // mesh although its passage is below 355.
    const int size = gtp ? util::roundedInt(std::max(outerB, outerH)) : util::roundedInt(std::max(first, second));
    // The rails frame the passage, so their size is taken without the lining: 300 in the same
    // example.
    const int railSize = util::roundedInt(std::max(first, second));
    if (run.limitsOn()) {
        const QString sides = gtp ? u"H,В"_s : u"А,В"_s;
        // ГТП is limited by its passage, so its casing may reach 8200 mm. Its sides are compared
        // as typed, those of the others after rounding: 8000,4 passes for ГП and is refused for
        // ГТП.
        if (gtp ? std::max(first, second) > 8000 : size > 8000) run.refuse(u"Максимальный размер "_s + sides + u" 8000 мм."_s);
        if (gtp ? std::min(first, second) < 50 : util::roundedInt(std::min(first, second)) < 50) {
            run.refuse(u"Минимальный размер "_s + sides + u" 50 мм."_s);
        }
        if (lengthMm < 50) run.refuse(u"Минимальный размер L 50 мм."_s);
        if (lengthMm > 3000) run.refuse(u"Максимальный размер L 3000 мм."_s);
    }
    const Plates plates = platesOf(k.plate, size, second);
    // Shorter RSA plates would have no length, thinner ГТПи plates no insulation: refused also with
    // the limits off.
    if (k.plate == Plate::Rsa && lengthMm < 81) run.refuse(u"Минимальный размер L 81 мм."_s);
    if (k.plate == Plate::Gtpi && plates.layers < 1) run.refuse(u"Минимальный размер В 77 мм."_s);
    // Beyond 9000 mm (the limits off) there is no plate count, mesh or rail for the size.
    const MeshGrade* mesh = meshGrade(size);
    // mesh is dereferenced further down, so the code relies on refuse not returning.
    if (!mesh) run.refuse(u"Для таких размеров изделия нет материала или толщины металла. Проверьте размеры."_s);
    const bool stainless = material == 1;
    // ГТП looks up its coefficients by the passage, the others by size.
    const auto coefficients = run.priceCoefficients(gtp ? std::max(first, second) : size, QString::fromUtf16(k.coefficientId));
    const double coefficient = stainless ? coefficients.stainless : coefficients.galvanised;
    checkRailPurchases(run);
    // The refusals of this function all stand above this line, so a refused press has not yet
    // taken a row or written a lining.
    run.takeTargetRow();

    const QString& quantity = run.text(k.quantity);
    const QString& discount = run.text(k.discount);
    const int n = run.quantity();
    const double r = run.retail();
    const double a = first / 1000, b = second / 1000, l = lengthMm / 1000;

    // The lining.
    double face = 0, insulated = 0;
    QString liningSize = run.text(k.second) + u"x"_s + run.text(k.length);
    switch (k.plate) {
    case Plate::Gp:
        // Both sides of each plate over B x L. 800x500/1000 has two plates: 2 m2 of mesh and
        // fabric, and 0,5 x 4 layers x 2 = 4 m2 of insulation.
        face = 2 * b * l * plates.count;
        insulated = b * l * plates.layers * plates.count;
        break;
    case Plate::Rsa:
        // The plates are 80 mm shorter than the casing. 300x150/1000 has two: 0,15 x 0,92 x 2 x 2
        // = 0,552 m2.
        face = b * (l - 0.08) * 2 * plates.count;
        insulated = b * (l - 0.08) * plates.layers * plates.count;
        break;
    case Plate::Gtp:
        // The passage's walls; the insulation also lines the casing.
        face = 2 * (a + b) * l;
        // For 300x150 and 1000 long the passage walls give 0,9 m2 and the 500x350 casing 1,7,
        // together 2,6.
        insulated = face + 2 * (outerB + outerH) / 1000 * l;
        liningSize = run.text(k.second) + u"x"_s + run.text(k.first);
        break;
    case Plate::Gtpi:
        // The plate spans A here, not B: 800x500/1000 gives 0,8 m2 of face and, with three layers,
        // 2,4 m2 of insulation.
        face = a * l * plates.count;
        insulated = a * l * plates.layers * plates.count;
        liningSize = run.text(k.first) + u"x"_s + run.text(k.length);
        break;
    }
    // The references to the lining rows are read after more rows have been written, meshRow even
    // in the last call, so writing a row must leave earlier rows where they are.
    const Row& meshRow = addLiningRow(run,
                                      {u"Сетка сварная"_s, u"10x10"_s, u"Оцин."_s, util::genText(mesh->wire), face,
                                       mesh->price, mesh->cost, mesh->kgPerM2, estimate::material::WeldedMesh,
                                       QString::fromUtf16(mesh->code)},
                                      quantity, discount, r);
    const Row& fabric =
        addLiningRow(run,
                       {u"Стеклоткань"_s, liningSize, u"Стеклоткань"_s, u"1"_s, face, set::glassClothPerM2,
                        set::glassClothPurchasePerM2, 0, estimate::material::Insulation, u"10100101"_s},
                       quantity, discount, r);
    const Row& insulation = addLiningRow(run,
                                         {u"Утеплитель"_s, liningSize, u"Knauf"_s, u"50"_s, insulated, set::knaufPerM2,
                                          set::knaufPurchasePerM2, 0, estimate::material::Insulation, u"11100111"_s},
                                         quantity, discount, r);
    // These totals cover the whole quantity, and the prices already contain r.
    double liningPrice = 0, liningCost = 0;
    for (const Row* row : {&meshRow, &fabric, &insulation}) {
        liningPrice += row->number(col::TotalPrice);
        liningCost += row->number(col::Cost);
    }

    // The coefficient raises only the sheet's labour; galvanised sheet uses 1, which changes
    // nothing.
    const Sheet sheet = stainless ? Sheet{StainlessThicknessForSize(run.form(), u"p"_s, u"n"_s, size),
                                          run.number(set::stainlessPayrollCoefficient)}
                                  : Sheet{DefaultSheetThickness(size), 1};
    const double t = sheet.thickness;

    // The ends: rail frames round the section (ГТП: round the passage), flanged edges, or nothing.
    const double frame = gtp ? 2 * (b + a) : 2 * (a + b);
    double railMetres = 0, corners = 0, railPrice = 0, railCost = 0, flanging = 0;
    std::array<QString, 2> labels = {u"-"_s, u"-"_s};
    std::array<const RailKind*, 2> kinds = {};
    bool packed = false;  // the packing adds 5 cm round the casing unless the second end is bare
    for (int end = 0; end < 2; ++end) {
        const RectEnd e = kEnds[items[end]].end;
        packed = e != RectEnd::None;
        if (e == RectEnd::None) continue;
        if (e == RectEnd::FlangedEdge) {
            labels[end] = u"отб."_s;
            // An amount for one silencer, hence no n. Only sheet above 1 mm scales it: 1,5 mm pays
            // one and a half times the setting, 0,7 mm pays it unchanged.
            flanging += t > 1 ? run.number(set::rectFlangingPerSide) * t : run.number(set::rectFlangingPerSide);
            continue;
        }
        // Frames for the whole quantity: one 800x500 piece takes 2,6 m and 4 corners per end, so
        // 5,2 m and 8 corners with rails at both.
        const double metres = frame * n;
        railMetres += metres;
        corners += 4 * n;
        kinds[end] = chooseRail(e, railSize, stainless);
        // Without a rail kind the label stays "-", and the loop that writes the codes skips this
        // end as well.
        if (!kinds[end]) continue;
        labels[end] = QString::fromUtf16(kinds[end]->label);
        const RailPrice p = priceRail(run, *kinds[end], metres, 4 * n);
        railPrice += p.price;
        railCost += p.cost;
    }

    // The sheet of the casing and of the plates' ends.
    double area = 0;
    switch (k.plate) {
    // Casing plus the two ends of each plate: 800x500/1000 gives 2,6 + 2 x 0,5 x 0,2 x 2 = 3 m2.
    case Plate::Gp: area = 2 * (a + b) * l + 2 * b * plates.thickness / 1000 * plates.count; break;
    case Plate::Rsa:
        // The root is the slanted side of a triangle with legs A/2 and 80 mm, the length by which
        // the plates are shorter. For 300x150/1000 it is 0,17 m, and the area is 0,102 + 0,9 +
        // 0,03 = 1,032 m2.
        area = 2 * b * plates.count * std::sqrt((a / 2) * (a / 2) + 0.08 * 0.08) + 2 * (a + b) * l
               + b * plates.thickness / 1000 * plates.count;
        break;
    case Plate::Gtp: {
        const double ob = outerB / 1000, oh = outerH / 1000;
        // Casing walls, a 50 mm collar round the passage at both ends, and the two end faces less
        // their openings. 300x150 with L = 1000 gives 1,7 + 0,09 + 0,26 = 2,05 m2.
        area = 2 * (oh + ob) * l + 4 * 0.05 * (b + a) + 2 * (oh * ob - b * a);
        break;
    }
    // Uses the exact third of B, not the rounded plate thickness written to the row.
    case Plate::Gtpi: area = 2 * (a + b) * l + 2 * a * (b / 3) * plates.count; break;
    }
    const double waste = run.coefficients().WasteRectFitting;
    // railMetres is for the whole quantity, so it is divided back to one piece. The divisions by n
    // here and in the price rely on a quantity of at least 1.
    const int labour = run.labourCost(u"16"_s, size, railMetres / n, 1) + run.labourCost(u"10"_s, size, area, sheet.labourCoefficient);
    const LabourShare share = run.labourShare(labour, n);

    const QString tt = util::genText(t);
    double perM2 = 0, work = 0;
    if (stainless) {
        const forms::StringGrid& grid = fittingsPriceGrid(run, Metal::Stainless);
        perM2 = gridPrice(grid, tt, 1);
        work = gridPrice(grid, tt, 2);
    } else {
        for (const GalvanisedSheet& g : kGalvanised) {
            if (tt == QString::fromUtf16(g.thickness)) {
                perM2 = run.number(g.perM2);
                work = run.number(g.work);
            }
        }
    }
    // From 2000 mm the work counts double. For ГТП the casing decides, so a passage of 1800 mm
    // already reaches it.
    if (size >= 2000) work *= 2;
    const Purchase purchase =
        purchaseRow(run, stainless ? set::stainlessSheetPurchase : set::galvanisedSheetPurchase, tt);

    // The price of one piece before r; the material coefficient touches the sheet alone. With 3 m2
    // at 1000, coefficient 1,1, rails of 800 for two pieces and work 300: 3300 + 400 + 300 = 4000.
    const double p1 = static_cast<double>(util::roundHalfEven(area * perM2 * coefficient + railPrice / n + work + flanging));
    // The lining is added after r because its rows already contain it; multiplying the sum would
    // count r twice. With r = 1,2 and a lining of 600 for two pieces, 4000 becomes 4800 + 300 =
    // 5100, plus the labour share.
    const double price = static_cast<double>(util::roundHalfEven(p1 * r + share.inPrice + liningPrice / n));
    // Unlike the price, the cost is for the whole quantity. Area in m2 times millimetres times
    // 7.85 is the weight in kg: 3 m2 x 2 pieces at 0,7 mm is 32,97 kg before waste.
    const double cost = purchase.pricePerKg * area * n * waste * 7.85 * t + railCost + share.inCost
                        + run.coefficients().TaxPerM2 * area * n + liningCost;

    Row& row = run.mainRow();
    row.set(col::Name, u"Шумоглушитель "_s + QString::fromUtf16(k.word) + u" "_s + labels[0] + u"/"_s + labels[1]);
    // ГТП is written as H x B, the reverse of its inputs: B = 300 and H = 150 give "150x300".
    row.set(col::Size1, gtp ? run.text(k.second) + u"x"_s + run.text(k.first) : run.text(k.first) + u"x"_s + run.text(k.second));
    row.set(col::Material, stainless ? u"Нерж"_s : u"Оцин"_s);
    row.set(col::Thickness, tt);
    if (gtp) {
        row.set(col::Length, u"L="_s + run.text(k.length) + u" H1="_s + util::genText(outerH) + u" B1="_s + util::genText(outerB));
    } else {
        row.set(col::Length, u"L="_s + run.text(k.length) + u" E="_s + util::genText(plates.thickness) + u" Kпл="_s
                                 + QString::number(plates.count));
    }
    row.setFixed(col::RailMetres, railMetres, 4, 2);
    row.setInt(col::Corners, corners);
    row.set(col::MaterialClass, stainless ? u"1003"_s : u"1002"_s);
    if (purchase.found) row.set(col::MaterialCode, purchase.materialCode);
    // Each end's codes; the metres and corners summed by the column of their kind.
    std::map<int, double> amounts;
    for (int end = 0; end < 2; ++end) {
        if (!kinds[end]) continue;
        // End 1 fills columns 33 and 34, end 2 columns 35 and 36.
        row.set(33 + 2 * end, QString::fromUtf16(kinds[end]->railCode));
        row.set(34 + 2 * end, QString::fromUtf16(kinds[end]->cornerCode));
        amounts[kinds[end]->railColumn] += frame * n;
        amounts[kinds[end]->cornerColumn] += 4 * n;
    }
    // Written only after both ends are summed, since equal rails share a column and a second write
    // would replace the first. Two such ends on one 800x500 piece give 5,2 m and 8 corners.
    for (const auto& [column, amount] : amounts) row.setGen(column, amount);

    // With the packing, 800x500/1000 takes 0,85 x 0,55 x 1 = 0,4675 m3, without it 0,4. ГТП is
    // measured by its bare casing.
    const double volume = gtp ? outerH / 1000 * outerB / 1000 * l * n
                              : (a + (packed ? 0.05 : 0)) * (b + (packed ? 0.05 : 0)) * l * n;
    // The extra weight is 0,6 kg per metre of rail and 0,07 per corner, so 5,2 m and 8 corners add
    // 3,68 kg. Of the lining only the mesh adds weight; the fabric and insulation rows are given
    // none.
    run.writeMainRow({.area = area,
                      .waste = waste,
                      .thickness = t,
                      .density = 7.85,
                      .extraWeight = 0.6 * railMetres + 0.07 * corners + meshRow.number(col::TotalWeight),
                      .volume = volume,
                      .price = price,
                      .cost = cost,
                      .labour = labour});
}

}  // namespace

const ProductTab kGpTab{u"sTabSheet81", u"sPanelGp", kGpControls};
const ProductTab kRsaTab{u"sTabSheet82", u"sPanelRsa", kRsaControls};
const ProductTab kGtpTab{u"sTabSheet83", u"sPanelGtp", kGtpControls};
const ProductTab kGtpiTab{u"sTabSheet91", u"sPanelGtpi", kGtpiControls};

// The product id and the coefficient id in the PlateKind are kept separately, so a change to one
// does not reach the other.
const CalculatorDecl kGp{.button = sButton85, .firstInput = sEdit573, .snapshot = &kGpSnapshot, .calculate = sButton85Click,
                         .productId = u"111", .productType = 10083, .picture = u"glushgp.jpg",
                         .form = {.prices = PlainForm::Gen}, .finish = clearAndHideZincSwitch};
const CalculatorDecl kRsa{.button = sButton86, .firstInput = sEdit576, .snapshot = &kRsaSnapshot, .calculate = sButton86Click,
                          .productId = u"112", .productType = 10084, .picture = u"glushrsa.jpg",
                          .form = {.prices = PlainForm::Gen}, .finish = clearAndHideZincSwitch};
const CalculatorDecl kGtp{.button = sButton88, .firstInput = sEdit579, .snapshot = &kGtpSnapshot, .calculate = sButton88Click,
                          .productId = u"113", .productType = 10085, .picture = u"glushgtp.jpg",
                          .form = {.prices = PlainForm::Gen}, .finish = clearAndHideZincSwitch};
const CalculatorDecl kGtpi{.button = sButton94, .firstInput = sEdit591, .snapshot = &kGtpiSnapshot, .calculate = sButton94Click,
                           .productId = u"116", .productType = 10087, .picture = u"shumgtpi.jpg",
                           .form = {.prices = PlainForm::Gen}, .finish = clearAndHideZincSwitch};

const RestoreDecl kGpRestore{.tab = &kGpTab, .calculator = &kGp, .overrides = kSizesWhenGiven};
const RestoreDecl kRsaRestore{.tab = &kRsaTab, .calculator = &kRsa, .overrides = kSizesWhenGiven};
const RestoreDecl kGtpRestore{.tab = &kGtpTab, .calculator = &kGtp, .overrides = kSizesWhenGiven};
// No override here, so the sizes are not held back when their columns are empty, as they are for
// the other three.
const RestoreDecl kGtpiRestore{.tab = &kGtpiTab, .calculator = &kGtpi};

// The declaration takes a function of the run alone, so each button has a small one that supplies
// its kind.
void sButton85Click(Calculation& run)
{
    pricePlateSilencer(run, kGpKind);
}
void sButton86Click(Calculation& run)
{
    pricePlateSilencer(run, kRsaKind);
}
void sButton88Click(Calculation& run)
{
    pricePlateSilencer(run, kGtpKind);
}
void sButton94Click(Calculation& run)
{
    pricePlateSilencer(run, kGtpiKind);
}

}  // namespace calc::silencers
