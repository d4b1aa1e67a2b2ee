/*
 * Feeds a flange calculator input it has to turn down and compares the whole grid before and
 * after. A valid product is priced first, so there is a real row that a faulty refusal could
 * damage. The last test starts a second window on a damaged settings file, because the fixture's
 * own window was set up with the intact one. There the refusal has to come from the missing
 * settings, not from the inputs.
 */
#include "calc/common/calculators.h"
#include "calc/flanges/flange_fixture.h"
#include "workbench/main_window_workbench.h"
#include "util/textfile.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

// Numbers no calculation can hold, quantities below 1 and discounts above 100 % are refused with a
// message, and the estimate stays exactly as it was.
class NumberLimits : public CalcTest {
public:
    // Messages are cleared after the inputs are set and just before the press, so what the test
    // reads afterwards belongs to this press alone.
    void price(const char* a, const char* quantity, const QString& discount)
    {
        set({{flanges::sEdit525, a}, {flanges::sEdit526, "400"}, {flanges::sEdit528, quantity}});
        set(flanges::sEdit529, discount);
        choose(flanges::sComboBox302, 1);
        ui.clearMessages();
        press(flanges::sButton84);
    }
    QStringList rows() const
    {
        QStringList all;
        // The row height is part of the text, since a refused run must not change the height of a
        // row either.
        for (int r = 0; r < grid().rowCount(); ++r) all << grid().rowCells(r).join(u'|') + u'#' + QString::number(grid().rowHeight(r));
        return all;
    }
};

TEST_F(NumberLimits, HugeInfiniteNegativeAndEmptyInputs)
{
    price("500", "1", QString());
    ASSERT_EQ(messages(), "");
    const QStringList before = rows();

    // 1 followed by 308 zeros still fits in a double, so as a discount it is read as a number and
    // stopped by the 100 % rule. Its negative form, cut to 1 followed by 29 zeros, passes that
    // rule and is refused for its size.
    const QString huge = QStringLiteral("1") + QString(308, u'0');
    const struct {
        const char* a;
        const char* quantity;
        QString discount;
        const char* message;
    } cases[] = {
        {"999999999999999999999", "1", {}, "Число в поле «А, мм» слишком велико для расчета: «999999999999999999999»."},
        {"500", "1", huge, "Скидка не может быть больше 100 %: цена стала бы отрицательной."},
        {"500", "1", QStringLiteral("101"), "Скидка не может быть больше 100 %: цена стала бы отрицательной."},
        {"500", "1", QStringLiteral("-") + huge.left(30), "Число в поле «Скидка, %» слишком велико для расчета: «-"},
        {"500", "0", {}, "Количество должно быть не меньше 1."},
        {"500", "-3", {}, "Количество должно быть не меньше 1."},
        {"500", "", {}, "Не все данные"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.quantity + " / " + c.discount.left(12).toStdString());
        price(c.a, c.quantity, c.discount);
        EXPECT_THAT(messages(), ::testing::HasSubstr(c.message));
        EXPECT_EQ(ui.messageLines().size(), 1);
        EXPECT_EQ(rows(), before);
    }
    // A discount of exactly 100 % and a markup still price.
    price("500", "1", QStringLiteral("100"));
    // The refused cases added nothing, so this product lands in row 2, right after the first one,
    // and the next in row 3.
    EXPECT_EQ(cell(19, 2), QStringLiteral("0,00"));
    price("500", "1", QStringLiteral("-10"));
    // A negative discount raises the price: 313,50 is 285 plus 10 %.
    EXPECT_EQ(cell(18, 3), QStringLiteral("313,50"));
}

// A page of digits pasted into a size: the message names the field and quotes the text cut short.
TEST_F(NumberLimits, AHugePasteIsQuotedShortAndNamesTheField)
{
    price("500", "1", QString());
    const QStringList before = rows();
    const QString pasted(10000, u'7');
    // The quotation stops after 40 characters: 40 sevens in the first case, and the 5 characters
    // of "12,5," plus 35 sevens in the second. A number that is too large gives a warning,
    // malformed text an information message.
    const struct {
        QString text, message;
    } cases[] = {
        {pasted, u"warning: Число в поле «А, мм» слишком велико для расчета: «"_s + pasted.left(40) + u"...»."_s},
        {u"12,5,"_s + pasted, u"information: В поле «А, мм» должно быть число из цифр с одной десятичной запятой, а записано «12,5,"_s
                                  + pasted.left(35) + u"...»."_s},
    };
    for (const auto& c : cases) {
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // valid for the whole call.
        price(c.text.toUtf8().constData(), "1", QString());
        EXPECT_EQ(ui.messageLines(), QStringList{c.message});
        EXPECT_EQ(rows(), before);
    }
}

// A settings file cut short at start-up is reported by file and line, and no calculator prices
// with the settings it did not load.
TEST_F(NumberLimits, NoPricingWithSettingsThatDidNotLoad)
{
    QStringList lines = util::readTextLines(data(QStringLiteral("setkos.inf")));
    // Keeps the first half of the lines. The load then fails at the first line that is gone, which
    // is why the expected message names the new line count plus 1.
    lines.resize(lines.size() / 2);
    util::writeTextLines(data(QStringLiteral("setkos.inf")), lines);

    app::Session s;
    s.programFolder = dir.path() + QLatin1Char('/');
    s.accessMode = app::kFullMode;
    s.rightsLevel = true;
    ui.clearMessages();
    app::MainWindow again(ui, s);
    again.programFilesDir = dir.path() + QStringLiteral("/pf");
    // The result is held in a local so that the calculators are still there when the button is
    // clicked below.
    auto calculators = app::installCalculators(again);
    again.firstShow();
    EXPECT_THAT(messages(), ::testing::HasSubstr(QStringLiteral("setkos.inf\" не загружен: файл обрывается, строки %1 нет")
                                                     .arg(lines.size() + 1)
                                                     .toStdString()));
    ui.clearMessages();
    again.runCommand([&] { flanges::sButton84.in(again).click(); });
    EXPECT_THAT(messages(), ::testing::HasSubstr("Расчет невозможен: не загружены файлы настроек Data\\setkos.inf"));
    // Two rows are what an empty estimate has, so nothing was priced.
    EXPECT_EQ(again.glavtab().rowCount(), 2);
}
