#include "app/main_window.h"

#include "estimate/grid_routines.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace app {

MainWindow::MainWindow(forms::Ui& ui, Session session)
    : forms::Form(u"TKolvane"_s, u"Stavlo"_s), m_ui(ui), m_session(std::move(session))
{
    createMenus();

    auto& clock = add<forms::Label>(u"sLabelFX2"_s, nullptr);
    clock.setCaption(QString());

    m_glavtab = &add<forms::StringGrid>(u"glavtab"_s, nullptr);
    estimate::setUpGrid(*m_glavtab);
    m_glavtab->onSelectCell = [this](int c, int r, bool& can) { glavtabSelectCell(c, r, can); };

    // The material codes found by the material reports; never shown.
    add<forms::ListBox>(u"SpisKodM"_s, nullptr).setVisible(false);

    auto& timer2 = add<forms::Timer>(u"Timer2"_s, nullptr);
    timer2.setInterval(500);
    timer2.setEnabled(false);
    timer2.onTimer = [this] { vremaTimer(); };
}

void MainWindow::createMenus()
{
    struct Item {
        const char16_t* name;
        const char16_t* caption;
        const char16_t* shortcut;
    };
    auto& mainMenu = add<forms::Menu>(u"MainMenu1"_s, nullptr, false);
    auto& table = add<forms::MenuItem>(u"N7"_s, &mainMenu);
    table.setCaption(u"Таблица"_s);
    auto& sums = add<forms::MenuItem>(u"N36"_s, &table);
    sums.setCaption(u"Посмотреть сумму"_s);
    sums.setShortcut(u"F5"_s);
    sums.onClick = [this] { N35Click(); };

    auto& popup = add<forms::Menu>(u"PopupMenu1"_s, nullptr, true);
    const Item popupItems[] = {
        {u"N1", u"Удалить строку", u""},
        {u"N42", u"Добавить строку", u""},
        {u"N35", u"Посмотреть сумму", u"F5"},
        {u"N34", u"Пересчитать", u""},
        {u"N44", u"Редактировать таблицу", u""},
        {u"N49", u"Отчеты", u""},
        {u"N51", u"Применить Скидку/Наценку", u""},
        {u"N40", u"Сохранить в базу(F5)", u""},
        {u"N110", u"Экспорт для 1C", u""},
    };
    for (const Item& i : popupItems) {
        auto& item = add<forms::MenuItem>(QString::fromUtf16(i.name), &popup);
        item.setCaption(QString::fromUtf16(i.caption));
        item.setShortcut(QString::fromUtf16(i.shortcut));
    }
    add<forms::MenuItem>(u"N77"_s, &control(u"N49"_s)).setCaption(u"Сохранить таблицу в файл"_s);
    menuItem(u"N40"_s).setVisible(false);
    menuItem(u"N1"_s).onClick = [this] { N1Click(); };
    menuItem(u"N42"_s).onClick = [this] { N42Click(); };
    menuItem(u"N35"_s).onClick = [this] { N35Click(); };
}

void MainWindow::firstShow()
{
    estimate::writeTitles(*m_glavtab, m_session.fullMode(), m_ui);
    estimate::hideColumns(*m_glavtab, viewer());
    selectedRow = 1;
    currentRow = m_glavtab->rowCount() - 1;
    label(u"sLabelFX2"_s).setCaption(ClockText(m_ui.now()));
    timer(u"Timer2"_s).setEnabled(true);
    setVisible(true);
}

void MainWindow::N1Click()
{
    estimate::DeleteRowGroup(*m_glavtab, selectedRow);
}

void MainWindow::N42Click()
{
    estimate::InsertRowAfterVisible(*m_glavtab, selectedRow);
}

void MainWindow::N35Click()
{
    if (const auto text = estimate::SumsText(*m_glavtab, viewer())) m_ui.information(*text);
}

void MainWindow::glavtabSelectCell(int, int row, bool&)
{
    selectedRow = row;
}

void MainWindow::glavtabMouseDown(int col, int row)
{
    if (row <= 0 || col <= 0 || row >= m_glavtab->rowCount() || col >= m_glavtab->colCount()) return;
    estimate::SelectGridCell(*m_glavtab, row, col);
    if (m_glavtab->rowHeight(selectedRow) >= 1 && onPopupRequested) onPopupRequested();
}

void MainWindow::vremaTimer()
{
    label(u"sLabelFX2"_s).setCaption(ClockText(m_ui.now()));
    estimate::RenumberTableRows(*m_glavtab);
    estimate::FitColumnWidth(*m_glavtab, 0, m_ui);
    estimate::FitTableRowHeights(*m_glavtab, m_ui);
    // Columns fitted since the last tick are hidden again before they are seen.
    estimate::hideColumns(*m_glavtab, viewer());
}

QString ClockText(const QDateTime& t)
{
    const QLocale ru(QLocale::Russian, QLocale::Russia);
    const QDate d = t.date();
    return u"Сегодня: "_s + ru.standaloneDayName(d.dayOfWeek(), QLocale::LongFormat) + u' '
           + d.toString(u"dd"_s) + u' ' + ru.standaloneMonthName(d.month(), QLocale::LongFormat) + u' '
           + d.toString(u"yyyy"_s) + u"г.  Время: "_s + t.time().toString(u"HH:mm:ss"_s);
}

}  // namespace app
