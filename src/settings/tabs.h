#pragma once

#include "settings/settings_tab.h"

// The declarations of the four settings tabs (one file each, next to nothing but data).
namespace settings {

const TabDecl& priceSettingsTab();    // "Настройки", Data\setkos.inf
const TabDecl& materialCostTab();     // "Мат. затраты", Data\setzak.inf
const TabDecl& standardsTab();        // "Настройки стандартов", Data\setset.inf
const TabDecl& coefficientsTab();     // "Коэфициенты", Data\setkof.inf

}  // namespace settings
