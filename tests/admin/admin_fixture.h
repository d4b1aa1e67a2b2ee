#pragma once

#include "admin/administration.h"
#include "app/main_window.h"
#include "db/databases.h"
#include "forms/scripted_ui.h"
#include "settings/settings_tabs.h"
#include "test_support/temp_data_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A main window on a program folder of its own whose databases are made from the repository's
// scripts, with the administration built onto its pages, a scripted user, and recorders for the
// focus moves and the documents the desktop is asked to open.
class AdminTest : public ::testing::Test {
public:
    QTemporaryDir dir;
    forms::ScriptedUi ui;
    std::unique_ptr<app::MainWindow> window;
    std::unique_ptr<db::Databases> dbs;
    std::unique_ptr<admin::Administration> admin;
    std::unique_ptr<admin::GoodsInfoForm> form17;
    std::unique_ptr<admin::ConverterForm> konvForm;
    std::unique_ptr<admin::DiscountDialog> aboutBox;
    settings::CoefficientVariables variables;

    QStringList focusMoves;
    QStringList selectedAll;
    QStringList openedDocuments;
    admin::OpenResult openResult = admin::OpenResult::Opened;
    int catalogueEditorShown = 0;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("HOME", dir.path().toUtf8());
        ASSERT_NO_FATAL_FAILURE(copyDatabaseScripts(data(QString())));
        ASSERT_TRUE(QDir().mkpath(data(QStringLiteral("Temp"))));
        write(QStringLiteral("Pict/ImgOborud/blanck.jpg"), "blank");

        app::Session session;
        session.programFolder = programFolder();
        session.accessMode = app::kFullMode;
        session.rightsLevel = true;
        window = std::make_unique<app::MainWindow>(ui, session);
        dbs = std::make_unique<db::Databases>(programFolder());

        admin::Services services;
        services.databases = [this] { return dbs.get(); };
        services.moveFocus = [this](forms::Control& c) { focusMoves << c.name(); };
        services.selectAll = [this](forms::Control& c) { selectedAll << c.name(); };
        services.openDocument = [this](const QString& path) {
            openedDocuments << path;
            return openResult;
        };
        services.showCatalogueEditor = [this] { ++catalogueEditorShown; };
        admin = std::make_unique<admin::Administration>(*window, services);

        // The coefficients page carries its file-held part first, as the main window builds it.
        if (!window->has(QStringLiteral("sTabSheet79"))) {
            const settings::SettingsContext context{programFolder(), &ui, &variables, nullptr, {}};
            settings::buildCoefficientsPage(*window, page("TabSheet44"), context);
        }
        admin->buildCoefficientDatabaseEditors(page("TabSheet44"));
        admin->buildUsersPage(page("sTabSheet75"));
        admin->buildProductAccessPage(page("sTabSheet86"));
        admin->buildClientsPage(page("sTabSheet84"));
        admin->buildGoodsPage(page("sTabSheet77"));
        form17 = admin->createForm17();
        konvForm = admin->createKonvForm();
        aboutBox = admin->createAboutBox();
        for (const char* item : {"N19", "N61", "N62", "R1", "N51", "N52", "N55", "N65", "N9", "N34"}) menuItem(item);
        admin::wireAdministrationCommands(*window, *admin);
    }

    void TearDown() override
    {
        // The databases go before the window whose grids they filled.
        admin.reset();
        dbs.reset();
    }

    QString programFolder() const { return dir.path() + QStringLiteral("/prog/"); }
    QString data(const QString& relative) const { return programFolder() + QStringLiteral("Data/") + relative; }
    void write(const QString& relative, const QByteArray& content) const
    {
        QDir().mkpath(QFileInfo(data(relative)).path());
        QFile f(data(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    // The page of that name, made in `PageControl1` when the shell has not made it.
    forms::TabSheet& page(const char* name)
    {
        const QString n = QLatin1String(name);
        if (window->has(n)) return window->tabSheet(n);
        if (!window->has(QStringLiteral("PageControl1"))) window->add<forms::PageControl>(QStringLiteral("PageControl1"), nullptr);
        return window->add<forms::TabSheet>(n, &window->pageControl(QStringLiteral("PageControl1")));
    }
    forms::MenuItem& menuItem(const char* name)
    {
        const QString n = QLatin1String(name);
        if (window->has(n)) return window->menuItem(n);
        if (!window->has(QStringLiteral("TestMenu"))) window->add<forms::Menu>(QStringLiteral("TestMenu"), nullptr, false);
        return window->add<forms::MenuItem>(n, &window->menu(QStringLiteral("TestMenu")));
    }
    QString activePage() const
    {
        auto* active = window->pageControl(QStringLiteral("PageControl1")).activePage();
        return active ? active->name() : QString();
    }

    // A user's action: an error that escapes it is shown as the program shows it.
    void act(const std::function<void()>& action) { forms::runCommand(ui, action); }
    void click(const char* button) { act([&] { window->button(QLatin1String(button)).click(); }); }
    void choose(const char* item) { act([&] { window->menuItem(QLatin1String(item)).click(); }); }
    forms::Edit& edit(const char* name) const { return window->edit(QLatin1String(name)); }
    forms::DataGrid& grid(const char* name) const { return window->get<forms::DataGrid>(QLatin1String(name)); }

    // The rows of a statement (values bound in order), each as tab-separated display texts.
    QStringList sql(const char* base, const QString& statement, const QVariantList& values = {}) const
    {
        return db::runStatement(*dbs, QLatin1String(base), statement, values);
    }
    // The display texts of a field, row by row.
    static QStringList column(const forms::DataGrid& g, const char* field)
    {
        QStringList texts;
        const int f = g.fieldIndex(QLatin1String(field));
        for (int r = 0; r < g.rowCount(); ++r) texts << g.displayText(r, f);
        return texts;
    }
    // The row whose field shows that text; -1 when none does.
    static int rowOf(const forms::DataGrid& g, const char* field, const QString& text)
    {
        return column(g, field).indexOf(text);
    }
    std::string messages() const { return ui.messageLines().join(u'\n').toStdString(); }
};
