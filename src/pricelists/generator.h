#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

namespace app {
class MainWindow;
}
namespace forms {
class Form;
}

// The price-list window `TForm7` "Создание прайсов": the kind chosen, the run that prices the
// template's sizes on an estimate of its own and saves the filled workbook.
namespace pricelists {

class PriceListRun;

// One kind of price list: its radio button, template, price mode and families.
struct PriceKind {
    const char16_t* radio;
    const char16_t* templ;   // under the program folder
    bool retail;             // `N15` of the batch
    int runMaximum;          // `Gauge2`; 0 when the families set it
    bool coefficients;       // the coefficient file is written from `StringGrid1`
    void (*const* families)(PriceListRun&);
    int familyCount;
};

// The kind of the chosen radio button (galvanised wholesale when none is).
const PriceKind& chosenKind(const forms::Form& form7);

// The output name: the chosen name when it ends exactly in ".xlsx" (letter case counts), else with
// ".xlsx" appended.
QString outputFileName(const QString& chosen);

// "15 декабря 2026": the day, the month's name as a date says it, the year.
QString priceListDate(const QDate& date);

// Writes `Data\SetPrays.inf` from column 1 of `StringGrid1` (a decimal point becomes a comma, in the
// file and in the grid) and records its time and path in `TabIzm` row 5. A file error reaches the
// caller.
void SavePriceListCoefficients(app::MainWindow& w);

class Generator {
public:
    explicit Generator(app::MainWindow& w);
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;

    // "Создать прайс": the whole run of the chosen kind.
    void Button46Click();
    // The run of one kind after the save dialog: the coefficient file, the families priced on an
    // estimate of the run's own into the kind's template, the workbook saved and opened.
    void makePriceList(const PriceKind& kind, const QString& output);
    // The files the runs have saved, in order.
    const QStringList& savedFiles() const { return m_saved; }

private:

    app::MainWindow& m_w;
    forms::Form& m_form7;
    QStringList m_saved;
};

// Attaches the run to "Создать прайс".
std::unique_ptr<Generator> installPriceLists(app::MainWindow& w);

}  // namespace pricelists
