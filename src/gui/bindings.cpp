#include "gui/bindings.h"
#include "gui/placed_layout.h"
#include "gui/wheel_keys.h"

#include <QScrollArea>

#include "forms/number_keys.h"
#include "forms/status_bar.h"
#include "forms/tree_view.h"
#include "util/paths.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBackingStore>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace gui::detail {

namespace {

int g_syncDepth = 0;

const QString& captionOf(const forms::Control& control)
{
    static const QString none;
    const auto* c = dynamic_cast<const forms::Captioned*>(&control);
    return c ? c->caption() : none;
}

}  // namespace

bool syncing()
{
    return g_syncDepth > 0;
}

SyncScope::SyncScope()
{
    ++g_syncDepth;
}

SyncScope::~SyncScope()
{
    --g_syncDepth;
}

std::optional<QChar> typedChar(const QKeyEvent* event)
{
    const auto mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Ctrl+Alt is how AltGr arrives on Windows; it still types a character.
    const bool plain = mods == Qt::NoModifier || mods == (Qt::ControlModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_Backspace) {
        return mods == Qt::NoModifier ? std::optional<QChar>(QChar(8)) : std::nullopt;
    }
    const QString text = event->text();
    if (!plain || text.size() != 1 || !text[0].isPrint()) return std::nullopt;
    return text[0];
}

std::optional<forms::Key> modelKey(const QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) return forms::Key{forms::Key::Paste, QGuiApplication::clipboard()->text()};
    const auto mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool plain = mods == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return plain ? std::optional(forms::Key{forms::Key::Enter, {}}) : std::nullopt;
    case Qt::Key_Escape: return plain ? std::optional(forms::Key{forms::Key::Escape, {}}) : std::nullopt;
    case Qt::Key_Backspace: return plain ? std::optional(forms::Key{forms::Key::Backspace, {}}) : std::nullopt;
    default: break;
    }
    const auto c = typedChar(event);
    if (!c) return std::nullopt;
    return forms::Key{forms::Key::Character, QString(*c)};
}

std::optional<QChar> filteredChar(const QKeyEvent* event)
{
    const auto key = modelKey(event);
    if (!key) return std::nullopt;
    switch (key->kind) {
    case forms::Key::Enter: return QChar(13);
    case forms::Key::Escape: return QChar(27);
    case forms::Key::Backspace: return QChar(8);
    case forms::Key::Character: return key->text.at(0);
    default: return std::nullopt;
    }
}

namespace {

// Watches a line edit for the pastes that do not come as keys.
class PasteRouter : public QObject {
public:
    PasteRouter(QLineEdit* edit, std::function<void(const QString&)> paste)
        : QObject(edit), m_edit(edit), m_paste(std::move(paste))
    {
        edit->setAcceptDrops(false);
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(edit, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
            QMenu* menu = m_edit->createStandardContextMenu();
            menu->setAttribute(Qt::WA_DeleteOnClose);
            if (QAction* pasteAction = findPasteAction(*menu)) {
                pasteAction->disconnect();
                connect(pasteAction, &QAction::triggered, this,
                        [this] { m_paste(QGuiApplication::clipboard()->text()); });
            }
            menu->popup(m_edit->mapToGlobal(pos));
        });
        edit->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_edit || event->type() != QEvent::MouseButtonRelease) return false;
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton || m_edit->isReadOnly()) return false;
        const QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard->supportsSelection()) m_paste(clipboard->text(QClipboard::Selection));
        return true;
    }

private:
    // The line edit's own "Paste": named so by newer Qt, known by its shortcut beside the text by all.
    static QAction* findPasteAction(const QMenu& menu)
    {
        const QString shortcut = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* action : menu.actions()) {
            if (action->objectName() == QLatin1String("edit-paste") || action->text().endsWith(shortcut)) return action;
        }
        return nullptr;
    }

    QLineEdit* m_edit;
    std::function<void(const QString&)> m_paste;
};

}  // namespace

void routePaste(QLineEdit* edit, std::function<void(const QString& text)> paste)
{
    new PasteRouter(edit, std::move(paste));
}

LineKeyFilter::LineKeyFilter(QLineEdit* edit, std::function<forms::KeyFilter()> filter, forms::Ui& ui)
    : QObject(edit), m_edit(edit), m_filter(std::move(filter)), m_ui(ui)
{
    edit->installEventFilter(this);
    routePaste(edit, [this](const QString& text) { paste(text); });
}

bool LineKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_edit || event->type() != QEvent::KeyPress || m_edit->isReadOnly()) return false;
    const auto key = modelKey(static_cast<QKeyEvent*>(event));
    if (!key) return false;
    if (key->kind == forms::Key::Paste) {
        paste(key->text);
        return true;
    }
    const forms::KeyFilter filter = m_filter();
    if (!filter) return false;
    const auto filtered = filteredChar(static_cast<QKeyEvent*>(event));
    if (!filtered) return false;
    const QChar typed = *filtered;
    std::optional<QChar> result;
    forms::runCommand(m_ui, [&] { result = filter(typed); });
    // The line edit still commits or cancels on Enter and Escape, whatever the filter said.
    if (!typed.isPrint() && typed != QChar(8)) return false;
    if (!result) return true;
    if (*result == forms::kRefusedKey) {
        m_ui.refuseKey();
        return true;
    }
    if (*result == typed) return false;
    // Editing through the line edit's own calls raises textEdited, as the typed key would have.
    if (*result == QChar(8)) m_edit->backspace();
    else m_edit->insert(QString(*result));
    return true;
}

void LineKeyFilter::paste(const QString& text)
{
    if (m_edit->isReadOnly()) return;
    const forms::KeyFilter filter = m_filter();
    QString accepted;
    bool refused = false;
    const QString line = text.section(u'\n', 0, 0).section(u'\r', 0, 0);
    forms::runCommand(m_ui, [&] {
        for (QChar c : line) {
            if (!c.isPrint()) continue;
            const std::optional<QChar> r = filter ? filter(c) : std::optional<QChar>(c);
            // A refused separator ends the paste, as in an edit: "100,5" in a whole number gives "100".
            refused = r == forms::kRefusedKey;
            if (refused) break;
            if (r && r->isPrint()) accepted += *r;
        }
    });
    if (!accepted.isEmpty()) m_edit->insert(accepted);
    if (refused) m_ui.refuseKey();
}

// ---- what a running command holds ---------------------------------------------------------

namespace {

struct Held {
    // The depth of commands below which the widgets follow at once: commands run inside a window
    // that waits for the user hold from that window's depth on.
    int base = 0;
    std::vector<Binding*> bindings;  // in the order they first changed; null once destroyed
    struct Waiting {
        QPointer<QObject> owner;
        int key;
        std::function<void()> action;
    };
    std::vector<Waiting> waiting;
    // The application whose event loop has a show queued at its next pass: one that ends with the
    // show still queued takes it away, and the next application queues its own.
    QPointer<QCoreApplication> passQueuedIn;
};

Held& held()
{
    static Held h;
    return h;
}

// Installed with the first binding: the end of a command at the depth the widgets follow from shows
// what it held.
void followCommands()
{
    static const bool installed = [] {
        forms::setCommandEnded([](int depthLeft) {
            if (depthLeft <= held().base) showHeld();
        });
        return true;
    }();
    (void)installed;
}

// A command that runs an event loop of its own (one this view does not know of) shows what it held
// at that loop's next pass.
void showAtNextPass()
{
    Held& h = held();
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || h.passQueuedIn == application) return;
    h.passQueuedIn = application;
    QTimer::singleShot(0, application, [] {
        held().passQueuedIn = nullptr;
        showHeld();
    });
}

}  // namespace

bool holding()
{
    return forms::commandDepth() > held().base;
}

void showHeld()
{
    Held& h = held();
    // Bringing a widget in step changes no control, but a window shown meanwhile may add bindings.
    while (!h.bindings.empty() || !h.waiting.empty()) {
        const std::vector<Binding*> bindings = std::move(h.bindings);
        h.bindings.clear();
        for (Binding* b : bindings) {
            if (!b) continue;
            b->m_held = false;
            b->sync();
        }
        if (!h.bindings.empty()) continue;
        const std::vector<Held::Waiting> waiting = std::move(h.waiting);
        h.waiting.clear();
        for (const Held::Waiting& w : waiting) {
            if (w.owner) w.action();
        }
    }
}

void whenShown(QObject* owner, int key, std::function<void()> action)
{
    if (!holding()) {
        action();
        return;
    }
    Held& h = held();
    std::erase_if(h.waiting, [&](const Held::Waiting& w) { return w.owner == owner && w.key == key; });
    h.waiting.push_back({owner, key, std::move(action)});
    showAtNextPass();
}

WaitingForUser::WaitingForUser() : m_outerBase(held().base)
{
    showHeld();
    held().base = forms::commandDepth();
}

WaitingForUser::~WaitingForUser()
{
    showHeld();
    held().base = m_outerBase;
}

// ---- Binding -----------------------------------------------------------------------------

namespace {

// The widget's window on the screen whole, as last drawn: without the event loop, the place of the menu
// or dialog a command came from would show that menu or dialog until the command ends.
void putWindowOnScreen(QWidget* widget)
{
    QWidget* window = widget->window();
    QBackingStore* store = window->backingStore();
    if (store && window->windowHandle()) store->flush(QRegion(window->rect()), window->windowHandle());
}

}  // namespace

Binding::Binding(forms::Control& control, forms::Ui& ui) : m_control(control), m_ui(ui)
{
    followCommands();
    watch(control);
}

Binding::~Binding()
{
    for (const auto& [control, id] : m_subscriptions) control->unsubscribe(id);
    if (m_held) std::replace(held().bindings.begin(), held().bindings.end(), static_cast<Binding*>(this), static_cast<Binding*>(nullptr));
}

void Binding::watch(forms::Control& control)
{
    const int id = control.subscribe([this] { modelChanged(); });
    m_subscriptions.emplace_back(&control, id);
}

void Binding::modelChanged()
{
    if (!holding() || followsAtOnce()) {
        sync();
        return;
    }
    if (m_held) return;
    m_held = true;
    held().bindings.push_back(this);
    showAtNextPass();
}

void Binding::sync()
{
    SyncScope scope;
    update();
}

void Binding::fromUser(const std::function<void()>& action)
{
    if (syncing()) return;
    forms::runCommand(m_ui, action);
    sync();
}

WidgetBinding::WidgetBinding(forms::Control& control, QWidget* widget, forms::Ui& ui, QLabel* label)
    : Binding(control, ui), m_widget(widget), m_label(label)
{
}

void WidgetBinding::setPlaced(bool placed)
{
    m_placed = placed;
    if (placed) placeWidget(m_widget, m_label, control().geometry());
}

void WidgetBinding::update()
{
    updateWidget();
    const forms::Control& c = control();
    const bool wasVisible = m_widget->isVisible();
    m_widget->setVisible(c.visible());
    m_widget->setEnabled(c.enabled());
    if (m_widget->toolTip() != c.hint()) m_widget->setToolTip(c.hint());
    if (m_label) {
        const QString& caption = captionOf(c);
        if (m_label->text() != caption) m_label->setText(caption);
        m_label->setVisible(c.visible() && !caption.isEmpty());
        m_label->setEnabled(c.enabled());
    }
    applyFontLook(c);
    if (m_placed) placeWidget(m_widget, m_label, c.geometry());
    // A long command runs without the event loop: what shows its progress is drawn as it appears.
    if (!wasVisible && m_widget->isVisible() && holding() && followsAtOnce()) {
        m_widget->repaint();
        putWindowOnScreen(m_widget);
    }
}

// Bold and coloured text where the model asks for it (a warning label, a heading).
void WidgetBinding::applyFontLook(const forms::Control& c)
{
    if (m_widget->font().bold() != c.fontBold()) {
        QFont font = m_widget->font();
        font.setBold(c.fontBold());
        m_widget->setFont(font);
    }
    if (c.fontColor() != m_shownFontColor) {
        m_shownFontColor = c.fontColor();
        QPalette palette = m_widget->palette();
        const QColor color = c.fontColor() ? QColor::fromRgb(*c.fontColor()) : QGuiApplication::palette().color(QPalette::WindowText);
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Text, color);
        m_widget->setPalette(palette);
    }
}

namespace {

// The width at which a list shows every item it may be given, and the text it shows in place of one,
// whole at the font in use: a declared width is measured for another font.
int listWidthForItems(QComboBox* list, int height)
{
    const QFontMetrics fm = list->fontMetrics();
    int widest = fm.horizontalAdvance(list->placeholderText());
    for (int i = 0; i < list->count(); ++i) widest = std::max(widest, fm.horizontalAdvance(list->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.rect = QRect(0, 0, 200, height);
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    // The frame and the arrow, and the margin the text keeps from either side of its field (two
    // pixels in a list's line edit).
    return option.rect.width() - field.width() + widest + 4;
}

// The width that shows a button's caption whole: its text with the style's margin and frame. Not the
// button's size hint, which a style holds to a least width meant for a dialog's row of buttons (80
// pixels in Fusion): a key of a pocket calculator placed 40 wide every 50 would be drawn twice as
// wide, under its neighbour and past the window's edge.
int captionWidth(const QPushButton* button)
{
    const QStyle* style = button->style();
    return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width()
           + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
           + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
}

}  // namespace

void placeWidget(QWidget* widget, QLabel* label, const forms::Geometry& g)
{
    if (!g.isSet()) return;
    const QSize hint = widget->sizeHint();
    int w = g.width > 0 ? g.width : hint.width();
    // A button grows to its caption ("Редактировать" in bold is wider than "Расчет").
    if (auto* button = qobject_cast<QPushButton*>(widget)) w = std::max(w, captionWidth(button));
    const int h = g.height > 0 ? g.height : hint.height();
    // A list grows to its widest item, so that a choice never shows cut ("Флан.(Нерж. 1,2 мм" for
    // "Флан.(Нерж. 1,2 мм)").
    if (auto* list = qobject_cast<QComboBox*>(widget)) w = std::max(w, listWidthForItems(list, h));
    // A picture among placed controls goes where its panel has room for it.
    auto* placed = widget->parentWidget() ? dynamic_cast<PlacedLayout*>(widget->parentWidget()->layout()) : nullptr;
    if (placed && placed->placePicture(widget, QRect(g.left, g.top, w, h))) return;
    const QRect before = widget->geometry();
    const QRect labelBefore = label ? label->geometry() : QRect();
    widget->setGeometry(g.left, g.top, w, h);
    if (label) {
        label->adjustSize();
        const int gap = 4;
        if (g.left >= label->width() + gap) {
            label->move(g.left - label->width() - gap, g.top + (h - label->height()) / 2);
        } else {
            label->move(g.left, std::max(0, g.top - label->height() - 2));
        }
    }
    // The pictures beside a control that moved take the room it leaves or takes.
    if (placed && (widget->geometry() != before || (label && label->geometry() != labelBefore))) placed->invalidate();
}

// ---- simple controls ---------------------------------------------------------------------

namespace {

class LabelBinding : public WidgetBinding {
public:
    LabelBinding(forms::Label& label, QLabel* widget, forms::Ui& ui)
        : WidgetBinding(label, widget, ui), m_model(label), m_widget(widget)
    {
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
        sync();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_widget || syncing()) return false;
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            runHandler(&forms::Label::onClick);
        } else if (event->type() == QEvent::MouseMove) {
            runHandler(&forms::Label::onMouseMove);
        }
        return false;
    }

protected:
    void updateWidget() override
    {
        if (m_widget->text() != m_model.caption()) m_widget->setText(m_model.caption());
        // A label given a height of its own breaks its text into lines rather than cutting it.
        m_widget->setWordWrap(m_model.geometry().height > 0);
        // A label that acts on a click looks like a link.
        m_widget->setCursor(m_model.onClick ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

private:
    void runHandler(forms::Handler forms::Label::*handler)
    {
        if (!(m_model.*handler)) return;
        fromUser([this, handler] {
            if (m_model.*handler) (m_model.*handler)();
        });
    }

private:
    forms::Label& m_model;
    QLabel* m_widget;
};

class ButtonBinding : public WidgetBinding {
public:
    ButtonBinding(forms::Button& button, QPushButton* widget, forms::Ui& ui)
        : WidgetBinding(button, widget, ui), m_model(button), m_widget(widget)
    {
        connect(widget, &QPushButton::clicked, this, [this] { fromUser([this] { m_model.click(); }); });
        // Enter on a focused button presses it once, through the model (as the calculators' "Расчет"
        // buttons expect); Qt's own Enter handling of buttons and dialogs would press a second time.
        widget->setAutoDefault(false);
        widget->installEventFilter(this);
        sync();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_widget || event->type() != QEvent::KeyPress || syncing()) return false;
        const auto key = modelKey(static_cast<QKeyEvent*>(event));
        if (!key || (key->kind != forms::Key::Enter && key->kind != forms::Key::Escape)) {
            return false;
        }
        fromUser([&] { forms::deliverKey(m_model, *key); });
        return true;
    }

protected:
    void updateWidget() override
    {
        m_widget->setText(m_model.caption());
        m_widget->setDefault(m_model.isDefault());
    }

private:
    forms::Button& m_model;
    QPushButton* m_widget;
};

class CheckBoxBinding : public WidgetBinding {
public:
    CheckBoxBinding(forms::CheckBox& check, QCheckBox* widget, forms::Ui& ui)
        : WidgetBinding(check, widget, ui), m_model(check), m_widget(widget)
    {
        connect(widget, &QCheckBox::clicked, this,
                [this](bool checked) { fromUser([this, checked] { m_model.setChecked(checked); }); });
        sync();
    }

protected:
    void updateWidget() override
    {
        m_widget->setText(m_model.caption());
        m_widget->setChecked(m_model.checked());
    }

private:
    forms::CheckBox& m_model;
    QCheckBox* m_widget;
};

// Qt's own grouping is off: the model groups radio buttons by parent, and clicking a checked
// button must leave it checked.
class RadioBinding : public WidgetBinding {
public:
    RadioBinding(forms::RadioButton& radio, QRadioButton* widget, forms::Ui& ui)
        : WidgetBinding(radio, widget, ui), m_model(radio), m_widget(widget)
    {
        widget->setAutoExclusive(false);
        connect(widget, &QRadioButton::clicked, this, [this] { fromUser([this] { m_model.setChecked(true); }); });
        sync();
    }

protected:
    void updateWidget() override
    {
        m_widget->setText(m_model.caption());
        m_widget->setChecked(m_model.checked());
        // A radio button a program marks with a colour of its own ("Нестандартный" in red).
        const auto color = m_model.color();
        m_widget->setAutoFillBackground(color.has_value());
        m_widget->setStyleSheet(color ? QStringLiteral("QRadioButton { background-color: %1; }").arg(QColor::fromRgb(*color).name())
                                      : QString());
    }

private:
    forms::RadioButton& m_model;
    QRadioButton* m_widget;
};

// Every key and every paste goes through forms::deliverKey, so the key filter, the edit mask and
// the length limit act exactly as in the model; other edits (delete, cut, undo) write the whole
// text, which an edit mask may refuse.
class EditBinding : public WidgetBinding {
public:
    EditBinding(forms::Edit& edit, QLineEdit* widget, QLabel* label, forms::Ui& ui)
        : WidgetBinding(edit, widget, ui, label), m_model(edit), m_widget(widget)
    {
        widget->installEventFilter(this);
        routePaste(widget, [this](const QString& text) { deliver({forms::Key::Paste, text}); });
        connect(widget, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (!m_model.maskAccepts(text)) {
                sync();
                return;
            }
            fromUser([this, text] { m_model.setText(text); });
        });
        m_selectAllSeen = edit.selectAllCount();
        sync();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_widget) return false;
        if (event->type() == QEvent::FocusIn && m_selectAllPending) {
            m_selectAllPending = false;
            m_widget->selectAll();
        }
        if (syncing()) return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto key = modelKey(static_cast<QKeyEvent*>(event));
            if (!key || m_widget->isReadOnly()) return false;
            deliver(*key);
            return true;
        }
        case QEvent::KeyRelease:
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) runHandler(&forms::Edit::onKeyUp);
            break;
        case QEvent::FocusOut: {
            // Leaving for another window or a menu is not leaving the field.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                m_selectAllPending = false;
                runHandler(&forms::Edit::onExit);
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) runHandler(&forms::Edit::onClick);
            break;
        default: break;
        }
        return false;
    }

protected:
    void updateWidget() override
    {
        if (m_widget->text() != m_model.text()) m_widget->setText(m_model.text());
        m_widget->setReadOnly(m_model.readOnly());
        m_widget->setEchoMode(m_model.passwordChar().isNull() ? QLineEdit::Normal : QLineEdit::Password);
        if (m_model.maxLength() > 0) m_widget->setMaxLength(m_model.maxLength());
        // Only an edit with the focus shows its text selected; one about to get it selects then.
        if (m_selectAllSeen != m_model.selectAllCount()) {
            m_selectAllSeen = m_model.selectAllCount();
            m_selectAllPending = !m_widget->hasFocus();
            if (!m_selectAllPending) m_widget->selectAll();
        }
    }

private:
    void deliver(const forms::Key& key)
    {
        const bool selected = m_widget->hasSelectedText();
        const forms::Selection selection{selected ? m_widget->selectionStart() : m_widget->cursorPosition(),
                                         selected ? static_cast<int>(m_widget->selectedText().size()) : 0};
        const bool focused = m_widget->hasFocus();
        bool refused = false;
        fromUser([&] { refused = forms::deliverKey(m_model, key, selection); });
        if (refused) ui().refuseKey();
        // A key that moved the focus on (Enter) leaves nothing selected behind it.
        if (focused && !m_widget->hasFocus()) {
            m_widget->deselect();
            return;
        }
        // The cursor goes where the model put it: after an inserted character, where a deletion
        // happened, past a mask's literals (also when a mask's place took the same digit again).
        if (m_widget->text() == m_model.text()) {
            m_widget->setSelection(m_model.selStart(), m_model.selLength());
            if (m_model.selLength() == 0) m_widget->setCursorPosition(m_model.selStart());
        }
    }

    void runHandler(forms::Handler forms::Edit::*handler)
    {
        if (!(m_model.*handler)) return;
        fromUser([this, handler] {
            if (m_model.*handler) (m_model.*handler)();
        });
    }

    forms::Edit& m_model;
    QLineEdit* m_widget;
    int m_selectAllSeen = 0;
    bool m_selectAllPending = false;
};

// A date field: Qt's date edit with its calendar. A field without a date (empty, or holding a text
// that is no date) shows blank, as the lowest date the widget offers, until a date is chosen.
class DateEditBinding : public WidgetBinding {
public:
    DateEditBinding(forms::DateEdit& edit, QDateEdit* widget, QLabel* label, forms::Ui& ui)
        : WidgetBinding(edit, widget, ui, label), m_model(edit), m_widget(widget)
    {
        widget->setCalendarPopup(true);
        widget->setDisplayFormat(QLatin1String(forms::DateEdit::kFormat));
        widget->setMinimumDate(noDate());
        widget->setSpecialValueText(QStringLiteral(" "));
        connect(widget, &QDateEdit::dateChanged, this, [this](const QDate& date) {
            if (syncing()) return;
            fromUser([this, date] {
                if (date == noDate()) m_model.setText(QString());
                else m_model.setDate(date);
            });
        });
        sync();
    }

protected:
    void updateWidget() override
    {
        const QDate date = m_model.date();
        m_widget->setDate(date.isValid() ? date : noDate());
        m_widget->setReadOnly(m_model.readOnly());
    }

private:
    // The date that stands for none.
    static QDate noDate() { return {1900, 1, 1}; }
    forms::DateEdit& m_model;
    QDateEdit* m_widget;
};

// A list that says when its drop-down list is about to open. Qt makes a list's drop-down list when it
// is first asked for: the program has hundreds of lists, most never opened.
class DropDownList : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> beforePopup;

    void showPopup() override
    {
        if (beforePopup) beforePopup();
        QComboBox::showPopup();
    }
};

// Keys go to the model through forms::deliverKey (Enter follows the lists' focus moves); what a
// typing filter lets through an editable list goes into its line edit.
class ComboBinding : public WidgetBinding {
public:
    ComboBinding(forms::ComboBox& combo, DropDownList* widget, QLabel* label, forms::Ui& ui)
        : WidgetBinding(combo, widget, ui, label), m_model(combo), m_widget(widget)
    {
        // Enter must not add the typed text to the list: the list is the model's.
        widget->setInsertPolicy(QComboBox::NoInsert);
        widget->installEventFilter(this);
        // The open list's keys are watched from its first opening on.
        widget->beforePopup = [this] {
            if (m_view) return;
            m_view = m_widget->view();
            m_view->installEventFilter(this);
        };
        connect(widget, &QComboBox::activated, this,
                [this](int index) { fromUser([this, index] { m_model.userSelect(index); }); });
        sync();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_view && event->type() == QEvent::KeyPress) return tabInOpenList(static_cast<QKeyEvent*>(event));
        if (watched == m_widget && event->type() == QEvent::ApplicationPaletteChange) showTextAsItem();
        if (watched == m_widget && event->type() == QEvent::FocusOut && !syncing() && m_model.onExit) {
            // Opening its own drop-down or leaving for another window is not leaving the list.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                fromUser([this] {
                    if (m_model.onExit) m_model.onExit();
                });
            }
            return false;
        }
        if ((watched != m_widget && watched != m_line) || event->type() != QEvent::KeyPress || syncing()) return false;
        const auto key = modelKey(static_cast<QKeyEvent*>(event));
        if (!key) return false;
        const bool typing = key->kind == forms::Key::Character || key->kind == forms::Key::Backspace
                            || key->kind == forms::Key::Paste;
        // An editable list's typing is its line edit's, through the key filter. The list hands the
        // keys it gets to its line edit past every event filter, so they are sent there instead.
        if (typing && m_line) {
            if (watched == m_line || m_forwarding) return false;
            m_forwarding = true;
            QCoreApplication::sendEvent(m_line, event);
            m_forwarding = false;
            return true;
        }
        fromUser([&] { forms::deliverKey(m_model, *key); });
        return true;
    }

protected:
    void updateWidget() override
    {
        m_widget->setEditable(!m_model.dropDownList());
        if (m_widget->lineEdit() != m_line) attachLineEdit();
        const int cursor = m_line ? m_line->cursorPosition() : 0;
        const QString typed = m_line ? m_line->text() : QString();

        const QStringList& items = m_model.items();
        bool same = m_widget->count() == items.size();
        for (int i = 0; same && i < items.size(); ++i) same = m_widget->itemText(i) == items[i];
        if (!same) {
            m_widget->clear();
            m_widget->addItems(items);
        }
        if (m_widget->currentIndex() != m_model.itemIndex()) m_widget->setCurrentIndex(m_model.itemIndex());
        if (m_line && m_line->text() != m_model.text()) m_line->setText(m_model.text());
        // A text that is none of the items (a size restored from an older row) shows all the same.
        const QString other = m_line || m_model.itemIndex() >= 0 ? QString() : m_model.text();
        if (m_widget->placeholderText() != other) {
            m_widget->setPlaceholderText(other);
            showTextAsItem();
        }
        // Keep the typing position when the text came back unchanged.
        if (m_line && m_line->text() == typed) m_line->setCursorPosition(cursor);
        applyColors();
    }

private:
    // Tab in the open list, as in a desktop's drop-down list: the item it shows chosen (the one typed, or
    // moved to) is taken, and the focus moves on.
    bool tabInOpenList(const QKeyEvent* key)
    {
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) || syncing()) return false;
        const int row = m_view->currentIndex().row();
        m_widget->hidePopup();
        if (row >= 0 && (row != m_model.itemIndex() || m_model.text() != m_model.items().value(row))) {
            fromUser([this, row] { m_model.userSelect(row); });
        }
        QKeyEvent tab(QEvent::KeyPress, key->key(), key->modifiers());
        QCoreApplication::sendEvent(m_widget, &tab);
        return true;
    }

    void attachLineEdit()
    {
        m_line = m_widget->lineEdit();
        if (!m_line) return;
        m_line->setCompleter(nullptr);
        connect(m_line, &QLineEdit::textEdited, this, [this](const QString& text) {
            fromUser([this, text] {
                m_model.setText(text);
                if (m_model.onChange) m_model.onChange();
            });
        });
        new LineKeyFilter(m_line, [&model = m_model] { return model.onKeyPress; }, ui());
        m_line->installEventFilter(this);
    }

    // The list shows such a text as its placeholder, in the colour of an item's text.
    void showTextAsItem()
    {
        QPalette palette = m_widget->palette();
        const QPalette application = QGuiApplication::palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::PlaceholderText, application.color(group, QPalette::ButtonText));
        }
        if (palette != m_widget->palette()) m_widget->setPalette(palette);
    }

    // The list's own colour, as a program sets it to mark a choice.
    void applyColors()
    {
        const auto color = m_model.color();
        if (color == m_shownColor) return;
        m_shownColor = color;
        if (!color) {
            m_widget->setStyleSheet(QString());
            return;
        }
        const QColor c = QColor::fromRgb(*color);
        m_widget->setStyleSheet(QStringLiteral("QComboBox { background-color: %1; color: black; }").arg(c.name()));
    }

    forms::ComboBox& m_model;
    QComboBox* m_widget;
    QPointer<QLineEdit> m_line;
    QPointer<QAbstractItemView> m_view;  // the open list
    std::optional<quint32> m_shownColor;
    bool m_forwarding = false;
};

class MemoBinding : public WidgetBinding {
public:
    MemoBinding(forms::Memo& memo, QPlainTextEdit* widget, forms::Ui& ui)
        : WidgetBinding(memo, widget, ui), m_model(memo), m_widget(widget)
    {
        connect(widget, &QPlainTextEdit::textChanged, this, [this] {
            if (syncing()) return;
            const QStringList lines = m_widget->toPlainText().split(QLatin1Char('\n'));
            fromUser([this, lines] { m_model.setLines(lines); });
        });
        widget->installEventFilter(this);
        sync();
    }

    // Enter goes to the memo's key filter (which may move the focus on), and a full memo takes no
    // more characters; pasted text is cut to fit by the model.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_widget || event->type() != QEvent::KeyPress || m_widget->isReadOnly() || syncing()) return false;
        const auto key = modelKey(static_cast<QKeyEvent*>(event));
        if (!key) return false;
        if (key->kind == forms::Key::Enter && m_model.onKeyPress) {
            std::optional<QChar> result;
            forms::runCommand(ui(), [&] { result = m_model.onKeyPress(QChar(13)); });
            return !result;
        }
        if (key->kind == forms::Key::Character || key->kind == forms::Key::Enter) {
            const int max = m_model.maxLength();
            return max > 0 && !m_widget->textCursor().hasSelection() && m_widget->toPlainText().size() >= max;
        }
        return false;
    }

protected:
    void updateWidget() override
    {
        const QString text = m_model.lines().join(QLatin1Char('\n'));
        if (m_widget->toPlainText() != text) m_widget->setPlainText(text);
        m_widget->setReadOnly(m_model.readOnly());
    }

private:
    forms::Memo& m_model;
    QPlainTextEdit* m_widget;
};

class ListBoxBinding : public WidgetBinding {
public:
    ListBoxBinding(forms::ListBox& list, QListWidget* widget, forms::Ui& ui)
        : WidgetBinding(list, widget, ui), m_model(list), m_widget(widget)
    {
        connect(widget, &QListWidget::currentRowChanged, this, [this](int row) {
            fromUser([this, row] {
                m_model.setItemIndex(row);
                if (m_model.onClick) m_model.onClick();
            });
        });
        sync();
    }

protected:
    void updateWidget() override
    {
        const QStringList& items = m_model.items();
        bool same = m_widget->count() == items.size();
        for (int i = 0; same && i < items.size(); ++i) same = m_widget->item(i)->text() == items[i];
        if (!same) {
            m_widget->clear();
            m_widget->addItems(items);
        }
        if (m_widget->currentRow() != m_model.itemIndex()) m_widget->setCurrentRow(m_model.itemIndex());
    }

private:
    forms::ListBox& m_model;
    QListWidget* m_widget;
};

class ImageBinding : public WidgetBinding {
public:
    ImageBinding(forms::Image& image, QLabel* widget, forms::Ui& ui)
        : WidgetBinding(image, widget, ui), m_model(image), m_widget(widget)
    {
        // Without a file the view may draw into the picture itself: nothing to load over it.
        if (image.pictureFile().isEmpty()) m_loaded = QString();
        widget->installEventFilter(this);
        sync();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && event->type() == QEvent::MouseButtonRelease && m_model.onClick) {
            fromUser([this] {
                if (m_model.onClick) m_model.onClick();
            });
        }
        if (watched == m_widget && event->type() == QEvent::Show) loadPicture();
        return false;
    }

protected:
    void updateWidget() override
    {
        // The ninety product tabs hold hundreds of pictures: each is decoded when it first comes
        // into view, not when the window is made.
        if (m_widget->isVisible()) loadPicture();
        m_widget->setScaledContents(m_model.stretch());
    }

private:
    void loadPicture()
    {
        if (m_loaded && *m_loaded == m_model.pictureFile()) return;
        m_loaded = m_model.pictureFile();
        QString path = m_model.pictureFile();
        if (!path.isEmpty() && !QFileInfo::exists(path) && QFileInfo(path).isRelative()) {
            path = util::resolvePath(util::executableFolder(), path);
        }
        // A missing or unreadable file leaves the picture empty.
        m_widget->setPixmap(path.isEmpty() ? QPixmap() : QPixmap(path));
    }

    forms::Image& m_model;
    QLabel* m_widget;
    std::optional<QString> m_loaded;
};

// The nodes are fixed once the view is built; the selection goes both ways.
class TreeViewBinding : public WidgetBinding {
public:
    TreeViewBinding(forms::TreeView& tree, QTreeWidget* widget, forms::Ui& ui)
        : WidgetBinding(tree, widget, ui), m_model(tree), m_widget(widget)
    {
        widget->setHeaderHidden(true);
        // A long caption widens the column and the tree scrolls sideways, instead of cutting it off.
        widget->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        widget->header()->setStretchLastSection(false);
        widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
        for (const auto& node : tree.topNodes()) widget->addTopLevelItem(makeItem(*node));
        connect(widget, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
            forms::TreeNode* node = m_nodes.value(current);
            fromUser([this, node] { m_model.select(node); });
        });
        sync();
    }

protected:
    void updateWidget() override
    {
        QTreeWidgetItem* item = m_items.value(m_model.selected());
        if (m_widget->currentItem() != item) m_widget->setCurrentItem(item);
    }

private:
    QTreeWidgetItem* makeItem(forms::TreeNode& node)
    {
        auto* item = new QTreeWidgetItem(QStringList{node.text()});
        m_items.insert(&node, item);
        m_nodes.insert(item, &node);
        for (const auto& child : node.children()) item->addChild(makeItem(*child));
        return item;
    }

    forms::TreeView& m_model;
    QTreeWidget* m_widget;
    QHash<const forms::TreeNode*, QTreeWidgetItem*> m_items;
    QHash<QTreeWidgetItem*, forms::TreeNode*> m_nodes;
};

class GaugeBinding : public WidgetBinding {
public:
    GaugeBinding(forms::Gauge& gauge, QProgressBar* widget, forms::Ui& ui)
        : WidgetBinding(gauge, widget, ui), m_model(gauge), m_widget(widget)
    {
        sync();
    }

protected:
    bool followsAtOnce() const override { return true; }

    void updateWidget() override
    {
        // A long command runs without the event loop: the gauge is drawn as it moves, and only
        // when what it shows changes (a step of a long run mostly leaves the percentage alone).
        const QString text = m_model.text();
        if (m_widget->maximum() == 100 && m_widget->value() == m_model.percent() && m_widget->format() == text) return;
        // Drawn a few times a second at most, below, where the bar would draw itself at each new value:
        // a drawing costs more than a step of the run.
        m_widget->setUpdatesEnabled(false);
        // A maximum of 0 is an idle gauge, not Qt's busy indicator.
        m_widget->setRange(0, 100);
        m_widget->setValue(m_model.percent());
        // The text holds no placeholder of Qt's ("%p", "%v", "%m"): it is shown as it stands.
        m_widget->setFormat(text);
        m_widget->setUpdatesEnabled(true);
        if (!m_widget->isVisible() || (m_drawn.isValid() && !m_drawn.hasExpired(redrawMs))) return;
        m_widget->repaint();
        putWindowOnScreen(m_widget);
        m_drawn.start();
    }

private:
    static constexpr int redrawMs = 200;
    forms::Gauge& m_model;
    QProgressBar* m_widget;
    QElapsedTimer m_drawn;
};

// A panel with a caption: a group box. The style draws a group box's title on one line only, so a
// caption of several lines is shown whole by a label at the top of the frame, and the panel's
// contents start below it.
class CaptionedPanel : public QGroupBox {
public:
    explicit CaptionedPanel(QWidget* parent) : QGroupBox(parent), m_heading(new QLabel(this))
    {
        m_heading->setTextFormat(Qt::PlainText);
        m_heading->hide();
    }

    void setCaption(const QString& caption)
    {
        const bool severalLines = caption.contains(QLatin1Char('\n'));
        setTitle(severalLines ? QString() : caption);
        m_heading->setText(severalLines ? caption : QString());
        m_heading->setVisible(severalLines);
        placeHeading();
    }

    QSize minimumSizeHint() const override { return withHeading(QGroupBox::minimumSizeHint()); }
    QSize sizeHint() const override { return withHeading(QGroupBox::sizeHint()); }

protected:
    void changeEvent(QEvent* event) override
    {
        QGroupBox::changeEvent(event);
        // The group box sets its margins again for a new font or style.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) placeHeading();
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QGroupBox::resizeEvent(event);
        placeHeading();
    }

private:
    // The margins the style gives the frame and its title, as the group box sets them itself.
    QMargins frameMargins() const
    {
        QStyleOptionGroupBox box;
        initStyleOption(&box);
        const QRect inside = style()->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxContents, this);
        return {inside.left() - box.rect.left(), inside.top() - box.rect.top(), box.rect.right() - inside.right(),
                box.rect.bottom() - inside.bottom()};
    }
    void placeHeading()
    {
        const QMargins frame = frameMargins();
        const QSize size = m_heading->isVisibleTo(this) ? m_heading->sizeHint() : QSize(0, 0);
        if (!size.isEmpty()) {
            m_heading->setGeometry(frame.left(), frame.top(), std::max(size.width(), width() - frame.left() - frame.right()), size.height());
        }
        const QMargins margins = frame + QMargins(0, size.height(), 0, 0);
        if (contentsMargins() != margins) setContentsMargins(margins);
    }
    QSize withHeading(QSize size) const
    {
        if (!m_heading->isVisibleTo(this)) return size;
        const QMargins m = contentsMargins();
        return size.expandedTo(QSize(m.left() + m_heading->sizeHint().width() + m.right(), m.top() + m.bottom()));
    }

    QLabel* m_heading;
};

class ContainerBinding : public WidgetBinding {
public:
    ContainerBinding(forms::Captioned& control, QWidget* widget, forms::Ui& ui)
        : WidgetBinding(control, widget, ui), m_model(control), m_panel(dynamic_cast<CaptionedPanel*>(widget)),
          m_holdsGauge(std::ranges::any_of(control.children(), [](const forms::Control* c) { return c->kind() == forms::Kind::Gauge; }))
    {
        sync();
    }

protected:
    // The panel of a long command's gauge comes and goes with it while the rest of the window is held.
    bool followsAtOnce() const override { return m_holdsGauge; }

    void updateWidget() override
    {
        if (m_panel) m_panel->setCaption(m_model.caption());
    }

private:
    forms::Captioned& m_model;
    CaptionedPanel* m_panel;
    bool m_holdsGauge;
};

QLabel* captionLabel(QWidget* parent, QWidget* buddy)
{
    auto* label = new QLabel(parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

WidgetBinding* bindControl(forms::Control& control, QWidget* parent, forms::Ui& ui)
{
    using forms::Kind;
    switch (control.kind()) {
    case Kind::Label:
        return new LabelBinding(static_cast<forms::Label&>(control), new QLabel(parent), ui);
    case Kind::Button:
        return new ButtonBinding(static_cast<forms::Button&>(control), new QPushButton(parent), ui);
    case Kind::CheckBox:
        return new CheckBoxBinding(static_cast<forms::CheckBox&>(control), new QCheckBox(parent), ui);
    case Kind::RadioButton:
        return new RadioBinding(static_cast<forms::RadioButton&>(control), new QRadioButton(parent), ui);
    case Kind::Edit: {
        auto* edit = new QLineEdit(parent);
        return new EditBinding(static_cast<forms::Edit&>(control), edit, captionLabel(parent, edit), ui);
    }
    case Kind::DateEdit: {
        auto* edit = new QDateEdit(parent);
        return new DateEditBinding(static_cast<forms::DateEdit&>(control), edit, captionLabel(parent, edit), ui);
    }
    case Kind::ComboBox: {
        auto* combo = new DropDownList(parent);
        return new ComboBinding(static_cast<forms::ComboBox&>(control), combo, captionLabel(parent, combo), ui);
    }
    case Kind::Memo:
        return new MemoBinding(static_cast<forms::Memo&>(control), new QPlainTextEdit(parent), ui);
    case Kind::ListBox:
        return new ListBoxBinding(static_cast<forms::ListBox&>(control), new QListWidget(parent), ui);
    case Kind::Image:
        return new ImageBinding(static_cast<forms::Image&>(control), new PictureLabel(parent), ui);
    case Kind::TreeView:
        return new TreeViewBinding(static_cast<forms::TreeView&>(control), new QTreeWidget(parent), ui);
    case Kind::Gauge:
        return new GaugeBinding(static_cast<forms::Gauge&>(control), new QProgressBar(parent), ui);
    default: return nullptr;
    }
}

WidgetBinding* bindContainer(forms::Captioned& control, QWidget* parent, forms::Ui& ui)
{
    QWidget* widget = control.caption().isEmpty() ? new QWidget(parent) : new CaptionedPanel(parent);
    return new ContainerBinding(control, widget, ui);
}

// ---- page control ------------------------------------------------------------------------

PageControlBinding::PageControlBinding(forms::PageControl& control, QTabWidget* tabs, forms::Ui& ui)
    : WidgetBinding(control, tabs, ui), m_pages(control), m_tabs(tabs)
{
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        QWidget* page = m_tabs->widget(index);
        const auto it = std::find_if(m_sheets.begin(), m_sheets.end(), [page](const auto& s) { return s.second == page; });
        if (it == m_sheets.end()) return;
        forms::TabSheet* sheet = it->first;
        fromUser([this, sheet] { m_pages.setActivePage(sheet); });
    });
    sync();
}

QWidget* PageControlBinding::addPage(forms::TabSheet& sheet)
{
    auto* page = new QWidget;
    // A page holds more than the low band of the window shows: it scrolls.
    auto* scroll = new QScrollArea;
    scroll->setFocusPolicy(Qt::NoFocus);  // the page's controls take the keyboard, not its frame
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    scrollsByWheel(scroll);
    {
        SyncScope scope;  // the first page added becomes current: not the user's choice
        m_tabs->addTab(scroll, sheet.caption());
    }
    m_sheets.emplace_back(&sheet, scroll);
    watch(sheet);
    sync();
    return page;
}

void PageControlBinding::updateWidget()
{
    bool anyTab = false;
    for (const auto& [sheet, page] : m_sheets) {
        anyTab = anyTab || sheet->tabVisible();
        const int index = m_tabs->indexOf(page);
        if (m_tabs->tabText(index) != sheet->caption()) m_tabs->setTabText(index, sheet->caption());
        if (m_tabs->isTabVisible(index) != sheet->tabVisible()) m_tabs->setTabVisible(index, sheet->tabVisible());
        if (m_tabs->isTabEnabled(index) != sheet->enabled()) m_tabs->setTabEnabled(index, sheet->enabled());
        if (m_tabs->tabToolTip(index) != sheet->hint()) m_tabs->setTabToolTip(index, sheet->hint());
    }
    // Without a tab to show the row of tabs takes no room.
    m_tabs->tabBar()->setVisible(anyTab);
    // After the tabs: hiding the current tab makes Qt switch pages on its own.
    const forms::TabSheet* active = m_pages.activePage();
    const auto it = std::find_if(m_sheets.begin(), m_sheets.end(), [active](const auto& s) { return s.first == active; });
    if (it != m_sheets.end() && m_tabs->currentWidget() != it->second) m_tabs->setCurrentWidget(it->second);
}

// ---- menus and timers --------------------------------------------------------------------

MenuItemBinding::MenuItemBinding(forms::MenuItem& item, QAction* action, QMenu* subMenu, forms::Ui& ui)
    : Binding(item, ui), m_item(item), m_action(action), m_subMenu(subMenu)
{
    if (item.isSeparator()) action->setSeparator(true);
    // A classic menu runs a parent item's click as it opens, so handlers can update check marks.
    if (subMenu) connect(subMenu, &QMenu::aboutToShow, this, [this] { fromUser([this] { m_item.click(); }); });
    else connect(action, &QAction::triggered, this, [this] { fromUser([this] { m_item.click(); }); });
    sync();
}

void MenuItemBinding::update()
{
    if (!m_action) return;
    m_action->setVisible(m_item.visible());
    if (m_item.isSeparator()) return;
    if (m_subMenu) m_subMenu->setTitle(m_item.caption());
    else m_action->setText(m_item.caption());
    m_action->setEnabled(m_item.enabled());
    if (m_action->font().bold() != m_item.isDefault()) {
        QFont font = m_action->font();
        font.setBold(m_item.isDefault());
        m_action->setFont(font);
    }
    // An item becomes checkable once it has been checked, so its mark can come and go.
    if (m_item.checked() && !m_subMenu) m_action->setCheckable(true);
    if (m_action->isCheckable()) m_action->setChecked(m_item.checked());
    const QKeySequence shortcut = QKeySequence::fromString(m_item.shortcut(), QKeySequence::PortableText);
    if (m_action->shortcut() != shortcut) m_action->setShortcut(shortcut);
    if (m_action->toolTip() != m_item.hint() && !m_item.hint().isEmpty()) m_action->setToolTip(m_item.hint());
}

TimerBinding::TimerBinding(forms::Timer& timer, QTimer* qtimer, std::function<bool()> windowShown, forms::Ui& ui)
    : Binding(timer, ui), m_model(timer), m_timer(qtimer), m_windowShown(std::move(windowShown))
{
    connect(qtimer, &QTimer::timeout, this, [this] { fromUser([this] { m_model.tick(); }); });
    sync();
}

void TimerBinding::update()
{
    // An interval of 0 means a stopped timer, as in the classic component, not a busy loop.
    const bool run = m_model.enabled() && m_model.interval() > 0 && m_windowShown();
    if (!run) {
        m_timer->stop();
        return;
    }
    if (m_timer->interval() != m_model.interval()) m_timer->setInterval(m_model.interval());
    if (!m_timer->isActive()) m_timer->start();
}

}  // namespace gui::detail
