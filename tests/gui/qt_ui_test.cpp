#include "application.h"
#include "gui/qt_ui.h"

#include "test_support/when_shown.h"

#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What a user does in a file dialog on the screen: types the name into its name field, which has the
// keyboard as on a real screen, and presses its button, as accept() does. The name goes into the field
// itself: the dialog's selectFile leaves a field that has the keyboard as it was. A dialog still open
// after the press (it took no file, or asked a question of its own that was refused) is cancelled, so
// that the test goes on; false then.
bool typeNameAndAccept(QFileDialog& dialog, const QString& name)
{
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (field) {
        QApplication::setActiveWindow(&dialog);
        field->setFocus();
        field->setText(name);
        QMetaObject::invokeMethod(&dialog, "accept");  // as its button does
    }
    if (!dialog.isVisible()) return true;
    dialog.reject();
    return false;
}

// Row heights and column widths take their text widths from the Ui: each is the width in the font asked
// for, also right after the same text was measured in another font.
TEST(QtUiTest, ATextIsMeasuredInTheFontAskedForWhateverFontMeasuredItBefore)
{
    ensureApplication();
    gui::QtUi ui;
    const QString text = QStringLiteral("WWWWWWWW");
    const forms::Font small{QStringLiteral("Arial"), 11, false};
    const forms::Font large{QStringLiteral("Arial"), 20, false};
    ASSERT_NE(QFontMetrics(gui::toQFont(small)).horizontalAdvance(text), QFontMetrics(gui::toQFont(large)).horizontalAdvance(text));
    for (const forms::Font& font : {small, large, forms::Font{QStringLiteral("Arial"), 20, true},
                                    forms::Font{QStringLiteral("Courier New"), 20, true}, small}) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(font.family).arg(font.pixelHeight).arg(font.bold).toStdString());
        EXPECT_EQ(ui.textWidth(text, font), QFontMetrics(gui::toQFont(font)).horizontalAdvance(text));
    }
}

TEST(QtUiTest, FileFiltersBecomeQtNameFiltersListingTheRealPatterns)
{
    struct Case {
        QString filter;
        QStringList expected;
    };
    const Case cases[] = {
        {"Таблицы (*.inf)|*.inf|Все файлы (*.*)|*.*", {"Таблицы (*.inf)", "Все файлы (*.*)"}},
        {"Книги Excel|*.xls;*.xlsx", {"Книги Excel (*.xls *.xlsx)"}},
        // Parentheses without patterns are part of the description.
        {"Excel 97 (2003)|*.xls", {"Excel 97 (2003) (*.xls)"}},
        // What is listed is the pattern, whatever the description says.
        {"Сметы (*.txt)|*.smt", {"Сметы (*.smt)"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(gui::qtNameFilters(c.filter), c.expected) << c.filter.toStdString();
}

TEST(QtUiTest, DefaultExtensionIsAddedOnlyToNamesWithoutOne)
{
    struct Case {
        QString name, ext, expected;
    };
    const Case cases[] = {
        {"/tmp/smeta", "inf", "/tmp/smeta.inf"},
        {"/tmp/smeta", ".inf", "/tmp/smeta.inf"},
        {"/tmp/smeta.txt", "inf", "/tmp/smeta.txt"},
        {"/tmp/v1.2/smeta", "inf", "/tmp/v1.2/smeta.inf"},
        {"/tmp/smeta", "", "/tmp/smeta"},
    };
    for (const Case& c : cases) EXPECT_EQ(gui::withDefaultExt(c.name, c.ext), c.expected) << c.name.toStdString();
}

// A save dialog with several file types tells which one the user picked beside the name, also for
// a name whose dots are no extension.
TEST(QtUiTest, ASaveDialogTellsTheFileTypePickedBesideTheName)
{
    ensureApplication();
    QTemporaryDir dir;
    const QString filter = QStringLiteral("Excel|*.xlsx|OpenOffice.Calc|*.ods");
    struct Case {
        int type;
        QString typed, expected;
    };
    const Case cases[] = {
        {2, "Смета 15.01.26", "Смета 15.01.26"},
        {1, "Смета", "Смета.xlsx"},
        {2, "Смета", "Смета.ods"},
    };
    gui::QtUi ui;
    for (const Case& c : cases) {
        WhenShown answering([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog) return;
            dialog->selectNameFilter(gui::qtNameFilters(filter).value(c.type - 1));
            EXPECT_TRUE(typeNameAndAccept(*dialog, dir.filePath(c.typed))) << c.typed.toStdString();
        });
        const auto chosen = ui.saveFileAndType({{}, filter, dir.path(), {}, {}});
        ASSERT_TRUE(chosen.has_value()) << c.typed.toStdString();
        EXPECT_EQ(chosen->fileType, c.type) << c.typed.toStdString();
        EXPECT_EQ(chosen->fileName, dir.filePath(c.expected));
    }
}

// A save dialog that names a file that exists asks once before it is replaced, with the program's
// own Russian box (the dialog's question stays off, or there would be two); "Нет" gives nothing.
TEST(QtUiTest, ASaveOverAFileThatExistsAsksOnce)
{
    ensureApplication();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Смета.inf"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    gui::QtUi ui;
    for (const QString& answer : {QStringLiteral("&Нет"), QStringLiteral("&Да")}) {
        QStringList boxes;
        bool dialogClosed = false;
        // The dialog takes the file's name; a box shown, the dialog's own or the program's, is answered with
        // the button, or closed without one.
        WhenShown answering([&](QWidget* w) {
            if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
                dialogClosed = typeNameAndAccept(*dialog, file);
            } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
                boxes << box->text();
                for (QAbstractButton* b : box->buttons()) {
                    if (b->text() == answer) return b->click();
                }
                box->reject();
            }
        });
        const auto chosen = ui.saveFileAndType({{}, QStringLiteral("Marvek|*.inf"), dir.path(), {}, {}});
        EXPECT_TRUE(dialogClosed);
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Файл «Смета.inf» уже существует. Заменить его?")});
        EXPECT_EQ(chosen.has_value(), answer == QStringLiteral("&Да"));
    }
}

}  // namespace
