#include "calc/flanges/flange_fixture.h"

namespace col = estimate::col;

namespace {
constexpr const char* kUnpricedSize = "Для таких размеров изделия нет материала или толщины металла. Проверьте размеры.";
}

class RoundFlange : public CalcTest {
public:
    void price(const char* diameter, const char* quantity = "1")
    {
        set({{flanges::sEdit13, diameter}, {flanges::sEdit14, quantity}});
        press(flanges::sButton2);
    }
    void material(int item)
    {
        tick(flanges::sCheckBox9);
        choose(flanges::sComboBox7, item);
    }
};

TEST_F(RoundFlange, WorkedRows)
{
    // D 200, no material chosen: sheet steel 2 mm, H 25. S = 3,14 x (0,125^2 - 0,1^2) = 0,0176625 m2;
    // price round(S x 8 x 2 x 100 + 50) = 78; cost S x 2 x 1,1 x 16 x 50 = 31,09; labour round(0,2826
    // kg x 40 x 1,2) = 14 a piece.
    price("200", "2");
    EXPECT_EQ(columns1to32(grid(), 1), "Фланец круглый|Ф200||Сталь|2|2|шт.|||||0,018|0,035|0,039|78|156||78|156|65,00|"
                                       "130,00|31,09|28|4416,14|5,02|0,001|0,565|0,622|0,565|1120|10036|00013691");
    EXPECT_EQ(filled(grid(), 1, 55, 90), "55=200 56=2 57=0 58=0 59=0 61=0 63=0 66=0 67=30 84=" + cell(col::Article, 1).toStdString()
                                             + " 89=flankr.jpg");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(QStringLiteral("10036S")));

    // D 500: angle 25. S = (0,55^2 - 0,5^2) x 0,785 + 3,14 x 0,5 x 0,025 = 0,0804625 m2; 1,65 m of angle.
    price("500");
    EXPECT_EQ(columns1to32(grid(), 2), "Фланец круглый|Ф500||Уголок 25х25|3|1|шт.||||1,65|0,080|0,080|0,080|224|224||224|"
                                       "224|186,67|186,67|77,24|77|2783,91|2,90|0,001|1,931|1,931|1,931|1120|10036|252513691");
    EXPECT_EQ(cell(51, 2), QStringLiteral("1,65"));

    // A strip takes its own width whatever the width box says: S = 0,33 x 3,14 x 0,03 = 0,031086 m2.
    material(0);
    tick(flanges::sCheckBox55);
    set(flanges::sEdit596, QStringLiteral("50"));
    price("300");
    EXPECT_FALSE(flanges::sCheckBox55.in(w()).checked());
    EXPECT_FALSE(flanges::sEdit596.in(w()).enabled());
    EXPECT_EQ(columns1to32(grid(), 3), "Фланец круглый|Ф300||Полоса 30х4|4|1|шт.|||||0,031|0,031|0,037|149|149||149|149|"
                                       "124,17|124,17|71,62|40|4793,15|2,08|0,001|0,995|1,194|0,995|1120|10036|00010993");

    // A sheet of the user's width: H 50 shows in column 8.
    material(2);
    tick(flanges::sCheckBox55);
    set(flanges::sEdit596, QStringLiteral("50"));
    price("200");
    EXPECT_EQ(cell(col::Length, 4), QStringLiteral("H=50"));
    EXPECT_EQ(cell(66, 4), QStringLiteral("-1"));
    EXPECT_EQ(cell(67, 4), QStringLiteral("50"));
    EXPECT_EQ(focused, flanges::sEdit13.str());
    EXPECT_EQ(messages(), "");
}

TEST_F(RoundFlange, DefaultMaterialByDiameter)
{
    const std::tuple<const char*, const char*, const char*, int> cases[] = {
        {"280", "Сталь", "00013691", 0},
        {"281", "Уголок 25х25", "252513691", 51},
        {"999", "Уголок 25х25", "252513691", 51},
        {"1000", "Уголок 32х32", "323213691", 52},
        {"6000", "Уголок 32х32", "323213691", 52},
    };
    int row = 0;
    for (const auto& [diameter, text, code, angleColumn] : cases) {
        price(diameter);
        ++row;
        EXPECT_EQ(cell(col::Material, row), QString::fromUtf8(text)) << diameter;
        EXPECT_EQ(cell(col::MaterialCode, row), QString::fromUtf8(code));
        if (angleColumn) {
            EXPECT_FALSE(cell(angleColumn, row).isEmpty());
        }
    }
    // Beyond the rule (the limits do not cover the default material): no material, so the size is
    // refused rather than priced at 0 into a row that could not be saved; a size no formula counts
    // with is refused by its field first.
    const int rows = grid().rowCount();
    for (const auto& [diameter, message] :
         {std::pair{"7000", "information: " + std::string(kUnpricedSize)},
          std::pair{"999999999999", std::string("warning: Число в поле «Диаметр, мм» слишком велико для расчета: «999999999999».")}}) {
        ui.clearMessages();
        price(diameter);
        EXPECT_EQ(messages(), message) << diameter;
        EXPECT_EQ(grid().rowCount(), rows);
    }
}

TEST_F(RoundFlange, ChosenMaterials)
{
    purchaseRows(set::TabMatSt.in(w()), {{"5", "65", "50013691"}});
    purchaseRows(set::TabMatNer.in(w()), {{"1,2", "210", "12000739"}});
    struct Case {
        int item;
        const char* text;
        const char* thickness;
        const char* code;
    };
    const Case cases[] = {
        {1, "Полоса 40х4", "4", "00010994"}, {3, "Сталь", "3", "30013691"},     {4, "Лист нерж.", "2", "20000739"},
        {5, "Лист оцин.", "2", "00002487"},  {6, "Лист оцин.", "1", "00002487"}, {8, "Сталь", "5", "50013691"},
        {12, "Лист нерж.", "1,2", "12000739"}, {14, "Уголок 40х40", "3", "404013691"},
        {15, "Уголок 45х45", "3", "353513691"},
    };
    for (const Case& c : cases) {
        material(c.item);
        price("500");
        const int r = lastRow();
        EXPECT_EQ(cell(col::Material, r), QString::fromUtf8(c.text)) << c.item;
        EXPECT_EQ(cell(col::Thickness, r), QString::fromUtf8(c.thickness)) << c.item;
        EXPECT_EQ(cell(col::MaterialCode, r), QString::fromUtf8(c.code)) << c.item;
    }
    // Galvanised 2 mm: priced from the price of 1 mm sheet per m2, 157 / (7,85 x 2) = 10 a kg.
    material(5);
    price("200");
    // S = 0,0176625: round(S x 16 x 10 + 50) = 53
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), QStringLiteral("53"));

    // A sheet whose thickness has no purchase row has no material code: refused as well, with the
    // grid to mend named.
    material(7);
    ui.clearMessages();
    const int rows = grid().rowCount();
    price("200");
    EXPECT_EQ(messages(), "information: На странице «Настройка себестоимости изделий» (меню «Настройки» > «Изделия») на вкладке «Сталь черная» в таблице закупочных цен "
                          "«Черная сталь» нет толщины 4 мм. Добавьте ее цену и код материала.");
    EXPECT_EQ(grid().rowCount(), rows);
}

TEST_F(RoundFlange, LimitsOfAChosenMaterial)
{
    struct Case {
        int item;
        const char* diameter;
        const char* message;  // empty: priced
    };
    const Case cases[] = {
        {13, "3000", ""},
        {13, "3001", "Максимальный диаметр Фланца для этого материала 3000 мм."},
        {13, "99", "Минимальный диаметр Фланца для этого материала 100 мм."},
        {2, "1000", ""},
        {2, "1001", "Максимальный диаметр Фланца для этого материала 1000 мм."},
        {6, "801", "Максимальный диаметр Фланца для этого материала 800 мм."},
        {12, "751", "Максимальный диаметр Фланца для этого материала 750 мм."},
        {0, "9000", ""},  // strips have no limits
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        const int before = grid().rowCount();
        material(c.item);
        price(c.diameter);
        if (*c.message) {
            EXPECT_EQ(messages(), "information: " + std::string(c.message)) << c.item << " " << c.diameter;
            EXPECT_EQ(grid().rowCount(), before);
        } else {
            EXPECT_EQ(messages(), "") << c.item << " " << c.diameter;
            EXPECT_EQ(grid().rowCount(), before + 1);
        }
    }
    // No limit is tested with N12 checked, nor for the default material.
    ui.clearMessages();
    menu(set::N12, true);
    material(13);
    price("5000");
    menu(set::N12, false);
    tick(flanges::sCheckBox9, false);
    price("50");
    EXPECT_EQ(messages(), "");
}

TEST_F(RoundFlange, MissingInputsAndDiscounts)
{
    price("");
    material(2);
    tick(flanges::sCheckBox55);
    set(flanges::sEdit596, QString());
    price("200");
    EXPECT_EQ(messages(), "information: Не все данные.\ninformation: Не все данные.");
    EXPECT_EQ(grid().rowCount(), 2);

    tick(flanges::sCheckBox9, false);
    for (const char* discount : {"", "0"}) {
        set(flanges::sEdit17, QString::fromUtf8(discount));
        price("200", "2");
        EXPECT_EQ(cell(col::DiscountedUnit, lastRow()), QStringLiteral("78"));
        EXPECT_EQ(cell(col::DiscountedTotal, lastRow()), QStringLiteral("156"));
    }
    set(flanges::sEdit17, QStringLiteral("10"));
    price("200", "2");
    EXPECT_EQ(cell(col::DiscountedUnit, lastRow()), QStringLiteral("70,20"));
    // Quantity and discount stay out of the article code.
    EXPECT_EQ(cell(col::Article, lastRow()), cell(col::Article, 1));
}

TEST_F(RoundFlange, RetailAndLabourInThePrice)
{
    menu(set::N15, true);  // retail 1,5: round(78,26) x 1,5 = 117
    tick(set::sCheckBox7);  // + labour 14
    price("200");
    EXPECT_EQ(cell(col::UnitPrice, 1), QStringLiteral("131"));
}

TEST_F(RoundFlange, NormalRunHidesTheManualThicknessBox)
{
    auto& zinc = set::CheckBox55.in(w());
    zinc.setVisible(true);
    price("200");
    EXPECT_FALSE(zinc.visible());
}
