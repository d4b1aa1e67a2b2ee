#pragma once

#include "documents/preparation.h"

#include <QString>
#include <memory>

namespace app {
class MainWindow;
}

namespace forms {
class Form;
}

namespace office {
class Workbook;
}

// The estimate's documents: the commercial offers and invoices in Word, the production order and
// the order blank as workbooks, the graphic appendix and the flange list.
namespace documents {

class OrganisationDialog;
class MaterialReports;
class Export1C;
class QuickPrint;

// The four Word documents differ only in these.
struct WordDocumentKind {
    int counterSelection;      // of the organisation dialog, and so the counter file
    const char16_t* templ;     // under Data
    const char16_t* title;     // before the number
    bool vatAmount;            // table 4 (2,3) gets the VAT share; otherwise (2,2) is emptied
    bool executorLine;         // table 5 (1,1) names the user
};
extern const WordDocumentKind kOfferToOrganisation;   // "Компред Организация"
extern const WordDocumentKind kOfferFromSoleTrader;   // "Компред ИП"
extern const WordDocumentKind kInvoiceToOrganisation; // "Счет Организация"
extern const WordDocumentKind kInvoiceFromSoleTrader; // "Счет ИП"

class Documents {
public:
    // Adds the work grids, the progress panel and the dialog `TForm14` to the main window and
    // attaches the document commands to their menu items.
    explicit Documents(app::MainWindow& w);
    ~Documents();

    // `N59Click`, `N73Click`, `N57Click`, `N72Click`: the Word documents.
    void MakeWordDocument(const WordDocumentKind& kind);
    // `N75Click`: the production order.
    void N75Click();
    // `N30Click` and the order blank itself (`TBlankDlg.sButton1Click`).
    void N30Click();
    void MakeOrderBlank();

    OrganisationDialog& dialog() const { return *m_dialog; }
    ProgressPanel& progress() { return m_progress; }
    MaterialReports& materialReports() const { return *m_reports; }
    Export1C& export1C() const { return *m_export1C; }
    QuickPrint& quickPrint() const { return *m_quickPrint; }
    // The files the commands have written (documents, workbooks, appendices), in order.
    const QStringList& lastFiles() const { return m_lastFiles; }

    // What the reports share with the documents.
    forms::StringGrid& copyTab() const { return m_copyTab; }
    forms::StringGrid& shinaGrid() const { return m_shinaGrid; }
    forms::StringGrid& tempGridSort() const { return m_tempGridSort; }
    void leaveEditMode();
    // Opens the file for the user once the command has put the estimate back on screen.
    void openForUser(const QString& path);
    // Shows what the command has to tell once the estimate is back on screen: a command works in the
    // estimate grid (lines merged) until it ends, and the user reads its messages over the estimate.
    void tellAfterCommand(std::function<void()> tell);
    // Saves and opens the workbook; a failed save is told to the user. Returns whether it was saved.
    bool saveWorkbook(office::Workbook& book, const QString& path);

private:
    // A document dated with a text that is no date is not made: the user is told.
    bool refuseDate() const;
    QString dataPath(const QString& relative) const;

    app::MainWindow& m_w;
    OrganisationDialog* m_dialog = nullptr;
    forms::StringGrid& m_copyTab;
    forms::StringGrid& m_shinaGrid;
    forms::StringGrid& m_tempGridSort;
    ProgressPanel m_progress;
    QStringList m_lastFiles;
    int m_toldAfterCommand = 0;
    std::unique_ptr<MaterialReports> m_reports;
    std::unique_ptr<Export1C> m_export1C;
    std::unique_ptr<QuickPrint> m_quickPrint;
};

// Everything at once, before the views are made; keep the result as long as the main window.
// Finished files are opened through the window's openDocument (unset in tests: nothing is opened).
std::unique_ptr<Documents> installDocuments(app::MainWindow& w);

}  // namespace documents
