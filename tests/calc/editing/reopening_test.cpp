#include "admin/administration.h"
#include "app/shell.h"
#include "calc/editing/editing_fixture.h"

using namespace Qt::StringLiterals;

namespace col = estimate::col;

using Reopening = EditingTest;

namespace {

QString activePage(const app::MainWindow& w)
{
    const forms::TabSheet* page = w.pageControl(u"PageControl1"_s).activePage();
    return page ? page->name() : QString();
}

}  // namespace

TEST_F(Reopening, OnlyAVisibleProductRowInEditModeChangesATab)
{
    price("sButton3", {{"sEdit18", "250"}, {"sComboBox11", "#1"}});  // a hidden flange row above
    price("sButton2", {{"sEdit13", "200"}});
    price("sButton84", {{"sEdit525", "300"}});
    grid().setCell(col::ProductType, visibleRow(3), QString());
    const int insert = visibleRow(1);
    ASSERT_EQ(grid().rowHeight(insert - 1), 0);

    // Outside edit mode a selection only moves the selected row.
    app::openPage(w(), u"TabSheet31"_s);
    select(visibleRow(2));
    EXPECT_EQ(w().selectedRow, visibleRow(2));
    EXPECT_EQ(activePage(w()), u"TabSheet31"_s);

    editModeOn();
    for (int row : {insert - 1, visibleRow(3), grid().rowCount() - 1}) {
        select(row);
        EXPECT_EQ(w().selectedRow, row);
        EXPECT_EQ(activePage(w()), u"TabSheet31"_s) << row;
    }
    // An accessory code shows the zinc switch and nothing more.
    grid().setCell(col::ProductType, visibleRow(3), u"99999"_s);
    select(visibleRow(2));
    w().check(u"CheckBox55"_s).setVisible(false);
    select(visibleRow(3));
    EXPECT_TRUE(w().check(u"CheckBox55"_s).visible());
    EXPECT_EQ(activePage(w()), u"TabSheet50"_s);

    select(insert);
    EXPECT_EQ(activePage(w()), u"TabSheet49"_s);
    EXPECT_EQ(w().edit(u"sEdit18"_s).text(), u"250"_s);
}

TEST_F(Reopening, OlderRowsTakeTheDefaultsOfTheirMissingColumns)
{
    struct Case {
        const char* what;
        const char* button;
        std::vector<int> emptied;
        std::vector<std::pair<const char*, const char*>> inputs;
        // control=state after the reopening: an edit's text, "#n" a list's position, "+"/"-" a box,
        // "on"/"off" whether it is enabled.
        std::vector<std::pair<const char*, const char*>> expected;
        std::vector<std::pair<int, const char*>> written = {};  // cells an older calculator wrote
    };
    const Case cases[] = {
        {"semi-rigid length in metres, no quantity", "Button42", {64, 65}, {{"LabeledEdit211", "1500"}, {"sEdit357", "3"}},
         {{"LabeledEdit211", "1500"}, {"sEdit357", "1"}}},
        {"round flange without a width", "sButton2", {66, 67}, {{"sCheckBox9", "+"}, {"sComboBox7", "#3"}, {"sCheckBox55", "+"}, {"sEdit596", "40"}},
         {{"sCheckBox55", "-"}, {"sEdit596", "25"}, {"sEdit596", "off"}, {"sComboBox7", "#3"}}},
        {"louvre grille without a spigot column", "sButton5", {68}, {{"sCheckBox48", "-"}},
         {{"sCheckBox48", "+"}, {"sEdit27", "on"}, {"sComboBox48", "on"}, {"sComboBox49", "off"}}},
        {"round grille without a connection", "sButton14", {64}, {{"sEdit92", "200"}, {"sComboBox170", "#2"}}, {{"sComboBox170", "#0"}}},
        {"end frame without length or connection", "sButton15", {65, 66, 67}, {{"sCheckBox4", "+"}, {"sEdit189", "300"}, {"sComboBox209", "#0"}},
         {{"sCheckBox4", "-"}, {"sEdit189", "7"}, {"sComboBox209", "#1"}}},
        {"adjustable grille without spigot or connection", "sButton43", {65, 66}, {{"sEdit286", "50"}, {"sComboBox217", "#0"}},
         {{"sEdit286", "0"}, {"sComboBox217", "#1"}}},
        {"rectangular cap with the old mesh ticked", "Button5", {}, {{"sComboBox250", "#3"}}, {{"sComboBox250", "#1"}}, {{66, "-1"}}},
        {"rectangular cap with the old mesh unticked", "Button5", {}, {{"sComboBox250", "#2"}}, {{"sComboBox250", "#0"}}, {{66, "0"}}},
        {"rectangular cap with another old mark keeps its option", "Button5", {}, {{"sComboBox250", "#2"}}, {{"sComboBox250", "#3"}},
         {{66, "1"}}},
        {"rectangular cap without an option", "Button5", {67}, {{"sComboBox250", "#2"}}, {{"sComboBox250", "#0"}}},
        {"rectangular duct without the stiffening column", "Button1", {71}, {{"LabeledEdit3", "2500"}, {"sCheckBox12", "+"}}, {{"sCheckBox12", "-"}}},
        {"round cross without its branch lengths", "sButton39", {63, 64, 65, 66, 79, 80}, {},
         {{"sCheckBox17", "-"}, {"sEdit259", "7"}, {"sEdit259", "off"}, {"sCheckBox18", "-"}, {"sEdit264", "7"}, {"sEdit264", "off"}}},
        {"round cross with a rectangular branch without H2", "sButton45", {62, 63, 78}, {},
         {{"sCheckBox33", "-"}, {"sEdit308", "7"}, {"sEdit308", "off"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyEstimate();
        w().menuItem(u"N41"_s).setChecked(false);
        ui.clearMessages();
        for (const auto& [name, value] : c.inputs) input(QString::fromUtf8(name), QString::fromUtf8(value));
        price(c.button, {});
        w().button(QString::fromUtf8(c.button)).click();
        ASSERT_EQ(messages(), "");
        const int row = grid().rowCount() - 2;
        for (int column : c.emptied) grid().setCell(column, row, QString());
        for (const auto& [column, text] : c.written) grid().setCell(column, row, QString::fromUtf8(text));
        if (QByteArray(c.button) == "Button42") {
            ASSERT_EQ(cell(56, row), u"1,5"_s);
        }
        w().menuItem(u"N41"_s).setChecked(true);
        scramble(*calculators->byButton(QString::fromUtf8(c.button)).snapshot);
        select(row);
        for (const auto& [name, state] : c.expected) {
            const QString n = QString::fromUtf8(name);
            const QString s = QString::fromUtf8(state);
            forms::Control& control = w().control(n);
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

TEST_F(Reopening, AnUnreadableCellIsNamedAndTheTabStaysAsItWas)
{
    price("sButton2", {{"sEdit13", "200"}});
    price("sButton2", {{"sEdit13", "300"}, {"sEdit14", "4"}});
    grid().setCell(59, 2, u"abc"_s);
    app::openPage(w(), u"TabSheet31"_s);
    editModeOn();
    ui.clearMessages();
    select(2);
    EXPECT_EQ(messages(), "information: Строка 2: в столбце 59 записано «abc» вместо числа, строку нельзя восстановить.");
    EXPECT_EQ(activePage(w()), u"TabSheet31"_s);
    EXPECT_EQ(w().edit(u"sEdit14"_s).text(), u"4"_s);
}

TEST_F(Reopening, TheZincDialogOpensAgainAtTheUsersNextTick)
{
    // Priced with the manual thickness on: the restore leaves the box as it is, with no dialog.
    auto& zinc = w().check(u"CheckBox55"_s);
    auto& dialog = calc::zincDialog(calculators->workbench());
    zinc.setChecked(true);
    dialog.button(u"OKBtn"_s).click();
    price("sButton14", {{"sEdit92", "200"}});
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
    price("sButton2", {{"sEdit13", "200"}});
    price("sButton14", {{"sEdit92", "200"}});
    price("sButton2", {{"sEdit13", "500"}});
    const std::string before = names();
    editModeOn();
    select(visibleRow(2));
    EXPECT_EQ(activePage(w()), u"TabSheet30"_s);
    input(u"sEdit92"_s, u"315"_s);
    press("sButton14");
    EXPECT_EQ(names(), before);
    EXPECT_EQ(cell(55, visibleRow(2)), u"315"_s);
    EXPECT_EQ(w().selectedRow, visibleRow(2));
    EXPECT_EQ(w().button(u"sButton14"_s).caption(), u"Редактировать"_s);
}

TEST_F(Reopening, TheRowsOwnQuantityAndDiscountComeBackWhateverTheRecalculationFlagsSay)
{
    const auto administration = admin::installAdministration(w());
    price("sButton2", {{"sEdit13", "200"}, {"sEdit14", "2"}, {"sEdit17", "5"}});
    grid().setCell(col::Quantity, 1, u"9"_s);
    w().window(u"TSendToBaseForm"_s).label(u"sLabel9"_s).setTag(1);
    auto& discounts = w().window(u"TAboutBox"_s);
    discounts.button(u"sButton1"_s).setTag(1);
    discounts.edit(u"sEdit1"_s).setText(u"20"_s);
    editModeOn();
    scramble(*calculators->byButton(u"sButton2"_s).snapshot);
    select(1);
    EXPECT_EQ(w().edit(u"sEdit14"_s).text(), u"2"_s);
    EXPECT_EQ(w().edit(u"sEdit17"_s).text(), u"5"_s);
}

TEST_F(Reopening, ARectangularFlangeLeavesTheZincThicknessAlone)
{
    price("sButton84", {{"sEdit525", "300"}});
    auto& list = calc::zincDialog(calculators->workbench()).combo(u"ComboBox1"_s);
    list.setItemIndex(5);
    editModeOn();
    select(1);
    EXPECT_EQ(activePage(w()), u"sTabSheet74"_s);
    EXPECT_EQ(list.itemIndex(), 5);
    EXPECT_FALSE(w().check(u"CheckBox55"_s).checked());
}
