/*
 * Checks that saving the material costs carries purchase prices from the grids into the price
 * edits and on into setzak.inf and setkos.inf. Each test loads everything, changes grid cells by
 * thickness, presses Button45 and then reads edits, files and messages. A price that does not
 * convert must stop the save before either file changes.
 */
#include "settings_window.h"

#include "util/error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace settings;

namespace {

// Column 0 holds the thickness and column 1 the price; row 0 is skipped. The thickness is matched
// as text, so it needs the decimal comma ("1,2"). Without a matching row nothing is set and
// nothing is reported.
void setPrice(forms::StringGrid& grid, const QString& thickness, const QString& price)
{
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (grid.cell(0, r) == thickness) grid.setCell(1, r, price);
    }
}

}  // namespace

TEST(MaterialCosts, SaveDerivesHiddenPricesFromThePurchaseGrids)
{
    // Most edits take the price unchanged. The three larger results fit price × thickness × 21.76,
    // rounded to a whole number: 100 × 1.2 × 21.76 = 2611.2 gives 2611, and 100.5 × 1 × 21.76 =
    // 2186.88 gives 2187.
    const struct {
        const char* grid;
        const char* thickness;
        const char* price;
        const char* edit;
        const char* expected;
    } cases[] = {
        {"TabMatNer", "2", "100", "LabeledEdit165", "4352"},
        {"TabMatNer", "2", "100", "Mnerg", "100"},
        {"TabMatNer", "1,2", "100", "LabeledEdit135", "2611"},  // 2611.2
        {"TabMatNer", "1", "100,5", "LabeledEdit136", "2187"},  // 2186.88
        {"TabMatNer", "0,7", "321,5", "l06", "321,5"},
        {"TabMatNer", "1,5", "315", "ll08", "315"},
        {"TabMatOz", "0,5", "96,4", "l055", "96,4"},
        {"TabMatOz", "0,7", "93", "l07", "93"},
        {"TabMatOz", "1", "92", "ll1", "92"},
        {"TabMatOz", "1,2", "91", "ll12", "91"},
        {"TabMatSt", "2", "83", "h42", "83"},
        {"TabMatSt", "3", "81", "h4", "81"},
    };
    for (const auto& c : cases) {
        SettingsWindow w;
        w.loadAll();
        setPrice(w.grid(c.grid), QLatin1String(c.thickness), QLatin1String(c.price));
        w.click("Button45");
        EXPECT_EQ(w.edit(c.edit).text(), QLatin1String(c.expected)) << c.edit;
    }
}

TEST(MaterialCosts, SaveWritesBothFilesAndConfirmsBoth)
{
    SettingsWindow w;
    w.loadAll();
    setPrice(w.grid("TabMatNer"), u"1"_s, u"400"_s);
    // A grid without the row "3" leaves the sheet price as it was.
    setPrice(w.grid("TabMatSt"), u"3"_s, u"81"_s);
    // Renaming the row after its price was set to 81 hides that price from the save; otherwise h4
    // would become 81 instead of keeping 79.
    w.grid("TabMatSt").setCell(0, 7, u"3,5"_s);
    w.edit("h4").setText(u"79"_s);
    w.click("Button45");
    EXPECT_EQ(w.ui.messageTexts(), (QStringList{u"Матзатраты Cохранены!!!"_s, u"Связи и стоимость сохранены"_s}));
    EXPECT_EQ(w.edit("h4").text(), u"79"_s);
    EXPECT_EQ(w.lines(u"setzak.inf"_s)[15], u"79"_s);
    // 400 × 1 × 21.76 = 8704.
    EXPECT_EQ(w.lines(u"setkos.inf"_s)[36], u"8704"_s) << "LabeledEdit136 reaches the price settings";
    // The material codes are the program's, whatever the file held.
    EXPECT_EQ(w.grid("TabMatSt").cell(2, 1), u"05013691"_s);
    EXPECT_EQ(w.grid("TabMatOz").cell(2, 4), u"00002074"_s);
}

TEST(MaterialCosts, PriceThatIsNoNumberStopsTheSave)
{
    SettingsWindow w;
    w.loadAll();
    const QStringList zak = w.lines(u"setzak.inf"_s);
    const QStringList kos = w.lines(u"setkos.inf"_s);
    // An empty price is refused here, not read as zero.
    setPrice(w.grid("TabMatNer"), u"1"_s, QString());
    w.click("Button45");
    ASSERT_EQ(w.ui.shown().size(), 1u);
    EXPECT_EQ(w.ui.shown()[0].message.kind, forms::MessageKind::Error);
    EXPECT_EQ(w.lines(u"setzak.inf"_s), zak);
    EXPECT_EQ(w.lines(u"setkos.inf"_s), kos);
}
