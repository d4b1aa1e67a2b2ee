/*
 * Calls the connection checks directly and compares the text of the refusal they throw. A
 * calculation built over an empty group gives them access to the settings; no product is priced
 * and no row is written. Sizes are taken right at the edges of the ranges, so a limit that moved
 * by 1 mm would show.
 */
#include "calc/common/limits.h"
#include "calc/common/settings_controls.h"
#include "test_products.h"

namespace {

// Turns a check into a comparable string: the refusal's text, or an empty string if the check
// passes. Other exceptions are not caught and fail the test.
std::string refusal(const std::function<void()>& check)
{
    try {
        check();
    } catch (const calc::Refusal& r) {
        return r.text.toStdString();
    }
    return {};
}

}  // namespace

// The connection limits of round products: refusals with their messages, none while N12 is checked.
TEST_F(SkeletonTest, ConnectionLimits)
{
    calc::RowGroup group;
    const calc::Calculation run(*calculators, test_products::kPlain, group, {}, nullptr);
    // This advice follows the sheet flange messages; those for angle flanges and rubber seals end
    // after the size.
    const std::string advice = "\r\n1) Выберите Флан.(по умолчанию) (Рекомендуется).\r\n2) Выберите другой материал Фланца.";
    // The limits themselves are allowed: 100 passes and 99 does not, just as 3000 passes for an
    // angle flange and 3001 does not.
    EXPECT_EQ(refusal([&] { calc::checkSheetFlangeConnection(run, 1, 100, calc::set::st2f); }), "");
    EXPECT_EQ(refusal([&] { calc::checkSheetFlangeConnection(run, 1, 99, calc::set::st2f); }),
              "Минимальный диаметр Фланца 1 из выбранного материала 100 мм." + advice);
    EXPECT_EQ(refusal([&] { calc::checkSheetFlangeConnection(run, 2, 1001, calc::set::st2f); }),
              "Максимальный диаметр Фланца 2 из выбранного материала 1000 мм." + advice);
    EXPECT_EQ(refusal([&] { calc::checkAngleFlangeConnection(run, 2, 99); }),
              "Минимальный диаметр Фланца 2 для этого материала 100 мм.");
    EXPECT_EQ(refusal([&] { calc::checkAngleFlangeConnection(run, 1, 3000); }), "");
    EXPECT_EQ(refusal([&] { calc::checkAngleFlangeConnection(run, 1, 3001); }),
              "Максимальный диаметр Фланца 1 для этого материала 3000 мм.");
    EXPECT_EQ(refusal([&] { calc::checkRubberSealConnection(run, 2, 149); }),
              "Минимальный диаметр Резинового уплотнения 2, 150 мм.");
    EXPECT_EQ(refusal([&] { calc::checkRubberSealConnection(run, 2, 150); }), "");
    // The calculation already exists when the box is checked, so the checks look at its current
    // state on each call.
    menu(set::N12, true);
    EXPECT_EQ(refusal([&] { calc::checkSheetFlangeConnection(run, 1, 5, calc::set::st2f); }), "");
    EXPECT_EQ(refusal([&] { calc::checkRubberSealConnection(run, 1, 5); }), "");
}

// A product with one end (a cap) names its flange and seal without a number.
TEST_F(SkeletonTest, ConnectionLimitsOfOneEnd)
{
    calc::RowGroup group;
    const calc::Calculation run(*calculators, test_products::kPlain, group, {}, nullptr);
    // End number 0 stands for a product with a single end. The number is left out of the text, and
    // in the seal's message the comma after it goes too.
    EXPECT_EQ(refusal([&] { calc::checkSheetFlangeConnection(run, 0, 1001, calc::set::st2f); }),
              "Максимальный диаметр Фланца из выбранного материала 1000 мм.\r\n1) Выберите Флан.(по умолчанию) "
              "(Рекомендуется).\r\n2) Выберите другой материал Фланца.");
    EXPECT_EQ(refusal([&] { calc::checkAngleFlangeConnection(run, 0, 99); }),
              "Минимальный диаметр Фланца для этого материала 100 мм.");
    EXPECT_EQ(refusal([&] { calc::checkRubberSealConnection(run, 0, 149); }),
              "Минимальный диаметр Резинового уплотнения 150 мм.");
}
