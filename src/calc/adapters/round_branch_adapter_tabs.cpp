// The two tabs of the adapters with a round branch: the panel switch, the hidden kind and L switches
// of the non-standard panels (a plate has no collar), and the sketches they refresh.
#include "calc/adapters/adapters.h"
#include "calc/adapters/round_branch_adapters.h"
#include "calc/branchins/panels.h"
#include "calc/common/calculators.h"
#include "calc/common/workbench.h"
#include "util/error.h"

using namespace Qt::StringLiterals;

namespace calc::adapters {

namespace {

constexpr int kAdapterKind = 1;

void refreshPictures(Workbench& w)
{
    w.button(u"sButton54"_s).click();
}

// Loads a sketch of Data\Pict into the image; false when it cannot be loaded (the image keeps its
// picture).
bool loadSketch(Workbench& w, const QString& image, const QString& file)
{
    const QString path = w.dataPath(u"Data\\Pict\\"_s + file);
    if (!readablePicture(path)) return false;
    w.image(image).setPictureFile(path);
    return true;
}

// The L switch: ticked, the collar length is typed and the kind is "Адаптер"; not ticked, a plate
// without collar. Either way the sketch follows.
void bindCollarSwitch(Workbench& w, const QString& box, const QString& length, const QString& kind)
{
    auto& b = w.check(box);
    b.setChecked(true);
    b.onClick = [&w, &b, length, kind] {
        w.edit(length).setEnabled(b.checked());
        w.combo(kind).setItemIndex(b.checked() ? kAdapterKind : 0);
        refreshPictures(w);
    };
}

}  // namespace

void showRectAdapterKind(Workbench& w, bool quiet)
{
    const int kind = w.combo(u"sComboBox196"_s).itemIndex();
    if (kind < 0 || kind > 1) return;
    const QString file = kind == kAdapterKind ? u"adapt.gif"_s : u"plast.gif"_s;
    if (!loadSketch(w, u"Image53"_s, file) && !quiet) {
        throw util::Error(u"Не удалось загрузить рисунок «%1»."_s.arg(w.dataPath(u"Data\\Pict\\"_s + file)));
    }
}

void showRoundAdapterEnd(Workbench& w)
{
    auto& end = w.combo(u"sComboBox192"_s);
    const int item = end.itemIndex();
    if (item < 0 || item > 10) return;
    const bool none = item == 8;
    end.setColor(none ? 0xFFFFFFu : 0xFF0000u);
    loadSketch(w, u"Image68"_s, none ? u"plastkr.gif"_s : u"adaptkr.gif"_s);
}

void installRoundBranchAdapters(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    for (const ProductTab* tab : {&kRectAdapterTab, &kRectAdapterNTab, &kRoundAdapterTab, &kRoundAdapterNTab}) {
        buildProductTab(w, *tab);
    }
    using branchins::installPanelSwitch;
    installPanelSwitch(w, {u"sTabSheet38", {u"sRadioButton21"}, {u"sRadioButton22"}, u"sPanel54", u"sPanel56"});
    installPanelSwitch(w, {u"sTabSheet39", {u"sRadioButton25"}, {u"sRadioButton26"}, u"sPanel55", u"sPanel60"});

    bindCollarSwitch(w, u"sCheckBox15"_s, u"sEdit249"_s, u"sComboBox197"_s);
    bindCollarSwitch(w, u"sCheckBox21"_s, u"sEdit277"_s, u"sComboBox214"_s);
    // A kind chosen in the list sets the L switch (whose own refresh runs when it changes).
    auto& rectKind = w.combo(u"sComboBox197"_s);
    rectKind.onChange = [&w, &rectKind] {
        if (rectKind.itemIndex() < 0) return;
        w.check(u"sCheckBox15"_s).setChecked(rectKind.itemIndex() == kAdapterKind);
        refreshPictures(w);
    };
    auto& roundKind = w.combo(u"sComboBox214"_s);
    roundKind.onChange = [&w, &roundKind] {
        if (roundKind.itemIndex() < 0) return;
        refreshPictures(w);
        w.check(u"sCheckBox21"_s).setChecked(roundKind.itemIndex() == kAdapterKind);
    };
    w.combo(u"sComboBox196"_s).onChange = [&w] { showRectAdapterKind(w, false); };
    w.button(u"Image53Refresh"_s).onClick = [&w] { showRectAdapterKind(w, true); };
    w.button(u"Image68Refresh"_s).onClick = [&w] { showRoundAdapterEnd(w); };
    // Every key released in a branch angle shows the sketch of that angle.
    for (const QString& angle : {u"sEdit248"_s, u"sEdit276"_s}) w.edit(angle).onKeyUp = [&w] { refreshPictures(w); };

    for (const CalculatorDecl* decl : {&kRectAdapter, &kRectAdapterN, &kRoundAdapter, &kRoundAdapterN}) {
        calculators.add(*decl);
    }
    for (const RestoreDecl* restore :
         {&kRectAdapterRestore, &kRectAdapterNRestore, &kRoundAdapterRestore, &kRoundAdapterNRestore}) {
        calculators.addRestore(*restore);
    }
}

}  // namespace calc::adapters
