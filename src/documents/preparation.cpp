#include "documents/preparation.h"

#include "estimate/estimate_grid.h"
#include "util/error.h"
#include "util/numbers.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace documents {

namespace col = estimate::col;

void ProgressPanel::show(const forms::StringGrid& grid, const QString& suffix)
{
    setMaxValue(0);
    const forms::Geometry g = grid.geometry();
    forms::Geometry p = m_panel.geometry();
    p.top = g.top + static_cast<int>(std::nearbyint(g.height / 2.0));
    p.left = g.left + grid.colWidth(0) + 2 * grid.gridLineWidth() + 20;
    p.width = g.width - 2 * grid.colWidth(0) - 40;
    p.height = 20;
    m_panel.setGeometry(p);
    m_panel.setVisible(true);
    setSuffix(suffix);
}

void ProgressPanel::setMaxValue(int max)
{
    m_max = max;
    if (m_progress > m_max) m_progress = m_max;
    paint();
}

void ProgressPanel::setProgress(int progress)
{
    m_progress = std::clamp(progress, 0, std::max(0, m_max));
    paint();
}

void ProgressPanel::setSuffix(const QString& suffix)
{
    m_suffix = suffix;
    paint();
}

void ProgressPanel::paint()
{
    m_gauge.setMaxValue(m_max);
    m_gauge.setProgress(m_progress);
    m_gauge.setSuffix(m_suffix);
}

bool CheckTableForDocument(const forms::StringGrid& grid, forms::Ui& ui)
{
    if (grid.rowCount() <= 2) return false;
    for (int r = 1; r <= grid.rowCount() - 2; ++r) {
        if (grid.rowHeight(r) > 1 && grid.cell(col::MaterialCode, r).isEmpty()) {
            ui.information(u"Удалите пустые строки!!!"_s);
            return false;
        }
    }
    return true;
}

QString DocumentDateText(const QDate& date)
{
    static const char16_t* const months[] = {u"января", u"февраля", u"марта",    u"апреля",  u"мая",    u"июня",
                                             u"июля",   u"августа", u"сентября", u"октября", u"ноября", u"декабря"};
    if (!date.isValid()) return {};
    return u"%1 %2 %3 г."_s.arg(date.day()).arg(QString::fromUtf16(months[date.month() - 1])).arg(date.year(), 4, 10, QChar(u'0'));
}

QString WithExtension(const QString& fileName, const QString& extension)
{
    return fileName.endsWith(extension, Qt::CaseInsensitive) ? fileName : fileName + extension;
}

forms::FileDialog DocumentSaveDialog(const QString& filter, const QString& extension)
{
    return {{}, filter, {}, {}, {}, [extension](const forms::SaveChoice& c) { return WithExtension(c.fileName, extension); }};
}

void EmptyGrid(forms::StringGrid& grid)
{
    for (int r = 1; r < grid.rowCount(); ++r) grid.clearRow(r);
    grid.setRowCount(2);
}

namespace {

// The target emptied, then the source's rows between the title row and the last empty row
// copied into it row by row with their heights.
void copyRows(const forms::StringGrid& from, forms::StringGrid& to)
{
    EmptyGrid(to);
    for (int r = 1; r <= from.rowCount() - 2; ++r) {
        to.setRowCells(r, from.rowCells(r));
        to.setRowHeight(r, from.rowHeight(r));
        to.setRowCount(to.rowCount() + 1);
    }
}

}  // namespace

void CopyTableAside(const forms::StringGrid& glavtab, forms::StringGrid& copyTab)
{
    copyTab.setColCount(glavtab.colCount());
    copyRows(glavtab, copyTab);
}

void BlankHiddenRows(forms::StringGrid& glavtab)
{
    for (int r = 1; r < glavtab.rowCount(); ++r) {
        if (glavtab.rowHeight(r) < 2) glavtab.clearRow(r);
    }
}

namespace {

bool inClassList(const QString& code)
{
    static const QStringList list = {
        u"1000"_s, u"1001"_s, u"1004"_s, u"1002"_s, u"1003"_s, u"1005"_s, u"1006"_s, u"1007"_s, u"1120"_s,
        u"1115"_s, u"1116"_s, u"1121"_s, u"1011"_s, u"1010"_s, u"2004"_s, u"2005"_s, u"2010"_s, u"2008"_s,
        u"1441"_s, u"1012"_s, u"9203"_s, u"9995"_s, u"9996"_s, u"9997"_s, u"9998"_s, u"2222"_s, u"5503"_s,
        u"5504"_s, u"5505"_s, u"5506"_s, u"5507"_s, u"5508"_s, u"5509"_s, u"5510"_s, u"5511"_s,
    };
    return list.contains(code);
}

bool isLengthClass(const QString& code)
{
    return code == u"1115"_s || code == u"1116"_s || code == u"1441"_s;
}

enum When { Always, IfFilled, LengthClass };
struct Summed {
    int column;
    When when;
};
constexpr Summed kSummed[] = {
    {col::Length, LengthClass}, {col::Quantity, Always},   {col::RailMetres, IfFilled}, {col::Corners, IfFilled},
    {col::AreaTotal, IfFilled}, {col::AreaActual, IfFilled}, {col::TotalPrice, Always}, {col::DiscountedTotal, Always},
    {col::NetTotal, Always},    {col::Cost, Always},        {col::Labour, IfFilled},    {col::Volume, IfFilled},
    {col::NetWeight, IfFilled}, {41, IfFilled},             {42, IfFilled},             {43, IfFilled},
    {44, IfFilled},             {45, IfFilled},             {46, IfFilled},             {47, IfFilled},
    {48, IfFilled},             {50, IfFilled},             {col::TotalWeight, IfFilled}, {col::ActualWeight, IfFilled},
    {col::FlangeAngleMetres, IfFilled}, {51, IfFilled},     {52, IfFilled},             {53, IfFilled},
    {54, IfFilled},
};

bool isMoney(int column)
{
    return column == col::TotalPrice || column == col::DiscountedTotal || column == col::NetTotal || column == col::Cost;
}

void absorb(forms::StringGrid& g, int i, int j)
{
    const bool lengthClass = isLengthClass(g.cell(col::MaterialClass, i));
    for (const Summed& s : kSummed) {
        const QString mine = g.cell(s.column, i);
        const bool add = s.when == Always || (s.when == IfFilled && !mine.isEmpty()) || (s.when == LengthClass && lengthClass);
        if (!add) continue;
        // An empty cell holds nothing to add; the sum is exact to the places of its figures, and money
        // shows them as the lines that were not merged do (at a discount in kopecks, "5000,00").
        util::WrittenSum sum;
        sum.add(mine);
        sum.add(g.cell(s.column, j));
        g.setCell(s.column, i, isMoney(s.column) ? sum.text() : util::genText(sum.value()));
    }
    g.clearRow(j);
}

}  // namespace

namespace {

// A discount as a line knows it: "", "0" and "0,0" are no discount alike, figures of one value one
// discount; a text that is no number is only itself.
QString discountIdentity(const QString& text)
{
    if (text.isEmpty()) return u"0"_s;
    const std::optional<double> percent = util::tryFloat(text);
    if (!percent || std::isnan(*percent)) return u'"' + text;
    // Exact to the last bit, and -0 is 0.
    return QString::number(*percent == 0 ? 0.0 : *percent, 'g', 17);
}

}  // namespace

QStringList LineIdentity(const forms::StringGrid& g, int row, LineKey key, const ProductKey& productKey)
{
    const QString& article = g.cell(col::Article, row);
    if (article.isEmpty()) return {};
    QStringList identity{article};
    // Two catalogue items can share an article (a catalogue carried over from elsewhere): lines are one
    // only as one item of one kind. A catalogue line is priced again at the catalogue's price of the
    // moment, or at the price the user typed: where the line shows a price, lines of one item are one
    // line only at one unit price of one origin.
    if (estimate::isCatalogueLine(g.rowCells(row))) {
        identity << u"catalogue"_s << g.cell(col::ProductType, row) << g.cell(col::CatalogueItem, row);
        if (key == LineKey::ArticleAndDiscount) identity << g.cell(col::UnitPrice, row) << g.cell(col::CatalogueOwnPrice, row);
    } else {
        identity << u"product"_s;
    }
    if (productKey) identity << productKey(g, row);
    // Last, so that product keys of different lengths cannot be taken for one another.
    if (key == LineKey::ArticleAndDiscount) identity << discountIdentity(g.cell(col::Discount, row));
    return identity;
}

void ConsolidateLines(forms::StringGrid& g, Consolidation filter, LineKey key, const ProductKey& productKey)
{
    if (filter == Consolidation::Off) return;
    const int n = g.rowCount();
    // A row is found a place in the first row of its line that absorbs, by the line's identity rather than
    // by comparing it with every row before it. Nothing an absorbing row adds up is part of an identity,
    // so the rows are placed first and then added, each absorbing row its own in their order.
    QHash<QStringList, int> absorbing;
    std::vector<std::vector<int>> absorbed(static_cast<std::size_t>(std::max(n, 0)));
    for (int r = 1; r <= n - 2; ++r) {
        const QStringList identity = LineIdentity(g, r, key, productKey);
        if (identity.isEmpty()) continue;
        if (const auto first = absorbing.constFind(identity); first != absorbing.constEnd()) {
            absorbed[static_cast<std::size_t>(*first)].push_back(r);
            continue;
        }
        if (filter == Consolidation::ClassList && !inClassList(g.cell(col::MaterialClass, r))) continue;
        absorbing.insert(identity, r);
    }
    for (int i = 1; i <= n - 2; ++i) {
        for (const int j : absorbed[static_cast<std::size_t>(i)]) absorb(g, i, j);
    }
}

void RestoreTableFromCopy(forms::StringGrid& glavtab, forms::StringGrid& copyTab, ProgressPanel& progress)
{
    copyRows(copyTab, glavtab);
    glavtab.setRowHeight(glavtab.rowCount() - 1, glavtab.defaultRowHeight());
    EmptyGrid(copyTab);
    progress.hide();
}

PreparedTable::PreparedTable(forms::StringGrid& glavtab, forms::StringGrid& copyTab, ProgressPanel& progress,
                             Consolidation filter, LineKey key, const ProductKey& productKey)
    : m_glavtab(glavtab), m_copyTab(copyTab), m_progress(progress)
{
    CopyTableAside(glavtab, copyTab);
    try {
        BlankHiddenRows(glavtab);
        ConsolidateLines(glavtab, filter, key, productKey);
    } catch (...) {
        RestoreTableFromCopy(m_glavtab, m_copyTab, m_progress);
        throw;
    }
}

PreparedTable::~PreparedTable()
{
    RestoreTableFromCopy(m_glavtab, m_copyTab, m_progress);
}

bool IsDocumentLine(const forms::StringGrid& grid, int row)
{
    return !grid.cell(col::Name, row).isEmpty() && grid.rowHeight(row) > 2;
}

int DocumentLineCount(const forms::StringGrid& grid)
{
    int n = 0;
    for (int r = 1; r < grid.rowCount(); ++r) n += IsDocumentLine(grid, r) ? 1 : 0;
    return n;
}

QString DocumentLineText(const forms::StringGrid& g, int row, bool lengthNeedsProductType)
{
    QString s2 = g.cell(col::Size1, row), s3 = g.cell(col::Size2, row);
    const qsizetype paren = s2.indexOf(u'(');
    if (paren >= 0 && paren + 1 < s2.size()) {
        s2 += u'-';
    } else if (!s3.isEmpty()) {
        s2 = u'(' + s2 + u")-"_s;
        s3 = u'(' + s3 + u')';
    }
    const QString length = g.cell(col::Length, row);
    QString lengthPart;
    if (!length.isEmpty() && (!lengthNeedsProductType || !g.cell(col::ProductType, row).isEmpty())) {
        lengthPart = util::tryFloat(length) ? u"L="_s + length : length;
    }
    static const QStringList profiles = {u"00010993"_s, u"00010994"_s, u"323213691"_s,
                                         u"404013691"_s, u"353513691"_s, u"252513691"_s};
    const QString material = profiles.contains(g.cell(col::MaterialCode, row))
                                 ? u' ' + g.cell(col::Material, row)
                                 : u' ' + g.cell(col::Material, row) + u' ' + g.cell(col::Thickness, row);
    if (!lengthNeedsProductType && g.cell(col::ProductType, row) == u"30200"_s) return g.cell(col::Name, row);
    return g.cell(col::Name, row) + u' ' + s2 + s3 + material + u' ' + lengthPart;
}

}  // namespace documents
