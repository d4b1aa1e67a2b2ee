#include "calc/common/restore.h"
#include "calc/grilles/grille_fixture.h"
#include "calc/transitions/transitions.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

// Stainless 0,5 mm for every diameter, at 1000 a m2 with work 100 (purchase 10 a kg).
class ConicalEnding : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        forms::StringGrid& sizes = set::SetNergKrug.in(w());
        for (int r = 1; r < sizes.rowCount(); ++r) {
            for (int c = 0; c < 3; ++c) sizes.setCell(c, r, r == 1 ? QStringList{u"0"_s, u"5000"_s, u"0,5"_s}[c] : QString());
        }
        purchaseRows(set::TabMatNer.in(w()), {{"0,5", "10", "00007777"}});
        gridPrice(set::TabStNerFas.in(w()), "0,5", 1, "1000");
        set({{set::LabeledEdit161, "100"}, {set::sEdit106, "1"}, {set::l055, "10"}});
        w().coefficients.WasteRoundFitting = 1;
    }
    void ending(const char* big, const char* small, const char* length = nullptr, int end = 8)
    {
        set({{transitions::sEdit83, big}, {transitions::sEdit84, small}});
        tick(transitions::sCheckBox133, length != nullptr);
        if (length) set(transitions::sEdit85, QString::fromUtf8(length));
        choose(transitions::sComboBox111, end);
        press(transitions::sButton11);
    }
};

TEST_F(ConicalEnding, WithoutLengthIsAStandardTransition)
{
    ending("250", "160");
    EXPECT_EQ(messages(), "");
    const int r = lastRow();
    EXPECT_EQ(cell(col::Name, r), u"Конич. оконч. без соед."_s);
    EXPECT_EQ(cell(col::Material, r), u"Нерж."_s);
    EXPECT_EQ(cell(col::Length, r), u"300"_s);
    EXPECT_EQ(cell(col::ProductType, r), u"10043"_s);
    EXPECT_EQ(cell(col::Picture, r), u"konichokon.jpg"_s);
    EXPECT_EQ(cell(col::MaterialCode, r), u"00007777"_s);
    EXPECT_EQ(filled(grid(), r, 55, 83), "55=250 56=160 57=0 58=150 59=1 60=1 62=0 63=1 64=8 65=0 67=0");
    EXPECT_TRUE(cell(col::Article, r).startsWith(u"10043S"_s));
    // The star and a flange name the D end.
    ending("250", "160", nullptr, 0);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Конич. оконч. со зв."_s);
    ending("250", "160", nullptr, 1);
    EXPECT_EQ(cell(col::Name, lastRow()), u"Конич. оконч. ф(с2)"_s);
    EXPECT_EQ(cell(col::ProductType, lastRow() - 1), u"10036"_s);
    EXPECT_EQ(messages(), "");
}

TEST_F(ConicalEnding, GivenLength)
{
    // 1,5 x (250 - 160) = 135: shorter is refused, longer is asked about.
    ending("250", "160", "100");
    EXPECT_EQ(messages(), "information: Минимальная длина L=135 мм.");
    ui.clearMessages();
    ui.queue(u"yes"_s);
    ending("250", "160", "150");
    EXPECT_EQ(messages(), "question: Рекомендуемая длина L=135 мм.\\nYes - принять рекомендуемую\\nNo - оставить свою -> yes");
    EXPECT_EQ(cell(col::Length, lastRow()), u"135"_s);
    EXPECT_TRUE(cell(col::Article, lastRow()).startsWith(u"10043N"_s));
    // The run leaves the length off.
    EXPECT_FALSE(transitions::sCheckBox133.in(w()).checked());
    EXPECT_FALSE(transitions::sEdit85.in(w()).enabled());
    ui.clearMessages();
    ui.queue(u"no"_s);
    ending("250", "160", "150");
    EXPECT_EQ(cell(col::Length, lastRow()), u"150"_s);
    ui.clearMessages();
    ending("200", "180", "50");  // 30 is raised to 50: no question
    ending("250", "250");
    ending("60", "59");
    EXPECT_EQ(messages(), "information: Уменьшите диаметр d.\ninformation: Минимальный диаметр d=60 мм.");
    EXPECT_EQ(cell(col::Length, lastRow()), u"50"_s);
}

TEST_F(ConicalEnding, EditModeNeverRewritesAnotherProductsRow)
{
    // A rectangular transition stands in the estimate; the ending is pressed in edit mode.
    set(set::l055, u"10"_s);
    press(transitions::Button12);
    ASSERT_EQ(messages(), "");
    const QStringList transition = grid().rowCells(1);
    menu(set::N41, true);
    // The empty last row selected: nothing is written.
    selectRow(grid().rowCount() - 1);
    ending("250", "160");
    EXPECT_EQ(grid().rowCells(1), transition);
    // The transition row selected but the ending refused (no stainless purchase price): the row stays.
    selectRow(1);
    purchaseRows(set::TabMatNer.in(w()), {{"0,8", "10", "00007777"}});
    ending("250", "160");
    EXPECT_EQ(grid().rowCells(1), transition);
    EXPECT_NE(messages(), "");
    // Priced: the selected row is replaced by the ending, as edit mode asks.
    purchaseRows(set::TabMatNer.in(w()), {{"0,5", "10", "00007777"}});
    ending("250", "160");
    EXPECT_EQ(cell(col::Name, 1), u"Конич. оконч. без соед."_s);
    EXPECT_EQ(grid().rowCount(), 3);
}

// The manual thickness cannot be ticked while the material is "Нерж.(Авто.)": a row that holds it ticked
// with the automatic material comes back at the automatic thickness and the same price.
TEST_F(ConicalEnding, ManualThicknessNeedsAChosenMaterial)
{
    ending("250", "160");
    const int r = lastRow();
    const QString price = cell(col::UnitPrice, r);
    grid().setCell(62, r, u"-1"_s);
    grid().setCell(63, r, u"6"_s);  // "1"
    calc::applyRestore(*calculators, calc::transitions::kConicalEndingRestore, grid(), r, calc::RestorePurpose::Reopen, 1);
    EXPECT_FALSE(transitions::sCheckBox134.in(w()).checked());
    EXPECT_FALSE(transitions::sComboBox83.in(w()).enabled());
    press(transitions::sButton11);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Thickness, lastRow()), u"0,5"_s);
    EXPECT_EQ(cell(col::UnitPrice, lastRow()), price);
    // With another material the thickness list follows the box; the automatic one unticks it again.
    transitions::sComboBox82.in(w()).setItemIndex(5);
    tick(transitions::sCheckBox134);
    EXPECT_TRUE(transitions::sComboBox83.in(w()).enabled());
    tick(transitions::sCheckBox134, false);
    EXPECT_FALSE(transitions::sComboBox83.in(w()).enabled());
    tick(transitions::sCheckBox134);
    transitions::sComboBox82.in(w()).userSelect(1);
    EXPECT_FALSE(transitions::sCheckBox134.in(w()).checked());
    EXPECT_FALSE(transitions::sComboBox83.in(w()).enabled());
}

TEST_F(ConicalEnding, PricedWithTheTransitionsCoefficients)
{
    // Its own id bans only: without a length the standard transition's coefficients price it, with one
    // the non-standard transition's.
    struct Case {
        const char* length;
        const char *own, *other;
    };
    for (const Case& c : {Case{nullptr, "5", "6"}, Case{"150", "6", "5"}}) {
        // A length above the least is kept.
        const auto price = [&] {
            if (c.length) ui.queue(u"no"_s);
            ending("250", "160", c.length);
            return cell(col::UnitPrice, lastRow());
        };
        const QString plain = price();
        for (const char* id : {"64", c.other}) {
            kofSql(u"INSERT INTO KofAllIzdNerg (idIzd, RazmOt, RazmDo, KofStoim) VALUES (%1, 0, 10000, 1.9)"_s.arg(nameOf(id)));
        }
        EXPECT_EQ(price(), plain) << c.own;
        kofSql(u"INSERT INTO KofAllIzdNerg (idIzd, RazmOt, RazmDo, KofStoim) VALUES (%1, 0, 10000, 1.2)"_s.arg(nameOf(c.own)));
        EXPECT_GT(price().toDouble(), plain.toDouble()) << c.own;
        kofSql(u"DELETE FROM KofAllIzdNerg"_s);
    }
}
