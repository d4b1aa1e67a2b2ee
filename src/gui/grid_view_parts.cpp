#include "gui/grid_view_parts.h"

#include "gui/bindings.h"
#include "gui/qt_ui.h"

#include <QLineEdit>

#include <utility>

namespace gui::detail {

KeyFilterDelegate::KeyFilterDelegate(std::function<forms::KeyFilter()> filter, forms::Ui& ui, QObject* parent)
    : QStyledItemDelegate(parent), m_filter(std::move(filter)), m_ui(ui)
{
}

QWidget* KeyFilterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) new LineKeyFilter(line, m_filter, m_ui);
    return editor;
}

void CellEditingView::applyControl(const forms::Control& grid, const forms::Font& font)
{
    setVisible(grid.visible());
    setEnabled(grid.enabled());
    if (toolTip() != grid.hint()) setToolTip(grid.hint());
    const QFont f = toQFont(font);
    if (this->font() != f) setFont(f);
}

void CellEditingView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    // Qt would reload an open cell editor from the model and lose what the user is typing
    // whenever the program changes any cell meanwhile.
    if (state() == QAbstractItemView::EditingState) {
        viewport()->update();
        return;
    }
    QTableView::dataChanged(topLeft, bottomRight, roles);
}

}  // namespace gui::detail
