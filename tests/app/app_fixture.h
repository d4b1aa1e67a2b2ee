#pragma once

#include "app/main_window.h"
#include "estimate/table_file.h"
#include "forms/scripted_ui.h"
#include "test_support/temp_data_folder.h"
#include "util/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

// A user whose modal boxes let the timers in, as the view's event loop does while a box is shown.
class TickingUi : public forms::ScriptedUi {
public:
    std::function<void()> whileShown;
    forms::MsgButton message(const forms::Message& m) override
    {
        if (whileShown) whileShown();
        return forms::ScriptedUi::message(m);
    }
};

// A main window on a program folder of its own, with a scripted user. The user's home (desktop,
// application data) is moved into the temporary folder too, so nothing outside it is touched.
class AppTest : public ::testing::Test {
public:
    QTemporaryDir dir;
    forms::ScriptedUi ui;
    std::unique_ptr<app::MainWindow> window;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("HOME", dir.path().toUtf8());
        for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DESKTOP_DIR"}) qunsetenv(v);
        ASSERT_TRUE(QDir().mkpath(dataFolder() + QStringLiteral("/Temp")));
        writeData(QStringLiteral("Off.inf"), {QStringLiteral("1")});
        copySampleSettings(dataFolder());
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    QString programFolder() const { return dir.path() + QStringLiteral("/prog/"); }
    QString dataFolder() const { return programFolder() + QStringLiteral("Data"); }
    QString dataFolderPath(const QString& name) const { return dataFolder() + u'/' + name; }
    QString logFile() const { return dataFolder() + QStringLiteral("/Temp/log.inf"); }
    void writeData(const QString& name, const QStringList& lines) const
    {
        util::writeTextLines(dataFolder() + u'/' + name, lines);
    }

    app::MainWindow& open(const QString& mode = app::kFullMode, bool rights = true)
    {
        app::Session s;
        s.programFolder = programFolder();
        s.accessMode = mode;
        s.rightsLevel = rights;
        window = std::make_unique<app::MainWindow>(ui, s);
        window->programFilesDir = dir.path() + QStringLiteral("/pf");
        window->firstShow();
        return *window;
    }
    forms::StringGrid& grid() const { return window->glavtab(); }

    // A row written where a calculator writes it: into the empty last row, with a new last row.
    void addRow(const QString& name, int height = 24, const QString& materialCode = QStringLiteral("1201"))
    {
        auto& g = grid();
        const int r = g.rowCount() - 1;
        g.setCell(1, r, name);
        g.setCell(32, r, materialCode);
        g.setRowHeight(r, height);
        g.setRowCount(g.rowCount() + 1);
    }
    // Column 1 and the height of every row after the title: "r1:24 a:0 :24".
    std::string rows() const
    {
        QStringList out;
        for (int r = 1; r < grid().rowCount(); ++r) out << grid().cell(1, r) + u':' + QString::number(grid().rowHeight(r));
        return out.join(u' ').toStdString();
    }
    // Saves an estimate of the given rows (column 1 texts) to a file of its own.
    QString tableFile(const QString& name, const QStringList& names)
    {
        forms::StringGrid g(QStringLiteral("glavtab"));
        estimate::setUpGrid(g);
        for (const QString& n : names) {
            const int r = g.rowCount() - 1;
            g.setCell(1, r, n);
            g.setCell(32, r, QStringLiteral("1201"));
            g.setRowCount(g.rowCount() + 1);
        }
        estimate::SaveTableFile(g, path(name));
        return path(name);
    }
    std::string messages() const { return ui.messageLines().join(u'\n').toStdString(); }
};
