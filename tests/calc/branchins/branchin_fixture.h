#pragma once

#include "calc/grilles/grille_fixture.h"

#include <QFileInfo>

// Prices of the branch-in tests. Galvanised 0,5 mm round fittings at 300 a m2 (purchase 100 a kg),
// 0,9 mm at 400 (purchase 150 a kg); the branch-in work 10 / 12 / 15 by thickness; small-diameter
// work factor 2; seal 100 a metre (cost 40), flanged edge 50 a metre; waste 1.
class BranchInTest : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::LabeledEdit118, "300"}, {set::LabeledEdit193, "10"}, {set::LabeledEdit194, "12"}, {set::LabeledEdit195, "15"},
             {set::l055, "100"},           {set::sEdit557, "400"},      {set::sEdit98, "2"},         {set::sEdit68, "100"},
             {set::sEdit69, "40"},         {set::sEdit188, "50"}});
        purchaseRows(set::TabMatOz.in(w()), {{"0,9", "150", "00009009"}});
        w().coefficients.WasteRoundFitting = 1;
        // The sketches of the tabs and their fallbacks.
        const QDir source(QStringLiteral(STAVLO_TEST_DATA "/pict"));
        for (const char* f : {"vrkrzvfl.gif", "vrkrflfl.gif", "vrkrnofl.gif", "vrkruplfl.gif", "nopic.gif", "nopic2.gif",
                              "vrezprampl/shinotb.gif", "vrezprampl/notsoedotb.gif", "vrezprampl/otbotb.gif",
                              "vrvoz/vrkrvozd.gif", "vrvoz/vrkrvoznakl.gif"}) {
            const QString target = data(QStringLiteral("pict/") + nameOf(f));
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(source.filePath(nameOf(f)), target);
        }
    }
    // Column 1 and the height of every estimate row.
    std::string rows() const
    {
        QStringList out;
        for (int r = 1; r < grid().rowCount() - 1; ++r) out << cell(1, r) + u':' + QString::number(grid().rowHeight(r));
        return out.join(u' ').toStdString();
    }
};
