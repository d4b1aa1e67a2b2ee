#include "calc/plates/plate_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm: rectangular fittings 500 a m2 and 30 of work, round fittings 300 a m2 and 25
// of work, purchase 100 a kg; flanging 2 a side of a rectangular end.
class HoleAdapters : public PlateTest {
public:
    void SetUp() override
    {
        PlateTest::SetUp();
        set({{set::LabeledEdit112, "500"}, {set::LabeledEdit156, "30"}, {set::LabeledEdit118, "300"}, {set::LabeledEdit159, "25"},
             {set::l055, "100"}, {set::sEdit122, "2"}});
    }
    // The rectangular adapter: hole shape, A, B, C, D, L.
    void rect(int shape, const char* a, const char* b, const char* c, const char* d, const char* l, int material = 0,
              int connection = 1)
    {
        choose(adapters::sComboBox292, shape);
        set({{adapters::sEdit489, a}, {adapters::sEdit490, b}, {adapters::sEdit491, c}, {adapters::sEdit494, d}, {adapters::sEdit495, l}});
        choose(adapters::sComboBox293, material);
        choose(adapters::sComboBox294, connection);
        press(adapters::sButton79);
    }
    // The round adapter: hole shape, D, A, B, L.
    void round(int shape, const char* d, const char* a, const char* b, const char* l, int material = 0,
               int connection = 8)
    {
        choose(adapters::sComboBox295, shape);
        set({{adapters::sEdit496, d}, {adapters::sEdit497, a}, {adapters::sEdit498, b}, {adapters::sEdit501, l}});
        choose(adapters::sComboBox296, material);
        choose(adapters::sComboBox297, connection);
        press(adapters::sButton80);
    }
};

TEST_F(HoleAdapters, RectAdapterWorkedRow)
{
    // 400 x 400, L 100, no connection: S = 0,16 + 1,6 x 0,1 = 0,32; price round(0,32 x 500 + 30 + the
    // open end's flanging 2 x 1,6) = 193; cost 100 x 0,32 x 1,5 x 7,85 x 0,5 = 188,40; the volume
    // without the connection's 0,05 m: 0,4 x 0,4 x 0,1.
    rect(0, "400", "400", "200", "200", "100");
    EXPECT_EQ(messages(), "");
    const QString row = cell(col::Name, 1) + u'|' + cell(col::Size1, 1) + u'|' + cell(col::Size2, 1) + u'|'
                        + cell(col::Material, 1) + u'|' + cell(col::Thickness, 1) + u'|' + cell(col::Length, 1) + u'|'
                        + cell(col::UnitPrice, 1) + u'|' + cell(col::Cost, 1) + u'|' + cell(col::Volume, 1) + u'|'
                        + cell(col::MaterialClass, 1) + u'|' + cell(col::MaterialCode, 1) + u'|' + cell(col::Picture, 1);
    EXPECT_EQ(row, u"Адаптер с отверстием -|400x400|200x200|Оцин.|0,5|Lад=100|193|188,40|0,016|1002|00002075|adprprotv.gif"_s);
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10079N"_s));
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=0 56=400 57=400 58=200 59=200 60=100 61=1 62=0 64=1 65=0 67=0");
    // A round hole: "Ф" and D, its own picture, the same price.
    rect(1, "400", "400", "200", "200", "100");
    EXPECT_EQ(cell(col::Size2, 2) + u' ' + cell(col::Picture, 2) + u' ' + cell(col::UnitPrice, 2),
              u"Ф200 adprotv.gif 193"_s);
}

TEST_F(HoleAdapters, RectAdapterLimits)
{
    struct Case {
        int shape;
        const char *a, *b, *c, *d, *l;
        const char* message;
    };
    for (const Case& c : {
             Case{1, "400", "300", "1", "270", "35", ""},
             Case{1, "400", "300", "1", "271", "100", "Максимальный размер D = 270 мм."},
             Case{0, "400", "300", "370", "270", "100", ""},
             Case{0, "400", "300", "371", "200", "100", "Максимальный размер C = 370 мм."},
             Case{0, "400", "300", "200", "271", "100", "Максимальный размер D = 270 мм."},
             Case{1, "400", "300", "1", "100", "34", "Минимальная длина L = 35 мм."},
             Case{1, "30", "400", "1", "0", "100", ""},
             Case{1, "29", "400", "1", "0", "100", "Минимальный размер A,B = 30 мм."},
             Case{1, "6000", "400", "1", "100", "100", ""},
             Case{1, "6001", "400", "1", "100", "100", "Максимальный размер A,B 6000 мм."},
             Case{1, "400", "400", "", "100", "100", "Введены не все данные!"},
         }) {
        ui.clearMessages();
        const int rows = grid().rowCount();
        rect(c.shape, c.a, c.b, c.c, c.d, c.l);
        EXPECT_EQ(messages(), *c.message ? "information: " + std::string(c.message) : "") << c.a << ' ' << c.d;
        EXPECT_EQ(grid().rowCount(), rows + (*c.message ? 0 : 1)) << c.a << ' ' << c.d;
    }
    // With the limits off the refused sizes are priced, the empty C still is not.
    menu(set::N12, true);
    ui.clearMessages();
    rect(0, "29", "300", "371", "271", "34");
    EXPECT_EQ(messages(), "");
}

TEST_F(HoleAdapters, RectAdapterRailsBySizeAndMetal)
{
    struct Case {
        const char* a;
        int material;
        int connection;
        const char* codes;  // columns 33 and 34, the metres column and the corners column
        const char* label;
    };
    for (const Case& c : {
             Case{"399", 0, 0, "00000353 00000352 41 43", "ш20"},
             Case{"400", 0, 0, "00000353 00000480 41 44", "ш20"},
             Case{"1000", 0, 0, "00002198 00002199 42 45", "ш30"},
             Case{"400", 2, 0, "00012599 00012600 46 48", "ш20н"},
             Case{"400", 2, 2, "00000353 00000480 41 44", "ш20"},  // a galvanised rail on stainless
         }) {
        rect(1, c.a, "200", "1", "100", "100", c.material, c.connection);
        const int r = lastRow();
        QStringList got{cell(33, r), cell(34, r)};
        for (int column = 41; column <= 48; ++column) {
            if (!cell(column, r).isEmpty()) got << QString::number(column);
        }
        EXPECT_EQ(got.join(u' ').toStdString(), c.codes) << c.a;
        EXPECT_EQ(cell(col::Name, r), u"Адаптер с отверстием "_s + QString::fromUtf8(c.label)) << c.a;
    }
}

TEST_F(HoleAdapters, RefusedFlangeLeavesTheEstimateUnchanged)
{
    // A 30 x 30 adapter's flange opening is 33 mm: the rectangular flange refuses it with its own
    // message and neither its row nor the adapter's is written.
    rect(1, "400", "400", "1", "100", "100");
    const int rows = grid().rowCount();
    ui.clearMessages();
    rect(1, "30", "30", "1", "0", "100", 0, 10);
    EXPECT_EQ(messages(), "information: Минимальный размер А,В = 50 мм.");
    EXPECT_EQ(grid().rowCount(), rows);
    // The same in edit mode over the row already there: it stays as it was.
    const QString before = cell(col::Name, 1) + cell(col::UnitPrice, 1);
    menu(set::N41, true);
    selectRow(1);
    ui.clearMessages();
    rect(1, "30", "30", "1", "0", "100", 0, 10);
    EXPECT_EQ(messages(), "information: Минимальный размер А,В = 50 мм.");
    EXPECT_EQ(grid().rowCount(), rows);
    EXPECT_EQ(cell(col::Name, 1) + cell(col::UnitPrice, 1), before);
    // A flange the flange calculator accepts: its hidden row stands before the main row.
    menu(set::N41, false);
    rect(1, "400", "400", "1", "100", "100", 0, 10);
    EXPECT_EQ(grid().rowCount(), rows + 2);
    EXPECT_EQ(grid().rowHeight(lastRow() - 1), 0);
    EXPECT_EQ(cell(col::ProductType, lastRow() - 1), u"10082"_s);
}

TEST_F(HoleAdapters, RoundAdapterWorkedRow)
{
    // D 400, L 100: S = 3,14 x 0,2² + 3,14 x 0,4 x 0,1 = 0,2512; price round(0,2512 x 300 + 25) = 100;
    // cost 100 x 0,2512 x 1,2 x 7,85 x 0,5 = 118,32; volume 0,4 x 0,4 x 0,1.
    round(1, "400", "200", "200", "100");
    EXPECT_EQ(messages(), "");
    const QString row = cell(col::Name, 1) + u'|' + cell(col::Size1, 1) + u'|' + cell(col::Size2, 1) + u'|'
                        + cell(col::UnitPrice, 1) + u'|' + cell(col::Cost, 1) + u'|' + cell(col::Volume, 1) + u'|'
                        + cell(col::MaterialClass, 1) + u'|' + cell(col::Picture, 1) + u'|' + cell(col::RailMetres, 1)
                        + u'|' + cell(col::FlangeAngleMetres, 1);
    EXPECT_EQ(row, u"Адаптер с отверстием -|Ф400|Ф200|100|118,32|0,016|1000|plastin\\adkrotv.gif||"_s);
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10080N"_s));
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=1 56=400 57=200 58=200 59=100 60=1 61=0 63=8 64=0 66=0");
    round(0, "400", "200", "150", "100");
    EXPECT_EQ(cell(col::Size2, 2) + u' ' + cell(col::Picture, 2), u"200x150 plastin\\adkrprotv.gif"_s);
}

TEST_F(HoleAdapters, RoundAdapterLimits)
{
    struct Case {
        int shape;
        const char *d, *a, *b, *l;
        int material;
        int connection;
        const char* message;
    };
    for (const Case& c : {
             Case{1, "400", "100", "1", "50", 0, 8, ""},
             Case{1, "400", "100", "1", "49", 0, 8, "Минимальная длина L = 50 мм."},
             Case{1, "80", "50", "1", "100", 0, 8, ""},
             Case{1, "79", "40", "1", "100", 0, 8, "Минимальный диаметр D = 80 мм."},
             Case{1, "80", "50", "1", "100", 8, 8, ""},
             Case{1, "129", "50", "1", "100", 5, 8, "Минимальный диаметр D = 130 мм."},
             Case{1, "3000", "100", "1", "100", 0, 8, ""},
             Case{1, "3001", "100", "1", "100", 0, 8, "Максимальный диаметр D = 3000 мм."},
             Case{1, "400", "370", "1", "100", 0, 8, ""},
             Case{1, "400", "371", "1", "100", 0, 8, "Слишком большое отверстие."},
             Case{0, "313", "200", "200", "100", 0, 8, ""},
             Case{0, "312", "200", "200", "100", 0, 8, "Слишком большое отверстие."},
             Case{1, "140", "50", "1", "100", 6, 9, "Минимальный диаметр Резинового уплотнения 1 150 мм."},
             Case{1, "400", "100", "", "100", 0, 8, "Введены не все данные!"},
         }) {
        ui.clearMessages();
        const int rows = grid().rowCount();
        round(c.shape, c.d, c.a, c.b, c.l, c.material, c.connection);
        EXPECT_EQ(messages(), *c.message ? "information: " + std::string(c.message) : "") << c.d << ' ' << c.a;
        EXPECT_EQ(grid().rowCount(), rows + (*c.message ? 0 : 1)) << c.d << ' ' << c.a;
    }
}

TEST_F(HoleAdapters, RoundAdapterThinAndThickSheet)
{
    struct Case {
        int material;
        int connection;
        int rows;  // added to the estimate
        const char* ending;
    };
    for (const Case& c : {
             Case{0, 9, 2, "упл."},   // a seal row on galvanised sheet
             Case{8, 9, 2, "упл."},   // "Сталь 2,5 мм" is thin sheet
             Case{14, 9, 1, "-"},     // "Сталь 2 мм" is not
             Case{6, 9, 1, "-"},
             Case{0, 0, 1, "зв."},
             Case{15, 0, 1, "-"},
             Case{0, 10, 1, "отб."},
             Case{0, 11, 2, "ф(о1)"},
         }) {
        ui.clearMessages();
        const int rows = grid().rowCount();
        round(1, "400", "200", "1", "100", c.material, c.connection);
        EXPECT_EQ(messages(), "") << c.material << ' ' << c.connection;
        EXPECT_EQ(grid().rowCount(), rows + c.rows) << c.material << ' ' << c.connection;
        EXPECT_EQ(cell(col::Name, lastRow()), u"Адаптер с отверстием "_s + QString::fromUtf8(c.ending))
            << c.material << ' ' << c.connection;
        if (c.rows == 2) { EXPECT_EQ(grid().rowHeight(lastRow() - 1), 0); }
    }
}
