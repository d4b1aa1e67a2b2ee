/*
 * Exercises the database queries that fill a data grid, the layouts that dress its columns, and
 * the grid's own text formatting. Tests on the fixture open one shared grid from temporary
 * databases, then read it back as display text, widths and visibility. A layout is a flat list of
 * strings, three for each field in query order, so a query has to be opened before its layout is
 * applied. The last test needs no database and feeds values to a grid directly.
 */
#include "db/access.h"
#include "db/catalogue.h"
#include "db/grid_layouts.h"
#include "forms/data_grid.h"
#include "forms/scripted_ui.h"
#include "test_support/temp_data_folder.h"
#include "util/error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using db::Base;

namespace {

class Grids : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two categories of goods and one of non-standard products; an item whose unit row is missing.
        exec(u"INSERT INTO SpisKateg (idKat, NaimKat, DopIdKat) VALUES (1, 'Вентиляторы', 3), (2, 'Бытовые', 3),"
             " (3, 'Зонты особые', 4)"_s);
        // Item 1 (ВК-125) is entered before item 2 (ВК-100), so a list in id order can be told
        // from one in name order. Item 3 points at unit 77 and shares category 1 with them; item 4
        // is alone in category 2 and alone in carrying the article TempArtik2.
        exec(u"INSERT INTO AllSpisMatJob (idSpis, NaimSpis, StoimZaEdin, SebestZaEdin, VesObh, ObEmDet, KodMat, ArtikMat,"
             " idK, idEdIz, DopIdInt, DopIdStr, ImgTov, PDFname, PlObshNizd) VALUES"
             " (1, 'Вентилятор ВК-125', 2500.5, 1800, 2.125, 0.0125, 600000101, 'T20101', 1, 1, 150, '', 'T20101.jpg', '', 0),"
             " (2, 'Вентилятор ВК-100', 2100, 1500, 1.5, 0.01, 600000102, 'T20102', 1, 1, 100, '', 'T20102.jpg', '', 0),"
             " (3, 'Без единицы', 10, 5, 0, 0, 600000103, 'T20103', 1, 77, 0, '', '', '', 0),"
             " (4, 'Новый', 0, 0, 0, 0, 0, 'TempArtik2', 2, 2, 0, '', '', '', 0)"_s);
    }

    void exec(const QString& sql) { dbs.exec(Base::TovarBase, sql); }

    // Collects the formatted text of one field from top to bottom, not the raw values, so the
    // result changes with the column format a layout has set.
    QStringList column(const forms::DataGrid& g, const QString& field)
    {
        QStringList texts;
        for (int r = 0; r < g.rowCount(); ++r) texts << g.displayText(r, g.fieldIndex(field));
        return texts;
    }

    // Must stay declared before dbs: members are built in this order and destroyed in reverse, so
    // the folder exists before the databases open in it and outlives them.
    TempDataFolder data;
    db::Databases dbs{data.programFolder()};
    forms::ScriptedUi ui;
    forms::DataGrid grid{u"DBGridTov"_s};
};

TEST_F(Grids, GoodsQueriesListByNameWithTheirUnitAndCategory)
{
    db::LoadSubcategories(dbs, grid, u"3"_s);
    // Category 1 was inserted first, yet Бытовые leads: the order comes from the name, not the id.
    EXPECT_EQ(column(grid, u"NaimKat"_s), (QStringList{u"Бытовые"_s, u"Вентиляторы"_s}));
    db::LoadSubcategories(dbs, grid, u"4"_s);
    EXPECT_EQ(column(grid, u"NaimKat"_s), QStringList{u"Зонты особые"_s});

    db::LoadMaterialsOfCategory(dbs, grid, u"1"_s);
    EXPECT_EQ(grid.fieldCount(), 21);
    // Three goods have category 1, but only two are listed: item 3 drops out because no unit row
    // matches its idEdIz of 77.
    EXPECT_EQ(column(grid, u"NaimSpis"_s), (QStringList{u"Вентилятор ВК-100"_s, u"Вентилятор ВК-125"_s}));
    EXPECT_EQ(column(grid, u"NaimEd"_s), (QStringList{u"шт."_s, u"шт."_s}));
    EXPECT_EQ(column(grid, u"NaimKat"_s), (QStringList{u"Вентиляторы"_s, u"Вентиляторы"_s}));

    db::LoadUnitsOfMeasure(dbs, grid);
    // SetUp adds no units, so these nine rows come with the databases in the temporary folder.
    EXPECT_EQ(grid.rowCount(), 9);
    EXPECT_EQ(grid.value(0, u"IdEd"_s).toInt(), 5503);

    db::FindMaterialByArticle(dbs, grid);
    EXPECT_EQ(column(grid, u"NaimSpis"_s), QStringList{u"Новый"_s});
    EXPECT_TRUE(db::runStatement(dbs, u"TovarBase"_s, u"SELECT idSpis FROM AllSpisMatJob WHERE ArtikMat = 'T20101'"_s)
                    .contains(u"1"_s));
}

TEST_F(Grids, OpeningMovesToTheFirstRowAndScrollingFollowsTheUser)
{
    int scrolls = 0;
    QString current;
    // The handler keeps references to locals of this test while the grid belongs to the fixture,
    // so nothing may scroll the grid after the body returns. It reads the current row, which must
    // already have moved when it is called.
    grid.onScroll = [&] {
        ++scrolls;
        current = grid.currentValue(u"NaimSpis"_s).toString();
    };
    db::LoadMaterialsOfCategory(dbs, grid, u"1"_s);
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(current, u"Вентилятор ВК-100"_s);
    grid.setCurrentRow(1);
    EXPECT_EQ(current, u"Вентилятор ВК-125"_s);
    // Choosing the row that is already current raises no event: the count of 2 is one for opening
    // and one for the move to row 1.
    grid.setCurrentRow(1);
    EXPECT_EQ(scrolls, 2);
    db::LoadMaterialsOfCategory(dbs, grid, u"3"_s);  // an empty category: nothing to scroll to
    EXPECT_EQ(scrolls, 2);
    // Without rows the current row is -1, and reading a field of it gives a null value instead of
    // throwing.
    EXPECT_EQ(grid.currentRow(), -1);
    EXPECT_TRUE(grid.currentValue(u"NaimSpis"_s).isNull());
}

// Each layout describes exactly the fields of the query its grid shows.
TEST_F(Grids, EveryLayoutFitsTheFieldsOfItsQuery)
{
    // The layout is held by reference, so the list it names has to outlive the cases.
    struct Case {
        const char* layout;
        const QStringList& triplets;
        Base base;
        QString sql;
    };
    const std::vector<Case> cases = {
        {"PriceCoefficientLayout", db::PriceCoefficientLayout, Base::KofBase, u"SELECT KofAllIzdNerg.* FROM KofAllIzdNerg"_s},
        {"ProductListLayout", db::ProductListLayout, Base::KofBase, u"SELECT TablAllIzdStal.* FROM TablAllIzdStal"_s},
        {"LabourCategoryLayout", db::LabourCategoryLayout, Base::KofBase, u"SELECT KategFot.* FROM KategFot"_s},
        {"LabourCoefficientLayout", db::LabourCoefficientLayout, Base::KofBase, u"SELECT KofFotKateg.* FROM KofFotKateg"_s},
        {"UsersLayout", db::UsersLayout, Base::TovarBase, u"SELECT Quemlin.* FROM Quemlin"_s},
        {"ProductAccessLayout", db::ProductAccessLayout, Base::KofBase, u"SELECT * FROM TabZapretIzdel"_s},
        {"ClientLayout", db::ClientLayout, Base::ViDuvo, u"SELECT * FROM stClient"_s},
        {"CompanyLayout", db::CompanyLayout, Base::ViDuvo,
         u"SELECT stClient.id, stClient.stName, stClient.SkidkaVozd, stClient.SkidkaFason, stClient.stNameFull,"
         " stClient.Adress FROM stClient"_s},
        {"CategoryLayout", db::CategoryLayout, Base::TovarBase, u"SELECT SpisKateg.* FROM SpisKateg"_s},
    };
    for (const Case& c : cases) {
        db::openGrid(dbs, c.base, grid, c.sql);
        // Six selected fields, as in the CompanyLayout case, need 18 strings. The check comes
        // before ApplyGridLayout because that call throws on a short layout, and the message here
        // names the layout first.
        EXPECT_EQ(c.triplets.size(), 3 * grid.fieldCount()) << c.layout;
        db::ApplyGridLayout(grid, c.triplets, ui);
    }
    db::LoadMaterialsOfCategory(dbs, grid, u"1"_s);
    // Both goods layouts serve the same 21-field query, so each must hold 63 strings.
    EXPECT_EQ(db::GoodsListLayout.size(), 3 * grid.fieldCount());
    EXPECT_EQ(db::CatalogueGoodsLayout.size(), 3 * grid.fieldCount());
}

TEST_F(Grids, LayoutCaptionsHidesFormatsAndFits)
{
    db::LoadMaterialsOfCategory(dbs, grid, u"1"_s);
    db::ApplyGridLayout(grid, db::CatalogueGoodsLayout, ui);
    const int price = grid.fieldIndex(u"StoimZaEdin"_s);
    const int weight = grid.fieldIndex(u"VesObh"_s);
    const int name = grid.fieldIndex(u"NaimSpis"_s);
    EXPECT_EQ(grid.column(price).title, u"Стоим. 1ед/руб."_s);
    EXPECT_TRUE(grid.column(price).visible);
    EXPECT_FALSE(grid.column(grid.fieldIndex(u"idSpis"_s)).visible);
    EXPECT_EQ(grid.column(grid.fieldIndex(u"NaimEd"_s)).title, u"Един."_s);
    // Rows follow the names, so the 2100 of ВК-100 comes first. This format keeps two decimals
    // even when they are zeros, whereas the weights below lose trailing zeros.
    EXPECT_EQ(column(grid, u"StoimZaEdin"_s), (QStringList{u"2100,00"_s, u"2500,50"_s}));
    EXPECT_EQ(column(grid, u"VesObh"_s), (QStringList{u"1,5"_s, u"2,125"_s}));
    // At most three decimals are shown: 0.0125 becomes 0,013, and 0.01 is not padded.
    EXPECT_EQ(column(grid, u"ObEmDet"_s), (QStringList{u"0,01"_s, u"0,013"_s}));
    // Widths: the wider of the title and the longest display text, 5 pixels added (7 px a letter).
    EXPECT_EQ(grid.column(price).width, 15 * 7 + 5);
    // Here the data decides: "Вентилятор ВК-100" has 17 characters, giving 124 pixels.
    EXPECT_EQ(grid.column(name).width, 17 * 7 + 5);
    // Here the title decides: the longest weight, "2,125", has only 5 characters against the
    // title's 11, giving 82 pixels.
    EXPECT_EQ(grid.column(weight).width, 11 * 7 + 5);

    // A closed grid is fitted to its titles alone.
    grid.close();
    db::FitDataGridColumns(grid, ui);
    // With the 17-character names gone, the 12-character title sets the width: 89 pixels instead
    // of 124. Titles therefore have to survive close().
    EXPECT_EQ(grid.column(name).width, 12 * 7 + 5);

    // A layout shorter than the fields is refused.
    db::LoadMaterialsOfCategory(dbs, grid, u"1"_s);
    EXPECT_THROW(db::ApplyGridLayout(grid, db::CategoryLayout, ui), util::Error);
}

TEST_F(Grids, FittingIgnoresBlanksAndControlCharactersAroundATextButBoldTitlesCount)
{
    // The literal is split after \x01 because a, b and c are hexadecimal digits and would
    // otherwise be read as part of the escape.
    db::openGrid(dbs, Base::TovarBase, grid, u"SELECT ?, ?"_s, {u"  ab \t"_s, u"\x01" "abc"_s});
    forms::Font bold;
    bold.bold = true;
    grid.setTitleFont(bold);
    // Each triplet gives title, visibility and format; "0" hides the second column, and the empty
    // third string sets no format.
    db::ApplyGridLayout(grid, {u"x"_s, u"-1"_s, QString(), u"Длинный"_s, u"0"_s, QString()}, ui);
    // Only "ab" is measured once the spaces and the tab are stripped: 19 pixels.
    EXPECT_EQ(grid.column(0).width, 2 * 7 + 5);
    // Bold letters count 8 pixels instead of 7, so the seven-letter title gives 61 and outweighs
    // "abc". A hidden column is fitted too.
    EXPECT_EQ(grid.column(1).width, 7 * 8 + 5);
    EXPECT_FALSE(grid.column(1).visible);
}

TEST(DataGridDisplay, NumbersBooleansAndMissingValues)
{
    forms::DataGrid g(u"g"_s);
    g.open({u"a"_s, u"b"_s, u"c"_s, u"d"_s}, {{QVariant(2.5), QVariant(true), QVariant(), QVariant(qlonglong(42))},
                                             {QVariant(-0.001), QVariant(false), QVariant(u"текст"_s), QVariant(7)}});
    EXPECT_EQ(g.displayText(0, 0), u"2,5"_s);
    EXPECT_EQ(g.displayText(0, 1), u"True"_s);
    // A missing value shows as empty text, not as a zero or a word.
    EXPECT_EQ(g.displayText(0, 2), QString());
    EXPECT_EQ(g.displayText(0, 3), u"42"_s);
    EXPECT_EQ(g.displayText(1, 1), u"False"_s);
    g.setColumnFormat(0, u"0.00"_s);
    g.setColumnFormat(3, u"0.##"_s);
    EXPECT_EQ(g.displayText(0, 0), u"2,50"_s);
    // A value that rounds to zero loses its minus sign: -0.001 shows as 0,00.
    EXPECT_EQ(g.displayText(1, 0), u"0,00"_s);
    EXPECT_EQ(g.displayText(0, 3), u"42"_s);
    EXPECT_EQ(forms::formatNumber(1.005, u"0.###"_s), u"1,005"_s);
    // Thousands are not separated, and the decimal mark is a comma.
    EXPECT_EQ(forms::formatNumber(1234.5678, u"0.##"_s), u"1234,57"_s);
    // With optional decimals the comma goes as well once nothing follows it, leaving a bare 0.
    EXPECT_EQ(forms::formatNumber(-0.001, u"0.##"_s), u"0"_s);
    // Rows count from 0, so row 2 is just past the two loaded; it is refused with an error, as is
    // an unknown field name.
    EXPECT_THROW(g.value(2, 0), util::Error);
    EXPECT_THROW(g.value(0, u"e"_s), util::Error);
}

}  // namespace
