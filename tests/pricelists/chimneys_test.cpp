// The chimney list's own size and thickness rules on the batch's tabs, the two work tables it fills
// by pressing both pipes, and the sheet blocks the tables go to.
#include "calc/chimneys/chimney_fixture.h"
#include "calc/chimneys/controls.h"

#include "forms/status_bar.h"
#include "office/workbook.h"
#include "pricelists/chimney_rules.h"
#include "pricelists/generator.h"
#include "pricelists/price_list_run.h"
#include "workbench/batch_estimate.h"

#include <QFile>
#include <memory>

using namespace Qt::StringLiterals;
using namespace calc::chimneys;

// Fixture for the batch's own chimney tabs. The tests set controls on bw(), call a price list rule
// on it and read the result from the same controls, while w() remains the user's window. Whole
// runs take the batch too, or go through the button on TForm7.
class ChimneyListTest : public ChimneyTest {
public:
    void SetUp() override
    {
        ChimneyTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the batch would be built over a window that is not ready.
        if (HasFatalFailure()) return;
        batch = std::make_unique<app::BatchEstimate>(w());
        batch->setLimitsOff(true);
    }
    calc::Workbench& bw() const { return batch->workbench(); }
    // Puts a list's items and its selection into one comparable text: "250 625 1000 @2" is three
    // lengths with the last one selected, and "@-1" at the end would mean no selection.
    std::string listed(calc::ListName l) const
    {
        const forms::ComboBox& list = l.in(bw());
        return (list.items().join(u' ') + u" @"_s + QString::number(list.itemIndex())).toStdString();
    }
    forms::Form& form7() const { return w().window(u"TForm7"_s); }

    // Built over w() in SetUp, so bw() may not be called earlier. As a member of the derived class
    // it is destroyed before the members of the base fixture.
    std::unique_ptr<app::BatchEstimate> batch;
};

TEST_F(ChimneyListTest, ThicknessByFuelAndDiameter)
{
    // With fuel 0 a limit belongs to the thicker range: 549 gives item 0 and 550 item 1, 799 item
    // 1 and 800 item 2. 3000 is the last diameter inside the table. Fuels 1 and 2 give item 2 even
    // at diameters where fuel 0 gives 0,5.
    const struct {
        int fuel;
        const char* d;
        int item;
        const char* caption;
    } cases[] = {
        {0, "549", 0, "0,5"}, {0, "550", 1, "0,8"}, {0, "799", 1, "0,8"}, {0, "800", 2, "1"}, {0, "3000", 2, "1"},
        {0, "3001", 4, "x"},  // outside the table: left as it was
        {1, "100", 2, "1"},   {2, "3000", 2, "1"},  {1, "1", 2, "1"},
    };
    for (const auto& c : cases) {
        for (bool insulated : {false, true}) {
            const auto material = insulated ? sComboBox264 : sComboBox272;
            const auto caption = insulated ? TDym : TDymOdn;
            // Item 4 and caption "x" are results that no diameter inside the table expects. They
            // show that the rule wrote something for those cases, and that it left both controls
            // alone at 3001.
            material.in(bw()).setItemIndex(4);
            caption.in(bw()).setCaption(u"x"_s);
            (insulated ? sComboBox261 : sComboBox270).in(bw()).setItemIndex(c.fuel);
            (insulated ? sComboBox262 : sComboBox271).in(bw()).setText(QString::fromUtf8(c.d));
            // The same cases run on both pipes, since the two rules have separate controls but
            // must choose the same thickness.
            insulated ? pricelists::InsulatedThicknessAndLengths(bw()) : pricelists::SingleWallThicknessAndLengths(bw());
            EXPECT_EQ(material.in(bw()).itemIndex(), c.item) << c.fuel << " " << c.d << " " << insulated;
            EXPECT_EQ(caption.in(bw()).caption().toStdString(), c.caption) << c.fuel << " " << c.d << " " << insulated;
        }
    }
}

TEST_F(ChimneyListTest, LengthListsFromTheStandardSheetLength)
{
    // The 0,5 and 0,8 rows share one sheet length, so differences between their lists below come
    // from thickness and diameter. The 1 mm row differs to show which row was read.
    standardLengths({{"0,5", "1250"}, {"0,8", "1250"}, {"1", "2000"}});
    sComboBox270.in(bw()).setItemIndex(0);
    // From a 1250 sheet the lengths are a quarter, a half and the whole: 312,5, 625 and 1250. 100
    // mm has 250 and 1000 around the half instead, and from 150 mm a fixed 2000 is added. The last
    // length is the one selected.
    const struct {
        const char* d;
        const char* lengths;
    } byDiameter[] = {
        {"100", "250 625 1000 @2"}, {"140", "312 625 1250 @2"},  // 312,5 to the even neighbour
        {"150", "312 625 1250 2000 @3"},
    };
    for (const auto& c : byDiameter) {
        sComboBox271.in(bw()).setText(QString::fromUtf8(c.d));
        pricelists::SingleWallThicknessAndLengths(bw());
        EXPECT_EQ(listed(sComboBox273), c.lengths) << c.d;
        // This rule takes the thickness from the material list instead of choosing it. The call
        // before has just selected 0,5 there, so the lengths must not change.
        pricelists::SingleWallLengthsByMaterial(bw());  // 0,5: the same list
        EXPECT_EQ(listed(sComboBox273), c.lengths) << c.d;
    }

    // 0,8 mm: the short list up to 179 mm.
    sComboBox272.in(bw()).setItemIndex(1);
    sComboBox271.in(bw()).setText(u"179"_s);
    // The thickness was set by hand, so the rule by material is needed here: the other one would
    // put 0,5 back for 179 mm, which is below 550.
    pricelists::SingleWallLengthsByMaterial(bw());
    EXPECT_EQ(listed(sComboBox273), "250 625 1000 @2");
    sComboBox271.in(bw()).setText(u"180"_s);
    pricelists::SingleWallLengthsByMaterial(bw());
    EXPECT_EQ(listed(sComboBox273), "312 625 1250 2000 @3");

    // No row for the thickness: the computed lengths are "0".
    sComboBox272.in(bw()).setItemIndex(5);
    // Item 5 has no row among the standard lengths set above, so the three lengths taken from the
    // sheet come out as 0, while the fixed 2000 remains.
    pricelists::SingleWallLengthsByMaterial(bw());
    EXPECT_EQ(listed(sComboBox273), "0 0 0 2000 @3");
    // A material outside the list leaves no thickness to read.
    sComboBox272.in(bw()).setItemIndex(-1);
    EXPECT_THROW(pricelists::SingleWallLengthsByMaterial(bw()), util::ConversionError);

    // The insulated pipe always gets the four lengths (1 mm above 800 mm).
    sComboBox261.in(bw()).setItemIndex(0);
    sComboBox262.in(bw()).setText(u"100"_s);
    pricelists::InsulatedThicknessAndLengths(bw());
    // The single wall has the short list at this diameter, the insulated pipe does not.
    EXPECT_EQ(listed(sComboBox266), "312 625 1250 2000 @3");
    sComboBox262.in(bw()).setText(u"900"_s);
    pricelists::InsulatedThicknessAndLengths(bw());
    // 900 mm selects 1 mm, whose sheet is 2000: 500, 1000 and 2000, then the fixed 2000. The equal
    // lengths are both kept, so the selection is still index 3.
    EXPECT_EQ(listed(sComboBox266), "500 1000 2000 2000 @3");
}

TEST_F(ChimneyListTest, EffectiveLengthByTheConnections)
{
    sComboBox273.in(bw()).setText(u"1000"_s);
    // The connection takes a fixed part off the length: item 1 takes 65 (1000 to 935), item 0
    // takes 50, and no selection takes nothing.
    for (const auto& [item, h] : {std::pair{1, "935"}, {0, "950"}, {-1, "1000"}}) {
        sComboBox274.in(bw()).setItemIndex(item);
        pricelists::SingleWallEffectiveLength(bw());
        EXPECT_EQ(bw().edit(sEdit432.str()).text().toStdString(), h) << item;
    }
    sComboBox266.in(bw()).setText(u"2000"_s);
    // The two ends are deducted separately, 40 for item 0, 25 for item 1 and 65 for item 2. So
    // 2000 with ends 2 and 0 is 2000 - 65 - 40 = 1895.
    for (const auto& [end1, end2, h] : {std::tuple{0, 0, "1920"}, {1, 1, "1950"}, {2, 0, "1895"}, {1, 0, "1935"}}) {
        sComboBox267.in(bw()).setItemIndex(end1);
        sComboBox268.in(bw()).setItemIndex(end2);
        pricelists::InsulatedEffectiveLength(bw());
        EXPECT_EQ(bw().edit(sEdit414.str()).text().toStdString(), h) << end1 << end2;
    }
    sComboBox273.in(bw()).setItems({});
    sComboBox273.in(bw()).setText(QString());
    // An empty length is not taken as 0: the conversion throws and the caller has to deal with it.
    EXPECT_THROW(pricelists::SingleWallEffectiveLength(bw()), util::ConversionError);
}

TEST_F(ChimneyListTest, InsulationAndOuterDiameterByTheInnerDiameter)
{
    sComboBox261.in(bw()).setItemIndex(0);
    // Below 400 mm there is one layer, which adds 100 to the diameter (399 to 499); from 400 there
    // are two, adding 200 (400 to 600). The outer material changes between the last two cases, so
    // it does not follow the 550 limit of the inner pipe.
    const struct {
        const char* d;
        int insulation;
        const char* outer;
        int outerMaterial;
    } cases[] = {{"399", 0, "499", 0}, {"400", 1, "600", 0}, {"450", 1, "650", 1}};
    for (const auto& c : cases) {
        sComboBox262.in(bw()).setText(QString::fromUtf8(c.d));
        pricelists::InsulatedThicknessAndLengths(bw());
        EXPECT_EQ(sComboBox263.in(bw()).itemIndex(), c.insulation) << c.d;
        // The layer count is the list index plus one, so index 0 still means one layer.
        EXPECT_EQ(insulationLayers(bw().form), c.insulation + 1) << c.d;
        EXPECT_EQ(bw().edit(sEdit413.str()).text().toStdString(), c.outer) << c.d;
        EXPECT_EQ(sComboBox265.in(bw()).itemIndex(), c.outerMaterial) << c.d;
    }
}

TEST_F(ChimneyListTest, TheTablesHoldEverySizeOfBothTabs)
{
    auto sheet = office::Workbook::open(QStringLiteral(STAVLO_TEST_DATA "/Dym.xlsx"));
    pricelists::PriceListRun run(*batch, sheet, form7(), u"15 декабря 2026"_s);
    const pricelists::ChimneyTables t = pricelists::calculateChimneys(run);

    // Both tables cover 24 diameters. Single wall: 4 diameters with three lengths and 20 with
    // four, 12 + 80 = 92. Insulated: 24 with four lengths, 96. Together with the 32 socket
    // variants (12 + 5 * 4) that makes 220 presses.
    EXPECT_EQ(t.singleWallFilled, 92);
    EXPECT_EQ(t.insulatedFilled, 96);
    EXPECT_EQ(run.presses(), 220);  // 32 of them the socket variants up to 250 mm
    EXPECT_TRUE(run.refused().isEmpty()) << run.refused().join(u'\n').toStdString();
    EXPECT_EQ(form7().get<forms::Gauge>(u"Gauge2"_s).maxValue(), 247);
    EXPECT_EQ(form7().get<forms::Gauge>(u"Gauge2"_s).progress(), 48);

    // 100 mm: three lengths of 0,5 mm from a 2000 mm sheet, flanged and with a socket.
    const QStringList& first = t.singleWall[0];
    // The fourth field is the effective length with the flange, 250 - 65 = 185. The sixth is the
    // one with the socket, 250 - 50 = 200.
    EXPECT_EQ(first.mid(0, 4), (QStringList{u"Ф100"_s, u"0,5"_s, u"250"_s, u"185"_s}));
    EXPECT_EQ(first[5], u"200"_s);
    EXPECT_NE(first[4], u"0"_s);
    EXPECT_NE(first[6], u"0"_s);
    // The four diameters with three lengths take indexes 0 to 11, so Ф150 starts at 12 and its
    // fourth length, 2000, is at 15.
    EXPECT_EQ(t.singleWall[12][0], u"Ф150"_s);
    EXPECT_EQ(t.singleWall[15][2], u"2000"_s);
    // 250 mm has both variants, 300 mm on the flange only.
    const QStringList& d250 = t.singleWall[28 + 3];
    EXPECT_EQ(d250[0], u"Ф250"_s);
    EXPECT_NE(d250[6], u"0"_s);
    const QStringList& d300 = t.singleWall[32];
    EXPECT_EQ(d300[0], u"Ф300"_s);
    EXPECT_NE(d300[4], u"0"_s);
    // Without a socket variant both of its fields keep "0", so an entry has seven fields in either
    // case.
    EXPECT_EQ(d300.mid(5), (QStringList{u"0"_s, u"0"_s}));
    EXPECT_EQ(t.singleWall[91][0], u"Ф1000"_s);
    // Entries past the filled count hold "0" in their fields and are not empty.
    EXPECT_EQ(t.singleWall[92], QStringList(7, u"0"_s));

    // 500 is a quarter of the 2000 sheet, and 420 is what remains after 40 for each end.
    EXPECT_EQ(t.insulated[0].mid(0, 4), (QStringList{u"100/200"_s, t.insulated[0][1], u"500"_s, u"420"_s}));
    EXPECT_EQ(t.insulated[11 * 4][0], u"400/600"_s);
    EXPECT_EQ(t.insulated[95][0], u"1000/1200"_s);
    EXPECT_EQ(t.insulated[96], QStringList(5, u"0"_s));

    // The user's tabs keep what they showed.
    EXPECT_EQ(w().combo(sComboBox271.str()).itemIndex(), 0);
    EXPECT_EQ(lastRow(), 0);
}

TEST_F(ChimneyListTest, EachEntryGoesToItsBlock)
{
    pricelists::ChimneyTables t;
    for (int e = 0; e < 100; ++e) {
        // The texts name their own entry and field, counted from 1, so a wrong cell shows at once
        // what was written there: s35.7 is singleWall[34][6].
        for (int f = 0; f < 7; ++f) t.singleWall[e][f] = u"s%1.%2"_s.arg(e + 1).arg(f + 1);
        for (int f = 0; f < 5; ++f) t.insulated[e][f] = u"i%1.%2"_s.arg(e + 1).arg(f + 1);
    }
    auto sheet = office::Workbook::open(QStringLiteral(STAVLO_TEST_DATA "/Dym.xlsx"));
    // The maximum must leave room for the 198 steps counted at the end.
    form7().get<forms::Gauge>(u"Gauge2"_s).setMaxValue(1000);
    pricelists::PriceListRun run(*batch, sheet, form7(), u"15 декабря 2026"_s);
    pricelists::writeChimneys(run, t);

    // Single wall entries 1-35, 36-75 and 76-95 stand in three blocks side by side from row 60,
    // insulated 1-40, 41-80 and 81-100 likewise from row 112. So s75 is in row 60 + 75 - 36 = 99.
    // Fields do not follow the column order: in the first block 6 and 7 go to E and G, left of 4
    // and 5 in J and L. The empty cells lie just below a block's end.
    const struct {
        int row;
        const char* column;
        const char* text;
    } cells[] = {
        {60, "A", "s1.1"},   {60, "B", "s1.2"},   {60, "C", "s1.3"},   {60, "J", "s1.4"},  {60, "L", "s1.5"},
        {60, "E", "s1.6"},   {60, "G", "s1.7"},   {94, "A", "s35.1"},  {94, "G", "s35.7"}, {95, "A", ""},
        {60, "P", "s36.1"},  {99, "V", "s75.5"},  {60, "Z", "s76.1"},  {79, "AF", "s95.5"}, {80, "Z", ""},
        {60, "AB", "s76.3"}, {60, "AD", "s76.4"}, {60, "AA", "s76.2"}, {99, "T", "s75.4"}, {61, "R", "s37.3"},
        {112, "A", "i1.1"},  {112, "B", "i1.2"},  {112, "C", "i1.3"},  {112, "E", "i1.4"}, {112, "G", "i1.5"},
        {151, "A", "i40.1"}, {112, "M", "i41.1"}, {151, "S", "i80.5"}, {112, "N", "i41.2"}, {112, "Q", "i41.4"},
        {112, "Z", "i81.1"}, {131, "AF", "i100.5"}, {131, "AD", "i100.4"}, {132, "Z", ""},
        {52, "AB", "15 декабря 2026"}, {103, "AB", "15 декабря 2026"},
    };
    for (const auto& c : cells) EXPECT_EQ(sheet.text(c.row, QString::fromUtf8(c.column)).toStdString(), c.text) << c.row << c.column;
    // The socket variant only in the first block.
    EXPECT_TRUE(sheet.text(60, u"S"_s).isEmpty());
    // One step an entry, one for the first date and two for the second.
    EXPECT_EQ(form7().get<forms::Gauge>(u"Gauge2"_s).progress(), 95 + 1 + 100 + 2);
}

// A standard sheet length that is no number, read by the list outside a press, ends the run with the
// settings refusal; the window stays usable and the next run, the length mended, saves the list.
TEST_F(ChimneyListTest, ASettingsTextTheListReadsEndsTheRunWithItsRefusal)
{
    auto generator = pricelists::installPriceLists(w());
    QStringList opened;
    // Records the path instead of opening a document, so an empty list later shows that the run
    // did not get as far as a finished workbook.
    w().openDocument = [&](const QString& path, std::function<void()>) { opened << path; };
    ASSERT_TRUE(QFile::copy(QStringLiteral(STAVLO_TEST_DATA "/Dym.xlsx"), data(u"Dym.xlsx"_s)));
    form7().radio(u"sRadioButton1"_s).setChecked(true);
    const QString output = dir.path() + u"/дымоходы.xlsx"_s;
    standardLengths({{"0,5", "abc"}});
    // Queued before the click, because the click returns only after the run has ended.
    ui.queue(output);
    EXPECT_NO_THROW(form7().button(u"Button46"_s).click());
    EXPECT_EQ(messages(), "warning: На странице «Настройки стандартов» (меню «Настройки» > «Изделия») на вкладке «Воздуховоды "
                          "пр./кр.» в таблице «L-стан. НЕРЖ, мм» в строке «0,5» в столбце «L листа, мм» должно быть число, а "
                          "записано «abc».");
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(w().menuItem(u"N12"_s).checked());
    EXPECT_TRUE(form7().button(u"Button46"_s).enabled());

    // Otherwise the first run's warning would still be in messages() at the check below.
    ui.clearMessages();
    standardLengths({{"0,5", "2000"}, {"0,8", "2000"}, {"1", "2000"}});
    ui.queue(output);
    form7().button(u"Button46"_s).click();
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(opened, QStringList{output});
}

TEST_F(ChimneyListTest, TheHiddenKindsMakeTheirWorkbooks)
{
    auto generator = pricelists::installPriceLists(w());
    w().openDocument = [](const QString&, std::function<void()>) {};
    QStringList saved;
    for (const char* kind : {"sRadioButton1", "sRadioButton2"}) {
        const QString name = QString::fromUtf8(kind);
        // The two kinds start from different templates, and the one needed must be in the data
        // folder before the click.
        const QString templ = name == u"sRadioButton1"_s ? u"Dym.xlsx"_s : u"DymMagaz.xlsx"_s;
        ASSERT_TRUE(QFile::copy(QStringLiteral(STAVLO_TEST_DATA "/") + templ, data(templ)));
        for (const char* r : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "sRadioButton1", "sRadioButton2"}) {
            // Clears the choice left by the previous round or the form, so that the kind under
            // test is the only one checked among these buttons.
            form7().radio(QString::fromUtf8(r)).setChecked(false);
        }
        EXPECT_FALSE(form7().radio(name).visible());
        form7().radio(name).setChecked(true);
        saved << dir.path() + u"/"_s + name + u".xlsx"_s;
        ui.queue(saved.last());
        form7().button(u"Button46"_s).click();
        EXPECT_EQ(messages(), "") << kind;
    }
    const auto opt = office::Workbook::open(saved[0]);
    const auto retail = office::Workbook::open(saved[1]);
    EXPECT_EQ(opt.text(60, u"A"_s), u"Ф100"_s);
    EXPECT_EQ(opt.text(112, u"A"_s), u"100/200"_s);
    // This cell belongs to entry 95, past the 92 filled ones, and the next one to insulated entry
    // 100, past the 96. The "0" of unused entries is written to the sheet too.
    EXPECT_EQ(opt.text(79, u"Z"_s), u"0"_s);
    EXPECT_EQ(opt.text(131, u"AF"_s), u"0"_s);
    EXPECT_FALSE(opt.text(52, u"AB"_s).isEmpty());
    EXPECT_FALSE(opt.text(103, u"AB"_s).isEmpty());
    // Retail: the fixture's coefficient on every price.
    for (const auto& [row, column] : {std::pair{60, "L"}, {60, "G"}, {99, "V"}, {112, "G"}, {131, "S"}}) {
        // Compared as numbers, since as text "900" would be greater than "1000". The cells are
        // taken from flange, socket and insulated prices in several blocks.
        EXPECT_GT(util::toFloat(retail.text(row, QString::fromUtf8(column))), util::toFloat(opt.text(row, QString::fromUtf8(column))))
            << row << column;
    }
    EXPECT_FALSE(w().menuItem(u"N15"_s).checked());
    EXPECT_FALSE(w().menuItem(u"N12"_s).checked());
}
