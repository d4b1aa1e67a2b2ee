#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/round_ends.h"
#include "calc/common/snapshot.h"
#include "calc/common/workbench.h"

#include <array>
#include <optional>

// Transitions, the conical ending and the cone: the round transition `TabSheet7`, the square-to-round
// transition `TabSheet8`, the rectangular transition `TabSheet9` (each with a standard and a
// non-standard panel), the conical ending `sTabSheet15` and the cone `sTabSheet50`.
namespace calc {

class Calculators;

namespace transitions {

// Product type codes of the tabs (column 31).
inline constexpr int kRoundTransitionCode = 10003;
inline constexpr int kSquareToRoundCode = 10004;
inline constexpr int kRectTransitionCode = 10005;
inline constexpr int kConicalEndingCode = 10043;
inline constexpr int kConeCode = 10062;

// The round transition, standard (`Button10`) and non-standard (`Button11`).
extern const ProductTab kRoundTransitionSwitch;
extern const ProductTab kRoundTransitionTab;
extern const ProductTab kRoundTransitionNsTab;
extern const Snapshot kRoundTransitionSnapshot;
extern const Snapshot kRoundTransitionNsSnapshot;
extern const CalculatorDecl kRoundTransition;
extern const CalculatorDecl kRoundTransitionNs;
extern const RestoreDecl kRoundTransitionRestore;
extern const RestoreDecl kRoundTransitionNsRestore;
void Button10Click(Calculation& run);
void Button11Click(Calculation& run);
// How the conical ending runs the round transition in its own run: no ban check and no limits of the
// transition, the ending's name, the thickness of its manual switch, and the ends' sums handed back.
struct ConicalCall {
    const char16_t* name = nullptr;
    std::optional<double> thickness = {};
    RoundEnds* ends = nullptr;
};
// The non-standard round transition as a shell of the insulated transition (`TolUPer` 1 the inner
// shell, 2 the outer one): every input is given here and put into the panel, which keeps them
// afterwards; the limits are off and the hidden main row stands in the caller's group.
struct TransitionShellOrder {
    QString big;     // D, mm
    QString small;   // d, mm
    QString length;  // L, mm
    QString quantity;
    int material = 0;  // the non-standard material list's item
    QString discount = {};
    std::array<int, 2> ends = {0, 0};  // the connection lists' items (star or no connection)
    QString thickness = {};  // the shell's own thickness, where the caller's switch gives one
};
Row& runRoundTransitionShell(Calculation& caller, int shell, const TransitionShellOrder& order);

// An item of the round transitions' 23 ends.
const RoundConnection& roundTransitionConnection(int item);
void priceStandardRoundTransition(Calculation& run, const ConicalCall& conical);
void priceNsRoundTransition(Calculation& run, const ConicalCall& conical);
// The least length of the non-standard round transition in mm, by the panel's D, d, material and
// type: 40 for thick sheet, else 1,5 (D - d) for "Тип 1" or (D - d) / 0,4 for "Тип 2", at least 50.
// A diameter that is no whole number throws util::ConversionError.
int RoundTransitionLength(const Workbench& w);

// The hidden buttons of the square transition tabs that load the sketch of a panel's type into the
// tab's picture, pressed after a row of that panel is reopened or recalculated (whichever panel the
// tab shows); a missing file keeps the old picture, with no message.
inline constexpr ButtonName kSquareRoundPictureButton[] = {ButtonName{u"sButtonKvKrPict"}};
inline constexpr ButtonName kSquareRoundNsPictureButton[] = {ButtonName{u"sButtonKvKrPictN"}};
inline constexpr ButtonName kRectTransitionPictureButton[] = {ButtonName{u"sButtonKvKvPict"}};
inline constexpr ButtonName kRectTransitionNsPictureButton[] = {ButtonName{u"sButtonKvKvPictN"}};

// The square-to-round transition, standard (`Button32`); the F option `sCheckBox57` is open for
// "Тип 1" only and enables its edit while ticked.
extern const ProductTab kSquareRoundSwitch;
extern const ProductTab kSquareRoundTab;
extern const Snapshot kSquareRoundSnapshot;
extern const CalculatorDecl kSquareRound;
extern const RestoreDecl kSquareRoundRestore;
void Button32Click(Calculation& run);
void sCheckBox57Click(Workbench& w);

// The square-to-round transition, non-standard (`Button40` on `Panel12`); its type list `sComboBox91`
// opens E for "Тип 6" and F for "Тип 1" and "Тип 6".
extern const ProductTab kSquareRoundNsTab;
extern const Snapshot kSquareRoundNsSnapshot;
extern const CalculatorDecl kSquareRoundNs;
extern const RestoreDecl kSquareRoundNsRestore;
void Button40Click(Calculation& run);
void sComboBox91Change(Workbench& w);

// The rectangular transition, standard (`Button12`) and non-standard (`Button13`).
extern const ProductTab kRectTransitionSwitch;
extern const ProductTab kRectTransitionTab;
extern const ProductTab kRectTransitionNsTab;
extern const Snapshot kRectTransitionSnapshot;
extern const Snapshot kRectTransitionNsSnapshot;
extern const CalculatorDecl kRectTransition;
extern const CalculatorDecl kRectTransitionNs;
extern const RestoreDecl kRectTransitionRestore;
extern const RestoreDecl kRectTransitionNsRestore;
void Button12Click(Calculation& run);
void Button13Click(Calculation& run);

// The two panels of a transition tab and what switches between them.
struct PanelSwitch {
    const char16_t* standardRadio;
    const char16_t* nonStandardRadio;
    const char16_t* standardPanel;
    const char16_t* nonStandardPanel;
    const char16_t* standardTypes;
    const char16_t* nonStandardTypes;
    const char16_t* image;
    const char16_t* stem;  // picture file name without the type number
};
// Shows the panel of the radio button that was checked: its type list enabled and the other one
// disabled, the non-standard button red while its panel shows, and the picture of the type. A
// missing picture shows "Не найден файл изображения!" and keeps the old one.
void switchPanel(Workbench& w, const PanelSwitch& s, bool nonStandard);
// Loads the picture of a type list's item; a missing file shows the fallback picture without a message
// and gives false.
bool showTypePicture(Workbench& w, const char16_t* image, const char16_t* stem, int item,
                     const char16_t* fallback = u"nopic.gif");

// The conical ending (`sButton11`): priced as a stainless round transition from D to d, standard
// without a length, non-standard with one, and written as its own product.
extern const ProductTab kConicalEndingTab;
extern const Snapshot kConicalEndingSnapshot;
extern const CalculatorDecl kConicalEnding;
extern const RestoreDecl kConicalEndingRestore;
void sButton11Click(Calculation& run);
// The length switch `sCheckBox133`: the length and its caption usable while it is ticked.
void sCheckBox133Click(Workbench& w);
// The conical ending's manual thickness: while the material is "Нерж.(Авто.)" it cannot be ticked;
// otherwise the thickness list is usable exactly while the box is ticked. Choosing either of the
// first two material items unticks it.
void sCheckBox134Click(Workbench& w);
void sComboBox82Change(Workbench& w);

// Builds the tabs on their pages, binds their handlers and adds their calculators.
void installTransitions(Calculators& calculators);

}  // namespace transitions
}  // namespace calc
