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
    X(sEdit129) X(sEdit131) X(sEdit364)                                                                          \
    X(sEdit228) X(sEdit231) X(sEdit70) X(sEdit71)                                                                \
    X(sEdit378) X(sEdit382) X(sEdit388) X(sEdit389) X(sEdit390) X(sEdit391) X(sEdit399) X(sEdit400)

// Price and cutting grids of the settings tabs.
#define STAVLO_CALC_SETTING_GRIDS(X)                                                                              \
    X(TabMatOz) X(TabMatNer) X(TabMatSt) X(TabStNerFas) X(TabStStFas) X(PlazmaRez) X(RoboSvar) X(SetNergKrug)    \
    X(SetNergPram) X(TabStNerVoz) X(TabStStVoz) X(LstOz) X(LstNerg) X(LstSt) X(TabStOzVoz)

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
