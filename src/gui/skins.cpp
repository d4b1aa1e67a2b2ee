#include "gui/skins.h"

#include <algorithm>

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace gui {

namespace {

// Fusion marks the focus of a button, a list, a check box or a radio button only after the Tab
// key moved it; the program moves the focus with Enter and by itself, so the mark shows always.
class FocusShownStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_IndicatorCheckBox || element == PE_IndicatorItemViewItemCheck) {
            drawCheckBox(option, painter);
            return;
        }
        withFocusShown(option, [&](const QStyleOption* o) { QProxyStyle::drawPrimitive(element, o, painter, widget); });
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        withFocusShown(option, [&](const QStyleOption* o) { QProxyStyle::drawControl(element, o, painter, widget); });
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        withFocusShown(option, [&](const QStyleOption* o) {
            QProxyStyle::drawComplexControl(control, qstyleoption_cast<const QStyleOptionComplex*>(o), painter, widget);
        });
    }

private:
    // A check box drawn from the text and base colours alone: Fusion outlines it in a shade of the
    // window colour, which on a dark window is as dark as the box, and a grid's current row draws it
    // in the selection's colours. Here the frame is half way between text and base, so that a box
    // shows ticked and unticked on any palette, in a row chosen or not.
    static void drawCheckBox(const QStyleOption* option, QPainter* painter)
    {
        const QPalette& palette = option->palette;
        const bool enabled = option->state & State_Enabled;
        const QColor text = palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text);
        const QColor base = enabled ? palette.color(QPalette::Base) : palette.color(QPalette::Window);
        const auto mix = [](const QColor& a, const QColor& b) {
            return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
        };
        const int side = std::min(option->rect.width(), option->rect.height());
        const QRectF box(QRectF(option->rect).center() - QPointF(side / 2.0, side / 2.0), QSizeF(side, side));
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        const bool focus = option->state & State_HasFocus;
        const qreal frame = focus ? 2 : 1;
        painter->setPen(QPen(focus ? palette.color(QPalette::Highlight) : mix(text, base), frame));
        painter->setBrush((option->state & State_Sunken) ? mix(base, mix(text, base)) : base);
        painter->drawRect(box.adjusted(frame / 2, frame / 2, -frame / 2, -frame / 2));
        const QRectF inner = box.adjusted(side * 0.22, side * 0.22, -side * 0.22, -side * 0.22);
        if (option->state & State_NoChange) {
            painter->fillRect(inner.adjusted(0, inner.height() * 0.3, 0, -inner.height() * 0.3), text);
        } else if (option->state & State_On) {
            painter->setPen(QPen(text, std::max(1.5, side * 0.14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->setBrush(Qt::NoBrush);
            const QPointF tick[] = {{inner.left(), inner.center().y()},
                                    {inner.left() + inner.width() * 0.38, inner.bottom()},
                                    {inner.right(), inner.top()}};
            painter->drawPolyline(tick, 3);
        }
        painter->restore();
    }

    // Draws with the option as if the focus had come by the keyboard, when the control has it.
    template <class Draw>
    static void withFocusShown(const QStyleOption* option, Draw draw)
    {
        if (!option || !(option->state & State_HasFocus) || (option->state & State_KeyboardFocusChange)) {
            draw(option);
        } else if (!drawAs<QStyleOptionComboBox>(option, draw) && !drawAs<QStyleOptionButton>(option, draw)
                   && !drawAs<QStyleOptionFocusRect>(option, draw)) {
            draw(option);
        }
    }
    template <class Option, class Draw>
    static bool drawAs(const QStyleOption* option, Draw& draw)
    {
        const auto* typed = qstyleoption_cast<const Option*>(option);
        if (!typed) return false;
        Option copy(*typed);
        copy.state |= State_KeyboardFocusChange;
        draw(&copy);
        return true;
    }
};

const QString kDarkSkin = QStringLiteral("iOS dark (internal)");

QPalette lightPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0xE4, 0xEC, 0xF7));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xEE, 0xF3, 0xFA));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, QColor(0xD5, 0xE2, 0xF3));
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x3D, 0x7E, 0xC9));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::Link, QColor(0x1A, 0x4F, 0xA0));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return p;
}

QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2E));
    p.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x20));
    p.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x36));
    p.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3D));
    p.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Highlight, QColor(0x0A, 0x84, 0xFF));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0x3A, 0x3A, 0x3D));
    p.setColor(QPalette::ToolTipText, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Link, QColor(0x64, 0xA8, 0xFF));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return p;
}

}  // namespace

QPalette skinPalette(const QString& skinName)
{
    return skinName == kDarkSkin ? darkPalette() : lightPalette();
}

void applySkin(const QString& skinName)
{
    // Fusion draws every control from the palette, so the whole window follows it.
    if (!dynamic_cast<FocusShownStyle*>(QApplication::style())) {
        if (auto* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(new FocusShownStyle(fusion));
    }
    QApplication::setPalette(skinPalette(skinName));
}

}  // namespace gui
