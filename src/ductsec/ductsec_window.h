#pragma once

#include "forms/form.h"
#include "forms/ui.h"

#include <QChar>
#include <QString>
#include <functional>
#include <optional>

namespace ductsec {

// The message of every refused calculation.
inline const QString kBadData = QStringLiteral("Не верные данные.");

// The window `Form1` (class TForm1), the tool's only window: a rectangle A x B to the round
// diameter of equal area on the first tab, a diameter back to a square or, with A held, to the
// side B on the second. Its whole state is in its controls.
class DuctsecWindow : public forms::Form {
public:
    explicit DuctsecWindow(forms::Ui& ui);

    forms::Ui& ui() const { return m_ui; }

    // Keyboard focus as the window's handlers move it; the view follows through onFocus and
    // reports the user's own moves through setFocus.
    const QString& focused() const { return m_focused; }
    void setFocus(const QString& name);
    std::function<void(const QString& name)> onFocus;
    // The view selects the whole text of the named edit.
    std::function<void(const QString& name)> onSelectAll;

    // Handlers.
    void FormShow();
    void sButton1Click();
    void sButton2Click();
    void sCheckBox1Click();
    // A character typed on a focused button presses it; the character goes nowhere else.
    std::optional<QChar> sButton1KeyPress(QChar key);
    std::optional<QChar> sButton2KeyPress(QChar key);

    // The two calculations.
    void ComputeEquivalentDiameter(int a, int b);
    void ComputeRectangleFromDiameter(int d);

private:
    // Digits and backspace pass; Enter moves the focus to next (or is dropped when next is empty).
    forms::KeyFilter wholeNumberKeys(const QString& next);
    void selectAll(const QString& name);
    // A handler's move of the focus: an edit it lands on has its whole text selected, so that what
    // the user types next replaces it.
    void moveFocus(const QString& name);
    // Runs a press of a "Расчет ->" button: any failure leaves the window as it was and says so.
    void press(const std::function<void()>& calculation);

    forms::Ui& m_ui;
    QString m_focused;
};

}  // namespace ductsec
