/*
 * Exercises adding, changing, searching and deleting catalogue items against real databases in a
 * temporary folder, and copying them into the orders database. Each test gets a fresh fixture with
 * two seeded categories, acts through the orders functions and then reads the tables back with
 * plain SQL, so the stored rows are checked and not just return values. Items are written to
 * TovarBase first; MirrorCatalogue then carries one group of them, 3 or 4, into ViDuvo, so a test
 * must add its items before it mirrors.
 */
#include "orders/catalogue_store.h"

#include "forms/data_grid.h"
#include "test_support/another_workstation.h"
#include "test_support/temp_data_folder.h"
#include "util/error.h"

#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using db::Base;

namespace {

class CatalogueStore : public ::testing::Test {
protected:
    TempDataFolder data;
    // Must stay below data: members are built in order, so the folder exists before the databases
    // open in it, and they are closed before it goes.
    db::Databases dbs{data.programFolder()};

    void SetUp() override
    {
        // Category 1 belongs to group 3 and category 2 to group 4; the tests rely on these ids and
        // pair them the same way when they add items.
        dbs.exec(Base::TovarBase, u"INSERT INTO SpisKateg (idKat, NaimKat, DopIdKat) VALUES (1, 'Вентиляторы', 3), (2, 'Зонты', 4)"_s);
    }
    // Joins the columns of each row with '|', so a row of 1 and T20101 reads "1|T20101". NULL and
    // an empty text both come out empty and can't be told apart here.
    QStringList rows(Base base, const QString& statement)
    {
        QStringList out;
        QSqlQuery q = dbs.exec(base, statement);
        while (q.next()) {
            QStringList r;
            for (int i = 0; i < q.record().count(); ++i) r << q.value(i).toString();
            out << r.join(u'|');
        }
        return out;
    }
    orders::CatalogueItem item(const QString& name, int category, int unit = 1)
    {
        orders::CatalogueItem i;
        i.name = name;
        i.price = 12.5;
        i.cost = 10;
        i.weight = 2.25;
        i.volume = 0.5;
        // Only items of category 2 carry an area, which lets a test see that 1.5 reaches its
        // column and that other items get 0.
        i.area = category == 2 ? 1.5 : 0;
        i.labour = 7;
        i.categoryId = category;
        i.unitId = unit;
        return i;
    }
};

TEST_F(CatalogueStore, NewItemsTakeTheirArticleAndCodeAtOnce)
{
    // The number follows the new row's id: 20100 + 1 gives T20101 in group 3, and the second row
    // gives 40400 + 2, N40402, in group 4. The ids run on across both groups.
    EXPECT_EQ(orders::AddCatalogueItem(dbs, 3, item(u"Вентилятор"_s, 1)), u"T20101"_s);
    EXPECT_EQ(orders::AddCatalogueItem(dbs, 4, item(u"Зонт особый"_s, 2)), u"N40402"_s);
    EXPECT_EQ(rows(Base::TovarBase, u"SELECT idSpis, KodMat, ArtikMat, ImgTov, StoimZaEdin, PlObshNizd FROM AllSpisMatJob"
                                    " ORDER BY idSpis"_s),
              (QStringList{u"1|600000101|T20101|T20101.jpg|12.5|0"_s, u"2|600000102|N40402|N40402.jpg|12.5|1.5"_s}));
    // A change keeps the article and the code.
    auto changed = item(u"Вентилятор ВК"_s, 1);
    changed.price = 20;
    orders::UpdateCatalogueItem(dbs, 1, changed);
    EXPECT_EQ(rows(Base::TovarBase, u"SELECT NaimSpis, KodMat, ArtikMat, ImgTov, StoimZaEdin FROM AllSpisMatJob WHERE idSpis = 1"_s),
              QStringList{u"Вентилятор ВК|600000101|T20101|T20101.jpg|20"_s});
    // A name longer than its column is refused with nothing written.
    EXPECT_THROW(orders::AddCatalogueItem(dbs, 3, item(QString(300, u'я'), 1)), util::Error);
    EXPECT_EQ(rows(Base::TovarBase, u"SELECT COUNT(*) FROM AllSpisMatJob"_s), QStringList{u"2"_s});
}

// A text too long for its column is named by the caption of its field in the editor, never by its column.
TEST_F(CatalogueStore, ATextTooLongNamesTheEditorsField)
{
    // One character over the limit of 255, so the category name below fails by the smallest
    // margin.
    const QString tooLong(256, u'я');
    auto document = item(u"Вентилятор"_s, 1);
    document.pdfName = tooLong + u".pdf"_s;
    try {
        orders::AddCatalogueItem(dbs, 3, document);
        // Reached only when nothing was thrown. The try block stands in for EXPECT_THROW because
        // the message itself is compared.
        ADD_FAILURE() << "a document name of 260 characters is stored";
    } catch (const util::Error& e) {
        EXPECT_EQ(e.text(), u"Текст в поле «PDF» длиннее 255 знаков: сократите его."_s);
    }
    try {
        orders::RenameCategory(dbs, 1, tooLong);
        ADD_FAILURE() << "a category name of 256 characters is stored";
    } catch (const util::Error& e) {
        EXPECT_EQ(e.text(), u"Текст в поле «Категория товара» длиннее 255 знаков: сократите его."_s);
    }
    EXPECT_EQ(rows(Base::TovarBase, u"SELECT COUNT(*) FROM AllSpisMatJob"_s), QStringList{u"0"_s});
}

// The catalogue editor's texts reach both databases without control characters, on either engine;
// tabs and line breaks of the description stay.
TEST_F(CatalogueStore, ControlCharactersAreDroppedFromTheTexts)
{
    // The _s literal keeps its full length, so the NUL in the middle reaches the function instead
    // of ending the text there.
    orders::RenameCategory(dbs, 1, u"Зонты\0 и\u0007 решетки"_s);
    auto fan = item(u"До\0После"_s, 1);
    fan.description = u"строка 1\r\nстрока\t2\u001B"_s;
    orders::AddCatalogueItem(dbs, 3, fan);
    orders::MirrorCatalogue(dbs, 3);
    // The length is checked as well, since a leftover control character is hard to see in a
    // printed text: 5 + 1 + 1 + 1 + 7 letters and spaces make 15.
    EXPECT_EQ(rows(Base::TovarBase, u"SELECT NaimKat, length(NaimKat) FROM SpisKateg WHERE idKat = 1"_s),
              QStringList{u"Зонты и решетки|15"_s});
    EXPECT_EQ(rows(Base::TovarBase, u"SELECT NaimSpis, length(NaimSpis), DopIdStr FROM AllSpisMatJob"_s),
              QStringList{u"ДоПосле|7|строка 1\r\nстрока\t2"_s});
    EXPECT_EQ(rows(Base::ViDuvo, u"SELECT stName, length(stName) FROM stProduct"_s), QStringList{u"ДоПосле|7"_s});
}

TEST_F(CatalogueStore, TheMirrorKeepsOneProductAndStockRowPerItem)
{
    orders::AddCatalogueItem(dbs, 3, item(u"Вентилятор"_s, 1));
    // Unit 77 has no match, so the mirror row is expected with an empty unit and the item is still
    // copied.
    orders::AddCatalogueItem(dbs, 3, item(u"Без единицы"_s, 1, 77));
    orders::AddCatalogueItem(dbs, 4, item(u"Зонт"_s, 2));
    // An existing mirror row keeps its kind and time norm.
    dbs.exec(Base::ViDuvo, u"INSERT INTO stProduct (Articul, stName, TipIzdel, NormTime) VALUES ('T20101', 'старое', 9, 1.5)"_s);
    std::pair<int, int> last;
    orders::MirrorCatalogue(dbs, 3, [&](int max, int position) { last = {max, position}; });
    // The callback gets the total and the position; the total is 2 because the third item belongs
    // to group 4.
    EXPECT_EQ(last, std::make_pair(2, 2));
    // The first row takes the new name but keeps 9 and 1.5 from the row inserted above; the second
    // is new and gets kind 3 and norm 0. The one weight, 2.25, fills both weight columns.
    const QStringList expected = {u"T20101|Вентилятор|0|2.25|2.25|0.5|9|шт.|T20101.jpg|1.5"_s,
                                  u"T20102|Без единицы|0|2.25|2.25|0.5|3||T20102.jpg|0"_s};
    const QString select = u"SELECT Articul, stName, PloshadFakt, VesFakt, VesObh, ObEmDet, TipIzdel, idEdIzm, ImageIzd,"
                           " NormTime FROM stProduct ORDER BY Articul"_s;
    EXPECT_EQ(rows(Base::ViDuvo, select), expected);
    // The join counts only stock rows tied to a product, and the product inserted by hand had
    // none, so the mirror must add it. The plain count after the second run would also reveal
    // orphans.
    EXPECT_EQ(rows(Base::ViDuvo, u"SELECT COUNT(*) FROM stSklad s JOIN stProduct p ON p.id = s.idProduct"_s), QStringList{u"2"_s});
    // Again: nothing changes; the products' group is mirrored on its own.
    orders::MirrorCatalogue(dbs, 3);
    EXPECT_EQ(rows(Base::ViDuvo, select), expected);
    EXPECT_EQ(rows(Base::ViDuvo, u"SELECT COUNT(*) FROM stSklad"_s), QStringList{u"2"_s});
    orders::MirrorCatalogue(dbs, 4);
    EXPECT_EQ(rows(Base::ViDuvo, u"SELECT TipIzdel, PloshadFakt FROM stProduct WHERE Articul = 'N40403'"_s), QStringList{u"4|1.5"_s});
    // Deleting the category takes its items, not their mirror rows.
    orders::DeleteCategory(dbs, 1);
    EXPECT_EQ(rows(Base::TovarBase, u"SELECT COUNT(*) FROM AllSpisMatJob"_s), QStringList{u"1"_s});
    EXPECT_EQ(rows(Base::ViDuvo, u"SELECT COUNT(*) FROM stProduct"_s), QStringList{u"3"_s});
}

TEST_F(CatalogueStore, SearchesTakeWildcardsLiterally)
{
    // As a wildcard, the % in "10%" would match "Скидка 105" too and give two rows.
    orders::AddCatalogueItem(dbs, 3, item(u"Скидка 10%"_s, 1));
    orders::AddCatalogueItem(dbs, 3, item(u"Скидка 105"_s, 1));
    orders::AddCatalogueItem(dbs, 3, item(u"Шланг \"Д\"_1"_s, 1));
    forms::DataGrid grid(u"g"_s);
    orders::FindItems(dbs, grid, 1, u"10%"_s);
    // Stops the test here if the count is wrong, before row 0 is read.
    ASSERT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.value(0, u"NaimSpis"_s).toString(), u"Скидка 10%"_s);
    EXPECT_GT(grid.fieldCount(), 15);  // with the unit and category columns
    orders::FindItems(dbs, grid, 1, u"\"Д\"_"_s);
    EXPECT_EQ(grid.rowCount(), 1);
    // An empty search text filters nothing, so all three items of the category come back.
    orders::FindItems(dbs, grid, 1, QString());
    EXPECT_EQ(grid.rowCount(), 3);
    orders::FindCategories(dbs, grid, 3, u"ент"_s);
    ASSERT_EQ(grid.rowCount(), 1);
    // The same text finds "Вентиляторы" in group 3 but nothing in group 4, so the group limits the
    // search.
    orders::FindCategories(dbs, grid, 4, u"ент"_s);
    EXPECT_EQ(grid.rowCount(), 0);
}

// Another workstation writes to the orders database (its own connection to the same file): the
// copy of the catalogue waits for it rather than failing at once.
TEST_F(CatalogueStore, TheMirrorWaitsWhileAnotherWorkstationWrites)
{
    orders::AddCatalogueItem(dbs, 3, item(u"Вентилятор"_s, 1));
    // The old name gives the mirror something to change, so the final check proves that it wrote
    // after waiting and did not just return quietly.
    dbs.exec(Base::ViDuvo, u"INSERT INTO stProduct (Articul, stName) VALUES ('T20101', 'старое')"_s);
    {
        AnotherWorkstationWriting other(data.programFolder(), std::chrono::milliseconds(300));
        EXPECT_NO_THROW(orders::MirrorCatalogue(dbs, 3));
    }
    EXPECT_EQ(rows(Base::ViDuvo, u"SELECT stName FROM stProduct"_s), QStringList{u"Вентилятор"_s});
}

}  // namespace
