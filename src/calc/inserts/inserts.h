#pragma once

#include "calc/common/calculation.h"
#include "calc/common/product_tab.h"
#include "calc/common/restore.h"
#include "calc/common/snapshot.h"

namespace forms {
class Form;
}

// The flexible inserts and the semi-rigid ducts: the round insert `TabSheet49`, the rectangular
// insert `TabSheet53`, the oval `TabSheet46` and round `TabSheet47` semi-rigid ducts.
namespace calc {

class Calculators;

namespace inserts {

extern const ProductTab kRoundInsertTab;
extern const Snapshot kRoundInsertSnapshot;
extern const CalculatorDecl kRoundInsert;
extern const RestoreDecl kRoundInsertRestore;
void sButton3Click(Calculation& run);
void sCheckBox10Click(forms::Form& w);

extern const ProductTab kRectInsertTab;
extern const Snapshot kRectInsertSnapshot;
extern const CalculatorDecl kRectInsert;
extern const RestoreDecl kRectInsertRestore;
void sButton1Click(Calculation& run);
void sCheckBox8Click(forms::Form& w);

extern const ProductTab kRoundSemiRigidTab;
extern const Snapshot kRoundSemiRigidSnapshot;
extern const CalculatorDecl kRoundSemiRigid;
extern const RestoreDecl kRoundSemiRigidRestore;
void Button42Click(Calculation& run);

extern const ProductTab kOvalSemiRigidTab;
extern const Snapshot kOvalSemiRigidSnapshot;
extern const CalculatorDecl kOvalSemiRigid;
extern const RestoreDecl kOvalSemiRigidRestore;
void Button43Click(Calculation& run);

// Builds the tabs on their pages, binds their input handlers and adds their calculators.
void installInserts(Calculators& calculators);

}  // namespace inserts
}  // namespace calc
