#pragma once

#include "calc/common/controls.h"

// The controls of the flanges tabs, each named once: the calculators, their tabs and the tests
// reach them only through these names, so that a renamed control fails the build.
namespace calc::flanges {

// busbar_flange.cpp
inline constexpr EditName sEdit88{u"sEdit88"}, sEdit89{u"sEdit89"}, sEdit90{u"sEdit90"}, sEdit91{u"sEdit91"};
inline constexpr ListName sComboBox84{u"sComboBox84"};
inline constexpr BoxName sCheckBox135{u"sCheckBox135"};
inline constexpr ButtonName sButton12{u"sButton12"};
inline constexpr LabelName sLabel532{u"sLabel532"}, BusBarFlangeNote{u"BusBarFlangeNote"};
inline constexpr ImageName Image66{u"Image66"};

// rect_flange.cpp
inline constexpr EditName sEdit525{u"sEdit525"}, sEdit526{u"sEdit526"}, sEdit597{u"sEdit597"}, sEdit528{u"sEdit528"},
    sEdit529{u"sEdit529"};
inline constexpr ListName sComboBox302{u"sComboBox302"};
inline constexpr BoxName sCheckBox56{u"sCheckBox56"};
inline constexpr ButtonName sButton84{u"sButton84"};
inline constexpr LabelName RectFlangeNote{u"RectFlangeNote"};
inline constexpr ImageName Image90{u"Image90"};

// round_flange.cpp
inline constexpr EditName sEdit13{u"sEdit13"}, sEdit14{u"sEdit14"}, sEdit17{u"sEdit17"}, sEdit596{u"sEdit596"};
inline constexpr ListName sComboBox7{u"sComboBox7"};
inline constexpr BoxName sCheckBox9{u"sCheckBox9"}, sCheckBox55{u"sCheckBox55"};
inline constexpr ButtonName sButton2{u"sButton2"};
inline constexpr LabelName sLabel365{u"sLabel365"};

}  // namespace calc::flanges
