/*
 * Defines compile-time name constants, one per control, typed by kind (edit, list, box, button,
 * label, image), so that passing a list where an edit is expected does not compile. They hold
 * names, not controls: the tab declarations place them, the snapshots store them by column, and
 * the calculations read their values through the run. Being inline, they are one entity across the
 * sources that include them.
 */
#pragma once

#include "calc/common/controls.h"

// The controls of the crosses tabs, each named once: the calculators, their tabs and the tests
// reach them only through these names, so that a renamed control fails the build.
namespace calc::crosses {

// rect_cross.cpp
// The standard panel.
inline constexpr EditName LabeledEdit227{u"LabeledEdit227"}, LabeledEdit228{u"LabeledEdit228"},
    LabeledEdit229{u"LabeledEdit229"}, LabeledEdit230{u"LabeledEdit230"}, LabeledEdit231{u"LabeledEdit231"},
    LabeledEdit232{u"LabeledEdit232"}, LabeledEdit233{u"LabeledEdit233"}, LabeledEdit234{u"LabeledEdit234"};
// ComboBox54 is the material list and sComboBox54 is connection 3: one letter apart, both lists,
// so the compiler will not catch a swap. Connection 4 is sComboBox53, out of numeric order.
inline constexpr ListName ComboBox54{u"ComboBox54"}, sComboBox1{u"sComboBox1"}, sComboBox52{u"sComboBox52"},
    sComboBox53{u"sComboBox53"}, sComboBox54{u"sComboBox54"};
inline constexpr ButtonName Button44{u"Button44"};
inline constexpr LabelName Label111{u"Label111"};
inline constexpr ImageName Image54{u"Image54"};
// The non-standard panel.
inline constexpr EditName sEdit288{u"sEdit288"}, sEdit289{u"sEdit289"}, sEdit155{u"sEdit155"}, sEdit156{u"sEdit156"},
    sEdit157{u"sEdit157"}, sEdit158{u"sEdit158"}, sEdit159{u"sEdit159"}, sEdit160{u"sEdit160"}, sEdit163{u"sEdit163"},
    sEdit174{u"sEdit174"}, sEdit175{u"sEdit175"}, sEdit161{u"sEdit161"}, sEdit162{u"sEdit162"};
// sComboBox140 is the material; connections 1 to 4 are 141, 142, 144 and 143, in that order.
inline constexpr ListName sComboBox140{u"sComboBox140"}, sComboBox141{u"sComboBox141"}, sComboBox142{u"sComboBox142"},
    sComboBox143{u"sComboBox143"}, sComboBox144{u"sComboBox144"};
// These boxes release L, H2 and H3 (sEdit163, sEdit174, sEdit175) in that order.
inline constexpr BoxName sCheckBox26{u"sCheckBox26"}, sCheckBox27{u"sCheckBox27"}, sCheckBox28{u"sCheckBox28"};
inline constexpr ButtonName sButton22{u"sButton22"};
inline constexpr LabelName Label12{u"Label12"};
inline constexpr ImageName Image15{u"Image15"};

// round_branch_crosses.cpp
// The cross with two round branches.
inline constexpr EditName sEdit322{u"sEdit322"}, sEdit323{u"sEdit323"}, sEdit324{u"sEdit324"}, sEdit325{u"sEdit325"},
    sEdit326{u"sEdit326"}, sEdit332{u"sEdit332"}, sEdit327{u"sEdit327"}, sEdit328{u"sEdit328"}, sEdit329{u"sEdit329"},
    sEdit330{u"sEdit330"}, sEdit331{u"sEdit331"};
inline constexpr ListName sComboBox236{u"sComboBox236"}, sComboBox237{u"sComboBox237"}, sComboBox238{u"sComboBox238"},
    sComboBox239{u"sComboBox239"}, sComboBox240{u"sComboBox240"};
// Paired in order with sEdit327, sEdit328 and sEdit329, which can be typed while their box is
// ticked.
inline constexpr BoxName sCheckBox38{u"sCheckBox38"}, sCheckBox39{u"sCheckBox39"}, sCheckBox40{u"sCheckBox40"};
inline constexpr ButtonName sButton49{u"sButton49"};
inline constexpr ImageName Image81{u"Image81"};
// The cross with a rectangular and a round branch.
inline constexpr EditName sEdit336{u"sEdit336"}, sEdit337{u"sEdit337"}, sEdit338{u"sEdit338"}, sEdit339{u"sEdit339"},
    sEdit340{u"sEdit340"}, sEdit346{u"sEdit346"}, sEdit347{u"sEdit347"}, sEdit341{u"sEdit341"}, sEdit342{u"sEdit342"},
    sEdit343{u"sEdit343"}, sEdit344{u"sEdit344"}, sEdit345{u"sEdit345"};
inline constexpr ListName sComboBox241{u"sComboBox241"}, sComboBox242{u"sComboBox242"}, sComboBox243{u"sComboBox243"},
    sComboBox244{u"sComboBox244"}, sComboBox245{u"sComboBox245"};
// Paired in order with sEdit341, sEdit342 and sEdit343.
inline constexpr BoxName sCheckBox42{u"sCheckBox42"}, sCheckBox43{u"sCheckBox43"}, sCheckBox44{u"sCheckBox44"};
inline constexpr ButtonName sButton50{u"sButton50"};
inline constexpr ImageName Image82{u"Image82"};

}  // namespace calc::crosses
