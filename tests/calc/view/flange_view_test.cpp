// A user prices a round flange on the screen: the tab's widgets, typing, the picture, the button.
#include "calc/view/view_fixture.h"
#include "gui/form_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// fontconfig keeps caches for the life of the process, which LeakSanitizer reports at exit.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

TEST_F(CalcTest, TheRoundFlangeIsPricedFromTheScreen)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "calc_view_tests";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);

    gui::FormWindow view(w(), ui);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // A tab's pictures are decoded when the tab first comes into view.
    auto* picture = qobject_cast<QLabel*>(view.widgetFor(QStringLiteral("Image56")));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->pixmap().isNull());
    w().pageControl(QStringLiteral("PageControl1")).setActivePage(QStringLiteral("TabSheet50"));
    CalcViewTest::settle();

    auto* diameter = qobject_cast<QLineEdit*>(view.widgetFor(flanges::sEdit13.str()));
    ASSERT_NE(diameter, nullptr);
    EXPECT_TRUE(diameter->isVisible());
    EXPECT_EQ(diameter->text(), QStringLiteral("315"));
    diameter->setFocus();
    diameter->selectAll();
    QTest::keyClick(diameter, Qt::Key_Backspace);
    QTest::keyClicks(diameter, QStringLiteral("0a250"));  // no leading zero, no letters
    EXPECT_EQ(flanges::sEdit13.in(w()).text(), QStringLiteral("250"));

    auto* material = qobject_cast<QComboBox*>(view.widgetFor(flanges::sComboBox7.str()));
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->count(), 17);
    EXPECT_FALSE(material->isEnabled());

    EXPECT_FALSE(picture->pixmap().isNull());

    auto* calculate = qobject_cast<QPushButton*>(view.widgetFor(flanges::sButton2.str()));
    ASSERT_NE(calculate, nullptr);
    QTest::mouseClick(calculate, Qt::LeftButton);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(estimate::col::Size1, 1), QStringLiteral("Ф250"));
    EXPECT_EQ(cell(estimate::col::Material, 1), QStringLiteral("Сталь"));
    EXPECT_EQ(grid().rowCount(), 3);

    // The manual zinc thickness: while its dialog is open the main window takes no input, the
    // dialog does.
    gui::FormWindow dialog(w().window(QStringLiteral("TOKBottomDlg1")), ui, &view);
    dialog.setWindowFlags(Qt::Dialog);
    dialog.followModel();
    set::CheckBox55.in(w()).setVisible(true);
    set::CheckBox55.in(w()).setChecked(true);
    CalcViewTest::settle();
    EXPECT_FALSE(view.isEnabled());
    EXPECT_TRUE(dialog.isVisible());
    auto* accept = qobject_cast<QPushButton*>(dialog.widgetFor(QStringLiteral("OKBtn")));
    ASSERT_NE(accept, nullptr);
    EXPECT_TRUE(accept->isEnabled());
    QTest::mouseClick(accept, Qt::LeftButton);
    EXPECT_TRUE(view.isEnabled());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(set::CheckBox55.in(w()).checked());
}
