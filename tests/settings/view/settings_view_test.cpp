#include "gui/form_window.h"
#include "settings_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// fontconfig keeps caches for the life of the process, which LeakSanitizer reports at exit.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

TEST(SettingsView, PagesShowTheFilesAndTakeTypedValues)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "settings_view_tests";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);

    SettingsWindow w;
    w.loadAll();
    gui::FormWindow view(w.window, w.ui);
    view.show();
    w.window.pageControl(u"PageControl1"_s).setActivePage(u"TabSheet48"_s);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    auto* strip = qobject_cast<QLineEdit*>(view.widgetFor(u"g008"_s));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->text(), w.lines(u"setzak.inf"_s).first());
    EXPECT_TRUE(strip->isVisible());
    strip->setFocus();
    strip->selectAll();
    QTest::keyClicks(strip, u"1.5x"_s);
    EXPECT_EQ(w.edit("g008").text(), u"1,5"_s);
    EXPECT_EQ(strip->text(), u"1,5"_s);

    // Saving from the screen writes the file with the value typed.
    auto* save = qobject_cast<QPushButton*>(view.widgetFor(u"Button45"_s));
    ASSERT_NE(save, nullptr);
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(w.lines(u"setzak.inf"_s).first(), u"1,5"_s);
    EXPECT_EQ(w.ui.messageTexts(), (QStringList{u"Матзатраты Cохранены!!!"_s, u"Связи и стоимость сохранены"_s}));

    // A hidden control stays off the screen.
    EXPECT_FALSE(view.widgetFor(u"l055"_s)->isVisible());
}
