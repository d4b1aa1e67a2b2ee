#include "documents/flange_list.h"
#include "estimate/estimate_grid.h"
#include "test_support/error_text.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace col = estimate::col;

namespace {

struct Grids {
    forms::StringGrid source{u"glavtab"_s}, output{u"ShinaGrid"_s}, work{u"TempGridSort"_s};
    Grids()
    {
        source.setColCount(estimate::kColumnCount);
        source.setRowCount(2);
        output.setColCount(2);
        work.setColCount(3);
        output.setRowCount(5);
        output.setCell(0, 1, u"старое"_s);
    }
    int add(int type, const QString& size1, const QString& size2, const QString& quantity,
            std::initializer_list<std::pair<int, const char*>> cells)
    {
        const int r = source.rowCount() - 1;
        source.setCell(col::ProductType, r, QString::number(type));
        source.setCell(col::Size1, r, size1);
        source.setCell(col::Size2, r, size2);
        source.setCell(col::Quantity, r, quantity);
        for (auto [c, t] : cells) source.setCell(c, r, QString::fromUtf8(t));
        source.setRowCount(r + 2);
        return r;
    }
    QStringList lines() const
    {
        QStringList out;
        for (int r = 1; r <= output.rowCount() - 2; ++r) out << output.cell(0, r) + u" = "_s + output.cell(1, r);
        return out;
    }
};

}  // namespace

TEST(FlangeList, CountsEndsNormalisesSizesAndAddsEqualFlanges)
{
    Grids g;
    g.add(10023, u"500x300"_s, {}, u"3"_s, {{33, "00000353"}, {35, "00000353"}});
    g.add(10023, u"300x500"_s, {}, u"1"_s, {{33, "00000353"}});
    g.add(10001, u"400х200"_s, u"600x400"_s, u"2"_s, {{33, "00002198"}, {35, "00012599"}, {49, "n"}});
    g.add(10034, {}, {}, u"1"_s, {{33, "353"}, {55, "800"}, {56, ""}});
    g.add(10006, u"квадрат"_s, {}, u"1"_s, {{33, "98765432"}});
    g.add(10030, u"500x300"_s, {}, u"1"_s, {{33, "00000353"}});  // an accessory row counts nothing
    g.add(10002, u"200"_s, {}, u"1"_s, {{33, "00000353"}});      // a round duct neither
    EXPECT_TRUE(documents::BuildFlangeList(g.source, g.output, g.work).isEmpty());
    EXPECT_EQ(g.lines(), (QStringList{u"Фланец из шины №20 Оцин. 500x300 = 7"_s, u"Фланец из шины №30 Оцин. 600x400 = 2"_s,
                                      u"Фланец из шины №20 Нерж. 400x200 = 2"_s, u"Фланец из шины №20 Оцин. 800x0 = 1"_s,
                                      u"Фланец из шины №30 Нерж. 0x0 = 1"_s}));
    EXPECT_EQ(g.output.rowCount(), 7);
}

TEST(FlangeList, StandardElbowFractionalQuantitiesUnknownRailsAndEmptyEstimates)
{
    Grids g;
    EXPECT_TRUE(documents::BuildFlangeList(g.source, g.output, g.work).isEmpty());
    EXPECT_EQ(g.output.rowCount(), 2);
    EXPECT_EQ(g.output.cell(0, 1), QString());

    g.add(10001, u"400x200"_s, u"600x400"_s, u"1,5"_s, {{33, "00000353"}, {35, "00000353"}});
    g.add(10023, u"400x200"_s, {}, u"1"_s, {{33, "00000777"}, {35, "00002198"}});
    const QStringList problems = documents::BuildFlangeList(g.source, g.output, g.work);
    EXPECT_EQ(g.lines(), (QStringList{u"Фланец из шины №20 Оцин. 400x200 = 3"_s, u"Фланец из шины №30 Оцин. 400x200 = 1"_s}));
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(u"00000777"_s));

    g.source.setCell(col::Size1, 2, u"400xдвести"_s);
    EXPECT_FALSE(errorOf([&] { documents::BuildFlangeList(g.source, g.output, g.work); }).isEmpty());
}

// A flange of a kind met again adds to the first of its kind, which keeps its place in the list.
TEST(FlangeList, AKindMetAgainAddsToTheFirstOfItsKind)
{
    Grids g;
    g.add(10006, u"500x300"_s, {}, u"1"_s, {{33, "00000353"}});
    g.add(10006, u"400x200"_s, {}, u"2"_s, {{33, "00000353"}});
    g.add(10006, u"300x500"_s, {}, u"3"_s, {{33, "00000353"}});
    EXPECT_TRUE(documents::BuildFlangeList(g.source, g.output, g.work).isEmpty());
    EXPECT_EQ(g.lines(), (QStringList{u"Фланец из шины №20 Оцин. 500x300 = 4"_s, u"Фланец из шины №20 Оцин. 400x200 = 2"_s}));
}
