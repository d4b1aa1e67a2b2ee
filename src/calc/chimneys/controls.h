#pragma once

#include "calc/common/controls.h"

// The controls of the chimney tabs and of the pass-through unit's tab, each named once: the
// calculators, their option routines, their tabs and the tests reach them only through these names.
namespace calc::chimneys {

// single_wall_pipe.cpp: the single-wall chimney pipe `sTabSheet62`.
inline constexpr ListName sComboBox270{u"sComboBox270"}, sComboBox271{u"sComboBox271"}, sComboBox272{u"sComboBox272"},
    sComboBox273{u"sComboBox273"}, sComboBox274{u"sComboBox274"};
inline constexpr EditName sEdit432{u"sEdit432"}, sEdit433{u"sEdit433"}, sEdit434{u"sEdit434"};
inline constexpr ButtonName sButton69{u"sButton69"};
inline constexpr ImageName Image92{u"Image92"};
// The minimum wall thickness the option routines leave for the calculator (made by the shell).
inline constexpr LabelName TDymOdn{u"TDymOdn"};

// insulated_pipe.cpp: the insulated chimney pipe `sTabSheet60`.
inline constexpr ListName sComboBox261{u"sComboBox261"}, sComboBox262{u"sComboBox262"}, sComboBox263{u"sComboBox263"},
    sComboBox264{u"sComboBox264"}, sComboBox265{u"sComboBox265"}, sComboBox266{u"sComboBox266"},
    sComboBox267{u"sComboBox267"}, sComboBox268{u"sComboBox268"};
inline constexpr EditName sEdit413{u"sEdit413"}, sEdit414{u"sEdit414"}, sEdit415{u"sEdit415"}, sEdit416{u"sEdit416"};
inline constexpr ButtonName sButton67{u"sButton67"}, sButton68{u"sButton68"};
inline constexpr ImageName Image91{u"Image91"};
inline constexpr LabelName TDym{u"TDym"};
// The insulation layer count (1 for 50 mm, 2 for 100 mm) as its Tag: the value the option routines
// set and the insulated pipe multiplies its insulation by; 0 until they first run.
inline constexpr LabelName InsulationLayers{u"InsulationLayers"};

// pass_through.cpp: the round pass-through unit `sTabSheet90`.
inline constexpr EditName sEdit585{u"sEdit585"}, sEdit586{u"sEdit586"}, sEdit587{u"sEdit587"}, sEdit588{u"sEdit588"},
    sEdit589{u"sEdit589"};
inline constexpr BoxName sCheckBox53{u"sCheckBox53"}, sCheckBox54{u"sCheckBox54"};
inline constexpr ListName sComboBox315{u"sComboBox315"};
inline constexpr ButtonName sButton93{u"sButton93"};
inline constexpr ImageName PassThroughImage{u"PassThroughImage"};

}  // namespace calc::chimneys
