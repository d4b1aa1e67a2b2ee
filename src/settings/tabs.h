#pragma once

#include "settings/settings_tab.h"

// The declarations of the four settings tabs (one file each, next to nothing but data).
namespace settings {

const TabDecl& priceSettingsTab();    // "Настройки", Data\setkos.inf
const TabDecl& materialCostTab();     // "Мат. затраты", Data\setzak.inf
const TabDecl& standardsTab();        // "Настройки стандартов", Data\setset.inf
const TabDecl& coefficientsTab();     // "Коэфициенты", Data\setkof.inf

// The four, in the order above.
std::span<const TabDecl* const> settingsTabs();

// The tab whose page holds the edit or grid of that name; none for another control.
const TabDecl* tabHolding(const QString& name);

// A tab's page as the user reaches it. The main window shows no page tabs, so the page is named by the
// menu item that opens it, after the menu it is under: «Настройка себестоимости изделий» (меню
// «Настройки» > «Изделия»).
QString shownPage(const TabDecl& tab);

}  // namespace settings
