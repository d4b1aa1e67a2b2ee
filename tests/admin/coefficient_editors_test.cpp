/*
 * Opens the page behind menu item N19 and checks both what its grids show and what reaches
 * KofBase. A test picks a product in one of three lists, types a range and a coefficient into
 * three edits and presses that list's button; the stored rows are then read back by SQL or priced
 * through the db functions. Rows can also be edited in the grids, where a change waits in its row
 * until the row is left, its own navigator posts it or the page is reloaded. Messages and focus
 * moves gather in the fixture, so a test that checks them step by step clears them in between.
 */
#include "admin_fixture.h"

#include "db/pricing.h"

using namespace Qt::StringLiterals;

namespace {

// The texts go into the edits exactly as passed, with no check here, so a test can feed input that
// the page must refuse. Product 53, used throughout, is the row named «Фланец круглый».
class CoefficientEditorsTest : public AdminTest {
public:
    // Opens the page, chooses the product of that name and types a range into the galvanised edits.
    void chooseProduct(const char* list, const QString& name)
    {
        // Choosing N19 again reloads the page, which also writes any row still waiting in a grid;
        // call this before editing, not between an edit and the check that it waits.
        choose("N19");
        auto& products = grid(list);
        products.setCurrentRow(rowOf(products, "NameIzdel", name));
    }
    // The three edits are given in the order lower bound, upper bound, coefficient. The default
    // set belongs to GridAllIzd and sBitBtn1; the other lists need their own names, or the button
    // would read edits that were never filled.
    void typeRange(const char* lower, const char* upper, const char* coefficient,
                   std::array<const char*, 3> edits = {"sEdit558", "sEdit559", "sEdit560"})
    {
        edit(edits[0]).setText(QString::fromUtf8(lower));
        edit(edits[1]).setText(QString::fromUtf8(upper));
        edit(edits[2]).setText(QString::fromUtf8(coefficient));
    }
    // Each row comes back as one text, its columns joined by tabs and its decimals written with a
    // comma: 100, 300 and 1.25 read "100\t300\t1,25". The table name is put into the SQL text
    // because a placeholder can bind only values, while the product is bound. Ordering by id keeps
    // the rows in a fixed order for comparison.
    QStringList storedRanges(const char* table, int product)
    {
        return sql("KofBase", u"SELECT RazmOt, RazmDo, KofStoim FROM %1 WHERE idIzd = ? ORDER BY id"_s.arg(QLatin1String(table)),
                   {product});
    }
};

TEST_F(CoefficientEditorsTest, N19LoadsTheListsAndTheLabourTablesAndShowsThePage)
{
    choose("N19");
    EXPECT_EQ(activePage(), u"TabSheet44"_s);
    for (const char* list : {"GridAllIzd", "GridAllIzdNerg", "GridAllIzdStal"}) {
        const QStringList names = column(grid(list), "NameIzdel");
        // The assertion has to stop the test here, as first() below must not be called on an empty
        // list.
        ASSERT_FALSE(names.isEmpty()) << list;
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(names.first(), sorted.first()) << list;  // ordered by name
        EXPECT_FALSE(grid(list).column(0).visible);
        EXPECT_EQ(grid(list).column(1).title, u"Наименование"_s);
    }
    // The range grid follows the first product; its columns are laid out.
    auto& ranges = grid("DBGridKof");
    EXPECT_TRUE(ranges.active());
    EXPECT_EQ(ranges.column(4).title, u"Коэффициент"_s);
    EXPECT_EQ(ranges.column(4).displayFormat, u"0.##"_s);
    EXPECT_EQ(grid("DBGrid2").column(2).title, u"руб."_s);
    EXPECT_EQ(column(grid("DBGrid3"), "id"), QStringList{u"1"_s});  // the ranges of the first category
    EXPECT_TRUE(ui.messageLines().isEmpty());
}

TEST_F(CoefficientEditorsTest, N19WithoutDatabasesShowsThePageSilently)
{
    // The databases are dropped before the page is opened, so the load itself meets their absence:
    // the page must still change, with its product grid left inactive and no message shown.
    dbs.reset();
    choose("N19");
    EXPECT_EQ(activePage(), u"TabSheet44"_s);
    EXPECT_FALSE(grid("GridAllIzd").active());
    EXPECT_TRUE(ui.messageLines().isEmpty());
}

TEST_F(CoefficientEditorsTest, AddedRangesAreStoredAsTypedAndPricedAtOnce)
{
    chooseProduct("GridAllIzd", u"Фланец круглый"_s);
    typeRange("100", "300", "1.25");  // a point reads as the comma
    click("sBitBtn1");
    typeRange("500", "250", "2");  // stored as typed; it never matches
    click("sBitBtn1");
    EXPECT_EQ(storedRanges("KofAllIzd", 53), (QStringList{u"100\t300\t1,25"_s, u"500\t250\t2"_s}));
    // The upper bound belongs to the range, so 300 still gets 1.25. The size 400 lies above 100 to
    // 300 and cannot be both at least 500 and at most 250, so no range applies and the neutral 1.0
    // is returned.
    EXPECT_DOUBLE_EQ(db::PriceCoefficient(*dbs, u"53"_s, 300), 1.25);
    EXPECT_DOUBLE_EQ(db::PriceCoefficient(*dbs, u"53"_s, 400), 1.0);
    // The new row is the grid's current row; the edits keep their texts; the focus goes back.
    auto& ranges = grid("DBGridKof");
    EXPECT_EQ(ranges.currentValue(u"RazmOt"_s).toInt(), 500);
    EXPECT_EQ(edit("sEdit558").text(), u"500"_s);
    EXPECT_EQ(focusMoves, (QStringList{u"sEdit558"_s, u"sEdit558"_s}));
    EXPECT_TRUE(ui.messageLines().isEmpty()) << messages();
}

TEST_F(CoefficientEditorsTest, EachMaterialWritesItsOwnTableAndSteelFocusesTheCoefficient)
{
    chooseProduct("GridAllIzdNerg", u"Фланец круглый"_s);
    typeRange("0", "1000", "1,5", {"sEdit561", "sEdit562", "sEdit563"});
    click("sBitBtn2");
    chooseProduct("GridAllIzdStal", u"Фланец круглый"_s);
    typeRange("0", "1000", "2,5", {"sEdit564", "sEdit565", "sEdit566"});
    click("sBitBtn3");
    // The same product and the same range were stored with different coefficients, so a button
    // writing to the wrong table would show up here. Nothing was added for the first material,
    // which therefore stays at 1.0.
    EXPECT_DOUBLE_EQ(db::StainlessPriceCoefficient(*dbs, u"53"_s, 200), 1.5);
    EXPECT_DOUBLE_EQ(db::SteelPriceCoefficient(*dbs, u"53"_s, 200), 2.5);
    EXPECT_DOUBLE_EQ(db::PriceCoefficient(*dbs, u"53"_s, 200), 1.0);
    EXPECT_EQ(focusMoves, (QStringList{u"sEdit561"_s, u"sEdit566"_s}));
}

TEST_F(CoefficientEditorsTest, AddRefusesIncompleteInputWithItsMessage)
{
    struct Case {
        const char* lower;
        const char* upper;
        const char* coefficient;
        QString message;
    };
    // Each case spoils one field only, so the message tells which check refused it. Two separators
    // are refused whether they are commas or points.
    const Case cases[] = {
        {"", "300", "1", u"information: Введите размер От, мм."_s},
        {"100", "", "1", u"information: Введите размер До, мм."_s},
        {"100", "300", "", u"information: Введите коэффициент."_s},
        {"100", "300", "1,2,3", u"information: Неверный формат коэффициента."_s},
        {"100", "300", "1.2.3", u"information: Неверный формат коэффициента."_s},
    };
    chooseProduct("GridAllIzd", u"Фланец круглый"_s);
    for (const Case& c : cases) {
        // Messages add up over the clicks, so without this the second case would be compared with
        // two lines.
        ui.clearMessages();
        typeRange(c.lower, c.upper, c.coefficient);
        click("sBitBtn1");
        EXPECT_EQ(ui.messageLines(), QStringList{c.message}) << c.lower << " " << c.upper << " " << c.coefficient;
    }
    // A bound too long for a whole number stops with the conversion error.
    ui.clearMessages();
    // 12345678901 is above 2147483647, the largest 32-bit int. Only the start of the message is
    // compared below, not the wording of the conversion error.
    typeRange("12345678901", "300", "1");
    click("sBitBtn1");
    ASSERT_EQ(ui.messageLines().size(), 1);
    EXPECT_TRUE(ui.messageLines().first().startsWith(u"error: "_s));
    // Covers all six refused inputs together: none of them left a row behind or moved the focus.
    EXPECT_TRUE(storedRanges("KofAllIzd", 53).isEmpty());
    EXPECT_TRUE(focusMoves.isEmpty());
}

TEST_F(CoefficientEditorsTest, AddWithAnEmptyProductListFindsNoProduct)
{
    // The list is emptied before the page loads it, so no product is current. The range typed next
    // is valid, which leaves the missing product as the only ground for refusal.
    dbs->exec(db::Base::KofBase, u"DELETE FROM TablAllIzd"_s);
    choose("N19");
    typeRange("100", "300", "1");
    click("sBitBtn1");
    EXPECT_EQ(ui.messageLines(), QStringList{u"information: Изделие не найдено."_s});
    EXPECT_EQ(sql("KofBase", u"SELECT COUNT(*) FROM KofAllIzd"_s), QStringList{u"0"_s});
}

TEST_F(CoefficientEditorsTest, OverwriteAndDeleteActOnTheCurrentRange)
{
    chooseProduct("GridAllIzd", u"Фланец круглый"_s);
    // Nothing to act on yet.
    click("sSpeedButton5");
    click("sSpeedButton6");
    EXPECT_EQ(ui.messageLines(), (QStringList{u"information: Нет данных для редактирования."_s,
                                              u"information: Нет данных для удаления."_s}));
    typeRange("100", "300", "1,1");
    click("sBitBtn1");
    typeRange("301", "600", "1,2");
    click("sBitBtn1");

    // Adding makes the new row current, so without this step the overwrite would hit 301 to 600.
    grid("DBGridKof").setCurrentRow(0);
    typeRange("100", "350", "1,15");
    click("sSpeedButton5");
    // The changed range still comes first by id and there are still two rows, so it was updated in
    // place and not added again.
    EXPECT_EQ(storedRanges("KofAllIzd", 53), (QStringList{u"100\t350\t1,15"_s, u"301\t600\t1,2"_s}));

    ui.clearMessages();
    // The answer is queued before the click because the question is asked while the click is being
    // handled. After "cancel" both rows must remain.
    ui.queue(u"cancel"_s);
    click("sSpeedButton6");
    EXPECT_EQ(storedRanges("KofAllIzd", 53).size(), 2);
    ui.queue(u"yes"_s);
    click("sSpeedButton6");
    EXPECT_EQ(storedRanges("KofAllIzd", 53), QStringList{u"301\t600\t1,2"_s});
    EXPECT_EQ(ui.messageLines(), (QStringList{u"question: Хотите удалить запись? -> cancel"_s,
                                              u"question: Хотите удалить запись? -> yes"_s}));
    EXPECT_EQ(grid("DBGridKof").rowCount(), 1);
}

TEST_F(CoefficientEditorsTest, RangesEditedInPlaceAreWrittenWhenTheRowIsLeftOrPosted)
{
    // The rows are inserted before the page is opened so that the grid loads them together with
    // the product.
    dbs->exec(db::Base::KofBase, u"INSERT INTO KofAllIzd (idIzd, RazmOt, RazmDo, KofStoim) VALUES (53, 0, 100, 1), (53, 101, 200, 1)"_s);
    chooseProduct("GridAllIzd", u"Фланец круглый"_s);
    auto& ranges = grid("DBGridKof");
    ASSERT_EQ(ranges.rowCount(), 2);
    // idIzd ties a range to its product, so it cannot be changed by hand.
    EXPECT_FALSE(ranges.cellEditable(ranges.fieldIndex(u"idIzd"_s)));
    EXPECT_EQ(ranges.onKeyPress(u'.'), QChar(u','));  // the point-to-comma filter

    act([&] { ranges.editCell(0, ranges.fieldIndex(u"KofStoim"_s), u"1,5"_s); });
    EXPECT_EQ(storedRanges("KofAllIzd", 53).first(), u"0\t100\t1"_s);  // waits in the row
    act([&] { ranges.setCurrentRow(1); });
    EXPECT_EQ(storedRanges("KofAllIzd", 53).first(), u"0\t100\t1,5"_s);

    act([&] { ranges.editCell(1, ranges.fieldIndex(u"RazmDo"_s), u"x"_s); });
    ASSERT_EQ(ui.messageLines().size(), 1);  // a bound that is no number is refused
    act([&] { ranges.editCell(1, ranges.fieldIndex(u"RazmDo"_s), u"250"_s); });
    click("DBNavigator3Post");  // another grid's post leaves this row waiting
    EXPECT_EQ(storedRanges("KofAllIzd", 53).last(), u"101\t200\t1"_s);
    choose("N19");  // reloading writes what waits first
    EXPECT_EQ(storedRanges("KofAllIzd", 53).last(), u"101\t250\t1"_s);
}

TEST_F(CoefficientEditorsTest, LabourCategoriesAndRangesAreEditedThroughTheirNavigators)
{
    choose("N19");
    auto& categories = grid("DBGrid2");
    const int flange = rowOf(categories, "id", u"17"_s);
    act([&] { categories.setCurrentRow(flange); });
    act([&] { categories.editCell(flange, categories.fieldIndex(u"StoimFotM2"_s), u"55"_s); });
    click("DBNavigator3Post");
    // The rate of 55 just posted, times 2, gives 110. The stored range of category 17, 0 to 100000
    // with the factor 1, leaves that unchanged.
    EXPECT_EQ(db::LabourCost(*dbs, u"17"_s, 200, 2, 1), 110);

    // A new range belongs to the current category; until a value is typed, leaving drops it.
    auto& ranges = grid("DBGrid3");
    click("DBNavigator2Insert");
    EXPECT_EQ(ranges.rowCount(), 2);
    // The inserted row stands above the old one, so moving to row 1 leaves it. As nothing was
    // typed it is discarded, and the count in the table stays at 1.
    act([&] { ranges.setCurrentRow(1); });
    EXPECT_EQ(ranges.rowCount(), 1);
    EXPECT_EQ(sql("KofBase", u"SELECT COUNT(*) FROM KofFotKateg WHERE id = 17"_s), QStringList{u"1"_s});

    click("DBNavigator2Insert");
    // The position of the new row is taken from the grid, which makes an inserted row current.
    const int row = ranges.currentRow();
    act([&] { ranges.editCell(row, ranges.fieldIndex(u"RazmOt"_s), u"0"_s); });
    act([&] { ranges.editCell(row, ranges.fieldIndex(u"RazmDo"_s), u"100"_s); });
    act([&] { ranges.editCell(row, ranges.fieldIndex(u"KofFot"_s), u"0,5"_s); });
    click("DBNavigator2Post");
    // The id 17 was never typed: the new row takes it from the category current in DBGrid2.
    // Ordering by idKof puts the older range first.
    EXPECT_EQ(sql("KofBase", u"SELECT id, RazmOt, RazmDo, KofFot FROM KofFotKateg WHERE id = 17 ORDER BY idKof"_s),
              (QStringList{u"17\t0\t100000\t1"_s, u"17\t0\t100\t0,5"_s}));
    EXPECT_FALSE(ranges.currentValue(u"idKof"_s).isNull());  // the new key is shown

    // Deleting removes the current range from the table.
    click("DBNavigator2Delete");
    EXPECT_EQ(sql("KofBase", u"SELECT COUNT(*) FROM KofFotKateg WHERE id = 17"_s), QStringList{u"1"_s});
    EXPECT_TRUE(ui.messageLines().isEmpty()) << messages();
}

}  // namespace
