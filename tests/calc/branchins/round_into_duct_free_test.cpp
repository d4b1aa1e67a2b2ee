// The non-standard round branch-in into a round duct: D, the duct and L typed.
#include "calc/branchins/branchin_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

namespace {

class RoundIntoDuctFree : public BranchInTest {
public:
    void SetUp() override
    {
        BranchInTest::SetUp();
        set({{set::sEdit106, "1,2"}, {set::sEdit67, "100"}, {set::sEdit187, "200"}, {set::LabeledEdit161, "7"}});
        w().radio(u"RadioButton20"_s).setChecked(true);
    }
    void price(const char* d, const char* duct, const char* l, int material = 0, int end = 8, bool patch = false)
    {
        set({{branchins::LabeledEdit184, d}, {branchins::LabeledEdit185, duct}, {branchins::LabeledEdit186, l}});
        choose(branchins::ComboBox45, material);
        choose(branchins::sComboBox115, end);
        tick(branchins::sCheckBox49, patch);
        press(branchins::Button37);
    }
};

TEST_F(RoundIntoDuctFree, Geometry)
{
    // D 100 into 200, L 150: S = 0,053913 m2, V = 0,001784 m3; with the patch (the duct 100 mm wider:
    // chord 0,16, angle 2 asin 0,8) S = 0,083587, V = 0,004567.
    price("100", "200", "150");
    price("100", "200", "150", 0, 8, true);
    // D = Dv = 200, L 50: the patch covers half the duct, S = 0,07222 + 0,1 x pi x 0,26 = 0,15390.
    price("200", "200", "50");
    price("200", "200", "50", 0, 8, true);
    // 160 into 200: only 40 mm wider, so the patch's chord is D itself (0,16).
    price("160", "200", "150", 0, 8, true);
    EXPECT_EQ(messages(), "");
    const auto measures = [this](int row) {
        return (cell(col::AreaOne, row) + u' ' + cell(col::Volume, row)).toStdString();
    };
    EXPECT_EQ(measures(1), "0,054 0,002");
    EXPECT_EQ(measures(2), "0,084 0,005");
    EXPECT_EQ(measures(3), "0,072 0,007");
    EXPECT_EQ(measures(4), "0,154 0,009");
    EXPECT_EQ(measures(5), "0,134 0,007");

    // The first row whole: price round(0,053913 x 300 x 1,2 + 10) = 29; cost 100 x 0,053913 x 7,85 x 0,5.
    EXPECT_EQ(filled(grid(), 1, 1, 8), "1=Врезка -/отб. 2=Ф100 3=Ф200 4=Оцин 5=0,5 6=1 7=шт. 8=150");
    EXPECT_EQ(cell(col::UnitPrice, 1), u"29"_s);
    EXPECT_EQ(cell(col::Cost, 1), u"21,16"_s);
    EXPECT_EQ(cell(col::MaterialCode, 1), u"00002075"_s);
    EXPECT_EQ(cell(col::PanelKind, 1), u"n"_s);
    EXPECT_EQ(cell(col::ProductType, 1), u"10026"_s);
    EXPECT_EQ(cell(col::Picture, 1), u"vrvoz\\vrkrvozd.gif"_s);
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10026N"_s));
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=100 56=200 57=150 58=1 59=0 61=8 62=0 64=0 67=0");
    EXPECT_EQ(cell(col::Name, 2), u"Врезка накладка -/нак."_s);
    EXPECT_EQ(cell(col::Picture, 2), u"vrvoz\\vrkrvoznakl.gif"_s);
    EXPECT_EQ(cell(67, 2), u"-1"_s);
    EXPECT_EQ(focused, branchins::LabeledEdit184.str());
}

TEST_F(RoundIntoDuctFree, LimitsEndsAndLabels)
{
    struct Case {
        const char* d;
        const char* duct;
        const char* l;
        int material, end;
        const char* name;  // or the message
        int rows;          // rows the group takes
    };
    const Case cases[] = {
        {"59", "200", "150", 0, 8, "Минимальный диаметр D=60 мм.", 0},
        {"60", "200", "150", 0, 8, "Врезка -/отб.", 1},
        {"1600", "1600", "150", 0, 8, "Врезка -/отб.", 1},
        {"1601", "2000", "150", 3, 8, "Максимальный диаметр из данного материала 1600 мм.", 0},
        {"129", "200", "150", 2, 8, "Минимальный диаметр D=130 мм.", 0},
        {"3001", "4000", "150", 2, 8, "Максимальный диаметр D=3000 мм.", 0},
        {"201", "200", "150", 0, 8, "Диаметр врезки не должен превышать диаметр воздуховода.", 0},
        {"100", "200", "49", 0, 8, "Минимальная длина L = 50 мм.", 0},
        {"100", "200", "50", 0, 8, "Врезка -/отб.", 1},
        {"100", "200", "", 0, 8, "Введены не все данные!", 0},
        {"99", "200", "150", 0, 4,
         "Минимальный диаметр Фланца из выбранного материала 100 мм.\\n1) Выберите Флан.(по умолчанию) "
         "(Рекомендуется).\\n2) Выберите другой материал Фланца.",
         0},
        {"149", "200", "150", 0, 9, "Минимальный диаметр Резинового уплотнения 150 мм.", 0},
        // A thick sheet takes no seal and names its end "-"; "Сталь 2,5 мм" is a thin one.
        {"150", "200", "150", 2, 9, "Врезка -/отб.", 1},
        {"150", "200", "150", 0, 9, "Врезка упл./отб.", 2},
        {"150", "200", "150", 3, 9, "Врезка упл./отб.", 2},
        {"150", "200", "150", 3, 0, "Врезка зв./отб.", 1},
        {"150", "200", "150", 7, 10, "Врезка -/отб.", 1},
        {"150", "200", "150", 2, 11, "Врезка ф(о1)/отб.", 2},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        const int before = grid().rowCount();
        price(c.d, c.duct, c.l, c.material, c.end);
        EXPECT_EQ(grid().rowCount() - before, c.rows) << c.d << " " << c.end;
        if (c.rows == 0) {
            EXPECT_EQ(messages(), "information: " + std::string(c.name)) << c.d << " " << c.end;
        } else {
            EXPECT_EQ(messages(), "") << c.d << " " << c.end;
            EXPECT_EQ(cell(col::Name, lastRow()).toStdString(), c.name) << c.d << " " << c.end;
        }
    }
}

TEST_F(RoundIntoDuctFree, FlangeOfUnknownCodeLeavesTheEndUnnamed)
{
    // The 4 mm steel flange takes its material code from the purchase grid: a code of no known flange
    // names no connection at all (not "-"), and the group is written all the same.
    gridPrice(set::TabMatSt.in(w()), "4", 2, "12345");
    price("200", "400", "150", 0, 12);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::MaterialCode, lastRow() - 1), u"12345"_s);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Врезка /отб."_s);
    price("200", "400", "150", 0, 12, true);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Врезка накладка /нак."_s);
}

TEST_F(RoundIntoDuctFree, WeldingAndWorkOfBlackSteel)
{
    // "Сталь 1 мм" without a sheet price: the body is the work of `LabeledEdit161` (7), not the grid's,
    // and a flange welded on at 100 a metre of 3,14 x 0,2 adds 62,8; the galvanised 1 mm flange is not
    // welded.
    gridPrice(set::TabStStFas.in(w()), "1", 1, "0");
    gridPrice(set::TabStStFas.in(w()), "1", 2, "50");
    for (const auto& [end, body] : {std::pair{4, 70}, std::pair{11, 7}, std::pair{0, 7}}) {
        price("200", "400", "150", 6, end);
        const int flange = end == 0 ? 0 : cell(col::UnitPrice, lastRow() - 1).toInt();
        EXPECT_EQ(cell(col::UnitPrice, lastRow()).toInt() - flange, body) << end;
    }
    // Below 98 mm the work takes the small-diameter factor 2.
    price("97", "400", "150", 6, 0);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"14"_s);
    price("98", "400", "150", 6, 0);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), u"7"_s);
    EXPECT_EQ(messages(), "");
}

}  // namespace
