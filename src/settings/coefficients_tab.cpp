#include "settings/tabs.h"

// The controls of the tab in the order of the lines of its settings file.
namespace settings {

namespace {

// The three middle sub-tabs edit database tables; they come with the database editors.
constexpr SubTab kSubTabs[] = {
    {u"sTabSheet78", u"Коэф. отход."},
    {u"sTabSheet79", u"Коэф. стоим. ОЦИН."},
    {u"sTabSheet88", u"Коэф. стоим. НЕРЖ."},
    {u"sTabSheet87", u"Коэф. стоим. ЧЕРН.СТ."},
    {u"sTabSheet80", u"Коэф. ФОТ"},
};

constexpr Place kTab{-1, u"", u""};
constexpr Place kWaste{0, u"", u""};
constexpr Place kRoundFittings{0, u"Коэф. Стоимости (от/до Диаметра)\nДля Круглой фасонины", u""};
constexpr Place kRectFittings{0, u"Коэф. Стоимости (от/до Размера)\nДля Прямоугольной фасонины", u""};
constexpr Place kLabour{4, u"", u""};

constexpr GridDecl kGrids[] = {
    {u"KKrugFas", kRoundFittings, 3, 7, {u"От", u"До", u"Коэф."}, {}, {}, true, kColumns012},
    {u"KPramFas", kRectFittings, 3, 7, {u"От", u"До", u"Коэф."}, {}, {}, true, kColumns012},
};

// The line order of Data\setkof.inf; unlike the other files its two grids are stored row by row.
constexpr Entry kFile[] = {
    edit(u"LabeledEdit203", kWaste, u"Коэф. Отход. Спир.\nвозд.(100-450)"),  // 1
    edit(u"LabeledEdit204", kWaste, u"Коэф. Отход.\nПрям. возд."),  // 2
    edit(u"LabeledEdit205", kWaste, u"Коэф. Отход.\nКруг. фасон."),  // 3
    edit(u"LabeledEdit206", kWaste, u"Коэф. Отход.\nПрям. фасон."),  // 4
    hiddenEdit(u"LabeledEdit207", kWaste, u"Коэф.\nРаботы Нерж"),  // 5
    hiddenEdit(u"LabeledEdit215", kTab, u"Коэф. отход.\nОвал. возд."),  // 6
    hiddenEdit(u"LabeledEdit216", kTab, u"Коэф. отход.\nКруг. п/ж возд."),  // 7
    edit(u"LabeledEdit220", kWaste, u"Коэф. Отход. Спир.\nвозд.(500-1600)"),  // 8
    edit(u"sEdit15", kWaste, u"Коэф. Отход. Круг.\nфланцов (100-450)"),  // 9
    edit(u"sEdit16", kWaste, u"Коэф. Отход. Круг.\nфланцов(500-1600)"),  // 10
    hiddenEdit(u"sEdit48", kTab, u"Коэф. площади\nУтепл. отвода"),  // 11
    hiddenEdit(u"sEdit49", kTab, u"Коэф. площади\nУтепл. тройника"),  // 12
    hiddenEdit(u"sEdit50", kTab, u"Коэф. площади\nУтепл. воздуха"),  // 13
    hiddenEdit(u"sEdit98", kTab, u"Коэф. работы на\nдиаметрах<98 мм"),  // 14
    hiddenEdit(u"sEdit106", kWaste, u"Коэф. Нестандартных\nизделий"),  // 15
    edit(u"sEdit123", kWaste, u"Коэф.\nРОЗНИЦЫ"),  // 16
    hiddenEdit(u"sEdit186", kWaste, u"Коэф. Стоим. прям.\nВоздух. Оцин/Сталь"),  // 17
    hiddenEdit(u"sEdit431", kWaste, u"Коэф. Стоим. прям.\nВоздух. НЕРЖ"),  // 18
    edit(u"sEdit506", kWaste, u"НДС, %"),  // 19
    gridRows(u"KKrugFas"),  // 20-37
    gridRows(u"KPramFas"),  // 38-55
    checkBox(u"sCheckBox7", kLabour, u"Включать ФОТ\nв стоимость"),  // 56
    checkBox(u"sCheckBox51", kLabour, u"Включать ФОТ\nв себестоимость"),  // 57
    hiddenEdit(u"sEdit553", kWaste, u"Коэф. Возд.прям. до 200мм"),  // 58
    edit(u"sEdit554", kLabour, u"Коэф. ФОТ на НЕРЖ."),  // 59
    edit(u"sEdit555", kWaste, u"Налог, руб./м2"),  // 60
    edit(u"sEdit590", kLabour, u"Коэф. ФОТ на СТАЛЬ"),  // 61
};

constexpr ExtraDecl kExtras[] = {
    {forms::Kind::Button, u"Button41", kWaste, u"Сохранить"},
    {forms::Kind::Button, u"sButton91", kLabour, u"Сохранить"},
};

}  // namespace

const TabDecl& coefficientsTab()
{
    static const TabDecl tab{u"sPageControl3", kSubTabs, kFile, kGrids, kExtras};
    return tab;
}

}  // namespace settings
