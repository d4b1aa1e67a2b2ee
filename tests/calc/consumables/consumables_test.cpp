// The consumables priced from the settings, cell by cell with hand-worked figures.
#include "calc/calc_fixture.h"
#include "calc/common/settings_controls.h"
#include "estimate/estimate_grid.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace col = estimate::col;

namespace {

// Prices corner pieces, brackets, tapes and bus bars through the main window and compares the
// estimate row that each press of a button writes. A test sets inputs and lists first, presses the
// item's button, then checks the message log and reads the cells of the last row, so the rows of
// earlier presses stay in the grid without disturbing it. The price settings are shared by the
// tests and filled in before each one. Further tests cover refusals, the pictures that follow the
// lists, rows reopened in edit mode and the recalculation.
class Consumables : public CalcTest {
public:
    void SetUp() override
    {
        // The base goes first, so that the prices below are laid over the fixture's own figures.
        CalcTest::SetUp();
        // Prices per piece (per metre for the bus bar) and purchase costs beside the fixture's.
        set({{set::sEdit378, "7"}, {set::sEdit382, "3"}, {set::sEdit388, "90"}, {set::sEdit390, "60"}, {set::sEdit389, "250"},
             {set::sEdit391, "200"}, {set::sEdit399, "80"}, {set::sEdit400, "50"}});
    }
    // A negative number stands for the last row, which is looked up at the time of the call. A
    // list taken before a further press therefore keeps the older figures.
    QStringList row(int r = -1) const { return grid().rowCells(r < 0 ? lastRow() : r); }
    // Returned as std::string, so that it compares by content with the plain literals in the tests
    // and prints readably on a failure.
    std::string at(int c) const { return cell(c, lastRow()).toStdString(); }
};

}  // namespace

// Corner piece 65, galvanised: 10 roubles a piece, 5 to buy (fixture); 4 pieces.
TEST_F(Consumables, ACornerPieceRowCellByCell)
{
    set({{consumables::sEdit392, "4"}});
    press(consumables::sButton61);
    ASSERT_EQ(messages(), "");
    const QStringList r = row();
    EXPECT_EQ(r[col::Name], u"Уголок 65 (Оцин)"_s);
    EXPECT_EQ(r[col::Size1], u"65x18"_s);
    EXPECT_EQ(r[col::Material], u"Оцин"_s);
    EXPECT_EQ(r[col::Thickness], u"3"_s);
    EXPECT_EQ(r[col::Quantity], u"4"_s);
    EXPECT_EQ(r[col::Unit], u"шт."_s);
    EXPECT_EQ(r[col::Length], u""_s);
    EXPECT_EQ(r[col::Corners], u"4"_s);
    // The area and panel columns stay blank rather than 0, since a corner piece has no sheet area
    // to report.
    for (int c : {col::AreaOne, col::AreaTotal, col::AreaActual, col::PerSquareMetre, col::PanelKind}) {
        EXPECT_EQ(r[c], u""_s) << c;
    }
    EXPECT_EQ(r[col::UnitPrice], u"10"_s);
    EXPECT_EQ(r[col::TotalPrice], u"40"_s);
    EXPECT_EQ(r[col::Discount], u""_s);
    EXPECT_EQ(r[col::DiscountedUnit], u"10"_s);
    EXPECT_EQ(r[col::DiscountedTotal], u"40"_s);
    EXPECT_EQ(r[col::NetUnit], u"8,33"_s);    // 10 - 10 x 20 / 120
    EXPECT_EQ(r[col::NetTotal], u"33,32"_s);  // 8,33 x 4
    // 4 pieces x 5 to buy. The coefficient below is the discounted total over this cost: 40 / 20 =
    // 2,00.
    EXPECT_EQ(r[col::Cost], u"20,00"_s);
    EXPECT_EQ(r[col::Labour], u"0"_s);
    EXPECT_EQ(r[col::Coefficient], u"2,00"_s);
    EXPECT_EQ(r[col::Volume], u"0,001"_s);  // 0,065 x 0,065 x 0,003 x 4 reads "0,000"
    // 0,070 a piece x 4; the three weight columns agree.
    EXPECT_EQ(r[col::NetWeight], u"0,280"_s);
    EXPECT_EQ(r[col::ActualWeight], u"0,280"_s);
    EXPECT_EQ(r[col::TotalWeight], u"0,280"_s);
    EXPECT_EQ(r[col::MaterialClass], u"9203"_s);
    EXPECT_EQ(r[col::ProductType], u"10065"_s);
    EXPECT_EQ(r[col::MaterialCode], u"00000352"_s);
    EXPECT_EQ(r[col::Picture], u"rashod\\ugf0sh.gif"_s);
    // The inputs kept in the row from column 55 on: list item 0, quantity 4 and a discount left
    // empty.
    EXPECT_EQ(r.mid(55, 4), (QStringList{u"0"_s, u"4"_s, u""_s, u""_s}));
    // Just the start of the code is compared: the product type 10065 and the letter S.
    EXPECT_TRUE(r[col::Article].startsWith(u"10065S"_s)) << r[col::Article].toStdString();
    EXPECT_EQ(grid().rowHeight(lastRow()) > 1, true);
}

// Each item writes its own texts, code, price and cost; the marks of column 49 and the article.
TEST_F(Consumables, EachItemAndKind)
{
    struct Case {
        calc::ButtonName button;
        calc::ListName list;
        int item;
        const char* name;
        const char* code;
        const char* price;  // one piece
        const char* cost;   // of 1
        const char* weight;
        const char* length;
        const char* article;
        const char* picture;
    };
    // The two tapes and the adhesive tape are sold by the roll, so they carry a fixed length in
    // the row, such as 25000, and the price is for the whole roll. The adhesive tape has no
    // weight, and its cell is empty rather than "0,000".
    const Case cases[] = {
        {consumables::sButton61, consumables::sComboBox256, 1, "Уголок 95 (Оцин)", "00000480", "12", "6,00", "0,070", "", "10065S",
         "rashod\\ugf1sh.gif"},
        {consumables::sButton61, consumables::sComboBox256, 2, "Уголок 105 (Оцин)", "00002199", "15", "8,00", "0,070", "", "10065S",
         "rashod\\ugf2sh.gif"},
        {consumables::sButton61, consumables::sComboBox256, 3, "Уголок 65 (Нерж)", "00012600", "30", "20,00", "0,070", "", "10065S",
         "rashod\\ugf0sh.gif"},
        {consumables::sButton64, consumables::sComboBox258, 0, "Скоба ССВ 24", "21160004", "7", "3,00", "0,050", "", "10066S",
         "skoba.jpg"},
        {consumables::sButton65, consumables::sComboBox259, 0, "Лента перфорированная", "25072007", "250", "200,00", "2,100", "25000",
         "10067N", "rashod\\per.jpg"},
        {consumables::sButton65, consumables::sComboBox259, 1, "Лента уплотнительная", "10041504", "80", "50,00", "0,050", "10000",
         "10067N", "rashod\\upl.jpg"},
        {consumables::sButton66, consumables::sComboBox260, 0, "Скотч алюминиевый", "50500071", "90", "60,00", "", "50000", "10068N",
         "skotchalu.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The item is chosen before the press, because the button prices whatever the list shows
        // at that moment.
        choose(c.list, c.item);
        press(c.button);
        ASSERT_EQ(messages(), "");
        EXPECT_EQ(at(col::Name), c.name);
        EXPECT_EQ(at(col::MaterialCode), c.code);
        EXPECT_EQ(at(col::UnitPrice), c.price);
        EXPECT_EQ(at(col::Cost), c.cost);
        EXPECT_EQ(at(col::TotalWeight), c.weight);
        EXPECT_EQ(at(col::Length), c.length);
        // The mark is tied to the sixth character of the article: "10067N" expects "n", "10065S"
        // expects an empty cell.
        EXPECT_EQ(at(col::PanelKind), std::string(c.article).ends_with('N') ? "n" : "");
        EXPECT_EQ(at(col::Article).substr(0, 6), c.article);
        EXPECT_EQ(at(col::Picture), c.picture);
    }
}

// Retail: the unit price is Round(price x coefficient), halves to even; "0" discount keeps the
// general form.
TEST_F(Consumables, RetailPriceIsRoundedAndAZeroDiscountKeepsTheGeneralForm)
{
    // The coefficient of 1,25 set below enters the price in this mode.
    menu(set::N15, true);
    set({{set::sEdit123, "1,25"}, {consumables::sEdit392, "2"}, {consumables::sEdit393, "0"}});
    press(consumables::sButton61);  // 10 x 1,25 = 12,5 -> 12
    ASSERT_EQ(messages(), "");
    EXPECT_EQ(at(col::UnitPrice), "12");
    EXPECT_EQ(at(col::DiscountedUnit), "12");
    EXPECT_EQ(at(col::DiscountedTotal), "24");
    choose(consumables::sComboBox256, 1);  // 12 x 1,25 = 15
    set(consumables::sEdit393, u"10"_s);
    press(consumables::sButton61);
    EXPECT_EQ(at(col::UnitPrice), "15");
    // 15 less 10 % is 13,50, and 2 pieces make 27,00. A real discount gives two decimals, where
    // the "0" above left a plain "12".
    EXPECT_EQ(at(col::DiscountedUnit), "13,50");
    EXPECT_EQ(at(col::DiscountedTotal), "27,00");
}

// Bus bar No. 20: 50 roubles a metre, 30 to buy (fixture); 2 pieces of 2500 mm, 10 % off.
TEST_F(Consumables, ABusBarRowIsPricedByItsLength)
{
    set({{consumables::sEdit396, "2500"}, {consumables::sEdit394, "2"}, {consumables::sEdit395, "10"}});
    press(consumables::sButton63);
    ASSERT_EQ(messages(), "");
    const QStringList r = row();
    EXPECT_EQ(r[col::Name], u"Шинка №20 (Оцин)"_s);
    EXPECT_EQ(r[col::Size1], u"20x26"_s);
    EXPECT_EQ(r[col::Thickness], u"0,7"_s);
    EXPECT_EQ(r[col::Length], u"2500"_s);
    // 2 pieces x 2,5 m. The length is typed in millimetres, while this column and the prices work
    // in metres.
    EXPECT_EQ(r[col::RailMetres], u"5,00"_s);
    EXPECT_EQ(r[col::UnitPrice], u"125"_s);  // Round(2,5 x 50)
    EXPECT_EQ(r[col::TotalPrice], u"250"_s);
    EXPECT_EQ(r[col::DiscountedUnit], u"112,50"_s);
    EXPECT_EQ(r[col::DiscountedTotal], u"225,00"_s);
    // The tax share comes off the discounted unit: 112,50 - 112,50 x 20 / 120 = 93,75. The net
    // total is that times 2.
    EXPECT_EQ(r[col::NetUnit], u"93,75"_s);
    EXPECT_EQ(r[col::NetTotal], u"187,50"_s);
    EXPECT_EQ(r[col::Cost], u"150,00"_s);  // 2 x 30 x 2,5
    // Taken from the discounted total, 225 / 150 = 1,50; the undiscounted 250 would give 1,67.
    EXPECT_EQ(r[col::Coefficient], u"1,50"_s);
    EXPECT_EQ(r[col::Volume], u"0,003"_s);  // 0,02 x 0,026 x 2,5 x 2
    // 5 m in all, which works out at 0,6 a metre.
    EXPECT_EQ(r[col::TotalWeight], u"3,000"_s);
    EXPECT_EQ(r[col::PanelKind], u"n"_s);
    EXPECT_EQ(r[col::Picture], u"rashod\\s20.gif"_s);
    // The inputs kept for reopening the row: list item, length, quantity and discount, then an
    // empty cell.
    EXPECT_EQ(r.mid(55, 5), (QStringList{u"0"_s, u"2500"_s, u"2"_s, u"10"_s, u""_s}));
    EXPECT_TRUE(r[col::Article].startsWith(u"10064N"_s));
}

// The bound itself passes: 3000 mm is priced at 3 x 50 = 150, and 3001 is refused without a new
// row. With N12 ticked the same 3001 goes through.
TEST_F(Consumables, TheBusBarIsAtMost3000MillimetresUnlessTheLimitsAreOff)
{
    set(consumables::sEdit396, u"3000"_s);
    press(consumables::sButton63);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(at(col::UnitPrice), "150");
    // Counted after the accepted press, so that the refused one can be shown to add nothing.
    const int rows = grid().rowCount();
    ui.clearMessages();
    set(consumables::sEdit396, u"3001"_s);
    press(consumables::sButton63);
    EXPECT_EQ(messages(), "information: Максимальная длина шинки 3000 мм.");
    EXPECT_EQ(grid().rowCount(), rows);
    // Without this the refusal would still be in the log, and the empty one expected after the
    // next press could not be told apart from it.
    ui.clearMessages();
    menu(set::N12, true);
    press(consumables::sButton63);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(at(col::Length), "3001");
}

// A bus bar of no length is priced at 0, with the limits on or off, and a row of 0 mm pressed again in
// edit mode keeps its figures.
TEST_F(Consumables, ABusBarOfNoLengthIsPricedAtZero)
{
    // A typed "0" counts as an input here, unlike an empty length, which is refused as missing
    // data.
    for (const bool limitsOff : {false, true}) {
        SCOPED_TRACE(limitsOff ? "limits off" : "limits on");
        menu(set::N12, limitsOff);
        ui.clearMessages();
        set({{consumables::sEdit396, "0"}, {consumables::sEdit394, "3"}});
        press(consumables::sButton63);
        EXPECT_EQ(messages(), "");
        EXPECT_EQ(at(col::Length), "0");
        EXPECT_EQ(at(col::UnitPrice), "0");
        EXPECT_EQ(at(col::TotalPrice), "0");
    }
    menu(set::N12, false);
    // The row was last priced with the limits off, while the press in edit mode below runs with
    // them on. The whole row is kept, so that a change in any cell shows.
    const QStringList priced = row();
    // The answer is queued ahead of the click that switches edit mode on, so that it is already
    // waiting if the click asks.
    ui.queue(u"ok"_s);
    set::N41.in(w()).click();
    bool can = true;
    grid().onSelectCell(1, lastRow(), can);
    // The press below proves something about the reopened row only if its 0 mm is back in the
    // input, hence the assertion.
    ASSERT_EQ(consumables::sEdit396.in(w()).text(), u"0"_s);
    ui.clearMessages();
    press(consumables::sButton63);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(row(), priced);
}

// Each case empties one input and puts the old text back afterwards, so that the next press lacks
// a single value. The bus bar button appears twice, for its length and for its quantity.
TEST_F(Consumables, MissingInputsAreRefusedBeforeTheGridChanges)
{
    const std::pair<calc::ButtonName, calc::EditName> cases[] = {
        {consumables::sButton61, consumables::sEdit392}, {consumables::sButton63, consumables::sEdit396},
        {consumables::sButton63, consumables::sEdit394}, {consumables::sButton64, consumables::sEdit397},
        {consumables::sButton65, consumables::sEdit401}, {consumables::sButton66, consumables::sEdit403},
    };
    tick(set::CheckBox55, false);
    for (const auto& [button, emptied] : cases) {
        SCOPED_TRACE(emptied.str().toStdString());
        const QString before = emptied.in(w()).text();
        set(emptied, QString());
        ui.clearMessages();
        press(button);
        EXPECT_EQ(messages(), "information: Введены не все данные!");
        // An estimate without items has 2 grid rows, and no press in this test gets through, so
        // the count holds for every case.
        EXPECT_EQ(grid().rowCount(), 2);
        set(emptied, before);
    }
    choose(consumables::sComboBox257, 0);
    // The list is left without a selection while all inputs are filled: a missing item gets the
    // same message as a missing number.
    consumables::sComboBox257.in(w()).setItemIndex(-1);
    ui.clearMessages();
    press(consumables::sButton63);
    EXPECT_EQ(messages(), "information: Введены не все данные!");
}

// The picture refresh follows the three lists; a picture that cannot be shown gives the blank one.
TEST_F(Consumables, ThePicturesFollowTheChosenItems)
{
    // The files are created empty; being there is enough for their names to be shown. Pictures
    // left out of this list, such as ugf2sh.gif and per.jpg, have to give way to the blank one.
    for (const char* file : {"pict/rashod/ugf0sh.gif", "pict/rashod/ugf1sh.gif", "pict/rashod/s30.gif", "pict/rashod/upl.jpg"}) {
        // Opening a file for writing does not create its directory, so the path is made first.
        QDir().mkpath(QFileInfo(data(QString::fromUtf8(file))).path());
        QFile f(data(QString::fromUtf8(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Reduces the picture to its file name, so that the checks do not depend on where the data
    // directory lies.
    const auto shown = [this](calc::ImageName image) { return QFileInfo(image.in(w()).pictureFile()).fileName().toStdString(); };
    choose(consumables::sComboBox256, 3);
    EXPECT_EQ(shown(consumables::Image85), "ugf0sh.gif");  // the stainless 65 looks like the galvanised one
    choose(consumables::sComboBox256, 1);
    EXPECT_EQ(shown(consumables::Image85), "ugf1sh.gif");
    choose(consumables::sComboBox256, 2);
    EXPECT_EQ(shown(consumables::Image85), "nopic2.gif");
    choose(consumables::sComboBox257, 1);
    EXPECT_EQ(shown(consumables::Image86), "s30.gif");
    choose(consumables::sComboBox259, 1);
    EXPECT_EQ(shown(consumables::Image88), "upl.jpg");
    choose(consumables::sComboBox259, 0);
    EXPECT_EQ(shown(consumables::Image88), "nopic2.gif");
}

// Every consumable clears the manual zinc thickness, which it does not use.
TEST_F(Consumables, APressClearsTheManualZincThickness)
{
    w().window(u"TOKBottomDlg1"_s).label(u"sLabel3"_s).setTag(1);  // no dialog on the tick
    tick(set::CheckBox55);
    press(consumables::sButton64);
    EXPECT_FALSE(set::CheckBox55.in(w()).checked());
}

// A bus bar row reopened in edit mode shows its own item's picture and inputs.
TEST_F(Consumables, ABusBarRowReopensWithItsPicture)
{
    QDir().mkpath(data(u"pict/rashod"_s));
    // Without this file the reopened row would show the blank picture, and the check on the image
    // could not recognise the item.
    QFile(data(u"pict/rashod/s30.gif"_s)).open(QIODevice::WriteOnly);
    choose(consumables::sComboBox257, 1);
    set({{consumables::sEdit396, "1200"}, {consumables::sEdit394, "3"}});
    press(consumables::sButton63);
    // The list and both inputs are moved away from the row's values, so that 1, 1200 and 3 can
    // come back from the row alone.
    choose(consumables::sComboBox257, 0);
    set({{consumables::sEdit396, "7"}, {consumables::sEdit394, "7"}});
    ui.queue(u"ok"_s);
    set::N41.in(w()).click();
    bool can = true;
    grid().onSelectCell(1, lastRow(), can);
    EXPECT_EQ(consumables::sComboBox257.in(w()).itemIndex(), 1);
    EXPECT_EQ(consumables::sEdit396.in(w()).text(), u"1200"_s);
    EXPECT_EQ(consumables::sEdit394.in(w()).text(), u"3"_s);
    EXPECT_EQ(QFileInfo(consumables::Image86.in(w()).pictureFile()).fileName(), u"s30.gif"_s);
}

// The recalculation takes the prices of the moment.
TEST_F(Consumables, TheRecalculationTakesTheNewPrice)
{
    press(consumables::sButton64);
    set(set::sEdit378, u"9"_s);
    w().menuItem(u"N34"_s).click();
    EXPECT_EQ(messages(), "");
    // The two rows of an empty grid plus the one item: the recalculation reprices the row in place
    // and adds none.
    EXPECT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(at(col::UnitPrice), "9");
}
