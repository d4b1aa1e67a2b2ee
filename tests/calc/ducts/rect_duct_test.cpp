/*
 * Prices rectangular ducts through `Button1` and checks the whole path from the inputs to the
 * grid: rails and corners by size, the question about the standard length, refusals, stiffening
 * rods, flanges and editing in place. A duct with accessories forms a group of rows, with rod and
 * flanges hidden above the duct's own row, which is why tests step back from `lastRow()`. Answers
 * to questions must be queued before the press that asks them. The `N12` switch turns off both the
 * limits and the length question.
 */
#include "calc/common/zinc_thickness.h"
#include "calc/grilles/grille_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm at 200 a m2 (work 100, purchase 10 a kg), rail 20 at 100 a metre, corners 10 and
// 12, rail 30 at 120 with corners 14; standard length 2500; waste 1.
class RectDuct : public CalcTest {
public:
    // Runs the base set-up first, so that nothing it writes can replace the prices set here.
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit106, "200"}, {set::LabeledEdit156, "100"}, {set::LabeledEdit124, "100"}, {set::LabeledEdit125, "10"},
             {set::LabeledEdit171, "12"},  {set::LabeledEdit154, "120"}, {set::LabeledEdit155, "14"},  {set::sEdit5, "200"},
             {set::sEdit7, "20"},          {set::sEdit122, "25"},        {set::sEdit223, "50"},        {set::sEdit232, "20"},
             {set::sEdit67, "10"},         {set::sEdit187, "20"}});
        gridPrice(set::TabMatOz.in(w()), "0,5", 1, "10");
        // A waste of 1 leaves the area as worked out by hand: 1,6 m x 2,5 m = 4 m2.
        w().coefficients.WasteRectDuct = 1;
    }
    // End 0 takes a rail chosen by size and end 1 is a plain end without cost. The default length
    // is the standard one, so no question comes up unless a test changes it.
    void price(const char* a, const char* b, const char* length = "2500", int end1 = 0, int end2 = 0, int material = 0,
               const char* quantity = "1")
    {
        set({{ducts::LabeledEdit1, a}, {ducts::LabeledEdit2, b}, {ducts::LabeledEdit3, length}, {ducts::LabeledEdit144, quantity}});
        choose(ducts::ComboBox3, material);
        choose(ducts::sComboBox4, end1);
        choose(ducts::sComboBox5, end2);
        press(ducts::Button1);
    }
};

TEST_F(RectDuct, WorkedRow)
{
    // 500 x 300 x 2500: P = 1,6 m, S = 4 m2, rail 20 with corner 95 on both ends (2 x (160 + 48) = 416);
    // price round(4 x 200 + 416) = 1216; cost 10 x 4 x 7,85 x 0,5 + 2 x (1,6 x 30 + 4 x 6) = 301;
    // labour round(3,2 x 30) + round(4 x 80) = 416; weight 15,7 + 0,6 x 3,2 + 0,07 x 8 = 18,18.
    price("500", "300");
    EXPECT_EQ(messages(), "");
    // Some derived cells: 1013,33 = 1216 / 1,2, 304,00 = 1216 / 4 m2 and 4,04 = 1216 / 301, the
    // price over the cost.
    EXPECT_EQ(columns1to32(grid(), 1),
              "Воздуховод ш20/ш20|500x300||Оцин|0,5|1|шт.|2500|3,20|8|0,00|4,000|4,000|4,000|1216|1216||1216|1216|"
              "1013,33|1013,33|301,00|416|304,00|4,04|0,481|15,700|15,700|18,180|1006|10023|00002075");
    // Each end has its own pair of codes, rail and corner. The metres and corners are summed over
    // both: 2 x 1,6 = 3,2 and 2 x 4 = 8.
    EXPECT_EQ(filled(grid(), 1, 33, 54), "33=00000353 34=00000480 35=00000353 36=00000480 41=3,2 44=8");
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=500 56=300 57=2500 60=1 61=0 63=0 64=0 66=0 68=0 71=0");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10023S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"vozpr.jpg"_s);
    EXPECT_EQ(focused, ducts::LabeledEdit1.str());
}

TEST_F(RectDuct, RailsBySizeAndMaterial)
{
    // With the limits off, no length question can interrupt the cases, so no answers are queued.
    menu(set::N12, true);
    struct Case {
        const char* a;
        int end1, end2, material;
        const char* name;
        // The filled cells of columns 33 to 54, or an empty text when neither end takes a rail.
        const char* rails;
    };
    // For end 0, side A picks the parts: at 399 the smaller corner in column 43, from 400 the
    // corner 95 in column 44, from 1000 rail 30 in columns 42 and 45. So 399 x 100 gives 2 x 2 x
    // 0,499 = 1,996 m. Ends 4, 21 and 22 fix the rail whatever the size, and material 12 moves end
    // 0 to columns 46 and 48.
    const Case cases[] = {
        {"399", 0, 0, 0, "Воздуховод ш20/ш20", "33=00000353 34=00000352 35=00000353 36=00000352 41=1,996 43=8"},
        {"400", 0, 0, 0, "Воздуховод ш20/ш20", "33=00000353 34=00000480 35=00000353 36=00000480 41=2 44=8"},
        {"999", 0, 1, 0, "Воздуховод ш20/-", "33=00000353 34=00000480 41=2,198 44=4"},
        {"1000", 0, 4, 0, "Воздуховод ш30/ш20",
         "33=00002198 34=00002199 35=00000353 36=00000480 41=2,2 42=2,2 44=4 45=4"},
        {"1000", 0, 0, 12, "Воздуховод ш20н/ш20н", "33=00012599 34=00012600 35=00012599 36=00012600 46=4,4 48=8"},
        {"300", 21, 22, 0, "Воздуховод ш30сф/ш20нсф",
         "33=00002198 34=00002199 35=00012599 36=00012600 42=0,8 45=4 46=0,8 48=4"},
        {"300", 2, 7, 0, "Воздуховод отб./загл.", ""},
    };
    for (const Case& c : cases) {
        price(c.a, "100", "2500", c.end1, c.end2, c.material);
        EXPECT_EQ(cell(col::Name, lastRow()), QString::fromUtf8(c.name)) << c.a;
        EXPECT_EQ(filled(grid(), lastRow(), 33, 54), c.rails) << c.a;
    }
    EXPECT_EQ(messages(), "");
}

TEST_F(RectDuct, StandardLengthQuestion)
{
    // The price coefficient of a duct of other than the standard length doubles its sheet.
    kofSql(u"INSERT INTO KofAllIzd (idIzd, RazmOt, RazmDo, KofStoim) VALUES (134, 0, 10000, 2)"_s);
    ui.queue(u"yes"_s);
    price("500", "300", "1250", 1, 1);
    EXPECT_EQ(messages(), "question: Стандартная длина воздуховода из данного материала = 2500 мм.\\n"
                          "Yes - (Принять стандартную), Cancel - (Оставить свою). -> yes");
    // Yes replaces the typed length both in the row and in column 57, the stored input. The price
    // is then 4 x 200 = 800, without the coefficient.
    EXPECT_EQ(cell(col::Length, 1), u"2500"_s);
    EXPECT_EQ(cell(57, 1), u"2500"_s);
    EXPECT_EQ(cell(col::UnitPrice, 1), u"800"_s);
    ui.clearMessages();
    ui.queue(u"cancel"_s);
    price("500", "300", "1250", 1, 1);
    // Both answers lead to a price of 800, so the length and the area are what tell them apart.
    EXPECT_EQ(cell(col::Length, 2), u"1250"_s);
    // 2 x 2 m2 x 200 x 2.
    EXPECT_EQ(cell(col::UnitPrice, 2), u"800"_s);
    EXPECT_EQ(cell(col::AreaOne, 2), u"2,000"_s);
    // No question while the limits are off; the coefficient still follows the length.
    ui.clearMessages();
    menu(set::N12, true);
    price("500", "300", "1000", 1, 1);
    EXPECT_EQ(messages(), "");
    // 1,6 x 1 m2 x 200 x 2 = 640.
    EXPECT_EQ(cell(col::UnitPrice, 3), u"640"_s);
}

TEST_F(RectDuct, Refusals)
{
    // A row without its least size is out of use, as the standards file reads it.
    set::SetNergPram.in(w()).setCell(0, 1, u""_s);
    struct Case {
        const char* a;
        const char* length;
        int end1, material;
        bool limitsOff;
        // Answer queued for the length question, or null where none is expected.
        const char* answer;
        const char* message;
    };
    // Cancel keeps the typed length, which then has to pass the length limits: 99 and 4000 fail,
    // while material 2 accepts 4000. In the last case the limits are off, so 9500 gets past the
    // size check and is stopped only by the missing thickness.
    const Case cases[] = {
        {"500", "2500", 3, 0, false, nullptr, "information: Введены не все данные!"},
        {"99", "2500", 0, 0, false, nullptr, "information: Минимальный размер A,B 100 мм."},
        {"6001", "2500", 0, 0, false, nullptr, "information: Максимальный размер A,B 6000 мм."},
        {"500", "99", 0, 0, false, "cancel", "information: Минимальная длина воздуховода 100 мм."},
        {"500", "4000", 0, 3, false, "cancel", "information: Максимальная длина воздуховода 3000 мм."},
        {"500", "2500", 0, 0, false, nullptr, ""},
        {"500", "4000", 0, 2, false, "cancel", ""},
        {"9500", "2500", 0, 1, true, nullptr,
         "information: Нет толщины нержавеющей стали для размера 9500 мм в таблице стандартов."},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        menu(set::N12, c.limitsOff);
        if (c.answer) ui.queue(QString::fromUtf8(c.answer));
        const int rows = grid().rowCount();
        price(c.a, "300", c.length, c.end1, 0, c.material);
        const std::string said = messages();
        // The log may begin with the length question. Only the part from the first "information"
        // on is compared, and without one the text is empty.
        EXPECT_EQ(said.substr(said.find("information") == std::string::npos ? said.size() : said.find("information")),
                  c.message)
            << c.a << " " << c.length;
        // A refused duct must add nothing. An accepted one adds exactly one row, as rails have no
        // rows of their own.
        EXPECT_EQ(grid().rowCount(), rows + (*c.message ? 0 : 1)) << c.a;
    }
}

TEST_F(RectDuct, StiffeningRods)
{
    menu(set::N12, true);
    struct Case {
        const char* a;
        const char* b;
        const char* rod;
    };
    // With both sides below 1200 the rod covers both: 1199 + 1199 = 2398. Once a side reaches
    // 1200, a shorter one is left out, so 1200 x 800 gives 1200, while 1500 x 1300 counts both
    // again.
    for (const Case& c : {Case{"1199", "1199", "2398"}, Case{"1200", "800", "1200"}, Case{"1500", "1300", "2800"}}) {
        tick(ducts::sCheckBox12);
        price(c.a, c.b);
        const int rod = lastRow() - 1;
        // Accessory rows have height 0: they are in the grid but hidden from view.
        EXPECT_EQ(grid().rowHeight(rod), 0);
        EXPECT_EQ(cell(col::Name, rod), u"Шпилька М10"_s);
        EXPECT_EQ(cell(col::Length, rod), QString::fromUtf8(c.rod));
        EXPECT_EQ(cell(col::PanelKind, rod), u"n"_s);
        EXPECT_TRUE(cell(col::Name, lastRow()).startsWith(u"Воздуховод с доп. жестк. ш30/"_s));
        // Column 71 stores the rod's tick with the duct, -1 for on and 0 for off.
        EXPECT_EQ(cell(71, lastRow()), u"-1"_s);
    }
    // 2 x 2,8 m of rod at 50 a metre: its row and its weight 0,0314 x 2,8 x 2 x 8.
    tick(ducts::sCheckBox12);
    price("1500", "1300", "2500", 1, 1, 0, "2");
    const int rod = lastRow() - 1;
    // The total is 50 x 2,8 x 2 = 280, the cost 20 x 2,8 x 2 = 112, and 2,50 is their ratio.
    EXPECT_EQ(filled(grid(), rod, 15, 32), "15=50 16=280 18=50 19=280 22=112,00 25=2,50 27=1,407 28=1,407 29=1,407 "
                                           "30=1937 31=99999 32=23227777");
    tick(ducts::sCheckBox12, false);
    price("1500", "1300");
    // Without the tick, the row above the duct must not be a hidden accessory. Here it is the
    // previous duct, which is visible.
    EXPECT_EQ(cell(col::Name, lastRow() - 1).isEmpty() || grid().rowHeight(lastRow() - 1) != 0, true);
}

TEST_F(RectDuct, FlangeEndKeepsManualZinc)
{
    // The flange's own run switches the manual thickness off; the duct's snapshot keeps it on.
    calc::zincDialog(calculators->workbench()).label(u"sLabel3"_s).setTag(1);
    tick(set::CheckBox55);
    calc::zincDialog(calculators->workbench()).label(u"Label1"_s).setCaption(u"0,7"_s);
    // Both ends have angle flanges, so two hidden rows stand above the duct.
    price("500", "300", "2500", 8, 26);
    EXPECT_EQ(messages(), "");
    const int duct = lastRow();
    EXPECT_EQ(grid().rowHeight(duct - 1), 0);
    EXPECT_EQ(grid().rowHeight(duct - 2), 0);
    EXPECT_EQ(cell(col::ProductType, duct - 1), u"10082"_s);
    EXPECT_EQ(cell(col::Name, duct), u"Воздуховод у25/у40сф"_s);
    EXPECT_EQ(cell(col::Thickness, duct), u"0,7"_s);
    // The manual thickness as stored with the duct: -1 is on.
    EXPECT_EQ(cell(66, duct), u"-1"_s);
    EXPECT_TRUE(set::CheckBox55.in(w()).checked());
    // The flanges are sized around the sheet: 500 + 2 x 0,7 + 2.
    EXPECT_TRUE(cell(col::Size1, duct - 1).startsWith(u"503x"_s));
    // Each angle has its own column for the metres: 51 for angle 25 at the first end, 54 for angle
    // 40 at the second.
    EXPECT_FALSE(cell(51, duct).isEmpty());
    EXPECT_FALSE(cell(54, duct).isEmpty());
}

TEST_F(RectDuct, EditModeReplacesTheGroupInPlace)
{
    menu(set::N12, true);
    price("300", "200");
    tick(ducts::sCheckBox12);
    price("500", "300", "2500", 8, 12);
    tick(ducts::sCheckBox12, false);
    price("700", "200");
    // Rod, two flanges and the duct at rows 2 to 5; the new duct has one flange and no rod.
    EXPECT_EQ(grid().rowCount(), 8);
    menu(set::N41, true);
    // Selects the duct itself, the last row of its group. The rod and flanges above it have to be
    // replaced along with it.
    selectRow(5);
    price("600", "300", "2500", 1, 9);
    EXPECT_EQ(grid().rowCount(), 6);
    EXPECT_EQ(cell(col::Size1, 1), u"300x200"_s);
    EXPECT_EQ(grid().rowHeight(2), 0);
    EXPECT_EQ(cell(col::ProductType, 2), u"10082"_s);
    EXPECT_EQ(cell(col::Name, 3), u"Воздуховод -/у32"_s);
    // The group shrank from four rows to two, so the duct that followed it moves up from row 6 to
    // row 4 unchanged.
    EXPECT_EQ(cell(col::Size1, 4), u"700x200"_s);
    // An accessory row selected: nothing happens and nothing is said.
    selectRow(2);
    price("900", "300");
    EXPECT_EQ(grid().rowCount(), 6);
    EXPECT_EQ(messages(), "");
}
