#include "documents/documents.h"

#include "app/login_window.h"
#include "app/main_window.h"
#include "documents/amount_in_words.h"
#include "documents/column_choice.h"
#include "documents/column_export.h"
#include "documents/counter_file.h"
#include "documents/export_1c.h"
#include "documents/flange_list.h"
#include "documents/graphic_appendix.h"
#include "documents/material_reports.h"
#include "documents/money_cells.h"
#include "documents/order_blank_dialog.h"
#include "documents/price_analysis.h"
#include "documents/organisation_dialog.h"
#include "documents/quick_print.h"
#include "estimate/estimate_grid.h"
#include "office/word_document.h"
#include "office/workbook.h"
#include "util/numbers.h"
#include "util/paths.h"
#include "util/text_routines.h"
#include "util/textfile.h"

#include <QDir>
#include <QFile>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace documents {

namespace col = estimate::col;

const WordDocumentKind kOfferToOrganisation{1, u"Schet.docx", u"Коммерческое предложение № ", true, true};
const WordDocumentKind kOfferFromSoleTrader{4, u"ShabKpIP.docx", u"Коммерческое предложение № ", false, true};
const WordDocumentKind kInvoiceToOrganisation{2, u"FirmBlanckDoc.docx", u"Счет на оплату № ", true, false};
const WordDocumentKind kInvoiceFromSoleTrader{5, u"ShabKpORG.docx", u"Счет на оплату № ", false, false};

namespace {

const QString kPreparing = u"% Подготовка данных, ждите..."_s;

forms::Control* pageOrNull(app::MainWindow& w, const QString& name)
{
    return w.has(name) ? &w.control(name) : nullptr;
}

forms::StringGrid& workGrid(app::MainWindow& w, const QString& name, const QString& page, int cols,
                            std::initializer_list<int> widths)
{
    if (w.has(name)) return w.grid(name);
    auto& g = w.add<forms::StringGrid>(name, pageOrNull(w, page));
    g.setColCount(cols);
    g.setFixedCols(0);
    g.setRowCount(2);
    int c = 0;
    for (int width : widths) g.setColWidth(c++, width);
    return g;
}

// The progress panel of the main window.
ProgressPanel progressPanel(app::MainWindow& w)
{
    return ProgressPanel(w.panel(u"sPanel27"_s), w.get<forms::Gauge>(u"sGauge1"_s));
}

// The template under Data, or nothing after telling the user that it is missing.
template <class Document>
std::optional<Document> openTemplate(const QString& programFolder, const QString& name, forms::Ui& ui)
{
    try {
        return Document::open(util::resolvePath(programFolder, u"Data\\"_s + name));
    } catch (const office::Error&) {
        ui.information(u"Не найден файл шаблона.  "_s + programFolder + u"Data\\"_s + name);
        return std::nullopt;
    }
}

}  // namespace

Documents::Documents(app::MainWindow& w)
    : m_w(w),
      m_copyTab(workGrid(w, u"CopyTab"_s, u"TabSheet32"_s, w.glavtab().colCount(), {})),
      m_shinaGrid(workGrid(w, u"ShinaGrid"_s, u"sTabSheet85"_s, 2, {336, 55})),
      m_tempGridSort(workGrid(w, u"TempGridSort"_s, u"sTabSheet85"_s, 3, {189, 43, 36})),
      m_progress(progressPanel(w))
{
    auto dialog = std::make_unique<OrganisationDialog>(w);
    m_dialog = dialog.get();
    w.adoptWindow(std::move(dialog));
    w.adoptWindow(std::make_unique<OrderBlankDialog>(w, [this] { MakeOrderBlank(); }));
    auto choice = std::make_unique<ColumnChoiceWindow>(w);
    ColumnChoiceWindow* columns = choice.get();
    columns->printExport = [this](const ColumnChoice& c) { PrintExport(m_w, *this, c); };
    columns->analysis = [this](const ColumnChoice& c) { PriceAnalysis(m_w, *this, c); };
    w.adoptWindow(std::move(choice));

    struct Item {
        const char16_t* name;
        std::function<void()> run;
    };
    const Item items[] = {
        {u"N59", [this] { MakeWordDocument(kOfferToOrganisation); }},
        {u"N73", [this] { MakeWordDocument(kOfferFromSoleTrader); }},
        {u"N57", [this] { MakeWordDocument(kInvoiceToOrganisation); }},
        {u"N72", [this] { MakeWordDocument(kInvoiceFromSoleTrader); }},
        {u"N75", [this] { N75Click(); }},
        {u"N30", [this] { N30Click(); }},
        {u"N37", [columns] { columns->N37Click(); }},
    };
    for (const Item& item : items) w.menuCommand(QString::fromUtf16(item.name), item.run);
    m_reports = std::make_unique<MaterialReports>(w, *this);
    m_export1C = std::make_unique<Export1C>(w, *this);
    m_quickPrint = std::make_unique<QuickPrint>(w, *this);
    // The main menu's items click their pop-up twins.
    for (auto [mainItem, popupItem] : {std::pair{u"N60", u"N59"}, {u"N70", u"N73"}, {u"N58", u"N57"},
                                      {u"N71", u"N72"}, {u"N74", u"N75"}, {u"N31", u"N30"},
                                      {u"N38", u"N37"}}) {
        const QString twin = QString::fromUtf16(popupItem);
        w.menuItem(QString::fromUtf16(mainItem)).onClick = [&w, twin] { w.menuItem(twin).click(); };
    }
}

Documents::~Documents() = default;


QString Documents::dataPath(const QString& relative) const
{
    return util::resolvePath(m_w.session().programFolder, u"Data\\"_s + relative);
}

void Documents::leaveEditMode()
{
    m_w.menuItem(u"N41"_s).setChecked(false);
    m_w.menuItem(u"N44"_s).setChecked(false);
    if (m_w.LeaveTableEditMode) m_w.LeaveTableEditMode();
}

bool Documents::refuseDate() const
{
    if (m_dialog->date().isValid()) return false;
    m_w.ui().information(u"Дата заказа «%1» не является датой. Выберите дату в календаре."_s.arg(util::TextExcerpt(m_dialog->dateText())));
    return true;
}

void Documents::openForUser(const QString& path)
{
    m_lastFiles << path;
    if (!m_w.openDocument) return;
    tellAfterCommand([this, path] {
        // Without a program for it the user must still find the file.
        m_w.openDocument(path, [&ui = m_w.ui(), path] {
            ui.information(u"Документ сохранен в файл\n%1\nПрограмма для его открытия не найдена."_s.arg(QDir::toNativeSeparators(path)));
        });
    });
}

void Documents::tellAfterCommand(std::function<void()> tell)
{
    // Each is told, in order: the key only keeps them apart.
    m_w.afterCommand(u"document %1"_s.arg(++m_toldAfterCommand), std::move(tell));
}

void Documents::MakeWordDocument(const WordDocumentKind& kind)
{
    auto& ui = m_w.ui();
    auto& grid = m_w.glavtab();
    if (!CheckTableForDocument(grid, ui)) return;
    m_dialog->showFor(kind.counterSelection);
    const QString client = m_dialog->fullName();
    if (client.trimmed().isEmpty()) {
        ui.information(u"Не выбрана организация для отчета. Добавьте клиентов в \"Настройки\" > \"Клиенты\"."_s);
        return;
    }
    if (refuseDate()) return;
    const auto chosen = ui.saveFileName(DocumentSaveDialog(u"Документ Word|*.docx"_s, u".docx"_s));
    if (!chosen) return;
    const QString output = WithExtension(*chosen, u".docx"_s);
    const QString dateText = DocumentDateText(m_dialog->date());
    const bool appendix = m_dialog->appendix();
    leaveEditMode();
    m_progress.show(grid, kPreparing);
    PreparedTable prepared(grid, m_copyTab, m_progress, Consolidation::ClassList, LineKey::ArticleAndDiscount, m_w.productKey);

    struct Line {
        QString text, quantity, unit, price, total;
    };
    std::vector<Line> lines;
    util::WrittenSum total;
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (!IsDocumentLine(grid, r)) continue;
        lines.push_back({DocumentLineText(grid, r, false), grid.cell(col::Quantity, r), grid.cell(col::Unit, r),
                         KopecksText(grid.cell(col::DiscountedUnit, r)), KopecksText(grid.cell(col::DiscountedTotal, r))});
        // The total is that of the sums as the lines show them.
        total.add(lines.back().total);
    }
    const int n = static_cast<int>(lines.size());

    auto opened = openTemplate<office::WordDocument>(m_w.session().programFolder, QString::fromUtf16(kind.templ), ui);
    if (!opened) return;
    office::WordDocument& doc = *opened;
    m_progress.setSuffix(u"% Создание отчета..."_s);
    m_progress.setMaxValue(appendix ? 2 * n : n);
    for (int k = 1; k < n; ++k) doc.addRow(3);
    // The column captions head every page the lines go on to, and the number column holds the last number.
    doc.repeatHeaderRows(3, 1);
    doc.fitColumnToText(3, 1, QString::number(n));
    for (int k = 1; k <= n; ++k) {
        const Line& l = lines[static_cast<size_t>(k - 1)];
        const QString cells[] = {QString::number(k), l.text, l.quantity, l.unit, l.price, l.total};
        for (int c = 0; c < 6; ++c) doc.setCellText(3, k + 1, c + 1, cells[c]);
        m_progress.advance();
    }
    const QString money = MoneyText(total.value());
    doc.setCellText(4, 1, 3, money);
    if (kind.vatAmount) {
        const double rate = util::toFloat(m_w.edit(u"sEdit506"_s).text());
        doc.setCellText(4, 2, 3, MoneyText(total.value() * rate / (100 + rate)));
    } else {
        doc.setCellText(4, 2, 2, QString());
    }
    doc.setCellText(4, 3, 3, money);
    doc.setCellText(4, 4, 1, u"Всего наименований %1, на сумму %2 руб."_s.arg(n).arg(money));
    doc.setCellText(4, 5, 1, SumInWords(AmountFromText(money), true, false));
    doc.setCellText(2, 2, 2, client);

    DocumentNumber number{m_dialog->typedNumber(), QString()};
    if (m_dialog->automaticNumber())
        number = TakeDocumentNumber(util::resolvePath(m_w.session().programFolder, CounterFileName(kind.counterSelection)));
    doc.setCellText(1, 1, 1, QString::fromUtf16(kind.title) + number.number + u"          от "_s + dateText);
    if (kind.executorLine) {
        doc.setCellText(5, 1, 1, u"Исполнитель: "_s + m_w.loginWindow().combo(u"sDBLookupComboBox1"_s).text());
    }
    // The totals, the signatures and the stamp's place print with the table's last three lines (with its
    // captions, when it is shorter). LibreOffice keeps a table begun on an earlier page apart from what
    // follows it: there the note below the totals may still begin a page, with the signatures and the
    // stamp's place below it.
    doc.keepToEnd(3, n > 3 ? n - 1 : 1);
    m_progress.advance();

    QString password;
    try {
        password = util::readTextLines(dataPath(u"fp.inf"_s)).value(0);
    } catch (const util::FileError&) {
        // No password file: the document is not protected.
    }
    if (!password.isEmpty()) doc.protectForms(password);
    doc.saveAs(output);
    if (!number.warning.isEmpty()) tellAfterCommand([&ui, warning = number.warning] { ui.warning(warning); });
    openForUser(output);
    if (appendix) {
        const QString file = MakeGraphicAppendix(grid, m_w.session().programFolder, output, m_progress, ui);
        if (!file.isEmpty()) openForUser(file);
    }
}

namespace {

// The look the production order gives its blocks.
void plain(office::CellFormat& f)
{
    f.filled = false;
    f.bold = false;
}
void alignLeft(office::CellFormat& f)
{
    f.horizontal = office::CellFormat::Horizontal::Left;
    f.verticalCenter = true;
}
void alignRight(office::CellFormat& f)
{
    f.horizontal = office::CellFormat::Horizontal::Right;
    f.verticalCenter = true;
}
void allEdges(office::CellFormat& f)
{
    f.left = f.right = f.top = f.bottom = true;
}

QString rowRef(const char* column, int row)
{
    return QLatin1String(column) + QString::number(row);
}

}  // namespace

bool Documents::saveWorkbook(office::Workbook& book, const QString& path)
{
    try {
        book.saveAs(path);
    } catch (const office::Error& e) {
        // The workbook is lost with the command; the user is told why and the command goes on.
        tellAfterCommand([&ui = m_w.ui(), text = e.text()] { ui.error(u"Ошибка! Файл Excel не сохранен!\n"_s + text); });
        return false;
    }
    openForUser(path);
    return true;
}

void Documents::N75Click()
{
    auto& ui = m_w.ui();
    auto& grid = m_w.glavtab();
    const auto chosen = ui.saveFileName(DocumentSaveDialog(u"Excel|*.xlsx"_s, u".xlsx"_s));
    if (!chosen) return;
    m_progress.show(grid, kPreparing);
    const QString output = WithExtension(*chosen, u".xlsx"_s);
    auto opened = openTemplate<office::Workbook>(m_w.session().programFolder, u"ZakazProizvod.xlsx"_s, ui);
    if (!opened) {
        m_progress.hide();
        return;
    }
    office::Workbook& book = *opened;
    PreparedTable prepared(grid, m_copyTab, m_progress, Consolidation::NonEmptyArticle, LineKey::Article, m_w.productKey);
    const QStringList problems = BuildFlangeList(grid, m_shinaGrid, m_tempGridSort);
    const int flanges = m_shinaGrid.rowCount() > 2 ? m_shinaGrid.rowCount() - 2 : 0;
    m_progress.setMaxValue(DocumentLineCount(grid) + flanges + 1);

    int r = 5, number = 1;
    for (int row = 1; row <= grid.rowCount() - 2; ++row) {
        if (!IsDocumentLine(grid, row)) continue;
        book.merge(rowRef("B", r) + u':' + rowRef("E", r));
        book.setNumber(r, u"A"_s, number);
        book.setText(r, u"B"_s, DocumentLineText(grid, row, true));
        book.changeFormat(rowRef("B", r), rowRef("B", r), [](office::CellFormat& f) { f.wrap = true; });
        book.setRowHeight(r, 22);
        // A description longer than the row's two lines grows it, so that the shop reads it whole.
        book.fitRowToText(r, u"B"_s, u"E"_s);
        book.setText(r, u"F"_s, grid.cell(col::Quantity, row) + u' ' + grid.cell(col::Unit, row));
        m_progress.advance();
        ++r;
        ++number;
    }
    const int last = r - 1;
    // The lines' column captions head every page of the lines, the flange list's heading every page of
    // the flanges. A sheet repeats one range by itself on every page, flange pages too: so both are
    // copied to the top of the pages they head, and no heading is left at a page's foot without its
    // table's first row.
    std::vector<std::pair<int, int>> together;
    std::vector<office::Workbook::RepeatedRows> headings{{4, 4, 5, last}};
    book.changeFormat(u"A5"_s, rowRef("I", last), plain);
    book.changeFormat(u"A5"_s, rowRef("E", last), alignLeft);
    book.changeFormat(u"F5"_s, rowRef("I", last), alignRight);
    book.changeFormat(u"A2"_s, rowRef("I", last), allEdges);
    if (flanges > 0) {
        const int h = last + 2, s = h + 1, e = s + flanges - 1;
        book.merge(rowRef("A", h) + u':' + rowRef("I", h));
        book.setText(h, u"A"_s, u"Необходимое количество фланцев из шинки на все изделия в заказе."_s);
        book.changeFormat(rowRef("A", h), rowRef("I", h), plain);
        book.changeFormat(rowRef("A", h), rowRef("A", h), [](office::CellFormat& f) {
            alignLeft(f);
            f.bold = true;
        });
        for (int k = 1; k <= flanges; ++k) {
            book.setText(s + k - 1, u"A"_s, m_shinaGrid.cell(0, k));
            book.setText(s + k - 1, u"I"_s, m_shinaGrid.cell(1, k) + u" шт."_s);
            m_progress.advance();
        }
        book.changeFormat(rowRef("A", s), rowRef("I", e), plain);
        book.changeFormat(rowRef("A", s), rowRef("A", e), alignLeft);
        book.changeFormat(rowRef("I", s), rowRef("I", e), alignRight);
        book.changeFormat(rowRef("A", s), rowRef("A", e), [](office::CellFormat& f) { f.left = true; });
        book.changeFormat(rowRef("I", s), rowRef("I", e), [](office::CellFormat& f) { f.left = f.right = true; });
        book.changeFormat(rowRef("A", s), rowRef("I", e), [](office::CellFormat& f) { f.top = f.bottom = true; });
        together.emplace_back(h, s);
        headings.push_back({h, h, s, e});
    }
    book.keepTogether(together, headings);
    saveWorkbook(book, output);
    // Told after the file, with the estimate back on screen.
    if (!problems.isEmpty()) tellAfterCommand([&ui, text = problems.join(u'\n')] { ui.information(text); });
}

void Documents::N30Click()
{
    m_dialog->showFor(3);
    MakeOrderBlank();
}

void Documents::MakeOrderBlank()
{
    auto& ui = m_w.ui();
    auto& grid = m_w.glavtab();
    if (!CheckTableForDocument(grid, ui)) return;
    const QString organisation = m_dialog->shortName();
    if (organisation.trimmed().isEmpty()) {
        ui.information(u"Не выбрана организация для отчета. Добавьте клиентов в \"Настройки\" > \"Клиенты\"."_s);
        return;
    }
    if (refuseDate()) return;
    const QString number = m_dialog->typedNumber();
    const QString dateText = m_dialog->dateText();
    const bool appendix = m_dialog->appendix();
    const auto chosen = ui.saveFileName(DocumentSaveDialog(u"Excel|*.xlsx"_s, u".xlsx"_s));
    if (!chosen) return;
    leaveEditMode();
    m_progress.show(grid, kPreparing);
    const QString output = WithExtension(*chosen, u".xlsx"_s);
    PreparedTable prepared(grid, m_copyTab, m_progress, Consolidation::ClassList, LineKey::ArticleAndDiscount, m_w.productKey);

    std::vector<int> rows;
    util::WrittenSum sumTotal, sumQuantity, sumArea;
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (!IsDocumentLine(grid, r)) continue;
        rows.push_back(r);
        for (int c : {6, 9, 10, 13, 14, 15, 16, 18, 19, 20, 21, 22, 26, 27, 28, 29}) {
            if (!grid.cell(c, r).isEmpty()) util::toFloat(grid.cell(c, r));
        }
        sumTotal.add(KopecksText(grid.cell(col::DiscountedTotal, r)));
        sumQuantity.add(grid.cell(col::Quantity, r));
        sumArea.add(grid.cell(col::AreaTotal, r));
    }
    const int n = static_cast<int>(rows.size());
    m_progress.setMaxValue(appendix ? 3 * n + 1 : 2 * n + 1);

    auto opened = openTemplate<office::Workbook>(m_w.session().programFolder, u"BlankKorsim.xlsx"_s, ui);
    if (!opened) return;
    office::Workbook& book = *opened;
    m_progress.setSuffix(u"% Создание отчета, ждите..."_s);
    const QString numberText = u"Ном. зак. "_s + number;
    book.setText(1, u"H"_s, organisation);
    book.setText(1, u"AG"_s, dateText);
    book.setText(1, u"D"_s, numberText);

    auto findMarker = [&](const QString& marker) {
        for (int r = 1; r <= 30000; ++r) {
            if (book.text(r, u"A"_s) == marker) return r;
        }
        throw util::Error(u"В шаблоне "_s + m_w.session().programFolder + u"Data\\BlankKorsim.xlsx нет метки \""_s +
                          marker + u"\" в столбце A: бланк не создан."_s);
    };
    auto merge = [&](const char* a, const char* b, int r) { book.merge(rowRef(a, r) + u':' + rowRef(b, r)); };
    auto wrap = [&](const char* a, const char* b, int r) {
        book.changeFormat(rowRef(a, r), rowRef(b, r), [](office::CellFormat& f) { f.wrap = true; });
    };

    const int m = findMarker(u"IdBegSpec"_s);
    book.setText(m, u"A"_s, {});
    book.setText(m, u"D"_s, {});
    const int f = m + 4;
    if (n > 1) book.insertRows(f, n - 1);
    for (int k = 1; k <= n; ++k) {
        const int r = f + k - 1, src = rows[static_cast<size_t>(k - 1)];
        merge("A", "B", r);
        merge("C", "Z", r);
        wrap("C", "Z", r);
        merge("AA", "AB", r);
        merge("AC", "AE", r);
        merge("AF", "AH", r);
        merge("AI", "AK", r);
        book.setNumber(r, u"A"_s, k);
        book.setText(r, u"C"_s, DocumentLineText(grid, src, true));
        book.fitRowToText(r, u"C"_s, u"Z"_s);
        book.setText(r, u"AA"_s, grid.cell(col::Unit, src));
        book.setText(r, u"AC"_s, grid.cell(col::Quantity, src));
        book.setText(r, u"AF"_s, KopecksText(grid.cell(col::DiscountedUnit, src)));
        book.setText(r, u"AI"_s, KopecksText(grid.cell(col::DiscountedTotal, src)));
        m_progress.advance();
    }
    // The total of the sums as the lines show them.
    book.setText(f + n, u"AI"_s, KopecksText(sumTotal.text()));
    if (n > 0) book.changeFormat(rowRef("A", f), rowRef("AI", f + n - 1), [](office::CellFormat& c) { c.bold = false; });

    const int p = findMarker(u"IdBegProizv"_s);
    book.setText(p, u"A"_s, {});
    book.setText(p, u"D"_s, {});
    book.setText(p + 1, u"H"_s, organisation);
    book.setText(p + 1, u"AG"_s, dateText);
    book.setText(p + 1, u"D"_s, numberText);
    const int g = p + 5;
    if (n > 1) book.insertRows(g, n - 1);
    auto dotted = [](QString s) { return s.replace(u',', u'.'); };
    for (int k = 1; k <= n; ++k) {
        const int r = g + k - 1, src = rows[static_cast<size_t>(k - 1)];
        merge("B", "S", r);
        merge("T", "U", r);
        wrap("B", "U", r);
        merge("V", "W", r);
        merge("X", "Y", r);
        merge("Z", "AA", r);
        merge("AB", "AC", r);
        merge("AD", "AE", r);
        merge("AF", "AG", r);
        merge("AH", "AI", r);
        merge("AJ", "AK", r);
        book.setNumber(r, u"A"_s, k);
        book.setText(r, u"B"_s, DocumentLineText(grid, src, true));
        book.fitRowToText(r, u"B"_s, u"S"_s);
        book.setText(r, u"T"_s, grid.cell(col::Unit, src));
        book.setText(r, u"V"_s, grid.cell(col::Quantity, src));
        book.setText(r, u"X"_s, dotted(grid.cell(col::AreaOne, src)));
        book.setText(r, u"Z"_s, dotted(grid.cell(col::AreaTotal, src)));
        m_progress.advance();
    }
    book.setText(g + n, u"V"_s, util::genText(sumQuantity.value()));
    book.setText(g + n, u"Z"_s, dotted(util::genText(sumArea.value())));
    if (n > 0) book.changeFormat(rowRef("A", g), rowRef("AK", g + n - 1), [](office::CellFormat& c) { c.bold = false; });
    // The production lines' column headings head every page the lines go on to.
    book.setPrintTitleRows(g - 1, g - 1);
    // A section's total, and the signatures under the production lines, print on the page of the
    // table's last lines: a page that would begin among them begins at the third line above the total
    // instead, or at the section's heading when the table is shorter.
    // The goods lines' column headings are copied to the top of every page those lines go on to.
    book.keepTogether({{n > 3 ? f + n - 3 : m + 1, f + n}, {n > 3 ? g + n - 3 : p + 1, g + n + 2}},
                      {{f - 1, f - 1, f, f + n}});
    saveWorkbook(book, output);
    if (appendix) {
        const QString file = MakeGraphicAppendix(grid, m_w.session().programFolder, output, m_progress, ui);
        if (!file.isEmpty()) openForUser(file);
    }
}

std::unique_ptr<Documents> installDocuments(app::MainWindow& w)
{
    return std::make_unique<Documents>(w);
}

}  // namespace documents
