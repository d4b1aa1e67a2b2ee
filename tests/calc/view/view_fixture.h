#pragma once

// A product test with the Qt view: the main window's model as in every product test, and a Qt
// application on the offscreen platform to show it.
#include "calc/calc_fixture.h"
#include "main/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QSize>
#include <QTemporaryDir>

#include <memory>

class CalcViewTest : public CalcTest {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", platform());
        CalcTest::SetUp();
        application = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { application.reset(); }

    // The offscreen platform, with its options: one screen of this size. By default the least screen the
    // program is for, which holds its main window at its least size with its frame: a window larger than
    // the screen is made as large as the screen.
    virtual QSize screenSize() const { return {1024, 768}; }
    virtual QByteArray platform() const
    {
        const QString path = screenDir.filePath(QStringLiteral("screen.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return "offscreen";
        file.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2,
                                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(screenSize().width())
                       .arg(screenSize().height())
                       .toUtf8());
        return "offscreen:configfile=" + path.toUtf8();
    }
    QTemporaryDir screenDir;

    // Layouts, focus moves and scrolling that wait for the event loop are done.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    int argc = 1;
    char name[16] = "calc_view_tests";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> application;
};

// The same with every window and page the program has, installed as the program installs them.
class ProgramViewTest : public CalcViewTest {
public:
    void install() override
    {
        installed = program::installProgram(w());
        calculators = std::move(installed.calculators);
    }
    program::Installed installed;
};
