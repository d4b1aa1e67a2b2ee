#include "documents/quick_print.h"

#include "app/main_window.h"
#include "documents/documents.h"
#include "documents/graphic_appendix.h"
#include "documents/preparation.h"
#include "estimate/estimate_grid.h"
#include "util/error.h"
#include "util/numbers.h"
#include "util/paths.h"
#include "util/textfile.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace documents {

namespace col = estimate::col;

QStringList ReadQuickPrintFooter(const QString& path)
{
    QStringList lines = util::readTextLines(path).mid(0, 4);
    while (lines.size() < 4) lines << QString();
    return lines;
}

QuickPrintReport BuildQuickPrint(const forms::StringGrid& glavtab, forms::StringGrid& copyTab, const QString& tableFile,
                                 const QStringList& footer)
{
    QuickPrintReport report;
    QString path = tableFile;
    path.replace(u'\\', u'/');
    report.fileName = path.mid(path.lastIndexOf(u'/') + 1);
    report.site = footer.value(0);
    report.email = footer.value(1);
    report.phone1 = footer.value(2);
    report.phone2 = footer.value(3);

    copyTab.setColCount(glavtab.colCount());
    EmptyGrid(copyTab);
    copyTab.setDefaultRowHeight(24);
    for (int r = 1; r <= glavtab.rowCount() - 2; ++r) {
        if (glavtab.rowHeight(r) < 2) continue;
        const int to = copyTab.rowCount() - 1;
        for (int c = 0; c < glavtab.colCount(); ++c) copyTab.setCell(c, to, glavtab.cell(c, r));
        copyTab.setRowHeight(to, glavtab.rowHeight(r));
        copyTab.setRowCount(copyTab.rowCount() + 1);
    }

    util::WrittenSum area, weight;
    for (int r = 1; r < copyTab.rowCount(); ++r) {
        area.add(copyTab.cell(col::AreaActual, r));
        weight.add(copyTab.cell(col::TotalWeight, r));
    }
    report.areaTotal = util::genText(area.value());
    report.weightTotal = util::genText(weight.value());

    for (int r = 1; r <= copyTab.rowCount() - 2; ++r) {
        auto cell = [&](int c) { return copyTab.cell(c, r); };
        report.lines.push_back({cell(0), cell(1), cell(2), cell(3), cell(4), cell(5), cell(6) + u' ' + cell(7), cell(8),
                                cell(col::AreaActual), cell(col::TotalWeight)});
    }
    return report;
}

QuickPrint::QuickPrint(app::MainWindow& w, Documents& documents) : m_w(w), m_docs(documents)
{
    w.menuCommand(u"N43"_s, [this] { N43Click(); });
    w.menuItem(u"N45"_s).onClick = [&w] { w.menuItem(u"N43"_s).click(); };
}

void QuickPrint::N43Click()
{
    auto& ui = m_w.ui();
    auto& grid = m_w.glavtab();
    if (grid.rowCount() == 2) return;
    const bool appendix = ui.question(u"Создать графическое приложение к отчету?"_s) == forms::Yes;
    const QString& folder = m_w.session().programFolder;
    const QStringList footer = ReadQuickPrintFooter(util::resolvePath(folder, u"Data\\FastPrint.inf"_s));
    m_last = BuildQuickPrint(grid, m_docs.copyTab(), m_w.tableFileName, footer);

    if (appendix) {
        // A never-saved estimate has its appendix named after "Безымянный" in the Data\Temp folder.
        QString named = m_w.tableFileName;
        if (named.isEmpty()) {
            named = util::resolvePath(folder, u"Data\\Temp\\Безымянный.inf"_s);
            QDir().mkpath(QFileInfo(named).absolutePath());
        }
        try {
            const QString file = MakeGraphicAppendix(grid, folder, named, m_docs.progress(), ui);
            if (!file.isEmpty()) m_docs.openForUser(file);
        } catch (const util::Error& e) {
            // The printout does not depend on the appendix: the user is told and the preview follows.
            ui.error(u"Графическое приложение не создано.\n"_s + e.text());
        }
    }
    if (preview) preview(m_last);
}

}  // namespace documents
