/*
 * Records the state of a calculator's controls in a row as text and builds the article code from
 * the result. The snapshot's entries say which control and which of its properties go to which
 * column. The code is built last because it reads the row's cells, not the controls.
 */
#include "calc/common/snapshot.h"

#include "calc/common/workbench.h"
#include "calc/common/zinc_thickness.h"
#include "estimate/article_code.h"
#include "util/error.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc {

namespace {

int markedColumn(const Snapshot& s, std::initializer_list<Mark> marks)
{
    // The order of the entries decides, not that of the marks: the first entry with any of the
    // marks wins, and 0 means there is none.
    for (const SnapshotEntry& e : s.entries) {
        for (Mark m : marks) {
            if (e.mark == m) return e.column;
        }
    }
    return 0;
}

QString stateText(const Workbench& w, const SnapshotEntry& e)
{
    // An entry whose field does not suit its control's kind, such as Checked on an edit, falls out
    // of the switch and throws; Enabled suits every control.
    const forms::Control& c = w.control(nameText(e.control));
    switch (e.field) {
    case Field::Text:
        if (auto* edit = dynamic_cast<const forms::Edit*>(&c)) return edit->text();
        if (auto* list = dynamic_cast<const forms::ComboBox*>(&c)) return list->text();
        break;
    case Field::Checked:
        if (auto* box = dynamic_cast<const forms::CheckBox*>(&c)) return util::boolText(box->checked());
        if (auto* radio = dynamic_cast<const forms::RadioButton*>(&c)) return util::boolText(radio->checked());
        break;
    case Field::Enabled: return util::boolText(c.enabled());
    case Field::ItemIndex:
        if (auto* list = dynamic_cast<const forms::ComboBox*>(&c)) return QString::number(list->itemIndex());
        break;
    }
    throw util::Error(u"Элемент %1 не хранится в строке так"_s.arg(c.name()));
}

}  // namespace

int Snapshot::quantityColumn() const
{
    return markedColumn(*this, {Mark::Quantity});
}

int Snapshot::discountColumn() const
{
    return markedColumn(*this, {Mark::Discount, Mark::DuctDiscount});
}

bool Snapshot::computes(int column) const
{
    for (const ComputedColumn& c : computed) {
        if (c.column == column) return true;
    }
    return false;
}

void writeSnapshot(const Workbench& w, const Snapshot& snapshot, std::span<const ComputedValue> computed,
                   const ZincRecord& zinc, Row& row)
{
    // Computed values go in first, so a column also listed among the entries ends up with the
    // control's state.
    for (const ComputedValue& v : computed) row.set(v.column, v.text);
    for (const SnapshotEntry& e : snapshot.entries) row.set(e.column, stateText(w, e));
    // Without a zinc list both column numbers stay 0, and the check keeps column 0 from being
    // overwritten.
    if (snapshot.zinc.list != ZincList::None) {
        row.set(snapshot.zinc.checkedColumn, util::boolText(zinc.checked));
        row.set(snapshot.zinc.listColumn, QString::number(zinc.position));
    }
    writeArticleCode(snapshot, row);
}

void writeArticleCode(const Snapshot& snapshot, Row& row)
{
    // The product type and panel must already be in the row: type "12" with an empty panel gives a
    // code starting "12S", with a filled one "12N".
    const QString panel = row.text(estimate::col::PanelKind).isEmpty() ? u"S"_s : u"N"_s;
    row.set(estimate::col::Article, row.text(estimate::col::ProductType) + panel
                                        + estimate::RowArticleCode(row.cells(), snapshot.quantityColumn(),
                                                                   snapshot.discountColumn()));
}

}  // namespace calc
