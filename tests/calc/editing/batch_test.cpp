// A batch run prices on an estimate of its own: a form with the product tabs, a grid and switches of
// its own, with the program's settings, price book and coefficients. The user's tabs and estimate
// stay as they are, and the rows are those the user's press makes.
#include "calc/editing/editing_fixture.h"

#include "workbench/batch_estimate.h"

#include <variant>

using namespace Qt::StringLiterals;

namespace {

// Sets an input of the batch's tabs as a user would leave it (see EditingTest::input).
void batchInput(app::BatchEstimate& batch, const QString& name, const QString& value)
{
    forms::Control& c = batch.form().control(name);
    if (auto* e = dynamic_cast<forms::Edit*>(&c)) e->setText(value);
    if (auto* l = dynamic_cast<forms::ComboBox*>(&c)) l->userSelect(value.mid(1).toInt());
    if (auto* b = dynamic_cast<forms::CheckBox*>(&c)) b->setChecked(value == u"+"_s);
}

// What the user sees of the window: every edit's and list's text and every box's tick.
QStringList userInputs(const forms::Form& w)
{
    QStringList out;
    for (const auto& c : w.controls()) {
        if (auto* e = dynamic_cast<const forms::Edit*>(c.get())) out << c->name() + u'=' + e->text();
        if (auto* l = dynamic_cast<const forms::ComboBox*>(c.get())) out << c->name() + u'=' + l->text();
        if (auto* b = dynamic_cast<const forms::CheckBox*>(c.get())) out << c->name() + (b->checked() ? u"+"_s : u"-"_s);
    }
    return out;
}

}  // namespace

using BatchRun = EditingTest;

TEST_F(BatchRun, EveryCalculatorPricesIntoAnEstimateOfItsOwnAsTheUsersPressWould)
{
    inputs({{flanges::sEdit13, "250"}, {flanges::sEdit14, "3"}});
    press(flanges::sButton2);
    const QStringList userRows = estimateRows();
    const QStringList userTabs = userInputs(w());
    ASSERT_EQ(messages(), "");

    app::BatchEstimate batch(w());
    std::vector<QStringList> mainRows;
    for (const calc::CalculatorDecl* decl : batch.calculators().all()) {
        const QString button = QString::fromUtf16(decl->button);
        for (const auto& [name, value] : editing::productInputs().value(button)) batchInput(batch, name.str(), QString::fromUtf8(value));
        auto result = batch.press(button);
        ASSERT_TRUE(std::holds_alternative<QStringList>(result)) << button.toStdString() << ": "
                                                                 << std::get<calc::Refusal>(result).text.toStdString();
        mainRows.push_back(std::get<QStringList>(result));
        EXPECT_EQ(batch.grid().rowCount(), 2);  // the batch keeps no rows between presses
    }
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(estimateRows(), userRows);
    EXPECT_EQ(userInputs(w()), userTabs);

    // The same products pressed by the user give the same main rows.
    std::size_t i = 0;
    for (const calc::CalculatorDecl* decl : calculators->all()) {
        emptyEstimate();
        const QString button = QString::fromUtf16(decl->button);
        for (const auto& [name, value] : editing::productInputs().value(button)) input(name, QString::fromUtf8(value));
        w().button(button).click();
        QStringList userRow = grid().rowCells(lastRow());
        QStringList batchRow = mainRows.at(i++);
        userRow[0].clear();
        batchRow[0].clear();
        EXPECT_EQ(batchRow, userRow) << button.toStdString();
    }
    EXPECT_EQ(messages(), "");
}

TEST_F(BatchRun, ARefusalIsGivenBackAndLeavesBothEstimatesAsTheyWere)
{
    app::BatchEstimate batch(w());
    batchInput(batch, u"sEdit13"_s, QString());
    const QStringList userRows = estimateRows();
    auto result = batch.press(u"sButton2"_s);
    ASSERT_TRUE(std::holds_alternative<calc::Refusal>(result));
    EXPECT_EQ(std::get<calc::Refusal>(result).text, u"Не все данные."_s);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(batch.grid().rowCount(), 2);
    EXPECT_EQ(estimateRows(), userRows);
}
