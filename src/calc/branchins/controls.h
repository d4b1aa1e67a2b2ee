/*
 * Gives the branch-in controls typed compile-time names, each a constant whose identifier repeats
 * its text. The type fixes the kind of control a name stands for, so the compiler catches a
 * misspelt identifier but not a wrong text inside the braces. installBranchIns looks up nine of
 * these controls by literal text instead, so a rename of one of those must be made there as well.
 */
#pragma once

#include "calc/common/controls.h"

// The controls of the branchins tabs, each named once: the calculators, their tabs and the tests
// reach them only through these names, so that a renamed control fails the build.
namespace calc::branchins {

// rect_straight.cpp
inline constexpr EditName LabeledEdit17{u"LabeledEdit17"}, LabeledEdit18{u"LabeledEdit18"},
    LabeledEdit19{u"LabeledEdit19"}, Edit11{u"Edit11"};
// A change of sComboBox35 clicks sButton92, and installBranchIns finds both by literal text, so a
// rename here must be repeated there.
inline constexpr ListName ComboBox11{u"ComboBox11"}, sComboBox35{u"sComboBox35"};
inline constexpr ButtonName Button8{u"Button8"}, sButton92{u"sButton92"};
inline constexpr LabelName Label20{u"Label20"};
inline constexpr ImageName Image42{u"Image42"};
inline constexpr EditName LabeledEdit175{u"LabeledEdit175"}, LabeledEdit176{u"LabeledEdit176"},
    LabeledEdit177{u"LabeledEdit177"}, LabeledEdit178{u"LabeledEdit178"}, Edit37{u"Edit37"};
// sComboBox34 clicks the same sButton92 as sComboBox35, so one handler has to serve both lists.
inline constexpr ListName ComboBox43{u"ComboBox43"}, sComboBox34{u"sComboBox34"};
inline constexpr ButtonName Button35{u"Button35"};
inline constexpr LabelName Label89{u"Label89"};
inline constexpr ImageName Image30{u"Image30"};
inline constexpr EditName LabeledEdit83{u"LabeledEdit83"}, LabeledEdit84{u"LabeledEdit84"},
    LabeledEdit85{u"LabeledEdit85"}, LabeledEdit86{u"LabeledEdit86"}, Edit28{u"Edit28"};
// installBranchIns itself binds no change handler to sComboBox36, nor to sComboBox37 below.
inline constexpr ListName ComboBox31{u"ComboBox31"}, sComboBox36{u"sComboBox36"};
inline constexpr ButtonName Button25{u"Button25"};
inline constexpr LabelName Label58{u"Label58"};
inline constexpr EditName LabeledEdit179{u"LabeledEdit179"}, LabeledEdit180{u"LabeledEdit180"},
    LabeledEdit181{u"LabeledEdit181"}, LabeledEdit182{u"LabeledEdit182"}, LabeledEdit183{u"LabeledEdit183"},
    Edit38{u"Edit38"};
inline constexpr ListName ComboBox44{u"ComboBox44"}, sComboBox37{u"sComboBox37"};
inline constexpr ButtonName Button36{u"Button36"};
inline constexpr LabelName Label92{u"Label92"};

// round_into_duct.cpp
inline constexpr EditName LabeledEdit69{u"LabeledEdit69"}, LabeledEdit70{u"LabeledEdit70"},
    LabeledEdit71{u"LabeledEdit71"}, Edit23{u"Edit23"};
inline constexpr ListName ComboBox26{u"ComboBox26"}, sComboBox114{u"sComboBox114"};
// A click on this box is passed on to sButton81, as is one on sCheckBox49; installBranchIns itself
// binds nothing to the lists beside them.
inline constexpr BoxName sCheckBox50{u"sCheckBox50"};
inline constexpr ButtonName Button20{u"Button20"}, sButton81{u"sButton81"};
inline constexpr LabelName Label47{u"Label47"};
inline constexpr ImageName Image23{u"Image23"};
inline constexpr EditName LabeledEdit184{u"LabeledEdit184"}, LabeledEdit185{u"LabeledEdit185"},
    LabeledEdit186{u"LabeledEdit186"}, LabeledEdit187{u"LabeledEdit187"}, Edit39{u"Edit39"};
inline constexpr ListName ComboBox45{u"ComboBox45"}, sComboBox115{u"sComboBox115"};
inline constexpr BoxName sCheckBox49{u"sCheckBox49"};
inline constexpr ButtonName Button37{u"Button37"};
inline constexpr LabelName Label93{u"Label93"};
inline constexpr ImageName Image44{u"Image44"};

// round_straight.cpp
inline constexpr EditName LabeledEdit9{u"LabeledEdit9"}, LabeledEdit16{u"LabeledEdit16"}, Edit7{u"Edit7"};
// Of these three lists, installBranchIns binds only sComboBox21, whose change clicks sButton58.
inline constexpr ListName ComboBox5{u"ComboBox5"}, sComboBox21{u"sComboBox21"}, sComboBox252{u"sComboBox252"};
inline constexpr ButtonName Button7{u"Button7"}, sButton58{u"sButton58"};
inline constexpr LabelName Label11{u"Label11"};
inline constexpr ImageName Image7{u"Image7"};
// The non-standard panel `Panel16`: D and L typed.
inline constexpr EditName LabeledEdit172{u"LabeledEdit172"}, LabeledEdit173{u"LabeledEdit173"},
    LabeledEdit174{u"LabeledEdit174"}, Edit36{u"Edit36"};
// sComboBox88 is the counterpart of sComboBox21 and clicks the same sButton58; sComboBox251 is not
// bound there.
inline constexpr ListName ComboBox42{u"ComboBox42"}, sComboBox88{u"sComboBox88"}, sComboBox251{u"sComboBox251"};
inline constexpr ButtonName Button34{u"Button34"};
inline constexpr LabelName Label88{u"Label88"};
inline constexpr ImageName Image35{u"Image35"};

}  // namespace calc::branchins
