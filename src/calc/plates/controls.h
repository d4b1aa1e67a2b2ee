/*
 * Gives compile-time names to the edits, lists, buttons and images of the plates tabs, grouped by
 * the source file that uses them. Within a group each set of inputs closes with its button and its
 * image. The text in each constant repeats the identifier, so both must be changed together. Being
 * inline, the constants can be included in many source files without clashing at link time.
 */
#pragma once

#include "calc/common/controls.h"

// The controls of the plates tabs, each named once: the calculators, their tabs and the tests
// reach them only through these names, so that a renamed control fails the build.
namespace calc::plates {

// rect_spigot_plates.cpp
inline constexpr EditName sEdit453{u"sEdit453"}, sEdit454{u"sEdit454"}, sEdit455{u"sEdit455"}, sEdit456{u"sEdit456"},
    sEdit457{u"sEdit457"}, sEdit458{u"sEdit458"}, sEdit459{u"sEdit459"}, sEdit460{u"sEdit460"};
inline constexpr ListName sComboBox281{u"sComboBox281"}, sComboBox282{u"sComboBox282"};
inline constexpr ButtonName sButton74{u"sButton74"};
inline constexpr ImageName Image97{u"Image97"};
// A second set with its own button and image starts here. sEdit471 belongs to it, although its
// neighbours sEdit470 and sEdit472 are used by the round plates, so the numbers alone do not tell
// which set a control is in.
inline constexpr EditName sEdit471{u"sEdit471"}, sEdit475{u"sEdit475"}, sEdit476{u"sEdit476"}, sEdit477{u"sEdit477"},
    sEdit478{u"sEdit478"}, sEdit479{u"sEdit479"}, sEdit480{u"sEdit480"};
inline constexpr ListName sComboBox287{u"sComboBox287"}, sComboBox288{u"sComboBox288"};
inline constexpr ButtonName sButton77{u"sButton77"};
inline constexpr ImageName Image100{u"Image100"};

// round_spigot_plates.cpp
inline constexpr EditName sEdit461{u"sEdit461"}, sEdit462{u"sEdit462"}, sEdit463{u"sEdit463"}, sEdit464{u"sEdit464"},
    sEdit465{u"sEdit465"}, sEdit466{u"sEdit466"}, sEdit467{u"sEdit467"};
inline constexpr ListName sComboBox283{u"sComboBox283"}, sComboBox284{u"sComboBox284"};
inline constexpr ButtonName sButton75{u"sButton75"};
inline constexpr ImageName Image98{u"Image98"};
// This set skips sEdit471, which is declared above among the rectangular ones.
inline constexpr EditName sEdit468{u"sEdit468"}, sEdit469{u"sEdit469"}, sEdit470{u"sEdit470"}, sEdit472{u"sEdit472"},
    sEdit473{u"sEdit473"}, sEdit474{u"sEdit474"};
inline constexpr ListName sComboBox285{u"sComboBox285"}, sComboBox286{u"sComboBox286"};
inline constexpr ButtonName sButton76{u"sButton76"};
inline constexpr ImageName Image99{u"Image99"};

// simple_plates.cpp
inline constexpr EditName sEdit435{u"sEdit435"}, sEdit436{u"sEdit436"}, sEdit437{u"sEdit437"};
// This set and the one with sButton72 have a single list; the other sets in this header have two.
inline constexpr ListName sComboBox275{u"sComboBox275"};
inline constexpr ButtonName sButton70{u"sButton70"};
inline constexpr ImageName Image93{u"Image93"};
inline constexpr EditName sEdit438{u"sEdit438"}, sEdit439{u"sEdit439"}, sEdit440{u"sEdit440"}, sEdit441{u"sEdit441"},
    sEdit442{u"sEdit442"};
inline constexpr ListName sComboBox276{u"sComboBox276"}, sComboBox277{u"sComboBox277"};
inline constexpr ButtonName sButton71{u"sButton71"};
inline constexpr ImageName Image94{u"Image94"};
inline constexpr EditName sEdit443{u"sEdit443"}, sEdit444{u"sEdit444"}, sEdit445{u"sEdit445"}, sEdit446{u"sEdit446"};
inline constexpr ListName sComboBox278{u"sComboBox278"};
inline constexpr ButtonName sButton72{u"sButton72"};
inline constexpr ImageName Image95{u"Image95"};
// Edits 435 to 480 are all taken across the three groups, so a new control needs a number outside
// that range.
inline constexpr EditName sEdit447{u"sEdit447"}, sEdit448{u"sEdit448"}, sEdit449{u"sEdit449"}, sEdit450{u"sEdit450"},
    sEdit451{u"sEdit451"}, sEdit452{u"sEdit452"};
inline constexpr ListName sComboBox279{u"sComboBox279"}, sComboBox280{u"sComboBox280"};
inline constexpr ButtonName sButton73{u"sButton73"};
inline constexpr ImageName Image96{u"Image96"};

}  // namespace calc::plates
