#pragma once

#include "forms/form.h"
#include "forms/ui.h"

#include <QString>

// The five settings files and the grid `TabIzm` that records their modification times, so that
// the settings watch can tell another workstation's save from this one's.
namespace settings {

// The rows of `TabIzm`, one per file.
enum class SettingsFile { Prices = 1, MaterialCosts = 2, Coefficients = 3, Standards = 4, PriceList = 5 };

// "Data\\setkos.inf" and so on, as the program names them.
QString settingsFileName(SettingsFile file);
// The file under the program folder, found whatever the letter case of its name.
QString settingsFilePath(const QString& programFolder, SettingsFile file);

// The file's last-write time in local time, at the two-second resolution of classic file dates:
// the short date, a blank and the long time (left out at exactly midnight), in the formats of Russian
// (04.03.2025 10:00:02), as the program's other windows write them.
// Throws util::FileError for a file that does not exist or cannot be opened.
QString FileTimeText(const QString& path);

// The page "Последние изменения" (`sTabSheet24`): the heading and the empty grid `TabIzm`.
void buildSettingsFilesPage(forms::Form& window, forms::TabSheet& page);

// Fills `TabIzm` with its titles and the time and path of each file, and fits its columns.
// A missing file gets an empty time, which differs from any time it may get later.
void FillSettingsFilesGrid(forms::Form& window, const QString& programFolder, const forms::Ui& ui);

// Records the time and path of a file just written into its row of `TabIzm`.
void RecordFileTime(forms::Form& window, SettingsFile file, const QString& path);

}  // namespace settings
