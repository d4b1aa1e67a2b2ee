/*
 * Checks how an estimate grid is made ready for a document: equal lines merged, hidden rows
 * blanked, the grid put back afterwards, the progress panel, and the texts for dates, file names
 * and lines. Each test builds its own Estimate, fills it through add() and keeps the returned row
 * numbers to look at cells later. That works because a merged row is blanked in place and the
 * others do not move. The merging tests call ConsolidateLines directly; the restore test goes
 * through PreparedTable, whose changes are in the grid while it lives and gone once its scope is
 * left.
 */
#include "documents/preparation.h"
#include "estimate/estimate_grid.h"
#include "forms/scripted_ui.h"
#include "test_support/error_text.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace documents;
namespace col = estimate::col;

namespace {

// An estimate grid of 91 columns with the rows given as "class|article|quantity|length|total",
// each visible unless its height is given.
struct Estimate {
    forms::StringGrid grid{u"glavtab"_s};
    forms::StringGrid copy{u"CopyTab"_s};
    forms::Panel panel{u"sPanel27"_s};
    forms::Gauge gauge{u"sGauge1"_s};
    // Built from the panel and the gauge, so it has to stay declared after them: members are
    // initialised in the order of their declaration.
    ProgressPanel progress{panel, gauge};

    // Two rows make the empty table: heading row 0 and one blank row for the first add() to fill.
    Estimate()
    {
        grid.setColCount(estimate::kColumnCount);
        grid.setRowCount(2);
        panel.setVisible(false);
    }
    // Fills the blank last row and appends a new one, so the data rows run from 1 to rowCount() -
    // 2 and a returned number stays good after later calls. The tests pass a height of 0 or 1 for
    // a hidden row.
    int add(const QString& cls, const QString& article, const QString& quantity, const QString& length = {},
            int height = 24)
    {
        const int r = grid.rowCount() - 1;
        grid.setCell(col::Name, r, u"Изделие "_s + article);
        grid.setCell(col::MaterialClass, r, cls);
        grid.setCell(col::Article, r, article);
        grid.setCell(col::Quantity, r, quantity);
        grid.setCell(col::Length, r, length);
        grid.setCell(col::MaterialCode, r, u"1201"_s);
        // With the same sum in each row a merged total tells how many rows went into it: 3600,00
        // is three rows, as is a net weight of 1,5.
        for (int c : {col::TotalPrice, col::DiscountedTotal, col::NetTotal, col::Cost}) grid.setCell(c, r, u"1200,00"_s);
        grid.setCell(col::NetWeight, r, u"0,5"_s);
        grid.setRowHeight(r, height);
        grid.setRowCount(grid.rowCount() + 1);
        return r;
    }
    QString at(int c, int r) const { return grid.cell(c, r); }
    // The row height goes in as one more text after the cells, so comparing two snapshots also
    // catches a height that was not put back.
    std::vector<QStringList> snapshot() const
    {
        std::vector<QStringList> rows;
        for (int r = 0; r < grid.rowCount(); ++r) rows.push_back(QStringList(grid.rowCells(r)) << QString::number(grid.rowHeight(r)));
        return rows;
    }
};

}  // namespace

TEST(Consolidation, ClassListMergesEqualArticlesIntoTheFirstRow)
{
    Estimate e;
    const int a = e.add(u"1006"_s, u"A"_s, u"2"_s, u"1250"_s);
    const int other = e.add(u"1335"_s, u"F"_s, u"1"_s);
    const int b = e.add(u"1006"_s, u"A"_s, u"3"_s, u"1250"_s);
    const int f2 = e.add(u"1335"_s, u"F"_s, u"4"_s);
    const int c = e.add(u"1006"_s, u"A"_s, u"0,5"_s, u"1250"_s);
    ConsolidateLines(e.grid, Consolidation::ClassList);
    // 2 + 3 + 0,5: the rows need not be neighbours, and the decimal comma is read and written.
    EXPECT_EQ(e.at(col::Quantity, a), u"5,5"_s);
    EXPECT_EQ(e.at(col::Length, a), u"1250"_s);  // a duct keeps its length
    EXPECT_EQ(e.at(col::DiscountedTotal, a), u"3600,00"_s);  // money in kopecks, as a row's own
    EXPECT_EQ(e.at(col::NetWeight, a), u"1,5"_s);
    EXPECT_EQ(e.at(col::Name, b), QString());
    EXPECT_EQ(e.grid.rowHeight(b), 24);
    EXPECT_EQ(e.at(col::Name, c), QString());
    // Fasteners are not in the class list: both lines stay.
    EXPECT_EQ(e.at(col::Quantity, other), u"1"_s);
    EXPECT_EQ(e.at(col::Quantity, f2), u"4"_s);
    // Rows a, other and f2. The two merged rows are still in the grid at their full height but no
    // longer count.
    EXPECT_EQ(DocumentLineCount(e.grid), 3);
}

TEST(Consolidation, LengthClassesAddTheirLengthsAndTheArticleFilterTakesEveryClass)
{
    Estimate e;
    const int insert = e.add(u"1115"_s, u"I"_s, u"1"_s, u"500"_s);
    e.add(u"1115"_s, u"I"_s, u"1"_s, u"700"_s);
    const int fastener = e.add(u"1335"_s, u"F"_s, u"1"_s);
    e.add(u"1335"_s, u"F"_s, u"2"_s);
    // Merging changes a grid in place, so the rows for the second filter are copied before the
    // first call.
    Estimate copy;
    copy.grid.setRowCount(e.grid.rowCount());
    for (int r = 1; r < e.grid.rowCount(); ++r) copy.grid.setRowCells(r, e.grid.rowCells(r));

    ConsolidateLines(e.grid, Consolidation::ClassList);
    // 500 + 700: this class sums its lengths along with its quantities, unlike the ducts of class
    // 1006 above.
    EXPECT_EQ(e.at(col::Length, insert), u"1200"_s);
    EXPECT_EQ(e.at(col::Quantity, insert), u"2"_s);
    EXPECT_EQ(e.at(col::Quantity, fastener), u"1"_s);

    ConsolidateLines(copy.grid, Consolidation::NonEmptyArticle);
    // 1 + 2: this filter goes by the article alone, so the class that the list leaves out merges
    // here.
    EXPECT_EQ(copy.at(col::Quantity, fastener), u"3"_s);
    ConsolidateLines(copy.grid, Consolidation::Off);
}

// Under the discount key a row merges into the first row of its article at one percentage, whatever lines
// of other discounts come between: "", "0", "0,0" and "-0" are no discount alike, and a text that is no
// number is only itself. Each row's quantity is a power of two, so a line's sum tells its rows.
TEST(Consolidation, RowsMergeIntoTheFirstRowOfTheirDiscount)
{
    Estimate e;
    const char16_t* discounts[] = {u"", u"5", u"0", u"5,0", u"0,0", u"скидка", u"скидка", u"-0", u"Скидка"};
    for (std::size_t i = 0; i < std::size(discounts); ++i) {
        const int r = e.add(u"1006"_s, u"A"_s, QString::number(1 << i));
        e.grid.setCell(col::Discount, r, QString::fromUtf16(discounts[i]));
    }
    ConsolidateLines(e.grid, Consolidation::ClassList, LineKey::ArticleAndDiscount);
    QStringList quantities;
    // Stops short of the blank last row.
    for (int r = 1; r <= e.grid.rowCount() - 2; ++r) quantities << e.at(col::Quantity, r);
    // 149 = 1 + 4 + 16 + 128 for the four spellings of no discount, 10 = 2 + 8 for 5 and 5,0, and
    // 96 = 32 + 64 for the two equal texts. The last row differs from those in its capital letter
    // alone and keeps its own 256. The empty entries are the rows merged away.
    EXPECT_EQ(quantities, (QStringList{u"149"_s, u"10"_s, {}, {}, {}, u"96"_s, {}, {}, u"256"_s}));
}

TEST(Consolidation, RowsWithoutArticleCodeNeverMerge)
{
    Estimate e;
    const int first = e.add(u"1006"_s, QString(), u"2"_s);
    const int second = e.add(u"1006"_s, QString(), u"3"_s);
    e.add(u"1120"_s, u"H"_s, u"1"_s, {}, 0);  // a hidden accessory row, blanked first
    BlankHiddenRows(e.grid);
    ConsolidateLines(e.grid, Consolidation::ClassList);
    // Class and article are equal in both rows, so an empty article taken as a key would give 5
    // here.
    EXPECT_EQ(e.at(col::Quantity, first), u"2"_s);
    EXPECT_EQ(e.at(col::Quantity, second), u"3"_s);
    EXPECT_EQ(DocumentLineCount(e.grid), 2);
}

TEST(Consolidation, TheGridComesBackOnEveryExitAndTheCopyIsEmptied)
{
    Estimate e;
    e.add(u"1006"_s, u"A"_s, u"2"_s);
    e.add(u"1120"_s, u"A"_s, u"1"_s, {}, 1);
    e.add(u"1006"_s, u"A"_s, u"3"_s);
    e.add(u"1006"_s, u"B"_s, u"1"_s);
    // Taken before the preparation and compared after it; it covers the hidden row's height of 1
    // as well.
    const auto before = e.snapshot();

    {
        // Nothing in this block hides the panel again, so its being hidden afterwards is the work
        // of PreparedTable.
        e.progress.show(e.grid, u"% Подготовка данных, ждите..."_s);
        PreparedTable prepared(e.grid, e.copy, e.progress, Consolidation::ClassList, LineKey::Article);
        EXPECT_EQ(e.copy.rowCount(), e.grid.rowCount());
        // 2 + 3: the hidden row has the same article, and its quantity of 1 must stay out of the
        // sum, which would otherwise be 6.
        EXPECT_EQ(e.at(col::Quantity, 1), u"5"_s);
        EXPECT_EQ(e.at(col::Name, 2), QString());  // the hidden row is blanked
    }
    EXPECT_EQ(e.snapshot(), before);
    // Two rows are the size of an empty table, so the copy holds no estimate lines between
    // documents.
    EXPECT_EQ(e.copy.rowCount(), 2);
    EXPECT_FALSE(e.progress.visible());

    // A summed cell that is no number ends the command: the grid is put back all the same.
    const int bad = e.add(u"1006"_s, u"B"_s, u"много"_s);
    const auto withBad = e.snapshot();
    e.progress.show(e.grid, u"%"_s);
    // The error leaves the constructor, so prepared never comes to be a finished object. The
    // putting back must therefore already work while the preparation is under way.
    const QString error = errorOf([&] { PreparedTable prepared(e.grid, e.copy, e.progress, Consolidation::ClassList, LineKey::Article); });
    EXPECT_EQ(error, u"\"много\" не является правильным числом"_s);
    EXPECT_EQ(e.snapshot(), withBad);
    EXPECT_EQ(e.copy.rowCount(), 2);
    EXPECT_FALSE(e.progress.visible());

    // An error inside the document's own work, after the preparation.
    e.grid.setCell(col::Quantity, bad, u"2"_s);
    const auto good = e.snapshot();
    // Here construction succeeds and the throw comes after it, so the grid is put back as prepared
    // is destroyed on the way out.
    EXPECT_EQ(errorOf([&] {
                  PreparedTable prepared(e.grid, e.copy, e.progress, Consolidation::ClassList, LineKey::Article);
                  throw util::Error(u"сбой"_s);
              }),
              u"сбой"_s);
    EXPECT_EQ(e.snapshot(), good);
}

TEST(Preparation, ChecksDatesNamesProgressAndLineTexts)
{
    Estimate e;
    forms::ScriptedUi ui;
    // A table without lines is refused silently; the message further down belongs to a visible
    // line without a material code.
    EXPECT_FALSE(CheckTableForDocument(e.grid, ui));
    EXPECT_TRUE(ui.messageTexts().isEmpty());
    const int r = e.add(u"1006"_s, u"A"_s, u"1"_s);
    const int hidden = e.add(u"1006"_s, u"B"_s, u"1"_s, {}, 1);
    e.grid.setCell(col::MaterialCode, hidden, QString());
    // The missing code of the hidden row does not count.
    EXPECT_TRUE(CheckTableForDocument(e.grid, ui));
    e.grid.setCell(col::MaterialCode, r, QString());
    EXPECT_FALSE(CheckTableForDocument(e.grid, ui));
    // The list holds one message for all three calls, so the first two showed none.
    EXPECT_EQ(ui.messageTexts(), QStringList{u"Удалите пустые строки!!!"_s});

    EXPECT_EQ(DocumentDateText(QDate(2010, 3, 5)), u"5 марта 2010 г."_s);
    EXPECT_EQ(DocumentDateText(QDate(2026, 12, 31)), u"31 декабря 2026 г."_s);
    EXPECT_EQ(WithExtension(u"offer"_s, u".docx"_s), u"offer.docx"_s);
    // The ending is matched whatever its case, while .doc is not taken for .docx and stays as part
    // of the name.
    EXPECT_EQ(WithExtension(u"offer.DOCX"_s, u".docx"_s), u"offer.DOCX"_s);
    EXPECT_EQ(WithExtension(u"offer.doc"_s, u".docx"_s), u"offer.doc.docx"_s);

    // The panel's top follows from these figures: 100 plus half of 301, where the half is a tie.
    e.grid.setGeometry({0, 100, 900, 301});
    e.grid.setColWidth(0, 30);
    e.progress.show(e.grid, u"% Подготовка данных, ждите..."_s);
    EXPECT_EQ(e.panel.geometry().top, 250);  // 150,5 to even
    EXPECT_EQ(e.panel.geometry().left, 52);
    EXPECT_EQ(e.panel.geometry().width, 800);
    e.progress.setMaxValue(4);
    e.progress.advance();
    // One step of 4. The number goes in front of the percent sign that the caption given to show()
    // starts with.
    EXPECT_EQ(e.gauge.text(), u"25% Подготовка данных, ждите..."_s);
    // Progress is held within the maximum: 9 becomes 4, and lowering the maximum to 2 pulls it
    // down again.
    e.progress.setProgress(9);
    EXPECT_EQ(e.progress.progress(), 4);
    e.progress.setMaxValue(2);
    EXPECT_EQ(e.progress.progress(), 2);

    struct Case {
        const char16_t *s1, *s2, *length, *type, *code;
        bool typeNeeded;
        const char16_t* text;
    } cases[] = {
        {u"500", u"300", u"1250", u"10023", u"1201", false, u"Изделие A (500)-(300) Оцинк. 0,7 L=1250"},
        {u"Ф200(2)", u"100", u"", u"10002", u"1201", false, u"Изделие A Ф200(2)-100 Оцинк. 0,7 "},
        {u"200", u"", u"H=40", u"10082", u"252513691", false, u"Изделие A 200 Оцинк. H=40"},
        {u"200", u"", u"1250", u"", u"1201", false, u"Изделие A 200 Оцинк. 0,7 L=1250"},
        {u"200", u"", u"1250", u"", u"1201", true, u"Изделие A 200 Оцинк. 0,7 "},
        {u"200", u"", u"1250", u"30200", u"1201", false, u"Изделие A"},
        {u"200", u"", u"1250", u"30200", u"1201", true, u"Изделие A 200 Оцинк. 0,7 L=1250"},
    };
    e.grid.setCell(col::Material, r, u"Оцинк."_s);
    e.grid.setCell(col::Thickness, r, u"0,7"_s);
    // One row serves all the cases, so each sets the five cells that vary. The flag matters for
    // two types: an empty type loses its length when the type is needed, and 30200 gives the bare
    // name when it is not. A length such as H=40 is written without the L= prefix, and an empty
    // one leaves the blank after the thickness at the end of the text.
    for (const Case& c : cases) {
        e.grid.setCell(col::Size1, r, QString::fromUtf16(c.s1));
        e.grid.setCell(col::Size2, r, QString::fromUtf16(c.s2));
        e.grid.setCell(col::Length, r, QString::fromUtf16(c.length));
        e.grid.setCell(col::ProductType, r, QString::fromUtf16(c.type));
        e.grid.setCell(col::MaterialCode, r, QString::fromUtf16(c.code));
        EXPECT_EQ(DocumentLineText(e.grid, r, c.typeNeeded), QString::fromUtf16(c.text)) << QString::fromUtf16(c.s1).toStdString() << QString::fromUtf16(c.length).toStdString();
    }
}
