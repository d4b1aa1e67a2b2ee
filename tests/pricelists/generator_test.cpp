// The price-list window's run: the save dialog and the file name, the coefficient file, the template,
// the failures and what comes back after them, the saved workbook and the one message of refused sizes.
#include "calc/calc_fixture.h"

#include "forms/status_bar.h"
#include "office/workbook.h"
#include "pricelists/generator.h"
#include "pricelists/price_list_run.h"
#include "util/numbers.h"
#include "util/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;
using pricelists::Value;

// The extension is added whenever the name does not end in exactly .xlsx, and an existing one is
// kept rather than replaced, so .xls becomes .xls.xlsx.
TEST(PriceListNames, OutputNameAndDate)
{
    const std::pair<const char*, const char*> names[] = {
        {"/tmp/прайс.xlsx", "/tmp/прайс.xlsx"},
        {"/tmp/прайс.XLSX", "/tmp/прайс.XLSX.xlsx"},  // the letter case counts
        {"/tmp/прайс.xls", "/tmp/прайс.xls.xlsx"},
        {"/tmp/прайс", "/tmp/прайс.xlsx"},
    };
    for (const auto& [chosen, output] : names) {
        EXPECT_EQ(pricelists::outputFileName(QString::fromUtf8(chosen)), QString::fromUtf8(output)) << chosen;
    }
    EXPECT_EQ(pricelists::priceListDate(QDate(2026, 12, 15)), u"15 декабря 2026"_s);
    // The day has two digits, so the first of March is written with a leading zero.
    EXPECT_EQ(pricelists::priceListDate(QDate(2027, 3, 1)), u"01 марта 2027"_s);
}

namespace {

// A small family: rectangular ducts 500 x 300, an empty size, 400 x 200 on rows 5 to 7.
void smallFamily(pricelists::PriceListRun& run)
{
    // The page gauge's maximum of 4 matches the steps made below: three rows of the pass and one
    // more.
    run.beginPage(u"Воздуховод прямоугольный"_s, 4);
    run.setBasics(u"LabeledEdit144"_s, u"Edit3"_s, u"ComboBox3"_s, 0);
    // Both row bounds are included, so the calculator is pressed for 5, 6 and 7. Columns B and C
    // are typed into the named edits, then result cells 12 and 15 go to D and E in the given
    // forms.
    run.pass(u"Button1"_s, 5, 7, {{u"B"_s, {u"LabeledEdit1"_s}}, {u"C"_s, {u"LabeledEdit2"_s}}},
             {{12, Value::Area, u"D"_s}, {15, Value::Price, u"E"_s}});
    run.date(4, u"F"_s);
}

// Fails on purpose after one step and before any press, so a test can see both the DataError and
// how far the gauges had come.
void failingFamily(pricelists::PriceListRun& run)
{
    run.beginPage(u"Переход квадрат-круг"_s, 4);
    run.step();
    // The result is dropped because the call is here for its exception: this text is not a plain
    // number, which the Length form demands.
    pricelists::valueText(u"L=250 F=100"_s, Value::Length);
}

// A price kind is given such an array together with its count, 1 here; the two must agree when a
// family is added.
constexpr void (*kSmall[])(pricelists::PriceListRun&) = {smallFamily};
constexpr void (*kFailing[])(pricelists::PriceListRun&) = {failingFamily};

}  // namespace

// Puts the price-list generator on the test window together with a template small enough to check
// cell by cell. Some tests go through Button46 and its dialogs, others call makePriceList directly
// with a kind of their own.
class PriceListGenerator : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        if (HasFatalFailure()) return;
        generator = pricelists::installPriceLists(w());
        // The small template: sizes in B and C.
        auto sheet = office::Workbook::open(QStringLiteral(STAVLO_TEST_DATA "/Uchet.xlsx"));
        // Row 6 gets no size, which makes it the refused one between two good rows.
        for (const auto& [row, a, b] : {std::tuple{5, "500", "300"}, std::tuple{7, "400", "200"}}) {
            sheet.setText(row, u"B"_s, QString::fromUtf8(a));
            sheet.setText(row, u"C"_s, QString::fromUtf8(b));
        }
        // The copy goes into the Data folder because the kinds below name their template as
        // Data\Small.xlsx.
        sheet.saveAs(data(u"Small.xlsx"_s));
        // Finished lists are only noted here instead of being opened, so a test can tell which
        // files were handed over and in what order.
        w().openDocument = [this](const QString& path, std::function<void()>) { opened << path; };
        // The window starts visible so that the two endings can be told apart: a normal run hides
        // it, a data error leaves it showing.
        form7().setVisible(true);
    }
    forms::Form& form7() const { return w().window(u"TForm7"_s); }
    QString statusText() const { return w().get<forms::StatusBar>(u"StatusBar1"_s).panelText(3); }
    void expectButtonsBack() const
    {
        for (const QString& b : {u"Button1"_s, u"Button46"_s}) EXPECT_TRUE(form7().button(b).enabled()) << b.toStdString();
    }
    QString output() const { return dir.path() + u"/прайс.xlsx"_s; }

    std::unique_ptr<pricelists::Generator> generator;
    QStringList opened;
};

TEST_F(PriceListGenerator, CancelChangesNothing)
{
    auto& coefficients = form7().grid(u"StringGrid1"_s);
    // The point matters: a run that goes ahead rewrites it as a comma in the grid and the file, so
    // 1.5 still standing proves the cancel came before that.
    coefficients.setCell(1, 1, u"1.5"_s);
    const QByteArray file = util::readFileBytes(data(u"SetPrays.inf"_s));
    const QString status = statusText();
    // Answers are queued before the click, because the dialog is asked and answered while click()
    // is running.
    ui.queue(u"cancel"_s);
    form7().button(u"Button46"_s).click();
    EXPECT_EQ(coefficients.cell(1, 1), u"1.5"_s);
    EXPECT_EQ(util::readFileBytes(data(u"SetPrays.inf"_s)), file);
    EXPECT_EQ(statusText(), status);
    EXPECT_EQ(messages(), "");
    EXPECT_TRUE(opened.isEmpty());
}

// The save dialog starts on the desktop, then in the folder of the list saved before; a cancelled
// dialog changes neither.
TEST_F(PriceListGenerator, TheSaveDialogStartsOnTheDesktopThenWhereTheLastListWent)
{
    form7().radio(u"RadioButton4"_s).setChecked(true);  // its template is missing: the run ends at once
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString lists = dir.filePath(u"прайсы"_s);
    // Each answer shows its effect in the next dialog: the first cancel leaves the desktop, the
    // path chosen second moves the third dialog to its folder, and the third cancel leaves that
    // folder for the fourth. The choice is remembered although the run ends without a list.
    for (const QString& answer : {u"cancel"_s, lists + u"/прайс.xlsx"_s, u"cancel"_s, u"cancel"_s}) {
        ui.queue(answer);
        form7().button(u"Button46"_s).click();
    }
    EXPECT_EQ(ui.dialogFolders(), (QStringList{desktop, desktop, lists, lists}));
    // Guards the test's own setup: the desktop must lie inside the temporary folder, not be that
    // of the person running the tests.
    EXPECT_TRUE(desktop.startsWith(dir.path())) << desktop.toStdString();
}

// The list typed as "Прайс" is saved as "Прайс.xlsx": the question before a list is replaced names that
// file; "Нет" keeps it and makes nothing, "Да" goes on with the run.
TEST_F(PriceListGenerator, ASaveOverAListThatExistsAsksAboutTheFileItWrites)
{
    form7().radio(u"RadioButton4"_s).setChecked(true);  // its template is missing: the run ends at once
    const QString file = dir.filePath(u"Прайс.xlsx"_s);
    {
        // The inner block closes the file, so its content is on disk before the run looks for it.
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // Kept to show that after a "no" the window does not begin a page, which would change this
    // caption.
    const QString caption = form7().label(u"Label1"_s).caption();
    const QString asked = u"question: Файл «Прайс.xlsx» уже существует. Заменить его? -> "_s;

    // The order of the answers counts: the first goes to the save dialog, the second to the
    // question about replacing the file.
    ui.queue(dir.filePath(u"Прайс"_s));
    ui.queue(u"no"_s);
    form7().button(u"Button46"_s).click();
    EXPECT_EQ(ui.messageLines(), QStringList{asked + u"no"_s});
    EXPECT_EQ(util::readFileBytes(file), QByteArray("old"));
    EXPECT_EQ(form7().label(u"Label1"_s).caption(), caption);

    ui.clearMessages();
    ui.queue(dir.filePath(u"Прайс"_s));
    ui.queue(u"yes"_s);
    form7().button(u"Button46"_s).click();
    // Stops here if a message is missing, since both are read by index below: first the question,
    // then the report of the missing template.
    ASSERT_EQ(ui.messageLines().size(), 2) << messages();
    EXPECT_EQ(ui.messageLines()[0], asked + u"yes"_s);
    EXPECT_TRUE(ui.messageTexts()[1].startsWith(u"Не найден файл.  "_s)) << messages();
    EXPECT_FALSE(ui.answersLeft());
}

// The coefficients are saved before the template is looked for, so the file is written even though
// this run ends without a list.
TEST_F(PriceListGenerator, CoefficientsWrittenWithCommasThenAMissingTemplateIsNamed)
{
    // Stainless retail; its template is not in this Data folder.
    form7().radio(u"RadioButton4"_s).setChecked(true);
    auto& coefficients = form7().grid(u"StringGrid1"_s);
    coefficients.setCell(1, 1, u"1.25"_s);
    // Not a number on purpose: every point is turned into a comma and the text is otherwise kept
    // as typed.
    coefficients.setCell(1, 2, u"1.2.3"_s);
    // The last coefficient: grid row 17 becomes the seventeenth line, index 16, as grid row 1
    // becomes index 0.
    coefficients.setCell(1, 17, u"0,9"_s);
    // Emptied so that a filled cell after the run can only come from the run itself.
    w().grid(u"TabIzm"_s).setCell(1, 5, QString());
    ui.queue(output());
    form7().button(u"Button46"_s).click();

    const QStringList lines = util::readTextLines(data(u"SetPrays.inf"_s));
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], u"1,25"_s);
    EXPECT_EQ(lines[1], u"1,2,3"_s);
    EXPECT_EQ(lines[16], u"0,9"_s);
    EXPECT_EQ(coefficients.cell(1, 2), u"1,2,3"_s);
    // The lines read above come without their endings, so the raw bytes are needed to check that
    // each ends in CR LF.
    const QByteArray bytes = util::readFileBytes(data(u"SetPrays.inf"_s));
    EXPECT_TRUE(bytes.startsWith("1,25\r\n1,2,3\r\n")) << bytes.left(20).toStdString();
    EXPECT_FALSE(w().grid(u"TabIzm"_s).cell(1, 5).isEmpty());
    EXPECT_TRUE(w().grid(u"TabIzm"_s).cell(2, 5).endsWith(u"etprays.inf"_s, Qt::CaseInsensitive));

    ASSERT_EQ(ui.messageTexts().size(), 1);
    EXPECT_TRUE(ui.messageTexts()[0].startsWith(u"Не найден файл.  "_s));
    EXPECT_TRUE(ui.messageTexts()[0].endsWith(u"PrNergMagaz.xlsx"_s)) << messages();
    EXPECT_EQ(statusText(), u"Расчет: \"Опт\""_s);
    expectButtonsBack();
    EXPECT_FALSE(QFileInfo::exists(output()));
}

// The same small family is made twice, wholesale and then retail, so the retail prices can be held
// against wholesale ones from the same sizes. The areas must not differ.
TEST_F(PriceListGenerator, ARetailListIsSavedOpenedAndItsRefusedSizeListedOnce)
{
    const QStringList userRow = grid().rowCells(1);
    w().tableFileName = u"смета.inf"_s;
    const pricelists::PriceKind wholesale{u"RadioButton1", u"Data\\Small.xlsx", false, 10, false, kSmall, 1};
    const pricelists::PriceKind retail{u"RadioButton2", u"Data\\Small.xlsx", true, 10, false, kSmall, 1};
    generator->makePriceList(wholesale, dir.path() + u"/опт.xlsx"_s);
    // The wholesale run meets the empty size too; its message is dropped here so that the count
    // below covers the retail run alone.
    ui.clearMessages();
    generator->makePriceList(retail, output());

    ASSERT_EQ(opened, (QStringList{dir.path() + u"/опт.xlsx"_s, output()}));
    const auto opt = office::Workbook::open(opened[0]);
    const auto book = office::Workbook::open(output());
    EXPECT_FALSE(book.text(5, u"E"_s).isEmpty());
    EXPECT_TRUE(book.text(6, u"D"_s).isEmpty());  // the refused size stays empty
    EXPECT_TRUE(book.text(6, u"E"_s).isEmpty());
    EXPECT_EQ(book.text(5, u"D"_s), opt.text(5, u"D"_s));
    // Retail prices: the coefficient 1,5 of the fixture.
    EXPECT_NEAR(util::toFloat(book.text(7, u"E"_s)), 1.5 * util::toFloat(opt.text(7, u"E"_s)), 1.0);
    EXPECT_EQ(book.text(4, u"F"_s), u"15 января 2026"_s);
    ASSERT_EQ(ui.messageTexts().size(), 1);
    EXPECT_EQ(ui.messageTexts()[0].count(u"Воздуховод прямоугольный"_s), 1) << messages();

    // Nothing of the user's changed; the window is hidden after a normal run.
    EXPECT_FALSE(form7().visible());
    // The list was retail, yet the user's retail item stays off and the status bar still says
    // wholesale.
    EXPECT_FALSE(w().menuItem(u"N15"_s).checked());
    EXPECT_FALSE(w().menuItem(u"N12"_s).checked());
    EXPECT_EQ(statusText(), u"Расчет: \"Опт\""_s);
    EXPECT_EQ(grid().rowCells(1), userRow);
    EXPECT_EQ(w().tableFileName, u"смета.inf"_s);
    expectButtonsBack();
}

// The user's side is set to retail while the kind is wholesale, so a run that left its own mode
// behind, or fell back to the default, would show in the checks.
TEST_F(PriceListGenerator, ADataErrorEndsTheRunAndPutsEverythingBack)
{
    w().menuItem(u"N15"_s).setChecked(true);
    w().get<forms::StatusBar>(u"StatusBar1"_s).setPanelText(3, u"Расчет: \"Розница\""_s);
    const pricelists::PriceKind kind{u"RadioButton1", u"Data\\Small.xlsx", false, 10, false, kFailing, 1};
    generator->makePriceList(kind, output());
    // The DataError thrown by the family does not leave makePriceList; it becomes this single
    // message.
    EXPECT_EQ(messages(), "error: Ошибка данных");
    EXPECT_TRUE(form7().visible());
    // The caption and gauge are not reset, so the window still shows the page and the one step at
    // which the run stopped.
    EXPECT_EQ(form7().label(u"Label1"_s).caption(), u"Переход квадрат-круг"_s);
    EXPECT_EQ(form7().get<forms::Gauge>(u"Gauge2"_s).progress(), 1);
    EXPECT_EQ(statusText(), u"Расчет: \"Розница\""_s);
    EXPECT_TRUE(w().menuItem(u"N15"_s).checked());
    expectButtonsBack();
    EXPECT_FALSE(QFileInfo::exists(output()));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(PriceListGenerator, AFailedSaveIsReportedWithTheFileName)
{
    const pricelists::PriceKind kind{u"RadioButton1", u"Data\\Small.xlsx", false, 10, false, kSmall, 1};
    // The folder was never made, so all rows are priced and only the save at the end fails.
    const QString nowhere = dir.path() + u"/нет/прайс.xlsx"_s;
    generator->makePriceList(kind, nowhere);
    // At least one and not exactly one, because the empty size of the template may be reported as
    // well; the save error has to come first.
    ASSERT_GE(ui.messageTexts().size(), 1);
    EXPECT_TRUE(ui.messageTexts()[0].contains(u"прайс.xlsx"_s)) << messages();
    EXPECT_EQ(ui.shown()[0].message.kind, forms::MessageKind::Error);
    EXPECT_TRUE(opened.isEmpty());
    expectButtonsBack();
}
