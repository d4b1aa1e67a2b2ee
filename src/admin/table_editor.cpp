#include "admin/table_editor.h"

#include "settings/settings_tab.h"
#include "util/error.h"
#include "util/numbers.h"
#include "util/text_routines.h"

using namespace Qt::StringLiterals;

namespace admin {

namespace {

QVariant nullOf(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Integer: return QVariant(QMetaType::fromType<qlonglong>());
    case FieldKind::Number: return QVariant(QMetaType::fromType<double>());
    case FieldKind::Text: return QVariant(QMetaType::fromType<QString>());
    case FieldKind::Boolean: return QVariant(QMetaType::fromType<bool>());
    }
    return {};
}

// The typed text as the field's value, as it is stored: without control characters but tab and line
// breaks, so that the grid shows what the table holds and a number of nothing else is no value, as an
// empty one is.
QVariant fieldValue(FieldKind kind, const QString& typed)
{
    const QString text = util::WithoutControlCharacters(typed);
    const QString trimmed = text.trimmed();
    switch (kind) {
    case FieldKind::Integer: return trimmed.isEmpty() ? nullOf(kind) : QVariant(qlonglong(util::toInt(trimmed)));
    case FieldKind::Number: return trimmed.isEmpty() ? nullOf(kind) : QVariant(util::commaToFloat(trimmed));
    case FieldKind::Text: return text;
    case FieldKind::Boolean: return util::toBool(trimmed);
    }
    return {};
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    return a == b;
}

}  // namespace

TableEditor::TableEditor(forms::DataGrid& grid, db::Base base, QString table, QString keyField,
                         std::vector<EditableField> editable)
    : m_grid(grid), m_base(base), m_table(std::move(table)), m_key(std::move(keyField)), m_editable(std::move(editable))
{
    m_grid.setReadOnly(m_editable.empty());
    m_grid.onScroll = [this] { scrolled(); };
    if (!m_editable.empty()) {
        m_grid.onEditCell = [this](int row, int field, const QString& text) { cellEdited(row, field, text); };
    }
}

db::Databases& TableEditor::dbs() const
{
    if (!m_dbs) throw util::Error(u"Таблица %1 не открыта"_s.arg(m_table));
    return *m_dbs;
}

void TableEditor::open(db::Databases& dbs, const QString& sql, const QVariantList& values)
{
    writePending();
    m_dbs = &dbs;
    m_sql = sql;
    m_values = values;
    db::openGrid(dbs, m_base, m_grid, sql, values);
    for (int f = 0; f < m_grid.fieldCount(); ++f) {
        const QString& name = m_grid.column(f).fieldName;
        const bool editable = std::any_of(m_editable.begin(), m_editable.end(), [&](const EditableField& e) {
            return e.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        m_grid.setColumnReadOnly(f, !editable);
    }
}

void TableEditor::scrolled()
{
    // Leaving a row writes what waits in it, as a data-aware grid does.
    if (m_pendingRow >= 0 && m_pendingRow != m_grid.currentRow()) {
        if (m_pendingNew && !m_typed) dropUntouchedRow();
        else writePending();
    }
    if (afterScroll) afterScroll();
}

void TableEditor::dropUntouchedRow()
{
    const int row = m_pendingRow;
    m_pendingRow = -1;
    m_changed.clear();
    m_grid.removeRow(row);
}

void TableEditor::cellEdited(int row, int field, const QString& text)
{
    const QString& name = m_grid.column(field).fieldName;
    const auto it = std::find_if(m_editable.begin(), m_editable.end(), [&](const EditableField& e) {
        return e.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (it == m_editable.end()) return;
    QVariant value;
    try {
        value = fieldValue(it->kind, text);
    } catch (const util::ConversionError& e) {
        if (it->kind != FieldKind::Number && it->kind != FieldKind::Integer) throw;
        // Named as the settings pages name a cell that holds no number: its column, the text in «».
        const auto fault = settings::numberFault(util::WithoutControlCharacters(text).trimmed(),
                                                 it->kind == FieldKind::Integer ? settings::NumberForm::Whole
                                                                                : settings::NumberForm::Number);
        throw util::Error(u"В столбце «%1» %2."_s.arg(shownName(field), fault.value_or(e.text())));
    }
    if (row != m_grid.currentRow()) m_grid.setCurrentRow(row);
    if (sameValue(value, m_grid.value(row, field))) return;
    m_grid.setValue(row, field, value);
    markChanged(field, true);
    if (afterEdit) afterEdit();
}

void TableEditor::setField(const QString& field, const QVariant& value)
{
    const int f = m_grid.fieldIndex(field);
    if (f < 0) throw util::Error(u"Поле %1 не найдено в таблице %2"_s.arg(field, m_table));
    if (empty()) throw util::Error(u"Нет записи для изменения"_s);
    m_grid.setValue(m_grid.currentRow(), f, value);
    markChanged(f, true);
    if (afterEdit) afterEdit();
}

void TableEditor::markChanged(int field, bool byUser)
{
    m_pendingRow = m_grid.currentRow();
    m_changed.insert(field);
    if (byUser) m_typed = true;
}

void TableEditor::post()
{
    writePending();
}

void TableEditor::writePending()
{
    if (m_pendingRow < 0) return;
    try {
        writeRow();
    } catch (const util::Error&) {
        // A refused row (a text too long for its column, a server's refusal) leaves the grid as the
        // table holds it, and the one message is the caller's.
        const int row = m_grid.currentRow();
        m_pendingRow = -1;
        m_pendingNew = false;
        m_typed = false;
        m_changed.clear();
        if (m_dbs) {
            db::openGrid(*m_dbs, m_base, m_grid, m_sql, m_values);
            if (row >= 0 && row < m_grid.rowCount()) m_grid.setCurrentRow(row);
        }
        throw;
    }
}

QString TableEditor::shownName(int field) const
{
    // The title a layout gave the column, else the field's name as declared here (a server gives
    // its names in lower case).
    const forms::DataColumn& column = m_grid.column(field);
    if (column.title.compare(column.fieldName, Qt::CaseInsensitive) != 0) return column.title;
    for (const EditableField& e : m_editable) {
        if (e.name.compare(column.fieldName, Qt::CaseInsensitive) == 0) return e.name;
    }
    return column.fieldName;
}

void TableEditor::writeRow()
{
    const int row = m_pendingRow;
    const int key = m_grid.fieldIndex(m_key);
    QStringList names;
    QStringList shown;
    QVariantList values;
    for (int f : m_changed) {
        if (f == key && !m_pendingNew) continue;
        names << m_grid.column(f).fieldName;
        shown << shownName(f);
        values << m_grid.value(row, f);
    }
    dbs().checkTextLengths(m_base, m_table, names, values, shown);
    if (m_pendingNew) {
        const QString sql = names.isEmpty()
                                ? u"INSERT INTO %1 DEFAULT VALUES RETURNING %2"_s.arg(m_table, m_key)
                                : u"INSERT INTO %1 (%2) VALUES (%3) RETURNING %4"_s.arg(
                                      m_table, names.join(u", "_s), QStringList(names.size(), u"?"_s).join(u", "_s), m_key);
        QSqlQuery q = dbs().exec(m_base, sql, values);
        const QVariant newKey = dbs().next(m_base, q) ? q.value(0) : QVariant();
        q.finish();
        if (key >= 0) m_grid.setValue(row, key, newKey);
    } else if (!names.isEmpty()) {
        QStringList assignments;
        for (const QString& n : names) assignments << n + u" = ?"_s;
        values << m_grid.value(row, key);
        dbs().exec(m_base, u"UPDATE %1 SET %2 WHERE %3 = ?"_s.arg(m_table, assignments.join(u", "_s), m_key), values);
    }
    m_pendingRow = -1;
    m_pendingNew = false;
    m_typed = false;
    m_changed.clear();
}

void TableEditor::insert(const QVariantMap& values)
{
    addRow(std::max(m_grid.currentRow(), 0), values);
}

void TableEditor::append(const QVariantMap& values)
{
    addRow(m_grid.rowCount(), values);
}

void TableEditor::addRow(int at, const QVariantMap& values)
{
    if (!m_grid.active()) throw util::Error(u"Таблица %1 не открыта"_s.arg(m_table));
    writePending();
    if (at > m_grid.rowCount()) at = m_grid.rowCount();
    QVariantList row;
    std::set<int> given;
    for (int f = 0; f < m_grid.fieldCount(); ++f) {
        const QString& name = m_grid.column(f).fieldName;
        QVariant v;
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
                v = it.value();
                given.insert(f);
            }
        }
        row << v;
    }
    m_pendingRow = at;
    m_pendingNew = true;
    m_typed = false;
    m_changed = given;
    m_grid.insertRow(at, row);
}

void TableEditor::deleteCurrent()
{
    const int row = m_grid.currentRow();
    if (row < 0) throw util::Error(u"Нет данных для удаления."_s);
    if (m_pendingRow >= 0 && m_pendingRow != row) writePending();
    if (m_pendingRow == row) {
        const bool unwritten = m_pendingNew;
        m_pendingRow = -1;
        m_pendingNew = false;
        m_typed = false;
        m_changed.clear();
        if (unwritten) {
            m_grid.removeRow(row);
            return;
        }
    }
    dbs().exec(m_base, u"DELETE FROM %1 WHERE %2 = ?"_s.arg(m_table, m_key), {m_grid.value(row, m_key)});
    m_grid.removeRow(row);
}

}  // namespace admin
