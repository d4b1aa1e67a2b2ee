/*
 * Saves spreadsheets through OdsSheet and checks the files by other means: the raw zip bytes, the
 * package parts and a separate XML reading of the first table. Cells are written by zero-based row
 * and column, the sheet is saved into a temporary folder, and readContent turns the saved
 * content.xml into maps that the expectations look up. Reading back through OdsSheet as well shows
 * that writer and reader agree, while the separate reading catches a mistake they might share. The
 * remaining tests cover the page setup and the refusal of bad input and unwritable targets.
 */
#include "office/ods_sheet.h"
#include "office/package.h"
#include "test_support/printed_sheet.h"
#include "test_support/well_formed.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;
using office::OdsSheet;

namespace {

QString shablon() { return QStringLiteral(STAVLO_TEST_DATA "/ShablonOO.ots"); }

struct SavedCell {
    QString type;    // office:value-type
    QString text;    // paragraphs joined by '\n', <text:s> expanded
    QString border;  // fo:border of the cell's style
};

// The first table of a saved content.xml as a reader sees it, read independently of OdsSheet.
struct SavedTable {
    // Keyed by row and column, both from 0. A cell element repeated over several columns gets no
    // entry, so a missing key means no single cell was written there.
    std::map<std::pair<int, int>, SavedCell> cells;
    std::map<int, QString> columnWidths;  // by column, from the column styles
};

// A missing attribute gives an empty string, whose toInt() is 0; the callers raise that to 1 with
// std::max, the default for repeat counts.
QString attr(const QXmlStreamAttributes& a, const char* name)
{
    return a.value(QLatin1String(name)).toString();
}

// Reads in one forward pass. Cell borders are looked up while the cells are read, so the styles
// must stand before the table, as they do in content.xml; column widths are looked up after the
// loop.
SavedTable readContent(const QByteArray& xml)
{
    SavedTable t;
    std::map<QString, QString> borders, widths;
    QXmlStreamReader r(xml);
    // Name of the style opened last; the property elements that follow are its children and are
    // filed under it.
    QString style;
    // The row starts at -1 so that the first row element makes it 0.
    int row = -1, column = 0, tables = 0, columnsDeclared = 0;
    std::map<int, QString> columnStyle;
    SavedCell* cell = nullptr;
    bool firstParagraph = true;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto a = r.attributes();
            const QString name = r.qualifiedName().toString();
            if (name == u"style:style") style = attr(a, "style:name");
            if (name == u"style:table-cell-properties") borders[style] = attr(a, "fo:border");
            if (name == u"style:table-column-properties") widths[style] = attr(a, "style:column-width");
            if (name == u"table:table") ++tables;
            // Style elements before the first table have been handled above; from here on, start
            // elements count only inside the first table.
            if (tables != 1) continue;
            if (name == u"table:table-column") {
                const int n = std::max(1, attr(a, "table:number-columns-repeated").toInt());
                // The cap bounds the work when one declaration repeats its style over the whole
                // rest of the sheet.
                for (int i = 0; i < n && columnsDeclared < 1024; ++i) columnStyle[columnsDeclared++] = attr(a, "table:style-name");
            }
            if (name == u"table:table-row") {
                ++row;
                column = 0;
            }
            if (name == u"table:table-cell") {
                const int n = std::max(1, attr(a, "table:number-columns-repeated").toInt());
                // Repeated cells are passed over but still move the column: a cell repeated 3
                // times at column 2 leaves 2 to 4 without entries, and the next cell is column 5.
                if (n == 1) {
                    cell = &t.cells[{row, column}];
                    cell->type = attr(a, "office:value-type");
                    cell->border = borders[attr(a, "table:style-name")];
                    firstParagraph = true;
                }
                column += n;
            }
            if (name == u"text:p" && cell) {
                if (!firstParagraph) cell->text += u'\n';
                firstParagraph = false;
            }
            // XML readers may collapse runs of spaces, so the format writes them as an element
            // with a count; without a count it stands for one space.
            if (name == u"text:s" && cell) cell->text += QString(std::max(1, attr(a, "text:c").toInt()), u' ');
        } else if (r.isCharacters() && cell) {
            cell->text += r.text();
        } else if (r.isEndElement() && r.qualifiedName() == u"table:table-cell") {
            // With no current cell, white space between cell elements is not taken for text.
            cell = nullptr;
        }
    }
    for (const auto& [c, s] : columnStyle) t.columnWidths[c] = widths[s];
    return t;
}

}  // namespace

TEST(OdsSheet, SavesAnOpenDocumentSpreadsheetWithTextCellsFramesAndFittedWidths)
{
    QTemporaryDir dir;
    OdsSheet sheet = OdsSheet::open(shablon());
    // Leading, doubled and trailing spaces are the ones lost unless they are written as space
    // elements.
    const QString spaced = u"  Не найден  файл.  "_s;
    sheet.setText(0, 0, u"№"_s);
    sheet.setText(0, 1, u"Наименование изделия длинное"_s);
    sheet.setText(1, 0, u"12"_s);  // a number stays text
    sheet.setText(1, 1, spaced);
    sheet.setText(2, 1, u"две\nстроки & <знаки>"_s);
    sheet.setText(4, 3, u"0,5"_s);
    // Here the column comes before the row, unlike in setText: the cases below expect the frame on
    // columns 0 to 1 and rows 0 to 2.
    sheet.frame(0, 0, 1, 2);
    sheet.fitColumn(1);
    EXPECT_EQ(sheet.text(1, 1), spaced);
    EXPECT_EQ(sheet.text(3, 3), QString());
    const QString path = dir.filePath(u"Экспорт.ods"_s);
    sheet.saveAs(path);
    EXPECT_TRUE(xmlFaults(path).isEmpty()) << xmlFaults(path).join(u'\n').toStdString();

    // The first entry is "mimetype", stored: a reader sees its text at byte 38.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Guards the fixed offsets below: with no extra field the last one read ends at 30 + 8 + 46 +
    // 9 = 93.
    ASSERT_GT(bytes.size(), 100);
    EXPECT_EQ(bytes.left(4), QByteArray("PK\x03\x04"));
    EXPECT_EQ(static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8, 0);  // stored
    const int nameLength = static_cast<unsigned char>(bytes[26]);
    const int extraLength = static_cast<unsigned char>(bytes[28]) | static_cast<unsigned char>(bytes[29]) << 8;
    EXPECT_EQ(bytes.mid(30, nameLength), QByteArray("mimetype"));
    // The local zip header is 30 bytes, then come the name and the extra field. With the 8 letters
    // of "mimetype" and no extra field the text starts at 38.
    EXPECT_EQ(bytes.mid(30 + nameLength + extraLength, 46), QByteArray("application/vnd.oasis.opendocument.spreadsheet"));
    // The template's media type begins with the same 46 characters, so the check above would pass
    // for it too; only the suffix tells them apart.
    EXPECT_NE(bytes.mid(30 + nameLength + extraLength + 46, 9), QByteArray("-template"));

    const office::Package package = office::Package::open(path);
    EXPECT_TRUE(package.part("META-INF/manifest.xml").contains("manifest:full-path=\"/\" manifest:version=\"1.2\" manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\""));
    EXPECT_TRUE(package.has("styles.xml"));
    const SavedTable t = readContent(package.part("content.xml"));
    struct Case {
        int row, column;
        QString text;
        bool framed;
    };
    const Case cases[] = {
        {0, 0, u"№"_s, true},
        {0, 1, u"Наименование изделия длинное"_s, true},
        {1, 0, u"12"_s, true},
        {1, 1, spaced, true},
        {2, 1, u"две\nстроки & <знаки>"_s, true},
        {2, 0, QString(), true},  // framed though empty
        {4, 3, u"0,5"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        auto it = t.cells.find({c.row, c.column});
        // Stops the test here, since the lines below dereference the iterator.
        ASSERT_NE(it, t.cells.end());
        EXPECT_EQ(it->second.text, c.text);
        EXPECT_EQ(it->second.type, c.text.isEmpty() ? QString() : u"string"_s);
        EXPECT_EQ(it->second.border.contains(u"solid #000000"_s), c.framed) << it->second.border.toStdString();
    }
    // The untouched cell may be absent or present, but must hold no text.
    EXPECT_FALSE(t.cells.count({3, 3}) && !t.cells.at({3, 3}).text.isEmpty());
    // The fitted column is wider than the template's default; the others keep it.
    EXPECT_EQ(t.columnWidths.at(0), u"2.258cm"_s);
    // Drops the "cm" before the conversion; a missing width would convert to 0 and fail.
    EXPECT_GT(t.columnWidths.at(1).chopped(2).toDouble(), 5.0);

    // Read back, the texts are the same.
    OdsSheet back = OdsSheet::open(path);
    for (const Case& c : cases) EXPECT_EQ(back.text(c.row, c.column), c.text);
}

TEST(OdsSheet, PrintsOnePageWideUprightOrLandscapeAsItsColumnsNeed)
{
    QTemporaryDir dir;
    // A template with a page style of its own keeps its margins and its header.
    office::Package own = office::Package::open(shablon());
    QByteArray styles = own.part("styles.xml");
    styles.replace("</office:styles>",
                   "</office:styles><office:automatic-styles><style:page-layout style:name=\"pm1\">"
                   "<style:page-layout-properties fo:margin-left=\"2cm\" fo:margin-right=\"2cm\" style:scale-to=\"50%\"/>"
                   "</style:page-layout></office:automatic-styles><office:master-styles>"
                   "<style:master-page style:name=\"Default\" style:page-layout-name=\"pm1\"><style:header>"
                   "<text:p>Шапка</text:p></style:header></style:master-page></office:master-styles>");
    // The added layout carries a fixed scale of 50%, so the check for style:scale-to further down
    // has something to find if it is not removed.
    own.setPart("styles.xml", styles);
    const QString ownTemplate = dir.filePath(u"own.ots"_s);
    own.save(ownTemplate);

    // Columns of 2,258 cm: eight of them fit an upright A4 between margins of 1 cm, not between 2 cm.
    const struct {
        QString templ;
        int columns;
        // Upright A4 is 21 cm wide. Margins of 1 cm leave 19: 8 columns take 18.064, 9 take
        // 20.322. Margins of 2 cm leave 17: 7 columns take 15.806, 8 take 18.064.
        bool landscape;
    } cases[] = {{shablon(), 8, false}, {shablon(), 9, true}, {ownTemplate, 7, false}, {ownTemplate, 8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        OdsSheet sheet = OdsSheet::open(c.templ);
        for (int i = 0; i < c.columns; ++i) sheet.setText(0, i, u"x"_s);
        sheet.printOnePageWide();
        // Each pass saves over the same file, so saveAs has to replace an existing one.
        const QString path = dir.filePath(u"page.ods"_s);
        sheet.saveAs(path);
        EXPECT_TRUE(xmlFaults(path).isEmpty()) << xmlFaults(path).join(u'\n').toStdString();
        const printed::OdsPage page = printed::readOdsPage(path);
        EXPECT_TRUE(page.found);
        EXPECT_EQ(page.landscape, c.landscape);
        EXPECT_EQ(page.pagesWide, u"1"_s);
        EXPECT_EQ(page.pagesHigh, u"0"_s);
        const QByteArray saved = office::Package::open(path).part("styles.xml");
        EXPECT_FALSE(saved.contains("style:scale-to=")) << "a fixed scale would override the fit";
        // Comparing with the template checks both ways: its own margins and header are kept, and
        // the plain template does not gain them.
        EXPECT_EQ(saved.contains("fo:margin-left=\"2cm\""), c.templ == ownTemplate);
        EXPECT_EQ(saved.contains("Шапка"), c.templ == ownTemplate);
    }
}

TEST(OdsSheet, RefusesWhatIsNoSpreadsheetAndLeavesNoFileWhenTheSaveFails)
{
    QTemporaryDir dir;
    const QString notZip = dir.filePath(u"bad.ots"_s);
    QFile f(notZip);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a zip");
    f.close();
    EXPECT_THROW(OdsSheet::open(notZip), office::Error);
    EXPECT_THROW(OdsSheet::open(dir.filePath(u"missing.ots"_s)), office::Error);
    // A word-processing package has no table.
    EXPECT_THROW(OdsSheet::open(QStringLiteral(STAVLO_TEST_DATA "/Schet.docx")), office::Error);

    OdsSheet sheet = OdsSheet::open(shablon());
    sheet.setText(0, 0, u"x"_s);
    // The folder does not exist, so the file cannot be created.
    const QString target = dir.filePath(u"no-folder/out.ods"_s);
    EXPECT_THROW(sheet.saveAs(target), office::Error);
    EXPECT_FALSE(QFile::exists(target));
    // Listing the whole folder also shows that no temporary file was left beside the target's
    // folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"bad.ots"_s});
}
