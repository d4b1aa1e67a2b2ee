#pragma once

#include "calc/common/controls.h"

// The controls of the inserts tabs, each named once: the calculators, their tabs and the tests
// reach them only through these names, so that a renamed control fails the build.
namespace calc::inserts {

// rect_insert.cpp
inline constexpr EditName sEdit1{u"sEdit1"}, sEdit2{u"sEdit2"}, sEdit3{u"sEdit3"}, sEdit4{u"sEdit4"};
inline constexpr ListName sComboBox6{u"sComboBox6"}, sComboBox50{u"sComboBox50"}, sComboBox51{u"sComboBox51"};
inline constexpr BoxName sCheckBox8{u"sCheckBox8"};
inline constexpr ButtonName sButton1{u"sButton1"};
inline constexpr LabelName sLabel390{u"sLabel390"};
inline constexpr ImageName Image61{u"Image61"};

// round_insert.cpp
inline constexpr EditName sEdit18{u"sEdit18"}, sEdit19{u"sEdit19"}, sEdit20{u"sEdit20"};
inline constexpr ListName sComboBox9{u"sComboBox9"}, sComboBox8{u"sComboBox8"}, sComboBox11{u"sComboBox11"},
    sComboBox139{u"sComboBox139"};
inline constexpr BoxName sCheckBox10{u"sCheckBox10"};
inline constexpr ButtonName sButton3{u"sButton3"};
inline constexpr LabelName sLabel364{u"sLabel364"}, NipTag{u"NipTag"};
inline constexpr ImageName Image60{u"Image60"};

// semi_rigid_ducts.cpp
inline constexpr EditName LabeledEdit211{u"LabeledEdit211"}, sEdit357{u"sEdit357"}, LabeledEdit212{u"LabeledEdit212"},
    LabeledEdit213{u"LabeledEdit213"}, sEdit358{u"sEdit358"}, LabeledEdit214{u"LabeledEdit214"};
inline constexpr ListName ComboBox49{u"ComboBox49"}, ComboBox50{u"ComboBox50"}, ComboBox51{u"ComboBox51"},
    ComboBox52{u"ComboBox52"};
inline constexpr ButtonName Button42{u"Button42"}, Button43{u"Button43"};
inline constexpr LabelName Label107{u"Label107"}, Label109{u"Label109"};
inline constexpr ImageName Image62{u"Image62"}, Image63{u"Image63"};

}  // namespace calc::inserts
