#pragma once

#include <QStringList>

namespace forms {
class DataGrid;
class Ui;
}  // namespace forms

// Column layouts of the data grids: texts read in triplets, one per field in field order: the
// column's title caption, its visibility as a Boolean text ("-1" shown, "0" hidden) and its
// display format (empty for none, otherwise a numeric format such as "0.##").
namespace db {

extern const QStringList PriceCoefficientLayout;   // ranges of the three price-coefficient editors
extern const QStringList ProductListLayout;        // product lists of those editors
extern const QStringList LabourCategoryLayout;     // labour categories
extern const QStringList LabourCoefficientLayout;  // labour coefficient ranges
extern const QStringList UsersLayout;              // users
extern const QStringList ProductAccessLayout;      // product bans
extern const QStringList ClientLayout;             // clients
extern const QStringList CompanyLayout;            // client list of the discount dialog
extern const QStringList CompanyDetailLayout;      // client list of the organisation dialog
extern const QStringList CategoryLayout;           // goods categories
extern const QStringList GoodsListLayout;          // goods of the goods tab
extern const QStringList CatalogueGoodsLayout;     // goods of the catalogue editor
extern const QStringList OrderJournalLayout;       // order journal

// Fits every column to its title in the title font and to the display texts of its values (blanks
// and control characters at either end dropped) in the grid's font, 5 pixels added; a closed grid
// by its titles alone. The current row does not move.
void FitDataGridColumns(forms::DataGrid& grid, const forms::Ui& ui);

// Captions, shows or hides and formats column i from triplet i, then fits the columns. A layout
// with fewer triplets than the grid has fields is a program fault (util::Error).
void ApplyGridLayout(forms::DataGrid& grid, const QStringList& layout, const forms::Ui& ui);

}  // namespace db
