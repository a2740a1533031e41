#include "converter/BonusScale.h"

#include "converter/CalcError.h"

#include <cmath>

namespace runovnik {

namespace {

long double Checked(long double value)
{
    if (std::isinf(value))
        throw FloatOverflow();
    return value;
}

} // namespace

long double BonusPower(std::int64_t exponent)
{
    if (exponent == 0)
        return 1.0L;
    // Through unsigned, so the most negative exponent has a magnitude too.
    std::uint64_t bits = exponent < 0 ? 0U - static_cast<std::uint64_t>(exponent) : static_cast<std::uint64_t>(exponent);
    long double x = kBonusBase;
    long double result = 1.0L;
    for (;;) {
        const bool set = (bits & 1U) != 0;
        bits >>= 1;
        if (set) {
            result = Checked(result * x);
            if (bits == 0)
                break;
        }
        x = Checked(x * x);
    }
    return exponent < 0 ? Checked(1.0L / result) : result;
}

std::int64_t RoundToInt64(long double value)
{
    // 2^63 is exact in extended precision; NaN fails both comparisons.
    constexpr long double kLimit = 9223372036854775808.0L;
    const long double rounded = std::nearbyint(value);
    if (!(rounded >= -kLimit && rounded < kLimit))
        throw InvalidFloatOperation();
    return static_cast<std::int64_t>(rounded);
}

long double LogBonus(long double value, std::int32_t shift)
{
    if (value == 0)
        throw FloatDivisionByZero();
    if (value < 0)
        throw InvalidFloatOperation();
    const long double lnBase = std::log(kBonusBase);
    // With no shift the subtraction is exact, so distance and time divide ln(value) as it is.
    return (std::log(value) - static_cast<long double>(shift) * lnBase) / lnBase;
}

} // namespace runovnik
