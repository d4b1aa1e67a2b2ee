#pragma once

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QRect>

#include <vector>

namespace gui {

// A picture: its pixmap shown whole in its rectangle. Where the rectangle is smaller than the pixmap
// the pixmap is shrunk to it, keeping its proportions, instead of being cut; a stretched picture
// fills its rectangle.
class PictureLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The controls of a panel that sit at their declared positions. They stay where their bindings put
// them; the layout looks after the pictures among them and the room the panel needs. A picture sits
// at its declared place while the panel holds that place whole and no control that shows lies in it;
// otherwise it takes the room that the controls beside it on its rows leave it, up to the panel's
// edges, shrunk keeping its proportions but not below kLeastScale of its size, where a sketch's letters
// still read. The panel needs room for its controls and for each picture at that least size: a page
// that cannot give it scrolls.
class PlacedLayout : public QLayout {
public:
    static constexpr double kLeastScale = 0.6;

    explicit PlacedLayout(QWidget* parent);
    ~PlacedLayout() override;

    // A control of the panel, or a caption beside one: it stays where it is put, and the panel keeps
    // room for it.
    void addControl(QWidget* widget);
    // A picture of the panel, which this layout places.
    void addPicture(QWidget* picture);
    // Sets where a picture of the panel is declared and places it; false for a widget that is not one.
    bool placePicture(QWidget* widget, const QRect& declared);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int) const override { return nullptr; }
    QLayoutItem* takeAt(int) override { return nullptr; }
    int count() const override { return 0; }
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override;

private:
    struct Picture {
        QPointer<QWidget> widget;
        QRect declared;
    };
    // The columns of the panel, between its left edge and its right edge, that a picture's rows leave
    // free on either side of it.
    std::pair<int, int> room(const Picture& picture, int panelRight) const;
    QRect fitted(const Picture& picture) const;

    std::vector<QPointer<QWidget>> m_controls;
    std::vector<Picture> m_pictures;
};

}  // namespace gui
