#include "calc/common/call_protocol.h"

#include "app/main_window.h"
#include "estimate/estimate_grid.h"
#include "util/numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace calc {

namespace col = estimate::col;

namespace {

constexpr std::pair<const char16_t*, const char16_t*> kFlags[] = {
    {u"TolUVoz", u"sTabSheet11"}, {u"TolUOtv", u"sTabSheet13"}, {u"TolUPer", u"sTabSheet14"},
    {u"TolUTr", u"sTabSheet12"},  {u"TolUKon", u"sTabSheet15"}, {u"FlanTag", u"TabSheet49"},
};

// Material codes of flange rows (compared as numbers) and what a caller takes from them.
struct FlangeCode {
    long long code;
    const char16_t* round;
    const char16_t* rect;  // empty: no label
    int angleColumn;
};
constexpr FlangeCode kFlangeCodes[] = {
    {2487, u"ф(о2)", u"", 0},
    {10993, u"ф(п30)", u"", 0},
    {10994, u"ф(п40)", u"", 0},
    {13691, u"ф(с2)", u"ф(с2)", 0},
    {5013691, u"ф(с2.5)", u"", 0},
    {30013691, u"ф(с3)", u"ф(с3)", 0},
    {40013691, u"ф(с4)", u"ф(с4)", 0},
    {50013691, u"ф(с5)", u"ф(с5)", 0},
    {60013691, u"ф(с6)", u"", 0},
    {10000739, u"ф(н1)", u"", 0},
    {12000739, u"ф(н1.2)", u"ф(н1.2)", 0},
    {20000739, u"ф(н2)", u"ф(н2)", 0},
    {30000739, u"ф(н3)", u"ф(н3)", 0},
    {252513691, u"ф(у25)", u"у25", 51},
    {323213691, u"ф(у32)", u"у32", 52},
    {353513691, u"ф(у45)", u"у45", 53},
    {404013691, u"ф(у40)", u"у40", 54},
};

}  // namespace

void createFlagLabels(app::MainWindow& w)
{
    for (const auto& [name, page] : kFlags) {
        const QString n = QString::fromUtf16(name);
        const QString p = QString::fromUtf16(page);
        if (w.has(n) || !w.has(p)) continue;
        auto& label = w.add<forms::Label>(n, &w.tabSheet(p));
        label.setCaption(n);
        label.setVisible(false);
    }
    // The round silencer's hidden list, whose Tag flags the casing it has the straight-seam duct price.
    if (!w.has(u"sComboBox183"_s) && w.has(u"sTabSheet35"_s)) {
        auto& list = w.add<forms::ComboBox>(u"sComboBox183"_s, &w.tabSheet(u"sTabSheet35"_s));
        list.setItems({u"600"_s, u"900"_s});
        list.setVisible(false);
    }
}

FlangeRow readFlangeRow(const Row& row)
{
    FlangeRow f;
    f.unitPrice = row.number(col::UnitPrice);
    f.cost = row.number(col::Cost);
    f.weight = row.number(col::NetWeight);
    f.labourPerPiece = util::roundedInt(row.number(col::Labour) / row.number(col::Quantity));
    // A flange without a material code (no purchase row for its sheet) names no connection.
    bool isNumber = false;
    const long long code = row.text(col::MaterialCode).trimmed().toLongLong(&isNumber);
    if (!isNumber) return f;
    for (const FlangeCode& c : kFlangeCodes) {
        if (c.code != code) continue;
        f.roundLabel = QString::fromUtf16(c.round);
        if (*c.rect) f.rectLabel = QString::fromUtf16(c.rect);
        if (c.angleColumn) {
            f.angleColumn = c.angleColumn;
            f.angleMetres = row.number(c.angleColumn);
        }
    }
    return f;
}

}  // namespace calc
