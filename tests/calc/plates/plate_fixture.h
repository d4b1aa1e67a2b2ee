#pragma once

#include "calc/flanges/flange_fixture.h"

#include <QDir>
#include <vector>

// The plate and adapter tabs with their sketches in the program folder, and prices that make hand
// work easy: galvanised 0,5 mm at 100 a kg, every other purchase price 0; plasma cutting 50 a metre
// for the "0,5" class and 0 elsewhere; sheets of 0,5 mm 1250 mm long, every other length 0; waste of
// round fittings 1.2, of rectangular ones 1.5.
class PlateTest : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        copyPictures();
        for (const auto g : {set::TabMatOz, set::TabMatNer, set::TabMatSt}) column(g, 1, "0");
        for (const auto g : {set::PlazmaRez, set::RoboSvar}) {
            column(g, 1, "0");
            column(g, 2, "0");
        }
        for (const auto g : {set::LstOz, set::LstNerg, set::LstSt}) column(g, 1, "0");
        gridRow(set::TabMatOz, "0,5", {"", "100", "00002075"});
        gridRow(set::PlazmaRez, "0,5", {"", "50", "0"});
        gridRow(set::LstOz, "0,5", {"", "1250"});
        gridRow(set::TabMatNer, "1", {"", "0", "10000739"});
        gridRow(set::TabMatNer, "0,5", {"", "0", "05000739"});
        gridRow(set::TabMatSt, "6", {"", "0", "60013691"});
        gridRow(set::TabMatSt, "2,5", {"", "0", "5013691"});
        w().coefficients.WasteRoundFitting = 1.2;
        w().coefficients.WasteRectFitting = 1.5;
    }

    // The file an image shows, from the Data folder on ("pict/plastin/krkr90fl.gif").
    QString picture(calc::ImageName image) const
    {
        const QString file = w().image(nameOf(image)).pictureFile();
        return file.mid(file.indexOf(QStringLiteral("/Data/")) + 6);
    }

    // The sketches the refresh loads, with the fallbacks.
    void copyPictures() const
    {
        const QDir source(QStringLiteral(STAVLO_TEST_DATA "/pict"));
        QDir().mkpath(data(QStringLiteral("pict/plastin")));
        for (const QString& sub : {QString(), QStringLiteral("plastin/")}) {
            for (const QString& f : QDir(source.filePath(sub)).entryList({QStringLiteral("*.gif")}, QDir::Files)) {
                QFile::copy(source.filePath(sub + f), data(QStringLiteral("pict/") + sub + f));
            }
        }
    }

    // Every cell of a column of a settings grid below the titles.
    void column(calc::GridName name, int col, const char* text) const
    {
        auto& g = w().grid(nameOf(name));
        for (int r = 1; r < g.rowCount(); ++r) g.setCell(col, r, QString::fromUtf8(text));
    }
    // The row of a settings grid whose column 0 holds the key (added when there is none): the given
    // cells after column 0 (an empty text leaves a cell as it is).
    void gridRow(calc::GridName name, const char* key, std::vector<const char*> cells) const
    {
        auto& g = w().grid(nameOf(name));
        int row = -1;
        for (int r = 1; r < g.rowCount(); ++r) {
            if (g.cell(0, r) == nameOf(key)) row = r;
        }
        if (row < 0) {
            row = g.rowCount();
            g.setRowCount(row + 1);
            g.setCell(0, row, QString::fromUtf8(key));
        }
        for (std::size_t c = 1; c < cells.size(); ++c) {
            if (*cells[c]) g.setCell(static_cast<int>(c), row, QString::fromUtf8(cells[c]));
        }
    }
};
