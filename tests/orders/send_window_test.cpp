#include "admin/administration.h"
#include "app/shell.h"
#include "calc/calc_fixture.h"
#include "calc/common/zinc_thickness.h"
#include "calc/ducts/controls.h"
#include "calc/flanges/controls.h"
#include "calc/insulated/controls.h"
#include "documents/preparation.h"
#include "db/password.h"
#include "forms/number_keys.h"
#include "estimate/table_file.h"
#include "forms/data_grid.h"
#include "forms/tree_view.h"
#include "orders/catalogue_editor.h"
#include "orders/catalogue_store.h"
#include "orders/order_journal.h"
#include "orders/order_store.h"
#include "orders/orders.h"
#include "orders/send_to_base.h"
#include "orders/unprocessed_orders.h"
#include "forms/keyboard.h"
#include "test_support/another_workstation.h"
#include "test_support/server_databases.h"
#include "util/numbers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QSqlRecord>

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// The main window with its calculators and the orders' windows; operator 7 "Петров, Иван" sends with
// the password "Пароль1". Each modal window runs `onModal` while it is shown.
class OrdersWindows : public CalcTest {
public:
    std::function<void(forms::Form&)> onModal;
    int modals = 0;
    std::unique_ptr<admin::Administration> administration;

    void SetUp() override
    {
        CalcTest::SetUp();
        if (HasFatalFailure()) return;
        orders::installOrders(w(), *calculators);
        // As the view does: a window comes to its modal loop hidden and is shown there, so that it
        // is modal from its first appearance.
        w().showModal = [this](forms::Form& f) {
            ++modals;
            EXPECT_FALSE(f.visible()) << f.className().toStdString() << " was shown before its modal loop";
            f.setVisible(true);
            if (onModal) onModal(f);
        };
        sql(u"INSERT INTO stRabotniki (id, Familia, Name, Parol, idOtdel, DelRab) VALUES (7, 'Петров', 'Иван', ?, 3, ?)"_s,
            {db::hashPassword(u"Пароль1"_s), false});
    }
    void sql(const QString& statement, const QVariantList& values = {}) { w().databases()->exec(db::Base::ViDuvo, statement, values); }
    int count(const QString& statement)
    {
        QSqlQuery q = w().databases()->exec(db::Base::ViDuvo, statement);
        return q.next() ? q.value(0).toInt() : -1;
    }
    void priceFlange(const char* a, const char* b, const char* quantity)
    {
        set({{flanges::sEdit525, a}, {flanges::sEdit526, b}, {flanges::sEdit528, quantity}});
        choose(flanges::sComboBox302, 1);
        press(flanges::sButton84);
    }
    void click(const char* item) { w().runCommand([&] { w().menuItem(QLatin1String(item)).onClick(); }); }
    // Sends the estimate as operator 7; the send says it went.
    void send()
    {
        ui.clearMessages();
        onModal = [](forms::Form& f) { EXPECT_FALSE(sendWith(f, u"Пароль1"_s)); };
        click("N67");
        EXPECT_EQ(messages(), "information: Таблица отправлена в базу.");
    }
    // The lines of the last order in the estimate's order (the send writes them from its last row up):
    // the product's name, the quantity and the line's money.
    std::vector<QStringList> lastOrderLines() const
    {
        QSqlQuery q = w().databases()->exec(
            db::Base::ViDuvo,
            u"SELECT p.stName, l.Kol, l.Kol * l.Stoimost FROM lkZakProd l INNER JOIN stProduct p ON p.id = l.idProduct"
            " WHERE l.idZakaz = (SELECT MAX(id) FROM stZakaz) ORDER BY l.id DESC"_s);
        std::vector<QStringList> lines;
        while (q.next()) {
            lines.push_back({q.value(0).toString(), util::genText(q.value(1).toDouble()), util::fixedText(q.value(2).toDouble(), 15, 2)});
        }
        return lines;
    }
    void tovar(const QString& statement) const { w().databases()->exec(db::Base::TovarBase, statement); }
    // A category of each group and an item of each: the fan V-1 of goods and services and the hood
    // ZONT-1 made to order, both at 1000 roubles a piece.
    void catalogueOfTwoItems() const
    {
        tovar(u"INSERT INTO SpisKateg (idKat, NaimKat, DopIdKat) VALUES (1, 'Вентиляторы', 3), (2, 'Зонты на заказ', 4)"_s);
        tovar(u"INSERT INTO AllSpisMatJob (idSpis, NaimSpis, StoimZaEdin, SebestZaEdin, VesObh, ObEmDet, KodMat, ArtikMat, idK,"
              " idEdIz) VALUES (1, 'Вентилятор канальный', 1000, 800, 5, 0.01, 9001, 'V-1', 1, 1),"
              " (2, 'Зонт 1000x800', 1000, 700, 20, 0.5, 9002, 'ZONT-1', 2, 1)"_s);
    }
    // The item chosen in the goods page's list that the product tree's node of its kind opens (1 goods and
    // services, 2 products made to order): the page shows its price in the price mode of the moment.
    void chooseCatalogueItem(int kind, int id)
    {
        if (!administration) {
            administration = admin::installAdministration(w());
            // The picture the page shows for an item without one of its own.
            QDir().mkpath(data(u"pict/ImgOborud"_s));
            QFile(data(u"pict/ImgOborud/blanck.jpg"_s)).open(QIODevice::WriteOnly);
        }
        w().openGoodsPage(kind);
        forms::DataGrid& items = consumables::DBGridTov.in(w());
        for (int r = 0; r < items.rowCount(); ++r) {
            if (items.value(r, u"idSpis"_s).toInt() == id) items.setCurrentRow(r);
        }
        ASSERT_EQ(items.currentValue(u"idSpis"_s).toInt(), id);
    }
    // A line of each goods item of these ids, of that quantity (empty: as the page shows it).
    void priceGoods(std::initializer_list<int> ids, const QString& quantity = {})
    {
        for (const int id : ids) {
            chooseCatalogueItem(1, id);
            if (!quantity.isEmpty()) set(consumables::sEdit533, quantity);
            press(consumables::sButton87);
        }
    }
    // The rows a query of the orders file gives, each value as its text.
    std::vector<QStringList> rowsOf(const QString& statement) const
    {
        QSqlQuery q = w().databases()->exec(db::Base::ViDuvo, statement);
        std::vector<QStringList> rows;
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i) row << q.value(i).toString();
            rows.push_back(row);
        }
        return rows;
    }
    // Opens the unprocessed orders' window, lets `look` check what it shows, and deletes the order whole.
    void deleteOrderAfter(const std::function<void(forms::Form&)>& look)
    {
        onModal = [&](forms::Form& f) {
            look(f);
            ui.queue(u"yes"_s);
            f.button(u"sSpeedButton2"_s).click();
        };
        click("N69");
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM lkZakProd"_s), 0);
    }
    std::vector<QStringList> snapshot() const
    {
        std::vector<QStringList> rows;
        for (int r = 0; r < grid().rowCount(); ++r) rows.push_back(QStringList(grid().rowCells(r)) << QString::number(grid().rowHeight(r)));
        return rows;
    }
    // Chooses the operator, fills the send window and presses "Отправить"; true when the window is
    // still open afterwards.
    static bool sendWith(forms::Form& f, const QString& password, const QString& note = u"Срочно"_s,
                         const QString& who = u"Петров, Иван"_s)
    {
        f.combo(u"sComboBox1"_s).setItemIndex(static_cast<int>(f.combo(u"sComboBox1"_s).items().indexOf(who)));
        f.edit(u"PasEd"_s).setText(password);
        f.memo(u"sMemo1"_s).setLines({note});
        f.button(u"OKButton"_s).click();
        return f.visible();
    }
};

TEST_F(OrdersWindows, SendingMergesRecalculatesAndGivesTheEstimateBack)
{
    // Two equal flanges are one order line of 3; the estimate on screen stays as the user made it.
    priceFlange("500", "400", "1");
    priceFlange("500", "400", "2");
    ASSERT_EQ(grid().rowCount(), 4) << messages();
    const auto before = snapshot();
    ui.clearMessages();
    onModal = [](forms::Form& f) {
        EXPECT_EQ(f.combo(u"sComboBox1"_s).items(), (QStringList{u"Оператор, Первый"_s, u"Петров, Иван"_s}));
        EXPECT_FALSE(sendWith(f, u"Пароль1"_s));
    };
    click("N67");
    EXPECT_EQ(modals, 1);
    EXPECT_EQ(messages(), "information: Таблица отправлена в базу.");
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stZakaz"_s), 1);
    QSqlQuery line = w().databases()->exec(db::Base::ViDuvo, u"SELECT Kol, Stoimost FROM lkZakProd"_s);
    ASSERT_TRUE(line.next());
    EXPECT_DOUBLE_EQ(line.value(0).toDouble(), 3);
    EXPECT_DOUBLE_EQ(line.value(1).toDouble(), 285);  // priced by the recalculation for 3 pieces
    EXPECT_FALSE(line.next());
    EXPECT_EQ(QDir(data(u"zakaz"_s)).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(w().window(u"TSendToBaseForm"_s).grid(u"GridForOrigGlav"_s).rowCount(), 2);
}

// The grid shows the user's estimate whenever the send tells something: after it went, after its
// recalculation stopped, and with the rows it refused; two equal flanges are one line of 3 meanwhile.
TEST_F(OrdersWindows, EveryMessageOfTheSendShowsTheEstimateAsItIs)
{
    struct Case {
        const char* what;
        std::function<void()> spoil;
        QString last;
    };
    const Case cases[] = {
        {"a send that went", [] {}, u"Таблица отправлена в базу."_s},
        {"a row that is no product", [this] { grid().setCell(col::ProductType, 3, u"x"_s); },
         u"Пересчет таблицы не удался. Таблица не отправлена в базу."_s},
        {"a row of 1,5 pieces", [this] { grid().setCell(col::Quantity, 3, u"1,5"_s); },
         u"Не пересчитаны и оставлены как были строки:\n3. Фланец — В поле «Количество, шт.» должно быть целое число, "
         "а записано «1,5».\nТаблица не отправлена в базу: исправьте или удалите эти строки."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid().setRowCount(1);
        grid().setRowCount(2);
        priceFlange("500", "400", "1");
        priceFlange("500", "400", "2");
        priceFlange("600", "400", "1");
        c.spoil();
        ASSERT_EQ(messages(), "");
        const auto before = snapshot();
        std::vector<std::vector<QStringList>> onScreen;
        ui.whileShown = [&](const forms::Message&) { onScreen.push_back(snapshot()); };
        onModal = [](forms::Form& f) { EXPECT_FALSE(sendWith(f, u"Пароль1"_s)); };
        click("N67");
        ui.whileShown = {};
        ASSERT_FALSE(ui.shown().empty());
        EXPECT_EQ(ui.shown().back().message.text, c.last) << messages();
        ASSERT_EQ(onScreen.size(), ui.shown().size());
        for (std::size_t i = 0; i < onScreen.size(); ++i) EXPECT_EQ(onScreen[i], before) << "message " << i + 1;
        EXPECT_EQ(snapshot(), before);
        ui.clearMessages();
    }
}

// A goods line at a unit price the user typed over the catalogue's goes into the order at that price,
// and the same item at another typed price goes in as a line of its own.
TEST_F(OrdersWindows, AGoodsLineAtATypedPriceKeepsItInTheOrder)
{
    auto tovar = [this](const QString& s) { w().databases()->exec(db::Base::TovarBase, s); };
    tovar(u"INSERT INTO SpisKateg (idKat, NaimKat, DopIdKat) VALUES (61, 'Шумоглушители', 3)"_s);
    tovar(u"INSERT INTO AllSpisMatJob (idSpis, NaimSpis, StoimZaEdin, SebestZaEdin, VesObh, ObEmDet, KodMat, ArtikMat, idK,"
          " idEdIz, DopIdInt, ImgTov, PDFname, PlObshNizd) VALUES"
          " (604, 'Шумоглушитель гибкий', 1200.5, 900, 1, 0.01, 31006, 'SHG-1', 61, 2, 40, '', '', 0)"_s);
    tick(set::sCheckBox7);  // the labour of 40 a unit in the price
    set({{consumables::IdSpisTov, "604"}, {consumables::sEdit534, "600"}, {consumables::sEdit533, "2,5"},
         {consumables::sEdit535, "5"}});
    press(consumables::sButton87);
    ASSERT_EQ(messages(), "");
    ASSERT_EQ(cell(col::DiscountedTotal, 1), u"1520,00"_s);  // (600 + 40) x 0,95 x 2,5
    // The same item at another typed price is a line of its own, not merged at the first row's price.
    set({{consumables::sEdit534, "700"}, {consumables::sEdit533, "1"}});
    press(consumables::sButton87);
    ASSERT_EQ(cell(col::DiscountedTotal, 2), u"703,00"_s);  // (700 + 40) x 0,95
    onModal = [](forms::Form& f) { EXPECT_FALSE(sendWith(f, u"Пароль1"_s)); };
    click("N67");
    EXPECT_EQ(messages(), "information: Таблица отправлена в базу.");
    QSqlQuery line =
        w().databases()->exec(db::Base::ViDuvo, u"SELECT Kol, Kol * Stoimost FROM lkZakProd ORDER BY Kol DESC"_s);
    for (const auto& [kol, sum] : {std::pair{2.5, u"1520,00"_s}, std::pair{1.0, u"703,00"_s}}) {
        ASSERT_TRUE(line.next());
        EXPECT_DOUBLE_EQ(line.value(0).toDouble(), kol);
        EXPECT_EQ(util::fixedText(line.value(1).toDouble(), 15, 2), sum);
    }
    EXPECT_FALSE(line.next());
}

// The order carries the estimate's money: rows of one article at different discounts are order lines of
// their own, each at its row's discounted price, so that the order's sum is the estimate's "Со ск.общ.";
// rows of one discount ("" and "0" are none alike) are one line of their summed quantity, as before.
TEST_F(OrdersWindows, AnOrderCarriesEachRowsDiscount)
{
    struct Row {
        const char* quantity;
        const char* discount;
    };
    struct Case {
        const char* what;
        std::vector<Row> rows;
        std::vector<std::pair<int, int>> lines;  // quantity and the estimate row whose unit price it carries
    };
    const Case cases[] = {
        {"2 at 5 % and 3 at 10 %", {{"2", "5"}, {"3", "10"}}, {{2, 1}, {3, 2}}},
        {"2 at 5 %, 3 at 10 % and 1 at 5 %", {{"2", "5"}, {"3", "10"}, {"1", "5"}}, {{3, 1}, {3, 2}}},
        {"2 and 3 at 5 %", {{"2", "5"}, {"3", "5"}}, {{5, 1}}},
        {"2 without a discount and 3 at 0 %", {{"2", ""}, {"3", "0"}}, {{5, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid().setRowCount(1);
        grid().setRowCount(2);
        for (const Row& r : c.rows) {
            set({{flanges::sEdit13, "400"}, {flanges::sEdit14, r.quantity}, {flanges::sEdit17, r.discount}});
            press(flanges::sButton2);
        }
        ASSERT_EQ(grid().rowCount(), static_cast<int>(c.rows.size()) + 2) << messages();
        double estimate = 0;
        for (int r = 1; r <= lastRow(); ++r) estimate += util::toFloat(cell(col::DiscountedTotal, r));
        const auto before = snapshot();
        ui.clearMessages();
        onModal = [](forms::Form& f) { EXPECT_FALSE(sendWith(f, u"Пароль1"_s)); };
        click("N67");
        EXPECT_EQ(messages(), "information: Таблица отправлена в базу.");
        EXPECT_EQ(snapshot(), before);
        std::vector<std::pair<double, double>> lines, expected;
        double order = 0;
        QSqlQuery q = w().databases()->exec(db::Base::ViDuvo, u"SELECT Kol, Stoimost FROM lkZakProd ORDER BY Stoimost DESC"_s);
        while (q.next()) {
            lines.emplace_back(q.value(0).toDouble(), q.value(1).toDouble());
            order += q.value(0).toDouble() * q.value(1).toDouble();
        }
        for (const auto& [quantity, row] : c.lines) expected.emplace_back(quantity, util::toFloat(cell(col::DiscountedUnit, row)));
        EXPECT_EQ(lines, expected);
        EXPECT_NEAR(order, estimate, 0.005);
        EXPECT_EQ(count(u"SELECT COUNT(DISTINCT idProduct) FROM lkZakProd"_s), 1);
        // The unprocessed orders' window lists each line and deletes the order whole.
        deleteOrderAfter([&](forms::Form& f) {
            ASSERT_EQ(f.get<forms::DataGrid>(u"GridZakEdit"_s).rowCount(), 1);
            EXPECT_EQ(f.get<forms::DataGrid>(u"GridAllIzdEdit"_s).rowCount(), std::ssize(c.lines));
        });
    }
}

// A discounted price per piece with a third decimal (a bus-bar flange 250x200 of 85 at 3,5 % is 82,025):
// each order line's quantity x price per piece is its row's "Со ск.общ." to the kopeck, and so is what the
// unprocessed orders' window shows for the line.
TEST_F(OrdersWindows, AnOrderLineHoldsItsRowsMoneyToTheKopeck)
{
    struct Case {
        const char* what;
        const char* quantities[2];  // at 3,5 % and at 12,5 %
    };
    const Case cases[] = {{"3 and 7 pieces", {"3", "7"}}, {"1000 and 999 pieces", {"1000", "999"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid().setRowCount(1);
        grid().setRowCount(2);
        set({{flanges::sEdit88, "250"}, {flanges::sEdit89, "200"}});
        for (int k = 0; k < 2; ++k) {
            set({{flanges::sEdit90, c.quantities[k]}, {flanges::sEdit91, k == 0 ? "3,5" : "12,5"}});
            press(flanges::sButton12);
        }
        std::vector<QString> rows;  // each visible row's "Со ск.общ.", as the order lists them
        for (int r = lastRow(); r >= 1; --r) {
            if (estimate::isVisibleRow(grid(), r)) rows.push_back(util::fixedText(util::toFloat(cell(col::DiscountedTotal, r)), 15, 2));
        }
        ASSERT_EQ(rows.size(), 2u) << messages();
        onModal = [](forms::Form& f) { EXPECT_FALSE(sendWith(f, u"Пароль1"_s)); };
        click("N67");
        std::vector<QString> lines;
        QSqlQuery q = w().databases()->exec(db::Base::ViDuvo, u"SELECT Kol, Stoimost FROM lkZakProd ORDER BY id"_s);
        while (q.next()) lines.push_back(util::fixedText(q.value(0).toDouble() * q.value(1).toDouble(), 15, 2));
        EXPECT_EQ(lines, rows);
        deleteOrderAfter([&](forms::Form& f) {
            const auto& shown = f.get<forms::DataGrid>(u"GridAllIzdEdit"_s);
            std::vector<QString> sums;
            for (int r = 0; r < shown.rowCount(); ++r) sums.push_back(shown.displayText(r, shown.fieldIndex(u"StoimObsh"_s)));
            EXPECT_EQ(sums, rows);
        });
    }
}

// Rows of one article and one discount are one order line, and the line carries the rows' "Со ск.общ.":
// priced once for the summed quantity it is a kopeck off their sum when the discounted price per piece has
// a third decimal (82,025). A line whose rows were priced otherwise (a price changed since) carries what is
// priced now.
TEST_F(OrdersWindows, AMergedOrderLineHoldsItsRowsMoneyToTheKopeck)
{
    struct Case {
        const char* what;
        int quantities[2];
        bool repriced;  // the rows hold a price per piece of 80 from before
    };
    const Case cases[] = {
        {"1 and 4 pieces", {1, 4}, false},
        {"3 and 7 pieces", {3, 7}, false},
        {"3 and 7 pieces priced otherwise before", {3, 7}, true},
    };
    const auto busBar = [this](int quantity) {
        set({{flanges::sEdit88, "250"}, {flanges::sEdit89, "200"}, {flanges::sEdit91, "3,5"}});
        set(flanges::sEdit90, util::intText(quantity));
        press(flanges::sButton12);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // What the recalculation gives the merged line: the flange priced once for the summed quantity.
        grid().setRowCount(1);
        grid().setRowCount(2);
        busBar(c.quantities[0] + c.quantities[1]);
        ASSERT_EQ(grid().rowCount(), 3) << messages();
        const double once = util::toFloat(cell(col::DiscountedTotal, 1));
        grid().setRowCount(1);
        grid().setRowCount(2);
        double estimate = 0;
        for (const int quantity : c.quantities) {
            busBar(quantity);
            const int r = lastRow();
            if (c.repriced) {
                grid().setCell(col::DiscountedUnit, r, util::fixedText(80, 8, 2));
                grid().setCell(col::DiscountedTotal, r, util::fixedText(80 * quantity, 8, 2));
            }
            estimate += util::toFloat(cell(col::DiscountedTotal, r));
        }
        ASSERT_EQ(grid().rowCount(), 4) << messages();
        if (!c.repriced) {
            EXPECT_NE(util::fixedText(once, 15, 2), util::fixedText(estimate, 15, 2)) << "the rows are no kopeck apart";
        }
        const QString expected = util::fixedText(c.repriced ? once : estimate, 15, 2);
        onModal = [](forms::Form& f) { EXPECT_FALSE(sendWith(f, u"Пароль1"_s)); };
        click("N67");
        QSqlQuery q = w().databases()->exec(db::Base::ViDuvo, u"SELECT Kol * Stoimost FROM lkZakProd"_s);
        ASSERT_TRUE(q.next()) << messages();
        EXPECT_EQ(util::fixedText(q.value(0).toDouble(), 15, 2), expected);
        EXPECT_FALSE(q.next());
        // The order's file is the sent estimate, with the line as the order holds it.
        const QStringList files = QDir(data(u"zakaz"_s)).entryList(QDir::Files);
        ASSERT_EQ(files.size(), 1);
        forms::StringGrid sent(u"sent"_s);
        sent.setColCount(estimate::kColumnCount);
        estimate::LoadTableFile(sent, estimate::ReadTableFile(data(u"zakaz/"_s + files.front()), estimate::kColumnCount));
        int line = 1;
        while (line < sent.rowCount() && !estimate::isVisibleRow(sent, line)) ++line;
        EXPECT_EQ(util::fixedText(util::toFloat(sent.cell(col::DiscountedTotal, line)), 15, 2), expected);
        deleteOrderAfter([&](forms::Form& f) {
            const auto& shown = f.get<forms::DataGrid>(u"GridAllIzdEdit"_s);
            ASSERT_EQ(shown.rowCount(), 1);
            EXPECT_EQ(shown.displayText(0, shown.fieldIndex(u"StoimObsh"_s)), expected);
        });
    }
}

// A row merges into the line of its own discount though a line of another discount comes between them:
// bus-bar flanges 250x200 at 3,5 %, 12,5 % and 3,5 %, a piece each, are an order line of the two at 3,5 %
// that carries their money (the pair priced at once is a kopeck more) and a line of the other.
TEST_F(OrdersWindows, ARowMergesIntoItsLinePastALineOfAnotherDiscount)
{
    for (const char* discount : {"3,5", "12,5", "3,5"}) {
        set({{flanges::sEdit88, "250"}, {flanges::sEdit89, "200"}, {flanges::sEdit90, "1"}, {flanges::sEdit91, discount}});
        press(flanges::sButton12);
    }
    ASSERT_EQ(lastRow(), 3) << messages();
    const auto money = [this](std::initializer_list<int> rows) {
        double sum = 0;
        for (const int r : rows) sum += util::toFloat(cell(col::DiscountedTotal, r));
        return util::fixedText(sum, 15, 2);
    };
    send();
    const std::vector<QStringList> lines = lastOrderLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].mid(1), (QStringList{u"2"_s, money({1, 3})}));
    EXPECT_EQ(lines[1].mid(1), (QStringList{u"1"_s, money({2})}));
}

// The program's own prices, as it ships them.
class OrdersWindowsShippedPrices : public OrdersWindows {
public:
    OrdersWindowsShippedPrices() { withTestPrices = false; }
};

// At retail prices an insulated elbow's price per piece depends on the quantity (a hidden part's retail
// total is rounded once for all the pieces): two rows of 2 pieces are 7974,76 each, 4 pieces priced at
// once 15945,66. The order line they merge into carries their money, unless a setting changed since they
// were priced: then it carries what is priced now.
TEST_F(OrdersWindowsShippedPrices, AMergedLineCarriesItsRowsMoneyWhereThePricePerPieceDependsOnTheQuantity)
{
    struct Case {
        const char* what;
        const char* coefficientThen;  // the retail coefficient the rows were priced at
    };
    const Case cases[] = {{"nothing changed since", "1,25"}, {"the retail coefficient changed since", "1,3"}};
    const auto elbow = [this](const char* quantity) {
        choose(insulated::sComboBox55, 2);
        set({{insulated::sEdit51, "150"}, {insulated::sEdit52, "250"}, {insulated::sEdit53, quantity}, {insulated::sEdit54, "3,5"}});
        choose(insulated::sComboBox60, 13);
        choose(insulated::sComboBox61, 1);
        choose(insulated::sComboBox173, 0);
        press(insulated::sButton6);
    };
    menu(set::retailPrices, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // What the send prices the merged line at: 4 pieces at once, with the settings of the send.
        set(set::retailCoefficient, u"1,25"_s);
        grid().setRowCount(1);
        grid().setRowCount(2);
        elbow("4");
        ASSERT_EQ(estimate::visibleNumber(grid(), lastRow()), 1) << messages();
        const QString once = util::fixedText(util::toFloat(cell(col::DiscountedTotal, lastRow())), 15, 2);
        grid().setRowCount(1);
        grid().setRowCount(2);
        set(set::retailCoefficient, QString::fromUtf8(c.coefficientThen));
        elbow("2");
        elbow("2");
        set(set::retailCoefficient, u"1,25"_s);
        double rows = 0;
        for (int r = 1; r <= lastRow(); ++r) {
            if (estimate::isVisibleRow(grid(), r)) rows += util::toFloat(cell(col::DiscountedTotal, r));
        }
        ASSERT_EQ(estimate::visibleNumber(grid(), lastRow()), 2) << messages();
        const bool changed = std::string_view(c.coefficientThen) != "1,25";
        if (!changed) {
            EXPECT_EQ(util::fixedText(rows, 15, 2), u"15949,52"_s);
            EXPECT_EQ(once, u"15945,66"_s);
        }
        ui.clearMessages();
        onModal = [](forms::Form& f) { EXPECT_FALSE(sendWith(f, u"Пароль1"_s)); };
        click("N67");
        EXPECT_EQ(messages(), "information: Таблица отправлена в базу.");
        QSqlQuery q = w().databases()->exec(db::Base::ViDuvo, u"SELECT Kol, Kol * Stoimost FROM lkZakProd"_s);
        ASSERT_TRUE(q.next());
        EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 4);
        EXPECT_EQ(util::fixedText(q.value(1).toDouble(), 15, 2), changed ? once : util::fixedText(rows, 15, 2));
        EXPECT_FALSE(q.next());
        deleteOrderAfter([](forms::Form&) {});
    }
}

// The article joins a product's inputs without separators, so two products can share one: a rectangular
// duct with the connections of items 11 and 0 and one with items 1 and 10. They stay lines of their own,
// in the documents' merge and in the order, and the orders file keeps each under its own name, also where
// an earlier order knows the article; rows of one product still merge.
TEST_F(OrdersWindows, ProductsThatShareAnArticleStayLinesOfTheirOwn)
{
    // An earlier order knows the first duct by the article.
    priceRectDuct(11, 0, "1");
    send();
    grid().setRowCount(1);
    grid().setRowCount(2);
    priceRectDuct(11, 0, "2");
    priceRectDuct(1, 10, "2");
    priceRectDuct(11, 0, "3");
    std::vector<int> rows;  // the visible ones
    for (int r = 1; r <= lastRow(); ++r) {
        if (estimate::isVisibleRow(grid(), r)) rows.push_back(r);
    }
    ASSERT_EQ(rows.size(), 3u) << messages();
    ASSERT_EQ(cell(col::Article, rows[0]), cell(col::Article, rows[1]));
    ASSERT_NE(cell(col::Name, rows[0]), cell(col::Name, rows[1]));
    const QString article = cell(col::Article, rows[0]);
    const QString first = orders::ProductName(grid().rowCells(rows[0])), second = orders::ProductName(grid().rowCells(rows[1]));
    double estimate = 0;
    for (const int r : rows) estimate += util::toFloat(cell(col::DiscountedTotal, r));

    // The documents' merge, with the discount and without.
    for (const auto key : {documents::LineKey::Article, documents::LineKey::ArticleAndDiscount}) {
        forms::StringGrid lines(u"lines"_s);
        documents::CopyTableAside(grid(), lines);
        documents::BlankHiddenRows(lines);
        documents::ConsolidateLines(lines, documents::Consolidation::ClassList, key, w().productKey);
        std::vector<std::pair<QString, QString>> merged;
        for (int r = 1; r <= lines.rowCount() - 2; ++r) {
            if (!lines.cell(col::Name, r).isEmpty()) merged.emplace_back(lines.cell(col::Name, r), lines.cell(col::Quantity, r));
        }
        EXPECT_EQ(merged, (std::vector<std::pair<QString, QString>>{{cell(col::Name, rows[0]), u"5"_s}, {cell(col::Name, rows[1]), u"2"_s}}));
    }

    send();
    const int earlier = count(u"SELECT MIN(id) FROM stProduct WHERE Articul = '%1'"_s.arg(article));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stProduct WHERE Articul = '%1'"_s.arg(article)), 2);
    QSqlQuery q = w().databases()->exec(
        db::Base::ViDuvo,
        u"SELECT p.id, p.stName, l.Kol, l.Kol * l.Stoimost FROM lkZakProd l INNER JOIN stProduct p ON p.id = l.idProduct"
        " WHERE l.idZakaz = (SELECT MAX(id) FROM stZakaz) ORDER BY l.Kol DESC"_s);
    double order = 0;
    for (const auto& [name, kol] : {std::pair{first, 5.0}, std::pair{second, 2.0}}) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(1).toString(), name);
        EXPECT_DOUBLE_EQ(q.value(2).toDouble(), kol);
        EXPECT_EQ(q.value(0).toInt() == earlier, name == first) << "the first duct is the earlier order's product";
        order += q.value(3).toDouble();
    }
    EXPECT_FALSE(q.next());
    EXPECT_EQ(util::fixedText(order, 15, 2), util::fixedText(estimate, 15, 2));
}

// Ducts of one article priced A, B, B (see priceTwoProductsOfOneArticle): the order carries A's 2 pieces at
// A's money and B's 4 at its two rows' money, each line with the rows of its own product.
TEST_F(OrdersWindows, EachMergedLineCarriesTheMoneyOfItsOwnProductsRows)
{
    const std::vector<int> rows = priceTwoProductsOfOneArticle();
    ASSERT_EQ(rows.size(), 3u);
    const auto money = [this](std::initializer_list<int> of) {
        double sum = 0;
        for (const int r : of) sum += util::toFloat(cell(col::DiscountedTotal, r));
        return util::fixedText(sum, 15, 2);
    };
    send();
    EXPECT_EQ(lastOrderLines(), (std::vector<QStringList>{
                                    {orders::ProductName(grid().rowCells(rows[0])), u"2"_s, money({rows[0]})},
                                    {orders::ProductName(grid().rowCells(rows[1])), u"4"_s, money({rows[1], rows[2]})}}));
}

// A line of the goods catalogue, of either kind, is known in the orders file by the catalogue's article
// alone: the catalogue editor keeps one product of each item there, under the item's name, and every send
// of the item takes it, with no second product or stock row of the article.
TEST_F(OrdersWindows, ACatalogueLineTakesTheProductTheCatalogueKeepsOfItsArticle)
{
    catalogueOfTwoItems();
    orders::MirrorCatalogue(*w().databases(), 3);
    orders::MirrorCatalogue(*w().databases(), 4);
    for (const auto& [kind, id, article] : {std::tuple{1, 1, "V-1"}, std::tuple{2, 2, "ZONT-1"}}) {
        SCOPED_TRACE(article);
        const QString ofArticle = u"(SELECT id FROM stProduct WHERE Articul = '%1')"_s.arg(QLatin1String(article));
        const int mirrored = count(u"SELECT MIN(id) FROM stProduct WHERE Articul = '%1'"_s.arg(QLatin1String(article)));
        ui.clearMessages();
        chooseCatalogueItem(kind, id);
        set(consumables::sEdit533, u"2"_s);
        press(consumables::sButton87);
        ASSERT_EQ(messages(), "");
        send();
        send();
        grid().setRowCount(1);
        grid().setRowCount(2);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM stProduct WHERE id IN "_s + ofArticle), 1);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM stSklad WHERE idProduct IN "_s + ofArticle), 1);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM lkZakProd WHERE idProduct = %1"_s.arg(mirrored)), 2);
    }
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM lkZakProd"_s), 4);

    // Items without an article are known by their names: two of them are two products.
    tovar(u"INSERT INTO AllSpisMatJob (idSpis, NaimSpis, StoimZaEdin, SebestZaEdin, KodMat, idK, idEdIz) VALUES"
          " (3, 'Монтаж', 500, 0, 9003, 1, 1), (4, 'Наладка', 300, 0, 9004, 1, 1)"_s);
    ui.clearMessages();
    for (const int id : {3, 4}) {
        chooseCatalogueItem(1, id);
        press(consumables::sButton87);
    }
    ASSERT_EQ(messages(), "");
    send();
    EXPECT_EQ(lastOrderLines(), (std::vector<QStringList>{{u"Монтаж"_s, u"2"_s, u"1000,00"_s}, {u"Наладка"_s, u"2"_s, u"600,00"_s}}));
}

// A catalogue item without an article, '' or NULL alike, is known in the orders file by its catalogue
// name: the editor's mirror and the send take one product and stock row of it, whichever writes it
// first, however often either runs. An empty article is no key: the two items stay two products.
TEST_F(OrdersWindows, ACatalogueItemWithoutAnArticleIsOneProductOfItsName)
{
    tovar(u"INSERT INTO SpisKateg (idKat, NaimKat, DopIdKat) VALUES (1, 'Услуги', 3)"_s);
    // Each product without an article: its name, its order lines and its stock rows.
    const auto products = [this] {
        QSqlQuery q = w().databases()->exec(
            db::Base::ViDuvo,
            u"SELECT p.id, p.stName, (SELECT COUNT(*) FROM lkZakProd l WHERE l.idProduct = p.id),"
            " (SELECT COUNT(*) FROM stSklad s WHERE s.idProduct = p.id) FROM stProduct p"
            " WHERE COALESCE(p.Articul, '') = '' ORDER BY p.id"_s);
        std::vector<QStringList> out;
        while (q.next()) out.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
        return out;
    };
    std::vector<QStringList> expected;
    struct Case {
        const char* what;
        bool mirrorFirst;
        int empty, null;  // the items: article '' and NULL
        QString emptyName, nullName;
    };
    for (const Case& c : {Case{"the editor opened first", true, 3, 4, u"Монтаж"_s, u"Наладка"_s},
                          Case{"sent first", false, 5, 6, u"Доставка"_s, u"Упаковка"_s}}) {
        SCOPED_TRACE(c.what);
        w().databases()->exec(db::Base::TovarBase,
                              u"INSERT INTO AllSpisMatJob (idSpis, NaimSpis, StoimZaEdin, SebestZaEdin, KodMat, ArtikMat, idK,"
                              " idEdIz) VALUES (?, ?, 500, 0, 9003, '', 1, 1), (?, ?, 300, 0, 9004, NULL, 1, 1)"_s,
                              {c.empty, c.emptyName, c.null, c.nullName});
        grid().setRowCount(1);
        grid().setRowCount(2);
        ui.clearMessages();
        for (const int id : {c.empty, c.null}) {
            chooseCatalogueItem(1, id);
            set(consumables::sEdit533, u"1"_s);
            press(consumables::sButton87);
        }
        ASSERT_EQ(messages(), "");
        // Two openings of the editor and two sends, one after the other.
        const std::function<void()> mirror = [this] { orders::MirrorCatalogue(*w().databases(), 3); };
        const std::function<void()> sendAll = [this] { send(); };
        const std::function<void()>& first = c.mirrorFirst ? mirror : sendAll;
        const std::function<void()>& then = c.mirrorFirst ? sendAll : mirror;
        first();
        // The products the first writer made; the rest take them.
        std::vector<QStringList> made = products();
        ASSERT_EQ(made.size(), expected.size() + 2);
        made.erase(made.begin(), made.begin() + static_cast<std::ptrdiff_t>(expected.size()));
        then();
        first();
        then();
        // Under the catalogue's names (the send writes from the last line up).
        QStringList names = {made[0][1], made[1][1]};
        names.sort();
        EXPECT_EQ(names, (QStringList{c.emptyName, c.nullName}));
        for (const QStringList& product : made) expected.push_back({product[0], product[1], u"2"_s, u"1"_s});
        EXPECT_EQ(products(), expected);
        EXPECT_EQ(lastOrderLines(), (std::vector<QStringList>{{c.emptyName, u"1"_s, u"500,00"_s}, {c.nullName, u"1"_s, u"300,00"_s}}));
    }
}

// Lines of one catalogue item merge, in the documents and in the order, only at one unit price of one
// origin, the catalogue's or the user's: each is priced again as it was, the catalogue's in the price
// mode of the send and a typed price as typed, so the order carries the money of "Пересчитать". Both
// kinds of item: the hood made to order at its catalogue price and at a typed 500, then the retail
// prices switched on; the fan at its catalogue price, then 1000 typed at retail.
TEST_F(OrdersWindows, CatalogueLinesAtAnotherPriceOrOriginStayLinesOfTheirOwn)
{
    catalogueOfTwoItems();
    set(set::sEdit123, u"1,25"_s);
    const auto retailOn = [this] {
        ui.queue(u"ok"_s);
        set::N15.in(w()).click();
        ASSERT_TRUE(set::N15.in(w()).checked());
        ui.clearMessages();
    };
    const auto line = [this](const char* price) {
        if (price) set(consumables::sEdit534, QString::fromUtf8(price));
        set(consumables::sEdit533, u"2"_s);
        press(consumables::sButton87);
    };
    struct Case {
        const char* what;
        int kind;
        bool retailBeforeTyped;
        QStringList money;  // of the two lines
        const char* total;
    };
    // Each case runs whatever the one before it found.
    const auto run = [&](const Case& c) {
        SCOPED_TRACE(c.what);
        menu(set::N15, false);
        grid().setRowCount(1);
        grid().setRowCount(2);
        chooseCatalogueItem(c.kind, c.kind);
        line(nullptr);
        if (c.retailBeforeTyped) retailOn();
        line(c.retailBeforeTyped ? "1000" : "500");
        if (!c.retailBeforeTyped) retailOn();
        ASSERT_EQ(messages(), "");
        ASSERT_EQ(cell(61, 2), u"1"_s);

        forms::StringGrid lines(u"lines"_s);
        documents::CopyTableAside(grid(), lines);
        documents::ConsolidateLines(lines, documents::Consolidation::ClassList, documents::LineKey::ArticleAndDiscount,
                                    w().productKey);
        EXPECT_EQ(lines.cell(col::Quantity, 1), u"2"_s);
        EXPECT_EQ(lines.cell(col::Quantity, 2), u"2"_s);

        send();
        const std::vector<QStringList> sent = lastOrderLines();
        ASSERT_EQ(sent.size(), 2u);
        double total = 0;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].mid(1), (QStringList{u"2"_s, c.money[static_cast<qsizetype>(i)]}));
            total += util::toFloat(sent[i][2]);
        }
        EXPECT_EQ(util::fixedText(total, 15, 2).toStdString(), c.total);
        w().menuItem(u"N34"_s).click();
        EXPECT_EQ((QStringList{cell(col::DiscountedTotal, 1), cell(col::DiscountedTotal, 2)}), c.money);
    };
    for (const Case& c : {Case{"made to order", 2, false, {u"2500,00"_s, u"1000,00"_s}, "3500,00"},
                          Case{"goods", 1, true, {u"2500,00"_s, u"2000,00"_s}, "4500,00"}}) {
        run(c);
    }
}

// Two catalogue items that share an article (a catalogue carried over from elsewhere) are lines of their
// own at one unit price of one origin too: the fan at 1000 priced at wholesale and a hood made to order of
// the fan's article at 800 priced at retail 1,25, both 1000,00 a piece, 2 pieces each. Each line is priced
// again as its own item, in the documents' merges and in the order, which carries the money of "Пересчитать".
TEST_F(OrdersWindows, CatalogueItemsOfOneArticleStayLinesOfTheirOwn)
{
    catalogueOfTwoItems();
    tovar(u"INSERT INTO AllSpisMatJob (idSpis, NaimSpis, StoimZaEdin, SebestZaEdin, VesObh, ObEmDet, KodMat, ArtikMat, idK,"
          " idEdIz) VALUES (3, 'Зонт 600x400', 800, 630, 10, 0.2, 9003, 'V-1', 2, 1)"_s);
    set(set::sEdit123, u"1,25"_s);
    chooseCatalogueItem(1, 1);
    set(consumables::sEdit533, u"2"_s);
    press(consumables::sButton87);
    ui.queue(u"ok"_s);
    set::N15.in(w()).click();
    ASSERT_TRUE(set::N15.in(w()).checked());
    chooseCatalogueItem(2, 3);
    set(consumables::sEdit533, u"2"_s);
    press(consumables::sButton87);
    ui.clearMessages();
    ASSERT_EQ(cell(col::Article, 1), cell(col::Article, 2));
    ASSERT_EQ(cell(col::DiscountedUnit, 1), cell(col::DiscountedUnit, 2));

    for (const auto key : {documents::LineKey::Article, documents::LineKey::ArticleAndDiscount}) {
        forms::StringGrid lines(u"lines"_s);
        documents::CopyTableAside(grid(), lines);
        documents::ConsolidateLines(lines, documents::Consolidation::ClassList, key, w().productKey);
        EXPECT_EQ((QStringList{lines.cell(col::Name, 1), lines.cell(col::Quantity, 1), lines.cell(col::Name, 2),
                               lines.cell(col::Quantity, 2)}),
                  (QStringList{u"Вентилятор канальный"_s, u"2"_s, u"Зонт 600x400"_s, u"2"_s}));
    }

    send();
    const std::vector<QStringList> sent = lastOrderLines();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].mid(1), (QStringList{u"2"_s, u"2500,00"_s}));
    EXPECT_EQ(sent[1].mid(1), (QStringList{u"2"_s, u"2000,00"_s}));
    // Each line's cost is its own item's: 800 and 630 a piece.
    QSqlQuery q = w().databases()->exec(
        db::Base::ViDuvo, u"SELECT Sebestoim FROM lkZakProd WHERE idZakaz = (SELECT MAX(id) FROM stZakaz) ORDER BY id DESC"_s);
    for (const double cost : {800.0, 630.0}) {
        ASSERT_TRUE(q.next());
        EXPECT_DOUBLE_EQ(q.value(0).toDouble(), cost);
    }
    w().menuItem(u"N34"_s).click();
    EXPECT_EQ((QStringList{cell(col::DiscountedTotal, 1), cell(col::DiscountedTotal, 2)}),
              (QStringList{u"2500,00"_s, u"2000,00"_s}));
}

// Two goods items of one article at one price but of other costs (800 and 700 a piece), 2 pieces each: the
// catalogue item alone tells their lines apart, so the order has two lines, each with its own item's cost.
TEST_F(OrdersWindows, GoodsOfOneArticleAndPriceStayOrderLinesOfTheirOwn)
{
    catalogueOfTwoItems();
    tovar(u"INSERT INTO AllSpisMatJob (idSpis, NaimSpis, StoimZaEdin, SebestZaEdin, VesObh, ObEmDet, KodMat, ArtikMat, idK,"
          " idEdIz) VALUES (3, 'Вентилятор осевой', 1000, 700, 5, 0.01, 9003, 'V-1', 1, 1)"_s);
    priceGoods({1, 3}, u"2"_s);
    ASSERT_EQ(messages(), "");
    send();
    // Each line's quantity, money and cost.
    EXPECT_EQ(rowsOf(u"SELECT Kol, Kol * Stoimost, Kol * Sebestoim FROM lkZakProd WHERE idZakaz = (SELECT MAX(id) FROM stZakaz)"
                     " ORDER BY id DESC"_s),
              (std::vector<QStringList>{{u"2"_s, u"2000"_s, u"1600"_s}, {u"2"_s, u"2000"_s, u"1400"_s}}));
}

// Two products of one catalogue item in the orders file, left there by an older version's sends: of the
// fan's article, and of the name of an item without an article ('' and NULL). The editor's mirror and the
// send take the first of each and write no other product or stock row.
TEST_F(OrdersWindows, OfTwoProductsOfACatalogueItemTheFirstIsTaken)
{
    catalogueOfTwoItems();
    tovar(u"INSERT INTO AllSpisMatJob (idSpis, NaimSpis, StoimZaEdin, SebestZaEdin, KodMat, ArtikMat, idK, idEdIz) VALUES"
          " (3, 'Монтаж', 500, 0, 9003, '', 1, 1)"_s);
    sql(u"INSERT INTO stProduct (id, Articul, stName, TipIzdel) VALUES (50, 'V-1', 'Вентилятор', 3), (51, 'V-1', 'Вентилятор', 3),"
        " (52, '', 'Монтаж', 3), (53, NULL, 'Монтаж', 3)"_s);
    orders::MirrorCatalogue(*w().databases(), 3);
    priceGoods({1, 3});
    ASSERT_EQ(messages(), "");
    send();
    // Each product from 50 on: its name, its order lines and its stock rows.
    EXPECT_EQ(rowsOf(u"SELECT p.id, p.stName, (SELECT COUNT(*) FROM lkZakProd l WHERE l.idProduct = p.id),"
                     " (SELECT COUNT(*) FROM stSklad s WHERE s.idProduct = p.id) FROM stProduct p WHERE p.id >= 50 ORDER BY p.id"_s),
              (std::vector<QStringList>{{u"50"_s, u"Вентилятор канальный"_s, u"1"_s, u"1"_s},
                                        {u"51"_s, u"Вентилятор"_s, u"0"_s, u"0"_s},
                                        {u"52"_s, u"Монтаж"_s, u"1"_s, u"1"_s},
                                        {u"53"_s, u"Монтаж"_s, u"0"_s, u"0"_s}}));
}

// Once the catalogue editor has closed, the goods page shows the item it showed as the catalogue now holds
// it: its new name in the list, its unit, and its catalogue price in the price mode of the moment, which
// "Расчет" writes as the catalogue's and the send carries; a price the user typed stays, the user's. The fan
// at 1000 renamed, sold by the metre and raised to 1200 in the editor.
TEST_F(OrdersWindows, TheGoodsPageShowsItsItemAsTheCatalogueEditorLeftIt)
{
    catalogueOfTwoItems();
    set(set::sEdit123, u"1,25"_s);
    struct Case {
        const char* what;
        bool retail;
        const char* typed;  // nullptr: the catalogue's price
        const char* shown;
        const char* ownPrice;
        const char* sent;
    };
    const auto run = [&](const Case& c) {
        SCOPED_TRACE(c.what);
        tovar(u"UPDATE AllSpisMatJob SET NaimSpis = 'Вентилятор канальный', StoimZaEdin = 1000, idEdIz = 1 WHERE idSpis = 1"_s);
        menu(set::N15, c.retail);
        grid().setRowCount(1);
        grid().setRowCount(2);
        chooseCatalogueItem(1, 1);
        if (c.typed) set(consumables::sEdit534, QString::fromUtf8(c.typed));
        onModal = [this](forms::Form& editor) {
            ASSERT_EQ(editor.edit(u"sEdit2"_s).text(), u"Вентилятор канальный"_s);
            editor.edit(u"sEdit2"_s).setText(u"Вентилятор ВК-125"_s);
            editor.edit(u"sEdit3"_s).setText(u"1200"_s);
            editor.combo(u"sComboBox2"_s).setItemIndex(1);  // м.
            ui.queue(u"yes"_s);
            editor.button(u"sSpeedButton2"_s).click();
            editor.closeBox();
        };
        click("N55");
        ASSERT_FALSE(w().window(u"TForm8"_s).visible());
        ui.clearMessages();
        EXPECT_EQ(consumables::DBGridTov.in(w()).currentValue(u"NaimSpis"_s).toString(), u"Вентилятор ВК-125"_s);
        EXPECT_EQ(consumables::sLabel1308.in(w()).caption(), u"Стоим. 1м. /руб."_s);
        EXPECT_EQ(consumables::sEdit534.in(w()).text().toStdString(), c.shown);
        set(consumables::sEdit533, u"2"_s);
        press(consumables::sButton87);
        ASSERT_EQ(messages(), "");
        EXPECT_EQ((QStringList{cell(col::Name, 1), cell(col::Unit, 1), cell(col::UnitPrice, 1), cell(col::CatalogueOwnPrice, 1)}),
                  (QStringList{u"Вентилятор ВК-125"_s, u"м."_s, util::fixedText(util::toFloat(QString::fromUtf8(c.shown)), 8, 2),
                               QString::fromUtf8(c.ownPrice)}));
        send();
        EXPECT_EQ(lastOrderLines(), (std::vector<QStringList>{{u"Вентилятор ВК-125"_s, u"2"_s, QString::fromUtf8(c.sent)}}));
    };
    for (const Case& c : {Case{"at wholesale", false, nullptr, "1200,00", "", "2400,00"},
                          Case{"at retail", true, nullptr, "1500,00", "", "3000,00"},
                          Case{"typed", false, "900", "900", "1", "1800,00"}}) {
        run(c);
    }
}

// The editor of products made to order, opened after the goods editor showed a goods item, shows none
// of that item while it has no item of its own; the goods editor opened again shows its own item.
TEST_F(OrdersWindows, TheMadeToOrderEditorShowsNothingOfTheGoodsItemShownBefore)
{
    tovar(u"INSERT INTO SpisKateg (idKat, NaimKat, DopIdKat) VALUES (1, 'Вентиляторы', 3)"_s);
    tovar(u"INSERT INTO AllSpisMatJob (idSpis, NaimSpis, StoimZaEdin, SebestZaEdin, VesObh, ObEmDet, KodMat, ArtikMat, idK,"
          " idEdIz, DopIdStr) VALUES (1, 'Вентилятор канальный', 1000, 800, 5, 0.01, 9001, 'V-1', 1, 1, 'Образец')"_s);
    chooseCatalogueItem(1, 1);
    QStringList shown;
    onModal = [&shown](forms::Form& editor) {
        shown.clear();
        for (const char16_t* name : {u"sEdit1", u"sEdit2", u"sEdit3", u"sEdit4", u"sEdit5", u"sEdit6"}) {
            shown << editor.edit(QString::fromUtf16(name)).text();
        }
        shown << editor.memo(u"sMemo1"_s).lines().join(u'|') << editor.label(u"sLabel4"_s).caption();
        editor.closeBox();
    };
    const QStringList goods{u"Вентиляторы"_s, u"Вентилятор канальный"_s, u"1000,00"_s, u"800,00"_s, u"5"_s, u"0,01"_s,
                            u"Образец"_s, u"Стоим. 1шт./руб."_s};
    click("N55");
    EXPECT_EQ(shown, goods);
    click("N65");
    EXPECT_EQ(shown, (QStringList{u""_s, u""_s, u""_s, u""_s, u"0"_s, u"0"_s, u""_s, u"Стоим. 1ед/руб."_s}));
    click("N55");
    EXPECT_EQ(shown, goods);
}

// After "Пересчитать" or the send has put the estimate's catalogue lines back through the goods page, its
// "Расчет" makes a line of what the page shows: the item its list has chosen, of that list's kind (the
// page's caption) and article, at the price and quantity in its boxes. The hood made to order at its
// catalogue price, then the fan chosen and "Пересчитать"; the hood at a typed 500, then the fan chosen and
// the estimate sent; a roof fan, then the fan beside it in its category chosen and "Пересчитать"; a line of
// an item added to the fan's category after its list was loaded (a line made at another workstation), then
// "Пересчитать".
TEST_F(OrdersWindows, TheGoodsPagePricesTheItemItShowsAfterItsRowsWentBack)
{
    catalogueOfTwoItems();
    tovar(u"INSERT INTO AllSpisMatJob (idSpis, NaimSpis, StoimZaEdin, SebestZaEdin, KodMat, ArtikMat, idK, idEdIz) VALUES"
          " (3, 'Вентилятор крышный', 1500, 1100, 9003, 'VK-3', 1, 1)"_s);
    struct Case {
        const char* what;
        int kind, id;       // of the line priced
        const char* typed;  // its price, nullptr: the catalogue's
        const char* quantity;
        bool send;
        int addedLater = 0;  // the item the line is made of once the fan's list is loaded, 0: none
    };
    const auto run = [&](const Case& c) {
        SCOPED_TRACE(c.what);
        grid().setRowCount(1);
        grid().setRowCount(2);
        chooseCatalogueItem(c.kind, c.id);
        if (c.typed) set(consumables::sEdit534, QString::fromUtf8(c.typed));
        set(consumables::sEdit533, QString::fromUtf8(c.quantity));
        press(consumables::sButton87);
        chooseCatalogueItem(1, 1);
        set(consumables::sEdit533, u"1"_s);
        if (c.addedLater) {
            tovar(u"INSERT INTO AllSpisMatJob (idSpis, NaimSpis, StoimZaEdin, SebestZaEdin, KodMat, ArtikMat, idK, idEdIz) VALUES"
                  " (%1, 'Вентилятор осевой', 1300, 900, 9004, 'VO-4', 1, 1)"_s.arg(c.addedLater));
            grid().setCell(col::CatalogueItem, 1, QString::number(c.addedLater));
        }
        ASSERT_EQ(messages(), "");
        if (c.send) {
            send();
        } else {
            w().menuItem(u"N34"_s).click();
            ASSERT_EQ(messages(), "");
        }
        ui.clearMessages();

        const forms::DataGrid& items = consumables::DBGridTov.in(w());
        const forms::DataGrid& categories = consumables::DBGridKat.in(w());
        ASSERT_GE(items.currentRow(), 0);
        const QString name = items.currentValue(u"NaimSpis"_s).toString();
        const QString article = items.currentValue(u"ArtikMat"_s).toString();
        const QString id = items.currentValue(u"idSpis"_s).toString();
        const bool madeToOrder = categories.currentValue(u"DopIdKat"_s).toInt() == 4;
        const QString caption = w().tabSheet(u"sTabSheet77"_s).caption();
        const QString price = consumables::sEdit534.in(w()).text();
        const QString quantity = consumables::sEdit533.in(w()).text();
        press(consumables::sButton87);
        ASSERT_EQ(messages(), "");
        const int row = lastRow();
        EXPECT_EQ(caption, madeToOrder ? u"Нестандартные изделия"_s : u"Оборудование, услуги и пр."_s);
        EXPECT_EQ((QStringList{cell(col::Name, row), cell(col::Article, row), cell(col::CatalogueItem, row),
                               cell(col::ProductType, row), cell(col::Quantity, row)}),
                  (QStringList{name, article, id, madeToOrder ? u"40400"_s : u"20100"_s, quantity}));
        EXPECT_EQ(cell(col::UnitPrice, row), util::fixedText(util::toFloat(price), 8, 2));
        // A price marked as typed is the one the user typed.
        EXPECT_EQ(cell(col::CatalogueOwnPrice, row), c.typed && price == QString::fromUtf8(c.typed) ? u"1"_s : QString());
    };
    for (const Case& c : {Case{"recalculated", 2, 2, nullptr, "2", false}, Case{"sent", 2, 2, "500", "3", true},
                          Case{"recalculated in the fan's category", 1, 3, nullptr, "4", false},
                          Case{"an item the loaded list lacks", 1, 1, nullptr, "5", false, 4}}) {
        run(c);
    }
}

// A command that turns the goods page to the other kind of line moves the product tree's mark with it,
// so that a click on the node of the kind the page showed before opens that page.
TEST_F(OrdersWindows, TheProductTreeMarksTheKindOfLineTheGoodsPageShows)
{
    catalogueOfTwoItems();
    chooseCatalogueItem(1, 1);
    forms::TreeView& tree = app::productTree(w());
    const QString goods = u"Товары\\услуги"_s, madeToOrder = u"Нестандартные изделия"_s;
    const QString& caption = w().tabSheet(u"sTabSheet77"_s).caption();
    const auto open = [&](const QString& node) { w().runCommand([&] { tree.select(tree.find(node)); }); };
    struct Case {
        const char* what;
        bool send;
        bool hoodLast;  // the fan priced first, then the hood; or the other way round
    };
    for (const Case& c : {Case{"recalculated", false, true}, Case{"sent", true, true}, Case{"recalculated, the hood first", false, false},
                          Case{"sent, the hood first", true, false}}) {
        SCOPED_TRACE(c.what);
        grid().setRowCount(1);
        grid().setRowCount(2);
        open(u"Свободная форма"_s);
        const QString& first = c.hoodLast ? goods : madeToOrder;
        const QString& last = c.hoodLast ? madeToOrder : goods;
        for (const QString& node : {first, last}) {
            open(node);
            press(consumables::sButton87);
        }
        open(first);
        ASSERT_EQ(messages(), "");
        if (c.send) {
            send();
        } else {
            click("N34");
            ASSERT_EQ(messages(), "");
        }
        ui.clearMessages();
        ASSERT_TRUE(tree.selected());
        EXPECT_EQ(tree.selected()->path(), last);
        EXPECT_EQ(caption, last == goods ? u"Оборудование, услуги и пр."_s : u"Нестандартные изделия"_s);

        open(first);
        EXPECT_EQ(caption, first == goods ? u"Оборудование, услуги и пр."_s : u"Нестандартные изделия"_s);
        press(consumables::sButton87);
        ASSERT_EQ(messages(), "");
        EXPECT_EQ(cell(col::ProductType, lastRow()), first == goods ? u"20100"_s : u"40400"_s);
    }
}

// A command that shows another page (edit mode reopening a row) moves the tree's mark to that page's node,
// so that a click on the node marked before opens its page again.
TEST_F(OrdersWindows, TheProductTreeMarksThePageACommandShows)
{
    catalogueOfTwoItems();
    forms::TreeView& tree = app::productTree(w());
    const forms::PageControl& pages = w().pageControl(u"PageControl1"_s);
    const QString flange = u"Фланцы > Прямоугольный"_s, goods = u"Товары\\услуги"_s;
    const auto open = [&](const QString& node) { w().runCommand([&] { tree.select(tree.find(node)); }); };
    const auto marked = [&] { return tree.selected() ? tree.selected()->path() : QString(); };
    const auto reopen = [&](int row) {
        forms::runCommand(ui, [&] { grid().setRow(row); });
    };
    open(flange);
    priceFlange("500", "400", "1");
    chooseCatalogueItem(1, 1);
    open(goods);
    press(consumables::sButton87);
    ASSERT_EQ(messages(), "");
    ui.queue(u"ok"_s);
    click("N41");
    ASSERT_TRUE(w().menuItem(u"N41"_s).checked());
    ui.clearMessages();

    reopen(1);
    EXPECT_EQ(pages.activePage()->name(), u"sTabSheet74"_s);
    EXPECT_EQ(marked(), flange);
    open(goods);
    EXPECT_EQ(pages.activePage()->name(), u"sTabSheet77"_s);
    EXPECT_EQ(marked(), goods);

    // The other way: the goods line's row shows the goods page, and the flange's node opens its page.
    reopen(2);
    EXPECT_EQ(pages.activePage()->name(), u"sTabSheet77"_s);
    EXPECT_EQ(marked(), goods);
    open(flange);
    EXPECT_EQ(pages.activePage()->name(), u"sTabSheet74"_s);

    // A page without a node of its own (the start page) leaves no node marked: each opens its page.
    click("N41");
    w().runCommand([&] { w().pageControl(u"PageControl1"_s).setActivePage(u"TabSheet31"_s); });
    EXPECT_EQ(marked(), QString());
    open(flange);
    EXPECT_EQ(pages.activePage()->name(), u"sTabSheet74"_s);
    EXPECT_EQ(messages(), "");
}

// After the send the goods page shows what "Пересчитать" leaves on it, also where the send merged two rows
// into one line and priced them again each alone after the rest.
TEST_F(OrdersWindows, AfterTheSendTheGoodsPageShowsWhatTheRecalculationLeaves)
{
    catalogueOfTwoItems();
    const auto page = [this] {
        const forms::DataGrid& categories = consumables::DBGridKat.in(w());
        const forms::DataGrid& items = consumables::DBGridTov.in(w());
        return QStringList{categories.currentValue(u"idKat"_s).toString(),
                           items.currentValue(u"idSpis"_s).toString(),
                           w().tabSheet(u"sTabSheet77"_s).caption(),
                           consumables::IdSpisTov.in(w()).text(),
                           QString::number(consumables::IdTovNizd.in(w()).tag()),
                           consumables::sEdit534.in(w()).text(),
                           QString::number(consumables::TovPriceShown.in(w()).tag()),
                           consumables::sEdit533.in(w()).text(),
                           consumables::sEdit535.in(w()).text()};
    };
    struct Case {
        const char* what;
        const char* typed;  // the hood's price, nullptr: the catalogue's
        bool gone;          // the hood taken out of the catalogue before the send: both keep its row
    };
    for (const Case& c : {Case{"at the catalogue's price", nullptr, false}, Case{"at a typed price", "500", false},
                          Case{"gone from the catalogue", nullptr, true}}) {
        SCOPED_TRACE(c.what);
        grid().setRowCount(1);
        grid().setRowCount(2);
        chooseCatalogueItem(1, 1);
        for (const char* quantity : {"2", "1"}) {
            set(consumables::sEdit533, QString::fromUtf8(quantity));
            press(consumables::sButton87);
        }
        chooseCatalogueItem(2, 2);
        if (c.typed) set(consumables::sEdit534, QString::fromUtf8(c.typed));
        press(consumables::sButton87);
        chooseCatalogueItem(1, 1);
        set(consumables::sEdit533, u"3"_s);
        ASSERT_EQ(messages(), "");
        if (c.gone) {
            tovar(u"DELETE FROM AllSpisMatJob WHERE idSpis = 2"_s);
            onModal = [](forms::Form& f) { EXPECT_FALSE(sendWith(f, u"Пароль1"_s)); };
            click("N67");
            ASSERT_NE(messages().find("Таблица не отправлена в базу"), std::string::npos) << messages();
        } else {
            send();
            ASSERT_EQ(lastOrderLines().size(), 2u);  // the fan 3 pieces, the hood 1
        }
        ui.clearMessages();
        const QStringList sent = page();
        click("N34");
        ASSERT_EQ(messages().find("error"), std::string::npos) << messages();
        ui.clearMessages();
        EXPECT_EQ(sent, page());
        // The hood 1 piece; gone, the fan of the row before it, 1 piece.
        EXPECT_EQ(sent.at(1), c.gone ? u"1"_s : u"2"_s);
        EXPECT_EQ(sent.at(7), u"1"_s);
    }
}

TEST_F(OrdersWindows, TheWindowStaysOpenUntilTheOperatorIsRight)
{
    priceFlange("500", "400", "1");
    const auto before = snapshot();
    ui.clearMessages();
    onModal = [this](forms::Form& f) {
        EXPECT_TRUE(sendWith(f, QString()));
        EXPECT_TRUE(sendWith(f, u"пароль1"_s, u"Примечание"_s));
        EXPECT_EQ(f.memo(u"sMemo1"_s).lines(), QStringList{u"Примечание"_s});
        EXPECT_EQ(f.edit(u"PasEd"_s).text(), QString());
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM stZakaz"_s), 0);
        f.button(u"sButton1"_s).click();
        EXPECT_FALSE(f.visible());
    };
    click("N67");
    EXPECT_EQ(messages(), "information: Введите пароль оператора.\nerror: Неверный пароль оператора.");
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stZakaz"_s), 0);
    EXPECT_TRUE(QDir(data(u"zakaz"_s)).entryList(QDir::Files).isEmpty());

    // Without operators nobody can send.
    sql(u"UPDATE stRabotniki SET DelRab = ?"_s, {true});
    ui.clearMessages();
    onModal = [](forms::Form& f) { EXPECT_TRUE(sendWith(f, u"Пароль1"_s)); f.button(u"sButton1"_s).click(); };
    click("N67");
    EXPECT_EQ(messages(), "information: Выберите оператора.");
}

// The operator shipped with the orders database sends with "zakaz"; one that the order program
// wrote, with the password as typed, sends with it; a wrong password is refused either way.
TEST_F(OrdersWindows, TheShippedOperatorAndOneOfTheOrderProgramSend)
{
    sql(u"INSERT INTO stRabotniki (id, Familia, Name, Parol, idOtdel, DelRab) VALUES (11, 'Смирнова', 'Анна', 'Заказ 7', 3, ?)"_s,
        {false});
    priceFlange("500", "400", "1");
    ui.clearMessages();
    onModal = [](forms::Form& f) {
        EXPECT_EQ(f.combo(u"sComboBox1"_s).itemIndex(), 0);
        EXPECT_TRUE(sendWith(f, u"Zakaz"_s, u"Первый"_s, u"Оператор, Первый"_s));
        EXPECT_FALSE(sendWith(f, u"zakaz"_s, u"Первый"_s, u"Оператор, Первый"_s));
    };
    click("N67");
    onModal = [](forms::Form& f) {
        EXPECT_TRUE(sendWith(f, u"заказ 7"_s, u"Второй"_s, u"Смирнова, Анна"_s));
        EXPECT_FALSE(sendWith(f, u"Заказ 7"_s, u"Второй"_s, u"Смирнова, Анна"_s));
    };
    click("N67");
    EXPECT_EQ(messages(), "error: Неверный пароль оператора.\ninformation: Таблица отправлена в базу.\n"
                          "error: Неверный пароль оператора.\ninformation: Таблица отправлена в базу.");
    QStringList sent;
    QSqlQuery q = w().databases()->exec(db::Base::ViDuvo, u"SELECT KodOp, Opisanie FROM stZakaz ORDER BY id"_s);
    while (q.next()) sent << q.value(0).toString() + u' ' + q.value(1).toString();
    EXPECT_EQ(sent, (QStringList{u"1 Первый\r\n"_s, u"11 Второй\r\n"_s}));
}

// The keys of the send window: Enter walks from the list to the password, the note and the button;
// the note takes at most 100 characters; Escape cancels from any field.
TEST_F(OrdersWindows, TheSendWindowsKeys)
{
    priceFlange("500", "400", "1");
    onModal = [](forms::Form& f) {
        EXPECT_EQ(f.focused(), &f.control(u"sComboBox1"_s));
        forms::deliverKey(f.control(u"sComboBox1"_s), {forms::Key::Enter, {}});
        EXPECT_EQ(f.focused(), &f.control(u"PasEd"_s));
        forms::deliverKey(f.control(u"PasEd"_s), {forms::Key::Character, u"z"_s});
        forms::deliverKey(f.control(u"PasEd"_s), {forms::Key::Enter, {}});
        EXPECT_EQ(f.focused(), &f.control(u"sMemo1"_s));
        auto& note = f.memo(u"sMemo1"_s);
        forms::deliverKey(note, {forms::Key::Character, QString(120, u'ж')});
        EXPECT_EQ(note.text(), QString(100, u'ж'));
        forms::deliverKey(note, {forms::Key::Enter, {}});
        EXPECT_EQ(note.text(), QString(100, u'ж'));
        EXPECT_EQ(f.focused(), &f.control(u"OKButton"_s));
        note.setLines({QString(60, u'a'), QString(60, u'b')});
        EXPECT_EQ(note.lines(), (QStringList{QString(60, u'a'), QString(39, u'b')}));
        forms::deliverKey(f.control(u"PasEd"_s), {forms::Key::Escape, {}});
        EXPECT_FALSE(f.visible());
    };
    click("N67");
    EXPECT_EQ(modals, 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stZakaz"_s), 0);
}

TEST_F(OrdersWindows, ARecalculationThatStopsSendsNothing)
{
    priceFlange("500", "400", "1");
    grid().setCell(31, 1, u"x"_s);  // a row that is no product this program knows
    const auto before = snapshot();
    ui.clearMessages();
    onModal = [](forms::Form& f) { EXPECT_FALSE(sendWith(f, u"Пароль1"_s)); };
    click("N67");
    // Why it stopped, then that nothing went.
    EXPECT_EQ(messages(),
              "information: Произошла ошибка. Возможно Вы попытались пересчитать файл старой версии программы.\\n"
              "код изделия «x» не является числом\\nТаблица оставлена такой, какой была до пересчета.\n"
              "error: Пересчет таблицы не удался. Таблица не отправлена в базу.");
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stZakaz"_s), 0);
    EXPECT_TRUE(QDir(data(u"zakaz"_s)).entryList(QDir::Files).isEmpty());
}

// A row that the send's recalculation keeps as it was would go into the order at figures nobody priced
// now: the send writes nothing, names the rows (as the user numbers them, merged lines by each of
// their rows) and why, and the user has the estimate as before.
TEST_F(OrdersWindows, ARowTheRecalculationKeepsSendsNothing)
{
    // The round flange's ban, and the rows of every table a send writes to.
    const auto ban = [this](bool banned) {
        w().databases()->exec(db::Base::KofBase, u"UPDATE TabZapretIzdel SET Zapret = ? WHERE id = ?"_s, {banned, 53});
    };
    const auto orderTables = [this] {
        std::vector<int> counts;
        for (const char* table : {"stZakaz", "lkZakProd", "stProduct", "stSklad", "stClient", "BronMaterial"}) {
            counts.push_back(count(u"SELECT COUNT(*) FROM %1"_s.arg(QLatin1String(table))));
        }
        return counts;
    };
    const std::string whole = "В поле «Количество, шт.» должно быть целое число, а записано ";
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string kept;
    };
    const Case cases[] = {
        {"a quantity of 1,5 in the first of two round flanges", [this] { grid().setCell(col::Quantity, 1, u"1,5"_s); },
         "1. Фланец круглый — " + whole + "«1,5»."},
        {"a word in the diameter of a row priced at -100",
         [this] {
             grid().setCell(55, 1, u"abc"_s);
             for (const int c : {col::UnitPrice, col::TotalPrice, col::DiscountedUnit, col::DiscountedTotal, col::NetUnit, col::NetTotal}) {
                 grid().setCell(c, 1, u"-100"_s);
             }
         },
         "1. Фланец круглый — В поле «Диаметр, мм» должно быть число из цифр с одной десятичной запятой, а записано «abc»."},
        {"the round flange banned after its rows were written",
         [&ban] { ban(true); }, "1, 2. Фланец круглый — Доступ к данному изделию запрещен!"},
        // Each row by its own quantity: the line's 2,5 is no quantity the user wrote, and the row of 1
        // refuses nothing of its own.
        {"two equal flanges merged into one line of 2,5 pieces, then a round flange of 1,5",
         [this] {
             priceFlange("500", "400", "1");
             priceFlange("500", "400", "1");
             grid().setCell(col::Quantity, 3, u"1,5"_s);
             grid().setCell(col::Quantity, 1, u"1,5"_s);
         },
         "1. Фланец круглый; 3. Фланец — " + whole + "«1,5»."},
        // Five equal flanges of one line (a table file spoilt elsewhere), four with words for their sides:
        // each row with its own word, not all with the first row's.
        {"five equal flanges merged into one line, four with words of their own",
         [this] {
             for (int i = 0; i < 5; ++i) priceFlange("500", "400", "1");
             grid().setCell(55, 3, u"abc"_s);
             grid().setCell(55, 4, u"abc"_s);
             grid().setCell(55, 5, u"пять"_s);
             grid().setCell(56, 6, u"шесть"_s);
         },
         "3, 4. Фланец — В поле «А, мм» должно быть число из цифр с одной десятичной запятой, а записано «abc».\\n"
         "5. Фланец — В поле «А, мм» должно быть число из цифр с одной десятичной запятой, а записано «пять».\\n"
         "6. Фланец — В поле «В, мм» должно быть число из цифр с одной десятичной запятой, а записано «шесть»."},
        // Rows that each price well alone but not together (a quantity beyond what is counted with) share
        // the line's reason.
        {"two equal flanges whose summed quantity is too large",
         [this] {
             priceFlange("500", "400", "6000000");
             priceFlange("500", "400", "6000000");
         },
         "3, 4. Фланец — Число в поле «Количество, шт.» слишком велико для расчета: «12000000»."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ban(false);
        grid().setRowCount(1);
        grid().setRowCount(2);
        for (const char* d : {"200", "300"}) {
            set(flanges::sEdit13, QString::fromLatin1(d));
            press(flanges::sButton2);
        }
        c.spoil();
        ASSERT_EQ(messages(), "");
        const auto before = snapshot();
        const auto tables = orderTables();
        std::vector<int> widths;
        for (int col = 0; col < grid().colCount(); ++col) widths.push_back(grid().colWidth(col));
        onModal = [](forms::Form& f) { EXPECT_FALSE(sendWith(f, u"Пароль1"_s)); };
        click("N67");
        EXPECT_EQ(messages(), "error: Не пересчитаны и оставлены как были строки:\\n" + c.kept
                                  + "\\nТаблица не отправлена в базу: исправьте или удалите эти строки.");
        EXPECT_EQ(snapshot(), before);
        for (int col = 0; col < grid().colCount(); ++col) EXPECT_EQ(grid().colWidth(col), widths[col]) << col;
        EXPECT_EQ(w().window(u"TSendToBaseForm"_s).label(u"sLabel9"_s).tag(), 0);
        EXPECT_EQ(orderTables(), tables);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM stZakaz"_s), 0);
        EXPECT_TRUE(QDir(data(u"zakaz"_s)).entryList(QDir::Files).isEmpty());
        ui.clearMessages();
    }
}

// A row whose reopening in edit mode is refused leaves the zinc dialog as it was: a louvre grille priced
// with the manual thickness 0,8 goes into the order at the money of its estimate row, although the
// spiral duct refused names no item of the dialog's own list (once it was left at no item there, and
// "Принять" then unticked the switch: the send's recalculation priced the grille at the automatic 0,5).
TEST_F(OrdersWindows, ARefusedReopeningLeavesAManualZincRowItsMoneyInTheOrder)
{
    auto& zinc = set::CheckBox55.in(w());
    auto& dialog = calc::zincDialog(calculators->workbench());
    const auto grille = [this] {
        set({{grilles::sEdit25, "500"}, {grilles::sEdit26, "300"}, {grilles::sEdit28, "2"}});
        press(grilles::sButton5);
    };
    grille();
    const QString automatic = cell(col::DiscountedTotal, 1);
    grid().setRowCount(1);
    grid().setRowCount(2);
    zinc.setChecked(true);
    forms::ComboBox& thickness = dialog.combo(u"ComboBox1"_s);
    thickness.userSelect(static_cast<int>(thickness.items().indexOf(u"0,8"_s)));
    dialog.button(u"OKBtn"_s).click();
    grille();
    ASSERT_NE(cell(col::DiscountedTotal, 1), automatic) << "the manual thickness prices as the automatic one";
    choose(ducts::ComboBox53, 3);
    choose(ducts::sComboBox104, 1);
    choose(ducts::sComboBox103, 2);
    set({{ducts::sEdit124, "2"}, {ducts::sEdit125, "5"}});
    press(ducts::sButton17);
    ASSERT_EQ(messages(), "");
    ASSERT_TRUE(estimate::isVisibleRow(grid(), 1));
    const int spiral = lastRow();
    const QString article = cell(col::Article, 1);
    const QString money = util::fixedText(util::toFloat(cell(col::DiscountedTotal, 1)), 15, 2);

    // The spiral duct's position in the dialog's list damaged, and the row picked in edit mode.
    const int spiralList = calculators->byButton(ducts::sButton17.str()).snapshot->zinc.listColumn;
    const QString original = cell(spiralList, spiral);
    grid().setCell(spiralList, spiral, u"99"_s);
    const int position = dialog.combo(u"ComboBox2"_s).itemIndex();
    ui.queue(u"ok"_s);
    set::N41.in(w()).click();
    ui.clearMessages();
    forms::runCommand(ui, [&] {
        if (grid().row() != spiral) return grid().setRow(spiral);
        grid().clickCurrentCell();
    });
    EXPECT_THAT(messages(), testing::HasSubstr("«99»"));
    EXPECT_EQ(dialog.combo(u"ComboBox2"_s).itemIndex(), position);

    // Mended, and sent from edit mode.
    grid().setCell(spiralList, spiral, original);
    ui.clearMessages();
    onModal = [](forms::Form& f) { EXPECT_FALSE(sendWith(f, u"Пароль1"_s)); };
    click("N67");
    EXPECT_EQ(messages(), "information: Таблица отправлена в базу.");
    // The grille's line, by the product code its article starts with.
    QSqlQuery line = w().databases()->exec(db::Base::ViDuvo,
                                           u"SELECT lkZakProd.Kol * lkZakProd.Stoimost, stProduct.Articul FROM lkZakProd"
                                           " INNER JOIN stProduct ON stProduct.id = lkZakProd.idProduct WHERE stProduct.Articul LIKE ?"_s,
                                           {cell(col::ProductType, 1) + u'%'});
    ASSERT_TRUE(line.next()) << "no line of the grille";
    EXPECT_EQ(util::fixedText(line.value(0).toDouble(), 15, 2), money);
    EXPECT_EQ(line.value(1).toString(), article);
    EXPECT_FALSE(line.next());
    EXPECT_EQ(util::fixedText(util::toFloat(cell(col::DiscountedTotal, 1)), 15, 2), money);
}

// A refusal taller than the screen (1024 x 768): 12 rows of long names (a table file written elsewhere)
// kept for reasons of their own, each four lines of the box. The rows the screen holds are named, those of
// the reasons left out counted, and the closing line that says nothing was sent stays.
TEST_F(OrdersWindows, ARefusalTallerThanTheScreenKeepsItsClosingLine)
{
    const QString kName = u"Фланец круглый Ф%1 для воздуховода приточной установки П1 (этаж 3, помещения 301–318), поставка "
                          "вместе с узлами прохода"_s;
    for (int i = 0; i < 12; ++i) {
        set(flanges::sEdit13, QString::number(200 + 10 * i));
        press(flanges::sButton2);
        grid().setCell(col::Name, lastRow(), kName.arg(200 + 10 * i));
        grid().setCell(55, lastRow(), QString(3, QChar(u'а' + i)) + u" двести миллиметров и еще немного сверху"_s);
    }
    ASSERT_EQ(messages(), "");
    onModal = [](forms::Form& f) { EXPECT_FALSE(sendWith(f, u"Пароль1"_s)); };
    click("N67");
    ASSERT_EQ(ui.shown().size(), 1u) << messages();
    const QString refusal = ui.shown().back().message.text;
    QStringList expected{u"Не пересчитаны и оставлены как были строки:"_s};
    for (int n = 1; n <= 11; ++n) {
        expected << u"%1. %2 — В поле «Диаметр, мм» должно быть число из цифр с одной десятичной запятой, а записано «%3 "
                    "двести миллиметров и еще немного све...»."_s.arg(n).arg(kName.arg(190 + 10 * n), QString(3, QChar(u'а' + n - 1)));
    }
    expected << u"… и еще 1 строка"_s << u"Таблица не отправлена в базу: исправьте или удалите эти строки."_s;
    EXPECT_EQ(refusal.split(u'\n'), expected);
    EXPECT_TRUE(ui.fitsOnScreen(ui.shown().back().message));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stZakaz"_s), 0);
}

// Another workstation's write holds the orders file longer than a send waits for it: the send fails
// only once its wait of 10 seconds has run out, with the database's message; nothing is written, the
// estimate is as it was, and the window stays open with what was typed, so that a second press,
// once the other write has ended, sends.
TEST_F(OrdersWindows, ASendThatOutwaitsAnotherWorkstationsWriteKeepsTheWindowOpen)
{
    if (onServer()) GTEST_SKIP() << "a shared database file";
    priceFlange("500", "400", "1");
    const auto before = snapshot();
    ui.clearMessages();
    onModal = [&](forms::Form& f) {
        AnotherWorkstationWriting other(dir.path() + u'/');
        f.combo(u"sComboBox1"_s).setItemIndex(1);
        f.edit(u"PasEd"_s).setText(u"Пароль1"_s);
        f.memo(u"sMemo1"_s).setLines({u"Срочно"_s});
        QElapsedTimer waited;
        waited.start();
        w().runCommand([&] { f.button(u"OKButton"_s).click(); });
        EXPECT_GE(waited.elapsed(), 9000);
        EXPECT_TRUE(f.visible());
        EXPECT_EQ(f.combo(u"sComboBox1"_s).itemIndex(), 1);
        EXPECT_EQ(f.edit(u"PasEd"_s).text(), u"Пароль1"_s);
        EXPECT_EQ(f.memo(u"sMemo1"_s).lines(), QStringList{u"Срочно"_s});
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(QDir(data(u"zakaz"_s)).entryList(QDir::Files).isEmpty());
        other.release();
        w().runCommand([&] { f.button(u"OKButton"_s).click(); });
        EXPECT_FALSE(f.visible());
    };
    click("N67");
    ASSERT_EQ(ui.shown().size(), 2u) << messages();
    EXPECT_TRUE(ui.shown()[0].message.text.startsWith(u"Ошибка базы данных ViDuvo: database is locked"_s)) << messages();
    EXPECT_EQ(ui.shown()[1].message.text, u"Таблица отправлена в базу."_s);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stZakaz"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stClient WHERE stName = 'Другой'"_s), 1);
    EXPECT_EQ(QDir(data(u"zakaz"_s)).entryList(QDir::Files).size(), 1);
}

// Another workstation's commit waits for every reader of the orders file to go: the send leaves no read
// of it open, while its window is open, after a send refused for another workstation's lock, and after
// a send, of new products and again of the same ones, which are found as known. Neither side waits for a
// lock here, so that a read left open fails the other's commit at once.
TEST_F(OrdersWindows, TheSendLeavesNoReadOfTheOrdersFileOpen)
{
    if (onServer()) GTEST_SKIP() << "a shared database file";
    const QString folder = dir.path() + u'/';
    constexpr std::chrono::milliseconds kNoWait{0};
    const auto anotherCommits = [&](const char* when) {
        SCOPED_TRACE(when);
        AnotherWorkstationWriting other(folder, kNoWait, kNoWait);
    };
    // This workstation's connection too: the send that meets the other's lock is refused at once.
    sql(u"PRAGMA busy_timeout = 0"_s);
    priceFlange("500", "400", "1");
    ui.clearMessages();
    onModal = [&](forms::Form& f) {
        anotherCommits("while the window is open");
        {
            SCOPED_TRACE("after a send refused for the other's lock");
            AnotherWorkstationWriting other(folder, std::chrono::hours(1), kNoWait);
            f.combo(u"sComboBox1"_s).setItemIndex(1);
            f.edit(u"PasEd"_s).setText(u"Пароль1"_s);
            w().runCommand([&] { f.button(u"OKButton"_s).click(); });
            EXPECT_TRUE(f.visible());
        }
        EXPECT_FALSE(sendWith(f, u"Пароль1"_s));
    };
    click("N67");
    anotherCommits("after a send");
    ASSERT_EQ(ui.shown().size(), 2u) << messages();
    EXPECT_TRUE(ui.shown()[0].message.text.startsWith(u"Ошибка базы данных ViDuvo: database is locked"_s)) << messages();
    EXPECT_EQ(ui.shown()[1].message.text, u"Таблица отправлена в базу."_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stZakaz"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stClient WHERE stName = 'Другой'"_s), 3);

    ui.clearMessages();
    onModal = [](forms::Form& f) { EXPECT_FALSE(sendWith(f, u"Пароль1"_s)); };
    click("N67");
    anotherCommits("after a send of the products already sent");
    EXPECT_EQ(messages(), "information: Таблица отправлена в базу.");
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stZakaz"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stProduct"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stClient WHERE stName = 'Другой'"_s), 4);
}

TEST_F(OrdersWindows, AnUnprocessedOrderIsReopenedAndDeleted)
{
    priceFlange("500", "400", "1");
    priceFlange("300", "200", "1");
    const auto sent = snapshot();
    onModal = [](forms::Form& f) { sendWith(f, u"Пароль1"_s); };
    click("N67");
    // Another product; the order comes back in place of the estimate after the question.
    priceFlange("600", "600", "1");
    ui.clearMessages();
    onModal = [this, &sent](forms::Form& f) {
        auto& list = f.get<forms::DataGrid>(u"GridZakEdit"_s);
        ASSERT_EQ(list.rowCount(), 1);
        EXPECT_EQ(f.get<forms::DataGrid>(u"GridAllIzdEdit"_s).rowCount(), 2);
        ui.queue(u"no"_s);
        f.button(u"sSpeedButton1"_s).click();
        EXPECT_EQ(cell(col::Size1, lastRow()), u"600x600"_s);
        ui.queue(u"yes"_s);
        f.button(u"sSpeedButton1"_s).click();
        EXPECT_EQ(snapshot().size(), sent.size());
        EXPECT_EQ(cell(col::Size1, 2), u"300x200"_s);
        EXPECT_TRUE(w().orderFileName.startsWith(u"FZLBXB"_s));
        // Deleting asks first; No keeps the order.
        ui.queue(u"no"_s);
        f.button(u"sSpeedButton2"_s).click();
        EXPECT_EQ(list.rowCount(), 1);
        ui.queue(u"yes"_s);
        f.button(u"sSpeedButton2"_s).click();
        EXPECT_EQ(list.rowCount(), 0);
        EXPECT_EQ(f.get<forms::DataGrid>(u"GridAllIzdEdit"_s).rowCount(), 0);
        f.button(u"sSpeedButton1"_s).click();
    };
    click("N69");
    EXPECT_EQ(messages(), "question: В таблице есть данные! Очистить? -> no\nquestion: В таблице есть данные! Очистить? -> yes\n"
                          "question: Вы действительно хотите удалить весь заказ? -> no\n"
                          "question: Вы действительно хотите удалить весь заказ? -> yes\n"
                          "information: Нет данных в таблице");
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM lkZakProd"_s), 0);

    // The order program is not installed beside the test's program.
    ui.clearMessages();
    click("N68");
    EXPECT_EQ(messages(), "information: Программа учета заказов ViDuvo не установлена.");
}

// An order that another workstation deleted meanwhile is refused, and the list is read again.
TEST_F(OrdersWindows, AnOrderDeletedElsewhereLeavesTheList)
{
    priceFlange("500", "400", "1");
    onModal = [](forms::Form& f) { sendWith(f, u"Пароль1"_s); };
    click("N67");
    ui.clearMessages();
    onModal = [this](forms::Form& f) {
        auto& list = f.get<forms::DataGrid>(u"GridZakEdit"_s);
        ASSERT_EQ(list.rowCount(), 1);
        sql(u"DELETE FROM stZakaz"_s);
        ui.queue(u"yes"_s);
        w().runCommand([&] { f.button(u"sSpeedButton2"_s).click(); });
        EXPECT_EQ(list.rowCount(), 0);
        f.closeBox();
    };
    click("N69");
    EXPECT_EQ(messages(), "question: Вы действительно хотите удалить весь заказ? -> yes\nerror: Заказ уже удален.");
}

TEST_F(OrdersWindows, TheOrderJournalFiltersSortsAndLoads)
{
    auto tovar = [this](const QString& s, const QVariantList& v = {}) { w().databases()->exec(db::Base::TovarBase, s, v); };
    tovar(u"INSERT INTO stCompany (id, NameComp) VALUES (1, 'Альфа'), (2, 'Бета')"_s);
    tovar(u"INSERT INTO ZakazTabl (id, DatOpen, NomZak, idState, idKomp, SummSk, PlohChist, FileNameZ, DelZakaz) VALUES"
          " (1, '2026-03-01', '112', 1, 1, 100, 1, 'FZLBX0112.ini', ?), (2, '2026-03-03', '7', 2, 2, 200, 2, 'nofile.ini', ?),"
          " (3, '2026-03-02', '120', 3, 1, 300, 3, '', ?), (4, '2026-03-04', '5', 1, 1, 400, 4, '', ?),"
          " (5, '2026-03-05', '50', 1, 9, 500, 5, '', ?)"_s,
          {false, false, false, true, false});
    auto& journal = dynamic_cast<orders::OrderJournal&>(w().window(u"TfmZakMon"_s));
    auto numbers = [&] {
        QStringList out;
        for (int r = 0; r < journal.list().rowCount(); ++r) out << journal.list().value(r, u"NomZak"_s).toString();
        return out.join(u' ').toStdString();
    };
    journal.FormShow();
    // Not deleted, with a company and a state, oldest first; dates as the program writes them.
    EXPECT_EQ(numbers(), "112 120 7");
    EXPECT_EQ(journal.list().displayText(0, journal.list().fieldIndex(u"DatOpen"_s)), u"01.03.2026"_s);
    journal.edit(u"NzSearch"_s).setText(u"12"_s);
    EXPECT_EQ(numbers(), "112 120");
    journal.edit(u"NzSearch"_s).setText(u"%"_s);  // a wildcard is a character like any other
    EXPECT_EQ(numbers(), "");
    journal.edit(u"NzSearch"_s).setText(QString());
    journal.edit(u"KagentSearch"_s).setText(u"Бет"_s);
    EXPECT_EQ(numbers(), "7");
    journal.edit(u"KagentSearch"_s).setText(QString());
    // Unticking the last ticked state leaves it ticked.
    journal.check(u"sCheckOpen"_s).setChecked(false);
    journal.check(u"sCheckJob"_s).setChecked(false);
    EXPECT_EQ(numbers(), "120");
    journal.check(u"sCheckEnd"_s).setChecked(false);
    EXPECT_TRUE(journal.check(u"sCheckEnd"_s).checked());
    EXPECT_EQ(numbers(), "120");
    journal.check(u"sCheckOpen"_s).setChecked(true);
    journal.check(u"sCheckJob"_s).setChecked(true);
    // The date title sorts newest first, then oldest first; the number title ascending first.
    const int date = journal.list().fieldIndex(u"DatOpen"_s);
    journal.DBGridZakazTitleClick(date);
    EXPECT_EQ(numbers(), "7 120 112");
    journal.DBGridZakazTitleClick(date);
    EXPECT_EQ(numbers(), "112 120 7");
    journal.DBGridZakazTitleClick(journal.list().fieldIndex(u"NomZak"_s));
    EXPECT_EQ(journal.sortText(), u"ORDER BY ZakazTabl.NomZak"_s);
    EXPECT_EQ(numbers(), "112 120 7");
    journal.DBGridZakazTitleClick(journal.list().fieldIndex(u"SummSk"_s));  // not sortable
    EXPECT_EQ(journal.sortText(), u"ORDER BY ZakazTabl.NomZak"_s);
    // The colours of the states.
    EXPECT_EQ(journal.rowColor(2), std::optional<quint32>(0xFD6873));
    EXPECT_EQ(journal.rowColor(1), std::optional<quint32>(0x52FC73));
    // A state change and a deletion keep the row number where it was.
    journal.list().setCurrentRow(2);
    journal.setState(3);
    EXPECT_EQ(journal.list().currentRow(), 2);
    ui.queue(u"yes"_s);
    journal.N5Click();
    EXPECT_EQ(numbers(), "112 120");
    EXPECT_EQ(journal.list().currentRow(), 1);

    // Loading: the title row does nothing; a file that does not load leaves the estimate empty and
    // names no order.
    priceFlange("500", "400", "1");
    ui.clearMessages();
    journal.DBGridZakazDblClick(false);
    EXPECT_EQ(grid().rowCount(), 3);
    ui.queue(u"no"_s);
    journal.DBGridZakazDblClick();
    EXPECT_EQ(grid().rowCount(), 3);
    w().orderFileName = u"раньше"_s;
    journal.list().setCurrentRow(0);
    ui.queue(u"yes"_s);
    journal.DBGridZakazDblClick();
    EXPECT_EQ(grid().rowCount(), 2);
    EXPECT_EQ(w().orderFileName, u"раньше"_s);
    EXPECT_EQ(messages(), "question: В таблице есть данные! Очистить? -> no\nquestion: В таблице есть данные! Очистить? -> yes\n"
                          "information: Ошибка открытия заказа!");
}

TEST_F(OrdersWindows, TheCatalogueEditorAddsAnItemWithItsPictureAndMirrorsIt)
{
    ASSERT_TRUE(QDir().mkpath(data(u"Pict/ImgOborud"_s)));
    QImage blank(20, 10, QImage::Format_RGB32);
    blank.fill(Qt::white);
    ASSERT_TRUE(blank.save(data(u"Pict/ImgOborud/blanck.jpg"_s), "JPG"));
    QImage png(30, 30, QImage::Format_ARGB32);
    png.fill(Qt::red);
    ASSERT_TRUE(png.save(dir.filePath(u"fan.png"_s), "PNG"));

    auto& editor = dynamic_cast<orders::CatalogueEditor&>(w().window(u"TForm8"_s));
    onModal = [&](forms::Form&) {
        EXPECT_FALSE(editor.edit(u"sEdit8"_s).enabled());  // goods and services have no area
        editor.edit(u"sEdit1"_s).setText(u"Вентиляторы"_s);
        editor.button(u"KatAdd"_s).click();
        ASSERT_EQ(editor.categories().rowCount(), 1);
        EXPECT_EQ(editor.combo(u"sComboBox1"_s).itemIndex(), 0);
        // A missing field is refused; a "." typed into a price or a figure becomes a comma, and the
        // labour, in whole roubles, refuses a separator so that the user notices.
        editor.edit(u"sEdit2"_s).setText(u"Вентилятор ВК-125"_s);
        editor.edit(u"sEdit3"_s).setText(QString());
        editor.button(u"sSpeedButton1"_s).click();
        EXPECT_EQ(editor.items().rowCount(), 0);
        EXPECT_EQ(editor.edit(u"sEdit3"_s).onKeyPress(u'.'), std::optional<QChar>(u','));
        EXPECT_EQ(editor.edit(u"sEdit5"_s).onKeyPress(u'.'), std::optional<QChar>(u','));
        EXPECT_EQ(editor.edit(u"sEdit7"_s).onKeyPress(u','), forms::kRefusedKey);
        editor.edit(u"sEdit3"_s).setText(u"2500,5"_s);
        editor.edit(u"sEdit4"_s).setText(u"1800"_s);
        editor.edit(u"sEdit5"_s).setText(u"2.5"_s);
        editor.edit(u"sEdit6"_s).setText(u"0,01"_s);
        ui.queue(dir.filePath(u"fan.png"_s));
        editor.button(u"sSpeedButton5"_s).click();
        // A document from a folder without the marker is refused.
        ui.queue(dir.filePath(u"fan.png"_s));
        editor.check(u"sCheckBox1"_s).setChecked(true);
        editor.button(u"sSpeedButton6"_s).click();
        EXPECT_EQ(editor.label(u"sLabel12"_s).caption(), QString());
        editor.button(u"sSpeedButton1"_s).click();
        ASSERT_EQ(editor.items().rowCount(), 1);
        EXPECT_EQ(editor.items().currentValue(u"ArtikMat"_s).toString(), u"T20101"_s);
        EXPECT_EQ(editor.items().currentValue(u"KodMat"_s).toInt(), 600000101);
        EXPECT_DOUBLE_EQ(editor.items().currentValue(u"VesObh"_s).toDouble(), 2.5);
        editor.closeBox();
    };
    // Shown as the view shows a modal window: the opening reads the group (goods and services).
    w().showModal(editor);
    EXPECT_FALSE(editor.visible());
    EXPECT_EQ(messages(), "information: Вы ввели не все данные!\n"
                          "information: Файлы можно выбрать только из папки PDF, которая находится в каталоге с программой.");
    // The picture is a JPEG whatever it was chosen from.
    QFile picture(data(u"Pict/ImgOborud/T20101.jpg"_s));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    EXPECT_EQ(picture.read(2), QByteArray("\xFF\xD8"));
    // Closing mirrored the item into the orders database.
    QSqlQuery q = w().databases()->exec(db::Base::ViDuvo, u"SELECT stName, TipIzdel, idEdIzm FROM stProduct"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), u"Вентилятор ВК-125"_s);
    EXPECT_EQ(q.value(1).toInt(), 3);
    EXPECT_EQ(q.value(2).toString(), u"шт."_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stSklad"_s), 1);
}

// A negative number, and a number too large to calculate with in any field, are refused by the caption
// of the field that holds it (with the unit of the item shown, once there is one), when an item is added
// and when it is changed; nothing is written. The largest number taken is 10 000 000, and for a price or
// cost 1 000 000 000 roubles (a large unit costs more than ten million).
TEST_F(OrdersWindows, TheCatalogueEditorRefusesNegativeAndHugeNumbersByTheirField)
{
    const struct {
        const char* edit;
        const char* value;
        const char* field;  // when adding, and when changing an item shown in "шт."
        const char* shownField;
        const char* message;
    } cases[] = {
        {"sEdit3", "-5", "Стоим. 1ед/руб.", "Стоим. 1шт./руб.", "число «-5» не может быть отрицательным."},
        {"sEdit4", "-5", "Себест. 1ед/руб.", "Себест. 1шт./руб.", "число «-5» не может быть отрицательным."},
        {"sEdit5", "-5", "Вес, 1ед/кг", "Вес, 1шт./кг.", "число «-5» не может быть отрицательным."},
        {"sEdit6", "-0,5", "Объем 1ед/м3(габарит)", "Объем 1шт./м3(габарит)", "число «-0,5» не может быть отрицательным."},
        {"sEdit7", "-5", "ФОТ, 1ед/руб.", "ФОТ, 1шт./руб.", "число «-5» не может быть отрицательным."},
        {"sEdit3", "99999999999", "Стоим. 1ед/руб.", "Стоим. 1шт./руб.", "число «99999999999» слишком велико для расчета."},
        {"sEdit3", "1000000000,01", "Стоим. 1ед/руб.", "Стоим. 1шт./руб.", "число «1000000000,01» слишком велико для расчета."},
        {"sEdit5", "10000000,01", "Вес, 1ед/кг", "Вес, 1шт./кг.", "число «10000000,01» слишком велико для расчета."},
        {"sEdit4", "99999999999", "Себест. 1ед/руб.", "Себест. 1шт./руб.", "число «99999999999» слишком велико для расчета."},
        {"sEdit5", "99999999999", "Вес, 1ед/кг", "Вес, 1шт./кг.", "число «99999999999» слишком велико для расчета."},
        {"sEdit6", "99999999999", "Объем 1ед/м3(габарит)", "Объем 1шт./м3(габарит)", "число «99999999999» слишком велико для расчета."},
        {"sEdit7", "99999999999", "ФОТ, 1ед/руб.", "ФОТ, 1шт./руб.", "число «99999999999» слишком велико для расчета."},
        {"sEdit3", "1,2,3", "Стоим. 1ед/руб.", "Стоим. 1шт./руб.", "«1,2,3» не является числом."},
    };
    auto& editor = dynamic_cast<orders::CatalogueEditor&>(w().window(u"TForm8"_s));
    onModal = [&](forms::Form&) {
        editor.edit(u"sEdit1"_s).setText(u"Вентиляторы"_s);
        editor.button(u"KatAdd"_s).click();
        const auto fill = [&] {
            editor.edit(u"sEdit2"_s).setText(u"Вентилятор ВК-125"_s);
            const std::pair<const char16_t*, const char16_t*> valid[] = {
                {u"sEdit3", u"12000000"}, {u"sEdit4", u"1800"}, {u"sEdit5", u"2"}, {u"sEdit6", u"0,01"}, {u"sEdit7", u"40"}};
            for (const auto& [name, text] : valid) editor.edit(QString::fromUtf16(name)).setText(QString::fromUtf16(text));
        };
        for (const char* button : {"sSpeedButton1", "sSpeedButton2"}) {
            const bool adding = std::string(button) == "sSpeedButton1";
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(button) + " " + c.edit + " " + c.value);
                fill();
                editor.edit(QString::fromUtf8(c.edit)).setText(QString::fromUtf8(c.value));
                ui.clearMessages();
                w().runCommand([&] { editor.button(QString::fromUtf8(button)).click(); });
                ASSERT_EQ(ui.shown().size(), 1u) << messages();
                EXPECT_EQ(ui.shown()[0].message.text,
                          u"Поле «%1»: %2"_s.arg(QString::fromUtf8(adding ? c.field : c.shownField), QString::fromUtf8(c.message)));
            }
            // The item to change: added as typed.
            fill();
            editor.button(u"sSpeedButton1"_s).click();
        }
        ASSERT_EQ(editor.items().rowCount(), 2);
        for (int r = 0; r < 2; ++r) {
            EXPECT_DOUBLE_EQ(editor.items().value(r, u"StoimZaEdin"_s).toDouble(), 12000000);
            EXPECT_EQ(editor.items().value(r, u"DopIdInt"_s).toInt(), 40);
        }
        editor.closeBox();
    };
    w().showModal(editor);
}

// Emptiness is judged, and a question shown, on the texts as they will be stored (without their control
// characters): a name of control characters only is an empty name, and a price of them an empty price.
TEST_F(OrdersWindows, TheCatalogueEditorJudgesItsTextsAsTheyWillBeStored)
{
    auto& editor = dynamic_cast<orders::CatalogueEditor&>(w().window(u"TForm8"_s));
    onModal = [&](forms::Form&) {
        editor.edit(u"sEdit1"_s).setText(u"Вентиляторы"_s);
        editor.button(u"KatAdd"_s).click();
        const auto fill = [&](const QString& name) {
            editor.edit(u"sEdit2"_s).setText(name);
            const std::pair<const char16_t*, const char16_t*> valid[] = {
                {u"sEdit3", u"2500"}, {u"sEdit4", u"1800"}, {u"sEdit5", u"2"}, {u"sEdit6", u"0,01"}, {u"sEdit7", u"40"}};
            for (const auto& [edit, text] : valid) editor.edit(QString::fromUtf16(edit)).setText(QString::fromUtf16(text));
        };
        fill(u"\0\u0001"_s);
        editor.button(u"sSpeedButton1"_s).click();
        fill(u"Вентилятор"_s);
        editor.edit(u"sEdit3"_s).setText(u"\u0001"_s);
        editor.button(u"sSpeedButton1"_s).click();
        EXPECT_EQ(editor.items().rowCount(), 0);
        fill(u"Вентилятор"_s);
        editor.button(u"sSpeedButton1"_s).click();
        ASSERT_EQ(editor.items().rowCount(), 1);
        // Renamed to nothing but a control character: refused as empty; with one inside it, the question
        // shows the name as it will be stored.
        fill(u"\u001B"_s);
        editor.button(u"sSpeedButton2"_s).click();
        ui.queue(u"yes"_s);
        fill(u"Вентилятор\u001B ВК"_s);
        editor.button(u"sSpeedButton2"_s).click();
        EXPECT_EQ(editor.items().currentValue(u"NaimSpis"_s).toString(), u"Вентилятор ВК"_s);
        ui.queue(u"no"_s);
        editor.edit(u"sEdit1"_s).setText(u"Вент\u0001иляторы ВК"_s);
        editor.button(u"KatEdit"_s).click();
        editor.closeBox();
    };
    w().showModal(editor);
    EXPECT_EQ(messages(), "information: Вы ввели не все данные!\n"
                          "information: Вы ввели не все данные!\n"
                          "information: Вы ввели не все данные!\n"
                          "question: Хотите изменить запись?\\nВентилятор\\n на \\nВентилятор ВК. -> yes\n"
                          "question: Хотите изменить название Вентиляторы на Вентиляторы ВК? -> no");
}

// A text too long for its column is refused naming its field by the caption on the screen.
TEST_F(OrdersWindows, TheCatalogueEditorNamesATextTooLongByItsCaption)
{
    auto& editor = dynamic_cast<orders::CatalogueEditor&>(w().window(u"TForm8"_s));
    const QString tooLong(256, u'я');
    onModal = [&](forms::Form&) {
        editor.edit(u"sEdit1"_s).setText(tooLong);
        w().runCommand([&] { editor.button(u"KatAdd"_s).click(); });
        editor.edit(u"sEdit1"_s).setText(u"Вентиляторы"_s);
        editor.button(u"KatAdd"_s).click();
        for (const char* field : {"sEdit2", "sMemo1"}) {
            editor.edit(u"sEdit2"_s).setText(u"Вентилятор"_s);
            editor.memo(u"sMemo1"_s).setLines({u"Описание"_s});
            const std::pair<const char16_t*, const char16_t*> valid[] = {
                {u"sEdit3", u"2500"}, {u"sEdit4", u"1800"}, {u"sEdit5", u"2"}, {u"sEdit6", u"0,01"}, {u"sEdit7", u"40"}};
            for (const auto& [edit, text] : valid) editor.edit(QString::fromUtf16(edit)).setText(QString::fromUtf16(text));
            if (std::string(field) == "sEdit2") editor.edit(u"sEdit2"_s).setText(tooLong);
            else editor.memo(u"sMemo1"_s).setLines({tooLong});
            w().runCommand([&] { editor.button(u"sSpeedButton1"_s).click(); });
        }
        EXPECT_EQ(editor.items().rowCount(), 0);
        editor.closeBox();
    };
    w().showModal(editor);
    EXPECT_EQ(messages(), "error: Текст в поле «Категория товара» длиннее 255 знаков: сократите его.\n"
                          "error: Текст в поле «Наименование товара» длиннее 255 знаков: сократите его.\n"
                          "error: Текст в поле «Описание» длиннее 255 знаков: сократите его.");
}

// A price too large to calculate with is refused, naming the field; a mirror that fails keeps the
// window open with what was typed, and a second closing closes it.
TEST_F(OrdersWindows, TheCatalogueEditorRefusesAHugePriceAndStaysOpenWhenTheMirrorFails)
{
    auto& editor = dynamic_cast<orders::CatalogueEditor&>(w().window(u"TForm8"_s));
    onModal = [&](forms::Form&) {
        editor.edit(u"sEdit1"_s).setText(u"Вентиляторы"_s);
        editor.button(u"KatAdd"_s).click();
        editor.edit(u"sEdit2"_s).setText(u"Вентилятор ВК-125"_s);
        editor.edit(u"sEdit3"_s).setText(u"9999999999999999"_s);
        editor.edit(u"sEdit4"_s).setText(u"1800"_s);
        editor.edit(u"sEdit5"_s).setText(u"2"_s);
        editor.edit(u"sEdit6"_s).setText(u"0,01"_s);
        w().runCommand([&] { editor.button(u"sSpeedButton1"_s).click(); });
        EXPECT_EQ(editor.items().rowCount(), 0);
        editor.edit(u"sEdit3"_s).setText(u"2500"_s);
        w().runCommand([&] { editor.button(u"sSpeedButton1"_s).click(); });
        ASSERT_EQ(editor.items().rowCount(), 1);
        sql(u"DROP TABLE stSklad"_s);
        editor.edit(u"sEdit2"_s).setText(u"Вентилятор ВК-160"_s);
        editor.closeBox();
        EXPECT_TRUE(editor.visible());
        EXPECT_EQ(editor.edit(u"sEdit2"_s).text(), u"Вентилятор ВК-160"_s);
        editor.closeBox();
        EXPECT_FALSE(editor.visible());
    };
    w().showModal(editor);
    ASSERT_EQ(ui.shown().size(), 3u) << messages();
    EXPECT_EQ(ui.shown()[0].message.text, u"Поле «Стоим. 1ед/руб.»: число «9999999999999999» слишком велико для расчета."_s);
    EXPECT_TRUE(ui.shown()[1].message.text.startsWith(u"Не удалось передать каталог в базу заказов:"_s));
    EXPECT_TRUE(ui.shown()[1].message.text.endsWith(u"Окно не закрыто. Закройте его еще раз, чтобы повторить передачу."_s));
    EXPECT_TRUE(ui.shown()[2].message.text.contains(u"Окно закрыто без передачи"_s));
}
