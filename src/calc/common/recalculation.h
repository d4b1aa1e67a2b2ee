#pragma once

#include "forms/ui.h"

#include <QList>
#include <QString>

#include <vector>

namespace forms {
class StringGrid;
}

namespace calc {

class Calculators;

// `N34Click` "Пересчитать": rebuilds every product row of the estimate from its input snapshot with
// the settings, coefficients and prices of the moment. A copy of the estimate is kept in the hidden
// grid `CopyTab`; each visible product row is put back into its tab by the restore table and its
// calculator pressed, with edit mode off and the limits off (`N12`), so the new row groups come in
// the old order. A row that does not come back (a calculator refuses it, a product not recalculated
// yet, a row without a product code) stays as it was, with its hidden rows, and the user is told
// which in one message at the end. A failure (a snapshot cell that is no number, an error inside a
// calculator or a database) puts the whole estimate back as it was before the run and names the row.
// The discount dialog's flag gives every row the client's discounts; the order sending's flag
// (`TSendToBaseForm.sLabel9`) the quantities of column 6.
void N34Click(Calculators& calculators);
// A row that a run kept as it was: the numbers the user knows it by (its place among the visible
// rows; a caller that merged rows before the run gives the rows merged), its name, and why.
struct KeptRow {
    QList<int> numbers;
    QString name;
    QString reason;
};
// "Не пересчитаны и оставлены как были строки:", then each reason once after the rows that have it,
// the rows of one name together, runs written short ("1–4, 7. Фланец круглый; 5. Отвод — <reason>"),
// then the closing line, if any. Every row is named that a box of this kind shows on the screen; the
// reasons the screen cannot hold are left out and their rows counted ("… и еще N строк").
QString KeptRowsMessage(const std::vector<KeptRow>& kept, const forms::Ui& ui, forms::MessageKind kind,
                        const QString& closing = {});

// The same run for a caller that must know how it ended: false when it stopped before the end (empty
// rows, a failure that put the estimate back), true when every row was rebuilt or kept. Given
// keptRows, the rows kept as they were are handed back there (none when all were rebuilt) for the
// caller to tell, instead of being shown; given stopped, so is the message of a run that stopped
// (empty when it did not), so that a caller working in the grid can put it back before it is read.
bool RecalculateEstimate(Calculators& calculators, std::vector<KeptRow>* keptRows = nullptr,
                         QString* stopped = nullptr);

// What "Пересчитать" of `estimate` leaves on the goods page, for a run that priced other rows than the
// estimate's own (the order sending's merged lines): the last catalogue line of it that goes back is put
// back as the recalculation puts it back, and nothing is priced.
void ShowLastCatalogueLine(Calculators& calculators, const forms::StringGrid& estimate);

// The grids and controls the reopening and the recalculation work with (`CopyTab`, the progress panel
// `sPanel27` with `sGauge1`, the order sending's flag label), the command `N34`, and the selection
// handler's reopening in edit mode.
void installEditing(Calculators& calculators);

}  // namespace calc
