// A save over a file that exists asks first, once, about the file the command will write, whatever
// dialog took the name: the question is the Ui's, not the dialog's.
#include "forms/scripted_ui.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SaveOverAFile, TheQuestionNamesTheFileWrittenAndNoGivesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"Смета", "Отчет.xlsx"}) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const auto inf = [](const forms::SaveChoice& c) { return c.fileName + u".inf"_s; };
    const QString asked = u"question: Файл «%1» уже существует. Заменить его? -> %2"_s;
    struct Case {
        QString typed;
        std::function<QString(const forms::SaveChoice&)> written;
        QString answer;  // to the question, if one comes
        QStringList said;
        bool chosen;
    };
    const Case cases[] = {
        // "Отчет" writes "Отчет.xlsx", which exists.
        {u"Отчет"_s, [](const forms::SaveChoice& c) { return c.fileName + u".xlsx"_s; }, u"no"_s,
         {asked.arg(u"Отчет.xlsx"_s, u"no"_s)}, false},
        {u"Отчет"_s, [](const forms::SaveChoice& c) { return c.fileName + u".xlsx"_s; }, u"yes"_s,
         {asked.arg(u"Отчет.xlsx"_s, u"yes"_s)}, true},
        // The name typed exists, but the file written, "Смета.inf", does not: nothing to ask.
        {u"Смета"_s, inf, {}, {}, true},
        // Written as typed.
        {u"Смета"_s, {}, u"no"_s, {asked.arg(u"Смета"_s, u"no"_s)}, false},
        {u"Новая"_s, {}, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.typed + u' ' + c.answer).toStdString());
        forms::ScriptedUi ui;
        ui.queue(dir.filePath(c.typed));
        if (!c.answer.isEmpty()) ui.queue(c.answer);
        const auto chosen = ui.saveFileAndType({{}, u"Все|*.*"_s, dir.path(), {}, {}, c.written});
        EXPECT_EQ(ui.messageLines(), c.said);
        EXPECT_EQ(chosen.has_value(), c.chosen);
        if (chosen) {
            EXPECT_EQ(chosen->fileName, dir.filePath(c.typed));
        }
        EXPECT_FALSE(ui.answersLeft());
    }
}
