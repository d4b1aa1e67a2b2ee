// The sample estimate of the Data folder holds a row of each product whose page no node of the
// product tree opens: it is what the calculators write with the shipped settings, and each of its
// rows reopens in its page and prices again to the same row.
#include "app/table_file_commands.h"
#include "calc/editing/editing_fixture.h"
#include "tools/sample_estimate.h"
#include "util/textfile.h"


using namespace Qt::StringLiterals;

namespace {

class SampleEstimate : public EditingTest {
public:
    SampleEstimate() { withTestPrices = false; }
    static QString shipped() { return QStringLiteral(STAVLO_TEST_DATA) + u'/' + sample::kFileName; }
};

}  // namespace

TEST_F(SampleEstimate, IsWhatTheCalculatorsWriteWithTheShippedSettings)
{
    ASSERT_EQ(sample::priceSampleRows(w(), ui).toStdString(), "");
    const QString fresh = dir.path() + u"/fresh.inf"_s;
    ui.queue(fresh);
    app::N46Click(w());
    ASSERT_FALSE(util::readFileBytes(fresh).isEmpty()) << messages();
    EXPECT_TRUE(util::readFileBytes(fresh) == util::readFileBytes(shipped()))
        << "write it again: build-test/bin/stavlo-sample-estimate data data/" << sample::kFileName.toStdString();
}

TEST_F(SampleEstimate, EachRowReopensInItsPageAndPricesToTheSameRow)
{
    ui.queue(shipped());
    app::N18Click(w());
    ASSERT_EQ(messages(), "");
    const QStringList opened = estimateRows();
    const auto rows = sample::sampleRows();
    ASSERT_EQ(visibleRow(static_cast<int>(rows.size()) + 1), -1);
    editModeOn();
    for (size_t i = 0; i < rows.size(); ++i) {
        const sample::SampleRow& row = rows[i];
        SCOPED_TRACE(row.button.str().toStdString());
        select(visibleRow(static_cast<int>(i) + 1));
        EXPECT_EQ(w().pageControl(u"PageControl1"_s).activePage()->name(), QString::fromUtf16(row.page));
        EXPECT_TRUE(row.button.in(w()).visible());
        EXPECT_EQ(row.button.in(w()).caption(), u"Редактировать"_s);
        ui.clearMessages();
        press(row.button);
        EXPECT_EQ(messages(), "");
        EXPECT_EQ(estimateRows(), opened);
    }
}
