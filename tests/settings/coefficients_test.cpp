/*
 * Checks how coefficients travel between the file setkof.inf, the window's edits and the
 * CoefficientVariables. Each test makes its own SettingsWindow, changes one side, then loads or
 * presses a save button and compares the other sides. Loading and saving are expected to be all or
 * nothing, so the two refusal tests put a bad value beside a good one and compare with a snapshot
 * taken beforehand.
 */
#include "settings_window.h"

#include "util/error.h"
#include "util/numbers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace settings;

TEST(Coefficients, LoadAndSaveSetTheVariables)
{
    SettingsWindow w;
    LoadCoefficientSettings(w.window, w.folder, w.variables);
    // The expected values come from the edits' own text, so the test does not depend on which
    // coefficients the file holds.
    EXPECT_DOUBLE_EQ(w.variables.VatPercent, util::toFloat(w.edit("sEdit506").text()));
    EXPECT_DOUBLE_EQ(w.variables.WasteRectFitting, util::toFloat(w.edit("LabeledEdit206").text()));
    EXPECT_DOUBLE_EQ(w.variables.WasteSemiRigidDuct, util::toFloat(w.edit("LabeledEdit216").text()));
    EXPECT_DOUBLE_EQ(w.variables.TaxPerM2, util::toFloat(w.edit("sEdit555").text()));

    w.edit("sEdit15").setText(u"1,35"_s);
    w.edit("sEdit555").setText(QString());
    w.click("sButton91");
    EXPECT_DOUBLE_EQ(w.variables.WasteRoundFlangeSmall, 1.35);
    EXPECT_EQ(w.edit("sEdit555").text(), u"0"_s);
    EXPECT_EQ(w.lines(u"setkof.inf"_s)[59], u"0"_s);
    EXPECT_DOUBLE_EQ(w.variables.TaxPerM2, 0);
    EXPECT_EQ(w.ui.messageTexts(), QStringList{u"Cохранено!!!"_s});
}

TEST(Coefficients, FileThatDoesNotConvertIsRefusedWhole)
{
    const struct {
        int line;
        const char* text;  // nullptr: the file ends before this line
    } cases[] = {
        {56, "да"},     // a check box
        {57, nullptr},  // too short for the second check box
        {60, ""},       // the tax of a variable
        {19, "20%"},    // the VAT of a variable
    };
    for (const auto& c : cases) {
        SettingsWindow w;
        w.loadAll();
        const CoefficientVariables before = w.variables;
        const QString retail = w.edit("sEdit123").text();
        QStringList lines = w.lines(u"setkof.inf"_s);
        // A valid change ahead of the bad line: a loader that filled the edits as it read would
        // already show 9,9 in LabeledEdit203 when it failed.
        lines[0] = u"9,9"_s;
        if (c.text) lines[c.line - 1] = QString::fromUtf8(c.text);
        else lines = lines.mid(0, c.line - 1);
        w.writeLines(u"setkof.inf"_s, lines);
        try {
            LoadCoefficientSettings(w.window, w.folder, w.variables);
            ADD_FAILURE() << "line " << c.line << " was accepted";
        } catch (const util::ConversionError& e) {
            EXPECT_TRUE(e.text().contains(u"setkof.inf"_s) && e.text().contains(QString::number(c.line)))
                << e.text().toStdString();
        }
        EXPECT_NE(w.edit("LabeledEdit203").text(), u"9,9"_s) << "line " << c.line;
        EXPECT_EQ(w.edit("sEdit123").text(), retail);
        EXPECT_DOUBLE_EQ(w.variables.WasteSpiralDuctSmall, before.WasteSpiralDuctSmall);
    }
}

TEST(Coefficients, SaveIsRefusedWhileACoefficientIsNoNumber)
{
    SettingsWindow w;
    w.loadAll();
    const QStringList before = w.lines(u"setkof.inf"_s);
    const double vat = w.variables.VatPercent;
    w.edit("LabeledEdit205").setText(u"1,,2"_s);  // the decimal-comma filter lets several commas through
    // This edit converts by itself, but must not reach VatPercent while another one is broken.
    w.edit("sEdit506").setText(u"18"_s);
    w.click("Button41");
    ASSERT_EQ(w.ui.shown().size(), 1u);
    EXPECT_EQ(w.ui.shown()[0].message.kind, forms::MessageKind::Error);
    EXPECT_TRUE(w.ui.messageTexts()[0].contains(u"1,,2"_s));
    EXPECT_EQ(w.lines(u"setkof.inf"_s), before);
    EXPECT_DOUBLE_EQ(w.variables.VatPercent, vat);
}
