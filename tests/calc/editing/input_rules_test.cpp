// What every product tab takes, judged alike for every calculator: large orders are priced in the form
// their columns give them, a number beyond its ceiling is refused by the field the user typed it into,
// a number is taken only as the program writes numbers, and a question that offers a value for a
// field comes before that field is judged.
#include "calc/editing/editing_fixture.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

class InputRules : public EditingTest {
public:
    // The cell of the last product row, or "-" when nothing was written.
    std::string lastCell(int column) const
    {
        if (grid().rowCount() <= 2) return "-";
        return grid().cell(column, grid().rowCount() - 2).toStdString();
    }
    // Presses on an empty estimate with the product's table inputs and these typed over.
    std::string pressWith(calc::ButtonName button, const editing::Inputs& typed, bool limitsOff)
    {
        pressAnsweringYes(button, [&] {
            emptyEstimate();
            enterProductInputs(button.str());
            menu(set::N12, limitsOff);
            for (const auto& [input, text] : typed) this->input(input, QString::fromUtf8(text));
            ui.clearMessages();
        });
        return messages();
    }
};

// Ordinary orders of a large building: from 10 000 a figure of a four-digit column (rail and angle
// metres, areas) is written in exponent form, as its column gives it, and it reads as the number it
// is. One piece fewer stays in plain digits.
TEST_F(InputRules, LargeOrdersArePricedInTheFormTheirColumnsGive)
{
    const struct {
        calc::ButtonName button;
        editing::Inputs inputs;
        int column;
        const char* text;
        double value;
    } cases[] = {
        {ducts::Button1,
         {{ducts::LabeledEdit1, "1000"}, {ducts::LabeledEdit2, "1000"}, {ducts::LabeledEdit3, "2500"}, {ducts::LabeledEdit144, "1249"},
          {ducts::sComboBox5, "#0"}, {ducts::sCheckBox12, "-"}},
         estimate::col::RailMetres, "9992,00", 9992},
        {ducts::Button1,
         {{ducts::LabeledEdit1, "1000"}, {ducts::LabeledEdit2, "1000"}, {ducts::LabeledEdit3, "2500"}, {ducts::LabeledEdit144, "1250"},
          {ducts::sComboBox5, "#0"}, {ducts::sCheckBox12, "-"}},
         estimate::col::RailMetres, "1E4", 10000},
        {ducts::Button1,
         {{ducts::LabeledEdit1, "1000"}, {ducts::LabeledEdit2, "1000"}, {ducts::LabeledEdit3, "2500"}, {ducts::LabeledEdit144, "1000"},
          {ducts::sCheckBox12, "-"}},
         estimate::col::AreaActual, "1,05E4", 10500},
        {consumables::sButton63, {{consumables::sEdit396, "3000"}, {consumables::sEdit394, "3334"}}, estimate::col::RailMetres, "1E4", 10000},
        {flanges::sButton2, {{flanges::sEdit13, "400"}, {flanges::sEdit14, "8000"}}, 51, "1,068E4", 10680},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button.str().toStdString() + " -> " + c.text);
        EXPECT_EQ(pressWith(c.button, c.inputs, false), "");
        EXPECT_EQ(lastCell(c.column), c.text);
        EXPECT_DOUBLE_EQ(util::toFloat(QString::fromUtf8(c.text)), c.value);
        EXPECT_EQ(editing::negativePrices(grid()), "");
        // "Пересчитать" prices it again as it stands.
        const QStringList before = estimateRows();
        ui.clearMessages();
        recalculate();
        EXPECT_EQ(messages(), "");
        EXPECT_EQ(estimateRows(), before);
    }
}

// 10 000 000 is taken in every number field of every tab with the limits off, and one more is refused
// by the field it was typed into, by its caption, never by a size a calculator derives from it.
TEST_F(InputRules, TheCeilingJudgesOnlyWhatWasTypedAndTakesItsOwnValue)
{
    int fields = 0;
    for (const calc::CalculatorDecl* decl : calculators->all()) {
        const QString button = QString::fromUtf16(decl->button);
        QStringList inputs = numberInputs(*decl);
        inputs.removeIf([this](const QString& name) {
            return calculators->inputRule(name).money || !dynamic_cast<forms::Edit*>(&w().control(name));
        });
        const std::vector<forms::Control*> switches = tabSwitches(*decl);
        for (const QString& name : inputs) {
            auto& edit = dynamic_cast<forms::Edit&>(w().control(name));
            const QString original = edit.text();
            for (const char* value : {"10000000", "10000001"}) {
                SCOPED_TRACE((button + u' ' + name + u'=').toStdString() + value);
                pressAnsweringYes(calc::ButtonName{decl->button}, [&] {
                    emptyEstimate();
                    enterProductInputs(button);
                    menu(set::N12, true);
                    switchOn(edit, switches);
                    edit.setText(QString::fromUtf8(value));
                    ui.clearMessages();
                });
                if (!edit.enabled()) continue;
                const std::string tooLarge = "слишком велико";
                const std::string said = messages();
                if (value == std::string("10000000")) {
                    EXPECT_THAT(said, testing::Not(testing::HasSubstr(tooLarge)));
                } else {
                    ++fields;
                    EXPECT_EQ(said, ("warning: Число в поле «" + calculators->fieldName(edit) + u"» слишком велико для расчета: 10000001."_s)
                                        .toStdString());
                }
            }
            edit.setText(original);
        }
    }
    EXPECT_GT(fields, 300);
}

// A price is no size: a free-form line of the works of a building, or a large unit from the catalogue,
// is priced; the ceiling of money lies beyond what a workshop meets.
TEST_F(InputRules, MoneyHasACeilingOfItsOwn)
{
    const struct {
        calc::ButtonName button;
        calc::EditName edit;
        const char* value;
        const char* message;
    } cases[] = {
        {consumables::sButton83, consumables::sEdit515, "12000000", ""},
        {consumables::sButton83, consumables::sEdit515, "1000000000", ""},
        {consumables::sButton83, consumables::sEdit515, "1000000001",
         "warning: Число в поле «Стоимость, руб.» слишком велико для расчета: 1000000001."},
        {consumables::sButton87, consumables::sEdit534, "12000000", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit.str().toStdString() + '=' + c.value);
        EXPECT_EQ(pressTypedOver(c.button, c.edit, c.value, false), c.message);
        EXPECT_EQ(grid().rowCount(), *c.message ? 2 : 3);
    }
    // The sums of such a line are counted to the rouble.
    EXPECT_EQ(pressTypedOver(consumables::sButton83, consumables::sEdit515, "12000000", false), "");
    EXPECT_EQ(lastCell(estimate::col::UnitPrice), "12000000");
    // The free-form line's length is any text.
    EXPECT_EQ(pressTypedOver(consumables::sButton83, consumables::sEdit512, "99999999999 по месту", false), "");
    EXPECT_EQ(grid().rowCount(), 3);
}

// A number is taken as the program writes numbers: typed in another form it is refused by its field in
// both modes; put back from a row, it goes back in the plain form.
TEST_F(InputRules, ANumberIsTakenOnlyAsTheProgramWritesNumbers)
{
    const struct {
        calc::ButtonName button;
        calc::EditName edit;
        const char* typed;
        const char* caption;
    } cases[] = {
        {ducts::Button1, ducts::LabeledEdit1, "1E5", "Введите А, мм"},
        {ducts::Button1, ducts::Edit3, "-0", "Скидка, %"},
        {ducts::Button6, ducts::LabeledEdit14, "1e-7", "Диаметр, мм"},
        {consumables::sButton87, consumables::sEdit533, "1e2", "Количество,"},
        {crosses::sButton22, crosses::sEdit288, "1E5", "Введите u2, мм"},
    };
    for (const auto& c : cases) {
        for (const bool limitsOff : {false, true}) {
            SCOPED_TRACE(c.edit.str().toStdString() + '=' + c.typed + (limitsOff ? " N12" : ""));
            EXPECT_EQ(pressTypedOver(c.button, c.edit, c.typed, limitsOff),
                      std::string("information: В поле «") + c.caption + "» должно быть число из цифр с одной десятичной запятой, а записано "
                          + c.typed + ".");
            EXPECT_EQ(grid().rowCount(), 2);
        }
    }

    // Put back from a row: "1E3" as "1000", a discount of "-0" as "0", and priced as typed so.
    price(ducts::Button1, {{ducts::LabeledEdit1, "500"}, {ducts::LabeledEdit2, "300"}, {ducts::Edit3, "5"}});
    const int row = grid().rowCount() - 2;
    grid().setCell(55, row, u"5E2"_s);
    grid().setCell(62, row, u"-0"_s);
    editModeOn();
    select(row);
    EXPECT_EQ(ducts::LabeledEdit1.in(w()).text(), u"500"_s);
    EXPECT_EQ(ducts::Edit3.in(w()).text(), u"0"_s);
    ui.clearMessages();
    press(ducts::Button1);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(grid().cell(55, row), u"500"_s);
    EXPECT_EQ(grid().cell(62, row), u"0"_s);

    // A disabled input that a row filled with a text that is no number is not copied into the row.
    set::N41.in(w()).setChecked(false);
    emptyEstimate();
    price(transitions::Button32, {});
    grid().setCell(59, 1, u"abc"_s);
    editModeOn();
    select(1);
    ASSERT_FALSE(transitions::sEdit605.in(w()).enabled());
    ui.clearMessages();
    press(transitions::Button32);
    EXPECT_EQ(messages(), "information: В поле «Введите F, мм» должно быть число из цифр с одной десятичной запятой, а записано abc.");
    EXPECT_EQ(grid().cell(59, 1), u"abc"_s);
}

// Where a question offers a value for the very field, a 0 typed there brings that question first: Yes
// prices the value offered; Cancel or No leaves the calculator's own least size to answer.
TEST_F(InputRules, AQuestionOfferingAValueComesBeforeItsFieldIsJudged)
{
    const struct {
        calc::ButtonName button;
        calc::EditName edit;
        const char* answer;
        const char* message;  // after the question
        const char* value;    // the field's text after a Yes
    } cases[] = {
        {ducts::Button1, ducts::LabeledEdit3, "yes", "", "2500"},
        {ducts::Button1, ducts::LabeledEdit3, "cancel", "information: Минимальная длина воздуховода 100 мм.", nullptr},
        {hoods::Button38, hoods::LabeledEdit191, "yes", "", "300"},
        {hoods::Button38, hoods::LabeledEdit191, "no", "information: Минимальный размер H = 100 мм.", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit.str().toStdString() + ' ' + c.answer);
        emptyEstimate();
        enterProductInputs(c.button.str());
        menu(set::N12, false);
        set(c.edit, u"0"_s);
        ui.clearMessages();
        ui.queue(QString::fromUtf8(c.answer));
        press(c.button);
        ASSERT_FALSE(ui.messageLines().isEmpty());
        EXPECT_THAT(ui.messageLines().first().toStdString(), testing::StartsWith("question: "));
        EXPECT_EQ(ui.messageLines().mid(1).join(u'\n').toStdString(), c.message);
        EXPECT_EQ(grid().rowCount() > 2, c.value != nullptr);
        if (c.value) {
            EXPECT_EQ(c.edit.in(w()).text().toStdString(), c.value);
        }
    }
}

// A value the program offers is held to the ceiling of a typed one: the standard length of an offset
// (three times its shift) of 30 000 000 mm is refused after Yes by the field it would go into, and
// Cancel keeps the length typed. A press never writes a row its own edit or a recalculation refuses.
TEST_F(InputRules, AValueTheProgramOffersIsHeldToTheCeiling)
{
    const struct {
        calc::ButtonName button;
        calc::EditName shift;
        calc::EditName length;
        const char* answer;
        const char* message;  // after the question
    } cases[] = {
        {elbows::Button19, elbows::LabeledEdit66, elbows::LabeledEdit67, "yes", "warning: Число в поле «Введите L, мм» слишком велико для расчета: 30000000."},
        {elbows::Button19, elbows::LabeledEdit66, elbows::LabeledEdit67, "cancel", ""},
        {elbows::Button31, elbows::LabeledEdit103, elbows::LabeledEdit104, "yes", "warning: Число в поле «Введите L, мм» слишком велико для расчета: 30000000."},
        {elbows::Button31, elbows::LabeledEdit103, elbows::LabeledEdit104, "cancel", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button.str().toStdString() + ' ' + c.answer);
        emptyEstimate();
        enterProductInputs(c.button.str());
        menu(set::N12, false);
        set(c.shift, u"10000000"_s);
        set(c.length, u"600"_s);
        ui.clearMessages();
        ui.queue(QString::fromUtf8(c.answer));
        press(c.button);
        ASSERT_FALSE(ui.messageLines().isEmpty());
        EXPECT_THAT(ui.messageLines().first().toStdString(), testing::StartsWith("question: Стандартная длина утки = 30000000 мм."));
        EXPECT_EQ(ui.messageLines().mid(1).join(u'\n').toStdString(), c.message);
        EXPECT_EQ(grid().rowCount() > 2, !*c.message);
        if (*c.message) continue;
        // What was written is priced again as it stands.
        const QStringList before = estimateRows();
        ui.clearMessages();
        recalculate();
        EXPECT_EQ(messages(), "");
        EXPECT_EQ(estimateRows(), before);
    }
}

// A product that cannot be made of its sizes (with the limits off a fraction of a millimetre divides an
// area into more than the program counts with; a body too wide leaves a part of no size) is refused
// naming the field the user typed that lies farthest from a workshop's sizes, never a setting, the
// quantity, or a size the calculator derived for one of its parts.
TEST_F(InputRules, AProductThatCannotBeMadeNamesTheFieldTypedThatCausedIt)
{
    const struct {
        calc::ButtonName button;
        calc::EditName edit;
        const char* value;
        const char* message;
    } cases[] = {
        {plates::sButton70, plates::sEdit435, "0,00001",
         "warning: Изделие таких размеров не рассчитать: результат слишком велик (поле «D, мм»: 0,00001). Проверьте размеры."},
        {crosses::sButton49, crosses::sEdit322, "0,00001",
         "warning: Изделие таких размеров не рассчитать: результат слишком велик (поле «Введите u2, град»: 0,00001). Проверьте размеры."},
        {insulated::sButton10, insulated::sEdit75, "10000000",
         "warning: Изделие таких размеров не рассчитать: размер его части получается меньше нуля (поле «D1в - внутр. диам., мм»: "
         "10000000). Проверьте размеры."},
        {silencers::sButton34, silencers::sEdit583, "0,00001",
         "warning: Изделие таких размеров не рассчитать: размер его части получается равным нулю (поле «D1, мм»: 0,00001). Проверьте "
         "размеры."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit.str().toStdString() + '=' + c.value);
        EXPECT_EQ(pressTypedOver(c.button, c.edit, c.value, true), c.message);
        EXPECT_EQ(grid().rowCount(), 2);
    }
}
