/*
 * Plays an administrator at work on the users page and checks the results in the Quemlin table, in
 * the message boxes and at the login window. The fixture opens the page with N61 on a table that
 * holds only the administrator. Tests fill the name, password and access level with typeUser and
 * then press a button: sSpeedButton1 adds a user, sSpeedButton2 overwrites the current one and
 * sSpeedButton3 deletes it. The helpers stored and passwords read the table directly, because the
 * page itself never shows a password.
 */
#include "admin_fixture.h"

#include "app/login_window.h"
#include "db/password.h"

using namespace Qt::StringLiterals;

namespace {

class UsersTest : public AdminTest {
public:
    void SetUp() override
    {
        AdminTest::SetUp();
        choose("N61");
    }
    void typeUser(const QString& name, const QString& password, int level)
    {
        edit("sEdit544").setText(name);
        edit("sEdit545").setText(password);
        // Index 0 is the limited level, 1 the full one, and -1 leaves nothing chosen.
        window->combo(u"sComboBox181"_s).setItemIndex(level);
    }
    // Dostup, Primech and idVers of the users of that name, and their stored passwords.
    QStringList stored(const QString& name)
    {
        // Each user comes back as one string with the fields parted by tabs. The list is empty
        // when nobody has the name and has several entries when it is shared.
        return sql("TovarBase", u"SELECT Dostup, Primech, idVers FROM Quemlin WHERE FamName = ? ORDER BY id"_s, {name});
    }
    QStringList passwords(const QString& name)
    {
        return sql("TovarBase", u"SELECT PasParol FROM Quemlin WHERE FamName = ? ORDER BY id"_s, {name});
    }
};

TEST_F(UsersTest, TheUsersAreListedWithoutTheirPasswords)
{
    EXPECT_EQ(activePage(), u"sTabSheet75"_s);
    auto& users = grid("DBGrid1");
    // The password is no field of the grid at all, which is stricter than a hidden column: the
    // stored hashes do not get as far as the page's grid.
    EXPECT_EQ(users.fieldIndex(u"PasParol"_s), -1);
    QStringList shown;
    for (int f = 0; f < users.fieldCount(); ++f) {
        if (users.column(f).visible) shown << users.column(f).title;
    }
    EXPECT_EQ(shown, (QStringList{u"Фамилия, Имя"_s, u"Доступ"_s}));
    EXPECT_EQ(edit("sEdit544").text(), u"Администратор"_s);
    EXPECT_EQ(edit("sEdit545").text(), QString());
    EXPECT_EQ(edit("sEdit545").passwordChar(), QChar(u'*'));
    EXPECT_EQ(window->combo(u"sComboBox181"_s).itemIndex(), 1);
    // A click selects the whole text; Enter moves on to the password and the access level.
    edit("sEdit545").onClick();
    EXPECT_EQ(selectedAll, QStringList{u"sEdit545"_s});
    edit("sEdit544").onKeyPress(QChar(13));
    edit("sEdit545").onKeyPress(QChar(13));
    EXPECT_EQ(focusMoves, (QStringList{u"sEdit545"_s, u"sComboBox181"_s}));
    // The filter gives back no character, so a letter typed on the level box is dropped.
    EXPECT_EQ(window->combo(u"sComboBox181"_s).onKeyPress(u'a'), std::nullopt);
}

TEST_F(UsersTest, UsersAreAddedWithTheTwoAccessLevelsAndLogInWithTheirHashedPasswords)
{
    struct Case {
        QString name;
        int level;
        QString stored;
    };
    // The level decides three stored fields together. Level 1 gives Dostup True, the remark on
    // full access and Marvek; level 0 gives False, the remark on limited access and Zelvik.
    const Case cases[] = {
        {u"Петров Иван"_s, 1, u"True\tПолный доступ (Может менять цены)\tMarvek"_s},
        {u"Сидоров Петр"_s, 0, u"False\tОграниченный доступ (Не может менять цены)\tZelvik"_s},
    };
    for (const Case& c : cases) {
        typeUser(c.name, u"Секрет-1"_s, c.level);
        click("sSpeedButton1");
        EXPECT_EQ(stored(c.name), QStringList{c.stored});
        const QStringList hashes = passwords(c.name);
        // Stops the test here if no row was written, since first() must not be called on an empty
        // list.
        ASSERT_EQ(hashes.size(), 1);
        EXPECT_FALSE(hashes.first().contains(u"Секрет"_s));
        EXPECT_TRUE(db::verifyPassword(hashes.first(), u"Секрет-1"_s));
        // Only the case of the first letter differs, so passwords are compared with regard to
        // case.
        EXPECT_FALSE(db::verifyPassword(hashes.first(), u"секрет-1"_s));
        // The new user is current; the edits keep what was typed, but the password is gone.
        EXPECT_EQ(grid("DBGrid1").currentValue(u"FamName"_s).toString(), c.name);
        EXPECT_EQ(edit("sEdit544").text(), c.name);
        EXPECT_EQ(window->combo(u"sComboBox181"_s).itemIndex(), c.level);
        EXPECT_EQ(edit("sEdit545").text(), QString());
    }
    EXPECT_EQ(window->button(u"sSpeedButton1"_s).tag(), 0);
    EXPECT_TRUE(ui.messageLines().isEmpty()) << messages();
}

// A users table whose password column is of another type: the server refuses the new user's hash
// and quotes it. The error box says what failed and shows neither the hash nor the name. (The
// embedded database takes any text into any column, so there a trigger refuses the row with a
// message that quotes the hash: a hash is no JSON path.)
TEST_F(UsersTest, ADatabaseErrorShowsNoBoundValues)
{
    if (onServer()) {
        // USING 0 gives the rows already there a number, as their hashes could not be converted
        // and the ALTER itself would fail.
        sql("TovarBase", u"ALTER TABLE Quemlin ALTER COLUMN PasParol TYPE integer USING 0"_s);
    } else {
        sql("TovarBase", u"CREATE TRIGGER refuse_text BEFORE INSERT ON Quemlin BEGIN "
                         u"SELECT json_extract('{}', NEW.PasParol); END"_s);
    }
    typeUser(u"Петров Иван"_s, u"Секрет-1"_s, 1);
    click("sSpeedButton1");
    // Exactly one box is expected, and the check has to stop the test because the next lines index
    // into the list.
    ASSERT_EQ(ui.shown().size(), 1u) << messages();
    const QString shown = ui.shown()[0].message.text;
    EXPECT_EQ(ui.shown()[0].message.kind, forms::MessageKind::Error);
    EXPECT_TRUE(shown.startsWith(u"Ошибка базы данных TovarBase: "_s)) << shown.toStdString();
    // A part of the database's own reason must survive. Dropping the whole text would hide the
    // values too, but would leave the user with nothing to go by.
    EXPECT_TRUE(shown.contains(onServer() ? u"integer"_s : u"JSON path"_s)) << shown.toStdString();
    // PostgreSQL runs a prepared statement with EXECUTE, so that word in the box would mean that
    // the statement had been quoted along with its values.
    for (const QString& value : {u"argon2"_s, u"Петров"_s, u"Секрет"_s, u"EXECUTE"_s})
        EXPECT_FALSE(shown.contains(value)) << shown.toStdString();
    EXPECT_TRUE(stored(u"Петров Иван"_s).isEmpty());
}

TEST_F(UsersTest, AnAddedUserLogsInWithThePasswordTypedHere)
{
    typeUser(u"Петров Иван"_s, u"Секрет-1"_s, 0);
    click("sSpeedButton1");
    // The login window works on the main window's databases, so these are opened on the same
    // program folder to which the page has just written.
    window->setDatabases(std::make_unique<db::Databases>(programFolder()));
    app::LoginWindow& login = window->loginWindow();
    login.FormShow();
    auto& list = login.combo(u"sDBLookupComboBox1"_s);
    // The user is looked up by name in the filled list, so FormShow has to run first.
    list.userSelect(list.items().indexOf(u"Петров Иван"_s));
    // The wrong try comes first: it must leave the user logged out and must not stand in the way
    // of the right password afterwards.
    login.edit(u"sEdit1"_s).setText(u"секрет-1"_s);
    login.sButton1Click();
    EXPECT_FALSE(login.loggedIn());
    login.edit(u"sEdit1"_s).setText(u"Секрет-1"_s);
    login.sButton1Click();
    EXPECT_TRUE(login.loggedIn());
    EXPECT_FALSE(window->session().rightsLevel);  // the limited level chosen here
}

TEST_F(UsersTest, TwoUsersWithTheSameNameAndPasswordCanBeStored)
{
    // Neither the name nor its pair with the password is a key. Both rows stay, told apart by
    // their id.
    for (int i = 0; i < 2; ++i) {
        typeUser(u"Иванов"_s, u"1"_s, 0);
        click("sSpeedButton1");
    }
    EXPECT_EQ(stored(u"Иванов"_s).size(), 2);
}

TEST_F(UsersTest, IncompleteInputIsRefusedWithItsMessage)
{
    struct Case {
        QString name;
        QString password;
        int level;
        QString message;
    };
    // Each case lacks just one of the three inputs, so the test does not fix which message wins
    // when several are missing.
    const Case cases[] = {
        {QString(), u"1"_s, 0, u"information: Введите Фамилию, Имя."_s},
        {u"Новый"_s, QString(), 0, u"information: Введите пароль."_s},
        {u"Новый"_s, u"1"_s, -1, u"information: Выберите уровень доступа."_s},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        typeUser(c.name, c.password, c.level);
        click("sSpeedButton1");
        EXPECT_EQ(ui.messageLines(), QStringList{c.message});
    }
    // The one row is the administrator, so no refused input reached the table.
    EXPECT_EQ(sql("TovarBase", u"SELECT COUNT(*) FROM Quemlin"_s), QStringList{u"1"_s});
}

TEST_F(UsersTest, OverwriteChangesThePasswordOnlyWhenANewOneIsTyped)
{
    typeUser(u"Петров"_s, u"old"_s, 0);
    click("sSpeedButton1");
    const QString oldHash = passwords(u"Петров"_s).first();

    // The user just added is still current, and overwriting works on the current row. That is why
    // a changed name renames this user instead of looking for another; the empty password means
    // "leave it as it is".
    typeUser(u"Петров И."_s, QString(), 1);
    click("sSpeedButton2");
    EXPECT_EQ(stored(u"Петров И."_s), QStringList{u"True\tПолный доступ (Может менять цены)\tMarvek"_s});
    // The hashes are compared as text: the very same hash has to stay.
    EXPECT_EQ(passwords(u"Петров И."_s), QStringList{oldHash});

    edit("sEdit545").setText(u"new"_s);
    click("sSpeedButton2");
    const QString newHash = passwords(u"Петров И."_s).first();
    EXPECT_TRUE(db::verifyPassword(newHash, u"new"_s));
    EXPECT_FALSE(db::verifyPassword(newHash, u"old"_s));
    // The administrator and the one user added: overwriting twice has made no further row.
    EXPECT_EQ(sql("TovarBase", u"SELECT COUNT(*) FROM Quemlin"_s), QStringList{u"2"_s});
    EXPECT_TRUE(ui.messageLines().isEmpty()) << messages();
}

TEST_F(UsersTest, DeleteAsksAndCancelKeepsTheUser)
{
    typeUser(u"Временный"_s, u"1"_s, 0);
    click("sSpeedButton1");
    // The answer is queued before the click because the question is asked and answered while the
    // click runs.
    ui.queue(u"cancel"_s);
    click("sSpeedButton3");
    EXPECT_EQ(stored(u"Временный"_s).size(), 1);
    ui.queue(u"yes"_s);
    click("sSpeedButton3");
    EXPECT_TRUE(stored(u"Временный"_s).isEmpty());
    EXPECT_EQ(grid("DBGrid1").rowCount(), 1);
    // The remaining user becomes current and fills the edits.
    EXPECT_EQ(edit("sEdit544").text(), u"Администратор"_s);
}

}  // namespace
