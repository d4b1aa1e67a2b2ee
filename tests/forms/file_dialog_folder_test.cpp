// Where the file dialogs start: on the desktop the first time, then in the folder of the file last
// chosen in any of them, open or save; a dialog with a folder of its own starts there every time.
#include "forms/scripted_ui.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FileDialogFolders, TheDesktopFirstThenTheFolderOfTheFileLastChosen)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    qputenv("HOME", home.path().toUtf8());
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    ASSERT_TRUE(desktop.startsWith(home.path()));
    const QString a = home.filePath(u"a"_s), b = home.filePath(u"b"_s), own = home.filePath(u"autosave"_s);

    const forms::FileDialog free{{}, u"Excel|*.xlsx"_s, {}, {}, {}};
    const forms::FileDialog ownFolder{{}, u"Marvek|*.inf"_s, own, {}, {}};
    struct Step {
        bool save;
        const forms::FileDialog& dialog;
        QString answer;
        QString startsIn;
    };
    const Step steps[] = {
        {true, free, u"cancel"_s, desktop},
        {false, free, u"cancel"_s, desktop},  // a cancelled dialog leaves the folder
        {true, free, a + u"/x.xlsx"_s, desktop},
        {false, free, b + u"/y.inf"_s, a},  // the open dialog follows the save dialog
        {true, free, u"cancel"_s, b},       // and the other way round
        {false, ownFolder, own + u"/z.inf"_s, own},
        {true, free, u"bare.xlsx"_s, b},  // the autosave folder is not taken over
        {true, free, u"cancel"_s, b},     // nor is a name without a folder
        {false, ownFolder, u"cancel"_s, own},
    };
    forms::ScriptedUi ui;
    QStringList expected;
    for (const Step& step : steps) {
        ui.queue(step.answer);
        if (step.save) ui.saveFileName(step.dialog);
        else ui.openFileName(step.dialog);
        expected << step.startsIn;
    }
    EXPECT_EQ(ui.dialogFolders(), expected);
    EXPECT_TRUE(QFileInfo(desktop).isDir()) << "the desktop is made when missing";

    // The folder is remembered for the run only: the next run starts on the desktop again.
    forms::ScriptedUi nextRun;
    nextRun.queue(u"cancel"_s);
    nextRun.saveFileName(free);
    EXPECT_EQ(nextRun.dialogFolders(), QStringList{desktop});
}
