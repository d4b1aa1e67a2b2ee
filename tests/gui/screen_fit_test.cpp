#include "gui/screen_fit.h"

#include "application.h"
#include "forms/scripted_ui.h"
#include "gui/form_window.h"
#include "gui/qt_ui.h"
#include "test_support/when_shown.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

class ScreenFitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override
    {
        // The program's main window is on the screen when its other windows open.
        mainWindow.setGeometry(area().left() + 10, area().top() + 30, 200, 100);
        mainWindow.show();
    }
    QRect area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    QWidget mainWindow;
};

// The lines of a message that fit, by a stand-in measure: at most `rows` lines.
QString cut(const QString& text, int rows)
{
    return gui::cutToFit(text, [rows](const QString& t) { return t.count(u'\n') + 1 <= rows; });
}

// A message too tall keeps its first and its closing line, and of the lines between as many as fit, from
// the first; "… и еще N" counts the lines left out.
TEST_F(ScreenFitTest, AMessageKeepsItsFirstAndLastLinesAndCountsTheOthers)
{
    QStringList rows{u"Не пересчитаны и оставлены как были строки:"_s};
    for (int i = 1; i <= 32; ++i) rows << u"%1. Воздуховод — нет такой вкладки"_s.arg(i);
    rows << u"Таблица не отправлена в базу: исправьте или удалите эти строки."_s;
    const QString text = rows.join(u'\n');
    const auto kept = [&rows](int between) {
        return (rows.first(between + 1) << u"… и еще %1"_s.arg(32 - between) << rows.last()).join(u'\n');
    };
    struct Case {
        int room;
        QString expected;
    };
    const Case cases[] = {
        {100, text},
        {34, text},
        // 31 lines between, "… и еще 1" and the closing line would take 35.
        {33, kept(30)},
        {10, kept(7)},
        // The first and the closing line stay, however little the screen holds.
        {1, kept(0)},
    };
    for (const Case& c : cases) EXPECT_EQ(cut(text, c.room), c.expected) << c.room;
    EXPECT_EQ(cut(u"Одна строка"_s, 0), u"Одна строка"_s);
}

// A message of many long lines, shown on the screen: the box lies inside the screen with its button,
// lists its first lines, tells how many it left out and ends with its closing line; a short message
// shows whole.
TEST_F(ScreenFitTest, AMessageTallerThanTheScreenListsWhatTheScreenHolds)
{
    QStringList rows{u"Не пересчитаны и оставлены как были строки:"_s};
    for (int i = 1; i <= 33; ++i) {
        rows << u"%1. Воздуховод прямоугольный 500х300 L=1250 — в строке нет размеров, которые вкладка может принять"_s.arg(i);
    }
    rows << u"Таблица не отправлена в базу: исправьте или удалите эти строки."_s;
    for (const QString& text : {rows.join(u'\n'), rows.first(3).join(u'\n')}) {
        QRect shown, button;
        QString said;
        WhenShown answering([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            shown = box->frameGeometry();
            said = box->text();
            QAbstractButton* ok = box->buttons().value(0);
            ASSERT_NE(ok, nullptr);
            button = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            box->accept();
        });
        gui::QtUi ui;
        ui.message({forms::MessageKind::Warning, text, {}, forms::Ok});
        EXPECT_TRUE(area().contains(shown)) << shown.height() << " " << area().height();
        EXPECT_TRUE(area().contains(button));
        const QStringList lines = said.split(u'\n');
        if (text.size() < 500) {
            EXPECT_EQ(said, text);
            continue;
        }
        ASSERT_GT(lines.size(), 3);
        ASSERT_LT(lines.size(), rows.size());
        EXPECT_EQ(lines.first(lines.size() - 2), rows.first(lines.size() - 2));
        EXPECT_EQ(lines[lines.size() - 2], u"… и еще %1"_s.arg(rows.size() - lines.size() + 1));
        EXPECT_EQ(lines.last(), rows.last());
    }
}

// A window larger than the screen, placed partly off it, appears inside it at the screen's size, with
// room for the scroll bar that it then needs; a window that fits stays where it was placed, at its size.
TEST_F(ScreenFitTest, AWindowAppearsInsideTheScreen)
{
    forms::ScriptedUi ui;
    struct Case {
        QSize size;
        QPoint placed;
        QRect expected;
    };
    const QRect a = area();
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The frame that the window system puts around a window, as around the main window.
    const QRect outer = mainWindow.frameGeometry(), inner = mainWindow.geometry();
    const int across = outer.width() - inner.width(), down = outer.height() - inner.height();
    const Case cases[] = {
        {{a.width() + 136, 430}, {a.left() - 110, a.top() + 100}, {a.left(), a.top() + 100, a.width(), 430 + bar + down}},
        {{500, a.height() + 46}, {a.left() + 100, a.top() + 20}, {a.left() + 100, a.top(), 500 + bar + across, a.height()}},
        {{500, 320}, {a.right() - 100, a.top() + 50}, {a.right() + 1 - 500 - across, a.top() + 50, 500 + across, 320 + down}},
        {{500, 320}, {a.left() + 40, a.top() + 50}, {a.left() + 40, a.top() + 50, 500 + across, 320 + down}},
    };
    for (const Case& c : cases) {
        forms::Form form(u"TForm10"_s, u"Расшифровка условных обозначений"_s);
        form.setGeometry({-1, -1, c.size.width(), c.size.height()});
        gui::FormWindow view(form, ui);
        view.setPlacement([&] { view.move(c.placed); });
        view.followModel();
        form.setVisible(true);
        const QRect shown = view.frameGeometry();
        EXPECT_EQ(shown, c.expected) << c.size.width() << "x" << c.size.height() << ": " << shown.x() << "," << shown.y() << " "
                                     << shown.width() << "x" << shown.height();
        form.setVisible(false);
    }
}

}  // namespace
