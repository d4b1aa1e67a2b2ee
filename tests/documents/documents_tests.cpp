#include "calc/ducts/controls.h"
#include "documents/amount_in_words.h"
#include "documents/documents_fixture.h"
#include "documents/graphic_appendix.h"
#include "test_support/printed_sheet.h"
#include "test_support/test_mounts.h"
#include "util/numbers.h"

#include <QStandardPaths>
#include <numeric>

using namespace Qt::StringLiterals;
using documents::OrganisationDialog;
namespace col = estimate::col;

namespace {

double total19(const forms::StringGrid& g)
{
    double t = 0;
    for (int r = 1; r <= g.rowCount() - 2; ++r) t += util::toFloat(g.cell(col::DiscountedTotal, r));
    return t;
}

// A rectangular duct typed by hand, 1250 long, with bus-bar ends of rail 20 at both ends.
void addDuct(forms::StringGrid& g, const QString& size, const QString& quantity, const QString& article)
{
    const int r = g.rowCount() - 1;
    const QStringList cells = {u"Воздуховод прямоугольный"_s, size, {}, u"Оцинк."_s, u"0,7"_s, quantity, u"шт."_s, u"1250"_s};
    for (int c = 0; c < cells.size(); ++c) g.setCell(c + 1, r, cells[c]);
    for (int c : {col::TotalPrice, col::DiscountedTotal, col::NetTotal, col::Cost}) g.setCell(c, r, u"100"_s);
    g.setCell(col::MaterialClass, r, u"1081"_s);
    g.setCell(col::ProductType, r, u"10023"_s);
    g.setCell(col::MaterialCode, r, u"1201"_s);
    g.setCell(33, r, u"00000353"_s);
    g.setCell(35, r, u"00000353"_s);
    g.setCell(col::Article, r, article);
    g.setRowCount(r + 2);
}

}  // namespace

TEST_F(DocumentsTest, TheDialogProposesEachKindsNumberAndResetsItsControls)
{
    for (auto [name, number] : {std::pair{"nomerzakazaKP.inf", "57"}, {"nomerzakazaSCHET.inf", "7"},
                                {"nomerzakazaIP.inf", "12"}, {"nomerschetIP.inf", "3"}})
        util::writeTextLines(data(QLatin1String(name)), {QString::fromLatin1(number)});
    auto& d = docs->dialog();
    for (auto [selection, number] : {std::pair{1, "57"}, {2, "7"}, {4, "12"}, {5, "3"}, {3, ""}, {0, ""}}) {
        d.check(u"sCheckBox1"_s).setChecked(false);
        d.check(u"CheckForGrafPril"_s).setChecked(true);
        d.edit(u"sEdit1"_s).setText(u"typed"_s);
        onDialog = [&, n = QString::fromLatin1(number)](OrganisationDialog& dlg) {
            EXPECT_EQ(dlg.typedNumber(), n);
            EXPECT_TRUE(dlg.automaticNumber());
            EXPECT_FALSE(dlg.edit(u"sEdit1"_s).enabled());
            EXPECT_FALSE(dlg.appendix());
            EXPECT_TRUE(dlg.check(u"CheckForGrafPril"_s).enabled());
            EXPECT_FALSE(dlg.button(u"sButton2"_s).visible());
            EXPECT_EQ(dlg.dateText(), u"15.01.2026"_s);
        };
        d.showFor(selection);
    }
    // The list leaves out the order program's own rows and is sorted by the short name.
    const auto& clients = d.clients();
    ASSERT_EQ(clients.rowCount(), 2);
    EXPECT_EQ(clients.value(0, u"stName"_s).toString(), u"Альфа"_s);
    EXPECT_EQ(d.shortName(), u"Альфа"_s);
    EXPECT_EQ(d.fullName(), u"Альфа"_s);  // no full name nor address: the short name
    onDialog = [](OrganisationDialog& dlg) { dlg.clients().setCurrentRow(1); };
    d.showFor(1);
    EXPECT_EQ(d.fullName(), u"ООО \"Вентмонтаж\" г. Тверь, ул. Лесная, 5"_s);
    EXPECT_EQ(d.shortName(), u"Вентмонтаж"_s);
    // Unticking automatic numbering enables the number field.
    d.check(u"sCheckBox1"_s).setChecked(false);
    EXPECT_TRUE(d.edit(u"sEdit1"_s).enabled());
}

TEST_F(DocumentsTest, AnOfferToAnOrganisationCarriesTheConsolidatedLinesTotalsAndNumber)
{
    priceFlange("500", "400", "2");
    priceFlange("300", "200", "1");
    priceFlange("500", "400", "3");
    grid().setCell(col::Picture, 2, u"../../etc/passwd"_s);
    util::writeTextLines(data(u"nomerzakazaKP.inf"_s), {u"57"_s});
    util::writeTextLines(data(u"fp.inf"_s), {u"мастер"_s});
    const auto before = gridSnapshot();
    const double t = total19(grid());
    set::N41.in(w()).setChecked(true);
    onDialog = [](OrganisationDialog& d) {
        d.clients().setCurrentRow(1);
        d.edit(u"sDateEdit1"_s).setText(u"05.03.2010"_s);
        d.check(u"CheckForGrafPril"_s).setChecked(true);
    };
    ui.queue(dir.filePath(u"Предложение.DOCX"_s));
    click("N60");  // the main menu's twin

    EXPECT_EQ(messages(), "");
    EXPECT_EQ(gridSnapshot(), before);
    EXPECT_EQ(w().grid(u"CopyTab"_s).rowCount(), 2);
    EXPECT_FALSE(docs->progress().visible());
    EXPECT_FALSE(set::N41.in(w()).checked());
    EXPECT_EQ(counter("nomerzakazaKP.inf"), u"58"_s);
    EXPECT_EQ(counter("nomerzakazaSCHET.inf"), u"1"_s);

    const auto doc = office::WordDocument::open(dir.filePath(u"Предложение.DOCX"_s));
    EXPECT_EQ(doc.cellText(1, 1, 1), u"Коммерческое предложение № 57          от 5 марта 2010 г."_s);
    EXPECT_EQ(doc.cellText(2, 2, 2), u"ООО \"Вентмонтаж\" г. Тверь, ул. Лесная, 5"_s);
    ASSERT_EQ(doc.rowCount(3), 3);
    EXPECT_EQ(doc.cellText(3, 2, 1), u"1"_s);
    EXPECT_EQ(doc.cellText(3, 2, 2), u"Фланец 500x400 Уголок 32х32 "_s);
    EXPECT_EQ(doc.cellText(3, 2, 3), u"5"_s);
    EXPECT_EQ(doc.cellText(3, 2, 4), u"шт."_s);
    EXPECT_EQ(doc.cellText(3, 2, 5), u"285,00"_s);
    EXPECT_EQ(doc.cellText(3, 2, 6), u"1425,00"_s);
    EXPECT_EQ(doc.cellText(3, 3, 1), u"2"_s);
    EXPECT_EQ(doc.cellText(3, 3, 2).left(14), u"Фланец 300x200"_s);
    const QString money = documents::MoneyText(t);
    EXPECT_EQ(doc.cellText(4, 1, 3), money);
    EXPECT_EQ(doc.cellText(4, 2, 3), documents::MoneyText(t * 20 / 120));
    EXPECT_EQ(doc.cellText(4, 3, 3), money);
    EXPECT_EQ(doc.cellText(4, 4, 1), u"Всего наименований 2, на сумму "_s + money + u" руб."_s);
    EXPECT_EQ(doc.cellText(4, 5, 1), documents::SumInWords(documents::AmountFromText(money), true, false));
    EXPECT_EQ(doc.cellText(5, 1, 1), u"Исполнитель: Иванов"_s);
    EXPECT_EQ(doc.protection(), u"forms"_s);
    EXPECT_TRUE(doc.checkPassword(u"мастер"_s));

    // The appendix lies beside it, one picture per line, a name outside Data\Pict replaced.
    const auto appendix = office::WordDocument::open(dir.filePath(u"Приложение к Предложение.docx"_s));
    EXPECT_EQ(appendix.cellText(1, 1, 1), u"Графическое приложение к файлу \"Предложение\"."_s);
    EXPECT_EQ(appendix.cellText(2, 1, 2), u"2"_s);
    EXPECT_EQ(appendix.pictureCount(), 2);
    EXPECT_EQ(appendix.protection(), QString());
    EXPECT_EQ(docs->lastFiles().size(), 2);
}

// The appendix declares the type of each kind of picture it holds (a cap's gif and a duct's jpeg): a part
// of no declared type is one Word may refuse the whole file for.
TEST_F(DocumentsTest, AnAppendixDeclaresEachKindOfPictureItHolds)
{
    const QDir source(QStringLiteral(STAVLO_TEST_DATA));
    for (const char* picture : {"zagkr.gif", "vozpr.jpg"}) {
        const QString name = u"pict/"_s + QLatin1String(picture);
        ASSERT_TRUE(QFile::exists(data(name)) || QFile::copy(source.filePath(name), data(name))) << picture;
    }
    set({{ducts::LabeledEdit7, "200"}, {ducts::LabeledEdit8, "1"}});
    press(ducts::Button3);
    set({{ducts::LabeledEdit1, "500"}, {ducts::LabeledEdit2, "300"}, {ducts::LabeledEdit3, "2500"}, {ducts::LabeledEdit144, "1"}});
    press(ducts::Button1);
    ASSERT_EQ(lastRow(), 2) << messages();
    ASSERT_EQ(cell(col::Picture, 1), u"zagkr.gif"_s);
    ASSERT_EQ(cell(col::Picture, 2), u"vozpr.jpg"_s);
    onDialog = [](OrganisationDialog& d) {
        d.clients().setCurrentRow(1);
        d.check(u"CheckForGrafPril"_s).setChecked(true);
    };
    ui.queue(dir.filePath(u"Предложение"_s));
    click("N59");
    const QString appendix = dir.filePath(u"Приложение к Предложение.docx"_s);
    EXPECT_EQ(office::WordDocument::open(appendix).pictureCount(), 2) << messages();
    EXPECT_EQ(untypedParts(appendix), QStringList());
}

// A line's price per piece is that of one discount: rows of one article at two discounts are two lines
// in every document that shows a price per piece beside the quantity and the sum, each line with its own
// rows' price and their sum; the total stays the estimate's.
TEST_F(DocumentsTest, EveryDocumentWithAPricePerPieceKeepsEachDiscountALineOfItsOwn)
{
    priceFlangesAtTwoDiscounts();
    ASSERT_EQ(lastRow(), 3) << messages();
    const double t = total19(grid());
    // Each line's quantity, price per piece and sum.
    const std::vector<QStringList> lines = {
        {u"3"_s, cell(col::DiscountedUnit, 1),
         // the merged line's sum in kopecks, as its rows and the other line show theirs
         util::fixedText(util::toFloat(cell(col::DiscountedTotal, 1)) + util::toFloat(cell(col::DiscountedTotal, 3)), 15, 2)},
        {u"3"_s, cell(col::DiscountedUnit, 2), cell(col::DiscountedTotal, 2)},
    };
    const auto before = gridSnapshot();
    for (const char* item : {"N59", "N73", "N57", "N72"}) {
        SCOPED_TRACE(item);
        const auto doc = wordDocument(item);
        std::vector<QStringList> shown;
        for (int r = 2; r <= doc.rowCount(3); ++r) shown.push_back({doc.cellText(3, r, 3), doc.cellText(3, r, 5), doc.cellText(3, r, 6)});
        EXPECT_EQ(shown, lines);
        EXPECT_EQ(doc.cellText(4, 1, 3), documents::MoneyText(t));
    }
    w().menuItem(u"N30"_s).setVisible(true);
    ui.queue(dir.filePath(u"blank"_s));
    click("N30");
    const auto book = office::Workbook::open(dir.filePath(u"blank.xlsx"_s));
    std::vector<QStringList> shown;
    for (int r = 7; r <= 8; ++r) shown.push_back({book.text(r, u"AC"_s), book.text(r, u"AF"_s), book.text(r, u"AI"_s)});
    EXPECT_EQ(shown, lines);
    EXPECT_EQ(book.text(9, u"AF"_s), u"Итого:"_s);
    EXPECT_EQ(book.text(9, u"AI"_s), util::fixedText(t, 15, 2));
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(gridSnapshot(), before);
}

// A free-form line priced with kopecks prints them in every document that shows a price, as its row holds
// them: its price per piece, its sum and the total.
TEST_F(DocumentsTest, AFreeFormPriceWithKopecksKeepsThemInEveryDocument)
{
    set({{consumables::sEdit515, "1500,50"}, {consumables::sEdit511, "3"}});
    press(consumables::sButton83);
    ASSERT_EQ(messages(), "");
    onDialog = [](OrganisationDialog& d) { d.clients().setCurrentRow(1); };
    for (const char* item : {"N59", "N73", "N57", "N72"}) {
        SCOPED_TRACE(item);
        const auto doc = wordDocument(item);
        EXPECT_EQ((QStringList{doc.cellText(3, 2, 5), doc.cellText(3, 2, 6)}), (QStringList{u"1500,50"_s, u"4501,50"_s}));
        EXPECT_EQ(doc.cellText(4, 1, 3), documents::MoneyText(4501.5));
    }
    w().menuItem(u"N30"_s).setVisible(true);
    ui.queue(dir.filePath(u"blank"_s));
    click("N30");
    const auto book = office::Workbook::open(dir.filePath(u"blank.xlsx"_s));
    EXPECT_EQ((QStringList{book.text(7, u"AF"_s), book.text(7, u"AI"_s)}), (QStringList{u"1500,50"_s, u"4501,50"_s}));
    EXPECT_EQ(messages(), "");
}

// Ducts of one article priced A, B, B (see priceTwoProductsOfOneArticle): every document that merges rows
// lists A's 2 pieces and B's 4 as lines of their own, where the article alone would merge B's rows into
// A's line of 6.
TEST_F(DocumentsTest, EveryDocumentKeepsTwoProductsOfOneArticleLinesOfTheirOwn)
{
    priceTwoProductsOfOneArticle();
    for (const char* item : {"N59", "N73", "N57", "N72"}) {
        SCOPED_TRACE(item);
        const auto doc = wordDocument(item);
        QStringList quantities;
        for (int r = 2; r <= doc.rowCount(3); ++r) quantities << doc.cellText(3, r, 3);
        EXPECT_EQ(quantities, (QStringList{u"2"_s, u"4"_s}));
    }
    // The order blank's goods lines from row 7, the total below them; the production order's from row 5.
    w().menuItem(u"N30"_s).setVisible(true);
    ui.queue(dir.filePath(u"blank"_s));
    click("N30");
    const auto blank = office::Workbook::open(dir.filePath(u"blank.xlsx"_s));
    EXPECT_EQ((QStringList{blank.text(7, u"AC"_s), blank.text(8, u"AC"_s), blank.text(9, u"AF"_s)}),
              (QStringList{u"2"_s, u"4"_s, u"Итого:"_s}));
    ui.queue(dir.filePath(u"order"_s));
    click("N75");
    const auto order = office::Workbook::open(dir.filePath(u"order.xlsx"_s));
    EXPECT_EQ((QStringList{order.text(5, u"F"_s), order.text(6, u"F"_s), order.text(7, u"A"_s)}),
              (QStringList{u"2 шт."_s, u"4 шт."_s, QString()}));
    EXPECT_EQ(messages(), "");
}

TEST_F(DocumentsTest, TheOtherWordDocumentsDifferOnlyWhereTheyShould)
{
    priceFlange("500", "400", "2");
    ui.queue(dir.filePath(u"ip"_s));
    click("N73");
    ui.queue(dir.filePath(u"schet"_s));
    click("N57");
    w().menuItem(u"N72"_s).setVisible(true);
    onDialog = [](OrganisationDialog& d) {
        d.check(u"sCheckBox1"_s).setChecked(false);
        d.edit(u"sEdit1"_s).setText(u"А-15"_s);
    };
    ui.queue(dir.filePath(u"schetip.docx"_s));
    click("N72");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(counter("nomerzakazaIP.inf"), u"2"_s);
    EXPECT_EQ(counter("nomerzakazaSCHET.inf"), u"2"_s);
    onDialog = nullptr;
    ui.queue(dir.filePath(u"ip2"_s));
    click("N70");
    EXPECT_TRUE(office::WordDocument::open(dir.filePath(u"ip2.docx"_s)).cellText(1, 1, 1).startsWith(u"Коммерческое предложение № 2 "_s));
    EXPECT_EQ(counter("nomerzakazaIP.inf"), u"3"_s);
    EXPECT_EQ(counter("nomerschetIP.inf"), u"1"_s);  // a typed number leaves the counter alone
    EXPECT_EQ(counter("nomerzakazaKP.inf"), u"1"_s);

    const auto ip = office::WordDocument::open(dir.filePath(u"ip.docx"_s));
    EXPECT_TRUE(ip.cellText(1, 1, 1).startsWith(u"Коммерческое предложение № 1          от 15 января 2026 г."_s));
    EXPECT_EQ(ip.cellText(4, 2, 2), QString());
    EXPECT_EQ(ip.cellText(4, 2, 3), u"Без НДС"_s);
    EXPECT_EQ(ip.cellText(5, 1, 1), u"Исполнитель: Иванов"_s);
    EXPECT_EQ(ip.protection(), QString());  // the shipped fp.inf has no password

    const auto schet = office::WordDocument::open(dir.filePath(u"schet.docx"_s));
    EXPECT_EQ(schet.cellText(1, 1, 1), u"Счет на оплату № 1          от 15 января 2026 г."_s);
    EXPECT_EQ(schet.cellText(4, 2, 3), u"95,00"_s);  // 570 with 20 % VAT in it
    EXPECT_FALSE(schet.cellText(5, 1, 1).contains(u"Исполнитель"_s));

    const auto schetIp = office::WordDocument::open(dir.filePath(u"schetip.docx"_s));
    EXPECT_EQ(schetIp.cellText(1, 1, 1), u"Счет на оплату № А-15          от 15 января 2026 г."_s);
    EXPECT_EQ(schetIp.cellText(4, 2, 2), QString());
    EXPECT_EQ(schetIp.cellText(4, 5, 1), u"Пятьсот семьдесят рублей 00 копеек"_s);
}

TEST_F(DocumentsTest, RefusalsChangeNothingAndFailuresPutTheGridBack)
{
    // No rows: nothing at all.
    click("N59");
    EXPECT_EQ(dialogsShown, 0);
    priceFlange("500", "400", "2");
    const auto before = gridSnapshot();

    // No client chosen (an empty client list).
    w().databases()->exec(db::Base::ViDuvo, u"DELETE FROM stClient WHERE id >= 20"_s);
    click("N59");
    EXPECT_EQ(messages(), "information: Не выбрана организация для отчета. Добавьте клиентов в \"Настройки\" > \"Клиенты\".");
    ui.clearMessages();
    // A client list that cannot be read is reported, and no document is made.
    w().databases()->exec(db::Base::ViDuvo, u"ALTER TABLE stClient RENAME TO stClientOld"_s);
    click("N59");
    ASSERT_EQ(ui.shown().size(), 2u);
    EXPECT_EQ(ui.shown()[0].message.kind, forms::MessageKind::Error);
    EXPECT_TRUE(ui.shown()[0].message.text.startsWith(u"Ошибка базы данных ViDuvo"_s)) << messages();
    EXPECT_EQ(dialogsShown, 2);
    w().databases()->exec(db::Base::ViDuvo, u"ALTER TABLE stClientOld RENAME TO stClient"_s);
    w().databases()->exec(db::Base::ViDuvo, u"INSERT INTO stClient (id, stName) VALUES (30, 'Бета')"_s);
    ui.clearMessages();

    // Cancelled save dialog: edit mode stays on.
    set::N41.in(w()).setChecked(true);
    ui.queue(u"cancel"_s);
    click("N59");
    EXPECT_TRUE(set::N41.in(w()).checked());

    // A counter that is no number: the document is made without a number, with a warning saying
    // why; the counter stays as it was.
    util::writeTextLines(data(u"nomerzakazaKP.inf"_s), {u"пятьдесят"_s});
    ui.queue(dir.filePath(u"x.docx"_s));
    click("N59");
    expectOnlyMessage(forms::MessageKind::Warning, u"В файле "_s + data(u"nomerzakazaKP.inf"_s)
                                                       + u" нет номера документа (первая строка должна быть целым числом). "
                                                         u"Документ создан без номера."_s);
    EXPECT_TRUE(titleOf(u"x.docx"_s).startsWith(u"Коммерческое предложение №           от "_s));
    EXPECT_EQ(util::readTextLines(data(u"nomerzakazaKP.inf"_s)), QStringList{u"пятьдесят"_s});
    EXPECT_EQ(gridSnapshot(), before);
    ui.clearMessages();

    // A missing template.
    QFile::remove(data(u"Schet.docx"_s));
    util::writeTextLines(data(u"nomerzakazaKP.inf"_s), {u"5"_s});
    ui.queue(dir.filePath(u"y.docx"_s));
    click("N59");
    EXPECT_EQ(messages(), "information: Не найден файл шаблона.  " + (dir.path() + u"/Data\\Schet.docx"_s).toStdString());
    EXPECT_EQ(counter("nomerzakazaKP.inf"), u"5"_s);
    EXPECT_EQ(gridSnapshot(), before);
    EXPECT_FALSE(docs->progress().visible());
}

// A Data folder that cannot be written: the counter cannot be advanced, so the document gets no
// number and the warning says that the folder cannot be written (not that another workstation holds
// the counter); the next document, once the folder can be written again, gets the counter's number,
// which was never handed out.
TEST_F(DocumentsTest, ACounterThatCannotBeAdvancedGivesNoNumberAndAWarning)
{
    priceFlange("500", "400", "2");
    util::writeTextLines(data(u"nomerzakazaKP.inf"_s), {u"57"_s});
    QString why;
    {
        const auto readOnly = TestMount::readOnly(dir.path() + u"/Data"_s, &why);
        if (!readOnly) GTEST_SKIP() << why.toStdString();
        EXPECT_TRUE(offerTitle(u"a.docx"_s).startsWith(u"Коммерческое предложение №           от "_s));
    }
    expectOnlyMessage(forms::MessageKind::Warning, u"Нет прав на запись в папку "_s + dir.path()
                                                       + u"/Data: номер документа не выдан. Документ создан без номера."_s);
    EXPECT_EQ(counter("nomerzakazaKP.inf"), u"57"_s);

    ui.clearMessages();
    EXPECT_TRUE(offerTitle(u"b.docx"_s).startsWith(u"Коммерческое предложение № 57 "_s));
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(counter("nomerzakazaKP.inf"), u"58"_s);
}

// The counter is advanced before the document is saved: a save that fails (here on a full disk)
// leaves its number used, so the next document never repeats it, and no empty file is left.
TEST_F(DocumentsTest, AFailedSaveNeverHandsTheSameNumberOutTwice)
{
    priceFlange("500", "400", "2");
    util::writeTextLines(data(u"nomerzakazaKP.inf"_s), {u"57"_s});
    QString why;
    const auto disk = TestMount::smallDisk(dir.filePath(u"disk"_s), 64 * 1024, &why);
    if (!disk) GTEST_SKIP() << why.toStdString();
    disk->fill();
    EXPECT_EQ(offerTitle(u"disk/offer.docx"_s), QString());
    expectOnlyMessage(forms::MessageKind::Error, u"Не удалось сохранить файл "_s + dir.filePath(u"disk/offer.docx"_s));
    EXPECT_EQ(QDir(dir.filePath(u"disk"_s)).entryList(QDir::Files), QStringList{u"filler"_s});
    EXPECT_EQ(counter("nomerzakazaKP.inf"), u"58"_s);

    ui.clearMessages();
    EXPECT_TRUE(offerTitle(u"offer.docx"_s).startsWith(u"Коммерческое предложение № 58 "_s));
    EXPECT_EQ(messages(), "");
}

// A document saved over a file that exists asks first, naming the file it would write ("offer" is
// "offer.docx"): "Нет" keeps the file byte for byte and makes nothing, the number not taken; "Да"
// replaces it.
TEST_F(DocumentsTest, ADocumentOverAFileThatExistsAsksFirst)
{
    priceFlange("500", "400", "2");
    util::writeTextLines(data(u"nomerzakazaKP.inf"_s), {u"57"_s});
    ASSERT_TRUE(offerTitle(u"offer.docx"_s).startsWith(u"Коммерческое предложение № 57 "_s));
    const QByteArray kept = util::readFileBytes(dir.filePath(u"offer.docx"_s));
    const std::string asked = "question: Файл «offer.docx» уже существует. Заменить его? -> ";

    ui.clearMessages();
    ui.queue(dir.filePath(u"offer"_s));
    ui.queue(u"no"_s);
    click("N59");
    EXPECT_EQ(messages(), asked + "no");
    EXPECT_EQ(util::readFileBytes(dir.filePath(u"offer.docx"_s)), kept);
    EXPECT_EQ(counter("nomerzakazaKP.inf"), u"58"_s);

    ui.clearMessages();
    ui.queue(dir.filePath(u"offer"_s));
    ui.queue(u"yes"_s);
    click("N59");
    EXPECT_EQ(messages(), asked + "yes");
    EXPECT_TRUE(titleOf(u"offer.docx"_s).startsWith(u"Коммерческое предложение № 58 "_s));
    EXPECT_FALSE(ui.answersLeft());
}

// A line break or control character pasted into a cell reaches the documents as their own line
// break or not at all; every document stays readable (the fixture checks each one written).
TEST_F(DocumentsTest, ControlCharactersInCellsKeepTheDocumentsReadable)
{
    priceFlange("500", "400", "2");
    grid().setCell(col::Name, 1, u"Фланец\u000Bусиленный\u0001"_s);
    grid().setCell(col::Unit, 1, u"шт.\r\n"_s);
    ui.queue(dir.filePath(u"offer.docx"_s));
    click("N59");
    ui.queue(dir.filePath(u"order.xlsx"_s));
    click("N74");
    EXPECT_EQ(messages(), "");
    const auto offer = office::WordDocument::open(dir.filePath(u"offer.docx"_s));
    EXPECT_TRUE(offer.cellText(3, 2, 2).startsWith(u"Фланец\nусиленный 500x400"_s)) << offer.cellText(3, 2, 2).toStdString();
    EXPECT_EQ(offer.cellText(3, 2, 4), u"шт.\n"_s);
    const auto order = office::Workbook::open(dir.filePath(u"order.xlsx"_s));
    EXPECT_TRUE(order.text(5, u"B"_s).startsWith(u"Фланец\nусиленный 500x400"_s)) << order.text(5, u"B"_s).toStdString();
}

TEST_F(DocumentsTest, TheProductionOrderListsLinesAndTheBusBarFlanges)
{
    priceFlange("500", "400", "2");
    priceFlange("500", "400", "3");
    // Two ducts by hand with bus-bar ends: 500x300 and 300x500 make one flange size.
    addDuct(grid(), u"500x300"_s, u"2"_s, u"D1"_s);
    addDuct(grid(), u"300x500"_s, u"1"_s, u"D2"_s);
    const auto before = gridSnapshot();
    set::N41.in(w()).setChecked(true);
    ui.queue(dir.filePath(u"order.xls"_s));
    click("N74");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(gridSnapshot(), before);
    EXPECT_TRUE(set::N41.in(w()).checked());  // the production order leaves edit mode alone

    const auto book = office::Workbook::open(dir.filePath(u"order.xls.xlsx"_s));
    EXPECT_EQ(book.text(1, u"A"_s), u"Заказ на производство"_s);
    EXPECT_EQ(book.text(4, u"B"_s), u"Наименование изделия"_s);
    EXPECT_EQ(book.text(5, u"A"_s), u"1"_s);
    EXPECT_TRUE(book.isNumber(5, u"A"_s));
    EXPECT_EQ(book.text(5, u"B"_s), u"Фланец 500x400 Уголок 32х32 "_s);
    EXPECT_EQ(book.text(5, u"F"_s), u"5 шт."_s);
    EXPECT_EQ(book.text(6, u"B"_s), u"Воздуховод прямоугольный 500x300 Оцинк. 0,7 L=1250"_s);
    EXPECT_EQ(book.text(7, u"A"_s), u"3"_s);
    EXPECT_EQ(book.text(8, u"A"_s), QString());
    EXPECT_TRUE(book.merges().contains(u"B7:E7"_s));
    EXPECT_DOUBLE_EQ(book.rowHeight(5), 22.0);
    EXPECT_TRUE(book.format(5, u"B"_s).wrap);
    EXPECT_EQ(book.format(6, u"F"_s).horizontal, office::CellFormat::Horizontal::Right);
    EXPECT_TRUE(book.format(7, u"I"_s).bottom);
    EXPECT_TRUE(book.format(2, u"A"_s).top);
    // The flange block after one empty row.
    EXPECT_EQ(book.text(9, u"A"_s), u"Необходимое количество фланцев из шинки на все изделия в заказе."_s);
    EXPECT_TRUE(book.format(9, u"A"_s).bold);
    EXPECT_TRUE(book.merges().contains(u"A9:I9"_s));
    EXPECT_EQ(book.text(10, u"A"_s), u"Фланец из шины №20 Оцин. 500x300"_s);
    EXPECT_EQ(book.text(10, u"I"_s), u"6 шт."_s);
    EXPECT_TRUE(book.format(10, u"I"_s).right);
    EXPECT_EQ(book.text(11, u"A"_s), QString());

    // A rail code that names no bus-bar: that end is left out and the user is told.
    grid().setCell(35, grid().rowCount() - 2, u"00000777"_s);
    const auto withUnknown = gridSnapshot();
    ui.queue(dir.filePath(u"order2"_s));
    click("N75");
    EXPECT_NE(messages().find("00000777"), std::string::npos) << messages();
    EXPECT_EQ(gridSnapshot(), withUnknown);
    EXPECT_EQ(office::Workbook::open(dir.filePath(u"order2.xlsx"_s)).text(10, u"I"_s), u"5 шт."_s);
}

// However many lines and flanges the production order holds, each page of its lines begins with their
// column captions and each page of the flange list with its heading, as the page model lays the pages out
// and fixes them by manual breaks; no heading is left at a page's foot without a row of its table below it.
// The captions are no print titles, which would head the flange pages too.
TEST_F(DocumentsTest, EachPageOfTheProductionOrderBeginsWithTheHeadingOfItsTable)
{
    const QString captions = u"Наименование изделия"_s;
    const QString heading = u"Необходимое количество фланцев из шинки на все изделия в заказе."_s;
    int flangePagesAtTheHeading = 0;
    // From lines that fill part of a page to those of two pages and more, each duct a flange size of its
    // own, so that the flange list's heading comes to every place of a page; and a few hundred lines.
    std::vector<int> counts(50);
    std::iota(counts.begin(), counts.end(), 25);
    counts.push_back(300);
    for (int n : counts) {
        SCOPED_TRACE(n);
        grid().setRowCount(2);
        for (int k = 1; k <= n; ++k) addDuct(grid(), u"%1x200"_s.arg(200 + 10 * k), u"1"_s, u"D%1"_s.arg(k));
        const QString path = dir.filePath(u"order%1.xlsx"_s.arg(n));
        ui.queue(path);
        click("N75");
        ASSERT_EQ(messages(), "");
        const auto book = office::Workbook::open(path);
        EXPECT_EQ(book.printTitleRows(), QString());
        const std::vector<int> starts = book.pageStarts();
        EXPECT_EQ(std::set<int>(starts.begin(), starts.end()), printed::readSheet(path).pageStarts);
        ASSERT_FALSE(starts.empty());
        int headingRow = 0;  // the flange list's own heading, below the lines
        for (int r = 5; !headingRow && r < 5 + 2 * n + 20; ++r) headingRow = book.text(r, u"A"_s) == heading ? r : 0;
        ASSERT_GT(headingRow, 0);
        int flangePages = 0;
        bool headingBeginsAPage = false;
        for (int start : starts) {
            // What the page shows first, below a blank row at its top.
            int top = start;
            while (book.text(top, u"A"_s).isEmpty() && book.text(top, u"B"_s).isEmpty()) ++top;
            if (top < headingRow) {
                EXPECT_EQ(book.text(top, u"B"_s), captions) << top;
                EXPECT_TRUE(book.merges().contains(u"B%1:E%1"_s.arg(top))) << top;
                EXPECT_TRUE(book.isNumber(top + 1, u"A"_s)) << top;
            } else {
                ++flangePages;
                headingBeginsAPage = headingBeginsAPage || top == headingRow;
                EXPECT_EQ(book.text(top, u"A"_s), heading) << top;
                EXPECT_TRUE(book.text(top + 1, u"I"_s).endsWith(u" шт."_s)) << top;
            }
            // The page before ends with a row of a table, not with a heading.
            int foot = start - 1;
            while (book.text(foot, u"A"_s).isEmpty() && book.text(foot, u"B"_s).isEmpty()) --foot;
            EXPECT_NE(book.text(foot, u"B"_s), captions) << foot;
            EXPECT_NE(book.text(foot, u"A"_s), heading) << foot;
        }
        // The heading stands once more only where a flange page begins with its copy.
        int headings = 0;
        for (int r = headingRow; r < headingRow + 2 * n + 10; ++r) headings += book.text(r, u"A"_s) == heading;
        EXPECT_EQ(headings, flangePages + (headingBeginsAPage ? 0 : 1));
        flangePagesAtTheHeading += headingBeginsAPage;
    }
    // The lines reached the foot of a page with the heading and its first flange left below them.
    EXPECT_GT(flangePagesAtTheHeading, 0);
}

// Every Word document asks that its signatures and stamp's place print with the table's last lines, never
// on a page of their own: from the table's last three lines (from its captions in a shorter table) every
// paragraph keeps with the next, down to "М.П." at the document's end; the lines above break where they fall.
TEST_F(DocumentsTest, AWordDocumentKeepsItsSignaturesAndStampPlaceWithTheTablesLastLines)
{
    for (int lines : {1, 3, 4, 600}) {
        SCOPED_TRACE(lines);
        priceFlangeLines(lines);
        for (const char* item : {"N59", "N73", "N57", "N72"}) {
            SCOPED_TRACE(item);
            const office::WordDocument doc = wordDocument(item);
            pugi::xml_document xml;
            const QByteArray part = doc.package().part("word/document.xml");
            ASSERT_TRUE(xml.load_buffer(part.constData(), static_cast<size_t>(part.size())));
            const auto body = xml.child("w:document").child("w:body");
            std::vector<pugi::xml_node> tables;
            for (auto t : body.children("w:tbl")) tables.push_back(t);
            ASSERT_GE(tables.size(), 3u);
            std::vector<pugi::xml_node> rows;
            for (auto tr : tables[2].children("w:tr")) rows.push_back(tr);
            ASSERT_EQ(rows.size(), static_cast<size_t>(lines + 1));
            const auto kept = rows[lines > 3 ? static_cast<size_t>(lines - 2) : 0].select_node(".//w:p").node();
            std::vector<pugi::xml_node> paragraphs;
            for (auto p : body.select_nodes(".//w:p")) paragraphs.push_back(p.node());
            const auto from = std::find(paragraphs.begin(), paragraphs.end(), kept);
            ASSERT_NE(from, paragraphs.end());
            const auto keeps = [](pugi::xml_node p) { return !p.child("w:pPr").child("w:keepNext").empty(); };
            std::vector<long> loose;  // counted from the first that should keep
            for (auto it = from; it + 1 != paragraphs.end(); ++it) {
                if (!keeps(*it)) loose.push_back(it - from);
            }
            EXPECT_EQ(loose, std::vector<long>{});
            EXPECT_EQ(std::string(paragraphs.back().child("w:r").child("w:t").text().get()), "М.П.");
            EXPECT_FALSE(keeps(paragraphs.back()));
            if (lines > 3) {
                EXPECT_FALSE(keeps(*std::prev(from)));
            }
            QFile::remove(dir.filePath(QLatin1String(item) + u".docx"_s));
        }
    }
}

// An offer or invoice of many lines: the table's caption row heads every page it goes on to, and the
// number column holds the last line's number on one line (4 digits of Arial 10 and the cell margins),
// taking the room from the name column; a short table keeps the template's widths.
TEST_F(DocumentsTest, ALongWordTableRepeatsItsCaptionsAndItsNumbersFitTheirColumn)
{
    for (int lines : {3, 1000}) {
        SCOPED_TRACE(lines);
        priceFlangeLines(lines);
        for (const char* item : {"N59", "N73", "N57", "N72"}) {
            SCOPED_TRACE(item);
            const office::WordDocument doc = wordDocument(item);
            ASSERT_EQ(doc.rowCount(3), lines + 1);
            EXPECT_EQ(doc.cellText(3, lines + 1, 1), QString::number(lines));
            EXPECT_EQ(doc.headerRowCount(3), 1);
            EXPECT_EQ(doc.columnWidth(3, 1) + doc.columnWidth(3, 2), 500 + 4700);
            if (lines < 1000) EXPECT_EQ(doc.columnWidth(3, 1), 500);
            else EXPECT_GE(doc.columnWidth(3, 1), static_cast<int>(std::ceil(4 * 0.556 * 200)) + 2 * 70);
            QFile::remove(dir.filePath(QLatin1String(item) + u".docx"_s));
        }
    }
}

// A line's row in the production order grows to every line its wrapped description takes, so that
// the shop floor reads a long free-form name whole; a description of one line keeps the row's height
// of 22 points.
TEST_F(DocumentsTest, AProductionOrderRowGrowsToHoldItsWrappedDescription)
{
    const struct {
        const char* name;
        int lines;  // at least, in the merged box B to E
    } cases[] = {
        {"Короб", 1},
        {"Короб монтажный для прохода воздуховода через перекрытие, с ребрами жесткости", 2},
        {"Короб монтажный для прохода воздуховода через перекрытие, с ребрами жесткости, фланцами по "
         "обоим торцам, уплотнителем и крышкой для обслуживания, окрашенный в цвет RAL 9016", 3},
    };
    for (const auto& c : cases) {
        set({{consumables::sEdit509, c.name}, {consumables::sEdit511, "1250"}});
        press(consumables::sButton83);
    }
    ASSERT_EQ(messages(), "");
    ui.queue(dir.filePath(u"order.xlsx"_s));
    click("N74");
    ASSERT_EQ(messages(), "");
    const auto book = office::Workbook::open(dir.filePath(u"order.xlsx"_s));
    constexpr double kLine = 12.75;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const int r = 5 + static_cast<int>(i);
        ASSERT_TRUE(book.text(r, u"B"_s).startsWith(QString::fromUtf8(cases[i].name))) << r;
        if (cases[i].lines == 1) {
            EXPECT_DOUBLE_EQ(book.rowHeight(r), 22.0) << r;
        } else {
            EXPECT_GE(book.rowHeight(r), cases[i].lines * kLine) << r;
        }
    }
}

// Each document's save dialog starts on the desktop the first time, then where the document before
// was saved, whichever it was.
TEST_F(DocumentsTest, TheSaveDialogsStartOnTheDesktopThenWhereTheLastDocumentWent)
{
    priceFlange("500", "400", "2");
    onDialog = [](OrganisationDialog& d) { d.clients().setCurrentRow(1); };
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString orders = dir.filePath(u"заказы"_s), offers = dir.filePath(u"предложения"_s);
    ASSERT_TRUE(QDir().mkpath(orders) && QDir().mkpath(offers));
    const std::pair<const char*, QString> runs[] = {
        {"N74", orders + u"/заказ.xlsx"_s},       // the production order
        {"N59", offers + u"/предложение.docx"_s},  // the offer, a Word document
        {"N57", u"cancel"_s},                      // the invoice
        {"N74", u"cancel"_s},
    };
    for (const auto& [item, answer] : runs) {
        ui.queue(answer);
        click(item);
    }
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(ui.dialogFolders(), (QStringList{desktop, orders, offers, offers}));
    EXPECT_TRUE(desktop.startsWith(dir.path())) << desktop.toStdString();
}

TEST_F(DocumentsTest, TheOrderBlankInsertsItsLinesIntoBothSections)
{
    priceFlange("500", "400", "2");
    priceFlange("300", "200", "1");
    priceFlange("500", "400", "3");
    priceFlange("600", "600", "1");
    const double t = total19(grid());
    w().menuItem(u"N30"_s).setVisible(true);
    onDialog = [](OrganisationDialog& d) {
        d.clients().setCurrentRow(1);
        d.check(u"sCheckBox1"_s).setChecked(false);
        d.edit(u"sEdit1"_s).setText(u"77"_s);
    };
    ui.queue(dir.filePath(u"blank.XLS"_s));
    click("N31");
    EXPECT_EQ(messages(), "");
    const auto book = office::Workbook::open(dir.filePath(u"blank.XLS.xlsx"_s));
    EXPECT_EQ(book.text(1, u"D"_s), u"Ном. зак. 77"_s);
    EXPECT_EQ(book.text(1, u"H"_s), u"Вентмонтаж"_s);
    EXPECT_EQ(book.text(1, u"AG"_s), u"15.01.2026"_s);
    // The goods section (marker `IdBegSpec`): the marker's row 3 emptied, lines from row 7, the total below them.
    EXPECT_EQ(book.text(3, u"A"_s), QString());
    EXPECT_EQ(book.text(7, u"A"_s), u"1"_s);
    EXPECT_EQ(book.text(7, u"C"_s), u"Фланец 500x400 Уголок 32х32 "_s);
    EXPECT_EQ(book.text(7, u"AC"_s), u"5"_s);
    EXPECT_EQ(book.text(9, u"A"_s), u"3"_s);
    EXPECT_TRUE(book.merges().contains(u"C9:Z9"_s));
    EXPECT_TRUE(book.merges().contains(u"AI8:AK8"_s));
    EXPECT_TRUE(book.format(8, u"C"_s).left);  // inserted rows take the line row's look
    EXPECT_EQ(book.text(10, u"AF"_s), u"Итого:"_s);
    EXPECT_EQ(book.text(10, u"AI"_s), util::fixedText(t, 15, 2));
    // The totals of both sections and the areas of a line have room for the figures of a large order.
    EXPECT_GE(room(book, 10, u"AI"_s), QStringLiteral("12345678,99").size() + 1);
    EXPECT_GE(room(book, 10, u"AF"_s), QStringLiteral("Итого:").size() + 2);
    for (const QString& area : {u"X"_s, u"Z"_s}) EXPECT_GE(room(book, 18, area), QStringLiteral("12345,678").size() + 1);
    // Production: its marker moved down by the two inserted rows.
    EXPECT_EQ(book.text(13, u"A"_s), QString());
    EXPECT_EQ(book.text(14, u"D"_s), u"Ном. зак. 77"_s);
    EXPECT_EQ(book.text(18, u"B"_s), u"Фланец 500x400 Уголок 32х32 "_s);
    EXPECT_EQ(book.text(18, u"X"_s), u"0.115"_s);
    EXPECT_EQ(book.text(18, u"Z"_s), u"0.576"_s);
    EXPECT_TRUE(book.merges().contains(u"AJ20:AK20"_s));
    EXPECT_EQ(book.text(21, u"V"_s), u"7"_s);
    EXPECT_EQ(book.text(21, u"T"_s), u"Итого:"_s);
    EXPECT_GE(room(book, 21, u"V"_s), QStringLiteral("1234567").size());
    EXPECT_GE(room(book, 21, u"Z"_s), QStringLiteral("12345,678").size() + 1);
    // The production lines' column headings head every page the lines go on to.
    EXPECT_EQ(book.printTitleRows(), u"$17:$17"_s);
    EXPECT_EQ(book.text(17, u"B"_s), u"Наименование"_s);
}

// However many lines the blank holds, each section's total prints on the page of its last lines, and
// the signatures print with the production total: a total alone on a page tells the reader nothing.
TEST_F(DocumentsTest, TheOrderBlanksTotalsAndSignaturesPrintWithTheTablesLastLines)
{
    w().menuItem(u"N30"_s).setVisible(true);
    onDialog = [](OrganisationDialog& d) {
        d.clients().setCurrentRow(1);
        d.check(u"sCheckBox1"_s).setChecked(false);
    };
    // Up to lines enough for the goods section to fill its page and the production section its second.
    for (int n = 1; n <= 36; ++n) {
        SCOPED_TRACE(n);
        priceFlange(QByteArray::number(200 + 10 * n).constData(), "200", "1");
        const QString path = dir.filePath(u"blank%1.xlsx"_s.arg(n));
        ui.queue(path);
        click("N31");
        ASSERT_EQ(messages(), "");
        const std::vector<std::vector<int>> pages = printed::readSheet(path).printedPages();
        const auto pageOf = [&](int row) {
            for (size_t i = 0; i < pages.size(); ++i) {
                if (std::find(pages[i].begin(), pages[i].end(), row) != pages[i].end()) return static_cast<int>(i);
            }
            return -1;
        };
        // The goods lines from row 7 and their total; the production lines, their total and the
        // signatures two rows lower.
        const auto book = office::Workbook::open(path);
        const auto rowOf = [&](const QString& column, int from) {
            for (int r = from; r < from + 200; ++r) {
                if (book.text(r, column) == u"Итого:"_s) return r;
            }
            return 0;
        };
        const int goodsTotal = rowOf(u"AF"_s, 7), productionTotal = rowOf(u"T"_s, goodsTotal + 1);
        ASSERT_GT(goodsTotal, 0);
        ASSERT_GT(productionTotal, 0);
        ASSERT_TRUE(book.text(productionTotal + 2, u"A"_s).startsWith(u"Заказ принял"_s));
        EXPECT_EQ(pageOf(goodsTotal), pageOf(goodsTotal - 1));
        EXPECT_EQ(pageOf(productionTotal), pageOf(productionTotal - 1));
        EXPECT_EQ(pageOf(productionTotal + 2), pageOf(productionTotal));
        // Every page is fixed by a manual break, where the page model ends it. A page of goods lines
        // begins with a copy of their column headings; the production lines' head theirs as print titles.
        const std::vector<int> starts = book.pageStarts();
        EXPECT_EQ(std::set<int>(starts.begin(), starts.end()), printed::readSheet(path).pageStarts);
        int copies = 0;
        for (int r = 7; r < goodsTotal; ++r) copies += book.text(r, u"C"_s) == u"Наименование"_s;
        int goodsPages = 0;
        for (int start : starts) {
            if (start >= goodsTotal) continue;
            ++goodsPages;
            EXPECT_EQ(book.text(start, u"A"_s), u"№"_s) << start;
            EXPECT_EQ(book.text(start, u"AI"_s), u"Сумма, руб."_s) << start;
            EXPECT_TRUE(book.merges().contains(u"C%1:Z%1"_s.arg(start))) << start;
        }
        EXPECT_EQ(copies, goodsPages);
        EXPECT_EQ(book.text(book.printTitleRows().section(u':', 0, 0).remove(u'$').toInt(), u"B"_s), u"Наименование"_s);
    }
}

TEST_F(DocumentsTest, AnOrderBlankTemplateWithoutItsMarkerIsRefused)
{
    priceFlange("500", "400", "2");
    auto book = office::Workbook::open(data(u"BlankKorsim.xlsx"_s));
    book.setText(11, u"A"_s, u"что-то"_s);
    book.saveAs(data(u"BlankKorsim.xlsx"_s));
    const auto before = gridSnapshot();
    w().menuItem(u"N30"_s).setVisible(true);
    ui.queue(dir.filePath(u"blank"_s));
    click("N30");
    EXPECT_NE(messages().find("нет метки \"IdBegProizv\""), std::string::npos) << messages();
    EXPECT_FALSE(QFile::exists(dir.filePath(u"blank.xlsx"_s)));
    EXPECT_EQ(gridSnapshot(), before);
}

TEST(GraphicAppendix, NamesAndPicturePaths)
{
    EXPECT_EQ(documents::AppendixNameFor(u"C:/Docs/Offer 15.docx"_s).file, u"C:/Docs/Приложение к Offer 15.docx"_s);
    EXPECT_EQ(documents::AppendixNameFor(u"C:\\Docs\\Offer 15.docx"_s).name, u"Offer 15"_s);
    EXPECT_EQ(documents::AppendixNameFor(u"/tmp/blank"_s).file, u"/tmp/Приложение к blank.docx"_s);
    EXPECT_EQ(documents::AppendixNameFor(u"offer.v2.xlsx"_s).file, u"Приложение к offer.v2.docx"_s);
    EXPECT_EQ(documents::PicturePath(u"/p/"_s, u"../secret.png"_s), QString());
    EXPECT_EQ(documents::PicturePath(u"/p/"_s, u"C:\\x.png"_s), QString());
    EXPECT_EQ(documents::PicturePath(u"/p/"_s, u"/etc/x.png"_s), QString());
    EXPECT_EQ(documents::PicturePath(u"/p/"_s, u"ImgOborud\\a.png"_s), u"/p/Data/Pict/ImgOborud/a.png"_s);
}

TEST_F(DocumentsTest, TheOrderBlankSettingsDialogMakesTheBlankFromTheOrganisationDialogsAnswers)
{
    priceFlange("500", "400", "2");
    auto& blankDialog = w().window(u"TBlankDlg"_s);
    EXPECT_EQ(blankDialog.caption(), u"Настройки бланка"_s);
    EXPECT_EQ(blankDialog.edit(u"sDateEdit1"_s).text(), u"15.01.2026"_s);
    blankDialog.edit(u"sEdit2"_s).setText(u"не читается"_s);
    onDialog = [](OrganisationDialog& d) { d.clients().setCurrentRow(1); };
    docs->dialog().showFor(3);
    ui.queue(dir.filePath(u"from-dialog"_s));
    w().runCommand([&] { blankDialog.button(u"sButton1"_s).click(); });
    EXPECT_EQ(messages(), "");
    const auto book = office::Workbook::open(dir.filePath(u"from-dialog.xlsx"_s));
    EXPECT_EQ(book.text(1, u"H"_s), u"Вентмонтаж"_s);
    w().setEnabled(false);
    blankDialog.button(u"sButton2"_s).click();
    EXPECT_TRUE(w().enabled());
    EXPECT_FALSE(blankDialog.visible());
}

TEST_F(DocumentsTest, ADateThatIsNoDateIsRefusedAndAnUnopenedDocumentIsShownWhereItIs)
{
    priceFlange("500", "400", "2");
    util::writeTextLines(data(u"nomerzakazaSCHET.inf"_s), {u"7"_s});
    const auto before = gridSnapshot();
    w().menuItem(u"N30"_s).setVisible(true);
    // The dialog's date is a date field that starts on today.
    auto& date = docs->dialog().get<forms::DateEdit>(u"sDateEdit1"_s);
    EXPECT_EQ(date.kind(), forms::Kind::DateEdit);
    EXPECT_EQ(w().window(u"TBlankDlg"_s).get<forms::DateEdit>(u"sDateEdit1"_s).date(), QDate(2026, 1, 15));

    for (const char* text : {"31.02.2026", "", "15.01"}) {
        SCOPED_TRACE(text);
        ui.clearMessages();
        onDialog = [text](OrganisationDialog& d) {
            d.clients().setCurrentRow(1);
            d.get<forms::DateEdit>(u"sDateEdit1"_s).setText(QString::fromUtf8(text));
        };
        click("N57");  // the invoice
        EXPECT_EQ(messages(), "information: Дата заказа «" + std::string(text) + "» не является датой. Выберите дату в календаре.");
        click("N31");  // the order blank
        EXPECT_EQ(ui.shown().size(), 2u) << messages();
        EXPECT_EQ(counter("nomerzakazaSCHET.inf"), u"7"_s);
        EXPECT_EQ(gridSnapshot(), before);
    }

    // A document no program opens: the user is told where it was saved.
    ui.clearMessages();
    onDialog = [](OrganisationDialog& d) {
        d.clients().setCurrentRow(1);
        d.get<forms::DateEdit>(u"sDateEdit1"_s).setDate(QDate(2026, 2, 3));
    };
    w().openDocument = [](const QString&, const std::function<void()>& notOpened) { notOpened(); };
    ui.queue(dir.filePath(u"Счет"_s));
    click("N57");
    const QString saved = QDir::toNativeSeparators(dir.filePath(u"Счет.docx"_s));
    EXPECT_EQ(messages(), "information: Документ сохранен в файл\\n" + saved.toStdString() + "\\nПрограмма для его открытия не найдена.");
    const auto doc = office::WordDocument::open(dir.filePath(u"Счет.docx"_s));
    EXPECT_TRUE(doc.cellText(1, 1, 1).endsWith(u"от 3 февраля 2026 г."_s)) << doc.cellText(1, 1, 1).toStdString();
    w().openDocument = nullptr;
}

// A document works in the estimate grid, its lines merged, until it is made: what it tells the user and
// the file it opens come with the estimate back on screen as it is.
TEST_F(DocumentsTest, EveryDocumentTellsItsMessagesOverTheEstimateAsItIs)
{
    priceFlange("500", "400", "1");
    priceFlange("500", "400", "2");  // one line of 3 in every document
    priceFlange("600", "400", "1");
    const auto before = gridSnapshot();
    std::vector<std::vector<QStringList>> onScreen;
    int opened = 0;
    ui.whileShown = [&](const forms::Message&) { onScreen.push_back(gridSnapshot()); };
    w().openDocument = [&](const QString&, const std::function<void()>& notOpened) {
        ++opened;
        onScreen.push_back(gridSnapshot());
        notOpened();
    };
    // The offer's counter is no number: a warning comes before the file.
    util::writeTextLines(data(u"nomerzakazaKP.inf"_s), {u"пятьдесят"_s});
    for (const char* item : {"N59", "N57", "N75", "N16", "G1", "N25", "N30", "N110"}) {
        SCOPED_TRACE(item);
        ui.clearMessages();
        onScreen.clear();
        opened = 0;
        w().menuItem(QLatin1String(item)).setVisible(true);
        ui.queue(dir.filePath(QLatin1String(item)));
        click(item);
        EXPECT_GE(opened, 1);
        ASSERT_FALSE(ui.shown().empty());
        EXPECT_TRUE(ui.shown().back().message.text.startsWith(u"Документ сохранен в файл"_s)) << messages();
        if (QLatin1String(item) == "N59") {
            EXPECT_EQ(ui.shown().front().message.kind, forms::MessageKind::Warning);
        }
        for (std::size_t i = 0; i < onScreen.size(); ++i) EXPECT_EQ(onScreen[i], before) << "message or opening " << i + 1;
        EXPECT_EQ(gridSnapshot(), before);
    }
    ui.whileShown = {};
    w().openDocument = nullptr;
}
