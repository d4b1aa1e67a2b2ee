// The standard round branch-in into a round duct: the saddle, the patch and the one end.
#include "calc/branchins/branchin_fixture.h"
#include "calc/branchins/branchins.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

namespace {

class RoundIntoDuct : public BranchInTest {
public:
    // The diameters, material, end and patch are all set again on each call, so nothing chosen for
    // an earlier case carries over. The quantity is not touched.
    void price(const char* d, const char* duct, int material = 0, int end = 8, bool patch = false)
    {
        set({{branchins::LabeledEdit69, d}, {branchins::LabeledEdit70, duct}});
        choose(branchins::ComboBox26, material);
        choose(branchins::sComboBox114, end);
        tick(branchins::sCheckBox50, patch);
        press(branchins::Button20);
    }
};

TEST_F(RoundIntoDuct, SaddleAndPatch)
{
    // d 0,1 in D 0,2: saddle depth 0,1 - sqrt(0,0075) = 0,0133975; the patch chord 0,16 (the duct is
    // 60 mm wider or more), its angle 2 asin(0,8).
    const auto plain = calc::branchins::saddle(0.1, 0.2, 0.12, false);
    const auto patch = calc::branchins::saddle(0.1, 0.2, 0.12, true);
    // The first term is the saddle, 0,0021034, the second the wall of the pipe, 0,03768; their sum
    // 0,0397834 is the 0,040 of the first row. The depth is typed rounded, which alone shifts the
    // result by about 6e-9, hence the wider tolerance.
    EXPECT_NEAR(plain.area, 3.14 * 0.05 * 0.0133975 + 3.14 * 0.1 * 0.12, 1e-7);
    // Subtracting the plain area leaves the patch alone: duct radius x angle x 0,16 = 0,029673.
    // With the 0,0397834 above that makes 0,069457, the 0,069 of the second row.
    EXPECT_NEAR(patch.area - plain.area, 0.1 * 2 * std::asin(0.8) * 0.16, 1e-9);
    // 59 mm wider: the chord is d; equal diameters: half the duct's circumference.
    EXPECT_NEAR(calc::branchins::saddle(0.1, 0.159, 0.12, true).area - calc::branchins::saddle(0.1, 0.159, 0.12, false).area,
                0.0795 * 2 * std::asin(0.1 / 0.159) * 0.16, 1e-9);
    // Here asin(1) doubles to pi. The patch uses the full pi although the wall uses 3.14; 3.14
    // here would be off by about 1,3e-5, far beyond the tolerance.
    EXPECT_NEAR(calc::branchins::saddle(0.1, 0.1, 0.12, true).area - calc::branchins::saddle(0.1, 0.1, 0.12, false).area,
                0.05 * 3.14159265358979 * 0.16, 1e-9);

    price("100", "200");
    price("100", "200", 0, 0, true);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(cell(col::Name, 1), u"Врезка -/отб."_s);
    EXPECT_EQ(cell(col::AreaOne, 1), u"0,040"_s);
    EXPECT_EQ(cell(col::Size2, 1), u"Ф200"_s);
    EXPECT_EQ(cell(col::Picture, 1), u"vrvoz\\vrkrvozd.gif"_s);
    EXPECT_EQ(cell(col::Name, 2), u"Врезка накладка зв./нак."_s);
    EXPECT_EQ(cell(col::AreaOne, 2), u"0,069"_s);
    EXPECT_EQ(cell(col::Picture, 2), u"vrvoz\\vrkrvoznakl.gif"_s);
    EXPECT_EQ(filled(grid(), 2, 55, 83), "55=100 56=200 58=1 59=0 61=0 62=0 64=0 67=-1");
    // The patch box refreshes the sketch.
    EXPECT_TRUE(branchins::Image23.in(w()).pictureFile().endsWith(u"vrkrvoznakl.gif"_s));
}

TEST_F(RoundIntoDuct, EndsAndLimits)
{
    struct Case {
        const char* d;
        int material, end;
        const char* name;  // or the message
    };
    // The limits are tried from both sides: 201 exceeds the duct of 200 and 200 passes; 149 is
    // refused a seal and 150 takes one with material 3.
    const Case cases[] = {
        {"201", 0, 8, "Диаметр врезки не должен превышать диаметр воздуховода."},
        {"200", 0, 8, "Врезка -/отб."},
        {"99", 0, 4, "Минимальный диаметр Фланца из выбранного материала 100 мм.\\n1) Выберите Флан.(по умолчанию) "
                     "(Рекомендуется).\\n2) Выберите другой материал Фланца."},
        {"149", 0, 9, "Минимальный диаметр Резинового уплотнения 150 мм."},
        {"150", 9, 9, "Врезка /отб."},
        {"150", 3, 9, "Врезка упл./отб."},
        {"150", 16, 0, "Врезка /отб."},
        {"150", 0, 11, "Врезка ф(о1)/отб."},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        const int before = grid().rowCount();
        gridPrice(set::TabStStFas.in(w()), "2", 1, "500");
        price(c.d, "200", c.material, c.end);
        // The row count decides how name is read. A case wrongly refused or wrongly priced still
        // fails, as its text is then compared with the other kind of output.
        if (grid().rowCount() == before) {
            EXPECT_EQ(messages(), "information: " + std::string(c.name)) << c.d << " " << c.end;
        } else {
            EXPECT_EQ(cell(col::Name, lastRow()).toStdString(), c.name) << c.d << " " << c.end;
        }
    }
}

}  // namespace
