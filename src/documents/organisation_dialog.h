#pragma once

#include "forms/form.h"

#include <QDate>

namespace app {
class MainWindow;
}

namespace forms {
class DataGrid;
}

// The organisation and document number dialog `TForm14` "Выберите организацию для отчета": the
// client, the document number (proposed from the document's counter file), the date and whether a
// graphic appendix is wanted. The commands prepare it, show it and read its controls.
namespace documents {

// The document counter files by counter selection (the Tag of `sButton3`); empty for none.
QString CounterFileName(int selection);

class OrganisationDialog : public forms::Form {
public:
    explicit OrganisationDialog(app::MainWindow& main);

    // Sets the mode and counter selection, runs `FormShow` and shows the dialog modally.
    void showFor(int counterSelection);
    // `FormShow`: proposes the number, ticks automatic numbering, today's date, the client list.
    void FormShow();
    // `sButton1Click` "ОК": hands the current client's names to the hidden labels and closes.
    void sButton1Click();
    void sCheckBox1Click();
    void sRadioButton1Click();

    forms::DataGrid& clients() const;
    // What the commands read after the dialog has closed.
    QString fullName() const;
    QString shortName() const;
    bool automaticNumber() const;
    QString typedNumber() const;
    QDate date() const;
    QString dateText() const;
    bool appendix() const;

private:
    app::MainWindow& m_main;
};

}  // namespace documents
