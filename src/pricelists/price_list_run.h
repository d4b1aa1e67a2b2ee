#pragma once

#include "calc/common/controls.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <vector>

namespace app {
class BatchEstimate;
}
namespace forms {
class Gauge;
class Label;
class Form;
}
namespace office {
class Workbook;
}

// What every price-list family builds on: the product tabs of an estimate of the list's own, the
// template sheet it reads the sizes from and writes the values into, and the two progress gauges.
namespace pricelists {

// Ends the run with "Ошибка данных": a value that should be a number is not, a cell cannot be used.
struct DataError {
    QString what;
};

// How a value of the calculator's main row is written into the sheet.
enum class Value {
    Area,       // "," replaced by "."
    Price,      // unchanged
    Text,       // unchanged (thickness, the insert's "H=...мм")
    Length,     // read as a number, written back in the general number form (decimal comma kept)
    HalfArea,   // half the area as a number, general form, "," replaced by "." (per metre of a 2 m piece)
    HalfPrice,  // half the price rounded to a whole number, halves to the even neighbour
};
QString valueText(const QString& cell, Value form);

// One size read from a sheet column and put into one or more inputs (edits or lists, by text).
struct SizeFrom {
    QString column;
    std::vector<QString> inputs;
};
// A column of the calculator's main row written into a sheet column of the same row.
struct ValueTo {
    int gridColumn;
    Value form;
    QString column;
};

class PriceListRun {
public:
    PriceListRun(app::BatchEstimate& batch, office::Workbook& sheet, forms::Form& window, const QString& date);

    app::BatchEstimate& batch() { return m_batch; }
    office::Workbook& sheet() { return m_sheet; }
    const QString& date() const { return m_date; }

    // ---- inputs of the batch's product tabs (never the user's)
    // An edit's text, or a list's text (an editable list, as a typed size).
    void setText(const QString& control, const QString& text);
    // A list's item, as a program sets it: no change handler runs.
    void setItem(const QString& list, int index);
    // A box ticked or cleared as a click would: its click handler runs.
    void setChecked(const QString& box, bool checked);
    QString text(const QString& control) const;
    // The tab's quantity "1", its discount cleared and its material list at the item.
    void setBasics(const QString& quantity, const QString& discount, const QString& material, int materialItem);

    // Presses the calculator of the button. Gives the main row's cells; when the calculator refuses
    // the size, nothing: the refusal is noted with the family's title and `size` for the message at
    // the end, and the row's value cells stay empty.
    std::optional<QStringList> press(const QString& button, const QString& size);

    // ---- the template sheet
    // A size: the cell's displayed text.
    QString size(int row, const QString& column) const;
    // A value, as typed input (a text that reads as a number becomes a number).
    void write(int row, const QString& column, const QString& text);
    // The main row's values into the sheet row.
    void write(int row, const QStringList& mainRow, std::initializer_list<ValueTo> values);

    // ---- progress
    // A new page: the family's title, `Gauge1` back to 0 with the page's maximum.
    void beginPage(const QString& title, int maximum);
    // A family that goes on in the page shows only its title.
    void setTitle(const QString& title);
    // One step of both gauges (each stays within 0 and its maximum).
    void step();
    // The date text into the page's date cell, and one step.
    void date(int row, const QString& column);
    // The whole run's maximum (`Gauge2`).
    void setRunMaximum(int maximum);

    // One pass: for each row from first to last (every `every`-th), the sizes into their inputs, a
    // press, the values into the row, a step. Rows whose size the calculator refuses stay empty.
    void pass(const QString& button, int first, int last, std::initializer_list<SizeFrom> sizes,
              std::initializer_list<ValueTo> values, int every = 1);

    // ---- the program's settings (a settings field's text)
    QString setting(const QString& name) const;
    bool retail() const;

    // Every size a calculator refused: "title: size — message".
    const QStringList& refused() const { return m_refused; }
    int presses() const { return m_presses; }
    // The time spent in the calculators' presses, in seconds (what the rest of a run costs beside it).
    double pressSeconds() const { return m_pressSeconds; }

private:
    app::BatchEstimate& m_batch;
    office::Workbook& m_sheet;
    forms::Gauge& m_page;
    forms::Gauge& m_run;
    forms::Label& m_title;
    QString m_date;
    QStringList m_refused;
    int m_presses = 0;
    double m_pressSeconds = 0;
};

}  // namespace pricelists
