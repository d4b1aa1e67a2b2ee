// Real key events on the screen reach the window model's key path: Enter chains, paste, login,
// the key rules of every kind of control, the focus in view and in sight.
#include "app/login_window.h"
#include "calc/view/view_fixture.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "gui/form_window.h"
#include "gui/main_window_view.h"
#include "gui/skins.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// Drives the main and login windows with Qt key events, pastes and mouse clicks, and compares what
// the widgets show with what the window model holds. The fixture opens a page in a view that the
// test owns, moves the focus through the model, and finds line edits by their control's name.
// Changes run both ways: keys go from widget to model, while focus, texts and pages set in the
// model reach the widgets, mostly after a settle(). Helpers further down read a control's text on
// either side, type mixed text and test whether a widget is cut off by its parents.
class KeyboardView : public CalcViewTest {
public:

    // The main window on the screen, at its default size, with a page open.
    std::unique_ptr<gui::FormWindow> showPage(const QString& page)
    {
        auto view = std::make_unique<gui::FormWindow>(w(), ui);
        gui::shapeMainWindow(*view);
        view->show();
        // QApplication::focusWidget() answers only for the active window, so without this the
        // focus checks of the tests could find null.
        QApplication::setActiveWindow(view.get());
        w().pageControl(QStringLiteral("PageControl1")).setActivePage(page);
        settle();
        // The caller owns the window and must keep it while it uses widgets found in it: the
        // pointers from widgetFor() and lineEdit() die with it.
        return view;
    }
    std::unique_ptr<gui::FormWindow> showRoundFlange() { return showPage(QStringLiteral("TabSheet50")); }
    // The round duct's page with its spiral duct panel.
    std::unique_ptr<gui::FormWindow> showSpiralDuct()
    {
        auto view = showPage(QStringLiteral("TabSheet5"));
        // The radio button is set once its page is open; the settle() after it lets the panel
        // appear before a test looks for the focus or takes a picture there.
        w().radio(QStringLiteral("sRadioButton3")).setChecked(true);
        settle();
        return view;
    }

    // The model moves the focus, as Enter does.
    void focus(const QString& name)
    {
        // The focus is asked of the model, not of the widget, so this also tests that the view
        // follows. After settle() the widget can be read from QApplication::focusWidget().
        w().moveFocus(w().control(name));
        settle();
    }
    void focus(AnyControl name) { focus(name.str()); }
    template <class Name>
    QLineEdit* lineEdit(gui::FormWindow& view, Name name) const
    {
        auto* edit = qobject_cast<QLineEdit*>(view.widgetFor(nameOf(name)));
        // A fatal assertion cannot be used in a function that returns a value, so a missing or
        // different widget is reported here and null is returned. Callers that dereference the
        // result assert it themselves first.
        EXPECT_NE(edit, nullptr) << nameOf(name).toStdString();
        return edit;
    }
};

}  // namespace

// Walks the whole Enter chain: diameter, quantity, discount, button. Each step checks where the
// focus went before the next key is sent, so a broken link shows at its own place.
TEST_F(KeyboardView, TypingAndEnterPriceTheRoundFlange)
{
    const auto view = showRoundFlange();
    QLineEdit* diameter = lineEdit(*view, flanges::sEdit13);
    ASSERT_NE(diameter, nullptr);
    diameter->setFocus();
    QTest::mouseClick(diameter, Qt::LeftButton);  // a click selects the whole "315"
    EXPECT_EQ(diameter->selectedText(), QStringLiteral("315"));
    QTest::keyClicks(diameter, QStringLiteral("400"));
    QTest::keyClick(diameter, Qt::Key_Return);
    QLineEdit* quantity = lineEdit(*view, flanges::sEdit14);
    EXPECT_EQ(QApplication::focusWidget(), quantity);
    QTest::keyClick(quantity, Qt::Key_2);  // replaces the selected "1"
    QTest::keyClick(quantity, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), lineEdit(*view, flanges::sEdit17));
    // Key_Enter is the keypad's key and Key_Return the main one; the chain has to move on with
    // either.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), view->widgetFor(flanges::sButton2.str()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // presses "Расчет" once

    EXPECT_EQ(messages(), "");
    EXPECT_EQ(flanges::sEdit13.in(w()).text(), QStringLiteral("400"));
    ASSERT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(cell(estimate::col::Size1, 1), QStringLiteral("Ф400"));
    EXPECT_EQ(cell(estimate::col::Quantity, 1), QStringLiteral("2"));
}

// Three ways to paste into one field, each adding to what the last one left: Ctrl+V gives "12",
// Shift+Insert makes it "125", the context menu "1257".
TEST_F(KeyboardView, PasteIsFilteredLikeTypedKeys)
{
    const auto view = showRoundFlange();
    QLineEdit* diameter = lineEdit(*view, flanges::sEdit13);
    ASSERT_NE(diameter, nullptr);
    diameter->setFocus();
    diameter->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("12abc"));
    QTest::keyClick(diameter, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(flanges::sEdit13.in(w()).text(), QStringLiteral("12"));
    EXPECT_EQ(diameter->text(), QStringLiteral("12"));
    // The first paste replaced the selection and left the cursor behind "12", so this one adds to
    // the text: the "x" is dropped and the "5" goes in at the end.
    QGuiApplication::clipboard()->setText(QStringLiteral("x5"));
    QTest::keyClick(diameter, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(diameter->text(), QStringLiteral("125"));

    // The context menu's "Paste" too.
    QGuiApplication::clipboard()->setText(QStringLiteral("7 мм"));
    // Stands for a right click. The menu must open without blocking, as the lines below look for
    // it, use it and close it after this signal has returned.
    emit diameter->customContextMenuRequested(QPoint(2, 2));
    QMenu* menu = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* m = qobject_cast<QMenu*>(top); m && m->isVisible()) menu = m;
    }
    ASSERT_NE(menu, nullptr);
    // A menu text carries its shortcut after a tab. The action is recognised by that ending and
    // not by its title, so the test does not depend on the language of the menu.
    const QString shortcut = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().endsWith(shortcut)) paste = action;
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    EXPECT_EQ(flanges::sEdit13.in(w()).text(), QStringLiteral("1257"));
}

TEST_F(KeyboardView, EnterInThePasswordLogsIn)
{
    app::LoginWindow& login = w().loginWindow();
    gui::FormWindow view(login, ui);
    login.FormShow();
    view.show();
    QApplication::setActiveWindow(&view);
    settle();

    auto* wrong = qobject_cast<QLabel*>(view.widgetFor(QStringLiteral("sLabel4")));
    // Font and colour are checked before any attempt to log in; whether the label is visible is
    // checked after the failed attempt and again after new typing.
    ASSERT_NE(wrong, nullptr);
    EXPECT_TRUE(wrong->font().bold());
    EXPECT_EQ(wrong->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    auto* heading = qobject_cast<QLabel*>(view.widgetFor(QStringLiteral("LoginHeading")));
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->font().bold());

    QLineEdit* password = lineEdit(view, u"sEdit1");
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), password);  // typed at once, no click first
    QTest::keyClicks(password, QStringLiteral("wrong"));
    QTest::keyClick(password, Qt::Key_Return);
    EXPECT_FALSE(login.loggedIn());
    EXPECT_TRUE(wrong->isVisible());
    QTest::mouseClick(password, Qt::LeftButton);  // selects the text, so typing replaces it
    QTest::keyClicks(password, QStringLiteral("stavlo"));
    // The message goes away as the new password is typed, before Enter is pressed again.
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
        // Only a TabSheet directly inside a PageControl passes, which is what makes both casts
        // valid. Climbing on to the topmost parent opens the page at every level of nesting;
        // opening the inner one alone would leave it hidden in a closed outer page.
        if (c->kind() == forms::Kind::TabSheet && c->parent() && c->parent()->kind() == forms::Kind::PageControl) {
            static_cast<forms::PageControl*>(c->parent())->setActivePage(static_cast<forms::TabSheet*>(c));
        }
    }
    settle();

    QLineEdit* mask = lineEdit(view, "sMaskEdit1");
    ASSERT_NE(mask, nullptr);
    w().edit(QStringLiteral("sMaskEdit1")).setText(QStringLiteral("25,50+04,30+02,10"));
    mask->setFocus();
    mask->setCursorPosition(0);
    // Keys write over the text instead of inserting. From "25,50" the "1" and "2" replace the
    // first two digits, "x" is refused, the point counts as the comma already there, and "5" falls
    // on the "5". That leaves "12,50" with the cursor at 4, behind "12,5", and the other two
    // prices untouched.
    QTest::keyClicks(mask, QStringLiteral("1x2.5"));
    EXPECT_EQ(w().edit(QStringLiteral("sMaskEdit1")).text(), QStringLiteral("12,50+04,30+02,10"));
    EXPECT_EQ(mask->cursorPosition(), 4);
    mask->setCursorPosition(0);
    QTest::keyClick(mask, Qt::Key_Delete);  // would shorten the text below its mask
    EXPECT_EQ(mask->text(), QStringLiteral("12,50+04,30+02,10"));
    EXPECT_EQ(w().edit(QStringLiteral("sMaskEdit1")).text(), QStringLiteral("12,50+04,30+02,10"));

    // A connection chosen colours the list red, none white.
    grilles::sComboBox49.in(w()).userSelect(0);
    settle();
    auto* list = view.widgetFor(grilles::sComboBox49.str());
    ASSERT_NE(list, nullptr);
    // The colour is looked for as text in the style sheet, and the search is case-sensitive, so
    // the view has to write it in this lower-case hex form.
    EXPECT_TRUE(list->styleSheet().contains(QStringLiteral("#ff0000"))) << list->styleSheet().toStdString();
    grilles::sComboBox49.in(w()).userSelect(1);
    settle();
    EXPECT_TRUE(list->styleSheet().contains(QStringLiteral("#ffffff"))) << list->styleSheet().toStdString();
}

namespace {

QString modelText(const forms::Control& c)
{
    // A control that is neither an edit nor a list gives an empty text, so a case that expects
    // some text fails for it instead of passing unnoticed.
    if (const auto* edit = dynamic_cast<const forms::Edit*>(&c)) return edit->text();
    if (const auto* list = dynamic_cast<const forms::ComboBox*>(&c)) return list->text();
    return {};
}

QString shownText(const QWidget* widget)
{
    // The widget's side of modelText(). A null widget fails both casts and gives an empty text
    // too. For a list this is its current text, which does not include a placeholder.
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) return list->currentText();
    return {};
}

// Types as the keyboard does, Backspace for "\b"; letters beyond ASCII come with their text.
void typeInto(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        // Backspace must be tested first: its code is 8, so the ASCII branch below would take it
        // as well.
        if (c == u'\b') QTest::keyClick(widget, Qt::Key_Backspace);
        else if (c.unicode() < 128) QTest::keyClick(widget, c.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Whether all of the widget shows: no parent (a page scrolled away, a panel too narrow) cuts it.
bool wholeInSight(const QWidget* widget)
{
    // Null counts as out of sight, so the result of QApplication::focusWidget() can be passed in
    // directly.
    if (!widget || !widget->isVisible()) return false;
    const QWidget* window = widget->window();
    const QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* p = widget->parentWidget(); p && p != window; p = p->parentWidget()) {
        // All rectangles are in the window's coordinates, so they can be compared. The window
        // alone is not enough: with a scroll viewport that ends at y = 600, a widget from 590 to
        // 612 lies inside its page and inside a window 700 high, yet its lower part is cut off.
        if (!QRect(p->mapTo(window, QPoint(0, 0)), p->size()).contains(rect)) return false;
    }
    return window->rect().contains(rect);
}

}  // namespace

TEST_F(KeyboardView, EveryKindOfControlTakesOnlyWhatItsKeyRuleLetsThrough)
{
    const auto view = showSpiralDuct();
    // Emptied so that the text typed later is all there is: of "3000x7" and Backspace, the "x" is
    // refused, the "7" makes "30007" and Backspace takes it off again, leaving "3000".
    ducts::sComboBox104.in(w()).setText(QString());
    struct Case {
        AnyControl control;
        const char* typed;
        const char* text;
    };
    // The last column is the text expected in both the model and the widget. For a list that is
    // only chosen from it is the value it had before, which the typing must leave as it was.
    const Case cases[] = {
        {ducts::ComboBox53, "250", "100"},           // a list of diameters: chosen, never typed into
        {ducts::sComboBox104, "3000x7\b", "3000"},  // the length list: digits and Backspace
        {ducts::sEdit124, "a5", "5"},                // the quantity: its selected "1" gives way
        {ducts::sComboBox101, "Н", "Оцинковка"},     // a list to choose from: typing picks nothing
        {ducts::sEdit125, "x-5", "-5"},              // the discount
    };
    for (const Case& c : cases) {
        const QString name = c.control.str();
        // Focus given through the model selects the text of an edit. That is why "a5" turns the
        // quantity "1" into "5" and not into "15".
        focus(name);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << c.control;
        typeInto(focused, QString::fromUtf8(c.typed));
        EXPECT_EQ(modelText(w().control(name)), QString::fromUtf8(c.text)) << c.control;
        EXPECT_EQ(shownText(view->widgetFor(name)), QString::fromUtf8(c.text)) << c.control;
    }

    // Enter on "Расчет" prices what was typed.
    focus(ducts::sButton17);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(messages(), "");
    ASSERT_GE(grid().rowCount(), 3);
    // The "5" typed into sEdit124 above, now in the priced row: what the key rule let through is
    // what the calculation used.
    EXPECT_EQ(cell(estimate::col::Quantity, 1), QStringLiteral("5"));
}

TEST_F(KeyboardView, EnterBringsEachNextControlIntoSightOnEveryProductTab)
{
    const auto view = showPage(QStringLiteral("TabSheet50"));
    // The size decides what has to be scrolled into view. In a larger window more controls would
    // fit without scrolling, and the checks below would prove less.
    ASSERT_EQ(view->size(), QSize(940, 700));
    for (const calc::RestoreDecl* r : calculators->restores()) {
        const QString page = QString::fromUtf16(r->tab->page);
        w().pageControl(QStringLiteral("PageControl1")).setActivePage(page);
        // Some product variants sit behind a radio button of their page; a null name means there
        // is none to choose.
        if (r->radio) w().radio(QString::fromUtf16(r->radio)).setChecked(true);
        settle();
        const QString first = QString::fromUtf16(r->calculator->firstInput);
        focus(first);
        EXPECT_TRUE(wholeInSight(QApplication::focusWidget())) << page.toStdString() << " " << first.toStdString();
        const QWidget* button = view->widgetFor(QString::fromUtf16(r->calculator->button));
        // The loop stops as the focus reaches the button, before Enter is sent to it, so nothing
        // is priced here. The limit of 20 steps ends a chain that would run in a circle.
        for (int step = 0; step < 20 && QApplication::focusWidget() != button; ++step) {
            QWidget* before = QApplication::focusWidget();
            ASSERT_NE(before, nullptr) << page.toStdString();
            QTest::keyClick(before, Qt::Key_Return);
            settle();
            QWidget* now = QApplication::focusWidget();
            if (now == before) break;  // an input that keeps the focus (empty, or Enter does nothing)
            // Needed only to name the control in the failure message.
            const forms::Control* c = w().focused();
            EXPECT_TRUE(wholeInSight(now)) << page.toStdString() << " " << (c ? c->name().toStdString() : "?");
        }
    }
}

TEST_F(KeyboardView, TheFocusShowsOnListsAndButtonsAndAnEditLeftShowsNoSelection)
{
    gui::applySkin(QStringLiteral("BlueIce (internal)"));
    const auto view = showSpiralDuct();
    for (const AnyControl name : std::initializer_list<AnyControl>{ducts::sComboBox101, ducts::sButton17, ducts::sComboBox102}) {
        QWidget* widget = view->widgetFor(name.str());
        ASSERT_NE(widget, nullptr) << name;
        // Moves the focus elsewhere before the first picture, so that it shows the widget without
        // the focus whatever the round before left behind.
        focus(ducts::sEdit124);
        const QImage unfocused = widget->grab().toImage();
        focus(name);
        // Fatal, because the comparison of pictures means something only if the focus really
        // arrived; any difference between the two then counts as a visible sign of it.
        ASSERT_TRUE(widget->hasFocus()) << name;
        EXPECT_NE(widget->grab().toImage(), unfocused) << name;
    }

    // Enter moves on from the quantity, whose text was selected as the focus came.
    auto* quantity = qobject_cast<QLineEdit*>(view->widgetFor(ducts::sEdit124.str()));
    ASSERT_NE(quantity, nullptr);
    focus(ducts::sEdit124);
    EXPECT_EQ(quantity->selectedText(), QStringLiteral("1"));
    QTest::keyClick(quantity, Qt::Key_Return);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), view->widgetFor(ducts::sComboBox101.str()));
    EXPECT_FALSE(quantity->hasSelectedText());
}

TEST_F(KeyboardView, AListShowsATextThatIsNoneOfItsItems)
{
    const auto view = showSpiralDuct();
    // The spiral duct's list may be typed into; the round tee's is chosen from only.
    auto* spiral = qobject_cast<QComboBox*>(view->widgetFor(ducts::ComboBox53.str()));
    auto* tee = qobject_cast<QComboBox*>(view->widgetFor(tees::sComboBox151.str()));
    ASSERT_NE(spiral, nullptr);
    ASSERT_NE(tee, nullptr);
    // A condition for the checks below: only a list that cannot be typed into has to show a
    // foreign text as its placeholder.
    ASSERT_FALSE(tee->isEditable());
    ducts::ComboBox53.in(w()).setText(QStringLiteral("263"));
    tees::sComboBox151.in(w()).setText(QStringLiteral("263"));
    settle();
    EXPECT_EQ(spiral->currentText(), QStringLiteral("263"));
    // Such a QComboBox has no line edit to hold a text outside its items. With no item current, at
    // index -1, it shows its placeholder, and that carries the "263".
    EXPECT_EQ(tee->currentIndex(), -1);
    EXPECT_EQ(tee->placeholderText(), QStringLiteral("263"));
    // In the colour of an item's text, not greyed as a hint.
    EXPECT_EQ(tee->palette().color(QPalette::PlaceholderText), QGuiApplication::palette().color(QPalette::ButtonText));

    tees::sComboBox151.in(w()).setItemIndex(0);
    settle();
    // Choosing an item must also clear the placeholder, or the old "263" would come back the next
    // time the list has no current item.
    EXPECT_EQ(tee->placeholderText(), QString());
    EXPECT_EQ(tee->currentText(), tees::sComboBox151.in(w()).items().value(0));
}
