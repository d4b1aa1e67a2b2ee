/*
 * Consumes wheel events: the filter first looks for a marked scroll area around the pointer and
 * moves its bar. Failing that, it sends an arrow key press and release to the focused widget. The
 * mark is a dynamic property, set by scrollsByWheel and read by the lookup.
 */
#include "gui/wheel_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

namespace gui {

namespace {

const char* const kScrollsByWheel = "stavloScrollsByWheel";

// The marked scroll area under the pointer that has more to show up or down, or nullptr.
QScrollArea* overfullPageAt(QObject* watched, const QPoint& globalPos)
{
    // An application-wide filter also sees QWindow objects, which are no widgets.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) widget = QApplication::widgetAt(globalPos);
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(w);
        // The maximum is 0 when the content fits; the search then goes on outwards.
        if (area && area->property(kScrollsByWheel).toBool() && area->verticalScrollBar()->maximum() > 0) return area;
        if (w->isWindow()) break;
    }
    return nullptr;
}

}  // namespace

void scrollsByWheel(QScrollArea* area)
{
    area->setProperty(kScrollsByWheel, true);
}

bool WheelToArrowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel) return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const int amount = wheel->angleDelta().y() != 0 ? wheel->angleDelta().y() : wheel->angleDelta().x();
    if (QScrollArea* page = overfullPageAt(watched, wheel->globalPosition().toPoint())) {
        QScrollBar* bar = page->verticalScrollBar();
        // With 3 lines and a single step of 20 the bar moves 60, whatever the angle; setValue
        // clamps it at the ends.
        const int step = QApplication::wheelScrollLines() * bar->singleStep();
        bar->setValue(bar->value() + (amount > 0 ? -step : step));
        return true;
    }
    QObject* target = QApplication::focusWidget();
    if (!target) target = watched;
    const int key = amount > 0 ? Qt::Key_Up : Qt::Key_Down;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
    return true;  // the wheel itself scrolls nothing
}

}  // namespace gui
