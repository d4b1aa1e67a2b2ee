// What every product tab takes, judged alike for every calculator: large orders are priced in the form
// their columns give them, a number beyond its ceiling is refused by the field the user typed it into,
// a number is taken only as the program writes numbers, and a question that offers a value for a
// field comes before that field is judged.
#include "calc/editing/editing_fixture.h"

#include <QScopeGuard>
#include <QSet>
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
    // Prices the product with its table inputs, writes `saved` into a column of its row, reopens the
    // row in edit mode and presses again with the limits on or off; returns the messages of that press.
    std::string pressPutBack(calc::ButtonName button, int column, const char* saved, bool limitsOff)
    {
        // What the row put back into the inputs the user sees stays in the tab: the next case starts without it.
        const calc::Snapshot& snapshot = *calculators->byButton(button.str()).snapshot;
        QHash<forms::Control*, QString> texts;
        for (const calc::SnapshotEntry& e : snapshot.entries) {
            forms::Control& c = w().control(QString::fromUtf16(e.control));
            if (auto* edit = dynamic_cast<forms::Edit*>(&c); edit && e.field == calc::Field::Text) texts.insert(&c, edit->text());
        }
        const auto putBack = qScopeGuard([&] {
            for (auto it = texts.cbegin(); it != texts.cend(); ++it) static_cast<forms::Edit*>(it.key())->setText(it.value());
        });
        set::N41.in(w()).setChecked(false);
        menu(set::N12, false);
        emptyEstimate();
        enterProductInputs(button.str());
        press(button);
        const int row = grid().rowCount() - 2;
        grid().setCell(column, row, QString::fromUtf8(saved));
        editModeOn();
        menu(set::N12, limitsOff);
        select(row);
        ui.clearMessages();
        press(button);
        return messages();
    }
    // "Пересчитать" prices what was written again as it stands.
    void expectRecalculatedAsItStands()
    {
        const QStringList before = estimateRows();
        ui.clearMessages();
        recalculate();
        EXPECT_EQ(messages(), "");
        EXPECT_EQ(estimateRows(), before);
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
        expectRecalculatedAsItStands();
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
                    EXPECT_EQ(said, ("warning: Число в поле «" + calculators->fieldName(edit) + u"» слишком велико для расчета: «10000001»."_s)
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
         "warning: Число в поле «Стоимость, руб.» слишком велико для расчета: «1000000001»."},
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
                      std::string("information: В поле «") + c.caption + "» должно быть число из цифр с одной десятичной запятой, а записано «"
                          + c.typed + "».");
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
    EXPECT_EQ(messages(), "information: В поле «Введите F, мм» должно быть число из цифр с одной десятичной запятой, а записано «abc».");
    EXPECT_EQ(grid().cell(59, 1), u"abc"_s);
}

// Where a question offers a value for the very field, a 0 typed there brings that question first: Yes
// prices the value offered; Cancel or No leaves the calculator's own least size to answer. A value
// offered is held to the ceiling of a typed one: the standard length of an offset (three times its
// shift) of 30 000 000 mm is refused after Yes by the field it would go into, and Cancel keeps the
// length typed. A press never writes a row its own edit or a recalculation refuses.
TEST_F(InputRules, AValueOfferedIsJudgedAsTypedAfterItsQuestion)
{
    const std::string tooLarge = "warning: Число в поле «Введите L, мм» слишком велико для расчета: «30000000».";
    const struct {
        calc::ButtonName button;
        editing::Inputs inputs;
        calc::EditName edit;  // the field the question offers a value for
        const char* answer;
        std::string message;  // after the question
        const char* value;    // the field's text after a Yes
    } cases[] = {
        {ducts::Button1, {{ducts::LabeledEdit3, "0"}}, ducts::LabeledEdit3, "yes", "", "2500"},
        {ducts::Button1, {{ducts::LabeledEdit3, "0"}}, ducts::LabeledEdit3, "cancel", "information: Минимальная длина воздуховода 100 мм.",
         nullptr},
        {hoods::Button38, {{hoods::LabeledEdit191, "0"}}, hoods::LabeledEdit191, "yes", "", "300"},
        {hoods::Button38, {{hoods::LabeledEdit191, "0"}}, hoods::LabeledEdit191, "no", "information: Минимальный размер H = 100 мм.", nullptr},
        {elbows::Button19, {{elbows::LabeledEdit66, "10000000"}, {elbows::LabeledEdit67, "600"}}, elbows::LabeledEdit67, "yes", tooLarge,
         nullptr},
        {elbows::Button19, {{elbows::LabeledEdit66, "10000000"}, {elbows::LabeledEdit67, "600"}}, elbows::LabeledEdit67, "cancel", "", "600"},
        {elbows::Button31, {{elbows::LabeledEdit103, "10000000"}, {elbows::LabeledEdit104, "600"}}, elbows::LabeledEdit104, "yes", tooLarge,
         nullptr},
        {elbows::Button31, {{elbows::LabeledEdit103, "10000000"}, {elbows::LabeledEdit104, "600"}}, elbows::LabeledEdit104, "cancel", "",
         "600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit.str().toStdString() + ' ' + c.answer);
        emptyEstimate();
        enterProductInputs(c.button.str());
        menu(set::N12, false);
        for (const auto& [input, text] : c.inputs) this->input(input, QString::fromUtf8(text));
        ui.clearMessages();
        ui.queue(QString::fromUtf8(c.answer));
        press(c.button);
        ASSERT_FALSE(ui.messageLines().isEmpty());
        EXPECT_THAT(ui.messageLines().first().toStdString(), testing::StartsWith("question: "));
        EXPECT_EQ(ui.messageLines().mid(1).join(u'\n').toStdString(), c.message);
        EXPECT_EQ(grid().rowCount() > 2, c.value != nullptr);
        if (!c.value) continue;
        EXPECT_EQ(c.edit.in(w()).text().toStdString(), c.value);
        expectRecalculatedAsItStands();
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
         "warning: Изделие таких размеров не рассчитать: результат слишком велик (поле «D, мм»: «0,00001»). Проверьте размеры."},
        {crosses::sButton49, crosses::sEdit322, "0,00001",
         "warning: Изделие таких размеров не рассчитать: результат слишком велик (поле «Введите u2, град»: «0,00001»). Проверьте размеры."},
        {insulated::sButton10, insulated::sEdit75, "10000000",
         "warning: Изделие таких размеров не рассчитать: размер его части получается меньше нуля (поле «D1в - внутр. диам., мм»: "
         "«10000000»). Проверьте размеры."},
        {silencers::sButton34, silencers::sEdit583, "0,00001",
         "warning: Изделие таких размеров не рассчитать: размер его части получается равным нулю (поле «D1, мм»: «0,00001»). Проверьте "
         "размеры."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit.str().toStdString() + '=' + c.value);
        EXPECT_EQ(pressTypedOver(c.button, c.edit, c.value, true), c.message);
        EXPECT_EQ(grid().rowCount(), 2);
    }
}

// Every number input of every calculator is judged, found by what the calculator does with it and
// not by its rule: an input whose keys let only a number be typed, or one whose text, when it is no
// number, stops the press (the calculator reads it as a number), with the limits off and the input
// switched on as a user would; the row puts back hidden and disabled ones too. A disabled input that
// its calculator reads all the same (a size its tab works out) is judged while disabled. The free
// texts (a name, the free-form line's sizes and length) are no number inputs.
TEST_F(InputRules, EveryNumberInputOfEveryCalculatorIsJudged)
{
    using calc::Keys;
    QStringList unjudged, unjudgedWhileDisabled;
    int found = 0;
    for (const calc::CalculatorDecl* decl : calculators->all()) {
        const QString button = QString::fromUtf16(decl->button);
        const calc::ButtonName calculate{decl->button};
        QSet<QString> judged;
        for (const auto& j : calculators->judgedInputs(*decl)) judged.insert(QString::fromUtf16(j.control));
        QHash<QString, const calc::ControlDecl*> declared;
        QStringList names;
        for (const calc::RestoreDecl* r : calculators->restores()) {
            if (r->calculator != decl) continue;
            for (const calc::ControlDecl& c : r->tab->controls) {
                declared.insert(QString::fromUtf16(c.name), &c);
                if (c.kind == forms::Kind::Edit) names << QString::fromUtf16(c.name);
            }
        }
        for (const calc::SnapshotEntry& e : decl->snapshot->entries) {
            const QString name = QString::fromUtf16(e.control);
            if (e.field == calc::Field::Text && !names.contains(name)) names << name;
        }
        pressWith(calculate, {}, true);
        ASSERT_GT(grid().rowCount(), 2) << button.toStdString() << messages();
        const QStringList priced = grid().rowCells(grid().rowCount() - 2);
        // Presses with the input's text replaced, the input switched on as a user would or left as the
        // tab shows it; whether it was enabled, and whether a row was written.
        const std::vector<forms::Control*> switches = tabSwitches(*decl);
        const auto pressWithText = [&](const QString& name, const QString& text, bool switchedOn) {
            auto& input = w().control(name);
            bool enabled = false;
            pressAnsweringYes(calculate, [&] {
                emptyEstimate();
                enterProductInputs(button);
                menu(set::N12, true);
                if (switchedOn) switchOn(input, switches);
                enabled = input.enabled();
                if (auto* edit = dynamic_cast<forms::Edit*>(&input)) edit->setText(text);
                if (auto* list = dynamic_cast<forms::ComboBox*>(&input)) list->setText(text);
                ui.clearMessages();
            });
            return std::pair{enabled, grid().rowCount() > 2};
        };
        const auto textOf = [this](const QString& name) {
            auto* edit = dynamic_cast<forms::Edit*>(&w().control(name));
            return edit ? edit->text() : w().combo(name).text();
        };
        const auto putText = [this](const QString& name, const QString& text) {
            if (auto* edit = dynamic_cast<forms::Edit*>(&w().control(name))) edit->setText(text);
            else w().combo(name).setText(text);
        };
        // As the tab shows them, before any switch is ticked: a disabled input its calculator reads
        // changes the row or stops the press, and then it is judged by its caption.
        for (const QString& name : names) {
            if (!judged.contains(name)) continue;
            const QString original = textOf(name);
            const auto [enabled, written] = pressWithText(name, u"-7"_s, false);
            bool changed = !written;
            for (int c = 1; written && c < priced.size(); ++c) {
                if ((c < 55 || c > 84) && grid().cell(c, grid().rowCount() - 2) != priced[c]) changed = true;
            }
            const QString named = u"«"_s + calculators->fieldName(dynamic_cast<forms::Captioned&>(w().control(name))) + u"»"_s;
            if (!enabled && changed && !QString::fromStdString(messages()).contains(named)) {
                unjudgedWhileDisabled << button + u' ' + name;
            }
            putText(name, original);
        }
        for (const QString& name : names) {
            const calc::ControlDecl* d = declared.value(name);
            if (d && d->keyRule.keys == Keys::Text) continue;
            const QString original = textOf(name);
            const bool typed = d && d->keyRule.keys != Keys::None && d->keyRule.keys != Keys::List
                               && d->keyRule.keys != Keys::ListText && d->keyRule.keys != Keys::Locked;
            const bool read = !pressWithText(name, u"x"_s, true).second
                              && (messages().find("\"x\"") != std::string::npos || messages().find("записано x.") != std::string::npos);
            if (typed || read) {
                ++found;
                if (!judged.contains(name)) unjudged << button + u' ' + name;
            }
            putText(name, original);
        }
    }
    EXPECT_EQ(unjudged, QStringList());
    EXPECT_EQ(unjudgedWhileDisabled, QStringList());
    EXPECT_GT(found, 500);
}

// The angles of the non-standard elbows and of the non-standard round tee take the keys of a quantity
// and are judged as every angle: typed beyond the ceiling or in another form than the program writes
// they are refused by their caption; a row's other form goes back plain; 0 or a fraction of a degree
// is refused by the calculator's own angle message, also with the limits off.
TEST_F(InputRules, TheAnglesOfTheNonStandardElbowsAndRoundTeeAreJudgedAsEveryAngle)
{
    const std::string ceiling = "warning: Число в поле «%1» слишком велико для расчета: «10000001».";
    const std::string form = "information: В поле «%1» должно быть число из цифр с одной десятичной запятой, а записано «%2».";
    const struct {
        calc::ButtonName button;
        calc::EditName edit;
        const char* caption;
    } angles[] = {
        {elbows::Button33, elbows::sEdit115, "Угол отвода C (град.)"},
        {elbows::sButton16, elbows::sEdit119, "Угол отвода (a), град."},
        {tees::sButton24, tees::sEdit176, "Угол A, град."},
    };
    for (const auto& a : angles) {
        SCOPED_TRACE(a.edit.str().toStdString());
        const QString caption = QString::fromUtf8(a.caption);
        EXPECT_EQ(pressTypedOver(a.button, a.edit, "10000001", true), QString::fromStdString(ceiling).arg(caption).toStdString());
        for (const bool limitsOff : {false, true}) {
            EXPECT_EQ(pressTypedOver(a.button, a.edit, "1E5", limitsOff),
                      QString::fromStdString(form).arg(caption, u"1E5"_s).toStdString());
            EXPECT_EQ(grid().rowCount(), 2);
        }
    }

    // Put back from a row (column 55), with the limits on and off.
    const std::string elbowAngle = "information: Угол отвода должен быть от 1° до 90°.";
    const std::string teeAngle = "information: Угол A должен быть в диапазоне значений от 15 до 90 градусов.";
    // With the limits off a refusal names the range that holds then.
    const std::string teeAngleOff = "information: Угол A должен быть не меньше 1 и меньше 180 градусов.";
    const std::string rectElbowAngleOff = "information: Угол отвода должен быть не меньше 1°.";
    const struct {
        calc::ButtonName button;
        const char* saved;
        std::string limitsOn, limitsOff;  // the refusals; empty: priced
        const char* kept = nullptr;       // column 55 of the row priced
    } rows[] = {
        {tees::sButton24, "1e2", teeAngle, "", "100"},
        {tees::sButton24, "0,0001", teeAngle, teeAngleOff},
        {tees::sButton24, "0", teeAngle, teeAngleOff},
        {elbows::sButton16, "0", elbowAngle, elbowAngle},
        {elbows::sButton16, "1E5", "information: Максимальный угол 90°.", elbowAngle},
        {elbows::Button33, "0", "information: Минимальный угол 15°", rectElbowAngleOff},
        {elbows::Button33, "1e2", "information: Максимальный угол 90°", "", "100"},
    };
    for (const auto& r : rows) {
        for (const bool limitsOff : {false, true}) {
            SCOPED_TRACE(r.button.str().toStdString() + " 55=" + r.saved + (limitsOff ? " N12" : ""));
            const std::string& refusal = limitsOff ? r.limitsOff : r.limitsOn;
            EXPECT_EQ(pressPutBack(r.button, 55, r.saved, limitsOff), refusal);
            if (refusal.empty()) {
                EXPECT_EQ(lastCell(55), r.kept);
            } else {
                EXPECT_EQ(lastCell(55), r.saved);
            }
        }
    }

    // "Пересчитать" leaves the row of such an angle as it was and names it.
    set::N41.in(w()).setChecked(false);
    menu(set::N12, false);
    emptyEstimate();
    enterProductInputs(elbows::sButton16.str());
    press(elbows::sButton16);
    const int row = visibleRow(1);
    grid().setCell(55, row, u"1E5"_s);
    const QStringList before = estimateRows();
    ui.clearMessages();
    recalculate();
    EXPECT_EQ(estimateRows(), before);
    EXPECT_EQ(messages(), "information: Не пересчитаны и оставлены как были строки:\\n1. " + grid().cell(1, row).toStdString()
                              + " — Угол отвода должен быть от 1° до 90°.");
}

// A disabled or hidden input that a row puts back is judged as a typed one: the free-form line's hidden
// amounts, which it only keeps, are refused by their caption or go back in plain form. A chimney pipe's
// H and the insulated pipe's outer D, which the tab works out and the calculator reads, are worked out
// again from the row's own inputs, whatever the row held there.
TEST_F(InputRules, DisabledAndHiddenInputsPutBackFromARowAreJudgedAsTypedOnes)
{
    const struct {
        calc::ButtonName button;
        int column;
        const char* saved;
        const char* message;      // empty: priced
        const char* kept = "";    // the column of the row priced
    } cases[] = {
        {chimneys::sButton69, 63, "1e-7", "", "950"},
        {chimneys::sButton69, 63, "-1", "", "950"},
        {chimneys::sButton69, 63, "99999999999", "", "950"},
        {chimneys::sButton69, 63, "", "", "950"},
        {chimneys::sButton67, 63, "1e-7", "", "1950"},
        {chimneys::sButton67, 63, "-1", "", "1950"},
        {chimneys::sButton67, 63, "", "", "1950"},
        {chimneys::sButton67, 62, "10000001", "", "280"},
        {chimneys::sButton67, 62, "", "", "280"},
        {consumables::sButton83, 60, "abc",
         "information: В поле «Колич. шинки, мм» должно быть число из цифр с одной десятичной запятой, а записано «abc»."},
        {consumables::sButton83, 62, "1,2,3",
         "information: В поле «Колич. уголка, шт.» должно быть число из цифр с одной десятичной запятой, а записано «1,2,3»."},
        {consumables::sButton83, 67, "abc",
         "information: В поле «ФОТ, руб. 1 шт.» должно быть число из цифр с одной десятичной запятой, а записано «abc»."},
        {consumables::sButton83, 60, "1E3", "", "1000"},
    };
    for (const auto& c : cases) {
        for (const bool limitsOff : {false, true}) {
            SCOPED_TRACE(c.button.str().toStdString() + ' ' + std::to_string(c.column) + '=' + c.saved + (limitsOff ? " N12" : ""));
            EXPECT_EQ(pressPutBack(c.button, c.column, c.saved, limitsOff), c.message);
            EXPECT_EQ(lastCell(c.column), *c.message ? c.saved : c.kept);
        }
    }
}
