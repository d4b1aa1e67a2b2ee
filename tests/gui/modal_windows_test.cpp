#include "gui/modal_windows.h"

#include "application.h"
#include "forms/scripted_ui.h"
#include "gui/form_window.h"
#include "gui/qt_ui.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace forms;
using gui::FormWindow;

// Counts the windows the window system has reported minimised.
struct MinimisedSpy : QObject {
    int minimised = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowStateChange && w && w->isMinimized()) ++minimised;
        return false;
    }
};

// Minimises the windows as a window manager does, the state coming from the window system, and lets
// the program answer: true once every window has been reported minimised.
bool minimiseAsTheWindowManagerDoes(const std::vector<QWidget*>& windows)
{
    MinimisedSpy spy;
    for (QWidget* w : windows) {
        w->installEventFilter(&spy);
        w->windowHandle()->setWindowStates(Qt::WindowMinimized);
    }
    const bool reported = QTest::qWaitFor([&] { return spy.minimised == int(windows.size()); }, 2000);
    QTest::qWait(50);
    return reported;
}

bool inView(const QWidget* w)
{
    return w->isVisible() && !w->isMinimized();
}

class ModalWindowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override
    {
        qApp->installEventFilter(&rule);
        mainView.followModel();
        mainForm.setVisible(true);
        mainView.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainView));
    }

    gui::ModalWindowsStayInView rule;
    ScriptedUi ui;
    Form mainForm{"TKolvane", "Stavlo"};
    FormWindow mainView{mainForm, ui};
};

// Every other window ignores clicks while a modal window is open: minimised by a box the window
// manager draws on it anyway, or together with the window it was opened over, it comes back at once,
// over that window, and still takes its answer.
TEST_F(ModalWindowsTest, AMinimisedModalWindowComesBackOverItsWindowAndStillTakesItsAnswer)
{
    Form dialog("TForm14", "Выберите организацию для отчета");
    auto& ok = dialog.add<Button>("sButton1", nullptr);
    ok.onClick = [&] { dialog.setVisible(false); };
    FormWindow dialogView(dialog, ui);
    dialogView.setWindowModality(Qt::ApplicationModal);
    dialogView.followModel();
    gui::QtUi qtUi;

    struct Case {
        const char* name;
        bool withMainWindow;  // minimised together with the window it was opened over
        bool messageBox;      // a message box of the program rather than one of its windows
    };
    for (const Case& c : {Case{"a window of the program", false, false},
                          Case{"a window of the program minimised with the main window", true, false},
                          Case{"a message box", false, true},
                          Case{"a message box minimised with the main window", true, true}}) {
        SCOPED_TRACE(c.name);
        // Each is opened from the main window.
        mainView.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainView));
        QTimer::singleShot(50, [&] {
            QWidget* modal = &dialogView;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (c.messageBox && qobject_cast<QMessageBox*>(w) && w->isVisible()) modal = w;
            }
            EXPECT_EQ(QApplication::activeModalWidget(), modal);
            std::vector<QWidget*> minimised{modal};
            if (c.withMainWindow) minimised.push_back(&mainView);
            EXPECT_TRUE(minimiseAsTheWindowManagerDoes(minimised));
            for (const QWidget* w : minimised) EXPECT_TRUE(inView(w)) << w->windowTitle().toStdString();
            EXPECT_TRUE(QTest::qWaitForWindowActive(modal, 1000));
            if (auto* box = qobject_cast<QMessageBox*>(modal)) box->buttons().first()->click();
            else ok.click();
        });
        if (c.messageBox) {
            qtUi.information("Не выбран клиент");
        } else {
            dialog.setVisible(true);
            dialogView.execModal();
        }
    }
}

// A window that is not modal blocks nothing: minimised, it stays so.
TEST_F(ModalWindowsTest, AWindowThatIsNotModalStaysMinimised)
{
    Form tool("TForm7", "Создание прайсов");
    FormWindow toolView(tool, ui);
    toolView.followModel();
    tool.setVisible(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toolView));
    EXPECT_TRUE(minimiseAsTheWindowManagerDoes({&toolView, &mainView}));
    EXPECT_TRUE(toolView.isMinimized());
    EXPECT_TRUE(mainView.isMinimized());
}

}  // namespace
