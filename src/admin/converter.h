#pragma once

#include "admin/services.h"
#include "forms/form.h"
#include "forms/ui.h"

namespace admin {

// The metal price converter `TKonvForm` "Конвертер": a sheet price per tonne into per kilogram and
// per square metre for a thickness, and back, with one density of 7.8 for every metal.
class ConverterForm : public forms::Form {
public:
    // The services, when given, must outlive the window (a click on an edit selects its text).
    explicit ConverterForm(forms::Ui& ui, const Services* services = nullptr);

    void sButton1Click();  // "Кг -> м2"
    void sButton2Click();  // "м2 -> Кг"

private:
    forms::Ui& m_ui;
};

}  // namespace admin
