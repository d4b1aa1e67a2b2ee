/*
 * Builds the tabs of the transitions, connects their events and registers their calculators and
 * restores. Each tab is built before its controls are looked up, because the handlers are attached
 * to controls that must already exist. The radio buttons go through switchPanel, the type lists
 * mostly through showTypePicture, and the picture buttons through loadTypePicture; the three treat
 * a missing sketch differently. The handlers keep references to the workbench and read the
 * controls when the event comes, so the workbench must outlive them.
 */
#include "calc/common/calculators.h"
#include "calc/common/workbench.h"
#include "calc/transitions/cone.h"
#include "calc/transitions/transitions.h"

#include "util/error.h"
#include "util/numbers.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace calc::transitions {

namespace {

// The names come in pairs, standard before non-standard: radio buttons, panels, type lists; then
// the shared image and the stem of its files. These objects must keep static lifetime, because
// bindSwitch stores references to them in the handlers.
constexpr PanelSwitch kRoundSwitch{u"RadioButton1", u"RadioButton2", u"Panel4",  u"Panel5",
                                   u"sComboBox72",  u"sComboBox73",  u"Image10", u"krkrbtip"};
constexpr PanelSwitch kSquareRoundPanels{u"RadioButton9", u"RadioButton10", u"Panel11", u"Panel12",
                                         u"sComboBox90",  u"sComboBox91",   u"Image12", u"kvkrbtip"};
constexpr PanelSwitch kRectSwitch{u"RadioButton3", u"RadioButton4", u"Panel6",      u"Panel7",
                                  u"sComboBox86",  u"sComboBox87",  u"Image11",     u"kvkvbtip"};

// Takes a bare file name: "kvkvbtip3.gif" is looked up as Data\Pict\kvkvbtip3.gif through the
// workbench's data path.
QString picturePath(const Workbench& w, const QString& file)
{
    return w.dataPath(u"Data\\Pict\\"_s + file);
}

// Captures `s` by reference, so a PanelSwitch made on the stack would dangle at the first click.
void bindSwitch(Workbench& w, const PanelSwitch& s)
{
    w.radio(QString::fromUtf16(s.standardRadio)).onClick = [&w, &s] { switchPanel(w, s, false); };
    w.radio(QString::fromUtf16(s.nonStandardRadio)).onClick = [&w, &s] { switchPanel(w, s, true); };
}

}  // namespace

// Shows one panel, hides the other and gives the open panel's type list the sketch. The file
// number is the item index plus one: the third item of sComboBox87 gives kvkvbtip3.gif.
void switchPanel(Workbench& w, const PanelSwitch& s, bool nonStandard)
{
    w.combo(QString::fromUtf16(s.standardTypes)).setEnabled(!nonStandard);
    forms::ComboBox& types = w.combo(QString::fromUtf16(nonStandard ? s.nonStandardTypes : s.standardTypes));
    types.setEnabled(true);
    w.panel(QString::fromUtf16(s.nonStandardPanel)).setVisible(nonStandard);
    w.panel(QString::fromUtf16(s.standardPanel)).setVisible(!nonStandard);
    w.combo(QString::fromUtf16(s.nonStandardTypes)).setEnabled(nonStandard);
    // The colour marks the non-standard radio button only while its panel is open; going back to
    // the standard panel passes no colour.
    w.radio(QString::fromUtf16(s.nonStandardRadio)).setColor(nonStandard ? std::optional<quint32>(0xFF0000u) : std::nullopt);
    const QString file = picturePath(w, QString::fromUtf16(s.stem) + QString::number(types.itemIndex() + 1) + u".gif"_s);
    // The panels have already changed over at this point, so a missing file costs only the sketch:
    // the image keeps its former picture and the user gets a message.
    if (!QFileInfo::exists(file)) {
        w.ui.error(u"Не найден файл изображения!"_s);
        return;
    }
    w.image(QString::fromUtf16(s.image)).setPictureFile(file);
}

// Reports by its result whether the type's own sketch was found. On false the image has still
// changed, to the fallback, whose existence is not tested; a caller that must act only on a real
// sketch has to check the result.
bool showTypePicture(Workbench& w, const char16_t* image, const char16_t* stem, int item, const char16_t* fallback)
{
    QString file = picturePath(w, QString::fromUtf16(stem) + QString::number(item + 1) + u".gif"_s);
    const bool found = QFileInfo::exists(file);
    if (!found) file = picturePath(w, QString::fromUtf16(fallback));
    w.image(QString::fromUtf16(image)).setPictureFile(file);
    return found;
}

namespace {

// A reopened or recalculated row's sketch: its own panel's type, whatever panel the tab shows.
void loadTypePicture(Workbench& w, const PanelSwitch& s, bool nonStandard)
{
    // Reads the list chosen by `nonStandard`, not by the radio buttons, and leaves panels and
    // lists alone. A missing file is passed over without a message or a fallback.
    const int item = w.combo(QString::fromUtf16(nonStandard ? s.nonStandardTypes : s.standardTypes)).itemIndex();
    const QString file = picturePath(w, QString::fromUtf16(s.stem) + QString::number(item + 1) + u".gif"_s);
    if (QFileInfo::exists(file)) w.image(QString::fromUtf16(s.image)).setPictureFile(file);
}

}  // namespace

void installTransitions(Calculators& calculators)
{
    Workbench& w = calculators.workbench();

    // The round transition: Enter in D or d of the non-standard panel suggests the least length.
    buildProductTab(w, kRoundTransitionSwitch);
    for (const ProductTab* tab : {&kRoundTransitionTab, &kRoundTransitionNsTab}) buildProductTab(w, *tab);
    // The starting state is the standard panel; switchPanel shows this one later.
    w.panel(u"Panel5"_s).setVisible(false);
    for (const QString& list : {u"sComboBox72"_s, u"sComboBox73"_s}) {
        // The list's name is copied into the handler, since the loop's own strings are gone when
        // the event comes.
        w.combo(list).onChange = [&w, list] { showTypePicture(w, u"Image10", u"krkrbtip", w.combo(list).itemIndex()); };
    }
    for (const bool big : {true, false}) {
        forms::Edit& edit = w.edit(big ? u"LabeledEdit23"_s : u"LabeledEdit24"_s);
        // Wraps the key handler that the tab's building has left on the edit, so this must follow
        // buildProductTab: attached earlier, there would be no such handler to keep in `keys`.
        edit.onKeyPress = [&w, &edit, big, keys = edit.onKeyPress](QChar c) {
            // Other keys, and Enter in an empty edit, go straight to the wrapped handler without a
            // suggestion.
            if (c != QChar(13) || edit.text().isEmpty()) return keys(c);
            const auto suggest = [&w] {
                try {
                    w.edit(u"LabeledEdit25"_s).setText(QString::number(RoundTransitionLength(w)));
                } catch (const util::Error&) {
                    // The other diameter is empty or no size: the length stays as it was.
                } catch (const Refusal&) {
                    // So does it while a stainless thickness range of the standards is no number.
                }
            };
            // LabeledEdit24 gets its suggestion before the wrapped handler runs, LabeledEdit23
            // after it. The handler's answer is held in `result` so that the later suggestion can
            // still run before it is returned.
            if (!big) suggest();
            const auto result = keys(c);
            if (big) suggest();
            return result;
        };
    }
    bindSwitch(w, kRoundSwitch);

    // The rectangular transition: the type lists change the sketch; "Тип 6" has the offsets E and F.
    buildProductTab(w, kRectTransitionSwitch);
    for (const ProductTab* tab : {&kRectTransitionTab, &kRectTransitionNsTab}) buildProductTab(w, *tab);
    w.panel(u"Panel7"_s).setVisible(false);
    w.combo(u"sComboBox86"_s).onChange = [&w] {
        showTypePicture(w, u"Image11", u"kvkvbtip", w.combo(u"sComboBox86"_s).itemIndex());
    };
    // Index 5 is the sixth item. The enabled state set here is more than appearance: Button13Click
    // reads it to decide whether E and F must be filled in.
    w.combo(u"sComboBox87"_s).onChange = [&w] {
        const int item = w.combo(u"sComboBox87"_s).itemIndex();
        showTypePicture(w, u"Image11", u"kvkvbtip", item);
        for (const QString& name : {u"sEdit104"_s, u"sEdit105"_s, u"sLabel549"_s, u"sLabel550"_s}) {
            w.control(name).setEnabled(item == 5);
        }
    };
    bindSwitch(w, kRectSwitch);
    // The same button is named by `then` in kRectTransitionRestore. It reloads the sketch from
    // sComboBox86 without switching panels.
    w.button(kRectTransitionPictureButton[0].str()).onClick = [&w] { loadTypePicture(w, kRectSwitch, false); };
    w.button(kRectTransitionNsPictureButton[0].str()).onClick = [&w] { loadTypePicture(w, kRectSwitch, true); };

    // The square-to-round transition: a type other than the first closes the F option.
    buildProductTab(w, kSquareRoundSwitch);
    buildProductTab(w, kSquareRoundTab);
    buildProductTab(w, kSquareRoundNsTab);
    w.panel(u"Panel12"_s).setVisible(false);
    w.combo(u"sComboBox90"_s).onChange = [&w] {
        const int item = w.combo(u"sComboBox90"_s).itemIndex();
        // The F option closes only once the type's sketch has loaded; a missing one leaves it as it was.
        if (showTypePicture(w, u"Image12", u"kvkrbtip", item)) w.check(u"sCheckBox57"_s).setChecked(false);
    };
    w.check(u"sCheckBox57"_s).onClick = [&w] { sCheckBox57Click(w); };
    w.combo(u"sComboBox91"_s).onChange = [&w] { sComboBox91Change(w); };
    w.button(kSquareRoundPictureButton[0].str()).onClick = [&w] { loadTypePicture(w, kSquareRoundPanels, false); };
    w.button(kSquareRoundNsPictureButton[0].str()).onClick = [&w] { loadTypePicture(w, kSquareRoundPanels, true); };
    bindSwitch(w, kSquareRoundPanels);

    // The conical ending: the length is given only while its box is ticked.
    buildProductTab(w, kConicalEndingTab);
    w.check(u"sCheckBox133"_s).onClick = [&w] { sCheckBox133Click(w); };
    w.check(u"sCheckBox134"_s).onClick = [&w] { sCheckBox134Click(w); };
    w.combo(u"sComboBox82"_s).onChange = [&w] { sComboBox82Change(w); };

    for (const CalculatorDecl* decl :
         {&kRoundTransition, &kRoundTransitionNs, &kSquareRound, &kSquareRoundNs, &kRectTransition, &kRectTransitionNs, &kConicalEnding}) {
        calculators.add(*decl);
    }
    // The restores match the calculators added above one for one, and each rectangular one points
    // to its calculator. A new calculator that is to be reopened needs an entry in both lists.
    for (const RestoreDecl* restore : {&kRoundTransitionRestore, &kRoundTransitionNsRestore, &kSquareRoundRestore, &kSquareRoundNsRestore, &kRectTransitionRestore,
                                       &kRectTransitionNsRestore, &kConicalEndingRestore}) {
        calculators.addRestore(*restore);
    }
    installCone(calculators);
}

}  // namespace calc::transitions
