/*
 * Puts the administration pages and windows onto an existing main window and connects them to its
 * menu. Installing runs in a fixed order: unset services get defaults, pages and windows are built
 * with them, and the menu is wired last, because wiring skips whatever has not been built yet. The
 * shown pages and windows keep a reference or handlers that point to the one Services object
 * inside Administration. Menu handlers capture the Administration object itself, so it has to stay
 * at one address and outlive them.
 */
#include "admin/administration.h"

#include "util/error.h"

#include <QUrl>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace admin {

db::Databases& Services::dbs() const
{
    // The supplier is asked on every call and nothing is cached, so a caller sees the databases as
    // they are at that moment. A missing supplier and a null result end in the same error.
    db::Databases* d = databases ? databases() : nullptr;
    if (!d) throw util::Error(u"Базы данных не открыты"_s);
    return *d;
}

void Services::selectAllOnClick(forms::Edit& edit) const
{
    // The handler keeps this and the edit by address, so both must outlive its use, and it
    // replaces a click handler set earlier. Whether selectAll is set is tested at the click, not
    // here.
    edit.onClick = [this, &edit] {
        if (selectAll) selectAll(edit);
    };
}

Administration::Administration(app::MainWindow& window, Services services)
    : m_window(window), m_services(std::move(services))
{
}

std::unique_ptr<Administration> installAdministration(app::MainWindow& window, Services services)
{
    // The defaults capture the window, not the services parameter, which is moved away below. Each
    // one tests the window's hook when it is called, so a hook may be set after installation.
    app::MainWindow& w = window;
    if (!services.databases) services.databases = [&w] { return w.databases(); };
    if (!services.moveFocus) services.moveFocus = [&w](forms::Control& c) {
        if (w.moveFocus) w.moveFocus(c);
    };
    if (!services.selectAll) services.selectAll = [&w](forms::Control& c) {
        if (w.selectAll) w.selectAll(c);
    };
    if (!services.openDocument) services.openDocument = [&w](const QString& path) {
        if (!w.openUrl) return OpenResult::Failed;
        // Opened means only that the address was handed over; Failed is returned when the window
        // has no openUrl hook.
        w.openUrl(QUrl::fromLocalFile(path).toString());
        return OpenResult::Opened;
    };
    if (!services.showCatalogueEditor) services.showCatalogueEditor = [&w] {
        if (w.showModal) w.showModal(w.window(u"TForm8"_s));
    };
    // All defaults must be in place before this move, since the pages built next use the object's
    // own copy of the services.
    auto a = std::make_unique<Administration>(window, std::move(services));
    auto page = [&](const QString& name) -> forms::TabSheet* {
        return window.has(name) ? &window.tabSheet(name) : nullptr;
    };
    if (auto* p = page(u"TabSheet44"_s)) a->buildCoefficientDatabaseEditors(*p);
    if (auto* p = page(u"sTabSheet75"_s)) a->buildUsersPage(*p);
    if (auto* p = page(u"sTabSheet86"_s)) a->buildProductAccessPage(*p);
    if (auto* p = page(u"sTabSheet84"_s)) a->buildClientsPage(*p);
    if (auto* p = page(u"sTabSheet77"_s)) a->buildGoodsPage(*p);
    // Matches by class name. Either way ownership moves while the form stays at its address, so
    // the raw pointer stored by the create method still points to it.
    auto adopt = [&](std::unique_ptr<forms::Form> form) {
        const auto& known = window.furtherWindows();
        const bool hasPlace = std::any_of(known.begin(), known.end(),
                                          [&](const forms::Form* f) { return f->className() == form->className(); });
        if (hasPlace) window.adoptWindow(std::move(form));
        else a->keep(std::move(form));
    };
    adopt(a->createForm17());
    adopt(a->createKonvForm());
    adopt(a->createAboutBox());
    wireAdministrationCommands(window, *a);
    return a;
}

// Members are destroyed in reverse order of declaration, so kept windows and pages go before
// m_services, to which they refer.
Administration::~Administration() = default;

CoefficientEditors& Administration::buildCoefficientDatabaseEditors(forms::TabSheet& coefficientsPage)
{
    // Meant to run once: a second call destroys the object that earlier handlers and the returned
    // reference point to. The same holds for the other page builders.
    m_coefficients = std::make_unique<CoefficientEditors>(m_window, coefficientsPage, m_services);
    return *m_coefficients;
}

UsersPage& Administration::buildUsersPage(forms::TabSheet& page)
{
    m_users = std::make_unique<UsersPage>(m_window, page, m_services);
    return *m_users;
}

ProductAccessPage& Administration::buildProductAccessPage(forms::TabSheet& page)
{
    m_productAccess = std::make_unique<ProductAccessPage>(m_window, page, m_services);
    return *m_productAccess;
}

ClientsPage& Administration::buildClientsPage(forms::TabSheet& page)
{
    m_clients = std::make_unique<ClientsPage>(m_window, page, m_services);
    return *m_clients;
}

GoodsPage& Administration::buildGoodsPage(forms::TabSheet& page)
{
    m_goods = std::make_unique<GoodsPage>(m_window, page, m_services);
    return *m_goods;
}

std::unique_ptr<GoodsInfoForm> Administration::createForm17()
{
    auto form = std::make_unique<GoodsInfoForm>(m_window, m_services);
    // A non-owning pointer, valid only while the caller or the later owner keeps the form. The two
    // methods below work the same way.
    m_form17 = form.get();
    return form;
}

std::unique_ptr<ConverterForm> Administration::createKonvForm()
{
    auto form = std::make_unique<ConverterForm>(m_window.ui(), &m_services);
    m_konvForm = form.get();
    return form;
}

std::unique_ptr<DiscountDialog> Administration::createAboutBox()
{
    auto form = std::make_unique<DiscountDialog>(m_window, m_services);
    m_aboutBox = form.get();
    return form;
}

void Administration::N9Click()
{
    if (m_konvForm) m_konvForm->show();
}

void wireAdministrationCommands(app::MainWindow& window, Administration& administration)
{
    Administration& a = administration;
    auto wire = [&](const QString& itemName, bool available, std::function<void()> handler) {
        // Availability is evaluated once, during wiring: a page built afterwards gets no command
        // until this function runs again.
        if (!available || !window.has(itemName)) return;
        auto* item = dynamic_cast<forms::MenuItem*>(&window.control(itemName));
        if (!item) return;
        item->onClick = window.command([item, handler = std::move(handler)] {
            if (item->reachable()) handler();
        });
    };
    wire(u"N19"_s, a.coefficients(), [&a] { a.coefficients()->N19Click(); });
    wire(u"N61"_s, a.users(), [&a] { a.users()->N61Click(); });
    wire(u"N62"_s, a.productAccess(), [&a] { a.productAccess()->N62Click(); });
    wire(u"R1"_s, a.clients(), [&a] { a.clients()->R1Click(); });
    wire(u"N51"_s, a.aboutBox(), [&a] { a.aboutBox()->N51Click(); });
    wire(u"N52"_s, a.aboutBox(), [&a] { a.aboutBox()->N51Click(); });
    wire(u"N55"_s, a.goods(), [&a] { a.goods()->N55Click(); });
    wire(u"N65"_s, a.goods(), [&a] { a.goods()->N65Click(); });
    wire(u"N9"_s, a.konvForm(), [&a] { a.N9Click(); });
    // Without a goods page the window's existing openGoodsPage hook is left alone.
    if (a.goods()) window.openGoodsPage = [&a](int kind) { a.goods()->OpenGoodsPage(kind); };
}

}  // namespace admin
