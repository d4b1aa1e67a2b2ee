#pragma once

#include "calc/common/snapshot.h"
#include "calc/common/workbench.h"
#include "forms/form.h"

#include <QString>
#include <array>
#include <memory>

// The sheet thickness rules the calculators share, and the manual zinc thickness: the check box
// `CheckBox55` above the product tabs and the dialog `TOKBottomDlg1` it opens.
namespace calc {

// The galvanised thickness for a size in mm: 0.5 up to 500, 0.7 up to 1000, 1.0 up to 9000 (the size
// rounded half to even). Sizes outside the rule take the nearest class.
double DefaultSheetThickness(double size);

// The stainless thickness for a size from the standards' size tables: kind "k" `SetNergKrug` (round
// products), "p" `SetNergPram` (rectangular); the last row whose bounds hold the size wins (bounds
// included, rows with an empty bound skipped); variant "s" caps it at 0.8, "n" does not. 0 when no
// row matches or a letter is unknown. A bad number in a used row throws util::ConversionError.
double StainlessThicknessForSize(const Workbench& w, const QString& kind, const QString& variant, double size);

// `TOKBottomDlg1` "Выбор толщины оцинковки": three lists of thicknesses and the hidden labels that
// receive the chosen texts. Shown, not modally, while the main window is disabled.
class ZincThicknessDialog : public forms::Form {
public:
    explicit ZincThicknessDialog(Workbench& main);

    void OKBtnClick();
    void CancelBtnClick();
    void FormClose();

    // The three lists and the labels that receive their texts, in the order "Принять" copies them: every
    // row a recalculation puts back reads them, so they are not looked up by name.
    static constexpr std::size_t kLists = 3;
    forms::ComboBox& list(std::size_t i) const { return *m_lists.at(i); }
    forms::Label& received(std::size_t i) const { return *m_received.at(i); }

private:
    Workbench& m_main;
    std::array<forms::ComboBox*, kLists> m_lists{};
    std::array<forms::Label*, kLists> m_received{};
};

// `CheckBox55Click`: ticking the box opens the dialog unless the Tag of its `sLabel3` says not to
// (a row being restored); the Tag is 0 afterwards in every case.
void CheckBox55Click(Workbench& w);

// Gives the workbench's window the dialog in place of its empty one and binds `CheckBox55`.
void installZincThickness(Workbench& w);

// The dialog of the workbench.
ZincThicknessDialog& zincDialog(const Workbench& w);

// The position of a list of the dialog, as a snapshot keeps it.
int zincListPosition(const Workbench& w, ZincList list);
// A list of the dialog (not ZincList::None).
forms::ComboBox& zincList(const Workbench& w, ZincList list);
// The name messages give the dialog's lists: the user reaches them by the switch `CheckBox55`.
QString zincListName();

// What the dialog's "Принять" last left for the products to read: each list's position and the text its
// label received. A row put back changes it, and it goes back with the rest of what the row changed.
struct ZincChoice {
    std::array<int, ZincThicknessDialog::kLists> positions{};
    std::array<QString, ZincThicknessDialog::kLists> received{};
};
ZincChoice zincChoice(const Workbench& w);
void setZincChoice(const Workbench& w, const ZincChoice& choice);

// The galvanised thickness of a product of that size: the manual thickness while `CheckBox55` is
// ticked (the text `Label1` received, `sLabel2` for the spiral duct), otherwise the default rule.
double galvanisedThickness(const Workbench& w, double size, ZincList list = ZincList::Fittings);

class Calculation;
// Finish steps of a run for the user: the manual zinc thickness `CheckBox55` is hidden, or also
// switched off, until a product tab that uses it is opened again.
void hideZincSwitch(Calculation& run);
void clearAndHideZincSwitch(Calculation& run);

}  // namespace calc
