/*
 * Checks the price row that elbows::Button31 writes for a round offset, along with its length
 * question, diameter limits and seal rows. The form opens with a length that differs from the
 * standard one, so a test either queues an answer before pressing or types 600 first to keep the
 * question away. Messages pile up until ui.clearMessages(), and the grid has 2 rows while empty.
 */
#include "calc/grilles/grille_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

class RoundOffset : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit118, "300"}, {set::LabeledEdit159, "50"}, {set::l055, "10"}, {set::sEdit68, "100"}, {set::sEdit69, "40"},
             {set::sEdit188, "30"}});
        w().coefficients.WasteRoundFitting = 1;
    }
};

TEST_F(RoundOffset, DefaultsAskForTheStandardLength)
{
    // D 400, H 200: the standard length is 600, not the 360 typed; Yes takes it. Collars of 0,08:
    // S = 1,1 x (3,14 x 0,4 x sqrt(0,54^2 + 0,2^2) + 6,28 x 0,4 x 0,08) = 1,0166;
    // packing (0,4 + 0,2) x (0,6 + 0,16) x 0,4 = 0,1824.
    ui.queue(u"yes"_s);
    press(elbows::Button31);
    EXPECT_EQ(messages(), "question: Стандартная длина утки = 600 мм.\\nYes - (Принять стандартную длину), Cancel - "
                          "(Оставить свою). -> yes");
    ASSERT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(filled(grid(), 1, 1, 14),
              "1=Утка -/- 2=Ф400 4=Оцин 5=0,5 6=1 7=шт. 8=H=200 L=600 12=1,017 13=1,017 14=1,017");
    EXPECT_EQ(cell(col::Volume, 1), u"0,182"_s);
    EXPECT_EQ(cell(col::MaterialClass, 1), u"1000"_s);
    EXPECT_EQ(cell(col::MaterialCode, 1), u"00002075"_s);
    // round(1,0166 x 300 + 50) = 355.
    EXPECT_EQ(cell(col::UnitPrice, 1), u"355"_s);
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=400 56=200 57=600 58=1 59=0 61=8 62=8 63=0 65=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10028S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"utkakr.jpg"_s);
    // The accepted length is also written back to the edit, so the form agrees with the row.
    EXPECT_EQ(elbows::LabeledEdit104.in(w()).text(), u"600"_s);
}

TEST_F(RoundOffset, Limits)
{
    set(elbows::LabeledEdit104, u"600"_s);
    struct Case {
        int material;
        const char* diameter;
        const char* message;
    };
    // With 600 typed beforehand no question can mix into the messages. Both ends of the range are
    // allowed: 80 and 3000 pass, 79 and 3001 do not, and material 2 starts at 130.
    const Case cases[] = {
        {0, "80", ""},
        {0, "79", "information: Минимальный диаметр 80 мм."},
        {2, "129", "information: Минимальный диаметр 130 мм."},
        {2, "130", ""},
        {0, "3000", ""},
        {0, "3001", "information: Максимальный диаметр 3000 мм."},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        choose(elbows::ComboBox38, c.material);
        set(elbows::LabeledEdit102, QString::fromUtf8(c.diameter));
        const int before = grid().rowCount();
        press(elbows::Button31);
        EXPECT_EQ(messages(), c.message) << c.material << " " << c.diameter;
        EXPECT_EQ(grid().rowCount() - before, *c.message ? 0 : 1) << c.diameter;
    }
}

TEST_F(RoundOffset, ZeroLengthAfterTheQuestionAndSealsOnlyOnThinSheets)
{
    set(elbows::LabeledEdit104, u"0"_s);
    ui.queue(u"cancel"_s);
    press(elbows::Button31);
    // The question comes before the check for an empty length: Cancel keeps the 0, which is then
    // refused. A line break inside one message appears as a written \n, while a real one separates
    // two messages.
    EXPECT_EQ(messages(), "question: Стандартная длина утки = 600 мм.\\nYes - (Принять стандартную длину), Cancel - "
                          "(Оставить свою). -> cancel\ninformation: Введите длину.");
    EXPECT_EQ(grid().rowCount(), 2);

    ui.clearMessages();
    set(elbows::LabeledEdit104, u"600"_s);
    choose(elbows::sComboBox137, 9);
    choose(elbows::sComboBox138, 9);
    press(elbows::Button31);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Утка упл./упл."_s);
    // From 2 rows to 5: the offset itself and one seal row for each of the two ends.
    EXPECT_EQ(grid().rowCount(), 5);
    // Both joint lists still stand at 9; the material alone turns the name to -/- and cuts the
    // press to one row.
    choose(elbows::ComboBox38, 2);  // "Сталь 2 мм": no seal rows, no labels
    press(elbows::Button31);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Утка -/-"_s);
    EXPECT_EQ(grid().rowCount(), 6);
    EXPECT_EQ(messages(), "");
}
