/*
 * Converts a sheet metal price between weight and area for a given thickness, on two tabs that
 * work in opposite directions. Both calculations rest on the weight of one square metre, which is
 * the density constant times the thickness in millimetres. Each button handler reads its tab's two
 * edits, clears the three result labels to their prefixes and then writes the new results behind
 * them.
 */
#include "admin/converter.h"

#include "settings/input_filters.h"
#include "util/error.h"
#include "util/numbers.h"

#include <array>

using namespace Qt::StringLiterals;

namespace admin {

namespace {

// Kilograms per square metre per millimetre of thickness, for every metal.
constexpr double kDensity = 7.8;

// These prefixes are the labels' starting captions and also what a calculation resets them to, so
// a label showing only its prefix has no result.
const QString kTonne = u"1 тонна = "_s;
const QString kKilogram = u"1 кг = "_s;
const QString kSquareMetre = u"1 м2 = "_s;

// A thickness of 0 would divide by zero: the command ends as a failed division does.
double thickness(const QString& text)
{
    const double t = util::toFloat(text);
    if (t == 0) throw util::Error(u"Деление на ноль: толщина металла равна 0."_s);
    return t;
}

}  // namespace

ConverterForm::ConverterForm(forms::Ui& ui, const Services* services) : forms::Form(u"TKonvForm"_s, u"Конвертер"_s), m_ui(ui)
{
    auto& pages = add<forms::PageControl>(u"sPageControl1"_s, nullptr);
    struct TabDecl {
        const char16_t* sheet;
        const char16_t* caption;
        const char16_t* priceEdit;
        const char16_t* priceCaption;
        const char16_t* thicknessEdit;
        std::array<std::pair<const char16_t*, const QString*>, 3> results;
        const char16_t* note;
        const char16_t* button;
    };
    // Each result label is paired with its prefix here, and the click handlers repeat the pairing
    // by name: sLabel2 is the tonne on the first tab, while sLabel6 is on the second.
    const TabDecl tabs[] = {
        {u"sTabSheet1", u"Кг -> м2", u"StzaTon", u"Стоим. за 1 тонну, руб.", u"sEdit1",
         {{{u"sLabel2", &kTonne}, {u"sLabel3", &kKilogram}, {u"sLabel4", &kSquareMetre}}}, u"sLabel1", u"sButton1"},
        {u"sTabSheet2", u"м2 -> Кг", u"sEdit2", u"Стоим. за 1 м2, руб.", u"sEdit3",
         {{{u"sLabel8", &kSquareMetre}, {u"sLabel7", &kKilogram}, {u"sLabel6", &kTonne}}}, u"sLabel5", u"sButton2"},
    };
    for (const TabDecl& t : tabs) {
        auto& sheet = add<forms::TabSheet>(QString::fromUtf16(t.sheet), &pages);
        sheet.setCaption(QString::fromUtf16(t.caption));
        auto& price = add<forms::Edit>(QString::fromUtf16(t.priceEdit), &sheet);
        price.setCaption(QString::fromUtf16(t.priceCaption));
        price.onKeyPress = settings::decimalCommaFilter;
        auto& thick = add<forms::Edit>(QString::fromUtf16(t.thicknessEdit), &sheet);
        thick.setCaption(u"Толщ. металла, мм"_s);
        thick.onKeyPress = settings::decimalCommaFilter;
        // Without services the edits simply lack select-all on click. When given, the services
        // must outlive the form's edits, whose click handlers point back to them.
        if (services) {
            services->selectAllOnClick(price);
            services->selectAllOnClick(thick);
        }
        for (const auto& [name, text] : t.results) add<forms::Label>(QString::fromUtf16(name), &sheet).setCaption(*text);
        add<forms::Label>(QString::fromUtf16(t.note), &sheet)
            .setCaption(u"Расчет производится по упрощенной схеме,\nплотность всех металлов 7,8."_s);
        add<forms::Button>(QString::fromUtf16(t.button), &sheet).setCaption(u"Расчет"_s);
    }
    pages.setActivePage(u"sTabSheet1"_s);
    button(u"sButton1"_s).onClick = [this] { sButton1Click(); };
    button(u"sButton2"_s).onClick = [this] { sButton2Click(); };
}

void ConverterForm::sButton1Click()
{
    const QString price = edit(u"StzaTon"_s).text();
    const QString thick = edit(u"sEdit1"_s).text();
    if (price.isEmpty() || thick.isEmpty()) return m_ui.information(u"Не хватает данных!"_s);
    // Cleared before the conversions, so a malformed number or a zero thickness leaves no old
    // result on view. Missing input returns earlier and keeps the previous results.
    label(u"sLabel2"_s).setCaption(kTonne);
    label(u"sLabel3"_s).setCaption(kKilogram);
    label(u"sLabel4"_s).setCaption(kSquareMetre);
    const double perTonne = util::toFloat(price);
    // A tonne is 1000 kg, divided by the weight of a square metre. At 0.5 mm that weight is 3.9
    // kg, so a tonne covers about 256.4 m2; at 78000 roubles a tonne, a square metre costs about
    // 304.2 roubles.
    const double areaPerTonne = 1000 / (kDensity * thickness(thick));
    const double perSquareMetre = perTonne / areaPerTonne;
    label(u"sLabel2"_s).setCaption(kTonne + util::fixedText(areaPerTonne, 4, 3) + u" м2."_s);
    label(u"sLabel3"_s).setCaption(kKilogram + util::fixedText(areaPerTonne / 1000, 4, 3) + u" м2."_s);
    label(u"sLabel4"_s).setCaption(kSquareMetre + util::intText(perSquareMetre) + u" руб."_s);
}

void ConverterForm::sButton2Click()
{
    const QString price = edit(u"sEdit2"_s).text();
    const QString thick = edit(u"sEdit3"_s).text();
    if (price.isEmpty() || thick.isEmpty()) return m_ui.information(u"Не хватает данных!"_s);
    label(u"sLabel8"_s).setCaption(kSquareMetre);
    label(u"sLabel7"_s).setCaption(kKilogram);
    label(u"sLabel6"_s).setCaption(kTonne);
    const double perSquareMetre = util::toFloat(price);
    // The reverse path: at 0.5 mm and 390 roubles per square metre, the weight is 3.9 kg, a
    // kilogram costs 100 roubles and a tonne 100000.
    const double weight = kDensity * thickness(thick);
    const double perKilogram = perSquareMetre / weight;
    label(u"sLabel8"_s).setCaption(kSquareMetre + util::fixedText(weight, 4, 2) + u" кг."_s);
    label(u"sLabel7"_s).setCaption(kKilogram + util::fixedText(perKilogram, 8, 2) + u" руб."_s);
    label(u"sLabel6"_s).setCaption(kTonne + util::intText(perKilogram * 1000) + u" руб."_s);
}

}  // namespace admin
