/*
 * Builds the damper and gate tabs and connects them to the program. installDampers first creates
 * the inputs of six panels, then adds a picture and two radio buttons to the round and the
 * rectangular damper page, binds the radios' handlers and lastly registers the calculators and
 * their restore declarations. At run time a radio click goes through its handler to showPanel,
 * which takes the control names from the page's PanelSwitch.
 */
#include "calc/common/calculators.h"
#include "calc/common/workbench.h"
#include "calc/dampers/dampers.h"

using namespace Qt::StringLiterals;

namespace calc::dampers {

namespace {

constexpr quint32 kRed = 0xFF0000u;

// A damper tab's two panels share its picture and the radios that switch between them.
struct PanelSwitch {
    // These names are looked up as strings at run time, so a misspelt one is not caught by the
    // compiler, unlike a misspelt constant of controls.h.
    const char16_t* page;
    const char16_t* picture;
    const char16_t* pictureFile;
    forms::Geometry pictureAt;
    const char16_t* standardRadio;
    const char16_t* nonStandardRadio;
    int radioLeft;
    const char16_t* standardPanel;
    const char16_t* nonStandardPanel;
};
constexpr PanelSwitch kRoundSwitch{u"TabSheet24", u"Image46", u"droskr.jpg", {14, 36, 180, 156}, u"RadioButton21",
                                   u"RadioButton22", 246, u"Panel24", u"Panel25"};
// Both rectangular damper calculators name the same picture file in their declarations, so
// renaming drospr.jpg means changing it there too.
constexpr PanelSwitch kRectSwitch{u"TabSheet26", u"Image25", u"drospr.jpg", {22, 42, 200, 147}, u"sRadioButton7",
                                  u"sRadioButton8", 264, u"sPanel10", u"sPanel40"};

// Shows one panel and hides the other; the non-standard radio is red while it is chosen.
void showPanel(forms::Form& w, const PanelSwitch& s, bool nonStandard)
{
    w.control(QString::fromUtf16(nonStandard ? s.nonStandardPanel : s.standardPanel)).setVisible(true);
    w.control(QString::fromUtf16(nonStandard ? s.standardPanel : s.nonStandardPanel)).setVisible(false);
    // An empty optional takes the red away again when the standard panel comes back.
    w.control(QString::fromUtf16(s.nonStandardRadio)).setColor(nonStandard ? std::optional<quint32>(kRed) : std::nullopt);
}

void buildSwitch(Workbench& w, const PanelSwitch& s)
{
    forms::TabSheet& page = w.tabSheet(QString::fromUtf16(s.page));
    auto& picture = w.add<forms::Image>(QString::fromUtf16(s.picture), &page);
    picture.setPictureFile(w.dataPath(u"Data\\Pict\\"_s + QString::fromUtf16(s.pictureFile)));
    picture.setGeometry(s.pictureAt);
    // The radios stand at 78 and 78 + 48 = 126, the standard one on top.
    int top = 78;
    for (const auto& [name, caption] : {std::pair{s.standardRadio, u"Стандартный"}, std::pair{s.nonStandardRadio, u"Нестандартный"}}) {
        auto& radio = w.add<forms::RadioButton>(QString::fromUtf16(name), &page);
        radio.setCaption(QString::fromUtf16(caption));
        radio.setFontBold(true);
        radio.setGeometry({s.radioLeft, top, -1, -1});
        top += 48;
    }
    // The handlers are bound later in installDampers, so checking the radio here does not run
    // showPanel.
    w.radio(QString::fromUtf16(s.standardRadio)).setChecked(true);
}

}  // namespace

void RadioButton21Click(forms::Form& w)
{
    showPanel(w, kRoundSwitch, false);
}
void RadioButton22Click(forms::Form& w)
{
    showPanel(w, kRoundSwitch, true);
}
void sRadioButton7Click(forms::Form& w)
{
    showPanel(w, kRectSwitch, false);
}
void sRadioButton8Click(forms::Form& w)
{
    showPanel(w, kRectSwitch, true);
}

void installDampers(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    for (const ProductTab* tab : {&kRoundDamperTab, &kRoundDamperNsTab, &kRectDamperTab, &kRectDamperNsTab, &kRoundGateTab,
                                  &kRectGateTab}) {
        buildProductTab(w, *tab);
    }
    buildSwitch(w, kRoundSwitch);
    buildSwitch(w, kRectSwitch);
    // The lambdas hold the workbench by reference, so it has to outlive the radio buttons.
    w.radio(u"RadioButton21"_s).onClick = [&w] { RadioButton21Click(w); };
    w.radio(u"RadioButton22"_s).onClick = [&w] { RadioButton22Click(w); };
    w.radio(u"sRadioButton7"_s).onClick = [&w] { sRadioButton7Click(w); };
    w.radio(u"sRadioButton8"_s).onClick = [&w] { sRadioButton8Click(w); };
    for (const CalculatorDecl* decl : {&kRoundDamper, &kRoundDamperNs, &kRectDamper, &kRectDamperNs, &kRoundGate, &kRectGate}) {
        calculators.add(*decl);
    }
    for (const RestoreDecl* restore : {&kRoundDamperRestore, &kRoundDamperNsRestore, &kRectDamperRestore,
                                       &kRectDamperNsRestore, &kRoundGateRestore, &kRectGateRestore}) {
        calculators.addRestore(*restore);
    }
}

}  // namespace calc::dampers
