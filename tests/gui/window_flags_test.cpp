#include "gui/window_flags.h"

#include "application.h"

#include <QMessageBox>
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

}  // namespace
