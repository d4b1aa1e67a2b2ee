#include "orders/order_journal.h"

#include "app/main_window.h"
#include "db/grid_layouts.h"
#include "estimate/estimate_grid.h"
#include "estimate/grid_routines.h"
#include "estimate/table_file.h"
#include "forms/data_grid.h"
#include "forms/status_bar.h"
#include "orders/catalogue_store.h"
#include "orders/order_store.h"
#include "util/error.h"
#include "util/paths.h"

#include <QDate>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace orders {

namespace {

db::Databases& databasesOf(app::MainWindow& main)
{
    db::Databases* dbs = main.databases();
    if (!dbs) throw util::Error(u"Нет связи с базой TovarBase."_s);
    return *dbs;
}

const std::pair<const char16_t*, int> kStates[] = {{u"sCheckOpen", 1}, {u"sCheckJob", 2}, {u"sCheckEnd", 3}};

// An order's date as the database returns it: a date (a server), or a text (SQLite keeps what was
// written: "2026-03-01", with a time after it, or already "01.03.2026"). Invalid when it is none.
QDate orderDate(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString text = v.toString().trimmed();
    QDate d = QDate::fromString(text.left(10), Qt::ISODate);
    if (!d.isValid()) d = QDate::fromString(text, u"dd.MM.yyyy"_s);
    return d;
}

}  // namespace

OrderJournal::OrderJournal(app::MainWindow& main) : forms::Form(u"TfmZakMon"_s, u"Монитор заказов"_s), m_main(main)
{
    setGeometry({-1, -1, 700, 480});
    auto& top = add<forms::Panel>(u"sPanel1"_s, nullptr);
    auto& number = add<forms::Edit>(u"NzSearch"_s, &top);
    number.setCaption(u"№ заказа"_s);
    auto& company = add<forms::Edit>(u"KagentSearch"_s, &top);
    company.setCaption(u"Контрагент"_s);
    const std::pair<const char16_t*, const char16_t*> boxes[] = {
        {u"sCheckOpen", u"Открыт"}, {u"sCheckJob", u"В работе"}, {u"sCheckEnd", u"Выполнен"}};
    for (const auto& [name, caption] : boxes) {
        auto& box = add<forms::CheckBox>(QString::fromUtf16(name), &top);
        box.setCaption(QString::fromUtf16(caption));
        box.setChecked(true);
        box.onClick = [this, n = QString::fromUtf16(name)] { stateClick(n); };
    }
    add<forms::Button>(u"sButton1"_s, &top).setCaption(u"Обновить"_s);
    auto& grid = add<forms::DataGrid>(u"DBGridZakaz"_s, nullptr);
    grid.setReadOnly(true);
    add<forms::Panel>(u"sStatusBar1"_s, nullptr);
    auto& popup = add<forms::Menu>(u"PopupMenu1"_s, nullptr, true);
    auto& state = add<forms::MenuItem>(u"N1"_s, &popup);
    state.setCaption(u"Изменить статус"_s);
    const std::tuple<const char16_t*, const char16_t*, int> states[] = {
        {u"N2", u"Открыт", 1}, {u"N4", u"В работе", 2}, {u"N3", u"Выполнен", 3}};
    for (const auto& [name, caption, id] : states) {
        auto& item = add<forms::MenuItem>(QString::fromUtf16(name), &state);
        item.setCaption(QString::fromUtf16(caption));
        item.onClick = [this, s = id] { setState(s); };
    }
    auto& remove = add<forms::MenuItem>(u"N5"_s, &popup);
    remove.setCaption(u"Удалить заказ"_s);
    remove.onClick = [this] { N5Click(); };

    button(u"sButton1"_s).onClick = [this] { sButton1Click(); };
    number.onChange = [this] { button(u"sButton1"_s).click(); };
    company.onChange = [this] { button(u"sButton1"_s).click(); };
    m_main.orderFileName.clear();
    subscribe([this, shown = false]() mutable {
        if (visible() && !shown) FormShow();
        shown = visible();
    });
}

forms::DataGrid& OrderJournal::list() const { return get<forms::DataGrid>(u"DBGridZakaz"_s); }

void OrderJournal::FormShow()
{
    // Emptying the filters refreshes the list, as typing into them does.
    edit(u"NzSearch"_s).setText(QString());
    edit(u"KagentSearch"_s).setText(QString());
    button(u"sButton1"_s).click();
}

void OrderJournal::sButton1Click()
{
    const int remembered = list().rowCount() > 0 ? list().currentRow() : 0;
    QString where;
    QVariantList values;
    if (!edit(u"NzSearch"_s).text().isEmpty()) {
        where += u"ZakazTabl.NomZak LIKE ? ESCAPE '\\' AND "_s;
        values << ContainsPattern(edit(u"NzSearch"_s).text());
    }
    if (!edit(u"KagentSearch"_s).text().isEmpty()) {
        where += u"stCompany.NameComp LIKE ? ESCAPE '\\' AND "_s;
        values << ContainsPattern(edit(u"KagentSearch"_s).text());
    }
    QStringList states;
    for (const auto& [name, id] : kStates) {
        if (check(QString::fromUtf16(name)).checked()) {
            states << u"StateZakaz.id = ?"_s;
            values << id;
        }
    }
    where += u"("_s + states.join(u" OR "_s) + u") AND ZakazTabl.DelZakaz = ?"_s;
    values << false;
    db::openGrid(databasesOf(m_main), db::Base::TovarBase, list(),
                 u"SELECT ZakazTabl.id AS id, ZakazTabl.DatOpen, ZakazTabl.NomZak, StateZakaz.StateZ, stCompany.NameComp,"
                 " ZakazTabl.SummSk, ZakazTabl.PlohChist, ZakazTabl.FileNameZ, ZakazTabl.idState"
                 " FROM stCompany INNER JOIN (StateZakaz INNER JOIN ZakazTabl ON StateZakaz.id = ZakazTabl.idState)"
                 " ON stCompany.id = ZakazTabl.idKomp WHERE "_s
                     + where + u' ' + m_sort + u", ZakazTabl.id"_s,
                 values);
    const int date = list().fieldIndex(u"DatOpen"_s);
    for (int r = 0; date >= 0 && r < list().rowCount(); ++r) {
        const QDate d = orderDate(list().value(r, date));
        if (d.isValid()) list().setValue(r, date, d.toString(u"dd.MM.yyyy"_s));
    }
    db::ApplyGridLayout(list(), db::OrderJournalLayout, m_main.ui());
    if (list().rowCount() > 0) list().setCurrentRow(std::min(remembered, list().rowCount() - 1));
}

void OrderJournal::stateClick(const QString& box)
{
    int ticked = 0;
    for (const auto& [name, id] : kStates) ticked += check(QString::fromUtf16(name)).checked() ? 1 : 0;
    if (ticked == 0) {
        check(box).setChecked(true);  // its click runs this again and refreshes
        return;
    }
    button(u"sButton1"_s).click();
}

void OrderJournal::DBGridZakazTitleClick(int field)
{
    if (field < 0 || field >= list().fieldCount()) return;
    const QString name = list().column(field).fieldName.toLower();
    bool* descending = nullptr;
    QString column;
    if (name == u"datopen") {
        descending = &m_dateDescending;
        column = u"ZakazTabl.DatOpen"_s;
    } else if (name == u"nomzak") {
        descending = &m_numberDescending;
        column = u"ZakazTabl.NomZak"_s;
    } else if (name == u"namecomp") {
        descending = &m_companyDescending;
        column = u"stCompany.NameComp"_s;
    } else {
        return;
    }
    *descending = !*descending;
    m_sort = u"ORDER BY "_s + column + (*descending ? u" DESC"_s : QString());
    try {
        button(u"sButton1"_s).click();
    } catch (const util::Error&) {
        // A sort that cannot be applied leaves the list as it was.
    }
}

std::optional<quint32> OrderJournal::rowColor(int row) const
{
    switch (list().value(row, u"idState"_s).toInt()) {
    case 1: return 0xFFFFFF;
    case 2: return (253u << 16) | (104u << 8) | 115u;
    case 3: return (82u << 16) | (252u << 8) | 115u;
    default: return std::nullopt;
    }
}

void OrderJournal::setState(int state)
{
    if (list().rowCount() == 0) return;
    databasesOf(m_main).exec(db::Base::TovarBase, u"UPDATE ZakazTabl SET idState = ? WHERE id = ?"_s,
                             {state, list().currentValue(u"id"_s).toInt()});
    button(u"sButton1"_s).click();
}

void OrderJournal::N5Click()
{
    if (list().rowCount() == 0) return;
    if (m_main.ui().question(u"Удалить заказ?"_s) != forms::Yes) return;
    databasesOf(m_main).exec(db::Base::TovarBase, u"UPDATE ZakazTabl SET DelZakaz = ? WHERE id = ?"_s,
                             {true, list().currentValue(u"id"_s).toInt()});
    button(u"sButton1"_s).click();
}

void OrderJournal::DBGridZakazDblClick(bool overDataCell)
{
    if (!overDataCell || list().rowCount() == 0) return;
    forms::Ui& ui = m_main.ui();
    forms::StringGrid& glavtab = m_main.glavtab();
    if (glavtab.rowCount() > 2 && ui.question(u"В таблице есть данные! Очистить?"_s) != forms::Yes) return;
    const QString name = list().currentValue(u"FileNameZ"_s).toString();
    const QString number = list().currentValue(u"NomZak"_s).toString();
    glavtab.setRowCount(1);
    glavtab.setRowCount(2);
    glavtab.setDefaultRowHeight(estimate::kDefaultRowHeight);
    try {
        const QString path = util::resolvePath(m_main.session().programFolder, kOrderFolder + name);
        if (name.isEmpty() || !QFileInfo(path).isFile()) throw util::FileError(QString());
        estimate::LoadTableFile(glavtab, estimate::ReadTableFile(path, glavtab.colCount()));
        // The order is the estimate's only once its file has loaded.
        m_main.orderFileName = name;
        if (m_main.setStatusPanel) m_main.setStatusPanel(1, u"Заказ: "_s + number);
    } catch (const util::Error&) {
        ui.information(u"Ошибка открытия заказа!"_s);
    }
    for (int c = 0; c <= 29; ++c) estimate::FitColumnWidth(glavtab, c, ui);
}

}  // namespace orders
