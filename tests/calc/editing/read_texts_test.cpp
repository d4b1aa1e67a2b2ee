// Every text a press reads, found by what the press reads and not from a list, is judged before it
// becomes a number: typed into the tab or put back from a row (edit mode, "Пересчитать"), with the
// limits on and off, a text that is no number as the program writes one is refused by the field it is
// in, in the words of the rule; one row's text refuses only that row; and nothing a row put back stops
// a sound product of the same tab afterwards. Every other cell of a row (list positions, ticks, the
// inputs a sound press leaves unread) is put back the same way: refused by what the screen names, or
// priced as it stands, never taken for another value.
#include "calc/editing/editing_fixture.h"

#include <QRegularExpression>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

// The texts each input is given: fractions, exponent forms, a number past every ceiling, a word, an
// empty field and a negative number.
const QStringList kTexts = {u"0,5"_s, u"1,5"_s, u"1e2"_s, u"1e-7"_s, u"99999999999"_s, u"abc"_s, u""_s, u"-1"_s};
// What every other cell of a row is given: list positions and ticks too, none of which holds a
// fraction, a word or a position past its list.
const QStringList kCellTexts = {u""_s, u"-1"_s, u"99"_s, u"1,5"_s, u"abc"_s};
// The calculators are shared out among the test's parts, which the test runner runs side by side.
constexpr int kParts = 12;

// What a control of a tab holds, to put it back between cases.
struct ControlState {
    forms::Control* control;
    QString text;
    QStringList items;
    int itemIndex = -1;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

}  // namespace

class ReadTexts : public EditingTest, public ::testing::WithParamInterface<int> {
public:
    // The edits, lists and switches of the calculator's tabs, as they stand.
    std::vector<ControlState> tabState(const calc::CalculatorDecl& decl) const
    {
        std::vector<ControlState> state;
        for (const calc::RestoreDecl* r : calculators->restores()) {
            if (r->calculator != &decl) continue;
            for (const calc::ControlDecl& c : r->tab->controls) {
                forms::Control& control = w().control(QString::fromUtf16(c.name));
                ControlState s{&control, {}, {}, -1, false, true, true};
                if (auto* e = dynamic_cast<forms::Edit*>(&control)) s.text = e->text();
                if (auto* l = dynamic_cast<forms::ComboBox*>(&control)) s.items = l->items(), s.itemIndex = l->itemIndex(), s.text = l->text();
                if (auto* b = dynamic_cast<forms::CheckBox*>(&control)) s.checked = b->checked();
                if (auto* b = dynamic_cast<forms::RadioButton*>(&control)) s.checked = b->checked();
                s.enabled = control.enabled();
                s.visible = control.visible();
                state.push_back(s);
            }
        }
        return state;
    }
    // Puts the tab back as it was: its switches first (they enable inputs and fill lists), then the
    // lists, the edits, and what was enabled and shown.
    static void putTab(const std::vector<ControlState>& state)
    {
        for (const ControlState& s : state) {
            if (auto* b = dynamic_cast<forms::CheckBox*>(s.control)) b->setChecked(s.checked);
            if (auto* b = dynamic_cast<forms::RadioButton*>(s.control); b && s.checked) b->setChecked(true);
        }
        for (const ControlState& s : state) {
            if (auto* l = dynamic_cast<forms::ComboBox*>(s.control)) {
                l->setItems(s.items);
                l->setItemIndex(s.itemIndex);
                l->setText(s.text);
            }
        }
        for (const ControlState& s : state) {
            if (auto* e = dynamic_cast<forms::Edit*>(s.control)) e->setText(s.text);
        }
        for (const ControlState& s : state) {
            s.control->setEnabled(s.enabled);
            s.control->setVisible(s.visible);
        }
    }
    // A row of the product priced with its table inputs on an empty estimate, holding the text in the
    // column; -1 when the product cannot be priced so.
    int rowWithText(calc::ButtonName calculate, const std::vector<ControlState>& original, int column, const QString& text,
                    bool tableInputs = true)
    {
        putTab(original);
        if (!pressSound(calculate, true, {}, tableInputs)) return -1;
        const int row = grid().rowCount() - 2;
        grid().setCell(column, row, text);
        return row;
    }
    // The row reopened in edit mode and pressed, with the limits on or off; edit mode stays on. A row
    // the reopening refuses is not pressed: the tab holds what it held, and the messages say why.
    void pressReopened(calc::ButtonName calculate, int row, bool limitsOff)
    {
        editModeOn();
        menu(set::N12, limitsOff);
        ui.clearMessages();
        select(row);
        if (!ui.messageLines().isEmpty()) return;
        pressAnsweringYes(calculate, [&] {
            select(row);
            ui.clearMessages();
        });
    }
    // What is wrong with how a row holding the text in the entry's column came back: priced as another
    // text (a fraction cut to a whole number, a position past its list taken for none, a word for a
    // tick). A number in another form the program writes ("1e2" goes back as "100"), a "-1" (a tick
    // set, a list at no item: the calculator's and the tab's own choices follow), a size the tab works
    // out and a disabled edit may come back changed.
    QString takenAs(const calc::SnapshotEntry& e, const QString& text, const QStringList& before) const
    {
        // Refused (the messages are judged apart), or priced as it stood; or the value a question
        // offered was taken, or a line that takes its item from the catalogue.
        if (estimateRows() == before || ui.messageLines().join(u'\n').contains(u"question:"_s)) return {};
        if (text.isEmpty() || text == u"-1"_s || (!util::isPlainNumber(text) && util::tryFloat(text))) return {};
        for (const calc::RestoreDecl* r : calculators->restores()) {
            for (const calc::ControlDecl& c : r->tab->controls) {
                // A disabled edit is no input of the run while its switch is off: a press may write what it
                // works out there (the pass-through's D2).
                const bool unread = c.workedOut || r->putBack || (!c.enabled && e.field == calc::Field::Text);
                if (unread && QStringView(c.name) == QStringView(e.control)) return {};
            }
        }
        const QString written = grid().cell(e.column, grid().rowCount() - 2);
        return written == text ? QString() : u"priced as \"%1\""_s.arg(written);
    }
    // The user puts back the inputs he sees and can change as the tab first showed them: the switches
    // first, then the lists and edits that could be changed before.
    static void userDefaults(const std::vector<ControlState>& original)
    {
        std::vector<ControlState> shown;
        for (const ControlState& s : original) {
            if (s.control->visible() && s.control->enabled()) shown.push_back(s);
        }
        for (ControlState& s : shown) s.enabled = s.visible = true;
        putTab(shown);
    }
    static void putText(forms::Control& c, const QString& text)
    {
        if (auto* e = dynamic_cast<forms::Edit*>(&c)) e->setText(text);
        if (auto* l = dynamic_cast<forms::ComboBox*>(&c)) l->setText(text);
    }
    void normalMode() const { set::N41.in(w()).setChecked(false); }
    // A press on an empty estimate with the product's table inputs; whether a row was written.
    // Without the table inputs: the tab as it stands.
    bool pressSound(calc::ButtonName button, bool limitsOff, const std::function<void()>& more = {}, bool tableInputs = true)
    {
        pressAnsweringYes(button, [&] {
            normalMode();
            emptyEstimate();
            if (tableInputs) enterProductInputs(button.str());
            menu(set::N12, limitsOff);
            if (more) more();
            ui.clearMessages();
        });
        return grid().rowCount() > 2;
    }
    // What is wrong with the messages a case brought: a conversion's own words, a whole recalculation
    // stopped, a control named, or the text quoted without the field it was in.
    QString fault(const QString& text) const
    {
        const QString shown = ui.messageLines().join(u" / "_s);
        if (shown.contains(u"не является правильным"_s)) return u"a conversion's words: "_s + shown;
        if (shown.contains(u"Произошла ошибка"_s)) return u"stopped whole: "_s + shown;
        static const QRegularExpression quoted(u"«([^»]*)»"_s);
        for (auto it = quoted.globalMatch(shown); it.hasNext();) {
            const QString name = it.next().captured(1);
            if (!name.isEmpty() && name.front().isLetter() && name.front().unicode() < 128 && !name.contains(u' ')
                && w().has(name)) {
                return u"names a control: "_s + shown;
            }
        }
        // A text in no form the program writes numbers in, quoted as it stands, is the user's text: the
        // message says where it is. (A calculator's own limits quote the numbers they compare.)
        if (!text.isEmpty() && !util::isPlainNumber(text) && shown.contains(text) && !shown.contains(u"оле «"_s)
            && !shown.contains(u"писке «"_s) && !shown.contains(u"лажок «"_s) && !shown.contains(u"в столбце"_s)) {
            return u"names no field: "_s + shown;
        }
        return {};
    }
};

TEST_P(ReadTexts, EveryTextAPressReadsIsJudgedAndRefusesOnlyItsOwnRow)
{
    QStringList faults;
    int cases = 0;
    const auto& all = calculators->all();
    for (std::size_t index = GetParam(); index < all.size(); index += kParts) {
        const calc::CalculatorDecl& decl = *all[index];
        const QString button = QString::fromUtf16(decl.button);
        const calc::ButtonName calculate{decl.button};
        const std::vector<ControlState> original = tabState(decl);
        const auto putBack = qScopeGuard([&] { putTab(original); });
        QSet<const forms::Control*> onTab;
        for (const ControlState& s : original) onTab.insert(s.control);

        // What a sound press of the product reads, in both modes: the inputs of its own tabs.
        forms::TextReads reads;
        for (const bool limitsOff : {false, true}) {
            forms::textReads = &reads;
            const bool written = pressSound(calculate, limitsOff);
            forms::textReads = nullptr;
            ASSERT_TRUE(written) << button.toStdString() << ' ' << messages();
            putTab(original);
        }
        // What a sound product leaves in each input, for the user to type again after a case.
        pressSound(calculate, true);
        QHash<const forms::Control*, QString> soundTexts;
        for (const ControlState& s : tabState(decl)) soundTexts.insert(s.control, s.text);
        putTab(original);
        std::vector<forms::Control*> read;
        for (const forms::Control* c : reads.controls) {
            if (onTab.contains(c)) read.push_back(const_cast<forms::Control*>(c));
        }
        QHash<QString, int> columns;
        for (const calc::SnapshotEntry& e : decl.snapshot->entries) {
            if (e.field == calc::Field::Text) columns.insert(QString::fromUtf16(e.control), e.column);
        }
        const std::vector<forms::Control*> switches = tabSwitches(decl);

        for (forms::Control* input : read) {
            const QString name = input->name();
            const auto* list = dynamic_cast<forms::ComboBox*>(input);
            for (const QString& text : kTexts) {
                const auto note = [&](const QString& way) {
                    ++cases;
                    const QString f = fault(text);
                    if (!f.isEmpty()) faults << u"%1 %2 \"%3\" %4: %5"_s.arg(button, name, text, way, f);
                };
                // Typed, where a user can type it.
                for (const bool limitsOff : {false, true}) {
                    putTab(original);
                    bool typeable = false;
                    pressSound(calculate, limitsOff, [&] {
                        switchOn(*input, switches);
                        typeable = input->enabled() && input->visible() && !(list && list->dropDownList());
                        if (typeable) putText(*input, text);
                    });
                    if (typeable) note(limitsOff ? u"typed, limits off"_s : u"typed"_s);
                }
                // Put back from a row: reopened in edit mode and pressed, then recalculated.
                if (!columns.contains(name)) continue;
                const int column = columns.value(name);
                const calc::SnapshotEntry& entry = *std::find_if(
                    decl.snapshot->entries.begin(), decl.snapshot->entries.end(),
                    [&](const calc::SnapshotEntry& e) { return e.column == column && e.field == calc::Field::Text; });
                for (const bool limitsOff : {false, true}) {
                    const int row = rowWithText(calculate, original, column, text);
                    if (row < 0) continue;
                    const QStringList before = estimateRows();
                    pressReopened(calculate, row, limitsOff);
                    note(limitsOff ? u"put back, limits off"_s : u"put back"_s);
                    if (const QString taken = takenAs(entry, text, before); !taken.isEmpty()) {
                        faults << u"%1 %2 \"%3\" put back: %4"_s.arg(button, name, text, taken);
                    }
                    normalMode();
                }
                if (const int row = rowWithText(calculate, original, column, text); row >= 0) {
                    const QStringList before = estimateRows();
                    ui.clearMessages();
                    recalculate();
                    note(u"recalculated"_s);
                    if (const QString taken = takenAs(entry, text, before); !taken.isEmpty()) {
                        faults << u"%1 %2 \"%3\" recalculated: %4"_s.arg(button, name, text, taken);
                    }
                }
                // What the row put back, in the inputs the user cannot see too, leaves a sound product
                // of the tab priced.
                for (const bool limitsOff : {false, true}) {
                    const bool written = pressSound(calculate, limitsOff, [&] {
                        if (input->enabled() && input->visible()) putText(*input, soundTexts.value(input));
                    });
                    if (!written) {
                        faults << u"%1 %2 \"%3\": a sound product is then refused%4: %5"_s.arg(
                            button, name, text, limitsOff ? u" (limits off)"_s : u""_s, ui.messageLines().join(u" / "_s));
                    }
                }
            }
        }

        // Every other cell the row holds, list positions, ticks and the inputs a sound press leaves
        // unread (disabled, hidden) too: put back in edit mode and by "Пересчитать", it is refused by
        // what the screen names, or priced as it stands; and whatever it left, the user who sets the
        // cell's input as a sound product has it (where the tab lets him) prices one.
        QHash<const forms::Control*, ControlState> sound;
        pressSound(calculate, true);
        for (const ControlState& s : tabState(decl)) sound.insert(s.control, s);
        // A product the tab prices as a fresh program shows it is put back from a row of those inputs,
        // and priced again so once the user has set back what he can.
        putTab(original);
        const bool atDefaults = pressSound(calculate, false, {}, false);
        for (const calc::SnapshotEntry& e : decl.snapshot->entries) {
            forms::Control* input = &w().control(QString::fromUtf16(e.control));
            if (e.field == calc::Field::Text && std::find(read.begin(), read.end(), input) != read.end()) continue;
            for (const QString& text : kCellTexts) {
                const QString what = u"%1 %2 column %3 \"%4\""_s.arg(button, input->name()).arg(e.column).arg(text);
                const auto judge = [&](const QString& way, const QStringList& before) {
                    ++cases;
                    QString f = fault(text);
                    if (f.isEmpty()) f = takenAs(e, text, before);
                    if (!f.isEmpty()) faults << u"%1 %2: %3"_s.arg(what, way, f);
                };
                const bool tableInputs = !atDefaults;
                if (const int row = rowWithText(calculate, original, e.column, text, tableInputs); row >= 0) {
                    const QStringList before = estimateRows();
                    pressReopened(calculate, row, false);
                    judge(u"put back"_s, before);
                    normalMode();
                }
                if (const int row = rowWithText(calculate, original, e.column, text, tableInputs); row >= 0) {
                    const QStringList before = estimateRows();
                    ui.clearMessages();
                    recalculate();
                    judge(u"recalculated"_s, before);
                }
                const bool written = pressSound(calculate, false, [&] {
                    if (atDefaults) return userDefaults(original);
                    if (!input->enabled() || !input->visible() || !sound.contains(input)) return;
                    const ControlState& s = sound.value(input);
                    if (auto* b = dynamic_cast<forms::CheckBox*>(input)) b->setChecked(s.checked);
                    if (auto* l = dynamic_cast<forms::ComboBox*>(input)) l->userSelect(s.itemIndex);
                    if (e.field == calc::Field::Text) putText(*input, s.text);
                }, tableInputs);
                if (!written) faults << u"%1: a sound product is then refused: %2"_s.arg(what, ui.messageLines().join(u" / "_s));
            }
        }
        putTab(original);
    }
    EXPECT_GT(cases, 0);
    EXPECT_EQ(faults.mid(0, 60).join(u'\n').toStdString(), "") << faults.size() << " faults";
}

INSTANTIATE_TEST_SUITE_P(Calculators, ReadTexts, ::testing::Range(0, kParts));


namespace {

// A row's text put back into its tab: how a reopening in edit mode, with the limits on or off, and
// "Пересчитать" answer it.
struct RowCase {
    calc::ButtonName button;
    int column;
    const char* text;
};

}  // namespace

class RowTexts : public EditingTest {
public:
    // Two of the product on an empty estimate, the first holding the text in the column.
    void twoRows(const RowCase& c)
    {
        set::N41.in(w()).setChecked(false);
        menu(set::N12, true);
        emptyEstimate();
        ui.clearMessages();
        for (int i = 0; i < 2; ++i) {
            enterProductInputs(c.button.str());
            press(c.button);
        }
        ASSERT_EQ(messages(), "");
        grid().setCell(c.column, visibleRow(1), QString::fromUtf8(c.text));
    }
    // The messages of a reopening of the first row in edit mode and a press.
    std::string pressInEditMode(const RowCase& c, bool limitsOff)
    {
        twoRows(c);
        editModeOn();
        menu(set::N12, limitsOff);
        select(visibleRow(1));
        ui.clearMessages();
        press(c.button);
        set::N41.in(w()).setChecked(false);
        return messages();
    }
};

TEST_F(RowTexts, ARowsTextIsRefusedByItsFieldAndOnlyThatRowIsKept)
{
    const char* const whole = "В поле «%1» должно быть целое число, а записано «%2».";
    const char* const plain = "В поле «%1» должно быть число из цифр с одной десятичной запятой, а записано «%2».";
    const auto refusal = [](const char* form, const char* field, const char* text) {
        return "information: " + QString::fromUtf8(form).arg(QString::fromUtf8(field), QString::fromUtf8(text)).toStdString();
    };
    const std::string tee = "information: Угол A должен быть в диапазоне значений от 15 до 90 градусов.";
    const std::string teeOff = "information: Угол A должен быть не меньше 1 и меньше 180 градусов.";
    struct Expected {
        RowCase c;
        std::string on, off;
    };
    const Expected cases[] = {
        // Whole numbers: the quantity, the angles in whole degrees and a list of diameters.
        {{supports::sButton30, 56, "1,5"}, refusal(whole, "Количество, шт.", "1,5"), refusal(whole, "Количество, шт.", "1,5")},
        {{elbows::Button33, 55, "0,5"}, refusal(whole, "Угол отвода C (град.)", "0,5"), refusal(whole, "Угол отвода C (град.)", "0,5")},
        {{elbows::Button33, 55, "0,0001"}, refusal(whole, "Угол отвода C (град.)", "0,0001"), refusal(whole, "Угол отвода C (град.)", "0,0001")},
        {{elbows::sButton16, 55, "1,5"}, refusal(whole, "Угол отвода (a), град.", "1,5"), refusal(whole, "Угол отвода (a), град.", "1,5")},
        {{ducts::sButton17, 55, "1e-7"}, refusal(whole, "Диаметр воздуховода", "0,0000001"), refusal(whole, "Диаметр воздуховода", "0,0000001")},
        {{ducts::sButton17, 55, "0,0001"}, refusal(whole, "Диаметр воздуховода", "0,0001"), refusal(whole, "Диаметр воздуховода", "0,0001")},
        // A list of lengths a row put another form into, and a word in a size.
        {{chimneys::sButton67, 68, "1e2"}, refusal(plain, "L, мм", "1e2"), refusal(plain, "L, мм", "1e2")},
        {{ducts::Button1, 55, "abc"}, refusal(plain, "Введите А, мм", "abc"), refusal(plain, "Введите А, мм", "abc")},
        // The round tee's angle: each mode names its own range.
        {{tees::sButton24, 55, "0,5"}, tee, teeOff},
    };
    for (const Expected& e : cases) {
        const std::string what = e.c.button.str().toStdString() + " column " + std::to_string(e.c.column) + " " + e.c.text;
        EXPECT_EQ(pressInEditMode(e.c, false), e.on) << what;
        EXPECT_EQ(pressInEditMode(e.c, true), e.off) << what;
        // "Пересчитать" keeps that row as it was and names it; the other is priced again.
        twoRows(e.c);
        const QStringList before = estimateRows();
        ui.clearMessages();
        recalculate();
        const int first = visibleRow(1);
        EXPECT_EQ(messages(), "information: Не пересчитаны и оставлены как были строки:\\n1. "
                                  + grid().cell(estimate::col::Name, first).toStdString() + " — " + e.off.substr(13))
            << what;
        EXPECT_EQ(estimateRows(), before) << what;
    }
}

// Typed on the tab: a whole number past what is counted with is refused by the ceiling, as any number
// past it, also where the limits come first; a result too large names the size that causes it, not
// the quantity that would be priced with that size alone.
TEST_F(RowTexts, TypedNumbersAreRefusedByTheRuleOfTheirField)
{
    struct Case {
        calc::ButtonName button;
        editing::Inputs typed;
        bool limitsOff;
        const char* message;
    };
    const Case cases[] = {
        {plates::sButton72, {{plates::sEdit443, "99999999999"}}, false,
         "warning: Число в поле «А, мм» слишком велико для расчета: «99999999999»."},
        {plates::sButton73, {{plates::sEdit452, "99999999999"}}, false,
         "warning: Число в поле «D, мм» слишком велико для расчета: «99999999999»."},
        {plates::sButton70, {{plates::sEdit435, "0,00001"}, {plates::sEdit436, "10000000"}}, true,
         "warning: Изделие таких размеров не рассчитать: результат слишком велик (поле «D, мм»: «0,00001»). Проверьте размеры."},
    };
    for (const Case& c : cases) {
        emptyEstimate();
        enterProductInputs(c.button.str());
        menu(set::N12, c.limitsOff);
        for (const auto& [input, text] : c.typed) this->input(input, QString::fromUtf8(text));
        ui.clearMessages();
        press(c.button);
        EXPECT_EQ(messages(), c.message) << c.button.str().toStdString();
        EXPECT_EQ(grid().rowCount(), 2);
    }
    // With a sound size the same quantity is priced.
    emptyEstimate();
    enterProductInputs(u"sButton70"_s);
    inputs({{plates::sEdit435, "0,0001"}, {plates::sEdit436, "10000000"}});
    ui.clearMessages();
    press(plates::sButton70);
    EXPECT_EQ(grid().rowCount(), 3) << messages();
}
