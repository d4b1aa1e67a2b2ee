#include "office/ods_sheet.h"
#include "office/word_document.h"
#include "office/workbook.h"
#include "office/xml_part.h"
#include "util/numbers.h"
#include "test_support/error_text.h"
#include "test_support/well_formed.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>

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
    // A red picture of 40 x 30 saved in the test's folder.
    QString redPicture() const
    {
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::red);
        const QString png = dir.filePath(u"p.png"_s);
        EXPECT_TRUE(img.save(png));
        return png;
    }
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
// The documents fill a table line by line as they add its rows: a row added after the table was read
// is found, also from another model row, and every row keeps its own text through saving.
TEST_F(OfficeFiles, RowsAddedOneByOneAreFoundAndKeepTheirOwnTexts)
{
    WordDocument doc = WordDocument::open(dataFile("Schet.docx"));
    const int columns = doc.columnCount(3, 1);
    doc.setCellText(3, 2, 2, u"строка 2"_s);
    for (int r = 3; r <= 200; ++r) {
        doc.addRow(3, r == 100 ? 1 : 0);  // once laid out like the captions
        EXPECT_EQ(doc.rowCount(3), r);
        doc.setCellText(3, r, 2, u"строка %1"_s.arg(r));
    }
    EXPECT_FALSE(errorOf([&] { doc.setCellText(3, 201, 2, u"x"_s); }).isEmpty());
    EXPECT_EQ(doc.columnCount(3, 100), columns);
    const QString path = dir.filePath(u"rows.docx"_s);
    doc.saveAs(path);

    WordDocument back = WordDocument::open(path);
    ASSERT_EQ(back.rowCount(3), 200);
    EXPECT_EQ(back.cellText(3, 1, 2), u"Наименование товара, работ, услуг"_s);
    for (int r = 2; r <= 200; ++r) EXPECT_EQ(back.cellText(3, r, 2), u"строка %1"_s.arg(r)) << r;
    back.addRow(3);
    back.setCellText(3, 201, 2, u"строка 201"_s);
    EXPECT_EQ(back.cellText(3, 201, 2), u"строка 201"_s);
    EXPECT_EQ(back.cellText(3, 200, 2), u"строка 200"_s);
}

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

// The same hostile texts through every writer: whatever a text holds, every part of the file parses
// and holds only characters XML 1.0 allows, and the allowed characters come back as they were.
TEST_F(OfficeFiles, EveryWriterDropsWhatXmlDoesNotAllow)
{
    const QString edges = u"\t"_s + QChar(0xD7FF) + QChar(0xE000) + QChar(0xFFFD) + u"\U00010000\U0010FFFF"_s;
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {u"a\u0001b\u0008c\u001Fd"_s + QChar(0) + u"e"_s, u"abcde"_s},
        {u"x"_s + QChar(0xFFFE) + u"y"_s + QChar(0xFFFF) + u"z"_s, u"xyz"_s},
        {QChar(0xD800) + u"a"_s + QChar(0xDC00) + QChar(0xD800) + u"b"_s + QChar(0xDBFF), u"ab"_s},
        {edges, edges},
        {u"<c r=\"A1\"> &amp; ]]> '&#1;' &#xFFFE;"_s, u"<c r=\"A1\"> &amp; ]]> '&#1;' &#xFFFE;"_s},
    };
    WordDocument doc = WordDocument::open(dataFile("Schet.docx"));
    Workbook book = Workbook::open(dataFile("BlankKorsim.xlsx"));
    OdsSheet sheet = OdsSheet::open(dataFile("ShablonOO.ots"));
    QString header;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        doc.setCellText(4, 1 + i, 1, cases[i].text);
        book.setText(20 + i, u"C"_s, cases[i].text);
        book.setValue(20 + i, u"D"_s, cases[i].text);
        sheet.setText(i, 0, cases[i].text);
        header += cases[i].text;
    }
    book.setLeftHeader(header);
    const QString docx = dir.filePath(u"hostile.docx"_s), xlsx = dir.filePath(u"hostile.xlsx"_s), ods = dir.filePath(u"hostile.ods"_s);
    doc.saveAs(docx);
    book.saveAs(xlsx);
    sheet.saveAs(ods);
    for (const QString& path : {docx, xlsx, ods}) EXPECT_EQ(xmlFaults(path), QStringList()) << path.toStdString();

    const WordDocument docBack = WordDocument::open(docx);
    const Workbook bookBack = Workbook::open(xlsx);
    const OdsSheet sheetBack = OdsSheet::open(ods);
    QString expectedHeader;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(docBack.cellText(4, 1 + i, 1), cases[i].expected);
        EXPECT_EQ(bookBack.text(20 + i, u"C"_s), cases[i].expected);
        EXPECT_EQ(bookBack.text(20 + i, u"D"_s), cases[i].expected);
        EXPECT_EQ(sheetBack.text(i, 0), cases[i].expected);
        expectedHeader += cases[i].expected;
    }
    EXPECT_EQ(bookBack.leftHeader(), expectedHeader);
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
    const QString png = redPicture();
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

// A picture file that many lines show is stored once, and every cell shows it; each drawing and each
// relationship keeps an id of its own, beside the ids the template had.
TEST_F(OfficeFiles, APictureShownByManyCellsIsStoredOnce)
{
    const QString png = redPicture();
    WordDocument doc = WordDocument::open(dataFile("GrafPrilFile.docx"));
    doc.addRow(2, 1);
    doc.addRow(2, 2);
    for (int c = 1; c <= 3; ++c) doc.addPicture(2, 2, c, png);
    doc.addPicture(2, 4, 1, dataFile("pict/flankr.jpg"));
    doc.addPicture(2, 4, 2, png);
    EXPECT_EQ(doc.pictureCount(), 5);
    doc.setCellText(2, 4, 2, u"без рисунка"_s);
    doc.addPicture(2, 4, 3, png);
    const QString path = dir.filePath(u"a.docx"_s);
    doc.saveAs(path);

    const WordDocument back = WordDocument::open(path);
    EXPECT_EQ(back.pictureCount(), 5);
    QStringList media;
    for (const auto& [name, data] : back.package().parts()) {
        if (name.rfind("word/media/", 0) == 0) media << QString::fromStdString(name);
    }
    EXPECT_EQ(media, (QStringList{u"word/media/stimage1.png"_s, u"word/media/stimage2.jpeg"_s}));
    const QString rels = QString::fromUtf8(back.package().part("word/_rels/document.xml.rels"));
    std::map<QString, QString> targets;
    QStringList ids;
    static const QRegularExpression relationship(u"<Relationship ([^>]*)/>"_s), attribute(u"(\\w+)=\"([^\"]*)\""_s);
    for (const auto& m : relationship.globalMatch(rels)) {
        std::map<QString, QString> a;
        for (const auto& at : attribute.globalMatch(m.captured(1))) a[at.captured(1)] = at.captured(2);
        ids << a[u"Id"_s];
        targets[a[u"Id"_s]] = a[u"Target"_s];
    }
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size()) << rels.toStdString();
    const QString body = QString::fromUtf8(back.package().part("word/document.xml"));
    QStringList shown, drawings;
    static const QRegularExpression embed(u"r:embed=\"([^\"]*)\""_s), docPr(u"<wp:docPr id=\"(\\d+)\""_s);
    for (const auto& m : embed.globalMatch(body)) shown << targets[m.captured(1)];
    for (const auto& m : docPr.globalMatch(body)) drawings << m.captured(1);
    EXPECT_EQ(shown, (QStringList{u"media/stimage1.png"_s, u"media/stimage1.png"_s, u"media/stimage1.png"_s,
                                  u"media/stimage2.jpeg"_s, u"media/stimage1.png"_s}));
    EXPECT_EQ(QSet<QString>(drawings.begin(), drawings.end()).size(), 5) << drawings.join(u' ').toStdString();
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

// Cells written in any order are found again, each once and in the order of its columns; fitting several
// columns together gives each the width of its widest text (of the default font: 1,05 a character and
// 1,5 more), a text merged across columns left out.
TEST_F(OfficeFiles, CellsWrittenInAnyOrderAndColumnsFittedTogether)
{
    Workbook book = Workbook::open(dataFile("Otch1C.xlsx"));
    for (int r = 1; r <= 3; ++r) {
        book.setText(r, u"A"_s, QString(r, u'a'));
        book.setText(r, u"C"_s, QString(4 * r, u'c'));
        book.setText(r, u"B"_s, u"b"_s);
        book.setNumber(r, u"C"_s, 1234.5 * r);
        book.setText(r, u"E"_s, QString(12, u'e'));
        book.setText(r, u"B"_s, QString(2 * r, u'b'));
    }
    book.setText(4, u"C"_s, QString(40, u'x'));
    book.merge(u"C4:E4"_s);
    book.autofitColumns({u"A"_s, u"B"_s, u"C"_s, u"E"_s});
    const QString path = dir.filePath(u"fitted.xlsx"_s);
    book.saveAs(path);
    const Workbook back = Workbook::open(path);
    const struct {
        const char16_t* column;
        double width;
    } widths[] = {{u"A", 3 * 1.05 + 1.5}, {u"B", 6 * 1.05 + 1.5}, {u"C", 6 * 1.05 + 1.5}, {u"D", 0}, {u"E", 12 * 1.05 + 1.5}};
    for (const auto& w : widths) EXPECT_NEAR(back.columnWidth(QString::fromUtf16(w.column)), w.width, 1e-9) << w.width;
    EXPECT_EQ((QStringList{back.text(3, u"A"_s), back.text(3, u"B"_s), back.text(3, u"C"_s), back.text(3, u"E"_s)}),
              (QStringList{u"aaa"_s, u"bbbbbb"_s, u"3703,5"_s, QString(12, u'e')}));
    EXPECT_TRUE(back.isNumber(2, u"C"_s));
    const QByteArray sheet = office::Package::open(path).part("xl/worksheets/sheet1.xml");
    for (int r = 1; r <= 3; ++r) {
        QList<qsizetype> at;
        for (const char* c : {"A", "B", "C", "E"}) {
            const QByteArray ref = "<c r=\"" + QByteArray(c) + QByteArray::number(r) + '"';
            EXPECT_EQ(sheet.count(ref), 1) << ref.constData();
            at << sheet.indexOf(ref);
        }
        EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << r;
    }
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

TEST(Workbook, TypedInputBecomesANumberOnlyWhenItReadsAsOne)
{
    struct Case {
        const char16_t* typed;
        std::optional<double> number;
    };
    const Case cases[] = {
        {u"0.25", 0.25}, {u"12,5", 12.5}, {u" -3 ", -3.0}, {u"1.5E3", 1500.0}, {u".5", 0.5},
        {u"", std::nullopt}, {u"01.02.2010", std::nullopt}, {u"1/2", std::nullopt}, {u"12:30", std::nullopt},
        {u"1,5/0", std::nullopt}, {u"1 000", std::nullopt}, {u"Лист оцин.", std::nullopt}, {u"inf", std::nullopt},
    };
    Workbook book = Workbook::open(dataFile("ZakazProizvod.xlsx"));
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        EXPECT_EQ(Workbook::typedNumber(typed), c.number) << typed.toStdString();
        book.setValue(10, u"A"_s, typed);
        EXPECT_EQ(book.isNumber(10, u"A"_s), c.number.has_value()) << typed.toStdString();
        if (!c.number) {
            EXPECT_EQ(book.text(10, u"A"_s), typed);
        }
    }
}

// What the reports build on: a block of rows copied with its look, rows inserted above formulas,
// sums stored with their values, fonts, borders, the date, the print titles, the header, autofit.
TEST_F(OfficeFiles, BlocksFormulasAndPageSettingsSurviveSaving)
{
    Workbook book = Workbook::open(dataFile("ZakazProizvod.xlsx"));
    book.merge(u"B5:E5"_s);
    book.merge(u"A6:I6"_s);
    book.setText(5, u"B"_s, u"образец"_s);
    book.setRowHeight(6, 30);
    book.changeFormat(u"B5"_s, u"B5"_s, [](CellFormat& f) { f.wrap = f.left = true; });
    book.setValue(5, u"F"_s, u"1,5"_s);
    book.setValue(6, u"F"_s, u"2.25"_s);
    book.setFormula(6, u"G"_s, u"=SUM(F5:F6)"_s);
    book.copyBlock(5, 6, u"A"_s, u"I"_s, 7);
    book.copyBlock(5, 6, u"A"_s, u"I"_s, 9);
    EXPECT_EQ(book.text(9, u"B"_s), u"образец"_s);
    EXPECT_TRUE(book.format(9, u"B"_s).wrap && book.format(9, u"B"_s).left);
    EXPECT_DOUBLE_EQ(book.rowHeight(10), 30.0);
    EXPECT_TRUE(book.merges().contains(u"B9:E9"_s));
    EXPECT_TRUE(book.merges().contains(u"A10:I10"_s));
    EXPECT_EQ(book.formula(10, u"G"_s), u"SUM(F9:F10)"_s);  // relative references move with the block

    book.setFormula(12, u"F"_s, u"SUM(F5:F10)"_s);
    book.insertRows(1, 2);  // everything moves down, formulas with it
    EXPECT_EQ(book.formula(14, u"F"_s), u"SUM(F7:F12)"_s);
    EXPECT_EQ(book.formula(12, u"G"_s), u"SUM(F11:F12)"_s);
    EXPECT_TRUE(book.merges().contains(u"B11:E11"_s));

    book.changeFormat(u"A14"_s, u"F14"_s, [](CellFormat& f) {
        f.bold = true;
        f.fontName = u"Arial"_s;
        f.fontSize = 12;
        f.left = f.right = f.bottom = true;
    });
    book.setDateTime(15, u"A"_s, QDateTime(QDate(2010, 3, 5), QTime(14, 30)));
    book.setPrintTitleRows(1, 2);
    book.setLeftHeader(u"&\"Arial,Bold\"&10Отчет\n&\"Arial,Bold\"&10Дата 05.03.2010"_s);
    book.setText(16, u"C"_s, u"очень длинный текст одной ячейки"_s);
    book.autofitColumn(u"C"_s);
    book.autofitColumn(u"H"_s);  // an empty column keeps its width
    const double hWidth = book.columnWidth(u"H"_s);
    const QString path = dir.filePath(u"blocks.xlsx"_s);
    book.saveAs(path);

    Workbook back = Workbook::open(path);
    EXPECT_EQ(back.formula(14, u"F"_s), u"SUM(F7:F12)"_s);
    EXPECT_EQ(back.text(14, u"F"_s), u"11,25"_s);  // three blocks of 1,5 and 2,25, stored with the formula
    EXPECT_EQ(back.text(12, u"G"_s), u"3,75"_s);
    const CellFormat f = back.format(14, u"C"_s);
    EXPECT_TRUE(f.bold && f.left && f.right && f.bottom && !f.top);
    EXPECT_EQ(f.fontName, u"Arial"_s);
    EXPECT_DOUBLE_EQ(f.fontSize, 12.0);
    EXPECT_EQ(back.format(15, u"A"_s).numberFormat, 22);
    EXPECT_EQ(back.text(15, u"A"_s), util::genText(40242 + 14.5 / 24));
    EXPECT_EQ(back.printTitleRows(), u"$1:$2"_s);
    EXPECT_EQ(back.leftHeader(), u"&\"Arial,Bold\"&10Отчет\n&\"Arial,Bold\"&10Дата 05.03.2010"_s);
    EXPECT_GT(back.columnWidth(u"C"_s), 30.0);
    EXPECT_DOUBLE_EQ(back.columnWidth(u"H"_s), hWidth);
}

// The reports copy one block of rows hundreds of times below itself. Each copy takes the block's
// merges, each once and moved with it, also after merges were made, rows inserted above the block, or
// the workbook saved and opened again; a merge the target holds already is not made twice.
TEST_F(OfficeFiles, ABlockCopiedManyTimesTakesEachOfItsMergesOnceToEveryCopy)
{
    Workbook book = Workbook::open(dataFile("ZakazProizvod.xlsx"));
    const QStringList templateMerges = book.merges();  // above row 10, where nothing below moves them
    // The block is rows 21 to 23, columns A to I.
    book.merge(u"B21:E21"_s);
    book.merge(u"A22:C23"_s);
    book.merge(u"F23:I24"_s);  // reaches below the block: not copied
    book.merge(u"H21:K21"_s);  // reaches beyond its columns: not copied
    std::vector<int> tops;     // the first rows of the copies
    // The merges the sheet must hold, with the block moved down by `by` rows.
    auto expected = [&](int by) {
        QStringList out = templateMerges;
        out << u"F%1:I%2"_s.arg(23 + by).arg(24 + by) << u"H%1:K%1"_s.arg(21 + by);
        std::vector<int> all{21 + by};
        all.insert(all.end(), tops.begin(), tops.end());
        for (int top : all) out << u"B%1:E%1"_s.arg(top) << u"A%1:C%2"_s.arg(top + 1).arg(top + 2);
        out.sort();
        return out;
    };
    auto sorted = [](QStringList merges) {
        merges.sort();
        return merges;
    };

    book.copyBlock(21, 23, u"A"_s, u"I"_s, 21);  // onto itself: nothing new
    EXPECT_EQ(sorted(book.merges()), expected(0));
    book.merge(u"B27:E27"_s);  // where the second copy puts the block's first merge
    for (int top = 24; top < 24 + 3 * 40; top += 3) {
        book.copyBlock(21, 23, u"A"_s, u"I"_s, top);
        tops.push_back(top);
    }
    EXPECT_EQ(sorted(book.merges()), expected(0));

    book.insertRows(15, 2);
    for (int& top : tops) top += 2;
    for (int i = 0; i < 10; ++i) {
        tops.push_back(tops.back() + 3);
        book.copyBlock(23, 25, u"A"_s, u"I"_s, tops.back());
    }
    EXPECT_EQ(sorted(book.merges()), expected(2));

    const QString path = dir.filePath(u"copies.xlsx"_s);
    book.saveAs(path);
    Workbook back = Workbook::open(path);
    for (int i = 0; i < 10; ++i) {
        tops.push_back(tops.back() + 3);
        back.copyBlock(23, 25, u"A"_s, u"I"_s, tops.back());
    }
    back.copyBlock(23, 25, u"A"_s, u"I"_s, tops.back());  // once more onto the last copy
    EXPECT_EQ(sorted(back.merges()), expected(2));
}

TEST_F(OfficeFiles, ARenamedSheetKeepsItsPrintTitlesAndAPaperSizeFindsItsPlace)
{
    // A template that names no paper: the page settings are made between the margins and the header.
    office::Package package = office::Package::open(dataFile("TabPechat.xlsx"));
    QByteArray sheet = package.part("xl/worksheets/sheet1.xml");
    const qsizetype from = sheet.indexOf("<pageSetup");
    ASSERT_GE(from, 0);
    sheet.remove(from, sheet.indexOf("/>", from) + 2 - from);
    ASSERT_FALSE(sheet.contains("pageSetup"));
    package.setPart("xl/worksheets/sheet1.xml", sheet);
    const QString bare = dir.filePath(u"bare.xlsx"_s);
    package.save(bare);

    Workbook book = Workbook::open(bare);
    EXPECT_EQ(book.paperSize(), 0);
    book.setLeftHeader(u"Отчет"_s);
    book.setPrintTitleRows(1, 4);
    book.setSheetName(u"Смета's"_s);
    book.setPaperSize(9);
    const QString path = dir.filePath(u"renamed.xlsx"_s);
    book.saveAs(path);

    const Workbook back = Workbook::open(path);
    EXPECT_EQ(back.sheetName(), u"Смета's"_s);
    EXPECT_EQ(back.paperSize(), 9);
    EXPECT_EQ(back.printTitleRows(), u"$1:$4"_s);
    const office::Package saved = office::Package::open(path);
    EXPECT_TRUE(QString::fromUtf8(saved.part("xl/workbook.xml")).contains(u"'Смета''s'!$1:$4"_s));
    const QByteArray written = saved.part("xl/worksheets/sheet1.xml");
    EXPECT_LT(written.indexOf("<pageMargins"), written.indexOf("<pageSetup"));
    EXPECT_LT(written.indexOf("<pageSetup"), written.indexOf("<headerFooter"));
}

// Sheets of even rows, set up as our templates are, against the rows LibreOffice 7.4 prints on each
// page after the first (counted in its PDF once, by hand). A page of the model never holds more rows
// than the program prints, nor many fewer: Excel draws the columns narrower, so it may scale the
// sheet larger and fit a few rows less. A row's own height counts whether or not it is marked as set
// by hand (a template saved by a spreadsheet program marks only the rows a user sized). A scale of the
// sheet's own prints within 10 and 400 %.
TEST_F(OfficeFiles, APageOfTheModelNeverHoldsMoreRowsThanLibreOfficePrints)
{
    struct Case {
        const char* name;
        const char* templ;
        int titlesFirst, titlesLast;  // 0: none
        double height;                // of rows 7 to 300; 0 keeps the sheet's
        bool custom;                  // the height marked as set by hand
        int printed;                  // rows LibreOffice prints on each page after the first, titles not counted
        const char* scale = nullptr;  // a fixed scale of the sheet's own in place of the template's fitting
    };
    const Case cases[] = {
        {"material report, fitted one page wide", "ShablonZakaz.xlsx", 5, 6, 0, true, 44},
        {"rows of 20 points not marked", "ShablonZakaz.xlsx", 5, 6, 20, false, 28},
        {"upright at full size", "ZakazProizvod.xlsx", 4, 4, 22, true, 38},
        {"no print titles", "BlankKorsim.xlsx", 0, 0, 0, true, 41},
        {"a fixed 5 %", "ShablonZakaz.xlsx", 5, 6, 60, true, 86, "5"},
        {"a fixed 10 %", "ShablonZakaz.xlsx", 5, 6, 60, true, 86, "10"},
        {"a fixed 600 %", "ShablonZakaz.xlsx", 5, 6, 0, true, 7, "600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workbook book = Workbook::open(dataFile(c.templ));
        for (int r = 7; r <= 300; ++r) {
            book.setNumber(r, u"A"_s, r);
            if (c.height > 0) book.setRowHeight(r, c.height);
        }
        if (c.titlesFirst > 0) book.setPrintTitleRows(c.titlesFirst, c.titlesLast);
        const QString path = dir.filePath(QString::fromUtf8(c.name) + u".xlsx"_s);
        book.saveAs(path);
        office::Package package = office::Package::open(path);
        QByteArray sheet = package.part("xl/worksheets/sheet1.xml");
        if (!c.custom) sheet.replace(" customHeight=\"1\"", "");
        if (c.scale) {
            sheet.replace(R"(<pageSetUpPr fitToPage="1"/>)", "");
            sheet.replace(R"(fitToWidth="1" fitToHeight="0")", "scale=\"" + QByteArray(c.scale) + '"');
            ASSERT_FALSE(sheet.contains("fitTo"));
        }
        package.setPart("xl/worksheets/sheet1.xml", sheet);
        package.save(path);
        const std::vector<int> starts = Workbook::open(path).pageStarts();
        ASSERT_GE(starts.size(), 3u);
        for (size_t i = 0; i + 2 < starts.size(); ++i) {
            const int rows = starts[i + 1] - starts[i];
            EXPECT_LE(rows, c.printed) << "the page of row " << starts[i];
            EXPECT_GE(rows, c.printed * 85 / 100) << "the page of row " << starts[i];
        }
    }
}

// A sheet fitted to a number of pages tall: the programs leave its manual breaks aside and scale it
// down, by whole percents to 10 at the least, until its rows take no more pages. LibreOffice 7.4's pages
// (counted in its PDF once, by hand; below 10 % it goes smaller still and adds an empty page): a page
// of the model never holds more rows than it prints, and the model takes as many pages or one more.
TEST_F(OfficeFiles, ASheetFittedToPagesTallTakesThePagesLibreOfficePrints)
{
    struct Case {
        int rows;
        const char* pagesTall;
        size_t printed;              // pages
        std::vector<int> printedStarts;  // the first row of each page after the first
    };
    const Case cases[] = {
        {300, "1", 1, {}}, {300, "2", 2, {150}}, {300, "3", 3, {100, 202}}, {900, "1", 3, {682}}, {900, "4", 4, {226, 453, 680}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, " + c.pagesTall + " pages tall");
        office::Package package = office::Package::open(dataFile("ShablonZakaz.xlsx"));
        QByteArray sheet = package.part("xl/worksheets/sheet1.xml");
        ASSERT_TRUE(sheet.contains("fitToHeight=\"0\""));
        sheet.replace("fitToHeight=\"0\"", "fitToHeight=\"" + QByteArray(c.pagesTall) + '"');
        sheet.replace("</worksheet>", R"(<rowBreaks count="1" manualBreakCount="1"><brk id="20" max="16383" man="1"/></rowBreaks></worksheet>)");
        package.setPart("xl/worksheets/sheet1.xml", sheet);
        const QString templ = dir.filePath(u"fitted.xlsx"_s);
        package.save(templ);
        Workbook book = Workbook::open(templ);
        for (int r = 7; r <= c.rows; ++r) book.setNumber(r, u"A"_s, r);
        const QString path = dir.filePath(u"fitted %1 %2.xlsx"_s.arg(c.rows).arg(QString::fromUtf8(c.pagesTall)));
        book.saveAs(path);
        const std::vector<int> starts = Workbook::open(path).pageStarts();
        EXPECT_GE(starts.size() + 1, c.printed);
        EXPECT_LE(starts.size() + 1, c.printed + 1);
        for (size_t i = 0; i < std::min(starts.size(), c.printedStarts.size()); ++i) EXPECT_LE(starts[i], c.printedStarts[i]);
    }
}
