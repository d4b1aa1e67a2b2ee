// Numbers no product comes near, typed into any input of any calculator: each run ends with a
// message or a price, never with integer arithmetic that overflows (the sanitizer build runs this).
#include "calc/editing/editing_fixture.h"

#include <QRegularExpression>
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
        {ducts::Button1, ducts::LabeledEdit144, "536870912", "Число в поле «Количество, шт.» слишком велико для расчета: «536870912».", true},
        {ducts::Button1, ducts::LabeledEdit1, "2147483648", "Число в поле «Введите А, мм» слишком велико для расчета: «2147483648»."},
        {tees::Button16, tees::LabeledEdit47, "2147483648", "Число в поле «Введите А, мм» слишком велико для расчета: «2147483648»."},
        {crosses::sButton22, crosses::sEdit288, "9999999999", "Число в поле «Введите u2, мм» слишком велико для расчета: «9999999999»."},
        // The largest int, which every whole size of the supports took before.
        {supports::sButton29, supports::sEdit199, "2147483647", "Число в поле «Вн. диам. d, мм» слишком велико для расчета: «2147483647».", true},
        {supports::sButton29, supports::sEdit200, "2147483647", "Число в поле «Нар. диам.D, мм» слишком велико для расчета: «2147483647»."},
        {supports::sButton26, supports::sEdit190, "2147483647", "Число в поле «Вн. диам., мм» слишком велико для расчета: «2147483647».", true},
        {supports::sButton33, supports::sEdit218, "2147483647", "Число в поле «Диаметр, мм» слишком велико для расчета: «2147483647»."},
        {supports::sButton33, supports::sEdit536, "2147483647", "Число в поле «Длина стоек, мм» слишком велико для расчета: «2147483647».", true},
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

// Every input of every product tab, the snapshot's hidden ones too, with each large number and a
// negative one: each run ends with a message or a price, and a message names a field as the tab
// shows it, never by its control's name. An input its tab shows disabled is first switched on as a
// user would, by the first check box or radio button of the tab that enables it.
TEST_F(LargeNumbers, EveryInputOfEveryCalculatorGivesAMessageOrAPriceNamingNoControl)
{
    static const QRegularExpression word(u"[A-Za-z_][A-Za-z0-9_]*"_s);
    const calc::Workbench& bench = calculators->workbench();
    int runs = 0;
    for (const calc::CalculatorDecl* decl : calculators->all()) {
        const QString button = QString::fromUtf16(decl->button);
        QStringList inputs;
        const auto addInput = [&](const char16_t* control) {
            const QString name = QString::fromUtf16(control);
            if (!inputs.contains(name) && dynamic_cast<forms::Edit*>(&w().control(name))) inputs << name;
        };
        for (const calc::SnapshotEntry& e : decl->snapshot->entries) {
            if (e.field == calc::Field::Text) addInput(e.control);
        }
        for (const calc::RestoreDecl* r : calculators->restores()) {
            if (r->calculator != decl) continue;
            for (const calc::ControlDecl& c : r->tab->controls) {
                if (c.kind == forms::Kind::Edit) addInput(c.name);
            }
        }
        const std::vector<forms::Control*> switches = tabSwitches(*decl);
        for (const QString& name : inputs) {
            forms::Edit& edit = w().edit(name);
            const QString original = edit.text();  // the next input's runs start without this one's number
            QStringList values(std::begin(kLargeNumbers), std::end(kLargeNumbers));
            values << u"-5"_s;
            for (const QString& value : values) {
                for (const bool limitsOff : {false, true}) {
                    SCOPED_TRACE((button + u' ' + name + u'=' + value + (limitsOff ? u" N12"_s : u""_s)).toStdString());
                    pressAnsweringYes(calc::ButtonName{decl->button}, [&] {
                        emptyEstimate();
                        enterProductInputs(button);
                        menu(set::N12, limitsOff);
                        switchOn(edit, switches);
                        edit.setText(value);
                        ui.clearMessages();
                    });
                    ASSERT_FALSE(ui.answersLeft());
                    const bool priced = grid().rowCount() > 2;
                    EXPECT_TRUE(priced || !ui.messageLines().isEmpty());
                    for (const QString& line : ui.messageLines()) {
                        for (const QRegularExpressionMatch& m : word.globalMatch(line)) {
                            EXPECT_FALSE(bench.has(m.captured())) << line.toStdString();
                        }
                    }
                    ++runs;
                }
            }
            edit.setText(original);
        }
    }
    EXPECT_GT(runs, 1000);
}

// An input without a caption of its own is named by the label, check box or radio button beside it
// on its tab; two inputs beside one caption by their place in it.
TEST_F(LargeNumbers, AnInputIsNamedByTheCaptionBesideIt)
{
    const struct {
        calc::ButtonName button;
        std::vector<std::pair<AnyControl, const char*>> inputs;  // the switches that open the input, then it
        const char* message;
    } cases[] = {
        {supports::sButton29, {{supports::sCheckBox5, "+"}, {supports::sEdit203, "2147483647"}},
         "warning: Число в поле «А, мм» слишком велико для расчета: «2147483647»."},
        {supports::sButton29, {{supports::sCheckBox5, "-"}, {supports::sCheckBox6, "+"}, {supports::sEdit204, "-5"}},
         "information: Размер в поле «В, мм» должен быть больше нуля, а записано «-5»."},
        {transitions::Button32, {{transitions::sComboBox90, "#0"}, {transitions::sCheckBox57, "+"}, {transitions::sEdit605, "-5"}},
         "information: Число в поле «Введите F, мм» не может быть отрицательным, а записано «-5»."},
        {elbows::Button2, {{elbows::sEdit527, "2147483648"}}, "warning: Число в поле «R, мм» слишком велико для расчета: «2147483648»."},
        {elbows::Button2, {{elbows::sRadioButton28, "+"}, {elbows::sEdit531, "-5"}},
         "information: Размер в поле «H2, мм» должен быть больше нуля, а записано «-5»."},
    };
    menu(set::N12, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        emptyEstimate();
        enterProductInputs(c.button.str());
        for (const auto& [input, text] : c.inputs) this->input(input, QString::fromUtf8(text));
        ui.clearMessages();
        press(c.button);
        EXPECT_EQ(grid().rowCount(), 2);
        EXPECT_EQ(messages(), c.message);
    }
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
         "Число в поле «L, мм» слишком велико для расчета: «1000000000000»."},
        {insulated::sButton8, {{insulated::sEdit62, "99999"}, {insulated::sEdit63, "99999"}, {insulated::sEdit66, "1000000000000"}},
         "Число в поле «Длина, мм» слишком велико для расчета: «1000000000000»."},
        // D 1200 mm, inside its plate of 1340 mm.
        {chimneys::sButton93, {{chimneys::sEdit585, "1200"}, {chimneys::sEdit587, "1000000000000"}},
         "Число в поле «L, мм» слишком велико для расчета: «1000000000000»."},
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
