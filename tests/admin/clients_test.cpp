#include "admin_fixture.h"

#include "util/error.h"

using namespace Qt::StringLiterals;

namespace {

class ClientsTest : public AdminTest {
public:
    void SetUp() override
    {
        AdminTest::SetUp();
        dbs->exec(db::Base::ViDuvo,
                  u"INSERT INTO stClient (id, stName, SkidkaVozd, SkidkaFason) VALUES"
                  " (20, 'Вентмонтаж', 10, -5), (21, 'Альфа', 2.5, NULL), (22, 'Климат', 0, 3)"_s);
    }
};

TEST_F(ClientsTest, TheClientsPageListsAllButTheReservedRowsByName)
{
    choose("R1");
    EXPECT_EQ(activePage(), u"sTabSheet84"_s);
    auto& clients = grid("GridComp");
    EXPECT_EQ(column(clients, "stName"), (QStringList{u"Альфа"_s, u"Вентмонтаж"_s, u"Климат"_s}));
    EXPECT_EQ(clients.column(1).title, u"Наименование клиента"_s);
    EXPECT_EQ(clients.column(7).title, u"Скидка на воздух., %"_s);
    for (int hidden : {0, 2, 3, 9, 10}) EXPECT_FALSE(clients.column(hidden).visible) << hidden;
    // The reserved rows exist, so that a new client never takes their ids.
    EXPECT_EQ(sql("ViDuvo", u"SELECT id FROM stClient WHERE id IN (1, 2, 3, 14) ORDER BY id"_s),
              (QStringList{u"1"_s, u"2"_s, u"3"_s, u"14"_s}));
}

TEST_F(ClientsTest, ClientsAreEditedInsertedAndDeletedInTheGrid)
{
    choose("R1");
    auto& clients = grid("GridComp");
    const int air = clients.fieldIndex(u"SkidkaVozd"_s);
    act([&] { clients.editCell(0, air, u"-7,5"_s); });
    click("DBNavigatorCompPost");
    EXPECT_EQ(sql("ViDuvo", u"SELECT SkidkaVozd FROM stClient WHERE id = ?"_s, {21}), QStringList{u"-7,5"_s});

    click("DBNavigatorCompInsert");
    const int row = clients.currentRow();
    act([&] { clients.editCell(row, clients.fieldIndex(u"stName"_s), u"Новый клиент"_s); });
    act([&] { clients.editCell(row, clients.fieldIndex(u"SkidkaFason"_s), u"4"_s); });
    act([&] { clients.setCurrentRow(row == 0 ? 1 : 0); });
    const QStringList added = sql("ViDuvo", u"SELECT id, SkidkaFason FROM stClient WHERE stName = ?"_s, {u"Новый клиент"_s});
    ASSERT_EQ(added.size(), 1);
    EXPECT_GT(added.first().section(u'\t', 0, 0).toInt(), 14);
    EXPECT_TRUE(added.first().endsWith(u"\t4"_s));

    act([&] { clients.setCurrentRow(rowOf(clients, "stName", u"Климат"_s)); });
    click("DBNavigatorCompDelete");
    EXPECT_TRUE(sql("ViDuvo", u"SELECT id FROM stClient WHERE stName = ?"_s, {u"Климат"_s}).isEmpty());
    EXPECT_EQ(clients.rowCount(), 3);
    EXPECT_TRUE(ui.messageLines().isEmpty()) << messages();
}

// A control character typed or pasted into a client's name is dropped before it is written, alike on
// SQLite and on a server (which refuses a NUL), and the grid shows the name as stored; a discount of
// control characters only is no discount, as an empty one is.
TEST_F(ClientsTest, ControlCharactersAreDroppedFromANameWritten)
{
    choose("R1");
    auto& clients = grid("GridComp");
    const int row = rowOf(clients, "stName", u"Альфа"_s);
    act([&] { clients.editCell(row, clients.fieldIndex(u"stName"_s), u"До\0После\u0001"_s); });
    act([&] { clients.editCell(row, clients.fieldIndex(u"SkidkaVozd"_s), u"\u0001"_s); });
    click("DBNavigatorCompPost");
    EXPECT_TRUE(ui.messageLines().isEmpty()) << messages();
    EXPECT_EQ(sql("ViDuvo", u"SELECT stName, length(stName), CASE WHEN SkidkaVozd IS NULL THEN 1 ELSE 0 END FROM stClient WHERE id = ?"_s, {21}),
              QStringList{u"ДоПосле\t7\t1"_s});
    EXPECT_EQ(clients.value(row, clients.fieldIndex(u"stName"_s)).toString(), u"ДоПосле"_s);
}

// A name longer than its column is refused alike on SQLite and on a server: one message, and the
// grid shows the clients as they are stored.
TEST_F(ClientsTest, ANameTooLongIsRefusedAndTheGridStaysAsStored)
{
    choose("R1");
    auto& clients = grid("GridComp");
    const int rows = clients.rowCount();
    click("DBNavigatorCompInsert");
    const int row = clients.currentRow();
    act([&] { clients.editCell(row, clients.fieldIndex(u"stName"_s), QString(256, u'я')); });
    act([&] { clients.setCurrentRow(row == 0 ? 1 : 0); });
    EXPECT_EQ(ui.messageLines(), QStringList{u"error: Текст в поле «Наименование клиента» длиннее 255 знаков: сократите его."_s});
    EXPECT_EQ(clients.rowCount(), rows);
    EXPECT_EQ(sql("ViDuvo", u"SELECT COUNT(*) FROM stClient"_s), QStringList{u"7"_s});
}

// A discount that is no number is refused as the settings pages refuse a cell: naming the column as
// the grid shows it and quoting the text in «»; the client keeps what is stored.
TEST_F(ClientsTest, ADiscountThatIsNoNumberIsNamedByItsColumn)
{
    choose("R1");
    auto& clients = grid("GridComp");
    const int row = rowOf(clients, "stName", u"Альфа"_s);
    struct Case {
        const char16_t* field;
        const char16_t* typed;
        const char16_t* message;
    };
    const Case cases[] = {
        {u"SkidkaDo", u"Ромашка", u"error: В столбце «Скидка до, %» должно быть число, а записано «Ромашка»."},
        {u"SkidkaVozd", u"10%", u"error: В столбце «Скидка на воздух., %» должно быть число, а записано «10%»."},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        act([&] { clients.editCell(row, clients.fieldIndex(QString::fromUtf16(c.field)), QString::fromUtf16(c.typed)); });
        click("DBNavigatorCompPost");
        EXPECT_EQ(ui.messageLines(), QStringList{QString::fromUtf16(c.message)});
    }
    EXPECT_EQ(sql("ViDuvo", u"SELECT SkidkaVozd FROM stClient WHERE id = ?"_s, {21}), QStringList{u"2,5"_s});
}

TEST_F(ClientsTest, TheDiscountDialogListsTheClientsAndKeepsTheUserInIt)
{
    choose("N51");
    EXPECT_TRUE(aboutBox->visible());
    EXPECT_FALSE(window->enabled());
    auto& list = aboutBox->get<forms::DataGrid>(u"DBGrid1"_s);
    EXPECT_EQ(column(list, "stName"), (QStringList{u"Альфа"_s, u"Вентмонтаж"_s, u"Климат"_s}));
    EXPECT_EQ(list.column(2).title, u"Скидка/Наценка на Воздух., %"_s);
    EXPECT_FALSE(list.column(4).visible);
    // The first client's discounts, an empty one as an empty text.
    EXPECT_EQ(aboutBox->edit(u"EditSkVoz"_s).text(), u"2,5"_s);
    EXPECT_EQ(aboutBox->edit(u"sEdit1"_s).text(), QString());
    list.setCurrentRow(1);
    EXPECT_EQ(aboutBox->edit(u"EditSkVoz"_s).text(), u"10"_s);
    EXPECT_EQ(aboutBox->edit(u"sEdit1"_s).text(), u"-5"_s);

    aboutBox->button(u"sButton2"_s).click();
    EXPECT_FALSE(aboutBox->visible());
    EXPECT_TRUE(window->enabled());
    choose("N52");  // the menu "Таблица" opens it too
    aboutBox->closeBox();
    EXPECT_FALSE(aboutBox->visible());
    EXPECT_TRUE(window->enabled());
}

TEST_F(ClientsTest, ApplyRunsTheRecalculationWithTheFlagSetAndClearsItAfterwards)
{
    int runs = 0;
    int flagDuringRun = -1;
    bool enabledDuringRun = false;
    bool dialogShownDuringRun = true;
    QString airDiscount;
    window->menuItem(u"N34"_s).onClick = [&] {
        ++runs;
        flagDuringRun = aboutBox->button(u"sButton1"_s).tag();
        enabledDuringRun = window->enabled();
        dialogShownDuringRun = aboutBox->visible();
        airDiscount = aboutBox->edit(u"EditSkVoz"_s).text();
    };
    choose("N51");
    aboutBox->get<forms::DataGrid>(u"DBGrid1"_s).setCurrentRow(1);
    aboutBox->button(u"sButton1"_s).click();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(flagDuringRun, 1);
    EXPECT_TRUE(enabledDuringRun);
    EXPECT_FALSE(dialogShownDuringRun);
    EXPECT_EQ(airDiscount, u"10"_s);
    EXPECT_EQ(aboutBox->button(u"sButton1"_s).tag(), 0);

    // Cancel runs nothing; a recalculation that fails still leaves the flag at 0.
    choose("N51");
    aboutBox->button(u"sButton2"_s).click();
    EXPECT_EQ(runs, 1);
    window->menuItem(u"N34"_s).onClick = [] { throw util::Error(u"сбой пересчета"_s); };
    choose("N51");
    act([&] { aboutBox->button(u"sButton1"_s).click(); });
    EXPECT_EQ(ui.messageLines(), QStringList{u"error: сбой пересчета"_s});
    EXPECT_EQ(aboutBox->button(u"sButton1"_s).tag(), 0);
    EXPECT_TRUE(window->enabled());
}

}  // namespace
