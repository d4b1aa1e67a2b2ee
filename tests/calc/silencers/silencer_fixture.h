#pragma once

#include "calc/flanges/flange_fixture.h"
#include "calc/silencers/silencers.h"
#include "util/numbers.h"

// Silencers priced from round figures: mesh 100 a m2 (0,8 mm wire; cost 50) and 150 (1,2 mm; cost
// 80), glass fabric 40 (cost 20), insulation 60 (cost 30); rectangular sheet 1000, 1200 and 1500 a
// m2 for 0,5, 0,7 and 1 mm with work 50, 70 and 90, bought at 100, 110 and 120 a kg; rail 20 at 100
// a metre with corners 10 and 12, rail 30 at 120 with corners 15, stainless rail 200 with corners 20;
// flanged edge 40 a side; round work 50, 60 and 70; waste 1. Labour (the default data): the round
// silencer 300 a m2, the plate silencers 350 a m2 and 30 a metre of rail; labour enters no price.
class SilencerTest : public CalcTest {
public:
    void SetUp() override
    {
        CalcTest::SetUp();
        set({{set::sEdit227, "100"},      {set::sEdit230, "50"},       {set::sEdit226, "150"},      {set::sEdit229, "80"},
             {set::sEdit228, "40"},       {set::sEdit231, "20"},       {set::sEdit70, "60"},        {set::sEdit71, "30"},
             {set::LabeledEdit112, "1000"}, {set::LabeledEdit114, "1200"}, {set::LabeledEdit116, "1500"},
             {set::LabeledEdit156, "50"}, {set::LabeledEdit157, "70"}, {set::LabeledEdit158, "90"},
             {set::LabeledEdit124, "100"}, {set::LabeledEdit125, "10"}, {set::LabeledEdit171, "12"},
             {set::LabeledEdit154, "120"}, {set::LabeledEdit155, "15"}, {set::sEdit5, "200"},     {set::sEdit7, "20"},
             {set::sEdit122, "40"},       {set::LabeledEdit159, "50"}, {set::LabeledEdit160, "60"}, {set::LabeledEdit161, "70"}});
        purchaseRows(set::TabMatOz.in(w()), {{"0,5", "100", "00002075"}, {"0,7", "110", "00002076"}, {"1", "120", "00002077"}});
        // Stainless: 0,8 mm at every size, 2000 a m2 with work 100, bought at 300 a kg.
        purchaseRows(set::SetNergPram.in(w()), {{"1", "9000", "0,8"}});
        purchaseRows(set::TabStNerFas.in(w()), {{"0,8", "2000", "100"}});
        purchaseRows(set::TabMatNer.in(w()), {{"0,8", "300", "20000800"}});
        w().coefficients.WasteRectFitting = 1;
        w().coefficients.WasteRoundFitting = 1;
    }
    // A refusal as the scripted window records it; nothing for no message.
    static std::string info(const char* message)
    {
        return *message ? "information: " + std::string(message) : std::string();
    }
    // The hidden rows of the last row group, top to bottom.
    std::vector<int> hiddenRows() const
    {
        std::vector<int> rows;
        for (int r = lastRow() - 1; r >= 1 && grid().rowHeight(r) == 0; --r) rows.insert(rows.begin(), r);
        return rows;
    }
    std::string names(const std::vector<int>& rows) const
    {
        QStringList out;
        for (int r : rows) out << cell(1, r);
        return out.join(QStringLiteral("; ")).toStdString();
    }
    std::string cells(int row, std::initializer_list<int> columns) const
    {
        QStringList out;
        for (int c : columns) out << QString::number(c) + u'=' + cell(c, row);
        return out.join(u' ').toStdString();
    }
};
