// The option routines of the two chimney tabs and the tables they share with the calculators.
#include "calc/chimneys/chimneys.h"
#include "calc/chimneys/controls.h"
#include "calc/common/settings_controls.h"
#include "calc/common/settings_texts.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace calc::chimneys {

const std::array<const char16_t*, 3> kFuelItems = {u"Газ, жидкое топливо. ", u"Уголь, твердое топливо.",
                                                    u"Комби (газ, уголь/дрова, дизель)."};
const std::array<const char16_t*, 24> kDiameterItems = {u"100", u"110", u"120", u"130", u"150", u"160", u"180", u"200",
                                                        u"250", u"300", u"350", u"400", u"450", u"500", u"550", u"600",
                                                        u"650", u"700", u"750", u"800", u"850", u"900", u"950", u"1000"};
const std::array<const char16_t*, 6> kStainlessItems = {u"Нерж. 0,5", u"Нерж. 0,8", u"Нерж. 1",
                                                        u"Нерж. 1,2", u"Нерж. 1,5", u"Нерж. 2"};

namespace {

constexpr double kThicknesses[] = {0.5, 0.8, 1.0, 1.2, 1.5, 2.0};
constexpr const char16_t* kThicknessTexts[] = {u"0,5", u"0,8", u"1", u"1,2", u"1,5", u"2"};
const QStringList kSingleWallLengths = {u"250"_s, u"500"_s, u"1000"_s, u"1250"_s};
constexpr int kLongestItem = 3;  // "1250", chosen whenever a length list is made again

// The whole number a list shows; none while it shows nothing or, as a row put back may leave there,
// no whole number within the ceiling: the press judges that text as the size it stands for.
std::optional<int> listNumber(const forms::ComboBox& list)
{
    const std::optional<double> n = util::tryFloat(list.text());
    if (!n || *n != std::trunc(*n) || std::fabs(*n) > util::kLargestWhole) return std::nullopt;
    return util::roundedInt(*n);
}

bool inDiameterRange(int d)
{
    return d >= 1 && d <= 3000;
}

void setLengths(forms::ComboBox& list, const QStringList& lengths)
{
    list.setItems(lengths);
    list.setItemIndex(kLongestItem);
}

// H: the length less 50 mm of the joint. A row may have put back a length in a fraction of a millimetre,
// which the press refuses: H follows it all the same, so that the tab shows no H of another length. A
// length no longer than the joint gives no H; the press refuses it by the length.
void writeHeight(const forms::ComboBox& length, forms::Edit& height)
{
    const std::optional<double> l = util::tryFloat(length.text());
    if (l && *l > 50 && *l <= util::kLargestWhole) height.setText(util::genText(*l - 50));
}

// The minimum wall of a tab: its caption and the preselected material.
void refreshMinimumWall(Workbench& w, ListName fuel, ListName diameter, ListName material, LabelName caption)
{
    const auto d = listNumber(diameter.in(w));
    if (!d) return;
    if (const auto m = minimumWall(fuel.in(w).itemIndex(), *d)) {
        material.in(w).setItemIndex(m->item);
        caption.in(w).setCaption(QString::fromUtf16(m->thickness));
    }
}

void setLayers(Workbench& w, int layers)
{
    InsulationLayers.in(w).setTag(layers);
}

}  // namespace

double stainlessThickness(int item)
{
    return item >= 0 && item < 6 ? kThicknesses[item] : 0;
}

std::optional<MinimumWall> minimumWall(int fuelItem, int diameter)
{
    if (!inDiameterRange(diameter)) return std::nullopt;
    if (fuelItem == 0) {
        if (diameter <= 549) return MinimumWall{0, kThicknessTexts[0]};
        if (diameter <= 799) return MinimumWall{1, kThicknessTexts[1]};
        return MinimumWall{2, kThicknessTexts[2]};
    }
    if (fuelItem == 1 || fuelItem == 2) return MinimumWall{2, kThicknessTexts[2]};
    return std::nullopt;
}

namespace {

int sheetLengthIn(const forms::StringGrid& grid, const QString& thicknessText)
{
    // A row of the thickness is in use: its length is judged, also when it is empty. No thickness (a
    // material off its list) has no standard length: the rows not in use are left alone.
    int length = 0;
    if (thicknessText.isEmpty()) return length;
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (grid.cell(0, r) == thicknessText) length = util::roundedInt(settingCell(grid, 1, r));
    }
    return length;
}

}  // namespace

int standardSheetLength(const Workbench& w, const QString& thicknessText)
{
    return sheetLengthIn(set::stainlessSheetLengths.in(w), thicknessText);
}

int standardSheetLength(const Calculation& run, const QString& thicknessText)
{
    return sheetLengthIn(run[set::stainlessSheetLengths], thicknessText);
}

QStringList insulatedLengths(int s)
{
    return {QString::number(util::roundHalfEven(s / 4.0)), QString::number(util::roundHalfEven(s / 2.0)), QString::number(s),
            u"1250"_s};
}

double pipeLength(const Calculation& run, ListName list, double shortest)
{
    const forms::ComboBox& lengths = run[list];
    // A length in whole millimetres, as the list offers them and its H is worked out from.
    const int length = run.whole(list);
    if (!(length > shortest)) {
        run.refuse(u"Размер в поле «%1» должен быть больше %2, а записано %3."_s.arg(
            lengths.caption(), shortest == 0 ? u"нуля"_s : util::genText(shortest), quotedText(lengths.text())));
    }
    return length;
}

int insulationLayers(const forms::Form& w)
{
    return w.control(InsulationLayers.str()).tag();
}

void RefreshSingleWallPipeInputs(Workbench& w)
{
    writeHeight(sComboBox273.in(w), sEdit432.in(w));
}

void RefreshSingleWallPipeThickness(Workbench& w)
{
    refreshMinimumWall(w, sComboBox270, sComboBox271, sComboBox272, TDymOdn);
    RefreshSingleWallPipeLengths(w);
}

void RefreshSingleWallPipeLengths(Workbench& w)
{
    // The single-wall pipe's lengths are the same for every sheet.
    const auto d = listNumber(sComboBox271.in(w));
    if (d && inDiameterRange(*d)) setLengths(sComboBox273.in(w), kSingleWallLengths);
    RefreshSingleWallPipeInputs(w);
}

void RefreshInsulatedPipeInputs(Workbench& w)
{
    writeHeight(sComboBox266.in(w), sEdit414.in(w));
}

void RefreshInsulatedPipeOuter(Workbench& w)
{
    const int item = sComboBox263.in(w).itemIndex();
    if (item < 0 || item > 1) return;
    const int insulation = item == 0 ? 50 : 100;
    setLayers(w, item + 1);
    if (const auto d = listNumber(sComboBox262.in(w))) sEdit413.in(w).setText(QString::number(*d + 2 * insulation));
}

void RefreshInsulatedPipeThickness(Workbench& w)
{
    refreshMinimumWall(w, sComboBox261, sComboBox262, sComboBox264, TDym);
    setLengths(sComboBox266.in(w), insulatedLengths(standardSheetLength(w, TDym.in(w).caption())));
    RefreshInsulatedPipeInputs(w);
    if (const auto d = listNumber(sComboBox262.in(w)); d && inDiameterRange(*d)) {
        const bool thick = *d >= 400;
        sComboBox263.in(w).setItemIndex(thick ? 1 : 0);
        setLayers(w, thick ? 2 : 1);
    }
    RefreshInsulatedPipeOuter(w);
    // The outer sheet by the outer diameter.
    const QString& outer = sEdit413.in(w).text();
    const std::optional<double> outerNumber = util::tryFloat(outer);
    if (!outerNumber || std::fabs(*outerNumber) > util::kLargestWhole) return;
    const int D = util::roundedInt(*outerNumber);
    if (D >= 1 && D <= 600) sComboBox265.in(w).setItemIndex(0);
    else if (D >= 601 && D <= 3000) sComboBox265.in(w).setItemIndex(1);
}

void RefreshInsulatedPipeLengths(Workbench& w)
{
    const int item = sComboBox264.in(w).itemIndex();
    const QString thickness = item >= 0 && item < 6 ? QString::fromUtf16(kThicknessTexts[item]) : QString();
    setLengths(sComboBox266.in(w), insulatedLengths(standardSheetLength(w, thickness)));
    RefreshInsulatedPipeInputs(w);
}

void runChimneyRoutinesAtFirstShow(Workbench& w)
{
    for (void (*routine)(Workbench&) : {RefreshInsulatedPipeThickness, RefreshInsulatedPipeLengths, RefreshInsulatedPipeInputs,
                                        RefreshSingleWallPipeThickness, RefreshSingleWallPipeLengths,
                                        RefreshSingleWallPipeInputs}) {
        routine(w);
    }
}

int chimneyFlangeMaterial(int d)
{
    if (d >= 1 && d <= 280) return 12;
    if (d >= 281 && d <= 800) return 4;
    if (d >= 801 && d <= 3000) return 11;
    return -1;
}

void untickZincSwitch(Calculation& run)
{
    run[set::manualZincThickness].setChecked(false);
}

std::optional<QString> chimneyFlangeLabel(const QString& materialCode)
{
    struct Label {
        long long code;
        const char16_t* text;
    };
    static constexpr Label kLabels[] = {
        {2487, u"ф(о2)"},         {10993, u"ф(п30)"},       {10994, u"ф(п40)"},       {13691, u"ф(с2)"},
        {5013691, u"ф(с2.5)"},    {10000739, u"ф(н1)"},     {12000739, u"ф(н1.2)"},   {20000739, u"ф(н2)"},
        {30000739, u"ф(н3)"},     {30013691, u"ф(с3)"},     {40013691, u"ф(с4)"},     {50013691, u"ф(с5)"},
        {60013691, u"ф(с6)"},
    };
    bool isNumber = false;
    const long long code = materialCode.trimmed().toLongLong(&isNumber);
    if (!isNumber) return std::nullopt;
    for (const Label& l : kLabels) {
        if (l.code == code) return QString::fromUtf16(l.text);
    }
    return std::nullopt;
}

}  // namespace calc::chimneys
