#include "application.h"
#include "gui/qt_ui.h"

#include <QFileDialog>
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

}  // namespace
