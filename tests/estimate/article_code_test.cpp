#include "estimate/article_code.h"
#include "estimate/estimate_grid.h"

#include <gtest/gtest.h>
#include <memory>

using namespace estimate;

namespace {

std::unique_ptr<forms::StringGrid> gridWithSnapshot(std::initializer_list<std::pair<int, const char*>> cells,
                                                    const char* panel = "")
{
    auto grid = std::make_unique<forms::StringGrid>(QStringLiteral("glavtab"));
    auto& g = *grid;
    setUpGrid(g);
    g.setRowCount(3);
    g.setCell(col::ProductType, 1, QStringLiteral("10036"));
    g.setCell(col::PanelKind, 1, QString::fromUtf8(panel));
    for (const auto& [c, text] : cells) g.setCell(c, 1, QString::fromUtf8(text));
    return grid;
}

QString crcPart(std::initializer_list<std::pair<int, const char*>> cells)
{
    return RowArticleCode(*gridWithSnapshot(cells), 56, 60, 1);
}

}  // namespace

TEST(ArticleCode, CrcOfTheSnapshotWithoutQuantityAndDiscount)
{
    // Nothing but quantity and discount, or nothing at all: the CRC of the empty text.
    EXPECT_EQ(crcPart({}), QStringLiteral("0"));
    EXPECT_EQ(crcPart({{56, "5"}, {60, "10"}}), QStringLiteral("0"));
    // "123456789" spread over cells joins without separators.
    EXPECT_EQ(crcPart({{55, "1234"}, {57, "56789"}}), QStringLiteral("CBF43926"));
    EXPECT_EQ(crcPart({{55, "12"}, {57, "3"}}), crcPart({{55, "1"}, {57, "23"}}));
    // Quantity and discount do not count, any other column does.
    EXPECT_EQ(crcPart({{55, "200"}, {56, "1"}, {60, "0"}}), crcPart({{55, "200"}, {56, "7"}, {60, "15"}}));
    EXPECT_NE(crcPart({{55, "200"}, {59, "1"}}), crcPart({{55, "200"}, {59, "0"}}));
    // Columns outside the snapshot do not count.
    EXPECT_EQ(crcPart({{54, "x"}, {84, "y"}}), QStringLiteral("0"));
    // Cyrillic inputs hash their single-byte form, so the code is the same as the old program's.
    EXPECT_EQ(crcPart({{55, "Оц"}}), QStringLiteral("407EBF16"));
}

TEST(ArticleCode, ShortCrcHasNoLeadingZeros)
{
    // The CRC of "a" is E8B7BE43; find an input whose CRC starts with a zero digit.
    for (int i = 0; i < 1000; ++i) {
        auto g = gridWithSnapshot({});
        g->setCell(55, 1, QString::number(i));
        const QString code = RowArticleCode(*g, 56, 60, 1);
        EXPECT_FALSE(code.startsWith(u'0') && code != QStringLiteral("0")) << i;
        if (code.size() < 8) return;  // found one written with fewer digits
    }
    ADD_FAILURE() << "no CRC with a leading zero among 1000 inputs";
}

TEST(ArticleCode, PanelLetterBetweenCodeAndCrc)
{
    EXPECT_EQ(ArticleCode(*gridWithSnapshot({{55, "1234"}, {57, "56789"}}), 1, 56, 60), QStringLiteral("10036SCBF43926"));
    EXPECT_EQ(ArticleCode(*gridWithSnapshot({}, "n"), 1, 56, 60), QStringLiteral("10036N0"));
}
