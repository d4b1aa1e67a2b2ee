// The program's dialogs on the screen: Escape leaves each as its cancel button does, and the send
// window is of its own size with every control in it.
#include "calc/view/view_fixture.h"
#include "gui/form_window.h"
#include "gui/window_flags.h"
#include "main/program.h"
#include "test_support/caption_layout.h"

#include <QFile>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QWindow>

namespace {

class DialogsView : public ProgramViewTest {};

// Escape pressed where the keyboard is in a dialog closes it: its cancel button where it has one,
// otherwise as its close box does. The login window's cancel ends the program; the organisation
// dialog stays, as it is left only by "ОК" (it has no close box and its "Отмена" is hidden).
TEST_F(DialogsView, EveryDialogClosesOnEscape)
{
    {
        // Not the main window: Escape there closes nothing.
        gui::FormWindow main(w(), ui);
        main.followModel();
        forms::runCommand(ui, [&] { w().setVisible(true); });
        settle();
        ASSERT_TRUE(w().visible());
        ASSERT_TRUE(main.isVisible());
        QTest::keyClick(&main, Qt::Key_Escape);
        EXPECT_TRUE(w().visible());
        EXPECT_TRUE(main.isVisible());
    }
    std::vector<forms::Form*> dialogs = w().furtherWindows();
    dialogs.push_back(&w().window(QStringLiteral("sCalculator1")));
    for (forms::Form* form : dialogs) {
        const QString name = form->className();
        SCOPED_TRACE(name.toStdString());
        gui::FormWindow view(*form, ui);
        view.followModel();
        forms::runCommand(ui, [&] { form->setVisible(true); });
        settle();
        ASSERT_TRUE(view.isVisible());
        QWidget* target = view.focusWidget() ? view.focusWidget() : &view;
        QTest::keyClick(target, Qt::Key_Escape);
        settle();
        if (name == QLatin1String("TForm13")) {
            EXPECT_TRUE(w().loginWindow().cancelled());
        } else if (name == QLatin1String("TForm14")) {
            EXPECT_TRUE(form->visible());
            EXPECT_TRUE(view.isVisible());
            forms::runCommand(ui, [&] { form->setVisible(false); });
        } else {
            EXPECT_FALSE(form->visible());
            EXPECT_FALSE(view.isVisible());
        }
        ui.clearMessages();
    }
}

// The title bar asked of the window manager: the organisation dialog has neither system menu nor
// close box; the about box keeps its close box; the price-list window has only its minimise box.
TEST_F(DialogsView, OnlyTheWindowsWithASystemMenuHaveACloseBox)
{
    struct Case {
        const char* name;
        Qt::WindowType type;
        bool closeBox;
        bool minimiseBox;
    };
    for (const Case& c : {Case{"TForm14", Qt::Dialog, false, false}, Case{"TAboutBox1", Qt::Dialog, true, false},
                          Case{"TForm7", Qt::Window, false, true}}) {
        SCOPED_TRACE(c.name);
        forms::Form& form = w().window(QLatin1String(c.name));
        gui::FormWindow view(form, ui);
        view.setWindowFlags(gui::windowFlagsOf(form));
        view.show();
        settle();
        ASSERT_NE(view.windowHandle(), nullptr);
        const Qt::WindowFlags flags = view.windowHandle()->flags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, c.type);
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), c.closeBox);
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.minimiseBox);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    }
}

// The unprocessed orders window with an order in its list: Escape in the list closes it.
TEST_F(DialogsView, EscapeInTheUnprocessedOrdersListClosesTheWindow)
{
    forms::Form& form = w().window(QStringLiteral("TMonEditZakaz"));
    w().databases()->exec(db::Base::ViDuvo,
                          QStringLiteral("INSERT INTO stZakaz (id, idClient, KodOp, Opisanie, Number, Schet, DateZak, TimeZak)"
                                         " VALUES (1, 1, 1, 'Склад', '15', '7', '01.12.2026', '10:00:00')"));
    gui::FormWindow view(form, ui);
    view.followModel();
    forms::runCommand(ui, [&] {
        form.button(QStringLiteral("sButton1")).click();
        form.setVisible(true);
    });
    settle();
    QWidget* list = view.widgetFor(QStringLiteral("GridZakEdit"));
    ASSERT_NE(list, nullptr);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(form.visible());
}

// The dialogs on a screen of the size the real-screen tests use, 1280 x 800, where a window that takes its
// size from its controls may open as wide as they ask (up to two thirds of the screen's width).
class DialogsOnAWideScreen : public DialogsView {
public:
    QSize screenSize() const override { return {1280, 800}; }
};

// "Применить Скидку/Наценку" takes its size from its controls: it opens wide enough to show every column
// of its list of clients whole, titles and names alike, and its title whole in a title bar that has an
// icon and three boxes beside it.
TEST_F(DialogsOnAWideScreen, TheDiscountWindowOpensWideEnoughForItsTitleAndItsColumns)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1280, 800));
    w().databases()->exec(db::Base::ViDuvo,
                          QStringLiteral("INSERT INTO stClient (id, stName, SkidkaVozd, SkidkaFason)"
                                         " VALUES (20, 'ООО «Вентиляционные системы Северо-Запада»', 5, -3)"));
    forms::Form& form = w().window(QStringLiteral("TAboutBox"));
    ASSERT_EQ(form.caption(), QStringLiteral("Применить Скидку/Наценку"));
    gui::FormWindow view(form, ui);
    view.setWindowFlags(gui::windowFlagsOf(form));
    view.followModel();
    forms::runCommand(ui, [&] { w().menuItem(QStringLiteral("N51")).click(); });
    settle();
    ASSERT_TRUE(view.isVisible());
    auto* grid = qobject_cast<QTableView*>(view.widgetFor(QStringLiteral("DBGrid1")));
    ASSERT_NE(grid, nullptr);
    int shown = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        ++shown;
        SCOPED_TRACE(grid->model()->headerData(c, Qt::Horizontal).toString().toStdString());
        EXPECT_GE(grid->columnWidth(c), grid->horizontalHeader()->sectionSizeHint(c));
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            const QString text = grid->model()->index(r, c).data().toString();
            EXPECT_GT(grid->columnWidth(c), grid->fontMetrics().horizontalAdvance(text)) << text.toStdString();
        }
    }
    EXPECT_EQ(shown, 3);
    EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width()) << "the window is " << view.width() << " wide";
    QFont bold = view.font();
    bold.setBold(true);
    const int box = view.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    EXPECT_GE(view.width(), QFontMetrics(bold).horizontalAdvance(form.caption()) + 4 * box);
    forms::runCommand(ui, [&] { form.button(QStringLiteral("sButton2")).click(); });
    EXPECT_TRUE(w().enabled());
}

// The send window has the client area of its fixed dialog border, 402 x 230, and shows every control
// whole in it without scrolling: the captions, the gauge and both buttons.
TEST_F(DialogsView, TheSendWindowShowsEveryControlInItsOwnSize)
{
    forms::Form& form = w().window(QStringLiteral("TSendToBaseForm"));
    EXPECT_EQ(form.geometry().width, 402);
    EXPECT_EQ(form.geometry().height, 230);
    gui::FormWindow view(form, ui);
    view.show();
    settle();
    EXPECT_EQ(view.size(), QSize(402, 230));
    auto* scroll = qobject_cast<QScrollArea*>(view.centralWidget());
    ASSERT_NE(scroll, nullptr);
    const QRect area(QPoint(0, 0), scroll->viewport()->size());
    for (const auto& c : form.controls()) {
        QWidget* widget = view.widgetFor(c->name());
        if (!widget || !widget->isVisible()) continue;
        const QRect at(widget->mapTo(scroll->widget(), QPoint(0, 0)), widget->size());
        EXPECT_TRUE(area.contains(at)) << c->name().toStdString() << " lies at " << at.x() << "," << at.y() << " "
                                       << at.width() << "x" << at.height();
    }
    std::set<std::string> faults;
    caption_layout::checkWindow(view, form.className(), faults);
    caption_layout::checkReachable(view, form.className(), faults);
    EXPECT_TRUE(faults.empty()) << caption_layout::listed(faults);
}

}  // namespace

// The calculator opens with the display and every key whole in view, each where it is declared and as
// wide, so nothing scrolls: a click at a key's place presses that key, also after the keys clicked
// before took the keyboard. Keys typed press the keys wherever the keyboard is.
TEST_F(DialogsView, TheCalculatorCountsTheKeysClickedAndTyped)
{
    forms::Form& form = w().window(QStringLiteral("sCalculator1"));
    gui::FormWindow view(form, ui);
    view.followModel();
    forms::runCommand(ui, [&] { form.setVisible(true); });
    settle();
    auto* scroll = qobject_cast<QScrollArea*>(view.centralWidget());
    ASSERT_NE(scroll, nullptr);
    QWidget* viewport = scroll->viewport();
    const auto placeOf = [&](const forms::Control& c) {
        QWidget* widget = view.widgetFor(c.name());
        return widget ? QRect(widget->mapTo(viewport, QPoint(0, 0)), widget->size()) : QRect();
    };
    for (const auto& c : form.controls()) {
        const forms::Geometry g = c->geometry();
        EXPECT_EQ(placeOf(*c), QRect(g.left, g.top, g.width, g.height)) << c->name().toStdString();
        EXPECT_TRUE(QRect(QPoint(0, 0), viewport->size()).contains(placeOf(*c))) << c->name().toStdString();
    }
    const auto click = [&](const QString& keys) {
        for (QChar key : keys) {
            for (const auto& c : form.controls()) {
                auto* button = dynamic_cast<forms::Button*>(c.get());
                if (!button || button->caption() != QString(key)) continue;
                const forms::Geometry g = button->geometry();
                const QPoint centre(g.left + g.width / 2, g.top + g.height / 2);
                QWidget* under = viewport->childAt(centre);
                if (!under) {
                    ADD_FAILURE() << "nothing under " << QString(key).toStdString();
                    continue;
                }
                QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(viewport, centre));
                settle();
            }
        }
        return form.edit(QStringLiteral("Display")).text();
    };
    EXPECT_EQ(click(QStringLiteral("C7*8=")), QStringLiteral("56"));
    EXPECT_EQ(click(QStringLiteral("C9/4-1=")), QStringLiteral("1,25"));
    EXPECT_EQ(scroll->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);

    // The keyboard, on the key clicked last and on the display; Enter is "=", not the focused key.
    for (const char* focus : {"Key1", "Display"}) {
        SCOPED_TRACE(focus);
        click(QStringLiteral("C"));
        QWidget* target = view.widgetFor(QLatin1String(focus));
        target->setFocus();
        QTest::keyClicks(target, QStringLiteral("7*8"));
        QTest::keyClick(target, Qt::Key_Return);
        EXPECT_EQ(form.edit(QStringLiteral("Display")).text(), QStringLiteral("56"));
        QTest::keyClick(target, Qt::Key_Backspace);
        QTest::keyClicks(target, QStringLiteral("1.5*22"));
        QTest::keyClick(target, Qt::Key_Backspace);
        QTest::keyClick(target, Qt::Key_Enter);
        EXPECT_EQ(form.edit(QStringLiteral("Display")).text(), QStringLiteral("3"));
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_EQ(form.edit(QStringLiteral("Display")).text(), QStringLiteral("0"));
        EXPECT_TRUE(view.isVisible());
    }
    QTest::keyClick(view.focusWidget(), Qt::Key_Escape);  // cleared, the calculator closes
    EXPECT_FALSE(form.visible());
}

// A window that leaves the others usable and is minimised by its title bar's box comes back, restored,
// when the program shows it again (its menu item picked again).
TEST_F(DialogsView, AToolWindowShownAgainComesBackRestored)
{
    forms::Form& form = w().window(QStringLiteral("TForm10"));
    gui::FormWindow view(form, ui);
    view.followModel();
    forms::runCommand(ui, [&] { w().menuItem(QStringLiteral("ss1")).click(); });
    settle();
    ASSERT_TRUE(view.isVisible());
    view.setWindowState(Qt::WindowMinimized);
    settle();
    ASSERT_TRUE(view.isMinimized());
    forms::runCommand(ui, [&] { w().menuItem(QStringLiteral("ss1")).click(); });
    settle();
    EXPECT_TRUE(view.isVisible());
    EXPECT_FALSE(view.isMinimized());
}
