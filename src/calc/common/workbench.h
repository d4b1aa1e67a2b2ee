#pragma once

#include "estimate/estimate_grid.h"
#include "forms/form.h"
#include "forms/ui.h"
#include "settings/settings_tabs.h"

#include <QString>
#include <functional>
#include <memory>

namespace db {
class Databases;
class PriceBook;
}

namespace calc {

// Whether the name is one of the settings controls the calculators read.
bool isSettingsControl(const QString& name);

// What the calculators work on, and all they see of the program: the form whose controls their tabs
// are (with the call protocol's flag labels, the zinc switch `CheckBox55` and the menu switches `N12`
// limits off, `N15` retail, `N41` edit mode), the settings tabs the formulas read, the estimate grid
// the rows go to, the price book, the program-wide coefficients, the session's facts and the few
// things a window does for them. The program builds one over its main window (which is all of these
// forms at once); a batch run builds one over a form and a grid of its own, so that the user's tabs
// and estimate stay as they are.
struct Workbench {
    forms::Form& form;
    // Where a name the form does not hold is looked for: the settings tabs.
    const forms::Form& settings;
    // The estimate `glavtab`.
    forms::StringGrid& glavtab;
    forms::Ui& ui;
    // The row at which the next row is written, and the row of the cell last selected.
    int& currentRow;
    int& selectedRow;
    const settings::CoefficientVariables& coefficients;
    // Which settings files stand loaded; the calculators price only when theirs all are.
    const settings::LoadedSettings& loadedSettings;

    // The price book of the open databases; nullptr before they are open.
    std::function<db::PriceBook*()> priceBook = [] { return nullptr; };
    // The open databases (the goods catalogue of TovarBase); nullptr before they are open.
    std::function<db::Databases*()> databases = [] { return nullptr; };
    // A path under the program folder, as the session resolves it.
    std::function<QString(const QString& relative)> dataPath = [](const QString& relative) { return relative; };
    // Who looks at the estimate: the columns hidden from them stay hidden after a run.
    std::function<estimate::Viewer()> viewer = [] { return estimate::Viewer{}; };
    // Moves the keyboard focus and selects an edit's whole text (none: nothing to follow).
    std::function<void(forms::Control&)> moveFocus = {};
    std::function<void(forms::Control&)> selectAll = {};
    // A button's handler as a command of the window (one at a time, an escaping error shown).
    std::function<forms::Handler(std::function<void()>)> command = [](std::function<void()> h) { return h; };
    // Attaches a menu command of the window.
    std::function<void(const QString& item, std::function<void()> handler)> menuCommand = [](const QString&, std::function<void()>) {};
    // The further windows: one by its class name, and one the calculators build themselves.
    std::function<forms::Form&(const QString& className)> window = {};
    std::function<void(std::unique_ptr<forms::Form>)> adoptWindow = {};
    // Shows a further window modally (none: it is only made visible).
    std::function<void(forms::Form&)> showModal = {};
    // Leaves the estimate's edit mode, as a command that rebuilds the whole estimate does first.
    std::function<void()> leaveEditMode = [] {};

    // The controls by name: the form's own, and the settings the formulas read (named in
    // settings_controls.h) from the settings tabs where the form has none of its own.
    bool has(const QString& name) const { return find(name).control != nullptr; }
    forms::Control& control(const QString& name) const { return get<forms::Control>(name); }
    template <class T>
    T& get(const QString& name) const
    {
        const Found found = find(name);
        if (T* c = dynamic_cast<T*>(found.control)) return *c;
        return found.holder->template get<T>(name);  // throws: missing, or of another kind
    }
    forms::Edit& edit(const QString& n) const { return get<forms::Edit>(n); }
    forms::ComboBox& combo(const QString& n) const { return get<forms::ComboBox>(n); }
    forms::CheckBox& check(const QString& n) const { return get<forms::CheckBox>(n); }
    forms::RadioButton& radio(const QString& n) const { return get<forms::RadioButton>(n); }
    forms::Label& label(const QString& n) const { return get<forms::Label>(n); }
    forms::Button& button(const QString& n) const { return get<forms::Button>(n); }
    forms::Panel& panel(const QString& n) const { return get<forms::Panel>(n); }
    forms::TabSheet& tabSheet(const QString& n) const { return get<forms::TabSheet>(n); }
    forms::PageControl& pageControl(const QString& n) const { return get<forms::PageControl>(n); }
    forms::MenuItem& menuItem(const QString& n) const { return get<forms::MenuItem>(n); }
    forms::StringGrid& grid(const QString& n) const { return get<forms::StringGrid>(n); }
    forms::Timer& timer(const QString& n) const { return get<forms::Timer>(n); }
    forms::Image& image(const QString& n) const { return get<forms::Image>(n); }
    // New controls go on the form.
    template <class T, class... Args>
    T& add(const QString& name, forms::Control* parent, Args&&... args) const
    {
        return form.add<T>(name, parent, std::forward<Args>(args)...);
    }
    void setEnabled(bool enabled) const { form.setEnabled(enabled); }
    // A tab's own handlers take the form.
    operator forms::Form&() const { return form; }

private:
    // The control and the form that holds it (or would, to name in an error). Every formula reads
    // through here, so the form is asked once.
    struct Found {
        forms::Control* control;
        const forms::Form* holder;
    };
    Found find(const QString& name) const
    {
        if (forms::Control* c = form.find(name)) return {c, &form};
        if (!isSettingsControl(name)) return {nullptr, &form};
        return {settings.find(name), &settings};
    }
};

}  // namespace calc
