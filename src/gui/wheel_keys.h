#pragma once

#include <QObject>

class QScrollArea;

namespace gui {

// Turns every turn of the mouse wheel, in every window of the program, into one press of the up
// arrow key (turned away from the user) or the down arrow key, sent to the widget with the
// keyboard focus: one wheel step moves one line of a grid or a tree, whatever the amount turned.
// Only over a page marked by scrollsByWheel whose content does not fit does the wheel scroll that
// page instead, so that all of it can be reached. Install it on the application.
class WheelToArrowKeys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Marks a scroll area that the wheel scrolls when its content does not fit.
void scrollsByWheel(QScrollArea* area);

}  // namespace gui
