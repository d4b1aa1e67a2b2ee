#include "calc/common/settings_controls.h"
#include "calc/flanges/controls.h"
#include "calc/inserts/controls.h"
#include "calc/silencers/controls.h"
#include "calc/supports/controls.h"
#include "pricelists/families.h"
#include "pricelists/price_list_run.h"
#include "pricelists/rubber_seal.h"
#include "util/error.h"
#include "util/numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace pricelists {

namespace {

namespace fl = calc::flanges;
namespace in = calc::inserts;
namespace se = calc::set;
namespace si = calc::silencers;
namespace su = calc::supports;

long double number(const QString& text)
{
    try {
        return static_cast<long double>(util::toFloat(text));
    } catch (const util::Error&) {
        throw DataError{u"не число: \""_s + text + u'"'};
    }
}

void flexibleInserts(PriceListRun& run)
{
    run.beginPage(u"Гибкие вставки"_s, 46);
    // Rectangular: the standard width, rail on both sides.
    run.setChecked(in::sCheckBox8.str(), false);
    run.setItem(in::sComboBox50.str(), 0);
    run.setItem(in::sComboBox51.str(), 0);
    run.setBasics(in::sEdit3.str(), in::sEdit4.str(), {}, 0);
    run.pass(in::sButton1.str(), 782, 806, {{u"J"_s, {in::sEdit1.str()}}, {u"M"_s, {in::sEdit2.str()}}},
             {{15, Value::Price, u"P"_s}}, 3);
    run.pass(in::sButton1.str(), 814, 823, {{u"P"_s, {in::sEdit1.str()}}, {u"S"_s, {in::sEdit2.str()}}},
             {{15, Value::Price, u"AA"_s}, {3, Value::Text, u"V"_s}});

    // Round: groups of three rows, without flanges, flanged at one end, flanged at both.
    run.setChecked(in::sCheckBox10.str(), false);
    run.setItem(in::sComboBox8.str(), 0);
    run.setBasics(in::sEdit19.str(), in::sEdit20.str(), {}, 0);
    constexpr int kFirst = 782, kLast = 808;
    for (int row = kFirst; row <= kLast; ++row) {
        const int place = (row - kFirst) % 3;
        const QString diameter = run.size(row, u"Z"_s);
        run.setText(in::sEdit18.str(), diameter);
        run.setItem(in::sComboBox11.str(), place == 0 ? 0 : 1);
        run.setItem(in::sComboBox139.str(), place == 2 ? 1 : 0);
        if (const auto mainRow = run.press(in::sButton3.str(), diameter)) run.write(row, *mainRow, {{15, Value::Price, u"AL"_s}});
        run.step();
    }
    run.date(769, u"AG"_s);
}

void supportsAndFlanges(PriceListRun& run)
{
    // Brackets in the automatic stainless item, as in the stainless list.
    run.beginPage(u"Кронштейн"_s, 23);
    run.setBasics(su::LabeledEdit11.str(), su::Edit8.str(), su::ComboBox8.str(), 1);
    run.pass(su::Button4.str(), 839, 845, {{u"A"_s, {su::ComboBox6.str()}}}, {{15, Value::Price, u"D"_s}});

    run.setTitle(u"Фланцы"_s);
    run.setChecked(fl::sCheckBox9.str(), false);
    run.setBasics(fl::sEdit14.str(), fl::sEdit17.str(), {}, 0);
    run.pass(fl::sButton2.str(), 859, 877, {{u"AA"_s, {fl::sEdit13.str()}}}, {{15, Value::Price, u"AL"_s}});

    run.setTitle(u"Хомут подвесной"_s);
    run.setBasics(su::sEdit212.str(), su::sEdit213.str(), {}, 0);
    run.pass(su::sButton32.str(), 848, 855, {{u"AA"_s, {su::sEdit211.str()}}}, {{15, Value::Price, u"AL"_s}});

    // Bought-in goods: the settings' prices as they stand, retail or not.
    run.setTitle(u"Шинка, Уголок"_s);
    int row = 839;
    for (const auto& field : {se::sEdit405, se::sEdit406, se::sEdit409, se::sEdit410, se::sEdit411}) {
        run.write(row++, u"AL"_s, run.setting(field.str()));
        run.step();
    }
    run.date(824, u"AG"_s);
}

void sealAndConsumables(PriceListRun& run)
{
    run.beginPage(u"Резиновый уплотнитель"_s, 18);
    const QString perMetre = run.setting(se::sEdit68.str());
    const std::optional<QString> coefficient =
        run.retail() ? std::optional<QString>(run.setting(se::sEdit123.str())) : std::nullopt;
    for (int row = 890; row <= 907; ++row) {
        run.write(row, u"S"_s, rubberSealPrice(run.size(row, u"M"_s), perMetre, coefficient));
        run.step();
    }
    int row = 912;
    for (const auto& field : {se::sEdit378, se::sEdit389, se::sEdit399, se::sEdit388}) {
        run.write(row, u"O"_s, run.setting(field.str()));
        row += 2;
        run.step();
    }
    run.date(878, u"AG"_s);
    run.date(933, u"AG"_s);
}

void roundSilencer(PriceListRun& run)
{
    run.beginPage(u"Шумоглушитель круглый"_s, 49);
    run.setBasics(si::sEdit221.str(), si::sEdit222.str(), si::sComboBox184.str(), 0);
    run.setChecked(si::sCheckBox52.str(), true);  // the casing diameter D1 is given
    run.setItem(si::sComboBox186.str(), 0);
    run.setItem(si::sComboBox185.str(), 0);
    const QString d = si::sEdit582.str(), l = si::sEdit584.str(), d1 = si::sEdit583.str();
    run.pass(si::sButton34.str(), 1006, 1029, {{u"A"_s, {d}}, {u"L"_s, {l}}, {u"AS"_s, {d1}}}, {{15, Value::Price, u"P"_s}});
    run.pass(si::sButton34.str(), 1006, 1029, {{u"AO"_s, {d}}, {u"AE"_s, {l}}, {u"AT"_s, {d1}}}, {{15, Value::Price, u"AI"_s}});
    run.date(988, u"AG"_s);
}

}  // namespace

QString wholeRoubles(long double value)
{
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return QString::number(static_cast<long long>(std::nearbyint(value)));
}

QString rubberSealPrice(const QString& diameter, const QString& perMetre, const std::optional<QString>& coefficient)
{
    long double value = number(diameter) / 1000 * 3.14L * number(perMetre);
    if (coefficient) value *= number(*coefficient);
    return wholeRoubles(value);
}

void priceInsertsSupportsFlanges(PriceListRun& run)
{
    flexibleInserts(run);
    supportsAndFlanges(run);
    sealAndConsumables(run);
    roundSilencer(run);
}

}  // namespace pricelists
