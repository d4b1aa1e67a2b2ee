#include "gui/form_window.h"
#include <QUrl>
#include <QMimeData>
#include <QDropEvent>
#include <QDragEnterEvent>

#include "gui/align_layout.h"
#include "gui/bindings.h"
#include "gui/data_grid_view.h"
#include "gui/grid_view.h"
#include "gui/keyboard_hold.h"
#include "gui/placed_layout.h"
#include "gui/screen_fit.h"
#include "forms/keyboard.h"
#include "forms/status_bar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace gui {

namespace {

// Controls that take the room left over when laid out without positions.
bool expands(forms::Kind kind)
{
    using forms::Kind;
    return kind == Kind::StringGrid || kind == Kind::PageControl || kind == Kind::Memo || kind == Kind::ListBox
           || kind == Kind::TreeView || kind == Kind::DataGrid;
}

bool hasMenuItems(const forms::Control& control)
{
    return std::any_of(control.children().begin(), control.children().end(),
                       [](const forms::Control* c) { return c->kind() == forms::Kind::MenuItem; });
}

// Every scroll area around the widget brings it into view, the innermost first. After the events
// already queued, so that a page just opened has its layout.
void scrollIntoView(QWidget* widget)
{
    QTimer::singleShot(0, widget, [widget] {
        if (!widget->hasFocus()) return;
        for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(w)) area->ensureWidgetVisible(widget);
        }
    });
}

// The width of a title bar that shows the title whole: the title in bold, as a window manager writes
// it, beside an icon and three boxes, each about as wide as the bar is high (a window manager may draw
// every box whatever the window asks for; openbox does), with a character's room on either side.
int titleBarWidth(const QWidget& window)
{
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int box = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return metrics.horizontalAdvance(window.windowTitle()) + 4 * box + 2 * metrics.averageCharWidth();
}

}  // namespace

void showHeldChanges()
{
    detail::showHeld();
}

FormWindow::FormWindow(forms::Form& form, forms::Ui& ui, QWidget* parent) : QMainWindow(parent), m_form(form), m_ui(ui)
{
    setWindowTitle(form.caption());
    m_formSubscription = form.subscribe([this] { formChanged(); });
    build();
    // The model moves the focus (Enter, Tab and the programs' own moves); the view follows, and
    // an edit entered this way gets its text selected, as entering it by the keyboard does.
    const int focusSubscription = form.subscribeFocus([this](forms::Control& c) {
        // Where a command moves the focus to a control it has just shown, its widget is shown first.
        detail::whenShown(this, 0, [this, name = c.name()] {
            QWidget* widget = widgetFor(name);
            if (widget && widget->isVisibleTo(this) && widget->isEnabled()) widget->setFocus(Qt::TabFocusReason);
        });
    });
    m_unsubscribe.push_back([&form, focusSubscription] { form.unsubscribeFocus(focusSubscription); });
    const int backSubscription = form.subscribeBroughtBack([this] { bringBack(); });
    m_unsubscribe.push_back([&form, backSubscription] { form.unsubscribeBroughtBack(backSubscription); });
    // The window sees the keys typed into it before its controls do, wherever the keyboard is.
    if (form.onKeyPreview) qApp->installEventFilter(this);
    // And the model learns where the user puts the focus; the page scrolls to it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now)) scrollIntoView(now);
        for (QWidget* w = now; w && w != this; w = w->parentWidget()) {
            if (forms::Control* c = m_controlOf.value(w)) {
                m_form.noteFocus(c);
                return;
            }
        }
    });
    setEnabled(form.enabled());
    const forms::Geometry g = form.geometry();
    if (g.width > 0 && g.height > 0) resize(g.width, g.height);
}

FormWindow::~FormWindow()
{
    m_form.unsubscribe(m_formSubscription);
    for (const auto& unsubscribe : m_unsubscribe) unsubscribe();
    // Cut the ties to the model before the widgets go, so nothing they signal on the way out
    // reaches it.
    m_timerBindings.clear();
    m_bindings.clear();
    delete takeCentralWidget();
}

QWidget* FormWindow::widgetFor(const QString& controlName) const
{
    return m_widgets.value(controlName);
}

QAction* FormWindow::actionFor(const QString& menuItemName) const
{
    return m_actions.value(menuItemName);
}

QMenu* FormWindow::popupMenu(const QString& menuName) const
{
    return m_popups.value(menuName);
}

QTimer* FormWindow::timerFor(const QString& timerName) const
{
    return m_timers.value(timerName);
}

void FormWindow::growWithWindow(const QString& controlName, int percent)
{
    QWidget* widget = widgetFor(controlName);
    if (!widget || !widget->parentWidget()) return;
    if (auto* layout = dynamic_cast<AlignLayout*>(widget->parentWidget()->layout())) layout->growWithWindow(widget, percent);
}

void FormWindow::showPopup(const QString& menuName, const QPoint& globalPos)
{
    if (QMenu* menu = m_popups.value(menuName)) menu->popup(globalPos);
}

void FormWindow::formChanged()
{
    setWindowTitle(m_form.caption());
    setEnabled(m_form.enabled());
    if (m_followsModel && isVisible() != m_form.visible()) {
        // A window appears with its controls and grids as they stand, which it takes its size from.
        if (m_form.visible()) {
            detail::showHeld();
            refreshGrids();
        }
        setVisible(m_form.visible());
    }
}

void FormWindow::bringBack()
{
    // A window left minimised by its title bar's box, or behind others, while the program has no word
    // of it: the user who asks for it again finds it in front, ready for the keyboard.
    if (!m_followsModel || !isVisible()) return;
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    // The menu it was picked in closes after this, and may take the keyboard back from it.
    if (!m_keyboardHold) m_keyboardHold = new KeyboardHold(*this);
    m_keyboardHold->start(QApplication::activeWindow() != this ? QApplication::activeWindow() : nullptr);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !m_form.onKeyPreview || !m_form.enabled()) {
        return QMainWindow::eventFilter(watched, event);
    }
    // A key goes to the window's focused control first and then, unless taken, to the controls around
    // it: it is previewed once, where it first arrives.
    if (watched != (focusWidget() ? focusWidget() : this)) return QMainWindow::eventFilter(watched, event);
    const auto typed = detail::filteredChar(static_cast<QKeyEvent*>(event));
    if (!typed) return false;
    bool taken = false;
    forms::runCommand(m_ui, [&] { taken = m_form.onKeyPreview(*typed); });
    return taken;
}

void FormWindow::refreshGrids()
{
    for (QWidget* widget : std::as_const(m_widgets)) {
        if (auto* grid = qobject_cast<DataGridView*>(widget)) grid->gridModel()->refresh();
    }
}

QSize FormWindow::sizeHint() const
{
    const QSize hint = QMainWindow::sizeHint();
    // The scroll area around the controls asks for a few dozen characters' width at most; the window
    // asks for what the controls need across (the screen bounds a window's first size), with room
    // for the scroll bar where they are taller than the area.
    int controls = hint.width();
    if (const auto* scroll = qobject_cast<const QScrollArea*>(centralWidget())) {
        const QSize area = scroll->sizeHint();
        const QSize root = m_root->sizeHint();
        const int bar = root.height() > area.height() - 2 * scroll->frameWidth()
                            ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll)
                            : 0;
        controls = hint.width() - area.width() + 2 * scroll->frameWidth() + root.width() + bar;
    }
    return {std::max({hint.width(), controls, titleBarWidth(*this)}), hint.height()};
}

void FormWindow::setVisible(bool visible)
{
    if (visible && isWindow() && !isVisible()) {
        // A window without a size of its own takes its controls' now, as showing it would, so that it
        // is placed and fitted at the size it appears at.
        if (!testAttribute(Qt::WA_Resized)) {
            adjustSize();
            setAttribute(Qt::WA_Resized, false);
        }
        if (m_placement) m_placement();
        fitOnScreen(*this);
    }
    QMainWindow::setVisible(visible);
}

void FormWindow::followModel()
{
    m_followsModel = true;
    formChanged();
}

void FormWindow::execModal()
{
    // Modality takes effect when a window is shown, so the window is made modal before it appears
    // and is shown once. A window already on the screen is left there as it is, modal from its next
    // showing: hidden and at once shown again while a window manager is still mapping it, it can stay
    // off the screen for good, with the program waiting for it.
    setWindowModality(Qt::ApplicationModal);
    const detail::WaitingForUser waiting;
    m_followsModel = true;
    if (!m_form.visible()) m_form.setVisible(true);
    formChanged();
    show();
    // Some window managers map a dialog without handing it the keyboard: ask for it, so that the
    // user can type at once.
    raise();
    activateWindow();
    QEventLoop loop;
    const int id = m_form.subscribe([&] {
        if (!m_form.visible()) loop.quit();
    });
    if (m_form.visible()) loop.exec();
    m_form.unsubscribe(id);
    hide();
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    if (!m_followsModel) return QMainWindow::closeEvent(event);
    // The model decides: it may hide its window, or keep it (a question answered Cancel).
    event->ignore();
    forms::runCommand(m_ui, [this] { m_form.closeBox(); });
}

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape that no control took presses the window's cancel button, or closes a dialog that has none.
    const auto key = detail::modelKey(event);
    bool pressed = false;
    if (key && key->kind == forms::Key::Escape) forms::runCommand(m_ui, [&] { pressed = forms::pressCancel(m_form); });
    if (pressed) event->accept();
    else QMainWindow::keyPressEvent(event);
}

void FormWindow::setFilesDropped(std::function<void(const QStringList& paths)> handler)
{
    m_filesDropped = std::move(handler);
    setAcceptDrops(bool(m_filesDropped));
}

void FormWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_filesDropped && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void FormWindow::dropEvent(QDropEvent* event)
{
    if (!m_filesDropped) return;
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) paths << url.toLocalFile();
    }
    event->acceptProposedAction();
    if (!paths.isEmpty()) forms::runCommand(m_ui, [this, paths] { m_filesDropped(paths); });
}

void FormWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous()) return;  // restored from the task bar: it never stopped
    m_shown = true;
    updateTimers();
}

void FormWindow::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    if (event->spontaneous()) return;  // minimised windows keep their timers running
    m_shown = false;
    updateTimers();
}

void FormWindow::updateTimers()
{
    for (detail::Binding* b : m_timerBindings) b->sync();
}

QWidget* FormWindow::containerFor(forms::Control* parent) const
{
    while (parent && !m_containers.contains(parent)) parent = parent->parent();
    return parent ? m_containers.value(parent) : m_root;
}

void FormWindow::addContainer(forms::Control* control, QWidget* widget)
{
    if (control) m_containers.insert(control, widget);
    m_itemsOf.insert(widget, m_items.size());
    m_items.push_back({widget, {}});
}

void FormWindow::addWidget(forms::Control& control, QWidget* container, QWidget* widget,
                           detail::WidgetBinding* binding)
{
    if (binding) m_bindings.emplace_back(binding);
    m_widgets.insert(control.name(), widget);
    m_controlOf.insert(widget, &control);
    m_items[m_itemsOf.value(container)].second.push_back({&control, widget, binding});
}

void FormWindow::build()
{
    using forms::Kind;
    m_root = new QWidget;
    addContainer(nullptr, m_root);
    bool menuBarBuilt = false;

    for (const auto& owned : m_form.controls()) {
        forms::Control& c = *owned;
        switch (c.kind()) {
        case Kind::Menu: {
            auto& menu = static_cast<forms::Menu&>(c);
            if (menu.popup()) {
                auto* popup = new QMenu(this);
                addMenuItems(popup, menu);
                m_popups.insert(menu.name(), popup);
            } else if (!menuBarBuilt) {
                addMenuItems(menuBar(), menu);
                menuBarBuilt = true;
            }
            break;
        }
        case Kind::MenuItem: break;  // built with their menu
        case Kind::StatusBar: {
            auto& bar = static_cast<forms::StatusBar&>(c);
            std::vector<QLabel*> panels;
            for (int i = 0; i < bar.panelCount(); ++i) {
                auto* label = new QLabel(statusBar());
                label->setFixedWidth(bar.panelWidth(i));
                statusBar()->addWidget(label);
                panels.push_back(label);
            }
            auto update = [&bar, panels] {
                for (int i = 0; i < static_cast<int>(panels.size()); ++i) {
                    if (panels[i]->text() == bar.panelText(i)) continue;
                    panels[i]->setText(bar.panelText(i));
                    // A panel is at least as wide as its text at the font in use.
                    const int textWidth = panels[i]->fontMetrics().horizontalAdvance(bar.panelText(i))
                                          + 2 * panels[i]->margin() + 12;
                    panels[i]->setFixedWidth(std::max(bar.panelWidth(i), textWidth));
                }
            };
            update();
            const int id = bar.subscribe(update);
            m_unsubscribe.push_back([&bar, id] { bar.unsubscribe(id); });
            break;
        }
        case Kind::Timer: {
            auto* timer = new QTimer(this);
            auto* binding = new detail::TimerBinding(static_cast<forms::Timer&>(c), timer, [this] { return m_shown; }, m_ui);
            m_bindings.emplace_back(binding);
            m_timerBindings.push_back(binding);
            m_timers.insert(c.name(), timer);
            break;
        }
        case Kind::TabSheet:
            if (auto* pages = m_pageControls.value(c.parent())) {
                QWidget* page = pages->addPage(static_cast<forms::TabSheet&>(c));
                addContainer(&c, page);
                m_widgets.insert(c.name(), page);
                break;
            }
            [[fallthrough]];  // a tab sheet outside a page control is just a panel
        case Kind::Panel: {
            QWidget* container = containerFor(c.parent());
            auto* binding = detail::bindContainer(static_cast<forms::Captioned&>(c), container, m_ui);
            addWidget(c, container, binding->widget(), binding);
            addContainer(&c, binding->widget());
            break;
        }
        case Kind::PageControl: {
            QWidget* container = containerFor(c.parent());
            auto* binding =
                new detail::PageControlBinding(static_cast<forms::PageControl&>(c), new QTabWidget(container), m_ui);
            m_pageControls.insert(&c, binding);
            addWidget(c, container, binding->widget(), binding);
            break;
        }
        case Kind::StringGrid: {
            QWidget* container = containerFor(c.parent());
            auto* view = new GridView(static_cast<forms::StringGrid&>(c), m_ui, container);
            connect(view, &GridView::cellRightClicked, this, [this, name = c.name()](int col, int row, QPoint pos) {
                if (onGridRightClick) forms::runCommand(m_ui, [&] { onGridRightClick(name, col, row, pos); });
            });
            addWidget(c, container, view, nullptr);
            break;
        }
        case Kind::DataGrid: {
            QWidget* container = containerFor(c.parent());
            addWidget(c, container, new DataGridView(static_cast<forms::DataGrid&>(c), m_ui, container), nullptr);
            break;
        }
        default: {
            QWidget* container = containerFor(c.parent());
            if (auto* binding = detail::bindControl(c, container, m_ui)) {
                addWidget(c, container, binding->widget(), binding);
            }
            break;
        }
        }
    }

    for (const auto& [container, items] : m_items) layOut(container, items);

    auto* scroll = new QScrollArea;
    // Only a frame around the controls: it must not take the keyboard when the window opens.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_root);
    setCentralWidget(scroll);
}

void FormWindow::addMenuItems(QWidget* menu, forms::Control& parent)
{
    for (forms::Control* child : parent.children()) {
        if (child->kind() != forms::Kind::MenuItem) continue;
        auto& item = static_cast<forms::MenuItem&>(*child);
        QMenu* subMenu = hasMenuItems(item) ? new QMenu(menu) : nullptr;
        QAction* action = subMenu ? subMenu->menuAction() : new QAction(menu);
        menu->addAction(action);
        m_bindings.emplace_back(new detail::MenuItemBinding(item, action, subMenu, m_ui));
        m_actions.insert(item.name(), action);
        if (subMenu) addMenuItems(subMenu, item);
    }
}

// Controls with a declared position sit there (a picture where its panel has room for it, see
// PlacedLayout); the others are laid out in declaration order,
// captions beside their inputs, in a layout of their own when no sibling has a position, and
// stacked below the positioned ones otherwise.
void FormWindow::layOut(QWidget* container, const std::vector<Item>& items)
{
    const auto placed = [](const Item& item) { return item.control->geometry().isSet(); };
    const auto labelOf = [](const Item& item) { return item.binding ? item.binding->label() : nullptr; };
    const auto aligned = [](const Item& item) { return item.control->align() != forms::Align::None; };

    if (std::any_of(items.begin(), items.end(), aligned)) {
        auto* layout = new AlignLayout(container);
        for (const Item& item : items) {
            const forms::Align align = item.control->align();
            if (align == forms::Align::None && placed(item)) {
                if (item.binding) item.binding->setPlaced(true);
                else detail::placeWidget(item.widget, nullptr, item.control->geometry());
                continue;
            }
            const forms::Geometry& g = item.control->geometry();
            const bool across = align == forms::Align::Left || align == forms::Align::Right;
            layout->addAligned(item.widget, align == forms::Align::None ? forms::Align::Top : align,
                               across ? g.width : g.height);
        }
        return;
    }

    if (std::none_of(items.begin(), items.end(), placed)) {
        auto* grid = new QGridLayout(container);
        int row = 0;
        bool stretched = false;
        for (const Item& item : items) {
            const forms::Kind kind = item.control->kind();
            if (QLabel* label = labelOf(item)) {
                grid->addWidget(label, row, 0);
                grid->addWidget(item.widget, row, 1);
            } else if (expands(kind)) {
                grid->addWidget(item.widget, row, 0, 1, 2);
                grid->setRowStretch(row, 1);
                stretched = true;
            } else if (kind == forms::Kind::Panel || kind == forms::Kind::TabSheet || kind == forms::Kind::Gauge) {
                // A gauge takes the window's width: its text ("100% Отправка в базу") is longer than
                // its own least width and would break into lines.
                grid->addWidget(item.widget, row, 0, 1, 2);
            } else {
                grid->addWidget(item.widget, row, 0, 1, 2, Qt::AlignLeft);
            }
            ++row;
        }
        if (!stretched) grid->setRowStretch(row, 1);
        grid->setColumnStretch(1, 1);
        return;
    }

    // The layout keeps the panel's least size and places its pictures in the room the panel has.
    auto* layout = new PlacedLayout(container);
    for (const Item& item : items) {
        if (item.control->kind() == forms::Kind::Image && placed(item)) {
            layout->addPicture(item.widget);
            continue;
        }
        layout->addControl(item.widget);
        if (QLabel* label = labelOf(item)) layout->addControl(label);
    }
    QRect bounds(0, 0, 1, 1);
    std::vector<const Item*> rest;
    for (const Item& item : items) {
        if (!placed(item)) {
            rest.push_back(&item);
            continue;
        }
        if (item.binding) item.binding->setPlaced(true);
        else detail::placeWidget(item.widget, nullptr, item.control->geometry());
        bounds |= item.widget->geometry();
        if (QLabel* label = labelOf(item)) bounds |= label->geometry();
    }
    int labelWidth = 0;
    for (const Item* item : rest) {
        if (QLabel* label = labelOf(*item)) labelWidth = std::max(labelWidth, label->sizeHint().width());
    }
    const int spacing = 6;
    int y = bounds.bottom() + 1 + (rest.empty() ? 0 : 2 * spacing);
    for (const Item* item : rest) {
        // A hidden control without a position takes no room (the pages' hidden flags and notes).
        if (!item->control->visible()) {
            item->widget->move(0, y);
            continue;
        }
        QSize size = item->widget->sizeHint();
        if (expands(item->control->kind())) size = size.expandedTo(QSize(bounds.width(), 200));
        int x = 0;
        if (QLabel* label = labelOf(*item)) {
            label->adjustSize();
            label->move(0, y + (size.height() - label->height()) / 2);
            x = labelWidth + spacing;
        }
        item->widget->setGeometry(x, y, size.width(), size.height());
        bounds |= item->widget->geometry();
        y += size.height() + spacing;
    }
}

}  // namespace gui
