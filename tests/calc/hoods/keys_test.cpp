#include "calc/grilles/grille_fixture.h"

// The hood tabs from the keyboard: sizes, quantities and discounts filter their keys, Enter walks to
// the next open input and the lists take no typing.
class HoodKeys : public CalcTest {};

TEST_F(HoodKeys, EnterChainsAndFilters)
{
    struct Case {
        AnyControl control;
        const char *before, *key, *after;
        AnyControl focus;
    };
    const Case cases[] = {
        {hoods::LabeledEdit188, "", "0", "", ""},                                   // no leading zero
        {hoods::LabeledEdit188, "1", "0", "10", ""},
        {hoods::LabeledEdit188, "", "Enter", "", hoods::LabeledEdit188},            // empty: stays
        {hoods::LabeledEdit191, "270", "Enter", "270", hoods::LabeledEdit192},
        {hoods::LabeledEdit192, "", "0", "1", ""},                                  // quantity
        {hoods::LabeledEdit192, "2", "Enter", "2", hoods::ComboBox46},
        {hoods::ComboBox46, "Оцинковка", "Enter", "Оцинковка", hoods::Edit40},
        {hoods::Edit40, "", "-", "-", ""},
        {hoods::Edit40, "", "Enter", "", hoods::Button38},                          // discount: whatever the text
        {hoods::sComboBox46, "Шинка(по умолч.)", "Enter", "Шинка(по умолч.)", ""},  // locked
        {hoods::sEdit21, "800", "Enter", "800", hoods::sEdit22},
        {hoods::sEdit23, "1", "Enter", "1", hoods::sComboBox10},
        {hoods::sEdit24, "5", "Enter", "5", hoods::sButton4},
        {hoods::sEdit359, "200", "Enter", "200", hoods::LabeledEdit87},
        {hoods::LabeledEdit87, "1", "Enter", "1", hoods::ComboBox33},
        {hoods::Edit29, "", "Enter", "", hoods::sComboBox130},
        {hoods::sComboBox130, "Без соединения", "Enter", "Без соединения", hoods::Button26},
        {hoods::sEdit360, "0", "0", "00", ""},                                      // the round hood's D takes zeros
        {hoods::sEdit265, "100", "Enter", "100", hoods::sEdit268},                  // D and H computed
        {hoods::sEdit279, "1", "Enter", "1", hoods::sComboBox215},
        {hoods::sComboBox215, "Нерж.(Авто)", "Enter", "Нерж.(Авто)", hoods::sEdit280},
        {hoods::sEdit280, "", "Enter", "", hoods::sButton42},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typeKey(c.control, c.before, c.key), (std::pair<std::string, std::string>{c.after, c.focus}))
            << c.control << " " << c.before << " " << c.key;
    }
    // The non-standard panel: D goes on to K while E is closed; "Тип 6" opens E, which takes zeros.
    hoods::sRadioButton14.in(w()).setChecked(true);
    EXPECT_EQ(typeKey(hoods::sEdit167, "200", "Enter").second, hoods::sEdit170.str().toStdString());
    choose(hoods::sComboBox146, 5);
    EXPECT_EQ(typeKey(hoods::sEdit168, "", "0").first, "0");
    // The apron's boxes open D and H and the chain goes through them.
    EXPECT_EQ(typeKey(hoods::sEdit167, "200", "Enter").second, hoods::sEdit168.str().toStdString());
    tick(hoods::sCheckBox20);
    EXPECT_EQ(typeKey(hoods::sEdit265, "100", "Enter").second, hoods::sEdit267.str().toStdString());
    tick(hoods::sCheckBox19);
    EXPECT_EQ(typeKey(hoods::sEdit265, "100", "Enter").second, hoods::sEdit266.str().toStdString());
    EXPECT_EQ(typeKey(hoods::sEdit266, "300", "Enter").second, hoods::sEdit267.str().toStdString());
    // The deflector's quantity goes to the discount while the material list is closed.
    tick(hoods::sCheckBox47, false);
    EXPECT_EQ(typeKey(hoods::LabeledEdit87, "1", "Enter").second, hoods::Edit29.str().toStdString());
}
