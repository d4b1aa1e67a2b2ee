#include "db/price_book.h"
#include "db/pricing.h"
#include "test_support/error_text.h"
#include "test_support/temp_data_folder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using db::Base;

namespace {

class Pricing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Product 53: galvanised ranges 100..250 -> 1.1 and 251..500 -> 1.2 and an overlapping range
        // 200..300 -> 1.9 added later. Product 54: a range typed backwards (500..250).
        add(u"KofAllIzd"_s, 53, 100, 250, 1.1);
        add(u"KofAllIzd"_s, 53, 251, 500, 1.2);
        add(u"KofAllIzd"_s, 53, 200, 300, 1.9);
        add(u"KofAllIzd"_s, 54, 500, 250, 7.0);
        // Product 55: a missing lower bound; product 57: an upper bound SQLite keeps as text.
        dbs.exec(Base::KofBase, u"INSERT INTO KofAllIzd (idIzd, RazmOt, RazmDo, KofStoim) VALUES (?, ?, ?, ?)"_s,
                 {55, QVariant(), 500, 2.0});
        if (!onServer()) {
            dbs.exec(Base::KofBase, u"INSERT INTO KofAllIzd (idIzd, RazmOt, RazmDo, KofStoim) VALUES (?, ?, ?, ?)"_s,
                     {57, 100, u"много"_s, 3.0});
        }
        add(u"KofAllIzdNerg"_s, 53, 100, 250, 1.3);
        add(u"KofAllIzdStal"_s, 53, 100, 250, 1.4);
        // Category 30: 100 roubles, coefficient 1.5 up to 500 mm. Categories 31 and 32 make the
        // exact halves 2.5 and 3.5 (rate x coefficient 0.5).
        labour(30, 100, 0, 500, 1.5);
        labour(31, 5, 0, 500, 0.5);
        labour(32, 7, 0, 500, 0.5);
        dbs.exec(Base::KofBase, u"INSERT INTO KategFot (id, NaimFot, StoimFotM2) VALUES (?, ?, ?)"_s, {33, u"без диапазонов"_s, 100});
        dbs.exec(Base::KofBase, u"UPDATE TabZapretIzdel SET Zapret = ? WHERE id = ?"_s, {true, 9});
        dbs.exec(Base::KofBase, u"DELETE FROM TabZapretIzdel WHERE id = ?"_s, {12});
    }

    void add(const QString& table, int id, int from, int to, double k)
    {
        dbs.exec(Base::KofBase, u"INSERT INTO %1 (idIzd, RazmOt, RazmDo, KofStoim) VALUES (?, ?, ?, ?)"_s.arg(table),
                 {id, from, to, k});
    }

    void labour(int category, int rate, int from, int to, double k)
    {
        dbs.exec(Base::KofBase, u"INSERT INTO KategFot (id, NaimFot, StoimFotM2) VALUES (?, ?, ?)"_s,
                 {category, u"проба"_s, rate});
        dbs.exec(Base::KofBase, u"INSERT INTO KofFotKateg (id, RazmOt, RazmDo, KofFot) VALUES (?, ?, ?, ?)"_s,
                 {category, from, to, k});
    }

    // The same lookup answered by the price book.
    double bookCoefficient(double (*lookup)(db::Databases&, const QString&, double), const QString& id, double size)
    {
        using enum db::PriceBook::Coefficients;
        const auto table = lookup == db::StainlessPriceCoefficient ? Stainless
                           : lookup == db::SteelPriceCoefficient   ? Steel
                                                                   : Galvanised;
        return dbs.priceBook().priceCoefficient(table, id, size);
    }

    TempDataFolder data;
    db::Databases dbs{data.programFolder()};
};

TEST_F(Pricing, ProductBan)
{
    EXPECT_FALSE(db::IsProductBanned(dbs, u"53"_s));   // a row that allows it
    EXPECT_TRUE(db::IsProductBanned(dbs, u"9"_s));     // a row that bans it
    EXPECT_TRUE(db::IsProductBanned(dbs, u"12"_s));    // no row at all: banned
    EXPECT_TRUE(db::IsProductBanned(dbs, u"999"_s));
    for (const char* id : {"53", "9", "12", "999"}) {
        EXPECT_EQ(dbs.priceBook().isProductBanned(QString::fromLatin1(id)), db::IsProductBanned(dbs, QString::fromLatin1(id))) << id;
    }
    EXPECT_EQ(errorOf([&] { dbs.priceBook().isProductBanned(u"xxx"_s); }),
              u"Ошибка базы данных KofBase: код \"xxx\" не является числом"_s);
    EXPECT_EQ(errorOf([&] { db::IsProductBanned(dbs, u"xxx"_s); }),
              u"Ошибка базы данных KofBase: код \"xxx\" не является числом"_s);
}

TEST_F(Pricing, PriceCoefficients)
{
    struct Case {
        const char* what;
        double (*lookup)(db::Databases&, const QString&, double);
        const char* id;
        double size;
        double expected;
    };
    const std::vector<Case> cases = {
        {"a missing bound holds no size", db::PriceCoefficient, "55", 300, 1.0},
        {"lower bound included", db::PriceCoefficient, "53", 100, 1.1},
        {"upper bound included", db::PriceCoefficient, "53", 250, 1.1},
        {"next range from its lower bound", db::PriceCoefficient, "53", 251, 1.2},
        {"overlap: the range added first wins", db::PriceCoefficient, "53", 220, 1.1},
        {"overlap with the next range: the range added first wins", db::PriceCoefficient, "53", 280, 1.2},
        {"a range typed backwards never matches", db::PriceCoefficient, "54", 300, 1.0},
        {"below every range", db::PriceCoefficient, "53", 99, 1.0},
        {"a product without ranges", db::PriceCoefficient, "56", 200, 1.0},
        {"fraction inside a range", db::PriceCoefficient, "53", 260.5, 1.2},
        {"fraction between whole bounds: only the overlapping range holds it", db::PriceCoefficient, "53", 250.5, 1.9},
        {"fraction just past the last bound", db::PriceCoefficient, "53", 500.5, 1.0},
        {"fraction just under the first bound", db::PriceCoefficient, "53", 99.9, 1.0},
        {"size beyond 15 digits reads as its 15-digit form", db::PriceCoefficient, "53", 250.00000000000003, 1.1},
        {"stainless table", db::StainlessPriceCoefficient, "53", 250, 1.3},
        {"stainless past its range", db::StainlessPriceCoefficient, "53", 251, 1.0},
        {"black-steel table", db::SteelPriceCoefficient, "53", 100, 1.4},
        {"black steel, another product", db::SteelPriceCoefficient, "109", 100, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.lookup(dbs, QString::fromLatin1(c.id), c.size), c.expected) << c.what;
        EXPECT_DOUBLE_EQ(bookCoefficient(c.lookup, QString::fromLatin1(c.id), c.size), c.expected) << c.what;
    }
    if (!onServer()) {
        // A text bound sorts above every number, in the database and in the book alike.
        EXPECT_DOUBLE_EQ(db::PriceCoefficient(dbs, u"57"_s, 5000), 3.0);
        EXPECT_DOUBLE_EQ(bookCoefficient(db::PriceCoefficient, u"57"_s, 5000), 3.0);
        EXPECT_DOUBLE_EQ(bookCoefficient(db::PriceCoefficient, u"57"_s, 99), 1.0);
    }
}

TEST_F(Pricing, LabourCost)
{
    struct Case {
        const char* what;
        const char* category;
        double size, factor1, factor2;
        int cost;
        double exact;
    };
    const std::vector<Case> cases = {
        {"rate x coefficient x factors", "30", 250, 2, 0.5, 150, 150},
        {"lower bound included", "30", 0, 1, 1, 150, 150},
        {"upper bound included", "30", 500, 1, 1, 150, 150},
        {"fractional size inside the range", "30", 499.5, 1, 1, 150, 150},
        {"size past every range", "30", 500.5, 1, 1, 0, 0},
        {"a category without ranges", "33", 250, 1, 1, 0, 0},
        {"a missing category", "99", 250, 1, 1, 0, 0},
        {"2.5 rounds to the even 2", "31", 250, 1, 1, 2, 2.5},
        {"3.5 rounds to the even 4", "32", 250, 1, 1, 4, 3.5},
        {"fractions of a rouble", "30", 250, 0.0123, 1, 2, 1.845},
    };
    for (const Case& c : cases) {
        const QString category = QString::fromLatin1(c.category);
        EXPECT_EQ(db::LabourCost(dbs, category, c.size, c.factor1, c.factor2), c.cost) << c.what;
        EXPECT_DOUBLE_EQ(db::LabourCostExact(dbs, category, c.size, c.factor1, c.factor2), c.exact) << c.what;
        EXPECT_EQ(dbs.priceBook().labourCost(category, c.size, c.factor1, c.factor2), c.cost) << c.what;
        EXPECT_DOUBLE_EQ(dbs.priceBook().labourCostExact(category, c.size, c.factor1, c.factor2), c.exact) << c.what;
    }
    // A labour no whole number of the calculations can hold is refused, never narrowed to another figure.
    for (const double amount : {2e7, 3e8}) {
        EXPECT_EQ(errorOf([&] { dbs.priceBook().labourCost(u"30"_s, 250, amount, 1); }), u"Число слишком велико для расчета."_s) << amount;
        EXPECT_EQ(errorOf([&] { db::LabourCost(dbs, u"30"_s, 250, amount, 1); }), u"Число слишком велико для расчета."_s) << amount;
    }
}

// A database error is never priced as a coefficient of 1 or a labour of 0: it ends the command.
TEST_F(Pricing, DatabaseErrorsReachTheCommandNamingTheDatabase)
{
    EXPECT_DOUBLE_EQ(db::PriceCoefficient(dbs, u"53"_s, 100), 1.1);  // prepared and kept
    dbs.exec(Base::KofBase, u"DROP TABLE KofAllIzd"_s);
    dbs.exec(Base::KofBase, u"DROP TABLE KofFotKateg"_s);
    EXPECT_TRUE(errorOf([&] { db::PriceCoefficient(dbs, u"53"_s, 100); }).startsWith(u"Ошибка базы данных KofBase: "_s));
    EXPECT_TRUE(errorOf([&] { db::LabourCost(dbs, u"30"_s, 100, 1, 1); }).startsWith(u"Ошибка базы данных KofBase: "_s));
    EXPECT_EQ(errorOf([&] { db::SteelPriceCoefficient(dbs, u"5 3"_s, 100); }),
              u"Ошибка базы данных KofBase: код \"5 3\" не является числом"_s);
    // The other lookups still work.
    EXPECT_DOUBLE_EQ(db::StainlessPriceCoefficient(dbs, u"53"_s, 100), 1.3);
}

// The book reads its tables once and answers from memory until KofBase changes: this program's
// own writes count at once, another connection's from the next command on.
TEST_F(Pricing, PriceBookIsRenewedWhenKofBaseChanges)
{
    using enum db::PriceBook::Coefficients;
    db::PriceBook& book = dbs.priceBook();
    EXPECT_DOUBLE_EQ(book.priceCoefficient(Galvanised, u"53"_s, 100), 1.1);
    EXPECT_EQ(book.labourCost(u"30"_s, 250, 1, 1), 150);
    EXPECT_FALSE(book.isProductBanned(u"53"_s));
    const auto statements = dbs.statementsRun();
    book.recheck();
    EXPECT_DOUBLE_EQ(book.priceCoefficient(Stainless, u"53"_s, 100), 1.3);
    EXPECT_DOUBLE_EQ(book.priceCoefficient(Galvanised, u"53"_s, 300), 1.2);
    EXPECT_EQ(book.labourCost(u"31"_s, 250, 1, 1), 2);
    EXPECT_LE(dbs.statementsRun() - statements, 2u) << "a command's lookups run from memory";

    // Written through this program (the administration tabs): priced from the next lookup on.
    dbs.exec(Base::KofBase, u"UPDATE KofAllIzd SET KofStoim = ? WHERE idIzd = ? AND RazmOt = ?"_s, {1.15, 53, 100});
    dbs.exec(Base::KofBase, u"UPDATE TabZapretIzdel SET Zapret = ? WHERE id = ?"_s, {true, 53});
    EXPECT_DOUBLE_EQ(book.priceCoefficient(Galvanised, u"53"_s, 100), 1.15);
    EXPECT_TRUE(book.isProductBanned(u"53"_s));
    EXPECT_EQ(book.labourCost(u"30"_s, 250, 1, 1), 150);
    EXPECT_DOUBLE_EQ(book.priceCoefficient(Stainless, u"53"_s, 100), 1.3);

    // Written by another program or workstation: priced from the next command on; a write to another
    // database (an order sent) leaves the book as it was.
    db::Databases other{data.programFolder()};
    other.exec(Base::ViDuvo, u"INSERT INTO stClient (id, stName) VALUES (?, ?)"_s, {9001, u"проба"_s});
    book.recheck();
    const auto beforeOrder = dbs.statementsRun();
    EXPECT_EQ(book.labourCost(u"30"_s, 250, 1, 1), 150);
    EXPECT_DOUBLE_EQ(book.priceCoefficient(Galvanised, u"53"_s, 100), 1.15);
    EXPECT_LE(dbs.statementsRun() - beforeOrder, dbs.settings().embedded() ? 0u : 1u)
        << "SQLite's file tells its commits without a statement";
    other.exec(Base::KofBase, u"UPDATE KofFotKateg SET KofFot = ? WHERE id = ?"_s, {2.0, 30});
    other.exec(Base::KofBase, u"DELETE FROM KofAllIzdNerg WHERE idIzd = ?"_s, {53});
    book.recheck();
    EXPECT_EQ(book.labourCost(u"30"_s, 250, 1, 1), 200);
    EXPECT_DOUBLE_EQ(book.priceCoefficient(Stainless, u"53"_s, 100), 1.0);

    // A held batch (a price list) prices from one reading; the change comes in when it ends.
    book.hold(true);
    EXPECT_EQ(book.labourCost(u"30"_s, 250, 1, 1), 200);
    other.exec(Base::KofBase, u"UPDATE KofFotKateg SET KofFot = ? WHERE id = ?"_s, {3.0, 30});
    book.recheck();
    EXPECT_EQ(book.labourCost(u"30"_s, 250, 1, 1), 200);
    book.hold(false);
    EXPECT_EQ(book.labourCost(u"30"_s, 250, 1, 1), 300);

    // A table gone: the lookup fails naming KofBase, and again at the next one.
    other.exec(Base::KofBase, u"DROP TABLE KofAllIzdStal"_s);
    book.recheck();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(errorOf([&] { book.priceCoefficient(Steel, u"53"_s, 100); }).startsWith(u"Ошибка базы данных KofBase: "_s));
    }
    EXPECT_DOUBLE_EQ(book.priceCoefficient(Galvanised, u"53"_s, 100), 1.15);
}

// In WAL mode a commit leaves the file's header as it was: another program's change is still seen.
TEST_F(Pricing, PriceBookSeesOtherProgramsInWalMode)
{
    if (!dbs.settings().embedded()) GTEST_SKIP() << "a file mode of SQLite";
    db::PriceBook& book = dbs.priceBook();
    dbs.exec(Base::KofBase, u"PRAGMA journal_mode=WAL"_s);
    EXPECT_EQ(book.labourCost(u"30"_s, 250, 1, 1), 150);
    db::Databases other{data.programFolder()};
    other.exec(Base::KofBase, u"UPDATE KofFotKateg SET KofFot = ? WHERE id = ?"_s, {2.0, 30});
    book.recheck();
    EXPECT_EQ(book.labourCost(u"30"_s, 250, 1, 1), 200);
}

}  // namespace
