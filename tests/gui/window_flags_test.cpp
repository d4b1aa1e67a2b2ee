#include "gui/window_flags.h"

#include "application.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

bool keptOnTop(const QWidget& window)
{
    return window.windowHandle() && window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// A window kept on top (the price window) never covers what opens while it is shown: a message box or
// a tool window that appears then is kept on top too, the window system told so before it maps it,
// and is stacked as usual again once no window is kept on top; the program's own flags stay as set.
TEST(OpenedOverOnTopWindows, WhatOpensWhileAWindowIsKeptOnTopIsKeptOnTopWhileThatOneIsShown)
{
    ensureApplication();
    gui::OpenedOverOnTopWindows rule;
    qApp->installEventFilter(&rule);
    QWidget main;
    main.show();
    QWidget prices(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    QWidget tool(nullptr, Qt::Dialog);

    tool.show();
    EXPECT_FALSE(keptOnTop(tool)) << "no window is kept on top yet";
    tool.hide();

    prices.show();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Stavlo"), QStringLiteral("Таблица сохранена в файл."),
                    QMessageBox::Ok, &main);
    box.show();
    EXPECT_TRUE(keptOnTop(box));
    tool.show();
    EXPECT_TRUE(keptOnTop(tool));
    EXPECT_FALSE(keptOnTop(main)) << "shown before: the price window stays above it";
    EXPECT_TRUE(keptOnTop(prices));
    EXPECT_FALSE(tool.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "the program's own flags";

    box.hide();
    prices.hide();
    EXPECT_FALSE(keptOnTop(tool)) << "the price window went";
    box.show();
    EXPECT_FALSE(keptOnTop(box));
    qApp->removeEventFilter(&rule);
}

// A window of the program that comes forward while a window kept on top is on the screen comes above it:
// opened, raised again (its menu item picked again) or restored from minimised, also one that was open
// before the price window. A minimised price window needs nothing above it: minimising it stacks the
// others as usual again, and what comes forward then is not kept on top.
TEST(OpenedOverOnTopWindows, WhatComesForwardWhileAWindowKeptOnTopIsOnTheScreenComesAboveIt)
{
    ensureApplication();
    gui::OpenedOverOnTopWindows rule;
    qApp->installEventFilter(&rule);
    QWidget converter(nullptr, Qt::Dialog);
    QWidget legend(nullptr, Qt::Dialog);
    converter.show();
    legend.show();
    legend.setWindowState(Qt::WindowMinimized);
    QWidget prices(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(gui::onTopWindowShown());
    prices.show();
    EXPECT_TRUE(gui::onTopWindowShown());
    EXPECT_FALSE(keptOnTop(converter)) << "open before the price window, not brought forward yet";

    converter.raise();
    EXPECT_TRUE(keptOnTop(converter)) << "picked again";
    legend.setWindowState(legend.windowState() & ~Qt::WindowMinimized);
    EXPECT_TRUE(keptOnTop(legend)) << "restored";

    prices.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(gui::onTopWindowShown());
    EXPECT_FALSE(keptOnTop(converter)) << "the price window minimised";
    EXPECT_FALSE(keptOnTop(legend)) << "the price window minimised";
    QWidget tool(nullptr, Qt::Dialog);
    tool.show();
    converter.raise();
    EXPECT_FALSE(keptOnTop(tool)) << "opened while the price window is minimised";
    EXPECT_FALSE(keptOnTop(converter)) << "raised while the price window is minimised";

    prices.setWindowState(prices.windowState() & ~Qt::WindowMinimized);
    EXPECT_TRUE(gui::onTopWindowShown());
    converter.raise();
    EXPECT_TRUE(keptOnTop(converter)) << "raised with the price window restored";
    qApp->removeEventFilter(&rule);
}

// The main window is what the price window is kept on top of: restored from minimised or raised while
// the price window is shown, it stays under it.
TEST(OpenedOverOnTopWindows, TheMainWindowStaysUnderTheWindowKeptOnTop)
{
    ensureApplication();
    gui::OpenedOverOnTopWindows rule;
    qApp->installEventFilter(&rule);
    QWidget main;
    gui::staysUnderOnTopWindows(&main);
    main.show();
    QWidget prices(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    prices.show();
    main.setWindowState(Qt::WindowMinimized);
    main.setWindowState(main.windowState() & ~Qt::WindowMinimized);
    EXPECT_FALSE(keptOnTop(main)) << "restored";
    main.raise();
    EXPECT_FALSE(keptOnTop(main)) << "raised";
    main.hide();
    main.show();
    EXPECT_FALSE(keptOnTop(main)) << "shown again";
    qApp->removeEventFilter(&rule);
}

#if defined(Q_OS_UNIX)
// A program started while a window kept on top is on the screen is told so, in its own environment alone;
// one started while none is, or while the price window is minimised, is not. What it is told names a
// connection that lasts while a window is kept on top: it ends when the last one goes (here the price
// window minimised), which tells the program to stack its window as usual again.
TEST(OpenedOverOnTopWindows, AProgramStartedWhileAWindowKeptOnTopIsOnTheScreenIsToldSoUntilNoneIs)
{
    ensureApplication();
    gui::OpenedOverOnTopWindows rule;
    qApp->installEventFilter(&rule);
    QTemporaryDir dir;
    const QString tool = dir.filePath(QStringLiteral("tool"));
    QFile script(tool);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho \"${STAVLO_ON_TOP:-not told}\" > \"$0.heard.tmp\" && mv \"$0.heard.tmp\" \"$0.heard\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    const auto heard = [&tool] {
        QFile file(tool + QStringLiteral(".heard"));
        const QDeadlineTimer deadline(std::chrono::minutes(2));
        while (!file.exists() && !deadline.hasExpired()) QThread::msleep(20);
        if (!file.open(QIODevice::ReadOnly)) return std::string("nothing");
        const std::string said = file.readAll().trimmed().toStdString();
        file.remove();
        return said;
    };

    QWidget prices(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    gui::startProgram(tool);
    EXPECT_EQ(heard(), "not told");
    prices.show();
    gui::startProgram(tool);
    const std::string word = heard();
    EXPECT_FALSE(qEnvironmentVariableIsSet("STAVLO_ON_TOP")) << "Stavlo's own environment";
    QLocalSocket started;
    started.connectToServer(QString::fromStdString(word), QIODevice::ReadOnly);
    ASSERT_TRUE(started.waitForConnected(120000)) << "told " << word << ": " << started.errorString().toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(started.state(), QLocalSocket::ConnectedState) << "the price window is still shown";

    prices.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(started.state() == QLocalSocket::UnconnectedState || started.waitForDisconnected(120000))
        << "the price window minimised";
    gui::startProgram(tool);
    EXPECT_EQ(heard(), "not told") << "the price window minimised";
    qApp->removeEventFilter(&rule);
}
#endif

// The program started so (the cross-section tool) keeps its window on top for as long as it is told so:
// while the connection it was told of lasts. Once that ends (the starter's last window kept on top went,
// or the starter ended), or when it had ended before, the window is stacked as usual; not told, it never
// is on top. The word is taken out of its environment as it reads it.
TEST(KeepOnTopWhileToldSo, TheWindowLeavesTheTopWhenTheStarterNoLongerKeepsOneOnTop)
{
    ensureApplication();
    const QString name = QStringLiteral("stavlo-test-on-top-%1").arg(QCoreApplication::applicationPid());
    QLocalServer::removeServer(name);
    QLocalServer starter;
    ASSERT_TRUE(starter.listen(name));
    const QByteArray word = starter.fullServerName().toUtf8();

    qputenv("STAVLO_ON_TOP", word);
    QWidget tool;
    gui::keepOnTopWhileToldSo(&tool);
    EXPECT_FALSE(qEnvironmentVariableIsSet("STAVLO_ON_TOP"));
    tool.show();
    EXPECT_TRUE(keptOnTop(tool));
    ASSERT_TRUE(starter.waitForNewConnection(120000));
    QLocalSocket* connection = starter.nextPendingConnection();
    QCoreApplication::processEvents();
    EXPECT_TRUE(keptOnTop(tool)) << "while the starter keeps a window on top";

    delete connection;
    const QDeadlineTimer deadline(std::chrono::minutes(2));
    while (keptOnTop(tool) && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(keptOnTop(tool)) << "the starter's last window kept on top went";
    EXPECT_TRUE(tool.isVisible());
    EXPECT_FALSE(tool.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    starter.close();
    qputenv("STAVLO_ON_TOP", word);
    QWidget late;
    gui::keepOnTopWhileToldSo(&late);
    late.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(keptOnTop(late)) << "the starter's window went before this one opened";

    QWidget notTold;
    gui::keepOnTopWhileToldSo(&notTold);
    notTold.show();
    EXPECT_FALSE(keptOnTop(notTold));
}

}  // namespace
