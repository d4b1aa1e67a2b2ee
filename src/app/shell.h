#pragma once

#include "forms/form.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace forms {
class StatusBar;
class TreeView;
}  // namespace forms

// The frame of the main window: the product tree, the page control with its pages, the strips
// above and below it, the status bar, and what the window does when it is created.
namespace app {

class MainWindow;

// Builds the upper band (the tree `TreeView1`, the strip `sPanel69` with the clock and the web
// labels, `PageControl1` with all its pages and the settings tabs on theirs, the strip `sPanel71`
// with `CheckBox55`) and the status bar `StatusBar1`. The estimate grid fills the rest.
void buildShell(MainWindow& w);

// The shared mouse-move handler of the web labels: the first movement over either label switches
// the hint of `sWebLabel1` on.
void sWebLabel1MouseMove(MainWindow& w);

forms::StatusBar& shellStatusBar(const MainWindow& w);
forms::TreeView& productTree(const MainWindow& w);
// Makes the page of that name the active page of `PageControl1`.
void openPage(MainWindow& w, const QString& pageName);

// The creation steps of the main window that read the Data folder: the input switches of
// `Data\pict\sko.inf`, the starting panels of the two-variant product tabs, and the caption with
// the data version date of `Data\IdentUbd.inf`.
void FormCreate(MainWindow& w);

// `Data\pict\sko.inf`: records of an edit's name, a label's name and a Boolean that enables both.
// The first bad record ends the reading; the records before it stay applied.
void ApplyInputSwitches(MainWindow& w);
// The caption for the mode and the data version date read from `Data\IdentUbd.inf` (30.07.2008
// when the file is missing or holds no number): "Stavlo__Ver.04.03.2009 | Файл:".
QString VersionCaption(const QString& accessMode, const QString& programFolder);
// The date of a date number (whole days since 30.12.1899); nothing for a text that is no number
// or no date.
std::optional<QDate> dateOfNumber(const QString& text);

// The further windows, created with the main window in this order (the login window and the
// forced-close warning are made by their own parts).
QStringList furtherWindowNames();
// An empty window of that class, for the windows whose parts are not built yet.
std::unique_ptr<forms::Form> createPlainWindow(const QString& className);

// The price-list window `TForm7` with its progress gauges, status label and the four kinds of
// price list, on top of what the settings put on it.
void addPriceListControls(forms::Form& form7);
// The window's creation in the access mode: the limited mode hides "Создать прайс" and "Выход".
void PriceListFormCreate(forms::Form& form7, const QString& accessMode);
// Resets the price-list window and shows it, not modally.
void ShowPriceListWindow(MainWindow& w);

// The goods connection flag: the Tag of the hidden label `sLabel1310`, 1 when the users' and goods'
// database was opened at the first show.
bool goodsConnected(const MainWindow& w);

}  // namespace app
