/*
 * Checks the price row that elbows::Button19 writes for a rectangular offset. SetUp fills the
 * price settings before each test; a test then changes size fields, queues an answer where a
 * question is expected, presses the button and reads messages() and the grid. Size fields left
 * alone keep 400 x 400, H 200, L 600, on which the worked sums rest.
 */
#include "calc/grilles/grille_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

class RectOffset : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit112, "200"}, {set::LabeledEdit156, "100"}, {set::l055, "10"}, {set::LabeledEdit124, "100"},
             {set::LabeledEdit125, "10"}, {set::LabeledEdit171, "12"}, {set::sEdit122, "25"}});
        // At 1 the coefficient drops out, which is why the worked sums in the tests carry no waste
        // term.
        w().coefficients.WasteRectFitting = 1;
    }
};

TEST_F(RectOffset, Defaults)
{
    // 400 x 400 to 400 x 400, H 200 over L 600: no question (3 x 200 = 600), rail 20 with corner 95
    // at both ends, collars of 30 mm: S = 1,0968; packing (0,2 + 0,4) x 0,4 x 0,6 = 0,144.
    press(elbows::Button19);
    EXPECT_EQ(messages(), "");
    ASSERT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(cell(col::Name, 1), u"Утка ш20/ш20"_s);
    EXPECT_EQ(filled(grid(), 1, 2, 14), "2=400x400 3=400x400 4=Оцин 5=0,5 6=1 7=шт. 8=H=200 L=600 9=3,20 10=8 11=0,00 "
                                        "12=1,097 13=1,097 14=1,097");
    EXPECT_EQ(cell(col::Volume, 1), u"0,144"_s);
    EXPECT_EQ(cell(col::MaterialCode, 1), u"00002075"_s);
    EXPECT_EQ(filled(grid(), 1, 33, 54), "33=00000353 34=00000480 35=00000353 36=00000480 41=3,2 44=8");
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=400 56=400 57=200 58=600 60=1 61=0 63=0 64=0 66=0 68=0 71=400 72=400");
    // round(1,0968 x 200 + 2 x 100 + 2 x (100 x 1,6 + 12 x 4)) = 835.
    EXPECT_EQ(cell(col::UnitPrice, 1), u"835"_s);
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10021S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"utkapr.jpg"_s);
}

TEST_F(RectOffset, StandardLengthQuestionAndLimits)
{
    // 3 x 201 = 603: Yes takes it, Cancel keeps 600.
    set(elbows::LabeledEdit66, u"201"_s);
    ui.queue(u"yes"_s);
    press(elbows::Button19);
    EXPECT_EQ(messages(), "question: Стандартная длина утки = 603 мм.\\nYes - (Принять стандартную длину), Cancel - (Оставить свою). -> yes");
    EXPECT_EQ(cell(col::Length, lastRow()), u"H=201 L=603"_s);
    EXPECT_EQ(cell(58, lastRow()), u"603"_s);
    set(elbows::LabeledEdit67, u"600"_s);
    // The length was typed as 600 again, so it differs from 603 and the question returns; its
    // answer has to be queued before the press.
    ui.queue(u"cancel"_s);
    press(elbows::Button19);
    EXPECT_EQ(cell(col::Length, lastRow()), u"H=201 L=600"_s);

    set(elbows::LabeledEdit66, u"200"_s);
    struct Case {
        const char *a, *c, *b, *d, *message;
    };
    // The third row breaks both order rules (A 300 under C 400, B 300 under D 400) but expects
    // only the A message, so that check comes first and ends the run. The last row shows that
    // equal sizes pass.
    const Case cases[] = {
        {"99", "99", "400", "400", "information: Минимальный размер A,B,C,D 100 мм."},
        {"6001", "400", "400", "400", "information: Максимальный размер A,B,C,D 6000 мм."},
        {"300", "400", "300", "400", "information: А должно быть больше или равно С."},
        {"400", "400", "300", "400", "information: B должно быть больше или равно D."},
        {"400", "400", "400", "400", ""},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        set({{elbows::LabeledEdit64, c.a}, {elbows::sEdit606, c.c}, {elbows::LabeledEdit65, c.b}, {elbows::sEdit607, c.d}});
        const int rows = grid().rowCount();
        press(elbows::Button19);
        EXPECT_EQ(messages(), c.message) << c.a << " " << c.c;
        EXPECT_EQ(grid().rowCount(), rows + (*c.message ? 0 : 1));
    }
}

TEST_F(RectOffset, EachEndByItsOwnSection)
{
    // 1000 x 400 reduces to 400 x 400: end 1 rail 30 (collar 35), end 2 rail 20 with corner 95 (30);
    // a flanged edge on 1,5 mm steel costs 1,5 times.
    set({{elbows::LabeledEdit64, "1000"}, {elbows::sEdit606, "400"}});
    press(elbows::Button19);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, lastRow()), u"Утка ш30/ш20"_s);
    // Columns 33 and 34 describe end 1, 35 and 36 end 2. Columns 41 and 44 collect rail 20, 42 and
    // 45 rail 30: 2 x (0,4 + 0,4) = 1,6 and 2 x (1 + 0,4) = 2,8. Equal ends add up in 41 and 44,
    // hence 3,2 and 8 in Defaults.
    EXPECT_EQ(filled(grid(), lastRow(), 33, 48), "33=00002198 34=00002199 35=00000353 36=00000480 41=1,6 42=2,8 44=4 45=4");
}
