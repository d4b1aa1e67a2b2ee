#include "documents/export_1c.h"

#include "app/main_window.h"
#include "documents/documents.h"
#include "documents/preparation.h"
#include "office/workbook.h"
#include "util/error.h"
#include "util/numbers.h"
#include "util/paths.h"

using namespace Qt::StringLiterals;

namespace documents {

void Fill1CSheet(office::Workbook& book, const forms::StringGrid& grid, const estimate::Viewer& viewer,
                 const std::function<void()>& rowDone)
{
    std::vector<int> columns;
    for (int c = 0; c < grid.colCount(); ++c) {
        // What the user may not see in the grid (prices, costs, labour without full rights) does not
        // leave the program through the export either; the other columns keep their places.
        if (c >= estimate::kColumnCount || estimate::columnShown(c, viewer)) columns.push_back(c);
    }
    int n = 0;
    for (int r = 0; r < grid.rowCount(); ++r) {
        if (grid.rowHeight(r) > 2) {
            ++n;
            for (int c : columns) {
                const QString column = office::Workbook::columnLetters(c + 1);
                const QString& text = grid.cell(c, r);
                if (const std::optional<double> number = util::tryFloat(text)) book.setNumber(n, column, *number);
                else book.setText(n, column, text);
            }
        }
        if (rowDone) rowDone();
    }
    QStringList letters;
    for (int c : columns) letters << office::Workbook::columnLetters(c + 1);
    book.autofitColumns(letters);
}

Export1C::Export1C(app::MainWindow& w, Documents& documents) : m_w(w), m_docs(documents)
{
    w.menuCommand(u"N110"_s, [this] { N110Click(); });
    w.menuItem(u"N1C1"_s).onClick = [&w] { w.menuItem(u"N110"_s).click(); };
}

namespace {

// The file the export writes. The extension test is case-sensitive: "Смета.XLSX" becomes "Смета.XLSX.xlsx".
QString exportFileOf(const forms::SaveChoice& chosen)
{
    return chosen.fileName.endsWith(u".xlsx"_s) ? chosen.fileName : chosen.fileName + u".xlsx"_s;
}

}  // namespace

void Export1C::N110Click()
{
    auto& ui = m_w.ui();
    const auto& grid = m_w.glavtab();
    if (grid.rowCount() == 2) return;
    const auto chosen = ui.saveFileAndType({{}, u"Excel|*.xlsx"_s, {}, {}, {}, exportFileOf});
    if (!chosen) return;
    ProgressPanel& progress = m_docs.progress();
    progress.setMaxValue(0);
    progress.show(grid, u"% Выгрузка данных..."_s);
    progress.setMaxValue(grid.rowCount() - 1);
    // The panel goes away however the export ends.
    struct HidePanel {
        ProgressPanel& p;
        ~HidePanel() { p.hide(); }
    } hidePanel{progress};
    const QString output = exportFileOf(*chosen);

    const QString templ = m_w.session().programFolder + u"Data\\Otch1C.xlsx"_s;
    std::optional<office::Workbook> book;
    try {
        book = office::Workbook::open(util::resolvePath(m_w.session().programFolder, u"Data\\Otch1C.xlsx"_s));
    } catch (const office::Error&) {
        progress.hide();
        ui.information(u"Не найден файл шаблона.  "_s + templ);
        return;
    }
    try {
        Fill1CSheet(*book, grid, m_w.viewer(), [&progress] { progress.advance(); });
    } catch (const util::Error& e) {
        progress.hide();
        ui.error(u"Ошибка! Файл Excel не сохранен!\n"_s + e.text());
        return;
    }
    progress.hide();
    m_docs.saveWorkbook(*book, output);
}

}  // namespace documents
