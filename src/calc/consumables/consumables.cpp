// The five consumables: ready-made items priced per piece (the bus-bar profile per metre) straight
// from the price settings, with no price coefficient, sheet area or labour.
#include "calc/common/calculators.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/consumables/consumables.h"
#include "calc/consumables/controls.h"
#include "util/numbers.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace calc::consumables {

namespace col = estimate::col;

namespace {

// An item of a consumable's list and what it writes: name (column 1), section (2), material (4),
// thickness (5), material code (32), unit price and unit cost settings, picture (89), the three
// sizes in metres whose product is its volume (0 as the third: the bus-bar length) and its weight
// per piece (per metre for the bus-bar profile).
struct Item {
    const char16_t* text;
    const char16_t* name;
    const char16_t* section;
    const char16_t* material;
    const char16_t* thickness;
    const char16_t* code;
    EditName price;
    EditName cost;
    const char16_t* picture;
    double a, b, c;
    double weight;
    const char16_t* length = u"";  // column 8 of the tapes
};

constexpr Item kCorners[] = {
    {u"Уголок 65 (Оцин.) 65*18*3", u"Уголок 65 (Оцин)", u"65x18", u"Оцин", u"3", u"00000352",
     set::consumableCorner65GalvanisedEach, set::corner65GalvanisedPurchaseEach, u"rashod\\ugf0sh.gif", 0.065, 0.065,
     0.003, 0.07},
    {u"Уголок 95 (Оцин.) 95*18*3", u"Уголок 95 (Оцин)", u"95x18", u"Оцин", u"3", u"00000480",
     set::consumableCorner95GalvanisedEach, set::corner95GalvanisedPurchaseEach, u"rashod\\ugf1sh.gif", 0.095, 0.095,
     0.003, 0.07},
    {u"Уголок 105 (Оцин.) 105*27*3", u"Уголок 105 (Оцин)", u"105x27", u"Оцин", u"3", u"00002199",
     set::consumableCorner105GalvanisedEach, set::corner105GalvanisedPurchaseEach, u"rashod\\ugf2sh.gif", 0.105, 0.105,
     0.003, 0.07},
    {u"Уголок 65 (Нерж.) 65*18*3", u"Уголок 65 (Нерж)", u"65x18", u"Нерж", u"3", u"00012600",
     set::consumableCorner65StainlessEach, set::corner65StainlessPurchaseEach, u"rashod\\ugf0sh.gif", 0.065, 0.065,
     0.003, 0.07},
};
constexpr Item kBusBars[] = {
    {u"Шинка №20 (Оцин)", u"Шинка №20 (Оцин)", u"20x26", u"Оцин", u"0,7", u"00000353",
     set::consumableRail20GalvanisedPerMetre, set::rail20GalvanisedPurchasePerMetre, u"rashod\\s20.gif", 0.02, 0.026, 0,
     0.6},
    {u"Шинка №30 (Оцин)", u"Шинка №30 (Оцин)", u"29x34", u"Оцин", u"0,8", u"00002198",
     set::consumableRail30GalvanisedPerMetre, set::rail30GalvanisedPurchasePerMetre, u"rashod\\s30.gif", 0.029, 0.034,
     0, 0.6},
    {u"Шинка №20 (Нерж)", u"Шинка №20 (Нерж)", u"20x26", u"Нерж", u"0,7", u"00012599",
     set::consumableRail20StainlessPerMetre, set::rail20StainlessPurchasePerMetre, u"rashod\\s20.gif", 0.02, 0.026, 0,
     0.6},
};
// The clip's name is the text of its list.
constexpr Item kClips[] = {
    {u"Скоба ССВ 24", u"Скоба ССВ 24", u"30x31", u"Оцин", u"3", u"21160004", set::clampEach, set::clampPurchaseEach,
     u"skoba.jpg", 0.03, 0.031, 0.01, 0.05},
};
constexpr Item kTapes[] = {
    {u"Лента перфорированная", u"Лента перфорированная", u"20x0,7", u"Сталь", u"0,7", u"25072007",
     set::perforatedTapeEach, set::perforatedTapePurchaseEach, u"rashod\\per.jpg", 0.2, 0.2, 0.02, 2.1, u"25000"},
    {u"Лента уплотнительная", u"Лента уплотнительная", u"15x4", u"Неопрен", u"4", u"10041504", set::sealingTapeEach,
     set::sealingTapePurchaseEach, u"rashod\\upl.jpg", 0.2, 0.2, 0.02, 0.05, u"10000"},
};
constexpr Item kAluTapes[] = {
    {u"Скотч алюминиевый", u"Скотч алюминиевый", u"50x0,07", u"алюм.", u"0,07", u"50500071", set::aluminiumTapeEach,
     set::aluminiumTapePurchaseEach, u"skotchalu.jpg", 0.1, 0.1, 0.05, 0, u"50000"},
};
constexpr auto kCornerItems = itemTexts(kCorners);
constexpr auto kBusBarItems = itemTexts(kBusBars);
constexpr auto kClipItems = itemTexts(kClips);
constexpr auto kTapeItems = itemTexts(kTapes);
constexpr auto kAluTapeItems = itemTexts(kAluTapes);

// One consumable sold by the piece: its list, quantity and discount, the row's panel mark (column
// 49), whether column 10 counts the pieces (the corner piece) and whether it has a weight.
struct PieceGoods {
    std::span<const Item> items;
    ListName list;
    EditName quantity;
    EditName discount;
    bool nonStandardMark;
    bool cornerCount;
    bool weighed;
};
constexpr PieceGoods kCornerGoods{kCorners, sComboBox256, sEdit392, sEdit393, false, true, true};
constexpr PieceGoods kClipGoods{kClips, sComboBox258, sEdit397, sEdit398, false, false, true};
constexpr PieceGoods kTapeGoods{kTapes, sComboBox259, sEdit401, sEdit402, true, false, true};
constexpr PieceGoods kAluTapeGoods{kAluTapes, sComboBox260, sEdit403, sEdit404, true, false, false};

const MainRowForm kForm{.prices = PlainForm::Gen, .areas = false, .ratios = Ratios::CostOnly};

// What every consumable row carries from its item.
void writeItem(Row& row, const Item& item, bool nonStandardMark)
{
    row.set(col::MaterialCode, QString::fromUtf16(item.code));
    row.set(col::Material, QString::fromUtf16(item.material));
    row.set(col::Name, QString::fromUtf16(item.name));
    row.set(col::Size1, QString::fromUtf16(item.section));
    row.set(col::Thickness, QString::fromUtf16(item.thickness));
    row.set(col::MaterialClass, QString::number(estimate::material::Consumable));
    if (nonStandardMark) row.set(col::PanelKind, u"n"_s);
}

void pricePieceGoods(Calculation& run, const PieceGoods& g)
{
    run.checkBan();
    const int index = run.itemIndex(g.list);
    if (run.text(g.quantity).isEmpty() || index < 0 || index >= static_cast<int>(g.items.size())) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const int q = run.quantity();
    run[set::manualZincThickness].setChecked(false);
    run.takeTargetRow();

    const Item& item = g.items[static_cast<std::size_t>(index)];
    const double p = run.number(item.price);
    const double c = run.number(item.cost);
    Row& row = run.mainRow();
    writeItem(row, item, g.nonStandardMark);
    if (*item.length) row.set(col::Length, QString::fromUtf16(item.length));
    if (g.cornerCount) row.set(col::Corners, run.text(g.quantity));
    const double price = static_cast<double>(util::roundHalfEven(p * run.retail()));
    run.writeMainRow({.extraWeight = q * item.weight,
                      .volume = item.a * item.b * item.c * q,
                      .price = price,
                      .cost = q * c,
                      .picture = QString::fromUtf16(item.picture)});
    if (!g.weighed) {
        for (int column : {col::NetWeight, col::ActualWeight, col::TotalWeight}) row.set(column, QString());
    }
}

constexpr KeyRule kListKeys(EditName next)
{
    return {Keys::List, {next}};
}

// The inputs of a tab sold by the piece; the picture and a short note on the left.
#define STAVLO_PIECE_TAB(NAME, PICTURE, FILE, NOTE, LIST, ITEMS, QTY, DISC, BUTTON)                                   \
    constexpr ControlDecl NAME[] = {                                                                               \
        image(PICTURE, FILE, {14, 14, 200, 150}),                                                                  \
        label(LabelName{u"" #PICTURE "Note"}, NOTE, {14, 170, 320, 36}),                                           \
        list(LIST, u"Наименование", ITEMS, 0, kListKeys(QTY), {360, 14, 230, -1}),                                 \
        edit(QTY, u"Количество, шт.", u"1", {Keys::Quantity, {DISC}}, {360, 40, 115, -1}),                        \
        edit(DISC, u"Скидка, %", u"", {Keys::Discount, {BUTTON}}, {360, 66, 115, -1}),                            \
        button(BUTTON, u"Расчет", {360, 100, 115, 30}),                                                            \
    };

STAVLO_PIECE_TAB(kCornerControls, Image85, u"rashod\\ugf0sh.gif", u"Уголок для сборки фланцев из шинки.", sComboBox256,
                 kCornerItems, sEdit392, sEdit393, sButton61)
STAVLO_PIECE_TAB(kClipControls, ClipPicture, u"skoba.jpg", u"Скоба для стяжки фланцев из шинки.", sComboBox258,
                 kClipItems, sEdit397, sEdit398, sButton64)
STAVLO_PIECE_TAB(kTapeControls, Image88, u"rashod\\per.jpg", u"Лента в рулоне: перфорированная 25 м, уплотнительная 10 м.",
                 sComboBox259, kTapeItems, sEdit401, sEdit402, sButton65)
STAVLO_PIECE_TAB(kAluTapeControls, AluTapePicture, u"skotchalu.jpg", u"Скотч алюминиевый в рулоне 50 м.", sComboBox260,
                 kAluTapeItems, sEdit403, sEdit404, sButton66)
#undef STAVLO_PIECE_TAB

constexpr ControlDecl kBusBarControls[] = {
    image(Image86, u"rashod\\s20.gif", {14, 14, 200, 150}),
    label(LabelName{u"Image86Note"}, u"Профиль шинки для сборки фланцев, продается по длине.", {14, 170, 320, 36}),
    list(sComboBox257, u"Наименование", kBusBarItems, 0, kListKeys(sEdit396), {360, 14, 230, -1}),
    edit(sEdit396, u"Длина, мм", u"3000", {Keys::Digits, {sEdit394}}, {360, 40, 115, -1}),
    edit(sEdit394, u"Количество, шт.", u"1", {Keys::Quantity, {sEdit395}}, {360, 66, 115, -1}),
    edit(sEdit395, u"Скидка, %", u"", {Keys::Discount, {sButton63}}, {360, 92, 115, -1}),
    button(sButton63, u"Расчет", {360, 126, 115, 30}),
};

constexpr SnapshotEntry kBusBarEntries[] = {
    {55, Field::ItemIndex, sComboBox257},
    {56, Field::Text, sEdit396},
    {57, Field::Text, sEdit394, Mark::Quantity},
    {58, Field::Text, sEdit395, Mark::Discount},
};
#define STAVLO_PIECE_SNAPSHOT(NAME, LIST, QTY, DISC)                                                                  \
    constexpr SnapshotEntry NAME##Entries[] = {                                                                    \
        {55, Field::ItemIndex, LIST}, {56, Field::Text, QTY, Mark::Quantity}, {57, Field::Text, DISC, Mark::Discount}}; \
    const Snapshot NAME{NAME##Entries};
STAVLO_PIECE_SNAPSHOT(kCornerSnapshot, sComboBox256, sEdit392, sEdit393)
STAVLO_PIECE_SNAPSHOT(kClipSnapshot, sComboBox258, sEdit397, sEdit398)
STAVLO_PIECE_SNAPSHOT(kTapeSnapshot, sComboBox259, sEdit401, sEdit402)
STAVLO_PIECE_SNAPSHOT(kAluTapeSnapshot, sComboBox260, sEdit403, sEdit404)
#undef STAVLO_PIECE_SNAPSHOT
const Snapshot kBusBarSnapshot{kBusBarEntries};

// The reopening shows the item's picture once the list stands; the recalculation after the press.
constexpr ButtonName kRefreshPictures[] = {sButton62};

// The picture of the chosen item, or the blank one when it cannot be shown.
void showPicture(Workbench& w, ImageName image, const char16_t* file)
{
    QString path = w.dataPath(u"Data\\Pict\\"_s + QString::fromUtf16(file));
    if (!QFileInfo(path).isFile()) path = w.dataPath(u"Data\\Pict\\nopic2.gif"_s);
    image.in(w).setPictureFile(path);
}

}  // namespace

const ProductTab kCornerTab{u"sTabSheet53", u"ConsumableCornerPanel", kCornerControls};
const ProductTab kBusBarTab{u"sTabSheet54", u"ConsumableBusBarPanel", kBusBarControls};
const ProductTab kClipTab{u"sTabSheet55", u"ConsumableClipPanel", kClipControls};
const ProductTab kTapeTab{u"sTabSheet56", u"ConsumableTapePanel", kTapeControls};
const ProductTab kAluTapeTab{u"sTabSheet57", u"ConsumableAluTapePanel", kAluTapeControls};

const CalculatorDecl kCorner{.button = sButton61, .firstInput = sComboBox256, .snapshot = &kCornerSnapshot,
                             .calculate = sButton61Click, .productId = u"90", .productType = kCornerType,
                             .picture = u"", .form = kForm};
const CalculatorDecl kBusBar{.button = sButton63, .firstInput = sComboBox257, .snapshot = &kBusBarSnapshot,
                             .calculate = sButton63Click, .productId = u"91", .productType = kBusBarType,
                             .picture = u"", .form = kForm};
const CalculatorDecl kClip{.button = sButton64, .firstInput = sComboBox258, .snapshot = &kClipSnapshot,
                           .calculate = sButton64Click, .productId = u"92", .productType = kClipType,
                           .picture = u"", .form = kForm};
const CalculatorDecl kTape{.button = sButton65, .firstInput = sComboBox259, .snapshot = &kTapeSnapshot,
                           .calculate = sButton65Click, .productId = u"93", .productType = kTapeType,
                           .picture = u"", .form = kForm};
const CalculatorDecl kAluTape{.button = sButton66, .firstInput = sComboBox260, .snapshot = &kAluTapeSnapshot,
                              .calculate = sButton66Click, .productId = u"94", .productType = kAluTapeType,
                              .picture = u"", .form = kForm};

const RestoreDecl kCornerRestore{.tab = &kCornerTab, .calculator = &kCorner, .then = kRefreshPictures};
const RestoreDecl kBusBarRestore{.tab = &kBusBarTab, .calculator = &kBusBar, .then = kRefreshPictures};
const RestoreDecl kClipRestore{.tab = &kClipTab, .calculator = &kClip};
const RestoreDecl kTapeRestore{.tab = &kTapeTab, .calculator = &kTape, .then = kRefreshPictures};
const RestoreDecl kAluTapeRestore{.tab = &kAluTapeTab, .calculator = &kAluTape};

void sButton61Click(Calculation& run)
{
    pricePieceGoods(run, kCornerGoods);
}

void sButton64Click(Calculation& run)
{
    pricePieceGoods(run, kClipGoods);
}

void sButton65Click(Calculation& run)
{
    pricePieceGoods(run, kTapeGoods);
}

void sButton66Click(Calculation& run)
{
    pricePieceGoods(run, kAluTapeGoods);
}

void sButton63Click(Calculation& run)
{
    run.checkBan();
    const int index = run.itemIndex(sComboBox257);
    if (run.text(sEdit396).isEmpty() || index < 0 || index >= static_cast<int>(std::size(kBusBars))
        || run.text(sEdit394).isEmpty()) {
        run.refuse(u"Введены не все данные!"_s);
    }
    const int q = run.quantity();
    run[set::manualZincThickness].setChecked(false);
    const double length = run.number(sEdit396);
    if (run.limitsOn() && length > 3000) run.refuse(u"Максимальная длина шинки 3000 мм."_s);
    run.takeTargetRow();

    const Item& item = kBusBars[static_cast<std::size_t>(index)];
    const double metres = length / 1000;
    const double p = run.number(item.price);
    const double c = run.number(item.cost);
    Row& row = run.mainRow();
    writeItem(row, item, true);
    row.set(col::Length, run.text(sEdit396));
    row.setFixed(col::RailMetres, q * length / 1000, 4, 2);
    const double price = static_cast<double>(util::roundHalfEven(metres * p * run.retail()));
    run.writeMainRow({.extraWeight = q * item.weight * metres,
                      .volume = item.a * item.b * metres * q,
                      .price = price,
                      .cost = q * c * metres,
                      .picture = QString::fromUtf16(item.picture)});
}

void sButton62Click(Workbench& w)
{
    // Each picture on its own: one that cannot be shown does not keep the others from showing.
    const int corner = sComboBox256.in(w).itemIndex();
    showPicture(w, Image85, corner == 1 ? u"rashod\\ugf1sh.gif" : corner == 2 ? u"rashod\\ugf2sh.gif" : u"rashod\\ugf0sh.gif");
    showPicture(w, Image86, sComboBox257.in(w).itemIndex() == 1 ? u"rashod\\s30.gif" : u"rashod\\s20.gif");
    showPicture(w, Image88, sComboBox259.in(w).itemIndex() == 1 ? u"rashod\\upl.jpg" : u"rashod\\per.jpg");
}

void installConsumables(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    for (const ProductTab* tab : {&kCornerTab, &kBusBarTab, &kClipTab, &kTapeTab, &kAluTapeTab, &kFreeFormTab}) {
        buildProductTab(w, *tab);
    }
    // The picture refresh sits hidden on the corner piece tab.
    auto& refresh = w.add<forms::Button>(sButton62.str(), &w.control(u"ConsumableCornerPanel"_s));
    refresh.setCaption(u"Обнов.\nизобр."_s);
    refresh.setVisible(false);
    refresh.onClick = [&w] { sButton62Click(w); };
    for (ListName list : {sComboBox256, sComboBox257, sComboBox259}) {
        list.in(w).onChange = [&w] { sButton62.in(w).click(); };
    }
    // The free-form line's thickness list follows its material.
    if (!w.has(sButton82.str())) {
        w.add<forms::Button>(sButton82.str(), &w.tabSheet(u"sTabSheet58"_s)).setVisible(false);
    }
    sButton82.in(w).setCaption(u"материал"_s);
    sButton82.in(w).onClick = [&w] { sButton82Click(w); };
    sComboBox298.in(w).onChange = [&w] { sButton82.in(w).click(); };

    buildCatalogueTab(w);

    for (const CalculatorDecl* decl : {&kCorner, &kBusBar, &kClip, &kTape, &kAluTape, &kFreeForm, &kCatalogueLine}) {
        calculators.add(*decl);
    }
    for (const RestoreDecl* restore : {&kCornerRestore, &kBusBarRestore, &kClipRestore, &kTapeRestore, &kAluTapeRestore,
                                       &kFreeFormRestore, &kCatalogueLineRestore}) {
        calculators.addRestore(*restore);
    }
}

}  // namespace calc::consumables
