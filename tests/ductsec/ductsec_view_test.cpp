/*
 * Drives the window through real Qt widgets with simulated keys and clicks, and checks that the
 * widgets and the window model behind them agree. Screen builds the script for messages, the
 * window and the view over it, in that order, and shows the view with the first figures worked
 * out. Input goes in through a widget, and the result is read from the model, the widget or both.
 */
#include "ductsec/ductsec_view.h"
#include "ductsec/ductsec_window.h"
#include "forms/scripted_ui.h"
#include "gui/application.h"
#include "test_support/caption_layout.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Screen {
    forms::ScriptedUi ui;
    ductsec::DuctsecWindow window{ui};
    // The comma expression makes sure the application object exists before the view, since Qt
    // widgets cannot be created without one.
    ductsec::DuctsecView view{(ensureApplication(), window), ui};
    Screen()
    {
        window.FormShow();
        view.show();
    }
    // Null when the name belongs to no line edit, which is why the first test asserts on it before
    // use.
    QLineEdit* edit(const QString& name) const { return qobject_cast<QLineEdit*>(view.widgetFor(name)); }
};

}  // namespace

// The keys the generic view leaves to this window: Enter in the inputs and any character on a button.
TEST(DuctsecView, KeysReachTheWindowsRules)
{
    Screen s;
    ASSERT_TRUE(s.edit(u"sEdit1"_s));
    EXPECT_EQ(s.edit(u"sEdit3"_s)->text(), u"113"_s);

    // The caret goes to the end first, so the typing is added to the starting 100: x is dropped, 5
    // is taken, giving 1005.
    QTest::keyClick(s.edit(u"sEdit1"_s), Qt::Key_End);
    QTest::keyClicks(s.edit(u"sEdit1"_s), u"x5"_s);
    EXPECT_EQ(s.window.edit(u"sEdit1"_s).text(), u"1005"_s);
    QTest::keyClick(s.edit(u"sEdit1"_s), Qt::Key_Return);
    EXPECT_EQ(s.window.focused(), u"sEdit2"_s);
    EXPECT_EQ(s.view.focusWidget(), s.edit(u"sEdit2"_s));

    // Q stands for a character with no meaning of its own on a button. 1005 x 100 gives a diameter
    // of 357,8, shown as 358.
    QTest::keyClick(s.view.widgetFor(u"sButton1"_s), Qt::Key_Q);
    EXPECT_EQ(s.edit(u"sEdit3"_s)->text(), u"358"_s);
    EXPECT_EQ(s.window.focused(), u"sEdit1"_s);

    // The result field takes no typing.
    QTest::keyClick(s.edit(u"sEdit3"_s), Qt::Key_7);
    EXPECT_EQ(s.edit(u"sEdit3"_s)->text(), u"358"_s);
    EXPECT_TRUE(s.ui.shown().empty());
}

TEST(DuctsecView, TypingAfterEnterReplacesTheNextField)
{
    Screen s;
    QLineEdit* a = s.edit(u"sEdit1"_s);
    a->setFocus();
    a->selectAll();
    QTest::keyClicks(a, u"500"_s);
    QTest::keyClick(a, Qt::Key_Return);
    // Lets work queued by the focus change finish before the next keys arrive.
    QApplication::processEvents();
    QTest::keyClicks(s.edit(u"sEdit2"_s), u"400"_s);
    // Without the selection the keys would be added to the 100 already there.
    EXPECT_EQ(s.window.edit(u"sEdit2"_s).text(), u"400"_s);
    // After a calculation the focus is back in A, whose text the next typing replaces too.
    QTest::keyClick(s.edit(u"sEdit2"_s), Qt::Key_Return);
    QTest::keyClick(s.view.widgetFor(u"sButton1"_s), Qt::Key_Space);
    QApplication::processEvents();
    QTest::keyClicks(s.edit(u"sEdit1"_s), u"300"_s);
    EXPECT_EQ(s.window.edit(u"sEdit1"_s).text(), u"300"_s);
    // Still the result for 500 x 400: typing a new A does not calculate by itself.
    EXPECT_EQ(s.edit(u"sEdit3"_s)->text(), u"505"_s);
}

TEST(DuctsecView, HoldingADisablesItsFieldAndShowsB)
{
    Screen s;
    // The tab with the box is opened first so that the click lands on a visible control.
    s.window.pageControl(u"sPageControl1"_s).setActivePage(u"sTabSheet2"_s);
    s.window.edit(u"sEdit5"_s).setText(u"80"_s);
    auto* hold = qobject_cast<QCheckBox*>(s.view.widgetFor(u"sCheckBox1"_s));
    ASSERT_TRUE(hold);
    // Clicks near the left edge, on the tick itself, since the middle of a wide check box may lie
    // beyond its caption.
    QTest::mouseClick(hold, Qt::LeftButton, {}, QPoint(8, hold->height() / 2));
    EXPECT_TRUE(s.window.check(u"sCheckBox1"_s).checked());
    EXPECT_FALSE(s.edit(u"sEdit5"_s)->isEnabled());
    // 31400 / 80, worked out by the tick alone with no button pressed.
    EXPECT_EQ(s.edit(u"sEdit6"_s)->text(), u"393"_s);

    for (const QString& name : {u"Image4"_s, u"Image3"_s}) {
        auto* picture = qobject_cast<QLabel*>(s.view.widgetFor(name));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->pixmap().size(), QSize(300, 134)) << name.toStdString();
    }
}

// Each caption of the window shows whole, no control lies over it, and every control takes a click at
// its centre.
TEST(DuctsecView, EveryCaptionShowsWholeAndUncoveredAndEveryControlTakesAClick)
{
    Screen s;
    // Pending layout work is done before positions are measured.
    QCoreApplication::processEvents();
    std::set<std::string> faults;
    caption_layout::checkWindow(s.view, u"Ductsec"_s, faults);
    caption_layout::checkReachable(s.view, u"Ductsec"_s, faults);
    EXPECT_TRUE(faults.empty()) << caption_layout::listed(faults);
}
