// Real key events on the screen reach the window model's key path: Enter chains, paste, login.
#include "app/login_window.h"
#include "calc/calc_fixture.h"
#include "gui/form_window.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

class KeyboardView : public CalcTest {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        CalcTest::SetUp();
        application = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { application.reset(); }

    // The main window on the screen with the round flange's page open.
    std::unique_ptr<gui::FormWindow> showRoundFlange()
    {
        auto view = std::make_unique<gui::FormWindow>(w(), ui);
        view->show();
        QApplication::setActiveWindow(view.get());
        w().pageControl(QStringLiteral("PageControl1")).setActivePage(QStringLiteral("TabSheet50"));
        QTest::qWait(20);
        return view;
    }

    QLineEdit* lineEdit(gui::FormWindow& view, const char* name) const
    {
        auto* edit = qobject_cast<QLineEdit*>(view.widgetFor(QLatin1String(name)));
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }

    int argc = 1;
    char name[16] = "calc_view_tests";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> application;
};

}  // namespace

TEST_F(KeyboardView, TypingAndEnterPriceTheRoundFlange)
{
    const auto view = showRoundFlange();
    QLineEdit* diameter = lineEdit(*view, "sEdit13");
    ASSERT_NE(diameter, nullptr);
    diameter->setFocus();
    QTest::mouseClick(diameter, Qt::LeftButton);  // a click selects the whole "315"
    EXPECT_EQ(diameter->selectedText(), QStringLiteral("315"));
    QTest::keyClicks(diameter, QStringLiteral("400"));
    QTest::keyClick(diameter, Qt::Key_Return);
    QLineEdit* quantity = lineEdit(*view, "sEdit14");
    EXPECT_EQ(QApplication::focusWidget(), quantity);
    QTest::keyClick(quantity, Qt::Key_2);  // replaces the selected "1"
    QTest::keyClick(quantity, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), lineEdit(*view, "sEdit17"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), view->widgetFor(QStringLiteral("sButton2")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // presses "Расчет" once

    EXPECT_EQ(messages(), "");
    EXPECT_EQ(w().edit(QStringLiteral("sEdit13")).text(), QStringLiteral("400"));
    ASSERT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(cell(estimate::col::Size1, 1), QStringLiteral("Ф400"));
    EXPECT_EQ(cell(estimate::col::Quantity, 1), QStringLiteral("2"));
}

TEST_F(KeyboardView, PasteIsFilteredLikeTypedKeys)
{
    const auto view = showRoundFlange();
    QLineEdit* diameter = lineEdit(*view, "sEdit13");
    ASSERT_NE(diameter, nullptr);
    diameter->setFocus();
    diameter->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("12abc"));
    QTest::keyClick(diameter, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w().edit(QStringLiteral("sEdit13")).text(), QStringLiteral("12"));
    EXPECT_EQ(diameter->text(), QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("x5"));
    QTest::keyClick(diameter, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(diameter->text(), QStringLiteral("125"));

    // The context menu's "Paste" too.
    QGuiApplication::clipboard()->setText(QStringLiteral("7 мм"));
    emit diameter->customContextMenuRequested(QPoint(2, 2));
    QMenu* menu = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* m = qobject_cast<QMenu*>(top); m && m->isVisible()) menu = m;
    }
    ASSERT_NE(menu, nullptr);
    const QString shortcut = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().endsWith(shortcut)) paste = action;
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    EXPECT_EQ(w().edit(QStringLiteral("sEdit13")).text(), QStringLiteral("1257"));
}

TEST_F(KeyboardView, EnterInThePasswordLogsIn)
{
    app::LoginWindow& login = w().loginWindow();
    login.FormShow();
    gui::FormWindow view(login, ui);
    view.show();
    QApplication::setActiveWindow(&view);
    QTest::qWait(20);

    auto* wrong = qobject_cast<QLabel*>(view.widgetFor(QStringLiteral("sLabel4")));
    ASSERT_NE(wrong, nullptr);
    EXPECT_TRUE(wrong->font().bold());
    EXPECT_EQ(wrong->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    auto* heading = qobject_cast<QLabel*>(view.widgetFor(QStringLiteral("LoginHeading")));
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->font().bold());

    QLineEdit* password = lineEdit(view, "sEdit1");
    ASSERT_NE(password, nullptr);
    password->setFocus();
    QTest::keyClicks(password, QStringLiteral("wrong"));
    QTest::keyClick(password, Qt::Key_Return);
    EXPECT_FALSE(login.loggedIn());
    EXPECT_TRUE(wrong->isVisible());
    QTest::mouseClick(password, Qt::LeftButton);  // selects the text, so typing replaces it
    QTest::keyClicks(password, QStringLiteral("stavlo"));
    EXPECT_FALSE(wrong->isVisible());
    QTest::keyClick(password, Qt::Key_Return);
    EXPECT_TRUE(login.loggedIn());
}

TEST_F(KeyboardView, TheMaskEditRefusesWhatItsMaskRefusesAndListsShowTheirColour)
{
    gui::FormWindow view(w(), ui);
    view.show();
    QApplication::setActiveWindow(&view);
    // The page of the fixings' price, and the sub-page it sits on.
    for (forms::Control* c = &w().control(QStringLiteral("sMaskEdit1")); c; c = c->parent()) {
        if (c->kind() == forms::Kind::TabSheet && c->parent() && c->parent()->kind() == forms::Kind::PageControl) {
            static_cast<forms::PageControl*>(c->parent())->setActivePage(static_cast<forms::TabSheet*>(c));
        }
    }
    QTest::qWait(20);

    QLineEdit* mask = lineEdit(view, "sMaskEdit1");
    ASSERT_NE(mask, nullptr);
    w().edit(QStringLiteral("sMaskEdit1")).setText(QStringLiteral("25,50+04,30+02,10"));
    mask->setFocus();
    mask->setCursorPosition(0);
    QTest::keyClicks(mask, QStringLiteral("1x2.5"));
    EXPECT_EQ(w().edit(QStringLiteral("sMaskEdit1")).text(), QStringLiteral("12,50+04,30+02,10"));
    EXPECT_EQ(mask->cursorPosition(), 4);
    mask->setCursorPosition(0);
    QTest::keyClick(mask, Qt::Key_Delete);  // would shorten the text below its mask
    EXPECT_EQ(mask->text(), QStringLiteral("12,50+04,30+02,10"));
    EXPECT_EQ(w().edit(QStringLiteral("sMaskEdit1")).text(), QStringLiteral("12,50+04,30+02,10"));

    // A connection chosen colours the list red, none white.
    w().combo(QStringLiteral("sComboBox49")).userSelect(0);
    QTest::qWait(10);
    auto* list = view.widgetFor(QStringLiteral("sComboBox49"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->styleSheet().contains(QStringLiteral("#ff0000"))) << list->styleSheet().toStdString();
    w().combo(QStringLiteral("sComboBox49")).userSelect(1);
    QTest::qWait(10);
    EXPECT_TRUE(list->styleSheet().contains(QStringLiteral("#ffffff"))) << list->styleSheet().toStdString();
}
