/*
 * Asks for the client, number and date of a document and keeps the answers in the form's own
 * controls. A caller runs showFor with a counter selection, which is stored as a button tag, read
 * back by FormShow to propose a number, and followed by the modal showing. The OK handler copies
 * the current client's names into two hidden labels. The getters at the end read those labels and
 * controls, so they are meant for use after showFor has returned.
 */
#include "documents/organisation_dialog.h"

#include "app/main_window.h"
#include "db/databases.h"
#include "db/grid_layouts.h"
#include "forms/data_grid.h"
#include "util/error.h"
#include "util/paths.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace documents {

// The paths are relative to the program folder and FormShow resolves them. A selection without a
// case, such as 0 or 3, gives an empty name, and then no file is read.
QString CounterFileName(int selection)
{
    switch (selection) {
    case 1: return u"Data\\nomerzakazaKP.inf"_s;
    case 2: return u"Data\\nomerzakazaSCHET.inf"_s;
    case 4: return u"Data\\nomerzakazaIP.inf"_s;
    case 5: return u"Data\\nomerschetIP.inf"_s;
    default: return {};
    }
}

OrganisationDialog::OrganisationDialog(app::MainWindow& main)
    : forms::Form(u"TForm14"_s, u"Выберите организацию для отчета"_s), m_main(main)
{
    setGeometry({-1, -1, 657, 354});
    add<forms::RadioButton>(u"sRadioButton1"_s, nullptr).setCaption(u"Выбрать компанию"_s);
    auto& grid = add<forms::DataGrid>(u"DBGrid1"_s, nullptr);
    grid.setReadOnly(true);
    auto& automatic = add<forms::CheckBox>(u"sCheckBox1"_s, nullptr);
    automatic.setCaption(u"№ зак. автом."_s);
    automatic.setHint(u"Если стоит галочка, то номер заказа присваивается автоматически"_s);
    auto& number = add<forms::Edit>(u"sEdit1"_s, nullptr);
    number.setCaption(u"Введите номер заказа"_s);
    add<forms::DateEdit>(u"sDateEdit1"_s, nullptr).setCaption(u"Дата заказа"_s);
    add<forms::CheckBox>(u"CheckForGrafPril"_s, nullptr).setCaption(u"Создать графическое приложение к отчету"_s);
    add<forms::Button>(u"sButton2"_s, nullptr).setCaption(u"Отмена"_s);
    add<forms::Button>(u"sButton1"_s, nullptr).setCaption(u"ОК"_s);
    add<forms::Button>(u"sButton3"_s, nullptr).setCaption(u"sButton3"_s);
    // This button is hidden and has no handler: its tag carries the counter selection from showFor
    // to FormShow.
    button(u"sButton3"_s).setVisible(false);
    add<forms::Label>(u"SmallNameComp"_s, nullptr).setVisible(false);
    add<forms::Label>(u"FullNameComp"_s, nullptr).setVisible(false);

    radio(u"sRadioButton1"_s).setChecked(true);
    automatic.setChecked(true);
    // Matches the ticked box above: the number can be typed once automatic numbering is switched
    // off.
    number.setEnabled(false);
    automatic.onClick = [this] { sCheckBox1Click(); };
    radio(u"sRadioButton1"_s).onClick = [this] { sRadioButton1Click(); };
    button(u"sButton1"_s).onClick = [this] { sButton1Click(); };
    // Neither system menu nor close box: the dialog closes through its OK.
    setBorderIcons(0);
}

forms::DataGrid& OrganisationDialog::clients() const
{
    return get<forms::DataGrid>(u"DBGrid1"_s);
}

// The tag has to be set before FormShow, which picks the counter file by it. The code after the
// modal call hides the form however the modal loop ended.
void OrganisationDialog::showFor(int counterSelection)
{
    button(u"sButton2"_s).setTag(2);
    button(u"sButton3"_s).setTag(counterSelection);
    FormShow();
    setVisible(true);
    if (m_main.showModal) m_main.showModal(*this);
    setVisible(false);
}

void OrganisationDialog::FormShow()
{
    QString number;
    const QString counter = CounterFileName(button(u"sButton3"_s).tag());
    if (!counter.isEmpty()) {
        QFile f(util::resolvePath(m_main.session().programFolder, counter));
        // Only the first line counts, without its line break and outer blanks. A file that cannot
        // be opened leaves the proposed number empty.
        if (f.open(QIODevice::ReadOnly)) number = QString::fromLatin1(f.readLine()).trimmed();
    }
    check(u"sCheckBox1"_s).setChecked(true);
    edit(u"sEdit1"_s).setText(number);
    radio(u"sRadioButton1"_s).setChecked(true);
    clients().setEnabled(true);
    check(u"CheckForGrafPril"_s).setChecked(false);
    check(u"CheckForGrafPril"_s).setEnabled(true);
    button(u"sButton2"_s).setVisible(false);
    get<forms::DateEdit>(u"sDateEdit1"_s).setDate(m_main.ui().now().date());

    auto& grid = clients();
    // Closed before the query, so that a failed query does not leave the previous showing's
    // clients in the list.
    grid.close();
    try {
        auto* dbs = m_main.databases();
        // Thrown inside the try so that a missing database is reported by the same handler as a
        // failed query.
        if (!dbs) throw util::Error(u"Ошибка базы данных ViDuvo: база не открыта"_s);
        db::openGrid(*dbs, db::Base::ViDuvo, grid,
                     u"SELECT stClient.id, stClient.stName, stClient.SkidkaVozd, stClient.SkidkaFason, "
                     u"stClient.stNameFull, stClient.Adress FROM stClient WHERE (stClient.id <> 1 AND stClient.id <> 2 "
                     u"AND stClient.id <> 3 AND stClient.id <> 14) ORDER BY stClient.stName"_s);
        // Three strings for each selected column, in the order of the SELECT; a column added,
        // removed or moved there needs the same change here.
        db::ApplyGridLayout(grid,
                            {u"id"_s, u"0"_s, {}, u"Наименование компании"_s, u"-1"_s, {},
                             u"Скидка/Наценка на Воздух., %"_s, u"-1"_s, {}, u"Скидка/Наценка на Фасан., %"_s, u"-1"_s, {},
                             u"Описание 1"_s, u"-1"_s, {}, u"Описание 2"_s, u"-1"_s, {}},
                            m_main.ui());
    } catch (const util::Error& e) {
        // The user must know why the list is empty; the documents refuse an empty client.
        m_main.ui().error(e.text());
    }
}

// With no current row both names become empty, which also overwrites the names of an earlier
// showing.
void OrganisationDialog::sButton1Click()
{
    const auto& grid = clients();
    QString small, full;
    if (grid.currentRow() >= 0) {
        small = grid.currentValue(u"stName"_s).toString();
        full = grid.currentValue(u"stNameFull"_s).toString() + u' ' + grid.currentValue(u"Adress"_s).toString();
        // The joining blank means that full is never empty here, hence the trim: with no full name
        // and no address it is " ", and the short name takes its place.
        if (full.trimmed().isEmpty()) full = small;
    }
    label(u"SmallNameComp"_s).setCaption(small);
    label(u"FullNameComp"_s).setCaption(full);
    setVisible(false);
}

void OrganisationDialog::sCheckBox1Click()
{
    edit(u"sEdit1"_s).setEnabled(!check(u"sCheckBox1"_s).checked());
}

void OrganisationDialog::sRadioButton1Click()
{
    clients().setEnabled(true);
}

QString OrganisationDialog::fullName() const { return label(u"FullNameComp"_s).caption(); }
QString OrganisationDialog::shortName() const { return label(u"SmallNameComp"_s).caption(); }
bool OrganisationDialog::automaticNumber() const { return check(u"sCheckBox1"_s).checked(); }
QString OrganisationDialog::typedNumber() const { return edit(u"sEdit1"_s).text(); }
QDate OrganisationDialog::date() const { return get<forms::DateEdit>(u"sDateEdit1"_s).date(); }
// Reads the date control as a plain edit, giving the text it shows, while date() gives the value.
QString OrganisationDialog::dateText() const { return edit(u"sDateEdit1"_s).text(); }
bool OrganisationDialog::appendix() const { return check(u"CheckForGrafPril"_s).checked(); }

}  // namespace documents
