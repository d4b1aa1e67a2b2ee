// The free-form line `sTabSheet58` "Свободная форма": a product no other tab describes, priced
// exactly as typed; its material and thickness only label the row and give its material code.
#include "calc/common/calculators.h"
#include "calc/common/settings_controls.h"
#include "calc/common/workbench.h"
#include "calc/consumables/consumables.h"
#include "calc/consumables/controls.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::consumables {

namespace col = estimate::col;

namespace {

// A material of the line: its thickness list and the purchase grid that gives the material code.
struct Material {
    const char16_t* text;
    GridName grid;
    std::span<const char16_t* const> thicknesses;
};
constexpr const char16_t* kGalvanised[] = {u"0,45", u"0,5", u"0,55", u"0,6", u"0,7", u"0,9", u"1", u"1,2", u"0,8"};
constexpr const char16_t* kStainless[] = {u"0,5", u"0,7", u"0,8", u"1", u"1,2", u"1,5", u"2", u"3"};
constexpr const char16_t* kSteel[] = {u"2,5", u"0,7", u"0,8", u"1", u"1,2", u"1,5", u"2", u"3", u"4", u"5", u"6"};
constexpr Material kMaterials[] = {
    {u"Оцинковка", set::galvanisedSheetPurchase, kGalvanised},
    {u"Нержавейка", set::stainlessSheetPurchase, kStainless},
    {u"Сталь", set::steelSheetPurchase, kSteel},
};
constexpr auto kMaterialItems = itemTexts(kMaterials);

constexpr const char16_t* kBusBarKinds[] = {u"Шинка №20 оцин.", u"Шинка №30 оцин.", u"Шинка №20 нерж."};
constexpr const char16_t* kCornerKinds[] = {u"Уголок 65 оцин", u"Уголок 95 оцин", u"Уголок 105 оцин", u"Уголок 65 нерж"};

constexpr int kLeft = 150;
constexpr ControlDecl kControls[] = {
    edit(sEdit509, u"Наименование", u"Изделие", {Keys::Text, {sEdit510}}, {kLeft, 10, 300, -1}),
    edit(sEdit510, u"D1,A,B мм", u"100x100", {Keys::Text, {sEdit546}}, {kLeft, 36, 150, -1}),
    edit(sEdit546, u"D2,C,D мм", u"", {Keys::Text, {sComboBox298}}, {kLeft, 62, 150, -1}),
    list(sComboBox298, u"Материал", kMaterialItems, 0, {Keys::List, {sComboBox299}}, {kLeft, 88, 150, -1}),
    list(sComboBox299, u"Толщина, мм", kGalvanised, 0, {Keys::List, {sEdit511}}, {kLeft, 114, 150, -1}),
    edit(sEdit511, u"Количество, шт.", u"1", {Keys::Quantity, {sEdit512}}, {kLeft, 140, 150, -1}),
    edit(sEdit512, u"Длина, L,H, мм", u"", {Keys::Text, {sEdit515}}, {kLeft, 166, 150, -1}),
    money(edit(sEdit515, u"Стоимость, руб.", u"1000", {Keys::DigitsAnyEnter, {sEdit516}}, {kLeft, 192, 150, -1})),
    edit(sEdit516, u"Скидка, %", u"", {Keys::Discount, {sButton83}}, {kLeft, 218, 150, -1}),
    button(sButton83, u"Расчет", {kLeft + 170, 214, 150, 30}),
    // Kept in the row and in its article code, with no other effect on the row.
    hidden(list(sComboBox300, u"Вид шинки", kBusBarKinds, 0, {Keys::List, {sComboBox301}}, {})),
    hidden(edit(sEdit513, u"Колич. шинки, мм", u"0", {Keys::DigitsAnyEnter, {sEdit514}}, {})),
    hidden(list(sComboBox301, u"Вид уголка", kCornerKinds, 0, {Keys::List, {sComboBox299}}, {})),
    hidden(edit(sEdit514, u"Колич. уголка, шт.", u"0", {Keys::DigitsAnyEnter, {sEdit511}}, {})),
    hidden(money(edit(sEdit543, u"ФОТ, руб. 1 шт.", u"0", {Keys::DigitsAnyEnter, {sEdit516}}, {}))),
};

constexpr SnapshotEntry kEntries[] = {
    {55, Field::Text, sEdit509},
    {56, Field::Text, sEdit510},
    {57, Field::ItemIndex, sComboBox298},
    {58, Field::ItemIndex, sComboBox299},
    {59, Field::ItemIndex, sComboBox300},
    {60, Field::Text, sEdit513},
    {61, Field::ItemIndex, sComboBox301},
    {62, Field::Text, sEdit514},
    {63, Field::Text, sEdit511, Mark::Quantity},
    {64, Field::Text, sEdit512},
    {65, Field::Text, sEdit515},
    {66, Field::Text, sEdit516, Mark::Discount},
    {67, Field::Text, sEdit543},
    {68, Field::Text, sEdit546},
};
const Snapshot kSnapshot{kEntries};

// The thickness list is refilled for the material restored before it, then its item is restored.
constexpr RestoreOverride kOverrides[] = {{58, RestoreRule::ClickFirst, u"sButton82"}};

}  // namespace

const ProductTab kFreeFormTab{u"sTabSheet58", u"FreeFormPanel", kControls};
const CalculatorDecl kFreeForm{
    .button = sButton83,
    .firstInput = sEdit509,
    .snapshot = &kSnapshot,
    .calculate = sButton83Click,
    .productId = u"95",
    .productType = kFreeFormType,
    .picture = u"",
    .form = {.prices = PlainForm::Gen},
    .fitLast = estimate::kColumnCount - 1,
};
const RestoreDecl kFreeFormRestore{.tab = &kFreeFormTab, .calculator = &kFreeForm, .overrides = kOverrides};

void sButton83Click(Calculation& run)
{
    run.checkBan();
    if (run.text(sEdit509).isEmpty()) run.refuse(u"Вы не ввели Наименование изделия."_s);
    const int material = run.itemIndex(sComboBox298);
    const forms::ComboBox& thickness = run[sComboBox299];
    if (material < 0 || material >= static_cast<int>(std::size(kMaterials)) || thickness.itemIndex() < 0) {
        run.refuse(u"Вы не выбрали Материал или Толщину."_s);
    }
    if (run.text(sEdit511).isEmpty()) run.refuse(u"Вы не ввели Количество изделий."_s);
    if (run.text(sEdit515).isEmpty()) run.refuse(u"Вы не ввели Стоимость изделия."_s);
    if (run.text(sEdit543).isEmpty()) run[sEdit543].setText(u"0"_s);
    const double price = run.number(sEdit515);
    run.takeTargetRow();

    const Material& m = kMaterials[material];
    Row& row = run.mainRow();
    row.set(col::Name, run.text(sEdit509));
    row.set(col::Size1, run.text(sEdit510));
    row.set(col::Size2, run.text(sEdit546));
    row.set(col::Material, run[sComboBox298].text());
    row.set(col::Thickness, thickness.text());
    row.set(col::Length, run.text(sEdit512));
    row.set(col::MaterialClass, QString::number(estimate::material::FreeForm));
    row.set(col::MaterialCode, purchaseRow(run, m.grid, thickness.text()).materialCode);
    row.set(col::PanelKind, u"n"_s);
    run.writeMainRow({.price = price, .picture = QString()});
}

void sButton82Click(Workbench& w)
{
    forms::ComboBox& thickness = sComboBox299.in(w);
    const int material = sComboBox298.in(w).itemIndex();
    QStringList items;
    if (material >= 0 && material < static_cast<int>(std::size(kMaterials))) {
        for (const char16_t* t : kMaterials[material].thicknesses) items << QString::fromUtf16(t);
    }
    thickness.setItems(items);
    thickness.setItemIndex(items.isEmpty() ? -1 : 0);
}

}  // namespace calc::consumables
