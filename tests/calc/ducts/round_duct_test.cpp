#include "calc/ducts/ducts.h"
#include "calc/grilles/grille_fixture.h"
#include "forms/number_keys.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised straight-seam duct 0,5 mm at 400 a m2 and 50 of work a duct (purchase 10 a kg); star 20,
// flanging 30 and flange welding 40 a metre; seal 50 a metre (cost 5); small-diameter work factor 2;
// waste 1. Labour of the duct: 60 a m2.
class RoundDuct : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::sEdit117, "20"}, {set::sEdit188, "30"}, {set::sEdit67, "40"}, {set::sEdit68, "50"}, {set::sEdit69, "5"},
             {set::sEdit98, "2"},   {set::sEdit50, "1,2"}});
        gridPrice(set::TabStOzVoz.in(w()), "0,5", 1, "400");
        gridPrice(set::TabStOzVoz.in(w()), "0,5", 2, "50");
        gridPrice(set::TabMatOz.in(w()), "0,5", 1, "10");
        w().coefficients.WasteRoundFitting = 1;
    }
    void price(const char* d, int material = 0, int end1 = 0, int end2 = 0, const char* length = "1250",
               const char* quantity = "1")
    {
        set({{ducts::Edit1, d}, {ducts::Edit5, length}, {ducts::sEdit95, quantity}});
        choose(ducts::ComboBox2, material);
        choose(ducts::sComboBox13, end1);
        choose(ducts::sComboBox14, end2);
        press(ducts::BitBtn1);
    }
    // Sheet prices of black steel and stainless at 0, so that a price shows only the ends and seams.
    void freeSheets() const
    {
        for (const char* t : {"0,7", "1", "1,2", "2", "2,5"}) {
            for (int c : {1, 2}) gridPrice(set::TabStStVoz.in(w()), t, c, "0");
            gridPrice(set::RoboSvar.in(w()), t, 1, "0");
        }
        for (const char* t : {"0,8", "1", "1,2"}) gridPrice(set::TabStNerVoz.in(w()), t, 1, "0");
    }
    // The stainless grid of round products gives this thickness at every diameter.
    void stainlessBy(const char* thickness) const
    {
        auto& krug = set::SetNergKrug.in(w());
        for (int r = 1; r < krug.rowCount(); ++r) {
            for (int c = 0; c < 3; ++c) krug.setCell(c, r, QString());
        }
        krug.setCell(0, 1, u"1"_s);
        krug.setCell(1, 1, u"9000"_s);
        krug.setCell(2, 1, QString::fromUtf8(thickness));
    }
};

TEST_F(RoundDuct, WorkedRow)
{
    // D 200 x 1250: S = 3,14 x 1,25 x 0,2 = 0,785 m2; price round(0,785 x 400 + 50) = 364; cost
    // 10 x 0,785 x 7,85 x 0,5 = 30,81; labour 0,785 x 60 = 47,1, not rounded per duct.
    price("200");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(columns1to32(grid(), 1), "Воздуховод прямошовный -/-|Ф200||Оцин|0,5|1|шт.|1250||||0,785|0,785|0,785|364|364||"
                                       "364|364|303,33|303,33|30,81|47|463,69|11,80|0,050|3,081|3,081|3,081|2004|10002|"
                                       "00002075");
    EXPECT_EQ(cell(col::PanelKind, 1), u"n"_s);
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=200 56=1,25 57=1 58=0 60=0 61=0 62=0 64=0 67=1250");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10002N"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"vozkrprshow.jpg"_s);
    EXPECT_EQ(focused, ducts::Edit1.str());
    // A length with a decimal comma keeps its text; column 56 holds the metres.
    price("200", 0, 0, 0, "1250,5");
    EXPECT_EQ(cell(col::Length, 2), u"1250,5"_s);
    EXPECT_EQ(cell(56, 2), u"1,2505"_s);
    EXPECT_EQ(cell(67, 2), u"1250,5"_s);
}

TEST_F(RoundDuct, SeamsWorkAndThickness)
{
    freeSheets();
    gridPrice(set::RoboSvar.in(w()), "2", 1, "100");
    gridPrice(set::TabStOzVoz.in(w()), "0,5", 1, "0");
    // Welded black steel: one seam up to D 800, two above, 100 a metre of 1 m; the work doubles below
    // 98 mm.
    price("800", 2, 0, 0, "1000");
    price("801", 2, 0, 0, "1000");
    price("97");
    price("98");
    EXPECT_EQ(cell(col::UnitPrice, 1), u"100"_s);
    EXPECT_EQ(cell(col::UnitPrice, 2), u"200"_s);
    EXPECT_EQ(cell(col::UnitPrice, 3), u"100"_s);
    EXPECT_EQ(cell(col::UnitPrice, 4), u"50"_s);
    // The galvanised thickness by the diameter, or the manual one at any diameter.
    for (const char* d : {"500", "501", "1000", "1001"}) price(d);
    EXPECT_EQ(cell(col::Thickness, 5), u"0,5"_s);
    EXPECT_EQ(cell(col::Thickness, 6), u"0,7"_s);
    EXPECT_EQ(cell(col::Thickness, 7), u"0,7"_s);
    EXPECT_EQ(cell(col::Thickness, 8), u"1"_s);
    calc::zincDialog(calculators->workbench()).label(u"sLabel3"_s).setTag(1);
    tick(set::CheckBox55);
    calc::zincDialog(calculators->workbench()).label(u"Label1"_s).setCaption(u"0,9"_s);
    price("1001");
    EXPECT_EQ(cell(col::Thickness, 9), u"0,9"_s);
    EXPECT_EQ(cell(62, 9), u"-1"_s);
    // Any other material unticks it.
    price("200", 9);
    EXPECT_EQ(cell(62, 10), u"0"_s);
    EXPECT_EQ(messages(), "");
}

TEST_F(RoundDuct, Ends)
{
    freeSheets();
    stainlessBy("1");
    // Circumference of D 200: 0,628 m. Star 20, flanged edge 30 a metre.
    struct Case {
        int material, end1, end2;
        const char* name;
        const char* price;
    };
    const Case cases[] = {
        {3, 1, 1, "Воздуховод прямошовный зв./зв.", "25"},    // 2,5 mm: 2 x 20 x 0,628
        {2, 1, 1, "Воздуховод прямошовный -/-", "0"},         // 2 mm: no star
        {3, 10, 10, "Воздуховод прямошовный отб./отб.", "38"},  // 2 x 30 x 0,628
        {6, 10, 1, "Воздуховод прямошовный отб./зв.", "13"},   // welded 1 mm: flanged but not charged
        {1, 1, 10, "Воздуховод прямошовный зв./отб.", "31"},   // stainless 1 mm is thin: 12,56 + 18,84
    };
    int row = 1;
    for (const Case& c : cases) {
        price("200", c.material, c.end1, c.end2, "1000");
        EXPECT_EQ(cell(col::Name, row), QString::fromUtf8(c.name)) << c.material;
        EXPECT_EQ(cell(col::UnitPrice, row), QString::fromUtf8(c.price)) << c.material;
        ++row;
    }
    // Thicker automatic stainless makes no thin ends.
    stainlessBy("1,2");
    price("200", 1, 1, 10, "1000");
    EXPECT_EQ(cell(col::Name, row), u"Воздуховод прямошовный -/-"_s);
    EXPECT_EQ(messages(), "");
}

TEST_F(RoundDuct, FlangedEnds)
{
    freeSheets();
    stainlessBy("1");
    // A default flange on D 200 is cut from 2 mm steel: "ф(с2)"; the galvanised end is flanged too
    // (30 x 0,628 = 18,84 over 364).
    price("200", 0, 2, 0);
    ASSERT_EQ(grid().rowCount(), 4);
    EXPECT_EQ(grid().rowHeight(1), 0);
    EXPECT_EQ(cell(col::ProductType, 1), u"10036"_s);
    EXPECT_EQ(cell(col::Name, 2), u"Воздуховод прямошовный ф(с2)/-"_s);
    EXPECT_EQ(cell(col::UnitPrice, 2).toInt() - cell(col::UnitPrice, 1).toInt(), 383);
    EXPECT_EQ(cell(col::NetWeight, 2), u"3,081"_s);
    EXPECT_NE(cell(col::TotalWeight, 2), u"3,081"_s);
    // The 1 mm galvanised flange names itself; an angle flange adds its metres.
    price("400", 0, 12, 22);
    EXPECT_EQ(cell(col::Name, 5), u"Воздуховод прямошовный ф(о1)/ф(у25)"_s);
    EXPECT_EQ(cell(51, 5), cell(51, 4));
    EXPECT_EQ(cell(col::FlangeAngleMetres, 5), cell(51, 4));
    // Automatic stainless of 1 mm: the flange end is not flanged.
    const int before = grid().rowCount();
    price("200", 1, 2, 0, "1000");
    EXPECT_EQ(cell(col::UnitPrice, before), cell(col::UnitPrice, before - 1));
    EXPECT_EQ(messages(), "");
}

TEST_F(RoundDuct, RubberSeals)
{
    // Both ends sealed, 2 ducts of D 200: two seal rows of 2 x 3,14 x 200 = 1256 mm at round(50 x 0,628)
    // = 31; the star charge once per seal: round(364 + 2 x 20 + 2 x 31) = 466. Labour per duct 47,1 +
    // 2 x round(0,628 x 10) = 59,1.
    price("200", 0, 9, 9, "1250", "2");
    ASSERT_EQ(grid().rowCount(), 5);
    for (int r : {1, 2}) {
        EXPECT_EQ(grid().rowHeight(r), 0);
        EXPECT_EQ(filled(grid(), r, 1, 32), "1=Рез. уплотнитель 2=Ф200 4=Резина 6=2 7=шт. 8=1256 15=31 16=62 18=31 19=62 "
                                            "22=6,28 25=9,87 30=1441 31=10030 32=11223344");
    }
    EXPECT_EQ(cell(col::Name, 3), u"Воздуховод прямошовный упл./упл."_s);
    EXPECT_EQ(cell(col::UnitPrice, 3), u"466"_s);
    EXPECT_EQ(cell(col::Labour, 3), u"118"_s);
    EXPECT_EQ(messages(), "");
}

TEST_F(RoundDuct, Refusals)
{
    struct Case {
        const char* d;
        int end1, end2;
        const char* length;
        std::string message;
    };
    // Line breaks show as "\n" in the recorded messages.
    const std::string advice = "\\n1) Выберите Флан.(по умолчанию) (Рекомендуется).\\n2) Выберите другой материал Фланца.";
    const Case cases[] = {
        {"", 0, 0, "1250", "Введены не все данные!"},
        {"200", 11, 0, "1250", "На данный момент Сетка не доступна. Вы можете использовать заглушку с сеткой."},
        {"3001", 0, 0, "1250", "Максимальный диаметр 3000 мм."},
        {"99", 0, 5, "1250", "Минимальный диаметр Фланца 2 из выбранного материала 100 мм." + advice},
        {"1001", 5, 0, "1250", "Максимальный диаметр Фланца 1 из выбранного материала 1000 мм." + advice},
        {"3001", 0, 0, "1250", "Максимальный диаметр 3000 мм."},
        {"149", 9, 0, "1250", "Минимальный диаметр Резинового уплотнения 1, 150 мм."},
        {"200", 0, 0, "10000,5", "Максимальная длина 10000 мм."},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        price(c.d, 0, c.end1, c.end2, c.length);
        EXPECT_EQ(messages(), std::string("information: ") + c.message) << c.d;
        EXPECT_EQ(grid().rowCount(), 2);
    }
    // Equal values pass; without the limits all pass but the mesh.
    price("3000", 0, 0, 0, "10000");
    menu(set::N12, true);
    ui.clearMessages();
    price("3001", 0, 0, 0, "10000,5");
    price("200", 0, 0, 11);
    EXPECT_EQ(messages(), "information: На данный момент Сетка не доступна. Вы можете использовать заглушку с сеткой.");
    EXPECT_EQ(grid().rowCount(), 4);
    // A flange beyond every material rule of its own refuses the duct as it refuses itself, rather than
    // going in at 0.
    ui.clearMessages();
    price("7000", 0, 2, 0);
    EXPECT_EQ(messages(), "information: Для таких размеров изделия нет материала или толщины металла. Проверьте размеры.");
    EXPECT_EQ(grid().rowCount(), 4);
}

TEST_F(RoundDuct, ShellsAndCasing)
{
    // The insulated duct's shells take its thickness (0,8: 500 a m2, work 60) and the area factor 1,2;
    // the silencer's casing neither. The row is hidden and the estimate untouched.
    gridPrice(set::TabStOzVoz.in(w()), "0,8", 1, "500");
    gridPrice(set::TabStOzVoz.in(w()), "0,8", 2, "60");
    calc::RowGroup group;
    calc::Calculation caller(*calculators, calc::ducts::kNipple, group, {}, nullptr);
    const calc::ducts::RoundDuctOrder order{u"200"_s, u"1250"_s, u"1"_s, 0, u""_s};
    const calc::Row& inner = calc::ducts::runSeamDuct(caller, order, {u"TolUVoz"_s, 1, u"0,8"_s});
    EXPECT_TRUE(inner.hidden());
    EXPECT_EQ(inner.text(col::Thickness), u"0,8"_s);
    EXPECT_EQ(inner.text(col::UnitPrice), u"531"_s);  // round(0,785 x 500 x 1,2 + 60)
    const calc::Row& outer = calc::ducts::runSeamDuct(caller, order, {u"TolUVoz"_s, 2});
    EXPECT_EQ(outer.text(col::UnitPrice), u"427"_s);  // round(0,785 x 400 x 1,2 + 50)
    const calc::Row& casing = calc::ducts::runSeamDuct(caller, order, {u"sComboBox183"_s, 1});
    EXPECT_EQ(casing.text(col::UnitPrice), u"364"_s);
    EXPECT_EQ(w().control(u"TolUVoz"_s).tag(), 0);
    EXPECT_EQ(w().control(u"sComboBox183"_s).tag(), 0);
    EXPECT_EQ(group.size(), 3);
    EXPECT_EQ(grid().rowCount(), 2);
    EXPECT_EQ(messages(), "");
}

TEST_F(RoundDuct, TabPanelsAndKeys)
{
    auto& spiral = w().radio(u"sRadioButton3"_s);
    auto& seam = w().radio(u"sRadioButton4"_s);
    EXPECT_TRUE(spiral.checked());
    EXPECT_TRUE(w().control(u"sPanel38"_s).visible());
    EXPECT_FALSE(w().control(u"sPanel1"_s).visible());
    seam.setChecked(true);
    EXPECT_FALSE(spiral.checked());
    EXPECT_FALSE(w().control(u"sPanel38"_s).visible());
    EXPECT_TRUE(w().control(u"sPanel1"_s).visible());
    EXPECT_EQ(seam.fontColor(), std::optional<quint32>(0xFF0000u));
    spiral.setChecked(true);
    EXPECT_TRUE(w().control(u"sPanel38"_s).visible());
    EXPECT_EQ(seam.fontColor(), std::nullopt);
    EXPECT_TRUE(seam.fontBold());

    // The length takes one decimal comma, typed as "." or ","; the quantity never stays "0".
    auto& length = ducts::Edit5.in(w());
    length.setText(u"12"_s);
    EXPECT_EQ(length.onKeyPress(u'.'), std::optional<QChar>(u','));
    length.setText(u"12,"_s);
    EXPECT_EQ(length.onKeyPress(u','), forms::kRefusedKey);  // a second one, and the user is told
    EXPECT_EQ(length.onKeyPress(u'5'), std::optional<QChar>(u'5'));
    auto& quantity = ducts::sEdit95.in(w());
    quantity.setText(u"007"_s);
    quantity.onKeyUp();
    EXPECT_EQ(quantity.text(), u"7"_s);
    quantity.setText(u"0"_s);
    quantity.onKeyUp();
    EXPECT_EQ(quantity.text(), u"1"_s);
}
