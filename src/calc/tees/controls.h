/*
 * Ties each control of the tees tabs to the text by which the workbench finds it at run time. The
 * constant's type tells the kind of control, so an edit's name cannot stand in for a list's by
 * mistake. The constants are grouped by the source file that uses them, and within a group by
 * calculator, each with its own button. Changing a text here also affects `install.cpp`, which
 * looks up several of these controls by literal strings that the compiler cannot check against
 * this header.
 */
#pragma once

#include "calc/common/controls.h"

// The controls of the tees tabs, each named once: the calculators, their tabs and the tests
// reach them only through these names, so that a renamed control fails the build.
namespace calc::tees {

// rect_tee.cpp
inline constexpr EditName LabeledEdit39{u"LabeledEdit39"}, LabeledEdit40{u"LabeledEdit40"},
    LabeledEdit38{u"LabeledEdit38"}, sEdit140{u"sEdit140"}, LabeledEdit41{u"LabeledEdit41"}, Edit17{u"Edit17"};
inline constexpr ListName ComboBox20{u"ComboBox20"}, sComboBox23{u"sComboBox23"}, sComboBox24{u"sComboBox24"},
    sComboBox25{u"sComboBox25"};
inline constexpr ButtonName Button14{u"Button14"};
inline constexpr LabelName Label35{u"Label35"};
// The rectangular duct holds the name `Image14` already.
inline constexpr ImageName Image14{u"Image14Tee"};

// rect_tee_rect_branch.cpp
inline constexpr EditName sEdit285{u"sEdit285"}, LabeledEdit47{u"LabeledEdit47"}, LabeledEdit48{u"LabeledEdit48"},
    LabeledEdit49{u"LabeledEdit49"}, LabeledEdit50{u"LabeledEdit50"}, LabeledEdit52{u"LabeledEdit52"},
    LabeledEdit53{u"LabeledEdit53"}, LabeledEdit51{u"LabeledEdit51"}, Edit19{u"Edit19"};
inline constexpr ListName ComboBox22{u"ComboBox22"}, sComboBox29{u"sComboBox29"}, sComboBox30{u"sComboBox30"},
    sComboBox31{u"sComboBox31"};
// `installTees` binds these boxes by text: `sCheckBox22` enables `LabeledEdit52` and `sCheckBox24`
// enables `LabeledEdit53`. Renaming one of the four means changing the pair there too.
inline constexpr BoxName sCheckBox22{u"sCheckBox22"}, sCheckBox24{u"sCheckBox24"};
inline constexpr ButtonName Button16{u"Button16"};
inline constexpr LabelName Label38{u"Label38"};
inline constexpr ImageName Image13{u"Image13"};
// A second calculator of the same source file starts here, with its own inputs and button; it has
// no boxes for optional sizes.
inline constexpr EditName LabeledEdit42{u"LabeledEdit42"}, LabeledEdit43{u"LabeledEdit43"},
    LabeledEdit44{u"LabeledEdit44"}, LabeledEdit45{u"LabeledEdit45"}, LabeledEdit46{u"LabeledEdit46"},
    Edit18{u"Edit18"};
inline constexpr ListName ComboBox21{u"ComboBox21"}, sComboBox26{u"sComboBox26"}, sComboBox27{u"sComboBox27"},
    sComboBox28{u"sComboBox28"};
inline constexpr ButtonName Button15{u"Button15"};
inline constexpr LabelName Label37{u"Label37"};
inline constexpr ImageName Image76{u"Image76"};

// rect_tee_round_branch.cpp
inline constexpr EditName LabeledEdit57{u"LabeledEdit57"}, LabeledEdit56{u"LabeledEdit56"},
    LabeledEdit55{u"LabeledEdit55"}, LabeledEdit54{u"LabeledEdit54"}, Edit20{u"Edit20"};
inline constexpr ListName ComboBox23{u"ComboBox23"}, sComboBox38{u"sComboBox38"}, sComboBox40{u"sComboBox40"},
    sComboBox39{u"sComboBox39"};
inline constexpr ButtonName Button17{u"Button17"};
inline constexpr LabelName Label41{u"Label41"};
inline constexpr ImageName Image18{u"Image18"};
// A key released in `sEdit287` presses the hidden button `sButton53`, as it does in `sEdit285` and
// `sEdit176`.
inline constexpr EditName sEdit287{u"sEdit287"}, LabeledEdit58{u"LabeledEdit58"}, LabeledEdit59{u"LabeledEdit59"},
    LabeledEdit60{u"LabeledEdit60"}, LabeledEdit61{u"LabeledEdit61"}, LabeledEdit62{u"LabeledEdit62"},
    LabeledEdit63{u"LabeledEdit63"}, Edit21{u"Edit21"};
inline constexpr ListName ComboBox24{u"ComboBox24"}, sComboBox41{u"sComboBox41"}, sComboBox134{u"sComboBox134"},
    sComboBox135{u"sComboBox135"};
// `sCheckBox23` enables `LabeledEdit61` and `sCheckBox25` enables `LabeledEdit62`, bound by text
// in `installTees`.
inline constexpr BoxName sCheckBox23{u"sCheckBox23"}, sCheckBox25{u"sCheckBox25"};
inline constexpr ButtonName Button18{u"Button18"};
inline constexpr LabelName Label43{u"Label43"};
inline constexpr ImageName Image77{u"Image77"};

// round_tee.cpp
inline constexpr ListName sComboBox151{u"sComboBox151"}, sComboBox152{u"sComboBox152"}, ComboBox36{u"ComboBox36"},
    sComboBox153{u"sComboBox153"}, sComboBox154{u"sComboBox154"}, sComboBox155{u"sComboBox155"};
inline constexpr EditName LabeledEdit97{u"LabeledEdit97"}, Edit31{u"Edit31"};
inline constexpr ButtonName Button29{u"Button29"};
inline constexpr LabelName Label66{u"Label66"};
// Here the constant carries the suffix as well as the text, unlike `Image14`, whose text alone has
// it.
inline constexpr ImageName Image15Tee{u"Image15Tee"};
// Leaving `sEdit177` copies its text into `sEdit179`, so the two have to remain edits that accept
// the same values.
inline constexpr EditName sEdit176{u"sEdit176"}, sEdit177{u"sEdit177"}, sEdit178{u"sEdit178"}, sEdit179{u"sEdit179"},
    sEdit180{u"sEdit180"}, sEdit181{u"sEdit181"}, sEdit182{u"sEdit182"}, sEdit183{u"sEdit183"};
// `sCheckBox1` governs `sEdit180` and `sCheckBox2` governs `sEdit181`, each together with the
// caption of that edit.
inline constexpr BoxName sCheckBox1{u"sCheckBox1"}, sCheckBox2{u"sCheckBox2"};
inline constexpr ListName sComboBox156{u"sComboBox156"}, sComboBox157{u"sComboBox157"}, sComboBox158{u"sComboBox158"},
    sComboBox159{u"sComboBox159"};
inline constexpr ButtonName sButton24{u"sButton24"};
// `sLabel737` and `sLabel738` are the captions that are enabled and disabled with `sEdit180` and
// `sEdit181`; they need names for that reason.
inline constexpr LabelName Label16{u"Label16"}, sLabel737{u"sLabel737"}, sLabel738{u"sLabel738"};
inline constexpr ImageName Image16{u"Image16"};

// round_tee_rect_branch.cpp
inline constexpr EditName sEdit136{u"sEdit136"}, sEdit137{u"sEdit137"}, sEdit138{u"sEdit138"}, sEdit139{u"sEdit139"};
inline constexpr ListName sComboBox119{u"sComboBox119"}, sComboBox118{u"sComboBox118"}, sComboBox120{u"sComboBox120"},
    sComboBox121{u"sComboBox121"}, sComboBox122{u"sComboBox122"};
inline constexpr ButtonName sButton19{u"sButton19"};
inline constexpr LabelName Label6{u"Label6"};
inline constexpr ImageName Image17Tee{u"Image17Tee"};
inline constexpr EditName LabeledEdit98{u"LabeledEdit98"}, LabeledEdit99{u"LabeledEdit99"},
    LabeledEdit100{u"LabeledEdit100"}, LabeledEdit221{u"LabeledEdit221"}, LabeledEdit224{u"LabeledEdit224"},
    LabeledEdit101{u"LabeledEdit101"}, Edit32{u"Edit32"};
inline constexpr ListName ComboBox37{u"ComboBox37"}, sComboBox22{u"sComboBox22"}, sComboBox117{u"sComboBox117"},
    sComboBox116{u"sComboBox116"};
inline constexpr ButtonName Button30{u"Button30"};
inline constexpr LabelName Label68{u"Label68"};
// The final N keeps this picture distinct from `Image17Tee` of the other calculator in this group;
// with equal texts a lookup by name could not tell them apart.
inline constexpr ImageName Image17TeeN{u"Image17TeeN"};

}  // namespace calc::tees
