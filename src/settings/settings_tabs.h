#pragma once

#include "forms/form.h"
#include "forms/ui.h"
#include "settings/input_filters.h"
#include "settings/settings_files.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

// The settings tabs of the main window and their settings files. The builders put every control
// of a tab under the page given; the loaders and savers find the controls by name, so they can be
// called on their own (the settings watch reloads a file that another workstation changed).
namespace settings {

// Program-wide copies of fifteen coefficients, set from their edits whenever `Data\setkof.inf` is
// loaded or saved; the calculators read these, not the edits. 0 until the first load.
struct CoefficientVariables {
    double VatPercent = 0;
    double InsulAreaCoefElbow = 0;
    double InsulAreaCoefTee = 0;
    double InsulAreaCoefDuct = 0;
    double WasteSpiralDuctSmall = 0;
    double WasteSpiralDuctLarge = 0;
    double WasteRectDuct = 0;
    double WasteRoundFitting = 0;
    double WasteRectFitting = 0;
    double WasteOvalDuct = 0;
    double WasteSemiRigidDuct = 0;
    double StainlessWorkCoef = 0;
    double WasteRoundFlangeSmall = 0;
    double WasteRoundFlangeLarge = 0;
    double TaxPerM2 = 0;
};

// Which settings files stand loaded: by the start-up, the settings watch or a save of their tab.
// A file that is missing or was refused leaves its settings empty or stale, and no calculator
// prices with them.
struct LoadedSettings {
    std::array<bool, 6> loaded{};  // by SettingsFile
    void set(SettingsFile file, bool ok = true) { loaded[static_cast<std::size_t>(file)] = ok; }
    bool isLoaded(SettingsFile file) const { return loaded[static_cast<std::size_t>(file)]; }
    // The names of the files the calculators read ("Data\\setkos.inf" ...) that are not loaded.
    QStringList missingForPricing() const;
};

// What the save buttons of the tabs need: where the files are, whom to tell, and the variables.
struct SettingsContext {
    QString programFolder;
    forms::Ui* ui = nullptr;
    CoefficientVariables* coefficients = nullptr;
    LoadedSettings* loaded = nullptr;
    // Where Enter in a size edit sends the focus; empty: nowhere.
    FocusMover moveFocus;
};

// Builders, each for its page of the main page control:
// "Настройки" `TabSheet33` (page 32), "Мат. затраты" `TabSheet48` (page 37),
// "Настройки стандартов" `sTabSheet21`, "Коэфициенты" `TabSheet44` (page 34).
// The save buttons are bound to their handlers with the context, which must outlive the window.
void buildPriceSettingsPage(forms::Form& window, forms::TabSheet& page, const SettingsContext& context);
void buildMaterialCostPage(forms::Form& window, forms::TabSheet& page, const SettingsContext& context);
void buildStandardsPage(forms::Form& window, forms::TabSheet& page, const SettingsContext& context);
void buildCoefficientsPage(forms::Form& window, forms::TabSheet& page, const SettingsContext& context);

// Loaders. The whole file is checked before any control changes: a file that cannot be read
// throws util::FileError; a file with fewer lines than its table, a number line that holds no
// number (empty included) or a number too large to calculate with throws util::ConversionError
// naming the file and the line. Lines beyond the table are not read.
void LoadPriceSettings(forms::Form& window, const QString& programFolder);
void LoadMaterialCostSettings(forms::Form& window, const QString& programFolder);
// Also puts the two standard lengths into the labels `sLabel196` and `sLabel621` of the
// rectangular duct tab, where that tab exists.
void LoadStandardSettings(forms::Form& window, const QString& programFolder);
// Also sets the variables. A check-box line that is not a Boolean text, or a coefficient that is
// not a number, refuses the whole file (util::ConversionError) and changes nothing.
void LoadCoefficientSettings(forms::Form& window, const QString& programFolder, CoefficientVariables& variables);

// Save buttons. Each writes its file whole or not at all, records the file's time in `TabIzm`
// and confirms. The material cost save ends by clicking `BitBtn2`.
void BitBtn2Click(forms::Form& window, const QString& programFolder, forms::Ui& ui);
void Button45Click(forms::Form& window, const QString& programFolder, forms::Ui& ui);
void sButton18Click(forms::Form& window, const QString& programFolder, forms::Ui& ui);
// Refuses to save (util::ConversionError) while a coefficient of the variables is not a number.
void Button41Click(forms::Form& window, const QString& programFolder, forms::Ui& ui, CoefficientVariables& variables);

// Sets the variables from their edits: all of them, or none when one is not a number
// (util::ConversionError naming the field).
void SetCoefficientVariables(const forms::Form& window, CoefficientVariables& variables);

// The price-list window `TForm7`, as far as the settings need it: its hidden coefficient grid
// `StringGrid1` with its titles and sheet names.
std::unique_ptr<forms::Form> createPriceListForm();
// Reads `Data\SetPrays.inf` into column 1 of `StringGrid1`; any failure ends it silently and the
// cells read so far keep their new texts.
void LoadPriceListCoefficients(forms::Form& priceListForm, const QString& programFolder);

// The first show's loading of the settings, in its order: the price-list coefficients, prices,
// material costs, standards, coefficients. Missing files are reported together by name and their
// controls stay empty; a file that fails to load is reported and the next one is loaded. Records
// which files loaded.
void LoadSettingsFiles(forms::Form& window, forms::Form& priceListForm, const QString& programFolder,
                       forms::Ui& ui, CoefficientVariables& variables, LoadedSettings& loaded);

// The first show's last step: the registry folder into the hidden folder field of the standards.
void ReadRegistryFolder(forms::Form& window);

}  // namespace settings
