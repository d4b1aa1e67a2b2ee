#include "app/login_window.h"

#include "app/main_window.h"
#include "db/access.h"
#include "db/password.h"
#include "forms/data_grid.h"

using namespace Qt::StringLiterals;

namespace app {

LoginWindow::LoginWindow(MainWindow& main) : forms::Form(u"TForm13"_s, u"Доступ в программу"_s), m_main(main)
{
    setGeometry({-1, -1, 440, 200});
    auto& heading = add<forms::Label>(u"LoginHeading"_s, nullptr);
    heading.setCaption(u"Доступ в программу осуществляется по паролю."_s);
    heading.setFontBold(true);
    auto& list = add<forms::ComboBox>(u"sDBLookupComboBox1"_s, nullptr);
    list.setCaption(u"Пользователь"_s);
    auto& password = add<forms::Edit>(u"sEdit1"_s, nullptr);
    password.setCaption(u"Пароль"_s);
    password.setPasswordChar(u'*');
    auto& wrong = add<forms::Label>(u"sLabel4"_s, nullptr);
    wrong.setCaption(u"Не верный пароль"_s);
    wrong.setVisible(false);
    wrong.setFontBold(true);
    wrong.setFontColor(0xFF0000u);
    auto& enter = add<forms::Button>(u"sButton1"_s, nullptr);
    enter.setCaption(u"Войти\nв программу"_s);
    // Enter in the password field logs in.
    enter.setDefault(true);
    auto& cancel = add<forms::Button>(u"sButton2"_s, nullptr);
    cancel.setCaption(u"Отмена"_s);
    cancel.setCancel(true);

    // The users table and the fields of its current row, never shown.
    auto& table = add<forms::DataGrid>(u"ADOTable1"_s, nullptr);
    table.setVisible(false);
    add<forms::Edit>(u"sDBEdit1"_s, nullptr).setVisible(false);
    add<forms::CheckBox>(u"sDBCheckBox1"_s, nullptr).setVisible(false);
    add<forms::Label>(u"sDBText1"_s, nullptr).setVisible(false);

    table.onScroll = [this] { showCurrentUser(); };
    list.onSelect = [this] {
        const int row = combo(u"sDBLookupComboBox1"_s).itemIndex();
        if (row >= 0 && row < users().rowCount()) users().setCurrentRow(row);
    };
    password.onChange = [this] { sEdit1Change(); };
    password.onClick = [this] { sEdit1Click(); };
    button(u"sButton1"_s).onClick = [this] { sButton1Click(); };
    button(u"sButton2"_s).onClick = [this] { sButton2Click(); };
    // No close box: the window is left by one of its two buttons.
    onClose = [] {};
}

forms::DataGrid& LoginWindow::users() const
{
    return get<forms::DataGrid>(u"ADOTable1"_s);
}

bool LoginWindow::cancelled() const
{
    return button(u"sButton2"_s).tag() == 3;
}

void LoginWindow::FormShow()
{
    auto& table = users();
    db::LoadUsers(*m_main.databases(), table);
    QStringList names;
    for (int r = 0; r < table.rowCount(); ++r) names << table.value(r, u"FamName"_s).toString();
    auto& list = combo(u"sDBLookupComboBox1"_s);
    list.setItems(names);
    list.setItemIndex(table.currentRow());
    showCurrentUser();
    // The user is already chosen: the password is what is typed first.
    setFocus(edit(u"sEdit1"_s));
}

// The hidden fields follow the chosen user. The password field stays empty: the stored password is a
// hash, checked against the table when the user logs in, and shown in no control.
void LoginWindow::showCurrentUser()
{
    const auto& table = users();
    const bool any = table.currentRow() >= 0;
    check(u"sDBCheckBox1"_s).setChecked(any && table.currentValue(u"Dostup"_s).toBool());
    label(u"sDBText1"_s).setCaption(any ? table.currentValue(u"idVers"_s).toString() : QString());
    if (any && combo(u"sDBLookupComboBox1"_s).itemIndex() != table.currentRow()) {
        combo(u"sDBLookupComboBox1"_s).setItemIndex(table.currentRow());
    }
}

void LoginWindow::sButton1Click()
{
    const bool chosen = users().currentRow() >= 0;
    if (!chosen || !db::verifyPassword(users().currentValue(u"PasParol"_s).toString(), edit(u"sEdit1"_s).text())) {
        label(u"sLabel4"_s).setVisible(true);
        return;
    }
    m_main.session().rightsLevel = check(u"sDBCheckBox1"_s).checked();
    m_loggedIn = true;
    // The typed password is not kept once it has done its work.
    edit(u"sEdit1"_s).setText(QString());
    setVisible(false);
}

void LoginWindow::sButton2Click()
{
    m_main.session().rightsLevel = false;
    button(u"sButton2"_s).setTag(3);
    setVisible(false);
    m_main.close();
}

void LoginWindow::sEdit1Click()
{
    if (m_main.selectAll) m_main.selectAll(edit(u"sEdit1"_s));
}

void LoginWindow::sEdit1Change()
{
    label(u"sLabel4"_s).setVisible(false);
}

}  // namespace app
