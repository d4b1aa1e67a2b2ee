#pragma once

#include "calc/common/controls.h"

// The controls of the roundcrosses tabs, each named once: the calculators, their tabs and the tests
// reach them only through these names, so that a renamed control fails the build.
namespace calc::roundcrosses {

// install.cpp
inline constexpr RadioName sRadioButton24{u"sRadioButton24"}, sRadioButton23{u"sRadioButton23"};

// round_cross.cpp
inline constexpr ListName sComboBox164{u"sComboBox164"}, sComboBox165{u"sComboBox165"}, sComboBox166{u"sComboBox166"},
    sComboBox74{u"sComboBox74"}, sComboBox160{u"sComboBox160"}, sComboBox161{u"sComboBox161"},
    sComboBox162{u"sComboBox162"}, sComboBox163{u"sComboBox163"};
inline constexpr EditName sEdit73{u"sEdit73"}, sEdit74{u"sEdit74"};
inline constexpr ButtonName sButton9{u"sButton9"};
inline constexpr ImageName Image65{u"Image65"};

// round_cross_branches.cpp
inline constexpr EditName sEdit312{u"sEdit312"}, sEdit313{u"sEdit313"}, sEdit314{u"sEdit314"}, sEdit315{u"sEdit315"},
    sEdit316{u"sEdit316"}, sEdit317{u"sEdit317"}, sEdit318{u"sEdit318"}, sEdit319{u"sEdit319"}, sEdit320{u"sEdit320"},
    sEdit321{u"sEdit321"};
inline constexpr BoxName sCheckBox35{u"sCheckBox35"}, sCheckBox36{u"sCheckBox36"}, sCheckBox37{u"sCheckBox37"};
inline constexpr ListName sComboBox231{u"sComboBox231"}, sComboBox232{u"sComboBox232"}, sComboBox233{u"sComboBox233"},
    sComboBox234{u"sComboBox234"}, sComboBox235{u"sComboBox235"};
inline constexpr ButtonName sButton48{u"sButton48"};
inline constexpr ImageName Image80{u"Image80"};

// round_cross_ns.cpp
inline constexpr EditName sEdit254{u"sEdit254"}, sEdit262{u"sEdit262"}, sEdit255{u"sEdit255"}, sEdit256{u"sEdit256"},
    sEdit257{u"sEdit257"}, sEdit263{u"sEdit263"}, sEdit258{u"sEdit258"}, sEdit259{u"sEdit259"}, sEdit264{u"sEdit264"},
    sEdit260{u"sEdit260"}, sEdit261{u"sEdit261"};
inline constexpr BoxName sCheckBox16{u"sCheckBox16"}, sCheckBox17{u"sCheckBox17"}, sCheckBox18{u"sCheckBox18"};
inline constexpr ListName sComboBox204{u"sComboBox204"}, sComboBox205{u"sComboBox205"}, sComboBox206{u"sComboBox206"},
    sComboBox207{u"sComboBox207"}, sComboBox208{u"sComboBox208"};
inline constexpr ButtonName sButton39{u"sButton39"}, sButton47{u"sButton47"};
inline constexpr ImageName Image71{u"Image71"};

// round_cross_rect.cpp
inline constexpr EditName sEdit295{u"sEdit295"}, sEdit303{u"sEdit303"}, sEdit304{u"sEdit304"}, sEdit305{u"sEdit305"},
    sEdit306{u"sEdit306"}, sEdit307{u"sEdit307"}, sEdit308{u"sEdit308"}, sEdit309{u"sEdit309"}, sEdit310{u"sEdit310"},
    sEdit311{u"sEdit311"};
inline constexpr BoxName sCheckBox32{u"sCheckBox32"}, sCheckBox33{u"sCheckBox33"}, sCheckBox34{u"sCheckBox34"};
inline constexpr ListName sComboBox226{u"sComboBox226"}, sComboBox227{u"sComboBox227"}, sComboBox228{u"sComboBox228"},
    sComboBox229{u"sComboBox229"}, sComboBox230{u"sComboBox230"};
inline constexpr ButtonName sButton45{u"sButton45"};
inline constexpr ImageName Image79{u"Image79"};

// universal_cross.cpp
inline constexpr EditName sEdit301{u"sEdit301"}, sEdit302{u"sEdit302"}, sEdit290{u"sEdit290"}, sEdit291{u"sEdit291"},
    sEdit292{u"sEdit292"}, sEdit293{u"sEdit293"}, sEdit294{u"sEdit294"}, sEdit298{u"sEdit298"}, sEdit299{u"sEdit299"},
    sEdit300{u"sEdit300"}, sEdit296{u"sEdit296"}, sEdit297{u"sEdit297"};
inline constexpr BoxName sCheckBox29{u"sCheckBox29"}, sCheckBox30{u"sCheckBox30"}, sCheckBox31{u"sCheckBox31"};
inline constexpr ListName sComboBox218{u"sComboBox218"}, sComboBox219{u"sComboBox219"}, sComboBox220{u"sComboBox220"},
    sComboBox221{u"sComboBox221"}, sComboBox222{u"sComboBox222"}, sComboBox223{u"sComboBox223"},
    sComboBox224{u"sComboBox224"}, sComboBox225{u"sComboBox225"};
inline constexpr ButtonName sButton44{u"sButton44"};
inline constexpr ImageName Image78{u"Image78"};

}  // namespace calc::roundcrosses
