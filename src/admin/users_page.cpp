#include "admin/users_page.h"

#include "admin/page_helpers.h"
#include "db/grid_layouts.h"
#include "db/password.h"
#include "util/error.h"

using namespace Qt::StringLiterals;

namespace admin {

namespace {

const QString kLimited = u"Ограниченный доступ (Не может менять цены)"_s;
const QString kFull = u"Полный доступ (Может менять цены)"_s;

constexpr const char16_t* kEnterToNext[] = {u"sEdit544", u"sEdit545"};
constexpr const char16_t* kEnterToNextTargets[] = {u"sEdit545", u"sComboBox181"};
constexpr const char16_t* kNoTyping[] = {u"sComboBox181"};
constexpr settings::RuleMembers kRules[] = {
    {settings::InputRule::EnterToNext, kEnterToNext, kEnterToNextTargets},
    {settings::InputRule::NoTyping, kNoTyping},
};

// Every column of a user but the password, in the table's order.
const QString kUsersSql = u"SELECT Quemlin.id, Quemlin.FamName, Quemlin.Dostup, Quemlin.Primech, Quemlin.idVers"
                          " FROM Quemlin ORDER BY Quemlin.id"_s;

// The writing flag: while an add or overwrite runs, moving the current row leaves the edits alone.
class WritingFlag {
public:
    explicit WritingFlag(forms::Control& holder) : m_holder(holder) { m_holder.setTag(1); }
    ~WritingFlag() { m_holder.setTag(0); }
    WritingFlag(const WritingFlag&) = delete;
    WritingFlag& operator=(const WritingFlag&) = delete;

private:
    forms::Control& m_holder;
};

}  // namespace

QStringList usersGridLayout()
{
    QStringList layout = db::UsersLayout;
    layout.remove(2 * 3, 3);  // the third field, PasParol, is never loaded
    return layout;
}

UsersPage::UsersPage(app::MainWindow& window, forms::TabSheet& page, const Services& services)
    : m_window(window), m_page(page), m_services(services), m_grid(window.add<forms::DataGrid>(u"DBGrid1"_s, &page))
{
    // The table on the left, the fields and buttons of a user on its right: all of it within the page
    // of a window of the least size.
    m_grid.setReadOnly(true);
    m_grid.onScroll = [this] { TableUserAfterScroll(); };
    m_grid.setGeometry({8, 26, 250, 215});
    detail::label(window, u"HeadingUsers"_s, &page, u"Таблица доступа пользователей."_s).setGeometry({8, 6, -1, -1});

    auto& name = window.add<forms::Edit>(u"sEdit544"_s, &page);
    name.setCaption(u"Фамилия, Имя"_s);
    name.setMaxLength(255);  // the size of Quemlin.FamName
    name.setGeometry({380, 26, 260, -1});
    services.selectAllOnClick(name);
    auto& password = window.add<forms::Edit>(u"sEdit545"_s, &page);
    services.selectAllOnClick(password);
    password.setCaption(u"Пароль"_s);
    password.setPasswordChar(u'*');
    password.setGeometry({380, 56, 260, -1});
    auto& level = window.add<forms::ComboBox>(u"sComboBox181"_s, &page);
    level.setCaption(u"Уровень доступа"_s);
    level.setItems({kLimited, kFull});
    level.setItemIndex(0);
    level.setGeometry({380, 86, 260, -1});

    auto& add = detail::glyphButton(window, u"sSpeedButton1"_s, &page, u"Добавить пользователя"_s);
    add.onClick = window.command([this] { sSpeedButton1Click(); });
    add.setGeometry({380, 130, 260, 30});
    auto& edit = detail::glyphButton(window, u"sSpeedButton2"_s, &page, u"Редактировать пользователя"_s);
    edit.onClick = window.command([this] { sSpeedButton2Click(); });
    edit.setGeometry({380, 166, 260, 30});
    auto& remove = detail::glyphButton(window, u"sSpeedButton3"_s, &page, u"Удалить пользователя"_s);
    remove.onClick = window.command([this] { sSpeedButton3Click(); });
    remove.setGeometry({380, 202, 260, 30});
    auto& loader = window.add<forms::Button>(u"sButton13"_s, &page);
    loader.setVisible(false);
    loader.onClick = [this] { sButton13Click(); };

    settings::bindInputRules(window, kRules, services.moveFocus);
}

void UsersPage::N61Click()
{
    detail::showPage(m_page);
    m_window.button(u"sButton13"_s).click();
}

void UsersPage::sButton13Click()
{
    db::openGrid(m_services.dbs(), db::Base::TovarBase, m_grid, kUsersSql);
    db::ApplyGridLayout(m_grid, usersGridLayout(), m_window.ui());
}

void UsersPage::TableUserAfterScroll()
{
    if (m_window.button(u"sSpeedButton1"_s).tag() != 0) return;
    m_window.edit(u"sEdit544"_s).setText(m_grid.currentValue(u"FamName"_s).toString());
    // The stored password is a hash and is never shown: the edit waits for a new one.
    m_window.edit(u"sEdit545"_s).setText(QString());
    m_window.combo(u"sComboBox181"_s).setItemIndex(m_grid.currentValue(u"Dostup"_s).toBool() ? 1 : 0);
}

void UsersPage::sSpeedButton1Click()
{
    writeUser(true);
}

void UsersPage::sSpeedButton2Click()
{
    writeUser(false);
}

void UsersPage::writeUser(bool adding)
{
    forms::Ui& ui = m_window.ui();
    const QString name = m_window.edit(u"sEdit544"_s).text();
    forms::Edit& passwordEdit = m_window.edit(u"sEdit545"_s);
    const QString password = passwordEdit.text();
    const int level = m_window.combo(u"sComboBox181"_s).itemIndex();
    if (name.isEmpty()) return ui.information(u"Введите Фамилию, Имя."_s);
    // An overwrite with no new password keeps the stored one.
    if (adding && password.isEmpty()) return ui.information(u"Введите пароль."_s);
    if (level < 0) return ui.information(u"Выберите уровень доступа."_s);
    if (!adding && m_grid.currentRow() < 0) throw util::Error(u"Нет данных для редактирования."_s);

    const bool full = level == 1;
    const QString remark = full ? kFull : kLimited;
    const QString mode = full ? app::kFullMode : app::kLimitedMode;
    db::Databases& dbs = m_services.dbs();
    dbs.checkTextLengths(db::Base::TovarBase, u"Quemlin"_s, {u"FamName"_s}, {name}, {u"Фамилия, Имя"_s});
    WritingFlag writing(m_window.button(u"sSpeedButton1"_s));
    QVariant key;
    if (adding) {
        QSqlQuery q = dbs.exec(db::Base::TovarBase,
                               u"INSERT INTO Quemlin (FamName, PasParol, Dostup, Primech, idVers) VALUES (?, ?, ?, ?, ?)"
                               " RETURNING id"_s,
                               {name, db::hashPassword(password), full, remark, mode});
        if (dbs.next(db::Base::TovarBase, q)) key = q.value(0);
        q.finish();
    } else {
        key = m_grid.currentValue(u"id"_s);
        if (password.isEmpty()) {
            dbs.exec(db::Base::TovarBase, u"UPDATE Quemlin SET FamName = ?, Dostup = ?, Primech = ?, idVers = ? WHERE id = ?"_s,
                     {name, full, remark, mode, key});
        } else {
            dbs.exec(db::Base::TovarBase,
                     u"UPDATE Quemlin SET FamName = ?, PasParol = ?, Dostup = ?, Primech = ?, idVers = ? WHERE id = ?"_s,
                     {name, db::hashPassword(password), full, remark, mode, key});
        }
    }
    // The grid shows the stored rows again, on the user just written.
    sButton13Click();
    for (int r = 0; r < m_grid.rowCount(); ++r) {
        if (m_grid.value(r, u"id"_s) == key) m_grid.setCurrentRow(r);
    }
    passwordEdit.setText(QString());
}

void UsersPage::sSpeedButton3Click()
{
    if (m_window.ui().question(u"Хотите удалить запись?"_s, forms::Yes | forms::Cancel) == forms::Cancel) return;
    if (m_grid.currentRow() < 0) throw util::Error(u"Нет данных для удаления."_s);
    m_services.dbs().exec(db::Base::TovarBase, u"DELETE FROM Quemlin WHERE id = ?"_s, {m_grid.currentValue(u"id"_s)});
    m_grid.removeRow(m_grid.currentRow());
}

}  // namespace admin
