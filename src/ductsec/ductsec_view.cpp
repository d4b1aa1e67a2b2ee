#include "ductsec/ductsec_view.h"

#include "ductsec/sketches.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace ductsec {

namespace {

void setBold(QWidget* widget)
{
    if (!widget) return;
    QFont f = widget->font();
    f.setBold(true);
    widget->setFont(f);
}

void showSketch(QWidget* widget, const QPixmap& sketch)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setAlignment(Qt::AlignCenter);
        label->setPixmap(sketch);
    }
}

}  // namespace

DuctsecView::DuctsecView(DuctsecWindow& window, forms::Ui& ui, QWidget* parent)
    : gui::FormWindow(window, ui, parent), m_window(window), m_ui(ui)
{
    // A tool window of fixed size: minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    const forms::Geometry g = window.geometry();
    setFixedSize(g.width, g.height);

    showSketch(widgetFor(u"Image4"_s), rectangleToCircleSketch());
    showSketch(widgetFor(u"Image3"_s), circleToRectangleSketch());
    for (const QString& name : {u"sEdit3"_s, u"sEdit5"_s, u"sEdit6"_s}) setBold(widgetFor(name));
    if (auto* tabs = qobject_cast<QTabWidget*>(widgetFor(u"sPageControl1"_s))) {
        QFont f(u"Verdana"_s);
        f.setBold(true);
        tabs->tabBar()->setFont(f);
    }

    const auto chain = [this](std::initializer_list<QString> names) {
        QWidget* previous = nullptr;
        for (const QString& name : names) {
            QWidget* w = widgetFor(name);
            if (previous && w) setTabOrder(previous, w);
            previous = w;
        }
    };
    chain({u"sButton1"_s, u"sEdit1"_s, u"sEdit2"_s, u"sEdit3"_s});
    chain({u"sEdit4"_s, u"sEdit5"_s, u"sEdit6"_s, u"sButton2"_s, u"sCheckBox1"_s});

    for (const QString& name : {u"sEdit1"_s, u"sEdit2"_s, u"sEdit3"_s, u"sEdit4"_s, u"sEdit5"_s, u"sEdit6"_s,
                                u"sButton1"_s, u"sButton2"_s}) {
        watchKeys(name);
    }

    m_window.onFocus = [this](const QString& name) {
        if (QWidget* w = widgetFor(name); w && !w->hasFocus()) w->setFocus(Qt::OtherFocusReason);
    };
    m_window.onSelectAll = [this](const QString& name) {
        // After the click's own handling, which would place the cursor.
        if (auto* edit = qobject_cast<QLineEdit*>(widgetFor(name))) QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    };
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        const QString name = controlOf(now);
        if (!name.isEmpty()) m_window.setFocus(name);
    });
}

DuctsecView::~DuctsecView()
{
    m_window.onFocus = nullptr;
    m_window.onSelectAll = nullptr;
}

void DuctsecView::watchKeys(const QString& name)
{
    if (QWidget* w = widgetFor(name)) w->installEventFilter(this);
}

QString DuctsecView::controlOf(const QWidget* widget) const
{
    if (!widget) return {};
    for (const auto& c : m_window.controls()) {
        if (widgetFor(c->name()) == widget) return c->name();
    }
    return {};
}

bool DuctsecView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return gui::FormWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString name = controlOf(qobject_cast<QWidget*>(watched));
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;

    if (qobject_cast<QPushButton*>(watched)) {
        // Any character key presses the button; Tab stays the focus key.
        if (key->text().size() != 1 || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
        const QChar c = key->text().front();
        forms::runCommand(m_ui, [&] {
            if (name == u"sButton1") m_window.sButton1KeyPress(c);
            else m_window.sButton2KeyPress(c);
        });
        return true;
    }
    // The generic edit passes printable characters to the key rules; Enter is theirs too.
    if (enter && qobject_cast<QLineEdit*>(watched)) {
        forms::Edit& edit = m_window.edit(name);
        if (edit.readOnly()) return false;
        forms::runCommand(m_ui, [&] { edit.typeChar(QChar(13)); });
        return true;
    }
    return false;
}

}  // namespace ductsec
