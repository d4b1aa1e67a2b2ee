// A decimal separator typed on the screen, as "," or "." or with the keypad's decimal key, into a field
// of each kind: money and fractional numbers take it as the decimal comma, whole numbers refuse it so
// that the user notices; none drops it silently and joins the digits around it.
#include "calc/view/view_fixture.h"
#include "gui/form_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <map>
#include <memory>

namespace {

class DecimalKeysView : public ProgramViewTest {
public:
    // The window that holds the control, on the screen, with the pages it sits on opened.
    gui::FormWindow& show(forms::Form& form, const QString& control)
    {
        auto& view = m_views[&form];
        if (!view) {
            view = std::make_unique<gui::FormWindow>(form, ui);
            view->show();
        }
        for (forms::Control* c = &form.control(control); c; c = c->parent()) {
            if (c->kind() == forms::Kind::TabSheet && c->parent() && c->parent()->kind() == forms::Kind::PageControl) {
                static_cast<forms::PageControl*>(c->parent())->setActivePage(static_cast<forms::TabSheet*>(c));
            }
        }
        QApplication::setActiveWindow(view.get());
        settle();
        return *view;
    }

    // The windows go before the application does.
    void TearDown() override
    {
        m_views.clear();
        ProgramViewTest::TearDown();
    }

private:
    std::map<forms::Form*, std::unique_ptr<gui::FormWindow>> m_views;
};

// The ways a separator is typed.
void comma(QWidget* w) { QTest::keyClick(w, Qt::Key_Comma); }
void point(QWidget* w) { QTest::keyClick(w, Qt::Key_Period); }
// The keypad's decimal key gives "." or "," by the keyboard's layout.
void keypad(QWidget* w, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeypadModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::KeypadModifier, text);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}
void keypadPoint(QWidget* w) { keypad(w, Qt::Key_Period, QStringLiteral(".")); }
void keypadComma(QWidget* w) { keypad(w, Qt::Key_Comma, QStringLiteral(",")); }

}  // namespace

TEST_F(DecimalKeysView, ASeparatorIsTakenAsTheDecimalCommaOrRefusedSoThatTheUserNotices)
{
    const struct Way {
        const char* name;
        void (*type)(QWidget*);
    } ways[] = {{"\",\"", comma}, {"\".\"", point}, {"keypad \".\"", keypadPoint}, {"keypad \",\"", keypadComma}};
    const struct Case {
        const char* window;  // empty: the main window
        const char* control;
        bool fractional;  // takes the decimal comma; else refuses the separator
        const char* what;
    } cases[] = {
        {"", "sEdit515", true, "the free-form price"},
        {"", "sEdit534", true, "the goods price"},
        {"", "sEdit13", false, "a size in whole millimetres (the round flange's D)"},
        {"", "sEdit14", false, "a quantity"},
        {"", "sEdit17", false, "a discount in whole per cent"},
        {"", "LabeledEdit89", true, "a price of the price settings"},
        {"", "g008", true, "a purchase price of the material costs"},
        {"", "LabeledEdit203", true, "a coefficient"},
        {"", "Flist", false, "a length of the standards"},
        {"TKonvForm", "StzaTon", true, "the converter's price"},
        {"TForm8", "sEdit3", true, "the catalogue editor's price"},
        {"TForm8", "sEdit7", false, "the catalogue editor's labour, in whole roubles"},
    };
    for (const Case& c : cases) {
        forms::Form& form = *c.window ? w().window(QString::fromLatin1(c.window)) : w();
        const QString name = QString::fromLatin1(c.control);
        gui::FormWindow& view = show(form, name);
        auto* line = qobject_cast<QLineEdit*>(view.widgetFor(name));
        ASSERT_NE(line, nullptr) << c.what;
        forms::Edit& edit = form.edit(name);
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(c.what) + ", " + way.name);
            edit.setText(QString());
            settle();
            line->setFocus();
            settle();
            ASSERT_TRUE(line->hasFocus());
            const int refusedBefore = ui.refusedKeys();
            QTest::keyClicks(line, QStringLiteral("12"));
            way.type(line);
            const QString text = c.fractional ? QStringLiteral("12,") : QStringLiteral("12");
            EXPECT_EQ(edit.text(), text);
            EXPECT_EQ(line->text(), text);
            EXPECT_EQ(ui.refusedKeys() - refusedBefore, c.fractional ? 0 : 1);
        }
    }
    EXPECT_EQ(messages(), "");
}

// A cell of a settings grid, typed in its cell editor: a price per square metre takes the decimal comma,
// the bracket stands' price per metre, read as a whole number, refuses it.
TEST_F(DecimalKeysView, ASettingsGridCellTakesOrRefusesTheSeparatorAsItsColumnReads)
{
    const struct {
        const char* grid;
        const char* typed;
        const char* text;
        int refused;
    } cases[] = {{"SvobFormaOzin", "12.5", "12,5", 0}, {"SvobFormaOzin", "12,5", "12,5", 0}, {"TabStTrub", "12.5", "125", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + " " + c.typed);
        const QString name = QString::fromLatin1(c.grid);
        gui::FormWindow& view = show(w(), name);
        w().grid(name).setCol(1);
        w().grid(name).setRow(1);
        auto* table = qobject_cast<QTableView*>(view.widgetFor(name));
        ASSERT_NE(table, nullptr);
        table->setFocus();
        table->edit(table->model()->index(1, 1));
        settle();
        auto* editor = table->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->clear();
        const int refusedBefore = ui.refusedKeys();
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        EXPECT_EQ(editor->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(ui.refusedKeys() - refusedBefore, c.refused);
        QTest::keyClick(editor, Qt::Key_Escape);
        settle();
    }
}

// The free-form line priced from what a user types: its kopecks reach the row.
TEST_F(DecimalKeysView, TheFreeFormPriceTypedWithKopecksPricesTheRow)
{
    gui::FormWindow& view = show(w(), QStringLiteral("sEdit515"));
    auto* price = qobject_cast<QLineEdit*>(view.widgetFor(QStringLiteral("sEdit515")));
    auto* quantity = qobject_cast<QLineEdit*>(view.widgetFor(QStringLiteral("sEdit511")));
    ASSERT_NE(price, nullptr);
    ASSERT_NE(quantity, nullptr);
    const struct {
        const char* typed;
        const char* quantity;
        const char* unit;
        const char* total;
    } cases[] = {{"1500,50", "1", "1500,5", "1500,5"}, {"85.75", "10", "85,75", "857,5"}, {"12.5", "2", "12,5", "25"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w().edit(QStringLiteral("sEdit515")).setText(QString());
        w().edit(QStringLiteral("sEdit511")).setText(QString::fromLatin1(c.quantity));
        settle();
        price->setFocus();
        QTest::keyClicks(price, QString::fromLatin1(c.typed));
        QTest::keyClick(price, Qt::Key_Return);  // on to the discount, then "Расчет"
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        ASSERT_EQ(messages(), "");
        EXPECT_EQ(cell(estimate::col::UnitPrice, lastRow()).toStdString(), c.unit);
        EXPECT_EQ(cell(estimate::col::TotalPrice, lastRow()).toStdString(), c.total);
    }
}
