#pragma once

#include "ductsec/ductsec_window.h"
#include "gui/form_window.h"

// The cross-section window on the screen: the generic form window plus what only this window
// has: its two sketches, bold result fields, a fixed size, the focus moves its handlers make,
// Enter in the inputs and the character keys on its buttons.
namespace ductsec {

class DuctsecView : public gui::FormWindow {
public:
    DuctsecView(DuctsecWindow& window, forms::Ui& ui, QWidget* parent = nullptr);
    ~DuctsecView() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchKeys(const QString& name);
    QString controlOf(const QWidget* widget) const;

    DuctsecWindow& m_window;
    forms::Ui& m_ui;
};

}  // namespace ductsec
