/*
 * Declares typed constants for the control names of the support and clamp tabs, where the type of
 * a constant says which kind of control the name belongs to. A tab's control table creates a
 * control under its name, and handlers then reach it through in(w) or through the Calculation, so
 * both sides have to use the same constant. In each definition the text repeats the identifier,
 * and the constants are inline, so including this header in several sources still gives one object
 * for each name.
 */
#pragma once

#include "calc/common/controls.h"

// The controls of the supports and clamps tabs, each named once: the calculators, their tabs and the
// tests reach them only through these names, so that a renamed control fails the build.
namespace calc::supports {

// wall_bracket.cpp: standard panel `sPanel15`, non-standard panel `sPanel41`
inline constexpr ListName ComboBox6{u"ComboBox6"}, ComboBox8{u"ComboBox8"}, sComboBox136{u"sComboBox136"};
inline constexpr EditName LabeledEdit11{u"LabeledEdit11"}, Edit8{u"Edit8"}, sEdit147{u"sEdit147"}, sEdit148{u"sEdit148"},
    sEdit149{u"sEdit149"}, sEdit150{u"sEdit150"};
inline constexpr ButtonName Button4{u"Button4"}, sButton21{u"sButton21"};
inline constexpr LabelName Label13{u"Label13"}, Label9{u"Label9"};
// The radios are created by buildSwitch in install.cpp, which also shows the panel of the standard
// one.
inline constexpr RadioName sRadioButton9{u"sRadioButton9"}, sRadioButton10{u"sRadioButton10"};
inline constexpr ImageName WallBracketImage{u"WallBracketImage"}, WallBracketNsImage{u"WallBracketNsImage"};

// support_bracket.cpp: standard panel `sPanel46`, non-standard panel `sPanel45`
inline constexpr ListName sComboBox175{u"sComboBox175"}, sComboBox176{u"sComboBox176"}, sComboBox200{u"sComboBox200"},
    sComboBox201{u"sComboBox201"};
inline constexpr EditName sEdit196{u"sEdit196"}, sEdit195{u"sEdit195"}, sEdit190{u"sEdit190"}, sEdit191{u"sEdit191"},
    sEdit192{u"sEdit192"}, sEdit193{u"sEdit193"}, sEdit194{u"sEdit194"};
inline constexpr ButtonName sButton27{u"sButton27"}, sButton26{u"sButton26"};
inline constexpr LabelName sLabel785{u"sLabel785"};
inline constexpr RadioName sRadioButton17{u"sRadioButton17"}, sRadioButton18{u"sRadioButton18"};
inline constexpr ImageName SupportBracketImage{u"SupportBracketImage"}, SupportBracketNsImage{u"SupportBracketNsImage"};

// support_plate.cpp: standard panel `sPanel48`, non-standard panel `sPanel47`
inline constexpr ListName sComboBox177{u"sComboBox177"}, sComboBox202{u"sComboBox202"}, sComboBox203{u"sComboBox203"};
inline constexpr EditName sEdit197{u"sEdit197"}, sEdit198{u"sEdit198"}, sEdit199{u"sEdit199"}, sEdit200{u"sEdit200"},
    sEdit203{u"sEdit203"}, sEdit204{u"sEdit204"}, sEdit201{u"sEdit201"}, sEdit202{u"sEdit202"};
// These two boxes get their click handlers in installSupports, as does sCheckBox11.
inline constexpr BoxName sCheckBox5{u"sCheckBox5"}, sCheckBox6{u"sCheckBox6"};
inline constexpr LabelName sLabel798{u"sLabel798"}, sLabel799{u"sLabel799"};
inline constexpr ButtonName sButton28{u"sButton28"}, sButton29{u"sButton29"};
inline constexpr RadioName sRadioButton19{u"sRadioButton19"}, sRadioButton20{u"sRadioButton20"};
inline constexpr ImageName SupportPlateImage{u"SupportPlateImage"}, SupportPlateNsImage{u"SupportPlateNsImage"};

// intermediate_bracket.cpp: panel `sPanel52`
inline constexpr EditName sEdit218{u"sEdit218"}, sEdit219{u"sEdit219"}, sEdit536{u"sEdit536"}, sEdit220{u"sEdit220"};
// Its item index selects the entry of kBracketMaterials, and item 8 has a clamp thickness of its
// own.
inline constexpr ListName sComboBox180{u"sComboBox180"};
inline constexpr BoxName sCheckBox11{u"sCheckBox11"};
inline constexpr ButtonName sButton33{u"sButton33"};
// Hidden on the tab; its caption is the product name written to the row when there are no stands.
inline constexpr LabelName sLabel820{u"sLabel820"};
// Shows one of two pictures, swapped by the handler of sCheckBox11.
inline constexpr ImageName Image49{u"Image49"};

// clamps.cpp: tension, split, guy-wire and hanging clamp
inline constexpr EditName sEdit205{u"sEdit205"}, sEdit206{u"sEdit206"}, sEdit207{u"sEdit207"};
inline constexpr ListName sComboBox178{u"sComboBox178"};
inline constexpr ButtonName sButton30{u"sButton30"};
inline constexpr EditName sEdit251{u"sEdit251"}, sEdit252{u"sEdit252"}, sEdit253{u"sEdit253"};
inline constexpr ListName sComboBox199{u"sComboBox199"};
inline constexpr ButtonName sButton38{u"sButton38"};
inline constexpr EditName sEdit208{u"sEdit208"}, sEdit209{u"sEdit209"}, sEdit210{u"sEdit210"};
// Indexes kGuyWireMaterials, not the table shared by sComboBox178 and sComboBox199.
inline constexpr ListName sComboBox179{u"sComboBox179"};
inline constexpr ButtonName sButton31{u"sButton31"};
inline constexpr EditName sEdit211{u"sEdit211"}, sEdit212{u"sEdit212"}, sEdit213{u"sEdit213"};
inline constexpr ButtonName sButton32{u"sButton32"};
inline constexpr ImageName TensionClampImage{u"TensionClampImage"}, SplitClampImage{u"SplitClampImage"},
    GuyWireClampImage{u"GuyWireClampImage"}, HangingClampImage{u"HangingClampImage"};

}  // namespace calc::supports
