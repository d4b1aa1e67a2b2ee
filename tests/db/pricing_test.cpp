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

    TempDataFolder data;
    db::Databases dbs{data.programFolder()};
};

TEST_F(Pricing, ProductBan)
{
    EXPECT_FALSE(db::IsProductBanned(dbs, u"53"_s));   // a row that allows it
    EXPECT_TRUE(db::IsProductBanned(dbs, u"9"_s));     // a row that bans it
    EXPECT_TRUE(db::IsProductBanned(dbs, u"12"_s));    // no row at all: banned
    EXPECT_TRUE(db::IsProductBanned(dbs, u"999"_s));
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

}  // namespace
