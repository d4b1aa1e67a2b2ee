#pragma once

#include "calc/common/calculation.h"
#include "calc/common/calculators.h"
#include "forms/form.h"
#include "forms/string_grid.h"
#include "forms/ui.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <variant>
#include <vector>

namespace app {

class MainWindow;

// An estimate of its own for pricing many products in one go (the price lists): a form with every
// product tab built afresh from its declaration, switches `N12`, `N15`, `N41` and `CheckBox55` and
// a grid of its own, over the program's settings, price book and coefficients. Its presses write
// only into its own grid: the user's tabs, switches and estimate stay as they are.
class BatchEstimate {
public:
    explicit BatchEstimate(MainWindow& program);
    ~BatchEstimate();
    BatchEstimate(const BatchEstimate&) = delete;
    BatchEstimate& operator=(const BatchEstimate&) = delete;

    forms::Form& form() { return m_form; }
    forms::StringGrid& grid() { return *m_grid; }
    calc::Calculators& calculators() { return *m_calculators; }
    calc::Workbench& workbench() { return m_calculators->workbench(); }

    // `N12` (bans, limits and the standard-length question off) and `N15` (retail prices).
    void setLimitsOff(bool off);
    void setRetail(bool retail);

    // Presses the calculator of the button as a user's click would. Gives the cells of the main row
    // it appended, or its refusal (nothing appended). The grid is emptied after every press, so a
    // long run keeps one row group at most. A text that is no number passes as util::ConversionError.
    std::variant<QStringList, calc::Refusal> press(const QString& button);

    // What the calculators asked or told beyond their refusals (answered with the first button).
    const QStringList& messages() const { return m_ui.told; }

private:
    // Measures and answers for the batch: nothing of it is ever shown.
    class QuietUi : public forms::Ui {
    public:
        explicit QuietUi(forms::Ui& screen) : m_screen(screen) {}
        forms::MsgButton message(const forms::Message& m) override;
        QDateTime now() const override { return m_screen.now(); }
        // Widths only serve the fitting of a grid nobody sees.
        int textWidth(const QString& text, const forms::Font&) const override { return 7 * static_cast<int>(text.size()); }
        int textHeight(const QString&, const forms::Font& font) const override { return font.pixelHeight + 2; }
        bool fitsOnScreen(const forms::Message& m) const override { return m_screen.fitsOnScreen(m); }
        QStringList told;

    protected:
        std::optional<QString> showOpenDialog(const forms::FileDialog&) override { return std::nullopt; }
        std::optional<forms::SaveChoice> showSaveDialog(const forms::FileDialog&) override { return std::nullopt; }

    private:
        forms::Ui& m_screen;
    };

    void emptyGrid();

    MainWindow& m_program;
    QuietUi m_ui;
    forms::Form m_form{QStringLiteral("TBatchEstimate")};
    forms::StringGrid* m_grid = nullptr;
    int m_currentRow = 1;
    int m_selectedRow = 1;
    std::vector<std::unique_ptr<forms::Form>> m_windows;
    std::unique_ptr<calc::Calculators> m_calculators;
};

}  // namespace app
