#include "calc/flanges/flange_fixture.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace col = estimate::col;

// Galvanised 0,5 mm face 400 a m2 with work 50, spigot 300 a m2 with work 20; rails 100 a metre with
// corners 10, 12, 14 a piece; labour stays out of the price and the cost unless a test says so.
class LouvreGrille : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::sEdit30, "400"},        {set::sEdit36, "50"},         {set::LabeledEdit112, "300"}, {set::LabeledEdit193, "20"},
             {set::l055, "100"},           {set::LabeledEdit124, "100"}, {set::LabeledEdit154, "120"}, {set::LabeledEdit125, "10"},
             {set::LabeledEdit171, "12"},  {set::LabeledEdit155, "14"},  {set::sEdit5, "200"},         {set::sEdit7, "20"},
             {set::sEdit122, "25"},        {set::sEdit67, "100"},        {set::sEdit187, "200"},       {set::sEdit39, "60"}});
        w().coefficients.WasteRectFitting = 1;
    }
    void price(const char* a, const char* b, const char* quantity = "1")
    {
        set({{grilles::sEdit25, a}, {grilles::sEdit26, b}, {grilles::sEdit28, quantity}});
        press(grilles::sButton5);
    }
    void spigot(const char* length, int connection)
    {
        tick(grilles::sCheckBox48);
        set(grilles::sEdit27, QString::fromUtf8(length));
        choose(grilles::sComboBox48, connection);
    }
};

TEST_F(LouvreGrille, PlainGrille)
{
    // 100 x 100 without a spigot or connection: S1 = 0,16 x 0,16 = 0,0256 m2; 0,5 mm; price
    // round(0,0256 x 400 + 50) = 60; cost 0,0256 x 7,85 x 0,5 x 100 = 10,05; labour round(0,0256 x 250) = 6.
    price("100", "100");
    EXPECT_EQ(columns1to32(grid(), 1), "Решетка жалюзийная -|100x100||Оцин|0,5|1|шт.||0,00|0|0,00|0,026|0,026|0,026|60|60||"
                                       "60|60|50,00|50,00|10,05|6|2343,75|5,97|0,001|0,100|0,100|0,100|1002|10039|00002075");
    EXPECT_EQ(filled(grid(), 1, 33, 54), "");
    EXPECT_EQ(cell(col::Picture, 1), QStringLiteral("reshnosh.gif"));
    EXPECT_EQ(filled(grid(), 1, 55, 68), "55=100 56=100 57=100 58=1 59=0 61=1 62=0 63=0 65=0 68=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(QStringLiteral("10039S")));
    EXPECT_EQ(focused, grilles::sEdit25.str());
    EXPECT_EQ(messages(), "");
}

TEST_F(LouvreGrille, RailsBySize)
{
    struct Case {
        const char* a;
        const char* b;
        int connection;  // of the frame's list
        const char* label;
        const char* filled;
    };
    const Case cases[] = {
        // 500 x 300, default rail: rail 20 with corner 95 over 2 x (0,5 + 0,3 + 0,06) = 1,72 m.
        {"500", "300", 0, "ш20", "33=00000353 34=00000480 41=1,72 44=4"},
        {"300", "300", 0, "ш20", "33=00000353 34=00000352 41=1,32 43=4"},
        {"1000", "300", 0, "ш30", "33=00002198 34=00002199 42=2,72 45=4"},
        {"1000", "300", 3, "ш20", "33=00000353 34=00000480 41=2,72 44=4"},
        {"300", "300", 4, "ш30", "33=00002198 34=00002199 42=1,32 45=4"},
        {"300", "300", 5, "ш20н", "33=00012599 34=00012600 46=1,32 48=4"},
    };
    int row = 0;
    for (const Case& c : cases) {
        choose(grilles::sComboBox49, c.connection);
        price(c.a, c.b);
        ++row;
        EXPECT_EQ(cell(col::Name, row), u"Решетка жалюзийная "_s + QString::fromUtf8(c.label)) << c.a;
        EXPECT_EQ(filled(grid(), row, 33, 54), c.filled) << c.a << " " << c.connection;
        EXPECT_EQ(cell(col::Corners, row), QStringLiteral("4"));
        EXPECT_EQ(cell(col::Picture, row), QStringLiteral("reshsh.gif"));
    }
    // 500 x 300: round(0,2016 x 400 + 50 + rails 1,72 x 100 + 4 x 12) = 351; the weight adds 0,6 kg
    // a metre of rail and 0,07 a corner.
    EXPECT_EQ(cell(col::UnitPrice, 1), QStringLiteral("351"));
    EXPECT_EQ(cell(col::RailMetres, 1), QStringLiteral("1,72"));
    EXPECT_EQ(cell(col::TotalWeight, 1), util::fixedText(0.5 * 0.2016 * 7.85 + 0.6 * 1.72 + 0.07 * 4, 8, 3));
    // Labour: round(1,72 x 30) + round(0,2016 x 250).
    EXPECT_EQ(cell(col::Labour, 1), QStringLiteral("102"));
}

TEST_F(LouvreGrille, Limits)
{
    struct Case {
        const char* a;
        const char* b;
        const char* length;  // spigot length; nullptr: no spigot
        bool limitsOff;
        const char* message;
    };
    const Case cases[] = {
        {"99", "100", nullptr, false, "information: Минимальный размер A,B 100 мм."},
        {"100", "6001", nullptr, false, "information: Максимальный размер A,B 6000 мм."},
        {"100", "100", "29", false, "information: Минимальная длина патрубка L = 30 мм."},
        {"100", "100", "30", false, ""},
        {"6000", "100", nullptr, false, ""},
        {"99", "6001", "5", true, ""},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        menu(set::N12, c.limitsOff);
        tick(grilles::sCheckBox48, c.length != nullptr);
        if (c.length) set(grilles::sEdit27, QString::fromUtf8(c.length));
        const int rows = grid().rowCount();
        price(c.a, c.b);
        EXPECT_EQ(messages(), c.message) << c.a << " " << c.b;
        EXPECT_EQ(grid().rowCount(), rows + (*c.message ? 0 : 1));
    }
    // Incomplete: an empty length with the spigot, the separator as the spigot's connection.
    ui.clearMessages();
    menu(set::N12, false);
    spigot("", 0);
    price("100", "100");
    spigot("100", 3);
    price("100", "100");
    EXPECT_EQ(messages(), "information: Введены не все данные!\ninformation: Введены не все данные!");
}

TEST_F(LouvreGrille, SpigotWithAngleFlange)
{
    // Spigot 100 mm with an angle 32 frame: the rectangular flange for 103 x 103 (0,5 mm sheet plus
    // 1 mm each side) is written hidden above the grille, which takes its price and its angle.
    spigot("100", 8);
    price("100", "100");
    ASSERT_EQ(grid().rowCount(), 4);
    EXPECT_EQ(grid().rowHeight(1), 0);
    EXPECT_EQ(cell(col::Size1, 1), QStringLiteral("103x103"));
    EXPECT_EQ(cell(col::ProductType, 1), QStringLiteral("10082"));
    EXPECT_EQ(cell(col::Name, 2), QStringLiteral("Решетка жалюзийная у32"));
    EXPECT_EQ(cell(52, 2), cell(52, 1));
    EXPECT_EQ(cell(col::FlangeAngleMetres, 2), cell(52, 1));
    EXPECT_EQ(cell(col::Length, 2), QStringLiteral("100"));
    EXPECT_EQ(cell(col::Picture, 2), QStringLiteral("patrsh.gif"));
    EXPECT_EQ(w().label(QStringLiteral("TolUVoz")).tag(), 0);
    // Grille round(0,0256 x 400 + 50 + 0,4 x 0,12 x 300 + 20) = 95 (no welding in galvanised) plus the flange.
    const double flange = grid().cell(col::UnitPrice, 1).toDouble();
    EXPECT_EQ(cell(col::UnitPrice, 2), QString::number(95 + flange));

    // The same in stainless 0,5 mm pays the welding 2 x 0,2 x 200 = 80 a piece.
    auto& prices = set::TabStNerFas.in(w());
    int r = 1;
    while (r < prices.rowCount() && prices.cell(0, r) != QStringLiteral("0,5")) ++r;
    ASSERT_LT(r, prices.rowCount());
    prices.setCell(1, r, QStringLiteral("300"));
    prices.setCell(2, r, QStringLiteral("20"));
    w().coefficients.StainlessWorkCoef = 1;
    choose(grilles::sComboBox47, 10);
    price("100", "100");
    const int main = lastRow();
    // round(0,0256 x 570 + 60 + 0,048 x 300 + 20 + 80) = 189.
    EXPECT_EQ(cell(col::UnitPrice, main), QString::number(189 + cell(col::UnitPrice, main - 1).toDouble()));
    EXPECT_EQ(cell(col::Material, main), QStringLiteral("Нерж"));
}

TEST_F(LouvreGrille, ArticleLeavesOutQuantityAndDiscount)
{
    price("200", "100");
    set(grilles::sEdit29, QStringLiteral("10"));
    price("200", "100", "3");
    EXPECT_EQ(cell(col::Article, 1), cell(col::Article, 2));
    EXPECT_EQ(cell(col::DiscountedUnit, 2), util::fixedText(cell(col::UnitPrice, 2).toDouble() * 0.9, 8, 2));
    set(grilles::sEdit29, QString());
    choose(grilles::sComboBox47, 2);
    price("200", "100");
    EXPECT_NE(cell(col::Article, 1), cell(col::Article, 3));
}

TEST_F(LouvreGrille, SpigotBoxAndPicture)
{
    auto& image = grilles::Image59.in(w());
    tick(grilles::sCheckBox48);
    EXPECT_TRUE(grilles::sEdit27.in(w()).enabled());
    EXPECT_TRUE(grilles::sComboBox48.in(w()).enabled());
    EXPECT_FALSE(grilles::sComboBox49.in(w()).enabled());
    EXPECT_TRUE(image.pictureFile().endsWith(QStringLiteral("nopic2.gif")) || image.pictureFile().endsWith(QStringLiteral("patrsh.gif")))
        << image.pictureFile().toStdString();
    choose(grilles::sComboBox48, 1);
    EXPECT_TRUE(image.pictureFile().contains(QStringLiteral("nosh")) || image.pictureFile().endsWith(QStringLiteral("nopic2.gif")));
    tick(grilles::sCheckBox48, false);
    EXPECT_FALSE(grilles::sEdit27.in(w()).enabled());
    EXPECT_TRUE(grilles::sComboBox49.in(w()).enabled());
}
