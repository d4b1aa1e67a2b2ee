/*
 * Shows a form's data grid through the real Qt widget and checks that both sides stay in step.
 * GridWindow supplies the form, its grid and a scripted user; each test builds a FormWindow on
 * them and works with the view and its model. Rows, titles, formats and the current row pass from
 * the grid to the view, while selections and cell edits go back to the grid, whose own rules
 * decide what is accepted.
 */
#include "gui/data_grid_view.h"
#include "gui/form_window.h"

#include "forms/scripted_ui.h"
#include "gui/application.h"
#include "util/error.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A window with one editable data grid whose cell edits are recorded.
struct GridWindow {
    forms::ScriptedUi ui;
    forms::Form form{u"TTest"_s};
    // Taken from form, so form has to be declared before it: members are initialised in the order
    // of their declaration.
    forms::DataGrid& grid = form.add<forms::DataGrid>(u"Grid"_s, nullptr);
    QStringList edits;

    GridWindow()
    {
        // Qt needs its application object before the first widget, and the tests build their
        // FormWindow right after this constructor.
        ensureApplication();
        grid.open({u"id"_s, u"Name"_s, u"Price"_s, u"Banned"_s},
                  {{1, u"Фланец"_s, 1.256, false}, {2, u"Ниппель"_s, QVariant(), true}});
        grid.setColumnVisible(0, false);
        grid.setColumnTitle(1, u"Изделие"_s);
        grid.setColumnFormat(2, u"0.##"_s);
        grid.setColumnReadOnly(1, true);
        // Opens the grid as a whole for editing; column 1 keeps its own read-only mark.
        grid.setReadOnly(false);
        grid.onEditCell = [this](int row, int field, const QString& text) {
            // Stands for a value that the form refuses. The throw comes before the recording, so a
            // refused text never appears in edits.
            if (text == u"x"_s) throw util::Error(u"не число"_s);
            edits << u"%1,%2=%3"_s.arg(row).arg(field).arg(text);
        };
        grid.onKeyPress = [](QChar c) -> std::optional<QChar> { return c == u'.' ? QChar(u',') : c; };
    }
};

TEST(DataGridView, ShowsTheGridAndFollowsItsCurrentRowBothWays)
{
    // Declared before the FormWindow, so it is destroyed after it and the form outlives the
    // widgets built on it.
    GridWindow w;
    gui::FormWindow window(w.form, w.ui);
    auto* view = qobject_cast<gui::DataGridView*>(window.widgetFor(u"Grid"_s));
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_TRUE(view->isColumnHidden(0));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), u"Изделие"_s);
    // The format 0.## rounds 1.256 to two places for display only.
    EXPECT_EQ(model->data(model->index(0, 2)).toString(), u"1,26"_s);
    EXPECT_EQ(model->data(model->index(0, 2), Qt::EditRole).toString(), u"1,256"_s);  // edited whole
    EXPECT_EQ(model->data(model->index(1, 3), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(view->currentIndex().row(), 0);

    w.grid.setCurrentRow(1);
    // The view may catch up on the next event pass, whereas the grid is expected to follow the
    // view at once, as the check after setCurrentIndex shows.
    QCoreApplication::processEvents();
    EXPECT_EQ(view->currentIndex().row(), 1);
    view->setCurrentIndex(model->index(0, 1));
    EXPECT_EQ(w.grid.currentRow(), 0);

    // A reopened grid with other columns is shown as it is now.
    w.grid.open({u"a"_s}, {{u"x"_s}, {u"y"_s}, {u"z"_s}});
    QCoreApplication::processEvents();
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->columnCount(), 1);
}

TEST(DataGridView, EditsGoToTheGridWhereItAllowsThem)
{
    GridWindow w;
    gui::FormWindow window(w.form, w.ui);
    auto* view = qobject_cast<gui::DataGridView*>(window.widgetFor(u"Grid"_s));
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);  // a read-only column
    EXPECT_TRUE(model->flags(model->index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->flags(model->index(0, 3)) & Qt::ItemIsUserCheckable);

    EXPECT_TRUE(model->setData(model->index(0, 2), u"2,5"_s));
    EXPECT_TRUE(model->setData(model->index(0, 3), Qt::Checked, Qt::CheckStateRole));
    // Recorded as row,field=text: "0,2=2,5" is the text 2,5 in row 0, field 2. A tick arrives as
    // the text "True".
    EXPECT_EQ(w.edits, (QStringList{u"0,2=2,5"_s, u"0,3=True"_s}));
    model->setData(model->index(0, 2), u"x"_s);
    // The exception thrown by the grid's handler must end as an error box and not leave setData.
    EXPECT_EQ(w.ui.messageLines(), QStringList{u"error: не число"_s});

    // Typing into a cell runs the grid's key filter.
    window.show();
    view->setCurrentIndex(model->index(1, 2));
    view->edit(model->index(1, 2));
    auto* editor = view->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, u"3.5"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate commits on the next pass
    // The typed 3.5 arrives as 3,5 because the filter turned the point into a comma on its way
    // into the editor.
    EXPECT_EQ(w.edits.last(), u"1,2=3,5"_s);

    w.grid.setReadOnly(true);
    EXPECT_FALSE(model->flags(model->index(0, 2)) & Qt::ItemIsEditable);
}

}  // namespace
