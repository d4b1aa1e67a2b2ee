#include "admin/product_access_page.h"

#include "admin/page_helpers.h"
#include "db/grid_layouts.h"

using namespace Qt::StringLiterals;

namespace admin {

namespace {

const QString kBan = u"Zapret"_s;

}  // namespace

ProductAccessPage::ProductAccessPage(app::MainWindow& window, forms::TabSheet& page, const Services& services)
    : m_window(window), m_page(page), m_services(services)
{
    detail::label(window, u"HeadingProductAccess"_s, &page,
                  u"Настройка доступа к изделиям. Поставьте галочку для закрытия доступа."_s);
    auto& grid = window.add<forms::DataGrid>(u"GridDostIzd"_s, &page);
    grid.setColumnMoving(false);
    m_bans = std::make_unique<TableEditor>(grid, db::Base::KofBase, u"TabZapretIzdel"_s, u"id"_s,
                                           std::vector<EditableField>{{kBan, FieldKind::Boolean}});
    m_bans->afterScroll = [this] { showCurrentBan(); };
    m_bans->afterEdit = [this] { showCurrentBan(); };
    // The check box over the ban cell of the current row: ticking it edits the ban.
    m_check = &window.add<forms::CheckBox>(u"DBCheckBox1"_s, &page);
    m_check->setVisible(false);
    m_check->onClick = [this] {
        if (!m_showing && !m_bans->empty()) m_bans->setField(kBan, m_check->checked());
    };

    auto& navigator = window.add<forms::Panel>(u"DBNavigator4"_s, &page);
    detail::glyphButton(window, u"DBNavigator4Post"_s, &navigator, u"Применить изменения"_s).onClick =
        window.command([this] { m_bans->post(); });
    auto& loader = window.add<forms::Button>(u"sButton90"_s, &page);
    loader.setVisible(false);
    loader.onClick = [this] { sButton90Click(); };
}

void ProductAccessPage::N62Click()
{
    detail::showPage(m_page);
    m_window.button(u"sButton90"_s).click();
}

void ProductAccessPage::sButton90Click()
{
    m_bans->open(m_services.dbs(), u"SELECT TabZapretIzdel.* FROM TabZapretIzdel ORDER BY TabZapretIzdel.NameIzdel"_s);
    db::ApplyGridLayout(m_bans->grid(), db::ProductAccessLayout, m_window.ui());
}

void ProductAccessPage::showCurrentBan()
{
    const forms::DataGrid& grid = m_bans->grid();
    const bool banned = grid.fieldIndex(kBan) >= 0 && grid.currentValue(kBan).toBool();
    if (m_showing || m_check->checked() == banned) return;
    m_showing = true;
    m_check->setChecked(banned);
    m_showing = false;
}

}  // namespace admin
