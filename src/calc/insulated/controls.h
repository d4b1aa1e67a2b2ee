/*
 * Ties a typed constant to the text name of each control on the four insulated tabs. The tab
 * tables use these constants to declare the controls, and the handlers use the same ones to read
 * them, so both sides meet at one spelling. The type tells the kind of control: edit, list, check
 * box, label, button or image.
 */
#pragma once

#include "calc/common/controls.h"

// The controls of the insulated products' tabs, each named once: the calculators, their tabs and the
// tests reach them only through these names, so that a renamed control fails the build.
namespace calc::insulated {

// insulated_duct.cpp, `sTabSheet11`
inline constexpr EditName sEdit62{u"sEdit62"}, sEdit63{u"sEdit63"}, sEdit66{u"sEdit66"}, sEdit64{u"sEdit64"},
    sEdit65{u"sEdit65"};
// In the duct, 68 and 69 are the inner and outer material, 70 and 71 the matching wall
// thicknesses, 105 and 106 the connections at the two ends, and 171 the insulation.
inline constexpr ListName sComboBox68{u"sComboBox68"}, sComboBox69{u"sComboBox69"}, sComboBox70{u"sComboBox70"},
    sComboBox71{u"sComboBox71"}, sComboBox105{u"sComboBox105"}, sComboBox106{u"sComboBox106"},
    sComboBox171{u"sComboBox171"};
// Box 110 goes with wall list 70 and box 111 with wall list 71; a wall list counts only while its
// box is ticked.
inline constexpr BoxName sCheckBox110{u"sCheckBox110"}, sCheckBox111{u"sCheckBox111"};
// 495 and 496 caption the two wall lists; 488 is the note to the user.
inline constexpr LabelName sLabel495{u"sLabel495"}, sLabel496{u"sLabel496"}, sLabel488{u"sLabel488"};
inline constexpr ButtonName sButton8{u"sButton8"};

// insulated_elbow.cpp, `sTabSheet13`
inline constexpr EditName sEdit51{u"sEdit51"}, sEdit52{u"sEdit52"}, sEdit53{u"sEdit53"}, sEdit54{u"sEdit54"};
// In the elbow, 55 is the angle, 56 and 57 the inner and outer material, 58 and 59 their walls, 60
// and 61 the end connections, and 173 the insulation.
inline constexpr ListName sComboBox55{u"sComboBox55"}, sComboBox56{u"sComboBox56"}, sComboBox57{u"sComboBox57"},
    sComboBox58{u"sComboBox58"}, sComboBox59{u"sComboBox59"}, sComboBox60{u"sComboBox60"},
    sComboBox61{u"sComboBox61"}, sComboBox173{u"sComboBox173"};
// Box 98 goes with wall list 58 and box 99 with wall list 59.
inline constexpr BoxName sCheckBox98{u"sCheckBox98"}, sCheckBox99{u"sCheckBox99"};
// The constant of the note is shorter than the control name it holds; searching for one will not
// find the other.
inline constexpr LabelName sLabel468{u"sLabel468"}, sLabel469{u"sLabel469"}, sLabelElbowNote{u"sLabelInsulatedElbowNote"};
inline constexpr ButtonName sButton6{u"sButton6"};

// insulated_transition.cpp, `sTabSheet14`
inline constexpr EditName sEdit55{u"sEdit55"}, sEdit56{u"sEdit56"}, sEdit57{u"sEdit57"}, sEdit58{u"sEdit58"},
    sEdit59{u"sEdit59"}, sEdit60{u"sEdit60"}, sEdit61{u"sEdit61"};
inline constexpr ListName sComboBox62{u"sComboBox62"}, sComboBox63{u"sComboBox63"}, sComboBox64{u"sComboBox64"},
    sComboBox65{u"sComboBox65"}, sComboBox66{u"sComboBox66"}, sComboBox67{u"sComboBox67"},
    sComboBox174{u"sComboBox174"};
inline constexpr BoxName sCheckBox104{u"sCheckBox104"}, sCheckBox105{u"sCheckBox105"}, sCheckBox116{u"sCheckBox116"};
// Here too the note's constant and its control name differ.
inline constexpr LabelName sLabel483{u"sLabel483"}, sLabel484{u"sLabel484"}, sLabel485{u"sLabel485"},
    sLabelTransitionNote{u"sLabelInsulatedTransitionNote"};
inline constexpr ButtonName sButton7{u"sButton7"};
inline constexpr ImageName InsulatedTransitionImage{u"InsulatedTransitionImage"};

// insulated_tee.cpp, `sTabSheet12`
inline constexpr EditName sEdit75{u"sEdit75"}, sEdit76{u"sEdit76"}, sEdit77{u"sEdit77"}, sEdit78{u"sEdit78"},
    sEdit79{u"sEdit79"}, sEdit80{u"sEdit80"}, sEdit81{u"sEdit81"}, sEdit82{u"sEdit82"}, sEdit184{u"sEdit184"};
inline constexpr ListName sComboBox75{u"sComboBox75"}, sComboBox76{u"sComboBox76"}, sComboBox77{u"sComboBox77"},
    sComboBox78{u"sComboBox78"}, sComboBox79{u"sComboBox79"}, sComboBox80{u"sComboBox80"},
    sComboBox81{u"sComboBox81"}, sComboBox172{u"sComboBox172"};
inline constexpr BoxName sCheckBox3{u"sCheckBox3"}, sCheckBox122{u"sCheckBox122"}, sCheckBox123{u"sCheckBox123"},
    sCheckBox124{u"sCheckBox124"}, sCheckBox125{u"sCheckBox125"};
inline constexpr LabelName sLabel745{u"sLabel745"}, sLabel512{u"sLabel512"}, sLabel513{u"sLabel513"},
    sLabel517{u"sLabel517"}, sLabel518{u"sLabel518"}, DlTr{u"DlTr"}, DlVr{u"DlVr"};
inline constexpr ButtonName sButton10{u"sButton10"};

}  // namespace calc::insulated
