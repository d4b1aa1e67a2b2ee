#pragma once

#include "forms/form.h"

#include <array>
#include <functional>
#include <vector>

namespace app {
class MainWindow;
}

namespace db {
class Databases;
}

// The column choice window `TForm9` "Выберите столбцы для печати": one box per exportable column of
// the estimate, set by the user's rights, and the button that starts the column export.
namespace documents {

inline constexpr int kChoiceBoxes = 31;

// The state one rights row or one group of the box-state file gives a box.
struct BoxState {
    QString name;
    bool enabled = false;
    bool ticked = false;
};

// The groups of `Data\pict\cheki.inf` (name, enabled, ticked), up to the first group that is not
// whole or whose state lines are no Booleans; a missing file gives none.
std::vector<BoxState> ReadBoxStateFile(const QString& path);
// The rows of `CheckDostup` for a rights level, in table order. Throws util::Error naming TovarBase.
std::vector<BoxState> ReadBoxRights(db::Databases& dbs, bool rightsLevel);

// What an export takes from the window when "Создать" is pressed.
struct ColumnChoice {
    std::array<bool, kChoiceBoxes> ticked{};
    bool appendix = false;   // `CheckForGrafPril`
    bool wrapTitles = true;  // `sCheckBox1`
    bool any(std::initializer_list<int> boxes) const;
    bool all(std::initializer_list<int> boxes) const;
};

class ColumnChoiceWindow : public forms::Form {
public:
    explicit ColumnChoiceWindow(app::MainWindow& main);

    // `N37Click` (and `N38` through it): checks the estimate, ends the edit mode, disables the main
    // window and shows this one.
    void N37Click();
    // `FormShow`: the box states from the rights table (after a full-mode login) or from the file.
    void FormShow();
    // `sButton1Click` "Создать": the export of the access mode; another mode does nothing.
    void sButton1Click();
    // `sButton2Click` "Отменить" and `FormClose`: the main window is enabled again.
    void sButton2Click();
    void FormClose();

    forms::CheckBox& box(int n) const;
    ColumnChoice choice() const;

    // The exports, set by their installer: the print export of the limited mode and the analysis
    // workbook of the full mode.
    std::function<void(const ColumnChoice&)> printExport;
    std::function<void(const ColumnChoice&)> analysis;

private:
    // A file stops at the first name that is no box of the window; the rights skip such a row.
    void apply(const std::vector<BoxState>& states, bool stopAtUnknown);
    void closeWindow();

    app::MainWindow& m_main;
};

}  // namespace documents
