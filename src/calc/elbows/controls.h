/*
 * Gives the controls of the elbow and offset tabs compile-time names, grouped by the source file
 * that uses them. The type of a constant tells the kind of control, and its text is the name the
 * control is looked up by on a workbench. The compiler checks the constant but not the text inside
 * it, so a changed text must agree with the control's declared name. Being inline, each constant
 * is one object however many sources include the header.
 */
#pragma once

#include "calc/common/controls.h"

// The controls of the elbows tabs, each named once: the calculators, their tabs and the tests
// reach them only through these names, so that a renamed control fails the build.
namespace calc::elbows {

// rect_elbow.cpp
inline constexpr EditName LabeledEdit4{u"LabeledEdit4"}, LabeledEdit5{u"LabeledEdit5"}, LabeledEdit6{u"LabeledEdit6"},
    Edit6{u"Edit6"}, sEdit527{u"sEdit527"}, sEdit530{u"sEdit530"}, sEdit531{u"sEdit531"};
// The leading "s" is part of the name: sComboBox12 here and ComboBox12 of the round elbow are two
// different controls.
inline constexpr ListName ComboBox10{u"ComboBox10"}, ComboBox4{u"ComboBox4"}, sComboBox12{u"sComboBox12"},
    sComboBox98{u"sComboBox98"};
// installPanelSwitch takes names of this type for the two radio buttons that swap an elbow tab's
// panels.
inline constexpr RadioName sRadioButton27{u"sRadioButton27"}, sRadioButton28{u"sRadioButton28"},
    RadioButton11{u"RadioButton11"}, RadioButton12{u"RadioButton12"};
inline constexpr ButtonName Button2{u"Button2"}, Button33{u"Button33"}, sButton52{u"sButton52"};
inline constexpr ImageName Image2{u"Image2"}, Image39{u"Image39"};
// The one constant whose identifier differs from its text, so a search for the control's name will
// not find its uses.
inline constexpr LabelName sLabelRadius{u"sLabelElbowRadius"};
// anyEmpty takes a list of names of this type to test several inputs at once.
inline constexpr EditName sEdit115{u"sEdit115"}, LabeledEdit148{u"LabeledEdit148"}, sEdit250{u"sEdit250"},
    LabeledEdit150{u"LabeledEdit150"}, sEdit532{u"sEdit532"}, LabeledEdit153{u"LabeledEdit153"},
    LabeledEdit152{u"LabeledEdit152"}, LabeledEdit151{u"LabeledEdit151"}, Edit35{u"Edit35"};
inline constexpr ListName ComboBox41{u"ComboBox41"}, sComboBox3{u"sComboBox3"}, sComboBox2{u"sComboBox2"};
inline constexpr BoxName sCheckBox41{u"sCheckBox41"};

// rect_offset.cpp
inline constexpr EditName LabeledEdit64{u"LabeledEdit64"}, LabeledEdit65{u"LabeledEdit65"}, sEdit606{u"sEdit606"},
    sEdit607{u"sEdit607"}, LabeledEdit66{u"LabeledEdit66"}, LabeledEdit67{u"LabeledEdit67"},
    LabeledEdit68{u"LabeledEdit68"}, Edit22{u"Edit22"};
inline constexpr ListName ComboBox25{u"ComboBox25"}, sComboBox42{u"sComboBox42"}, sComboBox43{u"sComboBox43"};
inline constexpr ButtonName Button19{u"Button19"};
inline constexpr LabelName Label45{u"Label45"};
inline constexpr ImageName Image22{u"Image22"};

// round_elbow.cpp
inline constexpr ListName ComboBox13{u"ComboBox13"}, sComboBox93{u"sComboBox93"}, ComboBox12{u"ComboBox12"},
    sComboBox95{u"sComboBox95"}, sComboBox94{u"sComboBox94"};
inline constexpr EditName LabeledEdit21{u"LabeledEdit21"}, Edit12{u"Edit12"};
inline constexpr ButtonName Button9{u"Button9"}, sButton51{u"sButton51"}, sButton16{u"sButton16"};
inline constexpr ImageName Image9{u"Image9"}, Image40{u"Image40"};
inline constexpr RadioName sRadioButton1{u"sRadioButton1"}, sRadioButton2{u"sRadioButton2"};
inline constexpr EditName sEdit119{u"sEdit119"}, sEdit120{u"sEdit120"}, sEdit121{u"sEdit121"}, sEdit114{u"sEdit114"},
    sEdit118{u"sEdit118"};
inline constexpr ListName sComboBox97{u"sComboBox97"}, sComboBox99{u"sComboBox99"}, sComboBox100{u"sComboBox100"};
inline constexpr BoxName sCheckBox46{u"sCheckBox46"};

// round_offset.cpp
inline constexpr EditName LabeledEdit102{u"LabeledEdit102"}, LabeledEdit103{u"LabeledEdit103"},
    LabeledEdit104{u"LabeledEdit104"}, LabeledEdit105{u"LabeledEdit105"}, Edit33{u"Edit33"};
inline constexpr ListName ComboBox38{u"ComboBox38"}, sComboBox137{u"sComboBox137"}, sComboBox138{u"sComboBox138"};
inline constexpr ButtonName Button31{u"Button31"};
inline constexpr LabelName Label70{u"Label70"};

}  // namespace calc::elbows
