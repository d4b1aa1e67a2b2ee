/*
 * Runs the making of a price list from the click to the opened file. The checked radio button
 * picks an entry of a fixed table, which gives the template, the price mode and the functions that
 * fill it. Those functions share one PriceListRun over an estimate and a workbook made for this
 * run, and the result is saved under the chosen name. A scope object brings the buttons and the
 * status bar back on each way out, and refused sizes are reported only after the save.
 */
#include "pricelists/generator.h"

#include "app/main_window.h"
#include "app/shell.h"
#include "forms/status_bar.h"
#include "office/workbook.h"
#include "pricelists/families.h"
#include "pricelists/price_list_run.h"
#include "settings/settings_files.h"
#include "util/error.h"
#include "util/paths.h"
#include "util/textfile.h"
#include "workbench/batch_estimate.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <iterator>
#include <optional>

using namespace Qt::StringLiterals;

namespace pricelists {

namespace {

// The functions run in this order on one shared estimate, so inputs left by one are still set when
// the next begins.
constexpr void (*kGalvanised[])(PriceListRun&) = {priceRectangularProducts, priceRoundDucts, priceRoundFittings,
                                                   priceRoundTeesBranchesTransitions, priceInsertsSupportsFlanges};
constexpr void (*kStainless[])(PriceListRun&) = {priceStainless};
constexpr void (*kChimneys[])(PriceListRun&) = {priceChimneys};

// Wholesale and retail of one material share the families and the layout of their templates.
const PriceKind kKinds[] = {
    {u"RadioButton1", u"Data\\PrOzin.xlsx", false, 1460, true, kGalvanised, int(std::size(kGalvanised))},
    {u"RadioButton2", u"Data\\PrOzinMagaz.xlsx", true, 1460, true, kGalvanised, int(std::size(kGalvanised))},
    {u"RadioButton3", u"Data\\PrNerg.xlsx", false, 570, true, kStainless, int(std::size(kStainless))},
    {u"RadioButton4", u"Data\\PrNergMagaz.xlsx", true, 570, true, kStainless, int(std::size(kStainless))},
    {u"sRadioButton1", u"Data\\Dym.xlsx", false, 0, false, kChimneys, int(std::size(kChimneys))},
    {u"sRadioButton2", u"Data\\DymMagaz.xlsx", true, 0, false, kChimneys, int(std::size(kChimneys))},
};

QString priceModeText(bool retail)
{
    return retail ? u"Расчет: \"Розница\""_s : u"Расчет: \"Опт\""_s;
}

// Puts things back however the run ends: the buttons usable again and the price mode in the status
// bar as the user's own switch has it.
class RunScope {
public:
    RunScope(app::MainWindow& w, forms::Form& form7) : m_w(w), m_form7(form7) {}
    // The buttons are enabled even if begin() was not reached, but the status text is rewritten
    // only after begin() has changed it. The mode is read from `N15` at this moment, not
    // remembered from the start.
    ~RunScope()
    {
        for (const QString& b : {u"Button1"_s, u"Button46"_s}) m_form7.button(b).setEnabled(true);
        if (m_statusChanged) app::shellStatusBar(m_w).setPanelText(3, priceModeText(m_w.menuItem(u"N15"_s).checked()));
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

    void begin(bool retail)
    {
        for (const QString& b : {u"Button1"_s, u"Button46"_s}) m_form7.button(b).setEnabled(false);
        m_statusChanged = true;
        app::shellStatusBar(m_w).setPanelText(3, priceModeText(retail));
    }

private:
    app::MainWindow& m_w;
    forms::Form& m_form7;
    bool m_statusChanged = false;
};

// The refused sizes in one message; a long list is cut, its length said.
QString refusedMessage(const QStringList& refused)
{
    // With 30 refusals the first 25 are listed and a last line counts the other 5; exactly 25 add
    // no such line.
    constexpr int kShown = 25;
    QString text = u"Эти размеры не рассчитаны, их ячейки в прайсе оставлены пустыми:\n"_s;
    text += refused.mid(0, kShown).join(u'\n');
    if (refused.size() > kShown) text += u"\n... и еще %1"_s.arg(refused.size() - kShown);
    return text;
}

}  // namespace

const PriceKind& chosenKind(const forms::Form& form7)
{
    for (const PriceKind& k : kKinds) {
        const QString radio = QString::fromUtf16(k.radio);
        // has() is asked first, so a button the window lacks is skipped. The result refers into
        // the static table and so outlives the call.
        if (form7.has(radio) && form7.radio(radio).checked()) return k;
    }
    return kKinds[0];
}

QString outputFileName(const QString& chosen)
{
    // A second call on the result changes nothing, so the dialog callback and Button46Click can
    // both apply it: "a" gives "a.xlsx", which then stays. "a.XLSX" becomes "a.XLSX.xlsx".
    return chosen.endsWith(u".xlsx"_s, Qt::CaseSensitive) ? chosen : chosen + u".xlsx"_s;
}

QString priceListDate(const QDate& date)
{
    // With the day before it the month takes the genitive, as a Russian date is written.
    return QLocale(QLocale::Russian, QLocale::Russia).toString(date, u"dd MMMM yyyy"_s);
}

void SavePriceListCoefficients(app::MainWindow& w)
{
    auto& grid = w.window(u"TForm7"_s).grid(u"StringGrid1"_s);
    QStringList lines;
    // Row 0 is left out, so the first line of the file is grid row 1; 1.15 is stored as 1,15.
    for (int r = 1; r < grid.rowCount(); ++r) {
        QString text = grid.cell(1, r);
        text.replace(u'.', u',');
        grid.setCell(1, r, text);
        lines << text;
    }
    const QString path = settings::settingsFilePath(w.session().programFolder, settings::SettingsFile::PriceList);
    util::writeTextLines(path, lines);
    settings::RecordFileTime(w, settings::SettingsFile::PriceList, path);
}

Generator::Generator(app::MainWindow& w) : m_w(w), m_form7(w.window(u"TForm7"_s))
{
    // The handlers keep `this`, so the object has to live as long as the window can call them.
    m_form7.button(u"Button46"_s).onClick = [this] { m_w.runCommand([this] { Button46Click(); }); };
    // Choosing a kind keeps the coefficient grid hidden; nothing shows it.
    for (const QString& radio : {u"RadioButton1"_s, u"RadioButton2"_s, u"RadioButton3"_s, u"RadioButton4"_s}) {
        m_form7.radio(radio).onClick = [this] { m_form7.control(u"StringGrid1"_s).setVisible(false); };
    }
}

void Generator::Button46Click()
{
    forms::Ui& ui = m_w.ui();
    const auto chosen = ui.saveFileName(
        {{}, u"Сохраняем в Excel|*.xlsx"_s, {}, {}, {}, [](const forms::SaveChoice& c) { return outputFileName(c.fileName); }});
    // A cancelled dialog ends here, before the coefficient file or the caption is touched.
    if (!chosen) return;
    const QString output = outputFileName(*chosen);
    auto& title = m_form7.label(u"Label1"_s);
    title.setCaption(u"Подготовка данных..."_s);
    makePriceList(chosenKind(m_form7), output);
}

void Generator::makePriceList(const PriceKind& kind, const QString& output)
{
    forms::Ui& ui = m_w.ui();
    const QString date = priceListDate(ui.now().date());
    // Done before the scope object exists, so an error here leaves the buttons and the status bar
    // as they were and goes up to the caller.
    if (kind.coefficients) SavePriceListCoefficients(m_w);

    RunScope scope(m_w, m_form7);
    scope.begin(kind.retail);
    auto& run = m_form7.get<forms::Gauge>(u"Gauge2"_s);
    run.setMaxValue(kind.runMaximum);
    run.setProgress(0);

    app::BatchEstimate batch(m_w);
    batch.setRetail(kind.retail);
    const QString templ = QDir::toNativeSeparators(util::resolvePath(m_w.session().programFolder, QString::fromUtf16(kind.templ)));
    // An optional lets the try cover the opening alone, while the workbook lives on for the
    // families and the save.
    std::optional<office::Workbook> book;
    try {
        book.emplace(office::Workbook::open(templ));
    } catch (const util::Error&) {
        ui.error(u"Не найден файл.  "_s + templ);
        return;
    }

    batch.setLimitsOff(true);
    // Keeps references to batch and *book, so both are declared before it and are destroyed after
    // it.
    PriceListRun prices(batch, *book, m_form7, date);
    // A settings text a family reads outside a press (the chimneys' standard sheet lengths) is refused
    // as a press is: the refusal ends the run, and the command shows it.
    try {
        for (int f = 0; f < kind.familyCount; ++f) kind.families[f](prices);
    } catch (const DataError&) {
        // DataError has no base class, so the util::Error handler below would not catch it. Either
        // way the run returns before saveAs and no price list is saved.
        ui.error(u"Ошибка данных"_s);
        return;
    } catch (const util::Error&) {
        ui.error(u"Ошибка данных"_s);
        return;
    }

    m_form7.label(u"Label1"_s).setCaption(QString());
    m_form7.setVisible(false);
    try {
        book->saveAs(output);
    } catch (const util::Error& e) {
        ui.error(u"Прайс не сохранен в файл\n%1\n%2"_s.arg(QDir::toNativeSeparators(output), e.text()));
        return;
    }
    // Reached only when saveAs did not throw, so a failed output is not listed.
    m_saved << output;
    // openDocument can be empty, and then nothing is opened. The callback holds its own copy of
    // output and does not depend on this call still running.
    if (m_w.openDocument) {
        // Without a program for it the user must still find the file.
        m_w.openDocument(output, [&ui, output] {
            ui.information(u"Прайс сохранен в файл\n%1\nПрограмма для его открытия не найдена."_s.arg(QDir::toNativeSeparators(output)));
        });
    }
    if (!prices.refused().isEmpty()) ui.warning(refusedMessage(prices.refused()));
}

std::unique_ptr<Generator> installPriceLists(app::MainWindow& w)
{
    return std::make_unique<Generator>(w);
}

}  // namespace pricelists
