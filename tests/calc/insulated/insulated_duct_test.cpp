#include "calc/insulated/insulated_fixture.h"

#include <cmath>

using namespace Qt::StringLiterals;
namespace col = estimate::col;

class InsulatedDuct : public InsulatedTest {
public:
    void SetUp() override
    {
        InsulatedTest::SetUp();
        kofSql(u"INSERT INTO KofAllIzd (idIzd, RazmOt, RazmDo, KofStoim) VALUES (60, 0, 10000, 2)"_s);
    }
    void price(const char* dIn, const char* dOut, int inner = 1, const char* length = "3000", int end1 = 8, int end2 = 8,
               const char* quantity = "1")
    {
        set({{insulated::sEdit62, dIn}, {insulated::sEdit63, dOut}, {insulated::sEdit66, length}, {insulated::sEdit64, quantity}});
        choose(insulated::sComboBox68, inner);
        choose(insulated::sComboBox105, end1);
        choose(insulated::sComboBox106, end2);
        press(insulated::sButton8);
    }
};

TEST_F(InsulatedDuct, WorkedGroup)
{
    // Dв 100 in Dн 200, 3 m: shells 0,942 and 1,884 m2. Knauf twice: the mean 1,413 m2 at 200 = 283 (cost
    // 80 a m2), the outer area 1,884 at 200 = 377; eight sets at 10 (cost 6). Labour: 0,942 x 150 x 1,5
    // = 212 for the stainless inner shell, 1,884 x 150 = 283 for the outer one.
    press(insulated::sButton8);
    ASSERT_EQ(messages(), "");
    const std::vector<int> rows = group();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(column(col::ProductType), "10002; 10002; 99999; 99999; 99999; 99995");
    EXPECT_EQ(column(col::Thickness), "0,5; 0,5; 50; 50; ; 0,5\\0,5");
    EXPECT_EQ(cell(col::Name, rows[0]), u"Воздуховод прямошовный зв./-"_s);  // the inner shell's one star
    EXPECT_EQ(cell(col::Name, rows[1]), u"Воздуховод прямошовный -/-"_s);
    EXPECT_EQ(cell(col::UnitPrice, rows[1]), u"804"_s);  // 1,884 x 400 + 50
    EXPECT_EQ(columns1to32(grid(), rows[2]),
              "Утеплитель|Ф200||Knauf|50|1|шт.|||||1,413|1,413|1,884|283|283||283|283|||113,04||200,28|2,50|||||1111|99999|11100111");
    EXPECT_EQ(columns1to32(grid(), rows[3]),
              "Утеплитель|Ф200||Knauf|50|1|шт.|||||1,884|1,884|1,884|377|377||377|377|||150,72||200,11|2,50|||||1111|99999|11100111");
    EXPECT_EQ(columns1to32(grid(), rows[4]),
              "Крепежи|Ф8||Нерж.||8|шт.||||||||10|80||10|80|||48,00|||1,67|||||1112|99999|22222222");

    const int r = rows[5];
    EXPECT_EQ(cell(col::Name, r), u"Воздух. утепл. -/-"_s);
    EXPECT_EQ(cell(col::Size1, r), u"Ф100"_s);
    EXPECT_EQ(cell(col::Size2, r), u"Ф200"_s);
    EXPECT_EQ(cell(col::Material, r), u"нер./оц."_s);
    EXPECT_EQ(cell(col::Length, r), u"3000"_s);
    EXPECT_EQ(cell(col::AreaOne, r), u"2,826"_s);
    EXPECT_EQ(cell(col::AreaTotal, r), u"2,826"_s);
    EXPECT_EQ(cell(col::AreaActual, r), u"2,826"_s);
    // The accessory rows' totals and the assembly, times the coefficient 2; no labour in the price.
    const double unit = std::nearbyint((hiddenSum(col::TotalPrice) + 300) * 2);
    EXPECT_EQ(cell(col::UnitPrice, r), QString::number(unit));
    EXPECT_EQ(cell(col::Labour, r), u"495"_s);
    EXPECT_EQ(cell(col::Cost, r).toStdString(), util::genText(hiddenSum(col::Cost)).toStdString());
    EXPECT_EQ(cell(col::Volume, r), cell(col::Volume, rows[1]));
    EXPECT_EQ(cell(col::MaterialClass, r), u"9995"_s);
    EXPECT_EQ(cell(col::MaterialCode, r), u"99999999"_s);
    EXPECT_EQ(cell(col::Picture, r), u"vozutepl.jpg"_s);
    EXPECT_EQ(filled(grid(), r, 55, 83),
              "55=100 56=200 57=3 58=1 59=1 60=0 61=8 62=8 64=0 65=1 66=0 67=1 68=0 70=" + cell(70, r).toStdString() + " 73=1 74=3000");
    EXPECT_TRUE(cell(col::Article, r).startsWith(u"99995S"_s));

    // Labour in the price and the cost: per piece in the price (the shells' rows then carry their own
    // too), times the quantity in the cost.
    tick(set::sCheckBox7);
    tick(set::sCheckBox51);
    press(insulated::sButton8);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), QString::number(std::nearbyint((hiddenSum(col::TotalPrice) + 300) * 2) + 495));
    EXPECT_EQ(cell(col::Cost, lastRow()).toStdString(), util::genText(hiddenSum(col::Cost) + 495).toStdString());
}

TEST_F(InsulatedDuct, Limits)
{
    struct Case {
        const char* dIn;
        const char* dOut;
        int inner;
        const char* length;
        const char* message;
    };
    const Case cases[] = {
        {"300", "379", 0, "3000", "Минимальный наружный диаметр воздуховода из данного материала 380 мм."},
        {"300", "380", 0, "3000", ""},
        {"300", "444", 1, "3000", "Минимальный наружный диаметр воздуховода из данного материала 445 мм."},
        {"300", "445", 1, "3000", ""},
        {"396", "555", 1, "3000", "Минимальный наружный диаметр воздуховода из данного материала 556 мм."},
        {"396", "496", 0, "3000", ""},
        {"801", "1000", 1, "3000", "Максимальный внутренний диаметр из данного материала 800 мм."},
        {"298", "500", 9, "3000", "Максимальный внутренний диаметр из данного материала 297 мм."},
        {"99", "200", 0, "3000", "Минимальный внутренний диаметр из данного материала 100 мм."},
        {"119", "300", 2, "3000", "Минимальный внутренний диаметр из данного материала 120 мм."},
        {"249", "500", 8, "3000", "Минимальный внутренний диаметр из данного материала 250 мм."},
        {"2900", "3001", 0, "3000", "Максимальный наружный диаметр воздуховода 3000 мм."},
        {"100", "200", 1, "200", ""},
        {"100", "200", 1, "4000", ""},
        {"100", "200", 1, "199,5", "Минимальная длина наружного воздуховода 200 мм."},
        {"100", "200", 1, "4000,5", "Максимальная длина наружного воздуховода 4000 мм."},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        const int rowsBefore = grid().rowCount();
        price(c.dIn, c.dOut, c.inner, c.length);
        EXPECT_EQ(messages(), info(c.message)) << c.dIn << " " << c.dOut;
        EXPECT_EQ(grid().rowCount(), rowsBefore + (*c.message ? 0 : 6)) << c.dIn;
    }
    // A galvanised inner shell of 0,8 mm by hand needs 115 mm; by the standard 0,5 mm 100 will do.
    ui.clearMessages();
    choose(insulated::sComboBox68, 0);
    tick(insulated::sCheckBox110);
    choose(insulated::sComboBox70, 7);
    EXPECT_TRUE(insulated::sComboBox70.in(w()).enabled());
    price("110", "200", 0);
    EXPECT_EQ(messages(), info("Минимальный внутренний диаметр из данного материала 115 мм."));
    ui.clearMessages();
    tick(insulated::sCheckBox110, false);
    price("110", "200", 0);
    EXPECT_EQ(messages(), "");
    // The flanges on the outer diameter, connection 1 first.
    ui.clearMessages();
    price("100", "850", 0, "3000", 8, 9);
    EXPECT_EQ(messages(), info("Максимальный диаметр Фланца 2 из выбранного материала 800 мм.\\n"
                               "1) Выберите Флан.(по умолчанию) (Рекомендуется).\\n2) Выберите другой материал Фланца."));
    ui.clearMessages();
    price("2000", "3001", 0, "3000", 19, 9);
    EXPECT_EQ(messages(), info("Максимальный наружный диаметр воздуховода 3000 мм."));
    // With the limits off every size passes, and the switch stays as the user set it.
    ui.clearMessages();
    menu(set::N12, true);
    price("300", "310", 0, "5000");
    EXPECT_EQ(messages(), "");
    EXPECT_TRUE(set::N12.in(w()).checked());
}

TEST_F(InsulatedDuct, InnerShellMaterialAndManualWalls)
{
    // "Нерж.(Авто.)" is priced as "Нерж. 0,5 мм" below 298 mm, "Нерж. 0,8 мм" from there.
    price("297", "500");
    EXPECT_EQ(cell(col::Thickness, group()[0]), u"0,5"_s);
    price("298", "500");
    EXPECT_EQ(cell(col::Thickness, group()[0]), u"0,8"_s);
    // A manual wall reaches the galvanised shells; the run unticks the boxes again.
    choose(insulated::sComboBox68, 0);
    tick(insulated::sCheckBox110);
    choose(insulated::sComboBox70, 4);
    tick(insulated::sCheckBox111);
    choose(insulated::sComboBox71, 6);
    price("200", "300", 0);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(column(col::Thickness), "0,7; 1; 50; 50; ; 0,7\\1");
    EXPECT_FALSE(insulated::sCheckBox110.in(w()).checked());
    EXPECT_FALSE(insulated::sComboBox71.in(w()).enabled());
    // A stainless material refuses the box and unticks it.
    tick(insulated::sCheckBox110);
    choose(insulated::sComboBox68, 1);
    EXPECT_FALSE(insulated::sCheckBox110.in(w()).checked());
    tick(insulated::sCheckBox110);
    EXPECT_FALSE(insulated::sCheckBox110.in(w()).checked());
    EXPECT_FALSE(insulated::sComboBox70.in(w()).enabled());
}

TEST_F(InsulatedDuct, ConnectionsInsulationAndQuantity)
{
    // A star on end 1 goes to the outer shell; the 1 mm galvanised flange of end 2 is a flange row.
    price("100", "200", 1, "3000", 0, 9);
    ASSERT_EQ(messages(), "");
    EXPECT_EQ(column(col::ProductType), "10002; 10002; 99999; 99999; 99999; 10036; 99995");
    EXPECT_EQ(cell(col::Name, group()[1]), u"Воздуховод прямошовный зв./-"_s);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Воздух. утепл. зв./ф(о1)"_s);
    EXPECT_EQ(cell(col::Size1, group()[5]), u"Ф200"_s);
    // Angle flanges on both ends: their metres in column 51 and the sum in column 11.
    price("100", "200", 1, "3000", 19, 19);
    const std::vector<int> rows = group();
    ASSERT_EQ(rows.size(), 8u);
    const double metres = cell(51, rows[5]).replace(u',', u'.').toDouble() + cell(51, rows[6]).replace(u',', u'.').toDouble();
    EXPECT_EQ(cell(51, lastRow()), util::fixedText(metres, 4, 2));
    EXPECT_EQ(cell(col::FlangeAngleMetres, lastRow()), util::fixedText(metres, 4, 2));
    EXPECT_EQ(cell(col::Name, lastRow()), u"Воздух. утепл. ф(у25)/ф(у25)"_s);

    // Батиз: the first row is Батиз over the inner shell's size, the second Knauf over the outer one.
    choose(insulated::sComboBox171, 0);
    price("100", "200", 1, "3000", 8, 8, "3");
    ASSERT_EQ(messages(), "");
    const std::vector<int> r3 = group();
    EXPECT_EQ(cell(col::Material, r3[2]), u"Батиз"_s);
    EXPECT_EQ(cell(col::Size1, r3[2]), u"Ф100"_s);
    EXPECT_EQ(cell(col::MaterialCode, r3[2]), u"11111111"_s);
    EXPECT_EQ(cell(col::AreaTotal, r3[2]), u"4,239"_s);  // 1,413 x 3
    EXPECT_EQ(cell(col::UnitPrice, r3[2]), u"141"_s);     // 1,413 x 100
    EXPECT_EQ(cell(col::Cost, r3[2]), u"211,95"_s);       // 4,239 x 50
    EXPECT_EQ(cell(col::Material, r3[3]), u"Knauf"_s);
    EXPECT_EQ(cell(col::Size1, r3[3]), u"Ф200"_s);
    EXPECT_EQ(cell(col::Quantity, r3[4]), u"24"_s);
    EXPECT_EQ(cell(col::AreaOne, lastRow()), u"2,826"_s);
    EXPECT_EQ(cell(col::AreaTotal, lastRow()), u"8,478"_s);
    EXPECT_EQ(cell(73, lastRow()), u"0"_s);

    // Retail prices apply in the accessory rows (Knauf 377 x 1,5 = 565,5, to the even 566), not again
    // on the main row; a discount reduces every row.
    choose(insulated::sComboBox171, 1);
    menu(set::N15, true);
    set(insulated::sEdit65, u"10"_s);
    price("100", "200");
    const std::vector<int> r4 = group();
    EXPECT_EQ(cell(col::UnitPrice, r4[3]), u"566"_s);
    EXPECT_EQ(cell(col::DiscountedUnit, r4[3]), u"509,40"_s);
    EXPECT_EQ(cell(col::UnitPrice, r4[4]), u"15"_s);
    const double unit = std::nearbyint((hiddenSum(col::TotalPrice) + 300) * 2);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), QString::number(unit));
    EXPECT_EQ(cell(col::DiscountedUnit, lastRow()), util::fixedText(unit - unit * 10 / 100, 8, 2));
}

TEST_F(InsulatedDuct, AnErrorInAShellLeavesEverythingAsItWas)
{
    // The duct's shell reads the area factor: a broken one stops the run with its message, no row of
    // the group stays, the flag is 0 again and the switch as the user had it.
    press(insulated::sButton8);
    const int rows = grid().rowCount();
    set(set::sEdit50, u"x"_s);
    for (bool limitsOff : {false, true}) {
        ui.clearMessages();
        menu(set::N12, limitsOff);
        press(insulated::sButton8);
        EXPECT_NE(messages(), "");
        EXPECT_EQ(grid().rowCount(), rows);
        EXPECT_EQ(w().control(u"TolUVoz"_s).tag(), 0);
        EXPECT_EQ(set::N12.in(w()).checked(), limitsOff);
    }
    // In edit mode the old group stays.
    menu(set::N12, false);
    menu(set::N41, true);
    selectRow(lastRow());
    const QString article = cell(col::Article, lastRow());
    press(insulated::sButton8);
    EXPECT_EQ(grid().rowCount(), rows);
    EXPECT_EQ(cell(col::Article, lastRow()), article);
}
