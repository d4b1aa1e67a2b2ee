#include "documents/material_accounting.h"
#include "estimate/estimate_grid.h"
#include "test_support/error_text.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace documents;
namespace col = estimate::col;

namespace {

// An estimate grid whose rows are given column by column; rows are visible unless hidden.
struct Grid {
    forms::StringGrid grid{u"glavtab"_s};
    forms::ListBox codes{u"SpisKodM"_s};
    int found = -1;

    Grid()
    {
        grid.setColCount(estimate::kColumnCount);
        grid.setRowCount(2);
    }
    int add(std::initializer_list<std::pair<int, const char16_t*>> cells, int height = 24)
    {
        const int r = grid.rowCount() - 1;
        for (auto [c, text] : cells) grid.setCell(c, r, QString::fromUtf16(text));
        grid.setRowHeight(r, height);
        grid.setRowCount(grid.rowCount() + 1);
        return r;
    }
    MaterialSurvey survey(bool shift = false) { return SurveyMaterials(grid, codes, found, shift); }
};

QStringList cellsOf(const MaterialLine& l)
{
    return QStringList(l.cells.begin(), l.cells.end());
}

constexpr int M = col::MaterialCode;

}  // namespace

// Mixed codes: list order, fixed and row captions, sums, the last row's thickness, the "0" clean-up.
TEST(MaterialSurvey, LinesFollowTheListAndSumTheirRows)
{
    Grid g;
    g.add({{M, u"00002075"}, {col::Thickness, u"0,5"}, {col::AreaTotal, u"1,5"}, {col::AreaActual, u"1,7"},
           {col::NetWeight, u"6"}, {col::ActualWeight, u"7"}});
    g.add({{M, u"05013691"}, {col::Material, u"Сталь 3"}, {col::Thickness, u"2"}, {col::AreaTotal, u"0,25"},
           {col::NetWeight, u"4"}, {col::ActualWeight, u"4"}}, 0);  // hidden accessory rows count alike
    g.add({{M, u"2075"}, {col::Thickness, u"0,7"}, {col::AreaTotal, u"2,25"}, {col::AreaActual, u"-1,7"},
           {col::NetWeight, u"1,5"}});  // the short form joins the line but does not find it
    g.add({{M, u"00012803"}});
    g.add({{M, u"11111111"}, {col::Material, u"Утеплитель 50"}, {col::Thickness, u"50"}, {col::AreaTotal, u"3"},
           {col::NetWeight, u"9"}});
    g.add({{M, u"99999999"}, {col::AreaTotal, u"100"}});  // no listed code
    const MaterialSurvey s = g.survey();
    EXPECT_EQ(g.found, 4);
    EXPECT_EQ(g.codes.items(), (QStringList{u"00002075"_s, u"00012803"_s, u"05013691"_s, u"11111111"_s}));
    ASSERT_EQ(s.lines.size(), 4u);
    EXPECT_EQ(cellsOf(s.lines[0]), (QStringList{u"Лист оцин."_s, u"0,7"_s, u"3,75"_s, {}, u"7,5"_s, u"7"_s, {}, {}, {}, {}}));
    EXPECT_EQ(cellsOf(s.lines[1]), QStringList(10));
    EXPECT_EQ(cellsOf(s.lines[2]), (QStringList{u"Сталь 3"_s, u"2"_s, u"0,25"_s, {}, u"4"_s, u"4"_s, {}, {}, {}, {}}));
    // Insulation: areas only, and the weights stay out of the totals.
    EXPECT_EQ(cellsOf(s.lines[3]), (QStringList{u"Утеплитель 50"_s, u"50"_s, u"3"_s, {}, {}, {}, {}, {}, {}, {}}));
    EXPECT_DOUBLE_EQ(s.totalArea.value(), 1.5 + 0.25 + 2.25 + 3);
    EXPECT_DOUBLE_EQ(s.actualArea.value(), 0);
    EXPECT_DOUBLE_EQ(s.netWeight.value(), 6 + 4 + 1.5);
    EXPECT_DOUBLE_EQ(s.actualWeight.value(), 11);
    EXPECT_EQ(s.busBarLineCount, 0);

    Grid none;
    none.add({{M, u"12345678"}});
    EXPECT_TRUE(none.survey().lines.empty());
    EXPECT_EQ(none.found, 0);
}

TEST(MaterialSurvey, CountAndLengthCaptions)
{
    Grid g;
    for (const char16_t* q : {u"8", u"8", u"4"}) g.add({{M, u"22040208"}, {col::Quantity, q}}, 0);
    g.add({{M, u"23227777"}, {col::Size1, u"М8"}, {col::Quantity, u"4"}, {col::Length, u"1000"}});
    g.add({{M, u"23227777"}, {col::Size1, u"М10"}, {col::Quantity, u"2"}, {col::Length, u"1500"}});
    g.add({{M, u"50251111"}, {col::Size1, u"40"}, {col::Thickness, u"2"}, {col::Quantity, u"1"}, {col::Length, u"1250,5"}});
    g.add({{M, u"00003597"}, {col::Material, u"Ткань"}, {col::Size2, u"Ф200"}, {col::Length, u"150"}});
    g.add({{M, u"00003597"}, {col::Material, u"Ткань"}, {col::Size2, u"Ф250"}, {col::Length, u"150,5"}});
    g.add({{M, u"11223344"}, {col::Material, u"Уплотнитель"}, {col::Size2, u"10"}, {col::Length, u"2000"}});
    g.add({{M, u"323213691"}, {col::Material, u"Уголок 32х32"}, {col::Thickness, u"3"}, {52, u"2,5"}});
    g.add({{M, u"323213691"}, {col::Material, u"Уголок 32х32"}, {col::Thickness, u"3"}, {52, u"10"}});
    g.add({{M, u"252513691"}, {col::Material, u"Уголок 25х25"}});
    auto captions = [](const MaterialSurvey& s) {
        QStringList out;
        for (const auto& l : s.lines) out << l.cells[0];
        return out;
    };
    const MaterialSurvey s = g.survey();
    EXPECT_EQ(captions(s), (QStringList{
                               u"Ткань Ф250 Lобщ. = 300,5 мм"_s,
                               u"Шпильки оцин. для доп. жесткости М10 Lобщ. = 7000 мм"_s,
                               u"Заклепки стальные - 20 штук"_s,
                               u"Стойки на промеж. кроншт. 40x2 Lобщ. = 1250,5 мм"_s,
                               u"Уплотнитель 10 Lобщ. = 2000 мм"_s,
                               u"Уголок 25х25 - 0 метров"_s,
                               u"Уголок 32х32 - 12,5 метров"_s,
                           }));
    EXPECT_EQ(s.lines[6].cells[7], u"12,5"_s);
    EXPECT_EQ(s.lines[5].cells[6], QString());
    EXPECT_EQ(s.lines[0].cells[1], QString());  // lengths carry no thickness
    EXPECT_EQ(captions(g.survey(true)).last(), u"Уголок 32х32 - 12,5 м."_s);
}

// Seven totals in their fixed index order; the item rows by their own column, other rows by
// consumption; column 45 of class 2000 skipped; columns 47, 50 and 51 to 54 never counted.
TEST(MaterialSurvey, BusBarAndAngleTotals)
{
    Grid g;
    g.add({{M, u"00000353"}, {col::RailMetres, u"1,5"}, {41, u"100"}}, 0);
    g.add({{M, u"00000352"}, {col::Corners, u"4"}}, 0);
    g.add({{M, u"00002075"}, {41, u"2"}, {42, u"3,25"}, {43, u"8"}, {44, u"4"}, {45, u"2"}, {46, u"1"}, {48, u"0"},
           {47, u"9"}, {50, u"9"}, {51, u"9"}});
    g.add({{M, u"00002075"}, {col::MaterialClass, u"2000"}, {45, u"6"}, {43, u"1"}});
    const MaterialSurvey s = g.survey();
    const double amounts[] = {4 + 8 + 1, 4, 2, 0, 1.5 + 2, 3.25, 1};
    for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(s.busBars[static_cast<size_t>(i)].amount.value(), amounts[i]) << i;
    EXPECT_EQ(s.busBars[3].name, u"Уголок для шины НЕРЖ 65"_s);  // a "0" names the total, adds nothing
    EXPECT_EQ(s.busBarLineCount, 6);
    QStringList lines;
    for (const BusBarLine& l : kBusBarLineOrder) {
        if (s.busBars[static_cast<size_t>(l.index)].amount.value() != 0) lines << BusBarLineText(s, l);
    }
    EXPECT_EQ(lines, (QStringList{u"Шина монтажная 20 ОЦИН - 3,5 м."_s, u"Шина монтажная 30 ОЦИН - 3,25 м."_s,
                                  u"Уголок для шины ОЦИН 65 - 13 шт."_s, u"Уголок для шины ОЦИН 95 - 4 шт."_s,
                                  u"Уголок для шины ОЦИН 105 - 2 шт."_s, u"Шина монтажная 20 НЕРЖ - 1 м."_s}));
}

TEST(MaterialSurvey, BadNumbersFailHiddenRowsWithoutACodeArePassedOver)
{
    Grid hidden;
    hidden.add({{M, u"00002075"}, {col::AreaTotal, u"1"}});
    hidden.add({{M, u""}}, 0);
    hidden.add({{M, u"болт"}}, 1);
    EXPECT_EQ(hidden.survey().lines.at(0).cells[2], u"1"_s);

    Grid visible;
    visible.add({{M, u"болт"}});
    EXPECT_FALSE(errorOf([&] { visible.survey(); }).isEmpty());
    Grid area;
    area.add({{M, u"00002075"}, {col::AreaTotal, u"много"}});
    EXPECT_FALSE(errorOf([&] { area.survey(); }).isEmpty());
    Grid quantity;
    quantity.add({{M, u"22040208"}, {col::Quantity, u"1,5"}});
    EXPECT_FALSE(errorOf([&] { quantity.survey(); }).isEmpty());
}

TEST(ReportLines, ListedLinesSpecialItemsAndTotals)
{
    Grid g;
    g.add({{col::Name, u"Воздуховод"}, {col::Size1, u"500x300"}, {col::Material, u"Оц."}, {col::Thickness, u"0,5"},
           {col::Length, u"1250"}, {col::ProductType, u"10023"}, {col::Quantity, u"2"}, {col::Unit, u"шт."},
           {col::Cost, u"100,5"}, {col::Labour, u"20"}, {41, u"1,5"}, {M, u"00002075"}});
    g.add({{col::Name, u"Фланец"}, {col::Size1, u"Ф200"}, {col::Material, u"Полоса 30х4"}, {col::Thickness, u"4"},
           {M, u"00010993"}, {col::Cost, u""}});
    g.add({{col::Name, u"Спецзаказ"}, {col::ProductType, u"30200"}, {col::Quantity, u"3"}, {col::Unit, u"кг"},
           {col::NetWeight, u"2,5"}, {col::AreaTotal, u"1"}}, 2);
    g.add({{col::Name, u"Скрытая"}, {col::Cost, u"1000"}}, 0);
    MaterialSurvey s;
    s.netWeight.add(u"1"_s);
    const ReportLines r = ListReportLines(g.grid, s);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0].description, u"Воздуховод 500x300 Оц. 0,5 L=1250"_s);
    EXPECT_EQ(r.lines[0].quantity, u"2 шт."_s);
    EXPECT_EQ(r.lines[0].amounts[41], u"1,5"_s);
    EXPECT_EQ(r.lines[1].description, u"Фланец Ф200 Полоса 30х4 "_s);
    ASSERT_EQ(r.specials.size(), 1u);
    EXPECT_EQ(r.specials[0].name, u"Спецзаказ"_s);
    EXPECT_EQ(r.specials[0].netWeight, u"2,5"_s);
    EXPECT_DOUBLE_EQ(r.cost.value(), 100.5);
    EXPECT_DOUBLE_EQ(r.labour.value(), 20);
    EXPECT_DOUBLE_EQ(s.netWeight.value(), 3.5);
    EXPECT_DOUBLE_EQ(s.totalArea.value(), 1);

    const ShiftTotals t = SumShiftLines(g.grid);
    EXPECT_EQ(t.lines, 2);
    EXPECT_DOUBLE_EQ(t.cost.value(), 100.5);
}

TEST(DetailedReport, StockNamesListingColumnsAndMaterialLines)
{
    EXPECT_EQ(StockMaterialName(2075), u"Лист оцин."_s);
    EXPECT_EQ(StockMaterialName(2173), u"Штрипса оцин."_s);
    EXPECT_EQ(StockMaterialName(13691), QString());
    EXPECT_EQ(ListingMaterial(20000739), ListedMaterial::Own);
    EXPECT_EQ(ListingMaterial(10100811), ListedMaterial::Own);
    EXPECT_EQ(ListingMaterial(3597), ListedMaterial::Stock);
    EXPECT_EQ(ListingMaterial(33333333), ListedMaterial::Own);
    EXPECT_EQ(ListingMaterial(22222222), ListedMaterial::None);
    EXPECT_TRUE(IsLengthProductType(10002));
    EXPECT_FALSE(IsLengthProductType(10001));

    Grid g;
    g.add({{M, u"00002075"}, {col::Material, u"Лист оцин."}, {col::Thickness, u"0,5"}, {col::AreaTotal, u"1"},
           {col::AreaActual, u"1"}, {col::NetWeight, u"2"}, {col::ActualWeight, u"2"}});
    g.add({{M, u"00002075"}, {col::Material, u"Лист оцин."}, {col::Thickness, u"0,7"}, {col::AreaTotal, u"1,5"},
           {col::AreaActual, u"1"}, {col::NetWeight, u"2"}, {col::ActualWeight, u"2"}});
    g.add({{M, u"23227777"}, {col::Size1, u"М8"}, {col::Quantity, u"2"}, {col::Length, u"1000"}});
    g.add({{M, u"23227777"}, {col::Size1, u"М10"}, {col::Quantity, u"4"}, {col::Length, u"500"}});
    g.add({{M, u"22222208"}, {col::Quantity, u"2"}});
    g.add({{M, u"22222208"}, {col::Quantity, u"3"}});
    g.add({{M, u"00013692"}});
    const auto lines = DetailedMaterialLines(g.grid, {u"00002075"_s, u"00013692"_s, u"22222208"_s, u"23227777"_s});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(QStringList(lines[0].cells.begin(), lines[0].cells.end()),
              (QStringList{u"Лист оцин."_s, u"0,7"_s, u"2,5"_s, u"2"_s, u"4"_s, u"4"_s}));
    EXPECT_EQ(QStringList(lines[1].cells.begin(), lines[1].cells.end()), QStringList(6, u"0"_s));
    EXPECT_EQ(lines[2].cells[0], u"Крепежи М8 оцин. - всего 5 комплектов"_s);
    EXPECT_EQ(lines[3].cells[0], u"Шпильки оцин. для доп. жесткости М10"_s);
    EXPECT_EQ(lines[3].cells[1], u"4000"_s);
    EXPECT_TRUE(IsLengthTotalCode(lines[3].code));
}
