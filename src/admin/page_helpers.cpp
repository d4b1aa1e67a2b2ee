#include "admin/page_helpers.h"

#include "util/numbers.h"

namespace admin::detail {

void showPage(forms::TabSheet& page)
{
    if (auto* pages = dynamic_cast<forms::PageControl*>(page.parent())) pages->setActivePage(&page);
}

forms::Button& glyphButton(forms::Form& window, const QString& name, forms::Control* parent, const QString& hint)
{
    auto& b = window.add<forms::Button>(name, parent);
    b.setCaption(hint);
    b.setHint(hint);
    return b;
}

forms::Label& label(forms::Form& window, const QString& name, forms::Control* parent, const QString& caption,
                    bool visible)
{
    auto& l = window.add<forms::Label>(name, parent);
    l.setCaption(caption);
    l.setVisible(visible);
    return l;
}

QString valueText(const QVariant& value)
{
    if (value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return util::genText(value.toDouble());
    default: return value.toString();
    }
}

}  // namespace admin::detail
