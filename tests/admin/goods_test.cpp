/*
 * Covers the goods tab, from category to item to price, unit and picture, and the window form17
 * that shows an item's comment and opens its PDF. Both fixtures share the same three items, each
 * chosen to take a different path through the picture and document lookups. Choosing a category
 * reloads the items, and choosing an item refreshes the edits, labels and picture. The document
 * window works from two labels instead: the item id it is given and the file name it then shows.
 */
#include "admin_fixture.h"

using namespace Qt::StringLiterals;

namespace {

class GoodsTest : public AdminTest {
public:
    // The base fixture is set up first because the rows go in through its databases. Categories
    // with DopIdKat 3 appear on goods page 1; the one with 4 belongs to page 2.
    void SetUp() override
    {
        AdminTest::SetUp();
        dbs->exec(db::Base::TovarBase,
                  u"INSERT INTO SpisKateg (idKat, NaimKat, DopIdKat) VALUES"
                  " (1, 'Вентиляторы', 3), (2, 'Автоматика', 3), (3, 'Зонты на заказ', 4)"_s);
        // Item 10 has no picture and a PDF name with blanks around it, item 11 has a picture but
        // its PDF does not exist, and item 12 names an absent picture and a document outside the
        // PDF folder.
        dbs->exec(db::Base::TovarBase,
                  u"INSERT INTO AllSpisMatJob (idSpis, NaimSpis, StoimZaEdin, idK, idEdIz, DopIdStr, ImgTov, PDFname)"
                  " VALUES (10, 'Щит управления', 100, 2, 5, 'Щит\nс автоматами', '', ' shield.pdf '),"
                  " (11, 'Датчик', 45.5, 2, 1, '', 'sensor.jpg', 'missing.pdf'),"
                  " (12, 'Вентилятор канальный', 5000, 1, 1, '', 'absent.jpg', '../../dbconnect.inf')"_s);
        write(u"Pict/ImgOborud/sensor.jpg"_s, "jpeg");
        // The file on disk carries the same blanks as the name in the database, so a lookup that
        // trimmed the name would not find it.
        write(u"PDF/ shield.pdf "_s, "%PDF");
    }
    QString picture() const { return window->image(u"Image108"_s).pictureFile(); }
    QString pictureData(const char* name) const { return QFileInfo(data(QLatin1String(name))).absoluteFilePath(); }
    forms::DataGrid& items() const { return grid("DBGridTov"); }
    void chooseItem(const QString& name) { act([&] { items().setCurrentRow(rowOf(items(), "NaimSpis", name)); }); }
};

TEST_F(GoodsTest, TheTabFollowsTheCategoryAndTheItem)
{
    QStringList status;
    window->setStatusPanel = [&](int panel, const QString& text) { status << QString::number(panel) + u':' + text; };
    admin->goods()->OpenGoodsPage(1);
    EXPECT_EQ(window->label(u"IdTovNizd"_s).tag(), 1);
    EXPECT_EQ(page("sTabSheet77").caption(), u"Оборудование, услуги и пр."_s);
    auto& categories = grid("DBGridKat");
    EXPECT_EQ(column(categories, "NaimKat"), (QStringList{u"Автоматика"_s, u"Вентиляторы"_s}));
    EXPECT_EQ(categories.column(1).title, u"Категория"_s);

    // The first category's items, by name, only the name shown; the first item's price and unit.
    EXPECT_EQ(column(items(), "NaimSpis"), (QStringList{u"Датчик"_s, u"Щит управления"_s}));
    // Counts the visible columns instead of naming the hidden ones, so a further field that showed
    // up would fail the test as well.
    int shown = 0;
    for (int f = 0; f < items().fieldCount(); ++f) shown += items().column(f).visible ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(edit("sEdit534").text(), u"45,50"_s);
    EXPECT_EQ(window->label(u"sLabel1308"_s).caption(), u"Стоим. 1шт. /руб."_s);
    EXPECT_EQ(window->label(u"sLabel1307"_s).caption(), u"Количество, шт."_s);
    EXPECT_EQ(picture(), pictureData("Pict/ImgOborud/sensor.jpg"));

    chooseItem(u"Щит управления"_s);
    EXPECT_EQ(edit("sEdit534").text(), u"100,00"_s);
    EXPECT_EQ(window->label(u"sLabel1308"_s).caption(), u"Стоим. 1компл. /руб."_s);
    EXPECT_EQ(picture(), pictureData("Pict/ImgOborud/blanck.jpg"));  // no picture of its own
    EXPECT_EQ(status.last(), u"0:Щит управления"_s);

    // Another category: its item, whose missing picture falls back to the blank one.
    act([&] { categories.setCurrentRow(1); });
    EXPECT_EQ(column(items(), "NaimSpis"), QStringList{u"Вентилятор канальный"_s});
    EXPECT_EQ(edit("sEdit534").text(), u"5000,00"_s);
    EXPECT_EQ(picture(), pictureData("Pict/ImgOborud/blanck.jpg"));
    EXPECT_TRUE(ui.messageLines().isEmpty()) << messages();
}

TEST_F(GoodsTest, RetailPricesUseTheRetailCoefficient)
{
    admin->goods()->OpenGoodsPage(1);
    edit("sEdit123").setText(u"1,2"_s);
    auto& retail = menuItem("N15");
    retail.setChecked(true);
    chooseItem(u"Щит управления"_s);
    // 100 times the coefficient 1,2 is 120. The price is checked after an item is chosen with N15
    // already switched on.
    EXPECT_EQ(edit("sEdit534").text(), u"120,00"_s);
    retail.setChecked(false);
    // Goes to another item and back, so that the price is worked out anew with N15 off.
    chooseItem(u"Датчик"_s);
    chooseItem(u"Щит управления"_s);
    EXPECT_EQ(edit("sEdit534").text(), u"100,00"_s);
}

TEST_F(GoodsTest, AGroupWithoutCategoriesEmptiesTheTab)
{
    admin->goods()->OpenGoodsPage(1);
    // Leaves values from page 1 in the edits, so the checks below can tell a reset from edits that
    // were empty all along: 7 must become 1, and 5 must disappear.
    edit("sEdit533").setText(u"7"_s);
    edit("sEdit535").setText(u"5"_s);
    dbs->exec(db::Base::TovarBase, u"DELETE FROM SpisKateg WHERE DopIdKat = 4"_s);
    admin->goods()->OpenGoodsPage(2);
    EXPECT_EQ(window->label(u"IdTovNizd"_s).tag(), 2);
    EXPECT_EQ(page("sTabSheet77").caption(), u"Нестандартные изделия"_s);
    EXPECT_FALSE(items().active());
    EXPECT_EQ(edit("sEdit534").text(), QString());
    EXPECT_EQ(edit("sEdit535").text(), QString());
    EXPECT_EQ(edit("sEdit533").text(), u"1"_s);
    EXPECT_EQ(picture(), pictureData("Pict/ImgOborud/blanck.jpg"));
}

TEST_F(GoodsTest, AMissingBlankPictureIsReported)
{
    // Item 10 has no picture of its own and falls back to the blank one; with that file gone too,
    // nothing is left to load and an error is shown.
    QFile::remove(data(u"Pict/ImgOborud/blanck.jpg"_s));
    admin->goods()->OpenGoodsPage(1);  // the first item has a picture of its own
    ui.clearMessages();
    chooseItem(u"Щит управления"_s);
    ASSERT_EQ(ui.messageLines().size(), 1);
    EXPECT_TRUE(ui.messageLines().first().startsWith(u"error: Не удалось загрузить рисунок"_s)) << messages();
}

TEST_F(GoodsTest, TheCatalogueEditorIsToldWhichCatalogue)
{
    choose("N65");
    EXPECT_EQ(window->label(u"IdTovNizdEdit"_s).tag(), 2);
    choose("N55");
    EXPECT_EQ(window->label(u"IdTovNizdEdit"_s).tag(), 1);
    // Both menu items open the same editor; only the tag set beforehand tells the catalogues
    // apart.
    EXPECT_EQ(catalogueEditorShown, 2);
}

class GoodsInfoTest : public GoodsTest {
public:
    // The window reads the id from sLabel3 when it becomes visible. It is hidden first so that
    // showing it counts as a change even when it is already open; otherwise a second call would
    // keep the previous item.
    void showItem(int id)
    {
        form17->label(u"sLabel3"_s).setCaption(QString::number(id));
        form17->setVisible(false);
        form17->setVisible(true);
    }
    void open() { act([&] { form17->button(u"sSpeedButton1"_s).click(); }); }
};

TEST_F(GoodsInfoTest, ShowsTheCommentAndOpensTheDocumentWithItsBlanks)
{
    showItem(10);
    EXPECT_TRUE(form17->visible());
    EXPECT_EQ(form17->memo(u"sMemo1"_s).lines(), (QStringList{u"Щит"_s, u"с автоматами"_s}));
    EXPECT_EQ(form17->label(u"sLabel4"_s).caption(), u" shield.pdf "_s);
    open();
    EXPECT_EQ(openedDocuments, QStringList{QFileInfo(data(u"PDF/ shield.pdf "_s)).absoluteFilePath()});
    EXPECT_TRUE(ui.messageLines().isEmpty()) << messages();

    // From here on the opener reports that no application exists for the file, which has to reach
    // the user as a message.
    openResult = admin::OpenResult::NoApplication;
    open();
    EXPECT_EQ(ui.messageLines(), QStringList{u"information: У Вас нет приложения для открытия PDF."_s});
    form17->button(u"sSpeedButton2"_s).click();
    EXPECT_FALSE(form17->visible());
}

TEST_F(GoodsInfoTest, RefusesMissingAndOutsideDocuments)
{
    struct Case {
        QString document;
        QString message;
    };
    // A name made of blanks counts as no document. The last four leave the folder by a relative
    // path with either kind of slash, or by an absolute path in Unix or Windows form, and are
    // refused with the name quoted as written.
    const Case cases[] = {
        {u"   "_s, u"information: Для этой позиции нет PDF файла."_s},
        {u"missing.pdf"_s, u"information: Для этой позиции PDF файл не найден."_s},
        {u"../../dbconnect.inf"_s, u"information: Файл «../../dbconnect.inf» находится вне папки Data\\PDF и не будет открыт."_s},
        {u"..\\dbconnect.inf"_s, u"information: Файл «..\\dbconnect.inf» находится вне папки Data\\PDF и не будет открыт."_s},
        {u"/etc/passwd"_s, u"information: Файл «/etc/passwd» находится вне папки Data\\PDF и не будет открыт."_s},
        {u"C:\\Windows\\win.ini"_s, u"information: Файл «C:\\Windows\\win.ini» находится вне папки Data\\PDF и не будет открыт."_s},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        // The name is put straight into the label, since that is where the button takes it from;
        // no database row is needed for each case.
        form17->label(u"sLabel4"_s).setCaption(c.document);
        open();
        EXPECT_EQ(ui.messageLines(), QStringList{c.message}) << c.document.toStdString();
    }
    EXPECT_TRUE(openedDocuments.isEmpty());
}

TEST_F(GoodsInfoTest, AnItemFromTheDatabaseLeadingOutsideIsRefusedToo)
{
    write(u"PDF/readme.pdf"_s, "%PDF");
    showItem(12);
    // The name is shown as stored; it is judged only when the document is to be opened.
    EXPECT_EQ(form17->label(u"sLabel4"_s).caption(), u"../../dbconnect.inf"_s);
    open();
    EXPECT_TRUE(openedDocuments.isEmpty());
    ASSERT_EQ(ui.messageLines().size(), 1);
    // An item that is not found empties both; a closed database keeps what was shown.
    showItem(99);
    EXPECT_EQ(form17->label(u"sLabel4"_s).caption(), QString());
    showItem(10);
    dbs.reset();
    // Had item 11 been read, the label would now say missing.pdf.
    showItem(11);
    EXPECT_EQ(form17->label(u"sLabel4"_s).caption(), u" shield.pdf "_s);
}

}  // namespace
