/*
 * Checks which keys the settings window's edits and grids let through, and what their handlers do
 * to text, focus and selection. A key filter takes one character and returns the character to
 * insert, kRefusedKey for a key the user is told about, or no value for one dropped silently. Some
 * filters also rewrite the edit's text, move the focus or depend on the column selected in another
 * grid, so the tests look at these effects as well as at the returned key. Typing as a whole goes
 * through typeChar; the finer cases call onKeyPress, onKeyUp and onClick directly.
 */
#include "settings_window.h"

#include "forms/number_keys.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace settings;

namespace {

// Edits and grids each have their own onKeyPress, so a cast finds the one to read. Any other
// control gives an empty filter, which tests false just like a missing handler; the search for
// unfiltered inputs relies on that.
forms::KeyFilter keyFilterOf(const forms::Form& window, const QString& name)
{
    const forms::Control& c = window.control(name);
    if (auto* e = dynamic_cast<const forms::Edit*>(&c)) return e->onKeyPress;
    if (auto* g = dynamic_cast<const forms::StringGrid*>(&c)) return g->onKeyPress;
    return {};
}

}  // namespace

TEST(InputFilters, TypedTextFollowsTheFilterOfItsControl)
{
    // In "1a0,0" the letter and the comma are dropped and 100 remains. In "0012" both zeros go,
    // because each arrives while the size is still empty; a zero after another digit would stay.
    const struct {
        const char* control;
        const char* typed;
        const char* text;
    } cases[] = {
        {"LabeledEdit89", "1.5", "1,5"},   // a price takes the decimal comma
        {"g008", "1,5", "1,5"},            // so does a purchase price
        {"sEdit365", "1.5.5", "1,5,5"},    // several commas are accepted
        {"LabeledEdit133", "1.5", "1,5"},  // a hidden price
        {"sEdit100", "1.5,x", "1,5x"},     // decimal separator: one only, other characters pass
        {"sEdit506", "20.5", "20,5"},      // a coefficient
        {"LabeledEdit215", "1.1", "1,1"},  // a hidden coefficient
        {"Flist", "1a0,0", "100"},         // digits, on the standards tab: the separator is refused
        {"sEdit128", "0012", "12"},        // size: no leading zero
        {"sMaskEdit1", "1.5", "  ,  +  ,  +  ,  "},  // only its mask limits it: no place after the cursor
    };
    for (const auto& c : cases) {
        SettingsWindow w(false);
        forms::Edit& edit = w.edit(c.control);
        // Characters go in one at a time because a filter decides by the text already there, such
        // as a separator typed earlier.
        for (QChar ch : QString::fromUtf8(c.typed)) edit.typeChar(ch);
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.text)) << c.control << " typed " << c.typed;
    }
}

TEST(InputFilters, KeyFiltersOneCharacterAtATime)
{
    const QChar none = QChar(0);
    const QChar refused = forms::kRefusedKey;  // swallowed, and the user is told
    // The filter is called alone, so nothing inserts the key it returns, and "after" is the text
    // without that key. Where sEdit96 goes from "" to "1" with '0' returned, the filter itself
    // wrote the "1". Grid rows leave both texts empty, as only the returned key is checked for
    // them.
    const struct {
        const char* control;
        const char* before;
        QChar key;
        QChar result;  // QChar(0): swallowed
        const char* after;
    } cases[] = {
        {"LabeledEdit89", "", QChar(0x16), none, ""},  // Ctrl+V reaches a filter as a character
        {"LabeledEdit89", "1", kBackspace, kBackspace, "1"},
        {"LabeledEdit89", "1", kEnter, none, "1"},
        {"g008", "1", u'.', u',', "1"},
        {"sEdit96", "", u'0', u'0', "1"},  // a count typed "0" while empty becomes "1" first
        {"sEdit96", "0", u'0', u'0', "1"},
        {"sEdit96", "5", u'0', u'0', "5"},
        {"sEdit96", "5", u',', refused, "5"},  // a count refuses a separator
        {"sEdit97", "", u'0', u'0', "1"},
        {"sEdit98", "", u'0', u'0', "1"},  // the work coefficient
        {"sEdit98", "1", u'.', u',', "1"},
        {"sEdit98", "1,2", u',', refused, "1,2"},  // a second separator
        {"sEdit98", "1", u'a', none, "1"},
        {"sEdit100", "1,", u'.', refused, "1,"},
        {"sEdit128", "", u'0', none, ""},  // size
        {"sEdit128", "0", u'0', none, "0"},
        {"sEdit128", "1", u'0', u'0', "1"},
        {"sEdit128", "1", u'.', refused, "1"},
        {"Flist", "1", u',', refused, "1"},
        {"LabeledEdit106", "1", u',', u',', "1"},  // a price
        {"sEdit5", "1", u'.', u',', "1"},
        {"TabStStFas", "", u'.', u',', ""},  // grids: a price per square metre
        {"TabStStFas", "", u'7', u'7', ""},
        {"SvobFormaOzin", "", u',', u',', ""},
        {"TabStTrub", "", u',', refused, ""},  // a price per metre the calculators read whole
        {"TabMatNer", "", u'.', u',', ""},
        {"SetNergKrug", "", u'.', u',', ""},
        {"LstOz", "", u',', refused, ""},
        {"TabMatTrub", "", u'.', u',', ""},
    };
    for (const auto& c : cases) {
        SettingsWindow w(false);
        const QString name = QLatin1String(c.control);
        if (auto* e = dynamic_cast<forms::Edit*>(&w.window.control(name))) e->setText(QString::fromUtf8(c.before));
        const forms::KeyFilter filter = keyFilterOf(w.window, name);
        ASSERT_TRUE(filter) << c.control;
        // No value and QChar(0) both count as swallowed here, while kRefusedKey stays a result of
        // its own.
        EXPECT_EQ(filter(c.key).value_or(none), c.result) << c.control << " key " << int(c.key.unicode());
        if (auto* e = dynamic_cast<forms::Edit*>(&w.window.control(name))) {
            EXPECT_EQ(e->text(), QString::fromUtf8(c.after)) << c.control << " key " << int(c.key.unicode());
        }
    }
}

TEST(InputFilters, KeyReleaseRepairsCounts)
{
    // The release handler sees the finished text, so it repairs what a filter cannot judge key by
    // key. Leading zeros go ("007" becomes "7"), and a text that is empty or only zeros becomes
    // "1". The coefficient in sEdit98 may be a fraction, so "0,5" keeps its zero.
    const struct {
        const char* control;
        const char* text;
        const char* after;
    } cases[] = {
        {"sEdit96", "", "1"}, {"sEdit96", "007", "7"}, {"sEdit96", "000", "1"}, {"sEdit96", "12", "12"},
        {"sEdit97", "0", "1"}, {"sEdit98", "", "1"},   {"sEdit98", "0", "1"},    {"sEdit98", "0,5", "0,5"},
    };
    for (const auto& c : cases) {
        SettingsWindow w(false);
        forms::Edit& edit = w.edit(c.control);
        edit.setText(QString::fromUtf8(c.text));
        ASSERT_TRUE(edit.onKeyUp) << c.control;
        edit.onKeyUp();
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.after)) << c.control << " from " << c.text;
    }
    // Typing "0" into an empty count: the text becomes "1" before the key lands at the caret.
    SettingsWindow w(false);
    forms::Edit& count = w.edit("sEdit96");
    // With the caret at 0 the key lands before the "1" and gives "01"; the key release then drops
    // the leading zero.
    count.typeChar(u'0', 0);
    count.onKeyUp();
    EXPECT_EQ(count.text(), u"1"_s);
}

TEST(InputFilters, EnterInASizeMovesOnOnlyFromAFilledEdit)
{
    SettingsWindow w(false);
    // The filter is taken once and called twice: it looks at the edit's text on each call, so the
    // same copy serves the empty and the filled case.
    const forms::KeyFilter filter = w.edit("sEdit128").onKeyPress;
    EXPECT_EQ(filter(kEnter), kEnter);
    w.edit("sEdit128").setText(u"2500"_s);
    filter(kEnter);
    w.edit("sEdit135").setText(u"2500"_s);
    w.edit("sEdit135").onKeyPress(kEnter);
    w.edit("sEdit129").setText(u"1250"_s);
    w.edit("sEdit129").onKeyPress(kEnter);
    // One move for each Enter, in the order of the calls: the empty sEdit128 gets the focus back,
    // the filled one passes it to sEdit129, sEdit135 goes to sButton18 and sEdit129 to sEdit363.
    const std::vector<QString> expected = {u"sEdit128"_s, u"sEdit129"_s, u"sButton18"_s, u"sEdit363"_s};
    std::vector<QString> moves;
    for (const forms::Control* c : w.focusMoves) moves.push_back(c->name());
    EXPECT_EQ(moves, expected);
}

TEST(InputFilters, SelectedCellDecidesWhatCanBeEdited)
{
    // One character per column, 'E' for editable and '-' for locked. The string is indexed by
    // column number, so it needs as many characters as the grid has columns.
    const struct {
        const char* grid;
        const char* editable;  // per column
    } cases[] = {
        {"TabStStFas", "-EE"}, {"PlazmaRez", "-EE"}, {"SvobFormaStal", "-EE"}, {"TabStTrub", "-E"},
        {"TabMatTrub", "-E-"}, {"TabMatOz", "-E-"},  {"LstSt", "-E"},
    };
    for (const auto& c : cases) {
        SettingsWindow w(false);
        forms::StringGrid& grid = w.grid(c.grid);
        QString editable;
        // In this order each selection differs from the one before it, and the walk ends on column
        // 1 in grids of two columns as well as three. A two-column grid skips column 2, so "-E" is
        // compared as "0- 1E ".
        for (int col : {2, 0, 1}) {
            if (col >= grid.colCount()) continue;
            grid.setCol(col);
            editable += QString::number(col) + (grid.editing() ? u"E "_s : u"- "_s);
        }
        QString expected;
        for (int col : {2, 0, 1}) {
            if (col < grid.colCount()) expected += QString::number(col) + QLatin1Char(c.editable[col]) + u' ';
        }
        EXPECT_EQ(editable, expected) << c.grid;
        EXPECT_EQ(grid.col(), 1) << "selecting a cell is always allowed";
    }
    SettingsWindow w(false);
    // The test has selected no cell here, so this is the state the grids start in.
    EXPECT_TRUE(w.grid("SetNergPram").editing());
    EXPECT_FALSE(w.grid("TabIzm").editing());
}

TEST(InputFilters, ColumnFilterFollowsTheLastColumnSelectedInEitherGrid)
{
    // The two grids' filters share one current column instead of each reading its own. Column 0
    // refuses a separator, while column 2 turns the dot into a comma.
    SettingsWindow w(false);
    forms::StringGrid& round = w.grid("KKrugFas");
    forms::StringGrid& rect = w.grid("KPramFas");
    EXPECT_EQ(rect.onKeyPress(u'.'), forms::kRefusedKey) << "column 0 until a cell is selected";
    round.setCol(2);
    EXPECT_EQ(rect.onKeyPress(u'.'), QChar(u','));
    rect.setCol(0);
    // The round grid itself was last set to column 2, yet it refuses the dot, because the later
    // selection of column 0 in the other grid counts for both.
    EXPECT_EQ(round.onKeyPress(u'.'), forms::kRefusedKey);
    // A letter is dropped without a value, so the user is not told, unlike the refused separator
    // above.
    EXPECT_EQ(round.onKeyPress(u'x'), std::nullopt);
    EXPECT_EQ(round.onKeyPress(u'5'), QChar(u'5'));
}

TEST(InputFilters, EveryVisibleInputOfThePriceAndCostTabsIsFiltered)
{
    SettingsWindow w(false);
    QStringList unfiltered;
    for (const char* pages : {"PageControl2", "sPageControl1"}) {
        // Walks the whole tree below the page control with an explicit stack. Children come off in
        // reverse order, which is why the names are sorted before they are compared.
        std::vector<forms::Control*> stack = {&w.window.control(QLatin1String(pages))};
        while (!stack.empty()) {
            forms::Control* c = stack.back();
            stack.pop_back();
            for (forms::Control* child : c->children()) stack.push_back(child);
            const bool input = c->kind() == forms::Kind::Edit || c->kind() == forms::Kind::StringGrid;
            // An input that cannot be reached is left out, since nobody can type into it.
            if (input && c->reachable() && !keyFilterOf(w.window, c->name())) unfiltered << c->name();
        }
    }
    unfiltered.sort();
    // These two are held by their edit mask instead of a key filter. A new input without a filter
    // shows up here by name.
    EXPECT_EQ(unfiltered, (QStringList{u"sMaskEdit1"_s, u"sMaskEdit2"_s}));
    EXPECT_TRUE(selectsAllOnClick(u"sMaskEdit2"_s));
    EXPECT_TRUE(selectsAllOnClick(u"sEdit154"_s));
    EXPECT_FALSE(selectsAllOnClick(u"LabeledEdit89"_s));
}

// A click into one of these edits selects its whole text, so that typing replaces it.
TEST(InputFilters, AClickSelectsTheWholeTextOfTheSelectAllEdits)
{
    SettingsWindow w(false);
    for (const char* name : {"LabeledEdit106", "sMaskEdit1", "sEdit96", "sEdit42", "sMaskEdit2", "sEdit97", "sEdit128"}) {
        forms::Edit& edit = w.edit(name);
        // An edit with a mask gets a complete value with its commas and plus signs. The selection
        // is measured against the text the edit really holds, so those signs must be selected too.
        edit.setText(edit.editMask().isEmpty() ? u"123"_s : u"12,50+04,30+02,10"_s);
        ASSERT_TRUE(edit.onClick) << name;
        edit.onClick();
        EXPECT_EQ(edit.selStart(), 0) << name;
        EXPECT_EQ(edit.selLength(), edit.text().size()) << name;
    }
}
