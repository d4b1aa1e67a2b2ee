#include "orders/order_store.h"

#include "db/password.h"
#include "estimate/estimate_grid.h"
#include "estimate/table_file.h"
#include "forms/data_grid.h"
#include "test_support/another_workstation.h"
#include "test_support/error_text.h"
#include "test_support/temp_data_folder.h"
#include "util/error.h"

#include <QDir>
#include <QScopeGuard>
#include <QSqlRecord>
#include <dlfcn.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <set>
#include <thread>

using namespace Qt::StringLiterals;
using db::Base;
namespace col = estimate::col;

namespace {
// What a test does while a typed password is checked against its stored hash.
std::function<void()> g_whileHashing;
}  // namespace

// The check of a password against its hash: in this test program the program's calls come here before
// they reach the library, so that a test can look at the orders file while a hash is checked.
extern "C" int crypto_pwhash_str_verify(const char* hash, const char* password, unsigned long long length);
extern "C" int crypto_pwhash_str_verify(const char* hash, const char* password, unsigned long long length)
{
    if (g_whileHashing) g_whileHashing();
    using Verify = int (*)(const char*, const char*, unsigned long long);
    static const auto verify = reinterpret_cast<Verify>(dlsym(RTLD_NEXT, "crypto_pwhash_str_verify"));
    return verify(hash, password, length);
}

namespace {

using Cells = std::map<int, QString>;

class OrderStore : public ::testing::Test {
protected:
    TempDataFolder data;
    db::Databases dbs{data.programFolder()};
    forms::StringGrid grid{u"glavtab"_s};

    void SetUp() override
    {
        grid.setColCount(91);
        grid.setRowCount(2);
        // Sheet 10993 counted in column 14, rail 555 in column 9 (its analogue 556 is used), seal 777
        // in column 13; 888 is stocked at 10.
        sql(u"INSERT INTO stMatRas (id, KodMatRas, idsl, KolSkMat) VALUES (1, 10993, 14, 0), (2, 555, 9, 0),"
            " (3, 556, 9, 0), (4, 777, 13, 0), (5, 888, 13, 10)"_s);
        sql(u"INSERT INTO stAnalogMat (id, idm, AnalogKod) VALUES (1, 2, 3)"_s);
        sql(u"INSERT INTO stRabotniki (id, Familia, Name, Parol, idOtdel, DelRab) VALUES (7, 'Петров', 'Иван', ?, 3, ?),"
            " (8, 'Сидоров', 'Олег', '', 3, ?), (9, 'Кузнецов', 'Петр', ?, 2, ?), (10, 'Орлов', 'Ян', ?, 3, ?)"_s,
            {db::hashPassword(u"Пароль1"_s), false, false, db::hashPassword(u"x"_s), false, db::hashPassword(u"x"_s), true});
    }

    void sql(const QString& statement, const QVariantList& values = {}) { dbs.exec(Base::ViDuvo, statement, values); }
    int count(const QString& statement, const QVariantList& values = {})
    {
        QSqlQuery q = dbs.exec(Base::ViDuvo, statement, values);
        return q.next() ? q.value(0).toInt() : -1;
    }
    QStringList rows(const QString& statement, const QVariantList& values = {})
    {
        QStringList out;
        QSqlQuery q = dbs.exec(Base::ViDuvo, statement, values);
        while (q.next()) {
            QStringList r;
            for (int i = 0; i < q.record().count(); ++i) r << q.value(i).toString();
            out << r.join(u'|');
        }
        return out;
    }
    void addRow(const Cells& cells, int height = 24)
    {
        const int r = grid.rowCount() - 1;
        grid.setRowCount(grid.rowCount() + 1);
        for (const auto& [c, text] : cells) grid.setCell(c, r, text);
        grid.setRowHeight(r, height);
    }
    // A duct of two pieces with a seal row and an accessory of an unknown material above it, and three
    // catalogue fans.
    void twoLines()
    {
        addRow({{col::Name, u"Уплотнитель"_s}, {col::MaterialCode, u"777"_s}, {13, u"нет"_s}, {col::Length, u"1,5"_s},
                {col::Quantity, u"2"_s}}, 0);
        addRow({{col::Name, u"Заклепки"_s}, {col::MaterialCode, u"999"_s}, {col::Quantity, u"4"_s}}, 0);
        addRow({{col::Name, u"Воздуховод"_s}, {col::Size1, u"200"_s}, {col::Material, u"Оцинк."_s}, {col::Thickness, u"0,5"_s},
                {col::Quantity, u"2"_s}, {col::Unit, u"шт."_s}, {col::Length, u"1250"_s}, {9, u"3"_s},
                {col::AreaActual, u"1,6"_s}, {col::UnitPrice, u"102,5"_s}, {col::DiscountedUnit, u"95"_s}, {col::DiscountedTotal, u"190"_s},
                {col::Cost, u"120"_s}, {col::Volume, u"0,1"_s}, {col::ActualWeight, u"4"_s}, {col::TotalWeight, u"5"_s},
                {col::ProductType, u"10002"_s}, {col::MaterialCode, u"00010993"_s}, {33, u"555"_s},
                {col::Article, u"A1"_s}, {col::Picture, u"vozd.jpg"_s}});
        addRow({{col::Name, u"Вентилятор ВК-125"_s}, {col::Quantity, u"3"_s}, {col::Unit, u"шт."_s},
                {col::UnitPrice, u"2500"_s}, {col::DiscountedUnit, u"2500"_s}, {col::DiscountedTotal, u"7500"_s}, {col::Cost, u"5400"_s},
                {col::ProductType, u"20100"_s}, {col::MaterialCode, u"600000101"_s}, {col::Article, u"T20101"_s}});
    }
    int send()
    {
        return orders::WriteOrder(dbs, grid, {7, u"05.03.2026"_s, u"09:04:05"_s, u"Срочно\nдо пятницы"_s},
                                  data.data(u"zakaz"_s));
    }
    QStringList orderFiles() const { return QDir(data.data(u"zakaz"_s)).entryList(QDir::Files); }
};

TEST_F(OrderStore, SendingTwoLinesWritesEveryTable)
{
    twoLines();
    int walked = 0;
    const int id = orders::WriteOrder(dbs, grid, {7, u"05.03.2026"_s, u"09:04:05"_s, u"Срочно\nдо пятницы"_s},
                                      data.data(u"zakaz"_s), [&] { ++walked; });
    EXPECT_EQ(walked, 4);  // every row, the hidden ones included
    const QString file = u"FZLBXB%1.ini"_s.arg(id);
    EXPECT_EQ(rows(u"SELECT idClient, KodOp, DateTransf, TimeTrasf, Opisanie, idKartum FROM stZakaz"_s),
              QStringList{u"1|7|05.03.2026|09:04:05|Срочно\r\nдо пятницы\r\n|"_s + file});
    EXPECT_EQ(orderFiles(), QStringList{file});
    // The duct is a new product with the norms of its own materials (the rail under its analogue) and
    // of its seal row; the fan one without norms (its code is no material).
    EXPECT_EQ(rows(u"SELECT Articul, stName, PloshadFakt, VesObh, VesFakt, ObEmDet, TipIzdel, idEdIzm, ImageIzd FROM stProduct"
                   " ORDER BY Articul"_s),
              (QStringList{u"A1|Воздуховод 200 Оцинк. L=1250|0.8|2.5|2|0.05|1|шт.|vozd.jpg"_s,
                           u"T20101|Вентилятор ВК-125    |0|0|0|0|3|шт.|"_s}));
    EXPECT_EQ(rows(u"SELECT p.Articul, n.idMatRas, n.Norma FROM lkProdMatRas n JOIN stProduct p ON p.id = n.idProduct"
                   " ORDER BY n.idMatRas"_s),
              (QStringList{u"A1|1|0.8"_s, u"A1|3|1.5"_s, u"A1|4|1.5"_s}));
    EXPECT_EQ(rows(u"SELECT p.Articul, l.Kol, l.Stoimost, l.StoimNoSkid, l.Sebestoim FROM lkZakProd l"
                   " JOIN stProduct p ON p.id = l.idProduct WHERE l.idZakaz = ? ORDER BY p.Articul"_s, {id}),
              (QStringList{u"A1|2|95|102|60"_s, u"T20101|3|2500|2500|1800"_s}));
    for (const QString& table : {u"stOKZakProd"_s, u"stOtgrugProd"_s, u"stBron"_s}) {
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM %1 t JOIN lkZakProd l ON l.id = t.idZakProd WHERE t.Kol = 0"_s.arg(table)), 2)
            << table.toStdString();
    }
    EXPECT_EQ(rows(u"SELECT b.idMRas, b.Kol FROM BronMaterial b ORDER BY b.idMRas"_s),
              (QStringList{u"1|0"_s, u"3|0"_s, u"4|0"_s}));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stSklad s JOIN stProduct p ON p.id = s.idProduct"_s), 2);
    // The file is the estimate as sent.
    forms::StringGrid back(u"back"_s);
    back.setColCount(91);
    estimate::LoadTableFile(back, estimate::ReadTableFile(data.data(u"zakaz/"_s + file), 91));
    EXPECT_EQ(back.rowCount(), grid.rowCount());
    EXPECT_EQ(back.cell(col::Name, 3), u"Воздуховод"_s);
    EXPECT_EQ(back.rowHeight(1), 0);

    // A second send of the same estimate reuses both products: no product, norm or stock row more.
    const int second = send();
    EXPECT_NE(second, id);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stProduct"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM lkProdMatRas"_s), 3);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stSklad"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM lkZakProd WHERE idZakaz = ?"_s, {second}), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM BronMaterial"_s), 6);
    EXPECT_EQ(orderFiles().size(), 2);
}

// A large order's figures in exponent form, as their columns' four significant digits write them
// from 10 000 on, are sent as the numbers they are: per piece 10 m of rail and 10,5 m2 of sheet.
TEST_F(OrderStore, FiguresInExponentFormAreSentAsTheirNumbers)
{
    addRow({{col::Name, u"Воздуховод"_s}, {col::Size1, u"1000x1000"_s}, {col::Quantity, u"1000"_s}, {col::Unit, u"шт."_s},
            {col::Length, u"2500"_s}, {9, u"1E4"_s}, {col::AreaActual, u"1,05E4"_s}, {col::UnitPrice, u"10100"_s},
            {col::DiscountedUnit, u"10100"_s}, {col::Cost, u"6757867,50"_s}, {col::TotalWeight, u"60310,000"_s},
            {col::ProductType, u"10023"_s}, {col::MaterialCode, u"00010993"_s}, {33, u"555"_s}, {col::Article, u"B1"_s}});
    send();
    EXPECT_EQ(rows(u"SELECT PloshadFakt, VesObh FROM stProduct"_s), QStringList{u"10.5|60.31"_s});
    EXPECT_EQ(rows(u"SELECT idMatRas, Norma FROM lkProdMatRas ORDER BY idMatRas"_s), (QStringList{u"1|10.5"_s, u"3|10"_s}));
}

TEST_F(OrderStore, AFailingSendLeavesNothingBehind)
{
    // A quantity of 0 is refused before anything is written; a material code that is no number stops
    // the send after the fan's rows were written, and they go again with the order row and its file.
    struct Case {
        const char* what;
        int row;
        int column;
        QString text;
    };
    for (const Case& c : {Case{"quantity 0", 4, col::Quantity, u"0"_s}, Case{"bad code", 3, 33, u"55'; DROP"_s},
                          Case{"bad number", 3, col::AreaActual, u"1,2,3"_s}}) {
        grid.setRowCount(2);
        twoLines();
        grid.setCell(c.column, c.row, c.text);
        EXPECT_THROW(send(), util::Error) << c.what;
        for (const char* table : {"stZakaz", "stProduct", "lkZakProd", "stBron", "BronMaterial", "lkProdMatRas", "stSklad"}) {
            EXPECT_EQ(count(u"SELECT COUNT(*) FROM %1"_s.arg(QLatin1String(table))), 0) << c.what << " " << table;
        }
        EXPECT_TRUE(orderFiles().isEmpty()) << c.what;
    }
}

TEST_F(OrderStore, OperatorsAndTheirPasswords)
{
    // The order program keeps its operators' passwords as typed.
    sql(u"INSERT INTO stRabotniki (id, Familia, Name, Parol, idOtdel, DelRab) VALUES (11, 'Смирнова', 'Анна', 'Заказ 7', 3, ?)"_s,
        {false});
    QStringList names;
    for (const auto& o : orders::ReadOperators(dbs)) names << QString::number(o.id) + u' ' + o.name;
    // Department 3, not deleted; the shipped operator first.
    EXPECT_EQ(names, (QStringList{u"1 Оператор, Первый"_s, u"7 Петров, Иван"_s, u"8 Сидоров, Олег"_s, u"11 Смирнова, Анна"_s}));
    QSqlQuery shipped = dbs.exec(Base::ViDuvo, u"SELECT Parol FROM stRabotniki WHERE id = 1"_s);
    ASSERT_TRUE(shipped.next());
    const QString shippedHash = shipped.value(0).toString();
    EXPECT_TRUE(db::isPasswordHash(shippedHash));
    struct Case {
        int id;
        QString typed;
        bool sends;
    };
    const Case cases[] = {
        {1, u"zakaz"_s, true},       {1, u"Zakaz"_s, false},     {1, u"zakaz "_s, false},
        {1, shippedHash, false},     {7, u"Пароль1"_s, true},    {7, u"пароль1"_s, false},
        {7, QString(), false},       {11, u"Заказ 7"_s, true},   {11, u"заказ 7"_s, false},
        {11, u"Заказ"_s, false},     {11, u"Заказ 77"_s, false}, {11, QString(), false},
        {8, QString(), false},       {8, u" "_s, false},         {42, u"Пароль1"_s, false},
    };
    // An operator without a password can never send.
    for (const Case& c : cases) {
        EXPECT_EQ(orders::OperatorPasswordMatches(dbs, c.id, c.typed), c.sends) << c.id << ' ' << c.typed.toStdString();
    }
}

// Checking a hash takes a while, and another workstation's commit waits for every reader of the orders
// file to go: the password check has done with the file before it checks the hash.
TEST_F(OrderStore, APasswordCheckHoldsNoReadOfTheOrdersFileWhileItHashes)
{
    if (onServer()) GTEST_SKIP() << "a shared database file";
    int hashed = 0;
    g_whileHashing = [&] {
        ++hashed;
        constexpr std::chrono::milliseconds kNoWait{0};
        AnotherWorkstationWriting other(data.programFolder(), kNoWait, kNoWait);
    };
    const auto done = qScopeGuard([] { g_whileHashing = nullptr; });
    EXPECT_TRUE(orders::OperatorPasswordMatches(dbs, 7, u"Пароль1"_s));
    EXPECT_EQ(hashed, 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stClient WHERE stName = ?"_s, {u"Другой"_s}), 1);
}

TEST_F(OrderStore, DeletingAnOrderReturnsItsReservedMaterial)
{
    twoLines();
    const int keep = send();
    const int id = send();
    // Two of the duct's reservations hold material; one amount below zero returns nothing.
    sql(u"UPDATE BronMaterial SET Kol = 2.5 WHERE idMRas = 1 AND idZakProd IN (SELECT id FROM lkZakProd WHERE idZakaz = ?)"_s, {id});
    sql(u"UPDATE BronMaterial SET Kol = -1 WHERE idMRas = 3 AND idZakProd IN (SELECT id FROM lkZakProd WHERE idZakaz = ?)"_s, {id});
    sql(u"UPDATE stMatRas SET KolSkMat = 10 WHERE id IN (1, 3)"_s);
    std::vector<std::pair<int, int>> progress;
    orders::DeleteOrderCascade(dbs, id, [&](int max, int position) { progress.emplace_back(max, position); });
    EXPECT_EQ(progress.back(), std::make_pair(6, 6));
    EXPECT_EQ(rows(u"SELECT id, KolSkMat FROM stMatRas WHERE id IN (1, 3) ORDER BY id"_s), (QStringList{u"1|12.5"_s, u"3|10"_s}));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stZakaz WHERE id = ?"_s, {id}), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM lkZakProd WHERE idZakaz = ?"_s, {id}), 0);
    // Only the other order's rows stay; products, stock rows and the file stay too.
    for (const char* table : {"stOKZakProd", "stOtgrugProd", "stBron", "BronMaterial"}) {
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM %1 WHERE idZakProd NOT IN (SELECT id FROM lkZakProd WHERE idZakaz = ?)"_s.arg(
                            QLatin1String(table)),
                        {keep}),
                  0)
            << table;
    }
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM lkZakProd WHERE idZakaz = ?"_s, {keep}), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stProduct"_s), 2);
    EXPECT_EQ(orderFiles().size(), 2);
    // An order that is gone already changes nothing.
    EXPECT_THROW(orders::DeleteOrderCascade(dbs, id), util::Error);
}

TEST_F(OrderStore, TheUnprocessedOrdersAndTheirLines)
{
    twoLines();
    const int processed = send();
    const int id = send();
    sql(u"UPDATE stZakaz SET StatOform = ? WHERE id = ?"_s, {true, processed});
    sql(u"UPDATE stSklad SET kol = 10"_s);
    sql(u"UPDATE stBron SET Kol = 1"_s);
    forms::DataGrid list(u"list"_s);
    orders::OpenUnprocessedOrders(dbs, list);
    ASSERT_EQ(list.rowCount(), 1);
    ASSERT_EQ(list.fieldCount(), orders::OrdersListLayout.size() / 3);
    EXPECT_EQ(list.value(0, 5).toString(), u"Петров, Иван"_s);
    EXPECT_EQ(list.value(0, 7).toInt(), id);
    forms::DataGrid lines(u"lines"_s);
    orders::OpenOrderLines(dbs, lines, id);
    ASSERT_EQ(lines.fieldCount(), orders::OrderLinesLayout.size() / 3);
    ASSERT_EQ(lines.rowCount(), 2);
    // Line order: the fan was written first (the walk goes from the last row up).
    EXPECT_EQ(lines.value(0, 0).toString(), u"Вентилятор ВК-125    "_s);
    EXPECT_DOUBLE_EQ(lines.value(0, 1).toDouble(), 3);
    EXPECT_DOUBLE_EQ(lines.value(0, 4).toDouble(), 7500);
    // Stock 10 less one reserved in each of the two orders.
    EXPECT_DOUBLE_EQ(lines.value(0, 14).toDouble(), 8);
    // A line without its reservation row is not listed.
    sql(u"DELETE FROM stBron WHERE idZakProd = ?"_s, {lines.value(0, 11)});
    orders::OpenOrderLines(dbs, lines, id);
    EXPECT_EQ(lines.rowCount(), 1);
    EXPECT_EQ(orders::OrderFileOf(dbs, id), u"FZLBXB%1.ini"_s.arg(id));
}

TEST_F(OrderStore, NewProductNames)
{
    struct Case {
        QString size1, size2, material, code, length, name;
    };
    for (const Case& c : {Case{u"500"_s, u"300"_s, u"Оцинк."_s, u"1"_s, u"1250"_s, u"X (500)-(300) Оцинк. 0,5 L=1250"_s},
                          Case{u"(500"_s, u"300)"_s, u"Оцинк."_s, u"1"_s, QString(), u"X (500-300) Оцинк. 0,5 "_s},
                          Case{u"200"_s, QString(), u"Уголок"_s, u"323213691"_s, u"по месту"_s, u"X 200 Уголок по месту"_s}}) {
        QStringList cells(91);
        cells[col::Name] = u"X"_s;
        cells[col::Size1] = c.size1;
        cells[col::Size2] = c.size2;
        cells[col::Material] = c.material;
        cells[col::Thickness] = u"0,5"_s;
        cells[col::MaterialCode] = c.code;
        cells[col::Length] = c.length;
        EXPECT_EQ(orders::ProductName(cells), c.name);
    }
    EXPECT_EQ(orders::ProductKind(10023), 1);
    EXPECT_EQ(orders::ProductKind(10066), 3);
    EXPECT_EQ(orders::ProductKind(40400), 4);
    EXPECT_EQ(orders::ProductKind(0), 2);
}

TEST_F(OrderStore, TwoWorkstationsSendingAtOnce)
{
    twoLines();
    constexpr int kEach = 4;
    auto workstation = [&](std::vector<int>* ids) {
        db::Databases own(data.programFolder());
        for (int i = 0; i < kEach; ++i) {
            ids->push_back(orders::WriteOrder(own, grid, {7, u"05.03.2026"_s, u"09:04:05"_s, QString()},
                                              data.data(u"zakaz"_s)));
        }
    };
    std::vector<int> a, b;
    std::thread first(workstation, &a);
    std::thread second(workstation, &b);
    first.join();
    second.join();
    std::set<int> all(a.begin(), a.end());
    all.insert(b.begin(), b.end());
    EXPECT_EQ(all.size(), 2u * kEach);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stZakaz"_s), 2 * kEach);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM lkZakProd"_s), 4 * kEach);
    EXPECT_EQ(orderFiles().size(), static_cast<qsizetype>(2 * kEach));
}

// Another workstation holds the write lock of the orders database for a moment (on one SQLite file,
// through a connection of its own): a deletion waits for it rather than failing at once.
TEST_F(OrderStore, ADeletionWaitsWhileAnotherWorkstationWrites)
{
    twoLines();
    const int id = send();
    {
        AnotherWorkstationWriting other(data.programFolder(), std::chrono::milliseconds(300));
        EXPECT_NO_THROW(orders::DeleteOrderCascade(dbs, id));
    }
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stZakaz"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stClient WHERE stName = ?"_s, {u"Другой"_s}), 1);
}

// Another workstation's write that fails (its commit, or its start, meeting this connection's lock with
// no time to wait) fails the test with the database's reason; the test program goes on.
TEST_F(OrderStore, AnotherWorkstationsFailedWriteFailsTheTestWithItsReason)
{
    if (onServer()) GTEST_SKIP() << "a shared database file";
    constexpr std::chrono::milliseconds kNoWait{0};
    const char* const kLocked = "Ошибка базы данных ViDuvo: database is locked";
    {
        SCOPED_TRACE("a read of this connection keeps the commit out");
        QSqlQuery read = dbs.exec(Base::ViDuvo, u"SELECT id FROM stRabotniki"_s);
        ASSERT_TRUE(read.next());
        EXPECT_NONFATAL_FAILURE(AnotherWorkstationWriting(data.programFolder(), kNoWait, kNoWait), kLocked);
    }
    {
        SCOPED_TRACE("a transaction of this connection keeps the start out");
        db::Transaction mine(dbs, Base::ViDuvo);
        EXPECT_NONFATAL_FAILURE(AnotherWorkstationWriting(data.programFolder(), kNoWait, kNoWait), kLocked);
    }
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stClient WHERE stName = ?"_s, {u"Другой"_s}), 0);
}

// A control character in a text sent (a NUL a server refuses and SQLite would keep) is dropped
// before anything is written, alike on either engine; tabs and line breaks stay.
TEST_F(OrderStore, ControlCharactersAreDroppedFromTheTextsSent)
{
    twoLines();
    const int line = grid.rowCount() - 3;  // the duct
    grid.setCell(col::Name, line, u"До\0После\u0001"_s);
    grid.setCell(col::Unit, line, u"шт.\u007F"_s);
    // A second size of control characters only is no second size in the product's name.
    grid.setCell(col::Size2, line, u"\u0001"_s);
    orders::WriteOrder(dbs, grid, {7, u"05.03.2026"_s, u"09:04:05"_s, u"Срочно\u001B\tдо пятницы"_s}, data.data(u"zakaz"_s));
    EXPECT_EQ(rows(u"SELECT stName, length(stName), idEdIzm FROM stProduct WHERE Articul = 'A1'"_s),
              QStringList{u"ДоПосле 200 Оцинк. L=1250|25|шт."_s});
    EXPECT_EQ(rows(u"SELECT Opisanie FROM stZakaz"_s), QStringList{u"Срочно\tдо пятницы\r\n"_s});
    // A note of control characters only is stored as no note, as an empty one is.
    orders::WriteOrder(dbs, grid, {7, u"05.03.2026"_s, u"09:04:06"_s, u"\u0001\u001B"_s}, data.data(u"zakaz"_s));
    EXPECT_EQ(rows(u"SELECT Opisanie FROM stZakaz WHERE TimeTrasf = '09:04:06'"_s), QStringList{QString()});
}

// A text longer than its column is refused before anything is written, naming the field and its
// size, on either engine; a known product's texts are not written and so not checked.
TEST_F(OrderStore, ATextTooLongForItsColumnIsRefused)
{
    twoLines();
    const int line = grid.rowCount() - 3;  // the duct
    grid.setCell(col::Name, line, QString(300, u'В'));
    const QString message = errorOf([&] { send(); });
    EXPECT_NE(message.indexOf(u"«Наименование изделия»"_s), -1) << message.toStdString();
    EXPECT_NE(message.indexOf(u"255"_s), -1) << message.toStdString();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stZakaz"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM stProduct"_s), 0);
    EXPECT_TRUE(orderFiles().isEmpty());
    const QString note = errorOf([&] {
        orders::WriteOrder(dbs, grid, {7, u"05.03.2026"_s, u"09:04:05"_s, QString(300, u'x')}, data.data(u"zakaz"_s));
    });
    EXPECT_NE(note.indexOf(u"«Примечание»"_s), -1) << note.toStdString();
    // The orders file knows a product by its article and name together.
    grid.setCell(col::Name, line, u"Воздуховод"_s);
    grid.setCell(col::Picture, line, QString(300, u'В'));
    sql(u"INSERT INTO stProduct (Articul, stName) VALUES ('A1', 'Воздуховод')"_s);
    EXPECT_NE(errorOf([&] { send(); }).indexOf(u"«Рисунок»"_s), -1);
    sql(u"INSERT INTO stProduct (Articul, stName) VALUES ('A1', ?)"_s, {orders::ProductName(grid.rowCells(line))});
    EXPECT_NO_THROW(send());
}

}  // namespace
