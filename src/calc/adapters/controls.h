#pragma once

#include "calc/common/controls.h"

// The controls of the adapters tabs, each named once: the calculators, their tabs and the tests
// reach them only through these names, so that a renamed control fails the build.
namespace calc::adapters {

// The hidden picture refresh of the plate and adapter tabs (made with the main window).
inline constexpr ButtonName sButton54{u"sButton54"};

// hole_adapters.cpp
inline constexpr EditName sEdit489{u"sEdit489"}, sEdit490{u"sEdit490"}, sEdit491{u"sEdit491"}, sEdit492{u"sEdit492"},
    sEdit493{u"sEdit493"}, sEdit494{u"sEdit494"}, sEdit495{u"sEdit495"};
inline constexpr ListName sComboBox292{u"sComboBox292"}, sComboBox293{u"sComboBox293"}, sComboBox294{u"sComboBox294"};
inline constexpr ButtonName sButton79{u"sButton79"};
inline constexpr ImageName Image102{u"Image102"};
inline constexpr EditName sEdit496{u"sEdit496"}, sEdit497{u"sEdit497"}, sEdit498{u"sEdit498"}, sEdit499{u"sEdit499"},
    sEdit500{u"sEdit500"}, sEdit501{u"sEdit501"};
inline constexpr ListName sComboBox295{u"sComboBox295"}, sComboBox296{u"sComboBox296"}, sComboBox297{u"sComboBox297"};
inline constexpr ButtonName sButton80{u"sButton80"};
inline constexpr ImageName Image103{u"Image103"};

// rect_branch_adapters.cpp
inline constexpr EditName sEdit348{u"sEdit348"}, sEdit349{u"sEdit349"}, sEdit350{u"sEdit350"}, sEdit351{u"sEdit351"},
    sEdit352{u"sEdit352"}, sEdit353{u"sEdit353"}, sEdit354{u"sEdit354"}, sEdit355{u"sEdit355"}, sEdit356{u"sEdit356"};
inline constexpr ListName sComboBox246{u"sComboBox246"}, sComboBox247{u"sComboBox247"}, sComboBox248{u"sComboBox248"},
    sComboBox249{u"sComboBox249"};
inline constexpr BoxName sCheckBox45{u"sCheckBox45"};
inline constexpr ButtonName sButton55{u"sButton55"};
inline constexpr ImageName Image83{u"Image83"};
inline constexpr LabelName sLabelInWork{u"sLabel49InWork"};
inline constexpr EditName sEdit481{u"sEdit481"}, sEdit482{u"sEdit482"}, sEdit483{u"sEdit483"}, sEdit484{u"sEdit484"},
    sEdit485{u"sEdit485"}, sEdit486{u"sEdit486"}, sEdit487{u"sEdit487"}, sEdit488{u"sEdit488"};
inline constexpr ListName sComboBox289{u"sComboBox289"}, sComboBox290{u"sComboBox290"}, sComboBox291{u"sComboBox291"};
inline constexpr ButtonName sButton78{u"sButton78"};
inline constexpr ImageName Image101{u"Image101"};

// rect_round_adapters.cpp
inline constexpr EditName sEdit242{u"sEdit242"}, sEdit243{u"sEdit243"}, sEdit244{u"sEdit244"}, sEdit245{u"sEdit245"},
    sEdit246{u"sEdit246"}, sEdit247{u"sEdit247"}, sEdit248{u"sEdit248"}, sEdit249{u"sEdit249"};
inline constexpr ListName sComboBox193{u"sComboBox193"}, sComboBox194{u"sComboBox194"}, sComboBox195{u"sComboBox195"},
    sComboBox197{u"sComboBox197"};
inline constexpr BoxName sCheckBox15{u"sCheckBox15"};
inline constexpr ButtonName sButton37{u"sButton37"};
inline constexpr ImageName Image69{u"Image69"};
inline constexpr EditName sEdit233{u"sEdit233"}, sEdit234{u"sEdit234"}, sEdit235{u"sEdit235"}, sEdit236{u"sEdit236"},
    sEdit237{u"sEdit237"};
inline constexpr ListName sComboBox187{u"sComboBox187"}, sComboBox188{u"sComboBox188"}, sComboBox189{u"sComboBox189"},
    sComboBox196{u"sComboBox196"};
inline constexpr ButtonName sButton35{u"sButton35"};
inline constexpr ImageName Image53{u"Image53"};
// Hidden: shows the kind's sketch after a row is put back (the kind list's choice is not a user's).
inline constexpr ButtonName Image53Refresh{u"Image53Refresh"};

// round_round_adapters.cpp
inline constexpr EditName sEdit271{u"sEdit271"}, sEdit272{u"sEdit272"}, sEdit273{u"sEdit273"}, sEdit274{u"sEdit274"},
    sEdit275{u"sEdit275"}, sEdit276{u"sEdit276"}, sEdit277{u"sEdit277"};
inline constexpr ListName sComboBox211{u"sComboBox211"}, sComboBox212{u"sComboBox212"}, sComboBox213{u"sComboBox213"},
    sComboBox214{u"sComboBox214"};
inline constexpr BoxName sCheckBox21{u"sCheckBox21"};
inline constexpr ButtonName sButton41{u"sButton41"};
inline constexpr ImageName Image73{u"Image73"};
inline constexpr EditName sEdit238{u"sEdit238"}, sEdit239{u"sEdit239"}, sEdit240{u"sEdit240"}, sEdit241{u"sEdit241"};
inline constexpr ListName sComboBox190{u"sComboBox190"}, sComboBox191{u"sComboBox191"}, sComboBox192{u"sComboBox192"};
inline constexpr ButtonName sButton36{u"sButton36"};
inline constexpr ImageName Image68{u"Image68"};
// Hidden: shows the end connection's sketch after a row is put back.
inline constexpr ButtonName Image68Refresh{u"Image68Refresh"};

}  // namespace calc::adapters
