#include "application.h"
#include "gui/qt_ui.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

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
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                if (!dialog || !dialog->isVisible()) continue;
                dialog->selectNameFilter(gui::qtNameFilters(filter).value(c.type - 1));
                dialog->selectFile(dir.filePath(c.typed));
                QMetaObject::invokeMethod(dialog, "accept");  // as the "Save" button does
            }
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
        QList<QWidget*> accepted;
        // Whatever comes up is answered: the dialog with the file's name, a box with the button. The
        // dialog is accepted from the event loop, so a box it shows itself is answered too; a dialog
        // still open after that is cancelled.
        QTimer answering;
        QObject::connect(&answering, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible()) continue;
                if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
                    if (accepted.contains(dialog)) {
                        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                        continue;
                    }
                    accepted << dialog;
                    dialog->selectFile(file);
                    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
                    boxes << box->text();
                    for (QAbstractButton* b : box->buttons()) {
                        if (b->text() == answer) b->click();
                    }
                    if (box->isVisible()) box->reject();
                }
            }
        });
        answering.start(10);
        const auto chosen = ui.saveFileAndType({{}, QStringLiteral("Marvek|*.inf"), dir.path(), {}, {}});
        answering.stop();
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Файл «Смета.inf» уже существует. Заменить его?")});
        EXPECT_EQ(chosen.has_value(), answer == QStringLiteral("&Да"));
    }
}

}  // namespace
