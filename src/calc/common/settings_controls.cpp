/*
 * Expands the name lists of the header into a lookup by name and a check of the window, so a
 * control added to a list is covered by the check without changes here.
 */
#include "calc/common/settings_controls.h"

#include "util/error.h"

#include <QSet>

namespace calc {

bool isSettingsControl(const QString& name)
{
#define STAVLO_CALC_NAME(n) QStringLiteral(#n),
    // Built once, on the first call. The menu switches are not in the set, so "N12" gives false.
    static const QSet<QString> names = {STAVLO_CALC_SETTING_EDITS(STAVLO_CALC_NAME) STAVLO_CALC_SETTING_GRIDS(STAVLO_CALC_NAME)
                                            STAVLO_CALC_SETTING_BOXES(STAVLO_CALC_NAME)};
#undef STAVLO_CALC_NAME
    return names.contains(name);
}

void checkSettingsControls(const Workbench& w)
{
#define STAVLO_CALC_NAME(n) set::n,
    static constexpr EditName edits[] = {STAVLO_CALC_SETTING_EDITS(STAVLO_CALC_NAME)};
    static constexpr GridName grids[] = {STAVLO_CALC_SETTING_GRIDS(STAVLO_CALC_NAME)};
    static constexpr BoxName boxes[] = {STAVLO_CALC_SETTING_BOXES(STAVLO_CALC_NAME)};
    static constexpr MenuName menus[] = {STAVLO_CALC_SETTING_MENUS(STAVLO_CALC_NAME)};
#undef STAVLO_CALC_NAME
    // Names of all four kinds are gathered before throwing, so one message lists everything that
    // is missing.
    QStringList missing = missingControls<forms::Edit>(w, edits);
    missing << missingControls<forms::StringGrid>(w, grids) << missingControls<forms::CheckBox>(w, boxes)
            << missingControls<forms::MenuItem>(w, menus);
    if (!missing.isEmpty()) {
        throw util::Error(QStringLiteral("Расчетам изделий не хватает настроек: ") + missing.join(QStringLiteral(", ")));
    }
}

}  // namespace calc
