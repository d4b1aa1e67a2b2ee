#include "calc/grilles/grille_fixture.h"
#include "calc/transitions/transitions.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised round fittings 0,5 mm at 1000 a m2 with work 100 (purchase 10 a kg); waste 1.
class RoundTransition : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit118, "1000"}, {set::LabeledEdit159, "100"}, {set::l055, "10"}, {set::l07, "12"}, {set::sEdit188, "50"},
             {set::sEdit68, "100"}, {set::sEdit69, "40"}, {set::sEdit106, "1"}, {set::sEdit67, "10"}, {set::sEdit187, "20"}});
        w().coefficients.WasteRoundFitting = 1;
    }
    void standard(int end1 = 8, int end2 = 8, int material = 0)
    {
        choose(transitions::ComboBox16, material);
        choose(transitions::sComboBox107, end1);
        choose(transitions::sComboBox108, end2);
        press(transitions::Button10);
    }
    void nonStandard(const char* big, const char* small, const char* length, int material = 0, int type = 0)
    {
        transitions::RadioButton2.in(w()).setChecked(true);
        set({{transitions::LabeledEdit23, big}, {transitions::LabeledEdit24, small}, {transitions::LabeledEdit25, length}});
        choose(transitions::ComboBox17, material);
        choose(transitions::sComboBox73, type);
        press(transitions::Button11);
    }
};

TEST_F(RoundTransition, StandardDefaults)
{
    // S = 3,14 x sqrt(0,0125^2 + 0,09) x 0,1125 + 3,14 x 0,225 x 0,08 = 0,16259; price
    // round(162,59 + 100) = 263; labour round(0,16259 x 200) = 33.
    standard();
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(columns1to32(grid(), 1),
              "Переход Тип 1 -/-|Ф125|Ф100|Оцин.|0,5|1|шт.|300||||0,163|0,163|0,163|263|263||263|263|219,17|219,17|"
              "6,38|33|1617,60|41,20|0,007|0,638|0,638|0,638|1000|10003|00002075");
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=125 56=100 58=1 59=0 61=8 62=8 63=0 64=0 66=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10003S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"krkrbtip1.gif"_s);
    // "Тип 2" changes the name, the picture and the article code, nothing of the figures.
    choose(transitions::sComboBox72, 1);
    standard();
    EXPECT_EQ(cell(col::Name, 2), u"Переход Тип 2 -/-"_s);
    EXPECT_EQ(cell(col::Picture, 2), u"krkrbtip2.gif"_s);
    EXPECT_EQ(cell(col::UnitPrice, 2), cell(col::UnitPrice, 1));
    EXPECT_NE(cell(col::Article, 2), cell(col::Article, 1));
}

TEST_F(RoundTransition, EndsByMaterial)
{
    // A seal and a star are made on thin sheet only; the flanged edge adds 50 x 3,14 x 0,1 = 15,7.
    menu(set::N12, true);
    standard(9, 0);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Переход Тип 1 упл./зв."_s);
    EXPECT_EQ(cell(col::ProductType, lastRow() - 1), u"10030"_s);
    const int rows = grid().rowCount();
    gridPrice(set::TabStStFas.in(w()), "2", 1, "1000");
    purchaseRows(set::TabMatSt.in(w()), {{"2", "10", "00001111"}});
    standard(9, 0, 9);  // Сталь 2 мм
    EXPECT_EQ(cell(col::Name, lastRow()), u"Переход Тип 1 -/-"_s);
    EXPECT_EQ(grid().rowCount(), rows + 1);
    standard(8, 10);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Переход Тип 1 -/отб."_s);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"278"_s);
    // A flange: its hidden row before the main row, its label from the row.
    standard(1, 8);
    EXPECT_EQ(cell(col::ProductType, lastRow() - 1), u"10036"_s);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Переход Тип 1 ф(с2)/-"_s);
    EXPECT_EQ(messages(), "");
    // A mesh is refused even with the limits off.
    menu(set::N12, true);
    standard(11, 8);
    EXPECT_EQ(messages(), "information: На данный момент Сетка не доступна. Вы можете использовать заглушку с сеткой.");
}

TEST_F(RoundTransition, LengthRule)
{
    struct Case {
        const char *big, *small;
        int material, type, length;
    };
    const Case cases[] = {
        {"130", "110", 0, 0, 50},  {"400", "200", 0, 0, 300}, {"400", "200", 0, 1, 500}, {"400", "200", 2, 1, 40},
        {"400", "200", 10, 0, 40}, {"400", "200", 3, 1, 500}, {"235", "200", 0, 0, 52},  {"221", "200", 0, 1, 52},
        {"223", "200", 0, 1, 58},  {"300", "197", 0, 0, 154}, {"300", "200", 0, 1, 250}, {"200", "300", 0, 0, 50},
    };
    for (const Case& c : cases) {
        set({{transitions::LabeledEdit23, c.big}, {transitions::LabeledEdit24, c.small}});
        choose(transitions::ComboBox17, c.material);
        choose(transitions::sComboBox73, c.type);
        EXPECT_EQ(calc::transitions::RoundTransitionLength(calculators->workbench()), c.length) << c.big << " " << c.small;
    }
}

TEST_F(RoundTransition, NonStandardLimits)
{
    nonStandard("130", "110", "49");
    nonStandard("130", "110", "50");
    nonStandard("300", "197", "153");
    nonStandard("300", "200", "249", 0, 1);
    nonStandard("300", "50", "500");  // the small diameter is named d
    nonStandard("300", "300", "500");
    nonStandard("300", "100", "500", 2);
    EXPECT_EQ(messages(), "information: Минимальная длина L=50 мм.\n"
                          "information: Минимальная длина L=154 мм.\n"
                          "information: Минимальная длина L=250 мм.\n"
                          "information: Минимальный диаметр из данного материала d=60 мм.\n"
                          "information: Уменьшите диаметр d.\n"
                          "information: Минимальный диаметр d=130 мм.");
    EXPECT_EQ(cell(col::Name, lastRow()), u"Переход Тип 1 -/-"_s);
    EXPECT_EQ(cell(col::PanelKind, lastRow()), u"n"_s);
    EXPECT_EQ(cell(col::Length, lastRow()), u"50"_s);
    EXPECT_EQ(cell(col::Material, lastRow()), u"Оцин"_s);
    EXPECT_TRUE(cell(col::Article, lastRow()).startsWith(u"10003N"_s));
}

TEST_F(RoundTransition, EnterSuggestsTheLength)
{
    transitions::RadioButton2.in(w()).setChecked(true);
    set({{transitions::LabeledEdit23, "300"}, {transitions::LabeledEdit24, "200"}});
    transitions::LabeledEdit24.in(w()).onKeyPress(QChar(13));
    EXPECT_EQ(transitions::LabeledEdit25.in(w()).text(), u"150"_s);
    EXPECT_EQ(focused, transitions::LabeledEdit25.str());
    choose(transitions::sComboBox73, 1);
    transitions::LabeledEdit23.in(w()).onKeyPress(QChar(13));
    EXPECT_EQ(transitions::LabeledEdit25.in(w()).text(), u"250"_s);
    EXPECT_EQ(focused, transitions::LabeledEdit24.str());
    // With the other diameter empty the length stays.
    set(transitions::LabeledEdit24, QString());
    transitions::LabeledEdit23.in(w()).onKeyPress(QChar(13));
    EXPECT_EQ(transitions::LabeledEdit25.in(w()).text(), u"250"_s);
    // So does it while the stainless thickness the length depends on stands in a range of the standards
    // that is no number: a press will name it.
    set(transitions::LabeledEdit24, u"200"_s);
    choose(transitions::ComboBox17, 1);
    set::SetNergKrug.in(w()).setCell(1, 1, u"abc"_s);
    transitions::LabeledEdit23.in(w()).onKeyPress(QChar(13));
    EXPECT_EQ(transitions::LabeledEdit25.in(w()).text(), u"250"_s);
    EXPECT_EQ(messages(), "");
}

TEST_F(RoundTransition, InsulatedShells)
{
    // The insulated transition's shells: the inner one takes the thickness the caller gives, the outer
    // one its material's; the limits are off (L 10 is below the least length); the rows are hidden in
    // the caller's group and the estimate is untouched.
    calc::RowGroup group;
    calc::Calculation caller(*calculators, calc::transitions::kConicalEnding, group, {}, nullptr);
    calc::transitions::TransitionShellOrder order{u"300"_s, u"200"_s, u"10"_s, u"2"_s};
    order.thickness = u"0,7"_s;
    const calc::Row& inner = calc::transitions::runRoundTransitionShell(caller, 1, order);
    EXPECT_TRUE(inner.hidden());
    EXPECT_EQ(inner.text(col::Thickness), u"0,7"_s);
    EXPECT_EQ(inner.text(col::Name), u"Переход Тип 1 зв./зв."_s);
    EXPECT_EQ(inner.text(col::Quantity), u"2"_s);
    order.thickness.clear();
    order.ends = {8, 8};
    const calc::Row& outer = calc::transitions::runRoundTransitionShell(caller, 2, order);
    EXPECT_EQ(outer.text(col::Thickness), u"0,5"_s);
    EXPECT_EQ(outer.text(col::Name), u"Переход Тип 1 -/-"_s);
    EXPECT_EQ(outer.text(col::PanelKind), u"n"_s);
    EXPECT_EQ(w().control(u"TolUPer"_s).tag(), 0);
    EXPECT_FALSE(set::N12.in(w()).checked());
    EXPECT_FALSE(w().panel(u"Panel5"_s).visible());  // the tab as the user left it
    EXPECT_EQ(group.size(), 2);
    EXPECT_EQ(grid().rowCount(), 2);
    EXPECT_EQ(messages(), "");
}
