#include "calc/supports/support_fixture.h"
#include "calc/supports/supports.h"

using namespace Qt::StringLiterals;
namespace col = estimate::col;

class WallBracket : public SupportTest {
public:
    void priceNs(const char* d, const char* h, int material = 11, const char* quantity = "1")
    {
        set({{supports::sEdit147, d}, {supports::sEdit148, h}, {supports::sEdit149, quantity}});
        choose(supports::sComboBox136, material);
        press(supports::sButton21);
    }
};

// D 200 galvanised, two pieces: 0,5 mm, band 0,2 m, two M6 sets a bracket.
// S = 0,25 x 0,47 + 0,748 x 0,07 = 0,16986; P = Round(169,86 + 40 + 35) = 245;
// cost = 100 x 0,407664 x 7,85 x 0,5 + 2 x 2 x 9 = 196,01; labour Round(200 x 0,16986) = 34.
TEST_F(WallBracket, StandardCellByCell)
{
    choose(supports::ComboBox6, 7);
    choose(supports::ComboBox8, 0);
    set(supports::LabeledEdit11, u"2"_s);
    press(supports::Button4);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(mainRow(), "Кронштейн|Ф200||Оцин.|0,5|2|шт.|50||||0,170|0,340|0,408|245|490||245|490|204,17|408,34|196,01|68|"
                         "1442,36|2,50|0,075|1,333|1,600|1,333|1000|10025|00002075");
    EXPECT_EQ(accessories(), std::vector<std::string>{
                                 "Крепежи на кроншт.|Ф6||Нерж.||4|шт.||||||||17,5|70||17,5|70|||36,00|||1,94|||||1335|99999|22222223"});
    EXPECT_EQ(filled(grid(), lastRow(), 55, 83), "55=200 57=2 58=0 60=0 62=0");
    EXPECT_EQ(cell(col::Picture, lastRow()), u"kronstand.jpg"_s);
    EXPECT_TRUE(cell(col::Article, lastRow()).startsWith(u"10025S"_s));
}

// D 100, H 50 of black steel 1 mm: the leg 0,1 m is raised to 0,2 m.
// S = 0,2 x 0,17 + 0,22 x 0,2 + 0,434 x 0,07 = 0,10838; P = Round(0,10838 x 1400 x 1,5 + 55 + 35) = 318.
TEST_F(WallBracket, NonStandardCellByCell)
{
    priceNs("100", "50", 11);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(mainRow(), "Кронштейн|Ф100||Сталь |1|1|шт.|50||||0,108|0,108|0,130|318|318||318|318|265,00|265,00|109,56|26|"
                         "2934,12|2,90|0,012|0,867|1,040|0,867|1011|10025|00004010");
    EXPECT_EQ(cell(col::PanelKind, lastRow()), u"n"_s);
    EXPECT_TRUE(cell(col::Article, lastRow()).startsWith(u"10025N"_s));
    EXPECT_EQ(filled(grid(), lastRow(), 55, 83), "55=100 56=50 57=1 58=11 60=0 62=0");
    // The band minimum of the leg: 0,2 m up to 250 mm, 0,25 m from 251 mm.
    priceNs("250", "50", 11);
    EXPECT_EQ(cell(col::AreaOne, lastRow()), u"0,210"_s);
    priceNs("251", "50", 11);
    EXPECT_EQ(cell(col::AreaOne, lastRow()), u"0,226"_s);
}

TEST_F(WallBracket, LimitsAndRefusals)
{
    struct Case {
        const char* d;
        const char* h;
        const char* message;
    };
    const Case cases[] = {
        {"99", "50", "Минимальный диаметр 100 мм."},
        {"1001", "50", "Максимальный диаметр 1000 мм."},
        {"500", "49", "Минимальный размер H = 50 мм."},
        {"500", "1001", "Максимальный размер H = 1000 мм."},
        {"500", "1000", ""},
        {"500", "", "Введены не все данные!"},
    };
    for (const Case& c : cases) {
        ui.clearMessages();
        const int rows = grid().rowCount();
        priceNs(c.d, c.h);
        EXPECT_EQ(messages(), info(c.message)) << c.d << " " << c.h;
        if (*c.message) { EXPECT_EQ(grid().rowCount(), rows); }
    }
    // With the limits off a diameter beyond the workshop's range is still refused, not written half.
    menu(set::N12, true);
    ui.clearMessages();
    const int rows = grid().rowCount();
    priceNs("9001", "50");
    EXPECT_EQ(messages(), info("Диаметр кронштейна должен быть от 1 до 9000 мм."));
    EXPECT_EQ(grid().rowCount(), rows);
}

// The price list writes the diameter as the list's text and presses the button.
TEST_F(WallBracket, PriceListPress)
{
    const auto row = supports::priceListBracket(calculators->workbench(), u"315"_s);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->at(col::Size1), u"Ф315"_s);
    EXPECT_EQ(row->at(col::Material), u"Нерж."_s);
    EXPECT_EQ(row->at(col::Quantity), u"1"_s);
    EXPECT_FALSE(set::N12.in(w()).checked());
}
