#pragma once

#include "forms/form.h"
#include "util/textfile.h"

#include <QStringList>
#include <array>
#include <optional>
#include <span>

// A settings tab declared as data: its sub-tabs, the controls each sub-tab holds under its headings
// and groups, and the line order of its settings file. The builder, the loader and the saver all
// walk the same declaration, so a control cannot sit on one line when loaded and another when saved.
namespace settings {

// Where a control sits on its tab: the sub-tab (its index; -1 for the tab itself, outside the
// sub-tabs), the bold heading above it and the group box under that heading (empty for none).
// Texts of several lines are separated by '\n'.
struct Place {
    int page = -1;
    const char16_t* heading = u"";
    const char16_t* group = u"";
};

enum class Stored {
    Edit,        // one line: the text
    CheckBox,    // one line: "-1" ticked, "0" not
    GridColumn,  // one line per row below the titles, top to bottom
    GridRows,    // row by row below the titles, every column of a row in turn
};

// One entry of a settings file, in the order of the file's lines. Edits and check boxes are
// declared here with their place and caption; a grid is declared once in the tab's grid list and
// named here by each of its stored blocks.
struct Entry {
    Stored kind = Stored::Edit;
    const char16_t* name = u"";
    int column = 0;               // GridColumn
    Place place{};                // Edit, CheckBox
    const char16_t* caption = u"";
    bool hidden = false;
    const char16_t* initialText = u"";  // an edit's text before anything is loaded
    const char16_t* editMask = u"";     // an edit's input mask (forms::Edit::editMask)
};

constexpr Entry edit(const char16_t* name, Place place, const char16_t* caption)
{
    return {Stored::Edit, name, 0, place, caption, false, u"", u""};
}
constexpr Entry hiddenEdit(const char16_t* name, Place place, const char16_t* caption)
{
    return {Stored::Edit, name, 0, place, caption, true, u"", u""};
}
// An edit with the input mask of three amounts joined by "+": it starts with the mask's blanks.
constexpr Entry maskEdit(const char16_t* name, Place place, const char16_t* caption)
{
    return {Stored::Edit, name, 0, place, caption, false, u"  ,  +  ,  +  ,  ", u"!99,99+99,99+99,99;1;_"};
}
constexpr Entry gridColumn(const char16_t* grid, int column)
{
    return {Stored::GridColumn, grid, column, {}, u"", false, u"", u""};
}
constexpr Entry gridRows(const char16_t* grid)
{
    return {Stored::GridRows, grid, 0, {}, u"", false, u"", u""};
}
constexpr Entry checkBox(const char16_t* name, Place place, const char16_t* caption)
{
    return {Stored::CheckBox, name, 0, place, caption, false, u"", u""};
}

enum class RowKey { Thickness, Section };

// A settings grid: titles and fixed texts are the program's, never the file's.
struct GridDecl {
    const char16_t* name;
    Place place;
    int cols;
    int rows;  // with the title row
    std::array<const char16_t*, 3> titles;
    std::span<const char16_t* const> column0 = {};  // fixed texts of column 0 from row 1
    std::span<const char16_t* const> column2 = {};  // fixed texts of column 2 from row 1
    bool hidden = false;
    // The columns that hold numbers (prices, sizes, coefficients), bit c for column c. A row whose
    // column 0 is empty is not used, and its cells may be empty as well.
    unsigned numberColumns = 0;
    // What names a row when column 0 is the file's own and no number column: a thickness (a number
    // above 0) or a section such as 4020 (a whole number above 0 in digits). The calculators look a row
    // up by its text, so either is written as util::genText writes its number ("0,5", not "0,50"), and
    // stands once in its grid.
    RowKey rowKey = RowKey::Thickness;
    // The number columns that the calculators read as whole numbers.
    unsigned wholeColumns = 0;
};

inline constexpr unsigned kColumns12 = 0b110;   // columns 1 and 2
inline constexpr unsigned kColumn1 = 0b010;     // column 1
inline constexpr unsigned kColumns012 = 0b111;  // columns 0, 1 and 2

// A control of the tab that is in no file (buttons, notes, a count edit).
struct ExtraDecl {
    forms::Kind kind;
    const char16_t* name;
    Place place;
    const char16_t* caption;
    bool hidden = false;
};

struct SubTab {
    const char16_t* name;
    const char16_t* caption;
};

struct TabDecl {
    const char16_t* pageControl;
    std::span<const SubTab> subTabs;
    std::span<const Entry> file;
    std::span<const GridDecl> grids;
    std::span<const ExtraDecl> extras;
};

// Creates the tab's page control, sub-tabs, heading panels, group boxes and every declared
// control under page. A heading or group whose controls are all hidden is hidden as well.
void buildTab(forms::Form& window, forms::TabSheet& page, const TabDecl& tab);

// The number of lines of the file: a grid block has one line per row below the titles.
int lineCount(const forms::Form& window, std::span<const Entry> file);

// The texts of the controls in the order of the file.
QStringList fileLines(const forms::Form& window, std::span<const Entry> file);

// Puts the lines into the controls in the order of the file. A short file gives empty texts to
// the controls after its last line; further lines are not read.
void applyLines(forms::Form& window, std::span<const Entry> file, util::LineReader& lines);

// Checks a settings file's lines against its table before anything is applied, each line by its
// kind, so that no file is loaded that a calculation would then fail on: a file with fewer lines than
// the table; an edit that holds no number (an empty line included) or a negative one, or, for an edit
// with the mask of three amounts, no three amounts joined by "+"; a cell of a number column in a used
// grid row that holds no number, a negative one or, in a whole-number column, a fraction; a row's key
// (column 0: a thickness, a section) that is not as its grid's rowKey says, or stands twice in its
// grid; or a number beyond util::kLargestWhole on any of these lines (each of the three amounts too).
// Throws util::ConversionError naming the file and the line. Other cells (a material code) are text. Check-box lines are checked by
// applyLines.
void checkLines(const forms::Form& window, const TabDecl& tab, const QStringList& lines, const QString& path);

// The same checks on what the tab's controls hold now, before they are saved: a text the loading
// would refuse throws util::ConversionError naming the sub-tab, the field (or the table, row and
// column) and the text, so that nothing is written that the next start would not load.
void checkBeforeSaving(const forms::Form& window, const TabDecl& tab);

// Refuses a save for what the cell of the tab's grid leads to, naming the cell as checkBeforeSaving
// names it: throws util::ConversionError.
[[noreturn]] void refuseSavingCell(const forms::Form& window, const TabDecl& tab, const char16_t* grid, int column,
                                   int row, const QString& what);

// The forms in which the settings files hold their numbers.
enum class NumberForm {
    Number,        // a price, size, coefficient or count: a number, not below zero
    Whole,         // the same, in a column the calculators read as whole numbers
    ThreeAmounts,  // the mask of three amounts joined by "+", each such a number
};

// What the loading and the saves refuse in a number line of a settings file, in their words with the
// text quoted ("число не может быть отрицательным: «-1»"): no number (an empty text included), a number
// below zero or beyond util::kLargestWhole, a fraction where the form is whole, and for the mask no
// three amounts; nothing where they take the text.
std::optional<QString> numberFault(const QString& text, NumberForm form);

// The form in which the tab's file holds the named edit, or the cells of the named grid's column; none
// where the file holds no number there, or does not hold the control.
std::optional<NumberForm> storedNumberForm(const TabDecl& tab, const QString& name, int column = 0);

// The line (1-based) at which the named edit or check box is stored; 0 when it is not stored.
int lineOf(const forms::Form& window, std::span<const Entry> file, const QString& name);

}  // namespace settings
