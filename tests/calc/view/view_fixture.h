#pragma once

// A product test with the Qt view: the main window's model as in every product test, and a Qt
// application on the offscreen platform to show it.
#include "calc/calc_fixture.h"

#include <QApplication>
#include <QCoreApplication>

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

    // The offscreen platform, with its options.
    virtual QByteArray platform() const { return "offscreen"; }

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
