/*
 * Holds a query result as columns and rows, and keeps a current-row index that is -1 whenever
 * there are no rows. Opening replaces both columns and rows, while closing drops only the rows.
 * Cell access goes through one range check that throws util::Error, and field names are turned
 * into indexes before use. Changes call changed() first and then, where the current record is a
 * different one, onScroll, so a handler sees the finished state. Cell text for display is made on
 * demand from the stored value and its column's format.
 */
#include "forms/data_grid.h"

#include "util/error.h"
#include "util/numbers.h"

#include <QMetaType>

namespace forms {

DataGrid::DataGrid(QString name) : Control(Kind::DataGrid, std::move(name)) {}

void DataGrid::open(const QStringList& fieldNames, std::vector<QVariantList> rows)
{
    m_columns.clear();
    m_columns.reserve(fieldNames.size());
    for (const QString& f : fieldNames) {
        DataColumn c;
        c.fieldName = f;
        c.title = f;
        m_columns.push_back(c);
    }
    // Short rows are padded with invalid values, which display as empty, and long ones are cut.
    // With each row exactly as wide as the columns, a field index checked against fieldCount()
    // fits any row.
    for (QVariantList& r : rows) r.resize(fieldNames.size());
    m_rows = std::move(rows);
    m_active = true;
    m_currentRow = m_rows.empty() ? -1 : 0;
    changed();
    if (m_currentRow >= 0 && onScroll) onScroll();
}

void DataGrid::close()
{
    if (!m_active) return;
    m_rows.clear();
    m_active = false;
    m_currentRow = -1;
    changed();
}

const DataColumn& DataGrid::column(int field) const
{
    // Shares the range check of columnRef, which itself changes nothing, so the cast is used for
    // reading only.
    return const_cast<DataGrid*>(this)->columnRef(field);
}

DataColumn& DataGrid::columnRef(int field)
{
    if (field < 0 || field >= fieldCount()) {
        throw util::Error(QStringLiteral("Поле %1 вне таблицы %2 (%3 полей)").arg(field).arg(name()).arg(fieldCount()));
    }
    return m_columns[static_cast<size_t>(field)];
}

int DataGrid::fieldIndex(const QString& fieldName) const
{
    // With duplicate names the leftmost field wins.
    for (int i = 0; i < fieldCount(); ++i) {
        if (m_columns[static_cast<size_t>(i)].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

int DataGrid::requireField(const QString& fieldName) const
{
    const int i = fieldIndex(fieldName);
    if (i < 0) throw util::Error(QStringLiteral("Поле %1 не найдено в таблице %2").arg(fieldName, name()));
    return i;
}

void DataGrid::setColumnTitle(int field, const QString& title)
{
    columnRef(field).title = title;
    changed();
}

void DataGrid::setColumnVisible(int field, bool visible)
{
    columnRef(field).visible = visible;
    changed();
}

void DataGrid::setColumnFormat(int field, const QString& format)
{
    columnRef(field).displayFormat = format;
    changed();
}

void DataGrid::setColumnWidth(int field, int width)
{
    columnRef(field).width = width;
    changed();
}

void DataGrid::setColumnReadOnly(int field, bool readOnly)
{
    columnRef(field).readOnly = readOnly;
    changed();
}

void DataGrid::setValue(int row, int field, const QVariant& value)
{
    this->value(row, field);  // checks the cell
    m_rows[static_cast<size_t>(row)][field] = value;
    changed();
}

void DataGrid::insertRow(int row, QVariantList values)
{
    // A row equal to rowCount() is allowed and appends; a closed grid takes no rows even at index
    // 0.
    if (!m_active || row < 0 || row > rowCount()) {
        throw util::Error(QStringLiteral("Строку %1 нельзя вставить в таблицу %2").arg(row).arg(name()));
    }
    values.resize(fieldCount());
    m_rows.insert(m_rows.begin() + row, std::move(values));
    m_currentRow = row;
    changed();
    // Fires even if the index is the same number as before, because another record now stands
    // there.
    if (onScroll) onScroll();
}

void DataGrid::removeRow(int row)
{
    if (row < 0 || row >= rowCount()) {
        throw util::Error(QStringLiteral("Строка %1 вне таблицы %2 (%3 строк)").arg(row).arg(name()).arg(rowCount()));
    }
    m_rows.erase(m_rows.begin() + row);
    // Must be worked out before the index moves. With row 3 current, removing row 1 makes the
    // index 2 but the record is the same, so onScroll stays silent.
    const bool sameRecord = m_currentRow != row;
    // Removing the current last row, 2 of 0 to 2, steps back to 1. Removing the only row gives -1,
    // and then onScroll does not fire.
    if (m_currentRow > row || m_currentRow >= rowCount()) --m_currentRow;
    changed();
    if (!sameRecord && m_currentRow >= 0 && onScroll) onScroll();
}

bool DataGrid::cellEditable(int field) const
{
    // The range test comes before column(), which would throw, so a bad field index gives false
    // here.
    return !m_readOnly && onEditCell && field >= 0 && field < fieldCount() && !column(field).readOnly;
}

void DataGrid::editCell(int row, int field, const QString& text)
{
    value(row, field);  // checks the cell
    // The text is not stored here; the handler decides what to do with it. A cell that may not be
    // edited is skipped silently, while one outside the grid throws.
    if (cellEditable(field)) onEditCell(row, field, text);
}

const QVariant& DataGrid::value(int row, int field) const
{
    if (row < 0 || row >= rowCount() || field < 0 || field >= fieldCount()) {
        throw util::Error(QStringLiteral("Ячейка (%1, %2) вне таблицы %3 (%4 x %5)")
                              .arg(field).arg(row).arg(name()).arg(fieldCount()).arg(rowCount()));
    }
    return m_rows[static_cast<size_t>(row)][field];
}

QVariant DataGrid::value(int row, const QString& fieldName) const
{
    return value(row, requireField(fieldName));
}

QString DataGrid::displayText(int row, int field) const
{
    const QVariant& v = value(row, field);
    if (v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        // Direct indexing is enough, since value() has already checked the field. Formats apply to
        // numeric types only; strings and dates fall to the default branch.
        const QString& format = m_columns[static_cast<size_t>(field)].displayFormat;
        if (!format.isEmpty()) return formatNumber(v.toDouble(), format);
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) return util::shownText(v.toDouble());
        return v.toString();
    }
    default:
        return v.toString();
    }
}

void DataGrid::setCurrentRow(int row)
{
    if (row < 0 || row >= rowCount()) {
        throw util::Error(QStringLiteral("Строка %1 вне таблицы %2 (%3 строк)").arg(row).arg(name()).arg(rowCount()));
    }
    if (row == m_currentRow) return;
    m_currentRow = row;
    changed();
    if (onScroll) onScroll();
}

QVariant DataGrid::currentValue(const QString& fieldName) const
{
    // The name is resolved before the row is looked at, so an unknown field throws even in an
    // empty grid, where a known one gives an invalid value.
    const int field = requireField(fieldName);
    if (m_currentRow < 0) return {};
    return value(m_currentRow, field);
}

void DataGrid::setFont(const Font& f)
{
    m_font = f;
    changed();
}

void DataGrid::setTitleFont(const Font& f)
{
    m_titleFont = f;
    changed();
}

void DataGrid::setReadOnly(bool v)
{
    m_readOnly = v;
    changed();
}

void DataGrid::setColumnMoving(bool v)
{
    m_columnMoving = v;
    changed();
}

QString formatNumber(double value, const QString& format)
{
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    const QString decimals = point < 0 ? QString() : format.mid(point + 1);
    // For "0.0#" this gives at most 2 decimals and at least 1; a format without a point gives 0
    // and 0.
    const int most = static_cast<int>(decimals.size());
    const int fewest = static_cast<int>(decimals.count(QLatin1Char('0')));
    // Stored by another program or workstation, a value may be any size; it is still shown.
    if (!util::isHoldable(value)) return util::shownText(value);
    QString text = util::fixedText(value, 15, most);
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    // Without a comma, trailing zeros belong to the whole number, as in 100. With an exponent,
    // trimming would eat its digits and turn E+20 into E+2.
    if (comma < 0 || text.contains(QLatin1Char('E'))) return text;
    qsizetype keep = text.size();
    while (keep > comma + 1 + fewest && text[keep - 1] == QLatin1Char('0')) --keep;
    // No decimals are left, so the comma goes too. Under "0.##", "2,50" becomes "2,5" and "3,00"
    // becomes "3".
    if (keep == comma + 1) keep = comma;
    text.truncate(keep);
    // A tiny negative value rounded to "-0,00" is trimmed to "-0" under "0.##"; the sign is
    // dropped.
    if (text == QLatin1String("-0")) return QStringLiteral("0");
    return text;
}

}  // namespace forms
