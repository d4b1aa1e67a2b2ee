// The standard rectangular branch-in into a round duct: the spigot's side A follows the duct's curve.
#include "calc/branchins/branchin_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

namespace {

class RectIntoDuct : public BranchInTest {
public:
    void SetUp() override
    {
        BranchInTest::SetUp();
        set({{set::LabeledEdit112, "200"}});
        w().coefficients.WasteRectFitting = 1;
    }
    void price(const char* a, const char* b, const char* d, int kind = 0, int material = 0)
    {
        set({{branchins::LabeledEdit83, a}, {branchins::LabeledEdit84, b}, {branchins::LabeledEdit85, d}});
        choose(branchins::ComboBox31, material);
        choose(branchins::sComboBox36, kind);
        press(branchins::Button25);
    }
};

TEST_F(RectIntoDuct, WorkedCase)
{
    // 250 x 250 into 315: saddle depth 0,061681 m, S = 2 x 0,25 x h + 1 x 0,12 = 0,150841 m2.
    price("250", "250", "315", 1);
    price("250", "250", "315", 0);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 1), u"Врезка -/отб."_s);
    EXPECT_EQ(filled(grid(), 1, 2, 14),
              "2=250x250 3=Ф315 4=Оцин. 5=0,5 6=1 7=шт. 8=100 9=0,00 10=0 11=0,00 12=0,151 13=0,151 14=0,151");
    EXPECT_EQ(cell(col::Volume, 1), u"0,010"_s);
    EXPECT_EQ(filled(grid(), 1, 33, 48), "");
    EXPECT_EQ(cell(col::Name, 2), u"Врезка ш20/отб."_s);
    EXPECT_EQ(filled(grid(), 2, 8, 12), "8=100 9=1,00 10=4 11=0,00 12=0,151");
    EXPECT_EQ(filled(grid(), 2, 33, 48), "33=00000353 34=00000352 41=1 43=4");
    EXPECT_EQ(cell(col::Volume, 2), u"0,015"_s);
    EXPECT_EQ(filled(grid(), 2, 55, 83), "55=250 56=250 57=315 59=1 60=0 62=0 63=0 65=0");
    EXPECT_TRUE(cell(col::Article, 2).startsWith(u"10019S"_s));
    EXPECT_EQ(cell(col::Picture, 2), u"vrprvozkr.jpg"_s);
    EXPECT_EQ(cell(col::ProductType, 2), u"10019"_s);
}

TEST_F(RectIntoDuct, Limits)
{
    struct Case {
        const char* a;
        const char* b;
        const char* d;
        int kind;
        const char* name;  // or the message
    };
    const Case cases[] = {
        {"100", "100", "100", 1, "Врезка -/отб."},  // B = D: a half-round saddle
        {"6000", "200", "200", 1, "Врезка -/отб."},
        {"1000", "200", "200", 0, "Врезка ш30/отб."},
        {"99", "100", "200", 1, "Минимальный размер A,B 100 мм."},
        {"6001", "100", "200", 1, "Максимальный размер A,B 6000 мм."},
        {"200", "201", "200", 1, "Сторона B не должна быть больше диаметра воздуховода."},
        {"200", "200", "", 1, "Введены не все данные!"},
        {"200", "200", "200", 3, "Введены не все данные!"},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        const int before = grid().rowCount();
        price(c.a, c.b, c.d, c.kind);
        if (grid().rowCount() == before) {
            EXPECT_EQ(messages(), "information: " + std::string(c.name)) << c.a << " " << c.b << " " << c.d;
        } else {
            EXPECT_EQ(messages(), "") << c.a << " " << c.b << " " << c.d;
            EXPECT_EQ(cell(col::Name, lastRow()).toStdString(), c.name) << c.a << " " << c.b << " " << c.d;
        }
    }
    // B = D: the saddle is half the duct, S = 2 x 0,1 x 0,05 + 0,4 x 0,12 = 0,058.
    EXPECT_EQ(cell(col::AreaOne, 1), u"0,058"_s);
    // Without the limits a side B wider than the duct is refused all the same: it has no saddle.
    menu(set::N12, true);
    ui.clearMessages();
    price("200", "201", "200", 1);
    EXPECT_EQ(messages(), "information: Сторона B не должна быть больше диаметра воздуховода.");
}

// The non-standard panel: the spigot's height L typed, the non-standard coefficient on the sheet.
class RectIntoDuctFree : public RectIntoDuct {
public:
    void SetUp() override
    {
        RectIntoDuct::SetUp();
        set({{set::sEdit106, "1,2"}, {set::sEdit122, "30"}});
        w().radio(u"RadioButton18"_s).setChecked(true);
    }
    void priceFree(const char* b, const char* l, int kind = 0, int material = 0)
    {
        set({{branchins::LabeledEdit180, b}, {branchins::LabeledEdit182, l}});
        choose(branchins::ComboBox44, material);
        choose(branchins::sComboBox37, kind);
        press(branchins::Button36);
    }
};

TEST_F(RectIntoDuctFree, WorkedCase)
{
    // The defaults 100 x 100 into 315, L 150: h = 0,008147 m, S = 2 x 0,1 x h + 0,4 x 0,17 = 0,069629 m2;
    // the volume (h + 0,15) x 0,15 x 0,15 = 0,003558 with the rail, (h + 0,15) x 0,1 x 0,1 = 0,001581
    // without a connection. Price round(0,069629 x 200 x 1,2 + 10) = 27.
    priceFree("100", "150", 0);
    priceFree("100", "150", 1);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 1), u"Врезка ш20/отб."_s);
    EXPECT_EQ(filled(grid(), 1, 2, 8), "2=100x100 3=Ф315 4=Оцин. 5=0,5 6=1 7=шт. 8=150");
    EXPECT_EQ(cell(col::AreaOne, 1), u"0,070"_s);
    EXPECT_EQ(cell(col::Volume, 1), u"0,004"_s);
    EXPECT_EQ(cell(col::Volume, 2), u"0,002"_s);
    EXPECT_EQ(cell(col::UnitPrice, 2), u"27"_s);
    EXPECT_EQ(cell(col::PanelKind, 2), u"n"_s);
    EXPECT_EQ(cell(col::Picture, 2), u"vrprvozkr.jpg"_s);
    EXPECT_EQ(filled(grid(), 2, 55, 83), "55=100 56=100 57=315 58=150 59=1 60=0 62=1 63=0 65=0");
    EXPECT_TRUE(cell(col::Article, 2).startsWith(u"10019N"_s));
}

TEST_F(RectIntoDuctFree, LengthLimitAfterTheDuctAndFlangedEdgeByThickness)
{
    struct Case {
        const char* b;
        const char* l;
        const char* message;
    };
    const Case cases[] = {
        {"100", "50", ""},
        {"100", "49", "information: Минимальная длина 50 мм."},
        {"400", "49", "information: Сторона B не должна быть больше диаметра воздуховода."},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        priceFree(c.b, c.l, 1);
        EXPECT_EQ(messages(), c.message) << c.b << " " << c.l;
    }
    // The flanged edge costs 30 once, and 30 x t on a sheet thicker than 1 mm.
    gridPrice(set::TabStStFas.in(w()), "2", 1, "500");
    gridPrice(set::TabStStFas.in(w()), "1", 1, "500");
    for (const auto& [material, edge] : {std::pair{2, 60}, std::pair{6, 30}, std::pair{0, 30}}) {
        priceFree("100", "150", 1, material);
        priceFree("100", "150", 2, material);
        EXPECT_EQ(cell(col::Name, lastRow()), u"Врезка отб./отб."_s);
        EXPECT_EQ(cell(col::UnitPrice, lastRow()).toInt() - cell(col::UnitPrice, lastRow() - 1).toInt(), edge) << material;
    }
}

}  // namespace
