#pragma once

#include "forms/string_grid.h"
#include "forms/form.h"

#include <QString>

// A control of the main window named once, with its kind: a calculator declares the controls of its
// tab and the settings it reads as such names and uses them everywhere (tab, snapshot, handler,
// tests), so that a misspelt name is an unknown identifier at build time, and a name that the window
// does not hold (or holds as another kind) is found when the calculators are installed.
namespace calc {

template <class T>
struct Ctl {
    const char16_t* name;

    // Tab and snapshot declarations keep the plain name.
    constexpr operator const char16_t*() const { return name; }
    QString str() const { return QString::fromUtf16(name); }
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
