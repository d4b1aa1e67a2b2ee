// With the limits off ("Отключить ограничения") a calculator prices sizes its limits would refuse,
// but never a shape its formulas cannot measure.
#include "calc/editing/editing_fixture.h"

using namespace Qt::StringLiterals;

using LimitsOff = EditingTest;

// A branch or spigot let in at more than 90 degrees would lean back, and its sheet, measured by the
// slant, would shrink below nothing; so would the body of a tee whose branch is wider, and the plate
// of a pass-through round a wider sleeve. Typed or put back from a row, such a size is refused with
// the calculator's own message, and nothing is written.
TEST_F(LimitsOff, APartThatLeansBackOrOutgrowsWhatHoldsItIsRefused)
{
    const struct {
        calc::ButtonName button;
        calc::EditName input;
        const char* value;
        const char* message;
    } cases[] = {
        {plates::sButton74, plates::sEdit453, "179", "Угол врезки должен быть в пределах 45-90 градусов."},
        {plates::sButton75, plates::sEdit461, "9007199254740992", "Угол врезки должен быть в пределах 45-90 градусов."},
        {adapters::sButton37, adapters::sEdit248, "180", "Угол должен быть в пределах 45-90 градусов."},
        {adapters::sButton41, adapters::sEdit276, "359", "Угол должен быть в пределах 45-90 градусов."},
        {adapters::sButton55, adapters::sEdit354, "179", "Угол должен быть в пределах 45-90 градусов."},
        {adapters::sButton78, adapters::sEdit481, "179", "Угол врезки должен быть в пределах 45-90 градусов."},
        {crosses::sButton22, crosses::sEdit288, "179", "Угол u2 должен быть в пределах 45-90 градусов."},
        {crosses::sButton49, crosses::sEdit322, "359", "Угол u2 должен быть в диапазоне значений от 45 до 90 градусов."},
        {tees::Button16, tees::sEdit285, "181", "Угол должен быть в пределах 45-90 градусов."},
        {tees::Button18, tees::sEdit287, "359", "Угол должен быть в пределах 45-90 градусов."},
        {tees::Button14, tees::sEdit140, "100000", "Сторона A, не должна быть меньше стороны C."},
        // The pass-through's plate, by its table 1590 mm from D = 1201 mm.
        {chimneys::sButton93, chimneys::sEdit585, "6000", "Размер в поле «D2, мм» должен быть больше 6000, а записано 1590."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.str().toStdString() + '=' + c.value);
        EXPECT_EQ(pressTypedOver(c.button, c.input, c.value, true), std::string("information: ") + c.message);
        EXPECT_EQ(grid().rowCount(), 2);
        EXPECT_EQ(editing::negativePrices(grid()), "");
    }
    // A right angle and one below the limits' least are still priced.
    for (const char* angle : {"90", "30"}) {
        EXPECT_EQ(pressTypedOver(plates::sButton75, plates::sEdit461, angle, true), "") << angle;
        EXPECT_GT(grid().rowCount(), 2) << angle;
    }
}
