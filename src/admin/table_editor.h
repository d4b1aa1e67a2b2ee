#pragma once

#include "db/databases.h"
#include "forms/data_grid.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <set>
#include <vector>

namespace admin {

enum class FieldKind { Integer, Number, Text, Boolean };

// A field the user may edit in the grid, and how the typed text is read.
struct EditableField {
    QString name;
    FieldKind kind;
};

// A data grid over one table, edited as a data-aware grid is: values typed into the current row
// (or set by the program) wait there and are written when the grid leaves the row or post() is
// called; a row inserted and left without a typed value is dropped. Every value is bound.
class TableEditor {
public:
    TableEditor(forms::DataGrid& grid, db::Base base, QString table, QString keyField,
                std::vector<EditableField> editable);
    TableEditor(const TableEditor&) = delete;
    TableEditor& operator=(const TableEditor&) = delete;

    forms::DataGrid& grid() const { return m_grid; }
    // Runs whenever the current row has changed (the editor owns the grid's onScroll).
    forms::Handler afterScroll;
    // Runs after a value of the current row was typed or set.
    forms::Handler afterEdit;

    // Writes what waits, then shows the rows of the statement (values bound in order).
    void open(db::Databases& dbs, const QString& sql, const QVariantList& values = {});
    bool empty() const { return m_grid.currentRow() < 0; }

    // The program's edit of a field of the current row.
    void setField(const QString& field, const QVariant& value);
    // Writes the current row's waiting values; a row inserted here becomes a new record.
    void post();
    // Adds a row, waiting to be written, before the current one (insert) or at the end (append);
    // the values are given by field name, the others are empty.
    void insert(const QVariantMap& values);
    void append(const QVariantMap& values);
    // Deletes the current record; a row inserted and not yet written is only dropped.
    void deleteCurrent();

private:
    void addRow(int at, const QVariantMap& values);
    void cellEdited(int row, int field, const QString& text);
    void scrolled();
    void markChanged(int field, bool byUser);
    void writePending();
    void writeRow();
    QString shownName(int field) const;
    void dropUntouchedRow();
    db::Databases& dbs() const;

    forms::DataGrid& m_grid;
    db::Base m_base;
    QString m_table;
    QString m_key;
    std::vector<EditableField> m_editable;
    db::Databases* m_dbs = nullptr;
    // The statement the grid shows, to show the stored rows again after a refused write.
    QString m_sql;
    QVariantList m_values;
    // The row whose values wait (-1: none), whether it is a new record, which fields changed and
    // whether the user typed any of them.
    int m_pendingRow = -1;
    bool m_pendingNew = false;
    bool m_typed = false;
    std::set<int> m_changed;
};

}  // namespace admin
