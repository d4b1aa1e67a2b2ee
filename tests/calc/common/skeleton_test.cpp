// The steps every calculator shares: where its rows go, what a refusal or an error leaves, the
// number forms of its price columns, its article code and its column widths.
#include "calc/common/price_list_press.h"
#include "calc/common/pricing_rules.h"
#include "estimate/grid_routines.h"
#include "calc/common/settings_controls.h"
#include "test_products.h"
#include "util/error.h"

namespace col = estimate::col;

TEST_F(SkeletonTest, NormalModeAppendsTheGroupBeforeTheEmptyLastRow)
{
    addPlain("100", 2);
    addPlain("200");
    EXPECT_EQ(rows(), "acc1:0 acc2:0 Изделие 100:24 Изделие 200:24 :24");
    EXPECT_EQ(w().currentRow, 4);
    EXPECT_EQ(w().selectedRow, 4);  // the new main row is selected
    EXPECT_EQ(cell(col::ProductType, 1), QStringLiteral("99999"));
    EXPECT_EQ(focused, test_products::TestSize.str());
}

TEST_F(SkeletonTest, EditModeReplacesTheSelectedGroupInPlace)
{
    addPlain("100");
    addPlain("200", 3);
    addPlain("300");
    ASSERT_EQ(rows(), "Изделие 100:24 acc1:0 acc2:0 acc3:0 Изделие 200:24 Изделие 300:24 :24");
    menu(set::N41, true);
    selectRow(5);
    addPlain("250", 1);
    EXPECT_EQ(rows(), "Изделие 100:24 acc1:0 Изделие 250:24 Изделие 300:24 :24");
    EXPECT_EQ(grid().rowCount(), 8 - 2);
    EXPECT_EQ(w().currentRow, 3);
    EXPECT_EQ(w().selectedRow, 3);

    // No accessory rows above and none after: the row itself is reused, with its height.
    grid().setRowHeight(4, 36);
    selectRow(4);
    addPlain("350");
    EXPECT_EQ(rows(), "Изделие 100:24 acc1:0 Изделие 250:24 Изделие 350:36 :24");
    // One row opened for each accessory row: the rows below keep their order.
    selectRow(1);
    addPlain("150", 2);
    EXPECT_EQ(rows(), "acc1:0 acc2:0 Изделие 150:24 acc1:0 Изделие 250:24 Изделие 350:36 :24");
}

TEST_F(SkeletonTest, EditModeWithoutAValidSelectionDoesNothing)
{
    menu(set::N41, true);
    addPlain("100");  // an empty estimate
    EXPECT_EQ(grid().rowCount(), 2);
    menu(set::N41, false);
    addPlain("100", 1);
    menu(set::N41, true);
    for (int row : {3, 1}) {  // the empty last row; an accessory row
        selectRow(row);
        addPlain("999");
        EXPECT_EQ(rows(), "acc1:0 Изделие 100:24 :24");
    }
    EXPECT_EQ(messages(), "");
}

TEST_F(SkeletonTest, RefusalsAndErrorsLeaveTheGridAsItWas)
{
    addPlain("100", 1);
    const QList<QStringList> before = [this] {
        QList<QStringList> r;
        for (int i = 0; i < grid().rowCount(); ++i) r << grid().rowCells(i);
        return r;
    }();
    const auto unchanged = [&] {
        EXPECT_EQ(grid().rowCount(), before.size());
        for (int i = 0; i < grid().rowCount() && i < before.size(); ++i) EXPECT_EQ(grid().rowCells(i), before[i]) << i;
        EXPECT_EQ(rows(), "acc1:0 Изделие 100:24 :24");
    };

    addPlain("");  // inputs missing
    unchanged();
    addPlain("1001");  // over the limit
    unchanged();
    test_products::setup.failAfterAccessories = true;
    addPlain("200", 2);  // a number that does not convert, after two accessory rows
    unchanged();
    menu(set::N41, true);
    selectRow(2);
    addPlain("300", 3);  // the same in edit mode: the old group stays
    unchanged();
    EXPECT_EQ(messages(), "information: Введены не все данные!\n"
                          "information: Максимальный размер 1000 мм.\n"
                          "warning: Изделие не рассчитано: вместо числа записано «x1». Проверьте введенные данные.\n"
                          "warning: Изделие не рассчитано: вместо числа записано «x1». Проверьте введенные данные.");
}

TEST_F(SkeletonTest, BansAndLimitsAreSkippedWithN12)
{
    kofSql(QStringLiteral("UPDATE TabZapretIzdel SET Zapret = 1 WHERE id = 24"));
    addPlain("100");
    EXPECT_EQ(messages(), "information: Доступ к данному изделию запрещен!");
    kofSql(QStringLiteral("DELETE FROM TabZapretIzdel WHERE id = 24"));
    ui.clearMessages();
    addPlain("100");  // a product the ban table does not know is banned too
    EXPECT_EQ(messages(), "information: Доступ к данному изделию запрещен!");
    ui.clearMessages();
    menu(set::N12, true);
    addPlain("5000");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 1), QStringLiteral("Изделие 5000"));
}

// The price list's press: the limits off for the press only, as they were before also after an
// error; the appended main row, nothing for a refusal.
TEST_F(SkeletonTest, PriceListPressTakesTheLimitsOffForThePressOnly)
{
    forms::MenuItem& limitsOff = set::N12.in(w());
    for (const bool before : {false, true}) {
        limitsOff.setChecked(before);
        set(test_products::TestSize, QStringLiteral("5000"));  // banned and over the limit
        const auto row = calc::pressForPriceList(calculators->workbench(), test_products::TestButton);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->at(col::Name), QStringLiteral("Изделие 5000"));
        EXPECT_EQ(limitsOff.checked(), before);
    }
    limitsOff.setChecked(false);
    set(test_products::TestSize, QString());
    EXPECT_EQ(calc::pressForPriceList(calculators->workbench(), test_products::TestButton), std::nullopt);
    EXPECT_FALSE(limitsOff.checked());
    w().button(QStringLiteral("TestButton")).onClick = [] { throw util::Error(QStringLiteral("сбой")); };
    EXPECT_THROW(calc::pressForPriceList(calculators->workbench(), test_products::TestButton), util::Error);
    EXPECT_FALSE(limitsOff.checked());
}

TEST_F(SkeletonTest, DiscountFormsAndRoundHalfToEven)
{
    struct Case {
        double price;
        const char* discount;
        const char* unit;
        const char* total;
        const char* discounted;
        const char* discountedTotal;
        const char* net;
        const char* netTotal;
    };
    const Case cases[] = {
        {1234.5, "", "1234", "2469", "1234", "2469", "1028,75", "2057,50"},
        {1235.5, "0", "1236", "2471", "1236", "2471", "1029,58", "2059,16"},
        {1000, "0,5", "1000", "2000", "995,00", "1990,00", "829,17", "1658,34"},
        {1000, "-10", "1000", "2000", "1100,00", "2200,00", "916,67", "1833,34"},
    };
    set(test_products::TestQuantity, QStringLiteral("2"));
    for (const Case& c : cases) {
        test_products::setup.unitPrice = c.price;
        set(test_products::TestDiscount, QString::fromUtf8(c.discount));
        addPlain("100");
        const int r = lastRow();
        EXPECT_EQ(cell(col::UnitPrice, r), QString::fromUtf8(c.unit)) << c.price;
        EXPECT_EQ(cell(col::TotalPrice, r), QString::fromUtf8(c.total));
        EXPECT_EQ(cell(col::Discount, r), QString::fromUtf8(c.discount));
        EXPECT_EQ(cell(col::DiscountedUnit, r), QString::fromUtf8(c.discounted));
        EXPECT_EQ(cell(col::DiscountedTotal, r), QString::fromUtf8(c.discountedTotal));
        EXPECT_EQ(cell(col::NetUnit, r), QString::fromUtf8(c.net));
        EXPECT_EQ(cell(col::NetTotal, r), QString::fromUtf8(c.netTotal));  // the rounded column 20 times 2
    }
}

TEST(VolumeText, ATinyVolumeIsWrittenAsTheLeastThatShows)
{
    EXPECT_EQ(calc::volumeText(0.0004), QStringLiteral("0,001"));
    EXPECT_EQ(calc::volumeText(0), QStringLiteral("0,001"));
    EXPECT_EQ(calc::volumeText(0.0006), QStringLiteral("0,001"));
    EXPECT_EQ(calc::volumeText(0.0016), QStringLiteral("0,002"));
    EXPECT_EQ(calc::volumeText(12.3456), QStringLiteral("12,346"));
}

TEST_F(SkeletonTest, ArticleCodeLeavesOutQuantityAndDiscount)
{
    addPlain("100");
    set(test_products::TestQuantity, QStringLiteral("7"));
    set(test_products::TestDiscount, QStringLiteral("5"));
    addPlain("100");
    addPlain("101");
    set::CheckBox55.in(w()).setChecked(true);  // the dialog opens; its choice is kept
    calc::zincDialog(calculators->workbench()).button(QStringLiteral("OKBtn")).click();
    addPlain("101");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(QStringLiteral("10017S")));
    EXPECT_EQ(cell(col::Article, 1), cell(col::Article, 2));
    EXPECT_NE(cell(col::Article, 2), cell(col::Article, 3));
    EXPECT_NE(cell(col::Article, 3), cell(col::Article, 4));  // the manual thickness is in the snapshot
    EXPECT_EQ(cell(58, 4), QStringLiteral("-1"));
    EXPECT_EQ(cell(59, 4), QStringLiteral("0"));
}

// The widths fitted after each run are those a full fit of the column gives, although the columns
// are measured again only where rows changed.
TEST_F(SkeletonTest, FittedWidthsEqualAFullFit)
{
    const auto expectFullFit = [this](const char* when) {
        for (int c : {1, 2, 5, 6, 15}) {
            const int width = grid().colWidth(c);
            estimate::FitColumnWidth(grid(), c, ui);
            EXPECT_EQ(width, grid().colWidth(c)) << when << " column " << c;
        }
    };
    addPlain("100");
    expectFullFit("first run");
    addPlain("1000000", 1);
    expectFullFit("wider text");
    menu(set::N41, true);
    selectRow(3);
    addPlain("7");  // the widest name goes with the replaced group
    expectFullFit("edit mode");
    grid().setCell(1, 1, QStringLiteral("a name typed over by someone else, longer than any"));
    menu(set::N41, false);
    addPlain("8");
    expectFullFit("after another change");
    EXPECT_EQ(grid().colWidth(1), 260);  // column 1 never wider than 260
}

// The empty last row keeps its height while a lone main row is replaced in edit mode, and takes the
// default height when the replacing group has more than one row.
TEST_F(SkeletonTest, LastRowHeightAfterAnEditModeReplacement)
{
    addPlain("100");
    addPlain("200", 1);
    const int last = grid().rowCount() - 1;
    grid().setRowHeight(last, 40);
    menu(set::N41, true);
    selectRow(1);
    addPlain("150");
    EXPECT_EQ(rows(), "Изделие 150:24 acc1:0 Изделие 200:24 :40");
    selectRow(3);
    addPlain("250", 2);
    EXPECT_EQ(rows(), "Изделие 150:24 acc1:0 acc2:0 Изделие 250:24 :24");
}

// A name the window does not hold stops the installation, not the first press of the button.
TEST_F(SkeletonTest, MisspeltNamesFailWhenInstalled)
{
    static constexpr calc::SnapshotEntry entries[] = {{55, calc::Field::Text, u"TestSzie"}};
    static const calc::Snapshot snapshot{entries};
    static const calc::CalculatorDecl decl{.button = u"TestButton",
                                           .firstInput = u"TestSize",
                                           .snapshot = &snapshot,
                                           .calculate = test_products::calculatePlain,
                                           .productId = u"24",
                                           .productType = 10017,
                                           .picture = u""};
    EXPECT_THROW(calculators->add(decl), util::Error);
    EXPECT_NO_THROW(calc::checkSettingsControls(calculators->workbench()));
    forms::Form bare{"TBare", "Проба"};
    int row = 1;
    const calc::Workbench onBare{.form = bare,
                                 .settings = bare,
                                 .glavtab = bare.add<forms::StringGrid>("glavtab", nullptr),
                                 .ui = ui,
                                 .currentRow = row,
                                 .selectedRow = row,
                                 .coefficients = w().coefficients,
                                 .loadedSettings = w().loadedSettings};
    EXPECT_THROW(calc::checkSettingsControls(onBare), util::Error);
}

// A name is the form's own control where it has one; a settings control it lacks comes from the
// settings tabs; any other name it lacks, or a control of another kind, is an error.
TEST_F(SkeletonTest, TheWorkbenchFindsOwnControlsFirstThenTheSettings)
{
    forms::Form own{"TOwn", "Проба"};
    forms::Form settings{"TSettings", "Настройки"};
    int row = 1;
    const calc::Workbench bench{.form = own,
                                .settings = settings,
                                .glavtab = own.add<forms::StringGrid>("glavtab", nullptr),
                                .ui = ui,
                                .currentRow = row,
                                .selectedRow = row,
                                .coefficients = w().coefficients,
                                .loadedSettings = w().loadedSettings};
    auto& ownSeal = own.add<forms::Edit>(set::sEdit68.str(), nullptr);
    settings.add<forms::Edit>(set::sEdit68.str(), nullptr);
    auto& retail = settings.add<forms::Edit>(set::sEdit123.str(), nullptr);
    settings.add<forms::Edit>("NotASetting", nullptr);

    EXPECT_EQ(&bench.edit(set::rubberSealPricePerMetre.str()), &ownSeal);
    EXPECT_EQ(&bench.control(set::retailCoefficient.str()), &retail);
    EXPECT_TRUE(bench.has(set::retailCoefficient.str()));
    EXPECT_FALSE(bench.has("NotASetting"));
    EXPECT_FALSE(bench.has(set::nonStandardCoefficient.str()));
    EXPECT_THROW(bench.edit("NotASetting"), util::Error);
    EXPECT_THROW(bench.grid(set::retailCoefficient.str()), util::Error);
}
