#pragma once

#include "calc/common/calculation.h"

#include <QString>

// The fastener sets that the hoods and the apron carry in a hidden row of their own.
namespace calc::hoods {

struct FastenerSet {
    const char16_t* size;      // "Ф8" or "Ф6"
    const char16_t* material;  // "Оцин." or "Нерж."
    const char16_t* code;      // column 32
    double price = 0;          // of one set
    double cost = 0;
};

// The galvanised M8 set (`LabeledEdit132`, purchase `sEdit224`) and the stainless M6 set, whose price
// and purchase are amounts of three parts ("12,50+03,00+01,20") in `sMaskEdit1` and `sMaskEdit2`.
FastenerSet galvanisedM8(const Calculation& run);
FastenerSet stainlessM6(const Calculation& run);

// The hidden row of `count` sets (all pieces): price and total, the same without discount, cost and ratio.
void writeFastenerRow(Calculation& run, const FastenerSet& set, int count);

}  // namespace calc::hoods
