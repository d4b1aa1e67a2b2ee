/*
 * Gives each silencer control a constant whose type tells its sort, so an edit's name cannot be
 * passed where a list's is wanted. A constant holds only the name; the control itself is reached
 * through in(w) on a workbench. The declarations of tabs, snapshots and calculators are built from
 * the same constants, and inline lets all sources share one definition of each.
 */
#pragma once

#include "calc/common/controls.h"

// The controls of the silencer tabs, each named once: the calculators, their tabs and the tests
// reach them only through these names, so that a renamed control fails the build.
namespace calc::silencers {

// round_silencer.cpp
inline constexpr EditName sEdit582{u"sEdit582"}, sEdit583{u"sEdit583"}, sEdit584{u"sEdit584"}, sEdit221{u"sEdit221"},
    sEdit222{u"sEdit222"};
// installSilencers gives this box a click handler of its own.
inline constexpr BoxName sCheckBox52{u"sCheckBox52"};
inline constexpr ListName sComboBox184{u"sComboBox184"}, sComboBox186{u"sComboBox186"}, sComboBox185{u"sComboBox185"},
    sComboBox182{u"sComboBox182"};
inline constexpr ButtonName sButton34{u"sButton34"};
inline constexpr LabelName sLabel824{u"sLabel824"}, sLabel825{u"sLabel825"};
inline constexpr ImageName Image52{u"Image52"};

// plate_silencers.cpp: ГП
inline constexpr EditName sEdit573{u"sEdit573"}, sEdit574{u"sEdit574"}, sEdit575{u"sEdit575"}, sEdit547{u"sEdit547"},
    sEdit548{u"sEdit548"};
// The numbers do not follow the ends: sComboBox305 is end 1 and sComboBox304 is end 2.
// sComboBox198 is the hidden list of models.
inline constexpr ListName sComboBox303{u"sComboBox303"}, sComboBox305{u"sComboBox305"}, sComboBox304{u"sComboBox304"},
    sComboBox198{u"sComboBox198"};
inline constexpr ButtonName sButton85{u"sButton85"};
inline constexpr LabelName sLabel1323{u"sLabel1323"};
inline constexpr ImageName Image105{u"Image105"};

// RSA
inline constexpr EditName sEdit576{u"sEdit576"}, sEdit577{u"sEdit577"}, sEdit578{u"sEdit578"}, sEdit549{u"sEdit549"},
    sEdit550{u"sEdit550"};
inline constexpr ListName sComboBox307{u"sComboBox307"}, sComboBox308{u"sComboBox308"}, sComboBox309{u"sComboBox309"},
    sComboBox306{u"sComboBox306"};
inline constexpr ButtonName sButton86{u"sButton86"};
inline constexpr ImageName ImageRsa{u"ImageRsa"};

// ГТП
inline constexpr EditName sEdit579{u"sEdit579"}, sEdit580{u"sEdit580"}, sEdit581{u"sEdit581"}, sEdit551{u"sEdit551"},
    sEdit552{u"sEdit552"};
inline constexpr ListName sComboBox311{u"sComboBox311"}, sComboBox312{u"sComboBox312"}, sComboBox313{u"sComboBox313"},
    sComboBox310{u"sComboBox310"};
inline constexpr ButtonName sButton88{u"sButton88"};
inline constexpr ImageName ImageGtp{u"ImageGtp"};

// ГТПи
inline constexpr EditName sEdit591{u"sEdit591"}, sEdit592{u"sEdit592"}, sEdit593{u"sEdit593"}, sEdit594{u"sEdit594"},
    sEdit595{u"sEdit595"};
// Material, end 1 and end 2; ГТПи has no hidden model list, so there is no fourth name.
inline constexpr ListName sComboBox318{u"sComboBox318"}, sComboBox317{u"sComboBox317"}, sComboBox316{u"sComboBox316"};
inline constexpr ButtonName sButton94{u"sButton94"};
inline constexpr ImageName ImageGtpi{u"ImageGtpi"};

}  // namespace calc::silencers
