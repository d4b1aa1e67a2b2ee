// The catalogue item line: an item of the goods catalogue put into the estimate as the catalogue
// describes it, and rebuilt from the catalogue by the recalculation.
#include "admin/administration.h"
#include "calc/calc_fixture.h"
#include "calc/common/settings_controls.h"
#include "estimate/estimate_grid.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace col = estimate::col;

namespace {

class CatalogueLine : public CalcTest {
public:
    std::unique_ptr<admin::Administration> administration;

    void SetUp() override
    {
        CalcTest::SetUp();
        if (HasFatalFailure()) return;
        administration = admin::installAdministration(w());
        QDir().mkpath(data(u"pict/ImgOborud"_s));
        for (const QString& picture : {u"blanck.jpg"_s, u"ventilator.jpg"_s}) QFile(data(u"pict/ImgOborud/"_s + picture)).open(QIODevice::WriteOnly);
        sql(u"INSERT INTO SpisKateg (idKat, NaimKat, DopIdKat) VALUES (61, 'Вентиляторы', 3), (62, 'Зонты на заказ', 4)"_s);
        // A fan sold by the piece, a flexible duct by the metre, a service at no cost, a hood made to order.
        sql(u"INSERT INTO AllSpisMatJob (idSpis, NaimSpis, StoimZaEdin, SebestZaEdin, VesObh, ObEmDet, KodMat, ArtikMat, idK,"
            " idEdIz, DopIdInt, ImgTov, PDFname, PlObshNizd) VALUES"
            " (601, 'Вентилятор канальный', 5000, 3500, 12.5, 0.08, 31002, 'VK-160', 61, 1, 300, 'ventilator.jpg', 'vk160.pdf', 0),"
            " (602, 'Воздуховод гибкий', 120.4, 80, 0.5, 0.01, 31003, 'FLEX-102', 61, 2, 0, '', '', 0),"
            " (603, 'Монтаж', 1500, 0, 0, 0, 31004, 'MONT', 61, 9, 0, '', '', 0),"
            " (701, 'Зонт 1000x800', 9000, 6000, 20, 0.5, 31005, 'ZONT-1', 62, 1, 0, '', 'run.sh', 1.25)"_s);
    }
    void sql(const QString& statement) const { w().databases()->exec(db::Base::TovarBase, statement); }
    forms::DataGrid& items() const { return consumables::DBGridTov.in(w()); }
    // The item of that name chosen in the list of the tree's goods node.
    void choose(int kind, const QString& name)
    {
        w().openGoodsPage(kind);
        for (int r = 0; r < items().rowCount(); ++r) {
            if (items().value(r, u"NaimSpis"_s).toString() == name) items().setCurrentRow(r);
        }
        ASSERT_EQ(items().currentValue(u"NaimSpis"_s).toString(), name);
    }
    std::string at(int c, int row = -1) const { return cell(c, row < 0 ? lastRow() : row).toStdString(); }
};

}  // namespace

TEST_F(CatalogueLine, AGoodsLineTakesTheItemsTextsUnitWeightPictureAndArticle)
{
    choose(1, u"Вентилятор канальный"_s);
    EXPECT_EQ(consumables::sEdit534.in(w()).text(), u"5000,00"_s);
    set({{consumables::sEdit533, "2"}, {consumables::sEdit535, "10"}});
    press(consumables::sButton87);
    ASSERT_EQ(messages(), "");
    const QStringList r = grid().rowCells(lastRow());
    const std::pair<int, const char*> expected[] = {
        {1, "Вентилятор канальный"}, {2, ""}, {5, ""}, {6, "2"}, {7, "шт."}, {12, ""}, {13, ""}, {14, ""}, {15, "5000,00"},
        {16, "10000,00"}, {17, "10"}, {18, "4500,00"}, {19, "9000,00"}, {20, "3750,00"}, {21, "7500,00"}, {22, "7000,00"},
        {23, "600"}, {24, ""}, {25, "1,29"}, {26, "0,160"}, {27, "25,000"}, {28, "25,000"}, {29, "25,000"}, {30, "5503"},
        {31, "20100"}, {32, "31002"}, {49, ""}, {55, "2"}, {56, "5000,00"}, {57, "10"}, {58, "601"}, {59, "61"}, {60, "3"},
        {61, ""}, {84, "VK-160"}, {89, "ImgOborud\\ventilator.jpg"}, {90, "vk160.pdf"},
    };
    for (const auto& [c, text] : expected) EXPECT_EQ(r[c].toStdString(), text) << "column " << c;
}

// "Включать ФОТ": the item's labour per unit into the unit price, all units' labour into the cost.
TEST_F(CatalogueLine, TheLabourSwitchesAddTheItemsLabour)
{
    choose(1, u"Вентилятор канальный"_s);
    tick(set::sCheckBox7);
    tick(set::sCheckBox51);
    set(consumables::sEdit533, u"2"_s);
    press(consumables::sButton87);
    EXPECT_EQ(at(col::UnitPrice), "5300,00");
    EXPECT_EQ(at(col::Cost), "7600,00");
}

TEST_F(CatalogueLine, AFractionIsRefusedForPiecesOnly)
{
    choose(1, u"Вентилятор канальный"_s);
    set(consumables::sEdit533, u"2.5"_s);
    press(consumables::sButton87);
    EXPECT_EQ(messages(), "information: Количество в штуках, должно быть целым числом!");
    EXPECT_EQ(consumables::sEdit533.in(w()).text(), u"2,5"_s);
    EXPECT_EQ(grid().rowCount(), 2);

    ui.clearMessages();
    choose(1, u"Воздуховод гибкий"_s);
    set(consumables::sEdit533, u"2.5"_s);
    press(consumables::sButton87);
    ASSERT_EQ(messages(), "");
    EXPECT_EQ(at(col::Quantity), "2,5");
    EXPECT_EQ(at(col::Unit), "м.");
    EXPECT_EQ(at(col::UnitPrice), "120,40");
    EXPECT_EQ(at(col::TotalPrice), "301,00");
    EXPECT_EQ(at(col::MaterialClass), "5504");
}

// The price is named by the label beside it, which names the item's unit.
TEST_F(CatalogueLine, APriceOutOfRangeIsNamedByItsLabel)
{
    const std::pair<const char*, const char*> cases[] = {
        {"-5", "information: Число в поле «Стоим. 1шт. /руб.» не может быть отрицательным, а записано «-5»."},
        {"9999999999999999", "warning: Число в поле «Стоим. 1шт. /руб.» слишком велико для расчета: «9999999999999999»."},
    };
    for (const auto& [price, message] : cases) {
        choose(1, u"Вентилятор канальный"_s);
        ui.clearMessages();
        set(consumables::sEdit534, QString::fromUtf8(price));
        press(consumables::sButton87);
        EXPECT_EQ(messages(), message);
        EXPECT_EQ(grid().rowCount(), 2);
    }
}

TEST_F(CatalogueLine, AnItemWithoutCostOrVolume)
{
    choose(1, u"Монтаж"_s);
    press(consumables::sButton87);
    ASSERT_EQ(messages(), "");
    EXPECT_EQ(at(col::Coefficient), "0");
    EXPECT_EQ(at(col::Volume), "0,000");
    EXPECT_EQ(at(col::Picture), "ImgOborud\\");
}

TEST_F(CatalogueLine, ANonStandardProductCarriesItsArea)
{
    choose(2, u"Зонт 1000x800"_s);
    set(consumables::sEdit533, u"2"_s);
    press(consumables::sButton87);
    ASSERT_EQ(messages(), "");
    EXPECT_EQ(at(col::ProductType), "40400");
    EXPECT_EQ(at(col::AreaOne), "1,250");
    EXPECT_EQ(at(col::AreaTotal), "2,500");
    EXPECT_EQ(at(col::AreaActual), "2,500");
    EXPECT_EQ(at(60), "4");
}

// The price edit shows the retail price of the item; the line takes it as it stands. At the catalogue's
// retail price the line is no price of the user's, so it follows the catalogue when priced again.
TEST_F(CatalogueLine, TheRetailCoefficientCountsOnce)
{
    menu(set::N15, true);  // 1,5
    choose(1, u"Вентилятор канальный"_s);
    EXPECT_EQ(consumables::sEdit534.in(w()).text(), u"7500,00"_s);
    press(consumables::sButton87);
    EXPECT_EQ(at(col::UnitPrice), "7500,00");
    EXPECT_EQ(at(61), "");

    sql(u"UPDATE AllSpisMatJob SET StoimZaEdin = 5200 WHERE idSpis = 601"_s);
    w().menuItem(u"N34"_s).click();
    ASSERT_EQ(messages(), "");
    EXPECT_EQ(at(col::UnitPrice), "7800,00");
}

// The price the program put into the price edit follows "Расчет по ценам Розница" switched after the
// item was chosen, so the line is at the catalogue's price of the mode it is priced in, no price of the
// user's. A price the user typed stays in the edit and in the row, marked, through a switch and
// "Пересчитать", even where it equals the catalogue's price of the new mode.
TEST_F(CatalogueLine, TheCataloguePriceFollowsTheRetailSwitchATypedOneStays)
{
    const struct {
        const char* what;
        bool retailWhenChosen;
        const char* typed;  // nullptr: nothing typed
        bool pressedBeforeSwitch;
        const char* shownAfterSwitch;
        const char* unitPrice;
        const char* ownPrice;
    } cases[] = {
        {"chosen at wholesale, priced at retail", false, nullptr, false, "7500,00", "7500,00", ""},
        {"chosen at retail, priced at wholesale", true, nullptr, false, "5000,00", "5000,00", ""},
        {"typed at retail, priced at wholesale", true, "5000", false, "5000", "5000,00", "1"},
        {"typed and priced at retail, priced again at wholesale", true, "5000", true, "5000", "5000,00", "1"},
        {"typed as the grid writes it, priced at retail, priced again at wholesale", true, "5000,00", true, "5000,00",
         "5000,00", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        menu(set::N15, c.retailWhenChosen);  // 1,5
        choose(1, u"Вентилятор канальный"_s);
        if (c.typed) set(consumables::sEdit534, QString::fromUtf8(c.typed));
        if (c.pressedBeforeSwitch) press(consumables::sButton87);
        if (!c.retailWhenChosen) ui.queue(u"ok"_s);
        set::N15.in(w()).click();
        ui.clearMessages();
        ASSERT_EQ(set::N15.in(w()).checked(), !c.retailWhenChosen);
        EXPECT_EQ(consumables::sEdit534.in(w()).text().toStdString(), c.shownAfterSwitch);
        if (!c.pressedBeforeSwitch) press(consumables::sButton87);
        w().menuItem(u"N34"_s).click();
        ASSERT_EQ(messages(), "");
        EXPECT_EQ(at(col::UnitPrice), c.unitPrice);
        EXPECT_EQ(at(61), c.ownPrice);
    }
}

// With the retail prices on, the price the program put into the price edit follows the retail coefficient
// as it follows the switch: a change to a number that reads refills it (an emptied coefficient leaves it),
// and the line is at the catalogue's price at the coefficient in force, no price of the user's. A typed
// price holds, marked, whatever the coefficient does; at wholesale the coefficient changes nothing.
TEST_F(CatalogueLine, TheCataloguePriceFollowsTheRetailCoefficientATypedOneStays)
{
    const struct {
        const char* what;
        bool retail;
        const char* typed;  // nullptr: nothing typed
        const char* shown;  // after the coefficient went from 1,5 to 1,6
        const char* unitPrice;
        const char* ownPrice;
    } cases[] = {
        {"at retail", true, nullptr, "8000,00", "8000,00", ""},
        {"typed at retail", true, "6000", "6000", "6000,00", "1"},
        {"typed as the grid writes it at retail", true, "6000,00", "6000,00", "6000,00", "1"},
        {"at wholesale", false, nullptr, "5000,00", "5000,00", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        set(set::sEdit123, u"1,5"_s);
        menu(set::N15, c.retail);
        choose(1, u"Вентилятор канальный"_s);
        if (c.typed) set(consumables::sEdit534, QString::fromUtf8(c.typed));
        const QString before = consumables::sEdit534.in(w()).text();
        set(set::sEdit123, QString());
        EXPECT_EQ(consumables::sEdit534.in(w()).text(), before);
        set(set::sEdit123, u"1,6"_s);
        EXPECT_EQ(consumables::sEdit534.in(w()).text().toStdString(), c.shown);
        press(consumables::sButton87);
        ASSERT_EQ(messages(), "");
        EXPECT_EQ(at(col::UnitPrice), c.unitPrice);
        EXPECT_EQ(at(61), c.ownPrice);
    }
}

// At the retail prices a coefficient that does not read gives no catalogue price: an item chosen shows an
// empty price box and no message, its "Расчет" names the coefficient's field and writes nothing,
// "Пересчитать" keeps a line at the catalogue's price naming that field, and once the coefficient reads
// again the box shows the item's price.
TEST_F(CatalogueLine, ACoefficientThatDoesNotReadGivesNoPrice)
{
    menu(set::N15, true);  // 1,5
    choose(1, u"Вентилятор канальный"_s);
    press(consumables::sButton87);
    for (const char* coefficient : {"", "abc"}) {
        SCOPED_TRACE(coefficient);
        const std::string named = "На странице «Коэффициенты отходов и др.» (меню «Настройки» > «Изделия») на вкладке «Коэф. "
                                  "отход.» в поле «Коэф. РОЗНИЦЫ» должно быть число, а записано «"
                                  + std::string(coefficient) + "».";
        set(set::sEdit123, QString::fromUtf8(coefficient));
        ui.clearMessages();
        choose(1, u"Воздуховод гибкий"_s);
        EXPECT_EQ(messages(), "");
        EXPECT_EQ(consumables::sEdit534.in(w()).text(), QString());
        press(consumables::sButton87);
        EXPECT_EQ(messages(), "warning: " + named);
        EXPECT_EQ(grid().rowCount(), 3);
        ui.clearMessages();
        w().menuItem(u"N34"_s).click();
        EXPECT_EQ(messages(), "information: Не пересчитаны и оставлены как были строки:\\n1. Вентилятор канальный — " + named);
        EXPECT_EQ(at(col::UnitPrice, 1), "7500,00");
        set(set::sEdit123, u"1,6"_s);
        EXPECT_EQ(consumables::sEdit534.in(w()).text(), u"192,64"_s);
    }
}

TEST_F(CatalogueLine, NothingChosenNothingWritten)
{
    w().openGoodsPage(1);
    choose(1, u"Монтаж"_s);
    sql(u"DELETE FROM AllSpisMatJob WHERE idSpis = 603"_s);
    press(consumables::sButton87);
    EXPECT_EQ(messages(), "information: В таблице нет данных!");
    EXPECT_EQ(grid().rowCount(), 2);
}

// The recalculation takes the catalogue's price of the moment, keeps and names a line whose item is
// gone, and never takes column 58 for anything but an item's number.
TEST_F(CatalogueLine, TheRecalculationRebuildsTheLinesFromTheCatalogue)
{
    choose(1, u"Вентилятор канальный"_s);
    press(consumables::sButton87);
    choose(1, u"Воздуховод гибкий"_s);
    press(consumables::sButton87);
    choose(1, u"Монтаж"_s);
    press(consumables::sButton87);
    ASSERT_EQ(messages(), "");
    sql(u"UPDATE AllSpisMatJob SET StoimZaEdin = 5200 WHERE idSpis = 601"_s);
    sql(u"DELETE FROM AllSpisMatJob WHERE idSpis = 602"_s);
    grid().setCell(58, 3, u"603) OR (1=1"_s);
    w().menuItem(u"N34"_s).click();
    EXPECT_EQ(messages(), "information: Не пересчитаны и оставлены как были строки:\\n"
                          "2. Воздуховод гибкий — товара с кодом 602 больше нет в каталоге\\n"
                          "3. Монтаж — в столбце 58 записано «603) OR (1=1» вместо кода товара каталога");
    EXPECT_EQ(at(col::UnitPrice, 1), "5200,00");
    EXPECT_EQ(at(col::Name, 2), "Воздуховод гибкий");
    EXPECT_EQ(at(col::UnitPrice, 2), "120,40");
    EXPECT_EQ(at(col::Name, 3), "Монтаж");
    EXPECT_EQ(grid().rowCount(), 5);
}

// A price the user typed over the catalogue's is the line's price whenever the line is priced again:
// by "Пересчитать" and by an unmended press in edit mode. A line at the catalogue's price (and one
// written before the line kept the mark of a typed price) takes the catalogue's price of the moment.
TEST_F(CatalogueLine, ATypedPriceStaysWhereTheCataloguesFollowsTheCatalogue)
{
    sql(u"INSERT INTO AllSpisMatJob (idSpis, NaimSpis, StoimZaEdin, SebestZaEdin, VesObh, ObEmDet, KodMat, ArtikMat, idK,"
        " idEdIz, DopIdInt, ImgTov, PDFname, PlObshNizd) VALUES"
        " (604, 'Шумоглушитель гибкий', 1200.5, 900, 1, 0.01, 31006, 'SHG-1', 61, 2, 40, '', '', 0)"_s);
    tick(set::sCheckBox7);  // the labour of 40 a unit in the price
    choose(1, u"Шумоглушитель гибкий"_s);
    set({{consumables::sEdit534, "600"}, {consumables::sEdit533, "2,5"}, {consumables::sEdit535, "5"}});
    press(consumables::sButton87);
    choose(1, u"Шумоглушитель гибкий"_s);
    set({{consumables::sEdit533, "2,5"}, {consumables::sEdit535, "5"}});
    press(consumables::sButton87);
    ASSERT_EQ(messages(), "");
    // (600 + 40) x 0,95 x 2,5 and (1200,50 + 40) x 0,95 x 2,5.
    EXPECT_EQ(at(col::DiscountedTotal, 1), "1520,00");
    EXPECT_EQ(at(col::DiscountedTotal, 2), "2946,19");
    EXPECT_EQ(at(61, 1), "1");
    EXPECT_EQ(at(61, 2), "");

    sql(u"UPDATE AllSpisMatJob SET StoimZaEdin = 1300 WHERE idSpis = 604"_s);
    w().menuItem(u"N34"_s).click();
    ASSERT_EQ(messages(), "");
    EXPECT_EQ(at(col::UnitPrice, 1), "640,00");
    EXPECT_EQ(at(col::DiscountedTotal, 1), "1520,00");
    EXPECT_EQ(at(61, 1), "1");
    EXPECT_EQ(at(col::UnitPrice, 2), "1340,00");
    EXPECT_EQ(at(col::DiscountedTotal, 2), "3182,50");
    EXPECT_EQ(at(56, 2), "1300,00");
    EXPECT_EQ(at(61, 2), "");

    // Opened in edit mode, the typed price stands in the price field, and the row is priced at it again.
    const QStringList typed = grid().rowCells(1);
    ui.queue(u"ok"_s);
    set::N41.in(w()).click();
    ui.clearMessages();
    bool can = true;
    grid().onSelectCell(1, 1, can);
    EXPECT_EQ(consumables::sEdit534.in(w()).text(), u"600"_s);
    press(consumables::sButton87);
    ASSERT_EQ(messages(), "");
    EXPECT_EQ(grid().rowCells(1), typed);
}

TEST_F(CatalogueLine, AReopenedLineShowsItsItem)
{
    choose(2, u"Зонт 1000x800"_s);
    set({{consumables::sEdit533, "3"}, {consumables::sEdit535, "7"}});
    press(consumables::sButton87);
    choose(1, u"Монтаж"_s);
    set({{consumables::sEdit533, "1"}, {consumables::sEdit535, ""}});
    ui.queue(u"ok"_s);
    set::N41.in(w()).click();
    bool can = true;
    grid().onSelectCell(1, lastRow(), can);
    EXPECT_EQ(consumables::IdTovNizd.in(w()).tag(), 2);
    EXPECT_EQ(items().currentValue(u"NaimSpis"_s).toString(), u"Зонт 1000x800"_s);
    EXPECT_EQ(consumables::sEdit533.in(w()).text(), u"3"_s);
    EXPECT_EQ(consumables::sEdit535.in(w()).text(), u"7"_s);
    EXPECT_EQ(consumables::sEdit534.in(w()).text(), u"9000,00"_s);
}

// "Спецификация" shows the item's information; its document opens only when it is a document.
TEST_F(CatalogueLine, TheItemsInformationOpensOnlyADocument)
{
    forms::Form* shown = nullptr;
    w().showModal = [&](forms::Form& f) { shown = &f; };
    QStringList opened;
    w().openUrl = [&](const QString& url) { opened << url; };
    QDir().mkpath(data(u"PDF"_s));
    QFile(data(u"PDF/run.sh"_s)).open(QIODevice::WriteOnly);
    choose(2, u"Зонт 1000x800"_s);
    press(consumables::sSpeedButton10);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->className(), u"TForm17"_s);
    EXPECT_EQ(shown->label(u"sLabel3"_s).caption(), u"701"_s);
    shown->setVisible(true);
    EXPECT_EQ(shown->label(u"sLabel4"_s).caption(), u"run.sh"_s);
    shown->button(u"sSpeedButton1"_s).click();
    EXPECT_EQ(messages(), "information: Файл «run.sh» не является документом и не будет открыт.");
    EXPECT_TRUE(opened.isEmpty());
}
