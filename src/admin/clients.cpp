/*
 * Shows the clients in an editable grid and lets a dialog apply one client's discounts to the
 * estimate. In the dialog, control goes from N51Click through the visibility subscription to
 * FormShow, which loads the list; scrolling the list copies the current client's discounts into
 * two hidden edits. Applying raises a flag in a button's Tag and clicks the menu item N34. Each
 * way out of the dialog has to enable the main window again, because N51Click disabled it.
 */
#include "admin/clients.h"

#include "admin/page_helpers.h"
#include "db/grid_layouts.h"

using namespace Qt::StringLiterals;

namespace admin {

namespace {

// Rows of stClient that the orders program keeps for itself.
const QVariantList kHiddenClients = {1, 2, 3, 14};

// Shown on both the page and the dialog: 10 means a discount of 10 %, -10 a surcharge of 10 %.
const QString kNote = u"Положительное число это скидка %.\nОтрицательное число это наценка %."_s;

}  // namespace

ClientsPage::ClientsPage(app::MainWindow& window, forms::TabSheet& page, const Services& services)
    : m_window(window), m_page(page), m_services(services)
{
    auto& grid = window.add<forms::DataGrid>(u"GridComp"_s, &page);
    grid.setColumnMoving(false);
    m_clients = std::make_unique<TableEditor>(grid, db::Base::ViDuvo, u"stClient"_s, u"id"_s,
                                              std::vector<EditableField>{
                                                  {u"stName"_s, FieldKind::Text},
                                                  {u"stNameFull"_s, FieldKind::Text},
                                                  {u"Adress"_s, FieldKind::Text},
                                                  {u"SkidkaDo"_s, FieldKind::Number},
                                                  {u"SummaSkid"_s, FieldKind::Number},
                                                  {u"SkidkaPosle"_s, FieldKind::Number},
                                                  {u"SkidkaVozd"_s, FieldKind::Number},
                                                  {u"SkidkaFason"_s, FieldKind::Number},
                                                  {u"UslSumma"_s, FieldKind::Text},
                                                  {u"UslIzdel"_s, FieldKind::Text},
                                              });
    auto& navigator = window.add<forms::Panel>(u"DBNavigatorComp"_s, &page);
    detail::glyphButton(window, u"DBNavigatorCompInsert"_s, &navigator, u"Новая запись"_s).onClick =
        window.command([this] {
            // Insertion needs an active grid and deletion a non-empty one, so the buttons do
            // nothing before the list has been opened.
            if (m_clients->grid().active()) m_clients->insert({});
        });
    detail::glyphButton(window, u"DBNavigatorCompDelete"_s, &navigator, u"Удалить запись"_s).onClick =
        window.command([this] {
            if (!m_clients->empty()) m_clients->deleteCurrent();
        });
    detail::glyphButton(window, u"DBNavigatorCompPost"_s, &navigator, u"Применить"_s).onClick =
        window.command([this] { m_clients->post(); });
    detail::label(window, u"NoteClients"_s, &page, kNote);
}

void ClientsPage::R1Click()
{
    try {
        // Every run queries again. The four placeholders are filled from kHiddenClients, so a
        // change in the length of that list needs a matching change here and in
        // DiscountDialog::FormShow.
        m_clients->open(m_services.dbs(),
                        u"SELECT stClient.* FROM stClient WHERE stClient.id NOT IN (?, ?, ?, ?) ORDER BY stClient.stName"_s,
                        kHiddenClients);
        db::ApplyGridLayout(m_clients->grid(), db::ClientLayout, m_window.ui());
    } catch (const std::exception&) {
        // The page is shown all the same, empty.
    }
    // Stands outside the try block so that a failed query cannot keep the page from appearing.
    detail::showPage(m_page);
}

DiscountDialog::DiscountDialog(app::MainWindow& window, const Services& services)
    : forms::Form(u"TAboutBox"_s, u"Применить Скидку/Наценку"_s), m_window(window), m_services(services),
      m_grid(add<forms::DataGrid>(u"DBGrid1"_s, nullptr))
{
    m_grid.setReadOnly(true);
    m_grid.setColumnMoving(false);
    // The handler looks up the two hidden edits by name, so they must exist before the first
    // scroll. They do, because the grid is filled only in FormShow, after construction.
    m_grid.onScroll = [this] { QueryCompAfterScroll(); };
    auto& panel = add<forms::Panel>(u"sPanel1"_s, nullptr);
    detail::label(*this, u"sLabel1"_s, &panel, kNote);
    auto& apply = add<forms::Button>(u"sButton1"_s, &panel);
    apply.setCaption(u"Применить"_s);
    apply.onClick = [this] { sButton1Click(); };
    auto& cancel = add<forms::Button>(u"sButton2"_s, &panel);
    cancel.setCaption(u"Отмена"_s);
    cancel.setCancel(true);
    cancel.onClick = [this] { sButton2Click(); };
    // This edit and sEdit1 are never shown; they hold the chosen discounts as text, and hiding the
    // dialog does not clear them.
    auto& air = add<forms::Edit>(u"EditSkVoz"_s, &panel);
    air.setCaption(u"Скид на возд"_s);
    air.setVisible(false);
    auto& fittings = add<forms::Edit>(u"sEdit1"_s, &panel);
    fittings.setCaption(u"Скид на фас"_s);
    fittings.setVisible(false);
    onClose = [this] { FormClose(); };
    // FormShow runs on the change from hidden to shown, not on each notification. With m_shown
    // false and the dialog visible it loads the list; further notifications while it is open do
    // nothing, and hiding sets m_shown back to false so that the next showing loads afresh.
    subscribe([this] {
        if (visible() && !m_shown) FormShow();
        m_shown = visible();
    });
}

void DiscountDialog::N51Click()
{
    // FormShow is not called here; the subscription made in the constructor runs it once the
    // dialog becomes visible.
    m_window.setEnabled(false);
    setVisible(true);
}

void DiscountDialog::FormShow()
{
    try {
        db::openGrid(m_services.dbs(), db::Base::ViDuvo, m_grid,
                     u"SELECT stClient.id, stClient.stName, stClient.SkidkaVozd, stClient.SkidkaFason,"
                     " stClient.stNameFull, stClient.Adress FROM stClient WHERE stClient.id NOT IN (?, ?, ?, ?)"
                     " ORDER BY stClient.stName"_s,
                     kHiddenClients);
        db::ApplyGridLayout(m_grid, db::CompanyLayout, m_window.ui());
    } catch (const std::exception&) {
        // The list stays as it was; "Применить" then uses the discounts last chosen.
    }
}

void DiscountDialog::QueryCompAfterScroll()
{
    // Values are read by field name, so the query in FormShow has to keep selecting SkidkaVozd and
    // SkidkaFason even though they serve only these edits.
    edit(u"EditSkVoz"_s).setText(detail::valueText(m_grid.currentValue(u"SkidkaVozd"_s)));
    edit(u"sEdit1"_s).setText(detail::valueText(m_grid.currentValue(u"SkidkaFason"_s)));
}

void DiscountDialog::sButton1Click()
{
    // The window is enabled and the dialog hidden first, so the recalculation starts with the main
    // window usable again.
    m_window.setEnabled(true);
    setVisible(false);
    forms::Button& flag = button(u"sButton1"_s);
    // The recalculation reads the flag; it goes back to 0 however the recalculation ends.
    struct Reset {
        forms::Button& flag;
        ~Reset() { flag.setTag(0); }
    } reset{flag};
    flag.setTag(1);
    // The Tag is 1 only until this method returns, so the discounts count only for work done
    // within the click itself. Without an N34 item the flag just goes up and down.
    if (m_window.has(u"N34"_s)) m_window.menuItem(u"N34"_s).click();
}

void DiscountDialog::FormClose()
{
    // Clears the flag as well, so leaving without applying never leaves the discount request set.
    button(u"sButton1"_s).setTag(0);
    m_window.setEnabled(true);
    setVisible(false);
}

}  // namespace admin
