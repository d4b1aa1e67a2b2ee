// What a row put back into its tab leaves there: the inputs the user sees keep the row, those out of
// the user's reach (hidden inputs, sizes the tab works out) serve the row's own press and then hold
// what the tab itself would; a size the tab works out is worked out from the row's own inputs.
#include "calc/editing/editing_fixture.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

// How the row goes back into its tab.
enum class Way {
    Recalculation,   // "Пересчитать"
    EditAndPress,    // reopened in edit mode and pressed
    EditAndLeave,    // reopened in edit mode, then edit mode switched off without a press
};

class PutBack : public EditingTest {
public:
    // Prices the product with its table inputs on an empty estimate, outside edit mode.
    void priceFresh(calc::ButtonName button)
    {
        set::N41.in(w()).setChecked(false);
        menu(set::N12, false);
        emptyEstimate();
        enterProductInputs(button.str());
        ui.clearMessages();
        press(button);
        ASSERT_EQ(messages(), "");
        ASSERT_EQ(visibleRow(2), -1);
        ASSERT_GT(visibleRow(1), 0);
    }
    // Puts the row back into its tab that way.
    void putBack(Way way, calc::ButtonName button, int row)
    {
        switch (way) {
        case Way::Recalculation: recalculate(); break;
        case Way::EditAndPress:
            editModeOn();
            select(row);
            ui.clearMessages();
            press(button);
            set::N41.in(w()).setChecked(false);
            break;
        case Way::EditAndLeave:
            editModeOn();
            select(row);
            set::N41.in(w()).setChecked(false);
            break;
        }
    }
    // Whether a message names a control rather than a caption ("В поле «ComboBox34» ...").
    static bool namesAControl(const std::string& messages)
    {
        static const QRegularExpression control(u"«[A-Za-z]+[0-9]+»"_s);
        return control.match(QString::fromStdString(messages)).hasMatch();
    }
};

// A hidden input holding a text no user typed refuses the row's own press (by its caption, never by
// the control's name), and neither a later press of a sound product of the same tab nor the tab after
// the recalculation keeps it: the hidden amount of the free-form line and the round hood's hidden list of
// older diameters. The round insert's hidden nipple material at no item is refused before any input
// changes, by the recalculation and the reopening alike: the list always shows an item.
TEST_F(PutBack, NothingARowPutsBackOutOfTheUsersReachOutlivesIt)
{
    const struct {
        calc::ButtonName button;
        int column;
        const char* saved;
        const char* refusal;         // what the row's own press says, in part
        calc::EditName shown;        // an input the user sees, which keeps the row
        const char* shownText;
        // Where the row is refused before its press: its refusal, and the input as it was.
        const char* refusedWhole = nullptr;
        const char* refusedShown = nullptr;
    } cases[] = {
        {consumables::sButton83, 60, "abc", "«Колич. шинки, мм»", consumables::sEdit510, "300x200"},
        {consumables::sButton83, 67, "-1", "«ФОТ, руб. 1 шт.»", consumables::sEdit510, "300x200"},
        {hoods::Button27, 55, "abc", "«Введите D, мм»", hoods::sEdit360, "315"},
        {hoods::Button27, 55, "0", "«Введите D, мм»", hoods::sEdit360, "315"},
        {inserts::sButton3, 60, "-1", nullptr, inserts::sEdit18, nullptr, "В списке «Материал ниппеля» нет позиции «-1».", "7"},
    };
    for (const auto& c : cases) {
        for (const Way way : {Way::Recalculation, Way::EditAndPress, Way::EditAndLeave}) {
            SCOPED_TRACE(c.button.str().toStdString() + ' ' + std::to_string(c.column) + '=' + c.saved + " way "
                         + std::to_string(static_cast<int>(way)));
            priceFresh(c.button);
            const int row = visibleRow(1);
            grid().setCell(c.column, row, QString::fromUtf8(c.saved));
            const QStringList before = estimateRows();
            c.shown.in(w()).setText(u"7"_s);
            ui.clearMessages();
            putBack(way, c.button, row);
            // The row refuses only itself, by what the user can read.
            EXPECT_EQ(estimateRows(), before);
            const bool whole = c.refusedWhole != nullptr;
            // A row refused whole in edit mode was told when picked (the press keeps it in any case).
            if (whole ? way == Way::Recalculation : way != Way::EditAndLeave) {
                EXPECT_THAT(messages(), testing::HasSubstr(whole ? c.refusedWhole : c.refusal));
            }
            EXPECT_FALSE(namesAControl(messages())) << messages();
            EXPECT_EQ(c.shown.in(w()).text().toStdString(), whole ? c.refusedShown : c.shownText);

            // A sound product of the same tab is priced.
            enterProductInputs(c.button.str());
            ui.clearMessages();
            press(c.button);
            EXPECT_EQ(messages(), "");
            EXPECT_GT(visibleRow(2), 0);
        }
    }
}

// A size the tab works out (a chimney pipe's H, the length less 50 mm; the insulated pipe's outer D) is
// worked out again from the row's own inputs when the row is put back: the row rebuilt by
// "Пересчитать" or by a press in edit mode states the figures it was priced at, whatever the row held.
TEST_F(PutBack, ARowStatesWhatItPriced)
{
    const struct {
        calc::ButtonName button;
        int column;
        const char* saved;
    } cases[] = {
        {chimneys::sButton69, 63, "10000000"},
        {chimneys::sButton69, 63, "1E-7"},
        {chimneys::sButton69, 63, "abc"},
        {chimneys::sButton67, 63, "1E-7"},
        {chimneys::sButton67, 63, "10000000"},
        {chimneys::sButton67, 62, "1000"},
        {chimneys::sButton67, 62, "0"},
        {chimneys::sButton67, 62, ""},
    };
    for (const auto& c : cases) {
        for (const Way way : {Way::Recalculation, Way::EditAndPress}) {
            SCOPED_TRACE(c.button.str().toStdString() + ' ' + std::to_string(c.column) + '=' + c.saved + " way "
                         + std::to_string(static_cast<int>(way)));
            priceFresh(c.button);
            const QStringList priced = estimateRows();
            grid().setCell(c.column, visibleRow(1), QString::fromUtf8(c.saved));
            ui.clearMessages();
            if (way == Way::Recalculation) {
                recalculate();
            } else {
                editModeOn();
                select(visibleRow(1));
                ui.clearMessages();
                press(c.button);
            }
            EXPECT_EQ(messages(), "");
            // The text (column 12: "L=1000 H=950"), the price and the snapshot are those first priced.
            EXPECT_EQ(estimateRows(), priced);
        }
    }
}

// Every input a press judges is named in its messages by what its tab shows: its caption, the caption
// beside it, or the name its tab declares; never by the control's own name.
TEST_F(PutBack, EveryJudgedInputIsNamedByWhatItsTabShows)
{
    QStringList byControl;
    for (const calc::CalculatorDecl* decl : calculators->all()) {
        for (const auto& j : calculators->judgedInputs(*decl)) {
            const QString name = calculators->fieldName(j.input());
            if (name == j.input().name() || name.trimmed().isEmpty()) byControl << QString::fromUtf16(decl->button) + u' ' + j.input().name();
        }
    }
    EXPECT_EQ(byControl, QStringList());
}

// Every control a row puts back (its snapshot's, and a fitting's zinc switch and list) is named in the
// row's refusal as every message names it, and never by the control's own name.
TEST_F(PutBack, EveryControlARowPutsBackIsNamedByWhatTheUserSees)
{
    QStringList byControl;
    for (const calc::RestoreDecl* r : calculators->restores()) {
        if (r->putBack) continue;
        const calc::Snapshot& s = *r->calculator->snapshot;
        std::vector<const forms::Control*> controls;
        for (const calc::SnapshotEntry& e : s.entries) controls.push_back(&w().control(QString::fromUtf16(e.control)));
        if (s.zinc.list != calc::ZincList::None) {
            controls.push_back(&set::manualZincThickness.in(w()));
            controls.push_back(&calc::zincList(calculators->workbench(), s.zinc.list));
        }
        for (const forms::Control* c : controls) {
            const QString name = calculators->fieldName(*c);
            if (name == c->name() || name.trimmed().isEmpty()) byControl << QString::fromUtf16(r->calculator->button) + u' ' + c->name();
        }
    }
    byControl.removeDuplicates();
    EXPECT_EQ(byControl, QStringList());
}

// What a row leaves that the user cannot mend goes back once the row's press has run, however it runs:
// a disabled input left empty (the round elbow's R with its switch off), a disabled list or a list left
// at no item (the insulated pipe's outer material, the round transition's type). The tab then holds
// what it held before the row and prices as it did.
TEST_F(PutBack, WhatTheUserCannotMendGoesBackAfterTheRowsPress)
{
    const struct {
        calc::ButtonName button;
        std::vector<std::pair<int, const char*>> cells;
        AnyControl input;
    } cases[] = {
        {elbows::sButton16, {{58, "0"}, {57, ""}}, elbows::sEdit121},
        {chimneys::sButton67, {{64, "-1"}}, chimneys::sComboBox265},
        {chimneys::sButton67, {{64, "10000000"}}, chimneys::sComboBox265},
        {transitions::Button10, {{63, "-1"}}, transitions::sComboBox72},
    };
    const auto stateOf = [this](AnyControl name) {
        forms::Control& c = w().control(name.str());
        if (auto* l = dynamic_cast<forms::ComboBox*>(&c)) return u'#' + QString::number(l->itemIndex());
        return static_cast<forms::Edit&>(c).text();
    };
    for (const auto& c : cases) {
        for (const Way way : {Way::Recalculation, Way::EditAndPress, Way::EditAndLeave}) {
            SCOPED_TRACE(c.button.str().toStdString() + ' ' + std::to_string(c.cells.front().first) + '='
                         + c.cells.front().second + " way " + std::to_string(static_cast<int>(way)));
            priceFresh(c.button);
            const int row = visibleRow(1);
            for (const auto& [column, text] : c.cells) grid().setCell(column, row, QString::fromUtf8(text));
            const QString held = stateOf(c.input);
            putBack(way, c.button, row);
            EXPECT_EQ(stateOf(c.input), held);
            ui.clearMessages();
            press(c.button);
            EXPECT_EQ(messages(), "");
        }
    }
}

// A hidden input whose handler refuses to take back what the tab held is told by the row's number, so that
// the next press is not priced unseen from what the row left there.
TEST_F(PutBack, AnInputThatRefusesToGoBackIsTold)
{
    priceFresh(consumables::sButton83);
    const int row = visibleRow(1);
    const calc::CalculatorDecl& decl = calculators->byButton(consumables::sButton83.str());
    const auto hidden = std::find_if(decl.snapshot->entries.begin(), decl.snapshot->entries.end(),
                                     [&](const calc::SnapshotEntry& e) { return e.column == 60; });
    ASSERT_NE(hidden, decl.snapshot->entries.end());
    auto& amount = w().edit(QString::fromUtf16(hidden->control));
    ASSERT_FALSE(amount.visible());
    grid().setCell(60, row, u"123"_s);
    editModeOn();
    ASSERT_EQ(amount.text(), u"123"_s);
    amount.onChange = [] { throw forms::Refusal{u"Поле занято."_s}; };
    ui.clearMessages();
    // The row's hidden inputs serve every press of it while the tab shows it, and go back when edit mode ends.
    press(consumables::sButton83);
    EXPECT_EQ(messages(), "");
    set::N41.in(w()).click();
    amount.onChange = nullptr;
    EXPECT_THAT(messages(), testing::HasSubstr("warning: Строка 1: не все поля вкладки вернулись к тому, что в них было до "
                                               "нее; проверьте их перед следующим расчетом.\\nПоле занято."));
}
