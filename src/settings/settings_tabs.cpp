#include "settings/settings_tabs.h"

#include "estimate/grid_routines.h"
#include "settings/registry_folder.h"
#include "settings/settings_files.h"
#include "settings/tabs.h"
#include "util/error.h"
#include "util/numbers.h"
#include "util/text_routines.h"
#include "util/textfile.h"

#include <QFileInfo>
#include <utility>

using namespace Qt::StringLiterals;

namespace settings {

namespace {

// The file's lines, checked against the tab's table (nothing applied yet).
QStringList checkedLines(const forms::Form& window, const QString& path, const TabDecl& tab)
{
    QStringList lines = util::readTextLines(path);
    checkLines(window, tab, lines, path);
    return lines;
}

void loadFile(forms::Form& window, const QString& programFolder, SettingsFile file, const TabDecl& tab)
{
    util::LineReader lines(checkedLines(window, settingsFilePath(programFolder, file), tab));
    applyLines(window, tab.file, lines);
}

void saveFile(forms::Form& window, const QString& programFolder, SettingsFile file, const TabDecl& tab)
{
    const QString path = settingsFilePath(programFolder, file);
    util::writeTextLines(path, fileLines(window, tab.file));
    RecordFileTime(window, file, path);
}

void copyText(forms::Form& window, const QString& from, const QString& to)
{
    window.edit(to).setText(window.edit(from).text());
}

// The save buttons call their handlers with the program folder and the Ui of the context.
// A save that went through makes its files' settings the loaded ones.
void bindSave(forms::Form& window, const QString& button, const SettingsContext& context,
              void (*handler)(forms::Form&, const QString&, forms::Ui&), std::initializer_list<SettingsFile> saved)
{
    window.button(button).onClick = [&window, folder = context.programFolder, ui = context.ui,
                                     loaded = context.loaded, handler, files = std::vector<SettingsFile>(saved)] {
        handler(window, folder, *ui);
        if (loaded) {
            for (SettingsFile f : files) loaded->set(f);
        }
    };
}

}  // namespace

// ---- "Настройки" ------------------------------------------------------------------------------

void buildPriceSettingsPage(forms::Form& window, forms::TabSheet& page, const SettingsContext& context)
{
    buildTab(window, page, priceSettingsTab());
    bindInputRules(window, priceSettingsRules(), context.moveFocus);
    bindSave(window, u"BitBtn2"_s, context, BitBtn2Click, {SettingsFile::Prices});
}

void LoadPriceSettings(forms::Form& window, const QString& programFolder)
{
    loadFile(window, programFolder, SettingsFile::Prices, priceSettingsTab());
}

void BitBtn2Click(forms::Form& window, const QString& programFolder, forms::Ui& ui)
{
    // The deflector, damper and grille sheet prices follow the galvanised rectangular fittings.
    static const std::pair<const char16_t*, const char16_t*> copies[] = {
        {u"LabeledEdit112", u"LabeledEdit126"}, {u"LabeledEdit114", u"LabeledEdit128"},
        {u"LabeledEdit116", u"LabeledEdit130"}, {u"LabeledEdit112", u"LabeledEdit138"},
        {u"LabeledEdit114", u"LabeledEdit140"}, {u"LabeledEdit116", u"LabeledEdit142"},
        {u"LabeledEdit112", u"sEdit30"},        {u"LabeledEdit114", u"sEdit32"},
        {u"LabeledEdit116", u"sEdit34"},
    };
    checkBeforeSaving(window, priceSettingsTab());
    for (const auto& [from, to] : copies) copyText(window, QString::fromUtf16(from), QString::fromUtf16(to));
    saveFile(window, programFolder, SettingsFile::Prices, priceSettingsTab());
    ui.information(u"Связи и стоимость сохранены"_s);
}

// ---- "Мат. затраты" -------------------------------------------------------------------------

void buildMaterialCostPage(forms::Form& window, forms::TabSheet& page, const SettingsContext& context)
{
    buildTab(window, page, materialCostTab());
    bindInputRules(window, materialCostRules(), context.moveFocus);
    bindSave(window, u"Button45"_s, context, Button45Click, {SettingsFile::MaterialCosts, SettingsFile::Prices});
}

void LoadMaterialCostSettings(forms::Form& window, const QString& programFolder)
{
    loadFile(window, programFolder, SettingsFile::MaterialCosts, materialCostTab());
}

namespace {

// Sets the edit from column 1 of every row of the grid whose thickness is `thickness`;
// `value` turns the price into the edit's text. Without a match the edit keeps its text.
template <class Value>
void deriveFromGrid(forms::Form& window, const char16_t* editName, const char16_t* gridName,
                    const char16_t* thickness, Value value)
{
    const auto& grid = window.grid(QString::fromUtf16(gridName));
    auto& edit = window.edit(QString::fromUtf16(editName));
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (grid.cell(0, r) == QString::fromUtf16(thickness)) edit.setText(value(grid.cell(1, r)));
    }
}

// The stainless sheet price per square metre: price per kilogram x 2.72 x thickness x 8.0 kg
// per square metre and millimetre, in that order and in extended precision, as a whole number.
QString stainlessSquareMetrePrice(const QString& pricePerKg, long double thickness)
{
    const long double product = static_cast<long double>(util::toFloat(pricePerKg)) * 2.72L * thickness * 8.0L;
    return util::intText(static_cast<double>(product));
}

// The stainless square-metre prices of the price settings that the save derives from the purchase prices.
struct SquareMetrePrice {
    const char16_t* edit;
    const char16_t* thicknessText;
    long double thickness;
};
constexpr SquareMetrePrice kStainlessSquareMetrePrices[] = {
    {u"LabeledEdit135", u"1,2", 1.2L},
    {u"LabeledEdit136", u"1", 1.0L},
    {u"LabeledEdit165", u"2", 2.0L},
};

// A derived price that the next start would refuse is refused before anything is written, at the
// purchase price it comes from: the derived field itself is hidden.
void checkDerivedPrices(const forms::Form& window)
{
    const auto& grid = window.grid(u"TabMatNer"_s);
    for (const SquareMetrePrice& p : kStainlessSquareMetrePrices) {
        for (int r = 1; r < grid.rowCount(); ++r) {
            if (grid.cell(0, r) != QString::fromUtf16(p.thicknessText)) continue;
            const QString price = stainlessSquareMetrePrice(grid.cell(1, r), p.thickness);
            if (util::toFloat(price) <= util::kLargestWhole) continue;
            refuseSavingCell(window, materialCostTab(), u"TabMatNer", 1, r,
                             u"из этой цены получается цена 1 кв.м. %1 руб., а это число слишком велико для расчета"_s.arg(price));
        }
    }
}

}  // namespace

void Button45Click(forms::Form& window, const QString& programFolder, forms::Ui& ui)
{
    // Both files are checked before either is written: the save ends by saving the price settings.
    checkBeforeSaving(window, materialCostTab());
    checkBeforeSaving(window, priceSettingsTab());
    checkDerivedPrices(window);
    const auto copy = [](const QString& price) { return price; };
    for (const SquareMetrePrice& p : kStainlessSquareMetrePrices) {
        deriveFromGrid(window, p.edit, u"TabMatNer", p.thicknessText,
                       [&p](const QString& price) { return stainlessSquareMetrePrice(price, p.thickness); });
    }
    deriveFromGrid(window, u"Mnerg", u"TabMatNer", u"2", copy);
    deriveFromGrid(window, u"l06", u"TabMatNer", u"0,7", copy);
    deriveFromGrid(window, u"ll08", u"TabMatNer", u"1,5", copy);
    deriveFromGrid(window, u"l055", u"TabMatOz", u"0,5", copy);
    deriveFromGrid(window, u"l07", u"TabMatOz", u"0,7", copy);
    deriveFromGrid(window, u"ll1", u"TabMatOz", u"1", copy);
    deriveFromGrid(window, u"ll12", u"TabMatOz", u"1,2", copy);
    deriveFromGrid(window, u"h42", u"TabMatSt", u"2", copy);
    deriveFromGrid(window, u"h4", u"TabMatSt", u"3", copy);

    saveFile(window, programFolder, SettingsFile::MaterialCosts, materialCostTab());
    ui.information(u"Матзатраты Cохранены!!!"_s);
    // The price settings hold three of the derived values, so they are saved as well.
    window.button(u"BitBtn2"_s).click();
}

// ---- "Настройки стандартов" -------------------------------------------------------------------

void buildStandardsPage(forms::Form& window, forms::TabSheet& page, const SettingsContext& context)
{
    buildTab(window, page, standardsTab());
    window.edit(u"sDirectoryEdit1"_s).setMaxLength(255);
    bindInputRules(window, standardsRules(), context.moveFocus);
    bindSave(window, u"sButton18"_s, context, sButton18Click, {SettingsFile::Standards});
}

void LoadStandardSettings(forms::Form& window, const QString& programFolder)
{
    loadFile(window, programFolder, SettingsFile::Standards, standardsTab());
    // The rectangular duct tab shows two of the standard lengths.
    for (const auto& [label, edit] : {std::pair{u"sLabel196"_s, u"sEdit131"_s}, std::pair{u"sLabel621"_s, u"sEdit129"_s}}) {
        if (window.has(label)) window.label(label).setCaption(window.edit(edit).text() + u" мм."_s);
    }
}

void sButton18Click(forms::Form& window, const QString& programFolder, forms::Ui& ui)
{
    checkBeforeSaving(window, standardsTab());
    saveFile(window, programFolder, SettingsFile::Standards, standardsTab());
    // The folder field is hidden, so its text is also its initial folder.
    if (!writeBrascoFolder(window.edit(u"sDirectoryEdit1"_s).text())) {
        ui.information(u"Ошибка записи в реестр."_s);
    }
    ui.information(u"Cохранено!!!"_s);
}

void ReadRegistryFolder(forms::Form& window)
{
    window.edit(u"sDirectoryEdit1"_s).setText(readBrascoFolder());
}

// ---- the four tabs as the user finds them ---------------------------------------------------------

std::span<const TabDecl* const> settingsTabs()
{
    static const TabDecl* const tabs[] = {&priceSettingsTab(), &materialCostTab(), &standardsTab(), &coefficientsTab()};
    return tabs;
}

const TabDecl* tabHolding(const QString& name)
{
    for (const TabDecl* tab : settingsTabs()) {
        for (const Entry& e : tab->file) {
            if (QString::fromUtf16(e.name) == name) return tab;
        }
        for (const GridDecl& g : tab->grids) {
            if (QString::fromUtf16(g.name) == name) return tab;
        }
    }
    return nullptr;
}

QString shownPage(const TabDecl& tab)
{
    // The items of "Настройки" > "Изделия" that open the pages, as the menu shows them.
    const std::pair<const TabDecl*, const char16_t*> items[] = {
        {&priceSettingsTab(), u"Настройка стоимости изделий"},
        {&materialCostTab(), u"Настройка себестоимости изделий"},
        {&standardsTab(), u"Настройки стандартов"},
        {&coefficientsTab(), u"Коэффициенты отходов и др."},
    };
    for (const auto& [decl, item] : items) {
        if (decl == &tab) return u"«%1» (меню «Настройки» > «Изделия»)"_s.arg(QString::fromUtf16(item));
    }
    return {};
}

// ---- "Коэфициенты" ----------------------------------------------------------------------------

void buildCoefficientsPage(forms::Form& window, forms::TabSheet& page, const SettingsContext& context)
{
    buildTab(window, page, coefficientsTab());
    bindInputRules(window, coefficientsRules(), context.moveFocus);
    window.button(u"Button41"_s).onClick = [&window, context] {
        Button41Click(window, context.programFolder, *context.ui, *context.coefficients);
        if (context.loaded) context.loaded->set(SettingsFile::Coefficients);
    };
    window.button(u"sButton91"_s).onClick = window.button(u"Button41"_s).onClick;
}

namespace {

struct Variable {
    double CoefficientVariables::*member;
    const char16_t* edit;
};

// In the order in which they are set.
constexpr Variable kVariables[] = {
    {&CoefficientVariables::VatPercent, u"sEdit506"},
    {&CoefficientVariables::InsulAreaCoefElbow, u"sEdit48"},
    {&CoefficientVariables::InsulAreaCoefTee, u"sEdit49"},
    {&CoefficientVariables::InsulAreaCoefDuct, u"sEdit50"},
    {&CoefficientVariables::WasteSpiralDuctSmall, u"LabeledEdit203"},
    {&CoefficientVariables::WasteSpiralDuctLarge, u"LabeledEdit220"},
    {&CoefficientVariables::WasteRectDuct, u"LabeledEdit204"},
    {&CoefficientVariables::WasteRoundFitting, u"LabeledEdit205"},
    {&CoefficientVariables::WasteRectFitting, u"LabeledEdit206"},
    {&CoefficientVariables::WasteOvalDuct, u"LabeledEdit215"},
    {&CoefficientVariables::WasteSemiRigidDuct, u"LabeledEdit216"},
    {&CoefficientVariables::StainlessWorkCoef, u"LabeledEdit207"},
    {&CoefficientVariables::WasteRoundFlangeSmall, u"sEdit15"},
    {&CoefficientVariables::WasteRoundFlangeLarge, u"sEdit16"},
    {&CoefficientVariables::TaxPerM2, u"sEdit555"},
};

constexpr const char16_t* kCheckBoxes[] = {u"sCheckBox7", u"sCheckBox51"};

QString oneLine(const QString& caption)
{
    return QString(caption).replace(u'\n', u' ');
}

// The variables as the texts would set them; throws naming the first text that is no number.
CoefficientVariables variablesFrom(const std::function<QString(const QString& edit)>& textOf,
                                   const std::function<QString(const QString& edit, const QString& text)>& fault)
{
    CoefficientVariables v;
    for (const Variable& var : kVariables) {
        const QString edit = QString::fromUtf16(var.edit);
        const QString text = textOf(edit);
        try {
            v.*var.member = util::toFloat(text);
        } catch (const util::ConversionError&) {
            throw util::ConversionError(fault(edit, text));
        }
    }
    return v;
}

}  // namespace

void SetCoefficientVariables(const forms::Form& window, CoefficientVariables& variables)
{
    variables = variablesFrom([&](const QString& edit) { return window.edit(edit).text(); },
                              [&](const QString& edit, const QString& text) {
                                  return u"Коэффициент «%1» должен быть числом, а не «%2»."_s.arg(
                                      oneLine(window.edit(edit).caption()), util::TextExcerpt(text));
                              });
}

void LoadCoefficientSettings(forms::Form& window, const QString& programFolder, CoefficientVariables& variables)
{
    const TabDecl& tab = coefficientsTab();
    const QString path = settingsFilePath(programFolder, SettingsFile::Coefficients);
    const QStringList lines = checkedLines(window, path, tab);
    auto lineText = [&](const QString& name) { return lines[lineOf(window, tab.file, name) - 1]; };
    auto refuse = [&](const QString& name, const QString& what) {
        return u"Файл настроек \"%1\" не загружен: в строке %2 %3, а записано «%4»."_s.arg(
            path, QString::number(lineOf(window, tab.file, name)), what, util::TextExcerpt(lineText(name)));
    };

    // The whole file is checked before any control changes.
    for (const char16_t* check : kCheckBoxes) {
        const QString name = QString::fromUtf16(check);
        try {
            util::toBool(lineText(name));
        } catch (const util::ConversionError&) {
            throw util::ConversionError(refuse(name, u"должно быть «-1» или «0»"_s));
        }
    }
    const CoefficientVariables loaded = variablesFrom(
        lineText, [&](const QString& edit, const QString&) { return refuse(edit, u"должно быть число"_s); });

    util::LineReader reader(lines);
    applyLines(window, tab.file, reader);
    variables = loaded;
}

void Button41Click(forms::Form& window, const QString& programFolder, forms::Ui& ui, CoefficientVariables& variables)
{
    auto& tax = window.edit(u"sEdit555"_s);
    if (tax.text().isEmpty()) tax.setText(u"0"_s);
    // Checked before writing: a file the program would refuse to load is never written. Every field is
    // judged, and named, as the other tabs' saves judge theirs, before the kept values are read.
    checkBeforeSaving(window, coefficientsTab());
    CoefficientVariables saved;
    SetCoefficientVariables(window, saved);
    saveFile(window, programFolder, SettingsFile::Coefficients, coefficientsTab());
    variables = saved;
    ui.information(u"Cохранено!!!"_s);
}

// ---- the price-list window --------------------------------------------------------------------

std::unique_ptr<forms::Form> createPriceListForm()
{
    auto form = std::make_unique<forms::Form>(u"TForm7"_s, u"Создание прайсов"_s);
    // The kinds of price list and the coefficients sit in one group box.
    auto& settingsBox = form->add<forms::Panel>(u"GroupBox1"_s, nullptr);
    settingsBox.setCaption(u" Настройки "_s);
    auto& grid = form->add<forms::StringGrid>(u"StringGrid1"_s, &settingsBox);
    grid.setColCount(2);
    grid.setRowCount(18);
    grid.setEditing(true);
    grid.setVisible(false);
    grid.setRowCells(0, {u"Назван. листа"_s, u"Коэфициенты"_s});
    const QStringList sheets = {
        u"Прямик 1500"_s, u"Отвод 90гр."_s, u"Отвод 45гр."_s, u"Переход прям-круг"_s,
        u"Переход прям-прям"_s, u"Тройник кв."_s, u"Врезка прямоуг"_s, u"Заглушка"_s,
        u"Кронштейн"_s, u"Круглые возд.(оцинковка)"_s, u"Врезки,зонты,дефлекторы"_s,
        u"Отводы,заглушки,ниппеля"_s, u"Тройники"_s, u"Врезка круглая"_s, u"Переходы"_s,
        u"Гибкие вставки"_s, u"Фланцы"_s,
    };
    for (int r = 0; r < sheets.size(); ++r) grid.setCell(0, r + 1, sheets[r]);
    return form;
}

void LoadPriceListCoefficients(forms::Form& priceListForm, const QString& programFolder)
{
    try {
        util::LineReader lines(util::readTextLines(settingsFilePath(programFolder, SettingsFile::PriceList)));
        auto& grid = priceListForm.grid(u"StringGrid1"_s);
        for (int r = 1; r < grid.rowCount(); ++r) grid.setCell(1, r, lines.next());
    } catch (const util::Error&) {
        // The coefficients belong to the price lists; without the file the grid keeps what it has.
    }
}

QStringList LoadedSettings::missingForPricing() const
{
    QStringList names;
    for (SettingsFile file : {SettingsFile::Prices, SettingsFile::MaterialCosts, SettingsFile::Standards,
                              SettingsFile::Coefficients}) {
        if (!isLoaded(file)) names << settingsFileName(file);
    }
    return names;
}

// ---- start-up -------------------------------------------------------------------------------

void LoadSettingsFiles(forms::Form& window, forms::Form& priceListForm, const QString& programFolder,
                       forms::Ui& ui, CoefficientVariables& variables, LoadedSettings& loaded)
{
    const std::pair<SettingsFile, std::function<void()>> loaders[] = {
        {SettingsFile::PriceList, [&] { LoadPriceListCoefficients(priceListForm, programFolder); }},
        {SettingsFile::Prices, [&] { LoadPriceSettings(window, programFolder); }},
        {SettingsFile::MaterialCosts, [&] { LoadMaterialCostSettings(window, programFolder); }},
        {SettingsFile::Standards, [&] { LoadStandardSettings(window, programFolder); }},
        {SettingsFile::Coefficients, [&] { LoadCoefficientSettings(window, programFolder, variables); }},
    };
    // The price-list grid is fitted to its titles and names before its coefficients come in.
    auto& coefficients = priceListForm.grid(u"StringGrid1"_s);
    for (int c = 0; c < coefficients.colCount(); ++c) estimate::FitColumnWidth(coefficients, c, ui);

    QStringList missing;
    for (const auto& [file, load] : loaders) {
        const QString path = settingsFilePath(programFolder, file);
        if (!QFileInfo(path).isFile()) {
            missing << path;
            continue;
        }
        try {
            load();
            loaded.set(file);
        } catch (const util::Error& e) {
            ui.warning(e.text());
        }
    }
    if (!missing.isEmpty()) {
        ui.warning(u"Не найдены файлы настроек, их значения остались пустыми:\n"_s + missing.join(u'\n'));
    }
}

}  // namespace settings
