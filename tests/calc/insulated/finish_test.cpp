#include "calc/insulated/insulated_fixture.h"
#include "estimate/grid_routines.h"

using namespace Qt::StringLiterals;

// The duct, elbow and transition bring their own page to the front after a run (the recalculation
// runs them from any page) and fit columns 0 to 29.
TEST_F(InsulatedTest, DuctElbowAndTransitionShowTheirPageAndFitFromColumnZero)
{
    struct Case {
        calc::ButtonName button;
        const char* page;
    };
    for (const Case& c : {Case{insulated::sButton8, "sTabSheet11"}, Case{insulated::sButton6, "sTabSheet13"},
                          Case{insulated::sButton7, "sTabSheet14"}}) {
        forms::PageControl& pages = w().pageControl(u"PageControl1"_s);
        pages.setActivePage(&w().tabSheet(u"TabSheet31"_s));
        for (int col : {0, 29}) grid().setColWidth(col, 1);
        ui.clearMessages();
        press(c.button);
        ASSERT_EQ(messages(), "") << c.page;
        EXPECT_EQ(pages.activePage()->name(), nameOf(c.page));
        for (int col : {0, 29}) {
            const int width = grid().colWidth(col);
            estimate::FitColumnWidth(grid(), col, ui);
            EXPECT_EQ(width, grid().colWidth(col)) << c.page << " column " << col;
            EXPECT_GT(width, 1) << c.page << " column " << col;
        }
    }
}
