#pragma once

#include "forms/control.h"

#include <QLayout>
#include <optional>
#include <vector>

namespace gui {

// Lays widgets out along their parent's edges as the model's alignment says: the Top ones from
// the top down, then Bottom from the bottom up, Left, Right, and Client in what is left. Hidden
// widgets take no room. The size across an edge is the one given, or the widget's size hint.
class AlignLayout : public QLayout {
public:
    explicit AlignLayout(QWidget* parent);
    ~AlignLayout() override;

    void addAligned(QWidget* widget, forms::Align align, int size);
    // A Top or Bottom widget that grows with its window: to its own height it adds this percentage
    // of what the window is taller than its least height (0, the start: it keeps its height).
    void growWithWindow(QWidget* widget, int percent);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    // A widget's size hint changed (a label's new text): when the room this layout asks for stays what
    // it last told, only its own widgets are placed anew and nothing around it is laid out again.
    void invalidate() override;

private:
    struct Entry {
        QLayoutItem* item;
        forms::Align align;
        int size;  // across the edge; -1: the size hint
        int growth;  // Top and Bottom: percent of the window's height beyond its least
    };
    QSize total(bool minimum) const;

    std::vector<Entry> m_items;
    // The sizes last told to the widget around, once it has asked.
    mutable std::optional<QSize> m_toldHint;
    mutable std::optional<QSize> m_toldMinimum;
};

}  // namespace gui
