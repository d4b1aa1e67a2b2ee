#pragma once

#include "documents/column_choice.h"

namespace app {
class MainWindow;
}

namespace documents {

class Documents;

// The price analysis workbook (`TForm9.sButton1Click` in the full mode): the chosen columns of the
// estimate's lines on the sheet "Таблица из Marvek", with the products of quantity and unit figures
// as formulas, a row of sums and a row for the discounted total.
void PriceAnalysis(app::MainWindow& w, Documents& docs, const ColumnChoice& choice);

}  // namespace documents
