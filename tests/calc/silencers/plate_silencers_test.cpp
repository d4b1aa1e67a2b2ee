#include "calc/silencers/silencer_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;
namespace sil = calc::silencers;

class PlateSilencers : public SilencerTest {
public:
    // One of the four tabs: its sizes, quantity, material, discount and ends.
    struct Tab {
        calc::EditName first, second, length, quantity, discount;
        calc::ListName material, end1, end2;
        calc::ButtonName button;
    };
    static constexpr Tab kGp{sil::sEdit573, sil::sEdit574, sil::sEdit575, sil::sEdit547, sil::sEdit548,
                             sil::sComboBox303, sil::sComboBox305, sil::sComboBox304, sil::sButton85};
    static constexpr Tab kRsa{sil::sEdit576, sil::sEdit577, sil::sEdit578, sil::sEdit549, sil::sEdit550,
                              sil::sComboBox307, sil::sComboBox308, sil::sComboBox309, sil::sButton86};
    static constexpr Tab kGtp{sil::sEdit579, sil::sEdit580, sil::sEdit581, sil::sEdit551, sil::sEdit552,
                              sil::sComboBox311, sil::sComboBox312, sil::sComboBox313, sil::sButton88};
    static constexpr Tab kGtpi{sil::sEdit591, sil::sEdit592, sil::sEdit593, sil::sEdit594, sil::sEdit595,
                               sil::sComboBox318, sil::sComboBox317, sil::sComboBox316, sil::sButton94};

    void price(const Tab& t, const char* first, const char* second, const char* length = "1000", int material = 0,
               int end1 = 0, int end2 = 0)
    {
        set({{t.first, first}, {t.second, second}, {t.length, length}});
        choose(t.material, material);
        choose(t.end1, end1);
        choose(t.end2, end2);
        ui.clearMessages();
        press(t.button);
    }
};

TEST_F(PlateSilencers, RsaDefaultsCellByCell)
{
    // 300 x 150 x 1000: 2 plates 100 mm thick, 0,5 mm sheet, rail 20 with corners 65 at both ends.
    // Lining of each kind 0,15 x 0,92 x 2 x 2 = 0,552 m2: mesh 55 (cost 27,60), glass fabric 22
    // (11,04), insulation 33 (16,56). Sheet S = 0,6 x sqrt(0,15^2 + 0,08^2) + 0,9 + 0,03 = 1,032.
    // P1 = 1032 + rails 2 x (0,9 x 100 + 4 x 10) + work 50 = 1342; P = 1342 + 110 = 1452.
    // Cost = 100 x 1,032 x 7,85 x 0,5 + rails 2 x (0,9 x 30 + 4 x 5) + 55,2 = 554,26.
    // Labour: 1,8 m of rail x 30 = 54, 1,032 m2 x 350 = 361.
    press(sil::sButton86);
    EXPECT_EQ(messages(), "");
    const int r = lastRow();
    const std::vector<int> lining = hiddenRows();
    ASSERT_EQ(names(lining), "Сетка сварная; Стеклоткань; Утеплитель");
    EXPECT_EQ(columns1to32(grid(), lining[0]),
              "Сетка сварная|10x10||Оцин.|0,8|1||||||0,552|0,552|0,552|55|55||55|55|||27,60||99,64|1,99||0,635|0,635|0,635|1081|99999|10100811");
    EXPECT_EQ(columns1to32(grid(), lining[1]),
              "Стеклоткань|150x1000||Стеклоткань|1|1||||||0,552|0,552|0,552|22|22||22|22|||11,04||39,86|1,99|||||1111|99999|10100101");
    EXPECT_EQ(columns1to32(grid(), lining[2]),
              "Утеплитель|150x1000||Knauf|50|1||||||0,552|0,552|0,552|33|33||33|33|||16,56||59,78|1,99|||||1111|99999|11100111");
    EXPECT_EQ(columns1to32(grid(), r),
              "Шумоглушитель RSA ш20/ш20|300x150||Оцин|0,5|1|шт.|L=1000 E=100 Kпл=2|1,80|8||1,032|1,032|1,032|1452|1452||"
              "1452|1452|1210,00|1210,00|554,26|415|1406,98|2,62|0,070|4,051|4,051|6,326|1002|10084|00002075");
    EXPECT_EQ(filled(grid(), r, 33, 54), "33=00000353 34=00000352 35=00000353 36=00000352 41=1,8 43=8");
    EXPECT_EQ(filled(grid(), r, 55, 83), "56=1 57=0 59=0 60=0 61=0 63=0 66=300 67=150 68=1000");
    EXPECT_TRUE(cell(col::Article, r).startsWith(u"10084S"_s));
    EXPECT_EQ(cell(col::Picture, r), u"glushrsa.jpg"_s);
    EXPECT_FALSE(set::CheckBox55.in(w()).visible());
}

TEST_F(PlateSilencers, GtpAndGtpiDefaults)
{
    // ГТП 300 x 150: outer 500 x 350, size 500 (1,2 mm mesh, 0,5 mm sheet), rails by the passage 300.
    // Lining 0,9, 0,9 and 0,9 + 2 x 0,85 = 2,6 m2: 135 + 36 + 156 = 327.
    // S = 2 x 0,85 + 0,2 x 0,45 + 2 x (0,175 - 0,045) = 2,05; P = 2050 + 260 + 50 + 327 = 2687.
    press(sil::sButton88);
    EXPECT_EQ(messages(), "");
    int r = lastRow();
    std::vector<int> lining = hiddenRows();
    ASSERT_EQ(lining.size(), 3u);
    EXPECT_EQ(cells(r, {1, 2, 5, 8, 9, 10, 12, 15, 26, 27, 29}),
              "1=Шумоглушитель ГТП ш20/ш20 2=150x300 5=0,5 8=L=1000 H1=350 B1=500 9=1,80 10=8 12=2,050 15=2687 "
              "26=0,175 27=8,046 29=11,396");
    EXPECT_EQ(filled(grid(), r, 33, 54), "33=00000353 34=00000352 35=00000353 36=00000352 41=1,8 43=8");
    EXPECT_EQ(cells(lining[0], {2, 5, 12, 27, 32}), "2=10x10 5=1,2 12=0,900 27=1,710 32=10101211");
    EXPECT_EQ(cells(lining[1], {2, 12}), "2=150x300 12=0,900");
    EXPECT_EQ(cells(lining[2], {2, 12, 15}), "2=150x300 12=2,600 15=156");
    EXPECT_EQ(cell(col::ProductType, r), u"10085"_s);

    // ГТПи 800 x 500: one plate E = 167 with three layers, 0,7 mm, rail 20 with corners 95.
    // Lining 0,8, 0,8 and 2,4 m2: 120 + 32 + 144 = 296; S = 2,6 + 2 x 0,8 x 0,5 / 3 = 2,8667.
    // P = Round(2,8667 x 1200 + 2 x (2,6 x 100 + 4 x 12) + 70) + 296 = 4126 + 296.
    press(sil::sButton94);
    EXPECT_EQ(messages(), "");
    r = lastRow();
    lining = hiddenRows();
    ASSERT_EQ(lining.size(), 3u);
    EXPECT_EQ(cells(r, {1, 2, 5, 8, 9, 10, 12, 15, 27, 29, 31}),
              "1=Шумоглушитель ГТПи ш20/ш20 2=800x500 5=0,7 8=L=1000 E=167 Kпл=1 9=5,20 10=8 12=2,867 15=4422 "
              "27=15,752 29=20,952 31=10087");
    EXPECT_EQ(filled(grid(), r, 33, 54), "33=00000353 34=00000480 35=00000353 36=00000480 41=5,2 44=8");
    EXPECT_EQ(cells(lining[0], {2, 5, 12, 27, 32}), "2=10x10 5=1,2 12=0,800 27=1,520 32=10101211");
    EXPECT_EQ(cells(lining[1], {2, 12}), "2=800x1000 12=0,800");
    EXPECT_EQ(cells(lining[2], {2, 12}), "2=800x1000 12=2,400");
    EXPECT_EQ(cell(col::Picture, r), u"shumgtpi.jpg"_s);
}

TEST_F(PlateSilencers, GpPriceAndPlateCounts)
{
    // ГП 800 x 500 x 1000: 2 plates 200 mm, 0,7 mm sheet a = 2 x 1,3 + 2 x 0,5 x 0,2 x 2 = 3;
    // lining 2, 2 and 4 m2: 300 + 80 + 240; P = 3600 + 616 + 70 + 620 = 4906.
    press(sil::sButton85);
    EXPECT_EQ(messages(), "");
    const int r = lastRow();
    EXPECT_EQ(cells(r, {1, 2, 4, 5, 8, 12, 15, 16, 27, 29, 30, 31, 32}),
              "1=Шумоглушитель ГП ш20/ш20 2=800x500 4=Оцин 5=0,7 8=L=1000 E=200 Kпл=2 12=3,000 15=4906 16=4906 "
              "27=16,485 29=23,965 30=1002 31=10083 32=00002076");
    EXPECT_EQ(cells(hiddenRows()[2], {2, 12}), "2=500x1000 12=4,000");

    // The plate count by the larger side: ГП and RSA step at their own sizes.
    struct Case {
        const Tab* tab;
        const char* side;
        const char* plates;
    };
    for (const Case& c : {Case{&kGp, "999", "2"}, Case{&kGp, "1000", "3"}, Case{&kGp, "1500", "3"}, Case{&kGp, "1501", "4"},
                          Case{&kGp, "1999", "4"}, Case{&kGp, "2000", "5"}, Case{&kRsa, "499", "2"}, Case{&kRsa, "500", "3"},
                          Case{&kRsa, "699", "3"}, Case{&kRsa, "700", "4"}, Case{&kRsa, "999", "4"}, Case{&kRsa, "1000", "5"}}) {
        price(*c.tab, "100", c.side);
        EXPECT_EQ(messages(), "") << c.side;
        EXPECT_TRUE(cell(col::Length, lastRow()).endsWith(u" Kпл="_s + QString::fromUtf8(c.plates))) << c.side;
    }
    // An 800 x 2000 ГП takes 5 plates and, from 2000 mm, twice the work: 1 mm sheet, work 2 x 90.
    price(kGp, "800", "2000", "1000", 0, 1, 1);
    EXPECT_EQ(cell(col::Length, lastRow()), u"L=1000 E=200 Kпл=5"_s);
    // a = 2 x 2,8 + 2 x 2 x 0,2 x 5 = 9,6; lining 2 x 2 x 5 = 20, 20, 40 m2: 3000 + 800 + 2400.
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"20780"_s);
}

TEST_F(PlateSilencers, RailKindsBySize)
{
    struct Case {
        const char* side;
        int material, end;
        const char* name;
        const char* codes;
    };
    // RSA 150 x side, the same end on both sides; "Шина 20 нер." and "Шина 20 оц." whatever the material.
    for (const Case& c : {Case{"399", 0, 0, "ш20/ш20", "33=00000353 34=00000352 35=00000353 36=00000352 41=2,196 43=8"},
                          Case{"400", 0, 0, "ш20/ш20", "33=00000353 34=00000480 35=00000353 36=00000480 41=2,2 44=8"},
                          Case{"999", 0, 0, "ш20/ш20", "33=00000353 34=00000480 35=00000353 36=00000480 41=4,596 44=8"},
                          Case{"1000", 0, 0, "ш30/ш30", "33=00002198 34=00002199 35=00002198 36=00002199 42=4,6 45=8"},
                          Case{"400", 1, 0, "ш20н/ш20н", "33=00012599 34=00012600 35=00012599 36=00012600 46=2,2 48=8"},
                          Case{"400", 0, 5, "ш20н/ш20н", "33=00012599 34=00012600 35=00012599 36=00012600 46=2,2 48=8"},
                          Case{"399", 1, 3, "ш20/ш20", "33=00000353 34=00000352 35=00000353 36=00000352 41=2,196 43=8"},
                          Case{"300", 1, 4, "ш30/ш30", "33=00002198 34=00002199 35=00002198 36=00002199 42=1,8 45=8"}}) {
        price(kRsa, c.side, "150", "1000", c.material, c.end, c.end);
        ASSERT_EQ(messages(), "") << c.side;
        EXPECT_EQ(cell(col::Name, lastRow()), u"Шумоглушитель RSA "_s + QString::fromUtf8(c.name)) << c.side;
        EXPECT_EQ(filled(grid(), lastRow(), 33, 54), c.codes) << c.side << " " << c.end;
    }
    // One rail end only: its codes in its own pair; the bare second end packs without the 5 cm.
    price(kRsa, "300", "150", "1000", 0, 0, 1);
    EXPECT_EQ(filled(grid(), lastRow(), 33, 54), "33=00000353 34=00000352 41=0,9 43=4");
    EXPECT_EQ(cell(col::Name, lastRow()), u"Шумоглушитель RSA ш20/-"_s);
    EXPECT_EQ(cell(col::Volume, lastRow()), u"0,045"_s);
    price(kRsa, "300", "150", "1000", 0, 1, 0);
    EXPECT_EQ(filled(grid(), lastRow(), 33, 54), "35=00000353 36=00000352 41=0,9 43=4");
    EXPECT_EQ(cell(col::Volume, lastRow()), u"0,070"_s);
    // Bare and flanged ends: no rails; a flanged edge of sheet up to 1 mm costs 40 a side.
    price(kGp, "800", "500", "1000", 0, 1, 1);
    EXPECT_EQ(cells(lastRow(), {1, 9, 10, 15}), "1=Шумоглушитель ГП -/- 9=0,00 10=0 15=4290");
    price(kGp, "800", "500", "1000", 0, 2, 2);
    EXPECT_EQ(cells(lastRow(), {1, 9, 10, 15}), "1=Шумоглушитель ГП отб./отб. 9=0,00 10=0 15=4370");
}

TEST_F(PlateSilencers, LimitsAndShortPlates)
{
    struct Case {
        const Tab* tab;
        const char *first, *second, *length;
        bool limitsOff;
        const char* message;
    };
    for (const Case& c : {
             Case{&kRsa, "8000", "150", "1000", false, ""},
             Case{&kRsa, "8001", "150", "1000", false, "Максимальный размер А,В 8000 мм."},
             Case{&kRsa, "300", "49", "1000", false, "Минимальный размер А,В 50 мм."},
             Case{&kRsa, "300", "150", "3001", false, "Максимальный размер L 3000 мм."},
             Case{&kRsa, "300", "150", "49", false, "Минимальный размер L 50 мм."},
             // An RSA plate is 80 mm shorter than the casing: from 81 mm on.
             Case{&kRsa, "300", "150", "80", false, "Минимальный размер L 81 мм."},
             Case{&kRsa, "300", "150", "80", true, "Минимальный размер L 81 мм."},
             Case{&kRsa, "300", "150", "81", false, ""},
             Case{&kGtp, "8001", "150", "1000", false, "Максимальный размер H,В 8000 мм."},
             Case{&kGtp, "300", "49", "1000", false, "Минимальный размер H,В 50 мм."},
             Case{&kGtp, "300", "150", "50", false, ""},
             // A ГТПи plate thinner than 26 mm holds no insulation layer.
             Case{&kGtpi, "800", "76", "1000", false, "Минимальный размер В 77 мм."},
             Case{&kGtpi, "800", "76", "1000", true, "Минимальный размер В 77 мм."},
             Case{&kGtpi, "800", "77", "1000", false, ""},
             Case{&kGp, "800", "500", "3000", false, ""},
             // Beyond 9000 mm, limits off, there is no plate count nor mesh.
             Case{&kGp, "9001", "500", "1000", true, "Для таких размеров изделия нет материала или толщины металла. Проверьте размеры."},
         }) {
        menu(set::N12, c.limitsOff);
        const int rows = grid().rowCount();
        set::CheckBox55.in(w()).setVisible(true);
        tick(set::CheckBox55);
        price(*c.tab, c.first, c.second, c.length);
        EXPECT_EQ(messages(), info(c.message)) << c.first << "x" << c.second << "/" << c.length;
        if (*c.message) {
            EXPECT_EQ(grid().rowCount(), rows);
        }
        // The manual zinc thickness is switched off and hidden by every press past the inputs.
        EXPECT_FALSE(set::CheckBox55.in(w()).checked()) << c.first;
        EXPECT_FALSE(set::CheckBox55.in(w()).visible()) << c.first;
    }
    // E = Round(77 / 3) = 26: one layer.
    EXPECT_EQ(cell(col::Length, lastRow() - 4), u"L=1000 E=26 Kпл=1"_s);
    menu(set::N12, false);
    // A missing input; the zinc switch is left alone.
    set::CheckBox55.in(w()).setVisible(true);
    set(sil::sEdit549, u""_s);
    ui.clearMessages();
    press(sil::sButton86);
    EXPECT_EQ(messages(), "information: Не все данные.");
    EXPECT_TRUE(set::CheckBox55.in(w()).visible());
}

TEST_F(PlateSilencers, DiscountAndQuantity)
{
    // Quantity 3 with 10 %: the lining's totals triple; the main row takes a third of them.
    set(sil::sEdit549, u"3"_s);
    set(sil::sEdit550, u"10"_s);
    press(sil::sButton86);
    EXPECT_EQ(messages(), "");
    const std::vector<int> lining = hiddenRows();
    EXPECT_EQ(cells(lining[0], {15, 16, 17, 18, 19}), "15=55 16=165 17=10 18=49,50 19=148,50");
    EXPECT_EQ(cells(lastRow(), {9, 10, 15, 16, 17, 18, 19}), "9=5,40 10=24 15=1452 16=4356 17=10 18=1306,80 19=3920,40");
    set(sil::sEdit550, u"0"_s);
    press(sil::sButton86);
    EXPECT_EQ(cells(lastRow(), {18, 19}), "18=1452 19=4356");
}

TEST_F(PlateSilencers, ConnectionColours)
{
    // ГП, RSA and ГТП show white on the default rail and red on anything else; ГТПи's lists have no cue.
    for (calc::ListName list : {sil::sComboBox305, sil::sComboBox304, sil::sComboBox308, sil::sComboBox309,
                                sil::sComboBox312, sil::sComboBox313}) {
        choose(list, 3);
        EXPECT_EQ(list.in(w()).color(), std::optional<quint32>(0xFF0000u)) << list.str().toStdString();
        choose(list, 0);
        EXPECT_EQ(list.in(w()).color(), std::optional<quint32>(0xFFFFFFu));
    }
    choose(sil::sComboBox317, 3);
    EXPECT_EQ(sil::sComboBox317.in(w()).color(), std::nullopt);
}
