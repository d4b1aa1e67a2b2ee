/*
 * Gives each control of the two damper and two gate tabs a typed compile-time constant whose
 * string is spelt like its identifier. Tab declarations, snapshot entries and calculators take the
 * same constant, so building, reading and saving an input meet at one string. The constants are
 * inline, so the sources that include this header share one object per name.
 */
#pragma once

#include "calc/common/controls.h"

// The controls of the dampers tabs, each named once: the calculators, their tabs and the tests
// reach them only through these names, so that a renamed control fails the build.
namespace calc::dampers {

// rect_damper.cpp
inline constexpr EditName LabeledEdit75{u"LabeledEdit75"}, LabeledEdit76{u"LabeledEdit76"},
    LabeledEdit77{u"LabeledEdit77"}, Edit25{u"Edit25"};
inline constexpr ListName ComboBox28{u"ComboBox28"}, sComboBox32{u"sComboBox32"}, sComboBox33{u"sComboBox33"};
inline constexpr ButtonName Button22{u"Button22"};
// Label52 is hidden on its tab, but its caption begins the product name written to the main row,
// so the calculation needs it to exist.
inline constexpr LabelName Label52{u"Label52"};
// This second set belongs to the non-standard panel. Its numbers do not follow the input order:
// sEdit146 is the length and stands between side B (sEdit143) and the quantity (sEdit144).
inline constexpr EditName sEdit142{u"sEdit142"}, sEdit143{u"sEdit143"}, sEdit146{u"sEdit146"}, sEdit144{u"sEdit144"},
    sEdit145{u"sEdit145"};
inline constexpr ListName sComboBox131{u"sComboBox131"}, sComboBox132{u"sComboBox132"}, sComboBox133{u"sComboBox133"};
inline constexpr ButtonName sButton20{u"sButton20"};
inline constexpr LabelName Label8{u"Label8"};

// rect_gate.cpp
inline constexpr EditName LabeledEdit80{u"LabeledEdit80"}, LabeledEdit81{u"LabeledEdit81"},
    LabeledEdit82{u"LabeledEdit82"}, Edit27{u"Edit27"};
inline constexpr ListName ComboBox30{u"ComboBox30"}, sComboBox44{u"sComboBox44"}, sComboBox45{u"sComboBox45"};
inline constexpr ButtonName Button24{u"Button24"};
inline constexpr LabelName Label56{u"Label56"};
inline constexpr ImageName Image27{u"Image27"};

// round_damper.cpp
inline constexpr EditName LabeledEdit72{u"LabeledEdit72"}, LabeledEdit74{u"LabeledEdit74"}, Edit24{u"Edit24"};
inline constexpr ListName ComboBox27{u"ComboBox27"}, sComboBox126{u"sComboBox126"}, sComboBox127{u"sComboBox127"};
inline constexpr ButtonName Button21{u"Button21"};
inline constexpr LabelName Label51{u"Label51"};
inline constexpr EditName LabeledEdit73{u"LabeledEdit73"}, LabeledEdit196{u"LabeledEdit196"},
    LabeledEdit197{u"LabeledEdit197"}, Edit41{u"Edit41"};
inline constexpr ListName ComboBox47{u"ComboBox47"}, sComboBox128{u"sComboBox128"}, sComboBox129{u"sComboBox129"};
inline constexpr ButtonName Button39{u"Button39"};
inline constexpr LabelName Label98{u"Label98"};

// round_gate.cpp
inline constexpr EditName LabeledEdit78{u"LabeledEdit78"}, LabeledEdit79{u"LabeledEdit79"}, Edit26{u"Edit26"};
inline constexpr ListName ComboBox29{u"ComboBox29"}, sComboBox124{u"sComboBox124"}, sComboBox125{u"sComboBox125"};
inline constexpr ButtonName Button23{u"Button23"};
inline constexpr LabelName Label54{u"Label54"};
inline constexpr ImageName Image26{u"Image26"};

}  // namespace calc::dampers
