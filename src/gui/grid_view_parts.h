#pragma once

// What the string grid view and the data grid view share. Internal to the view.

#include "forms/control.h"
#include "forms/ui.h"

#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

namespace gui::detail {

// Runs a grid's key filter on what is typed into a cell editor.
class KeyFilterDelegate : public QStyledItemDelegate {
public:
    KeyFilterDelegate(std::function<forms::KeyFilter()> filter, forms::Ui& ui, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::function<forms::KeyFilter()> m_filter;
    forms::Ui& m_ui;
};

// A table view of a model grid: shows the grid's common state, and keeps an open cell editor when
// the program changes cells meanwhile.
class CellEditingView : public QTableView {
public:
    using QTableView::QTableView;

protected:
    // Shows the grid's visibility, enabled state, hint and font.
    void applyControl(const forms::Control& grid, const forms::Font& font);
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
};

}  // namespace gui::detail
