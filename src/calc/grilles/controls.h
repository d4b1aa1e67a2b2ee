#pragma once

#include "calc/common/controls.h"

// The controls of the grilles tabs, each named once: the calculators, their tabs and the tests
// reach them only through these names, so that a renamed control fails the build.
namespace calc::grilles {

// adjustable_grille.cpp
inline constexpr EditName sEdit281{u"sEdit281"}, sEdit282{u"sEdit282"}, sEdit286{u"sEdit286"}, sEdit283{u"sEdit283"},
    sEdit284{u"sEdit284"};
inline constexpr ListName sComboBox216{u"sComboBox216"}, sComboBox217{u"sComboBox217"};
inline constexpr ButtonName sButton43{u"sButton43"};
inline constexpr ImageName Image75{u"Image75"};

// end_frame.cpp
inline constexpr EditName sEdit107{u"sEdit107"}, sEdit110{u"sEdit110"}, sEdit189{u"sEdit189"}, sEdit108{u"sEdit108"},
    sEdit109{u"sEdit109"};
inline constexpr ListName sComboBox92{u"sComboBox92"}, sComboBox209{u"sComboBox209"};
inline constexpr BoxName sCheckBox4{u"sCheckBox4"};
inline constexpr ButtonName sButton15{u"sButton15"};
inline constexpr LabelName sLabel774{u"sLabel774"}, sLabel775{u"sLabel775"}, Label2{u"Label2"};
inline constexpr ImageName Image37{u"Image37"};

// louvre_grille.cpp
inline constexpr EditName sEdit25{u"sEdit25"}, sEdit26{u"sEdit26"}, sEdit27{u"sEdit27"}, sEdit28{u"sEdit28"},
    sEdit29{u"sEdit29"};
inline constexpr ListName sComboBox47{u"sComboBox47"}, sComboBox49{u"sComboBox49"}, sComboBox48{u"sComboBox48"};
inline constexpr BoxName sCheckBox48{u"sCheckBox48"};
inline constexpr ButtonName sButton5{u"sButton5"}, sButton57{u"sButton57"};
inline constexpr LabelName sLabel692{u"sLabel692"}, sLabel693{u"sLabel693"};
inline constexpr ImageName Image59{u"Image59"};

// round_grille.cpp
inline constexpr EditName sEdit92{u"sEdit92"}, sEdit93{u"sEdit93"}, sEdit94{u"sEdit94"};
inline constexpr ListName sComboBox85{u"sComboBox85"}, sComboBox170{u"sComboBox170"};
inline constexpr ButtonName sButton14{u"sButton14"};
inline constexpr LabelName sLabel230{u"sLabel230"};
inline constexpr ImageName Image67{u"Image67"};

}  // namespace calc::grilles
