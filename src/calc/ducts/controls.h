/*
 * Gives each control of the ducts tabs a typed constant whose text equals its identifier. Separate
 * types for edits, lists, boxes, buttons, labels and images let a declaration state which kind of
 * control it needs. The constants are inline, so every source file that includes the header shares
 * the same objects.
 */
#pragma once

#include "calc/common/controls.h"

// The controls of the ducts tabs, each named once: the calculators, their tabs and the tests
// reach them only through these names, so that a renamed control fails the build.
namespace calc::ducts {

// nipple.cpp
inline constexpr EditName LabeledEdit14{u"LabeledEdit14"}, LabeledEdit15{u"LabeledEdit15"}, Edit10{u"Edit10"};
inline constexpr ListName ComboBox9{u"ComboBox9"}, sComboBox167{u"sComboBox167"}, sComboBox168{u"sComboBox168"};
inline constexpr ButtonName Button6{u"Button6"};
inline constexpr LabelName Label17{u"Label17"};
inline constexpr ImageName Image6{u"Image6"};

// rect_cap.cpp
inline constexpr EditName LabeledEdit10{u"LabeledEdit10"}, LabeledEdit12{u"LabeledEdit12"},
    LabeledEdit13{u"LabeledEdit13"}, Edit9{u"Edit9"};
inline constexpr ListName ComboBox7{u"ComboBox7"}, sComboBox19{u"sComboBox19"}, sComboBox250{u"sComboBox250"};
// Button5 runs the cap's calculation; sButton56 only shows the picture for the chosen edge and
// option.
inline constexpr ButtonName Button5{u"Button5"}, sButton56{u"sButton56"};
inline constexpr LabelName Label15{u"Label15"};
inline constexpr ImageName Image5{u"Image5"};

// rect_duct.cpp
inline constexpr EditName LabeledEdit1{u"LabeledEdit1"}, LabeledEdit2{u"LabeledEdit2"}, LabeledEdit3{u"LabeledEdit3"},
    LabeledEdit144{u"LabeledEdit144"}, Edit3{u"Edit3"};
inline constexpr ListName ComboBox3{u"ComboBox3"}, sComboBox4{u"sComboBox4"}, sComboBox5{u"sComboBox5"};
inline constexpr BoxName sCheckBox12{u"sCheckBox12"};
inline constexpr ButtonName Button1{u"Button1"};
inline constexpr LabelName Label1{u"Label1"}, sLabel2001{u"sLabel2001"}, sLabel2002{u"sLabel2002"};
inline constexpr ImageName Image14{u"Image14"};

// round_cap.cpp
inline constexpr EditName LabeledEdit7{u"LabeledEdit7"}, LabeledEdit8{u"LabeledEdit8"}, Edit4{u"Edit4"};
inline constexpr ListName ComboBox1{u"ComboBox1"}, sComboBox169{u"sComboBox169"};
// The mesh box depends on the connection list, so a change of the connection can change it as well
// as the picture.
inline constexpr BoxName sCheckBox13{u"sCheckBox13"};
// RoundCapPicture is a button despite its name; its click restores the connection list's colour
// and the picture after a row is put back.
inline constexpr ButtonName Button3{u"Button3"}, RoundCapPicture{u"RoundCapPicture"};
inline constexpr LabelName Label4{u"Label4"};
inline constexpr ImageName Image3{u"Image3"};

// round_duct.cpp
inline constexpr EditName Edit1{u"Edit1"}, Edit5{u"Edit5"}, sEdit95{u"sEdit95"}, Edit2{u"Edit2"};
inline constexpr ListName ComboBox2{u"ComboBox2"}, sComboBox13{u"sComboBox13"}, sComboBox14{u"sComboBox14"};
// Runs the straight-seam duct, which other calculators also use through runSeamDuct, so the
// panel's inputs may come from them and not from typing.
inline constexpr ButtonName BitBtn1{u"BitBtn1"};
inline constexpr LabelName Label7{u"Label7"};
inline constexpr ImageName Image34{u"Image34"};

// spiral_duct.cpp
inline constexpr ListName ComboBox53{u"ComboBox53"}, sComboBox104{u"sComboBox104"}, sComboBox101{u"sComboBox101"},
    sComboBox102{u"sComboBox102"}, sComboBox103{u"sComboBox103"};
inline constexpr EditName sEdit124{u"sEdit124"}, sEdit125{u"sEdit125"};
// Starts the spiral duct's calculation, which has its own panel on the same tab as the
// straight-seam duct.
inline constexpr ButtonName sButton17{u"sButton17"};
inline constexpr LabelName Label5{u"Label5"};
inline constexpr ImageName Image33{u"Image33"};

}  // namespace calc::ducts
