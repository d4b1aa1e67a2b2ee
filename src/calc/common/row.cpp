/*
 * Converts between numbers and cell texts; since a row keeps only text, a number read back has
 * just the digits its text kept.
 */
#include "calc/common/row.h"

#include "util/numbers.h"

namespace calc {

void Row::setInt(int col, double x)
{
    set(col, util::intText(x));
}

void Row::setGen(int col, double x)
{
    set(col, util::genText(x));
}

void Row::setFixed(int col, double x, int precision, int decimals)
{
    set(col, util::fixedText(x, precision, decimals));
}

double Row::number(int col) const
{
    return util::toFloat(text(col));
}

int Row::integer(int col) const
{
    return util::toInt(text(col));
}

}  // namespace calc
