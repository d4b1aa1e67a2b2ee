#include "calc/common/zinc_thickness.h"
#include "util/error.h"
#include "calc/calc_fixture.h"

using calc::DefaultSheetThickness;
using calc::StainlessThicknessForSize;

TEST(DefaultSheetThickness, ByTheSizeRoundedHalfToEven)
{
    const std::pair<double, double> cases[] = {{500, 0.5},  {500.4, 0.5}, {500.5, 0.5}, {500.6, 0.7},
                                               {1000, 0.7}, {1001, 1.0},  {9000, 1.0},  {1, 0.5}};
    for (const auto& [size, thickness] : cases) EXPECT_EQ(DefaultSheetThickness(size), thickness) << size;
}

class StainlessThickness : public CalcTest {
public:
    void rows(calc::GridName grid, std::initializer_list<std::array<const char*, 3>> rows)
    {
        auto& g = w().grid(nameOf(grid));
        for (int r = 1; r < g.rowCount(); ++r) {
            for (int c = 0; c < 3; ++c) g.setCell(c, r, QString());
        }
        int r = 1;
        for (const auto& row : rows) {
            for (int c = 0; c < 3; ++c) g.setCell(c, r, QString::fromUtf8(row[c]));
            ++r;
        }
    }
    double thickness(const char* kind, const char* variant, double size) const
    {
        return StainlessThicknessForSize(calculators->workbench(), nameOf(kind), nameOf(variant), size);
    }
};

TEST_F(StainlessThickness, LastMatchingRowWinsAndTheCapAppliesToVariantS)
{
    rows(set::SetNergKrug, {{"100", "300", "0,5"}, {"200", "400", "1"}, {"", "500", "3"}});
    rows(set::SetNergPram, {{"100", "300", "0,7"}});
    EXPECT_EQ(thickness("k", "s", 250), 0.8);  // both rows match; the second gives 1, capped
    EXPECT_EQ(thickness("k", "n", 250), 1.0);
    EXPECT_EQ(thickness("k", "n", 150), 0.5);
    EXPECT_EQ(thickness("k", "n", 400), 1.0);   // a bound is part of its range
    EXPECT_EQ(thickness("k", "n", 450), 0.0);   // the row with an empty bound is skipped
    EXPECT_EQ(thickness("p", "n", 300), 0.7);
    EXPECT_EQ(thickness("x", "n", 150), 0.0);
    EXPECT_EQ(thickness("k", "z", 150), 0.0);
}

// A row in use is judged as the standards file judges it: a bound that is no number, or none, refuses the press.
TEST_F(StainlessThickness, BadNumberInAUsedRowIsRefused)
{
    for (const char* to : {"3x0", ""}) {
        rows(set::SetNergKrug, {{"100", to, "0,5"}});
        EXPECT_THROW(thickness("k", "n", 150), calc::Refusal) << to;
    }
}

class ZincDialog : public CalcTest {
public:
    calc::ZincThicknessDialog& dialog() const { return calc::zincDialog(calculators->workbench()); }
    forms::CheckBox& box() const { return set::CheckBox55.in(w()); }
};

TEST_F(ZincDialog, TickingOpensTheDialogAndAcceptTakesTheChoice)
{
    box().setChecked(true);
    EXPECT_TRUE(dialog().visible());
    EXPECT_FALSE(w().enabled());  // the main window takes no input meanwhile
    dialog().combo(QStringLiteral("ComboBox1")).userSelect(7);  // "0,8" stands after "1"
    dialog().button(QStringLiteral("OKBtn")).click();
    EXPECT_EQ(dialog().label(QStringLiteral("Label1")).caption(), QStringLiteral("0,8"));
    EXPECT_EQ(dialog().label(QStringLiteral("sLabel2")).caption(), QStringLiteral("0,45"));
    EXPECT_TRUE(box().checked());
    EXPECT_TRUE(w().enabled());
    EXPECT_FALSE(dialog().visible());
    EXPECT_EQ(calc::galvanisedThickness(calculators->workbench(), 300), 0.8);
    box().setChecked(false);
    EXPECT_EQ(calc::galvanisedThickness(calculators->workbench(), 300), 0.5);
}

TEST_F(ZincDialog, CancelAndCloseUntickAndKeepTheLabels)
{
    for (bool viaCloseBox : {false, true}) {
        box().setChecked(true);
        dialog().combo(QStringLiteral("ComboBox1")).userSelect(8);
        if (viaCloseBox) dialog().closeBox();
        else dialog().button(QStringLiteral("CancelBtn")).click();
        EXPECT_FALSE(box().checked());
        EXPECT_TRUE(w().enabled());
        EXPECT_FALSE(dialog().visible());
        EXPECT_EQ(dialog().label(QStringLiteral("Label1")).caption(), QStringLiteral("Label1"));
    }
}

TEST_F(ZincDialog, ARestoredStateOpensNoDialog)
{
    auto& suppress = dialog().label(QStringLiteral("sLabel3"));
    suppress.setTag(1);
    box().setChecked(true);
    EXPECT_FALSE(dialog().visible());
    EXPECT_EQ(suppress.tag(), 0);
    dialog().combo(QStringLiteral("ComboBox1")).setItemIndex(4);
    dialog().button(QStringLiteral("OKBtn")).click();
    EXPECT_EQ(dialog().label(QStringLiteral("Label1")).caption(), QStringLiteral("0,7"));
    EXPECT_TRUE(box().checked());

    // A restore that leaves the box as it is makes no click: the flag stays, and the next tick by
    // the user opens nothing and clears it.
    box().setChecked(false);
    suppress.setTag(1);
    box().setChecked(true);
    EXPECT_FALSE(dialog().visible());
    EXPECT_EQ(suppress.tag(), 0);
}

TEST_F(ZincDialog, AcceptWithAListWithoutChoiceUnticks)
{
    box().setChecked(true);
    dialog().combo(QStringLiteral("ComboBox2")).setItemIndex(-1);
    dialog().button(QStringLiteral("OKBtn")).click();
    EXPECT_FALSE(box().checked());
    EXPECT_TRUE(w().enabled());
}

TEST_F(ZincDialog, ListsTakeNoTyping)
{
    for (const auto name : {ducts::ComboBox1, ducts::ComboBox2, crosses::sComboBox1}) {
        EXPECT_FALSE(dialog().combo(nameOf(name)).onKeyPress(u'1').has_value());
    }
}
