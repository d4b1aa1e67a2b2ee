/*
 * Fills three Excel templates from the estimate grid, one per menu command: a consolidated
 * estimate with a material summary, a shift report, and a detailed listing with totals. The first
 * two survey the materials on the grid as the user left it, then consolidate the grid and take
 * lines and money from that state. The third works on the grid directly, writes stock names into
 * it and puts the estimate back from a copy. Rows are inserted into a template before they are
 * filled, so all positions follow from counts known beforehand. The three commands share the
 * found-code list box and its count.
 */
#include "documents/material_reports.h"

#include "app/main_window.h"
#include "documents/documents.h"
#include "documents/flange_list.h"
#include "documents/graphic_appendix.h"
#include "documents/material_accounting.h"
#include "documents/money_cells.h"
#include "documents/organisation_dialog.h"
#include "estimate/estimate_grid.h"
#include "estimate/grid_routines.h"
#include "office/workbook.h"
#include "util/error.h"
#include "util/numbers.h"
#include "util/paths.h"

#include <QFileInfo>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace documents {

namespace col = estimate::col;

namespace {

// Both texts begin with a percent sign because the progress panel shows them as the suffix of its
// value.
const QString kPreparing = u"% Подготовка данных, ждите..."_s;
const QString kCreating = u"% Создание отчета, ждите..."_s;

QString cellRef(const QString& column, int row)
{
    return column + QString::number(row);
}

// Gives a range within one row: "A", "S" and 12 make "A12:S12".
QString rangeRef(const QString& first, const QString& last, int row)
{
    return cellRef(first, row) + u':' + cellRef(last, row);
}

// The ways the reports hand a value to a cell. A text with points is typed input, so a number
// with a decimal comma or point becomes a number; "number or text" converts with the decimal comma.
void typed(office::Workbook& book, int row, const QString& column, const QString& text)
{
    book.setValue(row, column, text);
}

// Tries the text as a number first: "12,5" is stored as 12.5. A text that util::toFloat rejects is
// kept as text instead of ending the report.
void numberOrText(office::Workbook& book, int row, const QString& column, const QString& text)
{
    try {
        book.setNumber(row, column, util::toFloat(text));
    } catch (const util::ConversionError&) {
        book.setText(row, column, text);
    }
}

// Touches only weight and slant, so the font, size and borders already in the format it is handed
// stay as they are. boldArial, in contrast, also fixes font and size.
void regular(office::CellFormat& f)
{
    f.bold = false;
    f.italic = false;
}

void boldArial(office::CellFormat& f)
{
    f.bold = true;
    f.italic = false;
    f.fontName = u"Arial"_s;
    f.fontSize = 10;
}

}  // namespace

MaterialReports::MaterialReports(app::MainWindow& w, Documents& documents) : m_w(w), m_docs(documents)
{
    // The handlers capture this, so the object must live as long as the window can still run these
    // commands.
    w.menuCommand(u"N16"_s, [this] { N16Click(); });
    w.menuCommand(u"G1"_s, [this] { G1Click(); });
    w.menuCommand(u"N25"_s, [this] { N25Click(); });
    // Each main menu item only clicks its popup twin, which keeps one handler per report. The name
    // is copied into the handler as a QString, and the twin is looked up at the moment of the
    // click.
    for (auto [mainItem, popupItem] : {std::pair{u"N17", u"N16"}, {u"N50", u"G1"}, {u"N29", u"N25"}}) {
        const QString twin = QString::fromUtf16(popupItem);
        w.menuItem(QString::fromUtf16(mainItem)).onClick = [&w, twin] { w.menuItem(twin).click(); };
    }
}

// Returns no workbook after telling the user which file was tried. Callers need only return, since
// the message has already been shown. Every office::Error raised while opening ends here.
std::optional<office::Workbook> MaterialReports::openTemplate(const QString& name) const
{
    try {
        return office::Workbook::open(util::resolvePath(m_w.session().programFolder, u"Data\\"_s + name));
    } catch (const office::Error&) {
        m_w.ui().information(u"Не найден файл шаблона.  "_s + m_w.session().programFolder + u"Data\\"_s + name);
        return std::nullopt;
    }
}

// Survey, consolidation, line list and flange list come first, because their sizes decide how many
// rows the template needs. Then the header, the line blocks, the summary and the total are written
// from top to bottom, each position computed from s, n and k. The graphic appendix follows only
// after the workbook is saved.
void MaterialReports::N16Click()
{
    auto& ui = m_w.ui();
    auto& grid = m_w.glavtab();
    if (!CheckTableForDocument(grid, ui)) return;
    OrganisationDialog& dialog = m_docs.dialog();
    dialog.showFor(3);
    const auto chosen = ui.saveFileName(DocumentSaveDialog(u"Excel|*.xlsx"_s, u".xlsx"_s));
    // Cancelling the file dialog leaves before edit mode is ended or the grid is consolidated.
    if (!chosen) return;
    m_docs.leaveEditMode();
    // Must run before PreparedTable, since the survey is defined on the unconsolidated rows,
    // hidden ones included. It is not const because ListReportLines adds the special items' areas
    // and weights to its totals.
    MaterialSurvey survey = SurveyMaterials(grid, m_w.get<forms::ListBox>(u"SpisKodM"_s), m_found, false);

    ProgressPanel& progress = m_docs.progress();
    progress.show(grid, kPreparing);
    const QString output = WithExtension(*chosen, u".xlsx"_s);
    // ListReportLines reads the consolidated grid, so this object has to be built before that
    // call.
    PreparedTable prepared(grid, m_docs.copyTab(), progress, Consolidation::ClassList, LineKey::Article, m_w.productKey);
    const ReportLines report = ListReportLines(grid, survey);
    BuildFlangeList(grid, m_docs.shinaGrid(), m_docs.tempGridSort());
    const int flanges = m_docs.shinaGrid().rowCount() > 2 ? m_docs.shinaGrid().rowCount() - 2 : 0;

    const int n = static_cast<int>(report.lines.size()), m = static_cast<int>(survey.lines.size());
    // k is the number of summary rows: material lines, special items and the bus-bar or angle
    // totals that are not zero. It is used both for inserting rows and for finding the total line.
    const int g = static_cast<int>(report.specials.size()), b = survey.busBarLineCount, k = m + g + b;
    const bool appendix = dialog.appendix();
    progress.setMaxValue(appendix ? 4 * n + m + b + 1 + 2 * g + flanges : 3 * n + m + b + 1 + g + flanges);

    std::optional<office::Workbook> opened = openTemplate(u"ShablonZakaz.xlsx"_s);
    if (!opened) return;
    office::Workbook& book = *opened;
    progress.setSuffix(kCreating);

    // The template marks its start row with a text in column A within the first 20 rows. If no row
    // carries it, s stays 21. Every later position is relative to s, so moving the block within
    // the template needs no change here as long as the marker moves along.
    int s = 21;
    for (int r = 1; r <= 20; ++r) {
        if (book.text(r, u"A"_s) == u"IdUchetBegin"_s) {
            s = r;
            break;
        }
    }
    book.setText(s + 1, u"D"_s, dialog.shortName());
    book.setText(s + 1, u"A"_s, u"№зак "_s + dialog.typedNumber());
    book.setText(s, u"AA"_s, dialog.dateText());
    // Clears the marker cell, which would otherwise show in the finished report.
    book.setText(s, u"A"_s, {});
    book.setText(s, u"E"_s, {});

    // One block of four rows per line: the template's block, copied below itself, its cost and labour
    // in kopecks.
    ShowKopecks(book, cellRef(u"S"_s, s + 5), cellRef(u"S"_s, s + 5));
    // Only the first block's two money cells are formatted, and this happens before the copying,
    // so the further blocks depend on copyBlock to bring the format along.
    ShowKopecks(book, cellRef(u"S"_s, s + 7), cellRef(u"S"_s, s + 7));
    // Room is made before copying so that the summary below moves down and is not overwritten.
    // With n = 3, eight rows are inserted at s + 8 and the copies start at s + 8 and s + 12.
    if (n > 1) book.insertRows(s + 8, (n - 1) * 4);
    for (int i = 1; i < n; ++i) book.copyBlock(s + 4, s + 7, u"A"_s, u"AD"_s, s + 4 + 4 * i);
    for (int i = 1; i <= n; ++i) {
        const ReportLine& l = report.lines[static_cast<size_t>(i - 1)];
        const int r = s + 4 * i;
        // The amounts array is indexed by grid column number, so amount(41) is column 41 without
        // any offset.
        auto amount = [&](int column) { return l.amounts[static_cast<size_t>(column)]; };
        book.setNumber(r, u"A"_s, i);
        book.setText(r, u"B"_s, l.description);
        book.fitRowToText(r, u"B"_s, u"O"_s);
        book.setText(r, u"P"_s, l.quantity);
        // A block holds its upper values in its second row and its lower ones in its fourth: total
        // area above actual area, cost above labour, net above actual weight.
        typed(book, r + 1, u"Q"_s, l.totalArea);
        typed(book, r + 1, u"S"_s, l.cost);
        numberOrText(book, r + 1, u"U"_s, l.netWeight);
        typed(book, r + 1, u"W"_s, amount(41));
        typed(book, r + 1, u"X"_s, amount(42));
        typed(book, r + 1, u"Y"_s, amount(43));
        typed(book, r + 1, u"Z"_s, amount(44));
        typed(book, r + 1, u"AA"_s, amount(45));
        typed(book, r + 1, u"AB"_s, amount(46));
        typed(book, r + 1, u"AC"_s, amount(48));
        typed(book, r + 3, u"Q"_s, l.actualArea);
        typed(book, r + 3, u"S"_s, l.labour);
        numberOrText(book, r + 3, u"U"_s, l.actualWeight);
        typed(book, r + 3, u"W"_s, amount(52));
        typed(book, r + 3, u"Y"_s, amount(54));
        typed(book, r + 3, u"AA"_s, amount(53));
        typed(book, r + 3, u"AC"_s, amount(51));
        progress.advance();
    }

    // The summary: material lines, special items, bus-bar and angle lines.
    const int first = s + 4 * n + 6;
    int row = first;
    // The template already has one summary row, hence k - 1. With s = 1, n = 3 and k = 5 the
    // summary starts at row 19 and four rows are inserted. Writing ends with row at 24, and adding
    // 2 gives the total line at 26. With k = 0 nothing is inserted, and the total stands three
    // rows below the start, at 22.
    if (k > 1) book.insertRows(row, k - 1);
    for (const MaterialLine& line : survey.lines) {
        for (auto [a, z] : {std::pair{u"A", u"S"}, {u"T", u"U"}, {u"V", u"W"}, {u"X", u"Y"}, {u"Z", u"AB"}, {u"AC", u"AD"}})
            book.merge(rangeRef(QString::fromUtf16(a), QString::fromUtf16(z), row));
        book.setText(row, u"A"_s, line.cells[0]);
        typed(book, row, u"T"_s, line.cells[1]);
        typed(book, row, u"V"_s, line.cells[2]);
        typed(book, row, u"X"_s, line.cells[3]);
        numberOrText(book, row, u"Z"_s, line.cells[4]);
        numberOrText(book, row, u"AC"_s, line.cells[5]);
        ++row;
        progress.advance();
    }
    for (const SpecialItem& item : report.specials) {
        for (auto [a, z] : {std::pair{u"A", u"S"}, {u"Z", u"AB"}, {u"AC", u"AD"}})
            book.merge(rangeRef(QString::fromUtf16(a), QString::fromUtf16(z), row));
        book.setText(row, u"A"_s, item.name + u" - "_s + item.quantity + u' ' + item.unit);
        numberOrText(book, row, u"Z"_s, item.netWeight);
        // A special item has a single weight, which fills both the net and the actual weight
        // column.
        numberOrText(book, row, u"AC"_s, item.netWeight);
        ++row;
        progress.advance();
    }
    for (const BusBarLine& line : kBusBarLineOrder) {
        // Zero totals get no line. The rows skipped here must be those left out of
        // busBarLineCount, since that count reserved the space; if the two disagreed, row would
        // miss the template's total line.
        if (survey.busBars[static_cast<size_t>(line.index)].amount.value() == 0) continue;
        book.merge(rangeRef(u"A"_s, u"S"_s, row));
        book.setText(row, u"A"_s, BusBarLineText(survey, line));
        ++row;
        progress.advance();
    }
    // The guard matters because with no summary row the range would end above its own start.
    if (k > 0) book.changeFormat(cellRef(u"A"_s, first), cellRef(u"AD"_s, row - 1), regular);
    // The total line is the template's own, also when the summary has no row.
    row += k > 0 ? 2 : 3;
    // Cost and labour come from the listed lines, while the areas and weights below come from the
    // survey, by now including the special items.
    WriteMoney(book, row, u"P"_s, report.cost.text());
    WriteMoney(book, row, u"S"_s, report.labour.text());
    typed(book, row, u"V"_s, util::genText(survey.totalArea.value()));
    typed(book, row, u"X"_s, util::genText(survey.actualArea.value()));
    numberOrText(book, row, u"Z"_s, util::genText(survey.netWeight.value()));
    numberOrText(book, row, u"AC"_s, util::genText(survey.actualWeight.value()));

    // The column captions head every page the lines go on to, and a line's four rows print on one page.
    book.setPrintTitleRows(s + 2, s + 3);
    std::vector<std::pair<int, int>> blocks;
    for (int i = 1; i <= n; ++i) blocks.emplace_back(s + 4 * i, s + 4 * i + 3);
    book.keepTogether(blocks);

    m_docs.saveWorkbook(book, output);
    if (appendix) {
        const QString file = MakeGraphicAppendix(grid, m_w.session().programFolder, output, progress, ui);
        // An empty file name means there is no appendix to show, so nothing is opened.
        if (!file.isEmpty()) m_docs.openForUser(file);
    }
}

// Works like N16Click with a flat table: the lines start at row 2 and the consolidated rows are
// only summed, not printed. The survey stays const here, so its totals do not take in the special
// items.
void MaterialReports::G1Click()
{
    auto& ui = m_w.ui();
    auto& grid = m_w.glavtab();
    if (!CheckTableForDocument(grid, ui)) return;
    const auto chosen = ui.saveFileName(DocumentSaveDialog(u"Excel|*.xlsx"_s, u".xlsx"_s));
    if (!chosen) return;
    m_docs.leaveEditMode();
    const MaterialSurvey survey = SurveyMaterials(grid, m_w.get<forms::ListBox>(u"SpisKodM"_s), m_found, true);

    ProgressPanel& progress = m_docs.progress();
    progress.show(grid, kPreparing);
    const QString output = WithExtension(*chosen, u".xlsx"_s);
    PreparedTable prepared(grid, m_docs.copyTab(), progress, Consolidation::ClassList, LineKey::Article, m_w.productKey);
    const ShiftTotals totals = SumShiftLines(grid);
    const int m = static_cast<int>(survey.lines.size()), n = m + survey.busBarLineCount;
    progress.setMaxValue(totals.lines + n + 1);

    std::optional<office::Workbook> opened = openTemplate(u"OtchetZaSmenu.xlsx"_s);
    if (!opened) return;
    office::Workbook& book = *opened;
    progress.setSuffix(kCreating);

    int row = 2;
    // Row 2 of the template serves as the first line. With n = 4 three rows are inserted, writing
    // ends with row at 6 and the total line is at 8; with n = 0 it is at 5.
    if (n > 1) book.insertRows(2, n - 1);
    for (const MaterialLine& line : survey.lines) {
        for (auto [a, z] : {std::pair{u"A", u"O"}, {u"P", u"Q"}, {u"R", u"S"}, {u"T", u"U"}, {u"V", u"W"}, {u"X", u"Y"}})
            book.merge(rangeRef(QString::fromUtf16(a), QString::fromUtf16(z), row));
        book.setText(row, u"A"_s, line.cells[0]);
        typed(book, row, u"P"_s, line.cells[1]);
        typed(book, row, u"R"_s, line.cells[2]);
        typed(book, row, u"T"_s, line.cells[3]);
        numberOrText(book, row, u"V"_s, line.cells[4]);
        numberOrText(book, row, u"X"_s, line.cells[5]);
        ++row;
        progress.advance();
    }
    for (const BusBarLine& line : kBusBarLineOrder) {
        if (survey.busBars[static_cast<size_t>(line.index)].amount.value() == 0) continue;
        book.merge(rangeRef(u"A"_s, u"O"_s, row));
        book.setText(row, u"A"_s, BusBarLineText(survey, line));
        ++row;
        progress.advance();
    }
    if (n > 0) book.changeFormat(u"A2"_s, cellRef(u"Y"_s, row - 1), regular);
    // The total line is the template's own, also when no line was written.
    row += n > 0 ? 2 : 3;
    WriteMoney(book, row, u"J"_s, totals.discounted.text());
    WriteMoney(book, row, u"M"_s, totals.cost.text());
    WriteMoney(book, row, u"P"_s, totals.labour.text());
    typed(book, row, u"R"_s, util::genText(survey.totalArea.value()));
    typed(book, row, u"T"_s, util::genText(survey.actualArea.value()));
    numberOrText(book, row, u"V"_s, util::genText(survey.netWeight.value()));
    numberOrText(book, row, u"X"_s, util::genText(survey.actualWeight.value()));
    m_docs.saveWorkbook(book, output);
}

// Copies the table aside, lists its rows, then appends the material table and the sums below the
// listing. The listing changes the grid, so DetailedMaterialLines must run after it and before the
// estimate is restored. A util::Error inside the large try block restores the table, shows the
// message and leaves without saving or opening a workbook.
void MaterialReports::N25Click()
{
    auto& ui = m_w.ui();
    auto& grid = m_w.glavtab();
    if (!CheckTableForDocument(grid, ui)) return;
    m_docs.leaveEditMode();
    const auto chosen = ui.saveFileName(DocumentSaveDialog(u"Excel|*.xlsx"_s, u".xlsx"_s));
    if (!chosen) return;

    ProgressPanel& progress = m_docs.progress();
    progress.show(grid, u"% Открытие файла. Ждите..."_s);
    progress.setMaxValue(grid.rowCount() - 1);
    const QString output = WithExtension(*chosen, u".xlsx"_s);
    forms::StringGrid& copyTab = m_docs.copyTab();
    CopyTableAside(grid, copyTab);
    bool restored = false;
    auto restore = [&] {
        // The flag makes later calls do nothing, so the explicit calls below and the guard's call
        // can coexist.
        if (restored) return;
        RestoreTableFromCopy(grid, copyTab, progress);
        restored = true;
    };
    // However the command ends, the estimate is put back once.
    struct Guard {
        // Holds a copy of the lambda, but the lambda captures by reference, so the copy sees the
        // same restored flag. The guard is declared after that flag and is therefore destroyed
        // before it.
        std::function<void()> run;
        ~Guard() { run(); }
    } guard{restore};

    auto& found = m_w.get<forms::ListBox>(u"SpisKodM"_s);
    // Count and list are emptied together, because the collecting calls below work on both and an
    // earlier report may have left codes in them.
    m_found = 0;
    found.setItems({});
    for (int i = 0; i < kDetailedCodeCount; ++i)
        estimate::CollectRowByMaterialCode(grid, MaterialCodeList()[i], m_found, found);

    std::optional<office::Workbook> opened = openTemplate(u"Uchet.xlsx"_s);
    if (!opened) return;
    office::Workbook& book = *opened;
    progress.setSuffix(u"% Загрузка данных..."_s);

    try {
        // The listing: every row but the main rows whose materials stand in their other rows.
        int listing = 2;
        // Row 0 and the last grid row are left out, here and in the summing loops below.
        for (int i = 1; i <= grid.rowCount() - 2; ++i) {
            const QString codeText = grid.cell(col::MaterialCode, i);
            bool ok = false;
            const int code = codeText.trimmed().toInt(&ok);
            // A hidden row with an unreadable code is passed over silently. For a visible row the
            // text is handed to util::toInt for its conversion error.
            if (!ok && estimate::isVisibleRow(grid, i)) util::toInt(codeText);  // names the text
            if (ok && code != 99999999) {
                auto cell = [&](int c) { return grid.cell(c, i); };
                auto pair = [&](std::initializer_list<int> columns) {
                    QStringList parts;
                    // An empty cell counts as "0" so that each position keeps its meaning: "2" and
                    // an empty cell give "2/0".
                    for (int c : columns) parts << (cell(c).isEmpty() ? u"0"_s : cell(c));
                    return parts.join(u'/');
                };
                typed(book, listing, u"A"_s, cell(col::Name));
                typed(book, listing, u"B"_s, cell(col::Size1));
                typed(book, listing, u"C"_s, cell(col::Size2));
                const ListedMaterial shown = ListingMaterial(code);
                if (shown == ListedMaterial::Stock) book.setText(listing, u"D"_s, StockMaterialName(code));
                if (shown == ListedMaterial::Own) book.setText(listing, u"D"_s, cell(col::Material));
                // Has to follow the write to column D: cell reads the live grid, so the row's own
                // material would already be replaced. The stock name is meant for
                // DetailedMaterialLines, and restore undoes it.
                if (const QString stock = StockMaterialName(code); !stock.isEmpty()) grid.setCell(col::Material, i, stock);
                typed(book, listing, u"E"_s, cell(col::Thickness));
                typed(book, listing, u"F"_s, cell(col::Quantity));
                const QString type = cell(col::ProductType);
                // The emptiness test comes first so that an empty product type is never converted.
                if (!type.isEmpty() && (IsLengthProductType(util::toInt(type)) || cell(col::PanelKind) == u"n"_s))
                    typed(book, listing, u"G"_s, cell(col::Length));
                typed(book, listing, u"H"_s, cell(col::AreaTotal));
                typed(book, listing, u"I"_s, cell(col::AreaActual));
                // Rows of these two codes leave both weight cells blank, so they add nothing to
                // the weight sums in the totals row.
                if (code != 3597 && code != 8375) {
                    typed(book, listing, u"J"_s, cell(col::NetWeight));
                    typed(book, listing, u"K"_s, cell(col::ActualWeight));
                }
                book.setText(listing, u"L"_s, pair({41, 42}));
                book.setText(listing, u"M"_s, pair({43, 44, 45}));
                book.setText(listing, u"N"_s, pair({46, 47}));
                book.setText(listing, u"O"_s, pair({48, 50}));
                ++listing;
            }
            progress.advance();
        }
        // Last row of the listing itself, where the SUM formulas stop. Ten listed rows occupy 2 to
        // 11, giving 11.
        const int lastListing = listing - 1;
        std::vector<DetailedLine> lines = DetailedMaterialLines(grid, found.items());

        int r = lastListing + 1;
        book.merge(rangeRef(u"A"_s, u"O"_s, r));
        ++r;
        progress.setMaxValue(grid.rowCount() - 1 + m_found + 2);
        for (DetailedLine& line : lines) {
            // The cells go in as typed input, with "12,5" turned into "12.5" first. The caption in
            // cell 0 is changed the same way.
            for (QString& c : line.cells) c.replace(u',', u'.');
            book.merge(rangeRef(u"A"_s, u"D"_s, r));
            typed(book, r, u"A"_s, line.cells[0]);
            if (IsLengthTotalCode(line.code)) {
                typed(book, r, u"G"_s, line.cells[1]);
            } else {
                typed(book, r, u"E"_s, line.cells[1]);
                typed(book, r, u"H"_s, line.cells[2]);
                typed(book, r, u"I"_s, line.cells[3]);
                typed(book, r, u"J"_s, line.cells[4]);
                typed(book, r, u"K"_s, line.cells[5]);
            }
            book.changeFormat(cellRef(u"A"_s, r), cellRef(u"K"_s, r), boldArial);
            ++r;
            progress.advance();
        }

        // Line sums: bus-bar metres, angle pieces, and the lengths of inserts and seals. Every row
        // names its material class and every insert or seal its length; a row without them is a
        // fault of the estimate, not a zero.
        util::WrittenSum sealLength, railMetres, corners;
        for (int i = 1; i <= grid.rowCount() - 2; ++i) {
            const int cls = util::toInt(grid.cell(col::MaterialClass, i));
            // Rows of classes 9995 to 9999 are skipped before anything is added, so their corners
            // and rail metres do not count either.
            if (cls >= 9995 && cls <= 9999) continue;
            if (cls == 1115 || cls == 1116 || cls == 1441) {
                const QString length = grid.cell(col::Length, i);
                sealLength.add(util::toFloat(length), util::placesOf(length));
            }
            corners.add(grid.cell(col::Corners, i));
            railMetres.add(grid.cell(col::RailMetres, i));
        }

        // Bus-bar (metres) and angle (pieces) sums: item rows by quantity and length, every row
        // by its consumption columns.
        util::WrittenSum bars[4];
        int angles[5] = {0, 0, 0, 0, 0};
        for (int i = 1; i <= grid.rowCount() - 2; ++i) {
            try {
                const int code = util::toInt(grid.cell(col::MaterialCode, i));
                const int quantity = util::toInt(grid.cell(col::Quantity, i));
                // A row's code selects at most one bar or angle sum, and -1 means none. Bar index
                // 3 and angle index 4 have no code here and are filled only from columns 47 and
                // 50.
                const int bar = code == 353 ? 0 : code == 2198 ? 1 : code == 12599 ? 2 : -1;
                const int angle = code == 352 ? 0 : code == 480 ? 1 : code == 2199 ? 2 : code == 12600 ? 3 : -1;
                if (bar >= 0) {
                    const QString length = grid.cell(col::Length, i);
                    // Dividing by 1000 moves the decimal point three places, hence the + 3. Three
                    // pieces of length 1250,5 give 3.7515, with four places instead of one.
                    bars[bar].add(quantity * util::toFloat(length) / 1000, util::placesOf(length) + 3);
                }
                if (angle >= 0) angles[angle] += quantity;
            } catch (const util::ConversionError&) {
                // An item row that cannot be read adds nothing.
            }
            // Stands outside the inner try, so a row whose code or quantity cannot be read still
            // contributes its consumption columns.
            for (auto [column, index] : {std::pair{46, 2}, {47, 3}, {41, 0}, {42, 1}})
                bars[index].add(grid.cell(column, i));
            for (auto [column, index] : {std::pair{48, 3}, {50, 4}, {43, 0}, {44, 1}, {45, 2}}) {
                if (grid.cell(column, i).isEmpty()) continue;
                // Column 45 of class 2000 rows is kept out of the angle total, although the
                // listing prints that cell in column M.
                if (column == 45 && grid.cell(col::MaterialClass, i) == u"2000"_s) continue;
                angles[index] += util::toInt(grid.cell(column, i));
            }
        }
        progress.advance();
        static const char16_t* const barNames[] = {u"Шинка оцин. №20", u"Шинка оцин. №30", u"Шинка нерж. №20",
                                                   u"Шинка нерж. №30"};
        static const char16_t* const angleNames[] = {u"Уголок оцин. №20 - УГФ 0", u"Уголок оцин. №21 - УГФ 1",
                                                     u"Уголок оцин. №30 - УГФ 2", u"Уголок нерж. №20",
                                                     u"Уголок нерж. №30"};
        for (int i = 0; i < 4; ++i) {
            if (bars[i].value() == 0.0) continue;
            book.merge(rangeRef(u"A"_s, u"K"_s, r));
            book.setText(r, u"A"_s, QString::fromUtf16(barNames[i]));
            // Metres go to column L and angle pieces to column M, the same columns the totals row
            // uses for rail metres and corners.
            book.setNumber(r, u"L"_s, bars[i].value());
            book.changeFormat(cellRef(u"A"_s, r), cellRef(u"M"_s, r), boldArial);
            ++r;
        }
        for (int i = 0; i < 5; ++i) {
            if (angles[i] == 0) continue;
            book.merge(rangeRef(u"A"_s, u"L"_s, r));
            book.setText(r, u"A"_s, QString::fromUtf16(angleNames[i]));
            book.setNumber(r, u"M"_s, angles[i]);
            book.changeFormat(cellRef(u"A"_s, r), cellRef(u"M"_s, r), boldArial);
            ++r;
        }

        // The totals row, the date row, borders and the page.
        book.merge(rangeRef(u"A"_s, u"E"_s, r));
        book.setText(r, u"A"_s, u"ИТОГО"_s);
        book.setNumber(r, u"M"_s, util::toInt(util::genText(corners.value())));
        book.setNumber(r, u"L"_s, railMetres.value());
        typed(book, r, u"G"_s, util::genText(sealLength.value()).replace(u',', u'.'));
        for (const char16_t* c : {u"K", u"J", u"I", u"H"}) {
            const QString column = QString::fromUtf16(c);
            // The range ends at the last listing row because the material lines below also carry
            // values in H to K, which would otherwise be counted a second time.
            book.setFormula(r, column, u"SUM("_s + column + u"2:"_s + column + QString::number(lastListing) + u')');
        }
        progress.advance();
        book.changeFormat(u"A2"_s, cellRef(u"O"_s, r), [](office::CellFormat& f) { f.left = f.right = f.bottom = true; });
        book.changeFormat(cellRef(u"A"_s, r), cellRef(u"M"_s, r + 1), boldArial);
        book.merge(rangeRef(u"A"_s, u"B"_s, r + 1));
        const QDateTime now = ui.now();
        book.setDateTime(r + 1, u"A"_s, now);
        // These are Excel header codes for font and size. The text that follows must not begin
        // with a digit, which Excel would read as part of the size.
        const QString font = u"&\"Arial,Bold\"&10"_s;
        book.setLeftHeader(font + u"Отчет материалов за:\n"_s + font + u"Дата ___ "_s + now.toString(u"dd.MM.yyyy"_s)
                           + u'\n' + font + u"Время _ "_s + now.toString(u"HH:mm"_s));
        // Inserted only after everything else is written, since all row numbers above count
        // without this extra heading row. From here on the former title row is row 2, which is why
        // rows 1 and 2 repeat on each page.
        book.insertRows(1, 1);
        book.setPrintTitleRows(1, 2);
        book.setText(1, u"L"_s, u"Шинка оц."_s);
        book.setText(1, u"N"_s, u"Шинка нер."_s);
        book.setText(1, u"M"_s, u"Уголок оц."_s);
        book.setText(1, u"O"_s, u"Уголок нер."_s);
        // The new row starts plain, whatever the title row below it looks like.
        book.changeFormat(u"A1"_s, u"O1"_s, [](office::CellFormat& f) {
            f.filled = f.bold = f.left = f.right = f.top = f.bottom = false;
        });
        book.changeFormat(u"L1"_s, u"O1"_s, [](office::CellFormat& f) {
            f.bold = true;
            f.left = f.right = f.top = f.bottom = true;
        });

        // Comes before the column fitting so that the widths suit the user's own table and not the
        // one with stock names.
        restore();
        // Columns hidden from this user stay hidden.
        for (int c = 0; c < grid.colCount(); ++c) {
            if (grid.colWidth(c) > 0) estimate::FitColumnWidth(grid, c, ui);
        }
        book.autofitColumns(1, 15);
        progress.advance();
        progress.hide();
        book.saveAs(output);
    } catch (const util::Error& e) {
        // The table is put back before the message appears, so the user does not face the altered
        // grid while reading it.
        restore();
        progress.hide();
        ui.information(u"Произошла ошибка в расчетах.\n"_s + e.text());
        return;
    }
    m_docs.openForUser(output);
}

}  // namespace documents
