#include "ductsec/section.h"

#include "util/error.h"
#include "util/numbers.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace ductsec {

namespace {

// A compiler whose long double is a plain double would quietly give other millimetres.
static_assert(std::numeric_limits<long double>::digits == 64, "the results need the 80-bit extended type");

// 3.14, not pi, as the extended value nearest to it: the results are defined with this constant.
constexpr long double kPi = 3.14L;

}  // namespace

int rectangleArea(int a, int b)
{
    const std::int64_t p = static_cast<std::int64_t>(a) * b;
    if (p > std::numeric_limits<int>::max() || p < std::numeric_limits<int>::min()) {
        throw util::Error(u"the area does not fit into 32 bits"_s);
    }
    return static_cast<int>(p);
}

std::int64_t equivalentDiameter(int p)
{
    if (p < 0) throw util::Error(u"square root of a negative area"_s);
    return roundWhole(std::sqrt(static_cast<long double>(p) / kPi) * 2);
}

long double circleArea(int d)
{
    const long double r = static_cast<long double>(d) / 2;
    return r * r * kPi;
}

std::int64_t roundWhole(long double x)
{
    // 2^63 is exact in long double; values from -2^63 up to below 2^63 fit.
    constexpr long double limit = 9223372036854775808.0L;
    if (!std::isfinite(x) || x >= limit || x < -limit) throw util::Error(u"no whole number fits the value"_s);
    return std::llrint(x);
}

std::int64_t sideForArea(long double c, int a)
{
    if (a == 0) throw util::Error(u"division by zero"_s);
    return roundWhole(c / a);
}

QString areaText(std::int64_t squareMillimetres)
{
    // intText takes a double, which would lose digits of the largest 64-bit areas.
    const long double squareMetres = static_cast<long double>(squareMillimetres) / 1000000;
    return u"Площадь сечения: "_s + QString::number(squareMillimetres) + u" кв.мм. -> "_s
           + util::genText(static_cast<double>(squareMetres)) + u" кв.м."_s;
}

}  // namespace ductsec
