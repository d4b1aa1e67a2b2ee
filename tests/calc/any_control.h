#pragma once

#include "calc/common/controls.h"
#include "forms/form.h"

#include <QString>
#include <cstddef>
#include <ostream>
#include <string>

namespace calc {

// A typed name in readable test output.
template <class T>
std::ostream& operator<<(std::ostream& os, Ctl<T> name)
{
    return os << name.str().toStdString();
}
// Where the focus went, as a test reads it.
template <class T>
bool operator==(const QString& text, Ctl<T> name)
{
    return text == name.str();
}
template <class T>
bool operator==(const std::string& text, Ctl<T> name)
{
    return text == name.str().toStdString();
}

}  // namespace calc

// A typed control name of any kind, for tables of cases that mix kinds (the control that Enter moves
// to, a list or an edit); none where a case has no control.
struct AnyControl {
    const char16_t* name = nullptr;

    constexpr AnyControl(std::nullptr_t) {}
    // "" for no control; a name in quotes does not compile.
    constexpr AnyControl(const char (&)[1]) {}
    template <class T>
    constexpr AnyControl(calc::Ctl<T> c) : name(c.name)
    {
    }

    explicit operator bool() const { return name != nullptr; }
    operator std::string() const { return str().toStdString(); }
    QString str() const { return name ? QString::fromUtf16(name) : QString(); }
    forms::Control& in(const forms::Form& w) const { return w.control(str()); }
    friend std::ostream& operator<<(std::ostream& os, AnyControl c) { return os << c.str().toStdString(); }
    friend bool operator==(const QString& text, AnyControl c) { return text == c.str(); }
    friend bool operator==(const std::string& text, AnyControl c) { return text == c.str().toStdString(); }
};

// The text of a control name, whichever way a test holds it.
inline QString nameOf(const char* name) { return QString::fromLatin1(name); }
inline QString nameOf(const char16_t* name) { return QString::fromUtf16(name); }
inline QString nameOf(AnyControl name) { return name.str(); }
template <class T>
QString nameOf(calc::Ctl<T> name)
{
    return name.str();
}
