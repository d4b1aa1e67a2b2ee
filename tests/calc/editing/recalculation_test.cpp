#include "admin/administration.h"
#include "admin/clients.h"
#include "app/timers.h"
#include "calc/editing/editing_fixture.h"
#include "estimate/table_file.h"
#include "util/textfile.h"

using namespace Qt::StringLiterals;

namespace col = estimate::col;

using Recalculation = EditingTest;

namespace {

const QString kFailure = u"Произошла ошибка. Возможно Вы попытались пересчитать файл старой версии программы.\\n"_s;

}  // namespace

TEST_F(Recalculation, AnEmptyEstimateIsLeftAloneAndAnEmptyRowRefusesTheRun)
{
    recalculate();
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(grid().rowCount(), 2);

    price(flanges::sButton2, {{flanges::sEdit13, "200"}});
    price(flanges::sButton2, {{flanges::sEdit13, "300"}});
    w().N42Click();  // an empty row above the selected (second) one
    editModeOn();
    menu(set::N12, true);
    ui.clearMessages();
    const QStringList before = estimateRows();
    recalculate();
    EXPECT_EQ(messages(), "information: Удалите пустые строки!!!\\nПервая пустая строка: 2.");
    EXPECT_EQ(estimateRows(), before);
    EXPECT_TRUE(set::N41.in(w()).checked());
    EXPECT_TRUE(set::N12.in(w()).checked());
}

// A price typed with kopecks, as a user types it ("." gives the comma), is the row's price to the kopeck:
// pressed, recalculated, saved to a table file and opened again.
TEST_F(Recalculation, AFreeFormPriceWithKopecksKeepsThemThroughTheRecalculationAndTheTableFile)
{
    forms::Edit& price = consumables::sEdit515.in(w());
    for (const char* typed : {"1500,50", "1500.50"}) {
        price.setText(QString());
        for (QChar c : QString::fromUtf8(typed)) price.typeChar(c);
        EXPECT_EQ(price.text(), u"1500,50"_s) << typed;
    }
    set(consumables::sEdit511, u"3"_s);
    press(consumables::sButton83);
    ASSERT_EQ(messages(), "");
    const int row = lastRow();
    const auto money = [&] {
        QStringList out;
        for (int c : {col::UnitPrice, col::TotalPrice, col::DiscountedUnit, col::DiscountedTotal, 65}) out << cell(c, row);
        return out.join(u' ').toStdString();
    };
    EXPECT_EQ(money(), "1500,5 4501,5 1500,5 4501,5 1500,50");

    const QStringList priced = estimateRows();
    editModeOn();
    ui.clearMessages();
    recalculate();
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(estimateRows(), priced);

    const QString file = dir.filePath(u"kopecks.txt"_s);
    estimate::SaveTableFile(grid(), file);
    emptyEstimate();
    estimate::LoadTableFile(grid(), estimate::ReadTableFile(file, grid().colCount()));
    EXPECT_EQ(estimateRows(), priced);
    editModeOn();
    ui.clearMessages();
    recalculate();
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(estimateRows(), priced);
}

TEST_F(Recalculation, UnchangedSettingsGiveTheSameRowsAndEditModeAndLimitsEndAsTheyShould)
{
    priceEveryProduct();
    ASSERT_EQ(messages(), "");
    const QStringList before = estimateRows();
    for (const bool limitsOff : {false, true}) {
        SCOPED_TRACE(limitsOff);
        editModeOn();
        menu(set::N12, limitsOff);
        ui.clearMessages();
        recalculate();
        EXPECT_EQ(messages(), "");
        EXPECT_EQ(estimateRows(), before);
        EXPECT_FALSE(set::N41.in(w()).checked());
        EXPECT_FALSE(w().menuItem(u"N44"_s).checked());
        EXPECT_EQ(flanges::sButton2.in(w()).caption(), u"Расчет"_s);
        EXPECT_EQ(set::N12.in(w()).checked(), limitsOff);
        EXPECT_FALSE(w().control(u"sPanel27"_s).visible());
        EXPECT_EQ(calc::zincDialog(calculators->workbench()).label(u"sLabel3"_s).tag(), 0);
    }
}

TEST_F(Recalculation, AFailureHalfWayKeepsEveryRowAndNamesTheRow)
{
    struct Case {
        const char* what;
        std::function<void()> spoil;  // spoils the fifth of ten round flanges
        const char* message;
    };
    const Case cases[] = {
        {"a product code that is no number", [this] { grid().setCell(31, 5, u"2o0"_s); },
         "код изделия «2o0» не является числом"},
        {"rows shorter than their product's layout", [this] { grid().setColCount(60); },
         "Строка 1: в строке только 60 столбцов, строку нельзя восстановить."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyEstimate();
        for (int d = 300; d < 1300; d += 100) price(flanges::sButton2, {{flanges::sEdit13, QByteArray::number(d).constData()}});
        c.spoil();
        const QStringList before = estimateRows();
        ui.clearMessages();
        recalculate();
        EXPECT_EQ(estimateRows(), before);
        EXPECT_EQ(messages(), "information: " + kFailure.toStdString() + c.message
                                  + "\\nТаблица оставлена такой, какой была до пересчета.");
        EXPECT_FALSE(set::N12.in(w()).checked());
    }
}

// A list position or tick that is none of its control's refuses its own row, named by what the screen
// shows; the other rows are priced again. Reopened in edit mode, the row is told and refused the same way,
// so that a press does not replace it.
TEST_F(Recalculation, AListPositionOrTickThatIsNoneRefusesOnlyItsRow)
{
    const struct {
        calc::ButtonName button;
        int column;
        const char* text;
        const char* reason;
    } cases[] = {
        {ducts::Button1, 61, "abc", "В списке «Материал» нет позиции «abc»."},
        {ducts::Button1, 61, "1,5", "В списке «Материал» нет позиции «1,5»."},
        {ducts::Button1, 61, "-2", "В списке «Материал» нет позиции «-2»."},
        {ducts::Button1, 61, "", "Поле «Материал» не заполнено."},
        {ducts::Button1, 71, "x", "Флажок «Доп. жесткость» может быть только отмечен или снят, а записано «x»."},
        {ducts::Button1, 71, "2", "Флажок «Доп. жесткость» может быть только отмечен или снят, а записано «2»."},
        // Past the list: refused, not taken for no item.
        {flanges::sButton2, 59, "99", "В списке «Материал» нет позиции «99»."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button.str().toStdString() + ' ' + std::to_string(c.column) + '=' + c.text);
        emptyEstimate();
        for (int i = 0; i < 2; ++i) {
            enterProductInputs(c.button.str());
            press(c.button);
        }
        ASSERT_EQ(messages(), "");
        grid().setCell(c.column, visibleRow(1), QString::fromUtf8(c.text));
        const QStringList before = estimateRows();
        recalculate();
        EXPECT_EQ(messages(), "information: Не пересчитаны и оставлены как были строки:\\n1. "
                                  + grid().cell(col::Name, visibleRow(1)).toStdString() + " — " + c.reason);
        EXPECT_EQ(estimateRows(), before);

        editModeOn();
        ui.clearMessages();
        select(visibleRow(1));
        EXPECT_EQ(ui.messageLines().value(0).toStdString(), std::string("information: ") + c.reason);
        // Refused in edit mode as in the recalculation: no press replaces the row.
        ui.clearMessages();
        press(c.button);
        EXPECT_EQ(messages(), "information: Строка 1 не заменена: она не открылась для редактирования, и вкладка "
                              "показывает не ее.");
        EXPECT_EQ(estimateRows(), before);
        set::N41.in(w()).setChecked(false);
        ui.clearMessages();
    }
}

// The zinc switch a recalculation shows for its rows is hidden again where the page hid it, and holds
// what the user left in it.
TEST_F(Recalculation, TheZincSwitchShowsWhatItShowedBefore)
{
    price(flanges::sButton2, {{flanges::sEdit13, "200"}});
    enterProductInputs(u"Button1"_s);
    press(ducts::Button1);
    auto& zinc = set::manualZincThickness.in(w());
    zinc.setVisible(false);
    ASSERT_FALSE(zinc.checked());
    grid().setCell(66, visibleRow(2), u"-1"_s);  // the duct's manual zinc thickness
    recalculate();
    EXPECT_FALSE(zinc.visible());
    EXPECT_FALSE(zinc.checked());
    EXPECT_FALSE(calc::zincDialog(calculators->workbench()).visible());
}

// A row refused part way leaves the tab as the user left it, the switches too: a switch goes back after
// the lists its handler reads (the round cap's hidden mesh tick, which a condensate cap clears), and the
// zinc switch the page shows keeps the user's tick, not the row's.
TEST_F(Recalculation, ARowRefusedPartWayLeavesTheSwitchesAsTheyWere)
{
    enterProductInputs(ducts::Button3.str());
    press(ducts::Button3);
    ASSERT_EQ(messages(), "");
    const int row = visibleRow(1);
    grid().setCell(65, row, u"3"_s);   // a condensate cap
    grid().setCell(66, row, u"0"_s);   // without the mesh
    grid().setCell(60, row, u"-1"_s);  // the manual zinc thickness ticked
    grid().setCell(62, row, u"99"_s);  // at a thickness past the list: refused once the rest stands
    input(ducts::sComboBox169, u"#23"_s);  // the user's cap with a mesh
    auto& zinc = set::manualZincThickness.in(w());
    zinc.setVisible(true);
    ASSERT_TRUE(ducts::sCheckBox13.in(w()).checked());
    ASSERT_FALSE(zinc.checked());
    const QStringList before = estimateRows();
    recalculate();
    EXPECT_EQ(messages(), "information: Не пересчитаны и оставлены как были строки:\\n1. "
                              + grid().cell(col::Name, row).toStdString()
                              + " — В списке «Ввести толщину вручную для оцинковки» нет позиции «99».");
    EXPECT_EQ(estimateRows(), before);
    EXPECT_EQ(ducts::sComboBox169.in(w()).itemIndex(), 23);
    EXPECT_TRUE(ducts::sCheckBox13.in(w()).checked());
    EXPECT_TRUE(zinc.visible());
    EXPECT_FALSE(zinc.checked());
    EXPECT_FALSE(calc::zincDialog(calculators->workbench()).visible());
}

TEST_F(Recalculation, RowsThatDoNotComeBackStayWhereTheyStoodAndAreNamedOnce)
{
    price(flanges::sButton2, {{flanges::sEdit13, "200"}});
    // A flange of angle 25 beyond 3000 mm, made while the limits were off: refused with them on.
    menu(set::N12, true);
    price(flanges::sButton2, {{flanges::sCheckBox9, "+"}, {flanges::sComboBox7, "#16"}, {flanges::sEdit13, "3100"}});
    menu(set::N12, false);
    // A round insert with flanged ends: hidden flange rows above its main row.
    price(inserts::sButton3, {{inserts::sEdit18, "250"}, {inserts::sComboBox11, "#1"}, {inserts::sComboBox139, "#1"}});
    // A product whose code no calculator declares.
    price(flanges::sButton84, {{flanges::sEdit525, "300"}});
    grid().setCell(col::ProductType, grid().rowCount() - 2, u"19999"_s);
    const int insert = visibleRow(3);
    ASSERT_EQ(grid().rowHeight(insert - 1), 0);
    grid().setCell(col::Quantity, visibleRow(4), u"9"_s);  // a rebuilt row would lose this
    ASSERT_EQ(messages(), "");
    const QStringList before = estimateRows();

    recalculate();
    const QStringList after = estimateRows();
    ASSERT_EQ(after.size(), before.size());
    for (int r = 0; r < before.size(); ++r) EXPECT_EQ(after[r].toStdString(), before[r].toStdString()) << r;
    EXPECT_EQ(messages(), "information: Не пересчитаны и оставлены как были строки:\\n"
                          "2. Фланец круглый — Максимальный диаметр Фланца для этого материала 3000 мм.\\n"
                          "4. Фланец — пересчет этого изделия (код 19999) еще не предусмотрен");
}

// Many rows kept for one reason: the reason is told once, after the rows that have it, the rows of one
// name together; every row is named.
TEST_F(Recalculation, RowsKeptForOneReasonAreToldUnderItOnce)
{
    for (int i = 0; i < 18; ++i) {
        if (i % 2 == 0) price(flanges::sButton2, {{flanges::sEdit13, QByteArray::number(200 + i).constData()}});
        else price(flanges::sButton84, {{flanges::sEdit525, QByteArray::number(300 + i).constData()}});
        grid().setCell(col::ProductType, grid().rowCount() - 2, i == 1 ? QString() : u"19999"_s);
    }
    ASSERT_EQ(messages(), "");
    const QStringList before = estimateRows();
    recalculate();
    EXPECT_EQ(estimateRows(), before);
    EXPECT_EQ(messages(), "information: Не пересчитаны и оставлены как были строки:\\n"
                          "1, 3, 5, 7, 9, 11, 13, 15, 17. Фланец круглый; 4, 6, 8, 10, 12, 14, 16, 18. Фланец — пересчет "
                          "этого изделия (код 19999) еще не предусмотрен\\n"
                          "2. Фланец — нет кода изделия");
}

// On a screen of 1024 x 768 every kept row is named, a run of them written short; only the reasons the
// screen cannot hold are left out, and their rows counted.
TEST_F(Recalculation, EveryKeptRowIsNamedThatTheScreenHolds)
{
    for (int i = 0; i < 34; ++i) {
        price(flanges::sButton2, {{flanges::sEdit13, QByteArray::number(200 + i).constData()}});
        grid().setCell(col::ProductType, grid().rowCount() - 2, u"19999"_s);
    }
    ASSERT_EQ(messages(), "");
    recalculate();
    EXPECT_EQ(messages(), "information: Не пересчитаны и оставлены как были строки:\\n"
                          "1–34. Фланец круглый — пересчет этого изделия (код 19999) еще не предусмотрен");

    // Each row for a reason of its own, two lines of the box each: the screen holds 23 of the 34.
    for (int r = 1, n = 0; r <= lastRow(); ++r) {
        if (grid().rowHeight(r) > 1) grid().setCell(col::ProductType, r, QString::number(30000 + ++n));
    }
    ui.clearMessages();
    recalculate();
    std::string expected = "information: Не пересчитаны и оставлены как были строки:";
    for (int r = 1; r <= 23; ++r) {
        expected += "\\n" + std::to_string(r) + ". Фланец круглый — пересчет этого изделия (код " + std::to_string(30000 + r)
                    + ") еще не предусмотрен";
    }
    EXPECT_EQ(messages(), expected + "\\n… и еще 11 строк");
    EXPECT_TRUE(ui.fitsOnScreen({forms::MessageKind::Information, ui.shown().back().message.text, {}, forms::Ok}));
}

TEST_F(Recalculation, NewSettingsGiveTheRowsAsPricedDirectlyWithThem)
{
    const auto priceAll = [this] {
        price(flanges::sButton2, {{flanges::sEdit13, "200"}});
        price(flanges::sButton12, {{flanges::sEdit88, "300"}});
        price(inserts::Button42, {{inserts::ComboBox49, "#3"}});
    };
    priceAll();
    set({{set::sth42, "150"}, {set::hrab, "70"}});
    w().coefficients.VatPercent = 10;
    recalculate();
    const QStringList recalculated = estimateRows();
    emptyEstimate();
    priceAll();
    EXPECT_EQ(recalculated, estimateRows());
    EXPECT_EQ(messages(), "");
}

TEST_F(Recalculation, TheSettingsWatchOffersItAndOkRecalculates)
{
    util::writeTextLines(data(u"Off.inf"_s), {u"1"_s});
    price(flanges::sButton2, {{flanges::sEdit13, "200"}});
    const QString oldPrice = cell(col::UnitPrice, visibleRow(1));
    // Another workstation saved the price settings: the watch reloads the file's own prices.
    w().grid(u"TabIzm"_s).setCell(1, 1, u"changed"_s);
    ui.queue(u"ok"_s);
    app::FileOffTimer(w());
    EXPECT_EQ(messages(), "question: Внимание, обновились настройки влияющие на стоимость изделия.\\n"
                          "Рекомендуется пересчитать стоимость. -> ok");
    const QStringList recalculated = estimateRows();
    emptyEstimate();
    price(flanges::sButton2, {{flanges::sEdit13, "200"}});
    EXPECT_EQ(recalculated, estimateRows());
    EXPECT_NE(cell(col::UnitPrice, visibleRow(1)), oldPrice);
}

TEST_F(Recalculation, TheDiscountDialogGivesEveryRowTheClientsDiscount)
{
    const auto administration = admin::installAdministration(w());
    w().databases()->exec(db::Base::ViDuvo, u"INSERT INTO stClient (id, stName, SkidkaVozd, SkidkaFason) "
                                            u"VALUES (40, 'Климат', 10, -5)"_s);
    const auto priceAll = [this](const char* fittings, const char* ducts) {
        price(flanges::sButton2, {{flanges::sEdit13, "200"}, {flanges::sEdit17, fittings}});
        price(inserts::Button42, {{inserts::ComboBox49, "#3"}, {inserts::LabeledEdit212, ducts}});
        price(grilles::sButton14, {{grilles::sEdit92, "200"}, {grilles::sEdit94, fittings}});
    };
    priceAll("", "");
    auto& dialog = static_cast<admin::DiscountDialog&>(w().window(u"TAboutBox"_s));
    dialog.FormShow();
    dialog.button(u"sButton1"_s).click();
    EXPECT_EQ(dialog.button(u"sButton1"_s).tag(), 0);
    const QStringList discounted = estimateRows();
    emptyEstimate();
    priceAll("-5", "10");
    EXPECT_EQ(discounted, estimateRows());
    EXPECT_EQ(cell(col::Discount, visibleRow(1)), u"-5"_s);
    EXPECT_EQ(messages(), "");

    // Straight from the menu the rows keep their own discounts.
    recalculate();
    EXPECT_EQ(discounted, estimateRows());
}

TEST_F(Recalculation, AnOrderBeingSentPricesEachRowForTheQuantityOfColumnSix)
{
    price(flanges::sButton2, {{flanges::sEdit13, "200"}, {flanges::sEdit14, "1"}});
    price(inserts::Button43, {{inserts::ComboBox51, "#2"}});
    grid().setCell(col::Quantity, visibleRow(1), u"7"_s);
    grid().setCell(col::Quantity, visibleRow(2), u"4"_s);
    grid().setCell(65, visibleRow(2), QString());  // an older semi-rigid row: one piece, also for an order
    w().window(u"TSendToBaseForm"_s).label(u"sLabel9"_s).setTag(1);
    recalculate();
    w().window(u"TSendToBaseForm"_s).label(u"sLabel9"_s).setTag(0);
    const QStringList sent = estimateRows();
    emptyEstimate();
    price(flanges::sButton2, {{flanges::sEdit13, "200"}, {flanges::sEdit14, "7"}});
    price(inserts::Button43, {{inserts::ComboBox51, "#2"}, {inserts::sEdit358, "1"}});
    EXPECT_EQ(sent, estimateRows());
}

namespace {

int snapshotColumn(const calc::Calculators& calculators, calc::ButtonName button, const char16_t* control)
{
    for (const calc::SnapshotEntry& e : calculators.byButton(button.str()).snapshot->entries) {
        if (std::u16string_view(e.control) == control) return e.column;
    }
    return 0;
}

}  // namespace

// Bans and limits are off during the run, but no product has a size of zero or below: such a row is
// kept as it was and listed with the rows not rebuilt, whatever state the limits were in (the round
// flange, rebuilt with its own limits in force, too, once they have let the size through).
TEST_F(Recalculation, ASnapshotWithASizeOfZeroOrBelowIsKeptAndListed)
{
    const int flangeDiameter = snapshotColumn(*calculators, flanges::sButton2, flanges::sEdit13);
    const int flangeSideB = snapshotColumn(*calculators, flanges::sButton84, flanges::sEdit526);
    const int ductSideA = snapshotColumn(*calculators, ducts::Button1, ducts::LabeledEdit1);
    const int ductSideB = snapshotColumn(*calculators, ducts::Button1, ducts::LabeledEdit2);
    ASSERT_TRUE(flangeDiameter && flangeSideB && ductSideA && ductSideB);
    for (const bool limitsOff : {false, true}) {
        SCOPED_TRACE(limitsOff);
        emptyEstimate();
        menu(set::N12, false);
        ui.clearMessages();
        price(flanges::sButton2, {{flanges::sEdit13, "250"}});
        price(flanges::sButton84, {{flanges::sEdit525, "300"}, {flanges::sEdit526, "200"}});
        price(flanges::sButton2, {{flanges::sEdit13, "300"}});
        inputs({{ducts::LabeledEdit3, "2500"}, {ducts::LabeledEdit144, "2"}, {ducts::Edit3, "5"}, {ducts::sComboBox5, "#1"}, {ducts::sCheckBox12, "+"}});
        price(ducts::Button1, {{ducts::LabeledEdit1, "500"}, {ducts::LabeledEdit2, "300"}});
        price(ducts::Button1, {{ducts::LabeledEdit1, "400"}, {ducts::LabeledEdit2, "300"}});
        ASSERT_EQ(messages(), "");
        grid().setCell(flangeDiameter, visibleRow(1), u"-250"_s);
        grid().setCell(col::Name, visibleRow(1), u"Ф-250"_s);
        grid().setCell(flangeSideB, visibleRow(2), u"-200"_s);
        grid().setCell(ductSideA, visibleRow(4), u"-500"_s);
        grid().setCell(ductSideB, visibleRow(5), u"0"_s);
        const QString flange = cell(col::Name, visibleRow(2)), duct = cell(col::Name, visibleRow(4));
        menu(set::N12, limitsOff);
        ui.clearMessages();
        const QStringList before = estimateRows();
        recalculate();
        // The rows kept stand as they were, and the third is rebuilt as it was priced.
        EXPECT_EQ(estimateRows(), before);
        EXPECT_EQ(messages(), "information: Не пересчитаны и оставлены как были строки:\\n"
                              "1. Ф-250 — Размер в поле «Диаметр, мм» должен быть больше нуля, а записано «-250».\\n"
                              "2. " + flange.toStdString() + " — Размер в поле «В, мм» должен быть больше нуля, а записано «-200».\\n"
                              "4. " + duct.toStdString() + " — Размер в поле «Введите А, мм» должен быть больше нуля, а записано «-500».\\n"
                              "5. " + duct.toStdString() + " — Размер в поле «Введите В, мм» должен быть больше нуля, а записано «0».");
        EXPECT_EQ(set::N12.in(w()).checked(), limitsOff);
    }
}

// A user's own run with the limits off refuses such a size as well.
TEST_F(Recalculation, ASizeOfZeroOrBelowIsRefusedWithTheLimitsOff)
{
    menu(set::N12, true);
    for (const char* d : {"0", "-250", "-1,5"}) {
        SCOPED_TRACE(d);
        ui.clearMessages();
        price(flanges::sButton2, {{flanges::sEdit13, d}});
        EXPECT_EQ(grid().rowCount(), 2);
        EXPECT_EQ(messages(), "information: Размер в поле «Диаметр, мм» должен быть больше нуля, а записано «" + std::string(d) + "».");
    }
}
