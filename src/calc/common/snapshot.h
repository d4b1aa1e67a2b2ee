#pragma once

#include "calc/common/row.h"
#include "calc/common/workbench.h"

#include <QString>
#include <span>

// The input snapshot of a calculator: which tab control each column of 55 to 83 holds. It is one
// mapping with two directions: a run writes the controls' states into its main row, and the row
// reopening and the recalculation put a row's columns back into the controls, in the order listed
// here and with the special rules noted on the entries. The article code leaves out the columns
// marked as quantity and discount.
namespace calc {

enum class Field {
    Text,       // an edit's text
    Checked,    // a check box: "-1" ticked, "0" not
    Enabled,    // whether the control is enabled: "-1" or "0"
    ItemIndex,  // a list's position
};

enum class Mark {
    None,
    Quantity,      // the quantity (left out of the article code; an order's quantity may replace it)
    Discount,      // the discount of fittings (left out of the article code; a client's may replace it)
    DuctDiscount,  // the discount of ducts
};

struct SnapshotEntry {
    int column;
    Field field;
    const char16_t* control;
    Mark mark = Mark::None;
    // Restoring only: while column `whenEmpty` of the row is empty, the control takes `fallback`
    // (a text, or "0"/"-1" for a check box) instead of this column.
    int whenEmpty = 0;
    const char16_t* fallback = nullptr;
};

// A column the run computes instead of a control's state (a length as priced, the least branch
// length that tells a newer row from an older one): the handler hands its value to the run with
// `Calculation::keep`, and the snapshot writes it with the controls' states. No control takes it back.
struct ComputedColumn {
    int column;
};

// A computed column's value as a run handed it over.
struct ComputedValue {
    int column;
    QString text;
};

// The lists of the zinc-thickness dialog whose position a snapshot keeps.
enum class ZincList { None, Fittings, SpiralDuct, FlexibleDuct };

// The manual zinc thickness: the state of `CheckBox55` in one column and the position of a list of
// the dialog `TOKBottomDlg1` in another. Restoring it follows the dialog's rule: the dialog is kept
// shut, the box and the list are set, and "Принять" is pressed.
struct ZincGroup {
    ZincList list = ZincList::None;
    int checkedColumn = 0;
    int listColumn = 0;
};

// The manual zinc thickness as a row records it in its zinc group: the switch, and the position of the
// group's list.
struct ZincRecord {
    bool checked = false;
    int position = -1;
};

struct Snapshot {
    std::span<const SnapshotEntry> entries;  // in the order the restoring applies them
    ZincGroup zinc = {};
    // Buttons pressed after the restores ("TOKBottomDlg1.OKBtn": a control of another window).
    std::span<const char16_t* const> thenClick = {};
    // The columns the run computes.
    std::span<const ComputedColumn> computed = {};

    bool computes(int column) const;
    int quantityColumn() const;
    int discountColumn() const;
};

// Writes the run's computed values, the controls' states and the manual zinc thickness that priced
// the row (as the run gives it) into the row's snapshot columns (a computed column the run gave no
// value stays empty), then the article code (column 84) from the row's product type code, panel and
// snapshot. Nothing else writes these columns.
void writeSnapshot(const Workbench& w, const Snapshot& snapshot, std::span<const ComputedValue> computed,
                   const ZincRecord& zinc, Row& row);
// The article code (column 84) from the row's product type code, panel and snapshot columns.
void writeArticleCode(const Snapshot& snapshot, Row& row);

}  // namespace calc
