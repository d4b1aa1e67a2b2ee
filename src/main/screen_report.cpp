#include "main/screen_report.h"

#include "forms/data_grid.h"
#include "forms/tree_view.h"
#include "gui/form_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSaveFile>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

namespace program {

namespace {

QString rect(const QRect& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The part of a widget that the widgets around it in its window let show, on the screen.
QRect inView(const QWidget* widget)
{
    QRect r(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    for (const QWidget* w = widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        r &= QRect(w->parentWidget()->mapToGlobal(QPoint(0, 0)), w->parentWidget()->size());
    }
    return r;
}

// The part of the page holding a widget that is in view: the page is the nearest scrolling area
// around it (a product page scrolls), or the window.
QRect pageInView(const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (const auto* area = qobject_cast<const QScrollArea*>(w)) return inView(area->viewport());
    }
    return inView(widget->window());
}

// The program's other windows on the screen, each with its buttons and the part of each in view: a
// button that its window or a page of it cuts is not all in view.
QString otherWindows(const gui::FormWindow& mainView)
{
    QString text;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window == &mainView || !window->isVisible() || window->isMinimized() || window->windowType() == Qt::Popup
            || window->windowType() == Qt::ToolTip) {
            continue;
        }
        text += QStringLiteral("window %1 %2\n").arg(rect(window->geometry()), window->windowTitle());
        for (const QAbstractButton* button : window->findChildren<const QAbstractButton*>()) {
            if (!button->isVisible() || button->size().isEmpty()) continue;
            QString caption = button->text();
            caption.remove(QLatin1Char('&'));
            text += QStringLiteral("button %1 in %2 %3 | %4\n")
                        .arg(rect(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())), rect(inView(button)),
                             window->windowTitle(), caption.isEmpty() ? button->toolTip() : caption);
        }
    }
    return text;
}

QString report(const gui::FormWindow& view)
{
    const forms::Form& form = view.form();
    QString text = QStringLiteral("look %1\n").arg(QApplication::palette().color(QPalette::Window).lightness() < 128
                                                        ? QStringLiteral("dark")
                                                        : QStringLiteral("light"));
    text += QStringLiteral("main %1\n").arg(rect(view.geometry()));
    if (auto* tree = dynamic_cast<forms::TreeView*>(form.find(QStringLiteral("TreeView1")))) {
        if (QWidget* widget = view.widgetFor(tree->name()); widget && widget->isVisible()) {
            text += QStringLiteral("tree %1%2\n").arg(rect(inView(widget)), widget->hasFocus() ? QStringLiteral(" focus") : QString());
        }
        const std::vector<forms::TreeNode*> nodes = tree->nodes();
        const auto at = std::find(nodes.begin(), nodes.end(), tree->selected());
        if (at != nodes.end()) {
            text += QStringLiteral("node %1 %2 %3 %4\n")
                        .arg(at - nodes.begin())
                        .arg(nodes.size())
                        .arg((*at)->isGroup() ? QStringLiteral("group") : QStringLiteral("leaf"), (*at)->path());
        }
    }
    if (auto* pages = dynamic_cast<forms::PageControl*>(form.find(QStringLiteral("PageControl1"))); pages && pages->activePage()) {
        text += QStringLiteral("page %1 %2\n").arg(pages->activePage()->name(), pages->activePage()->caption());
    }
    for (const auto& c : form.controls()) {
        const QWidget* widget = view.widgetFor(c->name());
        if (!widget || !widget->isVisible() || widget->size().isEmpty()) continue;
        if (c->kind() == forms::Kind::Image) {
            text += QStringLiteral("picture %1 %2 in %3\n")
                        .arg(c->name(), rect(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size())), rect(pageInView(widget)));
        } else if (const auto* grid = dynamic_cast<const forms::DataGrid*>(c.get())) {
            text += QStringLiteral("grid %1 %2\n").arg(c->name()).arg(grid->currentRow());
        }
    }
    return text + otherWindows(view);
}

}  // namespace

void keepScreenReport(const QString& path, gui::FormWindow& mainView)
{
    // Looked at a few times a second: a test waits for the page it opened to show in the file.
    auto* timer = new QTimer(&mainView);
    timer->setInterval(100);
    QObject::connect(timer, &QTimer::timeout, &mainView, [path, &mainView, last = QString()]() mutable {
        if (!mainView.isVisible()) return;
        const QString now = report(mainView);
        if (now == last) return;
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(now.toUtf8());
        if (file.commit()) last = now;
    });
    timer->start();
}

}  // namespace program
