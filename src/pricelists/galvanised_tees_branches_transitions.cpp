/*
 * Fills three template pages for round products that are priced by two sizes. For each page the
 * fixed inputs are set once, then several column groups are run over the sheet with the same
 * button and inputs, and the date cell closes the page. Within a page the groups differ only in
 * their sheet columns and, for some, the last row.
 */
#include "calc/branchins/controls.h"
#include "calc/tees/controls.h"
#include "calc/transitions/controls.h"
#include "pricelists/families.h"
#include "pricelists/price_list_run.h"

using namespace Qt::StringLiterals;

namespace pricelists {

namespace {

namespace br = calc::branchins;
namespace te = calc::tees;
namespace tr = calc::transitions;

// Three column groups side by side, each a pass over its rows: two sizes read, area and price written.
struct Group {
    // Both rows are inclusive. The pointers are meant for string literals, which live as long as
    // the program, so a copied Group stays valid.
    int first, last;
    const char16_t *first_size, *second_size, *area, *price;
};

void passes(PriceListRun& run, const QString& button, const QString& firstInput, const QString& secondInput,
            std::initializer_list<Group> groups)
{
    for (const Group& g : groups) {
        run.pass(button, g.first, g.last,
                 {{QString::fromUtf16(g.first_size), {firstInput}}, {QString::fromUtf16(g.second_size), {secondInput}}},
                 {{12, Value::Area, QString::fromUtf16(g.area)}, {15, Value::Price, QString::fromUtf16(g.price)}});
    }
}

}  // namespace

void priceRoundTeesBranchesTransitions(PriceListRun& run)
{
    run.beginPage(u"Тройники круглые"_s, 114);
    for (const auto& end : {te::sComboBox153, te::sComboBox154, te::sComboBox155}) run.setItem(end.str(), 10);
    run.setBasics(te::LabeledEdit97.str(), te::Edit31.str(), te::ComboBox36.str(), 0);
    // The middle group ends one row earlier, so row 655 is neither read nor pressed for it.
    passes(run, te::Button29.str(), te::sComboBox151.str(), te::sComboBox152.str(),
           {{617, 655, u"B", u"E", u"H", u"K"}, {617, 654, u"P", u"S", u"V", u"Y"}, {617, 655, u"AD", u"AG", u"AJ", u"AM"}});
    run.date(605, u"AG"_s);

    // Every branch-in of the list has its patch plate.
    run.beginPage(u"Врезка круглая в воздуховод"_s, 81);
    // setBasics is not used here, but the same values go in one by one: "1", item 0 and an empty
    // text. The tick runs the box's click handler and comes before the list item is chosen.
    run.setText(br::LabeledEdit71.str(), u"1"_s);
    run.setItem(br::sComboBox114.str(), 8);
    run.setChecked(br::sCheckBox50.str(), true);
    run.setItem(br::ComboBox26.str(), 0);
    run.setText(br::Edit23.str(), QString());
    passes(run, br::Button20.str(), br::LabeledEdit70.str(), br::LabeledEdit69.str(),
           {{672, 699, u"B", u"E", u"H", u"K"}, {672, 698, u"P", u"S", u"V", u"Y"}, {672, 699, u"AD", u"AG", u"AJ", u"AM"}});
    run.date(660, u"AG"_s);

    // The transition's length comes first in its group.
    run.beginPage(u"Переход круглый"_s, 85);
    run.setItem(tr::sComboBox72.str(), 0);
    run.setItem(tr::sComboBox107.str(), 8);
    run.setItem(tr::sComboBox108.str(), 8);
    run.setBasics(tr::LabeledEdit22.str(), tr::Edit13.str(), tr::ComboBox16.str(), 0);
    const QString big = tr::ComboBox14.str(), small = tr::ComboBox15.str();
    // The length is taken from cell 8 of the main row; it is a result to write and not a third
    // size to read.
    run.pass(tr::Button10.str(), 726, 768, {{u"B"_s, {big}}, {u"E"_s, {small}}},
             {{8, Value::Length, u"H"_s}, {12, Value::Area, u"K"_s}, {15, Value::Price, u"N"_s}});
    run.pass(tr::Button10.str(), 726, 768, {{u"AA"_s, {big}}, {u"AD"_s, {small}}},
             {{8, Value::Length, u"AG"_s}, {12, Value::Area, u"AJ"_s}, {15, Value::Price, u"AM"_s}});
    run.date(714, u"AG"_s);
}

}  // namespace pricelists
