#include "calc/branchins/controls.h"
#include "calc/ducts/controls.h"
#include "calc/elbows/controls.h"
#include "calc/tees/controls.h"
#include "calc/transitions/controls.h"
#include "forms/string_grid.h"
#include "pricelists/families.h"
#include "pricelists/price_list_run.h"
#include "workbench/batch_estimate.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace pricelists {

namespace {

constexpr int kArea = 12, kLength = 8, kPrice = 15;

ValueTo area(const char16_t* column)
{
    return {kArea, Value::Area, QString::fromUtf16(column)};
}
ValueTo price(const char16_t* column)
{
    return {kPrice, Value::Price, QString::fromUtf16(column)};
}
ValueTo length(const char16_t* column)
{
    return {kLength, Value::Length, QString::fromUtf16(column)};
}

// Two prices of one size that differ by a connection: the first press gives the area and its price,
// the second, with the other connection, the second price. Refused sizes stay empty.
struct TwoPressPass {
    int first, last;
    std::vector<SizeFrom> sizes;
    QString areaTo, firstPriceTo, secondPriceTo;
};

void twoPressPass(PriceListRun& run, const QString& button, const QString& connection, int firstItem, int secondItem,
                  const TwoPressPass& p)
{
    for (int row = p.first; row <= p.last; ++row) {
        QStringList shown;
        for (const SizeFrom& s : p.sizes) {
            const QString text = run.size(row, s.column);
            for (const QString& input : s.inputs) run.setText(input, text);
            shown << text;
        }
        const QString size = shown.join(u" x "_s);
        run.setItem(connection, firstItem);
        if (const auto mainRow = run.press(button, size)) {
            run.write(row, *mainRow, {{kArea, Value::Area, p.areaTo}, {kPrice, Value::Price, p.firstPriceTo}});
        }
        run.setItem(connection, secondItem);
        if (const auto mainRow = run.press(button, size)) run.write(row, *mainRow, {{kPrice, Value::Price, p.secondPriceTo}});
        run.step();
    }
}

void ducts(PriceListRun& run)
{
    using namespace calc::ducts;
    run.beginPage(u"Воздуховод прямоугольный"_s, 113);
    run.setBasics(LabeledEdit144.str(), Edit3.str(), ComboBox3.str(), 0);
    // Every duct of the page is priced at the standard sheet length, which its heading names.
    const QString standard = run.batch().workbench().get<forms::StringGrid>(u"LstOz"_s).cell(1, 2);
    run.setText(LabeledEdit3.str(), standard);
    run.setItem(sComboBox4.str(), 0);
    run.setItem(sComboBox5.str(), 0);
    run.setChecked(sCheckBox12.str(), false);
    run.write(59, u"AH"_s, u"L = "_s + standard + u" мм."_s);
    const QString b = Button1.str();
    const QString a = LabeledEdit1.str(), w = LabeledEdit2.str();
    run.pass(b, 68, 106, {{u"B"_s, {a}}, {u"E"_s, {w}}}, {area(u"H"), price(u"K")});
    run.pass(b, 68, 104, {{u"P"_s, {a}}, {u"S"_s, {w}}}, {area(u"V"), price(u"Y")});
    run.pass(b, 68, 106, {{u"AD"_s, {a}}, {u"AG"_s, {w}}}, {area(u"AJ"), price(u"AM")});
    run.date(56, u"AG"_s);
}

void elbows(PriceListRun& run, const QString& title, int angleItem, int first, int dateRow)
{
    using namespace calc::elbows;
    run.beginPage(title, 124);
    run.setBasics(LabeledEdit6.str(), Edit6.str(), ComboBox4.str(), 0);
    run.setItem(sComboBox12.str(), 0);
    run.setItem(sComboBox98.str(), 0);
    run.setItem(ComboBox10.str(), angleItem);
    const QString b = Button2.str();
    const QString a = LabeledEdit4.str(), w = LabeledEdit5.str();
    run.pass(b, first, first + 42, {{u"B"_s, {a}}, {u"E"_s, {w}}}, {area(u"H"), price(u"K")});
    run.pass(b, first, first + 39, {{u"P"_s, {a}}, {u"S"_s, {w}}}, {area(u"V"), price(u"Y")});
    run.pass(b, first, first + 42, {{u"AD"_s, {a}}, {u"AG"_s, {w}}}, {area(u"AJ"), price(u"AM")});
    run.date(dateRow, u"AG"_s);
}

void transitions(PriceListRun& run)
{
    using namespace calc::transitions;
    run.beginPage(u"Переход квадрат-круг"_s, 37);
    run.setBasics(LabeledEdit149.str(), Edit34.str(), ComboBox39.str(), 0);
    run.setItem(sComboBox90.str(), 0);
    run.setItem(sComboBox20.str(), 0);
    run.setItem(sComboBox89.str(), 0);
    run.pass(Button32.str(), 233, 269,
             {{u"O"_s, {LabeledEdit145.str()}}, {u"R"_s, {LabeledEdit146.str()}}, {u"U"_s, {LabeledEdit147.str()}}},
             {area(u"AA"), length(u"X"), price(u"AD")});
    run.date(221, u"AG"_s);

    // Transitions with a square end: the one size is both A and B.
    run.beginPage(u"Переход квадрат-квадрат"_s, 42);
    run.setBasics(LabeledEdit29.str(), Edit15.str(), ComboBox18.str(), 0);
    run.setItem(sComboBox86.str(), 0);
    run.setItem(sComboBox15.str(), 0);
    run.setItem(sComboBox16.str(), 0);
    run.pass(Button12.str(), 288, 329,
             {{u"Q"_s, {LabeledEdit27.str(), LabeledEdit28.str()}}, {u"W"_s, {LabeledEdit30.str()}}, {u"Z"_s, {LabeledEdit31.str()}}},
             {area(u"AF"), length(u"AC"), price(u"AI")});
    run.date(276, u"AG"_s);
}

void tees(PriceListRun& run)
{
    using namespace calc::tees;
    run.beginPage(u"Тройник квадратный"_s, 75);
    run.setBasics(LabeledEdit41.str(), Edit17.str(), ComboBox20.str(), 0);
    for (const auto& connection : {sComboBox23, sComboBox24, sComboBox25}) run.setItem(connection.str(), 0);
    run.write(334, u"AH"_s, u"R = "_s + run.setting(u"sEdit141"_s) + u" мм"_s);
    // Tees whose branch is as wide as the main duct: the A size is also C.
    const std::vector<QString> ac = {LabeledEdit38.str(), sEdit140.str()};
    const QString b = Button14.str();
    run.pass(b, 343, 380, {{u"B"_s, ac}, {u"F"_s, {LabeledEdit39.str()}}, {u"I"_s, {LabeledEdit40.str()}}},
             {area(u"L"), price(u"O")});
    run.pass(b, 343, 380, {{u"Z"_s, ac}, {u"AD"_s, {LabeledEdit39.str()}}, {u"AG"_s, {LabeledEdit40.str()}}},
             {area(u"AJ"), price(u"AM")});
    run.date(331, u"AG"_s);
}

void branchIns(PriceListRun& run)
{
    using namespace calc::branchins;
    run.beginPage(u"Врезка прямоугольная в диаметр"_s, 75);
    run.setBasics(LabeledEdit86.str(), Edit28.str(), ComboBox31.str(), 0);
    const QString a = LabeledEdit83.str(), w = LabeledEdit84.str(), d = LabeledEdit85.str();
    // Without a connection first (area and price), then with the default rail.
    const QString b = Button25.str(), connection = sComboBox36.str();
    twoPressPass(run, b, connection, 1, 0, {398, 435, {{u"B"_s, {a}}, {u"E"_s, {w}}, {u"H"_s, {d}}}, u"K"_s, u"R"_s, u"N"_s});
    twoPressPass(run, b, connection, 1, 0, {398, 435, {{u"X"_s, {a}}, {u"AA"_s, {w}}, {u"AD"_s, {d}}}, u"AG"_s, u"AN"_s, u"AJ"_s});
    run.date(386, u"AG"_s);
}

void caps(PriceListRun& run)
{
    using namespace calc::ducts;
    run.beginPage(u"Заглушка прямоугольная"_s, 75);
    run.setBasics(LabeledEdit13.str(), Edit9.str(), ComboBox7.str(), 0);
    run.setItem(sComboBox250.str(), 0);
    const QString a = LabeledEdit10.str(), w = LabeledEdit12.str();
    // With a flanged edge first (area and price), then with the default rail.
    const QString b = Button5.str(), connection = sComboBox19.str();
    twoPressPass(run, b, connection, 1, 0, {452, 489, {{u"B"_s, {a}}, {u"E"_s, {w}}}, u"H"_s, u"O"_s, u"K"_s});
    twoPressPass(run, b, connection, 1, 0, {452, 489, {{u"Z"_s, {a}}, {u"AC"_s, {w}}}, u"AF"_s, u"AN"_s, u"AI"_s});
    run.date(441, u"AG"_s);
}

}  // namespace

void priceRectangularProducts(PriceListRun& run)
{
    ducts(run);
    elbows(run, u"Отвод прямоугольный 90"_s, 5, 123, 111);
    elbows(run, u"Отвод прямоугольный 45"_s, 2, 178, 166);
    transitions(run);
    tees(run);
    branchIns(run);
    caps(run);
}

}  // namespace pricelists
