/*
 * Owns a window's controls, finds them by name and tells listeners about changes. Controls enter
 * through adopt(), which links each to its form and parent and keeps declaration order. State
 * setters that alter something call changed(), which runs the general listeners; focus moves and
 * bringing the window back have listener lists of their own.
 */
#include "forms/form.h"

#include "util/error.h"

namespace forms {

namespace {

// Each list of listeners keeps its own; the ids come from one count per window.
template <class Listener>
int addListener(std::vector<std::pair<int, Listener>>& list, int& next, Listener listener)
{
    // The shared counter makes an id unique across the window's three lists, so an id passed to
    // the wrong unsubscribe removes nothing.
    const int id = next++;
    list.emplace_back(id, std::move(listener));
    return id;
}

template <class Listener>
void removeListener(std::vector<std::pair<int, Listener>>& list, int id)
{
    std::erase_if(list, [id](const auto& l) { return l.first == id; });
}

}  // namespace

Form::Form(QString className, QString caption) : m_className(std::move(className)), m_caption(std::move(caption)) {}

Form::~Form() = default;

void Form::setCaption(const QString& caption)
{
    if (m_caption == caption) return;
    m_caption = caption;
    changed();
}

void Form::setVisible(bool v)
{
    if (m_visible == v) return;
    m_visible = v;
    changed();
}

void Form::show()
{
    // A hidden window becomes visible and the general listeners run; only one already visible
    // reaches the brought-back listeners.
    if (!m_visible) return setVisible(true);
    // Runs over a copy, since a listener may subscribe or unsubscribe and so invalidate iterators
    // of the live list. One removed during the pass is still called this time.
    const auto listeners = m_broughtBackListeners;
    for (const auto& l : listeners) l.second();
}

int Form::subscribeBroughtBack(Handler listener)
{
    return addListener(m_broughtBackListeners, m_nextListener, std::move(listener));
}

void Form::unsubscribeBroughtBack(int id)
{
    removeListener(m_broughtBackListeners, id);
}

void Form::setEnabled(bool v)
{
    if (m_enabled == v) return;
    m_enabled = v;
    changed();
}

void Form::closeBox()
{
    if (!(m_borderIcons & SystemMenu)) return;
    // A set handler replaces the hiding, so the window stays visible unless the handler hides it.
    if (onClose) onClose();
    else setVisible(false);
}

void Form::adopt(std::unique_ptr<Control> control, Control* parent)
{
    // Checked before anything is linked, so a duplicate name leaves the form and the parent
    // untouched and the new control is destroyed.
    if (m_byName.contains(control->name())) {
        throw util::Error(QStringLiteral("В окне %1 уже есть элемент «%2»").arg(m_className, control->name()));
    }
    control->m_form = this;
    control->m_parent = parent;
    // Parent and name index hold plain pointers; ownership goes to m_controls. They are taken
    // before the move below empties the unique_ptr.
    if (parent) parent->m_children.push_back(control.get());
    m_byName.insert(control->name(), control.get());
    m_controls.push_back(std::move(control));
}

Control& Form::control(const QString& name) const
{
    Control* c = m_byName.value(name);
    if (!c) throw util::Error(QStringLiteral("В окне %1 нет элемента «%2»").arg(m_className, name));
    return *c;
}

void Form::wrongKind(const QString& name) const
{
    // The placeholders are numbered, so the control's name appears first although it is the second
    // argument.
    throw util::Error(QStringLiteral("Элемент «%2» окна %1 другого вида").arg(m_className, name));
}

std::vector<Control*> Form::topLevel() const
{
    std::vector<Control*> result;
    for (const auto& c : m_controls) {
        if (!c->parent()) result.push_back(c.get());
    }
    return result;
}

int Form::subscribe(Handler listener)
{
    return addListener(m_listeners, m_nextListener, std::move(listener));
}

void Form::unsubscribe(int id)
{
    removeListener(m_listeners, id);
}

void Form::setFocus(Control& control)
{
    // Recorded before the listeners run, so focused() already gives the new control inside them.
    // They run even when it had the focus before.
    m_focused = &control;
    if (auto* edit = dynamic_cast<Edit*>(&control)) edit->selectAll();
    const auto listeners = m_focusListeners;
    for (const auto& l : listeners) l.second(control);
}

int Form::subscribeFocus(std::function<void(Control&)> listener)
{
    return addListener(m_focusListeners, m_nextListener, std::move(listener));
}

void Form::unsubscribeFocus(int id)
{
    removeListener(m_focusListeners, id);
}

void Form::changed()
{
    // Copied for the same reason as in show(): the list may change while its listeners run.
    const auto listeners = m_listeners;
    for (const auto& l : listeners) l.second();
}

}  // namespace forms
