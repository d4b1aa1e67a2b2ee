/*
 * Pairs each C++ constant with the text by which its control is looked up, and puts the control's
 * kind into the constant's type. The rectangular transition builds its control tables and
 * snapshots from these constants, and its calculators read their inputs through them. install.cpp
 * spells the texts it needs as string literals, so a text changed here must be changed there as
 * well. The constants hold no state, and being inline they can be included by several source files
 * without clashing definitions.
 */
#pragma once

#include "calc/common/controls.h"

// The controls of the transitions tabs, each named once: the calculators, their tabs and the tests
// reach them only through these names, so that a renamed control fails the build.
namespace calc::transitions {

// cone.cpp
inline constexpr EditName sEdit383{u"sEdit383"}, sEdit384{u"sEdit384"}, sEdit385{u"sEdit385"}, sEdit386{u"sEdit386"},
    sEdit387{u"sEdit387"};
inline constexpr ListName sComboBox253{u"sComboBox253"}, sComboBox254{u"sComboBox254"}, sComboBox255{u"sComboBox255"};
inline constexpr ButtonName sButton59{u"sButton59"}, sButton60{u"sButton60"};
inline constexpr ImageName Image84{u"Image84"};

// conical_ending.cpp
inline constexpr EditName sEdit83{u"sEdit83"}, sEdit84{u"sEdit84"}, sEdit85{u"sEdit85"}, sEdit86{u"sEdit86"},
    sEdit87{u"sEdit87"};
inline constexpr BoxName sCheckBox133{u"sCheckBox133"}, sCheckBox134{u"sCheckBox134"};
inline constexpr ListName sComboBox111{u"sComboBox111"}, sComboBox82{u"sComboBox82"}, sComboBox83{u"sComboBox83"};
inline constexpr LabelName sLabel522{u"sLabel522"}, sLabel526{u"sLabel526"};
inline constexpr ButtonName sButton11{u"sButton11"};
// The constant and the control's text differ here: code writes sImageKon, while a lookup by text
// needs ImageKonOkon.
inline constexpr ImageName sImageKon{u"ImageKonOkon"};

// rect_transitions.cpp
// The standard panel.
inline constexpr EditName LabeledEdit27{u"LabeledEdit27"}, LabeledEdit28{u"LabeledEdit28"},
    LabeledEdit30{u"LabeledEdit30"}, LabeledEdit31{u"LabeledEdit31"}, LabeledEdit29{u"LabeledEdit29"},
    Edit15{u"Edit15"};
// ComboBox18 is the material, sComboBox15 and sComboBox16 the connections of the first and second
// end, and sComboBox86 the type, which sits outside the panel beside its radio button.
inline constexpr ListName ComboBox18{u"ComboBox18"}, sComboBox15{u"sComboBox15"}, sComboBox16{u"sComboBox16"},
    sComboBox86{u"sComboBox86"};
inline constexpr ButtonName Button12{u"Button12"};
// Never visible: its caption is the first word of the name written to the estimate row.
inline constexpr LabelName Label31{u"Label31"};
// The non-standard panel.
inline constexpr EditName LabeledEdit32{u"LabeledEdit32"}, LabeledEdit33{u"LabeledEdit33"},
    LabeledEdit34{u"LabeledEdit34"}, LabeledEdit35{u"LabeledEdit35"}, LabeledEdit37{u"LabeledEdit37"},
    LabeledEdit36{u"LabeledEdit36"}, Edit16{u"Edit16"}, sEdit104{u"sEdit104"}, sEdit105{u"sEdit105"};
inline constexpr ListName ComboBox19{u"ComboBox19"}, sComboBox17{u"sComboBox17"}, sComboBox18{u"sComboBox18"},
    sComboBox87{u"sComboBox87"};
inline constexpr ButtonName Button13{u"Button13"};
// sLabel549 and sLabel550 are enabled and disabled together with sEdit104 and sEdit105, the
// offsets E and F.
inline constexpr LabelName Label33{u"Label33"}, sLabel549{u"sLabel549"}, sLabel550{u"sLabel550"};
// The tab.
inline constexpr ImageName Image11{u"Image11"};
inline constexpr RadioName RadioButton3{u"RadioButton3"}, RadioButton4{u"RadioButton4"};

// round_transitions.cpp
inline constexpr ListName ComboBox14{u"ComboBox14"}, ComboBox15{u"ComboBox15"}, ComboBox16{u"ComboBox16"},
    sComboBox107{u"sComboBox107"}, sComboBox108{u"sComboBox108"}, sComboBox72{u"sComboBox72"};
inline constexpr EditName LabeledEdit22{u"LabeledEdit22"}, Edit13{u"Edit13"};
inline constexpr ButtonName Button10{u"Button10"};
inline constexpr LabelName Label25{u"Label25"};
// sComboBox73 is the non-standard counterpart of sComboBox72: switchPanel enables one of the two
// and disables the other.
inline constexpr ListName ComboBox17{u"ComboBox17"}, sComboBox109{u"sComboBox109"}, sComboBox110{u"sComboBox110"},
    sComboBox73{u"sComboBox73"};
// Enter in LabeledEdit23 or LabeledEdit24 can overwrite LabeledEdit25 with a suggested length.
inline constexpr EditName LabeledEdit23{u"LabeledEdit23"}, LabeledEdit24{u"LabeledEdit24"},
    LabeledEdit25{u"LabeledEdit25"}, LabeledEdit26{u"LabeledEdit26"}, Edit14{u"Edit14"};
inline constexpr ButtonName Button11{u"Button11"};
inline constexpr LabelName Label26{u"Label26"};
inline constexpr RadioName RadioButton1{u"RadioButton1"}, RadioButton2{u"RadioButton2"};
inline constexpr ImageName Image10{u"Image10"};

// square_round.cpp
inline constexpr EditName LabeledEdit145{u"LabeledEdit145"}, LabeledEdit146{u"LabeledEdit146"},
    LabeledEdit147{u"LabeledEdit147"}, LabeledEdit149{u"LabeledEdit149"}, sEdit605{u"sEdit605"}, Edit34{u"Edit34"};
inline constexpr ListName ComboBox39{u"ComboBox39"}, sComboBox20{u"sComboBox20"}, sComboBox89{u"sComboBox89"},
    sComboBox90{u"sComboBox90"};
// Unticked by a change of sComboBox90, provided that the sketch of the new type exists.
inline constexpr BoxName sCheckBox57{u"sCheckBox57"};
inline constexpr ButtonName Button32{u"Button32"};
inline constexpr LabelName Label82{u"Label82"};
inline constexpr RadioName RadioButton9{u"RadioButton9"}, RadioButton10{u"RadioButton10"};
// The type list of the non-standard panel; sComboBox90 is the standard one, and both number their
// sketches from the same file stem.
inline constexpr ListName sComboBox91{u"sComboBox91"};
inline constexpr ImageName Image12{u"Image12"};

// square_round_ns.cpp
inline constexpr EditName LabeledEdit198{u"LabeledEdit198"}, LabeledEdit199{u"LabeledEdit199"},
    LabeledEdit200{u"LabeledEdit200"}, LabeledEdit201{u"LabeledEdit201"}, LabeledEdit202{u"LabeledEdit202"},
    sEdit102{u"sEdit102"}, sEdit103{u"sEdit103"}, Edit42{u"Edit42"};
inline constexpr ListName ComboBox48{u"ComboBox48"}, sComboBox112{u"sComboBox112"}, sComboBox113{u"sComboBox113"};
inline constexpr LabelName sLabel547{u"sLabel547"}, sLabel548{u"sLabel548"}, Label102{u"Label102"};
inline constexpr ButtonName Button40{u"Button40"};

}  // namespace calc::transitions
