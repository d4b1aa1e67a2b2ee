// The free-form line: priced exactly as typed.
#include "calc/calc_fixture.h"
#include "calc/common/settings_controls.h"
#include "estimate/estimate_grid.h"

using namespace Qt::StringLiterals;

namespace col = estimate::col;

namespace {

// Checks the free-form line, where the user types name, size, quantity and price, and picks a
// material and a thickness. Pressing sButton83 turns these inputs into a grid row, with hidden
// inputs stored beside the visible ones. The material list fills the thickness list, so a test has
// to choose the material first and the thickness after it. The tests read the result from the last
// row or from the controls, and cover the price, the article code, the refusals and the reopening
// of a row.
class FreeForm : public CalcTest {
public:
    std::string at(int c) const { return cell(c, lastRow()).toStdString(); }
    QStringList thicknesses() const { return consumables::sComboBox299.in(w()).items(); }
};

}  // namespace

TEST_F(FreeForm, TheDefaultInputsGiveTheTypedRow)
{
    press(consumables::sButton83);
    ASSERT_EQ(messages(), "");
    const QStringList r = grid().rowCells(lastRow());
    // Pairs of column number and expected text; the number is kept as a string and converted in
    // the loop. With 1000 typed, the net unit is 1000 - 1000 x 20 / 120 = 833,33.
    const QStringList expected[] = {
        {u"1"_s, u"Изделие"_s}, {u"2"_s, u"100x100"_s}, {u"3"_s, u""_s}, {u"4"_s, u"Оцинковка"_s}, {u"5"_s, u"0,45"_s},
        {u"6"_s, u"1"_s}, {u"7"_s, u"шт."_s}, {u"8"_s, u""_s}, {u"12"_s, u"0,000"_s}, {u"13"_s, u"0,000"_s},
        {u"14"_s, u"0,000"_s}, {u"15"_s, u"1000"_s}, {u"16"_s, u"1000"_s}, {u"17"_s, u""_s}, {u"18"_s, u"1000"_s},
        {u"19"_s, u"1000"_s}, {u"20"_s, u"833,33"_s}, {u"21"_s, u"833,33"_s}, {u"22"_s, u"0,00"_s}, {u"23"_s, u"0"_s},
        {u"24"_s, u"0,00"_s}, {u"25"_s, u"0,00"_s}, {u"26"_s, u"0,001"_s}, {u"27"_s, u"0,000"_s}, {u"28"_s, u"0,000"_s},
        {u"29"_s, u"0,000"_s}, {u"30"_s, u"2222"_s}, {u"31"_s, u"10081"_s}, {u"32"_s, u"04002075"_s}, {u"49"_s, u"n"_s},
        {u"89"_s, u""_s},
    };
    for (const QStringList& e : expected) EXPECT_EQ(r[e[0].toInt()], e[1]) << "column " << e[0].toStdString();
    // The snapshot, hidden inputs included.
    EXPECT_EQ(r.mid(55, 15), (QStringList{u"Изделие"_s, u"100x100"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"1"_s,
                                          u""_s, u"1000"_s, u""_s, u"0"_s, u""_s, u""_s}));
    EXPECT_TRUE(r[col::Article].startsWith(u"10081N"_s)) << r[col::Article].toStdString();
}

// Retail mode leaves the typed 1000 as it is, and the discount enters the discounted columns
// alone: 1000 less 5 % is 950,00, times 3 is 2850,00.
TEST_F(FreeForm, PricedAsTypedEvenInRetailAndWithADiscount)
{
    menu(set::N15, true);
    set({{consumables::sEdit509, "Короб"}, {consumables::sEdit510, "300x200"}, {consumables::sEdit546, "150"},
         {consumables::sEdit511, "3"}, {consumables::sEdit512, "1250"}, {consumables::sEdit515, "1000"}, {consumables::sEdit516, "5"}});
    choose(consumables::sComboBox298, 2);
    // Chosen after the material, whose change refills this list. Item 8 is "4" for steel but "0,8"
    // for galvanised sheet.
    choose(consumables::sComboBox299, 8);
    press(consumables::sButton83);
    ASSERT_EQ(messages(), "");
    EXPECT_EQ(at(col::Name), "Короб");
    EXPECT_EQ(at(col::Size2), "150");
    EXPECT_EQ(at(col::Material), "Сталь");
    EXPECT_EQ(at(col::Thickness), "4");
    EXPECT_EQ(at(col::MaterialCode), "40013691");
    EXPECT_EQ(at(col::Length), "1250");
    EXPECT_EQ(at(col::UnitPrice), "1000");
    EXPECT_EQ(at(col::TotalPrice), "3000");
    EXPECT_EQ(at(col::DiscountedUnit), "950,00");
    EXPECT_EQ(at(col::DiscountedTotal), "2850,00");
    EXPECT_EQ(at(col::NetUnit), "791,67");
    // The rounded net unit is multiplied, 791,67 x 3 = 2375,01, so the total is a kopeck above
    // 2850 / 1,2 = 2375,00.
    EXPECT_EQ(at(col::NetTotal), "2375,01");
    set(consumables::sEdit516, u"0"_s);
    press(consumables::sButton83);
    // A discount of "0" leaves the plain form "1000", not "1000,00".
    EXPECT_EQ(at(col::DiscountedUnit), "1000");
    EXPECT_EQ(at(col::DiscountedTotal), "3000");
}

TEST_F(FreeForm, TheMaterialRefillsTheThicknessList)
{
    // The order of the entries matters, because items are chosen by index: 0,8 stands last here,
    // out of sequence.
    EXPECT_EQ(thicknesses().join(u' '), u"0,45 0,5 0,55 0,6 0,7 0,9 1 1,2 0,8"_s);
    choose(consumables::sComboBox298, 1);
    EXPECT_EQ(thicknesses().join(u' '), u"0,5 0,7 0,8 1 1,2 1,5 2 3"_s);
    // A refill also selects the first entry, so the thickness is never left blank by a change of
    // material.
    EXPECT_EQ(consumables::sComboBox299.in(w()).text(), u"0,5"_s);
    choose(consumables::sComboBox298, 2);
    EXPECT_EQ(thicknesses().first(), u"2,5"_s);
    EXPECT_EQ(thicknesses().size(), 11);
    EXPECT_EQ(consumables::sComboBox299.in(w()).itemIndex(), 0);
}

// Quantity and discount stay out of the article code; the hidden inputs are in it.
TEST_F(FreeForm, TheHiddenInputsMakeTheArticle)
{
    press(consumables::sButton83);
    const std::string first = at(col::Article);
    set({{consumables::sEdit511, "7"}, {consumables::sEdit516, "15"}});
    press(consumables::sButton83);
    // The whole code is compared, not just its start, so two rows that differ in quantity and
    // discount share one article.
    EXPECT_EQ(at(col::Article), first);
    set(consumables::sEdit513, u"250"_s);
    press(consumables::sButton83);
    EXPECT_NE(at(col::Article), first);
    // The hidden input is also stored in the row, in column 60.
    EXPECT_EQ(at(60), "250");
}

// Name, quantity and price are emptied one at a time and restored, so that each press meets a
// single gap and its own message.
TEST_F(FreeForm, EachMissingInputHasItsMessage)
{
    struct Case {
        calc::EditName emptied;
        const char* message;
    };
    for (const Case& c : {Case{consumables::sEdit509, "information: Вы не ввели Наименование изделия."},
                          Case{consumables::sEdit511, "information: Вы не ввели Количество изделий."},
                          Case{consumables::sEdit515, "information: Вы не ввели Стоимость изделия."}}) {
        const QString before = c.emptied.in(w()).text();
        set(c.emptied, QString());
        ui.clearMessages();
        press(consumables::sButton83);
        EXPECT_EQ(messages(), c.message);
        set(c.emptied, before);
    }
    // A thickness without a selection is the last gap; its message names material and thickness
    // together.
    consumables::sComboBox299.in(w()).setItemIndex(-1);
    ui.clearMessages();
    press(consumables::sButton83);
    EXPECT_EQ(messages(), "information: Вы не выбрали Материал или Толщину.");
    // Checked once at the end: none of the four refused presses has added a row.
    EXPECT_EQ(grid().rowCount(), 2);
}

// An empty wage input is taken as "0" and kept so.
TEST_F(FreeForm, AnEmptyHiddenWageReadsAsZero)
{
    set(consumables::sEdit543, QString());
    press(consumables::sButton83);
    EXPECT_EQ(messages(), "");
    // The press writes the "0" back into the input, and column 67 stores the same text.
    EXPECT_EQ(consumables::sEdit543.in(w()).text(), u"0"_s);
    EXPECT_EQ(at(67), "0");
}

// Reopened, a steel row gets its thickness back from the steel list.
TEST_F(FreeForm, AReopenedRowRefillsTheThicknessesBeforeItsOwn)
{
    choose(consumables::sComboBox298, 2);
    choose(consumables::sComboBox299, 3);  // "1"
    press(consumables::sButton83);
    // Going back to galvanised puts its 9 thicknesses in the list, where "1" is item 6 and not 3.
    // The reopened row must therefore bring the steel list back before it selects its own
    // thickness.
    choose(consumables::sComboBox298, 0);
    ui.queue(u"ok"_s);
    set::N41.in(w()).click();
    bool can = true;
    grid().onSelectCell(1, lastRow(), can);
    EXPECT_EQ(consumables::sComboBox298.in(w()).itemIndex(), 2);
    // Compared as text: if the refill came after the selection, the first steel entry, "2,5",
    // would stand here.
    EXPECT_EQ(consumables::sComboBox299.in(w()).text(), u"1"_s);
    EXPECT_EQ(thicknesses().size(), 11);
}
