#pragma once

#include "calc/common/controls.h"

#include <QString>
#include <ostream>
#include <span>

namespace app {
class MainWindow;
}
namespace forms {
class ScriptedUi;
}

// The sample estimate `data/PrimerSmety.inf`: one row of each product whose page no node of the
// product tree opens, so that a user reaches those pages by reopening its rows in edit mode.
namespace sample {

inline const QString kFileName = QStringLiteral("PrimerSmety.inf");

struct SampleRow {
    const char16_t* page;     // the page the row reopens in
    calc::ButtonName button;  // the calculator that prices it, with the tab's inputs as they start
};
// The rows in the order of the estimate.
std::span<const SampleRow> sampleRows();

// Prices the rows one after the other into the estimate of the window, as a user presses "Расчет"
// on each page as it opens; returns what the program said (empty when every row was priced).
QString priceSampleRows(app::MainWindow& w, forms::ScriptedUi& ui);

// Prices the sample on a copy of the Data folder `dataDir`, with its settings and databases, and
// saves it to `file` through "Сохранить и переименовать"; 0 on success, else 1 with the reason on err.
int writeSampleEstimate(const QString& dataDir, const QString& file, std::ostream& err);

}  // namespace sample
