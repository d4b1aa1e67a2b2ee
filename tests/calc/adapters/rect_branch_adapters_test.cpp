/*
 * Fills two calculator panels, the round adapter and the rectangular adapter or plate, both with a
 * rectangular branch, and checks the estimate rows and messages that a press produces. The fixture
 * sets the prices, and its two helpers write a panel's inputs and press its button. Rows pile up
 * in one grid during a test, so the loops count rows before a press or read the last one, while
 * fixed row numbers depend on the order of the presses. Messages are cleared between cases for the
 * same reason.
 */
#include "calc/plates/plate_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Galvanised 0,5 mm: round fittings 300 a m2 and 25 of work, branch work 20, purchase 100 a kg;
// flanging of round edges 10 a metre; the coefficient of non-standard products 1; standard
// galvanised sheet side 1250 mm.
class RectBranchAdapters : public PlateTest {
public:
    // Runs before each test, so a test may change a price or the sheet side without touching the
    // next one.
    void SetUp() override
    {
        // The base runs first, so the prices below replace whatever it puts in the same fields.
        PlateTest::SetUp();
        set({{set::LabeledEdit118, "300"}, {set::LabeledEdit159, "25"}, {set::LabeledEdit193, "20"}, {set::l055, "100"},
             {set::sEdit188, "10"}, {set::sEdit106, "1"}, {set::sEdit131, "1250"}});
    }
    // The round adapter: k, D, A, B, H, L.
    void round(const char* k, const char* d, const char* a, const char* b, const char* h, const char* l,
               int material = 0, int roundEnd = 8, int branch = 1)
    {
        set({{adapters::sEdit481, k}, {adapters::sEdit482, d}, {adapters::sEdit483, a}, {adapters::sEdit484, b}, {adapters::sEdit485, h}, {adapters::sEdit488, l}});
        choose(adapters::sComboBox290, material);
        // Index 8 of this list and index 1 of the branch list both mean no connection, which is
        // why the defaults give a name ending in "-/-". The two lists are not numbered alike: 1
        // here is a flange, and 0 in the branch list is a rail.
        choose(adapters::sComboBox291, roundEnd);
        choose(adapters::sComboBox289, branch);
        // The press comes last because the calculation reads the fields and lists as they stand at
        // that moment.
        press(adapters::sButton78);
    }
    // The rectangular adapter: kind, k, A, B, C, D, H, L.
    void rect(int kind, const char* k, const char* a, const char* b, const char* c, const char* d, const char* h,
              const char* l, int body = 1, int spigot = 1, int material = 0)
    {
        // The kind, 0 for a plate and 1 for an adapter, is chosen before the sizes are written, so
        // the sizes given here replace anything the change of kind leaves in the fields.
        choose(adapters::sComboBox249, kind);
        set({{adapters::sEdit354, k}, {adapters::sEdit348, a}, {adapters::sEdit349, b}, {adapters::sEdit356, c}, {adapters::sEdit350, d}, {adapters::sEdit353, h},
             {adapters::sEdit355, l}});
        // Index 1 is no connection, the value a plate needs; a plate with 0 is refused.
        choose(adapters::sComboBox247, body);
        choose(adapters::sComboBox246, spigot);
        choose(adapters::sComboBox248, material);
        press(adapters::sButton55);
    }
    // Turns a press into one string: empty for a row added in silence, "nothing" when there was
    // neither a row nor a message, else the message itself. With 2 rows before and after and no
    // message it gives "nothing", so a press that silently does nothing can't pass for an accepted
    // one. A message wins whether or not a row was added.
    std::string outcome(int rowsBefore) const
    {
        return messages().empty() ? (grid().rowCount() > rowsBefore ? "" : "nothing") : messages();
    }
};

TEST_F(RectBranchAdapters, RoundAdapterWorkedRow)
{
    // D 400, branch 200 x 200, H 100, L 100 at 90°: S = 0,8 x (0,12 + 0,2 / tan(90 x 3,14 / 180)) +
    // 3,14 x 0,2² + 3,14 x 0,4 x 0,1 = 0,34733; price round(0,34733 x 300 + 20 + 25 + the flanged
    // joint 10 x 0,8) = 157; cost 100 x 0,34733 x 1,2 x 7,85 x 0,5 = 163,59; volume 0,4² x 0,2.
    round("90", "400", "200", "200", "100", "100");
    EXPECT_EQ(messages(), "");
    const QString row = cell(col::Name, 1) + u'|' + cell(col::Size1, 1) + u'|' + cell(col::Size2, 1) + u'|'
                        + cell(col::Length, 1) + u'|' + cell(col::UnitPrice, 1) + u'|' + cell(col::Cost, 1) + u'|'
                        + cell(col::Volume, 1) + u'|' + cell(col::MaterialClass, 1) + u'|' + cell(col::Picture, 1);
    EXPECT_EQ(row, u"Адаптер с врезкой 90° -/-|Ф400|200x200|Hвр=100 Lад=100|157|163,59|0,032|1000|plastin\\adkrpr90.gif"_s);
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10078N"_s));
    // Columns from 55 on keep the panel's inputs with the row, beginning with k 90 and D 400; 64
    // holds the round end's index 8.
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=90 56=400 57=200 58=200 59=100 60=100 61=1 62=0 64=8 65=1 66=0 68=0");
    // "90,0" prices the same angle with the 45-degree picture.
    round("90,0", "400", "200", "200", "100", "100");
    EXPECT_EQ(cell(col::UnitPrice, 2) + u' ' + cell(col::Picture, 2), u"157 plastin\\adkrpr45.gif"_s);
}

TEST_F(RectBranchAdapters, RoundAdapterLimits)
{
    struct Case {
        const char *k, *d, *a, *b, *h, *l;
        const char* message;
    };
    // Most limits are tested from both sides, such as A 50 accepted and 49 refused. The last two
    // cases depend on the branch: for 200 x 200, whose diagonal is 282,84 mm, D 313 passes and 312
    // does not, so a diameter just wider than the diagonal is not enough.
    for (const Case& c : {
             Case{"45", "400", "200", "200", "50", "50", ""},
             Case{"44", "400", "200", "200", "100", "100", "Угол врезки должен быть в пределах 45-90 градусов."},
             Case{"91", "400", "200", "200", "100", "100", "Угол врезки должен быть в пределах 45-90 градусов."},
             Case{"90", "400", "200", "200", "49", "100", "Минимальная длина H = 50 мм."},
             Case{"90", "400", "200", "200", "100", "49", "Минимальная длина L = 50 мм;"},
             Case{"90", "400", "50", "50", "100", "100", ""},
             Case{"90", "400", "49", "200", "100", "100", "Минимальный размер А,В = 50 мм."},
             Case{"90", "3000", "200", "200", "100", "100", ""},
             Case{"90", "3001", "200", "200", "100", "100", "Максимальный диаметр D = 3000 мм."},
             Case{"90", "313", "200", "200", "100", "100", ""},
             Case{"90", "312", "200", "200", "100", "100", "Слишком маленький диаметр D, при данных размерах A,B врезки."},
         }) {
        // Without this an accepted case that follows a refused one would still show the old
        // message.
        ui.clearMessages();
        const int rows = grid().rowCount();
        round(c.k, c.d, c.a, c.b, c.h, c.l);
        // An empty message in the table stands for acceptance, and outcome() then also demands a
        // new row.
        EXPECT_EQ(outcome(rows), *c.message ? "information: " + std::string(c.message) : "") << c.k << ' ' << c.d;
    }
    menu(set::N12, true);
    ui.clearMessages();
    // Breaks the limits on the angle, D, A, H and L all at once, so one that stayed on would show
    // its message.
    round("44", "312", "49", "200", "49", "49");
    EXPECT_EQ(messages(), "");
}

TEST_F(RectBranchAdapters, RoundAdapterEndsByMaterial)
{
    struct Case {
        int material;
        int roundEnd;
        int rows;
        const char* labels;
    };
    for (const Case& c : {
             Case{8, 9, 2, "упл./-"},  // "Сталь 2,5 мм" is thin sheet: the seal row and its label
             Case{14, 9, 1, "-/-"},    // "Сталь 2 мм" is not
             Case{8, 0, 1, "зв./-"},
             Case{14, 0, 1, "-/-"},
             Case{8, 10, 1, "отб./-"},
             Case{0, 11, 2, "ф(о1)/-"},
         }) {
        ui.clearMessages();
        const int rows = grid().rowCount();
        round("90", "400", "200", "200", "100", "100", c.material, c.roundEnd);
        EXPECT_EQ(messages(), "") << c.material << ' ' << c.roundEnd;
        // A seal or a flange is a row of its own besides the adapter's, hence 2. The label alone
        // does not imply one: "отб." appears in the name but adds no row. Where the sheet does not
        // take the connection, the label falls back to "-" and the count to 1.
        EXPECT_EQ(grid().rowCount(), rows + c.rows) << c.material << ' ' << c.roundEnd;
        EXPECT_EQ(cell(col::Name, lastRow()), u"Адаптер с врезкой 90° "_s + QString::fromUtf8(c.labels))
            << c.material << ' ' << c.roundEnd;
    }
    // Both ends flanged: the round flange's row, the rectangular flange's row, then the main row.
    const int rows = grid().rowCount();
    round("90", "400", "200", "200", "100", "100", 0, 1, 10);
    EXPECT_EQ(grid().rowCount(), rows + 3);
    // Counted back from the end, because the loop above has already left its rows in the grid.
    EXPECT_EQ(cell(col::ProductType, lastRow() - 2) + u' ' + cell(col::ProductType, lastRow() - 1), u"10036 10082"_s);
}

TEST_F(RectBranchAdapters, RoundAdapterBranchRails)
{
    struct Case {
        const char *d, *a;
        int material;
        const char* codes;  // columns 35 and 36, the metres column and the corners column
        const char* label;
    };
    // A 399 takes the 65 corners (column 43) and 400 the 95 corners (column 44), with the same
    // rail 20. D grows to 1100 for A 1000, since the branch has to fit the diameter.
    for (const Case& c : {
             Case{"500", "399", 0, "00000353 00000352 41 43", "ш20"},
             Case{"500", "400", 0, "00000353 00000480 41 44", "ш20"},
             Case{"1100", "1000", 14, "00002198 00002199 42 45", "ш30"},
             Case{"500", "400", 2, "00012599 00012600 46 48", "ш20н"},
         }) {
        round("90", c.d, c.a, "200", "100", "100", c.material, 8, 0);
        const int r = lastRow();
        // Columns 33 and 34 hold the rail codes of a rectangular body end, 35 and 36 those of the
        // branch. Each pair is joined into one text, and the check below that 33 is empty shows
        // that the rail code came from 35.
        QStringList got{cell(33, r) + cell(35, r), cell(34, r) + cell(36, r)};
        // Collects the number of each filled column from 41 to 48, so a quantity in a wrong or an
        // extra column changes the string.
        for (int column = 41; column <= 48; ++column) {
            if (!cell(column, r).isEmpty()) got << QString::number(column);
        }
        EXPECT_EQ(got.join(u' ').toStdString(), c.codes) << c.a;
        EXPECT_TRUE(cell(33, r).isEmpty()) << c.a;
        EXPECT_TRUE(cell(col::Name, r).endsWith(u"/"_s + QString::fromUtf8(c.label))) << c.a;
    }
}

TEST_F(RectBranchAdapters, PlateMustHaveNoBodyConnection)
{
    // Also with the limits off.
    for (bool limitsOff : {false, true}) {
        // The connection rule is no size limit, so switching the limits off must not lift it.
        menu(set::N12, limitsOff);
        ui.clearMessages();
        const int rows = grid().rowCount();
        rect(0, "45", "400", "400", "200", "200", "100", "100", 0);
        EXPECT_EQ(messages(), "information: У Пластины Вид соединения 1 должен быть Без соединения.");
        EXPECT_EQ(grid().rowCount(), rows);
    }
}

TEST_F(RectBranchAdapters, RectAdapterLimits)
{
    struct Case {
        int kind;
        const char *k, *a, *b, *c, *d, *h, *l;
        int body;
        const char* message;
    };
    // Where two limits are broken one message is expected: A 9001 with L 1 names the sides and not
    // the length. The least A follows the hole: C 200 needs 200 + 30 = 230, while for C 50 that
    // sum is 80 and the general 100 mm refuses A 99. C and D may both be 0, but one of them 0
    // beside a real side is refused.
    for (const Case& c : {
             // The least body length by the body end's connection and the larger side.
             Case{1, "45", "1000", "400", "200", "200", "100", "25", 0, ""},
             Case{1, "45", "1000", "400", "200", "200", "100", "24", 0, "Минимальная длина L = 25 мм при данном соединении."},
             Case{1, "45", "1001", "400", "200", "200", "100", "35", 0, ""},
             Case{1, "45", "1001", "400", "200", "200", "100", "34", 0, "Минимальная длина L = 35 мм при данном соединении."},
             Case{1, "45", "9001", "400", "200", "200", "100", "1", 0, "Максимальный размер A,B 6000 мм."},
             Case{1, "45", "400", "400", "200", "200", "100", "24", 2, "Минимальная длина L = 25 мм при данном соединении."},
             Case{1, "45", "400", "400", "200", "200", "100", "34", 3, "Минимальная длина L = 35 мм при данном соединении."},
             Case{1, "45", "400", "400", "200", "200", "100", "9", 1, "Минимальная длина L = 10 мм при данном соединении."},
             Case{1, "90", "400", "400", "200", "200", "100", "10", 1, ""},
             Case{1, "44", "400", "400", "200", "200", "100", "100", 1, "Угол должен быть в пределах 45-90 градусов."},
             Case{1, "91", "400", "400", "200", "200", "100", "100", 1, "Угол должен быть в пределах 45-90 градусов."},
             Case{1, "45", "400", "400", "200", "200", "49", "100", 1, "Минимальная длина H = 50."},
             Case{1, "45", "400", "400", "200", "200", "50", "100", 1, ""},
             Case{1, "45", "400", "400", "5", "5", "0", "100", 1, "При Н = 0 мм, минимальный размер C,D = 0 мм или 10 мм."},
             Case{1, "45", "400", "400", "10", "10", "0", "100", 1, ""},
             Case{1, "45", "400", "400", "0", "0", "0", "100", 1, ""},
             Case{1, "45", "400", "400", "0", "200", "100", "100", 1, "Проверьте введенные данные!"},
             Case{1, "45", "230", "400", "200", "200", "100", "100", 1, ""},
             Case{1, "45", "229", "400", "200", "200", "100", "100", 1, "Минимальный размер A = 230 мм."},
             Case{1, "45", "99", "400", "50", "50", "50", "100", 1, "Минимальный размер A,B 100 мм."},
             // A plain plate is bound by the sheet of its metal, an adapter only by 6000 mm.
             Case{0, "45", "5000", "1500", "0", "0", "0", "100", 1, ""},
             Case{0, "45", "5000", "1501", "0", "0", "0", "100", 1, "Максимальные размеры B = 1500 мм, A = 5000 мм."},
             Case{1, "45", "5000", "1501", "0", "0", "0", "100", 1, ""},
         }) {
        ui.clearMessages();
        const int rows = grid().rowCount();
        rect(c.kind, c.k, c.a, c.b, c.c, c.d, c.h, c.l, c.body);
        EXPECT_EQ(outcome(rows), *c.message ? "information: " + std::string(c.message) : "")
            << c.kind << ' ' << c.a << ' ' << c.h << ' ' << c.l;
    }
}

TEST_F(RectBranchAdapters, RectAdapterNamesByKindSpigotAndHole)
{
    struct Case {
        int kind;
        const char *c, *h;
        const char* columns;  // 1, 3 and 8
    };
    // H above 0 makes a spigot, H 0 with C and D set a plain hole, and all three at 0 neither. The
    // angle and Hвр appear with a spigot, Lад with an adapter. A plate has no body connection, so
    // its spigot name carries one label where the adapter's carries two.
    for (const Case& c : {
             Case{0, "200", "100", "Пластина с врезкой 45° -|200x200|Hвр=100"},
             Case{0, "200", "0", "Пластина с отверстием|200x200|"},
             Case{0, "0", "0", "Пластина||"},
             Case{1, "200", "100", "Адаптер с врезкой 45° -/-|200x200|Hвр=100 Lад=100"},
             Case{1, "200", "0", "Адаптер с отверстием -|200x200|Lад=100"},
             Case{1, "0", "0", "Адаптер без отверстия -||Lад=100"},
         }) {
        rect(c.kind, "45", "400", "400", c.c, c.c, c.h, "100");
        const int r = lastRow();
        EXPECT_EQ(cell(col::Name, r) + u'|' + cell(col::Size2, r) + u'|' + cell(col::Length, r), QString::fromUtf8(c.columns));
        // Goes with the N in the article; rows from a standard panel leave this cell empty and
        // have an S there.
        EXPECT_EQ(cell(col::PanelKind, r), u"n"_s);
        EXPECT_TRUE(cell(col::Article, r).startsWith(u"10061N"_s));
    }
}

TEST_F(RectBranchAdapters, PlainPlateIsPricedByWeightAndCut)
{
    // 400 x 300 without a hole: S = 0,12; price round(100 x 0,12 x 7,9 x 0,5 x 1,8 + the cut of 1,4 m
    // at 50 + the surcharge 6 x 0,5) = 158; cost 100 x 0,12 x 1,5 x 7,9 x 0,5 = 71,10.
    rect(0, "45", "400", "300", "0", "0", "0", "100");
    EXPECT_EQ(messages(), "");
    // The cut is the whole outline, 2 x (0,4 + 0,3) = 1,4 m, because neither side equals the 1250
    // mm sheet: 85,32 + 70 + 3 = 158,32.
    EXPECT_EQ(cell(col::UnitPrice, 1) + u' ' + cell(col::Cost, 1) + u' ' + cell(col::Volume, 1), u"158 71,10 0,001"_s);
    EXPECT_EQ(cell(col::Picture, 1), u"adprpr45.gif"_s);
    // A side of the standard sheet is cut once: 1 m, round(85,32 + 50 + 3) = 138.
    set({{set::sEdit131, "400"}});
    // The 400 mm side now matches the sheet, so one of its two cuts drops out: 1,4 - 0,4 = 1 m,
    // and 85,32 + 50 + 3 = 138,32.
    rect(0, "45", "400", "300", "0", "0", "0", "100");
    EXPECT_EQ(cell(col::UnitPrice, 2), u"138"_s);
    // A hole adds its cut and a second surcharge: round(100 x 0,16803 x 7,11 + 1,8 x 50 + 6) = 215.
    rect(0, "45", "400", "300", "100", "100", "0", "100");
    // The factor 7,11 is 7,9 x 0,5 x 1,8, so the sum is 119,47 + 90 + 6 = 215,47. The sheet side
    // is still the 400 set above.
    EXPECT_EQ(cell(col::UnitPrice, 3) + u' ' + cell(col::Size2, 3), u"215 100x100"_s);
}
