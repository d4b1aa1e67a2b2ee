#include "calc/tees/tee_fixture.h"

#include "forms/keyboard.h"

#include <QFile>

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// The rectangular crosses on the tees' prices: galvanised 0,5 mm at 200 a m2 with a work of 100,
// rail 20 at 100 a metre with corners 10 (65) and 12 (95), rail 30 at 120 with corners 14.
class Cross : public TeeTest {
public:
    void SetUp() override
    {
        TeeTest::SetUp();
        set(set::LabeledEdit193, u"50"_s);  // the branch-in work of 0,45 to 0,55 mm
    }
    // The cells of a row from column `from` to `to`, joined by "|".
    QString cells(int row, std::initializer_list<int> columns) const
    {
        QStringList got;
        for (int c : columns) got << cell(c, row);
        return got.join(u'|');
    }
    void nonStandard() const { w().radio(u"sRadioButton12"_s).setChecked(true); }
};

TEST_F(Cross, StandardDefaults)
{
    // L = 400 + 200 mm; S = 2 x 1 x 0,6 + 1,2 x 0,12 + 1,6 x 0,12 = 1,536; rails 4 + 1,2 + 1,6 m with
    // 16 corners; weight 6,029 + 0,6 x 6,8 + 0,07 x 16.
    press(crosses::Button44);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cells(1, {col::Name, col::Size1, col::Size2, col::Material, col::Thickness, col::Length}),
              u"Крестовина ш20/ш20/ш20/ш20|(500x500)|(300x300)x(400x400)|Оцин.|0,5|L=600 H2=100 H3=100"_s);
    EXPECT_EQ(cells(1, {9, 10, 11, col::AreaOne, col::NetWeight, 29}), u"6,80|16|0,00|1,536|6,029|11,229"_s);
    EXPECT_EQ(filled(grid(), 1, 33, 54),
              "33=00000353 34=00000480 35=00000353 36=00000352 37=00000353 38=00000480 39=00000353 40=00000480 "
              "41=6,8 43=4 44=12");
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=500 56=500 57=300 58=300 59=400 60=400 64=1 65=0 67=0 68=0 69=0 70=0 71=0 73=0");
    EXPECT_EQ(cell(col::Picture, 1), u"krestprst90.jpg"_s);
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10034S"_s));
    // The wider branch sets the length whichever it is: C 700 gives L = 900.
    set(crosses::LabeledEdit229, u"700"_s);
    set(crosses::LabeledEdit228, u"700"_s);
    press(crosses::Button44);
    EXPECT_EQ(cell(col::Length, 2), u"L=900 H2=100 H3=100"_s);
}

// The non-standard panel at its defaults with no connection at any end.
TEST_F(Cross, NonStandardWithoutConnections)
{
    nonStandard();
    for (const auto end : {crosses::sComboBox141, crosses::sComboBox142, crosses::sComboBox143, crosses::sComboBox144}) choose(end, 1);
    press(crosses::sButton22);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cells(1, {col::Name, col::Size1, col::Size2, col::Material, col::Length, col::AreaOne, col::Volume}),
              u"Крестовина 45°/45° -/-/-/-|(500x500)|(300x300)x(400x400)|Оцин|L=837 H2=100 H3=100|3,011|0,501"_s);
    EXPECT_EQ(cells(1, {col::PanelKind, col::Picture, col::ProductType}), u"n|krpr45pr45.gif|10034"_s);
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10034N"_s));
    // P = round(3,0108 x 200 + 100 + 50): the work and the branch-in work, nothing for the ends.
    EXPECT_EQ(cell(col::UnitPrice, 1), u"752"_s);
    EXPECT_EQ(filled(grid(), 1, 55, 83),
              "55=500 56=500 57=300 58=300 59=400 60=400 61=500 62=100 63=100 64=1 65=0 67=1 68=1 69=1 70=1 71=0 73=0 "
              "76=45 77=45 78=0 79=0 80=0");

    // A rail on end 1 widens the volume; one on end 2 does not.
    choose(crosses::sComboBox141, 0);
    press(crosses::sButton22);
    EXPECT_EQ(cell(col::Volume, 2), u"0,551"_s);
    choose(crosses::sComboBox141, 1);
    choose(crosses::sComboBox142, 0);
    press(crosses::sButton22);
    EXPECT_EQ(cell(col::Volume, 3), u"0,501"_s);

    // Four caps add (0,54² x 2 + 0,34² + 0,44²) m2 and their work, 0,201 of 100 each.
    for (const auto end : {crosses::sComboBox141, crosses::sComboBox142, crosses::sComboBox143, crosses::sComboBox144}) choose(end, 7);
    press(crosses::sButton22);
    EXPECT_EQ(cell(col::Name, 4), u"Крестовина 45°/45° загл./загл./загл./загл."_s);
    EXPECT_EQ(cell(col::AreaOne, 4), u"3,903"_s);
    EXPECT_EQ(cell(col::UnitPrice, 4), u"1011"_s);  // round(3,9032 x 200 + 150 + 80,4)
}

TEST_F(Cross, NonStandardAnglesAndLength)
{
    nonStandard();
    // At 90 and 90 degrees the length is the wider branch plus 200 mm, and a given L of 500 is enough.
    set({{crosses::sEdit288, "90"}, {crosses::sEdit289, "90"}});
    tick(crosses::sCheckBox26);
    set(crosses::sEdit163, u"500"_s);
    press(crosses::sButton22);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Length, 1), u"L=500 H2=100 H3=100"_s);
    EXPECT_EQ(cell(col::Picture, 1), u"krpr90pr90.gif"_s);
    // The boxes stay as they were; an unticked H2 is 100 whatever its edit holds.
    EXPECT_TRUE(crosses::sCheckBox26.in(w()).checked());
    tick(crosses::sCheckBox26, false);
    set({{crosses::sEdit288, "90"}, {crosses::sEdit289, "45"}, {crosses::sEdit174, "300"}});
    press(crosses::sButton22);
    EXPECT_EQ(cell(col::Length, 2), u"L=837 H2=100 H3=100"_s);
    EXPECT_EQ(cell(col::Picture, 2), u"krpr90pr45.gif"_s);
    // "090" is a right angle for the geometry, not for the sketch.
    set({{crosses::sEdit288, "60"}, {crosses::sEdit289, "090"}});
    press(crosses::sButton22);
    EXPECT_EQ(cell(col::Picture, 3), u"krpr45pr45.gif"_s);
    EXPECT_TRUE(cell(col::Name, 3).startsWith(u"Крестовина 60°/090° "_s));
}

TEST_F(Cross, NonStandardLimits)
{
    nonStandard();
    struct Case {
        std::initializer_list<std::pair<calc::EditName, const char*>> inputs;
        std::optional<calc::BoxName> box;
        const char* message;
    };
    const Case cases[] = {
        {{{crosses::sEdit288, "44"}}, std::nullopt, "Угол u2 должен быть в пределах 45-90 градусов."},
        {{{crosses::sEdit289, "91"}}, std::nullopt, "Угол u3 должен быть в пределах 45-90 градусов."},
        {{{crosses::sEdit155, "99"}}, std::nullopt, "Минимальный размер A,B,C,D,K,M 100 мм."},
        {{{crosses::sEdit159, "6001"}}, std::nullopt, "Максимальный размер A,B,C,D,K,M 6000 мм."},
        {{{crosses::sEdit158, "501"}}, std::nullopt, "Сторона B, не должна быть меньше стороны D."},
        {{{crosses::sEdit160, "501"}}, std::nullopt, "Сторона B, не должна быть меньше стороны M."},
        {{{crosses::sEdit163, "500"}}, crosses::sCheckBox26, "Минимальная длина L = 737 мм."},
        {{{crosses::sEdit163, "2501"}}, crosses::sCheckBox26, "Максимальная длина L = 2500 мм."},
        {{{crosses::sEdit174, "49"}}, crosses::sCheckBox27, "Минимальная длина H2 или H3 = 50 мм."},
        {{{crosses::sEdit175, "1001"}}, crosses::sCheckBox28, "Максимальная длина H2 или H3 = 1000 мм."},
        {{{crosses::sEdit163, ""}}, crosses::sCheckBox26, "Введены не все данные!"},
        {{{crosses::sEdit288, "0"}}, std::nullopt, "Угол u2 должен быть в пределах 45-90 градусов."},
        // The angles are tested in their order even when the second one is 0.
        {{{crosses::sEdit288, "30"}, {crosses::sEdit289, "0"}}, std::nullopt, "Угол u2 должен быть в пределах 45-90 градусов."},
        // Bounds pass: D = B, L = 2500, the angles 45 and 90.
        {{{crosses::sEdit158, "500"}, {crosses::sEdit163, "2500"}, {crosses::sEdit289, "90"}}, crosses::sCheckBox26, ""},
    };
    for (const Case& c : cases) {
        const QString before = cell(col::Name, lastRow());
        set({{crosses::sEdit288, "45"}, {crosses::sEdit289, "45"}, {crosses::sEdit155, "500"}, {crosses::sEdit156, "500"}, {crosses::sEdit157, "300"},
             {crosses::sEdit158, "300"}, {crosses::sEdit159, "400"}, {crosses::sEdit160, "400"}, {crosses::sEdit163, "500"}, {crosses::sEdit174, "100"},
             {crosses::sEdit175, "100"}});
        for (const auto box : {crosses::sCheckBox26, crosses::sCheckBox27, crosses::sCheckBox28}) tick(box, false);
        if (c.box) tick(*c.box);
        set(c.inputs);
        ui.clearMessages();
        const int rows = grid().rowCount();
        press(crosses::sButton22);
        EXPECT_EQ(messages(), info(c.message)) << c.message;
        EXPECT_EQ(grid().rowCount(), rows + (*c.message ? 0 : 1)) << c.message;
    }
    // With the limits off the angles and sizes are not looked at, but an angle of 0 still is.
    menu(set::N12, true);
    set(crosses::sEdit288, u"30"_s);
    ui.clearMessages();
    press(crosses::sButton22);
    EXPECT_EQ(messages(), "");
    set(crosses::sEdit288, u"0"_s);
    press(crosses::sButton22);
    EXPECT_EQ(messages(), info("Угол u2 должен быть больше 0 градусов."));
}

// Пр/Пр, 1200 x 600, a default rail on end 1 only: rail 30 with corners 105.
TEST_F(Cross, RailColumnsByEnd)
{
    nonStandard();
    set({{crosses::sEdit155, "1200"}, {crosses::sEdit156, "600"}});
    for (const auto end : {crosses::sComboBox142, crosses::sComboBox143, crosses::sComboBox144}) choose(end, 1);
    set(crosses::sEdit161, u"2"_s);
    press(crosses::sButton22);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(filled(grid(), 1, 33, 48), "33=00002198 34=00002199 42=7,2 45=8");
    // Stainless rail on end 3 (K x M) lands in the fourth pair; end 4 in the third.
    choose(crosses::sComboBox144, 6);
    choose(crosses::sComboBox143, 4);
    press(crosses::sButton22);
    EXPECT_EQ(filled(grid(), 2, 33, 48),
              "33=00002198 34=00002199 37=00000353 38=00000480 39=00012599 40=00012600 41=7,2 42=7,2 44=8 45=8 46=3,2 48=8");
}

// Кр/Кр at its design values: L = round(282,84 + 70,71 + 200) = 554; S without caps 0,84512.
TEST_F(Cross, RoundBranchesDefaults)
{
    press(crosses::sButton49);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cells(1, {col::Name, col::Size1, col::Size2, col::Length, col::AreaOne, col::Picture}),
              u"Крестовина Кр45°/Кр45° ш20/-/-/ш20|200x200|Ф200xФ200|L=554 H2=100 H3=100|0,845|11101101.gif"_s);
    EXPECT_EQ(filled(grid(), 1, 33, 48), "33=00000353 34=00000352 35=00000353 36=00000352 41=1,6 43=8");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10059N"_s));
    // A given L is used once; the boxes are unticked after the run.
    tick(crosses::sCheckBox38);
    set(crosses::sEdit327, u"600"_s);
    press(crosses::sButton49);
    EXPECT_EQ(cell(col::Length, 2), u"L=600 H2=100 H3=100"_s);
    EXPECT_EQ(cell(62, 2), u"600"_s);
    EXPECT_EQ(cell(61, 2), u"-1"_s);
    EXPECT_FALSE(crosses::sCheckBox38.in(w()).checked());
    EXPECT_FALSE(crosses::sEdit327.in(w()).enabled());
    // At 45 and 90 degrees the sketch of the right branch 3.
    set(crosses::sEdit323, u"90"_s);
    press(crosses::sButton49);
    EXPECT_EQ(cell(col::Picture, 3), u"1110110.gif"_s);
}

// A flange on branch 2 and a seal on branch 3, two pieces: the flange row, then the seal row.
TEST_F(Cross, RoundBranchRows)
{
    set(crosses::sEdit330, u"2"_s);
    choose(crosses::sComboBox239, 4);
    choose(crosses::sComboBox238, 11);
    press(crosses::sButton49);
    EXPECT_EQ(messages(), "");
    ASSERT_EQ(grid().rowCount(), 5);
    EXPECT_EQ(cell(col::ProductType, 1), u"10036"_s);
    EXPECT_EQ(cells(2, {col::Name, col::Size1, col::Quantity, col::Length, col::UnitPrice}),
              u"Рез. уплотнитель|Ф200|2|1256|31"_s);
    EXPECT_EQ(cell(col::Name, 3), u"Крестовина Кр45°/Кр45° ш20/ф(с2)/упл./ш20"_s);
    // On heavy sheet the seal is left out, the star has no label; a cap is welded on and named.
    grid().setRowCount(2);
    choose(crosses::sComboBox236, 14);  // Сталь 2 мм
    choose(crosses::sComboBox239, 0);
    press(crosses::sButton49);
    EXPECT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(cell(col::Name, 1), u"Крестовина Кр45°/Кр45° ш20/-/-/ш20"_s);
}

// A capped branch of 500 mm adds a disc of 505 mm and a rim of 80 mm: 0,3258 m2.
TEST_F(Cross, RoundBranchCap)
{
    set({{crosses::sEdit324, "600"}, {crosses::sEdit325, "600"}, {crosses::sEdit326, "500"}});
    press(crosses::sButton49);
    choose(crosses::sComboBox239, 8);
    press(crosses::sButton49);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 2), u"Крестовина Кр45°/Кр45° ш20/загл./-/ш20"_s);
    EXPECT_NEAR(cell(col::AreaOne, 2).replace(u',', u'.').toDouble() - cell(col::AreaOne, 1).replace(u',', u'.').toDouble(),
                0.3258, 0.0011);
}

TEST_F(Cross, RoundBranchesLimits)
{
    set(set::Flist, u"150"_s);
    struct Case {
        std::initializer_list<std::pair<calc::EditName, const char*>> inputs;
        int material, branch3;
        const char* message;
    };
    const Case cases[] = {
        {{{crosses::sEdit322, "90"}}, 0, 10, "Угол u2 может принимать значение 90 градусов только одновременно с углом u3."},
        {{{crosses::sEdit322, "44"}}, 0, 10, "Угол u2 должен быть в диапазоне значений от 45 до 90 градусов."},
        {{{crosses::sEdit323, "91"}}, 0, 10, "Угол u3 должен быть в диапазоне значений от 45 до 90 градусов."},
        {{{crosses::sEdit323, "0"}}, 0, 10, "Угол u3 должен быть в диапазоне значений от 45 до 90 градусов."},
        {{{crosses::sEdit324, "99"}}, 0, 10, "Минимальный размер A,B 100 мм."},
        {{{crosses::sEdit326, "59"}}, 0, 10, "Минимальный диаметр D2=60 мм."},
        {{{crosses::sEdit332, "59"}}, 8, 10, "Минимальный диаметр D3=60 мм."},  // Сталь 2,5 мм is in the 60 group
        {{{crosses::sEdit326, "129"}}, 7, 10, "Минимальный диаметр D2,D3 =130 мм."},
        {{{crosses::sEdit332, "3001"}}, 0, 10, "Максимальный диаметр D2,D3=3000 мм."},
        {{{crosses::sEdit332, "140"}}, 0, 4,
         "Минимальный диаметр Фланца 3 из выбранного материала 150 мм.\\n1) Выберите Флан.(по умолчанию) "
         "(Рекомендуется).\\n2) Выберите другой материал Фланца."},
        {{{crosses::sEdit326, "201"}}, 0, 10, "Диаметр D2 не должен быть больше стороны B!"},
        {{{crosses::sEdit327, "453"}}, 0, 10, "Минимальная длина крестовины L = 454 мм."},
        {{{crosses::sEdit327, "454"}, {crosses::sEdit326, "60"}}, 0, 10, ""},
    };
    for (const Case& c : cases) {
        set({{crosses::sEdit322, "45"}, {crosses::sEdit323, "45"}, {crosses::sEdit324, "200"}, {crosses::sEdit325, "200"}, {crosses::sEdit326, "200"},
             {crosses::sEdit332, "200"}});
        tick(crosses::sCheckBox38, c.inputs.begin()->first.str() == crosses::sEdit327.str());
        set(c.inputs);
        choose(crosses::sComboBox236, c.material);
        choose(crosses::sComboBox238, c.branch3);
        ui.clearMessages();
        const int rows = grid().rowCount();
        press(crosses::sButton49);
        EXPECT_EQ(messages(), info(c.message)) << c.message;
        EXPECT_EQ(grid().rowCount(), rows + (*c.message ? 0 : 1)) << c.message;
    }
    // The branch heights are error boxes, H3 first.
    tick(crosses::sCheckBox39);
    tick(crosses::sCheckBox40);
    set({{crosses::sEdit328, "40"}, {crosses::sEdit329, "40"}});
    ui.clearMessages();
    press(crosses::sButton49);
    EXPECT_EQ(messages(), "error: Минимальная длина врезки H3 = 50 мм");
}

// Пр/Кр at its design values: the branch C x D takes the rail of end 2, in the second code pair.
TEST_F(Cross, MixedBranchesDefaults)
{
    press(crosses::sButton50);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cells(1, {col::Name, col::Size1, col::Size2, col::Length, col::AreaOne, col::Volume, col::Picture}),
              u"Крестовина Пр45°/Кр45° ш20/ш20/-/ш20|200x200|(200x200)xФ200|L=554 H2=100 H3=100|0,900|0,095|11111101.gif"_s);
    EXPECT_EQ(filled(grid(), 1, 33, 48),
              "33=00000353 34=00000352 35=00000353 36=00000352 37=00000353 38=00000352 41=2,4 43=12");
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10060N"_s));
    // u2 = 90 with u3 = 45 is a cross of its own.
    set(crosses::sEdit336, u"90"_s);
    press(crosses::sButton50);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Picture, 2), u"1111101.gif"_s);
}

TEST_F(Cross, MixedBranchesLimits)
{
    struct Case {
        std::initializer_list<std::pair<calc::EditName, const char*>> inputs;
        int material;
        const char* message;
    };
    const Case cases[] = {
        {{{crosses::sEdit336, "0"}}, 0, "Угол u2 должен быть в диапазоне значений от 45 до 90 градусов."},
        {{{crosses::sEdit340, "99"}}, 0, "Минимальный размер C,D 100 мм."},
        {{{crosses::sEdit346, "6001"}}, 0, "Максимальный размер C,D 6000 мм."},
        {{{crosses::sEdit347, "60"}}, 7, "Минимальный диаметр D3=130 мм."},
        {{{crosses::sEdit347, "60"}}, 8, ""},
        {{{crosses::sEdit347, "3001"}}, 0, "Максимальный диаметр D3= 3000 мм."},
        {{{crosses::sEdit347, "201"}}, 0, "Диаметр D3 не должен быть больше стороны B!"},
        {{{crosses::sEdit346, "201"}}, 0, "Сторона D не должен быть больше стороны B!"},
        {{{crosses::sEdit340, "600"}}, 0, ""},  // C is not held against A or B
    };
    for (const Case& c : cases) {
        set({{crosses::sEdit336, "45"}, {crosses::sEdit337, "45"}, {crosses::sEdit338, "200"}, {crosses::sEdit339, "200"}, {crosses::sEdit340, "200"},
             {crosses::sEdit346, "200"}, {crosses::sEdit347, "200"}});
        set(c.inputs);
        choose(crosses::sComboBox241, c.material);
        ui.clearMessages();
        const int rows = grid().rowCount();
        press(crosses::sButton50);
        EXPECT_EQ(messages(), info(c.message)) << c.message;
        EXPECT_EQ(grid().rowCount(), rows + (*c.message ? 0 : 1)) << c.message;
    }
}

// The limits come before the stainless thickness: with no thickness in the standards grid a size
// beyond the limits is told as such; within them the missing thickness is told.
TEST_F(Cross, LimitsBeforeTheStainlessThickness)
{
    forms::StringGrid& sizes = set::SetNergPram.in(w());
    for (int r = 1; r < sizes.rowCount(); ++r) {
        for (int c = 0; c < 3; ++c) sizes.setCell(c, r, QString());
    }
    nonStandard();
    struct Case {
        calc::ButtonName button;
        calc::ListName material;
        calc::EditName side;
        const char *value, *message;
    };
    for (const Case& c : {Case{crosses::sButton22, crosses::sComboBox140, crosses::sEdit159, "6001", "Максимальный размер A,B,C,D,K,M 6000 мм."},
                          Case{crosses::sButton49, crosses::sComboBox236, crosses::sEdit324, "99", "Минимальный размер A,B 100 мм."},
                          Case{crosses::sButton50, crosses::sComboBox241, crosses::sEdit346, "6001", "Максимальный размер C,D 6000 мм."}}) {
        choose(c.material, 1);
        const QString typed = c.side.in(w()).text();
        set(c.side, QString::fromUtf8(c.value));
        ui.clearMessages();
        press(c.button);
        EXPECT_EQ(messages(), info(c.message)) << c.button;
        set(c.side, typed);
        ui.clearMessages();
        press(c.button);
        EXPECT_TRUE(QString::fromStdString(messages()).contains(u"Нет толщины нержавеющей стали для размера"_s)) << c.button;
    }
}

// The sketches follow the angles as a key is released in an angle edit; a sketch that is missing
// gives way to the tab's placeholder.
TEST_F(Cross, PicturesFollowTheAngles)
{
    ASSERT_TRUE(QFile::copy(data(u"pict/nopic.gif"_s), data(u"pict/111110.gif"_s)));
    set({{crosses::sEdit336, "90"}, {crosses::sEdit337, "90"}, {crosses::sEdit288, "45"}});
    crosses::sEdit336.in(w()).onKeyUp();
    EXPECT_TRUE(crosses::Image82.in(w()).pictureFile().endsWith(u"111110.gif"_s));
    EXPECT_TRUE(crosses::Image15.in(w()).pictureFile().endsWith(u"nopic2.gif"_s));
}

// Black steel: only the work is priced here (no sheet price, no weld, no ends). The work is the grid's
// plus the branch-in work, 100 + 50; Пр/Пр doubles it from 2000 mm, the standard cross by its wider
// branch, the crosses with round branches never, and a round branch under 98 mm multiplies it.
TEST_F(Cross, SteelWork)
{
    for (const char* t : {"2", "2,5"}) {
        gridPrice(set::TabStStFas.in(w()), t, 1, "0");
        gridPrice(set::TabStStFas.in(w()), t, 2, "100");
        gridPrice(set::RoboSvar.in(w()), t, 1, "0");
    }
    set({{set::LabeledEdit195, "50"}, {set::sEdit98, "2"}});
    for (const auto end : {crosses::sComboBox1, crosses::sComboBox52, crosses::sComboBox53, crosses::sComboBox54, crosses::sComboBox141, crosses::sComboBox142,
                            crosses::sComboBox143, crosses::sComboBox144, crosses::sComboBox237, crosses::sComboBox240}) {
        choose(end, 1);
    }
    choose(crosses::ComboBox54, 9);      // Сталь 2 мм
    choose(crosses::sComboBox140, 2);    // Сталь 2 мм
    struct Case {
        calc::ButtonName button;
        std::initializer_list<std::pair<calc::EditName, const char*>> inputs;
        const char* price;
    };
    const Case cases[] = {
        {crosses::sButton22, {{crosses::sEdit155, "1999"}}, "150"},
        {crosses::sButton22, {{crosses::sEdit155, "2000"}}, "300"},
        {crosses::Button44, {{crosses::LabeledEdit227, "2500"}, {crosses::LabeledEdit229, "500"}}, "150"},
        {crosses::Button44, {{crosses::LabeledEdit227, "2500"}, {crosses::LabeledEdit229, "2000"}}, "300"},
        {crosses::sButton49, {{crosses::sEdit324, "2000"}, {crosses::sEdit326, "200"}}, "150"},
        {crosses::sButton49, {{crosses::sEdit324, "2000"}, {crosses::sEdit326, "97"}}, "300"},
    };
    for (const Case& c : cases) {
        set(c.inputs);
        if (c.button.str() == crosses::sButton49.str()) choose(crosses::sComboBox236, 8);  // Сталь 2,5 мм, small branches
        press(c.button);
        EXPECT_EQ(messages(), "") << c.button;
        EXPECT_EQ(cell(col::UnitPrice, lastRow()), QString::fromUtf8(c.price)) << c.button << " " << c.inputs.begin()->second;
    }
}

namespace {

void key(forms::Control& c, QChar ch)
{
    using K = forms::Key;
    if (ch == u'\r') forms::deliverKey(c, {K::Enter, {}});
    else forms::deliverKey(c, {K::Character, QString(ch)});
}

}  // namespace

// Typing: the Пр/Пр angles take any digit, the other angles and the sizes no leading zero, a zero in
// an empty quantity makes it 1; Enter walks on past the optional lengths that are not ticked.
TEST_F(Cross, KeysAndEnter)
{
    nonStandard();
    struct Typed {
        AnyControl control;
        const char* typed;
        const char* after;
    };
    const Typed typing[] = {
        {crosses::sEdit288, "045", "045"}, {crosses::sEdit322, "045", "45"}, {crosses::sEdit155, "0,5-a", "5"},
        {crosses::sEdit161, "0", "1"},     {crosses::sEdit162, "-5", "-5"},  {crosses::sEdit160, "40", "40"},
    };
    for (const Typed& t : typing) {
        auto& e = w().edit(nameOf(t.control));
        e.setText(QString());
        for (char ch : std::string(t.typed)) key(e, QChar::fromLatin1(ch));
        EXPECT_EQ(e.text().toStdString(), t.after) << t.control;
    }
    struct Step {
        AnyControl control;
        AnyControl focus;
    };
    tick(crosses::sCheckBox27);
    const Step steps[] = {
        {crosses::sEdit288, crosses::sEdit289}, {crosses::sEdit159, crosses::sEdit160}, {crosses::sEdit160, crosses::sEdit174}, {crosses::sEdit174, crosses::sEdit161},
        {crosses::sEdit332, crosses::sEdit330}, {crosses::sComboBox236, crosses::sEdit331}, {crosses::sEdit347, crosses::sEdit344},
    };
    for (const Step& s : steps) {
        focused.clear();
        key(w().control(nameOf(s.control)), u'\r');
        EXPECT_EQ(focused.toStdString(), s.focus) << s.control;
    }
    // An empty M moves on too; an empty K stays.
    crosses::sEdit160.in(w()).setText(QString());
    crosses::sEdit159.in(w()).setText(QString());
    focused.clear();
    key(w().control(crosses::sEdit160.str()), u'\r');
    EXPECT_EQ(focused, crosses::sEdit174.str());
    focused.clear();
    key(w().control(crosses::sEdit159.str()), u'\r');
    EXPECT_TRUE(focused.isEmpty() || focused == crosses::sEdit159);
}
