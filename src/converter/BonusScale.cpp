#include "converter/BonusScale.h"

#include "converter/CalcError.h"
#include "converter/ExtendedLog.h"

namespace runovnik {

namespace {

Extended Checked(Extended value)
{
    if (value.IsInfinite())
        throw FloatOverflow();
    return value;
}

} // namespace

Extended BonusPower(std::int64_t exponent)
{
    const Extended one = Extended::FromInt64(1);
    if (exponent == 0)
        return one;
    // Through unsigned, so the most negative exponent has a magnitude too.
    std::uint64_t bits = exponent < 0 ? 0U - static_cast<std::uint64_t>(exponent) : static_cast<std::uint64_t>(exponent);
    Extended x = kBonusBase;
    Extended result = one;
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
    return exponent < 0 ? Checked(one / result) : result;
}

std::int64_t RoundToInt64(Extended value)
{
    const std::optional<std::int64_t> rounded = value.RoundToInt64();
    if (!rounded)
        throw InvalidFloatOperation();
    return *rounded;
}

Extended LogBonus(Extended value, std::int32_t shift)
{
    if (value.IsZero())
        throw FloatDivisionByZero();
    if (value.Negative())
        throw InvalidFloatOperation();
    static const Extended lnBase = Log(kBonusBase);
    // With no shift the subtraction is exact, so distance and time divide ln(value) as it is.
    return (Log(value) - Extended::FromInt64(shift) * lnBase) / lnBase;
}

} // namespace runovnik
