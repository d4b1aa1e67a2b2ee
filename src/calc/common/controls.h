#pragma once

#include "forms/string_grid.h"
#include "forms/form.h"

#include <QString>
#include <string>

// A control of the main window named once, with its kind: a calculator declares the controls of its
// tab and the settings it reads as such names and uses them everywhere (tab, snapshot, handler,
// tests), so that a misspelt name is an unknown identifier at build time, and a name that the window
// does not hold (or holds as another kind) is found when the calculators are installed.
namespace calc {

// A name of the program's own tables (a control, a page) as a string to look it up with, without a
// copy: the tables are static, so the text outlives every lookup.
inline QString nameText(const char16_t* name)
{
    return QString::fromRawData(reinterpret_cast<const QChar*>(name), static_cast<qsizetype>(std::char_traits<char16_t>::length(name)));
}

template <class T>
struct Ctl {
    const char16_t* name;

    // Tab and snapshot declarations keep the plain name.
    constexpr operator const char16_t*() const { return name; }
    QString str() const { return nameText(name); }
    // In a form or a workbench (which looks in its settings too).
    template <class Owner>
    T& in(const Owner& w) const
    {
        return w.template get<T>(str());
    }
    // Whether the window holds the control as this kind.
    template <class Owner>
    bool heldBy(const Owner& w) const
    {
        return w.has(str()) && dynamic_cast<T*>(&w.control(str()));
    }
};

using EditName = Ctl<forms::Edit>;
using ListName = Ctl<forms::ComboBox>;
using BoxName = Ctl<forms::CheckBox>;
using LabelName = Ctl<forms::Label>;
using ButtonName = Ctl<forms::Button>;
using ImageName = Ctl<forms::Image>;
using GridName = Ctl<forms::StringGrid>;
using RadioName = Ctl<forms::RadioButton>;
using MenuName = Ctl<forms::MenuItem>;

}  // namespace calc
