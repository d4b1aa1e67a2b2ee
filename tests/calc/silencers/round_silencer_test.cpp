#include "app/shell.h"
#include "calc/silencers/silencer_fixture.h"
#include "forms/tree_view.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;
namespace sil = calc::silencers;

class RoundSilencer : public SilencerTest {
public:
    void price(const char* d, const char* length = "600", const char* casing = nullptr, int end1 = 0, int end2 = 0)
    {
        set({{sil::sEdit582, d}, {sil::sEdit584, length}});
        tick(sil::sCheckBox52, casing != nullptr);
        if (casing) set(sil::sEdit583, QString::fromUtf8(casing));
        choose(sil::sComboBox186, end1);
        choose(sil::sComboBox185, end2);
        ui.clearMessages();
        press(sil::sButton34);
    }
    double sum(const std::vector<int>& rows, int column) const
    {
        double s = 0;
        for (int r : rows) s += grid().cell(column, r).replace(u',', u'.').toDouble();
        return s;
    }
};

TEST_F(RoundSilencer, PartsAndSums)
{
    // D 100, L 600, quantity 2, 5 %: D1 = 200; the casing 200 x 600, 4 caps 200 and 4 spigots 100.
    set(sil::sEdit221, u"2"_s);
    set(sil::sEdit222, u"5"_s);
    price("100");
    ASSERT_EQ(messages(), "");
    EXPECT_EQ(sil::sEdit583.in(w()).text(), u"200"_s);
    const int r = lastRow();
    const std::vector<int> parts = hiddenRows();
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_EQ(names({parts[0], parts[1], parts[2]}), "Сетка сварная; Стеклоткань; Утеплитель");
    // Mesh and glass fabric round D: 0,1 x 3,14 x 0,6 = 0,1884 m2; D below 400: insulation round D1 only.
    EXPECT_EQ(cells(parts[0], {2, 5, 6, 7, 12, 13, 15, 16, 17, 32}), "2=10x10 5=0,8 6=2 7=шт. 12=0,188 13=0,377 15=19 16=38 17=5 32=10100811");
    EXPECT_EQ(cells(parts[1], {2, 12, 15}), "2=Ф100 12=0,188 15=8");
    EXPECT_EQ(cells(parts[2], {2, 5, 12, 15}), "2=Ф100 5=50 12=0,377 15=23");
    EXPECT_EQ(cells(parts[3], {2, 6, 17, 31}), "2=Ф200 6=2 17=5 31=10002");  // the casing
    EXPECT_EQ(cells(parts[4], {2, 6, 17, 31}), "2=Ф200 6=4 17=5 31=10024");  // the caps
    EXPECT_EQ(cells(parts[5], {2, 6, 17, 31}), "2=Ф100 6=4 17=5 31=10008");  // the spigots
    EXPECT_TRUE(cell(col::Name, parts[5]).endsWith(u"/отб."_s)) << cell(col::Name, parts[5]).toStdString();

    // The main row sums its parts: P = Round(sum of totals / 2 + work 2 x 50); the casing, caps and
    // spigots give the area, the casing and spigots the volume.
    EXPECT_EQ(cells(r, {1, 2, 3, 4, 6, 7, 8, 17, 30, 31, 32, 89}),
              "1=Шумоглушитель -/- 2=Ф100 3=Ф200 4=Оцин. 6=2 7=шт. 8=600 17=5 30=9995 31=10050 32=99999999 89=shumkr.jpg");
    EXPECT_EQ(cell(col::Thickness, r), cell(col::Thickness, parts[3]));
    const double unitPrice = static_cast<double>(util::roundHalfEven(sum(parts, col::TotalPrice) / 2 + 100));
    EXPECT_EQ(cell(col::UnitPrice, r), QString::number(unitPrice));
    const std::vector<int> sheet = {parts[3], parts[4], parts[5]};
    EXPECT_EQ(cell(col::AreaOne, r), util::fixedText(sum(sheet, col::AreaTotal) / 2, 8, 3));
    EXPECT_EQ(cell(col::AreaActual, r), util::genText(sum(sheet, col::AreaActual)));
    EXPECT_EQ(cell(col::Cost, r), util::genText(sum(parts, col::Cost)));
    EXPECT_EQ(cell(col::Volume, r), util::fixedText(sum({parts[3], parts[5]}, col::Volume), 8, 3));
    EXPECT_EQ(cell(col::NetWeight, r), util::genText(sum(sheet, col::NetWeight)));
    EXPECT_EQ(cell(col::TotalWeight, r), util::genText(sum({parts[0], parts[3], parts[4], parts[5]}, col::TotalWeight)));
    // Labour of the silencer itself: 300 a m2 of its sheet.
    EXPECT_EQ(cell(col::Labour, r), util::genText(2.0 * util::roundHalfEven(sum(sheet, col::AreaTotal) / 2 * 300)));
    EXPECT_EQ(filled(grid(), r, 55, 83), "57=2 58=0 59=0 60=0 61=5 62=0 64=0 67=100 68=0 69=200 70=600");
    EXPECT_TRUE(cell(col::Article, r).startsWith(u"10050S"_s));
    EXPECT_FALSE(set::CheckBox55.in(w()).visible());

    // Stainless: every part of stainless, the work 70 + 50 up to D 390.
    choose(sil::sComboBox184, 1);
    price("100");
    ASSERT_EQ(messages(), "");
    const std::vector<int> steel = hiddenRows();
    ASSERT_EQ(steel.size(), 6u);
    EXPECT_EQ(cell(col::Material, lastRow()), u"Нерж."_s);
    for (int i : {3, 4, 5}) EXPECT_TRUE(cell(col::Material, steel[i]).startsWith(u"Нерж"_s)) << i;
    const double steelPrice = static_cast<double>(util::roundHalfEven(sum(steel, col::TotalPrice) / 2 + 120));
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), QString::number(steelPrice));
}

TEST_F(RoundSilencer, EndsTakeTheirOwnRows)
{
    // A flange the user left on the branch-in's tab is not the spigots' end: they stay flanged edges,
    // and the tab keeps the user's choice.
    choose(calc::branchins::sComboBox252, 5);
    price("200", "600", nullptr, 9, 1);
    ASSERT_EQ(messages(), "");
    EXPECT_EQ(calc::branchins::sComboBox252.in(w()).itemIndex(), 5);
    std::vector<int> parts = hiddenRows();
    EXPECT_EQ(cell(col::Name, lastRow()), u"Шумоглушитель упл./зв."_s);
    ASSERT_EQ(parts.size(), 7u);
    EXPECT_EQ(cells(parts[6], {1, 6, 8, 31}), "1=Рез. уплотнитель 6=1 8=628 31=10030");

    // Flanges: "Флан.(Оцин. 1 мм)" is named as such; the default flange of a D 200 is sheet 2 mm.
    price("200", "600", nullptr, 10, 2);
    ASSERT_EQ(messages(), "");
    parts = hiddenRows();
    ASSERT_EQ(parts.size(), 8u);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Шумоглушитель ф(о1)/ф(с2)"_s);
    EXPECT_EQ(cells(parts[6], {31}), "31=10036");
    EXPECT_EQ(cells(parts[7], {32}), "32=00013691");
    // An angle flange's metres go to column 11 and to its own column.
    price("300", "600", nullptr, 17, 0);
    ASSERT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, lastRow()), u"Шумоглушитель ф(у32)/-"_s);
    EXPECT_EQ(cell(col::FlangeAngleMetres, lastRow()), cell(52, lastRow()));
    EXPECT_FALSE(cell(52, lastRow()).isEmpty());
}

TEST_F(RoundSilencer, MeshInsulationAndWork)
{
    struct Case {
        const char* d;
        const char* wire;
        const char* insulation;  // column 12 of the insulation row (L 600)
        int work;
    };
    // Mesh 0,8 mm to D 354; insulation round D from 400; work 50 twice to D 390, 60 from 630.
    for (const Case& c : {Case{"354", "0,8", "0,855", 100}, Case{"355", "1,2", "0,857", 100},
                          Case{"390", "1,2", "0,923", 100}, Case{"391", "1,2", "0,925", 50},
                          Case{"399", "1,2", "0,940", 50}, Case{"400", "1,2", "1,696", 50}, Case{"630", "1,2", "2,562", 60}}) {
        price(c.d);
        ASSERT_EQ(messages(), "") << c.d;
        const std::vector<int> parts = hiddenRows();
        EXPECT_EQ(cell(col::Thickness, parts[0]), QString::fromUtf8(c.wire)) << c.d;
        EXPECT_EQ(cell(col::AreaOne, parts[2]), QString::fromUtf8(c.insulation)) << c.d;
        const double price = static_cast<double>(util::roundHalfEven(sum(parts, col::TotalPrice) + c.work));
        EXPECT_EQ(cell(col::UnitPrice, lastRow()), QString::number(price)) << c.d;
    }
}

TEST_F(RoundSilencer, RefusalsLeaveTheEstimate)
{
    struct Case {
        const char *d, *length, *casing;
        int end1;
        bool limitsOff;
        const char* message;
    };
    for (const Case& c : {
             Case{"49", "600", nullptr, 0, false, "Минимальный диаметр D 50 мм."},
             Case{"8001", "600", nullptr, 0, false, "Максимальный диаметр D 8000 мм."},
             Case{"100", "99", nullptr, 0, false, "Минимальный размер L 100 мм."},
             Case{"100", "6001", nullptr, 0, false, "Максимальный размер L 6000 мм."},
             Case{"100", "600", "149", 0, false, "Минимальный диаметр D1 150 мм."},
             Case{"100", "600", "150", 0, false, ""},
             // The casing and the caps are made up to 3000 mm.
             Case{"2900", "600", "3001", 0, false, "Максимальный диаметр D1 3000 мм."},
             Case{"2900", "600", "3000", 0, false, ""},
             Case{"120", "600", nullptr, 9, false, "Минимальный диаметр Резинового уплотнения 1, 150 мм."},
             // Limits off: a part that cannot be made refuses the whole silencer with its own message.
             Case{"3500", "600", "3600", 0, true, "Диаметр врезки должен быть от 1 до 3000 мм."},
         }) {
        menu(set::N12, c.limitsOff);
        const int rows = grid().rowCount();
        price(c.d, c.length, c.casing, c.end1);
        EXPECT_EQ(messages(), info(c.message)) << c.d << " " << (c.casing ? c.casing : "");
        if (*c.message) {
            EXPECT_EQ(grid().rowCount(), rows);
        }
    }
    menu(set::N12, false);

    // In edit mode a refused part leaves the old group in place.
    price("200");
    const int main = lastRow();
    const QStringList before = grid().rowCells(main);
    const int rows = grid().rowCount();
    selectRow(main);
    menu(set::N41, true);
    menu(set::N12, true);
    price("3500", "600", "3600");
    EXPECT_EQ(messages(), "information: Диаметр врезки должен быть от 1 до 3000 мм.");
    EXPECT_EQ(grid().rowCount(), rows);
    EXPECT_EQ(grid().rowCells(main), before);
    menu(set::N12, false);
    menu(set::N41, false);
    set(sil::sEdit221, u""_s);
    ui.clearMessages();
    press(sil::sButton34);
    EXPECT_EQ(messages(), "information: Не все данные.");
}

TEST_F(RoundSilencer, TabHandlersAndZincSwitch)
{
    // D1 is typed only while its box is ticked; Enter from D goes to it then, else to L.
    tick(sil::sCheckBox52, true);
    EXPECT_TRUE(sil::sEdit583.in(w()).enabled());
    EXPECT_EQ(typeKey(sil::sEdit582, "100", "Enter"), std::make_pair(std::string("100"), std::string("sEdit583")));
    tick(sil::sCheckBox52, false);
    EXPECT_FALSE(sil::sEdit583.in(w()).enabled());
    EXPECT_EQ(typeKey(sil::sEdit582, "100", "Enter"), std::make_pair(std::string("100"), std::string("sEdit584")));
    EXPECT_EQ(typeKey(sil::sEdit221, "", "0").first, "1");

    // The manual zinc thickness is hidden after a silencer and back when a tab that uses it opens.
    tick(set::CheckBox55, false);
    press(sil::sButton34);
    EXPECT_FALSE(set::CheckBox55.in(w()).visible());
    auto& tree = app::productTree(w());
    for (forms::TreeNode* node : tree.nodes()) {
        if (node->path() == u"Воздуховоды > Круглые"_s) w().runCommand([&] { tree.select(node); });
    }
    EXPECT_TRUE(set::CheckBox55.in(w()).visible());
}
