/*
 * Puts the four insert tabs into service: it builds their pages, attaches handlers to controls
 * looked up by name, and registers the calculators and their restore declarations. The handlers
 * belong to controls that the tab tables declare, so the building loop has to come first.
 */
#include "calc/common/calculators.h"
#include "calc/common/workbench.h"
#include "calc/inserts/inserts.h"
#include "forms/number_keys.h"

using namespace Qt::StringLiterals;

namespace calc::inserts {

namespace {

// The length of a semi-rigid duct: a size with at most one decimal comma ("." is taken for it).
void bindLengthKeys(Workbench& w, const QString& name, const char16_t* next)
{
    forms::Edit& e = w.edit(name);
    const forms::KeyFilter digits = keyFilter(w, e, {Keys::Size, {next}});
    e.onKeyPress = [&e, digits](QChar c) -> std::optional<QChar> {
        // The separator rule is asked first, with the text as it stands at this keystroke; a key
        // it gives no answer for goes on to the size filter.
        if (const auto separator = forms::separatorKey(c, forms::Separator::OneComma, e.text())) return separator;
        return digits(c);
    };
}

}  // namespace

void installInserts(Calculators& calculators)
{
    Workbench& w = calculators.workbench();
    for (const ProductTab* tab : {&kRoundInsertTab, &kRectInsertTab, &kRoundSemiRigidTab, &kOvalSemiRigidTab}) {
        buildProductTab(w, *tab);
    }
    w.check(u"sCheckBox10"_s).onClick = [&w] { sCheckBox10Click(w); };
    w.check(u"sCheckBox8"_s).onClick = [&w] { sCheckBox8Click(w); };
    for (const QString& name : {u"sComboBox50"_s, u"sComboBox51"_s}) {
        forms::ComboBox& list = w.combo(name);
        // The capture refers to the combo box itself, not to the loop's local name, so it still
        // holds after the loop ends.
        list.onChange = [&list] { colourConnectionList(list, [](int item) { return item != 0; }); };
    }
    bindLengthKeys(w, u"LabeledEdit211"_s, u"sEdit357");
    bindLengthKeys(w, u"LabeledEdit213"_s, u"sEdit358");
    for (const CalculatorDecl* decl : {&kRoundInsert, &kRectInsert, &kRoundSemiRigid, &kOvalSemiRigid}) {
        calculators.add(*decl);
    }
    for (const RestoreDecl* restore : {&kRoundInsertRestore, &kRectInsertRestore, &kRoundSemiRigidRestore, &kOvalSemiRigidRestore}) calculators.addRestore(*restore);
}

}  // namespace calc::inserts
