#pragma once

#include "calc/common/controls.h"
#include "calc/common/workbench.h"

#include <span>

// The controls of the settings tabs (and the switches above the product tabs) that the calculators
// read, each named once. `checkSettingsControls` tells at start-up when the window lacks one.
namespace calc::set {

// Prices, purchase prices, limits and coefficients of the settings tabs.
#define STAVLO_CALC_SETTING_EDITS(X)                                                                              \
    X(Flist) X(st2f) X(st3f) X(st4f) X(st5f) X(st6f) X(oz1f) X(oz2f) X(nerg1f) X(nerg2f) X(nerg3f) X(nerg12f)    \
    X(sEdit72) X(sEdit98) X(sEdit123) X(sEdit554) X(sEdit590) X(hrab) X(strab)                                   \
    X(sth2) X(sth3) X(sth4) X(sth42) X(h2) X(h3) X(h4) X(h42) X(Stnerg) X(Mnerg) X(sEdit126) X(ll1) X(l055)     \
    X(l06) X(l07) X(sEdit333) X(sEdit334) X(sEdit335) X(sEdit361) X(sEdit362) X(sEdit412)                        \
    X(Ug25FlKr) X(Ug32FlKr) X(Ug40FlKr) X(Ug45FlKr) X(MatUg25) X(MatUg32) X(MatUg35) X(MatUg40)                  \
    X(StUg25) X(StUg32) X(StUg35) X(StUg40) X(sEdit598) X(sEdit599) X(sEdit600) X(sEdit601) X(sEdit602)          \
    X(sEdit603) X(sEdit604) X(sEdit405) X(sEdit406) X(sEdit407) X(sEdit408) X(sEdit409) X(sEdit410) X(sEdit411)  \
    X(sh20) X(sh30) X(ug200) X(ug201) X(ug30) X(sEdit5) X(sEdit7) X(sEdit9) X(sEdit11)                           \
    X(LabeledEdit124) X(LabeledEdit125) X(LabeledEdit154) X(LabeledEdit155) X(LabeledEdit171)                    \
    X(LabeledEdit112) X(LabeledEdit114) X(LabeledEdit115) X(LabeledEdit116) X(LabeledEdit117)                    \
    X(LabeledEdit118) X(LabeledEdit120) X(LabeledEdit121) X(LabeledEdit122) X(LabeledEdit123)                    \
    X(LabeledEdit159) X(LabeledEdit160) X(LabeledEdit161) X(LabeledEdit193) X(LabeledEdit194) X(LabeledEdit195)  \
    X(sEdit30) X(sEdit32) X(sEdit34) X(sEdit36) X(sEdit37) X(sEdit38) X(sEdit39) X(sEdit508) X(sEdit523)        \
    X(sEdit524) X(sEdit556) X(sEdit557) X(sEdit569) X(sEdit570) X(sEdit571) X(sEdit572)                          \
    X(sEdit67) X(sEdit68) X(sEdit69) X(sEdit106) X(sEdit122) X(sEdit187) X(sEdit188)                             \
    X(sEdit226) X(sEdit227) X(sEdit229) X(sEdit230) X(sEdit375) X(sEdit376) X(sEdit377) X(sEdit379)              \
    X(sEdit380) X(sEdit381) X(st150) X(st240) X(gib150) X(gib240) X(g01) X(g012)                                 \
    X(LabeledEdit209) X(LabeledEdit217) X(LabeledEdit218) X(LabeledEdit222) X(LabeledEdit223)                    \
    X(LabeledEdit111) X(LabeledEdit106) X(LabeledEdit109) X(sEdit519) X(LabeledEdit108) X(sEdit567) X(sEdit520)  \
    X(LabeledEdit110) X(sEdit568) X(LabeledEdit156) X(LabeledEdit157) X(LabeledEdit158) X(sEdit223) X(sEdit232) X(sEdit127)    \
    X(sEdit365) X(sEdit366) X(sEdit367) X(sEdit368) X(LabeledEdit138) X(LabeledEdit140) X(LabeledEdit142)         \
    X(LabeledEdit168) X(LabeledEdit169) X(LabeledEdit170) X(sEdit369) X(sEdit370) X(sEdit371) X(sEdit372)         \
    X(sEdit373) X(sEdit374) X(sEdit507) X(sEdit141) X(sEdit50) X(sEdit117) X(LabeledEdit89) X(LabeledEdit90)      \
    X(LabeledEdit91) X(LabeledEdit92) X(LabeledEdit93) X(LabeledEdit94) X(sEdit40) X(sEdit502) X(sEdit503)        \
    X(sEdit521) X(sEdit522) X(sEdit537) X(sEdit538) X(sEdit539) X(v055) X(v06) X(v07) X(v08) X(v1) X(v11) X(v12)  \
    X(sEdit504) X(sEdit505) X(sEdit517) X(sEdit518) X(sEdit540) X(sEdit541) X(sEdit542)                        \
    X(sEdit129) X(sEdit131) X(sEdit364)                                                                         \
    X(sEdit96) X(sMaskEdit1) X(sMaskEdit2) X(LabeledEdit166) X(LabeledEdit167) X(sEdit151) X(sEdit152) X(sEdit153) \
    X(sEdit154) X(LabeledEdit132) X(sEdit224) X(LabeledEdit134) X(sEdit225) X(sEdit214) X(sEdit215) X(sEdit216)  \
    X(sEdit217) X(LabeledEdit206)                                                                                \
    X(sEdit228) X(sEdit231) X(sEdit70) X(sEdit71)                                                                \
    X(sEdit378) X(sEdit382) X(sEdit388) X(sEdit389) X(sEdit390) X(sEdit391) X(sEdit399) X(sEdit400)   \
    X(sEdit41) X(sEdit46) X(sEdit417) X(sEdit419) X(sEdit421) X(sEdit423) X(sEdit424) X(sEdit426) X(sEdit428) X(sEdit430)   \
    X(LabeledEdit162) X(LabeledEdit163) X(LabeledEdit164) X(sEdit42) X(sEdit43) X(sEdit47) X(sEdit48)

// Price and cutting grids of the settings tabs.
#define STAVLO_CALC_SETTING_GRIDS(X)                                                                              \
    X(TabMatOz) X(TabMatNer) X(TabMatSt) X(TabStNerFas) X(TabStStFas) X(PlazmaRez) X(RoboSvar) X(SetNergKrug)    \
    X(SetNergPram) X(TabStNerVoz) X(TabStStVoz) X(LstOz) X(LstNerg) X(LstSt) X(TabStOzVoz) X(TabStTrub) X(TabMatTrub) \
    X(DymNergTrub)

// "Включать ФОТ" in the price and in the cost, and the manual zinc thickness.
#define STAVLO_CALC_SETTING_BOXES(X) X(sCheckBox7) X(sCheckBox51) X(CheckBox55)

// The menu switches: limits off, retail prices, edit mode.
#define STAVLO_CALC_SETTING_MENUS(X) X(N12) X(N15) X(N41)

#define STAVLO_CALC_U(text) u##text
#define STAVLO_CALC_EDIT(n) inline constexpr EditName n{STAVLO_CALC_U(#n)};
#define STAVLO_CALC_GRID(n) inline constexpr GridName n{STAVLO_CALC_U(#n)};
#define STAVLO_CALC_BOX(n) inline constexpr BoxName n{STAVLO_CALC_U(#n)};
#define STAVLO_CALC_MENU(n) inline constexpr MenuName n{STAVLO_CALC_U(#n)};
STAVLO_CALC_SETTING_EDITS(STAVLO_CALC_EDIT)
STAVLO_CALC_SETTING_GRIDS(STAVLO_CALC_GRID)
STAVLO_CALC_SETTING_BOXES(STAVLO_CALC_BOX)
STAVLO_CALC_SETTING_MENUS(STAVLO_CALC_MENU)
#undef STAVLO_CALC_EDIT
#undef STAVLO_CALC_GRID
#undef STAVLO_CALC_BOX
#undef STAVLO_CALC_MENU

// The same controls by what they hold, for the formulas to read: each with the settings tab, its
// sub-tab and group, and the caption it shows (the prices of the tab "Настройки" are what the
// customer pays, those of "Мат. затраты" what the workshop pays).
// The tab "Настройки".
// "Настройки" / "Стоимость фасонины прям/круг 1" / "Стоимость ЧЕРНОЙ стали для прямоугольной и круглой фасонины, руб. 1 кв.м.": grid of "Толщ.,мм", "1кв.м/руб.", "работа,руб."
inline constexpr GridName steelFittingPrices = TabStStFas;
// "Настройки" / "Стоимость воздуховодов 2" / "Черная сталь для воздуховодов": grid of "Толщ.,мм", "1кв.м/руб.", "работа,руб."
inline constexpr GridName steelDuctPrices = TabStStVoz;
// "Настройки" / "Стоимость воздуховодов 2" / "Нержавейка для воздуховодов": grid of "Толщ.,мм", "1кв.м/руб.", "работа,руб."
inline constexpr GridName stainlessDuctPrices = TabStNerVoz;
// "Настройки" / "Стоимость фасонины прям/круг 2" / "Стоимость нержавейки прямоугольной и круглой фасонины, руб. 1 кв.м.": grid of "Толщ.,мм", "1кв.м/руб.", "работа,руб."
inline constexpr GridName stainlessFittingPrices = TabStNerFas;
// "Настройки" / "Резка, сварка" / "Резка на плазме, руб./1 м": grid of "Толщ.", "Сталь", "Нерж."
inline constexpr GridName plasmaCuttingPerMetre = PlazmaRez;
// "Настройки" / "Резка, сварка" / "Сварка, руб./1 м": grid of "Толщ.", "Сталь", "Нерж."
inline constexpr GridName weldingPerMetre = RoboSvar;
// "Настройки" / "Стоимость воздуховодов 1" / "Оцинковка для Круглых прямошовных воздуховодов, руб. 1 кв.м.": grid of "Толщ.,мм", "1кв.м/руб.", "работа,руб."
inline constexpr GridName roundSeamDuctPrices = TabStOzVoz;
// "Настройки" / "Кронштейн" / "Стойки на промежут. кронштейн руб./1м": grid of "размер(AB)", "стоимость"
inline constexpr GridName bracketPostPrices = TabStTrub;
// "Настройки" / "ДЫМОХОДЫ" / "Нержавейка": grid of "Толщ,мм", "руб./1кв.м", "работа,руб."
inline constexpr GridName chimneyStainlessPrices = DymNergTrub;
// "Настройки" / "Стоимость воздуховодов 2" / "Штрипс для стандартных круглых воздуховодов(спиральных), руб. 1 кв.м.": "ОЦИН. 0,5 мм"
inline constexpr EditName spiralStripGalvanised0_5PerM2 = LabeledEdit89;
// "Настройки" / "Стоимость воздуховодов 2" / "Штрипс для стандартных круглых воздуховодов(спиральных), руб. 1 кв.м.": "НЕРЖ. 0,5 мм"
inline constexpr EditName spiralStripStainless0_5PerM2 = LabeledEdit90;
// "Настройки" / "Стоимость воздуховодов 2" / "Штрипс для стандартных круглых воздуховодов(спиральных), руб. 1 кв.м.": "ОЦИН. 0,7 мм"
inline constexpr EditName spiralStripGalvanised0_7PerM2 = LabeledEdit91;
// "Настройки" / "Стоимость воздуховодов 2" / "Штрипс для стандартных круглых воздуховодов(спиральных), руб. 1 кв.м.": "ОЦИН. 0,8 мм"
inline constexpr EditName spiralStripGalvanised0_8PerM2 = LabeledEdit92;
// "Настройки" / "Стоимость воздуховодов 2" / "Штрипс для стандартных круглых воздуховодов(спиральных), руб. 1 кв.м.": "ОЦИН. 1 мм"
inline constexpr EditName spiralStripGalvanised1PerM2 = LabeledEdit93;
// "Настройки" / "Стоимость воздуховодов 2" / "Штрипс для стандартных круглых воздуховодов(спиральных), руб. 1 кв.м.": "ОЦИН. 1,2 мм"
inline constexpr EditName spiralStripGalvanised1_2PerM2 = LabeledEdit94;
// "Настройки" / "Стоимость воздуховодов 1" / "Стоимость ОЦИНКОВКИ прямоугольных воздуховодов станд. длины, руб. 1 кв.м.": "ОЦИН. 0,5 мм"
inline constexpr EditName rectDuctGalvanised0_5PerM2 = LabeledEdit106;
// "Настройки" / "Стоимость воздуховодов 1" / "Стоимость ОЦИНКОВКИ прямоугольных воздуховодов станд. длины, руб. 1 кв.м.": "ОЦИН. 0,7 мм"
inline constexpr EditName rectDuctGalvanised0_7PerM2 = LabeledEdit108;
// "Настройки" / "Стоимость воздуховодов 1" / "Стоимость ОЦИНКОВКИ прямоугольных воздуховодов станд. длины, руб. 1 кв.м.": "ОЦИН. 0,55 мм"
inline constexpr EditName rectDuctGalvanised0_55PerM2 = LabeledEdit109;
// "Настройки" / "Стоимость воздуховодов 1" / "Стоимость ОЦИНКОВКИ прямоугольных воздуховодов станд. длины, руб. 1 кв.м.": "ОЦИН. 1 мм"
inline constexpr EditName rectDuctGalvanised1PerM2 = LabeledEdit110;
// "Настройки" / "Стоимость воздуховодов 1" / "Стоимость ОЦИНКОВКИ прямоугольных воздуховодов станд. длины, руб. 1 кв.м.": "ОЦИН. 0,45 мм"
inline constexpr EditName rectDuctGalvanised0_45PerM2 = LabeledEdit111;
// "Настройки" / "Стоимость фасонины прям/круг 1" / "Стоимость ОЦИНКОВКИ ПРЯМОУГОЛЬНОЙ фасонины, руб. 1 кв.м.": "ОЦИН. 0,5 мм"
inline constexpr EditName rectFittingGalvanised0_5PerM2 = LabeledEdit112;
// "Настройки" / "Стоимость фасонины прям/круг 1" / "Стоимость ОЦИНКОВКИ ПРЯМОУГОЛЬНОЙ фасонины, руб. 1 кв.м.": "ОЦИН. 0,7 мм"
inline constexpr EditName rectFittingGalvanised0_7PerM2 = LabeledEdit114;
// "Настройки" / "Стоимость фасонины прям/круг 1" / "Стоимость ОЦИНКОВКИ ПРЯМОУГОЛЬНОЙ фасонины, руб. 1 кв.м.": "ОЦИН. 0,55 мм"
inline constexpr EditName rectFittingGalvanised0_55PerM2 = LabeledEdit115;
// "Настройки" / "Стоимость фасонины прям/круг 1" / "Стоимость ОЦИНКОВКИ ПРЯМОУГОЛЬНОЙ фасонины, руб. 1 кв.м.": "ОЦИН. 1 мм"
inline constexpr EditName rectFittingGalvanised1PerM2 = LabeledEdit116;
// "Настройки" / "Стоимость фасонины прям/круг 1" / "Стоимость ОЦИНКОВКИ ПРЯМОУГОЛЬНОЙ фасонины, руб. 1 кв.м.": "ОЦИН. 0,45 мм"
inline constexpr EditName rectFittingGalvanised0_45PerM2 = LabeledEdit117;
// "Настройки" / "Стоимость фасонины прям/круг 2" / "Стоимость ОЦИНКОВКИ КРУГЛОЙ фасонины, руб./м2": "ОЦИН. 0,5 мм"
inline constexpr EditName roundFittingGalvanised0_5PerM2 = LabeledEdit118;
// "Настройки" / "Стоимость фасонины прям/круг 2" / "Стоимость ОЦИНКОВКИ КРУГЛОЙ фасонины, руб./м2": "ОЦИН. 0,7 мм"
inline constexpr EditName roundFittingGalvanised0_7PerM2 = LabeledEdit120;
// "Настройки" / "Стоимость фасонины прям/круг 2" / "Стоимость ОЦИНКОВКИ КРУГЛОЙ фасонины, руб./м2": "ОЦИН. 0,55 мм"
inline constexpr EditName roundFittingGalvanised0_55PerM2 = LabeledEdit121;
// "Настройки" / "Стоимость фасонины прям/круг 2" / "Стоимость ОЦИНКОВКИ КРУГЛОЙ фасонины, руб./м2": "ОЦИН. 1 мм"
inline constexpr EditName roundFittingGalvanised1PerM2 = LabeledEdit122;
// "Настройки" / "Стоимость фасонины прям/круг 2" / "Стоимость ОЦИНКОВКИ КРУГЛОЙ фасонины, руб./м2": "ОЦИН. 0,45 мм"
inline constexpr EditName roundFittingGalvanised0_45PerM2 = LabeledEdit123;
// "Настройки" / "Стоим. шинки и уголка" / "Стоимость шинки и уголка в прямоугольных изделиях" / "ОЦИНКОВКА": "Шинка 20, руб. 1 м"
inline constexpr EditName rail20GalvanisedPerMetre = LabeledEdit124;
// "Настройки" / "Стоим. шинки и уголка" / "Стоимость шинки и уголка в прямоугольных изделиях" / "ОЦИНКОВКА": "Уголок 65, руб. 1 шт"
inline constexpr EditName corner65GalvanisedEach = LabeledEdit125;
// "Настройки" / "Кронштейн" / "На Кронштейн": "Крепеж оцин. М8, руб. за 1 комплект"
inline constexpr EditName fastenerM8GalvanisedSet = LabeledEdit132;
// "Настройки" / "Кронштейн" / "На Кронштейн": "Крепеж оцин. М10, руб. за 1 комплект"
inline constexpr EditName fastenerM10GalvanisedSet = LabeledEdit134;
// "Настройки" / "Стоим. Дросселя" / "Стоимость метала Дросселя": "0,5 мм (руб. 1 кв.м.) (Оцин.)" (hidden)
inline constexpr EditName damperGalvanised0_5PerM2 = LabeledEdit138;
// "Настройки" / "Стоим. Дросселя" / "Стоимость метала Дросселя": "0,7 мм (руб. 1 кв.м.) (Оцин.)" (hidden)
inline constexpr EditName damperGalvanised0_7PerM2 = LabeledEdit140;
// "Настройки" / "Стоим. Дросселя" / "Стоимость метала Дросселя": "1 мм (руб. 1 кв.м.) (Оцин.)" (hidden)
inline constexpr EditName damperGalvanised1PerM2 = LabeledEdit142;
// "Настройки" / "Стоим. шинки и уголка" / "Стоимость шинки и уголка в прямоугольных изделиях" / "ОЦИНКОВКА": "Шинка 30, руб. 1 м"
inline constexpr EditName rail30GalvanisedPerMetre = LabeledEdit154;
// "Настройки" / "Стоим. шинки и уголка" / "Стоимость шинки и уголка в прямоугольных изделиях" / "ОЦИНКОВКА": "Уголок 105, руб. 1 шт"
inline constexpr EditName corner105GalvanisedEach = LabeledEdit155;
// "Настройки" / "Стоимость фасонины прям/круг 1" / "Работа прямоуг. фасонины": "метал 0,45-0,5 мм, руб."
inline constexpr EditName rectFittingWork0_45To0_5 = LabeledEdit156;
// "Настройки" / "Стоимость фасонины прям/круг 1" / "Работа прямоуг. фасонины": "метал 0,6-0,7 мм, руб."
inline constexpr EditName rectFittingWork0_6To0_7 = LabeledEdit157;
// "Настройки" / "Стоимость фасонины прям/круг 1" / "Работа прямоуг. фасонины": "метал 0,9-1 мм, руб."
inline constexpr EditName rectFittingWork0_9To1 = LabeledEdit158;
// "Настройки" / "Стоимость фасонины прям/круг 2" / "Работа круглой фасонины": "метал 0,45-0,5 мм, руб."
inline constexpr EditName roundFittingWork0_45To0_5 = LabeledEdit159;
// "Настройки" / "Стоимость фасонины прям/круг 2" / "Работа круглой фасонины": "метал 0,6-0,7 мм, руб."
inline constexpr EditName roundFittingWork0_6To0_7 = LabeledEdit160;
// "Настройки" / "Стоимость фасонины прям/круг 2" / "Работа круглой фасонины": "метал 0,9-1 мм, руб."
inline constexpr EditName roundFittingWork0_9To1 = LabeledEdit161;
// "Настройки" / "Стоим. Дефлектора" / "Стоимость работы дефлектора": "метал 0,5 мм, руб."
inline constexpr EditName deflectorWork0_5 = LabeledEdit162;
// "Настройки" / "Стоим. Дефлектора" / "Стоимость работы дефлектора": "метал 0,7 мм, руб."
inline constexpr EditName deflectorWork0_7 = LabeledEdit163;
// "Настройки" / "Стоим. Дефлектора" / "Стоимость работы дефлектора": "метал 1 мм, руб."
inline constexpr EditName deflectorWork1 = LabeledEdit164;
// "Настройки" / "Кронштейн" / "Стоимость работы": "Оцин 0,5-0,8 мм, руб."
inline constexpr EditName bracketWork0_5To0_8 = LabeledEdit166;
// "Настройки" / "Кронштейн" / "Стоимость работы": "Оцин 0,9-2 мм, руб."
inline constexpr EditName bracketWork0_9To2 = LabeledEdit167;
// "Настройки" / "Стоим. Дросселя" / "Стоимость работы Дросселя": "метал 0,5 мм, руб."
inline constexpr EditName damperWork0_5 = LabeledEdit168;
// "Настройки" / "Стоим. Дросселя" / "Стоимость работы Дросселя": "метал 0,7 мм, руб."
inline constexpr EditName damperWork0_7 = LabeledEdit169;
// "Настройки" / "Стоим. Дросселя" / "Стоимость работы Дросселя": "метал 1 мм, руб."
inline constexpr EditName damperWork1 = LabeledEdit170;
// "Настройки" / "Стоим. шинки и уголка" / "Стоимость шинки и уголка в прямоугольных изделиях" / "ОЦИНКОВКА": "Уголок 95, руб. 1 шт"
inline constexpr EditName corner95GalvanisedEach = LabeledEdit171;
// "Настройки" / "Стоимость врезок и ниппеля" / "Стоимость работы врезок и ниппеля" / "Стоимость работы": "метал 0,5 мм, руб."
inline constexpr EditName branchInWork0_5 = LabeledEdit193;
// "Настройки" / "Стоимость врезок и ниппеля" / "Стоимость работы врезок и ниппеля" / "Стоимость работы": "метал 0,7 мм, руб."
inline constexpr EditName branchInWork0_7 = LabeledEdit194;
// "Настройки" / "Стоимость врезок и ниппеля" / "Стоимость работы врезок и ниппеля" / "Стоимость работы": "метал 1 мм, руб."
inline constexpr EditName branchInWork1 = LabeledEdit195;
// "Настройки" / "Стоим. п/ж воздух." / "Стоимость метала п/ж воздуховодов": "0,1 мм (руб. 1 кв.м.) (Нержав.)"
inline constexpr EditName semiRigidStainless0_1PerM2 = LabeledEdit209;
// "Настройки" / "Стоим. п/ж воздух." / "Стоимость метала п/ж воздуховодов": "0,08 мм (руб. 1 кв.м.) (Оцинк.)"
inline constexpr EditName semiRigidGalvanised0_08PerM2 = LabeledEdit217;
// "Настройки" / "Стоим. п/ж воздух." / "Стоимость метала п/ж воздуховодов": "0,12 мм (руб. 1 кв.м.) (Оцинк.)"
inline constexpr EditName semiRigidGalvanised0_12PerM2 = LabeledEdit218;
// "Настройки" / "Стоим. п/ж воздух." / "Стоимость метала п/ж воздуховодов": "Овальные оцинковка"
inline constexpr EditName ovalGalvanisedPerM2 = LabeledEdit222;
// "Настройки" / "Стоим. п/ж воздух." / "Стоимость метала п/ж воздуховодов": "Овальные нержавейка"
inline constexpr EditName ovalStainlessPerM2 = LabeledEdit223;
// "Настройки" / "Гибкая вставка" / "Стоимость материала для гибкой вставки": "Ширина 150 мм"
inline constexpr EditName flexibleFabric150PerMetre = st150;
// "Настройки" / "Гибкая вставка" / "Стоимость материала для гибкой вставки": "Ширина 240 мм"
inline constexpr EditName flexibleFabric240PerMetre = st240;
// "Настройки" / "Гибкая вставка" / "Стоимость материала для гибкой вставки": "Стоимость работы"
inline constexpr EditName flexibleInsertWorkPrice = strab;
// "Настройки" / "Стоим. шинки и уголка" / "Стоимость шинки и уголка в прямоугольных изделиях" / "НЕРЖАВЕЙКА": "Шинка 20, руб. 1 м"
inline constexpr EditName rail20StainlessPerMetre = sEdit5;
// "Настройки" / "Стоим. шинки и уголка" / "Стоимость шинки и уголка в прямоугольных изделиях" / "НЕРЖАВЕЙКА": "Уголок 65, руб. 1 шт"
inline constexpr EditName corner65StainlessEach = sEdit7;
// "Настройки" / "Стоим. фланцев Круглых" / "Стоимость фланцев КРУГЛЫХ, руб. 1 КГ.": "Полоса 30х4"
inline constexpr EditName roundFlangeStrip30x4PerKg = sth2;
// "Настройки" / "Стоим. фланцев Круглых" / "Стоимость фланцев КРУГЛЫХ, руб. 1 КГ.": "Полоса 40х4"
inline constexpr EditName roundFlangeStrip40x4PerKg = sth3;
// "Настройки" / "Стоим. фланцев Круглых" / "Стоимость фланцев КРУГЛЫХ, руб. 1 КГ.": "Сталь 3 мм"
inline constexpr EditName roundFlangeSteel3PerKg = sth4;
// "Настройки" / "Стоим. фланцев Круглых" / "Стоимость фланцев КРУГЛЫХ, руб. 1 КГ.": "Сталь 2 мм"
inline constexpr EditName roundFlangeSteel2PerKg = sth42;
// "Настройки" / "Стоим. фланцев Круглых" / "Работа фланца, руб.": no caption
inline constexpr EditName roundFlangeWorkPrice = hrab;
// "Настройки" / "Стоим. фланцев Круглых" / "Стоимость фланцев КРУГЛЫХ, руб. 1 КГ.": "Нерж. 2 мм"
inline constexpr EditName roundFlangeStainless2PerKg = Stnerg;
// "Настройки" / "Стоим. решетки" / "Стоимость метала решетки с жалюзями": "0,5 мм (руб. 1 кв.м.) (Оцин.)" (hidden)
inline constexpr EditName grilleGalvanised0_5PerM2 = sEdit30;
// "Настройки" / "Стоим. решетки" / "Стоимость метала решетки с жалюзями": "0,7 мм (руб. 1 кв.м.) (Оцин.)" (hidden)
inline constexpr EditName grilleGalvanised0_7PerM2 = sEdit32;
// "Настройки" / "Стоим. решетки" / "Стоимость метала решетки с жалюзями": "1 мм (руб. 1 кв.м.) (Оцин.)" (hidden)
inline constexpr EditName grilleGalvanised1PerM2 = sEdit34;
// "Настройки" / "Стоим. решетки" / "Стоимость работы решетки": "метал 0,5 мм, руб."
inline constexpr EditName grilleWork0_5 = sEdit36;
// "Настройки" / "Стоим. решетки" / "Стоимость работы решетки": "метал 0,7 мм, руб."
inline constexpr EditName grilleWork0_7 = sEdit37;
// "Настройки" / "Стоим. решетки" / "Стоимость работы решетки": "метал 1 мм, руб."
inline constexpr EditName grilleWork1 = sEdit38;
// "Настройки" / "Стоим. решетки" / "Стоимость работы решетки": "метал 0,6 мм, руб."
inline constexpr EditName grilleWork0_6 = sEdit39;
// "Настройки" / "Стоимость воздуховодов 2" / "Штрипс для стандартных круглых воздуховодов(спиральных), руб. 1 кв.м.": "ОЦИН. 1,1 мм"
inline constexpr EditName spiralStripGalvanised1_1PerM2 = sEdit40;
// "Настройки" / "Утеплен. изделия,шпильки" / "Настройки цен на утепленные изделия и шпильки" / "Утеплитель": "Батиз, руб. 1 кв.м."
inline constexpr EditName batizPerM2 = sEdit41;
// "Настройки" / "Утеплен. изделия,шпильки" / "Настройки цен на утепленные изделия и шпильки": "Крепления нержав. М8 руб., за 1 комплект"
inline constexpr EditName insulatedFastenerM8StainlessSet = sEdit42;
// "Настройки" / "Утеплен. изделия,шпильки" / "Настройки цен на утепленные изделия и шпильки": "Работа по сборке утепленных изделий, руб."
inline constexpr EditName insulatedAssemblyWork = sEdit43;
// "Настройки" / "Кронштейн": "Стоимость 1 комплекта крепежей M6 нержав., руб."
inline constexpr EditName bracketFastenerM6StainlessSet = sMaskEdit1;
// "Настройки" / "Кронштейн": "Количество комплектов на 1 кронштейн, шт."
inline constexpr EditName bracketFastenerSets = sEdit96;
// "Настройки" / "Доп. услуги" / "Круглые изделия": "Звездочка руб./1 метр"
inline constexpr EditName starEndPerMetre = sEdit117;
// "Настройки" / "Доп. услуги" / "Отбортовка": "Прямоуг. руб./1 стор."
inline constexpr EditName rectFlangingPerSide = sEdit122;
// "Настройки" / "Стоим. фланцев Круглых": "Стоимость Оцин. 1 мм, руб. 1 КВ.М."
inline constexpr EditName roundFlangeGalvanised1PerM2 = sEdit126;
// "Настройки" / "Доп. услуги" / "Круглые изделия": "Конденсатоотвод"
inline constexpr EditName condensateDrainPrice = sEdit127;
// "Настройки" / "Доп. услуги" / "Стоим.сварки для фланцев": "Сталь, руб./1м"
inline constexpr EditName flangeWeldSteelPerMetre = sEdit67;
// "Настройки" / "Доп. услуги" / "Резиновое уплотнение": "Стоимость руб./1м"
inline constexpr EditName rubberSealPricePerMetre = sEdit68;
// "Настройки" / "Утеплен. изделия,шпильки" / "Настройки цен на утепленные изделия и шпильки" / "Утеплитель": "Knauf, руб. 1 кв.м."
inline constexpr EditName knaufPerM2 = sEdit70;
// "Настройки" / "Доп. услуги" / "Стоим.сварки для фланцев": "Нержавейка, руб./1м"
inline constexpr EditName flangeWeldStainlessPerMetre = sEdit187;
// "Настройки" / "Доп. услуги" / "Отбортовка": "Круглые руб./1 метр"
inline constexpr EditName roundFlangingPerMetre = sEdit188;
// "Настройки" / "Кронштейн" / "На Кронштейн": "Вытяж. гайка М6 1шт/руб."
inline constexpr EditName rivetNutM6Each = sEdit214;
// "Настройки" / "Кронштейн" / "На Кронштейн": "Вытяж. гайка М8 1шт/руб."
inline constexpr EditName rivetNutM8Each = sEdit215;
// "Настройки" / "Глушитель" / "Стоимость": "Сетка метал. 10х10х1,2 мм, руб. 1 кв.м."
inline constexpr EditName silencerMesh1_2PerM2 = sEdit226;
// "Настройки" / "Глушитель" / "Стоимость": "Сетка метал. 10х10х0,8 мм, руб. 1 кв.м."
inline constexpr EditName silencerMesh0_8PerM2 = sEdit227;
// "Настройки" / "Глушитель" / "Стоимость": "Стеклоткань, руб. 1 кв.м."
inline constexpr EditName glassClothPerM2 = sEdit228;
// "Настройки" / "Утеплен. изделия,шпильки" / "Настройки цен на утепленные изделия и шпильки": "Шпилька Ф10 руб./1 м"
inline constexpr EditName stud10PerMetre = sEdit223;
// "Настройки" / "Стоим. фланцев Круглых" / "Стоимость фланцев КРУГЛЫХ, руб. 1 КГ.": "Сталь 4 мм"
inline constexpr EditName roundFlangeSteel4PerKg = sEdit333;
// "Настройки" / "Стоим. фланцев Круглых" / "Стоимость фланцев КРУГЛЫХ, руб. 1 КГ.": "Сталь 5 мм"
inline constexpr EditName roundFlangeSteel5PerKg = sEdit334;
// "Настройки" / "Стоим. фланцев Круглых" / "Стоимость фланцев КРУГЛЫХ, руб. 1 КГ.": "Сталь 2,5 мм"
inline constexpr EditName roundFlangeSteel2_5PerKg = sEdit335;
// "Настройки" / "Стоим. фланцев Круглых" / "Стоимость фланцев КРУГЛЫХ, руб. 1 КГ.": "Нерж. 1 мм"
inline constexpr EditName roundFlangeStainless1PerKg = sEdit361;
// "Настройки" / "Стоим. фланцев Круглых" / "Стоимость фланцев КРУГЛЫХ, руб. 1 КГ.": "Нерж. 3 мм"
inline constexpr EditName roundFlangeStainless3PerKg = sEdit362;
// "Настройки" / "Стоимость врезок и ниппеля" / "Стоимость работы врезок и ниппеля" / "Коэфициент на работу ниппеля": "на оцин. 0,5 мм" (hidden)
inline constexpr EditName nippleWorkCoefficientGalvanised0_5 = sEdit365;
// "Настройки" / "Стоимость врезок и ниппеля" / "Стоимость работы врезок и ниппеля" / "Коэфициент на работу ниппеля": "на оцин. 0,7-0,8 мм" (hidden)
inline constexpr EditName nippleWorkCoefficientGalvanised0_7To0_8 = sEdit366;
// "Настройки" / "Стоимость врезок и ниппеля" / "Стоимость работы врезок и ниппеля" / "Коэфициент на работу ниппеля": "на оцин. 1-1,2 мм" (hidden)
inline constexpr EditName nippleWorkCoefficientGalvanised1To1_2 = sEdit367;
// "Настройки" / "Стоимость врезок и ниппеля" / "Стоимость работы врезок и ниппеля" / "Коэфициент на работу ниппеля": "на нерж. 0,5 мм" (hidden)
inline constexpr EditName nippleWorkCoefficientStainless0_5 = sEdit368;
// "Настройки" / "Стоим. Дросселя" / "Узел управления дросселем": "R20, руб./1 шт."
inline constexpr EditName damperControlR20Each = sEdit369;
// "Настройки" / "Стоим. Дросселя" / "Узел управления дросселем": "R30, руб./1 шт."
inline constexpr EditName damperControlR30Each = sEdit370;
// "Настройки" / "Стоим. Дросселя" / "Узел управления дросселем": "R60, руб./1 шт."
inline constexpr EditName damperControlR60Each = sEdit371;
// "Настройки" / "Расходные материалы": "Заклепка стальная, руб./1шт."
inline constexpr EditName steelRivetEach = sEdit375;
// "Настройки" / "Расходные материалы": "Заклепка нержав., руб./1шт."
inline constexpr EditName stainlessRivetEach = sEdit376;
// "Настройки" / "Расходные материалы": "Саморез сталь, руб./1шт."
inline constexpr EditName steelSelfTapperEach = sEdit377;
// "Настройки" / "Расходные материалы": "Скоба стяжная, руб./1шт."
inline constexpr EditName clampEach = sEdit378;
// "Настройки" / "Расходные материалы": "Скотч алюмин., руб./1шт."
inline constexpr EditName aluminiumTapeEach = sEdit388;
// "Настройки" / "Расходные материалы": "Перфолента, руб./1шт."
inline constexpr EditName perforatedTapeEach = sEdit389;
// "Настройки" / "Расходные материалы": "Лента уплотнит., руб./1шт."
inline constexpr EditName sealingTapeEach = sEdit399;
// "Настройки" / "Расходные материалы" / "Для фланцев из шинки и расходных материалов": "Шинка 20, Оцин. руб./1м"
inline constexpr EditName consumableRail20GalvanisedPerMetre = sEdit405;
// "Настройки" / "Расходные материалы" / "Для фланцев из шинки и расходных материалов": "Шинка 30, Оцин. руб./1м"
inline constexpr EditName consumableRail30GalvanisedPerMetre = sEdit406;
// "Настройки" / "Расходные материалы" / "Для фланцев из шинки и расходных материалов": "Шинка 20, Нерж. руб./1м"
inline constexpr EditName consumableRail20StainlessPerMetre = sEdit407;
// "Настройки" / "Расходные материалы" / "Для фланцев из шинки и расходных материалов": "Уголок 65, Нерж. руб./1шт"
inline constexpr EditName consumableCorner65StainlessEach = sEdit408;
// "Настройки" / "Расходные материалы" / "Для фланцев из шинки и расходных материалов": "Уголок 65, Оцин. руб./1шт"
inline constexpr EditName consumableCorner65GalvanisedEach = sEdit409;
// "Настройки" / "Расходные материалы" / "Для фланцев из шинки и расходных материалов": "Уголок 95, Оцин. руб./1шт"
inline constexpr EditName consumableCorner95GalvanisedEach = sEdit410;
// "Настройки" / "Расходные материалы" / "Для фланцев из шинки и расходных материалов": "Уголок 105, Оцин. руб./1шт"
inline constexpr EditName consumableCorner105GalvanisedEach = sEdit411;
// "Настройки" / "Стоим. фланцев Круглых" / "Стоимость фланцев КРУГЛЫХ, руб. 1 КГ.": "Нерж. 1,2 мм"
inline constexpr EditName roundFlangeStainless1_2PerKg = sEdit412;
// "Настройки" / "ДЫМОХОДЫ": "Сетка ЦПВ оцин, 1кв.м/руб."
inline constexpr EditName chimneyMeshPerM2 = sEdit417;
// "Настройки" / "ДЫМОХОДЫ": "Шпилька Ф8 нерж, руб./1м"
inline constexpr EditName stud8StainlessPerMetre = sEdit419;
// "Настройки" / "ДЫМОХОДЫ": "Гайка М8 нерж, руб./1шт"
inline constexpr EditName nutM8StainlessEach = sEdit421;
// "Настройки" / "ДЫМОХОДЫ": "Шайба Ф8 Оцин, руб./1шт"
inline constexpr EditName washer8GalvanisedEach = sEdit423;
// "Настройки" / "Стоимость воздуховодов 2" / "Штрипс для стандартных круглых воздуховодов(спиральных), руб. 1 кв.м.": "ОЦИН. 0,45 мм"
inline constexpr EditName spiralStripGalvanised0_45PerM2 = sEdit502;
// "Настройки" / "Стоимость воздуховодов 2" / "Штрипс для стандартных круглых воздуховодов(спиральных), руб. 1 кв.м.": "ОЦИН. 0,55 мм"
inline constexpr EditName spiralStripGalvanised0_55PerM2 = sEdit503;
// "Настройки" / "Стоимость фасонины прям/круг 1" / "Работа прямоуг. фасонины": "метал 0,55 мм, руб."
inline constexpr EditName rectFittingWork0_55 = sEdit507;
// "Настройки" / "Стоимость фасонины прям/круг 2" / "Работа круглой фасонины": "метал 0,55 мм, руб."
inline constexpr EditName roundFittingWork0_55 = sEdit508;
// "Настройки" / "Стоимость воздуховодов 1" / "Стоимость ОЦИНКОВКИ прямоугольных воздуховодов станд. длины, руб. 1 кв.м.": "ОЦИН. 0,6 мм"
inline constexpr EditName rectDuctGalvanised0_6PerM2 = sEdit519;
// "Настройки" / "Стоимость воздуховодов 1" / "Стоимость ОЦИНКОВКИ прямоугольных воздуховодов станд. длины, руб. 1 кв.м.": "ОЦИН. 0,9 мм"
inline constexpr EditName rectDuctGalvanised0_9PerM2 = sEdit520;
// "Настройки" / "Стоимость воздуховодов 2" / "Штрипс для стандартных круглых воздуховодов(спиральных), руб. 1 кв.м.": "ОЦИН. 0,6 мм"
inline constexpr EditName spiralStripGalvanised0_6PerM2 = sEdit521;
// "Настройки" / "Стоимость воздуховодов 2" / "Штрипс для стандартных круглых воздуховодов(спиральных), руб. 1 кв.м.": "ОЦИН. 0,9 мм"
inline constexpr EditName spiralStripGalvanised0_9PerM2 = sEdit522;
// "Настройки" / "Стоимость фасонины прям/круг 1" / "Стоимость ОЦИНКОВКИ ПРЯМОУГОЛЬНОЙ фасонины, руб. 1 кв.м.": "ОЦИН. 0,6 мм"
inline constexpr EditName rectFittingGalvanised0_6PerM2 = sEdit524;
// "Настройки" / "Стоимость фасонины прям/круг 1" / "Стоимость ОЦИНКОВКИ ПРЯМОУГОЛЬНОЙ фасонины, руб. 1 кв.м.": "ОЦИН. 0,9 мм"
inline constexpr EditName rectFittingGalvanised0_9PerM2 = sEdit523;
// "Настройки" / "Стоим. Флан. Прямоуг." / "Стоимость прямоугольных фланцев, руб. 1КГ": "Уголок 25x25"
inline constexpr EditName rectFlangeAngle25PerKg = StUg25;
// "Настройки" / "Стоим. Флан. Прямоуг." / "Стоимость прямоугольных фланцев, руб. 1КГ": "Уголок 32x32"
inline constexpr EditName rectFlangeAngle32PerKg = StUg32;
// "Настройки" / "Стоим. Флан. Прямоуг." / "Стоимость прямоугольных фланцев, руб. 1КГ": "Уголок 45x45"
inline constexpr EditName rectFlangeAngle45PerKg = StUg35;
// "Настройки" / "Стоим. Флан. Прямоуг." / "Стоимость прямоугольных фланцев, руб. 1КГ": "Уголок 40x40"
inline constexpr EditName rectFlangeAngle40PerKg = StUg40;
// "Настройки" / "Стоимость воздуховодов 2" / "Штрипс для стандартных круглых воздуховодов(спиральных), руб. 1 кв.м.": "СТАЛЬ 0,5 мм"
inline constexpr EditName spiralStripSteel0_5PerM2 = sEdit537;
// "Настройки" / "Стоимость воздуховодов 2" / "Штрипс для стандартных круглых воздуховодов(спиральных), руб. 1 кв.м.": "СТАЛЬ 0,7 мм"
inline constexpr EditName spiralStripSteel0_7PerM2 = sEdit538;
// "Настройки" / "Стоимость воздуховодов 2" / "Штрипс для стандартных круглых воздуховодов(спиральных), руб. 1 кв.м.": "СТАЛЬ 1 мм"
inline constexpr EditName spiralStripSteel1PerM2 = sEdit539;
// "Настройки" / "Стоимость фасонины прям/круг 2" / "Стоимость ОЦИНКОВКИ КРУГЛОЙ фасонины, руб./м2": "ОЦИН. 0,6 мм"
inline constexpr EditName roundFittingGalvanised0_6PerM2 = sEdit556;
// "Настройки" / "Стоимость фасонины прям/круг 2" / "Стоимость ОЦИНКОВКИ КРУГЛОЙ фасонины, руб./м2": "ОЦИН. 0,9 мм"
inline constexpr EditName roundFittingGalvanised0_9PerM2 = sEdit557;
// "Настройки" / "Стоим. фланцев Круглых" / "Стоимость фланцев КРУГЛЫХ, руб. 1 КГ.": "Угол. 32х32"
inline constexpr EditName roundFlangeAngle32PerKg = Ug32FlKr;
// "Настройки" / "Стоим. фланцев Круглых" / "Стоимость фланцев КРУГЛЫХ, руб. 1 КГ.": "Угол. 40х40"
inline constexpr EditName roundFlangeAngle40PerKg = Ug40FlKr;
// "Настройки" / "Стоим. фланцев Круглых" / "Стоимость фланцев КРУГЛЫХ, руб. 1 КГ.": "Угол. 45х45"
inline constexpr EditName roundFlangeAngle45PerKg = Ug45FlKr;
// "Настройки" / "Стоимость воздуховодов 1" / "Стоимость ОЦИНКОВКИ прямоугольных воздуховодов станд. длины, руб. 1 кв.м.": "ОЦИН. 0,8 мм"
inline constexpr EditName rectDuctGalvanised0_8PerM2 = sEdit567;
// "Настройки" / "Стоимость воздуховодов 1" / "Стоимость ОЦИНКОВКИ прямоугольных воздуховодов станд. длины, руб. 1 кв.м.": "ОЦИН. 1,2 мм"
inline constexpr EditName rectDuctGalvanised1_2PerM2 = sEdit568;
// "Настройки" / "Стоимость фасонины прям/круг 1" / "Стоимость ОЦИНКОВКИ ПРЯМОУГОЛЬНОЙ фасонины, руб. 1 кв.м.": "ОЦ. 0,8"
inline constexpr EditName rectFittingGalvanised0_8PerM2 = sEdit569;
// "Настройки" / "Стоимость фасонины прям/круг 1" / "Стоимость ОЦИНКОВКИ ПРЯМОУГОЛЬНОЙ фасонины, руб. 1 кв.м.": "ОЦ. 1,2"
inline constexpr EditName rectFittingGalvanised1_2PerM2 = sEdit570;
// "Настройки" / "Стоимость фасонины прям/круг 2" / "Стоимость ОЦИНКОВКИ КРУГЛОЙ фасонины, руб./м2": "ОЦ. 0,8"
inline constexpr EditName roundFittingGalvanised0_8PerM2 = sEdit571;
// "Настройки" / "Стоимость фасонины прям/круг 2" / "Стоимость ОЦИНКОВКИ КРУГЛОЙ фасонины, руб./м2": "ОЦ. 1,2"
inline constexpr EditName roundFittingGalvanised1_2PerM2 = sEdit572;
// "Настройки" / "Стоим. фланцев Круглых" / "Стоимость фланцев КРУГЛЫХ, руб. 1 КГ.": "Угол. 25х25"
inline constexpr EditName roundFlangeAngle25PerKg = Ug25FlKr;
// "Настройки" / "Стоим. Флан. Прямоуг." / "Стоимость прямоугольных фланцев, руб. 1КГ": "Сталь 2 мм"
inline constexpr EditName rectFlangeSteel2PerKg = sEdit601;
// "Настройки" / "Стоим. Флан. Прямоуг." / "Стоимость прямоугольных фланцев, руб. 1КГ": "Сталь 3 мм"
inline constexpr EditName rectFlangeSteel3PerKg = sEdit600;
// "Настройки" / "Стоим. Флан. Прямоуг." / "Стоимость прямоугольных фланцев, руб. 1КГ": "Сталь 4 мм"
inline constexpr EditName rectFlangeSteel4PerKg = sEdit599;
// "Настройки" / "Стоим. Флан. Прямоуг." / "Стоимость прямоугольных фланцев, руб. 1КГ": "Сталь 5 мм"
inline constexpr EditName rectFlangeSteel5PerKg = sEdit598;
// "Настройки" / "Стоим. Флан. Прямоуг." / "Стоимость прямоугольных фланцев, руб. 1КГ": "Нерж. 1,2 мм"
inline constexpr EditName rectFlangeStainless1_2PerKg = sEdit604;
// "Настройки" / "Стоим. Флан. Прямоуг." / "Стоимость прямоугольных фланцев, руб. 1КГ": "Нерж. 2 мм"
inline constexpr EditName rectFlangeStainless2PerKg = sEdit603;
// "Настройки" / "Стоим. Флан. Прямоуг." / "Стоимость прямоугольных фланцев, руб. 1КГ": "Нерж. 3 мм"
inline constexpr EditName rectFlangeStainless3PerKg = sEdit602;

// The tab "Мат. затраты".
// "Мат. затраты" / "Сталь черная" / "Черная сталь": grid of "Толщ.,мм", "1кг/руб.", "код мат."
inline constexpr GridName steelSheetPurchase = TabMatSt;
// "Мат. затраты" / "Лист оцин./нерж." / "Нержавейка": grid of "Толщ.,мм", "1кг/руб.", "код мат."
inline constexpr GridName stainlessSheetPurchase = TabMatNer;
// "Мат. затраты" / "Лист оцин./нерж." / "Оцинковка": grid of "Толщ.,мм", "1кг/руб.", "код мат."
inline constexpr GridName galvanisedSheetPurchase = TabMatOz;
// "Мат. затраты" / "Утепленные и крепежи" / "Стойки на промежут. кроншт. руб./1м": grid of "размер(AB)", "стоимость", "Код"
inline constexpr GridName bracketPostPurchase = TabMatTrub;
// "Мат. затраты" / "Лента полу-жесткая" / "Закупочная стоимость руб. за 1 кг.": "Лента нерж. 0,1 мм"
inline constexpr EditName semiRigidStainlessStrip0_1PurchasePerKg = g01;
// "Мат. затраты" / "Лента полу-жесткая" / "Закупочная стоимость руб. за 1 кг.": "Лента оцин. 0,12 мм"
inline constexpr EditName semiRigidGalvanisedStrip0_12PurchasePerKg = g012;
// "Мат. затраты" / "Лента жесткая" / "Закупочная стоимость руб. за 1 кг. (Штрипс для станд. круг. спирал. воздух.)": "Лента оцин. 0,5 мм"
inline constexpr EditName spiralStripGalvanised0_5PurchasePerKg = v055;
// "Мат. затраты" / "Лента жесткая" / "Закупочная стоимость руб. за 1 кг. (Штрипс для станд. круг. спирал. воздух.)": "Лента нерж. 0,5 мм"
inline constexpr EditName spiralStripStainless0_5PurchasePerKg = v06;
// "Мат. затраты" / "Лента жесткая" / "Закупочная стоимость руб. за 1 кг. (Штрипс для станд. круг. спирал. воздух.)": "Лента оцин. 0,7 мм"
inline constexpr EditName spiralStripGalvanised0_7PurchasePerKg = v07;
// "Мат. затраты" / "Лента жесткая" / "Закупочная стоимость руб. за 1 кг. (Штрипс для станд. круг. спирал. воздух.)": "Лента оцин. 0,8 мм"
inline constexpr EditName spiralStripGalvanised0_8PurchasePerKg = v08;
// "Мат. затраты" / "Лента жесткая" / "Закупочная стоимость руб. за 1 кг. (Штрипс для станд. круг. спирал. воздух.)": "Лента оцин. 1,0 мм"
inline constexpr EditName spiralStripGalvanised1PurchasePerKg = v1;
// "Мат. затраты" / "Лента жесткая" / "Закупочная стоимость руб. за 1 кг. (Штрипс для станд. круг. спирал. воздух.)": "Лента оцин. 1,2 мм"
inline constexpr EditName spiralStripGalvanised1_2PurchasePerKg = v12;
// "Мат. затраты" / "Лист оцин./нерж." / "Закупочная стоимость руб. за 1 кг.": "Лист оцин. 0,55 мм" (hidden),
// yet saving the material costs copies the 0,5 mm row of the galvanised sheet grid into it
inline constexpr EditName galvanisedSheet0_5PurchasePerKg = l055;
// "Мат. затраты" / "Лист оцин./нерж." / "Закупочная стоимость руб. за 1 кг.": "Лист нерж. 0,6 мм" (hidden),
// yet saving the material costs copies the 0,7 mm row of the stainless sheet grid into it
inline constexpr EditName stainlessSheet0_7PurchasePerKg = l06;
// "Мат. затраты" / "Лист оцин./нерж." / "Закупочная стоимость руб. за 1 кг.": "Лист оцин. 0,7 мм" (hidden)
inline constexpr EditName galvanisedSheet0_7PurchasePerKg = l07;
// "Мат. затраты" / "Лист оцин./нерж." / "Закупочная стоимость руб. за 1 кг.": "Лист оцин. 1,0 мм" (hidden)
inline constexpr EditName galvanisedSheet1PurchasePerKg = ll1;
// "Мат. затраты" / "Сталь черная" / "Закупочная стоимость руб. за 1 кг.": "Лист черн. сталь 3 мм" (hidden)
inline constexpr EditName steelSheet3PurchasePerKg = h4;
// "Мат. затраты" / "Сталь черная" / "Закупочная стоимость руб. за 1 кг.": "Полоса 30х4 мм"
inline constexpr EditName strip30x4PurchasePerKg = h2;
// "Мат. затраты" / "Сталь черная" / "Закупочная стоимость руб. за 1 кг.": "Полоса 40х4 мм"
inline constexpr EditName strip40x4PurchasePerKg = h3;
// "Мат. затраты" / "Шинка, уголок" / "Закупочная стоимость шинки руб. за 1 п.м., уголков руб. за 1 шт." / "ОЦИНКОВКА": "Шинка 20"
inline constexpr EditName rail20GalvanisedPurchasePerMetre = sh20;
// "Мат. затраты" / "Шинка, уголок" / "Закупочная стоимость шинки руб. за 1 п.м., уголков руб. за 1 шт." / "ОЦИНКОВКА": "Шинка 30"
inline constexpr EditName rail30GalvanisedPurchasePerMetre = sh30;
// "Мат. затраты" / "Шинка, уголок" / "Закупочная стоимость шинки руб. за 1 п.м., уголков руб. за 1 шт." / "ОЦИНКОВКА": "Уголок 65"
inline constexpr EditName corner65GalvanisedPurchaseEach = ug200;
// "Мат. затраты" / "Шинка, уголок" / "Закупочная стоимость шинки руб. за 1 п.м., уголков руб. за 1 шт." / "ОЦИНКОВКА": "Уголок 95"
inline constexpr EditName corner95GalvanisedPurchaseEach = ug201;
// "Мат. затраты" / "Шинка, уголок" / "Закупочная стоимость шинки руб. за 1 п.м., уголков руб. за 1 шт." / "ОЦИНКОВКА": "Уголок 105"
inline constexpr EditName corner105GalvanisedPurchaseEach = ug30;
// "Мат. затраты" / "Гибкая вставка" / "Закупочная стоимость руб. за 1 п.м.": "Ширина 150 мм"
inline constexpr EditName flexibleFabric150PurchasePerMetre = gib150;
// "Мат. затраты" / "Гибкая вставка" / "Закупочная стоимость руб. за 1 п.м.": "Ширина 240 мм"
inline constexpr EditName flexibleFabric240PurchasePerMetre = gib240;
// "Мат. затраты" / "Шинка, уголок" / "Закупочная стоимость шинки руб. за 1 п.м., уголков руб. за 1 шт." / "НЕЖАВЕЙКА": "Шинка 20"
inline constexpr EditName rail20StainlessPurchasePerMetre = sEdit9;
// "Мат. затраты" / "Шинка, уголок" / "Закупочная стоимость шинки руб. за 1 п.м., уголков руб. за 1 шт." / "НЕЖАВЕЙКА": "Уголок 65"
inline constexpr EditName corner65StainlessPurchaseEach = sEdit11;
// "Мат. затраты" / "Сталь черная" / "Закупочная стоимость руб. за 1 кг.": "Лист черн. сталь 2 мм" (hidden)
inline constexpr EditName steelSheet2PurchasePerKg = h42;
// "Мат. затраты" / "Сталь черная" / "Закупочная стоимость руб. за 1 кг.": "Лист нерж. 2 мм" (hidden)
inline constexpr EditName stainlessSheet2PurchasePerKg = Mnerg;
// "Мат. затраты" / "Лента жесткая" / "Закупочная стоимость руб. за 1 кг. (Штрипс для станд. круг. спирал. воздух.)": "Лента оцин. 1,1 мм"
inline constexpr EditName spiralStripGalvanised1_1PurchasePerKg = v11;
// "Мат. затраты" / "Утепленные и крепежи" / "Утепленные": "Батиз, руб. 1 кв.м."
inline constexpr EditName batizPurchasePerM2 = sEdit46;
// "Мат. затраты" / "Утепленные и крепежи" / "Закупочная стоимость": "Крепления М8 нержав. руб., за 1 комплект у утепленных"
inline constexpr EditName insulatedFastenerM8StainlessPurchaseSet = sEdit47;
// "Мат. затраты" / "Утепленные и крепежи" / "Закупочная стоимость": "Стоимость 1 комплекта крепежей, руб. М6 нержав. кроншт"
inline constexpr EditName bracketFastenerM6StainlessPurchaseSet = sMaskEdit2;
// "Мат. затраты" / "Резиновое уплотнение, сектор управления дросселя" / "Закупочная стоимость руб./1м": "Резиновое уплотнение"
inline constexpr EditName rubberSealPurchasePerMetre = sEdit69;
// "Мат. затраты" / "Утепленные и крепежи" / "Утепленные": "Knauf, руб. 1 кв.м."
inline constexpr EditName knaufPurchasePerM2 = sEdit71;
// "Мат. затраты" / "Утепленные и крепежи" / "Закупочная стоимость": "Вытяж. гайка М6 1шт/руб."
inline constexpr EditName rivetNutM6PurchaseEach = sEdit216;
// "Мат. затраты" / "Утепленные и крепежи" / "Закупочная стоимость": "Вытяж. гайка М8 1шт/руб."
inline constexpr EditName rivetNutM8PurchaseEach = sEdit217;
// "Мат. затраты" / "Утепленные и крепежи" / "Закупочная стоимость": "Крепеж оцин. М8, руб. за комплект"
inline constexpr EditName fastenerM8GalvanisedPurchaseSet = sEdit224;
// "Мат. затраты" / "Утепленные и крепежи" / "Закупочная стоимость": "Крепеж оцин. М10, руб. за комплект"
inline constexpr EditName fastenerM10GalvanisedPurchaseSet = sEdit225;
// "Мат. затраты" / "Шумоглушитель" / "Закупка": "Сетка 10х10х1,2 мм, руб. 1 кв.м."
inline constexpr EditName silencerMesh1_2PurchasePerM2 = sEdit229;
// "Мат. затраты" / "Шумоглушитель" / "Закупка": "Сетка 10х10х0,8 мм, руб. 1 кв.м."
inline constexpr EditName silencerMesh0_8PurchasePerM2 = sEdit230;
// "Мат. затраты" / "Шумоглушитель" / "Закупка": "Стеклоткань, руб. 1 кв.м."
inline constexpr EditName glassClothPurchasePerM2 = sEdit231;
// "Мат. затраты" / "Утепленные и крепежи" / "Закупочная стоимость": "Шпилька Ф10 руб./1 м"
inline constexpr EditName stud10PurchasePerMetre = sEdit232;
// "Мат. затраты" / "Резиновое уплотнение, сектор управления дросселя" / "Сектор управления дросселя": "R20, руб./1 шт."
inline constexpr EditName damperControlR20PurchaseEach = sEdit372;
// "Мат. затраты" / "Резиновое уплотнение, сектор управления дросселя" / "Сектор управления дросселя": "R30, руб./1 шт."
inline constexpr EditName damperControlR30PurchaseEach = sEdit373;
// "Мат. затраты" / "Резиновое уплотнение, сектор управления дросселя" / "Сектор управления дросселя": "R60, руб./1 шт."
inline constexpr EditName damperControlR60PurchaseEach = sEdit374;
// "Мат. затраты" / "Расходные материалы": "Заклепка сталь, руб./1шт."
inline constexpr EditName steelRivetPurchaseEach = sEdit379;
// "Мат. затраты" / "Расходные материалы": "Заклепка нерж., руб./1шт."
inline constexpr EditName stainlessRivetPurchaseEach = sEdit380;
// "Мат. затраты" / "Расходные материалы": "Саморез сталь, руб./1шт."
inline constexpr EditName steelSelfTapperPurchaseEach = sEdit381;
// "Мат. затраты" / "Расходные материалы": "Скоба стяжная, руб./1шт."
inline constexpr EditName clampPurchaseEach = sEdit382;
// "Мат. затраты" / "Расходные материалы": "Скотч алюмин., руб./1шт."
inline constexpr EditName aluminiumTapePurchaseEach = sEdit390;
// "Мат. затраты" / "Расходные материалы": "Перфолента, руб./1шт."
inline constexpr EditName perforatedTapePurchaseEach = sEdit391;
// "Мат. затраты" / "Расходные материалы": "Лента уплотнит., руб./1шт."
inline constexpr EditName sealingTapePurchaseEach = sEdit400;
// "Мат. затраты" / "Расходные материалы": "Сетка ЦПВ оцин руб./1кв.м"
inline constexpr EditName chimneyMeshPurchasePerM2 = sEdit424;
// "Мат. затраты" / "Расходные материалы": "Шпилька Ф8 нерж, руб./1м"
inline constexpr EditName stud8StainlessPurchasePerMetre = sEdit426;
// "Мат. затраты" / "Расходные материалы": "Гайка М8 нерж, руб./1шт"
inline constexpr EditName nutM8StainlessPurchaseEach = sEdit428;
// "Мат. затраты" / "Расходные материалы": "Шайба Ф8 Оцин, руб./1шт"
inline constexpr EditName washer8GalvanisedPurchaseEach = sEdit430;
// "Мат. затраты" / "Лента жесткая" / "Закупочная стоимость руб. за 1 кг. (Штрипс для станд. круг. спирал. воздух.)": "Лента оцин. 0,45 мм"
inline constexpr EditName spiralStripGalvanised0_45PurchasePerKg = sEdit504;
// "Мат. затраты" / "Лента жесткая" / "Закупочная стоимость руб. за 1 кг. (Штрипс для станд. круг. спирал. воздух.)": "Лента оцин. 0,55 мм"
inline constexpr EditName spiralStripGalvanised0_55PurchasePerKg = sEdit505;
// "Мат. затраты" / "Лента жесткая" / "Закупочная стоимость руб. за 1 кг. (Штрипс для станд. круг. спирал. воздух.)": "Лента оцин. 0,6"
inline constexpr EditName spiralStripGalvanised0_6PurchasePerKg = sEdit517;
// "Мат. затраты" / "Лента жесткая" / "Закупочная стоимость руб. за 1 кг. (Штрипс для станд. круг. спирал. воздух.)": "Лента оцин. 0,9 мм"
inline constexpr EditName spiralStripGalvanised0_9PurchasePerKg = sEdit518;
// "Мат. затраты" / "Сталь черная" / "Закупочная стоимость руб. 1 п.м.": "Уголок 25x25"
inline constexpr EditName angle25PurchasePerMetre = MatUg25;
// "Мат. затраты" / "Сталь черная" / "Закупочная стоимость руб. 1 п.м.": "Уголок 32x32"
inline constexpr EditName angle32PurchasePerMetre = MatUg32;
// "Мат. затраты" / "Сталь черная" / "Закупочная стоимость руб. 1 п.м.": "Уголок 45x45"
inline constexpr EditName angle45PurchasePerMetre = MatUg35;
// "Мат. затраты" / "Сталь черная" / "Закупочная стоимость руб. 1 п.м.": "Уголок 40x40"
inline constexpr EditName angle40PurchasePerMetre = MatUg40;
// "Мат. затраты" / "Лента жесткая" / "Закупочная стоимость руб. за 1 кг. (Штрипс для станд. круг. спирал. воздух.)": "Лента сталь 0,5 мм"
inline constexpr EditName spiralStripSteel0_5PurchasePerKg = sEdit540;
// "Мат. затраты" / "Лента жесткая" / "Закупочная стоимость руб. за 1 кг. (Штрипс для станд. круг. спирал. воздух.)": "Лента сталь 0,7 мм"
inline constexpr EditName spiralStripSteel0_7PurchasePerKg = sEdit541;
// "Мат. затраты" / "Лента жесткая" / "Закупочная стоимость руб. за 1 кг. (Штрипс для станд. круг. спирал. воздух.)": "Лента сталь 1 мм"
inline constexpr EditName spiralStripSteel1PurchasePerKg = sEdit542;

// The tab "Настройки стандартов".
// "Настройки стандартов" / "Воздуховоды пр./кр." / "L-стан. НЕРЖ, мм": grid of "Толщ,мм", "L листа, мм"
inline constexpr GridName stainlessSheetLengths = LstNerg;
// "Настройки стандартов" / "Воздуховоды пр./кр." / "L-стан. ОЦИН, мм": grid of "Толщ,мм", "L листа, мм"
inline constexpr GridName galvanisedSheetLengths = LstOz;
// "Настройки стандартов" / "Воздуховоды пр./кр." / "L-стан. СТАЛЬ, мм": grid of "Толщ,мм", "L листа, мм"
inline constexpr GridName steelSheetLengths = LstSt;
// "Настройки стандартов" / "Нержавейка Автомат" / "Для Круглых изделий": grid of "Мин., мм", "Макс., мм", "Толщ., мм"
inline constexpr GridName roundStainlessThickness = SetNergKrug;
// "Настройки стандартов" / "Нержавейка Автомат" / "Для Прямоугольных изделий": grid of "Мин., мм", "Макс., мм", "Толщ., мм"
inline constexpr GridName rectStainlessThickness = SetNergPram;
// "Настройки стандартов" / "Воздуховоды пр./кр.": "L-стан. листа НЕРЖ 0,5 мм, мм" (hidden)
inline constexpr EditName stainlessSheetLength0_5 = sEdit129;
// "Настройки стандартов" / "Воздуховоды пр./кр.": "L-стан. листа ОЦИН, мм" (hidden)
inline constexpr EditName galvanisedSheetLength = sEdit131;
// "Настройки стандартов" / "Тройник прям.": "Радиус тройника, мм"
inline constexpr EditName rectTeeRadius = sEdit141;
// "Настройки стандартов" / "Кронштейн": "Dmin, мм"
inline constexpr EditName bracketMinDiameter = sEdit151;
// "Настройки стандартов" / "Кронштейн": "Dmax, мм"
inline constexpr EditName bracketMaxDiameter = sEdit152;
// "Настройки стандартов" / "Кронштейн": "Hmin, мм"
inline constexpr EditName bracketMinHeight = sEdit153;
// "Настройки стандартов" / "Кронштейн": "Hmax ="
inline constexpr EditName bracketMaxHeight = sEdit154;
// "Настройки стандартов" / "Круглые изделия": "Миним. диаметр для Листа, мм"
inline constexpr EditName flangeSheetMinDiameter = Flist;
// "Настройки стандартов" / "Круглые изделия": "Миним. диам. резинового уплотнения, мм"
inline constexpr EditName rubberSealMinDiameter = sEdit72;
// "Настройки стандартов" / "Круглые изделия" / "ФЛАНЦЫ (ограничения МАКСИМАЛЬНОГО диаметра)": "Сталь 2 мм"
inline constexpr EditName flangeMaxDiameterSteel2 = st2f;
// "Настройки стандартов" / "Круглые изделия" / "ФЛАНЦЫ (ограничения МАКСИМАЛЬНОГО диаметра)": "Сталь 3 мм"
inline constexpr EditName flangeMaxDiameterSteel3 = st3f;
// "Настройки стандартов" / "Круглые изделия" / "ФЛАНЦЫ (ограничения МАКСИМАЛЬНОГО диаметра)": "Сталь 4 мм"
inline constexpr EditName flangeMaxDiameterSteel4 = st4f;
// "Настройки стандартов" / "Круглые изделия" / "ФЛАНЦЫ (ограничения МАКСИМАЛЬНОГО диаметра)": "Сталь 5 мм"
inline constexpr EditName flangeMaxDiameterSteel5 = st5f;
// "Настройки стандартов" / "Круглые изделия" / "ФЛАНЦЫ (ограничения МАКСИМАЛЬНОГО диаметра)": "Сталь 2,5 мм"
inline constexpr EditName flangeMaxDiameterSteel2_5 = st6f;
// "Настройки стандартов" / "Круглые изделия" / "ФЛАНЦЫ (ограничения МАКСИМАЛЬНОГО диаметра)": "Оцин. 1 мм"
inline constexpr EditName flangeMaxDiameterGalvanised1 = oz1f;
// "Настройки стандартов" / "Круглые изделия" / "ФЛАНЦЫ (ограничения МАКСИМАЛЬНОГО диаметра)": "Оцин. 2 мм"
inline constexpr EditName flangeMaxDiameterGalvanised2 = oz2f;
// "Настройки стандартов" / "Круглые изделия" / "ФЛАНЦЫ (ограничения МАКСИМАЛЬНОГО диаметра)": "Нерж. 1 мм"
inline constexpr EditName flangeMaxDiameterStainless1 = nerg1f;
// "Настройки стандартов" / "Круглые изделия" / "ФЛАНЦЫ (ограничения МАКСИМАЛЬНОГО диаметра)": "Нерж. 2 мм"
inline constexpr EditName flangeMaxDiameterStainless2 = nerg2f;
// "Настройки стандартов" / "Круглые изделия" / "ФЛАНЦЫ (ограничения МАКСИМАЛЬНОГО диаметра)": "Нерж. 3 мм"
inline constexpr EditName flangeMaxDiameterStainless3 = nerg3f;
// "Настройки стандартов" / "Воздуховоды пр./кр.": "L-стан. листа НЕРЖ, мм" (hidden)
inline constexpr EditName stainlessSheetLength = sEdit364;
// "Настройки стандартов" / "Круглые изделия" / "ФЛАНЦЫ (ограничения МАКСИМАЛЬНОГО диаметра)": "Нерж. 1,2 мм"
inline constexpr EditName flangeMaxDiameterStainless1_2 = nerg12f;

// The tab "Коэфициенты".
// "Коэфициенты" / "Коэф. отход.": "Коэф. Отход. Прям. фасон."
inline constexpr EditName rectFittingWasteCoefficient = LabeledEdit206;
// "Коэфициенты": "Коэф. площади Утепл. отвода" (hidden)
inline constexpr EditName insulatedElbowAreaCoefficient = sEdit48;
// "Коэфициенты": "Коэф. площади Утепл. воздуха" (hidden)
inline constexpr EditName insulatedDuctAreaCoefficient = sEdit50;
// "Коэфициенты": "Коэф. работы на диаметрах<98 мм" (hidden)
inline constexpr EditName smallDiameterWorkCoefficient = sEdit98;
// "Коэфициенты" / "Коэф. отход.": "Коэф. Нестандартных изделий" (hidden)
inline constexpr EditName nonStandardCoefficient = sEdit106;
// "Коэфициенты" / "Коэф. отход.": "Коэф. РОЗНИЦЫ"
inline constexpr EditName retailCoefficient = sEdit123;
// "Коэфициенты" / "Коэф. ФОТ": "Включать ФОТ в стоимость"
inline constexpr BoxName payrollInPrice = sCheckBox7;
// "Коэфициенты" / "Коэф. ФОТ": "Включать ФОТ в себестоимость"
inline constexpr BoxName payrollInCost = sCheckBox51;
// "Коэфициенты" / "Коэф. ФОТ": "Коэф. ФОТ на НЕРЖ."
inline constexpr EditName stainlessPayrollCoefficient = sEdit554;
// "Коэфициенты" / "Коэф. ФОТ": "Коэф. ФОТ на СТАЛЬ"
inline constexpr EditName steelPayrollCoefficient = sEdit590;

// The main window.
// The switch above the product tabs: "Ввести толщину вручную для оцинковки (используется, если толщина не стандартная.)"
inline constexpr BoxName manualZincThickness = CheckBox55;
// The menu item "Отключить ограничения"
inline constexpr MenuName limitsOff = N12;
// The menu item "Расчет по ценам \"Розница\""
inline constexpr MenuName retailPrices = N15;
// The menu item "Редактировать таблицу" (F9)
inline constexpr MenuName editMode = N41;


}  // namespace calc::set

namespace calc {

// util::Error naming every settings control above that the window lacks or holds as another kind.
void checkSettingsControls(const Workbench& w);

// The same for a list of a calculator's own names (used by the tests of a declaration).
template <class T, class Owner>
QStringList missingControls(const Owner& w, std::span<const Ctl<T>> names)
{
    QStringList missing;
    for (const Ctl<T>& c : names) {
        if (!c.heldBy(w)) missing << c.str();
    }
    return missing;
}

}  // namespace calc
