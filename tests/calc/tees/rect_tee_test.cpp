#include "calc/common/zinc_thickness.h"
#include "calc/tees/tee_fixture.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

class RectTee : public TeeTest {};

TEST_F(RectTee, StandardDefaults)
{
    // 400 x 400 with a branch 200 x 200: L = 0,4 m, S = 1,6 x 0,4 + 0,8 x 0,12 = 0,736 m2; ends 1
    // and 3 rail 20 with corners 95 (1,6 x 100 + 4 x 12 = 208 each), end 2 with corners 65 (80 + 40);
    // P = round(0,736 x 200 + 100 + 536) = 783; cost 10 x 0,736 x 7,85 x 0,5 + 2 x 72 + 44 = 216,888.
    press(tees::Button15);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(columns1to32(grid(), 1),
              "Тройник с врез. ш20/ш20/ш20|400x400|200x200|Оцин.|0,5|1|шт.|Lтр=400 Hвр=100|4,00|12|0,00|0,736|0,736|"
              "0,736|783|783||783|783|652,50|652,50|216,89|304|1063,86|3,61|0,099|2,889|2,889|6,129|1002|10012|00002075");
    EXPECT_EQ(filled(grid(), 1, 33, 54),
              "33=00000353 34=00000480 35=00000353 36=00000352 37=00000353 38=00000480 41=4 43=4 44=8");
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=400 56=400 57=200 58=200 61=1 62=0 64=0 65=0 66=0 67=0 69=0");
    EXPECT_EQ(cell(col::PanelKind, 1), u""_s);
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10012S"_s));
    EXPECT_EQ(cell(col::Picture, 1), u"prpr90.gif"_s);
}

TEST_F(RectTee, StandardWithoutConnectionsAndWithCap)
{
    // No connection: no allowance, volume 0,4 x 0,5 x 0,4; a cap on the branch adds (0,23)^2 m2.
    for (const auto end : {tees::sComboBox26, tees::sComboBox27, tees::sComboBox28}) choose(end, 1);
    press(tees::Button15);
    EXPECT_EQ(cell(col::Name, 1), u"Тройник с врез. -/-/-"_s);
    EXPECT_EQ(cell(col::Volume, 1), u"0,080"_s);
    EXPECT_EQ(cell(col::RailMetres, 1), u"0,00"_s);
    EXPECT_EQ(cell(col::Corners, 1), u"0"_s);
    EXPECT_EQ(filled(grid(), 1, 33, 54), "");
    choose(tees::sComboBox27, 7);
    press(tees::Button15);
    EXPECT_EQ(cell(col::Name, 2), u"Тройник с врез. -/загл./-"_s);
    EXPECT_EQ(cell(col::AreaOne, 2), u"0,789"_s);
    EXPECT_EQ(cell(col::Volume, 2), u"0,080"_s);
}

// A "0" typed into an emptied quantity makes it one piece, not ten.
TEST_F(RectTee, ZeroTypedIntoAnEmptyQuantityIsOnePiece)
{
    auto& quantity = tees::LabeledEdit46.in(w());
    for (const QString& start : {QString(), u"0"_s}) {
        quantity.setText(start);
        quantity.typeChar(u'0');
        EXPECT_EQ(quantity.text(), u"1"_s) << start.toStdString();
    }
    press(tees::Button15);
    EXPECT_EQ(cell(col::Quantity, lastRow()), u"1"_s);
    EXPECT_EQ(cell(col::TotalPrice, lastRow()), u"783"_s);
}

// The money columns: VAT 18 % of 1180 leaves 1000; the discount "0" keeps the plain figures, "00"
// is a discount of nothing with two decimals, "-10" raises the price.
TEST_F(RectTee, MoneyColumns)
{
    w().coefficients.VatPercent = 18;
    set(set::LabeledEdit156, u"496,8"_s);  // P = round(147,2 + 496,8 + 536) = 1180
    struct Case {
        const char* discount;
        const char* columns;
    };
    const Case cases[] = {
        {"", "1180|1180||1180|1180|1000,00|1000,00"},
        {"0", "1180|1180|0|1180|1180|1000,00|1000,00"},
        {"00", "1180|1180|00|1180,00|1180,00|1000,00|1000,00"},
        {"-10", "1180|1180|-10|1298,00|1298,00|1100,00|1100,00"},
    };
    for (const Case& c : cases) {
        set(tees::Edit18, QString::fromUtf8(c.discount));
        press(tees::Button15);
        QStringList got;
        for (int column = 15; column <= 21; ++column) got << cell(column, lastRow());
        EXPECT_EQ(got.join(u'|').toStdString(), c.columns) << c.discount;
    }
}

TEST_F(RectTee, StandardLimits)
{
    struct Case {
        const char *a, *b, *c, *d;
        const char* message;
    };
    const Case cases[] = {
        {"99", "400", "200", "200", "Минимальный размер A,B,C,D 100 мм."},
        {"400", "6001", "200", "200", "Максимальный размер A,B,C,D 6000 мм."},
        {"400", "199", "200", "200", "Сторона B, не должна быть меньше стороны D."},
        {"", "400", "200", "200", "Введены не все данные!"},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        set({{tees::LabeledEdit42, c.a}, {tees::LabeledEdit43, c.b}, {tees::LabeledEdit44, c.c}, {tees::LabeledEdit45, c.d}});
        press(tees::Button15);
        EXPECT_EQ(messages(), info(c.message)) << c.a << " " << c.b;
        EXPECT_EQ(grid().rowCount(), 2);
    }
    // Bounds pass; C larger than A and B too.
    set({{tees::LabeledEdit42, "100"}, {tees::LabeledEdit43, "100"}, {tees::LabeledEdit44, "6000"}, {tees::LabeledEdit45, "100"}});
    ui.clearMessages();
    press(tees::Button15);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(grid().rowCount(), 3);
}

TEST_F(RectTee, NonStandardDefaults)
{
    // k = 45: L = round(200 / sin 45° + 100 cos 45° + 200) = 554; S = 1,6 x 0,554 + 0,8 x (0,2 / tan 45°
    // + 0,12) + 0 = 1,14253 m2; weight 0,5 x 1,14253 x 7,85 = 4,484.
    w().radio(u"RadioButton6"_s).setChecked(true);
    press(tees::Button16);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 1), u"Тройник с врез. 45° ш20/ш20/ш20"_s);
    EXPECT_EQ(cell(col::Length, 1), u"Lтр=554 Hвр=100"_s);
    EXPECT_EQ(cell(col::AreaOne, 1), u"1,143"_s);
    EXPECT_EQ(cell(col::NetWeight, 1), u"4,484"_s);
    EXPECT_EQ(cell(col::Material, 1), u"Оцин"_s);
    EXPECT_EQ(cell(col::PanelKind, 1), u"n"_s);
    EXPECT_EQ(cell(col::Picture, 1), u"prpr45.gif"_s);
    EXPECT_TRUE(cell(col::Article, 1).startsWith(u"10012N"_s));
    EXPECT_EQ(filled(grid(), 1, 33, 54),
              "33=00000353 34=00000480 35=00000353 36=00000352 37=00000353 38=00000480 41=4 43=4 44=8 49=n");
    EXPECT_EQ(filled(grid(), 1, 55, 83),
              "55=400 56=400 57=200 58=200 59=270 60=100 61=1 62=0 64=0 65=0 66=0 67=0 69=0 72=45 73=0 74=0");
    // The same tee in stainless: every end takes the stainless rail.
    choose(tees::ComboBox22, 13);
    press(tees::Button16);
    EXPECT_EQ(filled(grid(), 2, 33, 54),
              "33=00012599 34=00012600 35=00012599 36=00012600 37=00012599 38=00012600 46=4 48=12 49=n");
    EXPECT_EQ(cell(col::Material, 2), u"Нерж"_s);
}

TEST_F(RectTee, NonStandardLimits)
{
    menu(set::N12, false);
    struct Case {
        const char* angle;
        const char* height;  // ticked when given
        const char* length;  // ticked when given
        const char* message;
    };
    const Case cases[] = {
        {"44", nullptr, nullptr, "Угол должен быть в пределах 45-90 градусов."},
        {"91", nullptr, nullptr, "Угол должен быть в пределах 45-90 градусов."},
        {"45", "49", nullptr, "Минимальная длина врезки 50 мм"},
        // Lmin = round(282,8 + 70,7 + 100) = 454 (with 3,14 for pi)
        {"45", nullptr, "453", "Минимальная длина тройника 454 мм"},
        {"45", nullptr, "454", ""},
        {"90", "50", nullptr, ""},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        set(tees::sEdit285, QString::fromUtf8(c.angle));
        tick(tees::sCheckBox24, c.height != nullptr);
        if (c.height) set(tees::LabeledEdit53, QString::fromUtf8(c.height));
        tick(tees::sCheckBox22, c.length != nullptr);
        if (c.length) set(tees::LabeledEdit52, QString::fromUtf8(c.length));
        press(tees::Button16);
        EXPECT_EQ(messages(), info(c.message)) << c.angle;
    }
    EXPECT_EQ(cell(col::Picture, lastRow()), u"prpr90.gif"_s);
    // With the limits off any angle passes.
    menu(set::N12, true);
    ui.clearMessages();
    set(tees::sEdit285, u"30"_s);
    press(tees::Button16);
    EXPECT_EQ(messages(), "");
}

// A flange on the branch runs the rectangular flange around the branch's sheet (203 x 203 for
// 200 x 200 at 0,5 mm): its hidden row stands above the main row, the allowance stays off; a
// manual zinc thickness used for the tee is kept for it.
TEST_F(RectTee, FlangeOnTheBranch)
{
    for (const auto end : {tees::sComboBox26, tees::sComboBox28}) choose(end, 1);
    choose(tees::sComboBox27, 8);
    press(tees::Button15);
    EXPECT_EQ(messages(), "");
    ASSERT_EQ(grid().rowCount(), 4);
    EXPECT_EQ(grid().rowHeight(1), 0);
    EXPECT_EQ(cell(col::Size1, 1), u"203x203"_s);
    EXPECT_EQ(cell(col::ProductType, 1), u"10082"_s);
    EXPECT_EQ(cell(col::Name, 2), u"Тройник с врез. -/у25/-"_s);
    EXPECT_EQ(cell(col::Volume, 2), u"0,080"_s);
    EXPECT_EQ(cell(52 - 1, 2), u"0,81"_s);  // angle 25: 2 x (203 + 203) mm
}

TEST_F(RectTee, TeeWithRoundedCorners)
{
    // A = C = 400, B = 600, H = 500, R = 100: rail 20 with corners 95 on every end, each 25 mm longer.
    set(set::sEdit141, u"100"_s);
    press(tees::Button14);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 1), u"Тройник ш20/ш20/ш20"_s);
    EXPECT_EQ(cell(col::Size1, 1), u"(600x500)"_s);
    EXPECT_EQ(cell(col::Size2, 1), u"(400x500)x(400x500)"_s);
    EXPECT_EQ(cell(col::Length, 1), u"L=850 R=100"_s);
    EXPECT_EQ(cell(col::AreaOne, 1), u"1,564"_s);
    EXPECT_EQ(cell(col::RailMetres, 1), u"5,80"_s);
    EXPECT_EQ(cell(col::Corners, 1), u"12"_s);
    EXPECT_EQ(cell(col::Volume, 1), u"0,269"_s);
    EXPECT_EQ(cell(col::ProductType, 1), u"10011"_s);
    EXPECT_EQ(filled(grid(), 1, 33, 54),
              "33=00000353 34=00000480 35=00000353 36=00000480 37=00000353 38=00000480 41=5,8 44=12");
    EXPECT_EQ(filled(grid(), 1, 55, 83), "55=400 56=600 57=400 58=500 59=1 60=0 62=0 63=0 65=0 66=0 68=0");
    // No connections: no allowances, L = 800, S = 1,41158, volume (0,4 + 0,1) x 0,5 x 0,8.
    for (const auto end : {tees::sComboBox23, tees::sComboBox24, tees::sComboBox25}) choose(end, 1);
    press(tees::Button14);
    EXPECT_EQ(cell(col::Length, 2), u"L=800 R=100"_s);
    EXPECT_EQ(cell(col::AreaOne, 2), u"1,412"_s);
    EXPECT_EQ(cell(col::Volume, 2), u"0,200"_s);
    EXPECT_EQ(filled(grid(), 2, 33, 54), "");
    // The run may not widen.
    set({{tees::LabeledEdit38, "399"}});
    press(tees::Button14);
    EXPECT_EQ(messages(), info("Сторона A, не должна быть меньше стороны C."));
}

// Edit mode: the tee with two flanges gives way, flange rows and all, to the same tee with one flange,
// in place, and the rows below stay.
TEST_F(RectTee, EditModeReplacesTheGroupWithItsFlanges)
{
    w().radio(u"RadioButton6"_s).setChecked(true);
    press(tees::Button16);
    choose(tees::sComboBox29, 8);
    choose(tees::sComboBox31, 12);
    press(tees::Button16);
    choose(tees::sComboBox29, 0);
    choose(tees::sComboBox31, 0);
    set(tees::LabeledEdit47, u"500"_s);
    press(tees::Button16);
    ASSERT_EQ(grid().rowCount(), 7);
    EXPECT_EQ(cell(col::ProductType, 2), u"10082"_s);
    EXPECT_EQ(cell(col::ProductType, 3), u"10082"_s);
    menu(set::N41, true);
    selectRow(4);
    choose(tees::sComboBox29, 8);
    choose(tees::sComboBox31, 1);
    set(tees::LabeledEdit47, u"600"_s);
    press(tees::Button16);
    EXPECT_EQ(messages(), "");
    ASSERT_EQ(grid().rowCount(), 6);
    EXPECT_EQ(grid().rowHeight(2), 0);
    EXPECT_EQ(cell(col::Size1, 2), u"603x403"_s);
    EXPECT_EQ(cell(col::Name, 3), u"Тройник с врез. 45° у25/ш20/-"_s);
    EXPECT_EQ(cell(col::Size1, 3), u"600x400"_s);
    EXPECT_EQ(cell(col::Size1, 4), u"500x400"_s);
}

// A flange's own run switches the manual zinc thickness off; the tee priced with it keeps it on in its
// snapshot, so that the recalculation prices it again with the same sheet.
// Neither the run nor the recalculation opens the zinc dialog: only the user's tick does.
TEST_F(RectTee, FlangeEndKeepsManualZinc)
{
    auto& dialog = calc::zincDialog(calculators->workbench());
    tick(set::CheckBox55);
    ASSERT_TRUE(dialog.visible());
    dialog.combo(u"ComboBox1"_s).setItemIndex(4);  // "0,7"
    dialog.button(u"OKBtn"_s).click();
    choose(tees::sComboBox26, 12);
    press(tees::Button15);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Thickness, 2), u"0,7"_s);
    EXPECT_EQ(cell(67, 2), u"-1"_s);
    EXPECT_TRUE(set::CheckBox55.in(w()).checked());
    EXPECT_FALSE(dialog.visible());
    EXPECT_TRUE(w().enabled());
    // The flange goes around the sheet: 400 + 2 x 0,7 + 2.
    EXPECT_EQ(cell(col::Size1, 1), u"403x403"_s);

    const QStringList priced = grid().rowCells(2);
    w().runCommand([&] { w().menuItem(u"N34"_s).click(); });
    EXPECT_EQ(messages(), "");
    EXPECT_FALSE(dialog.visible());
    EXPECT_TRUE(w().enabled());
    EXPECT_EQ(grid().rowCells(2), priced);
    EXPECT_TRUE(set::CheckBox55.in(w()).checked());
}

TEST_F(RectTee, EnterInTheOptionalSizesMovesOnAlsoWhenEmpty)
{
    // D and L of the two non-standard panels move on whatever they hold, to the next size ticked on;
    // the other sizes keep the focus while empty.
    struct Case {
        calc::EditName edit;
        const char* text;
        std::vector<calc::BoxName> ticked;
        calc::EditName goesTo;
    };
    const Case cases[] = {
        {tees::LabeledEdit50, "", {}, tees::LabeledEdit51},
        {tees::LabeledEdit50, "200", {tees::sCheckBox22}, tees::LabeledEdit52},
        {tees::LabeledEdit50, "", {tees::sCheckBox24}, tees::LabeledEdit53},
        {tees::LabeledEdit52, "", {tees::sCheckBox22}, tees::LabeledEdit51},
        {tees::LabeledEdit52, "", {tees::sCheckBox22, tees::sCheckBox24}, tees::LabeledEdit53},
        {tees::LabeledEdit60, "", {}, tees::LabeledEdit63},
        {tees::LabeledEdit60, "", {tees::sCheckBox23}, tees::LabeledEdit61},
        {tees::LabeledEdit61, "", {tees::sCheckBox23, tees::sCheckBox25}, tees::LabeledEdit62},
        {tees::LabeledEdit61, "", {tees::sCheckBox23}, tees::LabeledEdit63},
        {tees::LabeledEdit49, "", {}, tees::LabeledEdit49},
        {tees::LabeledEdit59, "", {}, tees::LabeledEdit59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        for (const auto box : {tees::sCheckBox22, tees::sCheckBox23, tees::sCheckBox24, tees::sCheckBox25}) tick(box, false);
        for (const calc::BoxName box : c.ticked) tick(box);
        forms::Edit& edit = c.edit.in(w());
        edit.setText(QString::fromUtf8(c.text));
        focused.clear();
        edit.typeChar(QChar(13));
        EXPECT_EQ(focused.toStdString(), c.goesTo);
        EXPECT_EQ(edit.text().toStdString(), c.text);
    }
}
