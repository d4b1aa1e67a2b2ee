/*
 * Prices three duct products on one page of the template, each on its own calculator tab of the
 * run's estimate. The inputs that stay the same for a product are set first and hold for all its
 * presses, so only the size changes from row to row. The date cell closes the page.
 */
#include "calc/ducts/controls.h"
#include "calc/inserts/controls.h"
#include "pricelists/families.h"
#include "pricelists/price_list_run.h"

using namespace Qt::StringLiterals;

namespace pricelists {

namespace {

namespace d = calc::ducts;
namespace ins = calc::inserts;

// The oval duct's sizes are the items 1 to 9 of its fixed list; the first and last are not made.
constexpr int kFirstOvalRow = 540, kLastOvalRow = 548;

}  // namespace

void priceRoundDucts(PriceListRun& run)
{
    // Spiral duct: priced as a 2 m piece, the list shows it per metre.
    run.beginPage(u"Воздуховод круглый жесткий"_s, 40);
    run.setText(d::sComboBox104.str(), u"2000"_s);
    run.setBasics(d::sEdit124.str(), d::sEdit125.str(), d::sComboBox101.str(), 0);
    run.setItem(d::sComboBox102.str(), 0);
    run.setItem(d::sComboBox103.str(), 0);
    // The halving forms go with the 2000 set above: a price of 501 is written as 250, since 250.5
    // goes to the even neighbour.
    run.pass(d::sButton17.str(), 513, 526, {{u"B"_s, {d::ComboBox53.str()}}},
             {{12, Value::HalfArea, u"G"_s}, {15, Value::HalfPrice, u"K"_s}, {5, Value::Text, u"A"_s}});

    // Only the title changes, so `Gauge1` goes on from where the spiral duct left it.
    run.setTitle(u"Воздуховод круглый полужесткий"_s);
    run.setText(ins::LabeledEdit211.str(), u"1000"_s);
    run.setBasics(ins::sEdit357.str(), ins::LabeledEdit212.str(), ins::ComboBox50.str(), 0);
    run.pass(ins::Button42.str(), 513, 522, {{u"AD"_s, {ins::ComboBox49.str()}}},
             {{12, Value::Area, u"AI"_s}, {15, Value::Price, u"AM"_s}, {5, Value::Text, u"AB"_s}});

    run.setTitle(u"Воздуховод овальный полужесткий"_s);
    run.setText(ins::LabeledEdit213.str(), u"1000"_s);
    run.setBasics(ins::sEdit358.str(), ins::LabeledEdit214.str(), ins::ComboBox52.str(), 0);
    for (int row = kFirstOvalRow; row <= kLastOvalRow; ++row) {
        // Row 540 picks item 1 and row 544 item 5. The size comes from the list and not from the
        // sheet, so pass() does not fit here.
        run.setItem(ins::ComboBox51.str(), row - kFirstOvalRow + 1);
        if (const auto mainRow = run.press(ins::Button43.str(), run.text(ins::ComboBox51.str()))) {
            run.write(row, *mainRow,
                      {{12, Value::Area, u"AI"_s}, {15, Value::Price, u"AM"_s}, {5, Value::Text, u"M"_s}});
        }
        run.step();
    }

    run.date(496, u"AG"_s);
}

}  // namespace pricelists
