#include "settings/tabs.h"

// The controls of the tab in the order of the lines of its settings file.
namespace settings {

namespace {

constexpr SubTab kSubTabs[] = {
    {u"StandardSheet1", u"Воздуховоды пр./кр."},
    {u"StandardSheet2", u"Тройник прям."},
    {u"StandardSheet3", u"Кронштейн"},
    {u"StandardSheet4", u"Круглые изделия"},
    {u"StandardSheet5", u"Нержавейка Автомат"},
    {u"StandardSheet6", u"------"},
};

constexpr Place kDucts{0, u"", u""};
constexpr Place kStainlessLengths{0, u"L-стан. НЕРЖ, мм", u""};
constexpr Place kGalvanisedLengths{0, u"L-стан. ОЦИН, мм", u""};
constexpr Place kSteelLengths{0, u"L-стан. СТАЛЬ, мм", u""};
constexpr Place kTee{1, u"", u""};
constexpr Place kBracket{2, u"", u""};
constexpr Place kRound{3, u"", u""};
constexpr Place kFlanges{3, u"ФЛАНЦЫ (ограничения МАКСИМАЛЬНОГО диаметра)", u""};
constexpr Place kRoundStainless{4, u"Для Круглых изделий", u""};
constexpr Place kRectStainless{4, u"Для Прямоугольных изделий", u""};
constexpr Place kFolder{5, u"", u""};

constexpr GridDecl kGrids[] = {
    {u"LstNerg", kStainlessLengths, 2, 11, {u"Толщ,мм", u"L листа, мм", u""}, {}, {}, false, kColumn1},
    {u"LstOz", kGalvanisedLengths, 2, 11, {u"Толщ,мм", u"L листа, мм", u""}, {}, {}, false, kColumn1},
    {u"LstSt", kSteelLengths, 2, 13, {u"Толщ,мм", u"L листа, мм", u""}, {}, {}, false, kColumn1},
    {u"SetNergKrug", kRoundStainless, 3, 11, {u"Мин., мм", u"Макс., мм", u"Толщ., мм"}, {}, {}, false, kColumns012},
    {u"SetNergPram", kRectStainless, 3, 11, {u"Мин., мм", u"Макс., мм", u"Толщ., мм"}, {}, {}, false, kColumns012},
};

// The line order of Data\setset.inf.
constexpr Entry kFile[] = {
    hiddenEdit(u"sEdit128", kDucts, u""),  // 1
    hiddenEdit(u"sEdit129", kDucts, u"L-стан. листа НЕРЖ 0,5 мм, мм"),  // 2
    hiddenEdit(u"sEdit130", kDucts, u""),  // 3
    hiddenEdit(u"sEdit131", kDucts, u"L-стан. листа ОЦИН, мм"),  // 4
    hiddenEdit(u"sEdit132", kDucts, u""),  // 5
    hiddenEdit(u"sEdit133", kDucts, u""),  // 6
    hiddenEdit(u"sEdit134", kDucts, u""),  // 7
    hiddenEdit(u"sEdit135", kDucts, u""),  // 8
    edit(u"sEdit141", kTee, u"Радиус тройника, мм"),  // 9
    edit(u"sEdit151", kBracket, u"Dmin, мм"),  // 10
    edit(u"sEdit152", kBracket, u"Dmax, мм"),  // 11
    edit(u"sEdit153", kBracket, u"Hmin, мм"),  // 12
    edit(u"sEdit154", kBracket, u"Hmax = "),  // 13
    edit(u"Pol30x4", kRound, u"Миним. диаметр\nдля Полосы 30х4, мм"),  // 14
    edit(u"Pol40x4", kRound, u"Миним. диаметр\nдля Полосы 40х4, мм"),  // 15
    edit(u"Flist", kRound, u"Миним. диаметр\nдля Листа, мм"),  // 16
    edit(u"sEdit72", kRound, u"Миним. диам. резинового\nуплотнения, мм"),  // 17
    edit(u"sEdit185", kRound, u"Миним. диам.\nвоздуховода, мм"),  // 18
    edit(u"Dn08", kRound, u"Минимальный диаметр\nнерж. 0,8 мм"),  // 19
    edit(u"st2f", kFlanges, u"Сталь 2 мм"),  // 20
    edit(u"st3f", kFlanges, u"Сталь 3 мм"),  // 21
    edit(u"st4f", kFlanges, u"Сталь 4 мм"),  // 22
    edit(u"st5f", kFlanges, u"Сталь 5 мм"),  // 23
    edit(u"st6f", kFlanges, u"Сталь 2,5 мм"),  // 24
    edit(u"oz1f", kFlanges, u"Оцин. 1 мм"),  // 25
    edit(u"oz2f", kFlanges, u"Оцин. 2 мм"),  // 26
    edit(u"nerg1f", kFlanges, u"Нерж. 1 мм"),  // 27
    edit(u"nerg2f", kFlanges, u"Нерж. 2 мм"),  // 28
    edit(u"nerg3f", kFlanges, u"Нерж. 3 мм"),  // 29
    edit(u"p30f", kFlanges, u"Полоса 30х4"),  // 30
    edit(u"p40f", kFlanges, u"Полоса 40х4"),  // 31
    hiddenEdit(u"sEdit363", kDucts, u""),  // 32
    hiddenEdit(u"sEdit364", kDucts, u"L-стан. листа НЕРЖ, мм"),  // 33
    gridColumn(u"SetNergKrug", 0),  // 34-43
    gridColumn(u"SetNergKrug", 1),  // 44-53
    gridColumn(u"SetNergKrug", 2),  // 54-63
    gridColumn(u"SetNergPram", 0),  // 64-73
    gridColumn(u"SetNergPram", 1),  // 74-83
    gridColumn(u"SetNergPram", 2),  // 84-93
    edit(u"nerg12f", kFlanges, u"Нерж. 1,2 мм"),  // 94
    gridColumn(u"LstNerg", 0),  // 95-104
    gridColumn(u"LstNerg", 1),  // 105-114
    gridColumn(u"LstOz", 0),  // 115-124
    gridColumn(u"LstOz", 1),  // 125-134
    gridColumn(u"LstSt", 0),  // 135-146
    gridColumn(u"LstSt", 1),  // 147-158
};

constexpr ExtraDecl kExtras[] = {
    {forms::Kind::Label, u"sLabelHmaxDiameter", kBracket, u"- Диаметр, мм"},
    {forms::Kind::Label, u"sLabelFlangeNote", kRound, u"Фланцы\nне привязанны\nк дымоходам"},
    {forms::Kind::Label, u"sLabelBrascoFolder", kFolder, u"Выберите путь где находится файл brasco.xlsx", true},
    {forms::Kind::Edit, u"sDirectoryEdit1", kFolder, u"", true},
    {forms::Kind::Button, u"sButton18", Place{}, u"Сохранить\nнастройки"},
};

}  // namespace

const TabDecl& standardsTab()
{
    static const TabDecl tab{u"sPageControl2", kSubTabs, kFile, kGrids, kExtras};
    return tab;
}

}  // namespace settings
