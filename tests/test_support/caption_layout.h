#pragma once

// What a user sees of the captions on a window: each caption's text fits its rectangle at the font in
// use, and no other control lies over it. Measured on the real widgets with their own font metrics.
#include "gui/form_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace caption_layout {

// The text a caption shows, where it is drawn in its parent's coordinates, and the room it has.
struct Caption {
    QString text;
    QRect textRect;
    bool fits = true;
    QSize need;  // what the text takes
    QSize room;  // what its rectangle gives
};

inline QString shownText(QString text)
{
    // A single "&" marks the mnemonic and is not drawn.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

// The size of a text of one or more lines, without breaking them.
inline QSize textSize(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Spaces at the end of a line are not drawn.
    for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(QString(line).remove(QRegularExpression(QStringLiteral("\\s+$")))));
    return QSize(widest, fm.height() * static_cast<int>(lines.size()));
}

inline std::optional<Caption> labelCaption(QLabel* label)
{
    if (label->text().isEmpty() || !label->pixmap().isNull()) return std::nullopt;
    const QString text = label->buddy() ? shownText(label->text()) : label->text();
    const QFontMetrics fm = label->fontMetrics();
    const QRect room = label->contentsRect();
    QSize size;
    if (label->wordWrap()) {
        size = fm.boundingRect(room, Qt::TextWordWrap | label->alignment(), text).size();
    } else {
        size = textSize(fm, text);
    }
    const bool fits = size.width() <= room.width() && size.height() <= room.height();
    const QRect drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size.boundedTo(room.size()), room);
    return Caption{text, drawn.translated(label->pos()), fits, size, room.size()};
}

inline std::optional<Caption> checkCaption(QAbstractButton* box)
{
    if (box->text().isEmpty()) return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const bool radio = qobject_cast<QRadioButton*>(box) != nullptr;
    const QRect room = box->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                                    &option, box);
    const QFontMetrics fm = box->fontMetrics();
    const QString text = shownText(box->text());
    const QSize size = textSize(fm, text);
    const bool fits = size.width() <= room.width() && size.height() <= box->height();
    const QRect drawn = QStyle::alignedRect(box->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                            size.boundedTo(room.size()), room);
    return Caption{text, drawn.translated(box->pos()), fits, size, QSize(room.width(), box->height())};
}

inline std::optional<Caption> buttonCaption(QPushButton* button)
{
    if (button->text().isEmpty()) return std::nullopt;
    const QFontMetrics fm = button->fontMetrics();
    const QString text = shownText(button->text());
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    const QSize size = textSize(fm, text);
    const QRect room = button->rect().adjusted(margin / 2, 0, -margin / 2, 0);
    const bool fits = size.width() <= room.width() && size.height() <= room.height();
    const QRect drawn = QStyle::alignedRect(button->layoutDirection(), Qt::AlignCenter, size.boundedTo(room.size()), room);
    return Caption{text, drawn.translated(button->pos()), fits, size, room.size()};
}

inline QRect groupTitleRect(QGroupBox* group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
}

inline std::optional<Caption> groupCaption(QGroupBox* group)
{
    if (group->title().isEmpty()) return std::nullopt;
    const QString text = shownText(group->title());
    const QRect title = groupTitleRect(group);
    // A title of several lines needs the height of them all.
    const QSize size = textSize(group->fontMetrics(), text);
    const QRect room = group->rect().adjusted(8, 0, -8, 0);
    const bool fits = title.left() + size.width() <= room.right() + 1 && size.height() <= title.height();
    return Caption{text, title.translated(group->pos()), fits, size, QSize(room.width(), title.height())};
}

inline std::optional<Caption> captionOf(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) return labelCaption(label);
    if (auto* box = qobject_cast<QCheckBox*>(widget)) return checkCaption(box);
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) return checkCaption(radio);
    if (auto* button = qobject_cast<QPushButton*>(widget)) return buttonCaption(button);
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return groupCaption(group);
    return std::nullopt;
}

// A panel without a caption is a plain widget that draws nothing: what lies over a caption are its
// controls, not the panel.
inline bool drawsNothing(QWidget* widget)
{
    return widget->metaObject() == &QWidget::staticMetaObject && !widget->autoFillBackground();
}

// The rectangles (in `parent`'s coordinates) that the visible sibling drawn at `widget` paints.
inline void paintedRects(QWidget* widget, QWidget* parent, std::vector<std::pair<QWidget*, QRect>>& out)
{
    if (!widget->isVisible() || widget->geometry().isEmpty()) return;
    if (drawsNothing(widget)) {
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) paintedRects(child, parent, out);
        return;
    }
    out.emplace_back(widget, QRect(widget->mapTo(parent, QPoint(0, 0)), widget->size()));
}

inline QString nameOf(const gui::FormWindow& view, QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        for (const auto& c : view.form().controls()) {
            if (view.widgetFor(c->name()) == w) return c->name();
        }
        // The caption label of an edit or a list is named after its input.
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) {
            for (const auto& c : view.form().controls()) {
                if (view.widgetFor(c->name()) == label->buddy()) return c->name() + QStringLiteral("'s caption");
            }
        }
    }
    return widget->metaObject()->className();
}

// Every fault of the captions among the visible children of `container`: a caption whose text does
// not fit, a control that lies over a caption's text, and a control of a group box over its title.
inline void checkContainer(const gui::FormWindow& view, QWidget* container, const QString& where, std::set<std::string>& faults)
{
    if (!container->isVisible()) return;
    std::vector<QWidget*> children;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->geometry().isEmpty()) children.push_back(child);
    }
    const auto report = [&](const QString& text) { faults.insert((where + QStringLiteral(": ") + text).toStdString()); };
    // An input's own caption that another label on its panel repeats: the input is captioned twice.
    const auto captionText = [](QWidget* w) {
        auto* label = qobject_cast<QLabel*>(w);
        return label && label->pixmap().isNull() ? label->text().trimmed() : QString();
    };
    for (QWidget* child : children) {
        auto* label = qobject_cast<QLabel*>(child);
        if (!label || !label->buddy() || captionText(label).isEmpty()) continue;
        for (QWidget* other : children) {
            if (other != label && captionText(other) == captionText(label)) {
                report(QStringLiteral("\"%1\" shows twice (%2, %3)").arg(captionText(label), nameOf(view, label), nameOf(view, other)));
            }
        }
    }
    for (QWidget* owner : children) {
        const std::optional<Caption> caption = captionOf(owner);
        if (!caption) continue;
        if (!caption->fits) {
            report(QStringLiteral("\"%1\" (%2) does not fit: it takes %3 x %4, its room is %5 x %6")
                       .arg(caption->text, nameOf(view, owner))
                       .arg(caption->need.width())
                       .arg(caption->need.height())
                       .arg(caption->room.width())
                       .arg(caption->room.height()));
        }
        if (!container->rect().contains(caption->textRect)) {
            report(QStringLiteral("\"%1\" (%2) is cut by its panel").arg(caption->text, nameOf(view, owner)));
        }
        // A page scrolls to an input or a button that lies outside its band as the focus reaches it,
        // but a note that runs past the band's right edge is read cut.
        auto* note = qobject_cast<QLabel*>(owner);
        for (QWidget* w = container; note && !note->buddy() && w; w = w->parentWidget()) {
            auto* area = qobject_cast<QScrollArea*>(w);
            if (!area || area == view.centralWidget()) continue;
            const QRect shown(container->mapTo(area->viewport(), caption->textRect.topLeft()), caption->textRect.size());
            if (shown.right() >= area->viewport()->width()) {
                report(QStringLiteral("\"%1\" (%2) runs past the right edge of the page").arg(caption->text, nameOf(view, owner)));
            }
            break;
        }
        // What the controls of `widget` paint over the text, in `relativeTo`'s coordinates.
        const auto coveredBy = [&](QWidget* widget, QWidget* relativeTo, const QRect& text) {
            std::vector<std::pair<QWidget*, QRect>> painted;
            paintedRects(widget, relativeTo, painted);
            for (const auto& [w, r] : painted) {
                if (r.intersects(text)) report(QStringLiteral("%1 covers \"%2\" (%3)").arg(nameOf(view, w), caption->text, nameOf(view, owner)));
            }
        };
        for (QWidget* other : children) {
            if (other == owner) continue;
            // A caption on a page that stands inside a group box's frame is drawn over its empty
            // interior: only the group's controls can lie over it, not the group itself.
            auto* group = qobject_cast<QGroupBox*>(other);
            if (group && group->contentsRect().translated(group->pos()).contains(caption->textRect)) {
                for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) coveredBy(child, container, caption->textRect);
            } else {
                coveredBy(other, container, caption->textRect);
            }
        }
        if (auto* group = qobject_cast<QGroupBox*>(owner)) {
            for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) coveredBy(child, group, groupTitleRect(group));
        }
    }
}

// The panels and pages of the window that are on the screen now, and the window's own area.
inline std::vector<QWidget*> containers(const gui::FormWindow& view)
{
    std::vector<QWidget*> result;
    if (auto* scroll = qobject_cast<QScrollArea*>(view.centralWidget())) result.push_back(scroll->widget());
    for (const auto& c : view.form().controls()) {
        if (c->kind() != forms::Kind::Panel && c->kind() != forms::Kind::TabSheet) continue;
        if (QWidget* w = view.widgetFor(c->name())) result.push_back(w);
    }
    return result;
}

inline void checkWindow(const gui::FormWindow& view, const QString& where, std::set<std::string>& faults)
{
    for (QWidget* container : containers(view)) checkContainer(view, container, where, faults);
}

// Whether a user works the widget: an input, a list, a check box or a button.
inline bool isInput(QWidget* widget)
{
    return qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
           qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractItemView*>(widget);
}

inline bool isPicture(QWidget*, const forms::Control& c)
{
    return c.kind() == forms::Kind::Image;
}

// A widget that lies, whole or in part, outside what a page's scrolling area shows before it is
// scrolled (hidden or not: a hidden one is measured where it will show).
inline void checkWhole(const gui::FormWindow& view, QWidget* widget, const QString& what, std::set<std::string>& faults)
{
    for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(w);
        if (!area || area == view.centralWidget() || !area->widget()) continue;
        const QRect at(widget->mapTo(area->widget(), QPoint(0, 0)), widget->size());
        const QRect shown(QPoint(0, 0), area->viewport()->size());
        if (!shown.contains(at)) {
            faults.insert(QStringLiteral("%1 at %2,%3 %4x%5 lies outside the %6x%7 the page shows")
                              .arg(what)
                              .arg(at.x())
                              .arg(at.y())
                              .arg(at.width())
                              .arg(at.height())
                              .arg(shown.width())
                              .arg(shown.height())
                              .toStdString());
        }
    }
}

// A widget of a long page that is read by scrolling down, which the page does not show whole when
// scrolled to it: it runs past the page's right edge (a page that scrolls sideways is not noticed), or
// lies, whole or in part, outside what scrolling reaches or outside its own panel.
inline void checkScrolledTo(const gui::FormWindow& view, QWidget* widget, const QString& what, std::set<std::string>& faults)
{
    for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(w);
        if (!area || area == view.centralWidget() || !area->widget()) continue;
        const QRect at(widget->mapTo(area->widget(), QPoint(0, 0)), widget->size());
        QString fault;
        if (at.left() < 0 || at.right() >= area->viewport()->width()) fault = QStringLiteral("runs past the page's edge");
        else if (!area->widget()->rect().contains(at)) fault = QStringLiteral("lies beyond what scrolling shows");
        for (QWidget* panel = widget->parentWidget(); fault.isEmpty() && panel && panel != area->widget(); panel = panel->parentWidget()) {
            if (!panel->rect().contains(QRect(widget->mapTo(panel, QPoint(0, 0)), widget->size()))) fault = QStringLiteral("is cut by its panel");
        }
        if (!fault.isEmpty()) {
            faults.insert(QStringLiteral("%1 at %2,%3 %4x%5 %6 (%7 wide)")
                              .arg(what)
                              .arg(at.x())
                              .arg(at.y())
                              .arg(at.width())
                              .arg(at.height())
                              .arg(fault)
                              .arg(area->viewport()->width())
                              .toStdString());
        }
        return;
    }
}

// The room a list gives the text it shows: a drop-down list draws its chosen item clipped to its edit
// field (a pixel in from either side), an editable one shows it in its line edit.
inline int listTextRoom(QComboBox* list)
{
    if (QLineEdit* line = list->lineEdit()) {
        const QMargins m = line->textMargins();
        return line->contentsRect().width() - m.left() - m.right() - 4;  // the line edit's own side margins
    }
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    option.currentText = list->currentText();
    option.subControls = QStyle::SC_All;
    return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width() - 2;
}

// Every list on the screen that cuts an item at its edge once that item is chosen, or the text it
// shows in place of one, or whose text another control lies over. Each item is chosen in turn on the
// list itself (its model and the page do not change), and the list is put back as it was.
inline void checkListTexts(const gui::FormWindow& view, const QString& where, std::set<std::string>& faults)
{
    for (const auto& c : view.form().controls()) {
        auto* list = qobject_cast<QComboBox*>(view.widgetFor(c->name()));
        if (!list || !list->isVisible() || list->geometry().isEmpty()) continue;
        const int chosen = list->currentIndex();
        const QString typed = list->lineEdit() ? list->lineEdit()->text() : QString();
        QString widest;  // the widest of the texts it cuts
        int cut = 0, need = 0, room = 0;
        const auto measure = [&](const QString& text) {
            const int takes = list->fontMetrics().horizontalAdvance(text);
            const int gives = listTextRoom(list);
            if (takes <= gives) return;
            ++cut;
            if (takes > need) std::tie(widest, need, room) = std::tuple(text, takes, gives);
        };
        measure(chosen < 0 && !list->lineEdit() ? list->placeholderText() : list->currentText());
        for (int i = 0; i < list->count(); ++i) {
            list->setCurrentIndex(i);
            measure(list->currentText());
        }
        list->setCurrentIndex(chosen);
        if (list->lineEdit()) list->lineEdit()->setText(typed);
        if (cut > 0) {
            faults.insert(QStringLiteral("%1: %2 shows \"%3\" cut: it takes %4, the list gives it %5%6")
                              .arg(where, c->name(), widest)
                              .arg(need)
                              .arg(room)
                              .arg(cut > 1 ? QStringLiteral(" (%1 texts cut)").arg(cut) : QString())
                              .toStdString());
        }
        // A list widened past its neighbour shows its text under it, or hides the neighbour.
        std::vector<std::pair<QWidget*, QRect>> painted;
        for (QWidget* other : list->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != list) paintedRects(other, list->parentWidget(), painted);
        }
        for (const auto& [other, rect] : painted) {
            if (rect.intersects(list->geometry())) {
                faults.insert(QStringLiteral("%1: %2 and %3 lie over each other").arg(where, c->name(), nameOf(view, other)).toStdString());
            }
        }
    }
}

// Every input, list, check box and button (or every picture) on the screen that lies, whole or in
// part, outside what a page's scrolling area shows before it is scrolled.
inline void checkInSight(const gui::FormWindow& view, const QString& where, std::set<std::string>& faults,
                         bool (*which)(QWidget*, const forms::Control&) = [](QWidget* w, const forms::Control&) { return isInput(w); })
{
    for (const auto& c : view.form().controls()) {
        QWidget* widget = view.widgetFor(c->name());
        if (!widget || !widget->isVisible() || widget->geometry().isEmpty() || !which(widget, *c)) continue;
        checkWhole(view, widget, where + QStringLiteral(": ") + c->name(), faults);
    }
}

// Every input, list, check box, radio button and button on the screen that a click at its centre does
// not reach: a picture, a panel or another control lies over it, its panel cuts it off, or the window
// shows it only when scrolled. A product's or a settings' page brings a control into view as the
// keyboard reaches it: for a control beyond a page's edge the click is tried on the page itself.
inline void checkReachable(const gui::FormWindow& view, const QString& where, std::set<std::string>& faults)
{
    for (const auto& c : view.form().controls()) {
        QWidget* widget = view.widgetFor(c->name());
        if (!widget || !widget->isVisible() || widget->geometry().isEmpty() || !isInput(widget)) continue;
        const QPoint centre = widget->rect().center();
        const QWidget* from = &view;
        for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
            auto* area = qobject_cast<QScrollArea*>(w);
            if (!area || area == view.centralWidget() || !area->widget()) continue;
            if (!area->viewport()->rect().contains(widget->mapTo(area->viewport(), centre))) {
                from = area->widget();
                break;
            }
        }
        const QPoint at = widget->mapTo(from, centre);
        QWidget* hit = from->childAt(at);
        if (hit == widget || (hit && widget->isAncestorOf(hit))) continue;
        QString what;
        if (!from->rect().contains(at)) what = QStringLiteral("it lies beyond the window's edge");
        else if (!hit || hit->isAncestorOf(widget)) what = QStringLiteral("its panel cuts it off");
        else what = nameOf(view, hit) + QStringLiteral(" lies over it");
        faults.insert(QStringLiteral("%1: a click at the centre of %2 misses it: %3").arg(where, c->name(), what).toStdString());
    }
}

// The faults one to a line, for the failure message.
inline std::string listed(const std::set<std::string>& faults)
{
    std::string text;
    for (const std::string& f : faults) text += f + '\n';
    return text;
}

}  // namespace caption_layout
