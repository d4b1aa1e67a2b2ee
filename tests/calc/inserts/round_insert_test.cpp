#include "calc/grilles/grille_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Fabric 150 mm at 200 a metre (purchase 100), 240 mm at 300 (purchase 150); work 50 an insert.
class RoundInsert : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::st150, "200"}, {set::st240, "300"}, {set::gib150, "100"}, {set::gib240, "150"}, {set::strab, "50"}, {set::sEdit188, "10"}});
    }
    void price(const char* d, const char* quantity = "1", int end1 = 0, int end2 = 0)
    {
        set({{inserts::sEdit18, d}, {inserts::sEdit19, quantity}});
        choose(inserts::sComboBox11, end1);
        choose(inserts::sComboBox139, end2);
        press(inserts::sButton3);
    }
};

TEST_F(RoundInsert, WorkedRow)
{
    // D 315, 3 pieces: L = 3,14 x 0,315 + 0,05 = 1,0391 m; price round(1,0391 x 200 + 50) = 258; cost
    // 1,0391 x 100 x 3 = 311,73; labour round(1,0391 x 120) = 125; fabric round(3 x 1039,1) = 3117 mm.
    price("315", "3");
    EXPECT_EQ(columns1to32(grid(), 1), "Гибкая вставка -/-|Ф315|H=150мм|Мягкая вст-ка||3|шт.|3117|||||||258|774||258|774|"
                                       "215,00|645,00|311,73|375||2,48|0,074|0,000|0,000|0,000|1115|10037|00003597");
    EXPECT_EQ(filled(grid(), 1, 55, 68), "55=315 56=3 57=0 58=0 59=0 60=0 62=0 63=0 64=0 66=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10037S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"vstavkakr.jpg"_s);
    EXPECT_FALSE(set::CheckBox55.in(w()).visible());
    EXPECT_EQ(focused, inserts::sEdit18.str());
}

TEST_F(RoundInsert, WidthByDiameterOrChoice)
{
    price("699");
    EXPECT_EQ(cell(col::Size2, 1), u"H=150мм"_s);
    EXPECT_EQ(cell(col::MaterialCode, 1), u"00003597"_s);
    price("700");
    EXPECT_EQ(cell(col::Size2, 2), u"H=240мм"_s);
    EXPECT_EQ(cell(col::MaterialCode, 2), u"00008375"_s);
    tick(inserts::sCheckBox10);
    EXPECT_TRUE(inserts::sComboBox9.in(w()).enabled());
    choose(inserts::sComboBox9, 1);
    price("200");
    EXPECT_EQ(cell(col::Size2, 3), u"H=240мм"_s);
    EXPECT_EQ(cell(58, 3), u"-1"_s);
}

TEST_F(RoundInsert, Ends)
{
    // Angle 25 flanges on both ends: two hidden flange rows above the insert; the angle metres of both
    // go into columns 51 and 11, the flanges' prices into the insert's after the retail coefficient.
    price("400", "1", 20, 20);
    ASSERT_EQ(grid().rowCount(), 5);
    EXPECT_EQ(grid().rowHeight(1), 0);
    EXPECT_EQ(grid().rowHeight(2), 0);
    EXPECT_EQ(cell(col::ProductType, 1), u"10036"_s);
    EXPECT_EQ(cell(col::Name, 3), u"Гибкая вставка ф(у25)/ф(у25)"_s);
    const double angle = cell(51, 1).replace(u',', u'.').toDouble() + cell(51, 2).replace(u',', u'.').toDouble();
    EXPECT_EQ(cell(51, 3), util::fixedText(angle, 4, 2));
    EXPECT_EQ(cell(col::FlangeAngleMetres, 3), util::fixedText(angle, 4, 2));
    // L = 1,306; round(1,306 x 200 + 50) = 311.
    const double flanges = cell(col::UnitPrice, 1).toDouble() + cell(col::UnitPrice, 2).toDouble();
    EXPECT_EQ(cell(col::UnitPrice, 3), QString::number(311 + flanges));
    EXPECT_EQ(w().label(u"FlanTag"_s).tag(), 0);

    // Galvanised 1 mm is always named "ф(о1)"; the star and the flanged edge price themselves: the edge
    // adds 10 x 3,14 x 0,4 a piece to round(1,306 x 200 + 50 + 12,56) = 324.
    price("400", "1", 10, 8);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Гибкая вставка ф(о1)/зв."_s);
    price("400", "1", 9, 0);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Гибкая вставка отб./-"_s);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"324"_s);

    // Edit mode on the first insert: its two flange rows are replaced by one.
    const int rows = grid().rowCount();
    menu(set::N41, true);
    selectRow(3);
    price("400", "1", 4, 0);
    EXPECT_EQ(grid().rowCount(), rows - 1);
    EXPECT_EQ(grid().rowHeight(1), 0);
    EXPECT_EQ(cell(col::Name, 2), u"Гибкая вставка ф(с2)/-"_s);
}

TEST_F(RoundInsert, Limits)
{
    struct Case {
        const char* d;
        int material;
        int end1;
        int end2;
        bool limitsOff;
        const char* message;
    };
    const Case cases[] = {
        {"79", 0, 0, 0, false, "information: Минимальный диаметр 80 мм."},
        {"80", 0, 0, 0, false, ""},
        {"3001", 0, 0, 0, false, "information: Максимальный диаметр 3000 мм."},
        {"3000", 0, 0, 0, false, ""},
        {"501", 1, 0, 0, false, "information: Максимальный диаметр 500 мм нерж."},
        {"90", 0, 4, 0, false,
         "information: Минимальный диаметр Фланца 1 из выбранного материала 100 мм.\\n1) Выберите Флан.(по умолчанию) "
         "(Рекомендуется).\\n2) Выберите другой материал Фланца."},
        {"1001", 0, 0, 4, false,
         "information: Максимальный диаметр Фланца 2 из выбранного материала 1000 мм.\\n1) Выберите Флан.(по умолчанию) "
         "(Рекомендуется).\\n2) Выберите другой материал Фланца."},
        {"3000", 0, 0, 17, false, ""},
        {"90", 0, 0, 17, false, "information: Минимальный диаметр Фланца 2 для этого материала 100 мм."},
        {"90", 0, 2, 0, false, ""},
        {"79", 0, 4, 0, true, ""},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        menu(set::N12, c.limitsOff);
        inserts::sComboBox8.in(w()).setItemIndex(c.material);
        const int rows = grid().rowCount();
        price(c.d, "1", c.end1, c.end2);
        EXPECT_EQ(messages(), c.message) << c.d;
        if (*c.message) {
            EXPECT_EQ(grid().rowCount(), rows);
        }
    }
    ui.clearMessages();
    menu(set::N12, false);
    set(inserts::sEdit19, QString());
    press(inserts::sButton3);
    EXPECT_EQ(messages(), "information: Не все данные.");
}
