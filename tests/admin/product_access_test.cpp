/*
 * Drives the page on which products are banned through its grid, check box and post button, and
 * checks the outcome in the database. The fixture opens the page with N62 before each test, and
 * goTo then picks a product by name. A changed ban is held in the current row until it is posted
 * or the row is left.
 */
#include "admin_fixture.h"

#include "db/pricing.h"

using namespace Qt::StringLiterals;

namespace {

class ProductAccessTest : public AdminTest {
public:
    void SetUp() override
    {
        AdminTest::SetUp();
        choose("N62");
    }
    void goTo(const QString& product)
    {
        auto& bans = grid("GridDostIzd");
        act([&] { bans.setCurrentRow(rowOf(bans, "NameIzdel", product)); });
    }
};

TEST_F(ProductAccessTest, TheBansAreListedByNameWithTheirCheckBoxColumn)
{
    EXPECT_EQ(activePage(), u"sTabSheet86"_s);
    auto& bans = grid("GridDostIzd");
    const QStringList names = column(bans, "NameIzdel");
    // QString's own order compares UTF-16 code units, so the list is held to that order and not to
    // a locale's rules.
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(names, sorted);
    EXPECT_EQ(bans.column(2).title, u"Изделие"_s);
    EXPECT_EQ(bans.column(3).title, u"Запрет доступа"_s);
    EXPECT_FALSE(bans.column(0).visible);
    EXPECT_FALSE(bans.column(1).visible);
    // Only the ban can be changed.
    EXPECT_TRUE(bans.cellEditable(3));
    EXPECT_FALSE(bans.cellEditable(2));
}

TEST_F(ProductAccessTest, TickingTheCheckBoxBansTheProductOncePosted)
{
    goTo(u"Фланец круглый"_s);
    auto& check = window->check(u"DBCheckBox1"_s);
    EXPECT_FALSE(check.checked());
    check.setChecked(true);
    EXPECT_FALSE(db::IsProductBanned(*dbs, u"53"_s));  // waits for the post
    click("DBNavigator4Post");
    EXPECT_TRUE(db::IsProductBanned(*dbs, u"53"_s));

    // Leaving the row writes as well; the check box follows the current row.
    check.setChecked(false);
    goTo(u"Фланец прямоугольный"_s);
    EXPECT_FALSE(db::IsProductBanned(*dbs, u"53"_s));
    EXPECT_FALSE(check.checked());
    EXPECT_TRUE(ui.messageLines().isEmpty()) << messages();
}

TEST_F(ProductAccessTest, TheBanCellItselfCanBeToggled)
{
    goTo(u"Ниппель"_s);
    auto& bans = grid("GridDostIzd");
    // The cell takes the ban as the text "True", and the check box shows it before anything is
    // posted.
    act([&] { bans.editCell(bans.currentRow(), 3, u"True"_s); });
    EXPECT_TRUE(window->check(u"DBCheckBox1"_s).checked());
    click("DBNavigator4Post");
    EXPECT_TRUE(db::IsProductBanned(*dbs, u"12"_s));
}

}  // namespace
