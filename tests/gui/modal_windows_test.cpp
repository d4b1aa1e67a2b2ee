#include "gui/modal_windows.h"

#include "application.h"
#include "forms/scripted_ui.h"
#include "gui/form_window.h"
#include "gui/qt_ui.h"
#include "test_support/when_shown.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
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
// the program answer, from the events the minimising left queued: true once every window has been
// reported minimised.
bool minimiseAsTheWindowManagerDoes(const std::vector<QWidget*>& windows)
{
    MinimisedSpy spy;
    for (QWidget* w : windows) {
        w->installEventFilter(&spy);
        w->windowHandle()->setWindowStates(Qt::WindowMinimized);
    }
    const bool reported = QTest::qWaitFor([&] { return spy.minimised == int(windows.size()); }, 2000);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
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

// Every other window ignores clicks while a modal window is open, and the main window while a window
// that disabled it to be shown is open: minimised by a box the window manager draws on it anyway, or
// together with the window it was opened over, such a window comes back at once, over that window, and
// still takes its answer.
TEST_F(ModalWindowsTest, AMinimisedModalWindowComesBackOverItsWindowAndStillTakesItsAnswer)
{
    Form dialog("TForm14", "Выберите организацию для отчета");
    auto& ok = dialog.add<Button>("sButton1", nullptr);
    ok.onClick = [&] { dialog.setVisible(false); };
    FormWindow dialogView(dialog, ui);
    dialogView.setWindowModality(Qt::ApplicationModal);
    dialogView.followModel();
    // A window of the program that is not modal but disables the main window while it is open.
    Form about("TAboutBox1", "О программе");
    auto& close = about.add<Button>("OKButton", nullptr);
    close.onClick = [&] {
        mainForm.setEnabled(true);
        about.setVisible(false);
    };
    FormWindow aboutView(about, ui);
    aboutView.followModel();
    gui::QtUi qtUi;

    enum class Kind { ModalWindow, MessageBox, DisablingTheMainWindow };
    struct Case {
        const char* name;
        bool withMainWindow;  // minimised together with the window it was opened over
        Kind kind;
    };
    for (const Case& c : {Case{"a window of the program", false, Kind::ModalWindow},
                          Case{"a window of the program minimised with the main window", true, Kind::ModalWindow},
                          Case{"a message box", false, Kind::MessageBox},
                          Case{"a message box minimised with the main window", true, Kind::MessageBox},
                          Case{"a window that disables the main window", false, Kind::DisablingTheMainWindow},
                          Case{"a window that disables the main window, minimised with it", true,
                               Kind::DisablingTheMainWindow}}) {
        SCOPED_TRACE(c.name);
        // Each is opened from the main window.
        mainView.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainView));
        bool answered = false;
        WhenShown answering([&](QWidget* shown) {
            QWidget* expected = c.kind == Kind::DisablingTheMainWindow ? static_cast<QWidget*>(&aboutView) : &dialogView;
            if (c.kind == Kind::MessageBox && qobject_cast<QMessageBox*>(shown)) expected = shown;
            if (shown != expected || answered) return;
            answered = true;
            if (c.kind != Kind::DisablingTheMainWindow) {
                EXPECT_EQ(QApplication::activeModalWidget(), shown);
            }
            std::vector<QWidget*> minimised{shown};
            if (c.withMainWindow) minimised.push_back(&mainView);
            EXPECT_TRUE(minimiseAsTheWindowManagerDoes(minimised));
            for (const QWidget* w : minimised) EXPECT_TRUE(inView(w)) << w->windowTitle().toStdString();
            EXPECT_TRUE(QTest::qWaitForWindowActive(shown, 1000));
            if (auto* box = qobject_cast<QMessageBox*>(shown)) box->buttons().first()->click();
            else if (shown == &aboutView) close.click();
            else ok.click();
        });
        switch (c.kind) {
        case Kind::MessageBox: qtUi.information("Не выбран клиент"); break;
        case Kind::ModalWindow:
            dialog.setVisible(true);
            dialogView.execModal();
            break;
        case Kind::DisablingTheMainWindow:
            mainForm.setEnabled(false);
            about.setVisible(true);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !about.visible(); }, 5000));
            break;
        }
    }
}

// A modal window with a minimise box of its own (the calculator) is the user's to minimise, alone or with
// the main window: then the main window goes down too and none comes back by itself. Restoring either
// brings both back, the calculator over the main window with the keyboard, still taking its answer.
TEST_F(ModalWindowsTest, AModalWindowWithItsOwnMinimiseBoxGoesDownWithTheMainWindowAndComesBackOverIt)
{
    Form calculator("sCalculator1", "Calculator");
    auto& ok = calculator.add<Button>("KeyC", nullptr);
    ok.onClick = [&] { calculator.setVisible(false); };
    FormWindow calculatorView(calculator, ui);
    calculatorView.setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint);
    calculatorView.setWindowModality(Qt::ApplicationModal);
    calculatorView.followModel();
    struct Case {
        const char* name;
        bool withMainWindow;  // minimised together with the main window
        bool restoringTheMainWindow;  // else the calculator is restored
    };
    for (const Case& c : {Case{"minimised alone, the main window restored", false, true},
                          Case{"minimised with the main window, the main window restored", true, true},
                          Case{"minimised alone, restored itself", false, false},
                          Case{"minimised with the main window, restored itself", true, false}}) {
        SCOPED_TRACE(c.name);
        mainView.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainView));
        bool answered = false;
        WhenShown answering([&](QWidget* shown) {
            if (shown != &calculatorView || answered) return;
            answered = true;
            std::vector<QWidget*> minimised{&calculatorView};
            if (c.withMainWindow) minimised.push_back(&mainView);
            EXPECT_TRUE(minimiseAsTheWindowManagerDoes(minimised));
            EXPECT_TRUE(QTest::qWaitFor([&] { return mainView.isMinimized(); }, 2000));
            for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
            EXPECT_TRUE(calculatorView.isMinimized());
            EXPECT_TRUE(mainView.isMinimized());
            QWidget* restored = c.restoringTheMainWindow ? static_cast<QWidget*>(&mainView) : &calculatorView;
            restored->windowHandle()->setWindowStates(Qt::WindowNoState);
            EXPECT_TRUE(QTest::qWaitFor([&] { return inView(&calculatorView) && inView(&mainView); }, 2000));
            EXPECT_TRUE(QTest::qWaitForWindowActive(&calculatorView, 1000));
            ok.click();
        });
        calculatorView.execModal();
        EXPECT_TRUE(answered);
        EXPECT_FALSE(calculator.visible());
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

// A tool window brought back from a menu item of the main window keeps the keyboard when the window
// manager, as the menu closes, hands it back to the main window: the hold takes it back. Not against
// the user, nor over what waits for him.
class KeyboardHoldTest : public ModalWindowsTest {
protected:
    void SetUp() override
    {
        ModalWindowsTest::SetUp();
        toolView.followModel();
        tool.setVisible(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&toolView));
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &toolView, [this](QWindow* focused) {
            if (focused == toolView.windowHandle()) ++toolGotTheKeyboard;
        });
    }

    // As its menu item in the main window does: the tool comes back with the keyboard, and the hold starts.
    void bringBackTheTool()
    {
        mainView.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainView));
        tool.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&toolView));
        toolGotTheKeyboard = 0;
    }

    // The window manager gives the main window the keyboard; what came with it is seen after.
    void keyboardToTheMainWindow()
    {
        mainView.windowHandle()->requestActivate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() != toolView.windowHandle(); }, 2000));
        for (int i = 0; i < 3; ++i) QTest::qWait(20);
    }

    Form tool{"TForm7", "Создание прайсов"};
    FormWindow toolView{tool, ui};
    int toolGotTheKeyboard = 0;
};

// A click on the main window: the window manager hands it the keyboard and the click comes right after.
// Taken back at once, before the click is seen, the keyboard would go to the tool and back to the
// main window; the hold waits for what came with the loss, and the click ends it.
TEST_F(KeyboardHoldTest, TheLossIsUndoneButNotTheOneAClickOnTheMainWindowBrings)
{
    bringBackTheTool();
    keyboardToTheMainWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == toolView.windowHandle(); }, 2000))
        << "the loss was not undone";
    EXPECT_EQ(toolGotTheKeyboard, 1);

    bringBackTheTool();
    QMetaObject::Connection clicking;
    clicking = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &mainView, [&](QWindow* focused) {
        if (focused != mainView.windowHandle()) return;
        QObject::disconnect(clicking);
        QTest::mouseClick(&mainView, Qt::LeftButton);
    });
    keyboardToTheMainWindow();
    QObject::disconnect(clicking);
    EXPECT_EQ(toolGotTheKeyboard, 0);
    EXPECT_EQ(QGuiApplication::focusWindow(), mainView.windowHandle());
}

// A menu open, or a question waiting for the user: the keyboard stays where the window manager put it.
TEST_F(KeyboardHoldTest, NothingIsTakenBackWhileAMenuOrAQuestionIsOpen)
{
    for (const bool menu : {true, false}) {
        SCOPED_TRACE(menu ? "a menu" : "a question");
        bringBackTheTool();
        QMenu popup(&mainView);
        popup.addAction(QStringLiteral("Пересчитать"));
        QMessageBox question(QMessageBox::Question, QStringLiteral("Stavlo"), QStringLiteral("Сохранить?"),
                             QMessageBox::Yes | QMessageBox::No, &mainView);
        QWidget& open = menu ? static_cast<QWidget&>(popup) : question;
        if (menu) popup.popup(mainView.mapToGlobal(mainView.rect().center()));
        else question.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&open));
        toolGotTheKeyboard = 0;
        keyboardToTheMainWindow();
        EXPECT_EQ(toolGotTheKeyboard, 0);
        EXPECT_TRUE(open.isVisible());
        open.close();
    }
}

}  // namespace
