// What every calculator accepts and writes, with the limits ("Отключить ограничения") on and off: with
// them off a calculator prices every shape its formulas measure, a size of 0 is priced only where the
// list of zero meanings gives it one, no number is too large to calculate with, and no row is written
// with a figure below zero.
#include "calc/editing/editing_fixture.h"

#include "calc/common/input_rules.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

// The area of one piece (column 12) of the last product row, or empty when nothing was written.
std::string lastArea(const forms::StringGrid& grid)
{
    if (grid.rowCount() <= 2) return {};
    return grid.cell(estimate::col::AreaOne, grid.rowCount() - 2).toStdString();
}

}  // namespace

class LimitsOff : public EditingTest {
public:
    // The product's tab as it first shows: every edit, list, box and radio button as declared.
    void tabAsDeclared(const QString& button) const
    {
        for (const calc::RestoreDecl* r : calculators->restores()) {
            if (QString::fromUtf16(r->calculator->button) != button) continue;
            for (const calc::ControlDecl& c : r->tab->controls) {
                forms::Control& control = w().control(QString::fromUtf16(c.name));
                control.setEnabled(c.enabled);
                if (auto* e = dynamic_cast<forms::Edit*>(&control)) e->setText(QString::fromUtf16(c.text));
                if (auto* l = dynamic_cast<forms::ComboBox*>(&control)) l->setItemIndex(c.itemIndex);
                if (auto* b = dynamic_cast<forms::CheckBox*>(&control)) b->setChecked(false);
                if (auto* b = dynamic_cast<forms::RadioButton*>(&control); b && c.itemIndex == 1) b->setChecked(true);
            }
        }
    }
};

// The limits' own edge cases: each side of a limit is refused with the limits on and priced by the
// formulas with them off, also where a term of the formula turns negative.
TEST_F(LimitsOff, ShapesBeyondTheLimitsArePricedByTheFormulas)
{
    const struct {
        calc::ButtonName button;
        std::vector<std::pair<AnyControl, const char*>> inputs;
        const char* limitMessage;  // with the limits on; empty: priced then too
        const char* area;          // column 12 with the limits off
    } cases[] = {
        // A below C: both A - C terms of the tee's area turn negative; S 1,5616 m2.
        {tees::Button14,
         {{tees::LabeledEdit39, "600"}, {tees::LabeledEdit40, "500"}, {tees::LabeledEdit38, "399"}, {tees::sEdit140, "400"}},
         "Сторона A, не должна быть меньше стороны C.", "1,562"},
        {tees::Button14,
         {{tees::LabeledEdit39, "600"}, {tees::LabeledEdit40, "500"}, {tees::LabeledEdit38, "400"}, {tees::sEdit140, "400"}}, "", nullptr},
        {tees::Button16, {{tees::sEdit285, "91"}}, "Угол должен быть в пределах 45-90 градусов.", "0,730"},
        {tees::Button16, {{tees::sEdit285, "100"}}, "Угол должен быть в пределах 45-90 градусов.", "0,686"},
        {tees::Button16, {{tees::sEdit285, "44"}}, "Угол должен быть в пределах 45-90 градусов.", nullptr},
        {tees::Button16, {{tees::sEdit285, "90"}}, "", nullptr},
        {tees::Button18, {{tees::sEdit287, "91"}}, "Угол должен быть в пределах 45-90 градусов.", nullptr},
        {tees::Button18, {{tees::sEdit287, "44"}}, "Угол должен быть в пределах 45-90 градусов.", nullptr},
        {tees::Button18, {{tees::sEdit287, "45"}}, "", nullptr},
        // The plate of the pass-through by its table (1590 mm) is narrower than the sleeve of D 2000:
        // the plate's ring turns negative, the unit does not; S 5,59 m2.
        {chimneys::sButton93, {{chimneys::sEdit585, "2000"}, {chimneys::sCheckBox54, "-"}, {chimneys::sEdit587, "1000"}},
         "Минимальный диаметр D2 = 2050 мм.", "5,591"},
        // The insulated chimney pipe put back with an outer pipe as wide as the inner one (d 200).
        {chimneys::sButton67, {{chimneys::sComboBox262, "#7"}, {chimneys::sEdit413, "200"}}, "", nullptr},
        // The non-standard rectangular elbow bent past 90 degrees.
        {elbows::Button33, {{elbows::sEdit115, "100"}}, "Максимальный угол 90°", nullptr},
        // Holes of no lower limit: the rectangular adapter's C 0 x D 0, the round adapter's A 0 x B 0
        // and a round hole of A 0.
        {adapters::sButton79, {{adapters::sComboBox292, "#0"}, {adapters::sEdit491, "0"}, {adapters::sEdit494, "0"}}, "", nullptr},
        {adapters::sButton80, {{adapters::sComboBox295, "#0"}, {adapters::sEdit497, "0"}, {adapters::sEdit498, "0"}}, "", nullptr},
        {adapters::sButton80, {{adapters::sComboBox295, "#1"}, {adapters::sEdit497, "0"}}, "", nullptr},
    };
    for (const auto& c : cases) {
        for (const bool limitsOff : {false, true}) {
            SCOPED_TRACE(c.button.str().toStdString() + ' ' + c.inputs.back().first.str().toStdString() + '=' + c.inputs.back().second
                         + (limitsOff ? " N12" : ""));
            emptyEstimate();
            tabAsDeclared(c.button.str());
            menu(set::N12, limitsOff);
            for (const auto& [input, text] : c.inputs) this->input(input, QString::fromUtf8(text));
            ui.clearMessages();
            press(c.button);
            const bool refused = !limitsOff && *c.limitMessage;
            EXPECT_EQ(messages(), refused ? std::string("information: ") + c.limitMessage : "");
            EXPECT_EQ(grid().rowCount() > 2, !refused);
            if (limitsOff && c.area) {
                EXPECT_EQ(lastArea(grid()), c.area);
            }
            EXPECT_EQ(editing::negativePrices(grid()), "");
        }
    }
}

// With the limits off, a shape whose figures come out below zero is refused as a whole by one check
// every product passes, naming the product and the figure: the branches and spigots leant back by an
// angle past 90 degrees.
TEST_F(LimitsOff, AProductWhoseFiguresComeOutBelowZeroIsRefusedWhole)
{
    const struct {
        calc::ButtonName button;
        std::vector<std::pair<AnyControl, const char*>> inputs;
        const char* message;
    } cases[] = {
        {plates::sButton74, {{plates::sEdit453, "179"}},
         "Изделие «Пластина с врезкой 179° отб.» не записано: площадь получается меньше нуля (-15,390). Проверьте размеры."},
        {tees::Button14, {{tees::sEdit140, "100000"}},
         "Изделие «Тройник ш20/у32/-» не записано: площадь получается меньше нуля (-11,030). Проверьте размеры."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button.str().toStdString());
        emptyEstimate();
        enterProductInputs(c.button.str());
        menu(set::N12, true);
        for (const auto& [input, text] : c.inputs) this->input(input, QString::fromUtf8(text));
        ui.clearMessages();
        press(c.button);
        EXPECT_EQ(messages(), std::string("warning: ") + c.message);
        EXPECT_EQ(grid().rowCount(), 2);
    }
}

// A size of 0, typed or put back from a row, is priced only in the fields the list of zero meanings
// names, and there in both modes. Elsewhere it is refused: with the limits off naming the field by its
// caption; with them on the calculator's own least size answers, or, where it has none, the same
// refusal. An angle of the list is refused by its calculator's own angle message. Every number input
// of every product tab, questions answered Yes.
TEST_F(LimitsOff, AZeroIsPricedOnlyWhereTheListGivesItAMeaning)
{
    // The list names number fields of the tabs, no others.
    for (const calc::ZeroMeaning& z : calc::zeroMeanings()) {
        EXPECT_EQ(calculators->inputSign(QString::fromUtf16(z.field)), calc::Sign::NotNegative) << QString::fromUtf16(z.field).toStdString();
    }
    int sizes = 0, meanings = 0;
    for (const calc::CalculatorDecl* decl : calculators->all()) {
        const QString button = QString::fromUtf16(decl->button);
        const QStringList inputs = numberInputs(*decl);
        const std::vector<forms::Control*> switches = tabSwitches(*decl);
        for (const QString& name : inputs) {
            const bool size = calculators->inputSign(name) == calc::Sign::Positive;
            const calc::ZeroMeaning* meaning = calc::zeroMeaningOf(name);
            auto& input = dynamic_cast<forms::Captioned&>(w().control(name));
            auto* edit = dynamic_cast<forms::Edit*>(&input);
            auto* list = dynamic_cast<forms::ComboBox*>(&input);
            // The next input's runs start without this one's 0.
            const QString original = edit ? edit->text() : list->text();
            for (const bool limitsOff : {false, true}) {
                SCOPED_TRACE((button + u' ' + name + (limitsOff ? u" N12"_s : u""_s)).toStdString());
                // An input its tab shows disabled is switched on as a user would; one no switch
                // enables is no input of the run.
                pressAnsweringYes(calc::ButtonName{decl->button}, [&] {
                    emptyEstimate();
                    enterProductInputs(button);
                    menu(set::N12, limitsOff);
                    switchOn(input, switches);
                    if (edit) edit->setText(u"0"_s);
                    if (list) list->setText(u"0"_s);
                    for (const char16_t* other : meaning ? meaning->together : std::array<const char16_t*, 2>{}) {
                        if (other) w().edit(QString::fromUtf16(other)).setText(u"0"_s);
                    }
                    ui.clearMessages();
                });
                EXPECT_EQ(editing::negativePrices(grid()), "");
                if (!input.enabled()) continue;
                const QString sizeRefusal = u"information: Размер в поле «"_s + calculators->fieldName(input)
                                            + u"» должен быть больше нуля, а записано «0»."_s;
                // A question that offered another value, answered Yes, took the 0 away.
                if (edit ? edit->text() != u"0"_s : list->text() != u"0"_s) continue;
                if (meaning && meaning->is == calc::ZeroIs::Priced) {
                    ++meanings;
                    // With the limits on the calculator's own limits may still answer in their words.
                    if (limitsOff) {
                        EXPECT_GT(grid().rowCount(), 2) << messages();
                    } else if (grid().rowCount() == 2) {
                        ASSERT_FALSE(ui.messageLines().isEmpty());
                        EXPECT_NE(ui.messageLines().last(), sizeRefusal);
                    }
                } else if (meaning) {
                    ++meanings;
                    EXPECT_EQ(grid().rowCount(), 2) << names();
                    ASSERT_FALSE(ui.messageLines().isEmpty());
                    EXPECT_THAT(ui.messageLines().last().toStdString(), testing::HasSubstr("гол"));
                    EXPECT_THAT(ui.messageLines().last().toStdString(), testing::Not(testing::HasSubstr("Размер в поле")));
                } else if (size) {
                    ++sizes;
                    EXPECT_EQ(grid().rowCount(), 2) << names();
                    ASSERT_FALSE(ui.messageLines().isEmpty());
                    if (limitsOff) {
                        EXPECT_EQ(ui.messageLines().last(), sizeRefusal);
                    }
                }
            }
            if (edit) edit->setText(original);
            if (list) list->setText(original);
        }
    }
    EXPECT_GT(sizes, 300);
    EXPECT_GT(meanings, 60);
}

// A number too large to calculate with is refused by its field in every tab, also where the limits
// would not answer (the limits off, the goods line), and the goods line refuses a quantity of 0.
TEST_F(LimitsOff, ANumberTooLargeOrAGoodsQuantityOfZeroIsRefusedByItsField)
{
    const struct {
        calc::ButtonName button;
        calc::EditName edit;
        const char* value;
        bool limitsOff;
        const char* message;
    } cases[] = {
        {ducts::BitBtn1, ducts::Edit5, "99999999999", true, "warning: Число в поле «Длина, мм» слишком велико для расчета: «99999999999»."},
        {consumables::sButton87, consumables::sEdit533, "99999999999", false,
         "warning: Число в поле «Количество, м» слишком велико для расчета: «99999999999»."},
        {consumables::sButton87, consumables::sEdit534, "99999999999", false,
         "warning: Число в поле «Стоим. 1м /руб.» слишком велико для расчета: «99999999999»."},
        {consumables::sButton87, consumables::sEdit533, "0", false, "information: Количество должно быть больше нуля."},
    };
    // The goods line's captions name the item's unit, as choosing it in the list does.
    consumables::sLabel1307.in(w()).setCaption(u"Количество, м"_s);
    consumables::sLabel1308.in(w()).setCaption(u"Стоим. 1м /руб."_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit.str().toStdString() + '=' + c.value);
        EXPECT_EQ(pressTypedOver(c.button, c.edit, c.value, c.limitsOff), c.message);
        EXPECT_EQ(grid().rowCount(), 2);
    }
    EXPECT_EQ(pressTypedOver(consumables::sButton87, consumables::sEdit533, "0,5", false), "");
    EXPECT_EQ(grid().rowCount(), 3);
}
