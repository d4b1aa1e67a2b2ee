#include "admin_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// The whole administration put onto a main window as the program does it.
TEST_F(AdminTest, InstallBuildsThePagesAdoptsTheWindowsAndWiresTheCommands)
{
    app::Session session;
    session.programFolder = programFolder();
    session.accessMode = app::kFullMode;
    session.rightsLevel = true;
    app::MainWindow main(ui, session);
    if (!main.has(u"sTabSheet75"_s)) GTEST_SKIP() << "the main window has no pages to build on";
    main.setDatabases(std::make_unique<db::Databases>(programFolder()));
    auto installed = admin::installAdministration(main);

    for (const char* grid : {"DBGridKof", "DBGrid2", "DBGrid1", "GridDostIzd", "GridComp", "DBGridKat"}) {
        EXPECT_TRUE(main.has(QLatin1String(grid))) << grid;
    }
    EXPECT_EQ(&main.window(u"TKonvForm"_s), installed->konvForm());
    EXPECT_EQ(&main.window(u"TForm17"_s), installed->form17());
    EXPECT_EQ(&main.window(u"TAboutBox"_s), installed->aboutBox());

    // The databases are the main window's own.
    main.menuItem(u"N61"_s).click();
    EXPECT_EQ(main.get<forms::DataGrid>(u"DBGrid1"_s).rowCount(), 1);
    main.menuItem(u"N9"_s).click();
    EXPECT_TRUE(installed->konvForm()->visible());
    ASSERT_TRUE(main.openGoodsPage);
    main.openGoodsPage(2);
    EXPECT_EQ(main.label(u"IdTovNizd"_s).tag(), 2);

    // A command whose menu is hidden does nothing, however it is reached.
    main.menuItem(u"N61"_s).setVisible(false);
    main.pageControl(u"PageControl1"_s).setActivePage(u"TabSheet44"_s);
    main.menuItem(u"N61"_s).click();
    EXPECT_EQ(main.pageControl(u"PageControl1"_s).activePage()->name(), u"TabSheet44"_s);
}

}  // namespace
