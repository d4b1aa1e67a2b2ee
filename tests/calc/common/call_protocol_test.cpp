// A calculator that prices flanged connections runs the round flange calculator for each of them
// and takes its rows into its own group.
#include "test_products.h"

namespace col = estimate::col;

// Drives the test caller product, whose flanges are described in a setup object outside the
// fixture. That object keeps its values between presses, so a field set for one run also applies
// to the following ones in the same test until it is changed.
class CallProtocol : public SkeletonTest {
public:
    // Gives one flange per diameter in the list, in that order, then presses the caller's button
    // once for the whole product.
    void addFlanged(std::vector<QString> diameters, const char* quantity = "1")
    {
        test_products::setup.flanges = std::move(diameters);
        set(test_products::TestQuantity, QString::fromUtf8(quantity));
        press(test_products::TestCaller);
    }
    // The call state is kept in the tags of these labels. A tag left non-zero would outlive the
    // run that set it, so they are checked after refusals and errors as well as after success.
    void expectFlagsAtRest() const
    {
        for (const char* flag : {"TolUVoz", "TolUOtv", "TolUPer", "TolUTr", "TolUKon", "FlanTag"}) {
            EXPECT_EQ(w().label(nameOf(flag)).tag(), 0) << flag;
        }
    }
};

// D 200 (sheet 2 mm): 78 roubles, labour 14 a piece; D 500 (angle 25): 224 roubles, labour 77.
TEST_F(CallProtocol, TwoFlangedConnectionsAddTwoHiddenRowsAndTheMainRow)
{
    addFlanged({QStringLiteral("200"), QStringLiteral("500")});
    // The text lists name and row height: flange rows have height 0, the main row 24, and the
    // nameless entry is the empty last row. The main row's name joins the labels of both flanges
    // in call order.
    EXPECT_EQ(rows(), "Фланец круглый:0 Фланец круглый:0 Дроссель ф(с2)/ф(у25):24 :24");
    EXPECT_EQ(cell(col::ProductType, 1), QStringLiteral("10036"));
    EXPECT_EQ(cell(col::Size1, 2), QStringLiteral("Ф500"));
    EXPECT_EQ(cell(col::UnitPrice, 1), QStringLiteral("78"));
    EXPECT_EQ(cell(col::UnitPrice, 2), QStringLiteral("224"));
    EXPECT_EQ(cell(col::UnitPrice, 3), QStringLiteral("402"));  // 100 + 78 + 224
    EXPECT_EQ(cell(col::Labour, 3), QStringLiteral("91"));      // 14 + 77
    EXPECT_FALSE(cell(col::Article, 1).isEmpty());              // a complete row of its own
    EXPECT_EQ(w().currentRow, 3);
    expectFlagsAtRest();
    // The flange tab stays as the user left it.
    EXPECT_EQ(flanges::sEdit13.in(w()).text(), QStringLiteral("315"));
}

TEST_F(CallProtocol, FlangeLabourStaysOutOfTheFlangePriceAndEntersTheCallersOnce)
{
    // With these two boxes ticked the caller's price includes labour; in the test above, without
    // them, the price is just the sum of the 100 base and the flanges.
    tick(set::sCheckBox7);
    tick(set::sCheckBox51);
    addFlanged({QStringLiteral("500")}, "2");
    EXPECT_EQ(cell(col::UnitPrice, 1), QStringLiteral("224"));
    EXPECT_EQ(cell(col::Labour, 1), QStringLiteral("154"));  // round(1,9311 kg x 40) = 77 a piece, x 2
    EXPECT_EQ(cell(col::Cost, 1), QStringLiteral("154,49"));  // no labour in the cost either
    EXPECT_EQ(cell(col::UnitPrice, 2), QStringLiteral("401"));  // 100 + 224 + 77
}

TEST_F(CallProtocol, TheFlangeOfABannedProductIsStillPricedForACaller)
{
    // Id 53 is the round flange's own entry in the ban table, so the ban concerns the flange and
    // not the product that calls for it.
    kofSql(QStringLiteral("UPDATE TabZapretIzdel SET Zapret = 1 WHERE id = 53"));
    addFlanged({QStringLiteral("200")});
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(rows(), "Фланец круглый:0 Дроссель ф(с2):24 :24");
    // The user's own press of the flange is refused.
    press(flanges::sButton2);
    EXPECT_EQ(messages(), "information: Доступ к данному изделию запрещен!");
}

TEST_F(CallProtocol, ARefusingFlangeEndsItsCallerWithItsMessage)
{
    addFlanged({QStringLiteral("200")});
    const std::string before = rows();
    test_products::setup.flangeMaterial = 13;  // angle 32: up to 3000 mm
    // The first flange is within the limits and the second is 1 mm over. The refusal thus comes
    // when one flange has already been priced, and that flange's row must not reach the grid
    // either.
    addFlanged({QStringLiteral("1000"), QStringLiteral("3001")});
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(messages(), "information: Максимальный диаметр Фланца для этого материала 3000 мм.");
    expectFlagsAtRest();

    // With the limits switched off for the flanges, N12 is back as it was afterwards, also after an
    // error.
    ui.clearMessages();
    test_products::setup.limitsOffForFlanges = true;
    addFlanged({QStringLiteral("3001")});
    EXPECT_EQ(messages(), "");
    EXPECT_FALSE(set::N12.in(w()).checked());
    // The failure now comes after the flange has been priced with the limits off, so the switch
    // has to be restored on the way out of an exception too. Material 13 is still in force from
    // above.
    test_products::setup.failAfterFlanges = true;
    const std::string withFlange = rows();
    addFlanged({QStringLiteral("3001")});
    EXPECT_EQ(rows(), withFlange);
    EXPECT_FALSE(set::N12.in(w()).checked());
    expectFlagsAtRest();
}

TEST_F(CallProtocol, EditModeKeepsTheProductInPlace)
{
    addPlain("100");
    addFlanged({QStringLiteral("200"), QStringLiteral("300"), QStringLiteral("400")});
    addPlain("900");
    menu(set::N41, true);
    // Row 5 is the main row, below its three flanges in rows 2 to 4. The new group has one flange,
    // so it takes rows 2 and 3, and the product after it moves up.
    selectRow(5);
    addFlanged({QStringLiteral("250")});
    EXPECT_EQ(rows(), "Изделие 100:24 Фланец круглый:0 Дроссель ф(с2):24 Изделие 900:24 :24");
    EXPECT_EQ(cell(col::Size1, 2), QStringLiteral("Ф250"));
    EXPECT_EQ(w().currentRow, 3);
}

TEST_F(CallProtocol, FlangeRowsReadBackByTheirMaterialCode)
{
    struct Case {
        const char* code;
        const char* round;
        const char* rect;
        int angleColumn;
    };
    // Leading zeros do not matter, as the two spellings of 2487 show. Some codes give a round
    // label but no rectangular one, and an unknown or empty code gives neither and is no error.
    const Case cases[] = {
        {"00002487", "ф(о2)", "", 0},        {"2487", "ф(о2)", "", 0},           {"05013691", "ф(с2.5)", "", 0},
        {"30013691", "ф(с3)", "ф(с3)", 0},   {"12000739", "ф(н1.2)", "ф(н1.2)", 0}, {"353513691", "ф(у45)", "у45", 53},
        {"404013691", "ф(у40)", "у40", 54}, {"99999999", "", "", 0},            {"", "", "", 0},
    };
    for (const Case& c : cases) {
        calc::Row row;
        row.set(col::UnitPrice, QStringLiteral("10"));
        row.set(col::TotalPrice, QStringLiteral("20"));
        row.set(col::Cost, QStringLiteral("5,5"));
        row.set(col::NetWeight, QStringLiteral("1,25"));
        row.set(col::Labour, QStringLiteral("15"));
        row.set(col::Quantity, QStringLiteral("2"));
        row.set(col::MaterialCode, QString::fromUtf8(c.code));
        // The metres of angle are placed in the column that belongs to the code, 53 or 54, and
        // must be read back from there; for the other codes they stay 0.
        if (c.angleColumn) row.set(c.angleColumn, QStringLiteral("3,60"));
        const calc::FlangeRow f = calc::readFlangeRow(row);
        EXPECT_EQ(f.roundLabel.value_or(QString()), QString::fromUtf8(c.round)) << c.code;
        EXPECT_EQ(f.rectLabel.value_or(QString()), QString::fromUtf8(c.rect)) << c.code;
        EXPECT_EQ(f.angleColumn, c.angleColumn);
        EXPECT_EQ(f.angleMetres, c.angleColumn ? 3.6 : 0.0);
        EXPECT_EQ(f.labourPerPiece, 8);  // 15 / 2 = 7,5: half to even
        EXPECT_EQ(f.totalPrice, 20.0);
        EXPECT_EQ(f.cost, 5.5);
    }
}
