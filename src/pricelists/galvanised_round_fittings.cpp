/*
 * Prices the round fittings row by row: the diameter is read from column A and put into one input,
 * the calculator is pressed, and area and price go into the product's own two columns. Settings
 * made before a pass stay in force for the next ones, so a later pass of the same product changes
 * only what differs. The order inside each product's block therefore matters: settings, pass,
 * changed setting, next pass.
 */
#include "calc/branchins/controls.h"
#include "calc/dampers/controls.h"
#include "calc/ducts/controls.h"
#include "calc/elbows/controls.h"
#include "calc/hoods/controls.h"
#include "pricelists/families.h"
#include "pricelists/price_list_run.h"

using namespace Qt::StringLiterals;

namespace pricelists {

namespace {

namespace br = calc::branchins;
namespace du = calc::ducts;
namespace da = calc::dampers;
namespace el = calc::elbows;
namespace ho = calc::hoods;

// Column A holds the diameter of every product of its row; each product has its own area and price
// cells. The first block runs from row 562 to 580, the second from 586 to 604.
constexpr int kTop = 562, kBottom = 586;

// A template because the input names may be of different types; all it needs of them is str().
// Area and price are taken from cells 12 and 15 of the main row.
template <typename Input>
void passA(PriceListRun& run, const calc::ButtonName& button, const Input& diameter, int first, int last,
           const QString& area, const QString& price)
{
    run.pass(button.str(), first, last, {{u"A"_s, {diameter.str()}}},
             {{12, Value::Area, area}, {15, Value::Price, price}});
}

}  // namespace

void priceRoundFittings(PriceListRun& run)
{
    // Both are item positions handed to setItem as they are, so an item inserted into one of these
    // lists would shift their meaning.
    constexpr int noJoint = 8, flanged = 1;
    run.beginPage(u"Фасонные части к круглым воздуховодам"_s, 186);

    run.setBasics(br::LabeledEdit16.str(), br::Edit7.str(), br::ComboBox5.str(), 0);
    run.setItem(br::sComboBox21.str(), noJoint);
    run.setItem(br::sComboBox252.str(), 0);
    passA(run, br::Button7, br::LabeledEdit9, kTop, 580, u"E"_s, u"H"_s);

    // The largest hoods are flanged, the two largest of 1.5 mm steel.
    run.setBasics(ho::LabeledEdit88.str(), ho::Edit30.str(), ho::ComboBox35.str(), 0);
    run.setItem(ho::sComboBox123.str(), noJoint);
    passA(run, ho::Button27, ho::sEdit360, kTop, 571, u"M"_s, u"O"_s);
    // Quantity, discount and material stay as set above; from row 572 on only the joint differs.
    run.setItem(ho::sComboBox123.str(), flanged);
    passA(run, ho::Button27, ho::sEdit360, 572, 576, u"M"_s, u"O"_s);
    // Material item 9 replaces item 0 for rows 577 and 578, while the flanged joint stays chosen.
    run.setItem(ho::ComboBox35.str(), 9);
    passA(run, ho::Button27, ho::sEdit360, 577, 578, u"M"_s, u"O"_s);

    // With its hidden material switch clear the deflector is galvanised, its sheet by diameter.
    run.setBasics(ho::LabeledEdit87.str(), ho::Edit29.str(), ho::ComboBox33.str(), 0);
    run.setChecked(ho::sCheckBox47.str(), false);
    run.setItem(ho::sComboBox130.str(), noJoint);
    passA(run, ho::Button26, ho::sEdit359, kTop, 570, u"U"_s, u"X"_s);
    run.setItem(ho::sComboBox130.str(), flanged);
    passA(run, ho::Button26, ho::sEdit359, 571, 578, u"U"_s, u"X"_s);

    run.setBasics(da::LabeledEdit79.str(), da::Edit26.str(), da::ComboBox29.str(), 0);
    run.setItem(da::sComboBox124.str(), noJoint);
    run.setItem(da::sComboBox125.str(), noJoint);
    passA(run, da::Button23, da::LabeledEdit78, kTop, 575, u"AB"_s, u"AE"_s);

    run.setBasics(da::LabeledEdit74.str(), da::Edit24.str(), da::ComboBox27.str(), 0);
    run.setItem(da::sComboBox126.str(), noJoint);
    run.setItem(da::sComboBox127.str(), noJoint);
    passA(run, da::Button21, da::LabeledEdit72, kTop, 571, u"AL"_s, u"AN"_s);

    constexpr int angle90 = 5, angle45 = 2;
    run.setItem(el::ComboBox13.str(), angle90);
    run.setBasics(el::LabeledEdit21.str(), el::Edit12.str(), el::ComboBox12.str(), 0);
    run.setItem(el::sComboBox95.str(), noJoint);
    run.setItem(el::sComboBox94.str(), noJoint);
    // kBottom is the first row of the lower block, so this pass covers the 19 rows 586 to 604.
    passA(run, el::Button9, el::sComboBox93, kBottom, 604, u"D"_s, u"G"_s);
    run.setItem(el::ComboBox13.str(), angle45);
    passA(run, el::Button9, el::sComboBox93, kBottom, 604, u"L"_s, u"O"_s);

    run.setBasics(du::LabeledEdit15.str(), du::Edit10.str(), du::ComboBox9.str(), 0);
    passA(run, du::Button6, du::LabeledEdit14, kBottom, 604, u"T"_s, u"X"_s);

    constexpr int plainCap = 1, drainCap = 3;
    run.setBasics(du::LabeledEdit8.str(), du::Edit4.str(), du::ComboBox1.str(), 0);
    run.setItem(du::sComboBox169.str(), plainCap);
    run.setChecked(du::sCheckBox13.str(), false);
    passA(run, du::Button3, du::LabeledEdit7, kBottom, 604, u"AB"_s, u"AE"_s);
    // The box cleared above is not set again; between the two passes only the list item and the
    // output columns change.
    run.setItem(du::sComboBox169.str(), drainCap);
    passA(run, du::Button3, du::LabeledEdit7, kBottom, 604, u"AJ"_s, u"AM"_s);

    run.date(550, u"AG"_s);
}

}  // namespace pricelists
