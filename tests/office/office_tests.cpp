#include "office/word_document.h"
#include "office/workbook.h"
#include "office/xml_part.h"
#include "test_support/error_text.h"
#include "test_support/well_formed.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using office::CellFormat;
using office::Workbook;
using office::WordDocument;

namespace {

QString dataFile(const char* name)
{
    return QStringLiteral(STAVLO_TEST_DATA "/") + QLatin1String(name);
}

// Every document a test saves into its folder is checked as well-formed when the test ends.
class OfficeFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void TearDown() override { expectWellFormedDocuments(dir.path()); }
};

}  // namespace

TEST_F(OfficeFiles, FillsTablesAddsRowsAndReadsThemBackFromTheSavedFile)
{
    WordDocument doc = WordDocument::open(dataFile("Schet.docx"));
    ASSERT_EQ(doc.tableCount(), 5);
    ASSERT_EQ(doc.rowCount(3), 2);
    ASSERT_EQ(doc.columnCount(3, 2), 6);
    doc.addRow(3);
    doc.addRow(3);
    doc.setCellText(3, 4, 2, u"Воздуховод прямоугольный (500)-(300) Оцинк. 0,7 L=1250"_s);
    doc.setCellText(1, 1, 1, u"Коммерческое предложение № 57          от 5 марта 2010 г."_s);
    doc.setCellText(4, 5, 1, u"Две строки\nтекста & <знаки>"_s);
    const QString path = dir.filePath(u"offer.docx"_s);
    doc.saveAs(path);

    WordDocument back = WordDocument::open(path);
    EXPECT_EQ(back.rowCount(3), 4);
    EXPECT_EQ(back.columnCount(3, 4), 6);
    EXPECT_EQ(back.cellText(3, 4, 2), u"Воздуховод прямоугольный (500)-(300) Оцинк. 0,7 L=1250"_s);
    EXPECT_EQ(back.cellText(3, 3, 2), QString());  // an added row starts empty
    EXPECT_EQ(back.cellText(3, 1, 2), u"Наименование товара, работ, услуг"_s);
    EXPECT_EQ(back.cellText(1, 1, 1), u"Коммерческое предложение № 57          от 5 марта 2010 г."_s);
    EXPECT_EQ(back.cellText(4, 5, 1), u"Две строки\nтекста & <знаки>"_s);
    EXPECT_EQ(back.protection(), QString());
}

// Texts pasted from spreadsheets carry control characters that XML does not allow; a reference to
// one makes the whole file unreadable to office programs (the fixture checks every saved part).
TEST_F(OfficeFiles, ControlCharactersBecomeLineBreaksOrAreDropped)
{
    const QString pasted = u"Воздуховод\u000Bпрямоугольный\r\n500x300\u0001\u001F\u0000 L=1250\rконец\u000C"_s
                           + QChar(0xFFFF) + QChar(0xD800) + u"\U0001F600"_s;
    const QString expected = u"Воздуховод\nпрямоугольный\n500x300 L=1250\nконец\n\U0001F600"_s;
    EXPECT_EQ(office::xmlText(pasted), expected);

    WordDocument doc = WordDocument::open(dataFile("Schet.docx"));
    doc.setCellText(3, 2, 2, pasted);
    doc.saveAs(dir.filePath(u"pasted.docx"_s));
    EXPECT_EQ(WordDocument::open(dir.filePath(u"pasted.docx"_s)).cellText(3, 2, 2), expected);

    Workbook book = Workbook::open(dataFile("BlankKorsim.xlsx"));
    book.setText(7, u"C"_s, pasted);
    book.setText(7, u"D"_s, u"\u000B\u0001"_s);
    book.saveAs(dir.filePath(u"pasted.xlsx"_s));
    const Workbook back = Workbook::open(dir.filePath(u"pasted.xlsx"_s));
    EXPECT_EQ(back.text(7, u"C"_s), expected);
    EXPECT_EQ(back.text(7, u"D"_s), u"\n"_s);
}

TEST(WordDocument, MissingTablesCellsAndFilesAreReportedNotCrashed)
{
    WordDocument doc = WordDocument::open(dataFile("Schet.docx"));
    EXPECT_EQ(errorOf([&] { doc.setCellText(9, 1, 1, u"x"_s); }), u"В документе нет таблицы 9"_s);
    EXPECT_EQ(errorOf([&] { doc.setCellText(3, 1, 7, u"x"_s); }), u"В таблице 3 документа нет ячейки (1, 7)"_s);
    EXPECT_FALSE(errorOf([] { WordDocument::open(u"/nonexistent/Schet.docx"_s); }).isEmpty());
    QTemporaryDir dir;
    QFile junk(dir.filePath(u"junk.docx"_s));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a zip");
    junk.close();
    EXPECT_FALSE(errorOf([&] { WordDocument::open(junk.fileName()); }).isEmpty());
}

TEST_F(OfficeFiles, PicturesGoIntoCellsAndUnreadableOnesAreRefused)
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString png = dir.filePath(u"p.png"_s);
    ASSERT_TRUE(img.save(png));
    WordDocument doc = WordDocument::open(dataFile("GrafPrilFile.docx"));
    doc.addPicture(2, 2, 1, png);
    doc.addPicture(2, 2, 2, dataFile("pict/flankr.jpg"));
    EXPECT_FALSE(errorOf([&] { doc.addPicture(2, 2, 3, dir.filePath(u"missing.png"_s)); }).isEmpty());
    const QString path = dir.filePath(u"a.docx"_s);
    doc.saveAs(path);
    WordDocument back = WordDocument::open(path);
    EXPECT_EQ(back.pictureCount(), 2);
    EXPECT_TRUE(back.package().has("word/media/stimage1.png"));
    EXPECT_TRUE(back.package().has("word/media/stimage2.jpeg"));
}

TEST_F(OfficeFiles, ProtectionStoresOnlyASaltedHash)
{
    WordDocument doc = WordDocument::open(dataFile("Schet.docx"));
    doc.protectForms(u"секрет-517"_s);
    const QString path = dir.filePath(u"p.docx"_s);
    doc.saveAs(path);
    WordDocument back = WordDocument::open(path);
    EXPECT_EQ(back.protection(), u"forms"_s);
    EXPECT_TRUE(back.checkPassword(u"секрет-517"_s));
    EXPECT_FALSE(back.checkPassword(u"секрет-518"_s));
    for (const auto& [name, data] : back.package().parts())
        EXPECT_FALSE(data.contains(u"секрет-517"_s.toUtf8())) << name;
    // The low word is the old sheet-protection verifier, 83AF for "password".
    EXPECT_EQ(office::WordPasswordKey(u"password"_s).left(4), u"AF83"_s);
    EXPECT_EQ(office::WordPasswordKey(QString()), u"00000000"_s);
}

TEST_F(OfficeFiles, ValuesMergesHeightsAndInsertedRowsSurviveSaving)
{
    Workbook book = Workbook::open(dataFile("BlankKorsim.xlsx"));
    EXPECT_EQ(book.text(3, u"A"_s), u"IdBegSpec"_s);
    const CellFormat lineLook = book.format(7, u"C"_s);
    EXPECT_TRUE(lineLook.left && lineLook.wrap);
    const QString totalLabel = book.text(8, u"AF"_s);
    // Two rows inserted at the template's line row: the line row and all below move down.
    book.insertRows(7, 2);
    EXPECT_EQ(book.text(10, u"AF"_s), totalLabel);
    EXPECT_EQ(book.text(13, u"A"_s), u"IdBegProizv"_s);
    EXPECT_TRUE(book.merges().contains(u"B17:S17"_s));  // the production captions moved too
    EXPECT_TRUE(book.format(7, u"C"_s).wrap);           // the new rows look like the line row
    EXPECT_TRUE(book.format(8, u"AK"_s).right);

    book.setNumber(7, u"A"_s, 1);
    book.setText(7, u"C"_s, u"Отвод 90° Ф200"_s);
    book.setNumber(10, u"AI"_s, 1234567.89);
    book.merge(u"C7:Z7"_s);
    book.merge(u"c7:z7"_s);  // an equal merge is made once
    EXPECT_EQ(book.merges().count(u"C7:Z7"_s), 1);
    book.setRowHeight(7, 22);
    book.changeFormat(u"A7"_s, u"B8"_s, [](CellFormat& f) { f.bold = true; f.horizontal = CellFormat::Horizontal::Right; });
    const QString path = dir.filePath(u"b.xlsx"_s);
    book.saveAs(path);

    Workbook back = Workbook::open(path);
    EXPECT_TRUE(back.isNumber(7, u"A"_s));
    EXPECT_EQ(back.text(7, u"A"_s), u"1"_s);
    EXPECT_EQ(back.text(7, u"C"_s), u"Отвод 90° Ф200"_s);
    EXPECT_EQ(back.text(10, u"AI"_s), u"1234567,89"_s);
    EXPECT_TRUE(back.merges().contains(u"C7:Z7"_s));
    EXPECT_DOUBLE_EQ(back.rowHeight(7), 22.0);
    const CellFormat f = back.format(8, u"B"_s);
    EXPECT_TRUE(f.bold);
    EXPECT_EQ(f.horizontal, CellFormat::Horizontal::Right);
    EXPECT_TRUE(f.left && f.bottom);  // borders kept
    EXPECT_FALSE(back.format(7, u"C"_s).bold);
}

TEST(Workbook, ColumnLettersAndBadAddresses)
{
    EXPECT_EQ(Workbook::columnNumber(u"A"_s), 1);
    EXPECT_EQ(Workbook::columnNumber(u"Z"_s), 26);
    EXPECT_EQ(Workbook::columnNumber(u"AA"_s), 27);
    EXPECT_EQ(Workbook::columnNumber(u"AK"_s), 37);
    EXPECT_EQ(Workbook::columnLetters(37), u"AK"_s);
    EXPECT_EQ(Workbook::columnLetters(703), u"AAA"_s);
    Workbook book = Workbook::open(dataFile("ZakazProizvod.xlsx"));
    EXPECT_FALSE(errorOf([&] { book.merge(u"A1"_s); }).isEmpty());
    EXPECT_FALSE(errorOf([&] { book.setText(1, u"A1"_s, u"x"_s); }).isEmpty());
}
