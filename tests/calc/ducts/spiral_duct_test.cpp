#include "calc/common/zinc_thickness.h"
#include "calc/grilles/grille_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised strip 0,5 mm at 200 a m2 (150 a kg), black steel 1 mm at 300 (160 a kg); waste 1,1 for
// 100 to 450 mm and 1,2 for 500 to 1600 mm; star 20, flanging 30 a metre, seal 50 (cost 5).
class SpiralDuct : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit89, "200"}, {set::v055, "150"}, {set::sEdit539, "300"}, {set::sEdit542, "160"}, {set::sEdit117, "20"},
             {set::sEdit188, "30"},       {set::sEdit68, "50"}, {set::sEdit69, "5"}});
        w().coefficients.WasteSpiralDuctSmall = 1.1;
        w().coefficients.WasteSpiralDuctLarge = 1.2;
    }
    void price(const char* d, int material = 0, int end1 = 0, int end2 = 0, const char* length = "3000",
               const char* quantity = "1")
    {
        ducts::ComboBox53.in(w()).setText(QString::fromUtf8(d));
        ducts::sComboBox104.in(w()).setText(QString::fromUtf8(length));
        set(ducts::sEdit124, QString::fromUtf8(quantity));
        choose(ducts::sComboBox101, material);
        choose(ducts::sComboBox102, end1);
        choose(ducts::sComboBox103, end2);
        press(ducts::sButton17);
    }
};

TEST_F(SpiralDuct, DefaultRow)
{
    // The tab's defaults: D 100 x 3000: S = 0,942 m2, actual 1,0362; metre price round(0,314 x 200) =
    // 63, price 63 x 3 = 189; cost 150 x 1,0362 x 7,85 x 0,5 = 610,06; labour 0,942 x 50.
    press(ducts::sButton17);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(columns1to32(grid(), 1), "Воздуховод спирал. -/-|Ф100||Оцин|0,5|1|шт.|3000||||0,942|0,942|1,036|189|189||"
                                       "189|189|157,50|157,50|610,06|47|200,64|0,31|0,030|3,697|4,067|3,697|1004|10002|"
                                       "00002173");
    EXPECT_EQ(cell(col::PanelKind, 1), u""_s);
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=100 56=3 57=1 58=0 60=0 61=0 62=0 66=0 67=3000");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10002S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"vozkrspir.jpg"_s);
    EXPECT_EQ(focused, ducts::ComboBox53.str());
}

TEST_F(SpiralDuct, ThicknessWasteAndMaterials)
{
    for (const char* d : {"450", "500", "560", "1000", "1120"}) price(d);
    EXPECT_EQ(cell(col::AreaActual, 1), u"4,663"_s);  // 4,239 x 1,1
    EXPECT_EQ(cell(col::AreaActual, 2), u"5,652"_s);  // 4,71 x 1,2
    EXPECT_EQ(cell(col::Thickness, 2), u"0,5"_s);
    EXPECT_EQ(cell(col::Thickness, 3), u"0,7"_s);
    EXPECT_EQ(cell(col::Thickness, 4), u"0,7"_s);
    EXPECT_EQ(cell(col::Thickness, 5), u"1"_s);
    // The manual thickness of spiral ducts is the dialog's second list.
    calc::zincDialog(calculators->workbench()).label(u"sLabel3"_s).setTag(1);
    tick(set::CheckBox55);
    calc::zincDialog(calculators->workbench()).label(u"sLabel2"_s).setCaption(u"1,1"_s);
    price("100");
    EXPECT_EQ(cell(col::Thickness, 6), u"1,1"_s);
    EXPECT_EQ(cell(col::MaterialCode, 6), u"00007645"_s);
    EXPECT_EQ(cell(62, 6), u"-1"_s);
    // Stainless is 0,5 mm and unticks it; black steel weighs 8 but is bought at 7,85.
    price("1000", 1);
    EXPECT_EQ(cell(col::Thickness, 7), u"0,5"_s);
    EXPECT_EQ(cell(62, 7), u"0"_s);
    EXPECT_FALSE(set::CheckBox55.in(w()).checked());
    price("100", 4);
    EXPECT_EQ(cell(col::MaterialClass, 8), u"1010"_s);
    EXPECT_EQ(cell(col::NetWeight, 8), u"7,536"_s);  // 1 x 0,942 x 8
    EXPECT_EQ(cell(col::Cost, 8), u"1301,47"_s);    // 160 x 1,0362 x 7,85 x 1
    EXPECT_EQ(messages(), "");
}

TEST_F(SpiralDuct, FlangedEndsRunSpigotAndFlange)
{
    // Two default flanges: spigot 1, flange 1, spigot 2, flange 2, then the duct; each end adds
    // 30 x 1,9 x 0,628 = 35,796 of flanging besides the rows' prices.
    price("200", 0, 2, 2);
    ASSERT_EQ(grid().rowCount(), 7);
    QStringList codes;
    double accessories = 0;
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(grid().rowHeight(r), 0);
        codes << cell(col::ProductType, r);
        accessories += cell(col::UnitPrice, r).toDouble();
    }
    EXPECT_EQ(codes.join(u' '), u"10008 10036 10008 10036"_s);
    EXPECT_EQ(cell(col::Name, 5), u"Воздуховод спирал. ф(с2)/ф(с2)"_s);
    // Metre price round(0,628 x 200) = 126: round(126 x 3 + 2 x 35,796) = 450.
    EXPECT_EQ(cell(col::UnitPrice, 5).toDouble() - accessories, 450);
    // Every input of the spigot is set: star into the duct, flanged edge under the flange; the duct keeps
    // no thickness of the fittings' list, and the spigot records it out of force.
    EXPECT_EQ(filled(grid(), 1, 58, 66), "58=0 60=0 61=0 63=-1 66=0");
    // Black steel 0,7 mm takes the branch-in's own 0,7 mm steel.
    price("200", 3, 0, 2);
    EXPECT_EQ(cell(58, lastRow() - 2), u"4"_s);
    EXPECT_EQ(messages(), "");
}

// The spigot's and the flange's tabs are the user's: a duct priced leaves them as they stood, and
// what stands there does not get into the duct's rows.
TEST_F(SpiralDuct, PartsLeaveTheirTabsAlone)
{
    price("200", 0, 2, 0);
    const auto rowsFrom = [this](int first) {
        QStringList out;
        for (int r = first; r < first + 3; ++r) out << grid().rowCells(r).mid(1).join(u'|');
        return out;
    };
    const QStringList first = rowsFrom(1);
    choose(branchins::sComboBox252, 5);
    set(branchins::Edit7, u"15"_s);
    flanges::sComboBox7.in(w()).setItemIndex(7);
    set({{flanges::sEdit17, "9"}, {flanges::sEdit596, "44"}});
    price("200", 0, 2, 0);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(rowsFrom(4), first);
    EXPECT_EQ(branchins::sComboBox252.in(w()).itemIndex(), 5);
    EXPECT_EQ(branchins::Edit7.in(w()).text(), u"15"_s);
    EXPECT_EQ(flanges::sComboBox7.in(w()).itemIndex(), 7);
    EXPECT_EQ(flanges::sEdit17.in(w()).text(), u"9"_s);
    EXPECT_EQ(flanges::sEdit596.in(w()).text(), u"44"_s);
}

TEST_F(SpiralDuct, SealsAndRefusals)
{
    // A seal adds the star price once and its row: 2 x 200 x 3,14 = 1256 mm.
    price("200", 0, 9, 1, "3000", "2");
    ASSERT_EQ(grid().rowCount(), 4);
    EXPECT_EQ(cell(col::ProductType, 1), u"10030"_s);
    EXPECT_EQ(cell(col::Length, 1), u"1256"_s);
    EXPECT_EQ(cell(col::Name, 2), u"Воздуховод спирал. упл./зв."_s);
    EXPECT_EQ(cell(col::UnitPrice, 2), u"442"_s);  // round(378 + 20 + 12,56 + 31)

    struct Case {
        const char* d;
        int material, end1, end2;
        std::string message;
    };
    const std::string advice = "\\n1) Выберите Флан.(по умолчанию) (Рекомендуется).\\n2) Выберите другой материал Фланца.";
    const Case cases[] = {
        {"", 0, 0, 0, "Не хватает данных."},
        {"200", 0, 0, 10, "На данный момент Сетка не доступна. Вы можете использовать заглушку с сеткой."},
        {"1120", 0, 5, 0, "Максимальный диаметр Фланца 1 из выбранного материала 1000 мм." + advice},
        {"140", 0, 0, 9, "Минимальный диаметр Резинового уплотнения 2, 150 мм."},
        {"200", 2, 0, 2,
         "Для материала «Сталь 0,5 мм» нет патрубка под фланец. Выберите другой материал или соединение без фланца."},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        price(c.d, c.material, c.end1, c.end2);
        EXPECT_EQ(messages(), "information: " + c.message) << c.d;
        EXPECT_EQ(grid().rowCount(), 4);
    }
    // A limit equal to the diameter passes; without the limits only the mesh and the spigot refuse.
    price("1000", 0, 5, 0);
    EXPECT_EQ(grid().rowCount(), 7);
    menu(set::N12, true);
    ui.clearMessages();
    price("200", 0, 10, 0);
    price("200", 2, 2, 0);
    price("1120", 0, 5, 0);
    EXPECT_EQ(grid().rowCount(), 10);
    EXPECT_EQ(ui.messageLines().size(), 2);
}
