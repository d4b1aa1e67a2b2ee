#pragma once

#include <QString>
#include <optional>

namespace app {
class MainWindow;
}

namespace office {
class Workbook;
}

// The three material reports of the estimate, written from our own template workbooks: the
// material accounting (with the estimate's lines and the graphic appendix), the short shift report
// and the detailed report that lists every estimate row.
namespace documents {

class Documents;

class MaterialReports {
public:
    // Attaches the commands to their menu items (N16 and N17, G1 and N50, N25 and N29).
    MaterialReports(app::MainWindow& w, Documents& documents);

    // `N16Click`: the material accounting workbook.
    void N16Click();
    // `G1Click`: the shift report.
    void G1Click();
    // `N25Click`: the detailed report.
    void N25Click();

    // How many codes of the material list the last report found (the material code counter).
    int materialCodeCount() const { return m_found; }

private:
    // The template workbook from the Data folder; when it cannot be opened the user is told which.
    std::optional<office::Workbook> openTemplate(const QString& name) const;

    app::MainWindow& m_w;
    Documents& m_docs;
    int m_found = 0;
};

}  // namespace documents
