// The fields whose 0 means something, each with a case of its own product worked by hand from its
// calculator's formulas, kept apart from the list of zero meanings that the program judges by: the
// list and these cases must name the same fields, so that a field put on the list (a duct of length 0)
// or dropped from it fails here, and each case's row must be what the formulas give.
#include "calc/editing/editing_fixture.h"

#include "calc/common/input_rules.h"

#include <QRegularExpression>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// The main row of the press: its name, sizes (columns 2 and 3), length text (8), area of one piece (12)
// and unit price (15), joined by "|".
std::string mainRow(const forms::StringGrid& grid)
{
    if (grid.rowCount() <= 2) return {};
    const int row = grid.rowCount() - 2;
    QStringList cells;
    for (const int c : {estimate::col::Name, estimate::col::Size1, estimate::col::Size2, estimate::col::Length,
                        estimate::col::AreaOne, estimate::col::UnitPrice}) {
        cells << grid.cell(c, row);
    }
    return cells.join(u'|').toStdString();
}

}  // namespace

class ZeroMeanings : public EditingTest {
public:
    void SetUp() override
    {
        EditingTest::SetUp();
        if (HasFatalFailure()) return;
        for (const auto& c : w().controls()) started.emplace_back(c.get(), stateOf(*c));
    }

    // Every input of the window as the program starts with it: the edits' texts, the lists' items, the
    // boxes and radio buttons as their handlers left them, also the switches in a band beside the panels.
    void startTabs() const
    {
        for (const auto& [control, s] : started) {
            control->setEnabled(s.enabled);
            if (auto* e = dynamic_cast<forms::Edit*>(control)) e->setText(s.text);
            if (auto* l = dynamic_cast<forms::ComboBox*>(control)) l->setItemIndex(s.itemIndex);
            if (auto* b = dynamic_cast<forms::CheckBox*>(control)) b->setChecked(s.checked);
            if (auto* b = dynamic_cast<forms::RadioButton*>(control)) b->setChecked(s.checked);
        }
    }

private:
    struct State {
        bool enabled = true;
        QString text;
        int itemIndex = -1;
        bool checked = false;
    };
    static State stateOf(const forms::Control& c)
    {
        State s;
        s.enabled = c.enabled();
        if (auto* e = dynamic_cast<const forms::Edit*>(&c)) s.text = e->text();
        if (auto* l = dynamic_cast<const forms::ComboBox*>(&c)) s.itemIndex = l->itemIndex();
        if (auto* b = dynamic_cast<const forms::CheckBox*>(&c)) s.checked = b->checked();
        if (auto* b = dynamic_cast<const forms::RadioButton*>(&c)) s.checked = b->checked();
        return s;
    }
    std::vector<std::pair<forms::Control*, State>> started;
};

// Each field of the list with 0 in it, from its tab's defaults: a priced 0 gives the row its
// calculator's formulas give (worked with the fixture's prices and the shipped settings: galvanised
// 0,5 mm at 900 a m2 for rectangular and 950 for round fittings, work 350 and 400, rail 20 at 45 a metre
// with corners at 6 (65) and 9 (95), flanging 20 a side and 30 a round metre, the non-standard
// coefficient 1,3), also with the limits on, unless the calculator's own limits or questions answer
// first; an angle of 0 is refused with the limits on by its calculator's own angle message, with them off
// by one that names what holds then.
TEST_F(ZeroMeanings, EachFieldOfTheListHasACaseOfItsOwnProductAndNoOtherFieldHasOne)
{
    const struct Case {
        calc::EditName field;
        calc::ButtonName button;
        editing::Inputs inputs;  // on top of the tab's defaults, before the field's 0
        // A priced 0: the main row with the limits off, "name|2|3|8|12|15"; an angle: nullptr.
        const char* row;
        // A priced 0: what the limits on show instead of the row (a question with the answer given),
        // empty when they price it alike; an angle: its refusal with the limits off (and on, unless below).
        const char* message;
        // An angle's refusal with the limits on, where it differs.
        const char* messageLimitsOn = nullptr;
    } cases[] = {
        // No spigot: S = 2 x 0,18 x 0,18 = 0,0648; round(0,0648 x 900 + 300 of grille work) = 358, and no
        // connection, so the name ends in a blank.
        {grilles::sEdit286, grilles::sButton43, {}, "Регулируемая решетка |100x100|||0,065|358", ""},
        // A sharp bend with legs of 30: S = 1,57 x 0,01 + 1,57 x 0,01 + 0,4 x 0,06 + 0,028 x 0,4 = 0,0666;
        // rails 2 x (45 x 0,4 + 6 x 4) = 84; round(0,0666 x 900 + 84 + 350) = 494.
        {elbows::sEdit527, elbows::Button2, {}, "Отвод 90° ш20/ш20|100x100||R=0 H1=30 H2=30|0,067|494",
         "information: Если Вам нужен отвод без радиуса, то выберите H1,H2."},
        // Without the radius terms: S = 1,57 x 0,01 + 2 x 0,4 x 0,13 + 1,57 x 0,01 + 2 x 0,014 x 0,4 = 0,1466;
        // round(0,1466 x 900 x 1,3 + 350 x 1,5 + 84) = 781.
        {elbows::sEdit532, elbows::Button33, {{elbows::sCheckBox41, "+"}},
         "Отвод 90° ш20/ш20|100x100|100x100|L1=130 L2=130 R=0|0,147|781", ""},
        // The non-standard elbows' angles: the round one 1 to 90 degrees, the rectangular one from 1, and with
        // the limits on from 15.
        {elbows::sEdit115, elbows::Button33, {}, nullptr, "Угол отвода должен быть не меньше 1°.", "Минимальный угол 15°"},
        {elbows::sEdit119, elbows::sButton16, {}, nullptr, "Угол отвода должен быть от 1° до 90°."},
        // The limits on offer 3H = 600; off, L = 0 is priced: S = 1,1 x (3,14 x 0,4 x sqrt(0,06^2 + 0,2^2)
        // + 6,28 x 0,4 x 0,08) = 0,5095; round(0,5095 x 950 + 400) = 884.
        {elbows::LabeledEdit104, elbows::Button31, {}, "Утка -/-|Ф400||H=200 L=0|0,510|884",
         "question: Стандартная длина утки = 600 мм.\\nYes - (Принять стандартную длину), Cancel - (Оставить свою). -> cancel\n"
         "information: Введите длину."},
        // L' = -0,06, s = sqrt(0,2^2 + 0,06^2): each end 0,8 x 0,2088 - 0,048 + 0,096 + 0,17 x 0,2688 = 0,2607;
        // rails 2 x (45 x 1,6 + 9 x 4) = 216; round(0,2607 x 900 + 2 x 350 + 216) = 1151.
        {elbows::LabeledEdit67, elbows::Button19, {}, "Утка ш20/ш20|400x400|400x400|H=200 L=0|0,261|1151",
         "question: Стандартная длина утки = 600 мм.\\nYes - (Принять стандартную длину), Cancel - (Оставить свою). -> cancel\n"
         "information: Введите длину"},
        // F only in column 8: S = 2 x 0,2785 x 2 x 0,2961 + 0,8 x 0,03 + 3,14 x 0,2 x 0,08 = 0,4281;
        // round(0,4281 x 900 + 108 + 350) = 843.
        {transitions::sEdit605, transitions::Button32, {{transitions::sCheckBox57, "+"}},
         "Переход Тип 1 ш20/-|400x400|Ф200|L=300 F=0|0,428|843", ""},
        // E and F only in column 8, the area of every type 0,7435: round(0,7435 x 900 x 1,3 + 350 + 108) = 1328.
        {transitions::sEdit102, transitions::Button40, {{transitions::sComboBox91, "#5"}},
         "Переход Тип 6 ш20/-|400x400|Ф315|L=500 E=0 F=50|0,744|1328", ""},
        {transitions::sEdit103, transitions::Button40, {}, "Переход Тип 1 ш20/-|400x400|Ф315|L=500 F=0|0,744|1328", ""},
        // Type 6: 1,15 x 0,6135 = 0,7055; rails 108 + (45 x 0,8 + 6 x 4); round(0,7055 x 900 x 1,3 + 350 + 168) = 1343.
        {transitions::sEdit104, transitions::Button13, {{transitions::sComboBox87, "#5"}},
         "Переход Тип 6 ш20/ш20|400x400|200x200|L=500 E=0 F=50|0,705|1343", ""},
        {transitions::sEdit105, transitions::Button13, {{transitions::sComboBox87, "#5"}},
         "Переход Тип 6 ш20/ш20|400x400|200x200|L=500 E=50 F=0|0,705|1343", ""},
        {tees::sEdit176, tees::sButton24, {}, nullptr, "Угол A должен быть не меньше 1 и меньше 180 градусов.",
         "Угол A должен быть в диапазоне значений от 15 до 90 градусов."},
        {tees::sEdit285, tees::Button16, {}, nullptr, "Угол должен быть больше 0 градусов.", "Угол должен быть в пределах 45-90 градусов."},
        {tees::sEdit287, tees::Button18, {}, nullptr, "Угол должен быть больше 0 градусов.", "Угол должен быть в пределах 45-90 градусов."},
        {crosses::sEdit288, crosses::sButton22, {}, nullptr, "Угол u2 должен быть больше 0 градусов.", "Угол u2 должен быть в пределах 45-90 градусов."},
        {crosses::sEdit289, crosses::sButton22, {}, nullptr, "Угол u3 должен быть больше 0 градусов.", "Угол u3 должен быть в пределах 45-90 градусов."},
        {crosses::sEdit322, crosses::sButton49, {}, nullptr, "Угол u2 должен быть больше 0 градусов.", "Угол u2 должен быть в диапазоне значений от 45 до 90 градусов."},
        {crosses::sEdit323, crosses::sButton49, {}, nullptr, "Угол u3 должен быть больше 0 градусов.", "Угол u3 должен быть в диапазоне значений от 45 до 90 градусов."},
        {crosses::sEdit336, crosses::sButton50, {}, nullptr, "Угол u2 должен быть больше 0 градусов.", "Угол u2 должен быть в диапазоне значений от 45 до 90 градусов."},
        {crosses::sEdit337, crosses::sButton50, {}, nullptr, "Угол u3 должен быть больше 0 градусов.", "Угол u3 должен быть в диапазоне значений от 45 до 90 градусов."},
        // No branch (with H 0): S = 0,16 + 1,6 x 0,1 = 0,32; round(0,32 x 900 + 108 + 350 + 20 x 1,6) = 778.
        {adapters::sEdit244, adapters::sButton37, {{adapters::sEdit247, "0"}}, "Адаптер без отверстия ш20|400x400||Lад=100|0,320|778", ""},
        // No spigot, a plain hole of D: the same area, the hole's flanging 30 x 3,14 x 0,2 more: 797.
        {adapters::sEdit247, adapters::sButton37, {}, "Адаптер с отверстием ш20|400x400|Ф200|Lад=100|0,320|797", ""},
        // S = 3,14 x 0,2^2 + 3,14 x 0,4 x 0,1 = 0,2512; round(0,2512 x 950 x 1,3 + 400) = 710, with the hole's
        // flanging 30 x 3,14 x 0,2: 729.
        {adapters::sEdit272, adapters::sButton41, {{adapters::sEdit275, "0"}}, "Адаптер без отверстия -|Ф400||Lад=100|0,251|710", ""},
        {adapters::sEdit275, adapters::sButton41, {}, "Адаптер с отверстием -|Ф400|Ф200|Lад=100|0,251|729", ""},
        {adapters::sEdit354, adapters::sButton55, {}, nullptr, "Угол должен быть больше 0 градусов.", "Угол должен быть в пределах 45-90 градусов."},
        // No opening: S = 0,16 + 1,6 x 0,1 = 0,32; round(0,32 x 900 + 108 + 350 + 32) = 778.
        {adapters::sEdit356, adapters::sButton55, {{adapters::sEdit350, "0"}, {adapters::sEdit353, "0"}},
         "Адаптер без отверстия ш20|400x400||Lад=100|0,320|778", ""},
        {adapters::sEdit350, adapters::sButton55, {{adapters::sEdit356, "0"}, {adapters::sEdit353, "0"}},
         "Адаптер без отверстия ш20|400x400||Lад=100|0,320|778", ""},
        // No spigot, a hole C x D: S = 0,32 + 0,8 x (0,02 + 0,2 / tan 0,785) = 0,4961; round(0,4961 x 900 + 490) = 937.
        {adapters::sEdit353, adapters::sButton55, {}, "Адаптер с отверстием ш20|400x400|200x200|Lад=100|0,496|937", ""},
        {adapters::sEdit481, adapters::sButton78, {}, nullptr, "Угол врезки должен быть больше 0 градусов.", "Угол врезки должен быть в пределах 45-90 градусов."},
        // The hole enters neither area nor price: round(0,32 x 900 + 108 + 350 + 32) = 778, and
        // round(0,2512 x 950 + 400) = 639.
        {adapters::sEdit491, adapters::sButton79, {}, "Адаптер с отверстием ш20|400x400|0x200|Lад=100|0,320|778", ""},
        {adapters::sEdit494, adapters::sButton79, {}, "Адаптер с отверстием ш20|400x400|200x0|Lад=100|0,320|778", ""},
        {adapters::sEdit497, adapters::sButton80, {}, "Адаптер с отверстием -|Ф400|0x200|Lад=100|0,251|639", ""},
        {adapters::sEdit498, adapters::sButton80, {}, "Адаптер с отверстием -|Ф400|200x0|Lад=100|0,251|639", ""},
        {plates::sEdit453, plates::sButton74, {}, nullptr, "Угол врезки должен быть больше 0 градусов.", "Угол врезки должен быть в пределах 45-90 градусов."},
        {plates::sEdit471, plates::sButton77, {}, nullptr, "Угол врезки должен быть больше 0 градусов.", "Угол врезки должен быть в пределах 45-90 градусов."},
        {plates::sEdit461, plates::sButton75, {}, nullptr, "Угол врезки должен быть больше 0 градусов.", "Угол врезки должен быть в пределах 45-90 градусов."},
        {plates::sEdit468, plates::sButton76, {}, nullptr, "Угол врезки должен быть больше 0 градусов.", "Угол врезки должен быть в пределах 45-90 градусов."},
        // Type 6 at its recommended height 270: S = 2 x 0,6 x 0,26 + 1,6 x 0,03 + 0,285^2 + 3,14 x 0,125 x 0,11
        // = 0,4844; round(0,4844 x 900 + 350 + 108) = 894.
        {hoods::sEdit168, hoods::sButton23, {{hoods::sComboBox146, "#5"}, {hoods::sEdit171, "270"}},
         "Зонт вытяж. Тип 6 ш20/-|400x400|(200x200) Ф125|L=270 E=0 F=50|0,484|894", ""},
        {hoods::sEdit169, hoods::sButton23, {{hoods::sComboBox146, "#5"}, {hoods::sEdit171, "270"}},
         "Зонт вытяж. Тип 6 ш20/-|400x400|(200x200) Ф125|L=270 E=50 F=0|0,484|894", ""},
        // Priced by the metre: round(0 / 1000 x 50) = 0.
        {consumables::sEdit396, consumables::sButton63, {}, "Шинка №20 (Оцин)|20x26||0||0", ""},
    };
    std::set<QString> fields;
    for (const Case& c : cases) {
        const QString field = c.field.str();
        SCOPED_TRACE(field.toStdString());
        EXPECT_TRUE(fields.insert(field).second) << "two cases";
        const calc::ZeroMeaning* meaning = calc::zeroMeaningOf(field);
        if (!meaning) {
            ADD_FAILURE() << "a case of a field whose 0 the list of zero meanings does not name";
            continue;
        }
        EXPECT_EQ(meaning->is == calc::ZeroIs::Priced, c.row != nullptr) << "priced or an angle, as the list says";
        for (const bool limitsOff : {true, false}) {
            SCOPED_TRACE(limitsOff ? "limits off" : "limits on");
            emptyEstimate();
            startTabs();
            menu(set::N12, limitsOff);
            for (const auto& [input, text] : c.inputs) this->input(input, QString::fromUtf8(text));
            set(c.field, u"0"_s);
            ui.clearMessages();
            const QString expected = QString::fromUtf8(c.message);
            for (const auto& m : QRegularExpression(u" -> (\\w+)"_s).globalMatch(expected)) ui.queue(m.captured(1));
            press(c.button);
            ui.clearAnswers();
            if (!c.row) {
                const char* refusal = !limitsOff && c.messageLimitsOn ? c.messageLimitsOn : c.message;
                EXPECT_EQ(messages(), std::string("information: ") + refusal);
                EXPECT_EQ(grid().rowCount(), 2);
            } else if (limitsOff || expected.isEmpty()) {
                EXPECT_EQ(messages(), "");
                EXPECT_EQ(mainRow(grid()), c.row);
            } else {
                EXPECT_EQ(messages(), c.message);
                EXPECT_EQ(grid().rowCount(), 2);
            }
        }
    }
    // Both ways: a field on the list without a case fails as a case off the list does.
    for (const calc::ZeroMeaning& z : calc::zeroMeanings()) {
        EXPECT_TRUE(fields.contains(QString::fromUtf16(z.field))) << "no case of " << QString::fromUtf16(z.field).toStdString()
                                                                  << ", whose 0 the list gives a meaning";
    }
}
