// The branch-in tabs on the screen: the "Расчет" of every panel shows without scrolling.
#include "calc/view/view_fixture.h"
#include "gui/form_window.h"

namespace {

using BranchInView = CalcViewTest;

}  // namespace

TEST_F(BranchInView, EveryCalculateButtonShowsWithoutScrolling)
{
    gui::FormWindow view(w(), ui);
    view.show();
    QApplication::setActiveWindow(&view);
    struct Panel {
        const char* page;
        const char* radio;
        calc::ButtonName button;
    };
    // Each page comes twice, once for each of its two radio buttons, so the button to check
    // depends on both the page and the radio.
    const Panel panels[] = {
        {"TabSheet13", "RadioButton13", branchins::Button7}, {"TabSheet13", "RadioButton14", branchins::Button34},
        {"TabSheet4", "RadioButton15", branchins::Button8},  {"TabSheet4", "RadioButton16", branchins::Button35},
        {"TabSheet1", "RadioButton17", branchins::Button25}, {"TabSheet1", "RadioButton18", branchins::Button36},
        {"TabSheet23", "RadioButton19", branchins::Button20}, {"TabSheet23", "RadioButton20", branchins::Button37},
    };
    for (const Panel& p : panels) {
        w().pageControl(QStringLiteral("PageControl1")).setActivePage(nameOf(p.page));
        w().radio(nameOf(p.radio)).setChecked(true);
        // The page and radio changes must have taken effect on the widgets before visibility and
        // geometry are read.
        settle();
        QWidget* button = view.widgetFor(nameOf(p.button));
        // A missing widget ends the whole test, since the lines below dereference it; the later
        // checks let the remaining panels run.
        ASSERT_NE(button, nullptr) << p.button;
        EXPECT_TRUE(button->isVisible()) << p.button;
        // isVisible() stays true for a button scrolled out of view, so the unclipped region must
        // also span its full rectangle.
        EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect()) << p.button;
    }
}
