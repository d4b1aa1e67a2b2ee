#pragma once

#include "forms/form.h"

#include <QString>

// Small steps that the administration pages share. Internal to src/admin.
namespace admin::detail {

// Makes the page the active page of the page control it belongs to.
void showPage(forms::TabSheet& page);

// A button whose caption is its hint (the buttons of these pages carry glyphs in place of words).
forms::Button& glyphButton(forms::Form& window, const QString& name, forms::Control* parent, const QString& hint);

forms::Label& label(forms::Form& window, const QString& name, forms::Control* parent, const QString& caption,
                    bool visible = true);

// A field value as a data-aware control shows it: numbers in their general form, nothing for none.
QString valueText(const QVariant& value);

}  // namespace admin::detail
