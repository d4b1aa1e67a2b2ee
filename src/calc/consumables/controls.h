#pragma once

#include "calc/common/controls.h"
#include "db/catalogue.h"
#include "forms/data_grid.h"

// The controls of the consumables tabs and of the free-form line, each named once: the calculators,
// their tabs and the tests reach them only through these names.
namespace calc::consumables {

// consumables.cpp: corner piece, bus-bar profile, tension clip, tape, aluminium tape.
inline constexpr ListName sComboBox256{u"sComboBox256"}, sComboBox257{u"sComboBox257"}, sComboBox258{u"sComboBox258"},
    sComboBox259{u"sComboBox259"}, sComboBox260{u"sComboBox260"};
inline constexpr EditName sEdit392{u"sEdit392"}, sEdit393{u"sEdit393"}, sEdit396{u"sEdit396"}, sEdit394{u"sEdit394"},
    sEdit395{u"sEdit395"}, sEdit397{u"sEdit397"}, sEdit398{u"sEdit398"}, sEdit401{u"sEdit401"}, sEdit402{u"sEdit402"},
    sEdit403{u"sEdit403"}, sEdit404{u"sEdit404"};
inline constexpr ButtonName sButton61{u"sButton61"}, sButton62{u"sButton62"}, sButton63{u"sButton63"},
    sButton64{u"sButton64"}, sButton65{u"sButton65"}, sButton66{u"sButton66"};
inline constexpr ImageName Image85{u"Image85"}, Image86{u"Image86"}, Image88{u"Image88"}, ClipPicture{u"ClipPicture"},
    AluTapePicture{u"AluTapePicture"};

// free_form.cpp
inline constexpr EditName sEdit509{u"sEdit509"}, sEdit510{u"sEdit510"}, sEdit546{u"sEdit546"}, sEdit511{u"sEdit511"},
    sEdit512{u"sEdit512"}, sEdit515{u"sEdit515"}, sEdit516{u"sEdit516"}, sEdit513{u"sEdit513"}, sEdit514{u"sEdit514"},
    sEdit543{u"sEdit543"};
inline constexpr ListName sComboBox298{u"sComboBox298"}, sComboBox299{u"sComboBox299"}, sComboBox300{u"sComboBox300"},
    sComboBox301{u"sComboBox301"};
inline constexpr ButtonName sButton82{u"sButton82"}, sButton83{u"sButton83"};

// catalogue_line.cpp: the goods tab `sTabSheet77`. `IdSpisTov` keeps the id of the item the line is
// made of (the current item of `DBGridTov`, or the one a row names); `TovPriceShown` who put the
// price into `sEdit534` (db::CataloguePriceEdit).
using DataGridName = Ctl<forms::DataGrid>;
inline constexpr DataGridName DBGridKat{u"DBGridKat"}, DBGridTov{u"DBGridTov"};
inline constexpr EditName sEdit533{u"sEdit533"}, sEdit534{u"sEdit534"}, sEdit535{u"sEdit535"}, IdSpisTov{u"IdSpisTov"};
inline constexpr ButtonName sButton87{u"sButton87"}, sSpeedButton10{u"sSpeedButton10"};
inline constexpr LabelName IdTovNizd{u"IdTovNizd"}, sLabel1307{u"sLabel1307"}, sLabel1308{u"sLabel1308"},
    TovPriceShown{db::CataloguePriceEdit::kShownLabel};
inline constexpr ImageName Image108{u"Image108"};

}  // namespace calc::consumables
