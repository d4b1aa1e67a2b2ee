#include "admin/administration.h"
#include "app/shell.h"
#include "calc/editing/editing_fixture.h"

#include <gmock/gmock.h>
#include <iostream>

using namespace Qt::StringLiterals;

namespace col = estimate::col;

using Reopening = EditingTest;

namespace {

QString activePage(const app::MainWindow& w)
{
    const forms::TabSheet* page = w.pageControl(u"PageControl1"_s).activePage();
    return page ? page->name() : QString();
}

// The refusals of saved_size_refusals.expected, by "button input".
QMap<QString, QString> expectedRefusals()
{
    QMap<QString, QString> refusals;
    QFile file(QStringLiteral(STAVLO_EDITING_TESTS "/saved_size_refusals.expected"));
    if (!file.open(QIODevice::ReadOnly)) return refusals;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#')) continue;
        const qsizetype tab = line.indexOf(u'\t');
        refusals.insert(line.left(tab), line.mid(tab + 1));
    }
    return refusals;
}

}  // namespace

TEST_F(Reopening, OnlyAVisibleProductRowInEditModeChangesATab)
{
    price(inserts::sButton3, {{inserts::sEdit18, "250"}, {inserts::sComboBox11, "#1"}});  // a hidden flange row above
    price(flanges::sButton2, {{flanges::sEdit13, "200"}});
    price(flanges::sButton84, {{flanges::sEdit525, "300"}});
    grid().setCell(col::ProductType, visibleRow(3), QString());
    const int insert = visibleRow(1);
    ASSERT_EQ(grid().rowHeight(insert - 1), 0);

    // Outside edit mode a selection only moves the selected row.
    app::openPage(w(), u"TabSheet31"_s);
    select(visibleRow(2));
    EXPECT_EQ(w().selectedRow, visibleRow(2));
    EXPECT_EQ(activePage(w()), u"TabSheet31"_s);

    // Switched on, edit mode reopens the row selected.
    editModeOn();
    EXPECT_EQ(activePage(w()), u"TabSheet50"_s);
    app::openPage(w(), u"TabSheet31"_s);
    for (int row : {insert - 1, visibleRow(3), grid().rowCount() - 1}) {
        select(row);
        EXPECT_EQ(w().selectedRow, row);
        EXPECT_EQ(activePage(w()), u"TabSheet31"_s) << row;
    }
    // An accessory code shows the zinc switch and nothing more.
    grid().setCell(col::ProductType, visibleRow(3), u"99999"_s);
    select(visibleRow(2));
    set::CheckBox55.in(w()).setVisible(false);
    select(visibleRow(3));
    EXPECT_TRUE(set::CheckBox55.in(w()).visible());
    EXPECT_EQ(activePage(w()), u"TabSheet50"_s);

    select(insert);
    EXPECT_EQ(activePage(w()), u"TabSheet49"_s);
    EXPECT_EQ(inserts::sEdit18.in(w()).text(), u"250"_s);
}

TEST_F(Reopening, OlderRowsTakeTheDefaultsOfTheirMissingColumns)
{
    struct Case {
        const char* what;
        calc::ButtonName button;
        std::vector<int> emptied;
        std::vector<std::pair<AnyControl, const char*>> inputs;
        // control=state after the reopening: an edit's text, "#n" a list's position, "+"/"-" a box,
        // "on"/"off" whether it is enabled.
        std::vector<std::pair<AnyControl, const char*>> expected;
        std::vector<std::pair<int, const char*>> written = {};  // cells an older calculator wrote
    };
    const Case cases[] = {
        {"semi-rigid length in metres, no quantity", inserts::Button42, {64, 65}, {{inserts::LabeledEdit211, "1500"}, {inserts::sEdit357, "3"}},
         {{inserts::LabeledEdit211, "1500"}, {inserts::sEdit357, "1"}}},
        {"round flange without a width", flanges::sButton2, {66, 67}, {{flanges::sCheckBox9, "+"}, {flanges::sComboBox7, "#3"}, {flanges::sCheckBox55, "+"}, {flanges::sEdit596, "40"}},
         {{flanges::sCheckBox55, "-"}, {flanges::sEdit596, "25"}, {flanges::sEdit596, "off"}, {flanges::sComboBox7, "#3"}}},
        {"louvre grille without a spigot column", grilles::sButton5, {68}, {{grilles::sCheckBox48, "-"}},
         {{grilles::sCheckBox48, "+"}, {grilles::sEdit27, "on"}, {grilles::sComboBox48, "on"}, {grilles::sComboBox49, "off"}}},
        {"round grille without a connection", grilles::sButton14, {64}, {{grilles::sEdit92, "200"}, {grilles::sComboBox170, "#2"}}, {{grilles::sComboBox170, "#0"}}},
        {"end frame without length or connection", grilles::sButton15, {65, 66, 67}, {{grilles::sCheckBox4, "+"}, {grilles::sEdit189, "300"}, {grilles::sComboBox209, "#0"}},
         {{grilles::sCheckBox4, "-"}, {grilles::sEdit189, "7"}, {grilles::sComboBox209, "#1"}}},
        {"adjustable grille without spigot or connection", grilles::sButton43, {65, 66}, {{grilles::sEdit286, "50"}, {grilles::sComboBox217, "#0"}},
         {{grilles::sEdit286, "0"}, {grilles::sComboBox217, "#1"}}},
        {"rectangular cap with the old mesh ticked", ducts::Button5, {}, {{ducts::sComboBox250, "#3"}}, {{ducts::sComboBox250, "#1"}}, {{66, "-1"}}},
        {"rectangular cap with the old mesh unticked", ducts::Button5, {}, {{ducts::sComboBox250, "#2"}}, {{ducts::sComboBox250, "#0"}}, {{66, "0"}}},
        {"rectangular cap with another old mark keeps its option", ducts::Button5, {}, {{ducts::sComboBox250, "#2"}}, {{ducts::sComboBox250, "#3"}},
         {{66, "1"}}},
        {"rectangular cap without an option", ducts::Button5, {67}, {{ducts::sComboBox250, "#2"}}, {{ducts::sComboBox250, "#0"}}},
        {"rectangular duct without the stiffening column", ducts::Button1, {71}, {{ducts::LabeledEdit3, "2500"}, {ducts::sCheckBox12, "+"}}, {{ducts::sCheckBox12, "-"}}},
        {"round cross without its branch lengths", roundcrosses::sButton39, {63, 64, 65, 66, 79, 80}, {},
         {{roundcrosses::sCheckBox17, "-"}, {roundcrosses::sEdit259, "7"}, {roundcrosses::sEdit259, "off"}, {roundcrosses::sCheckBox18, "-"}, {roundcrosses::sEdit264, "7"}, {roundcrosses::sEdit264, "off"}}},
        {"round cross with a rectangular branch without H2", roundcrosses::sButton45, {62, 63, 78}, {},
         {{roundcrosses::sCheckBox33, "-"}, {roundcrosses::sEdit308, "7"}, {roundcrosses::sEdit308, "off"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyEstimate();
        set::N41.in(w()).setChecked(false);
        ui.clearMessages();
        for (const auto& [name, value] : c.inputs) input(name, QString::fromUtf8(value));
        price(c.button, {});
        c.button.in(w()).click();
        ASSERT_EQ(messages(), "");
        const int row = grid().rowCount() - 2;
        for (int column : c.emptied) grid().setCell(column, row, QString());
        for (const auto& [column, text] : c.written) grid().setCell(column, row, QString::fromUtf8(text));
        if (c.button.str() == inserts::Button42.str()) {
            ASSERT_EQ(cell(56, row), u"1,5"_s);
        }
        set::N41.in(w()).setChecked(true);
        scramble(*calculators->byButton(c.button.str()).snapshot);
        select(row);
        for (const auto& [name, state] : c.expected) {
            const QString s = QString::fromUtf8(state);
            forms::Control& control = name.in(w());
            if (s == u"on"_s || s == u"off"_s) {
                EXPECT_EQ(control.enabled(), s == u"on"_s) << name;
            } else if (auto* e = dynamic_cast<forms::Edit*>(&control)) {
                EXPECT_EQ(e->text(), s) << name;
            } else if (auto* l = dynamic_cast<forms::ComboBox*>(&control)) {
                EXPECT_EQ(u'#' + QString::number(l->itemIndex()), s) << name;
            } else if (auto* b = dynamic_cast<forms::CheckBox*>(&control)) {
                EXPECT_EQ(b->checked() ? u"+"_s : u"-"_s, s) << name;
            }
        }
    }
}

// A row reopened in edit mode is never replaced by what the tab holds of another. A list position that
// names no item (a word read before the tab changes, "99" found past the list as it is filled, in a list
// the row leaves disabled or chosen) and a tick that is neither set nor clear refuse the reopening whole:
// the tab keeps another row's inputs, and a press replaces nothing. The row clicked becomes the current
// one all the same, so that a click on another row reopens that one.
TEST_F(Reopening, ARowWhoseReopeningIsRefusedIsNeverOverwritten)
{
    const struct {
        const char* what;
        bool materialChosen;  // the first flange's material ticked, and "Сталь" chosen
        int column;
        const char* text;
        const char* told;
    } cases[] = {
        {"a word in a disabled list", false, 59, "abc", "information: В списке «Материал» нет позиции «abc»."},
        {"past a disabled list", false, 59, "99", "information: В списке «Материал» нет позиции «99»."},
        {"a word in a chosen list", true, 59, "abc", "information: В списке «Материал» нет позиции «abc»."},
        {"past a chosen list", true, 59, "99", "information: В списке «Материал» нет позиции «99»."},
        {"a tick neither set nor clear", false, 57, "x",
         "information: Флажок «Материал» может быть только отмечен или снят, а записано «x»."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        set::N41.in(w()).setChecked(false);
        emptyEstimate();
        inputs({{flanges::sCheckBox9, c.materialChosen ? "+" : "-"}, {flanges::sComboBox7, "#2"}});
        price(flanges::sButton2, {{flanges::sEdit13, "200"}});
        inputs({{flanges::sCheckBox9, "-"}});
        price(flanges::sButton2, {{flanges::sEdit13, "500"}});
        ASSERT_EQ(messages(), "");
        grid().setCell(c.column, visibleRow(1), QString::fromUtf8(c.text));
        const QStringList before = estimateRows();
        editModeOn();
        select(visibleRow(2));
        ui.clearMessages();
        // Picked as the view picks it.
        forms::runCommand(ui, [&] { grid().setRow(visibleRow(1)); });
        EXPECT_EQ(messages(), c.told);
        EXPECT_EQ(flanges::sButton2.in(w()).caption(), u"Редактировать"_s);
        EXPECT_EQ(grid().row(), visibleRow(1));
        EXPECT_EQ(w().selectedRow, visibleRow(1));
        // Clicked again, the refused row is tried again; a click that moves to another row and column at
        // once (here the right button's) is told once.
        ui.clearMessages();
        select(visibleRow(1));
        EXPECT_EQ(messages(), c.told);
        select(visibleRow(2));
        ui.clearMessages();
        forms::runCommand(ui, [&] { w().glavtabMouseDown(5, visibleRow(1)); });
        EXPECT_EQ(messages(), c.told);
        EXPECT_EQ(grid().col(), 5);
        select(visibleRow(2));
        forms::runCommand(ui, [&] { grid().setRow(visibleRow(1)); });
        ui.clearMessages();
        // The tab still shows the second row, Ф500: the press leaves the first alone.
        EXPECT_EQ(flanges::sEdit13.in(w()).text(), u"500"_s);
        EXPECT_FALSE(flanges::sCheckBox9.in(w()).checked());
        press(flanges::sButton2);
        EXPECT_EQ(messages(), "information: Строка 1 не заменена: она не открылась для редактирования, и вкладка "
                              "показывает не ее.");
        EXPECT_EQ(estimateRows(), before);
        // The second row clicked again is reopened and replaced.
        ui.clearMessages();
        forms::runCommand(ui, [&] { grid().setRow(visibleRow(2)); });
        input(flanges::sEdit13, u"400"_s);
        press(flanges::sButton2);
        EXPECT_EQ(messages(), "");
        EXPECT_EQ(cell(col::Size1, visibleRow(2)), u"Ф400"_s);
        EXPECT_EQ(estimateRows().value(0), before.value(0));
    }
}

// A press in edit mode replaces only the row its tab shows, reopened since that row was selected: edit mode
// switched on reopens the current row; a row moved since it was reopened is refused with a word on what to
// do; a row no tab can show is told when picked and never replaced.
TEST_F(Reopening, APressReplacesOnlyTheRowItsTabShows)
{
    for (const char* size : {"200", "300", "500"}) price(flanges::sButton2, {{flanges::sEdit13, size}});
    select(visibleRow(1));
    ASSERT_EQ(flanges::sEdit13.in(w()).text(), u"500"_s);
    QStringList before = estimateRows();
    editModeOn();
    EXPECT_EQ(flanges::sEdit13.in(w()).text(), u"200"_s);
    ui.clearMessages();
    press(flanges::sButton2);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(estimateRows(), before);

    // The second row reopened and deleted: the third takes its place, and the tab does not show it.
    select(visibleRow(2));
    w().menuItem(u"N1"_s).click();
    ASSERT_EQ(cell(col::Size1, w().selectedRow), u"Ф500"_s);
    before = estimateRows();
    ui.clearMessages();
    press(flanges::sButton2);
    EXPECT_EQ(messages(), "information: Строка 2 не заменена: вкладка показывает не ее. Щелкните строку, чтобы открыть "
                          "ее для редактирования.");
    EXPECT_EQ(estimateRows(), before);

    const struct {
        const char* code;
        const char* told;
    } cases[] = {
        {"", "information: Строка 1: нет кода изделия, строку нельзя открыть для редактирования."},
        {"77777", "information: Строка 1: для изделия с кодом 77777 нет вкладки, строку нельзя открыть для редактирования."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        select(visibleRow(2));
        grid().setCell(col::ProductType, visibleRow(1), QString::fromUtf8(c.code));
        before = estimateRows();
        ui.clearMessages();
        select(visibleRow(1));
        EXPECT_EQ(messages(), c.told);
        EXPECT_EQ(flanges::sEdit13.in(w()).text(), u"500"_s);
        ui.clearMessages();
        press(flanges::sButton2);
        EXPECT_EQ(messages(), "information: Строка 1 не заменена: она не открылась для редактирования, и вкладка "
                              "показывает не ее.");
        EXPECT_EQ(estimateRows(), before);
    }
}

// A click on the row the tab shows (its current cell or another cell of it) reopens nothing: what the
// user typed into the tab since stays, also after a press. A click on another row reopens that one.
TEST_F(Reopening, AClickOnTheRowTheTabShowsKeepsWhatWasTyped)
{
    for (const char* size : {"200", "300"}) price(flanges::sButton2, {{flanges::sEdit13, size}});
    select(visibleRow(1));
    editModeOn();
    ASSERT_EQ(flanges::sEdit13.in(w()).text(), u"200"_s);
    input(flanges::sEdit13, u"250"_s);
    select(visibleRow(1));
    EXPECT_EQ(flanges::sEdit13.in(w()).text(), u"250"_s);
    forms::runCommand(ui, [&] { w().glavtabMouseDown(5, visibleRow(1)); });
    EXPECT_EQ(flanges::sEdit13.in(w()).text(), u"250"_s);
    ui.clearMessages();
    press(flanges::sButton2);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Size1, visibleRow(1)), u"Ф250"_s);

    input(flanges::sEdit13, u"260"_s);
    select(visibleRow(1));
    EXPECT_EQ(flanges::sEdit13.in(w()).text(), u"260"_s);
    select(visibleRow(2));
    EXPECT_EQ(flanges::sEdit13.in(w()).text(), u"300"_s);
    select(visibleRow(1));
    EXPECT_EQ(flanges::sEdit13.in(w()).text(), u"250"_s);
}

// The row reopened and deleted, the last one or the only one: the empty row below takes its place, which
// no tab shows, and a press says so.
TEST_F(Reopening, APressAfterTheLastRowIsDeletedSaysWhy)
{
    for (const char* size : {"200", "300"}) price(flanges::sButton2, {{flanges::sEdit13, size}});
    editModeOn();
    for (const char* told : {"information: Строка 2 не заменена: она не открылась для редактирования, и вкладка "
                             "показывает не ее.",
                             "information: Строка 1 не заменена: она не открылась для редактирования, и вкладка "
                             "показывает не ее."}) {
        SCOPED_TRACE(told);
        select(grid().rowCount() - 2);
        w().menuItem(u"N1"_s).click();
        const QStringList before = estimateRows();
        ui.clearMessages();
        press(flanges::sButton2);
        EXPECT_EQ(messages(), told);
        EXPECT_EQ(estimateRows(), before);
    }
}

// The row reopened and deleted above a product with hidden part rows: a hidden row of that product takes
// its place, and a press names the product, the row the user sees there, which the tab does not show,
// whether that product is the last row or another follows it. A hidden row merely clicked is refused
// without a word.
TEST_F(Reopening, APressAfterARowIsDeletedAboveHiddenRowsNamesTheRowSeenInItsPlace)
{
    for (const bool rowAfter : {false, true}) {
        SCOPED_TRACE(rowAfter ? "a row after the product" : "the product last");
        menu(set::N41, false);
        emptyEstimate();
        for (const char* size : {"200", "300"}) price(flanges::sButton2, {{flanges::sEdit13, size}});
        price(inserts::sButton3, {{inserts::sEdit18, "250"}, {inserts::sComboBox11, "#1"}});  // a hidden flange row above
        if (rowAfter) price(flanges::sButton2, {{flanges::sEdit13, "400"}});
        editModeOn();
        select(visibleRow(2));
        w().menuItem(u"N1"_s).click();
        ASSERT_EQ(grid().rowHeight(w().selectedRow), 0);
        const QStringList before = estimateRows();
        ui.clearMessages();
        press(flanges::sButton2);
        EXPECT_EQ(messages(), "information: Строка 2 не заменена: вкладка показывает не ее. Щелкните строку, чтобы открыть "
                              "ее для редактирования.");
        EXPECT_EQ(estimateRows(), before);

        select(visibleRow(1));
        select(visibleRow(2) - 1);
        ui.clearMessages();
        press(flanges::sButton2);
        EXPECT_EQ(messages(), "");
        EXPECT_EQ(estimateRows(), before);
    }
}

// A row refused part way, by a zinc thickness past the dialog's list found only as the list is filled,
// leaves the page the user looked at.
TEST_F(Reopening, ARowRefusedPartWayLeavesThePageShown)
{
    for (int i = 0; i < 2; ++i) price(grilles::sButton5, {{grilles::sEdit25, "500"}, {grilles::sEdit26, "300"}});
    ASSERT_EQ(messages(), "");
    grid().setCell(65, visibleRow(2), u"99"_s);
    select(visibleRow(1));
    editModeOn();
    app::openPage(w(), u"TabSheet50"_s);
    ui.clearMessages();
    select(visibleRow(2));
    EXPECT_EQ(messages(), "information: В списке «Ввести толщину вручную для оцинковки» нет позиции «99».");
    EXPECT_EQ(activePage(w()), u"TabSheet50"_s);
}

// A row whose zinc thickness names no item of the dialog's list is refused and leaves the dialog as it was:
// a sound row at the manual thickness is priced again at it, and the manual switch keeps working.
TEST_F(Reopening, ARefusedZincRowLeavesTheManualThicknessAsItWas)
{
    auto& zinc = set::CheckBox55.in(w());
    auto& dialog = calc::zincDialog(calculators->workbench());
    const auto chooseManual = [&] {
        zinc.setChecked(false);
        zinc.setChecked(true);
        dialog.combo(u"ComboBox1"_s).userSelect(7);  // 0,8
        dialog.button(u"OKBtn"_s).click();
    };
    chooseManual();
    for (int i = 0; i < 2; ++i) price(grilles::sButton5, {{grilles::sEdit25, "500"}, {grilles::sEdit26, "300"}});
    ASSERT_EQ(messages(), "");
    ASSERT_EQ(cell(col::Thickness, visibleRow(1)), u"0,8"_s);
    grid().setCell(65, visibleRow(2), u"abc"_s);
    const QStringList before = estimateRows();
    select(visibleRow(1));
    editModeOn();
    ui.clearMessages();
    select(visibleRow(2));
    EXPECT_EQ(messages(), "information: В списке «Ввести толщину вручную для оцинковки» нет позиции «abc».");
    set::N41.in(w()).setChecked(false);
    ui.clearMessages();
    recalculate();
    EXPECT_EQ(estimateRows(), before);
    EXPECT_EQ(dialog.combo(u"ComboBox1"_s).itemIndex(), 7);
    chooseManual();
    EXPECT_TRUE(zinc.checked());
}

// The lists that their calculators would read as their first item, were they left at no item, refuse the
// row like any other: the press replaces nothing, where it once took the first item silently (the cap lost
// its hole).
TEST_F(Reopening, AListThatWouldBeReadAsItsFirstItemRefusesTheRow)
{
    const struct {
        calc::ButtonName button;
        calc::ListName list;
    } cases[] = {
        {ducts::Button5, ducts::sComboBox250},          {chimneys::sButton67, chimneys::sComboBox267},
        {grilles::sButton14, grilles::sComboBox170},    {grilles::sButton15, grilles::sComboBox209},
        {consumables::sButton83, consumables::sComboBox300}, {consumables::sButton83, consumables::sComboBox301},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list.str().toStdString());
        set::N41.in(w()).setChecked(false);
        emptyEstimate();
        for (int i = 0; i < 2; ++i) {
            enterProductInputs(c.button.str());
            press(c.button);
        }
        ASSERT_EQ(messages(), "");
        const auto& entries = calculators->byButton(c.button.str()).snapshot->entries;
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const calc::SnapshotEntry& e) { return QStringView(e.control) == c.list.str(); });
        ASSERT_NE(entry, entries.end());
        grid().setCell(entry->column, visibleRow(1), u"abc"_s);
        const QStringList before = estimateRows();
        editModeOn();
        ui.clearMessages();
        select(visibleRow(1));
        EXPECT_THAT(messages(), testing::HasSubstr("нет позиции «abc»."));
        ui.clearMessages();
        press(c.button);
        EXPECT_EQ(messages(), "information: Строка 1 не заменена: она не открылась для редактирования, и вкладка "
                              "показывает не ее.");
        EXPECT_EQ(estimateRows(), before);
        ui.clearMessages();
    }
}

TEST_F(Reopening, TheZincDialogOpensAgainAtTheUsersNextTick)
{
    // Priced with the manual thickness on: the restore leaves the box as it is, with no dialog.
    auto& zinc = set::CheckBox55.in(w());
    auto& dialog = calc::zincDialog(calculators->workbench());
    zinc.setChecked(true);
    dialog.button(u"OKBtn"_s).click();
    price(grilles::sButton14, {{grilles::sEdit92, "200"}});
    editModeOn();
    select(1);
    EXPECT_FALSE(dialog.visible());
    EXPECT_TRUE(zinc.checked());
    EXPECT_EQ(dialog.label(u"sLabel3"_s).tag(), 0);
    zinc.setChecked(false);
    zinc.setChecked(true);
    EXPECT_TRUE(dialog.visible());
}

TEST_F(Reopening, AReplacedRowIsReopenedAtOnceAndKeepsItsPlace)
{
    price(flanges::sButton2, {{flanges::sEdit13, "200"}});
    price(grilles::sButton14, {{grilles::sEdit92, "200"}});
    price(flanges::sButton2, {{flanges::sEdit13, "500"}});
    const std::string before = names();
    editModeOn();
    select(visibleRow(2));
    EXPECT_EQ(activePage(w()), u"TabSheet30"_s);
    input(grilles::sEdit92, u"315"_s);
    press(grilles::sButton14);
    EXPECT_EQ(names(), before);
    EXPECT_EQ(cell(55, visibleRow(2)), u"315"_s);
    EXPECT_EQ(w().selectedRow, visibleRow(2));
    EXPECT_EQ(grilles::sButton14.in(w()).caption(), u"Редактировать"_s);
}

// The row a press wrote in edit mode is the one its tab shows: the next press, with no click between,
// replaces it again, and the row beside it stays.
TEST_F(Reopening, ARowReplacedInEditModeIsReplacedAgainByTheNextPress)
{
    price(flanges::sButton2, {{flanges::sEdit13, "200"}});
    price(flanges::sButton2, {{flanges::sEdit13, "500"}});
    editModeOn();
    select(visibleRow(1));
    ASSERT_EQ(flanges::sEdit13.in(w()).text(), u"200"_s);
    for (const char* size : {"300", "400"}) {
        SCOPED_TRACE(size);
        input(flanges::sEdit13, QString::fromUtf8(size));
        ui.clearMessages();
        press(flanges::sButton2);
        EXPECT_EQ(messages(), "");
        EXPECT_EQ(cell(col::Size1, visibleRow(1)), u"Ф"_s + QString::fromUtf8(size));
        EXPECT_EQ(cell(col::Size1, visibleRow(2)), u"Ф500"_s);
        EXPECT_EQ(visibleRow(3), -1);
    }
}

TEST_F(Reopening, TheRowsOwnQuantityAndDiscountComeBackWhateverTheRecalculationFlagsSay)
{
    const auto administration = admin::installAdministration(w());
    price(flanges::sButton2, {{flanges::sEdit13, "200"}, {flanges::sEdit14, "2"}, {flanges::sEdit17, "5"}});
    grid().setCell(col::Quantity, 1, u"9"_s);
    w().window(u"TSendToBaseForm"_s).label(u"sLabel9"_s).setTag(1);
    auto& discounts = w().window(u"TAboutBox"_s);
    discounts.button(u"sButton1"_s).setTag(1);
    discounts.edit(u"sEdit1"_s).setText(u"20"_s);
    scramble(*calculators->byButton(flanges::sButton2.str()).snapshot);
    editModeOn();
    EXPECT_EQ(flanges::sEdit14.in(w()).text(), u"2"_s);
    EXPECT_EQ(flanges::sEdit17.in(w()).text(), u"5"_s);
}

TEST_F(Reopening, ARectangularFlangeLeavesTheZincThicknessAlone)
{
    price(flanges::sButton84, {{flanges::sEdit525, "300"}});
    auto& list = calc::zincDialog(calculators->workbench()).combo(u"ComboBox1"_s);
    list.setItemIndex(5);
    editModeOn();
    select(1);
    EXPECT_EQ(activePage(w()), u"sTabSheet74"_s);
    EXPECT_EQ(list.itemIndex(), 5);
    EXPECT_FALSE(set::CheckBox55.in(w()).checked());
}

// A saved size below zero cannot be typed; reopened and pressed with the limits on, it is refused with a
// message, as a typed press or the recalculation refuses it, and the row stands as it was. Each case's
// message is in saved_size_refusals.expected. A question (a standard length, a recommended height) is
// answered by keeping the saved size.
TEST_F(Reopening, ASavedSizeBelowZeroIsRefusedWhenPressedAgain)
{
    QMap<QString, QString> refusals = expectedRefusals();
    ASSERT_GT(refusals.size(), 100);
    QStringList given;
    int runs = 0;
    QStringList notPutBack;
    for (const calc::CalculatorDecl* decl : calculators->all()) {
        const QString button = QString::fromUtf16(decl->button);
        set::N41.in(w()).setChecked(false);
        emptyEstimate();
        enterProductInputs(button);
        ui.clearMessages();
        press(calc::ButtonName{decl->button});
        const int row = visibleRow(1);
        ASSERT_GT(row, 0) << button.toStdString() << messages();
        const QStringList priced = grid().rowCells(row);
        set::N41.in(w()).setChecked(true);
        for (const calc::SnapshotEntry& e : decl->snapshot->entries) {
            const QString name = QString::fromUtf16(e.control);
            if (e.field != calc::Field::Text || e.mark != calc::Mark::None
                || calculators->inputSign(name) == calc::Calculators::Sign::Any) {
                continue;
            }
            SCOPED_TRACE((button + u' ' + name).toStdString());
            // Each case starts from the row as priced.
            grid().setRowCells(visibleRow(1), priced);
            const int reopened = visibleRow(1);
            grid().setCell(e.column, reopened, u"-250"_s);
            const QStringList before = estimateRows();
            ui.clearMessages();
            select(reopened);
            const forms::Control& input = w().control(name);
            if (!input.enabled()) continue;
            const QString shown = input.kind() == forms::Kind::ComboBox ? w().combo(name).text() : w().edit(name).text();
            if (shown != u"-250"_s) {
                notPutBack << button + u' ' + name;
                continue;
            }
            // "Cancel" keeps the saved size where the box offers it, else "No".
            QStringList answers;
            for (int tries = 0; tries < 8; ++tries) {
                ui.clearAnswers();
                for (const QString& a : answers) ui.queue(a);
                try {
                    press(calc::ButtonName{decl->button});
                    break;
                } catch (const forms::ScriptFailure& f) {
                    if (f.text.startsWith(u"no answer queued"_s)) answers << u"cancel"_s;
                    else answers.last() = u"no"_s;
                }
            }
            ++runs;
            QStringList lines = ui.messageLines();
            while (!lines.isEmpty() && lines.first().startsWith(u"question:"_s)) {
                EXPECT_FALSE(lines.first().endsWith(u"-> yes"_s)) << lines.first().toStdString();
                lines.removeFirst();
            }
            // One refusal, in words, and the row as it was.
            if (lines.size() != 1) {
                ADD_FAILURE() << "no refusal: " << messages();
                continue;
            }
            const QString key = button + u' ' + name;
            given << key + u'\t' + lines.first();
            EXPECT_TRUE(refusals.contains(key)) << "a case saved_size_refusals.expected lacks: " << messages();
            EXPECT_EQ(lines.first(), refusals.take(key));
            EXPECT_EQ(estimateRows(), before) << messages();
        }
    }
    EXPECT_GT(runs, 100) << runs;
    EXPECT_EQ(refusals.keys(), QStringList()) << "cases of saved_size_refusals.expected that did not run";
    // Where the messages changed on purpose, the list as the program gives them now replaces the file's.
    if (HasFailure()) std::cout << "The refusals as given now:\n" << given.join(u'\n').toStdString() << '\n';
    // The goods line shows the catalogue's price, not the price the row was written with.
    EXPECT_EQ(notPutBack, QStringList{u"sButton87 sEdit534"_s});
}

// Inputs whose keys let no "-" through, and sizes and lengths from a list, that an older or damaged row
// put back: pressed again in edit mode, with the limits on or off, each is refused by name and the row
// stands as it was. (A size the tab works out is worked out again instead: put_back_test.cpp.)
TEST_F(Reopening, ALengthOrPriceNoKeyOrListGivesIsRefusedWhenPressedAgain)
{
    const struct {
        calc::ButtonName button;
        AnyControl control;
        const char* saved;
        const char* message;
        bool limitsOff = false;
    } cases[] = {
        {consumables::sButton83, consumables::sEdit515, "-1",
         "information: Число в поле «Стоимость, руб.» не может быть отрицательным, а записано «-1»."},
        {inserts::Button42, inserts::LabeledEdit211, "-250",
         "information: Размер в поле «Длина, мм» должен быть больше нуля, а записано «-250»."},
        {chimneys::sButton69, chimneys::sComboBox273, "-250",
         "information: Размер в поле «L, мм» должен быть больше нуля, а записано «-250»."},
        // The outer pipe is 50 mm shorter than the inner one.
        {chimneys::sButton67, chimneys::sComboBox266, "45",
         "information: Размер в поле «L, мм» должен быть больше 50, а записано «45»."},
        // A length is a whole size: past what is counted with, it is refused by the ceiling.
        {chimneys::sButton67, chimneys::sComboBox266, "-2147483648",
         "warning: Число в поле «L, мм» слишком велико для расчета: «-2147483648»."},
        // A length the list lets a user type in digits, and a size the list only offers.
        {ducts::sButton17, ducts::sComboBox104, "-250",
         "information: Размер в поле «Длина, мм» должен быть больше нуля, а записано «-250»."},
        {ducts::sButton17, ducts::sComboBox104, "0",
         "information: Размер в поле «Длина, мм» должен быть больше нуля, а записано «0».", true},
        {tees::Button29, tees::sComboBox152, "-1",
         "information: Размер в поле «Выберите D2, мм» должен быть больше нуля, а записано «-1».", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control.str().toStdString() + '=' + c.saved + (c.limitsOff ? " N12" : ""));
        set::N12.in(w()).setChecked(false);
        set::N41.in(w()).setChecked(false);
        emptyEstimate();
        enterProductInputs(c.button.str());
        ui.clearMessages();
        press(c.button);
        ASSERT_EQ(messages(), "");
        const calc::Snapshot& snapshot = *calculators->byButton(c.button.str()).snapshot;
        const auto entry = std::find_if(snapshot.entries.begin(), snapshot.entries.end(), [&](const calc::SnapshotEntry& e) {
            return e.field == calc::Field::Text && std::u16string_view(e.control) == c.control.str().toStdU16String();
        });
        ASSERT_NE(entry, snapshot.entries.end());
        grid().setCell(entry->column, visibleRow(1), QString::fromUtf8(c.saved));
        const QStringList before = estimateRows();
        set::N41.in(w()).setChecked(true);
        set::N12.in(w()).setChecked(c.limitsOff);
        w().runCommand([&] { select(visibleRow(1)); });
        press(c.button);
        EXPECT_EQ(messages(), c.message);
        EXPECT_EQ(estimateRows(), before);
    }
}
