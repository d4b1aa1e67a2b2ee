// Numbers no product comes near, typed into any input of any calculator: each run ends with a
// message or a price, never with integer arithmetic that overflows (the sanitizer build runs this).
#include "calc/editing/editing_fixture.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

// 2^29 (a quantity whose products with small counts leave an int), the largest int and 2^31, 2^53
// and 10^14.
const QString kLargeNumbers[] = {u"536870912"_s, u"2147483647"_s, u"2147483648"_s, u"9007199254740992"_s,
                                 u"100000000000000"_s};

}  // namespace

using LargeNumbers = EditingTest;

// The faults seen: each named number is refused by its field, with the limits on and off.
TEST_F(LargeNumbers, QuantitiesSizesAndAnglesBeyondTheirRangeAreRefusedByName)
{
    const struct {
        calc::ButtonName button;
        calc::EditName edit;
        const char* value;
        const char* message;
        bool limitsOnToo = false;  // no limit of the calculator answers first
    } cases[] = {
        {ducts::Button1, ducts::LabeledEdit144, "536870912", "Число в поле «Количество, шт.» слишком велико для расчета: 536870912.", true},
        {ducts::Button1, ducts::LabeledEdit1, "2147483648", "Число в поле «Введите А, мм» слишком велико для расчета: 2147483648."},
        {tees::Button16, tees::LabeledEdit47, "2147483648", "Число в поле «Введите А, мм» слишком велико для расчета: 2147483648."},
        {crosses::sButton22, crosses::sEdit288, "9999999999", "Число в поле «Введите u2, мм» слишком велико для расчета: 9999999999."},
        // The largest int, which every whole size of the supports took before.
        {supports::sButton29, supports::sEdit199, "2147483647", "Число в поле «Вн. диам. d, мм» слишком велико для расчета: 2147483647.", true},
        {supports::sButton29, supports::sEdit200, "2147483647", "Число в поле «Нар. диам.D, мм» слишком велико для расчета: 2147483647."},
        {supports::sButton26, supports::sEdit190, "2147483647", "Число в поле «Вн. диам., мм» слишком велико для расчета: 2147483647.", true},
        {supports::sButton33, supports::sEdit218, "2147483647", "Число в поле «Диаметр, мм» слишком велико для расчета: 2147483647."},
        {supports::sButton33, supports::sEdit536, "2147483647", "Число в поле «Длина стоек, мм» слишком велико для расчета: 2147483647.", true},
    };
    for (const auto& c : cases) {
        for (const bool limitsOff : {false, true}) {
            if (!limitsOff && !c.limitsOnToo) continue;  // the size limits answer first
            SCOPED_TRACE(c.edit.str().toStdString() + (limitsOff ? " N12" : ""));
            EXPECT_EQ(pressTypedOver(c.button, c.edit, c.value, limitsOff), std::string("warning: ") + c.message);
            EXPECT_EQ(grid().rowCount(), 2);
        }
    }
}

TEST_F(LargeNumbers, EveryInputOfEveryCalculatorGivesAMessageOrAPrice)
{
    int runs = 0;
    for (const calc::CalculatorDecl* decl : calculators->all()) {
        const QString button = QString::fromUtf16(decl->button);
        for (const calc::SnapshotEntry& e : decl->snapshot->entries) {
            const QString name = QString::fromUtf16(e.control);
            if (e.field != calc::Field::Text || !dynamic_cast<forms::Edit*>(&w().control(name))) continue;
            for (const QString& value : kLargeNumbers) {
                for (const bool limitsOff : {false, true}) {
                    SCOPED_TRACE((button + u' ' + name + u'=' + value + (limitsOff ? u" N12"_s : u""_s)).toStdString());
                    emptyEstimate();
                    enterProductInputs(button);
                    menu(set::N12, limitsOff);
                    w().edit(name).setText(value);
                    ui.clearMessages();
                    // A question (a length other than the standard one, a recommended length) is
                    // answered Yes, as often as it comes.
                    for (int answers = 1; answers <= 4; ++answers) {
                        try {
                            press(calc::ButtonName{decl->button});
                            break;
                        } catch (const forms::ScriptFailure&) {
                            emptyEstimate();
                            ui.clearMessages();
                            for (int i = 0; i < answers; ++i) ui.queue(u"yes"_s);
                        }
                    }
                    ASSERT_FALSE(ui.answersLeft());
                    const bool priced = grid().rowCount() > 2;
                    EXPECT_TRUE(priced || !ui.messageLines().isEmpty());
                    ++runs;
                }
            }
        }
    }
    EXPECT_GT(runs, 1000);
}

// With the limits off, a size inside the labour coefficients' ranges and a length no int of
// roubles can hold: the labour is too large to calculate with, never a negative figure.
TEST_F(LargeNumbers, LabourBeyondAnIntIsRefusedNotNegative)
{
    const struct {
        calc::ButtonName button;
        std::vector<std::pair<AnyControl, const char*>> inputs;
        const char* message;
    } cases[] = {
        {silencers::sButton34, {{silencers::sEdit583, "99999"}, {silencers::sEdit584, "1000000000000"}},
         "Число в поле «L, мм» слишком велико для расчета: 1000000000000."},
        {insulated::sButton8, {{insulated::sEdit62, "99999"}, {insulated::sEdit63, "99999"}, {insulated::sEdit66, "1000000000000"}},
         "Число в поле «Длина, мм» слишком велико для расчета: 1000000000000."},
        // D 1200 mm, inside its plate of 1340 mm.
        {chimneys::sButton93, {{chimneys::sEdit585, "1200"}, {chimneys::sEdit587, "1000000000000"}},
         "Число в поле «L, мм» слишком велико для расчета: 1000000000000."},
    };
    menu(set::N12, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button.str().toStdString());
        emptyEstimate();
        enterProductInputs(c.button.str());
        for (const auto& [input, text] : c.inputs) this->input(input, QString::fromUtf8(text));
        ui.clearMessages();
        press(c.button);
        EXPECT_EQ(editing::negativePrices(grid()), "");
        EXPECT_EQ(grid().rowCount(), 2);
        EXPECT_EQ(messages(), std::string("warning: ") + c.message);
    }
}
