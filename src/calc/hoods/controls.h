/*
 * Binds a C++ constant to the text name of each control on the hood tabs and holds no logic. The
 * type of a constant tells an edit from a list, box, button, label, radio or image, so passing one
 * kind where another is expected does not compile. The calculators hand these constants to the run
 * or take their string to find the control on the form. Being inline, they can be included by
 * several sources without duplicate definitions.
 */
#pragma once

#include "calc/common/controls.h"

// The controls of the hood tabs, each named once: the calculators, their tabs and the tests reach
// them only through these names, so that a renamed control fails the build.
namespace calc::hoods {

// exhaust_hood.cpp: the tab's band (panel switch, type lists, sketch).
inline constexpr RadioName sRadioButton13{u"sRadioButton13"}, sRadioButton14{u"sRadioButton14"};
// sComboBox145 lists the five standard types and sComboBox146 the six non-standard ones; switching
// the panel enables one and disables the other.
inline constexpr ListName sComboBox145{u"sComboBox145"}, sComboBox146{u"sComboBox146"};
inline constexpr ImageName Image45{u"Image45"};
inline constexpr LabelName sLabel1347{u"sLabel1347"};
// The standard panel `sPanel18`.
inline constexpr EditName LabeledEdit188{u"LabeledEdit188"}, LabeledEdit189{u"LabeledEdit189"},
    LabeledEdit190{u"LabeledEdit190"}, LabeledEdit191{u"LabeledEdit191"}, LabeledEdit192{u"LabeledEdit192"},
    Edit40{u"Edit40"};
// ComboBox46 is the material and sComboBox46 the base's connection. Both are ListName, so the
// compiler does not notice when they are swapped.
inline constexpr ListName ComboBox46{u"ComboBox46"}, sComboBox46{u"sComboBox46"}, sComboBox147{u"sComboBox147"};
inline constexpr ButtonName Button38{u"Button38"};
inline constexpr LabelName Label80{u"Label80"};
// The non-standard panel `sPanel43`.
inline constexpr EditName sEdit164{u"sEdit164"}, sEdit165{u"sEdit165"}, sEdit166{u"sEdit166"}, sEdit167{u"sEdit167"},
    sEdit168{u"sEdit168"}, sEdit169{u"sEdit169"}, sEdit170{u"sEdit170"}, sEdit171{u"sEdit171"}, sEdit172{u"sEdit172"},
    sEdit173{u"sEdit173"};
inline constexpr ListName sComboBox148{u"sComboBox148"}, sComboBox149{u"sComboBox149"}, sComboBox150{u"sComboBox150"};
// sLabel720 and sLabel721 caption the edits sEdit168 and sEdit169 and are enabled and disabled
// together with them.
inline constexpr LabelName sLabel720{u"sLabel720"}, sLabel721{u"sLabel721"}, Label14{u"Label14"};
inline constexpr ButtonName sButton23{u"sButton23"};

// deflector.cpp
inline constexpr EditName sEdit359{u"sEdit359"}, LabeledEdit87{u"LabeledEdit87"}, Edit29{u"Edit29"};
inline constexpr ListName ComboBox32{u"ComboBox32"}, ComboBox33{u"ComboBox33"}, sComboBox130{u"sComboBox130"};
// Hidden on the tab, yet its state decides how the deflector's sheet is chosen.
inline constexpr BoxName sCheckBox47{u"sCheckBox47"};
inline constexpr ButtonName Button26{u"Button26"};
inline constexpr LabelName Label60{u"Label60"}, sLabel655{u"sLabel655"};
inline constexpr ImageName Image47{u"Image47"};

// round_hood.cpp
inline constexpr EditName sEdit360{u"sEdit360"}, LabeledEdit88{u"LabeledEdit88"}, Edit30{u"Edit30"};
inline constexpr ListName ComboBox34{u"ComboBox34"}, ComboBox35{u"ComboBox35"}, sComboBox123{u"sComboBox123"};
inline constexpr ButtonName Button27{u"Button27"};
inline constexpr LabelName Label63{u"Label63"};
inline constexpr ImageName Image29{u"Image29"};

// rect_hood.cpp
inline constexpr EditName sEdit21{u"sEdit21"}, sEdit22{u"sEdit22"}, sEdit23{u"sEdit23"}, sEdit24{u"sEdit24"};
inline constexpr ListName sComboBox10{u"sComboBox10"}, sComboBox96{u"sComboBox96"};
inline constexpr ButtonName sButton4{u"sButton4"};
inline constexpr LabelName sLabel1112{u"sLabel1112"}, sLabel229{u"sLabel229"};
// The constant and the control differ in name here: the string is what finds the control, so it
// must not be aligned with the identifier.
inline constexpr ImageName Image32{u"ImageZontPram"};

// roof_apron.cpp
inline constexpr EditName sEdit265{u"sEdit265"}, sEdit266{u"sEdit266"}, sEdit267{u"sEdit267"}, sEdit268{u"sEdit268"},
    sEdit269{u"sEdit269"};
inline constexpr BoxName sCheckBox19{u"sCheckBox19"}, sCheckBox20{u"sCheckBox20"};
inline constexpr ListName sComboBox210{u"sComboBox210"};
inline constexpr ButtonName sButton40{u"sButton40"};
inline constexpr ImageName Image72{u"Image72"};

// grease_trap.cpp
inline constexpr EditName sEdit270{u"sEdit270"}, sEdit278{u"sEdit278"}, sEdit279{u"sEdit279"}, sEdit280{u"sEdit280"};
inline constexpr ListName sComboBox215{u"sComboBox215"};
inline constexpr ButtonName sButton42{u"sButton42"};
inline constexpr ImageName Image74{u"Image74"};

}  // namespace calc::hoods
