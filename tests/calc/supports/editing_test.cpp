/*
 * Checks that rows of supports and clamps survive being recalculated or reopened after they were
 * written. One test compares the rows the discount dialog produces with the rows of a direct
 * pricing, the other blanks a stored material item and reopens the row. The class builds on the
 * editing fixture instead of SupportTest, so it sets the fastener and sheet prices it needs
 * itself.
 */
#include "admin/administration.h"
#include "admin/clients.h"
#include "calc/editing/editing_fixture.h"
#include "calc/flanges/flange_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

class SupportEditing : public EditingTest {
public:
    void SetUp() override
    {
        // The base set-up comes first, so that the prices below are written over its values and
        // not the other way round.
        EditingTest::SetUp();
        set({{set::sMaskEdit1, "10,00+05,00+02,50"}, {set::sMaskEdit2, "05,00+03,00+01,00"}, {set::LabeledEdit132, "20"},
             {set::sEdit224, "12"}, {set::LabeledEdit134, "30"}, {set::sEdit225, "18"}, {set::LabeledEdit118, "1000"},
             {set::l055, "100"}, {set::sEdit188, "100"}});
    }
};

// The discount dialog recalculates a tension clamp with the client's discount on fittings: the same
// rows as the clamp priced with that discount.
TEST_F(SupportEditing, TensionClampThroughTheDiscountDialog)
{
    const auto administration = admin::installAdministration(w());
    // The two discounts differ in size and sign, so taking the wrong column would show. The
    // expected rows carry -5, a surcharge: 122 x 1,05 = 128,10.
    w().databases()->exec(db::Base::ViDuvo, u"INSERT INTO stClient (id, stName, SkidkaVozd, SkidkaFason) "
                                            u"VALUES (40, 'Климат', 10, -5)"_s);
    const auto priceClamp = [this](const char* discount) {
        price(supports::sButton30, {{supports::sEdit205, "100"}, {supports::sEdit206, "2"}, {supports::sComboBox178, "#5"},
                                    {supports::sEdit207, discount}});
    };
    // Priced without a discount, so the -5 in the rows can come only from the dialog.
    priceClamp("");
    auto& dialog = static_cast<admin::DiscountDialog&>(w().window(u"TAboutBox"_s));
    dialog.FormShow();
    dialog.button(u"sButton1"_s).click();
    // The rows are copied before the estimate is emptied for the second pricing.
    const QStringList discounted = estimateRows();
    emptyEstimate();
    priceClamp("-5");
    EXPECT_EQ(discounted, estimateRows());
    EXPECT_EQ(cell(col::Discount, visibleRow(1)), u"-5"_s);
    EXPECT_EQ(cell(col::DiscountedUnit, visibleRow(1)), u"128,10"_s);
    EXPECT_EQ(messages(), "");
}

// Rows of older files without the material column of a support bracket or plate reopen with item 0.
TEST_F(SupportEditing, OlderRowsReopenWithTheFirstMaterial)
{
    struct Case {
        calc::ButtonName button;
        std::initializer_list<std::pair<AnyControl, const char*>> inputs;
        int column;
        calc::ListName list;
    };
    // The material item is stored in a different column for each of the four buttons. Item 3 is
    // chosen so that a fall back to item 0 can be told from the stored value.
    const Case cases[] = {
        {supports::sButton26, {{supports::sComboBox201, "#3"}}, 65, supports::sComboBox201},
        {supports::sButton27, {{supports::sComboBox200, "#3"}}, 64, supports::sComboBox200},
        {supports::sButton29, {{supports::sComboBox203, "#3"}}, 68, supports::sComboBox203},
        {supports::sButton28, {{supports::sComboBox202, "#3"}}, 63, supports::sComboBox202},
    };
    for (const Case& c : cases) {
        emptyEstimate();
        price(c.button, c.inputs);
        // A refused pricing would leave no row to edit, so the test stops here.
        ASSERT_EQ(messages(), "");
        const int row = visibleRow(1);
        EXPECT_EQ(cell(c.column, row), u"3"_s);
        grid().setCell(c.column, row, QString());
        editModeOn();
        select(row);
        // The list still stood at item 3 from the pricing, so 0 shows that reopening reset it.
        EXPECT_EQ(c.list.in(w()).itemIndex(), 0) << c.column;
        set::N41.in(w()).setChecked(false);
        ui.clearMessages();
    }
}
