// The message of the rows a recalculation kept, on the least screen the program is for (1024 x 768), as
// the message box measures it: every row named that the screen holds, and the closing line kept.
#include "calc/common/recalculation.h"
#include "calc/view/view_fixture.h"
#include "gui/qt_ui.h"
#include "test_support/when_shown.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

using KeptRowsOnScreen = CalcViewTest;

const QString kHead = u"Не пересчитаны и оставлены как были строки:"_s;
const QString kClosing = u"Таблица не отправлена в базу: исправьте или удалите эти строки."_s;

// Shows the message as the program shows it and gives what the box said, checking that the box and its
// button lie on the screen.
QString shown(gui::QtUi& screen, forms::MessageKind kind, const QString& text)
{
    QString said;
    QRect box, button;
    WhenShown answering([&](QWidget* w) {
        auto* shownBox = qobject_cast<QMessageBox*>(w);
        if (!shownBox) return;
        said = shownBox->text();
        box = shownBox->frameGeometry();
        if (QAbstractButton* ok = shownBox->buttons().value(0)) button = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        shownBox->accept();
    });
    screen.message({kind, text, {}, forms::Ok});
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(box)) << box.height() << " " << area.height();
    EXPECT_TRUE(area.contains(button));
    return said;
}

TEST_F(KeptRowsOnScreen, EveryRowIsNamedThatTheScreenHoldsAndTheClosingLineStays)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
    gui::QtUi screen;

    // 34 ducts kept for one reason: all named, as one run.
    std::vector<calc::KeptRow> kept;
    for (int n = 1; n <= 34; ++n) {
        kept.push_back({{n}, u"Воздуховод прямоугольный"_s, u"пересчет этого изделия (код 19999) еще не предусмотрен"_s});
    }
    const QString one = calc::KeptRowsMessage(kept, screen, forms::MessageKind::Information);
    EXPECT_EQ(one, kHead + u"\n1–34. Воздуховод прямоугольный — пересчет этого изделия (код 19999) еще не предусмотрен"_s);
    EXPECT_EQ(shown(screen, forms::MessageKind::Information, one), one);

    // The send's refusal for 12 rows of goods with long names, kept for reasons of their own: more than
    // the screen holds. The rows of the reasons left out are counted, and the closing line says that
    // nothing was sent.
    kept.clear();
    for (int n = 1; n <= 12; ++n) {
        kept.push_back({{n},
                        u"Клапан воздушный утепленный КВУ 1000х500 с электроприводом Belimo NF24A и обогревом "
                        "створок, исполнение для наружной установки, поставка с монтажной рамой"_s,
                        u"В поле «Количество, шт.» должно быть целое число, а записано «%1»."_s.arg(QString(n, u'7') + u",5"_s)});
    }
    const QString refusal = calc::KeptRowsMessage(kept, screen, forms::MessageKind::Error, kClosing);
    const QStringList lines = refusal.split(u'\n');
    ASSERT_GT(lines.size(), 3);
    ASSERT_LT(lines.size(), 15) << "the screen held all";
    const int named = static_cast<int>(lines.size()) - 3;
    EXPECT_EQ(lines.first(), kHead);
    for (int n = 1; n <= named; ++n) EXPECT_TRUE(lines[n].startsWith(u"%1. Клапан"_s.arg(n))) << lines[n].toStdString();
    EXPECT_TRUE(lines[named + 1].startsWith(u"… и еще %1 строк"_s.arg(12 - named))) << lines[named + 1].toStdString();
    EXPECT_EQ(lines.last(), kClosing);
    // The box shows it whole, inside the screen: the Ui's answer about the screen is the box's own.
    EXPECT_EQ(shown(screen, forms::MessageKind::Error, refusal), refusal);
}

}  // namespace
