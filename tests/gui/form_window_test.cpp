#include "gui/form_window.h"
#include "gui/grid_view.h"

#include "application.h"
#include "forms/scripted_ui.h"
#include "util/error.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace forms;
using gui::FormWindow;

// The usual number field filter: a point becomes the decimal comma, letters are refused.
std::optional<QChar> decimalComma(QChar c)
{
    if (c == '.') return QChar(',');
    if (c.isLetter()) return std::nullopt;
    return c;
}

// A window with one of each kind of control the view must handle, and counters on its events.
struct SampleForm {
    Form form{"TTest", "Проба"};
    int recalcClicks = 0;
    int lengthChanges = 0;
    int kindChanges = 0;
    int pageChanges = 0;
    int ticks = 0;
    std::vector<std::pair<int, int>> cellsAsked;
    QStringList editTexts;

    SampleForm()
    {
        auto& mainMenu = form.add<Menu>("MainMenu1", nullptr, false);
        auto& file = form.add<MenuItem>("N1", &mainMenu);
        file.setCaption("&Файл");
        auto& recalc = form.add<MenuItem>("N5", &file);
        recalc.setCaption("Пересчитать");
        recalc.setShortcut("F5");
        recalc.setChecked(true);
        recalc.onClick = [this] { ++recalcClicks; };
        form.add<MenuItem>("N6", &file).setCaption("-");
        auto& exportTo = form.add<MenuItem>("N7", &file);
        exportTo.setCaption("Экспорт");
        form.add<MenuItem>("N8", &exportTo).setCaption("В Excel");
        auto& popup = form.add<Menu>("PopupMenu1", nullptr, true);
        form.add<MenuItem>("P1", &popup).setCaption("Удалить строку");

        auto& pages = form.add<PageControl>("PageControl1", nullptr);
        pages.onChange = [this] { ++pageChanges; };
        auto& duct = form.add<TabSheet>("TabSheet1", &pages);
        duct.setCaption("Воздуховод");
        auto& elbow = form.add<TabSheet>("TabSheet2", &pages);
        elbow.setCaption("Отвод");
        elbow.setTabVisible(false);

        auto& length = form.add<Edit>("sEdit12", &duct);
        length.setCaption("Длина, мм");
        length.onKeyPress = decimalComma;
        length.onChange = [this] { ++lengthChanges; };
        auto& kind = form.add<ComboBox>("ComboBox1", &duct);
        kind.setItems({"Прямоугольный", "Круглый", "Овальный"});
        kind.setItemIndex(0);
        kind.onChange = [this] { ++kindChanges; };
        form.add<CheckBox>("CheckBox55", &duct).setCaption("Утепленный");
        auto& steel = form.add<Panel>("Panel1", &duct);
        steel.setCaption("Сталь");
        auto& zinc = form.add<RadioButton>("RadioButton1", &steel);
        zinc.setCaption("Оцинкованная");
        zinc.setGeometry({8, 20, -1, -1});
        auto& stainless = form.add<RadioButton>("RadioButton2", &steel);
        stainless.setCaption("Нержавеющая");
        stainless.setGeometry({8, 44, 150, 20});
        auto& calc = form.add<Button>("sButton2", &duct);
        calc.setCaption("Расчет");
        calc.onClick = [] { throw util::Error("Не задана длина"); };

        auto& clock = form.add<Timer>("Timer1", nullptr);
        clock.setInterval(500);
        clock.onTimer = [this] { ++ticks; };

        auto& grid = form.add<StringGrid>("glavtab", nullptr);
        grid.setColCount(91);
        grid.setRowCount(4);
        grid.setCell(1, 0, "Наименование");
        grid.setCell(2, 0, "Кол-во");
        for (int r = 1; r < 4; ++r) {
            grid.setCell(0, r, QString::number(r));
            grid.setCell(1, r, QStringLiteral("Воздуховод %1").arg(r));
        }
        grid.setRowHeight(2, 0);
        grid.setColWidth(3, 0);
        grid.onSelectCell = [this](int col, int row, bool&) { cellsAsked.emplace_back(col, row); };
        grid.onSetEditText = [this](int, int, const QString& text) { editTexts << text; };
    }
};

class FormWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    template <class W>
    W* widget(const FormWindow& w, const QString& name)
    {
        auto* result = qobject_cast<W*>(w.widgetFor(name));
        EXPECT_NE(result, nullptr) << name.toStdString();
        return result;
    }

    SampleForm s;
    ScriptedUi ui;
};

TEST_F(FormWindowTest, TypingIntoAnEditGoesThroughItsKeyFilterAndModelTextShows)
{
    FormWindow w(s.form, ui);
    auto* edit = widget<QLineEdit>(w, "sEdit12");
    Edit& length = s.form.edit("sEdit12");

    QTest::keyClicks(edit, "1.5a");
    EXPECT_EQ(length.text(), "1,5");
    EXPECT_EQ(edit->text(), "1,5");
    EXPECT_EQ(s.lengthChanges, 3);

    // Typing in the middle, backspace and a typed-over selection all act where the cursor is.
    edit->setCursorPosition(1);
    QTest::keyClicks(edit, "2");
    EXPECT_EQ(length.text(), "12,5");
    EXPECT_EQ(edit->cursorPosition(), 2);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(length.text(), "1,5");
    edit->setSelection(2, 1);
    QTest::keyClicks(edit, "0");
    EXPECT_EQ(length.text(), "1,0");

    // Edits that are not typed characters (a paste) write the whole text.
    edit->selectAll();
    edit->insert("40");
    EXPECT_EQ(length.text(), "40");

    length.setText("250");
    EXPECT_EQ(edit->text(), "250");

    const auto labels = w.findChildren<QLabel*>();
    const auto caption = std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->buddy() == edit; });
    ASSERT_NE(caption, labels.end());
    EXPECT_EQ((*caption)->text(), "Длина, мм");
    EXPECT_TRUE(ui.shown().empty());
}

TEST_F(FormWindowTest, ComboBoxChoiceFiresOnChangeWhileModelChangesDoNot)
{
    FormWindow w(s.form, ui);
    auto* combo = widget<QComboBox>(w, "ComboBox1");
    ComboBox& kind = s.form.combo("ComboBox1");
    EXPECT_EQ(combo->count(), 3);
    EXPECT_FALSE(combo->isEditable());

    kind.setItemIndex(2);
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(s.kindChanges, 0);

    QTest::keyClick(combo, Qt::Key_Up);  // a user's choice
    EXPECT_EQ(kind.itemIndex(), 1);
    EXPECT_EQ(kind.text(), "Круглый");
    EXPECT_EQ(s.kindChanges, 1);

    kind.setItems({"А", "Б"});
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(s.kindChanges, 1);
}

TEST_F(FormWindowTest, CheckBoxesAndRadioButtonsFollowTheModelBothWays)
{
    FormWindow w(s.form, ui);
    auto* check = widget<QCheckBox>(w, "CheckBox55");
    s.form.check("CheckBox55").setChecked(true);
    EXPECT_TRUE(check->isChecked());
    check->click();
    EXPECT_FALSE(s.form.check("CheckBox55").checked());

    auto* zinc = widget<QRadioButton>(w, "RadioButton1");
    auto* stainless = widget<QRadioButton>(w, "RadioButton2");
    zinc->click();
    stainless->click();
    EXPECT_TRUE(s.form.radio("RadioButton2").checked());
    EXPECT_FALSE(s.form.radio("RadioButton1").checked());
    EXPECT_FALSE(zinc->isChecked());
    stainless->click();  // clicking a checked radio button leaves it checked
    EXPECT_TRUE(stainless->isChecked());
    EXPECT_TRUE(s.form.radio("RadioButton2").checked());

    // Declared positions are kept inside the panel; -1 sizes take the size hint.
    EXPECT_EQ(stainless->geometry(), QRect(8, 44, 150, 20));
    EXPECT_EQ(zinc->pos(), QPoint(8, 20));
    EXPECT_EQ(zinc->size(), zinc->sizeHint());
    EXPECT_EQ(zinc->parentWidget(), w.widgetFor("Panel1"));
}

TEST_F(FormWindowTest, PageControlShowsVisibleTabsAndTheActivePageBothWays)
{
    FormWindow w(s.form, ui);
    auto* tabs = widget<QTabWidget>(w, "PageControl1");
    PageControl& pages = s.form.pageControl("PageControl1");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Воздуховод");
    EXPECT_TRUE(tabs->isTabVisible(0));
    EXPECT_FALSE(tabs->isTabVisible(1));
    EXPECT_TRUE(w.widgetFor("TabSheet1")->isAncestorOf(w.widgetFor("sEdit12")));

    pages.setActivePage("TabSheet2");  // a tab-hidden page can still be shown
    EXPECT_TRUE(tabs->currentWidget()->isAncestorOf(w.widgetFor("TabSheet2")));  // the page scrolls inside its tab
    EXPECT_EQ(s.pageChanges, 1);

    tabs->setCurrentIndex(0);  // what a click on the tab does
    EXPECT_EQ(pages.activePage(), &s.form.tabSheet("TabSheet1"));
    EXPECT_EQ(s.pageChanges, 2);

    s.form.tabSheet("TabSheet2").setTabVisible(true);
    EXPECT_TRUE(tabs->isTabVisible(1));
    EXPECT_EQ(s.pageChanges, 2);
}

TEST_F(FormWindowTest, MenuItemsBecomeActionsInTheMenuBarOrPopUpMenus)
{
    FormWindow w(s.form, ui);
    ASSERT_EQ(w.menuBar()->actions().size(), 1);
    EXPECT_EQ(w.menuBar()->actions()[0]->text(), "&Файл");

    QAction* recalc = w.actionFor("N5");
    ASSERT_NE(recalc, nullptr);
    EXPECT_EQ(recalc->text(), "Пересчитать");
    EXPECT_TRUE(recalc->isChecked());
    EXPECT_EQ(recalc->shortcut(), QKeySequence(Qt::Key_F5));
    recalc->trigger();
    EXPECT_EQ(s.recalcClicks, 1);
    EXPECT_TRUE(recalc->isChecked()) << "the model decides the check mark, not Qt's toggle";
    s.form.menuItem("N5").setChecked(false);
    EXPECT_FALSE(recalc->isChecked());
    s.form.menuItem("N5").setVisible(false);
    EXPECT_FALSE(recalc->isVisible());

    EXPECT_TRUE(w.actionFor("N6")->isSeparator());
    QMenu* exportTo = w.actionFor("N7")->menu();
    ASSERT_NE(exportTo, nullptr);
    EXPECT_EQ(exportTo->actions(), QList<QAction*>{w.actionFor("N8")});

    QMenu* popup = w.popupMenu("PopupMenu1");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->actions(), QList<QAction*>{w.actionFor("P1")});
    EXPECT_EQ(w.actionFor("P1")->text(), "Удалить строку");
}

TEST_F(FormWindowTest, ErrorOfAButtonHandlerShowsInAnErrorBox)
{
    FormWindow w(s.form, ui);
    widget<QPushButton>(w, "sButton2")->click();
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].message.kind, MessageKind::Error);
    EXPECT_EQ(ui.shown()[0].message.text, "Не задана длина");
}

TEST_F(FormWindowTest, GridShowsCellsTitlesHiddenRowsAndColumnsAndFollowsTheModel)
{
    FormWindow w(s.form, ui);
    w.resize(800, 600);
    w.show();
    auto* view = widget<gui::GridView>(w, "glavtab");
    QAbstractItemModel* m = view->model();
    StringGrid& grid = s.form.grid("glavtab");

    // The fixed title row and number column are the headers.
    EXPECT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->columnCount(), 90);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal), "Наименование");
    EXPECT_EQ(m->headerData(0, Qt::Vertical), "1");
    EXPECT_EQ(m->data(m->index(0, 0)), "Воздуховод 1");
    EXPECT_FALSE(view->isRowHidden(0));
    EXPECT_TRUE(view->isRowHidden(1));
    EXPECT_TRUE(view->isColumnHidden(2));
    EXPECT_FALSE(view->isColumnHidden(1));

    // A burst of model writes shows after one pass of the event loop.
    grid.setRowCount(200);
    for (int r = 1; r < 200; ++r) grid.setCell(5, r, QString::number(r * 10));
    grid.setRowHeight(150, 0);
    grid.setRowHeight(2, 30);
    grid.setColWidth(90, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(m->rowCount(), 199);
    EXPECT_EQ(m->data(m->index(198, 4)), "1990");
    EXPECT_TRUE(view->isRowHidden(149));
    EXPECT_FALSE(view->isRowHidden(1));
    EXPECT_EQ(view->rowHeight(1), 30);
    EXPECT_TRUE(view->isColumnHidden(89));

    // The current cell both ways, in grid coordinates on the model's side.
    view->setCurrentIndex(m->index(2, 4));
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 5);
    ASSERT_FALSE(s.cellsAsked.empty());
    EXPECT_EQ(s.cellsAsked.back(), std::make_pair(5, 3));
    grid.setRow(6);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->currentIndex(), m->index(5, 4));

    std::vector<std::tuple<QString, int, int>> rightClicks;
    w.onGridRightClick = [&](const QString& name, int col, int row, QPoint) { rightClicks.emplace_back(name, col, row); };
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, view->visualRect(m->index(0, 1)).center());
    ASSERT_EQ(rightClicks.size(), 1u);
    EXPECT_EQ(rightClicks[0], std::make_tuple(QString("glavtab"), 2, 1));
    // A click on the current cell moves nothing, but its handler runs as on a click on any other cell.
    const std::size_t asked = s.cellsAsked.size();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->currentIndex()).center());
    ASSERT_EQ(s.cellsAsked.size(), asked + 1);
    EXPECT_EQ(s.cellsAsked.back(), std::make_pair(5, 6));
    // A click on a cell of another row and another column asks once, for the cell clicked.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(m->index(1, 3)).center());
    ASSERT_EQ(s.cellsAsked.size(), asked + 2);
    EXPECT_EQ(s.cellsAsked.back(), std::make_pair(4, 2));
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 4);

    // Cells are editable only in editing mode; a commit writes the cell and runs onSetEditText.
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    grid.setEditing(true);
    EXPECT_TRUE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->setData(m->index(0, 1), "12"));
    EXPECT_EQ(grid.cell(2, 1), "12");
    EXPECT_EQ(s.editTexts, QStringList{"12"});

    // The cell editor runs the grid's key filter.
    grid.onKeyPress = decimalComma;
    view->edit(m->index(0, 3));
    auto* editor = view->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClicks(editor, "1.5a");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate commits on the next pass
    EXPECT_EQ(grid.cell(4, 1), "1,5");
}

TEST_F(FormWindowTest, TimerRunsWhileEnabledAndTheWindowIsShown)
{
    FormWindow w(s.form, ui);
    QTimer* timer = w.timerFor("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    w.show();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);

    Timer& clock = s.form.timer("Timer1");
    clock.setEnabled(false);
    EXPECT_FALSE(timer->isActive());
    clock.setEnabled(true);
    clock.setInterval(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.ticks > 0; }, 2000));

    w.hide();
    EXPECT_FALSE(timer->isActive());
}

// A window that takes its size from its controls opens at least as wide as its title needs in a title
// bar with an icon and three boxes, however few its controls; one of a declared size keeps it.
TEST_F(FormWindowTest, AWindowOpensWideEnoughForItsTitle)
{
    for (const bool declared : {false, true}) {
        SCOPED_TRACE(declared ? "a declared size" : "the size of its controls");
        Form form("TAboutBox", "Применить Скидку/Наценку");
        form.add<Button>("sButton2", nullptr).setCaption("Отмена");
        if (declared) form.setGeometry({-1, -1, 160, 90});
        FormWindow w(form, ui);
        w.followModel();
        form.setVisible(true);
        QCoreApplication::processEvents();
        ASSERT_TRUE(w.isVisible());
        QFont bold = w.font();
        bold.setBold(true);
        const int box = w.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        if (declared) EXPECT_EQ(w.size(), QSize(160, 90));
        else EXPECT_GE(w.width(), QFontMetrics(bold).horizontalAdvance(form.caption()) + 4 * box);
    }
}

TEST_F(FormWindowTest, ModelOutlivesAClosedWindow)
{
    { FormWindow w(s.form, ui); }
    // Every listener is gone: under the sanitizers a stale one would be a use after free.
    s.form.edit("sEdit12").setText("1");
    s.form.grid("glavtab").setCell(1, 1, "x");
    s.form.menuItem("N5").setChecked(false);
    s.form.setCaption("Другое");
    QCoreApplication::processEvents();

    // A window made again shows the model as it stands now.
    FormWindow again(s.form, ui);
    EXPECT_EQ(widget<QLineEdit>(again, "sEdit12")->text(), "1");
    EXPECT_EQ(again.windowTitle(), "Другое");
    EXPECT_FALSE(again.actionFor("N5")->isChecked());
    QAbstractItemModel* m = widget<gui::GridView>(again, "glavtab")->model();
    EXPECT_EQ(m->data(m->index(0, 0)), "x");
}

}  // namespace

TEST_F(FormWindowTest, ADateFieldIsADateEditWithACalendarBothWays)
{
    auto& date = s.form.add<DateEdit>("sDateEdit1", &s.form.get<TabSheet>("TabSheet1"));
    date.setCaption("Дата заказа");
    date.setDate(QDate(2026, 1, 15));
    FormWindow w(s.form, ui);
    auto* field = widget<QDateEdit>(w, "sDateEdit1");
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->calendarPopup());
    EXPECT_EQ(field->date(), QDate(2026, 1, 15));
    field->setDate(QDate(2026, 3, 5));  // as a day chosen in the calendar
    EXPECT_EQ(date.text(), "05.03.2026");
    EXPECT_EQ(date.date(), QDate(2026, 3, 5));
    // A text that is no date shows blank and stays in the model for its reader to refuse.
    date.setText("31.02.2026");
    EXPECT_EQ(field->text().trimmed(), "");
    EXPECT_EQ(date.text(), "31.02.2026");
    EXPECT_FALSE(date.date().isValid());
}

// While a command works on the grid, what is in sight shows as it was, also after the user scrolled
// to rows that were out of sight when the grid was last shown anew.
TEST_F(FormWindowTest, WhileACommandWritesTheGridTheRowsScrolledIntoSightShowAsTheyWere)
{
    StringGrid& grid = s.form.grid("glavtab");
    grid.setRowCount(300);
    for (int r = 1; r < 300; ++r) grid.setCell(1, r, QStringLiteral("Воздуховод %1").arg(r));
    FormWindow w(s.form, ui);
    w.resize(800, 600);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    auto* view = widget<gui::GridView>(w, "glavtab");
    view->scrollToBottom();
    view->viewport()->repaint();
    const QAbstractItemModel& m = *view->model();
    const auto inSight = [&] {
        QStringList cells;
        for (int r = view->rowAt(0); r >= 0 && r < m.rowCount(); ++r) cells << m.index(r, 0).data().toString();
        return cells;
    };
    const QStringList before = inSight();
    ASSERT_TRUE(before.contains("Воздуховод 299"));
    QStringList during;
    forms::runCommand(ui, [&] {
        for (int r = 1; r < 300; ++r) grid.setCell(1, r, QString());
        during = inSight();
    });
    EXPECT_EQ(during, before);
}

// A list of sizes that takes no typing in its field: typed into its open list, "250" is found there, and
// Tab takes it as the choice (and moves on), as Enter takes the item found.
TEST_F(FormWindowTest, TabInAnOpenListTakesTheItemTypedThere)
{
    Form form("TKolvane", "Stavlo");
    auto& diameter = form.add<ComboBox>("ComboBox53", nullptr);
    diameter.setDropDownList(false);
    diameter.setItems({"100", "125", "160", "200", "250", "315"});
    diameter.setItemIndex(0);
    diameter.onKeyPress = [](QChar) -> std::optional<QChar> { return std::nullopt; };
    int changes = 0;
    diameter.onChange = [&changes] { ++changes; };
    form.add<Edit>("sEdit124", nullptr);
    FormWindow w(form, ui);
    w.show();
    QApplication::setActiveWindow(&w);
    auto* combo = widget<QComboBox>(w, "ComboBox53");
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Enter");
        diameter.setItemIndex(0);
        changes = 0;
        // A new search in the list, not the last one's go on.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        combo->setFocus();
        combo->showPopup();
        ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 2000));
        QTest::keyClicks(combo->view(), "250");
        QTest::keyClick(combo->view(), key);
        QCoreApplication::processEvents();
        EXPECT_FALSE(combo->view()->isVisible());
        EXPECT_EQ(diameter.text(), "250");
        EXPECT_EQ(diameter.itemIndex(), 4);
        EXPECT_EQ(combo->currentText(), "250");
        EXPECT_EQ(changes, 1);
    }
}

// A list that takes no typing: its drop-down list is made when it first opens, not with the window (the
// program's hundreds of lists made theirs at its start, a fifth of it), and takes Tab all the same.
TEST_F(FormWindowTest, ADropDownListIsMadeAtItsFirstOpeningAndTakesTabThere)
{
    Form form("TKolvane", "Stavlo");
    auto& material = form.add<ComboBox>("ComboBox1", nullptr);
    material.setItems({"Оцинковка", "Нержавейка", "Черная сталь"});
    material.setItemIndex(0);
    form.add<Edit>("sEdit124", nullptr);
    FormWindow w(form, ui);
    w.show();
    QApplication::setActiveWindow(&w);
    auto* combo = widget<QComboBox>(w, "ComboBox1");
    EXPECT_EQ(combo->findChild<QAbstractItemView*>(), nullptr);
    combo->setFocus();
    combo->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 2000));
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_EQ(material.itemIndex(), 1);
    EXPECT_EQ(combo->currentText(), "Нержавейка");
}

TEST_F(FormWindowTest, LeavingAListRunsItsExitButOpeningItsDropDownDoesNot)
{
    int exits = 0;
    s.form.combo("ComboBox1").onExit = [&exits] { ++exits; };
    FormWindow w(s.form, ui);
    auto* combo = widget<QComboBox>(w, "ComboBox1");
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(combo, &popup);
    EXPECT_EQ(exits, 0);
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(combo, &tab);
    EXPECT_EQ(exits, 1);
}

// A note memo: typing stops at its size, Enter goes to its key filter (which moves on to the
// button), and Escape anywhere in the window presses its cancel button.
TEST_F(FormWindowTest, AMemoStopsAtItsSizeAndEnterAndEscapeReachTheModel)
{
    Form form("TNote", "Примечание");
    auto& note = form.add<Memo>("sMemo1", nullptr);
    note.setMaxLength(10);
    form.add<Edit>("sEdit1", nullptr);
    auto& ok = form.add<Button>("OKButton", nullptr);
    auto& cancel = form.add<Button>("sButton1", nullptr);
    cancel.setCancel(true);
    int cancels = 0;
    cancel.onClick = [&] { ++cancels; };
    note.onKeyPress = [&](QChar c) -> std::optional<QChar> {
        if (c == QChar(13)) {
            form.setFocus(ok);
            return std::nullopt;
        }
        return c;
    };
    FormWindow w(form, ui);
    w.show();
    auto* memo = widget<QPlainTextEdit>(w, "sMemo1");
    QTest::keyClicks(memo, "abcdefghijkl");
    EXPECT_EQ(note.text(), "abcdefghij");
    EXPECT_EQ(memo->toPlainText(), "abcdefghij");
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(note.text(), "abcdefghij");
    EXPECT_EQ(form.focused(), &ok);
    // A paste keeps only what fits.
    memo->clear();
    memo->insertPlainText("0123456789ABC");
    EXPECT_EQ(note.text(), "0123456789");
    EXPECT_EQ(memo->toPlainText(), "0123456789");
    QTest::keyClick(widget<QLineEdit>(w, "sEdit1"), Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
}
