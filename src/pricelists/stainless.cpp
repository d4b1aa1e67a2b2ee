// The stainless list: round ducts, round fittings, round tees, round transitions and the bracket,
// each calculator on its stainless material item and its standard ("star") connections.
#include "calc/branchins/controls.h"
#include "calc/dampers/controls.h"
#include "calc/ducts/controls.h"
#include "calc/elbows/controls.h"
#include "calc/hoods/controls.h"
#include "calc/inserts/controls.h"
#include "calc/supports/controls.h"
#include "calc/tees/controls.h"
#include "calc/transitions/controls.h"
#include "pricelists/families.h"
#include "pricelists/price_list_run.h"

using namespace Qt::StringLiterals;

namespace pricelists {

namespace {

constexpr int kStainless = 1;  // the stainless item of every material list priced here
constexpr int kStandard = 0;   // "Стандартный(Звезд.)" (the nipple's "---")

template <class Name>
QString s(Name name)
{
    return name.str();
}

// Rigid, semi-rigid and oval ducts: one page.
void roundDucts(PriceListRun& run)
{
    using namespace calc::ducts;
    using namespace calc::inserts;
    run.beginPage(u"Воздуховод круглый жесткий"_s, 35);
    run.setText(s(sComboBox104), u"2000"_s);
    run.setBasics(s(sEdit124), s(sEdit125), s(sComboBox101), kStainless);
    run.setItem(s(sComboBox102), 0);
    run.setItem(s(sComboBox103), 0);
    // Priced as a 2 m piece, listed per metre.
    run.pass(s(sButton17), 74, 81, {{u"B"_s, {s(ComboBox53)}}},
             {{12, Value::HalfArea, u"G"_s}, {15, Value::HalfPrice, u"K"_s}});

    run.setTitle(u"Воздуховод круглый полужесткий"_s);
    run.setText(s(LabeledEdit211), u"1000"_s);
    run.setBasics(s(sEdit357), s(LabeledEdit212), s(ComboBox50), kStainless);
    run.pass(s(Button42), 74, 82, {{u"AD"_s, {s(ComboBox49)}}}, {{12, Value::Area, u"AI"_s}, {15, Value::Price, u"AM"_s}});

    run.setTitle(u"Воздуховод овальный полужесткий"_s);
    run.setText(s(LabeledEdit213), u"1000"_s);
    run.setBasics(s(sEdit358), s(LabeledEdit214), s(ComboBox52), kStainless);
    // The oval sizes come from the tab's own list, items 1 to 9.
    for (int row = 97; row <= 105; ++row) {
        run.setItem(s(ComboBox51), row - 96);
        if (const auto main = run.press(s(Button43), run.text(s(ComboBox51)))) {
            run.write(row, *main, {{12, Value::Area, u"AE"_s}, {15, Value::Price, u"AI"_s}});
        }
        run.step();
    }
    run.date(56, u"AG"_s);
}

void roundFittings(PriceListRun& run)
{
    run.beginPage(u"Фасонные части к круглым воздуховодам"_s, 191);
    const auto sized = [&](const QString& button, int first, int last, const QString& input,
                           std::initializer_list<ValueTo> values) {
        run.pass(button, first, last, {{u"A"_s, {input}}}, values);
    };
    {
        using namespace calc::branchins;
        run.setBasics(s(LabeledEdit16), s(Edit7), s(ComboBox5), kStainless);
        run.setItem(s(sComboBox21), kStandard);
        run.setItem(s(sComboBox252), 0);  // "Отбортовка"
        sized(s(Button7), 119, 132, s(LabeledEdit9), {{12, Value::Area, u"E"_s}, {15, Value::Price, u"H"_s}});
        sized(s(Button7), 133, 137, s(LabeledEdit9), {{12, Value::Area, u"E"_s}});
    }
    {
        using namespace calc::hoods;
        run.setBasics(s(LabeledEdit88), s(Edit30), s(ComboBox35), kStainless);
        run.setItem(s(sComboBox123), kStandard);
        sized(s(Button27), 119, 128, s(sEdit360), {{12, Value::Area, u"L"_s}, {15, Value::Price, u"O"_s}});

        // The deflector takes its material from the list only with its hidden switch ticked.
        run.setText(s(LabeledEdit87), u"1"_s);
        run.setChecked(s(sCheckBox47), true);
        run.setItem(s(ComboBox33), kStainless);
        run.setItem(s(sComboBox130), kStandard);
        run.setText(s(Edit29), QString());
        sized(s(Button26), 119, 127, s(sEdit359), {{12, Value::Area, u"T"_s}, {15, Value::Price, u"X"_s}});
    }
    {
        using namespace calc::dampers;
        run.setBasics(s(LabeledEdit79), s(Edit26), s(ComboBox29), kStainless);
        run.setItem(s(sComboBox124), kStandard);
        run.setItem(s(sComboBox125), kStandard);
        sized(s(Button23), 119, 132, s(LabeledEdit78), {{12, Value::Area, u"AB"_s}, {15, Value::Price, u"AE"_s}});

        run.setBasics(s(LabeledEdit74), s(Edit24), s(ComboBox27), kStainless);
        run.setItem(s(sComboBox126), kStandard);
        run.setItem(s(sComboBox127), kStandard);
        sized(s(Button21), 119, 128, s(LabeledEdit72),
              {{12, Value::Area, u"AL"_s}, {8, Value::Length, u"AJ"_s}, {15, Value::Price, u"AN"_s}});
    }
    {
        // 90° in the first column group, 45° in the second. The elbow's picture is not refreshed:
        // nothing of the batch is on screen.
        using namespace calc::elbows;
        run.setItem(s(ComboBox13), 5);
        run.setBasics(s(LabeledEdit21), s(Edit12), s(ComboBox12), kStainless);
        run.setItem(s(sComboBox95), kStandard);
        run.setItem(s(sComboBox94), kStandard);
        sized(s(Button9), 143, 156, s(sComboBox93), {{12, Value::Area, u"D"_s}, {15, Value::Price, u"G"_s}});
        sized(s(Button9), 157, 161, s(sComboBox93), {{12, Value::Area, u"D"_s}});
        run.setItem(s(ComboBox13), 2);
        sized(s(Button9), 143, 156, s(sComboBox93), {{12, Value::Area, u"L"_s}, {15, Value::Price, u"O"_s}});
        sized(s(Button9), 157, 161, s(sComboBox93), {{12, Value::Area, u"L"_s}});
    }
    {
        using namespace calc::ducts;
        run.setBasics(s(LabeledEdit15), s(Edit10), s(ComboBox9), kStainless);
        run.setItem(s(sComboBox167), kStandard);
        run.setItem(s(sComboBox168), kStandard);
        sized(s(Button6), 143, 152, s(LabeledEdit14), {{12, Value::Area, u"T"_s}, {15, Value::Price, u"X"_s}});
        // The larger nipples are not listed, yet count on the gauges.
        for (int row = 153; row <= 161; ++row) run.step();

        run.setBasics(s(LabeledEdit8), s(Edit4), s(ComboBox1), kStainless);
        run.setItem(s(sComboBox169), kStandard);
        run.setChecked(s(sCheckBox13), false);
        sized(s(Button3), 143, 156, s(LabeledEdit7), {{12, Value::Area, u"AB"_s}, {15, Value::Price, u"AE"_s}});
        sized(s(Button3), 157, 161, s(LabeledEdit7), {{12, Value::Area, u"AB"_s}});
        run.setItem(s(sComboBox169), 3);  // "Конденсатоотвод"
        sized(s(Button3), 143, 156, s(LabeledEdit7), {{12, Value::Area, u"AJ"_s}, {15, Value::Price, u"AM"_s}});
        sized(s(Button3), 157, 161, s(LabeledEdit7), {{12, Value::Area, u"AJ"_s}});
    }
    run.date(107, u"AG"_s);
}

void roundTees(PriceListRun& run)
{
    using namespace calc::tees;
    run.beginPage(u"Тройники круглые"_s, 117);
    for (auto end : {sComboBox153, sComboBox154, sComboBox155}) run.setItem(s(end), kStandard);
    run.setBasics(s(LabeledEdit97), s(Edit31), s(ComboBox36), kStainless);
    const struct {
        int last;
        const char16_t *d1, *d2, *area, *price;
    } passes[] = {{212, u"B", u"E", u"H", u"K"}, {211, u"P", u"S", u"V", u"Y"}, {204, u"AD", u"AG", u"AJ", u"AM"}};
    for (const auto& p : passes) {
        run.pass(s(Button29), 174, p.last,
                 {{QString::fromUtf16(p.d1), {s(sComboBox151)}}, {QString::fromUtf16(p.d2), {s(sComboBox152)}}},
                 {{12, Value::Area, QString::fromUtf16(p.area)}, {15, Value::Price, QString::fromUtf16(p.price)}});
    }
    run.date(162, u"AG"_s);
}

void roundTransitions(PriceListRun& run)
{
    using namespace calc::transitions;
    run.beginPage(u"Переход круглый"_s, 87);
    run.setItem(s(sComboBox72), 0);
    run.setItem(s(sComboBox107), kStandard);
    run.setItem(s(sComboBox108), kStandard);
    run.setBasics(s(LabeledEdit22), s(Edit13), s(ComboBox16), kStainless);
    run.pass(s(Button10), 229, 271, {{u"B"_s, {s(ComboBox14)}}, {u"E"_s, {s(ComboBox15)}}},
             {{8, Value::Length, u"H"_s}, {12, Value::Area, u"K"_s}, {15, Value::Price, u"N"_s}});
    run.pass(s(Button10), 229, 266, {{u"AA"_s, {s(ComboBox14)}}, {u"AD"_s, {s(ComboBox15)}}},
             {{8, Value::Length, u"AG"_s}, {12, Value::Area, u"AJ"_s}, {15, Value::Price, u"AM"_s}});
    run.date(217, u"AG"_s);
}

void bracket(PriceListRun& run)
{
    using namespace calc::supports;
    run.beginPage(u"Кронштейн"_s, 8);
    run.setBasics(s(LabeledEdit11), s(Edit8), s(ComboBox8), kStainless);
    run.pass(s(Button4), 281, 287, {{u"M"_s, {s(ComboBox6)}}}, {{15, Value::Price, u"P"_s}});
    run.date(272, u"AG"_s);
}

}  // namespace

void priceStainless(PriceListRun& run)
{
    roundDucts(run);
    roundFittings(run);
    roundTees(run);
    roundTransitions(run);
    bracket(run);
}

}  // namespace pricelists
